#pragma once

// What the user input format editor (TForm11) does, without the window: the
// editor's choices, the sample line and the item previews, the table columns
// of a dBase input, and every change a control makes to the active format.
// The window shows this state and calls one operation per control.

#include "batch/dbf_table.h"
#include "batch/uff_file.h"
#include "batch/user_format.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zx {

inline constexpr const char* kUnassignedHint = "nepřiřazeno";
inline constexpr const char* kUndefinedHint = "neurčeno";

// Which input the editor serves.
struct EditorInput {
    std::filesystem::path file;
    bool dbf = false;
    bool csv = false;
};

class UserFormatEditor {
public:
    UserFormatEditor();

    UserFormatChoices choices;
    ItemPreviews previews;
    OneBasedArray<std::string, kUserFormatDbfItems> previewHints;
    std::string sampleLine;
    std::vector<std::string> dbfFieldNames;  // at most 100

    const EditorInput& Input() const { return input_; }
    UserInputFormat& Format() const { return userInputFormat; }

    // The window is shown for this input; a new input starts afresh.  The
    // message when a dBase input cannot be read as a table, else empty.
    std::string Show(const EditorInput& input);

    void ChooseGroup(int group);
    void ChooseSubgroup(int subgroup);
    void ChooseItemCount(int count);
    void ChooseMeaning(int item, int index);
    void ChooseHeaderLines(int index);
    void ChooseSeparator(int index);
    void ChooseBlankCount(int index);
    // Any other combo box or "Hel [WGS84] pro všechny systémy".
    void ChooseOther();
    // dBase input: item gets the table's column (1-based; 0 none).
    void AssignColumn(int item, int column);

    // "Načíst první datový řádek": the sample line and its items again.
    void ReadSampleLine();
    void PreviewSampleItems();

    ValidationResult Confirm();
    // "Zavřít" with a set format: the item map and the reading rules again.
    void Close();

    InputFormatRecord RecordToSave() const;
    // Applies a loaded record; the refusal's message, empty when taken.
    std::string Load(std::span<const unsigned char, kUffRecordSize> bytes, const std::string& programVersion);

    // The dBase input as the previews read it (its code-page choice applied).
    const DbfTable& Table() const { return table_; }
    void SetTableTranslation(bool translate);

private:
    void Unset();
    void FillItemMeaningCombos();
    void ResetDbfItems();
    void ResetFixedColumns();
    int DbfFieldCount() const { return static_cast<int>(dbfFieldNames.size()); }

    EditorInput input_;
    std::filesystem::path lastShown_;
    DbfTable table_;
    OneBasedArray<std::int32_t, kUserFormatDbfItems> savedDbfColumns_{};
};

} // namespace zx
