#pragma once

// "3D vizualizace terénu" (TForm47): the 800 × 600 picture of the terrain
// with the controls of its style, view parameters, section and wire model,
// the rotation, saving and printing, and the way back to the map window.
// The drawing is the plain rendering of terrain/; this window adds the texts
// (scale numbers, labels, the print footer) on top.

#include "core/raster_image.h"
#include "terrain/terrain_grid_3d.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QToolButton;

namespace zx {

class TForm2;
class TForm61;
class TGradBtn;

// The current view of a calling window as the 3D view compares it.
struct View3DSourceView {
    long double RequestX = 0.0L, RequestY = 0.0L;
    int RequestZoom = 0;
    bool PictureChanged = false;
};

// What the 3D view needs of the other windows; the program fills the
// members.  An empty member means that part is not there (its button stays off).
struct View3DLinks {
    // The picture of map source 0..2 (800 × 600); false where there is none.
    std::function<bool(int source, RasterImage& picture)> MapPicture;
    std::function<View3DSourceView(int source)> SourceView;
    std::function<void(int source)> ClearPictureChanged;
    std::function<bool(int source, int zoom)> SupportsZoom;  // a loaded file's zoom
    std::function<void(int source, int zoom, long double x, long double y)> MoveMapView;
    std::function<void(int source)> RepaintMap;
    std::function<void(bool enabled)> EnableMapSwitch;  // "přepnout do obrazovky 3D vizualizace"
    std::function<void()> ShowMapWindow;                 // restored at its offsets and shown
    // The map window is open: a view rebuilt from its picture after it closed
    // has no window to go back to.
    std::function<bool()> MapWindowOpen;
    // The view's labels (set 3): drawn on the picture while they are on; a
    // new one entered at a pixel (false: none added); the list (false when
    // it was cancelled).
    std::function<void(QImage& picture)> DrawLabels;
    std::function<bool(int x, int y)> AddLabel;
    std::function<bool()> EditLabels;
    std::function<void(const QImage& picture)> PrintPreviewPicture;  // the job "Vizualizace3D"
};

class TForm47 : public QWidget {
    Q_OBJECT
public:
    explicit TForm47(TForm61& progressWindow, QWidget* parent = nullptr);
    ~TForm47() override;

    View3DLinks Links;
    // Offsets at which the map window shows the view again.
    int View3DOffsetX = 0, View3DOffsetY = 0;

    // Opens the view for the picture of source at zoom around (x, y); false
    // only when a build or file failed (Part of the callers' fallback).
    // While another terrain work runs nothing is done, and that is no failure.
    bool Show3DView(int zoom, int source, int mapType, long double x, long double y, View3DRequest& request);
    // Brings the window back at its offsets.
    void Show3DWindow();
    // After the wiring: buttons follow the links that are there.
    void UpdateLinkedButtons();

    void Redraw3DView();
    const QImage& Picture() const { return picture_; }

    // Handlers.
    void StyleClick(QRadioButton* button);
    void Button3Click();       // "Překreslit"
    void SpeedButton2Click();  // fit
    void SpeedButton1Click();  // rotation
    void SpeedButton14Click(); // save the picture
    void SpeedButton19Click(); // labels
    void SpeedButton27Click(); // back to the map window
    void BitBtn1Click();       // "Tisk"
    void GradBtn1Click();      // background
    void GradBtn2Click();      // wire model settings
    void CheckBox4Click();     // hidden edges
    void ReliefOptionClick();  // relative heights, scale, scale list
    void HeightReadOut(int x, int y);
    void PictureMouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button, int x, int y);

    QLabel* Image1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
    TGradBtn* GradBtn2;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3, *SpinEdit4, *SpinEdit5, *SpinEdit6;
    TGradBtn* GradBtn1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton14, *SpeedButton19, *SpeedButton27, *BitBtn1;
    QPushButton *Button2, *Button3;
    QStatusBar* StatusBar1;
    QGroupBox *GroupBox1, *GroupBox2;
    TForm2* Form2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shift+H, Shift+R or Shift+M, acted on: true when the key was one of them.
    bool WindowKey(const QKeyEvent& event);
    void ReadControls();
    void SetStyleFlags(QRadioButton* button);
    void ShowPicture();
    bool HeightScaleShown() const;
    // The printed footer's top: clear of the height scale's numbers.
    int PrintFooterTop(int pictureHeight) const;
    void RedrawStyle(QRadioButton* button);
    QRadioButton* CheckedStyle() const;
    bool SameAsCaller() const;
    void SetWireSwatch();

    TForm61& progress_;
    RasterImage mapPicture_;
    bool hasMapPicture_ = false;
    QImage picture_;
    std::string pictureFolder_;
    bool switchingStyle_ = false;
};

// The "Z - faktor" items: −3 … −0.8, then −0.6 … 3 in steps of 0.1.
QStringList ZFactorItems();

} // namespace zx
