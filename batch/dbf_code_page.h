#pragma once

// The code page a ".cpg" file beside a dBase table declares.  GIS tools
// (GDAL's ogr2ogr, ArcGIS, QGIS) write one beside every table they write, in
// one of several spellings: "UTF-8", "1250", "CP1250", "ANSI 1250", "OEM 852",
// "88592", "ISO-8859-2", "LDID/31" and the like.

#include <filesystem>
#include <string>
#include <string_view>

namespace zx {

enum class DbfCodePage { Unknown, Cp1250, Dos852, Utf8, Latin2 };

// The page a .cpg text names; Unknown for any page the program does not read.
DbfCodePage CodePageOfCpg(std::string_view text);

// A text stored in the page, in the program's Windows-1250 (Unknown: as stored).
std::string DbfTextToCp1250(DbfCodePage page, std::string_view stored);

// The .cpg of the table (same folder and name, the extension in any case)
// read and recognised; Unknown when there is none or it names another page.
DbfCodePage CodePageBesideTable(const std::filesystem::path& dbfFile);

} // namespace zx
