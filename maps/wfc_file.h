#pragma once

// The WMS layer configuration file ".wfc": a raw 1048-byte image of the
// dialog's choice (integers little-endian, reals as 10-byte extended,
// Booleans one byte 0 or 1).  Reserved bytes are written as zeros.

#include "maps/wms_settings.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace zx {

inline constexpr std::size_t kWfcFileSize = 1048;
using WfcBuffer = std::array<std::uint8_t, kWfcFileSize>;

// What the file holds: the dialog's controls, the relief as its track-bar
// position and the four opacities in per cent.
struct WfcContents {
    bool WmsDataShown = false;
    WmsLayerStyles Styles;  // GeonamesOn: the "GEONAMES" tick as saved
    std::array<bool, 6> WmsGroupFlags{};
    std::array<bool, 12> WmsOrientationFlags{};
    int BuildingsColour = 0;
    bool BuildingsOriginalColours = true;
    bool WmsOriginalColours = false;
    bool WmsAdminLabels = true;
    long double ReliefPosition = 50.0L;  // 0..100
    bool ReliefFromSouthEast = false;
    long double ProtectedAreasOpacity = 100.0L;
    long double ThematicLayersOpacity = 100.0L;
    long double CurrentOrthoOpacity = 50.0L;
    long double OrientationOpacity = 100.0L;
    int ComparativeVariant = 1;

    bool operator==(const WfcContents&) const;
};

WfcBuffer EncodeWfc(const WfcContents& contents);

enum class WfcStatus { Ok, WrongSize, BadValue };

// Refuses a file of another size and one whose values lie outside their
// ranges (a Boolean not 0 or 1, a colour above 24 bits, a per cent or the
// relief position outside 0..100, a variant other than 1 or 2); contents is
// then left as it was.
WfcStatus DecodeWfc(std::span<const std::uint8_t> bytes, WfcContents& contents);

// The Czech message of a refused file.
std::string WfcRefusalText(WfcStatus status);

// The file a save of the chosen name writes: ".wfc" appended unless the name
// ends in exactly ".wfc".
std::filesystem::path WfcFileName(const std::filesystem::path& chosen);

} // namespace zx
