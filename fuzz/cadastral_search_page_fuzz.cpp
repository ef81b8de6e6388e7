// The cadastral site's result and detail page readers on arbitrary bytes.

#include "online/cadastral_search.h"

#include <cstddef>
#include <cstdint>

// Reads the bytes as a result page for parcels and stops hard if any row's detail holds a slash,
// dot or double quote, then reads them again as a detail page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const zx::CadastralPage read = zx::ReadCadastralPage(page, "parcely");
    for (const zx::CadastralRow& row : read.Rows)
        for (char c : row.Detail)
            if (c == '/' || c == '.' || c == '"')
                __builtin_trap();
    long double x = 0.0L, y = 0.0L;
    std::string landType;
    zx::ReadCadastralDetail(page, x, y, landType);
    return 0;
}
