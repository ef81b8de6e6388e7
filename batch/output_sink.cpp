#include "batch/output_sink.h"

#include "batch/gpx_writer.h"
#include "core/whole_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zx {

void OutputSink::Row(const std::vector<std::string>& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? "\t" : "") + cells[i];
    Line(line);
}

void MemorySink::Line(std::string_view line)
{
    text.append(line);
    text += "\r\n";
}

void MemorySink::Raw(std::string_view bytes) { text.append(bytes); }

void MemorySink::Row(const std::vector<std::string>& cells) { rows.push_back(cells); }

// Lines are gathered and written in pieces: a run writes dozens of short
// lines per point.  A piece small enough to stay in the cache while it fills
// costs less than a larger one with fewer writes.
constexpr std::size_t kWriteChunk = 1 << 18;

struct TextFileSink::File {
    std::string target, part;
    std::ofstream out;
    // The gathered bytes are pending[0, used); the rest is room kept for the next ones.
    std::vector<char> pending;
    std::size_t used = 0;
    bool ok = true;

    void Append(std::string_view bytes)
    {
        if (bytes.empty())
            return;
        if (pending.size() - used < bytes.size())
            pending.resize(std::max({used + bytes.size(), 2 * pending.size(), kWriteChunk + kWriteChunk / 4}));
        std::memcpy(pending.data() + used, bytes.data(), bytes.size());
        used += bytes.size();
    }
    // Whole pieces only, the rest kept for the next: the file then grows by
    // pieces that start at multiples of their size, which the page cache
    // takes in large blocks.
    void FlushWhenFull()
    {
        if (used < kWriteChunk)
            return;
        const std::size_t whole = used - used % kWriteChunk;
        Write(whole);
        std::memmove(pending.data(), pending.data() + whole, used - whole);
        used -= whole;
    }
    void Flush()
    {
        Write(used);
        used = 0;
    }
    void Write(std::size_t size)
    {
        out.write(pending.data(), static_cast<std::streamsize>(size));
        ok = ok && static_cast<bool>(out);
    }
};

TextFileSink::TextFileSink() = default;

TextFileSink::~TextFileSink() { Abandon(); }

bool TextFileSink::Start(const std::string& target, const std::string& initialContent)
{
    Abandon();
    auto file = std::make_unique<File>();
    file->target = target;
    file->part = PartFileName(target);
    file->out.open(file->part, std::ios::binary | std::ios::trunc);
    if (!file->out)
        return false;
    file->out.write(initialContent.data(), static_cast<std::streamsize>(initialContent.size()));
    if (!file->out) {
        file->out.close();
        std::error_code ignored;
        std::filesystem::remove(file->part, ignored);
        return false;
    }
    file_ = std::move(file);
    return true;
}

bool TextFileSink::Open(const std::string& target, bool append)
{
    std::string old;
    if (append && std::filesystem::exists(target) && !ReadWholeFile(target, old))
        return false;
    return Start(target, old);
}

bool TextFileSink::OpenGpxForAppend(const std::string& target)
{
    std::string old;
    if (!ReadWholeFile(target, old))
        return false;
    // Cut the closing tag and whatever follows it on its line, keeping a
    // waypoint that shares the line with it.
    const std::size_t tag = old.rfind(kGpxClosingTag);
    if (tag != std::string::npos) {
        old.erase(tag);
        while (!old.empty() && (old.back() == ' ' || old.back() == '\t'))
            old.pop_back();
        if (!old.empty() && old.back() != '\n')
            old += "\r\n";
    }
    return Start(target, old);
}

void TextFileSink::Line(std::string_view text)
{
    if (!file_)
        return;
    file_->Append(text);
    file_->Append("\r\n");
    file_->FlushWhenFull();
}

void TextFileSink::Raw(std::string_view bytes)
{
    if (!file_)
        return;
    file_->Append(bytes);
    file_->FlushWhenFull();
}

OutputSink::RecordSpace TextFileSink::BeginRecord()
{
    if (!file_)
        return OutputSink::BeginRecord();
    return {file_->pending, file_->used};
}

void TextFileSink::EndRecord(std::size_t end)
{
    if (!file_) {
        OutputSink::EndRecord(end);
        return;
    }
    file_->used = end;
    file_->FlushWhenFull();
}

bool TextFileSink::Good() const { return file_ && file_->ok; }

bool TextFileSink::Commit()
{
    if (!file_)
        return false;
    file_->Flush();
    file_->out.flush();
    file_->ok = file_->ok && static_cast<bool>(file_->out);
    file_->out.close();
    bool ok = file_->ok && !file_->out.fail();
    ok = ok && PutPartInPlace(file_->part, file_->target);
    if (!ok) {
        Abandon();
        return false;
    }
    file_.reset();
    return true;
}

void TextFileSink::Abandon()
{
    if (!file_)
        return;
    if (file_->out.is_open())
        file_->out.close();
    std::error_code ignored;
    std::filesystem::remove(file_->part, ignored);
    file_.reset();
}

} // namespace zx
