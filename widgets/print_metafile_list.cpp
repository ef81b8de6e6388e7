/*
 * Keeps recorded page pictures as QByteArrays written one after another into a single QIODevice,
 * either a QBuffer or a QTemporaryFile, and remembers where each page starts. Add appends at the
 * end; GetMetafile seeks and reads one page back into a single cached picture. SetUseTempFile
 * copies the whole stream byte for byte to the other kind of device, so every stored offset stays
 * valid.
 */
#include "widgets/print_metafile_list.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QTemporaryFile>

#include <stdexcept>

namespace zx {

namespace {

QTemporaryFile* AsTempFile(QIODevice* stream) { return qobject_cast<QTemporaryFile*>(stream); }

void CopyAll(QIODevice& from, QIODevice& to)
{
    // Both devices start at 0, so the copy matches byte for byte and the offsets still hold.
    if (!from.seek(0) || !to.seek(0))
        throw std::runtime_error("page stream cannot be copied");
    constexpr qint64 kChunk = 1 << 20;
    // Bounded by the stream's size: each pass moves at least one byte.
    for (qint64 left = from.size(); left > 0;) {
        const QByteArray chunk = from.read(std::min(kChunk, left));
        // An empty read would not shrink left, so it ends the copy with an exception instead of
        // looping.
        if (chunk.isEmpty() || to.write(chunk) != chunk.size())
            throw std::runtime_error("page stream cannot be copied");
        left -= chunk.size();
    }
}

} // namespace

TMetaFileList::TMetaFileList() = default;

TMetaFileList::~TMetaFileList()
{
    // Cleared first, so destruction calls nothing back in the owner.
    OnChange = nullptr;
    Clear();
}

std::unique_ptr<QIODevice> TMetaFileList::NewStream() const
{
    if (useTempFile_) {
        // QTemporaryFile fills in the XXXXXX part, and the file is removed when the device is
        // destroyed.
        auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/TMPXXXXXX"));
        file->setAutoRemove(true);
        if (!file->open())
            throw std::runtime_error("temporary page file cannot be created");
        return file;
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

int TMetaFileList::Add(const QPicture& page)
{
    if (!stream_)
        stream_ = NewStream();
    const qint64 offset = stream_->size();
    if (!stream_->seek(offset))
        throw std::runtime_error("page stream cannot be written");
    QDataStream out(stream_.get());
    const QByteArray bytes(page.data(), static_cast<qsizetype>(page.size()));
    out << bytes;
    if (out.status() != QDataStream::Ok)
        throw std::runtime_error("page stream cannot be written");
    // The offset is recorded only after a complete write, so a failed Add leaves Count unchanged.
    // QDataStream writes a length before the bytes, and GetMetafile reads that length back.
    offsets_.push_back(offset);
    if (OnChange)
        OnChange();
    return Count() - 1;
}

const QPicture& TMetaFileList::GetMetafile(int index)
{
    // Cleared first, so a bad index yields an empty picture rather than the last page read.
    cached_ = QPicture();
    if (index < 0 || index >= Count())
        return cached_;
    if (!stream_->seek(offsets_[static_cast<std::size_t>(index)]))
        throw std::runtime_error("page stream cannot be read");
    QDataStream in(stream_.get());
    QByteArray bytes;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        throw std::runtime_error("page stream cannot be read");
    cached_.setData(bytes.constData(), static_cast<uint>(bytes.size()));
    return cached_;
}

void TMetaFileList::Clear()
{
    offsets_.clear();
    stream_.reset();  // a temporary file removes itself
    cached_ = QPicture();
    // OnChange fires even when the list was already empty.
    if (OnChange)
        OnChange();
}

void TMetaFileList::SetUseTempFile(bool value)
{
    if (value == useTempFile_)
        return;
    useTempFile_ = value;
    // Without a stream only the flag changes, and the next Add creates the new kind of device.
    if (!stream_)
        return;
    try {
        // The copy goes to a fresh device, which replaces the old one only when the copy is
        // complete.
        std::unique_ptr<QIODevice> fresh = NewStream();
        CopyAll(*stream_, *fresh);
        stream_ = std::move(fresh);
    } catch (...) {
        useTempFile_ = !value;  // the pages stay where they were
        throw;
    }
}

QString TMetaFileList::TempFileName() const
{
    const QTemporaryFile* file = AsTempFile(stream_.get());
    return file ? file->fileName() : QString();
}

} // namespace zx
