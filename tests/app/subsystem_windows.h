#pragma once

// The windows of the subsystems as a surveyor first meets them, filled from
// small fixtures: the information queries answered by a loopback stand-in,
// the local parameters from a synthetic Ident.bin, the terrain from a
// made-up height model.  Each takes a scratch folder.

#include <QWidget>

#include <filesystem>
#include <memory>

namespace zx::test {

// Every program-wide state these windows write, back at its start value.
void ResetSubsystemWindowStates();

std::unique_ptr<QWidget> CadastralInfoOfPrague(const std::filesystem::path& dir);  // TForm37
std::unique_ptr<QWidget> NatureInfoOfPrague(const std::filesystem::path& dir);     // TForm42

std::unique_ptr<QWidget> LocalParamWindowOpened(const std::filesystem::path& dir);   // TForm15
std::unique_ptr<QWidget> CheckTableComputed(const std::filesystem::path& dir);       // TForm16
std::unique_ptr<QWidget> UserFrameWindow(const std::filesystem::path& dir);          // TForm19
std::unique_ptr<QWidget> PointInfoOfListedPoints(const std::filesystem::path& dir);  // TForm20
std::unique_ptr<QWidget> SpatialAnalysisOfThreePoints(const std::filesystem::path& dir);  // TForm27
std::unique_ptr<QWidget> IdentEditorLoaded(const std::filesystem::path& dir);        // TForm32
std::unique_ptr<QWidget> SuspectPointsFound(const std::filesystem::path& dir);       // TForm33

std::unique_ptr<QWidget> ParametersWindow(const std::filesystem::path& dir);         // TForm6
std::unique_ptr<QWidget> ItemOrderOfTheParameters(const std::filesystem::path& dir); // TForm26
std::unique_ptr<QWidget> UserFormatOfATextFile(const std::filesystem::path& dir);    // TForm11
std::unique_ptr<QWidget> UserFormatOfACsvFile(const std::filesystem::path& dir);     // TForm11
std::unique_ptr<QWidget> FixedWidthColumnsOfASample(const std::filesystem::path& dir);  // TForm12
std::unique_ptr<QWidget> DbfInputPreviewed(const std::filesystem::path& dir);        // TForm35
std::unique_ptr<QWidget> ShapefileFieldChoice(const std::filesystem::path& dir);     // TForm34

std::unique_ptr<QWidget> ComputedPointInMap(const std::filesystem::path& dir);   // TForm22
std::unique_ptr<QWidget> IdenticalPointsInMap(const std::filesystem::path& dir); // TForm22
std::unique_ptr<QWidget> UserPointsMap(const std::filesystem::path& dir);        // TForm29
// With a long file name in its title and the read-out in the status bar.
std::unique_ptr<QWidget> UserPointsMapWithALongFileName(const std::filesystem::path& dir);
std::unique_ptr<QWidget> ComputedPointStyle(const std::filesystem::path& dir);   // TForm45
std::unique_ptr<QWidget> CoordinatesOfAClickedPoint(const std::filesystem::path& dir);  // TForm23
std::unique_ptr<QWidget> MapSetUpNote(const std::filesystem::path& dir);                // TForm25
std::unique_ptr<QWidget> NewPointDefinition(const std::filesystem::path& dir);          // TForm30
std::unique_ptr<QWidget> TableOfRegisteredPoints(const std::filesystem::path& dir);     // TForm31

std::unique_ptr<QWidget> ElevationOfAPoint(const std::filesystem::path& dir);  // TForm40
std::unique_ptr<QWidget> ProfileOfALine(const std::filesystem::path& dir);     // TForm49
std::unique_ptr<QWidget> StandardProfileCaption(const std::filesystem::path& dir);  // TForm51
std::unique_ptr<QWidget> HorizonComputed(const std::filesystem::path& dir);    // TForm60
std::unique_ptr<QWidget> HorizonHeightsBeingRead(const std::filesystem::path& dir);  // TForm61
std::unique_ptr<QWidget> TerrainViewOfThePoint(const std::filesystem::path& dir);    // TForm47
std::unique_ptr<QWidget> WireModelSettings(const std::filesystem::path& dir);        // TForm2

} // namespace zx::test
