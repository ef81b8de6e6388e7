#pragma once

// Feeds one input to a batch reader inside a real run frame that writes into
// memory: the reader, the conversions and the writers of a line format all
// see it, so a fault anywhere on the way shows.

#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/output_sink.h"
#include "core/computed_points.h"
#include "core/conversion_state.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zx::fuzz {

// inputName is the file the reader may open itself (a shapefile, a dBase
// table); text is what the run read from it.
inline void FeedBatchReader(void (*reader)(BatchFrame&), const std::string& inputName, std::string text)
{
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        ConversionParams& p = conversionParams;
        p.OutputFormat = kFormatSeparated;
        for (int box : {28, 33, 37, 1})
            p.ValueCheckBoxes[static_cast<std::size_t>(box)] = true;
        ConfirmConversionParams(p);
        batchRun.BatchLogOn = true;
    }
    BatchRunUi ui;
    MemorySink output, log;
    BatchFrame frame(ui, output, &log, inputName, std::move(text));
    reader(frame);
    if (frame.Begun())
        frame.End();
}

inline void FeedBatchReader(void (*reader)(BatchFrame&), const char* inputName, const std::uint8_t* data,
                            std::size_t size)
{
    FeedBatchReader(reader, inputName, std::string(reinterpret_cast<const char*>(data), size));
}

} // namespace zx::fuzz
