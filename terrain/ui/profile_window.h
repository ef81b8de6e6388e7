#pragma once

// "Výškový profil" (TForm49): the profile chart of a line or a measured
// route, its statistics, axis ranges, colour, caption, picture and print.
// ShowPointProfile and ShowRouteProfile compute into the chart; the caller
// shows the window modally when they return true.

#include "core/measured_route.h"
#include "terrain/elevation_profile.h"

#include <QColor>
#include <QDialog>

class QAreaSeries;
class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QToolButton;
class QValueAxis;

namespace zx {

class TFloatEdit;
class TForm51;
class TGradBtn;

class TForm49 : public QDialog {
    Q_OBJECT
public:
    explicit TForm49(TForm51& captionWindow, QWidget* parent = nullptr);

    bool ShowPointProfile(long double x1, long double y1, long double x2, long double y2);
    bool ShowRouteProfile(const RouteRecord& route);

    void Button1Click();   // "Zavřít"
    void Button2Click();   // "Překreslit"
    void Button5Click();   // "Výchozí"
    void Button3Click();   // "+"
    void Button4Click();   // "-"
    void CheckBox1Click();
    void CheckBox2Click();
    void GradBtn1Click();
    void SpeedButton12Click();
    void SpeedButton14Click();
    void BitBtn1Click();   // "Tisk"
    void ApplyProfileCaption();

    QColor ProfileColour{Qt::red};
    const Profile& LastProfile() const { return profile_; }

    QChartView* Chart1;
    QChart* chart;
    QLineSeries* upper;
    QAreaSeries* Series1;
    QValueAxis *axisX, *axisY;
    QLabel* Label5;
    TFloatEdit *FloatEdit1, *FloatEdit2, *FloatEdit3, *FloatEdit4;
    QPushButton *Button5, *Button2, *Button1, *BitBtn1, *Button3, *Button4;
    QCheckBox *CheckBox1, *CheckBox2;
    TGradBtn* GradBtn1;
    QToolButton *SpeedButton12, *SpeedButton14;

private:
    bool Show(bool computed, const std::string& message);
    void SetAxes(const ProfileAxes& axes, const std::string& distanceFormat);
    void ApplyColour();
    void Zoom(int percent);

    TForm51& caption_;
    Profile profile_;
    bool lastWasRoute_ = false;
    long double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    RouteRecord route_;
    ProfileAxes defaults_;
    std::string pictureFolder_;
};

} // namespace zx
