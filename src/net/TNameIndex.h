#pragma once

#include "net/NameFold.h"

#include <QStringView>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

// A hash index from case-folded names to positions in a list: lookups find
// the first entry of a name, however many follow it.
//
// The index does not own the names; its owner passes a function that gives
// the name of entry i (false for entries that have no name). The owner builds
// it on the first lookup, reports appended entries, and drops it on any other
// change of the list.
//
// Each slot is 32 bits: the position (plus one) in the low bits, as many as
// the table needs, and the rest of the bits from the hash as a tag, so that
// most mismatches are rejected without reading a name. Up to two thirds of
// the slots are used.
class TNameIndex
{
public:
    bool IsValid() const { return FValid; }

    void Invalidate()
    {
        std::vector<std::uint32_t>().swap(FSlots);
        FCount = 0;
        FValid = false;
    }

    // Indexes entries 0 .. count - 1, with room for `room` more.
    template <class NameOf>
    void Build(qsizetype count, const NameOf& nameOf, qsizetype room = 0)
    {
        const size_t capacity = static_cast<size_t>(count + count / 2 + room + 1);
        FSlots.assign(capacity, 0);
        FPosBits = std::max(4, static_cast<int>(std::bit_width(capacity)));
        FCount = 0;
        QStringView name;
        for (qsizetype i = 0; i < count; ++i) {
            if (nameOf(i, name)) {
                Insert(i, NameFold::Hash(name), name, nameOf);
            }
        }
        FValid = true;
    }

    // The position of the first entry named `name`, or -1; `found` receives
    // that entry's name as nameOf gave it.
    template <class NameOf>
    qsizetype Find(QStringView name, const NameOf& nameOf, QStringView* found = nullptr) const
    {
        const std::uint32_t hash = NameFold::Hash(name);
        const std::uint32_t tag = Tag(hash);
        const std::uint32_t posMask = PosMask();
        QStringView candidate;
        for (size_t i = Home(hash);; i = Next(i)) {
            const std::uint32_t slot = FSlots[i];
            if (slot == 0) {
                return -1;
            }
            if ((slot >> FPosBits) == tag) {
                const qsizetype pos = static_cast<qsizetype>(slot & posMask) - 1;
                if (nameOf(pos, candidate) && NameFold::Equal(candidate, name)) {
                    if (found) {
                        *found = candidate;
                    }
                    return pos;
                }
            }
        }
    }

    // Entry `pos` was appended to the list.
    template <class NameOf>
    void Added(qsizetype pos, const NameOf& nameOf)
    {
        QStringView name;
        if (!FValid || !nameOf(pos, name)) {
            return;
        }
        if (pos + 1 > static_cast<qsizetype>(PosMask()) ||
            (FCount + 1) * 3 > static_cast<qsizetype>(FSlots.size()) * 2) {
            Build(pos + 1, nameOf, pos + 1); // twice the room: appends stay cheap
            return;
        }
        Insert(pos, NameFold::Hash(name), name, nameOf);
    }

private:
    size_t Home(std::uint32_t hash) const { return static_cast<size_t>((std::uint64_t(hash) * FSlots.size()) >> 32); }
    size_t Next(size_t i) const { return i + 1 == FSlots.size() ? 0 : i + 1; }
    std::uint32_t PosMask() const { return (std::uint32_t(1) << FPosBits) - 1; }
    // The low bits of the hash; Home uses the high ones.
    std::uint32_t Tag(std::uint32_t hash) const { return hash & ((std::uint64_t(1) << (32 - FPosBits)) - 1); }

    template <class NameOf>
    void Insert(qsizetype pos, std::uint32_t hash, QStringView name, const NameOf& nameOf)
    {
        const std::uint32_t tag = Tag(hash);
        const std::uint32_t posMask = PosMask();
        QStringView other;
        size_t i = Home(hash);
        for (; FSlots[i] != 0; i = Next(i)) {
            const std::uint32_t slot = FSlots[i];
            if ((slot >> FPosBits) == tag && nameOf(static_cast<qsizetype>(slot & posMask) - 1, other) &&
                NameFold::Equal(other, name)) {
                return; // an earlier entry of that name stays the one found
            }
        }
        FSlots[i] = (tag << FPosBits) | static_cast<std::uint32_t>(pos + 1);
        ++FCount;
    }

    std::vector<std::uint32_t> FSlots; // tag << FPosBits | (position + 1); 0 marks an empty slot
    qsizetype FCount = 0;
    int FPosBits = 4;
    bool FValid = false;
};
