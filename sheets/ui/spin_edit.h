#pragma once

#include <QAbstractSpinBox>

#include <functional>

namespace zx {

// Spin edit whose text the user may type freely: an empty or wrong text stays
// until the owner repairs it, as the SMO page does on every change.  Value
// reads the text as an integer (the minimum when it is none) held within
// MinValue..MaxValue; the arrows step that value.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    TSpinEdit(int minValue, int maxValue, QWidget* parent = nullptr);

    const int MinValue, MaxValue;
    QString Text() const { return text(); }
    void SetText(const QString& value);
    int Value() const;
    void SetValue(int value);

    void stepBy(int steps) override;

    std::function<void()> OnChange;  // every change of the text
    std::function<void()> OnExit;    // the edit lost the focus

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace zx
