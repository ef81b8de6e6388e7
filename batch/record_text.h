#pragma once

// A record of text written through a cursor into a buffer that keeps its
// size from record to record.  A protocol record is some sixty lines and a
// hundred numbers a point: the bounds checks and calls of string appends
// cost as much as the digits themselves.

#include "core/fixed_decimal.h"
#include "core/number_text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class RecordText {
public:
    // Writes into buffer from start on; the buffer grows as needed and keeps its size.
    RecordText(std::vector<char>& buffer, std::size_t start)
        : buffer_(buffer), at_(buffer.data() + start), end_(buffer.data() + buffer.size())
    {
    }

    void Put(std::string_view text)
    {
        char* at = Room(text.size());
        CopyShort(at, text.data(), text.size());
        at_ = at + text.size();
    }

    // AppendFixed's text.
    void Number(const long double& value, int width, int decimals)
    {
        char* at = Room(static_cast<std::size_t>(std::max(width, kFixedDecimalMaxLength)));
        if (char* end = PutFixed(at, value, width, decimals)) {
            at_ = end;
            return;
        }
        std::string general;
        AppendFixed(general, value, width, decimals);
        Put(general);
    }

    // Where the text written so far ends in the buffer.
    std::size_t End() const { return static_cast<std::size_t>(at_ - buffer_.data()); }

private:
    // Labels and values are mostly under 32 bytes: two overlapping moves of
    // 4, 8 or 16 bytes copy them without a call to memcpy.
    static void CopyShort(char* to, const char* from, std::size_t size)
    {
        if (size >= 16 && size <= 32) {
            Move<16>(to, from);
            Move<16>(to + size - 16, from + size - 16);
        } else if (size >= 8 && size < 16) {
            Move<8>(to, from);
            Move<8>(to + size - 8, from + size - 8);
        } else if (size >= 4 && size < 8) {
            Move<4>(to, from);
            Move<4>(to + size - 4, from + size - 4);
        } else if (size > 32) {
            std::memcpy(to, from, size);
        } else {
            for (std::size_t i = 0; i < size; ++i)
                to[i] = from[i];
        }
    }

    template <std::size_t N>
    static void Move(char* to, const char* from)
    {
        char bytes[N];
        std::memcpy(bytes, from, N);
        std::memcpy(to, bytes, N);
    }

    char* Room(std::size_t size)
    {
        if (static_cast<std::size_t>(end_ - at_) < size)
            Grow(size);
        return at_;
    }

    // Out of line: it runs a few times a run, and inlined it would make
    // every short copy save and restore registers.
    [[gnu::noinline]] void Grow(std::size_t size)
    {
        const std::size_t used = static_cast<std::size_t>(at_ - buffer_.data());
        buffer_.resize(std::max({used + size, 2 * buffer_.size(), std::size_t{4096}}));
        at_ = buffer_.data() + used;
        end_ = buffer_.data() + buffer_.size();
    }

    std::vector<char>& buffer_;
    char* at_;
    char* end_;
};

} // namespace zx
