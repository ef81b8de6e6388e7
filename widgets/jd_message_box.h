#pragma once

#include "platform/message_box.h"
#include "widgets/msg_box_logic.h"

#include <QDialog>
#include <QIcon>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;

namespace zx {

// The window of one message: icon, text and the buttons made for the call.
class TfrmMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMsgBox(QWidget* parent = nullptr);

    QLabel* imgIcon = nullptr;
    QLabel* lblMessage = nullptr;
    // The button that Esc presses; none lets Esc close only a box without buttons.
    QAbstractButton* cancelButton = nullptr;
    bool hasButtons = false;

    // Esc: the cancel button, if any, is pressed.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Message box whose buttons are chosen per call from ten kinds and whose
// captions can be replaced one by one.  Execute returns the kind pressed.
class TjdMessageBox : public TjdMessageBoxCore {
public:
    QString Title;

    TBtn Execute(const QString& text);
    TBtn ExecuteWith(const QString& title, const QString& text, TMsgType messageType, const std::vector<TBtn>& buttons,
                     TBtn defaultButton, TBtn cancelButton);
    TBtn ShowBox(const QString& title, const QString& text, TMsgType messageType, const std::uint8_t* buttons, int count,
                 TBtn defaultButton, TBtn cancelButton);
    // Fills the window of one message as ShowBox shows it.
    void BuildForm(TfrmMsgBox& form, const QString& title, const QString& text, TMsgType messageType,
                   const std::uint8_t* buttons, int count, TBtn defaultButton, TBtn cancelButton) const;

    // The standard icons of error, question, exclamation and information, so
    // that the index of an icon is the ordinal of its TMsgType.
    static std::vector<QIcon> LoadIcons();

    // Runs the built window modally and returns its result; a test answers
    // here without a display.
    std::function<int(TfrmMsgBox&)> RunModal = [](TfrmMsgBox& form) { return form.exec(); };
};

// The desktop's message boxes shown as TjdMessageBox windows: button i of a
// request becomes kind i with the request's caption.  The program keeps one
// beside its platform services and installs it after them, so that it takes
// the place of the plain message box; destroyed, it takes itself out again.
class JdMessageBoxService : public platform::MessageBoxService {
public:
    JdMessageBoxService() = default;
    ~JdMessageBoxService() override;
    JdMessageBoxService(const JdMessageBoxService&) = delete;
    JdMessageBoxService& operator=(const JdMessageBoxService&) = delete;

    void Install();
    int Show(const platform::MessageBoxRequest& request) override;
    TjdMessageBox box;
};

} // namespace zx
