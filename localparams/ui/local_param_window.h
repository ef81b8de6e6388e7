#pragma once

// "Výpočet lokálních transformačních parametrů" (TForm15): the identical
// points around the selection centre with their ticks, the sketch, the
// computation of the four local sets with the parameters and XYZ check of
// one direction, and the way to the check table, the files and the map.

#include "localparams/ident_points.h"
#include "localparams/point_info.h"
#include "localparams/ui/ident_sketch.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace zx {

class TFloatEdit;
class TForm16;
class TrsGraphicEdit;

// What the window reaches outside its subsystem.  An empty member leaves its
// button disabled.
struct LocalParamWindowLinks {
    std::function<void()> ShowCheckTable;                   // TForm16, modal
    std::function<void()> ShowUserFrame;                    // TForm19, modal
    std::function<void(const IdentPointInfo&)> ShowPointInfo;  // TForm20, modal
    std::function<void()> ShowFilter;                       // TForm24, modal
    std::function<void()> ShowMainWindow;                   // the main window restored and shown
    std::function<void(bool enabled)> EnableMainSwitch;     // TForm1.SpeedButton26
    // The map window: opens the identical points (identList.IdentMapPoints
    // and the ticks are ready), switches to it, and its hand-over button.
    std::function<void()> ShowIdenticalPointsMap;
    std::function<bool()> SwitchToMapView;
    std::function<void(bool enabled)> EnableMapHandOver;    // TForm22.SpeedButton9
    std::function<void(bool enabled)> EnableMapSwitch;      // TForm22.SpeedButton27
};

class TForm15 : public QWidget {
    Q_OBJECT
public:
    explicit TForm15(TForm16& checkTable, QWidget* parent = nullptr);

    LocalParamWindowLinks Links;
    // The centred place that the other windows bring the window back to.
    int ParamFormOffsetX = 0, ParamFormOffsetY = 0;

    // The main window's button: the last converted point as the centre
    // unless the user keeps the points (Ctrl+G) and the window was open before.
    void ShowFromMainWindow(bool keepPoints, const IdentPoint& lastPoint);

    // Entry points for the map window.
    void LoadIdentPointsForUserFrame();
    void ApplyIdentSelection(const std::vector<bool>& selection);  // entry k − 1 for listed point k

    void FormActivate();
    void FormClose();
    // True when the key was the window's own (it then goes no further).
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ComboBox1Change();
    void CheckBox1Click();
    void CheckListBox1ClickCheck(int index);
    void CheckListBox1Click(int index);
    void ListBox1Click(int line);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton26Click();
    void SpeedButton27Click();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    void LoadIdentPointsFromDatabase();
    void CountTickedIdentPoints();
    void SetAllIdentPointTicks(bool on);
    void HighlightIdentPoint(int k);  // list number, 1-based
    void ShowLocalParameters();

    QListWidget* CheckListBox1;
    TFloatEdit* FloatEdit3;
    QPushButton *Button1, *Button2, *Button3;
    TrsGraphicEdit* rsGraphicEdit1;
    std::vector<TrsGraphicEdit*> ParameterEdits;  // rsGraphicEdit2 .. rsGraphicEdit8
    TrsGraphicEdit *rsGraphicEdit9, *rsGraphicEdit10;
    QLabel* RotationLabels[3];
    QComboBox* ComboBox1;
    QCheckBox* CheckBox1;
    QListWidget *ListBox1, *ListBox2;
    IdentSketchView* Image1;
    QProgressBar* ProgressBar1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
        *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton11, *SpeedButton26, *SpeedButton27;

    int HighlightedPoint() const { return highlight_ + 1; }
    int PointUnderCursor() const { return current_ + 1; }
    bool BatchPointsShown() const { return showBatch_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ReadRadius(long double& radiusKm, bool report);
    void DrawIdentPointSketch(bool databaseReading);
    void Redraw();
    void FillListBox();
    void AfterListLoaded(bool keepButton8);
    void SetTick(int index, bool on);
    void TicksChanged();
    void SetControlsEnabled(bool enabled);
    void MoveCentre(const IdentPoint& centre);
    std::vector<SketchPixel> Pixels() const;

    TForm16& checkTable_;
    bool listLoaded_ = false;
    int highlight_ = -1;
    int current_ = -1;
    bool showBatch_ = false;
    SketchOutline outline_;
    int outlineMoves_ = 0;
    bool checkClicked_ = false;
    bool openedOnce_ = false;
    bool keepPoints_ = false;
    bool mayRebuild_ = false;
    bool firstActivationDone_ = false;
    std::vector<std::pair<QWidget*, bool>> disabledForComputation_;
};

} // namespace zx
