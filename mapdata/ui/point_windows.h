#pragma once

// Two small windows of the map windows: TForm23 "Souřadnice bodu" shows a
// clicked point; TForm25, a borderless note, tells what a long step is doing.

#include <QDialog>

#include <string>

class QLabel;

namespace zx {

class TrsGraphicEdit;

class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget* parent = nullptr);
    // S-JTSK Y and X ("%9.2f") and the WGS84 latitude and longitude of the point.
    void ShowPoint(long double x, long double y);
    TrsGraphicEdit *rsGraphicEdit1, *rsGraphicEdit2, *rsGraphicEdit3, *rsGraphicEdit4;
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
