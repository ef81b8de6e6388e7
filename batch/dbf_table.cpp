/*
 * Opens a dBase table read-only through shapelib, after first checking its header against the
 * file's size, and hands out field values as Windows-1250 text. Open validates, opens and records
 * two code-page hints: a page named by a ".cpg" beside the table, and whether the header's
 * language-driver byte marks page 852. Text then prefers the declared page, and otherwise converts
 * from 852 only when translation is on. The table keeps a record cursor that First, Next and
 * MoveBy move and that Value and Eof read.
 */
#include "batch/dbf_table.h"

#include "core/dos_text.h"

#include <shapefil.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace zx {

namespace {

constexpr int kFileHeaderSize = 32;
constexpr int kFieldDescriptorSize = 32;
constexpr unsigned char kHeaderTerminator = 0x0D;
// Language drivers of code page 852: dBase's own and the Windows one.
constexpr int kDriverDos852Windows = 0x64;

int Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
// The top byte is shifted after widening to 64 bits, so a count of 2^31 or more stays positive.
std::int64_t Le32(const unsigned char* p)
{
    return static_cast<std::int64_t>(p[0] | (p[1] << 8) | (p[2] << 16)) | (static_cast<std::int64_t>(p[3]) << 24);
}

// The header agrees with itself and with the file's size: every field lies
// inside the record and every record inside the file.
bool HeaderIsSound(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::int64_t fileSize = in.tellg();
    in.seekg(0);
    unsigned char header[kFileHeaderSize];
    // A file of 32 bytes or fewer cannot hold the header and its terminator.
    if (fileSize < kFileHeaderSize + 1 || !in.read(reinterpret_cast<char*>(header), kFileHeaderSize))
        return false;
    // Bytes 4..7 hold the record count, 8..9 the header length and 10..11 the record length, all
    // little-endian.
    const std::int64_t records = Le32(header + 4);
    const int headerLength = Le16(header + 8);
    const int recordLength = Le16(header + 10);
    if (headerLength < kFileHeaderSize + 1 || recordLength < 1 || headerLength > fileSize)
        return false;
    // The sum is 64-bit, so a huge record count cannot wrap around and pass the check.
    if (headerLength + records * recordLength > fileSize)
        return false;
    // The descriptors that fit between the file header and the header's end: a 97-byte header
    // leaves room for (97-32)/32 = 2.
    const int descriptorRoom = (headerLength - kFileHeaderSize) / kFieldDescriptorSize;
    int used = 1;  // the deletion flag
    for (int i = 0; i < descriptorRoom; ++i) {
        unsigned char field[kFieldDescriptorSize];
        if (!in.read(reinterpret_cast<char*>(field), kFieldDescriptorSize))
            return false;
        if (field[0] == kHeaderTerminator)
            break;
        // Character fields may use the decimals byte as the high byte of their width.
        used += field[11] == 'C' ? field[16] + field[17] * 256 : field[16];
    }
    // For example, one 'C' field of width 10 gives used = 11, which fits a record length of 11 but
    // not one of 10.
    return used <= recordLength;
}

std::string TrimBlanks(std::string_view text)
{
    // Only spaces are trimmed; an all-blank value gives an empty string.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

// Owns the shapelib handle and closes it on destruction, so Close and a failed Open leave nothing
// open.
struct DbfTable::Handle {
    DBFHandle dbf = nullptr;
    ~Handle()
    {
        if (dbf)
            DBFClose(dbf);
    }
};

int ReadDbfLanguageDriver(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char header[30];
    // A file shorter than 30 bytes, or one that cannot be opened, gives -1, which matches no
    // driver.
    if (!in.read(header, sizeof header))
        return -1;
    return static_cast<unsigned char>(header[29]);
}

DbfTable::DbfTable() = default;
DbfTable::~DbfTable() = default;

DbfOpenResult DbfTable::Open(const std::filesystem::path& file, bool translate)
{
    // The previous table is closed first, so every failed Open leaves the table closed.
    Close();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return DbfOpenResult::CannotOpen;
    if (!HeaderIsSound(file))
        return DbfOpenResult::Damaged;
    auto handle = std::make_unique<Handle>();
    handle->dbf = DBFOpen(file.string().c_str(), "rb");
    if (!handle->dbf)
        return DbfOpenResult::Damaged;
    // The handle is stored only after shapelib has accepted the file.
    handle_ = std::move(handle);
    declaredPage_ = CodePageBesideTable(file);
    const int driver = ReadDbfLanguageDriver(file);
    // A declared ".cpg" page still wins over this header flag in Text.
    declaresDos852_ = driver == kDbfDriverCzechDos || driver == kDriverDos852Windows;
    translate_ = translate;
    record_ = 0;
    return DbfOpenResult::Opened;
}

void DbfTable::Close()
{
    handle_.reset();
    record_ = 0;
}

bool DbfTable::IsOpen() const { return handle_ != nullptr; }

void DbfTable::SetTranslation(bool translate) { translate_ = translate; }

int DbfTable::FieldCount() const { return handle_ ? DBFGetFieldCount(handle_->dbf) : 0; }

int DbfTable::RecordCount() const { return handle_ ? DBFGetRecordCount(handle_->dbf) : 0; }

std::string DbfTable::FieldName(int field) const
{
    if (field < 0 || field >= FieldCount())
        return {};
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    // The buffer is zeroed and one byte longer than the name length, so the name is always
    // terminated.
    DBFGetFieldInfo(handle_->dbf, field, name, nullptr, nullptr);
    return Text(name);
}

void DbfTable::First() { record_ = 0; }

void DbfTable::Next()
{
    // Stops at RecordCount, which is the position Eof reports.
    if (record_ < RecordCount())
        ++record_;
}

void DbfTable::MoveBy(int records)
{
    // The target is summed in 64 bits and clamped to 0..last, so MoveBy never reaches Eof: on 5
    // records, 3 moved by +10 gives 4 and 3 moved by -10 gives 0.
    const long long target = static_cast<long long>(record_) + records;
    const int last = RecordCount() - 1;
    record_ = static_cast<int>(target < 0 ? 0 : target > last ? (last < 0 ? 0 : last) : target);
}

bool DbfTable::Eof() const { return record_ >= RecordCount(); }

std::string DbfTable::Value(int field) const { return ValueAt(record_, field); }

std::string DbfTable::ValueAt(int record, int field) const
{
    // Reading past the records or fields, or with no table open, gives an empty string.
    if (record < 0 || record >= RecordCount() || field < 0 || field >= FieldCount())
        return {};
    const char* stored = DBFReadStringAttribute(handle_->dbf, record, field);
    // Blanks are trimmed before conversion, so padding never reaches the code-page conversion.
    return stored ? Text(TrimBlanks(stored)) : std::string();
}

std::string DbfTable::Text(std::string_view stored) const
{
    // A page named in the ".cpg" applies even when translation is switched off.
    if (declaredPage_ != DbfCodePage::Unknown)
        return DbfTextToCp1250(declaredPage_, stored);
    return translate_ && declaresDos852_ ? Cp852ToCp1250(stored) : std::string(stored);
}

} // namespace zx
