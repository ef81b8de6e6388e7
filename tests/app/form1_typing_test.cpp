// The main window as a surveyor types into it: keys, not set texts.
#include "tests/app/form1_fixture.h"
#include "app/logic/point_protocol.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

namespace zx::test {
namespace {

class Form1TypingTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    // Clears the field and types the text key by key, as the keyboard does.
    static void Keys(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(Form1TypingTest, CommaTypedOnTheKeypadIsTheDecimalSeparator)
{
    TForm1& f = *form;
    f.RadioButton2->click();
    Keys(f.FloatEdit8, QStringLiteral("742000,50"));
    Keys(f.FloatEdit9, QStringLiteral("1045000"));
    Keys(f.FloatEdit13, QStringLiteral("250,5"));
    EXPECT_EQ(Text(f.FloatEdit8), "742000.50");
    EXPECT_EQ(Text(f.FloatEdit13), "250.5");

    // Enter leads from the height to the compute button, and Enter there computes.
    QTest::keyClick(f.FloatEdit13, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.Button1);
    QTest::keyClick(f.Button1, Qt::Key_Return);
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    EXPECT_EQ(mainState.CurrentJtskY, 742000.5L);
    EXPECT_EQ(conversion.InputHeight, 250.5L) << "the typed height, not the default";
    EXPECT_EQ(Text(f.FloatEdit13), "250.5");
    EXPECT_NE(Text(f.Edit4).find("742000.500"), std::string::npos) << Text(f.Edit4);
}

TEST_F(Form1TypingTest, ASecondSeparatorIsDropped)
{
    TForm1& f = *form;
    f.RadioButton3->click();
    f.RadioButton32->click();  // decimal degrees
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"49,5,3", "49.53"},
        {"49.5,3", "49.53"},
        {"49,5.3", "49.53"},
        {"49.5.3", "49.53"},
    };
    for (const auto& c : cases) {
        Keys(f.FloatEdit18, QString::fromLatin1(c.typed));
        EXPECT_EQ(Text(f.FloatEdit18), c.shown) << c.typed;
    }
    // A frame reading of the map panel takes the comma too.
    f.RadioButton1->click();
    Keys(f.umValidEdit1, QStringLiteral("120,5,3"));
    EXPECT_EQ(Text(f.umValidEdit1), "120.53");
}

// Every field of the input panels with its Enter: the focus moves one step
// along the chain, from a height field to the compute button, and nothing is
// computed on the way.
TEST_F(Form1TypingTest, EnterMovesAlongEveryInputChain)
{
    TForm1& f = *form;
    struct Case {
        const char* what;
        std::function<void()> show;  // the panel, page or notation that shows the fields
        std::vector<QWidget*> chain;
    };
    const auto plane = [&f](TTabSheet98* page) {
        return [&f, page] {
            f.RadioButton2->click();
            f.PageControl982->SetActivePage(page);
        };
    };
    const auto geographic = [&f](QRadioButton* notation) {
        return [&f, notation] {
            f.RadioButton3->click();
            notation->click();
        };
    };
    const Case cases[] = {
        {"S-JTSK", plane(f.TabSheetJtsk), {f.FloatEdit8, f.FloatEdit9, f.FloatEdit13, f.Button1}},
        {"S-42", plane(f.TabSheetS42), {f.FloatEdit2, f.FloatEdit1, f.FloatEdit13, f.Button1}},
        {"UTM", plane(f.TabSheetUtm), {f.FloatEdit4, f.FloatEdit7, f.FloatEdit13, f.Button1}},
        {"ETRS", plane(f.TabSheetEtrs), {f.FloatEdit27, f.FloatEdit28, f.FloatEdit13, f.Button1}},
        {"XYZ", plane(f.TabSheetXyz), {f.FloatEdit20, f.FloatEdit21, f.FloatEdit22, f.Button1}},
        {"map panel", [&f] { f.RadioButton1->click(); }, {f.umValidEdit1, f.umValidEdit2, f.FloatEdit6, f.Button4}},
        {"degrees, minutes, seconds",
         geographic(f.RadioButton33),
         {f.FloatEdit3, f.FloatEdit5, f.FloatEdit12, f.FloatEdit14, f.FloatEdit15, f.FloatEdit16, f.FloatEdit17,
          f.Button2}},
        {"degrees and minutes",
         geographic(f.RadioButton51),
         {f.FloatEdit23, f.FloatEdit24, f.FloatEdit25, f.FloatEdit26, f.FloatEdit17, f.Button2}},
        {"decimal degrees", geographic(f.RadioButton32), {f.FloatEdit18, f.FloatEdit19, f.FloatEdit17, f.Button2}},
    };
    for (const Case& c : cases) {
        c.show();
        for (std::size_t i = 0; i + 1 < c.chain.size(); ++i) {
            c.chain[i]->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), c.chain[i]) << c.what << ", field " << i;
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                c.chain[i]->setFocus();
                QTest::keyClick(c.chain[i], key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                EXPECT_EQ(QApplication::focusWidget(), c.chain[i + 1]) << c.what << ", field " << i;
            }
        }
        EXPECT_TRUE(platform.messageBox.shown.empty()) << c.what << ": " << LastMessage();
        EXPECT_TRUE(Text(f.Edit4).empty()) << c.what;
        EXPECT_TRUE(f.isVisible());
    }
}

TEST_F(Form1TypingTest, EnterOnAFocusedButtonPressesIt)
{
    TForm1& f = *form;
    f.RadioButton3->click();
    f.RadioButton32->click();
    Keys(f.FloatEdit18, QStringLiteral("50"));
    Keys(f.FloatEdit19, QStringLiteral("15"));
    f.Button2->setFocus();
    QTest::keyClick(f.Button2, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    EXPECT_FALSE(Text(f.Edit4).empty()) << "the keypad's Enter computes";

    // A button that does not have the focus is not pressed by a stray Enter.
    f.ClearResults();
    f.FloatEdit18->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.Button2, &enter);
    EXPECT_TRUE(Text(f.Edit4).empty());
}

TEST_F(Form1TypingTest, MgrsWrittenWithBlanksOrInLowerCase)
{
    TForm1& f = *form;
    f.RadioButton2->click();
    f.PageControl982->ClickTab(f.TabSheetMgrs->TabIndex());
    const auto compute = [&](const std::string& code) {
        platform.messageBox.shown.clear();
        Type(f.Edit47, code);
        f.Button1Click();
    };
    compute("33UVR5860248520");
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    const long double x = mainState.CurrentJtskX, y = mainState.CurrentJtskY;

    const char* const same[] = {
        "33U VR 58602 48520", "33uvr5860248520", "33U vr 58602 48520", " 33UVR 58602 48520 ",
        "33U\tVR\t58602\t48520", "33 U VR 5860248520",
    };
    for (const char* code : same) {
        compute(code);
        EXPECT_TRUE(platform.messageBox.shown.empty()) << code << ": " << LastMessage();
        EXPECT_EQ(mainState.CurrentJtskX, x) << code;
        EXPECT_EQ(mainState.CurrentJtskY, y) << code;
    }
    const char* const broken[] = {
        "33U VR 5860 248520",   // the blank would move a digit from the easting to the northing
        "33U VR 58602 4852",    // odd count of digits
        "33U VR 58602 48520 1", // a third group
        "33U ZZ 58602 48520",   // no square of the territory
        "33U-VR-58602-48520",
    };
    for (const char* code : broken) {
        compute(code);
        EXPECT_EQ(LastMessage(), "Kód MGRS neplatný nebo mimo území ČR") << code;
    }
}

// Every ellipsoidal height and geocentric text the window shows and the protocol repeats.
std::vector<std::string> EllipsoidalTexts(TForm1& f)
{
    std::vector<std::string> texts;
    for (const QLineEdit* edit : {f.Edit7, f.Edit8, f.Edit14, f.Edit9})
        texts.push_back(TextOf(edit));
    for (QRadioButton* ellipsoid : {f.RadioButton38, f.RadioButton39, f.RadioButton40, f.RadioButton41}) {
        ellipsoid->click();
        for (const QLineEdit* edit : {f.Edit20, f.Edit26, f.Edit27})
            texts.push_back(TextOf(edit));
    }
    const ProtocolPage protocol = ComposeProtocolPage(mainState.SheetList, f.ProtocolFields(), "");
    for (const ProtocolRow4& row : protocol.GeographicRows)
        texts.push_back(row.C);
    for (const ProtocolRow4& row : protocol.GeocentricRows)
        for (const std::string& text : {row.A, row.B, row.C})
            texts.push_back(text);
    return texts;
}

TEST_F(Form1TypingTest, ApproximateMarkOnlyWhereCr2005IsMissing)
{
    // This build has no EGG97 model: its value is "outside" at every point.
    TForm1& f = *form;
    struct Case {
        const char* x;
        bool approximate;
    };
    const Case cases[] = {
        {"1045000", false},  // Prague, inside CR2005
        {"915000", true},    // 51.23° N: still on sheets of the republic, north of CR2005
    };
    for (const Case& c : cases) {
        f.RadioButton2->click();
        Type(f.FloatEdit8, "740000");
        Type(f.FloatEdit9, c.x);
        f.Button1Click();
        ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
        EXPECT_EQ(Text(f.Edit52), "?") << "EGG97 has no value here";
        for (const std::string& text : EllipsoidalTexts(f))
            EXPECT_EQ(text.find('~') != std::string::npos, c.approximate) << c.x << ": \"" << text << '"';
    }
}

TEST_F(Form1TypingTest, CadastralSheetWithoutCornersSaysSo)
{
    TForm1& f = *form;
    f.RadioButton1->click();
    f.PageControl981->ClickTab(4);  // 1:2880
    Keys(f.umValidEdit1, QStringLiteral("100"));
    Keys(f.umValidEdit2, QStringLiteral("100"));
    // A sheet of the Gusterberg list, as its page composes it.
    Type(f.Edit1, "VS-I-04-01 (de)");
    f.Button4Click();
    EXPECT_EQ(LastMessage(), "Souřadnice rohů triangulačního listu VS-I-04 systému Gusterberg nejsou v programu k "
                             "dispozici.");
    // A sheet that is not in the list is still refused as one that does not exist.
    Type(f.Edit1, "VS-I-01-01 (de)");
    f.Button4Click();
    EXPECT_EQ(LastMessage(), "Neexistující list mapy 1:2880");
}

TEST_F(Form1TypingTest, SheetDesignationLooksReadOnlyWhileItIs)
{
    TForm1& f = *form;
    ASSERT_TRUE(f.Edit1->isReadOnly());
    const QColor readOnly = f.Edit1->palette().color(QPalette::Base);
    EXPECT_NE(readOnly, f.FloatEdit6->palette().color(QPalette::Base)) << "not the white of an input field";
    f.PageControl981->ClickTab(5);  // TL
    f.RadioButton1->click();
    // The typed TL designation makes it editable, and it looks so.
    for (QRadioButton* radio : f.TabSheet9812->findChildren<QRadioButton*>())
        if (radio->text().startsWith(QStringLiteral("20000")))
            radio->click();
    ASSERT_FALSE(f.Edit1->isReadOnly());
    EXPECT_EQ(f.Edit1->palette().color(QPalette::Base), f.FloatEdit6->palette().color(QPalette::Base));
}

} // namespace
} // namespace zx::test
