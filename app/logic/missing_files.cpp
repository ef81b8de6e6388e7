/*
 * Returns empty for a usable file, a fixed Ident.bin text naming programDir, and otherwise the
 * terrain grid's own reason.
 */
#include "app/logic/missing_files.h"

#include "terrain/srtm_missing.h"

namespace zx {

std::string MissingFileReason(ProgramFile file, bool present, const std::string& programDir)
{
    if (present)
        return {};
    if (file == ProgramFile::IdentBin)
        return std::string("Nedostupné: chybí databáze identických bodů Ident.bin.\nUložte ji do složky programu ") +
               programDir + ".\nJejí formát popisuje soubor README.md programu.";
    return SrtmGridMissingReason(programDir);
}

} // namespace zx
