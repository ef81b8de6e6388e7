// The .cpg beside a dBase table over any bytes: the page it names, and the
// same bytes read as a stored text in every page the program reads.

#include "batch/dbf_code_page.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)zx::CodePageOfCpg(bytes);
    for (zx::DbfCodePage page : {zx::DbfCodePage::Unknown, zx::DbfCodePage::Cp1250, zx::DbfCodePage::Dos852,
                                 zx::DbfCodePage::Utf8, zx::DbfCodePage::Latin2})
        if (zx::DbfTextToCp1250(page, bytes).size() > bytes.size())
            __builtin_trap();
    return 0;
}
