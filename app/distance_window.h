#pragma once

// The window "Vzdálenost bodů určených souřadnicemi" (TForm21): the distance
// of two typed points on an ellipsoid and in the S-JTSK plane.  It keeps its
// inputs and its last result between openings.

#include "app/logic/two_point_distance.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zx {

class TFloatEdit;
class TPageControl98;
class TTabSheet98;
class TrsGraphicEdit;

class TForm21 : public QDialog {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);

    // The elevation profile between the two points (S-JTSK X, Y of each):
    // true when a profile was computed, which the profile window then shows.
    // Installed by the terrain code; while empty the profile button stays disabled.
    std::function<bool(long double x1, long double y1, long double x2, long double y2)> ShowPointProfile;
    std::function<void()> ShowProfileWindow;

    void Button2Click();  // "Výpočet vzdálenosti"
    void Button1Click();  // "Zavřít"
    void RadioButton33Click();
    void RadioButton51Click();
    void RadioButton32Click();
    void RadioButton28Click();
    void RadioButton29Click();
    void RadioButton30Click();
    void RadioButton31Click();
    void PageControl981Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void CheckBox1Click();
    void SpeedButton24Click();
    void FloatEdit21KeyDown(TFloatEdit& edit, int& key, Qt::KeyboardModifiers shift);

    // Window state kept between openings.
    int TwoPointGeoFormat = kTwoPointDms;
    long double GeodesicDistance = 0.0L;
    long double PlaneDistance = 0.0L;
    bool ShowGeodesic = true;
    long double Point1X = 0.0L, Point1Y = 0.0L, Point2X = 0.0L, Point2Y = 0.0L;

    TPageControl98* PageControl981;
    TTabSheet98 *TabSheet981, *TabSheet982;
    QRadioButton *RadioButton28, *RadioButton29, *RadioButton30, *RadioButton31;
    QRadioButton *RadioButton32, *RadioButton33, *RadioButton51;
    // Geographic fields by format (1 DMS, 2 DM, 3 decimal), point (0, 1),
    // latitude or longitude (0, 1) and degrees, minutes, seconds.
    TFloatEdit* GeoEdit(int format, int point, int coordinate, int field) const;
    TFloatEdit *FloatEdit21, *FloatEdit22, *FloatEdit27, *FloatEdit28;
    QRadioButton *RadioButton1, *RadioButton2;
    TrsGraphicEdit* rsGraphicEdit1;
    QLabel* Label11;
    QCheckBox* CheckBox1;
    QPushButton *Button2, *Button1;
    QToolButton* SpeedButton24;

private:
    void SwitchFormat(int format);
    void SetSystemCaption(const char* ellipsoid);
    void ShowDistance();
    void ShowError(const std::string& text);
    GeoPointTexts ReadPoint(int format, int point) const;
    void WritePoint(int format, int point, const GeoPointTexts& texts);
    TwoPointSystem ChosenSystem() const;

    std::array<std::array<std::array<std::array<TFloatEdit*, 3>, 2>, 2>, 3> geoEdits_{};
    std::array<QWidget*, 3> formatPanels_{};
};

} // namespace zx
