#include "widgets/accel_text.h"

namespace zx {

namespace {
char16_t Upper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }
} // namespace

std::u16string StripAccelerators(std::u16string_view caption, bool keepLast)
{
    std::u16string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            shown += caption[i];
        } else if (i + 1 < caption.size()) {
            if (caption[i + 1] == u'&') {
                shown += u'&';
                ++i;
            }
        } else if (keepLast) {
            shown += u'&';
        }
    }
    return shown;
}

char16_t AcceleratorOf(std::u16string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return Upper(caption[i + 1]);
    }
    return 0;
}

bool IsAccelerator(char16_t key, std::u16string_view caption)
{
    const char16_t accelerator = AcceleratorOf(caption);
    return accelerator != 0 && Upper(key) == accelerator;
}

} // namespace zx
