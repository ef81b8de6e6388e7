#pragma once

#include <optional>

class QKeyEvent;

namespace zx {

// The character a key press types, as the edit filters see it: printable
// characters, backspace 8, tab 9, enter 13, escape 27 and the control codes
// of Ctrl with a letter (Ctrl+V is 22).  Keys that type nothing (arrows,
// Delete, Home, function keys) give none and reach the edit unfiltered.
std::optional<char16_t> TypedCharacter(const QKeyEvent& event);

} // namespace zx
