// The main window's radio buttons act when the choice changes to them; a
// click on the button already chosen leaves what the user has since typed or
// what the last run showed.
#include "tests/app/form1_fixture.h"

#include "sheets/ui/designation_pages.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace zx::test {
namespace {

using Form1RadioChoiceTest = Form1Test;

TEST_F(Form1RadioChoiceTest, ClickOnTheChosenButtonKeepsTheFieldsTexts)
{
    struct Case {
        const char* name;
        std::function<QRadioButton*(TForm1&)> button;
        std::function<std::vector<QLineEdit*>(TForm1&)> fields;
    };
    const Case cases[] = {
        {"ETRS system LCC: the typed coordinates", [](TForm1& f) { return f.RadioButton56; },
         [](TForm1& f) { return std::vector<QLineEdit*>{f.FloatEdit27, f.FloatEdit28}; }},
        {"ETRS system TMzn: the typed coordinates", [](TForm1& f) { return f.RadioButton57; },
         [](TForm1& f) { return std::vector<QLineEdit*>{f.FloatEdit27, f.FloatEdit28}; }},
        {"Soubor: the counts of the last batch run", [](TForm1& f) { return f.RadioButton42; },
         [](TForm1& f) { return std::vector<QLineEdit*>{f.Edit31, f.Edit32}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = *form;
        QRadioButton* button = c.button(f);
        const std::vector<QLineEdit*> fields = c.fields(f);
        ASSERT_FALSE(button->isChecked());
        for (QLineEdit* field : fields)
            Type(field, "111");
        // Choosing the button sets its fields up (nothing stored for them yet).
        button->click();
        ASSERT_TRUE(button->isChecked());
        for (QLineEdit* field : fields)
            EXPECT_TRUE(Text(field).empty());
        Type(fields[0], "4650000");
        Type(fields[1], "520000");
        button->click();
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(Text(fields[0]), "4650000");
        EXPECT_EQ(Text(fields[1]), "520000");
    }
}

// The window as a surveyor meets it: shown, active, worked by mouse and keys.
class Form1ShownRadioTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    // A click on the button's round indicator.
    static void Click(QAbstractButton* b)
    {
        const int indicator = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(indicator / 2 + 1, b->height() / 2));
    }
    static void Press(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }
    static void Keys(QLineEdit* edit, const char* text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
};

// A second click on the checked notation kept none checked, and "VÝPOČET"
// then read the hidden decimal fields: the point before, without a word.
TEST_F(Form1ShownRadioTest, SecondClickOnTheNotationKeepsItAndTheTypedPointIsComputed)
{
    TForm1& f = *form;
    Click(f.RadioButton3);
    ASSERT_TRUE(f.RadioButton33->isChecked());
    const struct {
        const char* fields[6];
        const char* latitude;
        const char* longitude;
    } points[] = {
        {{"50", "05", "00", "14", "25", "00"}, "  50° 05' 00.0000\"", "  14° 25' 00.0000\""},
        {{"50", "05", "20.000", "14", "25", "15.600"}, "  50° 05' 20.0000\"", "  14° 25' 15.6000\""},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.latitude);
        Click(f.RadioButton33);
        ASSERT_TRUE(f.RadioButton33->isChecked()) << "a click on the checked notation keeps it";
        EXPECT_FALSE(f.RadioButton51->isChecked());
        EXPECT_FALSE(f.RadioButton32->isChecked());
        EXPECT_TRUE(f.RadioButton28->isChecked()) << "the datum stays WGS84";
        QLineEdit* fields[] = {f.FloatEdit3, f.FloatEdit5, f.FloatEdit12, f.FloatEdit14, f.FloatEdit15, f.FloatEdit16};
        for (int k = 0; k < 6; ++k)
            Keys(fields[k], p.fields[k]);
        Press(f.Button2);
        ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
        EXPECT_EQ(Text(f.Edit21), p.latitude);
        EXPECT_EQ(Text(f.Edit22), p.longitude);
    }
}

// "Koso" clicked beside the checked "2K" left both checked and the readings
// were computed by two perpendiculars.  On the TOPO 1:100 000 sheet the
// rhomboid readings of the point land some 0.19 m off by two perpendiculars.
TEST_F(Form1ShownRadioTest, ReadingChosenAsKosoIsComputedAsKoso)
{
    TForm1& f = *form;
    ComputePrague(f);
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    const reclist sheet = mainState.SheetList[21];  // TOPO 1:100 000 on S-42
    ASSERT_GT(sheet.Count, 0);

    Click(f.RadioButton1);
    f.PageControl981->SetActivePage(f.TabSheet982);
    Type(f.Edit1, sheet.Names[1]);
    Keys(f.umValidEdit1, FormatFixed(sheet.ZK[1], 0, 6).c_str());
    Keys(f.umValidEdit2, FormatFixed(sheet.JK[1], 0, 6).c_str());
    const struct {
        QRadioButton* button;
        int method;
        bool atPrague;
    } methods[] = {{f.RadioButton12, 3, true}, {f.RadioButton11, 2, false}, {f.RadioButton12, 3, true}};
    for (const auto& m : methods) {
        SCOPED_TRACE(m.button->text().toStdString());
        Click(m.button);
        for (QRadioButton* b : {f.RadioButton10, f.RadioButton11, f.RadioButton12})
            EXPECT_EQ(b->isChecked(), b == m.button) << b->text().toStdString();
        Press(f.Button4);
        ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
        EXPECT_EQ(ProtocolInput.Method, m.method);
        const double off = std::hypot(static_cast<double>(mainState.CurrentJtskX) - 1045000.0,
                                      static_cast<double>(mainState.CurrentJtskY) - 740000.0);
        if (m.atPrague)
            EXPECT_LT(off, 0.001) << "the rhomboid readings by the rhomboid";
        else
            EXPECT_GT(off, 0.1) << "the rhomboid readings by two perpendiculars land elsewhere";
    }
}

// Once a panel button had the focus, Qt took the Tab stop from every radio
// button under the panel: the scales of the map pages were out of the
// keyboard's reach.  Each group is one Tab stop, on its checked button, both
// ways round, and the arrow keys move the choice.
TEST_F(Form1ShownRadioTest, TabReachesTheCheckedScaleAndArrowsChangeIt)
{
    TForm1& f = *form;
    TDesignationPages& pages = *f.DesignationPages;
    Click(f.RadioButton1);
    Click(f.RadioButton11);  // "2K", checked already, takes the focus
    ASSERT_EQ(QApplication::focusWidget(), f.RadioButton11);
    const struct {
        TTabSheet98* page;
        QComboBox* start;
        std::vector<QRadioButton*> scales;
        const char* next;  // the designation at the scale right of the first
        const char* first;
    } cases[] = {
        {f.TabSheet981, pages.ComboBox2,
         {pages.RadioButton15, pages.RadioButton16, pages.RadioButton17, pages.RadioButton18, pages.RadioButton19},
         "01-1", "01"},
        {f.TabSheet982, pages.ComboBox11,
         {pages.RadioButton20, pages.RadioButton21, pages.RadioButton22, pages.RadioButton23, pages.RadioButton24,
          pages.RadioButton25, pages.RadioButton26, pages.RadioButton27},
         "M-33-29-A", "M-33-29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        f.PageControl981->SetActivePage(c.page);
        QApplication::processEvents();
        for (Qt::KeyboardModifiers way : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            c.start->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), c.start);
            std::multiset<QWidget*> stops;
            for (int k = 0; k < 400 && QApplication::focusWidget(); ++k) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, way);
                if (QApplication::focusWidget() == c.start)
                    break;
                stops.insert(QApplication::focusWidget());
            }
            ASSERT_EQ(QApplication::focusWidget(), c.start) << "the Tab round comes back";
            for (QRadioButton* scale : c.scales)
                EXPECT_EQ(stops.count(scale), scale == c.scales.front() ? 1u : 0u)
                    << scale->text().toStdString() << (way.testFlag(Qt::ShiftModifier) ? " by Shift+Tab" : " by Tab");
        }
        QRadioButton* first = c.scales[0];
        QRadioButton* second = c.scales[1];
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Right);
        EXPECT_TRUE(second->isChecked());
        EXPECT_FALSE(first->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), second);
        EXPECT_EQ(Text(f.Edit1), c.next);
        EXPECT_TRUE(f.RadioButton11->isChecked()) << "the method stays";
        QTest::keyClick(second, Qt::Key_Left);
        EXPECT_TRUE(first->isChecked());
        EXPECT_EQ(Text(f.Edit1), c.first);
    }
}

} // namespace
} // namespace zx::test
