/*
 * Shared pieces of the dBase previews: the translation decision comes from the table's language
 * driver byte, and the field list is built from the current record of an open table.
 */
#include "batch/dbf_view.h"


#include <cstdio>

namespace zx {

InputDbfView inputDbfView;

bool DetectDbfTranslation(const std::filesystem::path& file)
{
    return ReadDbfLanguageDriver(file) == kDbfDriverCzechDos;
}

std::vector<std::string> DbfFieldLines(const DbfTable& table)
{
    std::vector<std::string> lines;
    const int fields = table.FieldCount() < kDbfListedFields ? table.FieldCount() : kDbfListedFields;
    for (int i = 0; i < fields; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%6d", i + 1);
        std::string name = table.FieldName(i);
        if (name.size() < 15)
            name.append(15 - name.size(), ' ');
        // The line is the number right-aligned in six places, ten blanks, the name padded to 15 (a
        // longer name is kept whole), one blank and then the value; field 0 starts "     1".
        lines.push_back(std::string(number) + std::string(10, ' ') + name + " " + table.Value(i));
    }
    return lines;
}

} // namespace zx
