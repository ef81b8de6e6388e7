#pragma once

// "Charakteristiky identických bodů" (TForm20): the characteristics of one
// listed identical point at a time, chosen by number or by the arrows.

#include "localparams/point_info.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zx {

class TrsGraphicEdit;

class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);

    // Takes the points, fills point 1, puts 1 … count into the chooser.
    void SetPoints(const IdentPointInfo& info);
    void FillIdentPointInfoForm(int n);

    QComboBox* ComboBox1;
    QSpinBox* UpDown1;
    QPushButton* Button1;  // "Zavřít"
    // The value boxes in display order, with their captions.
    std::vector<QLabel*> Captions;
    std::vector<TrsGraphicEdit*> Values;

private:
    IdentPointInfo info_;
    bool filling_ = false;
};

} // namespace zx
