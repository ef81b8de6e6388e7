#pragma once

// "Přepočet souřadnic identických bodů pomocí vypočtených parametrů"
// (TForm16): one page per evaluation chain with every shown point's given and
// computed coordinates and error, coloured by one shared handler.

#include "localparams/check_table.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

namespace zx {

class TEmiStringGrid;
class TFloatEdit;
class TPageControl98;
class TTabSheet98;
class TrsGraphicEdit;

class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);

    // Reads identList and localParamState.LastComputation.
    void FillLocalTable();
    void FillLocalTableTabs();
    void ShowFirstPage();

    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void FloatEdit1KeyDown(int& key);
    void Button1Click();

    TPageControl98* PageControl1;
    std::array<TTabSheet98*, kCheckTablePages> Pages{};
    std::array<TEmiStringGrid*, kCheckTablePages> Grids{};  // in page order
    // Per page: maximum, mean and (plane outputs) Mxy.
    std::array<std::array<TrsGraphicEdit*, 3>, kCheckTablePages> Summaries{};
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    TFloatEdit* FloatEdit1;
    QPushButton* Button1;

    const std::array<CheckTableGrid, kCheckTablePages>& Tables() const { return tables_; }

private:
    CheckTableOptions Options() const;

    std::array<CheckTableGrid, kCheckTablePages> tables_;
};

} // namespace zx
