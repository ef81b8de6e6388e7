#pragma once

// "Načíst body základní vrstvy ze souboru" and "Uložit body základní vrstvy
// do souboru" of the user map: the registered points replaced by the points
// of a GPX, OV2, WPT, LOC or shapefile, and written as GPX waypoints, a GPX
// track or G7T waypoints, new or appended.

#include "batch/shp_reader.h"

#include <filesystem>
#include <functional>
#include <string>

namespace zx {

class TForm30;
class TForm31;
class UserMapLink;

// Points changed since their file was loaded or saved (or entered and never
// saved) are given up only when the user says so: `loss` tells what would
// lose them, `go` is the caption of the button that goes on; "Storno", Esc
// and the close box keep them.
bool MayDiscardChangedPoints(const std::string& loss, const std::string& go);

struct BasicLayerFiles {
    UserMapLink* Map = nullptr;
    TForm30* PointDialog = nullptr;
    TForm31* PointTable = nullptr;
    // The folder of the last point file read or written.
    std::string Folder;
    // The question and column choice for the table beside a shapefile (TForm34).
    std::function<ShpAttributeChoice(const std::filesystem::path& dbf)> AskAttributes;

    void LoadBasicLayer();
    void SaveBasicLayer();
    // The file chosen: false (store unchanged) when it could not be read.
    bool LoadFile(const std::filesystem::path& file);
    // The save with the chooser's answers given.
    void SaveFile(std::filesystem::path file, int filterIndex);
};

} // namespace zx
