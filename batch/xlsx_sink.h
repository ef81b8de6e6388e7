#pragma once

// The spreadsheet output: an .xlsx workbook of one sheet, rows streamed to
// disk.  A cell that holds a plain number (coordinates, heights, map
// readings) is a numeric cell whose format shows the decimals of the text
// outputs; the first cell of a row (the point's name) and every other text
// (angles, zones, sheet designations, values marked "~" or "?") stay text,
// UTF-8 in the file.  Written beside the target and renamed over it by
// Commit, like the text files.

#include "batch/output_sink.h"

#include <memory>
#include <string>
#include <vector>

namespace zx {

class XlsxSink : public OutputSink {
public:
    XlsxSink();
    ~XlsxSink() override;
    bool Open(const std::string& target);
    void Row(const std::vector<std::string>& cells) override;  // Windows-1250 texts
    void Line(std::string_view text) override;                  // one cell
    void Raw(std::string_view) override {}
    bool Good() const override;
    bool Commit();
    void Abandon();

private:
    struct Book;
    std::unique_ptr<Book> book_;
};

// Writes the rows as a whole workbook at target (beside it first, then renamed).
bool WriteXlsxFile(const std::string& target, const std::vector<std::vector<std::string>>& rows);

} // namespace zx
