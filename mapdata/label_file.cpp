/*
 * Converts up to kLabelCapacity user labels to and from one fixed-size binary record, the .zml
 * label file. Each label field has its own block at a fixed offset, and label i uses slot i - 1 in
 * every block. Integers are 4 bytes with the least significant byte first. Coordinates are 10-byte
 * encoded reals, and strings are a length byte followed by up to 60 characters. EncodeLabelFile
 * and DecodeLabelFile work on memory only; SaveLabelFile and LoadLabelFile add the whole-file
 * write and read.
 */
#include "mapdata/label_file.h"

#include "core/extended_codec.h"
#include "core/whole_file.h"
#include "platform/file_attributes.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zx {

namespace {

// The gaps between offsets give the slot counts: 200 bytes of PixelX are 50 four-byte ints, 500
// bytes of AnchorX are 50 ten-byte reals, and the flag blocks are 50 bytes each.
constexpr std::size_t kCountAt = 0;
constexpr std::size_t kPixelXAt = 4;
constexpr std::size_t kPixelYAt = 204;
constexpr std::size_t kAnchorXAt = 404;
constexpr std::size_t kAnchorYAt = 904;
constexpr std::size_t kAnchoredAt = 1404;
constexpr std::size_t kVisibleAt = 1454;
constexpr std::size_t kTextAt = 1504;
constexpr std::size_t kFontAt = 4556;
constexpr std::size_t kBackgroundAt = 8956;
constexpr std::size_t kTransparentAt = 9156;

// A string slot is one length byte and room for 60 characters; bytes past the length are left as
// they were, zero in an encoded record.
constexpr std::size_t kStringSize = 61;  // length byte and 60 characters
constexpr std::size_t kMaxStringLength = 60;
// A font entry is 88 bytes. Its name is a 61-byte string at offset 12 that ends at 72, and the
// pitch byte follows at 73.
constexpr std::size_t kFontSize = 88;
// Within a font entry.
constexpr std::size_t kCharsetAt = 0;
constexpr std::size_t kColourAt = 4;
constexpr std::size_t kHeightAt = 8;
constexpr std::size_t kNameAt = 12;
constexpr std::size_t kPitchAt = 73;
constexpr std::size_t kPixelsPerInchAt = 76;
constexpr std::size_t kPointSizeAt = 80;
constexpr std::size_t kStyleAt = 84;

// Least significant byte first: 0x01020304 is stored as 04 03 02 01.
void PutInt(std::uint8_t* at, std::uint32_t value)
{
    for (int b = 0; b < 4; ++b)
        at[b] = static_cast<std::uint8_t>(value >> (8 * b));
}

std::uint32_t GetInt(const std::uint8_t* at)
{
    std::uint32_t value = 0;
    for (int b = 0; b < 4; ++b)
        value |= static_cast<std::uint32_t>(at[b]) << (8 * b);
    return value;
}

void PutString(std::uint8_t* at, const std::string& text)
{
    const std::size_t n = std::min(text.size(), kMaxStringLength);
    at[0] = static_cast<std::uint8_t>(n);
    std::memcpy(at + 1, text.data(), n);
}

// The length byte is trusted here. DecodeLabelFile first checks it with StringLengthsFit, so the
// read stays inside the 61-byte slot.
std::string GetString(const std::uint8_t* at) { return std::string(reinterpret_cast<const char*>(at + 1), at[0]); }

// Labels are numbered from 1 and slots from 0.
std::size_t Slot(int i) { return static_cast<std::size_t>(i - 1); }

void PutFont(std::uint8_t* at, const FontStruct& f)
{
    at[kCharsetAt] = f.Charset;
    PutInt(at + kColourAt, f.Colour);
    // Signed fields go through uint32 and back to int32 in GetFont, so negative heights and sizes
    // survive the round trip.
    PutInt(at + kHeightAt, static_cast<std::uint32_t>(f.Height));
    PutString(at + kNameAt, f.Name);
    at[kPitchAt] = f.Pitch;
    PutInt(at + kPixelsPerInchAt, static_cast<std::uint32_t>(f.PixelsPerInch));
    PutInt(at + kPointSizeAt, static_cast<std::uint32_t>(f.Size));
    at[kStyleAt] = f.Style;
}

FontStruct GetFont(const std::uint8_t* at)
{
    FontStruct f;
    f.Charset = at[kCharsetAt];
    f.Colour = GetInt(at + kColourAt);
    f.Height = static_cast<std::int32_t>(GetInt(at + kHeightAt));
    f.Name = GetString(at + kNameAt);
    f.Pitch = at[kPitchAt];
    f.PixelsPerInch = static_cast<std::int32_t>(GetInt(at + kPixelsPerInchAt));
    f.Size = static_cast<std::int32_t>(GetInt(at + kPointSizeAt));
    f.Style = at[kStyleAt];
    return f;
}

// Every length byte of slots 1..count within 60.
bool StringLengthsFit(const std::uint8_t* data, int count)
{
    for (int i = 1; i <= count; ++i) {
        if (data[kTextAt + kStringSize * Slot(i)] > kMaxStringLength ||
            data[kFontAt + kFontSize * Slot(i) + kNameAt] > kMaxStringLength)
            return false;
    }
    return true;
}

} // namespace

LabelFileRecord EncodeLabelFile(const TextParam2& labels, int count, bool onlyVisible)
{
    // The record starts zero-filled, so slots past the last stored label and unused string bytes
    // stay zero.
    LabelFileRecord r{};
    std::uint8_t* d = r.data();
    int n = 0;
    // The count argument is capped at the capacity, and the label arrays are indexed from 1.
    for (int i = 1; i <= std::min(count, kLabelCapacity); ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Hidden labels are skipped and later ones move down. For example, with labels 1..3 and
        // label 2 hidden, label 3 is stored in the second slot and the count is 2.
        if (onlyVisible && !labels.Visible[k])
            continue;
        const std::size_t s = Slot(++n);
        PutInt(d + kPixelXAt + 4 * s, static_cast<std::uint32_t>(labels.PixelX[k]));
        PutInt(d + kPixelYAt + 4 * s, static_cast<std::uint32_t>(labels.PixelY[k]));
        const Extended10 x = EncodeExtended(labels.AnchorX[k]);
        const Extended10 y = EncodeExtended(labels.AnchorY[k]);
        std::memcpy(d + kAnchorXAt + 10 * s, x.data(), x.size());
        std::memcpy(d + kAnchorYAt + 10 * s, y.data(), y.size());
        d[kAnchoredAt + s] = labels.Anchored[k] ? 1 : 0;
        d[kVisibleAt + s] = labels.Visible[k] ? 1 : 0;
        PutString(d + kTextAt + kStringSize * s, labels.Text[k]);
        PutFont(d + kFontAt + kFontSize * s, labels.Font[k]);
        PutInt(d + kBackgroundAt + 4 * s, labels.Background[k]);
        d[kTransparentAt + s] = labels.Transparent[k] ? 1 : 0;
    }
    // The stored count is the number of labels actually written, not the count argument.
    PutInt(d + kCountAt, static_cast<std::uint32_t>(n));
    return r;
}

bool DecodeLabelFile(const std::uint8_t* data, std::size_t size, TextParam2& labels, std::string& message)
{
    if (size != kLabelFileSize) {
        message = "Soubor není souborem uživatelských popisů (chybná délka souboru)";
        return false;
    }
    // The count is read unsigned and cast to signed, so a value with its top bit set becomes
    // negative and fails the range check.
    const auto count = static_cast<std::int32_t>(GetInt(data + kCountAt));
    if (count < 0 || count > kLabelCapacity) {
        message = "Soubor uživatelských popisů je poškozen (počet popisů mimo rozsah 0 - 50)";
        return false;
    }
    if (!StringLengthsFit(data, count)) {
        message = "Soubor uživatelských popisů je poškozen (text delší než 60 znaků)";
        return false;
    }
    // Only labels 1..count are overwritten; entries above them keep their previous contents.
    labels.Count = count;
    for (int i = 1; i <= count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::size_t s = Slot(i);
        labels.PixelX[k] = static_cast<std::int32_t>(GetInt(data + kPixelXAt + 4 * s));
        labels.PixelY[k] = static_cast<std::int32_t>(GetInt(data + kPixelYAt + 4 * s));
        labels.AnchorX[k] = DecodeExtended(data + kAnchorXAt + 10 * s);
        labels.AnchorY[k] = DecodeExtended(data + kAnchorYAt + 10 * s);
        labels.Anchored[k] = data[kAnchoredAt + s] != 0;
        labels.Visible[k] = data[kVisibleAt + s] != 0;
        labels.Text[k] = GetString(data + kTextAt + kStringSize * s);
        labels.Font[k] = GetFont(data + kFontAt + kFontSize * s);
        labels.Background[k] = GetInt(data + kBackgroundAt + 4 * s);
        labels.Transparent[k] = data[kTransparentAt + s] != 0;
    }
    return true;
}

std::filesystem::path LabelFileName(const std::filesystem::path& chosen) { return WithExactExtension(chosen, ".zml"); }

bool SaveLabelFile(const std::filesystem::path& file, const TextParam2& labels, int count, bool onlyVisible,
                   std::string& message)
{
    const LabelFileRecord r = EncodeLabelFile(labels, count, onlyVisible);
    // The whole record is written, including its zero-filled empty slots.
    return SaveWholeFile(file, std::string_view(reinterpret_cast<const char*>(r.data()), r.size()),
                         "Soubor uživatelských popisů nelze zapsat", message);
}

bool LoadLabelFile(const std::filesystem::path& file, TextParam2& labels, std::string& message)
{
    platform::ClearReadOnly(file);
    std::string content;
    // A file of any other size is refused by the length check without being read whole.
    if (!ReadFileUpTo(file, kLabelFileSize, content)) {
        message = "Soubor uživatelských popisů nelze načíst";
        return false;
    }
    // A shorter file gives fewer bytes and is refused by DecodeLabelFile's exact length check.
    return DecodeLabelFile(reinterpret_cast<const std::uint8_t*>(content.data()), content.size(), labels, message);
}

} // namespace zx
