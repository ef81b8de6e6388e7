#pragma once

// "Vyhledání adresy, územních celků, lokalit" (TForm44): the search of
// addresses, places and geographic names in the public services, the result
// grid, the hand-over of a row to the map window that opened the search, and
// the result files.

#include "online/cadastral_search.h"
#include "online/search_stores.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zx {

class TEmiStringGrid;
class TFloatEdit;
class TForm52;
class TrsGraphicEdit;

// What the window needs of the program around it.
struct SearchWindowTools {
    // The map window that opened the search takes the row (or only comes forward).
    std::function<void(const SearchHandOver& handOver)> ShowOnMap;
    std::function<void(bool open)> OpenChanged;
    // The results of the current kind as a GPX file; a Czech message when it failed.
    std::function<std::string(const std::filesystem::path& file)> ExportGpx;
};

class TForm44 : public QDialog {
    Q_OBJECT
public:
    explicit TForm44(QWidget* parent = nullptr);

    SearchWindowTools Tools;

    void RunSearch();
    void Button3Click();  // "Vyhledat"
    void ShowResults();   // the row builder of searchState.ResultKind
    void ShowSearchResultOnMap(int row);
    void SpeedButton4Click();  // save
    void SpeedButton9Click();  // load
    void SelectSource(int source);  // 1..5 as the radio buttons
    void ScrollResultGrid(int delta);
    void Button2Click();        // the area choice list
    void SpeedButton3Click();   // cadastral details of the parcel in the current row
    void SpeedButton5Click();   // the reductions of the last search by municipality

    // The window's search state: what it searched, how far, and whether it may stop.
    bool SearchFailed = false;
    bool SearchAbort = false;
    // A search is running: it lets the window process its messages while it
    // waits, and meanwhile nothing else may search or fill the stores.
    bool SearchRunning = false;
    // The window was closed while a search ran: the search stops, and
    // nobody is told of a stop the closed window asked for.
    bool SearchClosed = false;
    bool SearchNoCache = false;
    bool SearchDeleteCacheFirst = true;
    bool SearchTooManyResults = false;
    int NameMatchMode = 0;
    int ResultGridCol = 0, ResultGridRow = 0;
    int ReductionLimit = 100;  // "limit záznamů pro redukci"
    int ReductionKeep = 5;     // "redukovat na"
    bool AreaChosenFromList = false;
    CadastralAreaList AreaList;  // the areas of ComboBox4 and the chosen code

    QLineEdit* Edit1;
    std::array<QRadioButton*, 5> RadioButtons{};  // INSPIRE, OSM Nominatim, GEONAMES, Adresní body, KÚ/parcely
    QCheckBox* CheckBox1;  // "nepoužívat cache"
    QCheckBox* CheckBox2;  // "včetně počátečních a koncových mezer"
    QCheckBox* CheckBox3;  // "včetně zaniklých sídel"
    QComboBox* ComboBox1;  // name match mode
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    TFloatEdit* FloatEdit1;
    TFloatEdit* FloatEdit2;
    TFloatEdit* FloatEdit3;
    TFloatEdit* FloatEdit4;
    QPushButton* Button1;  // "Zavřít"
    QPushButton* Button2;  // "vyhledat názvy KU"
    QComboBox* ComboBox2;  // the reduction limit
    QComboBox* ComboBox3;  // the reduction size
    QToolButton* SpeedButton5;  // "přehled redukce vyhledávání"
    QLabel* Label7;        // what the address search is doing
    TForm52* Form52;       // the reductions, shown modally
    QComboBox* ComboBox4;  // the choice of cadastral areas
    QToolButton* SpeedButton3;  // the found parcel's cadastral details
    QPushButton* Button3;  // "Vyhledat"
    TrsGraphicEdit* rsGraphicEdit1;
    QLabel* Label1;  // nothing found
    QLabel* Label2;  // "probíhá vyhledávání ..."
    QLabel* Image1;  // more rows than can be shown
    QProgressBar* ProgressBar1;
    QToolButton* SpeedButton2;  // to the map
    QToolButton* SpeedButton4;  // save
    QToolButton* SpeedButton6;  // stop
    QToolButton* SpeedButton9;  // load
    TEmiStringGrid* EmiStringGrid1;

protected:
    void showEvent(QShowEvent* event) override;
public slots:
    void reject() override;

private:
    void EmptyGrid();
    void ShowSortingNote();  // on the shown Label2, while the places are sorted
    void ShowCadastralFields(bool shown);
    void ShowAddressFields(bool shown);
    bool RunAddressSearch(SearchRun& run);

    QWidget* cadastralRow = nullptr;
    QWidget* addressRow = nullptr;
    void SortResults(int column);
    void FillFieldsFromInput();
    int CurrentSource() const;
};

} // namespace zx
