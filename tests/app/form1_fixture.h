#pragma once

// A main window on the offscreen platform with every program-wide state at
// its start value, the real sheet finder, fake desktop services and a probe
// of a machine without network, printers or spreadsheet.

#include "app/form1.h"
#include "app/form1_ui.h"
#include "app/logic/main_state.h"
#include "app/logic/protocol_input.h"
#include "app/logic/startup.h"
#include "core/batch_flags.h"
#include "core/computed_points.h"
#include "core/conversion_entries.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/epoch_date.h"
#include "core/jtsk05.h"
#include "core/neighbour_services.h"
#include "core/number_text.h"
#include "core/post_correction.h"
#include "core/settings.h"
#include "sheets/designation_compose.h"
#include "sheets/designation_parser.h"
#include "sheets/sheet_state.h"
#include "sheets/topo_sheets.h"
#include "tests/support/conversion_reset.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_probe.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/float_edit.h"

#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace zx::test {

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        InstallConversionServices();
        form = std::make_unique<TForm1>();
        form->FormCreate((dir.path() / "zemetrax").string());
    }
    void TearDown() override
    {
        form.reset();
        ResetAll();
    }

    static void ResetAll()
    {
        ResetConversionStates();
        ResetStates(mainState, ProtocolInput, sheetState, topoState, designationState, designationPages,
                    computedPointFlags);
    }

    static std::string Text(const QLineEdit* edit) { return TextOf(edit); }

    // The S-JTSK point Y 740000, X 1045000 (Prague) converted on the plane panel.
    static void ComputePrague(TForm1& f)
    {
        f.RadioButton2->click();
        SetTextOf(f.FloatEdit8, "740000");
        SetTextOf(f.FloatEdit9, "1045000");
        f.Button1Click();
    }
    static void Type(QLineEdit* edit, const std::string& text) { SetTextOf(edit, text); }

    // The last message box's text, or "" when none was shown.
    std::string LastMessage() const
    {
        return platform.messageBox.shown.empty() ? std::string() : platform.messageBox.shown.back().text;
    }

    TempDir dir;
    FakePlatform platform;
    FakeEnvironmentProbe probe;
    std::unique_ptr<TForm1> form;
};

} // namespace zx::test
