#pragma once

// Positions already carried through a datum chain, keyed by the exact
// geographic input (and the height, for a chain that reads one).  Neighbouring sheets and the nested sheets of one point
// share corners, and every corner costs a full chain; a corner met again
// takes the value computed the first time, which is the value a second
// computation would give.  The owner clears the memo whenever an input of the
// chain other than the position changes.
//
// One search asks for each corner several times (its frame, its listed
// corners, the nested sheets, the next kind), so a look-up must cost far less
// than a chain: the entries lie in one open-addressed table, where a corner
// asked for again is found in the cache line it was stored in, rather than
// in nodes scattered over the heap.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zx {

template <typename Value>
class GeoPointMemo {
public:
    // Room for the corners of a batch over a region some 30 km across (a few
    // megabytes); beyond it the memo starts again rather than grow without bound.
    static constexpr std::size_t kCapacity = 1u << 14;

    // The pointer holds until the next Store or Clear.
    const Value* Find(int tag, long double latitude, long double longitude, long double height = 0.0L) const
    {
        if (count_ == 0)
            return nullptr;
        const Key key{tag, latitude, longitude, height};
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = KeyHash(key) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.Used)
                return nullptr;
            if (slot.K == key)
                return &slot.V;
        }
    }

    void Store(int tag, long double latitude, long double longitude, const Value& value, long double height = 0.0L)
    {
        if (count_ >= kCapacity)
            Clear();
        // At most half full, so that a probe meets a free slot soon.
        if (2 * (count_ + 1) > slots_.size())
            Grow();
        Place(Key{tag, latitude, longitude, height}, value);
    }

    void Clear()
    {
        for (Slot& slot : slots_)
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
    };

    // Only the ten bytes of the extended format carry the value; the padding
    // after them is undefined.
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
    void Place(const Key& key, const Value& value)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = KeyHash(key) & mask;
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
                Place(slot.K, slot.V);
    }

    std::vector<Slot> slots_;  // a power of two in size
    std::size_t count_ = 0;
};

} // namespace zx
