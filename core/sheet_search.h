#pragma once

// Whether the conversion of a point looks for its map sheets.  A batch run
// whose output carries no sheets goes without: the sheet list keeps what it
// held, and a map-sheet input on no sheet is not reported as lying outside
// the republic.

namespace zx {

enum class SheetSearch { On, Off };

} // namespace zx
