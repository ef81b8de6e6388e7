#pragma once

// The main window: one point typed in any system, the compute buttons, every
// result, and the toolbar that opens the other tools for the current point.
// The window only reads its controls, calls the single-point logic
// (app/logic) and shows the result variables; member names are the names of
// the components they stand for.

#include "app/form1_tools.h"
#include "app/logic/point_protocol.h"
#include "app/logic/single_point.h"
#include "widgets/folder_dialog.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class QLayout;
class QTimer;

namespace zx {

class TDesignationPages;
class TFloatEdit;
class TKfmeInputPage;
class TPageControl98;
class TSheetSeriesPopup;
class TTabSheet98;
class TumValidEdit;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Form1Tools Tools;  // installed by the subsystems that build the tools
    TFolder Folder1;   // the browser of the SHAPE folder
    // Enables the tool buttons whose tool is now installed, by the rules of
    // the current state (call after changing Tools).
    void RefreshToolButtons();

    // Start-up and shut-down.
    void FormCreate(const std::string& programPath);
    void FormActivate();
    // The clean-up once the program ends: the working folder removed under
    // the wait window.
    void FormClose();
    // The message loop until the main window is closed, then FormClose: the
    // working folder goes only when every handler that waited has ended, so
    // that none of them writes into it again.  The loop's result.
    int RunMessageLoop();
    void AppHint(const QString& hint);

    // Input panels.
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton42Click();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void PageControl982Change();
    void EtrsSystemClick(int system);  // RadioButton55Click .. RadioButton57Click
    void ComboBox20Change();
    void ComboBox29Change();
    void FloatEdit8Change();
    void FloatEdit9Change();
    void CheckBox12Click();
    void GeoNotationClick(int format);  // RadioButton33Click, RadioButton51Click, RadioButton32Click
    void GeoDatumClick();               // RadioButton28Click .. RadioButton31Click

    // Results.
    void ShowResults();
    void ClearResults();
    void ShowSheetList();
    void ShowGeographic();
    void CheckBox8Click();
    void CheckBox4Click();
    void CheckBox1Click();
    void CheckBox9Click();
    void CheckBox13Click();
    void GeocentricEllipsoidClick();  // RadioButton38Click .. RadioButton41Click
    void ComboBox30Change();
    void ComboBox35Change();
    void GeoFormatClick();            // RadioButton52Click .. RadioButton54Click
    void ResultPagesChange(TPageControl98* pages);  // PageControl983Change, PageControl984Change

    // Toolbar.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton13MouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button);
    void SpeedButton13Click();
    void SpeedButton21Click();
    void SpeedButton28MouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button);
    void SpeedButton28Click();
    void SpeedButton30Click();
    void SpeedButton31Click();
    void SpeedButton32Click();
    void SpeedButton35Click();
    void SpeedButton36Click();
    void SpeedButton39Click();
    void SpeedButton40Click();
    void SpeedButton41Click();
    void DisableToolbar();
    // Captions, hints and the checked menu item of the height fields after a
    // change of the height type.
    void ShowHeightLabels(const HeightModeLabels& labels);
    // The pages and datum that decide the height captions.
    MainHeightContext HeightContext() const;
    // The shown result texts the printed protocol repeats.
    ProtocolFieldTexts ProtocolFields() const;
    // The window's own key handling before its controls; true when used.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ApplyHeightModeItem(int t);

    // Map sheets: the sheet windows, the popup of the sheet lists and what
    // the options window reports.
    void SpeedButton10Click();  // "Souřadnice rohů mapových listů"
    void SpeedButton11Click();  // "Souřadnicové vymezení kvadrantu"
    // ListBox10MouseDown, ListBox12MouseDown, ListBox1MouseDown, ListBox2MouseDown;
    // y is the click's vertical position in the list.
    void SheetListMouseDown(QListWidget* list, Qt::MouseButton button, int y);
    // The SMO designation table's "Nastavit": the town, named as the SMO
    // page lists its towns, becomes the chosen one there.
    void ChooseSmoTown(const std::string& townName);
    // The height type changed: the height captions and the map-position page's own.
    void HeightLabelsChanged(const HeightModeLabels& labels);
    // "OK" of the options window wrote the settings.
    void OptionsApplied(const OptionsApplyResult& result);
    // A map window hands over the S-JTSK point X, Y with its height: the
    // plane page takes it and converts it.
    void TakeMapPoint(long double x, long double y, long double height);

    // Input-panel choice.
    QGroupBox* GroupBox1 = nullptr;  // "Vstupní souřadnice"
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton42 = nullptr;

    // Map-position panel; its designation pages are built by the sheet code.
    QFrame* Panel1 = nullptr;
    TPageControl98* PageControl981 = nullptr;
    TTabSheet98 *TabSheet981 = nullptr, *TabSheet982 = nullptr, *TabSheet9823 = nullptr, *TabSheet983 = nullptr,
                *TabSheet984 = nullptr, *TabSheet9812 = nullptr;
    QLineEdit* Edit1 = nullptr;  // "OZNAČENÍ MAPY"
    QCheckBox* CheckBox3 = nullptr;  // TOPO (S-42): "redukované km souřadnice"
    QRadioButton *RadioButton13 = nullptr, *RadioButton14 = nullptr;  // 1:2880: Gusterberg, Svatý Štěpán
    QLabel *LabelReadingZ = nullptr, *LabelReadingJ = nullptr;
    TumValidEdit *umValidEdit1 = nullptr, *umValidEdit2 = nullptr;
    QLabel* Label29 = nullptr;
    TFloatEdit* FloatEdit6 = nullptr;
    QRadioButton *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr;
    QPushButton* Button4 = nullptr;
    QFrame* Panel5 = nullptr;  // reading-method pictures
    std::array<QLabel*, 3> MethodImages{};  // Image1 .. Image3
    // The pages that compose Edit1, with the panel buttons SpeedButton19, 12, 4 and 18.
    TDesignationPages* DesignationPages = nullptr;

    // Plane panel.
    QFrame* Panel2 = nullptr;
    TPageControl98* PageControl982 = nullptr;
    TTabSheet98 *TabSheetJtsk = nullptr, *TabSheetS42 = nullptr, *TabSheetUtm = nullptr, *TabSheetEtrs = nullptr,
                *TabSheetXyz = nullptr, *TabSheetKfme = nullptr, *TabSheetMgrs = nullptr, *TabSheetGeoref = nullptr;
    QLabel *Label14 = nullptr, *Label15 = nullptr;
    TFloatEdit *FloatEdit8 = nullptr, *FloatEdit9 = nullptr;
    QCheckBox* CheckBox12 = nullptr;  // "kartézský systém"
    TFloatEdit *FloatEdit2 = nullptr, *FloatEdit1 = nullptr;
    TFloatEdit *FloatEdit4 = nullptr, *FloatEdit7 = nullptr;
    QComboBox* ComboBox20 = nullptr;
    QRadioButton *RadioButton55 = nullptr, *RadioButton56 = nullptr, *RadioButton57 = nullptr;
    QLabel *LabelEtrsUpper = nullptr, *LabelEtrsLower = nullptr, *Label87 = nullptr;
    TFloatEdit *FloatEdit27 = nullptr, *FloatEdit28 = nullptr;
    QComboBox* ComboBox29 = nullptr;
    TFloatEdit *FloatEdit20 = nullptr, *FloatEdit21 = nullptr, *FloatEdit22 = nullptr;
    QRadioButton *RadioButton43 = nullptr, *RadioButton44 = nullptr, *RadioButton45 = nullptr, *RadioButton46 = nullptr;
    TKfmeInputPage* KfmePage = nullptr;  // "Mapovací  síť"
    QLineEdit* Edit33 = nullptr;  // mapping-grid quadrant code, composed by KfmePage
    QLineEdit* Edit47 = nullptr;  // MGRS
    QLineEdit* Edit49 = nullptr;  // GEOREF
    QLabel* Label12 = nullptr;
    TFloatEdit* FloatEdit13 = nullptr;
    QPushButton* Button1 = nullptr;

    // Geographic panel.
    QFrame* Panel3 = nullptr;
    QRadioButton *RadioButton33 = nullptr, *RadioButton51 = nullptr, *RadioButton32 = nullptr;
    TFloatEdit *FloatEdit3 = nullptr, *FloatEdit5 = nullptr, *FloatEdit12 = nullptr;
    TFloatEdit *FloatEdit14 = nullptr, *FloatEdit15 = nullptr, *FloatEdit16 = nullptr;
    TFloatEdit *FloatEdit23 = nullptr, *FloatEdit24 = nullptr, *FloatEdit25 = nullptr, *FloatEdit26 = nullptr;
    TFloatEdit *FloatEdit18 = nullptr, *FloatEdit19 = nullptr;
    QLabel *Label82 = nullptr, *Label83 = nullptr;
    QRadioButton *RadioButton28 = nullptr, *RadioButton29 = nullptr, *RadioButton30 = nullptr, *RadioButton31 = nullptr;
    QLabel* Label19 = nullptr;
    TFloatEdit* FloatEdit17 = nullptr;
    QPushButton* Button2 = nullptr;

    // Batch panel and the batch buttons of the toolbar (app/form1_batch_panel.cpp).
    QFrame* Panel8 = nullptr;
    QPushButton* Button5 = nullptr;                // "VÝPOČET"
    QLineEdit *Edit29 = nullptr, *Edit30 = nullptr;  // input and output file
    QLineEdit *Edit31 = nullptr, *Edit32 = nullptr;  // saved and rejected records
    QCheckBox* CheckBox6 = nullptr;                  // "vytvořit ArcView SHAPE"
    QCheckBox* CheckBox7 = nullptr;                  // open the output afterwards
    QCheckBox* CheckBox10 = nullptr;                 // "log"
    QLabel* Label77 = nullptr;                       // "probíhá výpočet ..."
    QLabel* rsGraphicEdit1 = nullptr;                // caption of the output format
    QLabel* KNGPanel1 = nullptr;                     // "Výpočet uložen"
    QTimer* Timer2 = nullptr;
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton7MouseDown(Qt::MouseButton button);
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void SpeedButton38Click();
    void CheckBox10Click();
    void Button5Click();
    // The main window's part of the conversion parameters' confirmation.
    void ConversionParamsConfirmed();
    // Edit29 and Edit30 from the batch file names.
    void ShowBatchFiles();

    // Results.
    QLabel* Label50 = nullptr;
    QLabel *Label22 = nullptr, *Label23 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit5 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit10 = nullptr, *Edit28 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    TPageControl98* PageControl984 = nullptr;
    QLineEdit *Edit35 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* ComboBox30 = nullptr;
    QLineEdit* Edit46 = nullptr;
    QComboBox* ComboBox35 = nullptr;
    QLineEdit* Edit48 = nullptr;
    QLineEdit *Edit38 = nullptr, *Edit39 = nullptr, *Edit40 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QLineEdit *Edit41 = nullptr, *Edit42 = nullptr, *Edit43 = nullptr, *Edit44 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QListWidget *ListBox9 = nullptr, *ListBox10 = nullptr;
    QFrame* Panel11 = nullptr;
    QListWidget* ListBox12 = nullptr;
    QLabel* Label55 = nullptr;
    QFrame* Panel4 = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;
    QFrame* Panel7 = nullptr;  // the popup naming the series of a clicked row
    QLabel* Label60 = nullptr;
    QRadioButton *RadioButton52 = nullptr, *RadioButton53 = nullptr, *RadioButton54 = nullptr;
    TPageControl98* PageControl983 = nullptr;
    QLineEdit *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit7 = nullptr, *Edit2 = nullptr,
              *Edit23 = nullptr;
    QLineEdit *Edit18 = nullptr, *Edit19 = nullptr, *Edit8 = nullptr;
    QLineEdit *Edit21 = nullptr, *Edit22 = nullptr, *Edit14 = nullptr, *Edit34 = nullptr, *Edit50 = nullptr;
    QLineEdit *Edit24 = nullptr, *Edit25 = nullptr, *Edit9 = nullptr;
    QLabel *LabelXh = nullptr, *LabelYh = nullptr, *LabelZh = nullptr;
    QLineEdit *Edit20 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr;
    QRadioButton *RadioButton38 = nullptr, *RadioButton39 = nullptr, *RadioButton40 = nullptr, *RadioButton41 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QLineEdit *Edit51 = nullptr, *Edit52 = nullptr, *Edit53 = nullptr;

    // Toolbar and panel buttons, by their numbers.
    QToolButton* SpeedButton(int number) const;
    QMenu* PopupMenu1 = nullptr;
    std::array<QAction*, 5> HeightMenuItems{};

    // The active plane page as the single-point logic names it.
    PlaneInputPage ActivePlanePage() const;
    MapPage ActiveMapPage() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar(QWidget* parent, QBoxLayout* layout);
    QWidget* BuildInputArea();
    QFrame* BuildMapPanel();
    QFrame* BuildPlanePanel();
    QFrame* BuildGeographicPanel();
    QFrame* BuildBatchPanel();
    QLayout* BuildBatchToolbarButtons(QWidget* parent);
    void RefreshBatchButtons();
    friend class Form1BatchUi;
    friend class Form1SingleResultUi;
    QWidget* BuildResultArea();
    void BuildSheetControls();
    void ConnectKeys();
    void ShowInputPanel(QFrame* panel);
    // The message of the result code, or the refusal's own words when given.
    void ShowFailure(const std::string& refusal = {});
    struct ResultOptions ReadResultOptions() const;
    void ShowGeographicTexts(int format);

    std::array<QToolButton*, 42> speedButtons_{};  // index = number, 0 unused
    std::unique_ptr<TSheetSeriesPopup> seriesPopup_;
    bool etrsSwitching_ = false;
    bool cleaningJtsk_ = false;
    bool closing_ = false;
    bool toolbarDisabled_ = false;  // a batch run has the toolbar
    // Options confirmed since the last result: the protocol would print the
    // old result in the new formats, so printing waits for a new computation.
    bool protocolOutdated_ = false;
    // Where the batch's open and save dialogs start: the folder last used for that kind of file.
    std::filesystem::path lastInputFolder_;
    std::filesystem::path lastOutputFolder_;
};

} // namespace zx
