// "Doplňkové hodnoty z DBF tabulky" driven as the user drives it.

#include "mapdata/ui/shp_dbf_dialog.h"

#include "core/dos_text.h"
#include "platform/text_qt.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <QComboBox>
#include <QListWidget>
#include <QTableView>
#include <QTimer>

#include <shapefil.h>

#include <gtest/gtest.h>

namespace zx {
namespace {

// The shapefile fixtures of the batch tests.
const std::filesystem::path kData = std::filesystem::path(ZX_TEST_DATA_DIR).parent_path().parent_path() / "batch" / "data";

// The row text is converted back to CP1250 bytes so it compares with the byte-string literals
// below.
std::string Line(const QListWidget* list, int row) { return QStringToCp1250(list->item(row)->text()); }

class ShpDbfDialog : public ::testing::Test {
protected:
    // The choice is reset and pointed at the batch fixture points.dbf before each test, and reset
    // again afterwards, so the shared shpDbfChoice does not carry over to other tests.
    void SetUp() override
    {
        shpDbfChoice = ShpDbfChoice{};
        shpDbfChoice.ShpDbfFileName = (kData / "points.dbf").string();
    }
    void TearDown() override { shpDbfChoice = ShpDbfChoice{}; }
    test::FakePlatform platform;
    TForm34 form;
};

TEST_F(ShpDbfDialog, TranslatedTableToggledTwiceAndRowsClicked)
{
    form.FillDbfFieldChoice(true, true, 0);
    EXPECT_TRUE(shpDbfChoice.ShpDbfTranslation);  // language driver 31
    // The field boxes hold "nenačítat" followed by the field names, and the grid shows the table's
    // records.
    ASSERT_EQ(form.ComboBox1->count(), 4);
    EXPECT_EQ(QStringToCp1250(form.ComboBox1->itemText(0)), "nenačítat");
    EXPECT_EQ(QStringToCp1250(form.ComboBox3->itemText(3)), "POZN");
    ASSERT_EQ(form.ListBox1->count(), 3);
    EXPECT_EQ(Line(form.ListBox1, 0), "     1          JMENO           Kříž");
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 4);
    EXPECT_EQ(form.DBGrid1->model()->data(form.DBGrid1->model()->index(3, 0)).toString(), QStringLiteral(u"Říp"));

    // A column is chosen first, so the toggle can be shown to clear it. The list then shows the
    // stored CP852 bytes, and a second click restores the translated text.
    form.ComboBox1->setCurrentIndex(1);
    form.SpeedButton1Click();  // the stored bytes, the choice starts again
    EXPECT_FALSE(shpDbfChoice.ShpDbfTranslation);
    EXPECT_EQ(Line(form.ListBox1, 0), "     1          JMENO           " + Cp1250ToCp852("Kříž"));
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
    form.SpeedButton1Click();
    EXPECT_EQ(Line(form.ListBox1, 0), "     1          JMENO           Kříž");

    // Clicking rows 3, 4 and 3 leaves the list on row 3's record. The box keeps its choice and its
    // four items, so repeated clicks add no field name.
    form.ComboBox2->setCurrentIndex(3);
    for (int row : {3, 4, 3})
        form.DBGrid1CellClick(row);
    EXPECT_EQ(Line(form.ListBox1, 0), "     1          JMENO           Šumava");
    EXPECT_EQ(form.ComboBox2->currentIndex(), 3);
    EXPECT_EQ(form.ComboBox2->count(), 4);  // every field name once
}

TEST_F(ShpDbfDialog, NastavitRefusesAColumnChosenTwice)
{
    form.FillDbfFieldChoice(true, true, 0);
    // The first two boxes name the same column, so the values are refused and ShpDbfAttributes
    // stays false.
    form.ComboBox1->setCurrentIndex(1);
    form.ComboBox2->setCurrentIndex(1);
    form.Button2Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Duplicitní nastavení pole");
    EXPECT_FALSE(shpDbfChoice.ShpDbfAttributes);
    form.ComboBox2->setCurrentIndex(3);
    form.ComboBox3->setCurrentIndex(2);
    form.Button2Click();
    EXPECT_TRUE(shpDbfChoice.ShpDbfAttributes);
    // Each box's chosen index is stored in ShpDbfColumns, from index 1 upward.
    EXPECT_EQ(shpDbfChoice.ShpDbfColumns[1], 1);
    EXPECT_EQ(shpDbfChoice.ShpDbfColumns[2], 3);
    EXPECT_EQ(shpDbfChoice.ShpDbfColumns[3], 2);
}

TEST_F(ShpDbfDialog, AskAttributesAnsweredNoOrCancelledGivesNoAttributes)
{
    // The queued answers go to the question that AskAttributes asks first. "Ne" returns without
    // showing the dialog.
    platform.messageBox.answers = {1};  // "Ne"
    EXPECT_FALSE(form.AskAttributes(kData / "points.dbf").wanted);
    platform.messageBox.answers = {0};  // "Ano", then "Storno"
    // The single shot fires once the dialog's event loop runs and presses Storno there.
    QTimer::singleShot(0, &form, [this] { form.Button3Click(); });
    EXPECT_FALSE(form.AskAttributes(kData / "points.dbf").wanted);
    platform.messageBox.answers = {0};
    QTimer::singleShot(0, &form, [this] {
        form.ComboBox1->setCurrentIndex(1);
        form.Button2Click();
    });
    const ShpAttributeChoice choice = form.AskAttributes(kData / "points.dbf");
    EXPECT_TRUE(choice.wanted);
    EXPECT_EQ(choice.columns[0], 1);
    EXPECT_TRUE(choice.translate);
}

TEST_F(ShpDbfDialog, OnlyTheFirstHundredFieldsAreListed)
{
    test::TempDir dir;
    const std::string file = dir.file("wide.dbf").string();
    // The table gets 120 string fields and one record. The list stops at 100 lines, while the box
    // offers "nenačítat" and all 120 fields, 121 items.
    DBFHandle dbf = DBFCreate(file.c_str());
    for (int i = 0; i < 120; ++i)
        DBFAddField(dbf, ("F" + std::to_string(i)).c_str(), FTString, 4, 0);
    DBFWriteStringAttribute(dbf, 0, 0, "a");
    DBFClose(dbf);
    shpDbfChoice.ShpDbfFileName = file;
    form.FillDbfFieldChoice(true, true, 0);
    EXPECT_EQ(form.ListBox1->count(), 100);
    EXPECT_EQ(form.ComboBox1->count(), 121);
}

} // namespace
} // namespace zx
