#pragma once

#include <QLineEdit>

#include <functional>

namespace zx {

// Single-line numeric edit that accepts only an unsigned decimal number while
// the user types; a typed comma is its decimal separator.  The standard
// editing keys work as in any edit.  A paste (Ctrl+V, Shift+Insert, the
// context menu) is first offered to OnKeyDown as Ctrl+V, so a window that
// pastes signs and cleans them itself does so; otherwise the pasted text goes
// through the filter as if typed, whole or not at all.  Copying leaves out the padding blanks.
class TFloatEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TFloatEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }

    // Key code and modifiers; setting the key to 0 consumes it.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    // The typed character after the filter (0 when discarded); the handler
    // may change or discard it.
    std::function<void(char16_t& key)> OnKeyPress;
    std::function<void()> OnChange;

    char16_t DecimalSeparator = u'.';

    void PasteClipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace zx
