#pragma once

#include <array>
#include <string>

namespace zx {

// World Geographic Reference System texts: four letters (15° longitude band,
// 15° latitude band, 1° longitude band, 1° latitude band) followed by the
// longitude and then the latitude minutes within the degree.
// Texts[0] = 0.001′ (14 characters), [1] = 0.01′ (12), [2] = 0.1′ (10), [3] = 1′ (8).
using GeorefTexts = std::array<std::string, 4>;

// Degrees in.  Minutes are truncated, not rounded, to each precision; a
// minute value that would print as 60 belongs to the next degree.  The pole
// falls in the northernmost cell and 180° E is 180° W.  Returns false, with
// empty texts, for a latitude outside ±90°, a longitude outside ±180° or
// input that is not finite.
bool LatLonToGeoref(GeorefTexts& Texts, long double Latitude, long double Longitude);

// The south-west corner of the named cell, in degrees.  False, with the
// results untouched, when IsValidGeoref rejects the text.  Letters are read
// case-blind.
bool GeorefToLatLon(const std::string& Text, long double& Latitude, long double& Longitude);

// Only the two quadrangles over the territory are accepted (NK, PK); degree
// letters A-Q without I and O; 8, 10, 12 or 14 characters; digits from the
// fifth on; both minute values below 60.
bool IsValidGeoref(const std::string& Text);

} // namespace zx
