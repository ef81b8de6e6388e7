#pragma once

// The recorded pages of a print preview document, serialised one after the
// other in a single stream in memory or in a temporary file, so that only one
// page picture is alive at a time.

#include <QPicture>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace zx {

class TMetaFileList {
public:
    TMetaFileList();
    ~TMetaFileList();
    TMetaFileList(const TMetaFileList&) = delete;
    TMetaFileList& operator=(const TMetaFileList&) = delete;

    // Appends a page and returns its index.  Throws std::runtime_error when
    // the stream cannot be written.
    int Add(const QPicture& page);
    int Count() const { return static_cast<int>(offsets_.size()); }
    // The page at index, or an empty picture outside 0 .. Count() - 1.  The
    // picture belongs to the list and is overwritten by the next call.
    const QPicture& GetMetafile(int index);
    void Clear();

    bool UseTempFile() const { return useTempFile_; }
    void SetUseTempFile(bool value);
    // Name of the temporary file while one is in use, else empty.
    QString TempFileName() const;

    std::function<void()> OnChange;

private:
    std::unique_ptr<QIODevice> NewStream() const;

    std::vector<qint64> offsets_;
    std::unique_ptr<QIODevice> stream_;
    QPicture cached_;
    bool useTempFile_ = false;
};

} // namespace zx
