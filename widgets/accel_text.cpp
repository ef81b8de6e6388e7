/*
 * Walks the caption once: a lone "&" is dropped, so "&File" shows "File"; "&&" gives one "&"; a
 * trailing "&" stays only with keepLast.
 */
#include "widgets/accel_text.h"

namespace zx {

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

} // namespace zx
