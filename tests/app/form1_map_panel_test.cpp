#include "tests/app/form1_fixture.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace zx::test {
namespace {

using Form1MapPanelTest = Form1Test;

TEST_F(Form1MapPanelTest, UnreadableReadingsNameWhatIsMissing)
{
    TForm1& f = *form;
    f.Edit1->clear();
    Type(f.umValidEdit1, "12.5");
    Type(f.umValidEdit2, "");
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
    Type(f.Edit1, sheet.Names[1]);
    Type(f.umValidEdit1, FormatFixed(sheet.Z2[1], 0, 3));
    Type(f.umValidEdit2, FormatFixed(sheet.J2[1], 0, 3));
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
