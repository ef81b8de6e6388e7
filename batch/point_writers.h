#pragma once

// Writing one converted point in the chosen output format, the header of the
// format and the lines of a rejected record.  The values are the results of
// the last conversion (zx::conversion), the point's sheet list and the
// descriptions of the record (batchRun.PointDescription, GpxDescText); the
// format and the items come from zx::conversionParams.

#include "batch/batch_run.h"
#include "batch/output_sink.h"
#include "core/reclist.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace zx {

void WriteConvertedPoint(OutputSink& sink, const SheetListArray& sheets, const std::string& name, long double Y,
                         long double X);

// The header of the format (the spreadsheet's header row too); appending writes it only for formats 1, 3 and 4
// with NoRepeatHeader off.  Sets batchRun.GpxTimeStamp for GPX output.
void WriteOutputHeader(OutputSink& sink);

// The header line of formats 1, 3, 4 (without the empty line) and the
// header cells of the spreadsheet.
std::string SeparatedHeaderLine();
std::string FixedHeaderLine();
std::vector<std::string> ExcelHeaderCells();

void WriteRejectedRecord(OutputSink& sink, const std::string& name, RejectStyle style);

// The values of one switched-on item as the line formats write them: at
// most three, kept without a heap list of their own.
enum class ValueMode { Trimmed, Fixed, Protocol };

class ItemValueList {
public:
    ItemValueList() = default;
    ItemValueList(std::initializer_list<std::string> values)
    {
        for (const std::string& v : values)
            push_back(v);
    }
    void push_back(std::string value) { values_.at(count_++) = std::move(value); }
    std::size_t size() const { return count_; }
    std::string& operator[](std::size_t k) { return values_[k]; }
    const std::string& operator[](std::size_t k) const { return values_[k]; }
    std::string* begin() { return values_.data(); }
    std::string* end() { return values_.data() + count_; }
    const std::string* begin() const { return values_.data(); }
    const std::string* end() const { return values_.data() + count_; }

private:
    std::array<std::string, 3> values_;
    std::size_t count_ = 0;
};

ItemValueList ItemValues(int item, const SheetListArray& sheets, long double Y, long double X, ValueMode mode);

// The text after a line of 80 "-" ends a protocol record.
inline constexpr const char* kRejectedText = "Neplatné vstupní hodnoty";

} // namespace zx
