#pragma once

// The designation pages of the main window's map-position panel: one page per
// family of series whose lists, spin edits and scale buttons compose the sheet
// designation into the panel's designation field after every change, and the
// panel buttons that cycle the reading orientation, set the composed sheet as
// the map for map-coordinate output and open the sheet dimensions.  The pages
// fill the tab sheets of the window's page control; what they compose and
// enable comes from sheets/designation_compose.h.  Member names are the names
// of the components they stand for.

#include "sheets/designation_compose.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;

namespace zx {

class TPageControl98;
class TSpinEdit;
class TTabSheet98;

// The controls of the panel that the main window owns and the pages use.
struct DesignationPanelControls {
    TPageControl98* PageControl981 = nullptr;
    // TabSheet981, TabSheet982, TabSheet9823, TabSheet983, TabSheet984,
    // TabSheet9812, in the order of DesignationPage.
    std::array<TTabSheet98*, kDesignationPageCount> Pages{};
    QLineEdit* Edit1 = nullptr;         // "OZNAČENÍ MAPY"
    QCheckBox* CheckBox3 = nullptr;     // TOPO (S-42): "redukované km souřadnice"
    QRadioButton* RadioButton13 = nullptr;  // 1:2880 "Gusterberg"
    QLabel* Label10 = nullptr;          // captions of the two frame readings
    QLabel* Label11 = nullptr;
    QLineEdit* umValidEdit1 = nullptr;  // the two frame readings
    QLineEdit* umValidEdit2 = nullptr;
    QLabel* Label29 = nullptr;          // height caption
    QLineEdit* FloatEdit6 = nullptr;    // height
    int* ReadingOrientation = nullptr;  // the window's orientation of the readings, 1..4
};

class TDesignationPages : public QObject {
    Q_OBJECT
public:
    // Fills the tab sheets, sets the ZM page's defaults (designation 01) and
    // takes over the page control's OnChanging and OnChange events.
    explicit TDesignationPages(const DesignationPanelControls& controls, QObject* parent = nullptr);
    ~TDesignationPages() override;

    DesignationPage ActivePage() const;
    // Windows the panel buttons open, installed by their owners.
    std::function<void()> ShowSmoDesignationTable;  // modal; may choose a town in ComboBox1
    std::function<void()> ShowSheetDimensions;      // modal

    // The row of panel buttons (SpeedButton19, SpeedButton12, SpeedButton4)
    // for the window to place.
    QWidget* PanelButtons = nullptr;

    // Page control.
    void PageControl981Change();
    void PageControl981Changing();
    // Designation builders: write Edit1 from the active choices of their page.
    void BuildZmSheetName();
    void BuildTopoS42SheetName();
    void BuildTopoWgsSheetName();
    void BuildSmoSheetName();  // only while the SMO page is active
    void BuildCadastralSheetName();
    void BuildTlSheetName();
    // Scale buttons of each page: enable the controls of the level, rebuild.
    void ZmScaleClick();
    void TopoS42ScaleClick();
    void TopoWgsScaleClick();
    void SmoScaleClick();
    void CadastralScaleClick();
    void TlModeClick(TlMode mode);
    void ComboBox11Change();  // TOPO (S-42) zone
    void ComboBox31Change();  // TOPO (WGS) zone
    void ComboBox1Change();   // SMO town
    void SpinEdit1Change();   // any of the eight spin edits
    void SpinEditExit(int index);  // SpinEdit1Exit .. SpinEdit8Exit, index 1..8
    void CheckBox3Click();
    void SpeedButton19Click();
    void SpeedButton12Click();
    void SpeedButton12MouseDown(Qt::MouseButton button);
    void SpeedButton18Click();
    void SpeedButton4Click();
    // The SMO town table of the setting became active: refill the town list,
    // choose its first town and the 5000 scale.
    void RefillSmoTowns();

    // ZM.
    QRadioButton *RadioButton15 = nullptr, *RadioButton16 = nullptr, *RadioButton17 = nullptr,
                 *RadioButton18 = nullptr, *RadioButton19 = nullptr;
    QComboBox *ComboBox2 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr, *ComboBox9 = nullptr,
              *ComboBox10 = nullptr;
    // TOPO (S-42).
    QComboBox *ComboBox11 = nullptr, *ComboBox12 = nullptr, *ComboBox13 = nullptr, *ComboBox14 = nullptr,
              *ComboBox15 = nullptr, *ComboBox16 = nullptr, *ComboBox17 = nullptr, *ComboBox18 = nullptr,
              *ComboBox19 = nullptr;
    QRadioButton *RadioButton20 = nullptr, *RadioButton21 = nullptr, *RadioButton22 = nullptr,
                 *RadioButton23 = nullptr, *RadioButton24 = nullptr, *RadioButton25 = nullptr,
                 *RadioButton26 = nullptr, *RadioButton27 = nullptr;
    // TOPO (WGS).
    QComboBox *ComboBox31 = nullptr, *ComboBox32 = nullptr, *ComboBox33 = nullptr, *ComboBox34 = nullptr;
    QRadioButton *RadioButton58 = nullptr, *RadioButton59 = nullptr, *RadioButton60 = nullptr;
    // SMO/KM-JTSK.
    QComboBox* ComboBox1 = nullptr;
    std::array<TSpinEdit*, 8> SpinEdits{};  // SpinEdit1 .. SpinEdit8
    QRadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr,
                 *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr,
                 *RadioButton34 = nullptr;
    QLabel* Label54 = nullptr;  // "FEDERÁLNÍ NÁZVY"
    QToolButton* SpeedButton18 = nullptr;
    // 1:2880.
    QComboBox *ComboBox3 = nullptr, *ComboBox4 = nullptr, *ComboBox5 = nullptr, *ComboBox6 = nullptr,
              *ComboBox36 = nullptr;
    QRadioButton *RadioButton61 = nullptr, *RadioButton62 = nullptr, *RadioButton63 = nullptr;
    // TL.
    QRadioButton *RadioButton35 = nullptr, *RadioButton36 = nullptr, *RadioButton37 = nullptr;
    QComboBox *ComboBox21 = nullptr, *ComboBox22 = nullptr, *ComboBox23 = nullptr, *ComboBox24 = nullptr;
    // Panel buttons.
    QToolButton *SpeedButton19 = nullptr, *SpeedButton12 = nullptr, *SpeedButton4 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildZmPage();
    void BuildTopoS42Page();
    void BuildTopoWgsPage();
    void BuildSmoPage();
    void BuildCadastralPage();
    void BuildTlPage();
    void BuildPanelButtons();
    void ApplyFirstVisit(DesignationPage page);
    void RebuildPage(DesignationPage page);
    void ShowReadingLabels();
    void SetDesignation(const std::string& text);
    void RepairSpinEdit(TSpinEdit* edit);
    // The scale of each page's checked scale button.
    int ZmScale() const;
    int TopoS42Scale() const;
    int TopoWgsScale() const;
    int SmoScale() const;
    // The controls a scale leaves to choose, without a new designation.
    void EnableTopoS42Controls(int scale);
    void EnableTopoWgsControls(int scale);
    void EnableSmoSpinEdits(int scale);
    TlMode ActiveTlMode() const;

    DesignationPanelControls c_;
    QPointer<TPageControl98> pageControl_;
    QString readingHint1_, readingHint2_;
    bool repairing_ = false;
};

} // namespace zx
