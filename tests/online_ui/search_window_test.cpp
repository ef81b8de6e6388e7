#include "online/ui/search_window.h"

#include "online/ui/cadastral_info_window.h"
#include "online/ui/online_windows.h"
#include "online/ui/search_reduction_window.h"
#include "widgets/float_edit.h"

#include "core/whole_file.h"
#include "online/search_result_file.h"
#include "platform/qt/wheel_hook.h"
#include "platform/text_qt.h"
#include "tests/online/address_service_answers.h"
#include "tests/online/cadastral_site_pages.h"
#include "tests/online/online_fixture.h"
#include "tests/support/enter_in_field.h"
#include "tests/support/unanswering_listener.h"
#include "widgets/emi_string_grid.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

namespace zx {
namespace {

using namespace Qt::StringLiterals;

class SearchWindow : public test::OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        searchState = {};
        form.Tools.ShowOnMap = [this](const SearchHandOver& h) { handedOver.push_back(h); };
    }
    void TearDown() override
    {
        searchState = {};
        OnlineTest::TearDown();
    }

    std::string Cell(int col, int row) const { return QStringToCp1250(form.EmiStringGrid1->Cells(col, row)); }
    std::string LastBox() const
    {
        return platform.messageBox.shown.empty() ? std::string() : platform.messageBox.shown.back().text;
    }
    // A page of the names that end in "hora", one in each group.
    std::string HoraNames(const test::StandInQuery& q) const
    {
        return Answer(q.Param("group") == "1" ? "search/geonames_group1.xml" : "search/geonames_group2.xml");
    }
    // The names that end in "hora" found and shown.
    void SearchHoraNames()
    {
        form.ComboBox1->setCurrentIndex(2);  // "název končí na"
        form.Edit1->setText(u"hora"_s);
        form.Button3->click();
    }

    TForm44 form;
    std::vector<SearchHandOver> handedOver;
};

// Enter in each field that starts a search, the window shown as the program
// shows it: the search runs once (here refused for its input, with one
// message and no request) and the window stays open.
TEST_F(SearchWindow, EnterInASearchFieldSearchesOnceAndKeepsTheWindowOpen)
{
    struct Case {
        const char* field;
        int source;  // 2 GEONAMES, 3 address points, 4 parcels
        QWidget* edit;
        std::string message;
    };
    const std::string house = "Pro obec lze zadat pouze číslo popisné/evidenční";
    const std::string area = "V názvu katastrálního území je nutno zadat minimálně 2 znaky";
    const Case cases[] = {
        {"Edit1", 2, form.Edit1, "Je nutno zadat minimálně 3 znaky (mimo mezer)"},
        {"Edit2", 3, form.Edit2, house},
        {"Edit3", 3, form.Edit3, house},
        {"FloatEdit1", 3, form.FloatEdit1, house},
        {"FloatEdit2", 3, form.FloatEdit2, house},
        {"Edit4", 4, form.Edit4, area},
        {"FloatEdit3", 4, form.FloatEdit3, area},
        {"FloatEdit4", 4, form.FloatEdit4, area},
    };
    form.Edit1->setText(u"ab"_s);
    for (const Case& c : cases) {
        form.RadioButtons[static_cast<std::size_t>(c.source)]->click();
        form.Edit3->setText(u"Libeň"_s);
        form.FloatEdit1->setText(u"5"_s);
        form.Edit4->setText(u"K"_s);
        platform.messageBox.shown.clear();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            EXPECT_TRUE(test::StaysOpenAfterKey(form, *c.edit, test::ShownAs::Modeless, key, modifiers)) << c.field;
        }
        ASSERT_EQ(platform.messageBox.shown.size(), 2u) << c.field;
        EXPECT_EQ(platform.messageBox.shown.back().text, c.message) << c.field;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SearchWindow, GeographicNamesFoundSortedAndHandedToTheMap)
{
    server.Serve("/iqs3/iqs.aspx", [this](const test::StandInQuery& q) {
        test::StandInAnswer a;
        a.body = q.Param("group") == "1" ? Answer("search/geonames_group1.xml") : Answer("search/geonames_group2.xml");
        return a;
    });
    EXPECT_TRUE(form.RadioButtons[2]->isChecked());
    EXPECT_TRUE(form.RadioButtons[3]->isEnabled());
    EXPECT_FALSE(form.CheckBox3->isEnabled());        // no defunct settlements built in
    EXPECT_TRUE(form.CheckBox3->toolTip().contains(u"tabulka zaniklých sídel (defunct_settlements.txt)"_s));
    form.ComboBox1->setCurrentIndex(2);               // "název končí na"
    form.Edit1->setText(u"hora"_s);
    QTest::keyClick(form.Edit1, Qt::Key_Return);

    EXPECT_EQ(searchState.ResultKind, kGeonamesKind);
    EXPECT_EQ(searchState.Input.Text, "hora");  // Enter searched as the button does
    EXPECT_EQ(server.requests().size(), 2u);     // once: one page of each group
    EXPECT_EQ(searchState.Input.MatchMode, 2);
    EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "2");
    EXPECT_EQ(QStringToCp1250(form.EmiStringGrid1->ColTitles().value(0)), "Jméno");
    EXPECT_EQ(Cell(0, 1), "Bílá Hora");
    EXPECT_EQ(Cell(1, 1), "vrch (Praha, okres Hlavní město Praha)");
    EXPECT_EQ(Cell(0, 2), "Zelená hora");
    EXPECT_TRUE(form.SpeedButton2->isEnabled());
    EXPECT_TRUE(form.SpeedButton4->isEnabled());

    form.EmiStringGrid1->setCurrentCell(2, 0);
    form.SpeedButton2->click();
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_TRUE(handedOver[0].IsPoint);
    EXPECT_EQ(handedOver[0].Kind, kGeonamesKind);
    EXPECT_EQ(handedOver[0].A, 999500.125L);
    EXPECT_EQ(handedOver[0].C, 699500.75L);
    EXPECT_EQ(searchState.Geonames.Selected, 2);
}

TEST_F(SearchWindow, PlacesSortedByNameStayWithTheirPositions)
{
    server.Serve("/search", [](const test::StandInQuery& q) {
        test::StandInAnswer a;
        // The service answers in UTF-8.
        if (q.Param("viewbox").starts_with("14."))
            a.body = reinterpret_cast<const char*>(
                u8"<searchresults more_url=\"x\">"
                u8"<place place_id=\"1\" boundingbox=\"49,50,14,15\" lat=\"50.2\" lon=\"14.2\" display_name=\"Žatec, Česko\" class=\"place\" type=\"town\"/>"
                u8"<place place_id=\"2\" boundingbox=\"49,50,14,15\" lat=\"49.3\" lon=\"14.1\" display_name=\"Chotěboř, Česko\" class=\"place\" type=\"town\"/>"
                u8"<place place_id=\"3\" boundingbox=\"49,50,14,15\" lat=\"49.9\" lon=\"14.9\" display_name=\"hradec, Česko\" class=\"place\" type=\"village\"/>"
                u8"</searchresults>");
        else
            a.body = "<searchresults more_url=\"x\"/>";
        return a;
    });
    form.RadioButtons[1]->click();
    EXPECT_FALSE(form.ComboBox1->isEnabled());
    form.Edit1->setText(u"město"_s);
    form.Button3->click();
    ASSERT_EQ(searchState.ResultKind, kOsmKind);
    // Czech order, letter case aside: "ch" after "h", "Ž" last.
    EXPECT_EQ(Cell(0, 1), "hradec");
    EXPECT_EQ(Cell(0, 2), "Chotěboř");
    EXPECT_EQ(Cell(0, 3), "Žatec");
    EXPECT_EQ(Cell(1, 2), "place/town");
    form.EmiStringGrid1->setCurrentCell(2, 0);
    form.SpeedButton2->click();
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(searchState.Osm.Places[1].PlaceId, "2");
    EXPECT_EQ(handedOver[0].A, searchState.Osm.Places[1].X);
}

TEST_F(SearchWindow, FailedSearchEmptiesTheGridButKeepsOtherKinds)
{
    searchState.Osm.Places.resize(3);
    ServeDrop("/php/gazet/index.php");
    form.RadioButtons[0]->click();
    form.Edit1->setText(u"Praha"_s);
    form.Button3->click();
    EXPECT_EQ(LastBox(), "Vyhledávání se nezdařilo: služba neposlala úplnou odpověď.");
    EXPECT_EQ(form.EmiStringGrid1->RowCount(), 2);
    EXPECT_FALSE(form.EmiStringGrid1->isEnabled());
    EXPECT_FALSE(form.SpeedButton2->isEnabled());
    EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "0");
    EXPECT_EQ(searchState.Osm.Places.size(), 3u);
}

TEST_F(SearchWindow, ShortTextsAreRefusedBeforeAnyRequest)
{
    form.Edit1->setText(u"Ab"_s);
    form.Button3->click();
    EXPECT_EQ(LastBox(), "Je nutno zadat minimálně 3 znaky (mimo mezer)");
    form.Edit1->setText(u"Nová   Ves"_s);
    server.Serve("/iqs3/iqs.aspx", std::string("<GeoNames totalRecords=\"0\"/>"));
    form.Button3->click();
    EXPECT_EQ(form.Edit1->text(), u"Nová Ves"_s);
    EXPECT_FALSE(form.Label1->isHidden());
    EXPECT_EQ(QStringToCp1250(form.Label1->text()), "nenalezen žádný geografický název");
    EXPECT_EQ(server.requests().size(), 2u);
}

// A page of geographic names with its group's total and one row of another name.
std::string OtherNamesPage(int total)
{
    return "<GeoNames totalRecords=\"" + std::to_string(total)
        + "\"><GeoName id=\"9\"><Name>Jiná</Name><Coordinates>-745000 -1043000</Coordinates></GeoName></GeoNames>";
}

// The names searches show their bar once there is an advance to show: in
// group 2 when its total is above 0, for "Aš" when the query service's is.
TEST_F(SearchWindow, NamesSearchesShowTheirBarOnceTheTotalIsKnown)
{
    // The bar as the window last showed it, noted by the service as each page is asked for.
    std::atomic<bool> barShown = false;
    std::mutex noted;
    std::vector<bool> shown;  // before each page
    const auto note = [&] {
        const std::lock_guard lock(noted);
        shown.push_back(barShown);
    };
    server.Serve("/iqs3/iqs.aspx", [&note](const test::StandInQuery& q) {
        note();
        test::StandInAnswer a;
        a.body = OtherNamesPage(q.Param("group") == "1" ? 60 : 120);  // two pages, then three
        return a;
    });
    std::string query = Answer("search/query_service.xml");
    query.replace(query.find("<RecordsCount>2<"), 16, "<RecordsCount>75<");  // two pages
    server.Serve("/Geoprohlizec_proxy/qshandler.ashx", [&note, query](const test::StandInQuery&) {
        note();
        test::StandInAnswer a;
        a.body = query;
        return a;
    });
    form.show();
    platform.eventPump.onPass = [&] { barShown = !form.ProgressBar1->isHidden(); };
    form.Edit1->setText(u"Lhota"_s);
    form.Button3->click();
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_TRUE(form.ProgressBar1->isHidden());

    shown.clear();
    form.Edit1->setText(u"Aš"_s);
    form.Button3->click();
    platform.eventPump.onPass = nullptr;
    EXPECT_EQ(searchState.Geonames.Total, 75);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    EXPECT_TRUE(form.ProgressBar1->isHidden());
}

// Every way out takes the window's closing steps: the map windows learn that
// it is closed, and the first names search after it opens again asks the
// service past any cache.  A names search that runs on while the window
// closes does not take that back.
TEST_F(SearchWindow, EveryWayOutClosesTheWindowAndTheNextNamesSearchAsksAfresh)
{
    server.Serve("/iqs3/iqs.aspx", std::string("<GeoNames totalRecords=\"0\"/>"));
    bool open = false;
    form.Tools.OpenChanged = [&open](bool shown) { open = shown; };
    const auto search = [this] {
        const std::size_t before = server.requests().size();
        form.Button3->click();
        const std::vector<std::string> lines = server.requests().at(before).Lines();
        return std::find(lines.begin(), lines.end(), "Cache-Control: no-cache") != lines.end();
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Zavřít", [this] { form.Button1->click(); }},
        {"Esc", [this] { QTest::keyClick(&form, Qt::Key_Escape); }},
        {"close box", [this] { form.windowHandle()->close(); }},
        {"Esc while the search runs",
         [this] {
             // The close stops the search before it asks anything.
             platform.eventPump.onPass = [this] { QTest::keyClick(&form, Qt::Key_Escape); };
             const std::size_t before = server.requests().size();
             form.Button3->click();
             EXPECT_EQ(server.requests().size(), before);
             platform.eventPump.onPass = nullptr;
         }},
    };
    form.Edit1->setText(u"Lhota"_s);
    form.show();
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(open);
        search();
        EXPECT_FALSE(search());  // only the first search since the opening asks afresh
        leave();
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(open);
        EXPECT_TRUE(form.SearchDeleteCacheFirst);
        form.show();
        EXPECT_TRUE(search());
    }
}

TEST_F(SearchWindow, ResultsSavedAndLoadedBackIntoTheWindow)
{
    searchState.ResultKind = kGeonamesKind;
    searchState.Input = {"hora", "", "", "", "", "", "", "", 2, true};
    searchState.Geonames.Rows = {{"1", 1043100.25L, 745000.5L, {}, "Bílá Hora", "vrch", "Praha"}};
    searchState.Geonames.Total = 1;
    const std::filesystem::path file = folder.path() / "hledani.SAF";
    platform.fileDialog.answers = {file};
    form.SpeedButton4Click();
    const std::filesystem::path saved = folder.path() / "hledani.SAF.saf";  // the extension compared exactly
    EXPECT_EQ(LastBox(), "Soubor vyhledaných dat hledani.SAF.saf byl uložen");
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(saved, bytes));

    searchState = {};
    platform.fileDialog.answers = {saved};
    form.SpeedButton9Click();
    EXPECT_EQ(LastBox(), "Soubor vyhledaných dat hledani.SAF.saf byl načten");
    EXPECT_EQ(searchState.ResultKind, kGeonamesKind);
    EXPECT_EQ(Cell(0, 1), "Bílá Hora");
    EXPECT_EQ(form.Edit1->text(), u"hora"_s);
    EXPECT_EQ(form.ComboBox1->currentIndex(), 2);
    EXPECT_TRUE(form.RadioButtons[2]->isChecked());

    // A damaged file: a message, and the window's results stay.
    SaveWholeFile(folder.path() / "vadny.saf", "3\r\nhora\r\n9\r\n", "", bytes);
    platform.fileDialog.answers = {folder.path() / "vadny.saf"};
    form.SpeedButton9Click();
    EXPECT_NE(LastBox().find("Soubor vyhledaných dat je poškozený"), std::string::npos) << LastBox();
    EXPECT_EQ(Cell(0, 1), "Bílá Hora");
    EXPECT_EQ(searchState.Geonames.Rows.size(), 1u);
}

// Loads of small result files one after another, each after what the one
// before left: the details button belongs to parcels alone, rows or none,
// and only places are sorted under the note, which goes when the load ends.
TEST_F(SearchWindow, LoadedKindSetsTheDetailsButtonAndTheSortingNote)
{
    QStringList painted;  // what the note said each time it was drawn
    struct NoteWatch : QObject {
        QStringList* said;
        QLabel* note;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                said->append(note->text());
            return false;
        }
    } watch;
    watch.said = &painted;
    watch.note = form.Label2;
    form.Label2->installEventFilter(&watch);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    SearchState parcels;
    parcels.ResultKind = kParcelKind;
    parcels.Input.AreaName = "Libeň";
    parcels.Parcels.Rows = {{"", 1043000.5L, 742000.25L, {}, "2222/1", "pozemková", "orná půda", "", "120"}};
    SearchState noParcels = parcels;
    noParcels.Parcels.Rows.clear();
    SearchState places;
    places.ResultKind = kOsmKind;
    places.Osm.Places.resize(2);
    places.Osm.Places[0].DisplayName = "Žatec";
    places.Osm.Places[1].DisplayName = "Chotěboř";
    SearchState noPlaces;
    noPlaces.ResultKind = kOsmKind;
    SearchState areas;
    areas.ResultKind = kCadastralAreaKind;
    areas.CadastralAreas.Rows = {{"", "730955", "Libeň", "Praha (Hlavní město Praha)", "", 1042000.0L, 741000.0L, {}}};
    SearchState names;
    names.ResultKind = kGeonamesKind;
    names.Geonames.Rows = {{"1", 1043100.25L, 745000.5L, {}, "Bílá Hora", "vrch", "Praha"}};

    const struct {
        const char* file;
        const SearchState* saved;
        bool detailsShown;
        bool sortingNote;
    } loads[] = {
        {"parcely.saf", &parcels, true, false},      {"zadna_mista.saf", &noPlaces, false, true},
        {"zadne_parcely.saf", &noParcels, true, false}, {"mista.saf", &places, false, true},
        {"parcely2.saf", &parcels, true, false},     {"uzemi.saf", &areas, false, false},
        {"zadne_parcely2.saf", &noParcels, true, false}, {"nazvy.saf", &names, false, false},
    };
    for (const auto& load : loads) {
        std::string message;
        SaveWholeFile(folder.path() / load.file, WriteSearchResultFile(*load.saved), "", message);
        ASSERT_EQ(message, "");
        painted.clear();
        platform.fileDialog.answers = {folder.path() / load.file};
        form.SpeedButton9Click();
        ASSERT_EQ(searchState.ResultKind, load.saved->ResultKind) << load.file;
        EXPECT_EQ(!form.SpeedButton3->isHidden(), load.detailsShown) << load.file;
        EXPECT_EQ(painted.contains(u"probíhá setřídění ..."_s), load.sortingNote) << load.file;
        EXPECT_TRUE(form.Label2->isHidden()) << load.file;
    }
    EXPECT_EQ(Cell(0, 1), "Bílá Hora");
    form.close();
}

// The area names of an earlier lookup do not outlive a loaded cadastral area
// file: none is left to pick over the loaded area.
TEST_F(SearchWindow, LoadedCadastralAreasEmptyTheAreaChoice)
{
    test::ServeCadastralAreas(server, 3);
    form.RadioButtons[4]->click();
    form.Edit4->setText(u"Lhota"_s);
    form.Button2->click();
    ASSERT_EQ(form.ComboBox4->count(), 3);

    SearchState areas;
    areas.ResultKind = kCadastralAreaKind;
    areas.Input.AreaName = "Libeň";
    areas.CadastralAreas.Rows = {{"", "730955", "Libeň", "Praha (Hlavní město Praha)", "", 1042000.0L, 741000.0L, {}}};
    std::string message;
    SaveWholeFile(folder.path() / "uzemi.saf", WriteSearchResultFile(areas), "", message);
    platform.fileDialog.answers = {folder.path() / "uzemi.saf"};
    form.SpeedButton9Click();
    ASSERT_EQ(searchState.ResultKind, kCadastralAreaKind);
    EXPECT_EQ(form.ComboBox4->count(), 0);
    EXPECT_FALSE(form.ComboBox4->isEnabled());
    EXPECT_EQ(form.Edit4->text(), u"Libeň"_s);
    EXPECT_FALSE(form.AreaChosenFromList);
    EXPECT_TRUE(form.RadioButtons[4]->isChecked());
    EXPECT_EQ(Cell(0, 1), "Libeň");
}

TEST_F(SearchWindow, ResultFileFarLargerThanAnyResultIsRefusedByItsSize)
{
    searchState.ResultKind = kGeonamesKind;
    searchState.Geonames.Rows = {{"1", 1043100.25L, 745000.5L, {}, "Bílá Hora", "vrch", "Praha"}};
    form.ShowResults();
    const std::filesystem::path file = folder.path() / "velky.saf";
    for (std::uintmax_t size : {std::uintmax_t{kSearchResultFileMostBytes + 1}, std::uintmax_t{200'000'000}}) {
        std::string ignored;
        SaveWholeFile(file, "3\r\n", "", ignored);
        std::filesystem::resize_file(file, size);
        platform.fileDialog.answers = {file};
        form.SpeedButton9Click();
        EXPECT_EQ(LastBox(), "Soubor vyhledaných dat velky.saf je větší než 16 MB a nebyl načten, "
                             "soubor vyhledaných dat tak velký není");
        EXPECT_EQ(Cell(0, 1), "Bílá Hora");
    }
}

TEST_F(SearchWindow, WheelMovesTheSelectedRowWithinTheRowsWhileTheWindowIsActive)
{
    searchState.ResultKind = kGeonamesKind;
    searchState.Geonames.Rows.resize(3);
    form.ShowResults();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(platform::WheelHook::Current());
    // Over the name field, which would not move the grid by itself.
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(2, 2), form.Edit1->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.Edit1, &event);
    };
    for (const auto& [delta, row] : {std::pair{-120, 2}, {-120, 3}, {-120, 3}, {120, 2}, {0, 2}}) {
        wheel(delta);
        EXPECT_EQ(form.EmiStringGrid1->currentRow(), row) << delta;
    }
    form.close();
}

TEST_F(SearchWindow, ParcelFoundAndItsCadastralDetailsOpened)
{
    test::ServeAllAnswers(server);
    const std::string base = server.baseUrl();
    server.Serve("/vdp/ruian/katastralniuzemi/vyhledej",
                 std::string(reinterpret_cast<const char*>(
                     u8"Celkem záznamů: <b>1</b><tr class=\"o\"><td>730955</td><td>Libeň</td></tr>")));
    server.Serve("/vdp/ruian/parcely/vyhledej",
                 std::string(reinterpret_cast<const char*>(
                     u8"Celkem záznamů: <b>1</b><tr class=\"o\"><td>2222/1</td><td>Libeň</td>"
                     u8"<td><a href=\"/vdp/ruian/parcely/2222\">detail</a></td></tr>")));
    TForm37 form37;
    Form37 = &form37;
    form.RadioButtons[4]->click();
    EXPECT_FALSE(form.Edit1->isEnabled());
    EXPECT_FALSE(form.Edit4->isHidden());
    form.Edit4->setText(u"L"_s);
    form.Button3->click();
    EXPECT_EQ(LastBox(), "V názvu katastrálního území je nutno zadat minimálně 2 znaky");
    EXPECT_FALSE(form.Button2->isEnabled());
    form.Edit4->setText(u"Libeň"_s);
    EXPECT_TRUE(form.Button2->isEnabled());
    form.FloatEdit3->setText(u"2222"_s);
    form.Button3->click();
    ASSERT_EQ(searchState.ResultKind, kParcelKind);
    EXPECT_EQ(Cell(0, 1), "2222/1");
    EXPECT_EQ(Cell(1, 1), "pozemková / zastavěná plocha a nádvoří / Libeň");
    EXPECT_FALSE(form.SpeedButton3->isHidden());
    form.SpeedButton3->click();
    EXPECT_TRUE(form37.isVisible());
    Form37 = nullptr;
}

// The site reports more areas or parcels than the stores hold: the rows shown
// stop at 500 or 100 and the hint picture says that more cannot be shown.
TEST_F(SearchWindow, MoreAreasOrParcelsThanTheStoreHoldsRaiseTheHint)
{
    test::ServeCadastralAreas(server, 501);
    test::ServeParcels(server, 101, "1001");
    form.RadioButtons[4]->click();
    form.Edit4->setText(u"Lhota"_s);
    form.Button3->click();
    ASSERT_EQ(searchState.ResultKind, kCadastralAreaKind);
    EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "500");
    EXPECT_EQ(Cell(0, 500), "Lhota 500");
    EXPECT_FALSE(form.Image1->isHidden());
    EXPECT_EQ(form.Image1->toolTip(), u"více záznamů pro tento dotaz nelze zobrazit"_s);

    form.Edit4->setText(u"Lhota 1"_s);
    form.FloatEdit3->setText(u"1"_s);
    form.Button3->click();
    ASSERT_EQ(searchState.ResultKind, kParcelKind);
    EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "100");
    EXPECT_FALSE(form.Image1->isHidden());

    // The next search that shows everything takes the hint away.
    test::ServeParcels(server, 3, "1001");
    form.Button3->click();
    EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "3");
    EXPECT_TRUE(form.Image1->isHidden());
}

// The cadastral search hears "přerušit vyhledávání" between its pages as the
// names search does; a "Vyhledat" pressed meanwhile starts no second search.
TEST_F(SearchWindow, StopButtonEndsACadastralSearchBetweenPages)
{
    test::ServeCadastralAreas(server, 60);
    form.RadioButtons[4]->click();
    form.Edit4->setText(u"Lhota"_s);
    platform.eventPump.onPass = [this] {
        if (server.requests().empty())
            return;
        form.Button3->click();
        EXPECT_TRUE(form.SpeedButton6->isEnabled());
        form.SpeedButton6->click();
    };
    form.Button3->click();
    platform.eventPump.onPass = nullptr;
    EXPECT_EQ(server.requests().size(), 1u);  // page 1 only
    EXPECT_EQ(LastBox(), "Vyhledávání uživatelsky zrušeno");
    EXPECT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_FALSE(form.SearchAbort);
    EXPECT_FALSE(form.SpeedButton6->isEnabled());
    EXPECT_EQ(form.EmiStringGrid1->RowCount(), 2);
    EXPECT_FALSE(form.SpeedButton2->isEnabled());

    // The next search runs whole.
    form.Button3->click();
    ASSERT_EQ(searchState.ResultKind, kCadastralAreaKind);
    EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "60");
}

// A service slow to answer holds the search inside one of its requests: the
// window keeps getting its events, and "přerušit vyhledávání" pressed during
// that wait ends the search at once, long before the program's wait runs
// out, whichever kind and whichever of its requests it is; nothing more is
// asked, and the rows of the other kinds stay.
TEST_F(SearchWindow, StopButtonEndsTheSearchWhileAnAnswerIsAwaited)
{
    webAccess.Limits = {};
    // The window's own event loop, through which alone the click arrives.
    platform.eventPump.onPass = [] { QCoreApplication::processEvents(); };
    server.Serve("/iqs3/iqs.aspx", [this](const test::StandInQuery& q) {
        test::StandInAnswer a;
        const std::string names = Utf8ToCp1250(q.Param("NAMES"));
        if (names == "hora")
            a.body = HoraNames(q);
        else if (q.Param("group") == "2")
            a.body = test::AddressGeoNamesPage(1, {{20, "Libeň", "část obce <i>(Praha; Praha 8; Praha)</i>"}});
        else
            a.body = test::AddressGeoNamesPage(names == "Praha 12" ? 400 : 0, {});
        return a;
    });
    server.Serve("/Geoprohlizec_proxy/qshandler.ashx",
                 test::AddressQueryServicePage(1, 1, {{1, "7", "Praha", "Zenklova", "12", ""}}));
    test::AddressServices addresses;
    addresses.Attributes[1] = {"12", "1", "", "Praha", "Zenklova", "Libeň", "730955"};
    addresses.Municipalities["730955"] = "Praha (okres Hlavní město Praha)";
    const auto path = [](std::string wanted) {
        return [wanted](const test::StandInQuery& q) { return q.path == wanted; };
    };
    const auto param = [](std::string name, std::string value) {
        return [name, value](const test::StandInQuery& q) { return q.Param(name) == value; };
    };
    const auto text = [this](const char16_t* typed) {
        return [this, typed] { form.Edit1->setText(QString::fromUtf16(typed)); };
    };
    const auto street = [this, &addresses] {
        addresses.ServeOn(server);
        form.Edit2->setText(u"Zenklova"_s);
        form.FloatEdit2->setText(u"12"_s);
    };
    const auto municipality = [this, &addresses] {
        addresses.ServeOn(server);
        form.Edit3->setText(u"Libeň"_s);
        form.FloatEdit2->setText(u"12"_s);
    };
    const auto areas = [this] {
        test::ServeCadastralAreas(server, 3);
        form.Edit4->setText(u"Lhota"_s);
    };
    const auto parcels = [this] {
        test::ServeCadastralAreas(server, 3);
        test::ServeParcels(server, 3, "1001");
        form.Edit4->setText(u"Lhota 1"_s);
        form.FloatEdit3->setText(u"1"_s);
    };
    const struct {
        const char* held;
        int source;  // index of the source's radio button
        std::function<void()> enter;
        test::StandInMatch match;
    } cases[] = {
        {"gazetteer", 0, text(u"Praha"), path("/php/gazet/index.php")},
        {"places", 1, text(u"Praha"), path("/search")},
        {"address points of a street", 3, street, param("id", "1100")},
        {"attributes of an address point", 3, street, path("/WMS_ZABAGED_PUB/service.svc/get")},
        {"municipality of an address point", 3, street, param("ku.kod", "730955")},
        {"address names of a municipality", 3, municipality, param("group", "3")},
        {"parts of municipalities", 3, municipality, param("group", "2")},
        {"reduction of a parent municipality", 3, municipality, param("NAMES", "Praha 12")},
        {"cadastral areas", 4, areas, path("/vdp/ruian/katastralniuzemi/vyhledej")},
        {"detail of a cadastral area", 4, areas, path("/vdp/ruian/katastralniuzemi/1002")},
        {"area of the parcels", 4, parcels, path("/vdp/ruian/katastralniuzemi/vyhledej")},
        {"parcels", 4, parcels, path("/vdp/ruian/parcely/vyhledej")},
        {"detail of a parcel", 4, parcels, path("/vdp/ruian/parcely/5002")},
        {"names of group 1", 2, text(u"hora"), param("group", "1")},
        {"names of group 2", 2, text(u"hora"), param("group", "2")},
        {"names of Aš", 2, text(u"Aš"), param("id", "3100")},
    };

    SearchHoraNames();
    ASSERT_EQ(searchState.ResultKind, kGeonamesKind);
    ASSERT_EQ(searchState.Geonames.Rows.size(), 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        for (QLineEdit* field : std::initializer_list<QLineEdit*>{form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                                                  form.FloatEdit1, form.FloatEdit2, form.FloatEdit3})
            field->clear();
        form.RadioButtons[std::size_t(c.source)]->click();
        c.enter();
        platform.messageBox.shown.clear();
        std::atomic<std::size_t> askedUntilHeld = 0;
        server.Hold(c.match, [this, &askedUntilHeld] {
            askedUntilHeld = server.requests().size();
            QMetaObject::invokeMethod(
                form.SpeedButton6, [this] { QTest::mouseClick(form.SpeedButton6, Qt::LeftButton); },
                Qt::QueuedConnection);
        });
        const auto start = std::chrono::steady_clock::now();
        form.Button3->click();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        server.Release();

        ASSERT_NE(askedUntilHeld, 0u);
        EXPECT_LT(elapsed, std::chrono::seconds(2));
        EXPECT_EQ(server.requests().size(), askedUntilHeld);
        ASSERT_EQ(platform.messageBox.shown.size(), 1u);
        EXPECT_EQ(LastBox(), "Vyhledávání uživatelsky zrušeno");
        EXPECT_FALSE(form.SearchAbort);
        EXPECT_FALSE(form.SpeedButton6->isEnabled());
        EXPECT_TRUE(form.ProgressBar1->isHidden());
        EXPECT_TRUE(form.Label2->isHidden());
        EXPECT_EQ(form.EmiStringGrid1->RowCount(), 2);
        EXPECT_FALSE(form.EmiStringGrid1->isEnabled());
        EXPECT_FALSE(form.SpeedButton2->isEnabled());
        EXPECT_FALSE(form.SpeedButton4->isEnabled());
        EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "0");
        EXPECT_EQ(searchState.ResultKind, kGeonamesKind);
        if (c.source != 2) {
            EXPECT_EQ(searchState.Geonames.Rows.size(), 2u);
        }
    }
}

// While a search waits the window takes its events, and its grid still shows
// the former rows whose store the search refills: neither the hand-over to
// the map nor the save takes them meanwhile.
TEST_F(SearchWindow, FormerRowsAreNeitherHandedOverNorSavedWhileASearchWaits)
{
    platform.eventPump.onPass = [] { QCoreApplication::processEvents(); };
    server.Serve("/iqs3/iqs.aspx", [this](const test::StandInQuery& q) {
        test::StandInAnswer a;
        a.body = HoraNames(q);
        return a;
    });
    SearchHoraNames();
    ASSERT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "2");
    form.EmiStringGrid1->setCurrentCell(2, 0);
    server.Hold([](const test::StandInQuery& q) { return q.Param("group") == "2"; }, [this] {
        QMetaObject::invokeMethod(
            &form,
            [this] {
                form.SpeedButton2->click();
                form.SpeedButton4->click();
                form.SpeedButton6->click();
            },
            Qt::QueuedConnection);
    });
    form.Button3->click();
    server.Release();
    EXPECT_EQ(LastBox(), "Vyhledávání uživatelsky zrušeno");
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(platform.fileDialog.shown.empty());
}

// Closed while a search waits (its "Zavřít", the close box, Esc, a map
// window that closes it): the search stops at once, asks nothing more, and
// no box tells of a stop the closed window asked for; the next opening
// searches again.
TEST_F(SearchWindow, ClosingTheWindowStopsItsSearch)
{
    platform.eventPump.onPass = [] { QCoreApplication::processEvents(); };
    server.Serve("/iqs3/iqs.aspx", [this](const test::StandInQuery& q) {
        test::StandInAnswer a;
        a.body = HoraNames(q);
        return a;
    });
    SearchHoraNames();
    ASSERT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "2");
    const struct {
        const char* way;
        std::function<void(TForm44&)> close;
    } ways[] = {
        {"Zavřít", [](TForm44& f) { QTest::mouseClick(f.Button1, Qt::LeftButton); }},
        {"close box", [](TForm44& f) { f.close(); }},
        {"Esc", [](TForm44& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        form.show();
        platform.messageBox.shown.clear();
        const std::size_t before = server.requests().size();
        server.Hold([](const test::StandInQuery& q) { return q.Param("group") == "1"; }, [this, &w] {
            QMetaObject::invokeMethod(&form, [this, &w] { w.close(form); }, Qt::QueuedConnection);
        });
        const auto start = std::chrono::steady_clock::now();
        SearchHoraNames();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        server.Release();

        EXPECT_LT(elapsed, std::chrono::seconds(2));
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(server.requests().size(), before + 1) << "nothing more is asked";
        EXPECT_TRUE(platform.messageBox.shown.empty()) << LastBox();
        EXPECT_FALSE(form.SearchRunning);
        EXPECT_FALSE(form.SearchAbort);
        // The former rows, whose store the stopped search began to refill, are gone.
        EXPECT_EQ(form.EmiStringGrid1->RowCount(), 2);
        EXPECT_FALSE(form.SpeedButton2->isEnabled());
        EXPECT_FALSE(form.SpeedButton4->isEnabled());
        EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "0");
    }
    // Opened again, the window searches as ever.
    form.show();
    SearchHoraNames();
    EXPECT_EQ(searchState.ResultKind, kGeonamesKind);
    EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "2");
    EXPECT_TRUE(platform.messageBox.shown.empty()) << LastBox();
}

// A service that does not even take the connection: the stop is heard
// during that wait too, in both ways a page is fetched (the names search
// asks afresh first after the window opened, the cadastral one by the URL
// download).
TEST_F(SearchWindow, StopButtonEndsTheSearchWhileTheConnectionIsAwaited)
{
    test::UnansweringListener silent;
    ASSERT_NE(silent.port(), 0);
    serviceCatalogue.GeographicNames = silent.baseUrl();
    serviceCatalogue.CadastralDataPages = silent.baseUrl();
    webAccess.Limits.WaitTimeoutMs = 5000;
    platform.eventPump.onPass = [] { QCoreApplication::processEvents(); };
    const struct {
        const char* source;
        int radio;
        QLineEdit* field;
    } cases[] = {{"GEONAMES", 2, form.Edit1}, {"Katastrální území/Parcely", 4, form.Edit4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        form.RadioButtons[std::size_t(c.radio)]->click();
        c.field->setText(u"Lhota"_s);
        platform.messageBox.shown.clear();
        // Well after the search began to connect; the timer fires only while events are processed.
        QTimer::singleShot(300, form.SpeedButton6, [this] { QTest::mouseClick(form.SpeedButton6, Qt::LeftButton); });
        const auto start = std::chrono::steady_clock::now();
        form.Button3->click();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_LT(elapsed, std::chrono::seconds(2));
        EXPECT_EQ(platform.messageBox.shown.size(), 1u);
        EXPECT_EQ(LastBox(), "Vyhledávání uživatelsky zrušeno");
        EXPECT_FALSE(form.SpeedButton6->isEnabled());
    }
}

// Address points by municipality and house number: the fields of the source,
// their refusals, the rows found, the reductions listed in their window, and
// the hand-over of a row.
TEST_F(SearchWindow, AddressPointsOfAMunicipalityWithTheReductionsListed)
{
    test::AddressServices services;
    services.Attributes[1] = {"12", "1", "", "Praha", "", "Libeň", "730955"};
    services.Attributes[10] = {"12", "1", "5", "Praha", "Zenklova", "Libeň", "730955"};
    services.Municipalities["730955"] = "Praha (okres Hlavní město Praha)";
    services.ServeOn(server);
    server.Serve("/iqs3/iqs.aspx", [](const test::StandInQuery& q) {
        test::StandInAnswer a;
        const std::string names = Utf8ToCp1250(q.Param("NAMES"));
        if (q.Param("group") == "3" && names == "Libeň 12")
            a.body = test::AddressGeoNamesPage(1, {{1, "LIBEŇ 12", ""}});
        else if (q.Param("group") == "2")
            a.body = test::AddressGeoNamesPage(1, {{20, "Libeň", "část obce <i>(Praha; Praha 8; Praha)</i>"}});
        else if (names == "Praha 12")
            a.body = test::AddressGeoNamesPage(400, {{10, "PRAHA 12", ""}});
        else
            a.body = test::AddressGeoNamesPage(0, {});
        return a;
    });

    form.RadioButtons[3]->click();
    EXPECT_FALSE(form.Edit1->isEnabled());
    EXPECT_FALSE(form.Edit3->isHidden());
    EXPECT_TRUE(form.Edit4->isHidden());
    form.Edit3->setText(u"Libeň"_s);
    form.FloatEdit1->setText(u"5"_s);
    form.Button3->click();
    EXPECT_EQ(LastBox(), "Pro obec lze zadat pouze číslo popisné/evidenční");
    EXPECT_TRUE(server.requests().empty());

    form.FloatEdit1->clear();
    form.FloatEdit2->setText(u"12"_s);
    // Enter in a field searches as the button does.
    QTest::keyClick(form.FloatEdit2, Qt::Key_Return);
    ASSERT_EQ(searchState.ResultKind, kAddressPointKind);
    EXPECT_EQ(searchState.Input.Municipality, "Libeň");
    EXPECT_EQ(searchState.Input.HouseNumber, "12");
    EXPECT_EQ(QStringToCp1250(form.EmiStringGrid1->ColTitles().value(0)), "Adresa");
    EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "2");
    EXPECT_EQ(Cell(0, 1), "LIBEŇ 12 ");
    EXPECT_EQ(Cell(1, 1), "obec Praha, část Libeň (okres Hlavní město Praha)");
    EXPECT_EQ(Cell(0, 2), "Zenklova 12/5");
    EXPECT_EQ(Cell(1, 2), "část obce Praha (okres Hlavní město Praha)");
    EXPECT_TRUE(form.Label7->isHidden());
    // The reduction of Praha (400 records over the limit of 100) is listed in its window.
    EXPECT_TRUE(form.Form52->isVisible());
    ASSERT_EQ(form.Form52->ListBox1->count(), 1);
    EXPECT_EQ(QStringToCp1250(form.Form52->ListBox1->item(0)->text()), "obec Praha [redukováno ze 400 záznamů]");
    form.Form52->Button1->click();
    EXPECT_FALSE(form.Form52->isVisible());
    ASSERT_TRUE(form.SpeedButton5->isEnabled());
    form.SpeedButton5->click();
    EXPECT_TRUE(form.Form52->isVisible());
    form.Form52->Button1->click();

    form.EmiStringGrid1->setCurrentCell(2, 0);
    form.SpeedButton2->click();
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0].Kind, kAddressPointKind);
    EXPECT_EQ(handedOver[0].A, test::PointX(10));
    EXPECT_EQ(handedOver[0].C, test::PointY(10));
    EXPECT_EQ(searchState.AddressPoints.Selected, 2);

    // A higher limit: nothing is reduced, and the button of the former list goes out.
    form.ComboBox2->setCurrentIndex(7);  // 300
    EXPECT_EQ(form.ReductionLimit, 300);
    server.Serve("/iqs3/iqs.aspx", std::string(test::AddressGeoNamesPage(0, {})));
    form.Button3->click();
    EXPECT_FALSE(form.SpeedButton5->isEnabled());
    EXPECT_EQ(QStringToCp1250(form.Label1->text()), "nenalezena žádná adresa");
}

// A search that gets no answer says why: a service out of reach is not
// taken for a fault of the query; only an unusable answer keeps that doubt.
TEST_F(SearchWindow, AFailedSearchSaysWhetherTheServiceWasReached)
{
    int closedPort = 0;
    {
        test::HttpStandIn gone;
        closedPort = gone.port();
    }
    test::StandInAnswer busy;
    busy.status = 503;
    busy.body = "busy";
    server.Serve("/busy/php/gazet/index.php", busy);
    server.Serve("/garbage/php/gazet/index.php", "nothing of the kind");
    const struct {
        std::string host;
        const char* message;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort),
         "Vyhledávání se nezdařilo: služba není dostupná (bez spojení).\nZkontrolujte připojení k internetu."},
        {server.baseUrl() + "/busy", "Vyhledávání se nezdařilo: služba odpověděla chybou HTTP 503."},
        {server.baseUrl() + "/garbage", "Služba vyhledávání je momentálně nedostupná nebo chybná syntaxe dotazu"},
    };
    form.RadioButtons[0]->click();
    form.Edit1->setText(u"Praha"_s);
    for (const auto& c : cases) {
        serviceCatalogue.Gazetteer = c.host;
        platform.messageBox.shown.clear();
        form.Button3->click();
        ASSERT_EQ(platform.messageBox.shown.size(), 1u) << c.host;
        EXPECT_EQ(LastBox(), c.message) << c.host;
        EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "0");
    }
}

// "Adresní body" without a street and a municipality asks for them and asks no service.
TEST_F(SearchWindow, AddressPointsWithoutStreetOrMunicipalitySayWhatIsMissing)
{
    form.RadioButtons[3]->click();
    form.FloatEdit2->setText(u"12"_s);
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_EQ(LastBox(), "Zadejte název ulice nebo obce");
    EXPECT_TRUE(server.requests().empty());
}

// A street alone: its streets of every place, listed by their place.
TEST_F(SearchWindow, StreetsOfOneNameListedByTheirPlace)
{
    server.Serve("/iqs3/iqs.aspx", std::string(test::AddressGeoNamesPage(
                                       3, {{1, "Lipová", "ulice <i>okres Kolín</i>"},
                                           {2, "Lipová", "ulice <i>okres Brno-město</i>"},
                                           {3, "Lipová", "ulice <i>okres Cheb</i>"}})));
    form.RadioButtons[3]->click();
    form.Edit2->setText(u"Lipová"_s);
    form.Button3->click();
    ASSERT_EQ(searchState.ResultKind, kAddressPointKind);
    EXPECT_EQ(Cell(1, 1), "ulice okres Brno-město");
    EXPECT_EQ(Cell(1, 2), "ulice okres Cheb");
    EXPECT_EQ(Cell(1, 3), "ulice okres Kolín");
    form.EmiStringGrid1->setCurrentCell(1, 0);
    form.SpeedButton2->click();
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0].A, test::PointX(2));  // the row moved with its store entry
}

// The area choice: "vyhledat názvy KU" lists the areas of the typed name,
// a choice names the area of the parcel search, typing drops the choice, and
// the two failures are told apart.
TEST_F(SearchWindow, AreaChoiceListNamesTheParcelSearchsArea)
{
    test::ServeCadastralAreas(server, 3);
    test::ServeParcels(server, 2, "1002");
    form.RadioButtons[4]->click();
    form.Edit4->setText(u"Lhota"_s);
    form.Button2->click();
    ASSERT_EQ(form.ComboBox4->count(), 3);
    EXPECT_TRUE(form.ComboBox4->isEnabled());
    EXPECT_EQ(form.Edit4->text(), u"Lhota 1"_s);
    EXPECT_TRUE(form.AreaChosenFromList);

    form.ComboBox4->setCurrentIndex(1);
    emit form.ComboBox4->activated(1);
    EXPECT_EQ(form.Edit4->text(), u"Lhota 2"_s);
    EXPECT_TRUE(form.AreaChosenFromList);
    form.FloatEdit3->setText(u"7"_s);
    const std::size_t before = server.requests().size();
    form.Button3->click();
    ASSERT_EQ(searchState.ResultKind, kParcelKind);
    EXPECT_EQ(QStringToCp1250(form.rsGraphicEdit1->Text()), "2");
    // The chosen code goes straight to the parcel search: no area search in between.
    const std::string first = server.requests().at(before).target;
    EXPECT_TRUE(first.starts_with("/vdp/ruian/parcely/vyhledej?")) << first;
    EXPECT_NE(first.find("ku.kod=1002"), std::string::npos) << first;

    form.Edit4->setText(u"Lhota 2 "_s);
    EXPECT_FALSE(form.AreaChosenFromList);

    server.Serve("/vdp/ruian/katastralniuzemi/vyhledej", test::CadastralResultPage(0, {}, "katastralniuzemi"));
    form.Button2->click();
    EXPECT_EQ(LastBox(), "Žádné katastrální území nebylo nalezeno");
    EXPECT_FALSE(form.ComboBox4->isEnabled());
    EXPECT_FALSE(form.AreaChosenFromList);
    ServeDrop("/vdp/ruian/katastralniuzemi/vyhledej");
    form.Button2->click();
    EXPECT_EQ(LastBox(), "Vyhledávání je momentálně nedostupné");
    EXPECT_FALSE(form.ComboBox4->isEnabled());
}

} // namespace
} // namespace zx
