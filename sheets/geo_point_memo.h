#pragma once

// Positions already carried through a datum chain, keyed by the exact
// geographic input (and the height, for a chain that reads one).  Neighbouring sheets and the nested sheets of one point
// share corners, and every corner costs a full chain; a corner met again
// takes the value computed the first time, which is the value a second
// computation would give.  The owner clears the memo whenever an input of the
// chain other than the position changes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace zx {

template <typename Value>
class GeoPointMemo {
public:
    // Room for the corners of a batch over a region some 30 km across (a few
    // megabytes); beyond it the memo starts again rather than grow without bound.
    static constexpr std::size_t kCapacity = 1u << 14;

    const Value* Find(int tag, long double latitude, long double longitude, long double height = 0.0L) const
    {
        const auto found = entries_.find(Key{tag, latitude, longitude, height});
        return found == entries_.end() ? nullptr : &found->second;
    }

    void Store(int tag, long double latitude, long double longitude, const Value& value, long double height = 0.0L)
    {
        if (entries_.size() >= kCapacity)
            entries_.clear();
        entries_.insert_or_assign(Key{tag, latitude, longitude, height}, value);
    }

    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }

private:
    struct Key {
        int Tag;
        long double Latitude, Longitude, Height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        // Only the ten bytes of the extended format carry the value; the
        // padding after them is undefined.
        static std::uint64_t Bits(long double v)
        {
            if (v == 0.0L)
                return 0;  // +0 and -0 are one key
            std::uint64_t mantissa = 0;
            std::uint16_t exponent = 0;
            std::memcpy(&mantissa, &v, sizeof mantissa);
            std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&v) + sizeof mantissa, sizeof exponent);
            return mantissa ^ (std::uint64_t{exponent} << 48);
        }
        std::size_t operator()(const Key& k) const
        {
            std::uint64_t h = Bits(k.Latitude) * 0x9E3779B97F4A7C15ull;
            h ^= Bits(k.Longitude) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
            h ^= Bits(k.Height) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h ^= static_cast<std::uint64_t>(k.Tag) * 0xC2B2AE3D27D4EB4Full;
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    std::unordered_map<Key, Value, KeyHash> entries_;
};

} // namespace zx
