/*
 * Converts the WMS layer settings to and from a fixed-size binary .wfc image. A single Walk names
 * every field with its byte offset, and a Layout either writes each field into the buffer or reads
 * and checks it, so encoding and decoding use the same offsets. Decoding refuses a file of the
 * wrong size before parsing it. After parsing, it refuses any out-of-range flag byte, colour,
 * percentage or comparative variant, and on either refusal the caller's contents are left
 * unchanged.
 */
#include "maps/wfc_file.h"

#include "core/extended_codec.h"
#include "core/whole_file.h"

#include <cmath>
#include <cstring>

namespace zx {

bool WfcContents::operator==(const WfcContents& o) const
{
    const WmsLayerStyles& a = Styles;
    const WmsLayerStyles& b = o.Styles;
    // Only the style members stored in the file are compared, together with the dialog fields that
    // Walk reads and writes.
    const bool stylesEqual =
        a.CadastreSwitch == b.CadastreSwitch && a.CadastreColours == b.CadastreColours &&
        a.HeightSwitch == b.HeightSwitch && a.HeightColours == b.HeightColours && a.AdminSwitch == b.AdminSwitch &&
        a.AdminColours == b.AdminColours && a.DefunctNamesColour == b.DefunctNamesColour &&
        a.SheetGridSwitch == b.SheetGridSwitch && a.ProtectedAreaSwitch == b.ProtectedAreaSwitch &&
        a.StreetNames == b.StreetNames && a.HouseNumbers == b.HouseNumbers &&
        a.GeomorphologySwitch == b.GeomorphologySwitch && a.GeonamesOn == b.GeonamesOn &&
        a.DefunctNamesOn == b.DefunctNamesOn;
    return stylesEqual && WmsDataShown == o.WmsDataShown && WmsGroupFlags == o.WmsGroupFlags &&
           WmsOrientationFlags == o.WmsOrientationFlags && BuildingsColour == o.BuildingsColour &&
           BuildingsOriginalColours == o.BuildingsOriginalColours && WmsOriginalColours == o.WmsOriginalColours &&
           WmsAdminLabels == o.WmsAdminLabels && ReliefPosition == o.ReliefPosition &&
           ReliefFromSouthEast == o.ReliefFromSouthEast && ProtectedAreasOpacity == o.ProtectedAreasOpacity &&
           ThematicLayersOpacity == o.ThematicLayersOpacity && CurrentOrthoOpacity == o.CurrentOrthoOpacity &&
           OrientationOpacity == o.OrientationOpacity && ComparativeVariant == o.ComparativeVariant;
}

namespace {

// One pass over the layout serves both directions, so that the two can never
// disagree on an offset.
class Layout {
public:
    Layout(std::uint8_t* bytes, bool writing) : bytes_(bytes), writing_(writing) {}

    bool ok() const { return ok_; }

    void Flag(std::size_t offset, bool& value)
    {
        std::uint8_t& b = bytes_[offset];
        if (writing_) {
            b = value ? 1 : 0;
        } else {
            // Only 0 and 1 are accepted as flag bytes. Once ok_ turns false it stays false for the
            // rest of the walk, whatever the later fields hold.
            ok_ = ok_ && b <= 1;
            value = b == 1;
        }
    }
    template <std::size_t N>
    void Flags(std::size_t offset, std::array<bool, N>& values)
    {
        for (std::size_t i = 0; i < N; ++i)
            Flag(offset + i, values[i]);
    }
    void Int(std::size_t offset, int& value)
    {
        std::uint8_t* b = bytes_ + offset;
        if (writing_) {
            // The value is stored little-endian whatever the host order is. For example,
            // 0x00FF8040 is written as the bytes 40 80 FF 00.
            const auto u = static_cast<std::uint32_t>(value);
            for (int i = 0; i < 4; ++i)
                b[i] = static_cast<std::uint8_t>(u >> (8 * i));
        } else {
            std::uint32_t u = 0;
            for (int i = 0; i < 4; ++i)
                u |= static_cast<std::uint32_t>(b[i]) << (8 * i);
            value = static_cast<int>(u);
        }
    }
    void Colour(std::size_t offset, int& value)
    {
        Int(offset, value);
        // A colour must fit in 24 bits, so its top byte must be zero. The check also runs while
        // writing, but EncodeWfc never consults ok().
        ok_ = ok_ && value >= 0 && value <= 0xFFFFFF;
    }
    template <std::size_t Rows>
    void Colours(std::size_t offset, ColourTable<Rows>& table)
    {
        // The table is stored row by row, with kMapTypeCount four-byte colours per row. Row r,
        // type t therefore lands at offset + (r × kMapTypeCount + t) × 4.
        for (std::size_t r = 0; r < Rows; ++r)
            for (std::size_t t = 0; t < kMapTypeCount; ++t)
                Colour(offset + (r * kMapTypeCount + t) * 4, table[r][t]);
    }
    void Percent(std::size_t offset, long double& value)
    {
        if (writing_) {
            // The percentage is stored in the ten-byte extended form, which is why consecutive
            // percentages sit 10 bytes apart.
            const Extended10 e = EncodeExtended(value);
            std::memcpy(bytes_ + offset, e.data(), e.size());
        } else {
            value = DecodeExtended(bytes_ + offset);
            // NaN and infinities are refused along with any value outside 0 to 100.
            ok_ = ok_ && std::isfinite(value) && value >= 0.0L && value <= 100.0L;
        }
    }

private:
    std::uint8_t* bytes_;
    bool writing_;
    bool ok_ = true;
};

void Walk(Layout& l, WfcContents& c)
{
    WmsLayerStyles& s = c.Styles;
    // Offsets not named here, such as bytes 1 to 3, are never touched. They stay zero when writing
    // and are ignored when reading.
    l.Flag(0, c.WmsDataShown);
    l.Flags(4, s.CadastreSwitch);
    l.Colours(12, s.CadastreColours);
    l.Flags(396, s.HeightSwitch);
    l.Colours(404, s.HeightColours);
    l.Flags(596, s.AdminSwitch);
    l.Colours(604, s.AdminColours);
    l.Colour(940, s.DefunctNamesColour);
    l.Flags(944, s.SheetGridSwitch);
    l.Flags(947, s.ProtectedAreaSwitch);
    l.Flag(950, s.StreetNames);
    l.Flag(951, s.HouseNumbers);
    l.Flags(952, s.GeomorphologySwitch);
    l.Flag(959, s.GeonamesOn);
    l.Flag(960, s.DefunctNamesOn);
    l.Flags(964, c.WmsGroupFlags);
    l.Flags(970, c.WmsOrientationFlags);
    l.Colour(984, c.BuildingsColour);
    l.Flag(988, c.BuildingsOriginalColours);
    l.Flag(989, c.WmsOriginalColours);
    l.Flag(990, c.WmsAdminLabels);
    l.Percent(992, c.ReliefPosition);
    l.Flag(1002, c.ReliefFromSouthEast);
    l.Percent(1004, c.ProtectedAreasOpacity);
    l.Percent(1014, c.ThematicLayersOpacity);
    l.Percent(1024, c.CurrentOrthoOpacity);
    l.Percent(1034, c.OrientationOpacity);
    // This four-byte integer fills bytes 1044 to 1047, which closes the 1048-byte file.
    l.Int(1044, c.ComparativeVariant);
}

} // namespace

WfcBuffer EncodeWfc(const WfcContents& contents)
{
    // The buffer is value-initialised, so every byte the walk skips is written as zero.
    WfcBuffer buffer{};
    // Walk takes a non-const reference, so it is given a copy rather than the caller's const
    // contents.
    WfcContents copy = contents;
    Layout layout(buffer.data(), true);
    Walk(layout, copy);
    return buffer;
}

WfcStatus DecodeWfc(std::span<const std::uint8_t> bytes, WfcContents& contents)
{
    // The size is checked before any byte is read, so a short file can never be indexed past its
    // end.
    if (bytes.size() != kWfcFileSize)
        return WfcStatus::WrongSize;
    WfcBuffer buffer{};
    // The bytes are copied because Layout works on a mutable pointer.
    std::memcpy(buffer.data(), bytes.data(), kWfcFileSize);
    // Reading into a copy of contents leaves the caller's value untouched when the file is
    // refused.
    WfcContents read = contents;
    Layout layout(buffer.data(), false);
    Walk(layout, read);
    // Besides the per-field checks, the comparative variant must be exactly 1 or 2.
    if (!layout.ok() || (read.ComparativeVariant != 1 && read.ComparativeVariant != 2))
        return WfcStatus::BadValue;
    contents = read;
    return WfcStatus::Ok;
}

std::string WfcRefusalText(WfcStatus status)
{
    switch (status) {
    case WfcStatus::WrongSize: return "Soubor není konfiguračním souborem WMS vrstev (nemá délku 1048 bajtů).";
    case WfcStatus::BadValue: return "Soubor konfigurace WMS vrstev obsahuje neplatné hodnoty.";
    // WfcStatus::Ok, or any other status, yields an empty string.
    default: return {};
    }
}

std::filesystem::path WfcFileName(const std::filesystem::path& chosen) { return WithExactExtension(chosen, ".wfc"); }

} // namespace zx
