#pragma once

// "Popis profilu" (TForm51): the title of the profile chart.

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zx {

class TForm51 : public QDialog {
    Q_OBJECT
public:
    explicit TForm51(QWidget* parent = nullptr);

    // Writes the standard title and sets the standard-title flag.
    void BuildStandardProfileCaption(bool isRoute, long double x1, long double y1, long double x2, long double y2);

    void Button2Click();  // "Písmo"
    void Button1Click();  // "Standardní popis"
    void Button3Click();  // "OK"
    void Edit1Change();

    // The title the chart shows: the text, or a blank when it is not to be shown.
    QString ChartTitle() const;

    // New profiles get the standard title only after "Standardní popis" and
    // until the user edits the text.
    bool StandardCaption = false;
    // Filled by the profile window: its last points, and the chart to retitle.
    std::function<void()> RequestStandardCaption;
    std::function<void()> ApplyProfileCaption;

    QLineEdit* Edit1;
    QPushButton *Button2, *Button1, *Button3;
    QCheckBox* CheckBox2;
};

} // namespace zx
