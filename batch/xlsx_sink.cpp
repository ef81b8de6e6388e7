#include "batch/xlsx_sink.h"

#include "core/text_conversion.h"
#include "core/whole_file.h"

#include <filesystem>
#include <xlsxwriter.h>

namespace zx {

struct XlsxSink::Book {
    std::string target, part;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_row_t row = 0;
    bool ok = true;
};

XlsxSink::XlsxSink() = default;

XlsxSink::~XlsxSink() { Abandon(); }

bool XlsxSink::Open(const std::string& target)
{
    Abandon();
    auto book = std::make_unique<Book>();
    book->target = target;
    book->part = PartFileName(target);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    book->workbook = workbook_new_opt(book->part.c_str(), &options);
    if (!book->workbook)
        return false;
    book->sheet = workbook_add_worksheet(book->workbook, nullptr);
    if (!book->sheet) {
        workbook_close(book->workbook);
        std::error_code ignored;
        std::filesystem::remove(book->part, ignored);
        return false;
    }
    book_ = std::move(book);
    return true;
}

void XlsxSink::Row(const std::vector<std::string>& cells)
{
    if (!book_)
        return;
    for (std::size_t col = 0; col < cells.size() && col < LXW_COL_MAX; ++col) {
        if (cells[col].empty())
            continue;
        const std::string text = Cp1250ToUtf8(cells[col]);
        if (worksheet_write_string(book_->sheet, book_->row, static_cast<lxw_col_t>(col), text.c_str(), nullptr) !=
            LXW_NO_ERROR)
            book_->ok = false;
    }
    ++book_->row;
}

void XlsxSink::Line(std::string_view text) { Row({std::string(text)}); }

bool XlsxSink::Good() const { return book_ && book_->ok; }

bool XlsxSink::Commit()
{
    if (!book_)
        return false;
    bool ok = book_->ok && workbook_close(book_->workbook) == LXW_NO_ERROR;
    book_->workbook = nullptr;
    ok = ok && PutPartInPlace(book_->part, book_->target);
    if (!ok) {
        Abandon();
        return false;
    }
    book_.reset();
    return true;
}

void XlsxSink::Abandon()
{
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
    return sink.Commit();
}

} // namespace zx
