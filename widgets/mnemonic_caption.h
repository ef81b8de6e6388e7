#pragma once

#include <QString>

#include <functional>

class QEvent;
class QWidget;

namespace zx {

// A button's caption whose '&'-marked letter, pressed with Alt, clicks the
// button.  The shortcut is grabbed for the owning widget and follows every
// change of the caption.
class MnemonicCaption {
public:
    const QString& Text() const { return text_; }
    // Takes value and the shortcut it marks; false when value is the caption
    // already.
    bool Set(QWidget& owner, const QString& value);
    // True when event is this caption's shortcut: it clicks through onClick
    // while the owner is enabled, and is consumed either way.
    bool Shortcut(const QWidget& owner, QEvent* event, const std::function<void()>& onClick) const;

private:
    QString text_;
    int shortcutId_ = 0;
};

} // namespace zx
