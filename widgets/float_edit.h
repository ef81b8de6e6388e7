#pragma once

#include <QLineEdit>

#include <functional>

namespace zx {

// Single-line numeric edit that accepts only an unsigned decimal number while
// the user types.  Signs and pasted text reach it only from the program; the
// owning window pastes explicitly in its OnKeyDown handler, which sees every
// key (Ctrl+V included) before the filter.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Runs a typed character through the window's key-press handler and into the
// edit: the common tail of the filtering edits.
void DeliverTypedKey(QLineEdit& edit, char16_t original, char16_t filtered,
                     const std::function<void(char16_t&)>& onKeyPress, const std::function<void()>& inherited);

} // namespace zx
