#pragma once

// Enter pressed in a field of a window shown as the program shows it: a
// dialog run by exec() with its default button chosen as Qt chooses it, or a
// window shown without blocking.

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace zx::test {

enum class ShownAs { Modal, Modeless };

// Shows the window, presses the key in the field and tells whether the
// window was still shown afterwards; the window is closed before returning.
inline bool StaysOpenAfterKey(QWidget& window, QWidget& field, ShownAs shown, Qt::Key key = Qt::Key_Return,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    bool open = false;
    const auto press = [&] {
        window.activateWindow();
        field.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&field, key, modifiers);
        open = window.isVisible();
        if (auto* dialog = qobject_cast<QDialog*>(&window))
            dialog->done(QDialog::Rejected);
        else
            window.hide();
    };
    auto* dialog = qobject_cast<QDialog*>(&window);
    if (shown == ShownAs::Modal && dialog) {
        QTimer::singleShot(0, dialog, press);
        dialog->exec();
    } else {
        window.show();
        press();
    }
    return open;
}

} // namespace zx::test
