/*
 * Streams rows into a one-sheet .xlsx workbook through libxlsxwriter. The workbook is written to a
 * part file, which replaces the target only on a successful Commit. Open creates the Book with a
 * constant-memory workbook and its sheet. Row writes each cell either as a number with a cached
 * decimals format or as UTF-8 text, then advances the row. Commit closes the workbook and puts the
 * part in place, while Abandon closes it and deletes the part. Any failed cell write clears the
 * Book's ok flag, which makes Good false and makes Commit fail; the destructor abandons any
 * uncommitted book.
 */
#include "batch/xlsx_sink.h"

#include "core/c_format.h"
#include "core/text_conversion.h"
#include "core/whole_file.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string_view>
#include <xlsxwriter.h>

namespace zx {

namespace {

// The decimals of a plain number ("-12.345" has 3), -1 for any other text:
// marked values ("~…", "?"), angles, zones, sheet designations, names.
int PlainNumberDecimals(std::string_view text)
{
    // Only a leading minus is accepted; a "+" or a blank gives -1.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    // No digits (e.g. "-" or ".5") or more than 15 integer digits gives -1.
    if (i == digitsStart || i - digitsStart > 15)
        return -1;
    if (i == text.size())
        return 0;
    if (text[i] != '.')
        return -1;
    const std::size_t point = i++;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const std::size_t decimals = i - point - 1;
    // For "-12.345": the point is at 3, digits run to 7, so decimals = 7 - 3 - 1 = 3; "12." has no
    // decimals and gives -1.
    return i == text.size() && decimals > 0 && decimals <= 15 ? static_cast<int>(decimals) : -1;
}

} // namespace

struct XlsxSink::Book {
    std::string target, part;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_row_t row = 0;
    bool ok = true;
    // Filled lazily by NumberFormat, one format per decimals count.
    std::map<int, lxw_format*> numberFormats;  // by decimals

    // A number format showing as many decimals as the text outputs do.
    lxw_format* NumberFormat(int decimals)
    {
        // operator[] inserts a null pointer on first use, so each decimals count gets its format
        // created only once and then shared.
        lxw_format*& format = numberFormats[decimals];
        if (!format) {
            format = workbook_add_format(workbook);
            // 0 decimals gives "0" and 3 gives "0.000".
            const std::string pattern = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
            format_set_num_format(format, pattern.c_str());
        }
        return format;
    }
};

XlsxSink::XlsxSink() = default;

XlsxSink::~XlsxSink() { Abandon(); }

bool XlsxSink::Open(const std::string& target)
{
    // Any earlier book is dropped and its part file removed before a new one is started.
    Abandon();
    auto book = std::make_unique<Book>();
    book->target = target;
    book->part = PartFileName(target);
    lxw_workbook_options options{};
    // In constant-memory mode the library flushes rows as they are written, which the strictly
    // increasing row counter fits.
    options.constant_memory = LXW_TRUE;
    book->workbook = workbook_new_opt(book->part.c_str(), &options);
    if (!book->workbook)
        return false;
    book->sheet = workbook_add_worksheet(book->workbook, nullptr);
    // Without a sheet the workbook is closed and its part file removed, so book_ stays empty and
    // Good stays false.
    if (!book->sheet) {
        workbook_close(book->workbook);
        std::error_code ignored;
        std::filesystem::remove(book->part, ignored);
        return false;
    }
    // book_ is set only when both the workbook and the sheet exist.
    book_ = std::move(book);
    return true;
}

void XlsxSink::Row(const std::vector<std::string>& cells)
{
    // On an unopened sink, rows are dropped.
    if (!book_)
        return;
    // The library prints the numbers of a row with printf, here or at the next row.
    const CLocaleScope inC;
    // Cells beyond the library's column limit are dropped.
    for (std::size_t col = 0; col < cells.size() && col < LXW_COL_MAX; ++col) {
        // An empty cell is left blank but still takes its column.
        if (cells[col].empty())
            continue;
        const auto column = static_cast<lxw_col_t>(col);
        // The first cell is the point's name, whatever it looks like.
        const int decimals = col == 0 ? -1 : PlainNumberDecimals(cells[col]);
        lxw_error result;
        if (decimals >= 0) {
            // The cell's "." text read whatever the locale's decimal point is.
            double value = 0.0;
            const std::string& cell = cells[col];
            // PlainNumberDecimals has already accepted the whole text, so it consists only of
            // digits, an optional minus and one point.
            std::from_chars(cell.data(), cell.data() + cell.size(), value);
            result = worksheet_write_number(book_->sheet, book_->row, column, value, book_->NumberFormat(decimals));
        } else {
            // Cells arrive in Windows-1250, and the library takes UTF-8.
            const std::string text = Cp1250ToUtf8(cells[col]);
            result = worksheet_write_string(book_->sheet, book_->row, column, text.c_str(), nullptr);
        }
        // A failure is only remembered; later cells and rows are still written.
        if (result != LXW_NO_ERROR)
            book_->ok = false;
    }
    // The row advances even when every cell was empty or failed.
    ++book_->row;
}

// The text lands in the first column, so it is always written as text.
void XlsxSink::Line(std::string_view text) { Row({std::string(text)}); }

bool XlsxSink::Good() const { return book_ && book_->ok; }

bool XlsxSink::Commit()
{
    if (!book_)
        return false;
    const CLocaleScope inC;  // the last row's numbers are printed at the close
    bool ok = book_->ok && workbook_close(book_->workbook) == LXW_NO_ERROR;
    book_->workbook = nullptr;
    // The part replaces the target only after a successful close.
    ok = ok && PutPartInPlace(book_->part, book_->target);
    if (!ok) {
        // Abandon removes the part; the target is left as it was.
        Abandon();
        return false;
    }
    // The part has already been moved, so nothing is removed.
    book_.reset();
    return true;
}

void XlsxSink::Abandon()
{
    // Without a book this does nothing, so the destructor and Open can call it at any time.
    if (!book_)
        return;
    if (book_->workbook)
        workbook_close(book_->workbook);
    std::error_code ignored;
    std::filesystem::remove(book_->part, ignored);
    book_.reset();
}

bool WriteXlsxFile(const std::string& target, const std::vector<std::vector<std::string>>& rows)
{
    XlsxSink sink;
    if (!sink.Open(target))
        return false;
    for (const auto& row : rows)
        sink.Row(row);
    // Also false when any cell failed, because Commit checks the ok flag.
    return sink.Commit();
}

} // namespace zx
