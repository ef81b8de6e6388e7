/*
 * Drives the map-position panel of the main window through the shared Form1Test fixture. Readings
 * typed against a sheet designation are computed by Button4Click and compared with the S-JTSK
 * point they came from, and missing inputs are checked for their messages. The method picture,
 * focus on activation and the Enter-key order are also exercised. Sheet readings are only known
 * after the plane panel has computed the point, so the round-trip test runs Button1Click first and
 * then reads mainState.SheetList.
 */
#include "localparams/ident_points.h"
#include "maps/map_state.h"
#include "tests/app/form1_fixture.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zx::test {
namespace {

using Form1MapPanelTest = Form1Test;

TEST_F(Form1MapPanelTest, UnreadableReadingsNameWhatIsMissing)
{
    TForm1& f = *form;
    // With both the designation and the second reading empty, the message names the designation,
    // so the designation is checked before the readings.
    f.Edit1->clear();
    Type(f.umValidEdit1, "12.5");
    Type(f.umValidEdit2, "");
    // A comma decimal is not taken by the strict height reading; the field ends as "450", the same
    // text the plane panel's height rule writes back.
    Type(f.FloatEdit6, "450,5");
    f.Button4Click();
    EXPECT_EQ(LastMessage(), "Chybné nebo chybějící označení mapy");
    EXPECT_EQ(Text(f.FloatEdit6), "450") << "the map panel reads its height strictly";
    Type(f.Edit1, "12");
    f.Button4Click();
    EXPECT_EQ(LastMessage(), "Chybné nebo chybějící souřadnice");
}

TEST_F(Form1MapPanelTest, ReadingsOnAZmSheetGiveThePointBack)
{
    TForm1& f = *form;
    f.RadioButton2->click();
    Type(f.FloatEdit8, "740000");
    Type(f.FloatEdit9, "1045000");
    f.Button1Click();
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    // The ZM 1:10 000 sheet of the point and its readings by two perpendiculars.
    const reclist sheet = mainState.SheetList[5];
    ASSERT_GT(sheet.Count, 0);

    f.RadioButton1->click();
    f.PageControl981->SetActivePage(f.TabSheet981);
    // Entry 1 of the list, with its readings Z2 and J2 written to three decimals; the 0.05 m
    // tolerance below covers that rounding.
    Type(f.Edit1, sheet.Names[1]);
    Type(f.umValidEdit1, FormatFixed(sheet.Z2[1], 0, 3));
    Type(f.umValidEdit2, FormatFixed(sheet.J2[1], 0, 3));
    // The two-perpendicular method matches the Z2/J2 readings, and the protocol records it as
    // method 2.
    f.RadioButton11->setChecked(true);
    f.Button4Click();
    ASSERT_TRUE(platform.messageBox.shown.empty()) << sheet.Names[1] << ": " << LastMessage();
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskX), 1045000.0, 0.05);
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskY), 740000.0, 0.05);
    EXPECT_EQ(ProtocolInput.Designation, sheet.Names[1]);
    EXPECT_EQ(ProtocolInput.Method, 2);
    EXPECT_FALSE(Text(f.Edit4).empty());
}

} // namespace
} // namespace zx::test

namespace zx::test {
namespace {

TEST_F(Form1MapPanelTest, MethodPictureFollowsTheHint)
{
    TForm1& f = *form;
    // The number after the bar picks the picture: hint number 2 shows MethodImages[1], but only
    // once ShowMethodPicture is set.
    f.AppHint(QStringLiteral("metoda 2 kolmic|2"));
    EXPECT_TRUE(f.Panel5->isHidden()) << "only with the option";
    settings.ShowMethodPicture = true;
    f.AppHint(QStringLiteral("metoda 2 kolmic|2"));
    EXPECT_FALSE(f.Panel5->isHidden());
    EXPECT_FALSE(f.MethodImages[1]->isHidden());
    EXPECT_TRUE(f.MethodImages[0]->isHidden());
    // An empty hint and a hint without a bar both hide the panel again.
    f.AppHint(QString());
    EXPECT_TRUE(f.Panel5->isHidden()) << "a hint without a number hides it";
    f.AppHint(QStringLiteral("VÝPOČET"));
    EXPECT_TRUE(f.Panel5->isHidden());
}

// Coming back to the main window puts the caret into the first reading,
// unless the map view is open or is handing over an identical-point selection:
// then the focus stays where the user left it.
TEST_F(Form1MapPanelTest, ActivationFocusesTheFirstReadingOnlyWithoutTheMap)
{
    struct Case {
        const char* what;
        bool mapPanel;
        bool mapViewOpen;
        bool selectionFromMap;
        bool focusesReading;
    };
    const Case cases[] = {
        {"map panel", true, false, false, true},
        {"map view open", true, true, false, false},
        {"selection handed over from the map", true, false, true, false},
        {"both", true, true, true, false},
        {"plane panel", false, false, false, false},
    };
    TForm1& f = *form;
    f.show();
    QApplication::setActiveWindow(&f);
    // In each case the focused field is not the first reading (FloatEdit6 on the map panel,
    // FloatEdit9 on the plane panel), so a moved caret can be seen.
    for (const Case& c : cases) {
        (c.mapPanel ? f.RadioButton1 : f.RadioButton2)->click();
        QWidget* left = c.mapPanel ? static_cast<QWidget*>(f.FloatEdit6) : f.FloatEdit9;
        left->setFocus();
        // setFocus only changes QApplication::focusWidget here because the form was shown and made
        // active above.
        ASSERT_EQ(QApplication::focusWidget(), left) << c.what;
        mapState.MapViewOpen = c.mapViewOpen;
        identList.IdentSelectionFromMap = c.selectionFromMap;
        f.FormActivate();
        EXPECT_EQ(QApplication::focusWidget(), c.focusesReading ? static_cast<QWidget*>(f.umValidEdit1) : left)
            << c.what;
    }
    // Restores the map-view and selection flags the cases set, so later tests do not start with
    // the map view open.
    ResetStates(mapState, identList);
}

TEST_F(Form1MapPanelTest, EnterWalksTheFieldsToTheComputeButton)
{
    TForm1& f = *form;
    f.show();
    QApplication::setActiveWindow(&f);
    f.umValidEdit1->setFocus();
    // Return moves on the map panel from the first reading to the second, then to the height, then
    // to the compute button.
    QWidget* expected[] = {f.umValidEdit2, f.FloatEdit6, f.Button4};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    f.RadioButton2->click();
    f.FloatEdit8->setFocus();
    QTest::keyClick(f.FloatEdit8, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.FloatEdit9);
    QTest::keyClick(f.FloatEdit9, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.FloatEdit13);
    QTest::keyClick(f.FloatEdit13, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Button1);
    // Reached by the keyboard: the button draws its focus frame.
    EXPECT_TRUE(f.testAttribute(Qt::WA_KeyboardFocusChange));
}

} // namespace
} // namespace zx::test
