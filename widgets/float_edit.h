#pragma once

#include <QLineEdit>

#include <functional>

namespace zx {

// Single-line numeric edit that accepts only an unsigned decimal number while
// the user types; a typed comma is its decimal separator.  Signs and other text reach it only through the clipboard or
// from the program: Ctrl+V types a control character that the filter drops, so
// the owning window pastes (and cleans) explicitly in its OnKeyDown handler,
// which sees every key before the filter.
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

} // namespace zx
