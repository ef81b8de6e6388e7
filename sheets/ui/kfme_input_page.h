#pragma once

// The main window's input page "Mapovací  síť": a mapping-grid designation
// composed from lists, converted into its centre by the compute button.  The
// main window embeds the page and reads Edit33.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace zx {

class TKfmeInputPage : public QWidget {
    Q_OBJECT
public:
    explicit TKfmeInputPage(QWidget* parent = nullptr);

    void RadioButton47Click();  // "základní pole"
    void RadioButton48Click();  // "1 dělení"
    void RadioButton49Click();  // "2 dělení"
    void RadioButton50Click();  // "3 dělení"
    void ComboBox25Change();    // any of the four lists
    void CheckBox11Click();     // "[25]"

    // The options window's "kombinovaný"/"číselný": refills the two letter
    // lists in that form, keeping their selected items, and rebuilds.
    void SetCombinedLabels(bool combined);

    QComboBox *ComboBox25, *ComboBox26, *ComboBox27, *ComboBox28;
    QRadioButton *RadioButton47, *RadioButton48, *RadioButton49, *RadioButton50;
    QCheckBox* CheckBox11;
    QLineEdit* Edit33;

private:
    void Rebuild();
    void FillParts(bool cell25);
};

} // namespace zx
