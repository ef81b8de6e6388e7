#pragma once

// Two small windows of the map windows: TForm23 "Souřadnice bodu" shows a
// clicked point; TForm25, a borderless note, tells what a long step is doing.

#include <QDialog>

#include <string>

class QGroupBox;
class QLabel;

namespace zx {

class TrsGraphicEdit;
struct PendingPoint;

// The S-JTSK and WGS84 boxes of the point windows (TForm23, TForm30): Y, X,
// latitude and longitude, each in its edit.
struct PointCoordinateBoxes {
    QGroupBox* Jtsk;
    QGroupBox* Wgs;
    TrsGraphicEdit *Y, *X, *Latitude, *Longitude;
};
PointCoordinateBoxes NewPointCoordinateBoxes();
// Y and X as "%9.2f", the position in degrees, minutes and seconds.
void ShowPointCoordinates(const PointCoordinateBoxes& boxes, const PendingPoint& point);

class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget* parent = nullptr);
    // S-JTSK Y and X ("%9.2f") and the WGS84 latitude and longitude of the point.
    void ShowPoint(long double x, long double y);
    TrsGraphicEdit *rsGraphicEdit1, *rsGraphicEdit2, *rsGraphicEdit3, *rsGraphicEdit4;

private:
    PointCoordinateBoxes boxes_;
};

class TForm25 : public QWidget {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);
    // Shown centred on the screen, painted at once: the caller's step may
    // block the event loop.
    void ShowNote(const std::string& text, unsigned rgb);
    void HideNote();
    QLabel* Label1;
};

} // namespace zx
