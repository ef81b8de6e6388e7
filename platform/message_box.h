#pragma once

// A modal message box with a caption, a text, an icon and buttons whose
// captions the caller chooses ("&" marks the accelerator letter).  Texts are
// Windows-1250 bytes like every text inside the program.

#include "platform/services.h"

#include <string>
#include <vector>

namespace zx::platform {

// In the order of the icon numbers the windows use.
enum class MessageIcon { Critical, Question, Exclamation, Info };

struct MessageBoxRequest {
    MessageIcon icon = MessageIcon::Critical;
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    int defaultButton = 0;  // index into buttons that Enter presses
    int cancelButton = -1;  // index into buttons that Esc presses; -1: none
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Index of the button pressed; -1 when the box closed without one.
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// With no service installed nobody can answer, which counts as Esc.
inline int ShowMessageBox(const MessageBoxRequest& request)
{
    if (services.messageBox)
        return services.messageBox->Show(request);
    return request.cancelButton;
}

// A message with the one button "OK", which Enter and Esc both press.
inline void ShowOkMessage(MessageIcon icon, const std::string& title, const std::string& text)
{
    MessageBoxRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = {"OK"};
    request.cancelButton = 0;
    ShowMessageBox(request);
}

// The program's error box: a stop sign under "Chyba".
inline void ShowErrorMessage(const std::string& text)
{
    ShowOkMessage(MessageIcon::Critical, "Chyba", text);
}

} // namespace zx::platform
