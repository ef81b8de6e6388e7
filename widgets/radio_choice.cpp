#include "widgets/radio_choice.h"

#include <QRadioButton>

#include <memory>
#include <utility>

namespace zx {

void OnRadioChosen(QRadioButton* button, QObject* context, std::function<void()> chosen)
{
    // Every click, by mouse or key, is pressed before the button's state changes.
    auto checkedBefore = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::pressed, context,
                     [button, checkedBefore] { *checkedBefore = button->isChecked(); });
    QObject::connect(button, &QAbstractButton::clicked, context, [checkedBefore, chosen = std::move(chosen)] {
        if (!*checkedBefore)
            chosen();
    });
}

} // namespace zx
