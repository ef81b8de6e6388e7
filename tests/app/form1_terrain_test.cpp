// The main window with a terrain grid beside the program: "určit ze SRTM"
// takes the heights from it.

#include "tests/app/form1_fixture.h"

#include "app/logic/point_protocol.h"
#include "terrain/srtm_grid.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QRadioButton>

#include <fstream>
#include <functional>

namespace zx::test {
namespace {

class Form1TerrainTest : public Form1Test {
protected:
    void SetUp() override
    {
        // A level grid of 321 m everywhere, of the full size, before the window probes its folder.
        std::string sample("\x41\x01", 2);
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(kSrtmFileBytes));
        for (long long k = 0; k < kSrtmFileBytes / 2; ++k)
            bytes += sample;
        std::ofstream(dir.path() / kSrtmFileName, std::ios::binary) << bytes;
        Form1Test::SetUp();
    }
};

TEST_F(Form1TerrainTest, HeightFromTheGridReplacesTheTypedOne)
{
    ASSERT_TRUE(environment.SrtmPresent);
    settings.HeightFromSrtm = true;
    ComputePrague(*form);
    EXPECT_EQ(conversion.PointHeight, 321.0L);
    EXPECT_EQ(QString::fromStdString(Text(form->Edit17)).trimmed(), QStringLiteral("321.000"));
}

// The grid height, not the typed 300, is what the results use, so the visible
// panel's height field and the protocol's input show it too ("%8.3f").
TEST_F(Form1TerrainTest, GridHeightIsShownInTheHeightFieldAndTheProtocol)
{
    ASSERT_TRUE(environment.SrtmPresent);
    TForm1& f = *form;
    // A ZM 1:10 000 sheet and its readings at the Prague point, for the map panel.
    ComputePrague(f);
    const reclist sheet = mainState.SheetList[5];
    ASSERT_GT(sheet.Count, 0);
    settings.HeightFromSrtm = true;

    struct Case {
        const char* panel;
        std::function<void()> compute;
        QLineEdit* heightField;
    };
    const Case cases[] = {
        {"plane",
         [&] {
             Type(f.FloatEdit13, "300");
             ComputePrague(f);
         },
         f.FloatEdit13},
        {"geographic",
         [&] {
             f.RadioButton3->click();
             f.RadioButton32->click();
             Type(f.FloatEdit18, "50.08");
             Type(f.FloatEdit19, "14.42");
             Type(f.FloatEdit17, "300");
             f.Button2Click();
         },
         f.FloatEdit17},
        {"map position",
         [&] {
             f.RadioButton1->click();
             f.PageControl981->SetActivePage(f.TabSheet981);
             Type(f.Edit1, sheet.Names[1]);
             Type(f.umValidEdit1, FormatFixed(sheet.Z2[1], 0, 3));
             Type(f.umValidEdit2, FormatFixed(sheet.J2[1], 0, 3));
             f.RadioButton11->setChecked(true);
             Type(f.FloatEdit6, "300");
             f.Button4Click();
         },
         f.FloatEdit6},
    };
    for (const Case& c : cases) {
        ProtocolInput = IProt{};
        c.compute();
        ASSERT_TRUE(platform.messageBox.shown.empty()) << c.panel << ": " << LastMessage();
        EXPECT_EQ(conversion.PointHeight, 321.0L) << c.panel;
        EXPECT_EQ(Text(c.heightField), " 321.000") << c.panel;
        EXPECT_EQ(ProtocolInput.HeightText, " 321.000") << c.panel;
        ProtocolTexts texts;
        BuildProtocolInputText(texts, ProtocolInput, conversion.InputSystemCode, "");
        EXPECT_EQ(texts.ProtocolHeightLine, "nadmořská výška Bpv:  321.000 [m]") << c.panel;
    }
}

} // namespace
} // namespace zx::test
