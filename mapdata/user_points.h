#pragma once

// The registered user points: the basic editable layer of the user map.
// Records 1..UserPointCount are valid; the arrays are fixed, never grown.

#include "core/one_based_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace zx {

inline constexpr int kUserPointCapacity = 10000;

struct JTSKUser {
    long double Latitude = 0.0L;   // WGS84, degrees
    long double Longitude = 0.0L;
    long double X = 0.0L;          // S-JTSK, m
    long double Y = 0.0L;
    long double Height = 0.0L;     // Bpv, m; 0 = none
    std::string Name;
    std::string Description;
    std::string ExtraDescription;
    std::int32_t ScreenX = 0;      // written by every redraw of the user map
    std::int32_t ScreenY = 0;
    std::string LatitudeText;
    std::string LongitudeText;
    std::string YText;
    std::string XText;
    std::string EtrsLatitudeText;
    std::string EtrsLongitudeText;
    bool Active = true;
    std::int32_t ShapeNumber = 0;
    std::int32_t ShapePart = 0;
    bool operator==(const JTSKUser&) const = default;
};

struct UserPointLink {
    std::int32_t Previous = 0;
    std::int32_t Next = 0;
    bool operator==(const UserPointLink&) const = default;
};

struct PendingPoint {
    long double Latitude = 0.0L, Longitude = 0.0L;  // WGS84
    long double Y = 0.0L, X = 0.0L;
    long double EtrsLatitude = 0.0L, EtrsLongitude = 0.0L;
    bool operator==(const PendingPoint&) const = default;
};

struct UserPointStore {
    OneBasedArray<JTSKUser, kUserPointCapacity> UserPoints{};
    std::int32_t UserPointCount = 0;
    // List position → record number, 0-based positions.
    std::array<std::int32_t, kUserPointCapacity> UserPointOrder{};
    OneBasedArray<UserPointLink, kUserPointCapacity> UserPointLinks{};
    PendingPoint PendingUserPoint{};
    std::int32_t UserPointEditMode = 1;  // 0 new, 1 edit, 2 move
    std::int32_t SelectedPointUserMap = 0;
    bool HighlightSelectedPoint = false;
    std::int32_t HighlightedUserPoint = 0;
    bool FitViewAfterChange = false;
    bool PointTableOpen = false;
    // The registered points came from a shapefile with lines.
    bool BasicLayerHasLines = false;
    bool BasicLayerFromShapefile = false;
    // The point definition dialog is active: the table cannot be opened.
    bool PointDialogActive = false;
    // Points were registered, edited, moved or deleted since the basic layer
    // was last loaded or saved: a load that would replace them asks first.
    bool ChangedSinceFile = false;
    bool operator==(const UserPointStore&) const = default;
};

extern UserPointStore userPointStore;

// Appends a point at the end of the list; false when the store is full.
bool AddUserPoint(UserPointStore& store, const JTSKUser& point);

} // namespace zx
