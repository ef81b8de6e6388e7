#pragma once

// Positions already carried through a datum chain, keyed by the exact
// geographic input (and the height, for a chain that reads one).  Neighbouring sheets and the nested sheets of one point
// share corners, and every corner costs a full chain; a corner met again
// takes the value computed the first time, which is the value a second
// computation would give.  The owner clears the memo whenever an input of the
// chain other than the position changes.
//
// One search asks for each corner several times (its frame, its listed
// corners, the nested sheets, the next kind), and the next point asks for
// most of them again, so a look-up must cost far less than a chain: the
// entries lie in one open-addressed table, and the corners met last are
// also kept in a small table of their own, a few pages that stay in the
// caches while the big one (megabytes) would cost a cache and a TLB miss a
// look-up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace zx {

// Capacity: the entries kept before the memo starts again rather than grow
// without bound.  The default is room for the S-42 corners of a batch over a
// region some 30 km across (a few megabytes).
template <typename Value, std::size_t Capacity = (std::size_t{1} << 14)>
class GeoPointMemo {
public:
    bool operator==(const GeoPointMemo&) const = default;

    static constexpr std::size_t kCapacity = Capacity;

    // The pointer holds until the next Find, Store or Clear.
    const Value* Find(int tag, long double latitude, long double longitude, long double height = 0.0L) const
    {
        if (count_ == 0)
            return nullptr;
        const Key key{tag, latitude, longitude, height};
        const std::size_t hash = KeyHash(key);
        Slot& recent = recent_[RecentIndex(hash)];
        if (recent.Used && recent.K == key)
            return &recent.V;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.Used)
                return nullptr;
            if (slot.K == key) {
                recent = slot;
                return &recent.V;
            }
        }
    }

    void Store(int tag, long double latitude, long double longitude, const Value& value, long double height = 0.0L)
    {
        if (count_ >= kCapacity)
            Clear();
        // At most half full, so that a probe meets a free slot soon.
        if (2 * (count_ + 1) > slots_.size())
            Grow();
        const Key key{tag, latitude, longitude, height};
        const std::size_t hash = KeyHash(key);
        Place(key, hash, value);
        recent_[RecentIndex(hash)] = Slot{true, key, value};
    }

    void Clear()
    {
        for (Slot& slot : slots_)
            slot.Used = false;
        for (Slot& slot : recent_)
            slot.Used = false;
        count_ = 0;
    }
    std::size_t Size() const { return count_; }

private:
    struct Key {
        int Tag;
        long double Latitude, Longitude, Height;
        // As the values compare: +0 and -0 are one key, a NaN is never found.
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        bool Used = false;
        Key K{};
        Value V{};

        bool operator==(const Slot&) const = default;
    };

    // Only the ten bytes of the extended format carry the value; the padding
    // after them is undefined.
    static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 extended format");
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
    // Corners on binary fractions of a degree carry their bits high in the
    // mantissa, and the table takes the low bits of the hash: each field goes
    // through a full 64-bit mix (splitmix64's finaliser).
    static std::uint64_t Mix(std::uint64_t x)
    {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
    static std::size_t KeyHash(const Key& k)
    {
        std::uint64_t h = Mix(Bits(k.Latitude) ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.Tag)));
        h = Mix(h ^ Bits(k.Longitude));
        return static_cast<std::size_t>(Mix(h ^ Bits(k.Height)));
    }

    // A key already held takes the new value, as a second Store of it should.
    void Place(const Key& key, std::size_t hash, const Value& value)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        for (; slots_[i].Used; i = (i + 1) & mask)
            if (slots_[i].K == key) {
                slots_[i].V = value;
                return;
            }
        slots_[i] = Slot{true, key, value};
        ++count_;
    }

    void Grow()
    {
        std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
        old.swap(slots_);
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.Used)
                Place(slot.K, KeyHash(slot.K), slot.V);
    }

    // Some fifty corners a point, with room for the neighbours' hashes; the
    // index takes other bits of the hash than the big table's probe.
    static constexpr std::size_t kRecent = 256;
    static std::size_t RecentIndex(std::size_t hash) { return (hash >> 40) % kRecent; }

    std::vector<Slot> slots_;  // a power of two in size
    std::size_t count_ = 0;
    mutable std::array<Slot, kRecent> recent_{};  // copies of entries of slots_
};

} // namespace zx
