#pragma once

// Where the writers put a converted point: text lines (Windows-1250 or UTF-8
// bytes, CR LF added) or, for the spreadsheet, rows of cells.  Files are
// written beside their target and put in its place by Commit, in one rename,
// so that the target is either the old file or the whole new one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void Line(std::string_view text) = 0;
    // One spreadsheet row; a text sink writes the cells joined by TAB.
    virtual void Row(const std::vector<std::string>& cells);
    // Raw bytes without a line end (the byte-order mark).
    virtual void Raw(std::string_view bytes) = 0;
    // False after any write error.
    virtual bool Good() const = 0;

    // A long record (the protocol's) built in place: BeginRecord gives the
    // buffer and the place in it where the record starts, EndRecord takes
    // the bytes up to end.  A sink that gathers its writes lends its own
    // buffer, so the record is not copied; the others get it through Raw.
    struct RecordSpace {
        std::vector<char>& buffer;
        std::size_t start;
    };
    virtual RecordSpace BeginRecord() { return {recordScratch_, 0}; }
    virtual void EndRecord(std::size_t end) { Raw({recordScratch_.data(), end}); }

private:
    std::vector<char> recordScratch_;
};

// In memory: tests and fuzzing.
class MemorySink : public OutputSink {
public:
    void Line(std::string_view text) override;
    void Raw(std::string_view bytes) override;
    void Row(const std::vector<std::string>& cells) override;
    bool Good() const override { return true; }
    std::string text;
    std::vector<std::vector<std::string>> rows;
};

// A sink that writes nothing (map-only output).
class NullSink : public OutputSink {
public:
    void Line(std::string_view) override {}
    void Raw(std::string_view) override {}
    void Row(const std::vector<std::string>&) override {}
    bool Good() const override { return true; }
};

// A text file written beside its target.  Opening for appending starts the
// new file with the old content (keep decides, line by line, what stays).
class TextFileSink : public OutputSink {
public:
    TextFileSink();
    ~TextFileSink() override;
    // False when the file beside the target cannot be made or the old content not read.
    bool Open(const std::string& target, bool append);
    // Appending to a GPX file: the old content without its closing "</gpx>" tag.
    bool OpenGpxForAppend(const std::string& target);
    void Line(std::string_view text) override;
    void Raw(std::string_view bytes) override;
    bool Good() const override;
    RecordSpace BeginRecord() override;
    void EndRecord(std::size_t end) override;
    // Flushes and renames over the target; false (target untouched) on any error.
    bool Commit();
    // Removes the file beside the target.
    void Abandon();

private:
    bool Start(const std::string& target, const std::string& initialContent);
    struct File;
    std::unique_ptr<File> file_;
};


} // namespace zx
