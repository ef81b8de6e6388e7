/*
 * Keeps a caption and the Alt shortcut its '&' letter marks, registered on the owner widget, and
 * reports that shortcut's events so the owner can click.
 */
#include "widgets/mnemonic_caption.h"

#include <QKeySequence>
#include <QShortcutEvent>
#include <QWidget>

namespace zx {

bool MnemonicCaption::Set(QWidget& owner, const QString& value)
{
    if (value == text_)
        return false;
    text_ = value;
    // The old id is released before a new one is grabbed, so a caption never holds two.
    if (shortcutId_)
        owner.releaseShortcut(shortcutId_);
    const QKeySequence mnemonic = QKeySequence::mnemonic(value);
    // A caption with no marked letter leaves the id at 0.
    shortcutId_ = mnemonic.isEmpty() ? 0 : owner.grabShortcut(mnemonic);
    return true;
}

bool MnemonicCaption::Shortcut(const QWidget& owner, QEvent* event, const std::function<void()>& onClick) const
{
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->shortcutId() != shortcutId_)
        return false;
    if (owner.isEnabled() && onClick)
        onClick();
    return true;
}

} // namespace zx
