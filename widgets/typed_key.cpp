/*
 * Turns a Qt key press into the character code the edit filters expect, or none when the key types
 * nothing. Enter, Escape, Tab and Backspace get fixed codes first. Ctrl with a letter gives a
 * control code. Every other key comes from the event text, falling back to the key code when that
 * text is empty.
 */
#include "widgets/typed_key.h"

#include <QKeyEvent>

namespace zx {

std::optional<char16_t> TypedCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace: return char16_t(8);
    case Qt::Key_Tab: return char16_t(9);
    case Qt::Key_Return:
    case Qt::Key_Enter: return char16_t(13);
    case Qt::Key_Escape: return char16_t(27);
    default: break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl+V, key 0x56, gives 0x56 - 0x41 + 1 = 22. Other printable keys under Ctrl type nothing,
    // while Ctrl together with Alt falls through to the text.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char16_t>(key - Qt::Key_A + 1);
        if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
            return std::nullopt;
    }
    // Qt numbers its non-character keys (arrows, Home, function keys) from Key_Escape upward, so
    // all of them end here.
    if (key >= Qt::Key_Escape)
        return std::nullopt;
    const QString text = event.text();
    // Only one character counts, and it must not be a control character or DEL.
    if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F)
        return text[0].unicode();
    // Letters are lower case unless Shift is held: Key_A (65) + 32 gives 97, 'a'.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && text.isEmpty())
        return static_cast<char16_t>((modifiers & Qt::ShiftModifier) || !(key >= Qt::Key_A && key <= Qt::Key_Z)
                                         ? key
                                         : key + 32);
    return std::nullopt;
}

} // namespace zx
