// An existing GPX output the run appends to: its encoding is read from its
// head, the old content is taken without the closing tag, a waypoint is
// added and the file put in place.  The old content up to its last closing
// tag must stay as it was.

#include "fuzz/scratch_file.h"
#include "batch/batch_run.h"
#include "batch/gpx_writer.h"
#include "batch/output_sink.h"
#include "core/whole_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string target = zx::fuzz::ScratchPath("gpx_output_fuzz", ".gpx").string();
    const std::string old(reinterpret_cast<const char*>(data), size);
    zx::fuzz::WriteScratch(target, old);
    const int encoding = zx::GpxEncodingOfFile(target);
    if (encoding != 1 && encoding != 2)
        __builtin_trap();
    zx::TextFileSink sink;
    if (sink.OpenGpxForAppend(target)) {
        sink.Line("<wpt lat=\"50.0\" lon=\"14.5\"><name>P</name></wpt>");
        sink.Line(zx::kGpxClosingTag);
        std::string kept = old.substr(0, old.rfind(zx::kGpxClosingTag));
        while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t'))
            kept.pop_back();
        std::string written;
        if (sink.Commit() && (!zx::ReadWholeFile(target, written) || written.compare(0, kept.size(), kept) != 0))
            __builtin_trap();
    }
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    return 0;
}
