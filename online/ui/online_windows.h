#pragma once

// The windows of the information queries, created once at start, and the
// entries through which the main window and the map windows reach them.

#include <string>

namespace zx {

class TForm37;
class TForm42;

// Set by the program when it creates the windows; null until then.
extern TForm37* Form37;
extern TForm42* Form42;

// The cadastral information at the point into Form37; true when the caller
// may show the window (Form37 must exist).
bool ShowCadastralInfo(bool adminOnly, bool parcelGiven, const std::string& parcelPage, long double X, long double Y);

// The natural conditions at the point into Form42 (fromMap 0: the main
// window's point, of height pointHeight; 1: a map click, pointHeight unused);
// the caller shows the window unless it is false: no service answered (the
// user has been told) or no window.
bool QueryNatureInfo(int fromMap, long double X, long double Y, long double pointHeight);

// The tools of a click: the query, then the window shown and raised when filled;
// false when it stays closed.
bool OpenCadastralInfo(bool adminOnly, long double X, long double Y);
// The same query, the filled window then modal until it is closed.
bool OpenCadastralInfoModally(bool adminOnly, long double X, long double Y);
bool OpenNatureInfo(int fromMap, long double X, long double Y, long double pointHeight);

} // namespace zx
