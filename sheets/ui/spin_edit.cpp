/*
 * Provides a spin edit whose text is never validated or rewritten while typed. Value reads it
 * through SpinEditValue within MinValue..MaxValue. The arrows and SetValue write back through the
 * same function, and OnChange and OnExit tell the owner about typing and focus loss.
 */
#include "sheets/ui/spin_edit.h"

#include "platform/text_qt.h"
#include "sheets/designation_compose.h"

#include <QLineEdit>

namespace zx {

TSpinEdit::TSpinEdit(int minValue, int maxValue, QWidget* parent)
    : QAbstractSpinBox(parent), MinValue(minValue), MaxValue(maxValue)
{
    // With keyboard tracking on, each keystroke's text change reaches OnChange.
    setKeyboardTracking(true);
    lineEdit()->setText(QString::number(minValue));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TSpinEdit::SetText(const QString& value)
{
    // Writing only a different text avoids a textChanged signal, and with it an OnChange call,
    // when the value is unchanged.
    if (value != text())
        lineEdit()->setText(value);
}

int TSpinEdit::Value() const { return SpinEditValue(QStringToCp1250(text()), MinValue, MaxValue); }

// The number also goes through SpinEditValue before it is written as text.
void TSpinEdit::SetValue(int value) { SetText(QString::number(SpinEditValue(std::to_string(value), MinValue, MaxValue))); }

// Steps from the value as read, not from the raw text, so an unreadable text steps from what
// SpinEditValue gives for it.
void TSpinEdit::stepBy(int steps) { SetValue(Value() + steps); }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    if (isReadOnly() || !isEnabled())
        return StepNone;
    // The arrows turn off at the ends. For example, with a range of 1..10, a value of 10 allows
    // only stepping down.
    const int value = Value();
    StepEnabled enabled = StepNone;
    if (value < MaxValue)
        enabled |= StepUpEnabled;
    if (value > MinValue)
        enabled |= StepDownEnabled;
    return enabled;
}

// The owner repairs the text; the box itself never refuses or rewrites it.
QValidator::State TSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

// No repair is done here, so an empty or wrong text stays until the owner changes it.
void TSpinEdit::fixup(QString&) const {}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    // OnExit runs after the base class has handled focus loss.
    QAbstractSpinBox::focusOutEvent(event);
    if (OnExit)
        OnExit();
}

} // namespace zx
