#pragma once

// Shared set-up of the batch tests: every program-wide state the batch reads
// or writes starts from its default, the real sheet finder is installed, the
// readers are in the run's seam, and the platform is faked (message boxes
// answered from a queue, the calendar clock fixed).

#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/geographic_readers.h"
#include "batch/user_format.h"
#include "core/batch_flags.h"
#include "core/computed_points.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/epoch_date.h"
#include "core/settings.h"
#include "sheets/kfme_quadrants.h"
#include "sheets/sheet_finder.h"
#include "tests/support/conversion_reset.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zx::test {

// Records what the run shows.
struct RecordingUi : BatchRunUi {
    void ShowCounters(const std::string& saved, const std::string& rejected) override
    {
        savedText = saved;
        rejectedText = rejected;
        ++counterUpdates;
    }
    void ClearFileBoxes() override { ++fileBoxesCleared; }
    void ClearOutputBox() override { ++outputBoxCleared; }
    void DisableToolbar() override { toolbarEnabled = false; }
    void EnableToolbar() override { toolbarEnabled = true; }
    void EnableResultButtons(bool map, bool analysis, bool ident) override
    {
        mapButton = map;
        analysisButton = analysis;
        identButton = ident;
    }
    bool OpenResultChosen() override { return openResult; }
    std::string savedText, rejectedText;
    int counterUpdates = 0, fileBoxesCleared = 0, outputBoxCleared = 0;
    bool toolbarEnabled = true, mapButton = false, analysisButton = false, identButton = false;
    bool openResult = false;
};

// A semicolon-separated format name;Y;X;<fourth item> with the header
// choice headerIndex, confirmed as the format editor does it.
inline void ConfirmJtskCsvFormat(int fourthCode, int headerIndex, bool quotes)
{
    UserInputFormat& f = userInputFormat;
    f.UserFormatKind = kFormatJtsk;
    f.UserFormatItemCount = 4;
    f.UserFormatItemCodes[1] = kCodeName;
    f.UserFormatItemCodes[2] = kCodePlaneFirst;
    f.UserFormatItemCodes[3] = kCodePlaneSecond;
    f.UserFormatItemCodes[4] = fourthCode;
    UserFormatChoices choices;
    choices.GroupIndex = kGroupPlane;
    choices.SubgroupIndex = kSubgroupJtsk;
    choices.SeparatorIndex = kSeparatorSemicolon;
    choices.HeaderIndex = headerIndex;
    choices.CsvQuotes = quotes;
    ItemPreviews previews;
    previews[2] = "742000";
    previews[3] = "1044000";
    ASSERT_EQ(ConfirmUserFormat(f, choices, previews, false).code, 0);
}

class BatchTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ResetAll();
        conversionSeams.FindMapSheets = FindMapSheets;
        conversionSeams.ComputeKfmeQuadrants = ComputeKfmeQuadrants;
        InstallGeographicReaders();
    }
    void TearDown() override { ResetAll(); }

    static void ResetAll()
    {
        ResetConversionStates();
        conversionParams = ConversionParams{};
        batchRun = BatchRunVars{};
        computedPointFlags = ComputedPointFlags{};
        // The list is large: only its counts are reset.
        computedPoints.ComputedPointCount = 0;
        computedPoints.PointFileStats.Count = 0;
    }

    // Chooses the output format with the given items switched on, as the
    // parameter window's confirmation does.
    static void UseFormat(int format, std::vector<int> items = {}, int separatorKind = 1)
    {
        ConversionParams& p = conversionParams;
        p.OutputFormat = format;
        p.OutputSeparatorKind = separatorKind;
        p.ValueCheckBoxes = {};
        for (int item : items)
            p.ValueCheckBoxes[static_cast<std::size_t>(CheckBoxOfItem(item))] = true;
        ConfirmConversionParams(p);
    }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        WriteFileBytes(dir.file(name), bytes);
        return dir.file(name).string();
    }

    FakePlatform platform;
    TempDir dir;
    RecordingUi ui;
};

} // namespace zx::test
