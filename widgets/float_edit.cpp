#include "widgets/float_edit.h"

#include "widgets/edit_filters.h"
#include "widgets/typed_key.h"

#include <QKeyEvent>

namespace zx {

TFloatEdit::TFloatEdit(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

namespace {

// Runs a typed character through the window's key-press handler and into the
// edit, as the key the handler leaves.
void DeliverTypedKey(QLineEdit& edit, char16_t original, char16_t filtered,
                     const std::function<void(char16_t&)>& onKeyPress, const std::function<void()>& inherited)
{
    char16_t key = filtered;
    if (onKeyPress)
        onKeyPress(key);
    if (key == 0)
        return;
    if (key == original) {
        inherited();
    } else if (key == 8) {
        edit.backspace();
    } else if (key >= 0x20) {
        edit.insert(QString(QChar(key)));
    }
}

} // namespace

void TFloatEdit::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    if (OnKeyDown) {
        OnKeyDown(key, event->modifiers());
        if (key == 0)
            return;
    }
    if (const auto typed = TypedCharacter(*event)) {
        const char16_t filtered = FloatEditFilterKey(*typed, text().toStdU16String(), DecimalSeparator);
        DeliverTypedKey(*this, *typed, filtered, OnKeyPress, [&] { QLineEdit::keyPressEvent(event); });
        // A discarded Enter or Esc still reaches the dialog's default buttons.
        if (filtered == 0 && (*typed == 13 || *typed == 27))
            event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zx
