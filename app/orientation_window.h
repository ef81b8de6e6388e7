#pragma once

// "Poloha bodu na území ČR" (TForm3): the orientation map of the republic.
// Show mode marks the computed point (blinking when the option asks); pick
// mode lets a map window choose a new map centre by a click.  The shared
// results are in zx::orientationMap (app/logic/orientation_map.h).

#include <QDialog>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace zx {

namespace platform {
class Timer;
}

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Show mode (the main window's orientation button): prepares the window
    // for the point, S-JTSK in metres; ShowPoint also shows it modally.
    void PrepareShowMode(long double x, long double y);
    void ShowPoint(long double x, long double y);

    // Pick mode for the map windows: caption, the outside text, the button
    // caption and the zoom items; after exec() they read orientationMap.
    void PreparePickMode(const std::string& caption, const std::string& outsideText, const std::string& buttonCaption,
                         const std::vector<std::string>& zoomItems);

    void Button1Click();
    void Timer1Timer();
    void Image1MouseDown(int x, int y);
    void FormActivate();
    void ComboBox2Change();

    // The picture as shown, 599 × 423 pixels.
    const QImage& Picture() const { return picture_; }

    QLabel* Image1;
    QWidget* Panel1;
    QLabel* Label1;
    QLabel* Label11;
    QComboBox* ComboBox2;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPicture();
    void CopyInto(const QImage& source);

    QImage picture_;  // Image1
    QImage image2_;   // the background under the marker
    QImage image3_;   // the marker as drawn
    std::unique_ptr<platform::Timer> timer1_;
};

// The picture of the republic the map starts from: the state's outer
// boundary on white, in the map's pixel grid.
QImage OrientationMapPicture();

} // namespace zx
