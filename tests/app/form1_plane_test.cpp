/*
 * Drives the plane-coordinates panel of the main window: coordinates are typed into its pages,
 * Button1Click computes, and the test reads the result fields, mainState's current S-JTSK point,
 * the conversion state and flags.ResultAvailable. The point Y 740000, X 1045000 is computed first
 * in several tests, so that every other page can be filled from its conversions and led back to
 * it. Messages land in the platform fake's messageBox list, which a test clears before the click
 * it wants to check. Clipboard text and online availability also come from the platform and
 * environment fakes.
 */
#include "core/number_text.h"
#include "tests/app/form1_fixture.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace zx::test {
namespace {

using Form1PlaneTest = Form1Test;

// Four decimals round to 0.1 mm, well inside the 0.01 m tolerance of the round trips below.
std::string Fixed(long double value, int decimals = 4) { return FormatFixed(value, 0, decimals); }

TEST_F(Form1PlaneTest, JtskPointShowsResultsAndSheets)
{
    TForm1& f = *form;
    f.RadioButton2->click();
    Type(f.FloatEdit8, "740000");
    Type(f.FloatEdit9, "1045000");
    // A height of 2500 is not kept: the field shows "450" after the run.
    Type(f.FloatEdit13, "2500");
    f.Button1Click();
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    EXPECT_EQ(Text(f.FloatEdit13), "450") << "the height rule writes the default back";
    // Results are right-aligned to twenty characters with three decimals: "740000.000" is ten
    // characters after ten spaces, and "1045000.000" is eleven after nine.
    EXPECT_EQ(Text(f.Edit4), "          740000.000");
    EXPECT_EQ(Text(f.Edit5), "         1045000.000");
    EXPECT_EQ(Text(f.Edit37), "33U");
    EXPECT_FALSE(Text(f.Edit15).empty());
    EXPECT_FALSE(Text(f.Edit6).empty()) << "mapping-grid quadrant";
    ASSERT_GT(f.ListBox10->count(), 5);
    // The row text is converted to CP1250 before its first six characters are compared.
    EXPECT_EQ(QStringToCp1250(f.ListBox10->item(0)->text()).substr(0, 6), "ZM200 ");
    EXPECT_TRUE(flags.ResultAvailable);
    // The MGRS text shown is entry 6 of the conversion's texts, the same entry the MGRS round trip
    // types back.
    EXPECT_EQ(Text(f.Edit46), conversion.MgrsTexts[6]);
}

TEST_F(Form1PlaneTest, EveryPlanePageLeadsBackToTheSamePoint)
{
    TForm1& f = *form;
    f.RadioButton2->click();
    Type(f.FloatEdit8, "740000");
    Type(f.FloatEdit9, "1045000");
    f.Button1Click();
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    // A copy: the lambdas read first, not conversion, which every later case recomputes.
    const ConversionState first = conversion;

    struct Case {
        const char* name;
        TTabSheet98* page;
        std::function<void()> fill;
        double tolerance;  // metres; 0: only success is checked (a cell centre)
    };
    const Case cases[] = {
        {"S-42", f.TabSheetS42,
         [&] {
             Type(f.FloatEdit2, Fixed(first.S42Y));
             Type(f.FloatEdit1, Fixed(first.S42X));
         },
         0.01},
        {"UTM", f.TabSheetUtm,
         [&] {
             Type(f.FloatEdit4, Fixed(first.UtmEast));
             Type(f.FloatEdit7, Fixed(first.UtmNorth));
             // Index 1 is taken only for zone 34U; this point lies in 33U (as checked above), so
             // index 0 is chosen.
             f.ComboBox20->setCurrentIndex(first.UtmZoneText == "34U" ? 1 : 0);
         },
         0.01},
        {"LAEA", f.TabSheetEtrs,
         [&] {
             // The three ETRS systems share FloatEdit27 and FloatEdit28 but not their order: LAEA
             // and LCC take the northing in 27, while TMzn takes the easting there.
             f.RadioButton55->click();
             Type(f.FloatEdit27, Fixed(first.EtrsLaeaNorth));
             Type(f.FloatEdit28, Fixed(first.EtrsLaeaEast));
         },
         0.01},
        {"LCC", f.TabSheetEtrs,
         [&] {
             f.RadioButton56->click();
             Type(f.FloatEdit27, Fixed(first.EtrsLccNorth));
             Type(f.FloatEdit28, Fixed(first.EtrsLccEast));
         },
         0.01},
        {"TMzn", f.TabSheetEtrs,
         [&] {
             f.RadioButton57->click();
             Type(f.FloatEdit27, Fixed(first.EtrsTmEast));
             Type(f.FloatEdit28, Fixed(first.EtrsTmNorth));
         },
         0.01},
        {"XYZ", f.TabSheetXyz,
         [&] {
             f.RadioButton43->setChecked(true);
             Type(f.FloatEdit20, Fixed(first.GeocentricXyz[1].X));
             Type(f.FloatEdit21, Fixed(first.GeocentricXyz[1].Y));
             Type(f.FloatEdit22, Fixed(first.GeocentricXyz[1].Z));
         },
         0.01},
        {"MGRS", f.TabSheetMgrs, [&] { Type(f.Edit47, first.MgrsTexts[6]); }, 2.0},
        {"GEOREF", f.TabSheetGeoref, [&] { Type(f.Edit49, first.GeorefTexts[1]); }, 3.0},
        {"Kfme", f.TabSheetKfme, [&] { Type(f.Edit33, first.KfmeText); }, 0.0},
    };
    for (const Case& c : cases) {
        f.PageControl982->SetActivePage(c.page);
        c.fill();
        // Cleared for each case, so LastMessage and the empty check see only this page's run.
        platform.messageBox.shown.clear();
        f.Button1Click();
        EXPECT_TRUE(platform.messageBox.shown.empty()) << c.name << ": " << LastMessage();
        if (c.tolerance > 0) {
            EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskX), 1045000.0, c.tolerance) << c.name;
            EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskY), 740000.0, c.tolerance) << c.name;
        }
        EXPECT_FALSE(Text(f.Edit4).empty()) << c.name;
    }
}

TEST_F(Form1PlaneTest, PointOutsideIsReportedAndResultsCleared)
{
    TForm1& f = *form;
    // Online availability lets SpeedButton 13 be enabled by a result, so its disabling after the
    // failure can be seen.
    environment.OnlineAvailable = true;
    f.RadioButton2->click();
    Type(f.FloatEdit8, "740000");
    Type(f.FloatEdit9, "1045000");
    f.Button1Click();
    ASSERT_TRUE(f.SpeedButton(13)->isEnabled());
    // Y and X the wrong way round.
    Type(f.FloatEdit8, "1045000");
    Type(f.FloatEdit9, "740000");
    f.Button1Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(LastMessage(), "Zadaný bod leží mimo území ČR");
    // The outside-point message is critical with a single OK button, and the results, the sheet
    // list and the online button all go with it.
    EXPECT_EQ(platform.messageBox.shown[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(platform.messageBox.shown[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(Text(f.Edit4).empty());
    EXPECT_EQ(f.ListBox10->count(), 0);
    EXPECT_FALSE(f.SpeedButton(13)->isEnabled());
    EXPECT_FALSE(flags.ResultAvailable);
    EXPECT_EQ(Text(f.FloatEdit8), "1045000") << "the typed values stay";
}

// S-JTSK as EPSG:5514 and GIS programs write it, both values negative: the
// message says how S-JTSK is typed instead of placing the point abroad, and
// the old results go as after any failure.
TEST_F(Form1PlaneTest, NegativeJtskPairSaysHowJtskIsTyped)
{
    TForm1& f = *form;
    ComputePrague(f);
    ASSERT_FALSE(Text(f.Edit4).empty());
    const struct {
        const char* y;
        const char* x;
    } negated[] = {{"-740000", "-1045000"}, {"-740000", "1045000"}, {"740000", "-1045000"}};
    for (const auto& c : negated) {
        Type(f.FloatEdit8, c.y);
        Type(f.FloatEdit9, c.x);
        f.Button1Click();
        EXPECT_EQ(LastMessage(), "Souřadnice S-JTSK se zadávají kladné: Y a X bez znaménka minus.\n"
                                 "Záporné hodnoty, jak je píše EPSG:5514 a programy GIS, zadejte se zaškrtnutým "
                                 "„kartézský systém“.")
            << c.y << " " << c.x;
        EXPECT_TRUE(Text(f.Edit4).empty());
        EXPECT_FALSE(flags.ResultAvailable);
    }
    // The way the message names computes the point.
    Type(f.FloatEdit8, "-740000");
    Type(f.FloatEdit9, "-1045000");
    // CheckBox12 reads the pair as cartesian, and the stored Y comes out positive, 740000.
    f.CheckBox12->click();
    f.Button1Click();
    EXPECT_TRUE(flags.ResultAvailable);
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskY), 740000.0, 1e-6);
}

// An input the computation cannot read clears the old results as a point
// outside the republic does: no number of the previous point stays beside
// the error.
TEST_F(Form1PlaneTest, AnInputErrorClearsTheOldResultsAsAPointOutsideDoes)
{
    TForm1& f = *form;
    // Each failure ends with exactly one message and comes from a different input: plane S-JTSK,
    // S-42, geographic through Button2, and map readings through Button4.
    const struct {
        const char* failure;
        std::function<void()> input;
    } failures[] = {
        {"outside",
         [&] {
             f.RadioButton2->click();
             Type(f.FloatEdit8, "1045000");
             Type(f.FloatEdit9, "740000");
             f.Button1Click();
         }},
        {"S-JTSK missing",
         [&] {
             f.RadioButton2->click();
             Type(f.FloatEdit9, "");
             f.Button1Click();
         }},
        {"S-42 unreadable",
         [&] {
             f.RadioButton2->click();
             f.PageControl982->SetActivePage(f.TabSheetS42);
             Type(f.FloatEdit2, "35x2");
             Type(f.FloatEdit1, "5500000");
             f.Button1Click();
             // Puts the S-JTSK page back after the failing run, before the next round computes the
             // point again.
             f.PageControl982->SetActivePage(f.TabSheetJtsk);
         }},
        {"geographic missing",
         [&] {
             f.RadioButton3->click();
             f.RadioButton32->click();
             Type(f.FloatEdit18, "50");
             Type(f.FloatEdit19, "");
             f.Button2Click();
         }},
        {"map reading missing",
         [&] {
             f.RadioButton1->click();
             Type(f.Edit1, "");
             Type(f.umValidEdit1, "");
             f.Button4Click();
         }},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.failure);
        // Each round starts from a computed point, so that the clearing can be seen.
        ComputePrague(f);
        ASSERT_FALSE(Text(f.Edit4).empty());
        platform.messageBox.shown.clear();
        c.input();
        ASSERT_EQ(platform.messageBox.shown.size(), 1u);
        // Every listed result field must be empty; a failure prints the field's object name and
        // its leftover text.
        for (const QLineEdit* result : {f.Edit4, f.Edit5, f.Edit21, f.Edit22, f.Edit7, f.Edit46, f.Edit20})
            EXPECT_TRUE(Text(result).empty()) << result->objectName().toStdString() << " " << Text(result);
        EXPECT_EQ(f.ListBox10->count(), 0);
        EXPECT_FALSE(flags.ResultAvailable);
        EXPECT_FALSE(f.SpeedButton(13)->isEnabled());
    }
}

// Ctrl+V into a coordinate field takes a number with its signs and
// separators whole, or nothing: letters and exponents are refused with a
// message, never cut down to another number.
TEST_F(Form1PlaneTest, PastedCoordinateIsTakenWholeOrRefused)
{
    TForm1& f = *form;
    const struct {
        const char* clipboard;
        const char* field;  // the text of the S-42 field after the paste
        bool refused;
    } cases[] = {
        {"-3 512 345,5", "-3 512 345,5", false},
        {"3512345.5\r\n", "3512345.5", false},
        {"abc", "", true},
        {"7,43e5", "", true},
        {"12 m", "", true},
    };
    // Each case clears the S-42 field and the messages, so the field text and the message count
    // belong to this paste only.
    for (const auto& c : cases) {
        f.FloatEdit2->clear();
        platform.messageBox.shown.clear();
        platform.clipboard.text = c.clipboard;
        // Ctrl+V takes its text from the platform clipboard fake. The S-42 field keeps spaces and
        // the comma as pasted and drops the trailing CR LF. For letters, an exponent or a unit, it
        // stays empty and one message is shown.
        QTest::keyClick(f.FloatEdit2, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(f.FloatEdit2), c.field) << c.clipboard;
        ASSERT_EQ(platform.messageBox.shown.size(), c.refused ? 1u : 0u) << c.clipboard;
        if (c.refused) {
            EXPECT_NE(LastMessage().find("Text ze schránky nebyl vložen"), std::string::npos) << LastMessage();
        }
    }
}

TEST_F(Form1PlaneTest, ResultCodesOfThePagesReachTheUser)
{
    TForm1& f = *form;
    struct Case {
        TTabSheet98* page;
        const char* message;
    };
    const Case cases[] = {
        {f.TabSheetJtsk, "Chybné nebo chybějící souřadnice"},
        {f.TabSheetS42, "Chybný rozsah souřadnic S-42"},
        {f.TabSheetUtm, "Souřadnice mimo rozsah UTM zóny"},
        {f.TabSheetEtrs, "Souřadnice mimo rozsah ETRS-LAEA"},
        {f.TabSheetXyz, "Geocentrické souřadnice neodpovídají území ČR"},
        {f.TabSheetMgrs, "Kód MGRS neplatný nebo mimo území ČR"},
        {f.TabSheetGeoref, "Kód GEOREF neplatný nebo mimo území ČR"},
    };
    // Every coordinate field gets "1", outside each system's range, and the two code fields get
    // invalid texts, so each page reports its own range or code message. The S-JTSK fields are not
    // filled here and give the missing-coordinates message.
    for (QLineEdit* e : {static_cast<QLineEdit*>(f.FloatEdit2), static_cast<QLineEdit*>(f.FloatEdit1),
                         static_cast<QLineEdit*>(f.FloatEdit4), static_cast<QLineEdit*>(f.FloatEdit7),
                         static_cast<QLineEdit*>(f.FloatEdit27), static_cast<QLineEdit*>(f.FloatEdit28),
                         static_cast<QLineEdit*>(f.FloatEdit20), static_cast<QLineEdit*>(f.FloatEdit21),
                         static_cast<QLineEdit*>(f.FloatEdit22)})
        Type(e, "1");
    Type(f.Edit47, "99ZZZ");
    Type(f.Edit49, "QQQQ");
    for (const Case& c : cases) {
        f.PageControl982->SetActivePage(c.page);
        f.Button1Click();
        EXPECT_EQ(LastMessage(), c.message);
    }
}

TEST_F(Form1PlaneTest, PageChangeMovesHeightLabelAndHidesItForGeocentric)
{
    TForm1& f = *form;
    f.RadioButton2->click();
    // With ellipsoidal heights per system, the label names the height of the page's system:
    // "Hel(Kras)" on S-42 and "Hel(GRS80)" on ETRS.
    settings.NormalHeightInput = false;
    settings.EllipsoidalPerSystem = true;
    // Goes through a tab click by index, the way a user changes page, before the height label is
    // checked.
    const auto click = [&f](TTabSheet98* page) { f.PageControl982->ClickTab(page->TabIndex()); };
    click(f.TabSheetS42);
    EXPECT_EQ(QStringToCp1250(f.Label12->text()), "Hel(Kras) [m]");
    // The active tab is drawn bold, and the S-JTSK tab that was left is not.
    EXPECT_TRUE(f.PageControl982->ActivePage()->TabFont().bold());
    EXPECT_FALSE(f.TabSheetJtsk->TabFont().bold());
    click(f.TabSheetXyz);
    // The geocentric page hides the height field, and moving on to ETRS shows it again.
    EXPECT_TRUE(f.FloatEdit13->isHidden());
    click(f.TabSheetEtrs);
    EXPECT_FALSE(f.FloatEdit13->isHidden());
    EXPECT_EQ(QStringToCp1250(f.Label12->text()), "Hel(GRS80) [m]");
}

TEST_F(Form1PlaneTest, EtrsSystemsKeepTheirOwnTexts)
{
    TForm1& f = *form;
    Type(f.FloatEdit27, "2900000");
    Type(f.FloatEdit28, "4600000");
    // Switching to TMzn shows its own empty texts and its zone combo. Coming back to LAEA restores
    // 2900000 and 4600000, and TMzn later restores its own 460000, so each system keeps its texts.
    f.RadioButton57->click();
    EXPECT_TRUE(Text(f.FloatEdit27).empty());
    EXPECT_FALSE(f.ComboBox29->isHidden());
    EXPECT_EQ(QStringToCp1250(f.LabelEtrsUpper->text()), "Yutm-East [m]");
    Type(f.FloatEdit27, "460000");
    f.RadioButton55->click();
    EXPECT_EQ(Text(f.FloatEdit27), "2900000");
    EXPECT_EQ(Text(f.FloatEdit28), "4600000");
    EXPECT_TRUE(f.ComboBox29->isHidden());
    f.RadioButton57->click();
    EXPECT_EQ(Text(f.FloatEdit27), "460000");
}

TEST_F(Form1PlaneTest, CartesianSwitchAndPastedJtskText)
{
    TForm1& f = *form;
    Type(f.FloatEdit8, "600000");
    Type(f.FloatEdit9, "1000000");
    // The cartesian switch negates both typed values and relabels the field, while the computed
    // S-JTSK point stays positive.
    f.CheckBox12->click();
    EXPECT_EQ(Text(f.FloatEdit8), "-600000");
    EXPECT_EQ(Text(f.FloatEdit9), "-1000000");
    EXPECT_EQ(QStringToCp1250(f.Label14->text()), "X-JTSK [m]");
    f.PageControl982->SetActivePage(f.TabSheetJtsk);
    f.Button1Click();
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskY), 600000.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskX), 1000000.0, 1e-6);
    // Unchecking flips the signs back.
    f.CheckBox12->click();
    EXPECT_EQ(Text(f.FloatEdit8), "600000");

    // Ctrl+V pastes into the field itself, and the field cleans what came.
    f.FloatEdit8->clear();
    // Unlike the S-42 field, the S-JTSK field normalizes what is pasted: the spaces go and the
    // comma becomes a point, so "1 045 000,25" becomes "1045000.25".
    platform.clipboard.text = "1 045 000,25";
    QTest::keyClick(f.FloatEdit8, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(f.FloatEdit8), "1045000.25");
    // Ctrl+Shift+V is no paste.
    f.FloatEdit8->clear();
    // Ctrl+Shift+V inserts nothing, even though the clipboard still holds a number.
    QTest::keyClick(f.FloatEdit8, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text(f.FloatEdit8), "");
}

} // namespace
} // namespace zx::test
