#pragma once

// "Horizont" (TForm60): the panorama of the terrain silhouettes seen from an
// S-JTSK station, with its settings, redraw within the stored heights, the
// horizon tour and the picture.  The heights are read with the progress
// window TForm61, whose "Storno" stops the reading after the current ring.

#include "terrain/horizon.h"

#include <QColor>
#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zx {

namespace platform {
class Timer;
}

// The horizon tour turns a quarter of the circle in this time, whatever its
// step, so that the turn can be followed; each view stays this share of it.
inline constexpr int kHorizonTourQuarterMs = 3000;

class TFloatEdit;
class TForm61;
class TGradBtn;
class TrsGraphicEdit;

// The settings snapshot of SaveHorizonSettings.
struct TempBlock {
    long double StationX = 0.0L, StationY = 0.0L;
    int ComboBox1 = 2, ComboBox2 = 1, ComboBox3 = 9, ComboBox4 = 3, ComboBox5 = 8, ComboBox7 = 0;
    QString FloatEdit1 = QStringLiteral("0"), FloatEdit17 = QStringLiteral("450");
    long double LowerBy = 0.0L;
    long double MinRatio = 100000.0L, MaxRatio = -100000.0L;
    long double StartKm = 0.0L, EndKm = 0.0L;
};

class TForm60 : public QDialog {
    Q_OBJECT
public:
    explicit TForm60(TForm61& progressWindow, QWidget* parent = nullptr);
    ~TForm60() override;

    // Source 0 the user-point map, 1 the map window, −1 the main window or
    // this window; without redraw the window is shown modally at the end.
    // A call without redraw does nothing while another terrain work runs.
    void ComputeHorizon(bool redraw, int source, long double x, long double y);

    // The modal showing at the end of a fresh computation (exec by default).
    std::function<void()> ShowModally;

    void Button5Click();   // "Překreslit"
    void Button4Click();   // "Zavřít"
    void FloatEdit1Change();
    void ComboBox7Change();  // the background and colour choices are read at each drawing
    void GradBtn1Click();
    // The horizon tour: a press starts it, a press while it runs stops it.
    // A timer shows the next view, so the window answers between the views.
    void SpeedButton1Click();
    bool TourRunning() const { return touring_; }
    void SpeedButton14Click();  // picture
    void BitBtn1Click();        // "Tisk": the picture with its footer in the print preview
    // The picture print preview with the job title, modal; enables "Tisk".
    void InstallPrintPreview(std::function<void(const QImage& picture, const QString& jobTitle)> preview);
    std::function<void(const QImage& picture, const QString& jobTitle)> PrintPreviewPicture;
    void SaveHorizonSettings();
    void RestoreHorizonSettings();
    void DrawHorizon();

    const HorizonTable& Table() const { return table_; }
    const HorizonView& View() const { return view_; }
    const QImage& Picture() const { return picture_; }
    int HeightReadings() const { return readings_; }

    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7, *ComboBox8,
        *ComboBox9;
    TFloatEdit *FloatEdit1, *FloatEdit17;
    QCheckBox* CheckBox3;
    TGradBtn* GradBtn1;
    TrsGraphicEdit *rsGraphicEdit1, *rsGraphicEdit2;
    QPushButton *Button5, *Button4, *BitBtn1;
    QToolButton *SpeedButton14, *SpeedButton1;
    QLabel* Image1;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void TourStep();
    void EndTour(bool cancelled);
    void StopTour();
    void ReadView(long double centre);
    void Redraw(long double centre);
    void FillRing(QPainter& painter, int ring, const AzimuthWindow& window);
    void PaintAzimuthScale(QPainter& painter);

    TForm61& progress_;
    HorizonTable table_;
    HorizonView view_;
    TempBlock snapshot_;
    QImage picture_{kPanoramaWidth, kPanoramaHeight, QImage::Format_RGB32};
    QImage background_;
    QColor userColour_{183, 78, 0};
    long double lowerBy_ = 0.0L;
    bool readAnew_ = false;
    bool redraw_ = false;
    int source_ = -1;
    int readings_ = 0;
    std::string pictureFolder_;
    std::unique_ptr<platform::Timer> tourTimer_;
    bool touring_ = false;
    bool inTourStep_ = false;
    // Heights are read or drawn under the progress window, which takes
    // events meanwhile: nothing else may compute, redraw or take the picture.
    bool computing_ = false;
    long double tourStart_ = 0.0L, tourAzimuth_ = 0.0L, tourTurned_ = 0.0L, tourStep_ = 0.0L;
};

// The sky (rows 0..399) and landscape (rows 400..599) behind the panorama.
QImage HorizonBackground();

} // namespace zx
