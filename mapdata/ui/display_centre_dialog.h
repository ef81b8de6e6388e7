#pragma once

// "Nastavení středu zobrazení" (TForm43): the map's centre typed as S-JTSK
// Y, X or as WGS84 latitude and longitude in one of three angle formats;
// the result goes to EnteredCentre, (0, 0) when cancelled.

#include "mapdata/centre_entry.h"

#include <QDialog>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zx {

class TFloatEdit;

class TForm43 : public QDialog {
    Q_OBJECT
public:
    explicit TForm43(QWidget* parent = nullptr);

    // The dialog modally; true when a centre was set.  The user map offers the
    // take-over of the main window's point, the map view does not.
    bool ShowDisplayCentreEntry(bool offerTakeOver);
    // The modal showing (exec by default).
    std::function<void()> ShowModally;

    // The main window's seam: a shown result enables "převzít z hlavního okna
    // výpočtů", which takes the point of the shown result (flags.MainPointJtskX/Y);
    // cleared results disable it.
    void SetShownResult(bool shown);

    void Button2Click();       // "Nastavit střed"
    void Button1Click();       // "Storno"
    void SpeedButton1Click();  // "převzít z hlavního okna výpočtů"
    void ChangeFormat(AngleFormat format);  // RadioButton33Click, RadioButton51Click, RadioButton32Click
    AngleFormat Format() const { return format_; }

    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;  // "S-JTSK", "WGS84"
    TFloatEdit *FloatEdit1 = nullptr, *FloatEdit2 = nullptr;        // Y, X
    QToolButton* SpeedButton1 = nullptr;
    // Latitude then longitude: degrees, minutes, seconds.
    std::array<TFloatEdit*, 6> DmsEdits{};      // FloatEdit3, 5, 12, 14, 15, 16
    std::array<TFloatEdit*, 4> DmEdits{};       // FloatEdit23, 24, 25, 26
    std::array<TFloatEdit*, 2> DecimalEdits{};  // FloatEdit18, 19
    QRadioButton *RadioButton32 = nullptr, *RadioButton33 = nullptr, *RadioButton51 = nullptr;
    QPushButton *Button2 = nullptr, *Button1 = nullptr;

private:
    AngleFields Fields(AngleFormat format) const;
    void SetFields(AngleFormat format, const AngleFields& fields);
    void ShowFormat();
    QGroupBox* dmsBox_ = nullptr;
    QGroupBox* dmBox_ = nullptr;
    QGroupBox* decimalBox_ = nullptr;
    AngleFormat format_ = AngleFormat::Dms;
};

} // namespace zx
