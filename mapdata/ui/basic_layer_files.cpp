/*
 * Loads the basic layer's registered points from a GPX, OV2, WPT, LOC or shapefile, and saves them
 * to GPX or G7T. Loading picks the reader by format, asks before discarding unsaved changes, and
 * replaces the store. It then resets the selection and the first entry of the data layers'
 * per-layer arrays, and tells the point table, point dialog and map, each only when set. Saving
 * checks the target, asks about an existing file and about the GPX encoding, and writes through a
 * TextFileSink that commits only when every write succeeded.
 */
#include "mapdata/ui/basic_layer_files.h"

#include "batch/batch_run.h"
#include "batch/dbf_table.h"
#include "batch/prj_file.h"
#include "batch/shp_file.h"
#include "core/dialog_folder.h"
#include "core/file_choice.h"
#include "core/file_name_text.h"
#include "core/text_conversion.h"
#include "core/whole_file.h"
#include "mapdata/data_layers.h"
#include "mapdata/point_export.h"
#include "mapdata/point_files.h"
#include "mapdata/shp_import.h"
#include "mapdata/ui/point_dialog.h"
#include "mapdata/ui/point_table_window.h"
#include "mapdata/user_map_link.h"
#include "platform/clock.h"
#include "platform/file_attributes.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "widgets/busy_cursor.h"

#include <memory>
#include <string>
#include <string_view>

namespace zx {

namespace {

constexpr const char* kPointFileFilter =
    "GPS výměnný formát (*.gpx)|*.gpx|TomTom POI formát (*.ov2)|*.ov2|OziExplorer waypoints (*.wpt)|*.wpt|"
    "Geocache waypoint (*.loc)|*.loc|ESRI Shape Point/Poly/Line (*.shp)|*.shp";
constexpr const char* kInUseMessage = "Výstupní soubor je používán jiným programem";
// What becomes of the user's points when a file brings none to replace them.
constexpr std::string_view kPointsKept = "body základní vrstvy zůstaly beze změny";

constexpr const char* kCaptionOfFile = "Prostorová definice uživatelských bodů - soubor ";

bool MayReplaceChangedPoints(const std::filesystem::path& file)
{
    return MayDiscardChangedPoints("Načtením souboru " + FileNameShown(file) + " budou změny ztraceny.", "Načíst");
}

// The GPX export leaves out the points marked "neplatný bod".
bool EveryPointActive(const UserPointStore& store)
{
    for (int r = 1; r <= store.UserPointCount; ++r)
        if (!store.UserPoints[static_cast<std::size_t>(r)].Active)
            return false;
    return true;
}

// Upper-cases a..z only, which is enough for comparing extensions.
std::string Upper(const std::string& s)
{
    std::string u = s;
    for (char& c : u)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return u;
}

// The shapefile into the store; false with the message shown when it is refused.
bool ImportShapefile(const std::filesystem::path& file, const BasicLayerFiles& files, int& recordsRead)
{
    ShpFile shp;
    switch (ReadShapefile(file, shp)) {
    case ShpReadResult::CannotOpen:
        platform::ShowErrorMessage("Soubor " + FileNameShown(file) + " nelze otevřít");
        return false;
    case ShpReadResult::NotShapefile:
        platform::ShowErrorMessage("Vstupní soubor není ve formátu SHP");
        return false;
    case ShpReadResult::Damaged:
        platform::ShowErrorMessage("Soubor SHP je poškozen (záznamy neodpovídají své délce); body nebyly načteny");
        return false;
    case ShpReadResult::Read:
        break;
    }
    // Its coordinates are taken as S-JTSK: a file in another system would leave no point in the republic's
    // bounds and empty the store.
    const std::string foreign = ForeignSystemMessage(PrjBesideShapefile(file), "body nebyly načteny");
    if (!foreign.empty()) {
        platform::ShowErrorMessage(foreign);
        return false;
    }
    // Nor is its table asked about when no point of it can be taken.
    const std::string none = ShpWithoutUsableVertexMessage(shp, kPointsKept);
    if (!none.empty()) {
        platform::ShowErrorMessage(none);
        return false;
    }
    // The table is asked about only when a .dbf lies beside the file and a callback is set;
    // otherwise the default-constructed choice is used.
    ShpAttributeChoice choice;
    const std::filesystem::path dbf = ShpDbfFileName(file);
    DbfTable table;
    if (!dbf.empty() && files.AskAttributes) {
        choice = files.AskAttributes(dbf);
        // A table that will not open does not stop the import: the points come in without its
        // columns.
        if (choice.wanted && table.Open(dbf, choice.translate) != DbfOpenResult::Opened) {
            platform::ShowErrorMessage("Tabulku " + FileNameShown(dbf) + " nelze načíst; body jsou načteny bez jejích údajů");
            choice.wanted = false;
        }
    }
    // A usable vertex was already found, so 0 here means that no shape fitted, and the store is
    // left untouched.
    if (ImportShpPoints(userPointStore, shp, choice, choice.wanted ? &table : nullptr, recordsRead) == 0) {
        platform::ShowErrorMessage("Žádný tvar vstupního souboru SHP se nevejde do " + std::to_string(kUserPointCapacity) +
                                   " bodů základní vrstvy; " + std::string(kPointsKept));
        return false;
    }
    userPointStore.BasicLayerFromShapefile = true;
    return true;
}

} // namespace

// Returns true without asking when nothing changed since the file or the store is empty. Storno is
// both the default and the cancel button, so only an explicit choice of the first button returns
// true.
bool MayDiscardChangedPoints(const std::string& loss, const std::string& go)
{
    if (!userPointStore.ChangedSinceFile || userPointStore.UserPointCount == 0)
        return true;
    platform::MessageBoxRequest request;
    request.icon = platform::MessageIcon::Exclamation;
    request.title = "Upozornění";
    request.text = "Body základní vrstvy byly od posledního uložení nebo načtení změněny.\n" + loss;
    request.buttons = {go, "Storno"};
    request.defaultButton = 1;
    request.cancelButton = 1;
    return platform::ShowMessageBox(request) == 0;
}

void BasicLayerFiles::LoadBasicLayer()
{
    platform::FileDialogRequest request;
    request.title = "Vstupní datový soubor (GPX, OV2, WPT, LOC, SHP)";
    request.filter = kPointFileFilter;
    request.initialFolder = DialogStartFolder(Folder);
    std::filesystem::path file;
    if (!ChooseFile(request, file))
        return;
    // The folder is remembered before loading, even if the load is then refused.
    Folder = FolderOf(file);
    LoadFile(file);
}

bool BasicLayerFiles::LoadFile(const std::filesystem::path& file)
{
    UserPointStore& store = userPointStore;
    DataLayers& layers = dataLayers;
    const PointFileFormat format = PointFileFormatOf(file);
    if (format == PointFileFormat::Other) {
        platform::ShowErrorMessage("Vstupní soubor není v žádném z formátů GPX, OV2, WPT, LOC a SHP");
        return false;
    }
    // The unsaved-changes question comes after the format check, so an unknown file never prompts.
    if (!MayReplaceChangedPoints(file))
        return false;
    int recordsRead = 0;
    // A shapefile has no track: the length of an earlier track goes with its points.
    bool isTrack = false;
    long double routeLength = 0.0L;
    {
        // The busy cursor covers only reading and import, and the early returns inside release it
        // too.
        const BusyCursor busy;
        if (format == PointFileFormat::Shp) {
            if (!ImportShapefile(file, *this, recordsRead))
                return false;
        } else {
            PointFileContent content;
            std::string message;
            if (!ReadPointFile(file, format, content, message)) {
                platform::ShowErrorMessage(message);
                return false;
            }
            // A file without usable points is refused before the store is touched, so the user's
            // points stay.
            const std::string none = NoUsablePointMessage(content, kPointsKept);
            if (!none.empty()) {
                platform::ShowErrorMessage(none);
                return false;
            }
            // The shapefile flags are cleared only here. For a shapefile, ImportShpPoints sets the
            // lines flag and ImportShapefile sets the source flag.
            store.BasicLayerHasLines = false;
            store.BasicLayerFromShapefile = false;
            ImportFilePoints(store, content, format == PointFileFormat::Gpx);
            recordsRead = static_cast<int>(content.Points.size());
            isTrack = content.IsTrack;
            routeLength = isTrack ? TrackLength(content) : 0.0L;
            if (!content.Damage.empty())
                platform::ShowOkMessage(platform::MessageIcon::Exclamation, "Upozornění", content.Damage);
        }
    }
    // The store now holds new points, so highlight and selection are reset: old record numbers no
    // longer name the same points.
    const int count = store.UserPointCount;
    store.HighlightedUserPoint = 0;
    store.SelectedPointUserMap = 0;
    store.HighlightSelectedPoint = true;
    layers.BasicLayerHasPoints = count > 0;
    layers.UserLayerHasTrack[0] = isTrack;
    layers.UserLayerRouteLength[0] = routeLength;
    // Shapes are drawn only for a shapefile with lines; the other formats clear the lines flag
    // above.
    layers.UserLayerHasShapes[0] = store.BasicLayerHasLines && store.BasicLayerFromShapefile;
    layers.UserLayerFiles[0] = file.string();
    layers.UserLayerLegends[0].clear();
    layers.BasicLayerVisible = true;
    // Freshly loaded points count as saved, so a following load does not ask.
    store.ChangedSinceFile = false;
    if (PointTable)
        PointTable->StoreReplaced();
    if (PointDialog)
        PointDialog->close();
    if (Map) {
        Map->ResetTransientState();
        Map->SetUserMapCaption(kCaptionOfFile + FileNameShown(file));
        // Shows the points held out of those read: "načteno 80 z 100" when 20 were left out.
        Map->SetLoadedFileStatus("      načteno " + std::to_string(count) + " z " + std::to_string(recordsRead));
        Map->PointListChanged();
        Map->InitViewUserMap(count == 0);
        Map->RefreshUserMap();
    }
    return true;
}

void BasicLayerFiles::SaveBasicLayer()
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Výstupní GPX/G7T soubor";
    // SaveFile asks about an existing file: replace, append or cancel.
    request.confirmOverwrite = false;
    request.filter = "GPS výměnný formát (*.gpx)|*.gpx|GPS výměnný formát - trackpoint (*.gpx)|*.gpx|"
                     "G7T soubory (*.g7t)|*.g7t";
    request.initialFolder = DialogStartFolder(Folder);
    std::filesystem::path file;
    if (!ChooseFile(request, file))
        return;
    Folder = FolderOf(file);
    // chosenFilterIndex, when set, is the filter picked in the dialog: 1 is GPX waypoints, 2 GPX
    // track points, 3 G7T.
    SaveFile(file, request.chosenFilterIndex > 0 ? request.chosenFilterIndex : request.filterIndex);
}

void BasicLayerFiles::SaveFile(std::filesystem::path file, int filterIndex)
{
    // A name without .gpx or .g7t gets the extension of the chosen filter: "body.txt" with filter
    // 3 becomes "body.txt.g7t". A typed extension wins, so "body.gpx" with filter 3 is written as
    // GPX waypoints.
    std::string ext = Upper(file.extension().string());
    if (ext != ".GPX" && ext != ".G7T") {
        file += filterIndex == 3 ? ".g7t" : ".gpx";
        ext = filterIndex == 3 ? ".G7T" : ".GPX";
    }
    const bool asTrack = filterIndex == 2;
    const bool gpx = ext == ".GPX";
    const std::string name = file.string();
    // Refused while the batch holds this file as its single result file.
    if (SameFile(name, batchRun.SingleResultFile)) {
        platform::ShowErrorMessage("Výstupní soubor je otevřen pro nedávkové uložení");
        return;
    }
    bool append = false;
    if (std::filesystem::exists(file)) {
        // An existing file must be writable, and the answer then chooses replace, append or
        // cancel.
        if (platform::IsReadOnly(file)) {
            platform::ShowErrorMessage(kReadOnlyTargetMessage);
            return;
        }
        const Overwrite answer = AskOverwrite(name, false);
        if (answer == Overwrite::Cancel)
            return;
        append = answer == Overwrite::Append;
    }
    if (gpx) {
        if (append) {
            // Appending keeps the encoding the file already has, so the added points match it.
            batchRun.GpxEncoding = GpxEncodingOfFile(name);
        } else {
            // Here a question closed without a choice means UTF-8, not the
            // previous choice as in the batch.
            batchRun.GpxEncoding = AskGpxEncoding(2);
        }
    }
    TextFileSink sink;
    // Appending to GPX uses its own open; G7T appends as plain text.
    const bool opened = gpx && append ? sink.OpenGpxForAppend(name) : sink.Open(name, append);
    if (!opened) {
        platform::ShowErrorMessage(kInUseMessage);
        return;
    }
    const UtcTime time = UtcTimeOf(platform::UnixTime());
    if (gpx)
        WriteUserPointsGpx(sink, userPointStore, batchRun.GpxEncoding == 1 ? GpxEncodingKind::Cp1250 : GpxEncodingKind::Utf8,
                           asTrack, append, time);
    else
        WriteUserPointsG7t(sink, userPointStore, append, time);
    // The sink commits only after every write succeeded; otherwise it is abandoned. Either failure
    // gives the in-use message.
    const bool written = sink.Good() ? sink.Commit() : (sink.Abandon(), false);
    if (!written) {
        platform::ShowErrorMessage(kInUseMessage);
        return;
    }
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", "Body uloženy do souboru " + FileNameShown(file));
    // The points count as saved only in a file the map can load them all
    // back from; after a G7T export or a GPX without the invalid points a
    // load still asks before replacing them.
    if (gpx && EveryPointActive(userPointStore))
        userPointStore.ChangedSinceFile = false;
    // A G7T file is an export for the GPS: the map cannot load it back, so it
    // does not become the basic layer's file.
    if (!gpx)
        return;
    // A GPX file becomes the basic layer's file and names the map caption. The map is redrawn only
    // while the legend is shown.
    dataLayers.UserLayerFiles[0] = name;
    if (Map) {
        Map->SetUserMapCaption(kCaptionOfFile + FileNameShown(file));
        if (dataLayers.LayerLegendShown)
            Map->RefreshUserMap();
    }
}

} // namespace zx
