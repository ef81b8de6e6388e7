/*
 * Holds the one shared shapefile-attribute choice and the steps of its dialog: filling the field
 * lists from the dBase table, storing a checked choice, and cancelling it.
 */
#include "mapdata/shp_dbf_choice.h"

#include "batch/dbf_view.h"

namespace zx {

ShpDbfChoice shpDbfChoice;

void DetectShpDbfCodePage(const std::string& file) { shpDbfChoice.ShpDbfTranslation = DetectDbfTranslation(file); }

DbfFieldChoiceView FillDbfFieldChoice(DbfTable& table, bool detect, bool resetChoice, int recordIndex)
{
    DbfFieldChoiceView view;
    // The table is closed first so that a new file or translation takes effect. Detection runs
    // before Open because Open reads the translation flag.
    table.Close();
    if (detect)
        DetectShpDbfCodePage(shpDbfChoice.ShpDbfFileName);
    if (resetChoice)
        shpDbfChoice.ShpDbfColumns = {};
    view.opened = table.Open(shpDbfChoice.ShpDbfFileName, shpDbfChoice.ShpDbfTranslation) == DbfOpenResult::Opened;
    if (!view.opened)
        return view;
    if (resetChoice) {
        view.choiceItems.push_back(kNoColumn);
        for (int i = 0; i < table.FieldCount(); ++i)
            view.choiceItems.push_back(table.FieldName(i));
    }
    table.First();
    table.MoveBy(recordIndex);
    view.fieldLines = DbfFieldLines(table);
    return view;
}

bool ApplyDbfFieldChoice(int name, int description, int height)
{
    // Zero may repeat, other positions may not: (2, 0, 0) and (0, 0, 0) pass, while (2, 3, 2)
    // fails.
    if ((name > 0 && (name == description || name == height)) || (description > 0 && description == height))
        return false;
    shpDbfChoice.ShpDbfColumns = {{name, description, height}};
    shpDbfChoice.ShpDbfAttributes = name > 0 || description > 0 || height > 0;
    return true;
}

void CancelDbfFieldChoice() { shpDbfChoice.ShpDbfAttributes = false; }

} // namespace zx
