#pragma once

// Terrain heights from web services at an S-JTSK point: the national mapping
// agency's terrain model DMR 4G, the environment agency's point-height service
// IZGARD and one probe of the contour lines of the topographic database.
// A failed request, an answer with an HTTP error status, an answer without
// the value, "NoData", "none" or a value that is not a number give the height
// 0 and the text "0" (shown as "?", not determined); a caller that passes a
// WebOutcome learns whether the service was reached and its HTTP status, to
// say why.

#include "core/web_access.h"
#include "terrain/contour_analysis.h"

#include <string>
#include <string_view>

namespace zx {

inline constexpr const char* kDmr4gAnswerFile = "DRM.txt";
inline constexpr const char* kIzgardAnswerFile = "izgard.txt";

// The address of the DMR 4G identify request at S-JTSK X, Y.
std::string Dmr4gIdentifyUrl(long double x, long double y);
// The height text of an identify answer (JSON, read whole whatever its line
// ends): its "value" with a decimal comma turned into a point, or "0".
std::string ReadDmr4gAnswer(std::string_view answer);
// ok: whether the service answered, without an HTTP error.
void GetDmr4gHeight(long double& height, std::string& heightText, bool& ok, long double x, long double y,
                    WebOutcome* outcome = nullptr);
// The same with the stop button's GET (WebHttpClientAbortable): pending
// events are processed during the wait; aborted when DownloadAbort stopped
// it, or when it was not sent because another abortable GET was in progress:
// either way no further attempt may follow, and the service has not failed.
void GetDmr4gHeightAbortable(long double& height, std::string& heightText, bool& ok, bool& aborted, long double x,
                             long double y);

// The address of the IZGARD request at WGS84 latitude, longitude in degrees.
std::string IzgardUrl(long double latitude, long double longitude);
// The height text of an IZGARD answer: its first line's value after
// "Výška [m]</td><td>" up to the next "<".
std::string ReadIzgardAnswer(std::string_view answer);
void GetIzgardHeight(long double& height, std::string& heightText, long double x, long double y,
                     WebOutcome* outcome = nullptr);

// The address of one contour probe: a 1 m square at the point (Y, X in S-JTSK).
std::string ZabagedContourUrl(long double y, long double x);
// The contour height of a GetFeatureInfo answer (XML): the text of the first
// element carrying an attribute "VYSKA"; false when there is none or it is
// not a number.
bool ReadZabagedContourAnswer(std::string_view answer, long double& height);
// Height 0 when no contour passes; aborted when the user stopped the download.
void QueryZabagedContour(long double& height, bool& aborted, long double y, long double x,
                         WebOutcome* outcome = nullptr);
// One probe as the contour analysis takes it: with the reason of a failure
// and whether no connection could be made; a probe not sent (another
// abortable GET in progress) is aborted.
ContourProbe ProbeZabagedContour(long double y, long double x);

} // namespace zx
