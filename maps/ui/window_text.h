#pragma once

// Texts the map windows show, written as UTF-16 literals.

#include <QString>

namespace zx {

inline QString Shown(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// A tool button: its number, its short caption and its hint.
struct ToolButtonText {
    int number;
    const char16_t* caption;
    const char16_t* hint;
};

} // namespace zx
