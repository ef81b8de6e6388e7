#pragma once

// One point-file reader of the user map over a fuzzed input: the records are
// cut, the track measured, the refusal of a file without a usable point
// formed and the usable points imported into a store, so that every reading
// and conversion step meets the input.

#include "mapdata/point_files.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace zx::fuzz {

template <class Read>
void FeedPointFile(Read read, const std::uint8_t* data, std::size_t size)
{
    static const auto store = std::make_unique<UserPointStore>();
    PointFileContent content;
    if (!read(std::string_view(reinterpret_cast<const char*>(data), size), content))
        return;
    TrackLength(content);
    (void)NoUsablePointMessage(content, "body zůstaly");
    ImportFilePoints(*store, content, true);
}

} // namespace zx::fuzz
