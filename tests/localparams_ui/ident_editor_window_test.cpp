// The identical-point editor and its suspect-point list, offscreen.

#include "core/etrs_jtsk.h"
#include "core/ident_bin_file.h"
#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "localparams/ident_point_edits.h"
#include "localparams/ui/ident_editor_window.h"
#include "localparams/ui/suspect_points_window.h"
#include "platform/text_qt.h"
#include "tests/support/enter_in_field.h"
#include "tests/support/fake_platform.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/ident_bin_writer.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/float_edit.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace zx {
namespace {

using namespace Qt::StringLiterals;

// A point whose given values agree through the standard transformations,
// then spoilt by dX m in X (Mxy) and dH m in the height (dNV).
test::IdentBinPoint Point(const std::string& id, long double x, long double y, long double dX = 0,
                          long double dH = 0, bool usable = true)
{
    test::IdentBinPoint p;
    p.id = id;
    IdentBinRecord& r = p.record;
    r.Id = id;
    // The record type follows the writer's point type.
    r.Type = p.type;
    r.Usable = usable;
    r.X = x;
    r.Y = y;
    r.H = 400;
    // The ETRS values are derived from the unspoilt position, so only the offsets applied after
    // this call show up as Mxy and dNV.
    JtskBpvToEtrs89(r.B, r.L, r.h, x, y, r.H);
    r.X += dX;
    r.H -= dH;
    // The derived values are recomputed from the spoilt X and H.
    ComputeIdentDerivedValues(r);
    return p;
}

// Resets the four globals around each test. The editor reads its file location and the local mode
// from them.
class IdentEditorWindow : public test::StateResetTest<settings, environment, serviceCatalogue, webAccess> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        environment.ProgramDir = dir_.path().string();
        environment.IdentBinPath = dir_.file("Ident.bin").string();
        environment.IdentBinPresent = true;
        // Six records: 1003 is 0.25 m off in X, 2001 is 0.3 m off in height, and 1005 is not
        // usable. 01005 contains 1005's digits, which the search tests rely on.
        test::WriteIdentBin(environment.IdentBinPath,
                            {Point("1001", 1040000, 700000), Point("ABCDEFGHIJKL", 1041000, 701000),
                             Point("1003", 1042000, 702000, 0.25L), Point("2001", 1043000, 703000, 0, 0.3L),
                             Point("1005", 1044000, 704000, 0, 0, false), Point("01005", 1045000, 704500)});
        // A local mode was on when the editor was opened.
        settings.LocalParamMode = 2;
    }
    std::string FileBytes() const { return test::ReadFileBytes(environment.IdentBinPath); }
    // Grid rows count from 1, as in the editor, while the model counts from 0.
    static QString Cell(TForm32& form, int row, int column)
    {
        return form.EmiStringGrid1->model()->index(row - 1, column).data().toString();
    }

    test::FakePlatform platform;

private:
    test::TempDir dir_;
};

TEST_F(IdentEditorWindow, LoadsSelectsAndRestoresTheMode)
{
    TForm32 form;
    ASSERT_TRUE(form.LoadIdentEditorGrid());
    // Opening the editor switches to the standard transformations. Button4Click below restores
    // mode 2.
    EXPECT_EQ(settings.LocalParamMode, 0);  // standard transformations while open
    EXPECT_EQ(form.RowCount(), 6);
    EXPECT_EQ(form.SelectedRow(), 1);
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"1001"_s);
    EXPECT_EQ(form.FloatEdit8->Text(), u"700000.000"_s);
    // Mxy of a consistent point, within what the seconds' four decimals of the edits carry.
    EXPECT_LT(form.FloatEdit21->Text().toDouble(), 0.3);
    // Row 5, the point that is not usable, reads Ne in column 8 and has a red background in column
    // 3.
    EXPECT_EQ(Cell(form, 5, 8), u"Ne"_s);
    EXPECT_EQ(form.EmiStringGrid1->model()->index(4, 3).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 0, 0));
    EXPECT_EQ(form.EmiStringGrid1->model()->headerData(2, Qt::Horizontal).toString(), u"Y-JTSK"_s);

    form.SelectIdentRow(3);
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"1003"_s);
    // The 0.25 m offset of 1003 shows as about 25 cm of Mxy.
    EXPECT_NEAR(form.FloatEdit21->Text().toDouble(), 25.0, 0.3);
    form.SelectIdentRow(5);
    // The check box is ticked for the point that is not usable.
    EXPECT_TRUE(form.CheckBox1->isChecked());

    form.Button4Click();
    EXPECT_EQ(settings.LocalParamMode, 2);
    // Closing restores the mode without showing any message.
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

TEST_F(IdentEditorWindow, MissingOrDamagedFile)
{
    // Adds three bytes beyond the last whole record.
    test::WriteFileBytes(environment.IdentBinPath, test::ReadFileBytes(environment.IdentBinPath) + "cut");
    {
        TForm32 form;
        ASSERT_TRUE(form.LoadIdentEditorGrid());
        EXPECT_EQ(form.RowCount(), 6);  // the whole records, the damage reported once
        ASSERT_EQ(platform.messageBox.shown.size(), 1u);
        EXPECT_NE(platform.messageBox.shown[0].text.find("neúplný"), std::string::npos);
    }
    // The file does not exist, so loading fails and the mode, never switched, stays 2.
    environment.IdentBinPath += ".none";
    TForm32 form;
    EXPECT_FALSE(form.LoadIdentEditorGrid());
    EXPECT_EQ(settings.LocalParamMode, 2);
    EXPECT_EQ(platform.messageBox.shown.size(), 2u);
}

TEST_F(IdentEditorWindow, TestPadsAndRefusesBadEdits)
{
    TForm32 form;
    ASSERT_TRUE(form.LoadIdentEditorGrid());
    // The minutes edit is given its value without leading zeros, and the test button restores the
    // padded text.
    const QString minutes = form.FloatEdit3->Text();
    form.FloatEdit3->SetText(QString::number(minutes.toInt()));
    form.FloatEdit6->SetText(u"5"_s);
    form.Button1Click();
    // A single digit is padded to two.
    EXPECT_EQ(form.FloatEdit6->Text(), u"05"_s);
    EXPECT_EQ(form.FloatEdit3->Text(), minutes);
    EXPECT_TRUE(platform.messageBox.shown.empty());

    form.FloatEdit6->SetText(u"5.5"_s);
    form.Button1Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    // A fraction in that edit is refused as bad coordinates.
    EXPECT_EQ(platform.messageBox.shown[0].text, kBadCoordinates);
    form.FloatEdit6->SetText(u"05"_s);
    form.FloatEdit10->SetText(u"1650.001"_s);
    form.Button1Click();
    // The value 1650.001 is refused as out of limits.
    EXPECT_EQ(platform.messageBox.shown.back().text, kCoordinatesOutOfLimits);
}

TEST_F(IdentEditorWindow, SaveAnsweredYesWritesTheOneRecord)
{
    TForm32 form;
    ASSERT_TRUE(form.LoadIdentEditorGrid());
    form.SelectIdentRow(3);
    const std::string before = FileBytes();

    form.FloatEdit1->SetText(u"400.3"_s);
    platform.messageBox.answers = {1};  // "Ne"
    form.SaveIdentPointRecord();
    // After the No answer the file is unchanged byte for byte.
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Uložit nastavené údaje do souboru IB?");

    platform.messageBox.answers = {0};  // "Ano"
    // Ticking the check box marks the point as not usable, as the saved record shows.
    form.CheckBox1->setChecked(true);
    form.SaveIdentPointRecord();
    const std::string after = FileBytes();
    // Only bytes 768 to 927 may change. The size and every byte before and after that range are
    // kept.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(0, 768), before.substr(0, 768));
    EXPECT_EQ(after.substr(928), before.substr(928));
    IdentBinContents read;
    ASSERT_EQ(ReadIdentBinFile(environment.IdentBinPath, read), IdentBinStatus::Ok);
    // Record index 2 is grid row 3, point 1003, and its type stays as it was written.
    EXPECT_EQ(read.records[2].H, 400.3L);
    EXPECT_FALSE(read.records[2].Usable);
    EXPECT_EQ(read.records[2].Type, "TB");
    EXPECT_EQ(Cell(form, 3, 4), u"400.300"_s);
    EXPECT_EQ(Cell(form, 3, 8), u"Ne"_s);
    // The grid and the edit show the saved height with three decimals.
    EXPECT_EQ(form.FloatEdit1->Text(), u"400.300"_s);
    // Two messages in all: the question asked at each save.
    EXPECT_EQ(platform.messageBox.shown.size(), 2u);
}

TEST_F(IdentEditorWindow, SaveRefusedWhenYLeavesTheBandOrTheFileChanged)
{
    TForm32 form;
    ASSERT_TRUE(form.LoadIdentEditorGrid());
    const std::string before = FileBytes();
    form.FloatEdit8->SetText(u"705000"_s);  // row 1 lies in band 60
    platform.messageBox.answers = {0};
    form.SaveIdentPointRecord();
    // The refusal names the band, and the file is left as it was.
    EXPECT_NE(platform.messageBox.shown.back().text.find("pásu"), std::string::npos);
    EXPECT_EQ(FileBytes(), before);

    // Another program rewrote the file: row 1 now holds another point.
    test::WriteIdentBin(environment.IdentBinPath, {Point("9999", 1040000, 700000)});
    // The file now holds a single record, 9999, at row 1's position.
    const std::string changed = FileBytes();
    form.FloatEdit8->SetText(u"700001"_s);
    platform.messageBox.answers = {0};
    form.SaveIdentPointRecord();
    // The save finds that the record it read has since changed, so it refuses and leaves the
    // rewritten file alone.
    EXPECT_NE(platform.messageBox.shown.back().text.find("mezitím změněn"), std::string::npos);
    EXPECT_EQ(FileBytes(), changed);
}

// Enter in "Najít ID" of the editor run modally, as the program runs it:
// one search from the first row, and the editor stays open.
TEST_F(IdentEditorWindow, EnterInTheSearchBoxSearchesOnceAndKeepsTheEditorOpen)
{
    struct Case {
        QString text;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;       // selected after the search
        int messages;  // "Nebyl nalezen žádný záznam"
    };
    // 1005 takes row 5 rather than 01005 in row 6. abcd finds ABCDEFGHIJKL in row 2 whatever the
    // letter case. xyz finds nothing and gives one message.
    const Case cases[] = {
        {u"1005"_s, Qt::Key_Return, Qt::NoModifier, 5, 0},
        {u"abcd"_s, Qt::Key_Enter, Qt::KeypadModifier, 2, 0},
        {u"xyz"_s, Qt::Key_Return, Qt::NoModifier, -1, 1},
    };
    for (const Case& c : cases) {
        TForm32 form;
        ASSERT_TRUE(form.LoadIdentEditorGrid());
        form.Edit3->setText(c.text);
        platform.messageBox.shown.clear();
        // The key goes to the search box of the editor while it is shown modally, and the editor
        // must still be open afterwards.
        EXPECT_TRUE(test::StaysOpenAfterKey(form, *form.Edit3, test::ShownAs::Modal, c.key, c.modifiers))
            << c.text.toStdString();
        // A row of -1 marks the case with no row to check.
        if (c.row > 0) {
            EXPECT_EQ(form.SelectedRow(), c.row) << c.text.toStdString();
        }
        ASSERT_EQ(static_cast<int>(platform.messageBox.shown.size()), c.messages) << c.text.toStdString();
        if (c.messages > 0) {
            EXPECT_EQ(platform.messageBox.shown.back().text, "Nebyl nalezen žádný záznam");
        }
    }
}

TEST_F(IdentEditorWindow, SearchWithF3AndTheWheel)
{
    TForm32 form;
    ASSERT_TRUE(form.LoadIdentEditorGrid());
    // The form is shown and activated so the key clicks reach the search box.
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    form.Edit3->setText(u"1005"_s);
    // Find-next stays disabled until a search has found a row.
    EXPECT_FALSE(form.SpeedButton3->isEnabled());
    QTest::keyClick(form.Edit3, Qt::Key_Return);
    EXPECT_EQ(form.SelectedRow(), 5);
    EXPECT_TRUE(form.SpeedButton3->isEnabled());
    QTest::keyClick(form.Edit3, Qt::Key_F3);
    EXPECT_EQ(form.SelectedRow(), 6);  // "01005"
    QTest::keyClick(form.Edit3, Qt::Key_F3);
    EXPECT_EQ(form.SelectedRow(), 5);  // wrapped to the first matching row
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"1005"_s);

    form.Edit3->setText(u"xyz"_s);
    // Changing the search text disables find-next again.
    EXPECT_FALSE(form.SpeedButton3->isEnabled());
    form.SpeedButton1Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Nebyl nalezen žádný záznam");
    EXPECT_FALSE(form.SpeedButton3->isEnabled());

    // Sends a wheel event to the grid's viewport. A negative delta of one notch moves the
    // selection one row down, and a positive one moves it up.
    auto wheel = [&form](int delta) {
        QWidget* target = form.EmiStringGrid1->viewport();
        QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    wheel(-120);
    EXPECT_EQ(form.SelectedRow(), 6);
    wheel(-120);
    EXPECT_EQ(form.SelectedRow(), 6);  // stays at the last row
    wheel(120);
    EXPECT_EQ(form.SelectedRow(), 5);
    // The edits follow the selection that the wheel moved.
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"1005"_s);
    form.Button4Click();
}

TEST_F(IdentEditorWindow, CoordinateEditsUseTheClipboard)
{
    TForm32 form;
    ASSERT_TRUE(form.LoadIdentEditorGrid());
    platform.clipboard.text = " 712345.678 ";
    QTest::keyClick(form.FloatEdit8, Qt::Key_V, Qt::ControlModifier);
    // Spaces around the pasted number are dropped.
    EXPECT_EQ(form.FloatEdit8->Text(), u"712345.678"_s);
    // Letters are refused whole, the value kept.
    platform.clipboard.text = "7,43e5";
    QTest::keyClick(form.FloatEdit8, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.FloatEdit8->Text(), u"712345.678"_s);
    ASSERT_FALSE(platform.messageBox.shown.empty());
    EXPECT_NE(platform.messageBox.shown.back().text.find("Text ze schránky nebyl vložen"), std::string::npos);
    QTest::keyClick(form.FloatEdit9, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies the edit's text, which is row 1's X.
    EXPECT_EQ(platform.clipboard.text, "1040000.000");
}

TEST_F(IdentEditorWindow, SuspectListSelectsInTheEditor)
{
    TForm32 form;
    ASSERT_TRUE(form.LoadIdentEditorGrid());
    // Opens the suspect-point list for the points loaded in the editor.
    form.Button6Click();
    TForm33& list = *form.Form33;
    EXPECT_TRUE(list.isVisible());
    list.FloatEdit1->SetText(QString());
    list.FloatEdit2->SetText(QString());
    // Empty limits are filled with the defaults when the search runs.
    list.Button1Click();
    EXPECT_EQ(list.FloatEdit1->Text(), u"10"_s);
    EXPECT_EQ(list.ListBox2->item(0)->text(), u"ID bodu              Mxy[cm]      dNV[cm]"_s);
    // 1003 (25 cm of Mxy) and 2001 (30 cm of height deviation) exceed the defaults, and the count
    // edit shows 2.
    ASSERT_EQ(list.ListBox1->count(), 2);
    EXPECT_EQ(list.ListBox1->item(1)->text().left(8), u"2001    "_s);
    EXPECT_EQ(list.rsGraphicEdit1->Text(), u"2"_s);
    EXPECT_TRUE(list.SpeedButton1->isEnabled());
    list.ListBox1->setCurrentRow(1);
    // Choosing the list's second line and pressing the button moves the editor to that point, row
    // 4.
    list.SpeedButton1Click();
    EXPECT_EQ(form.SelectedRow(), 4);
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"2001"_s);

    list.CheckBox1->setChecked(true);
    // Points that are not usable are included, and the second radio button is chosen before the
    // search.
    list.RadioButton2->setChecked(true);
    list.FloatEdit2->SetText(u"-1"_s);  // every height deviation above -1 cm: all points
    list.Button1Click();
    // All six records are listed once the point that is not usable is included.
    EXPECT_EQ(list.ListBox1->count(), 6);
    EXPECT_EQ(list.ListBox1->item(4)->text().left(16), u"1005         [Z]"_s);
    form.Button4Click();
    // Closing the editor also hides the list.
    EXPECT_FALSE(list.isVisible());
}

TEST_F(IdentEditorWindow, PointFieldCheckOpensThePage)
{
    test::HttpStandIn server;
    // The element here is found by its Name attribute although it is not FIELDS, and it still
    // yields the page.
    server.Serve("/WMS_BODPOLE/WMService.aspx",
                 "<x Name=\"GEODETICKE_UDAJE\">https://bodovapole.cuzk.cz/d?c=1&amp;t=2</x>\n");
    serviceCatalogue.PointFieldWms = server.baseUrl();
    // With online access marked available, the check button is enabled.
    environment.OnlineAvailable = true;
    TForm32 form;
    ASSERT_TRUE(form.LoadIdentEditorGrid());
    EXPECT_TRUE(form.Button5->isEnabled());
    // The check uses row 1's coordinates and opens the decoded address.
    form.Button5Click();
    EXPECT_EQ(platform.urlOpener.opened, (std::vector<std::string>{"https://bodovapole.cuzk.cz/d?c=1&t=2"}));
    form.FloatEdit9->SetText(u"800000"_s);
    form.Button5Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Souřadnice mimo povolený limit");
    // The out-of-limits check sent no second request.
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
} // namespace zx
