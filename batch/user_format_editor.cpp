/*
 * Holds the state behind the user input format editor and applies each control's change to it.
 * Show binds the editor to an input: a dBase file is opened as a table, its field names are listed
 * and the item-to-column assignments start empty; a text file gives a sample line, cut into item
 * previews. The Choose calls change the choices and the active format, and most of them clear
 * UserFormatSet through Unset. Close rebuilds the code-to-item map only while that flag is set.
 * RecordToSave and Load move the choices and the format to and from a saved record, keeping
 * whatever the current input type fixes.
 */
#include "batch/user_format_editor.h"

#include "batch/dbf_view.h"
#include "batch/text_lines.h"
#include "batch/user_format_parser.h"
#include "core/text_encoding.h"
#include "core/whole_file.h"

#include <algorithm>

namespace zx {

UserFormatEditor::UserFormatEditor() = default;

// Close does nothing while this flag is clear, so any change made after a confirmation leaves the
// format unset until it is confirmed again.
void UserFormatEditor::Unset() { userInputFormat.UserFormatSet = false; }

std::string UserFormatEditor::Show(const EditorInput& input)
{
    std::string refusal;
    input_ = input;
    // CSV input always uses the semicolon; ChooseSeparator and Load keep it too.
    if (input.csv)
        choices.SeparatorIndex = kSeparatorSemicolon;
    if (input.dbf) {
        // A table has no data line; a text file shown before leaves none behind.
        sampleLine.clear();
        // The code-page translation is detected on every Show, but the table is reopened only for
        // a different file.
        inputDbfView.Translate = DetectDbfTranslation(input.file);
        // Showing the same file again keeps its column assignments and previews.
        if (input.file != lastShown_) {
            // On failure the field list is still rebuilt from what the table reports, and the
            // refusal is returned at the end.
            if (table_.Open(input.file, inputDbfView.Translate) != DbfOpenResult::Opened)
                refusal = "Vstupní soubor není čitelná tabulka dBase";
            dbfFieldNames.clear();
            // Only the first kDbfListedFields names are listed, and DbfFieldCount counts this
            // list, so later columns cannot be assigned.
            for (int i = 0; i < std::min(table_.FieldCount(), kDbfListedFields); ++i)
                dbfFieldNames.push_back(table_.FieldName(i));
            // For example, a table with 5 listed fields gives 5 items, unless kUserFormatDbfItems
            // is smaller.
            userInputFormat.UserFormatItemCount = std::min(DbfFieldCount(), kUserFormatDbfItems);
            FillItemMeaningCombos();
            ResetDbfItems();
            Unset();
        }
    } else if (input.file != lastShown_) {
        // A new text file starts with no items.
        userInputFormat.UserFormatItemCount = 0;
        FillItemMeaningCombos();
        Unset();
        ReadSampleLine();
        PreviewSampleItems();
    }
    // The file is remembered even when it was refused, so a second Show of it does not try to open
    // it again.
    lastShown_ = input.file;
    return refusal;
}

void UserFormatEditor::FillItemMeaningCombos()
{
    // Every item, counted from 1, loses its meaning, but only the previews past the item count are
    // cleared.
    for (int i = 1; i <= kUserFormatItems; ++i) {
        choices.MeaningIndex[i] = 0;
        userInputFormat.UserFormatItemCodes[i] = kCodeUnused;
        if (i > userInputFormat.UserFormatItemCount)
            previews[i].clear();
    }
    UpdateGeographicMandatory(userInputFormat);
}

void UserFormatEditor::ResetDbfItems()
{
    for (int i = 1; i <= kUserFormatDbfItems; ++i) {
        userInputFormat.UserFormatDbfColumns[i] = 0;
        previews[i].clear();
        previewHints[i] = kUnassignedHint;
    }
}

void UserFormatEditor::ResetFixedColumns()
{
    // With FixedFormatReady false, PreviewSampleItems stops slicing until the column bounds are
    // set again.
    userInputFormat.FixedItemStarts = {};
    userInputFormat.FixedItemEnds = {};
    userInputFormat.FixedFormatReady = false;
}

void UserFormatEditor::ChooseGroup(int group)
{
    choices.GroupIndex = group;
    // Only the plane group has subgroups; any other group forces subgroup 0.
    if (group != kGroupPlane)
        choices.SubgroupIndex = 0;
    ChooseSubgroup(choices.SubgroupIndex);
}

void UserFormatEditor::ChooseSubgroup(int subgroup)
{
    choices.SubgroupIndex = choices.GroupIndex == kGroupPlane ? subgroup : 0;
    // The GIS XY switch survives only for the plane group with the JTSK subgroup.
    if (choices.GroupIndex != kGroupPlane || choices.SubgroupIndex != kSubgroupJtsk)
        choices.GisXy = false;
    UserInputFormat& f = userInputFormat;
    f.UserFormatKind = KindOfGroup(choices.GroupIndex, choices.SubgroupIndex);
    if (input_.dbf) {
        // A dBase format gets the kind's mandatory count plus 3 items, capped by the listed fields
        // and the dBase limit. For example, 2 mandatory items and 4 fields give min(5, 4, limit) =
        // 4. Kind 0 gives no items.
        const int wanted = f.UserFormatKind > 0 ? f.UserFormatMandatoryCount[f.UserFormatKind] + 3 : 0;
        f.UserFormatItemCount = std::min({wanted, DbfFieldCount(), kUserFormatDbfItems});
    }
    FillItemMeaningCombos();
    Unset();
    // All meanings were just reset, so the column assignments go as well.
    if (input_.dbf)
        ResetDbfItems();
}

void UserFormatEditor::ChooseItemCount(int count)
{
    // The count is clamped to 0..kUserFormatItems. Items above it lose their meaning, code and
    // preview.
    userInputFormat.UserFormatItemCount = std::clamp(count, 0, kUserFormatItems);
    for (int i = userInputFormat.UserFormatItemCount + 1; i <= kUserFormatItems; ++i) {
        choices.MeaningIndex[i] = 0;
        userInputFormat.UserFormatItemCodes[i] = kCodeUnused;
        previews[i].clear();
    }
    UpdateGeographicMandatory(userInputFormat);
    Unset();
    PreviewSampleItems();
    // The item set changed, so the fixed column bounds no longer apply.
    ResetFixedColumns();
}

void UserFormatEditor::ChooseMeaning(int item, int index)
{
    const MeaningList& list = MeaningsOfKind(userInputFormat.UserFormatKind);
    // An item or meaning index out of range is ignored and leaves the format set.
    if (item < 1 || item > kUserFormatItems || index < 0 || index >= static_cast<int>(list.codes.size()))
        return;
    choices.MeaningIndex[item] = index;
    userInputFormat.UserFormatItemCodes[item] = list.codes[index];
    UpdateGeographicMandatory(userInputFormat);
    // Choosing the first entry of the list for a dBase item also drops its column.
    if (input_.dbf && item <= kUserFormatDbfItems && index == 0) {
        userInputFormat.UserFormatDbfColumns[item] = 0;
        previews[item].clear();
        previewHints[item] = kUnassignedHint;
    }
    Unset();
    userInputFormat.FixedFormatReady = false;
}

void UserFormatEditor::ChooseHeaderLines(int index)
{
    // The header index picks which line of the file is the sample, so the sample is read again.
    choices.HeaderIndex = index;
    Unset();
    ReadSampleLine();
    PreviewSampleItems();
}

void UserFormatEditor::ChooseSeparator(int index)
{
    // CSV input ignores the chosen index.
    choices.SeparatorIndex = input_.csv ? kSeparatorSemicolon : index;
    // Fixed-width reading applies only to text input.
    userInputFormat.UserFormatFixed = !input_.dbf && choices.SeparatorIndex == kSeparatorFixed;
    Unset();
    PreviewSampleItems();
}

void UserFormatEditor::ChooseBlankCount(int index)
{
    choices.BlankCountIndex = index;
    Unset();
    PreviewSampleItems();
}

void UserFormatEditor::ChooseOther() { Unset(); }

void UserFormatEditor::AssignColumn(int item, int column)
{
    // Items run from 1 to kUserFormatDbfItems and columns from 0 to the listed field count, where
    // 0 clears the assignment. The preview is the value of the table's first record.
    if (item < 1 || item > kUserFormatDbfItems || column < 0 || column > DbfFieldCount())
        return;
    userInputFormat.UserFormatDbfColumns[item] = column;
    previews[item] = column > 0 ? table_.ValueAt(0, column - 1) : std::string();
    previewHints[item] = column > 0 ? dbfFieldNames[column - 1] : std::string(kUnassignedHint);
    Unset();
}

void UserFormatEditor::SetTableTranslation(bool translate)
{
    // Only the previews of assigned columns are read again; the hints stay, since field names do
    // not depend on the translation.
    inputDbfView.Translate = translate;
    table_.SetTranslation(translate);
    for (int i = 1; i <= kUserFormatDbfItems; ++i) {
        const int column = userInputFormat.UserFormatDbfColumns[i];
        if (column > 0 && column <= DbfFieldCount())
            previews[i] = table_.ValueAt(0, column - 1);
    }
}

void UserFormatEditor::ReadSampleLine()
{
    sampleLine.clear();
    // Tables and an empty path give no sample line.
    if (input_.dbf || input_.file.empty())
        return;
    // The sample is one of the first lines: the head of the file serves, however
    // large the file is.
    std::string text;
    // At most 1 << 20 bytes are read, then converted to Windows-1250.
    ReadFileUpTo(input_.file, 1u << 20, text);
    text = TextInputToCp1250(text);
    // A shorter file gives its last line.
    const std::vector<std::string_view> lines = SplitLineFeedLines(text);
    // HeaderIndex selects the line. For example, HeaderIndex 2 on a two-line file gives index 1.
    // When the split gives no lines, the sample stays empty.
    if (!lines.empty())
        sampleLine = lines[std::min<std::size_t>(choices.HeaderIndex, lines.size() - 1)];
}

void UserFormatEditor::PreviewSampleItems()
{
    // Table previews come from AssignColumn and Load, not from a sample line.
    if (input_.dbf) {
        sampleLine.clear();
        return;
    }
    for (auto& preview : previews)
        preview.clear();
    // This works on a copy, so storing the choices here leaves the active format as it is until
    // Close.
    UserInputFormat f = userInputFormat;
    StoreUserFormatSettings(choices, f);
    // Fixed columns show their slices once the column editor confirmed them.
    if (f.UserFormatFixed && !f.FixedFormatReady)
        return;
    // Every item of the count is cut, whether it has a meaning yet or not.
    f.UserFormatLastItem = 0;
    UserFormatParser parser(f, input_.csv);
    parser.SplitUserLine(sampleLine);
    for (int i = 1; i <= f.UserFormatItemCount; ++i)
        previews[i] = parser.Fields()[i];
}

ValidationResult UserFormatEditor::Confirm()
{
    // A CSV sample with commas is refused before the format itself is checked.
    if (input_.csv && IsCommaSeparatedLine(sampleLine))
        return {kCsvNotSemicolonCode, {}, false};
    return ConfirmUserFormat(userInputFormat, choices, previews, input_.dbf);
}

void UserFormatEditor::Close()
{
    UserInputFormat& f = userInputFormat;
    if (!f.UserFormatSet)
        return;
    StoreUserFormatSettings(choices, f);
    // Tables skip the code-to-item map, since their items are read through columns.
    if (!input_.dbf) {
        // Each code gets the last item that carries it, or 0 when none does. For example, code 3
        // on items 2 and 5 maps to 5.
        for (int c = 1; c <= kUserFormatCodes; ++c) {
            f.UserFormatFieldOfCode[c] = 0;
            for (int i = 1; i <= f.UserFormatItemCount; ++i)
                if (f.UserFormatItemCodes[i] == c)
                    f.UserFormatFieldOfCode[c] = i;
        }
        CountAssignedItems(f);
    }
}

InputFormatRecord UserFormatEditor::RecordToSave() const
{
    const UserInputFormat& f = userInputFormat;
    InputFormatRecord r;
    r.Choices = choices;
    r.ItemCount = f.UserFormatItemCount;
    r.Kind = f.UserFormatKind;
    r.MandatoryCount = f.UserFormatMandatoryCount;
    r.MandatoryCodes = f.UserFormatMandatoryCodes;
    r.ItemCodes = f.UserFormatItemCodes;
    r.FixedStarts = f.FixedItemStarts;
    r.FixedEnds = f.FixedItemEnds;
    r.FixedReady = f.FixedFormatReady;
    r.FormatSet = f.UserFormatSet;
    r.IsDbf = input_.dbf;
    // Text input saves the columns of the last loaded record, so a table assignment it loaded is
    // kept in the file.
    r.DbfColumns = input_.dbf ? f.UserFormatDbfColumns : savedDbfColumns_;
    return r;
}

std::string UserFormatEditor::Load(std::span<const unsigned char, kUffRecordSize> bytes,
                                   const std::string& programVersion)
{
    // The record is checked before it is decoded; a refusal returns its message and changes
    // nothing.
    const UffCheck check = CheckInputFormatRecord(bytes, programVersion, input_.dbf);
    if (check != UffCheck::Accepted)
        return UffCheckMessage(check, programVersion);
    const InputFormatRecord r = DecodeInputFormatRecord(bytes);
    UserInputFormat& f = userInputFormat;
    const UserFormatChoices before = choices;
    choices = r.Choices;
    // A table keeps its header and separator choices. CSV keeps the semicolon and its blank-count
    // choice.
    if (input_.dbf) {
        choices.HeaderIndex = before.HeaderIndex;
        choices.SeparatorIndex = before.SeparatorIndex;
    } else if (input_.csv) {
        choices.SeparatorIndex = kSeparatorSemicolon;
        choices.BlankCountIndex = before.BlankCountIndex;
    }
    f.UserFormatKind = r.Kind;
    // For a table, the item count stays as Show or ChooseSubgroup set it from the table.
    if (!input_.dbf)
        f.UserFormatItemCount = r.ItemCount;
    // Meanings past the smaller of the current and saved item counts are reset to 0.
    for (int i = 1; i <= kUserFormatItems; ++i)
        if (i > std::min(f.UserFormatItemCount, r.ItemCount))
            choices.MeaningIndex[i] = 0;
    f.UserFormatMandatoryCount = r.MandatoryCount;
    f.UserFormatMandatoryCodes = r.MandatoryCodes;
    const MeaningList& list = MeaningsOfKind(f.UserFormatKind);
    // Codes come from the kind's meaning list. Items past the count, or a kind whose list is
    // empty, get kCodeUnused.
    for (int i = 1; i <= kUserFormatItems; ++i)
        f.UserFormatItemCodes[i] = i <= f.UserFormatItemCount && !list.codes.empty()
                                       ? list.codes[choices.MeaningIndex[i]]
                                       : kCodeUnused;
    f.FixedItemStarts = r.FixedStarts;
    f.FixedItemEnds = r.FixedEnds;
    savedDbfColumns_ = r.DbfColumns;
    f.UserFormatFixed = !input_.dbf && choices.SeparatorIndex == kSeparatorFixed;
    for (auto& preview : previews)
        preview.clear();
    if (input_.dbf) {
        // A table format is always loaded unset. A saved column is usable only within both item
        // counts and the listed fields; otherwise the item is left with the undefined hint.
        f.UserFormatSet = false;
        for (int k = 1; k <= kUserFormatDbfItems; ++k) {
            const int column = r.DbfColumns[k];
            const bool usable = k <= f.UserFormatItemCount && column > 0 && column <= DbfFieldCount() &&
                                k <= r.ItemCount;
            f.UserFormatDbfColumns[k] = usable ? column : 0;
            previews[k] = usable ? table_.ValueAt(0, column - 1) : std::string();
            previewHints[k] = usable ? dbfFieldNames[column - 1] : std::string(kUndefinedHint);
        }
    } else {
        f.FixedFormatReady = r.FixedReady;
        f.UserFormatSet = r.FormatSet;
        ReadSampleLine();
        PreviewSampleItems();
        // A format saved while set is set again: with its item map, as its confirmation left it.
        if (f.UserFormatSet) {
            // Before the reconfirmation, the UTM and ETRS-TM kinds get 2 mandatory items.
            f.UserFormatMandatoryCount[kFormatUtm] = 2;
            f.UserFormatMandatoryCount[kFormatEtrsTm] = 2;
            f.UserFormatSet = false;
            ConfirmUserFormat(f, choices, previews, false);
        }
    }
    // The reconfirmation's result is not reported; only the record check can refuse.
    return {};
}

} // namespace zx
