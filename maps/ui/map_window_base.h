#pragma once

// What the two map windows share: the picture area, the side panel's view
// controls (map type, zoom, home, pan, names, scale bar), the tool buttons
// whose tools come from other subsystems, saving the picture and the
// hand-over of a clicked point to the main window.  TForm29 has one view;
// TForm22 two, of which one is active.

#include "maps/ui/map_window_tools.h"
#include "maps/ui/window_text.h"
#include "maps/view_model.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <span>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolButton;
class QVBoxLayout;

namespace zx {

class TFloatEdit;
class TMapPicture;

class TMapWindowBase : public QWidget {
    Q_OBJECT
public:
    explicit TMapWindowBase(QWidget* parent = nullptr);

    MapWindowTools Tools;
    // Enables the buttons whose tool is installed (call after changing Tools).
    virtual void RefreshToolButtons() = 0;

    QToolButton* SpeedButton(int number) const;
    QComboBox* ComboBox1 = nullptr;  // "Typ mapy"
    QComboBox* ComboBox2 = nullptr;  // "Zoom"
    TFloatEdit* FloatEdit1 = nullptr;  // pan distance, km
    QCheckBox* CheckBox1 = nullptr;  // "zobrazit názvy bodů"
    QCheckBox* CheckBox2 = nullptr;  // "zobrazit měřítko"
    QLabel* Image7 = nullptr;        // the layer failure icon
    QPushButton* Button1 = nullptr;  // "Zavřít"
    QStatusBar* StatusBar1 = nullptr;

    // The view controls.
    void ComboBox1Change();
    void ComboBox2Change();
    void ZoomStepClick(int delta);           // SpeedButton1Click, SpeedButton2Click
    void ZoomJumpMouseDown(bool zoomIn);     // right press on SpeedButton1 / SpeedButton2
    void HomeClick();                        // SpeedButton3Click
    void PanClick(PanDirection direction);   // SpeedButton5Click .. SpeedButton8Click
    void NamesClick();                       // CheckBox1Click
    void ScaleBarClick();                    // CheckBox2Click
    // "nastavit souřadnice středu zobrazení": the entered centre at zoom 13.
    void CentreEntryClick();
    // The 3D view of the active view: Shift held at the press asks for a
    // small local profile, else for the data source.
    void View3DMouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button);  // SpeedButton23MouseDown
    void View3DClick();                                                             // SpeedButton23Click
    // "výběr polohy z přehledové mapy".
    void OverviewPickClick();
    // "barevná úprava podkladové mapy".
    void ColourAdjustClick();
    // The footer on the picture, then the print preview.
    void PrintPreviewClick();
    // Saves the active picture through the save dialog.
    void SavePicture();
    // A press on the active picture at pixel (x, y).
    void PictureMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

    // The active view and its picture.
    virtual ViewGeometry& ActiveView() = 0;
    virtual int ActiveSource() const = 0;
    virtual TMapPicture* ActivePicture() = 0;
    // Rounds the centre, recomputes the extent and redraws.
    virtual void Refresh() = 0;
    // Refresh that reuses the kept background.
    void RefreshForeground();

protected:
    // Builds the panel rows shared by both windows into the side panel.
    void BuildViewControls(QVBoxLayout* panel);
    QToolButton* AddSpeedButton(int number, const QString& caption, const QString& hint);
    // The tool buttons, three to a row of the panel's tool grid.
    void AddToolButtons(std::span<const ToolButtonText> buttons);
    void FillZoomCombo();
    void SelectZoomInCombo();
    void ShowViewSettings();  // ComboBox1, CheckBox1, CheckBox2 from the view
    void SetToolEnabled(int number, bool enabled);
    void UpdateZoomButtons(bool zoomIn, bool zoomOut);
    void UpdateFailureIcon(bool shown, const QString& hint);
    // The 3D question's button of the refined method, as each window words it.
    virtual const char* RefinedMethodCaption() const { return "Zpřesněné (DMR4g)"; }
    // Calls action with the modifiers and button of every press on the button.
    void OnPress(int number, std::function<void(Qt::KeyboardModifiers, Qt::MouseButton)> action);
    // Connects the buttons both windows have under the same numbers.
    void ConnectSharedTools();
    bool settingControls_ = false;
    // The last extent lies over the terrain grid.
    bool view3DAllowed_ = false;

private:
    std::map<int, QToolButton*> speedButtons_;
    QGridLayout* toolGrid_ = nullptr;
    int toolCount_ = 0;
    std::string saveFolder_;
};

// The height handed over with a clicked point: the terrain grid's when
// present and not 0, else the default height.
long double HandOverHeight(long double x, long double y);

} // namespace zx
