#pragma once

// What the two map windows share: the picture area, the side panel's view
// controls (map type, zoom, home, pan, names, scale bar), the tool buttons
// whose tools come from other subsystems, saving the picture and the
// hand-over of a clicked point to the main window.  TForm29 has one view;
// TForm22 two, of which one is active.

#include "maps/click_actions.h"
#include "maps/map_keys.h"
#include "maps/map_tools_state.h"
#include "maps/ui/map_window_tools.h"
#include "maps/ui/window_text.h"
#include "maps/view_model.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolButton;
class QVBoxLayout;
class QWheelEvent;

namespace zx {

namespace platform {
class Timer;
class WheelHook;
} // namespace platform

class TFloatEdit;
class TMapPicture;

class TMapWindowBase : public QWidget {
    Q_OBJECT
public:
    explicit TMapWindowBase(QWidget* parent = nullptr);
    ~TMapWindowBase() override;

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
    // The pointer on the picture of a view (its source number) at pixel (x, y).
    void PictureMouseDown(int source, Qt::MouseButton button, ShiftState shift, int x, int y);
    void PictureMouseMove(int source, ShiftState shift, int x, int y);
    void PictureMouseUp(int source, Qt::MouseButton button, ShiftState shift, int x, int y);
    // FormKeyDown: a virtual-key code with Shift, Alt and Ctrl of the press;
    // the row of the window that matched it (None when none did), acted on.
    // The focus is left to the caller, as the focused control may have to
    // take the key first.
    KeyOutcome MapKeyDown(int key, ShiftState modifiers);
    // The measuring tools: distance (with route or two points) and area.
    void DistanceToolClick();
    void AreaToolClick();
    void ElevationModeClick();
    void ProfileClick();
    // Ends a measurement in progress or shown: 0 every view of the window, else the view's source.
    void CancelMeasurement(int which);
    // Status-bar panels; a click on the read-out chooses its systems.
    QLabel* StatusPanel(int n) const;
    void StatusBarClick(int x);
    // The one mouse-wheel hook of the window: installed on activation,
    // again when the 3D view returns, removed on deactivation.
    platform::WheelHook* WheelHook() const { return wheelHook_; }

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
    // The tool buttons, four to a row of the panel's tool grid.
    void AddToolButtons(std::span<const ToolButtonText> buttons);
    // A control in the rest of the tool buttons' last row, where showing it
    // adds no row to the panel (after a full row it takes a row of its own).
    void AddBesideToolButtons(QWidget* widget);
    void FillZoomCombo();
    void SelectZoomInCombo();
    void ShowViewSettings();  // ComboBox1, CheckBox1, CheckBox2 from the view
    void SetToolEnabled(int number, bool enabled);
    // The hints of 3D, Horizont and Profil say why they are off.
    void ShowTerrainToolReasons(bool view3DAllowed);
    void UpdateZoomButtons(bool zoomIn, bool zoomOut);
    void UpdateFailureIcon(bool shown, const QString& hint);
    // The 3D question's button of the refined method, as each window words it.
    virtual const char* RefinedMethodCaption() const { return "Zpřesněné (DMR4g)"; }
    // The window's own parts of the mouse tools.
    virtual bool IsUserMap() const = 0;
    virtual bool WheelTurned(QObject* receiver, QWheelEvent& event) = 0;
    // The measuring state in status panel 0 or Label2; detailed: with the
    // kind of measuring, as the tool buttons and Ctrl+M show it.
    virtual void ShowMeasuringState(bool detailed) = 0;
    virtual void ShowMeasureTexts(const MeasureTexts& texts, bool running) = 0;
    virtual void BlankMeasureTexts() = 0;
    // The user map's full text of its last measurement goes, and with it the
    // status bar's hint that shows it.
    void DiscardMeasureText();
    // The buttons of distance and area measuring and of the label editing.
    virtual int DistanceButton() const = 0;
    virtual int AreaButton() const = 0;
    virtual int LabelButton() const = 0;
    // The measuring, elevation and profile buttons by the tools' state.
    void RefreshMeasuringButtons();
    void ShowModeDown(int number, bool down);
    virtual KeyContext KeyContextOf() const = 0;
    virtual void WindowKeyAction(const KeyOutcome& outcome) = 0;
    // The wheel hook, the timer, the pan background and the key preview.
    void InitMouseTools();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The press, movement and release work that only one window does; true
    // when it ended the handler.
    virtual bool OwnPress(int source, ClickAction action, int x, int y) = 0;
    virtual bool MoveBeforeReadout(int source, ShiftState shift, int x, int y) = 0;
    virtual bool MoveBeforePan(int source, ShiftState shift, int x, int y) = 0;
    virtual void MoveAfterReadout(int source, ShiftState shift, int x, int y) = 0;
    virtual bool OwnRelease(int source, Qt::MouseButton button, ShiftState shift, int x, int y) = 0;
    // A left click on the picture, before the release handler runs.
    virtual void PictureClick(int) {}
    virtual ClickContext PressContext(int source) const;
    // Status panels with their widths; the read-out goes to panels planePanel and planePanel + 1.
    void BuildStatusPanels(std::initializer_list<int> widths, int planePanel);
    void ShowReadout(int source, int x, int y);
    // The read-out of the point under the pointer after the wheel zoomed the view.
    void ReadoutAfterWheelZoom(const QWheelEvent& event);
    MeasurementState& Measure();
    PointerTools& Pointer();
    // The picture's hint and cursor: the text with the hand over a hit point,
    // elsewhere the cursor of the window's mode or the default one.
    void ShowHint(TMapPicture* picture, const std::string& text, bool hit);
    // The cursor a mode keeps on the picture at a movement (over a hit point
    // or not); none: the hint's.
    virtual std::optional<Qt::CursorShape> ModeCursor(bool overPoint) const;
    void DrawRubberRectangle(TMapPicture* picture, PixelPoint start, PixelPoint corner, QColor colour, int width);
    bool EraseUnderCounterRule();
    void ZoomRectMove(int source, int x, int y);
    void PanPreview(int source, int x, int y);
    bool PanRelease(int source);
    void ZoomRectRelease(int source);
    void ElevationReading(int source, int x, int y);
    void EraseElevationMarkers();
    // The pictures of the window's views by source.
    virtual TMapPicture* PictureOf(int source) = 0;
    QImage hatched_;
    std::unique_ptr<platform::Timer> timer1_;

    // Calls action with the modifiers and button of every press on the button.
    void OnPress(int number, std::function<void(Qt::KeyboardModifiers, Qt::MouseButton)> action);
    // Connects the buttons both windows have under the same numbers.
    void ConnectSharedTools();
    bool settingControls_ = false;
    // The last extent lies over the terrain grid.
    bool view3DAllowed_ = false;

private:
    class Canvas;
    void RunPressAction(int source, ClickAction action, int x, int y);
    void MeasuringRelease(int source, ShiftState shift, int x, int y);
    std::vector<QLabel*> statusPanels_;
    int planePanel_ = 0;
    // The window's work for a key press of one of its widgets (receiver);
    // true when the key has been dealt with and goes no further.
    bool PreviewKey(QWidget& receiver, const QKeyEvent& key);
    bool forwardingKey_ = false;  // a key handed on to the control before the focus moves
    platform::WheelHook* wheelHook_ = nullptr;
    std::map<int, QToolButton*> speedButtons_;
    QGridLayout* toolGrid_ = nullptr;
    int toolCount_ = 0;  // cells of the tool grid taken
    std::string saveFolder_;
};

// The height handed over with a clicked point: the terrain grid's when
// present and not 0, else the default height.
long double HandOverHeight(long double x, long double y);

} // namespace zx
