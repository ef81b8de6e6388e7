#pragma once

// "Analýza nadmořské výšky" (TForm40): the height of one S-JTSK point from
// the terrain model service (DMR 4G), the local grid, the contour lines
// around it, or the hidden IZGARD service.  Not modal; the point comes from
// elevationQuery.Point.

#include <QDialog>

#include <optional>
#include <utility>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zx {

class TrsGraphicEdit;
struct WebOutcome;

class TForm40 : public QDialog {
    Q_OBJECT
public:
    // Method availability and the first choice follow the environment probed at start.
    explicit TForm40(QWidget* parent = nullptr);

    // The callers' hand-over: the point, a fresh activation, the window shown.
    // During a contour analysis the analysis is stopped first and the point
    // comes up when it has ended.
    void ShowForPoint(long double x, long double y);

    // Once per opening: the point, and the web methods as the connection
    // now stands (one confirmed since the start gets the start's choice).
    void FormActivate();
    void RadioButton1Click();  // IZGARD
    void RadioButton2Click();  // contours
    void RadioButton3Click();  // SRTM
    void RadioButton4Click();  // DMR4G
    void Button2Click();       // "Určit nadmořskou výšku"
    void SpeedButton1Click();  // "přerušit analýzu"
    void Button1Click();       // "Ukončit"

    // Method switches; the radio buttons keep exactly one of them on.
    bool IzgardMethod = true, SrtmMethod = false, ContourMethod = false, Dmr4gMethod = false;

    TrsGraphicEdit *rsGraphicEdit1, *rsGraphicEdit2, *rsGraphicEdit3, *rsGraphicEdit4;
    QLabel *Label1, *Label4;
    QProgressBar* ProgressBar1;
    QGroupBox* GroupBox1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QCheckBox* CheckBox1;
    QPushButton *Button1, *Button2;
    QToolButton* SpeedButton1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SelectOnly(bool& method);
    void ChooseFirstMethod();
    void RunContourAnalysis();
    void ShowResult(const std::string& text);
    void ShowWebHeight(const std::string& text, const WebOutcome& outcome);
    // "?" and why: never a height of 0 m.
    void ShowNoHeight(const std::string& reason);

    bool analysing_ = false;
    // A point handed over while the contour analysis ran, shown once it has ended.
    std::optional<std::pair<long double, long double>> pendingPoint_;
};

} // namespace zx
