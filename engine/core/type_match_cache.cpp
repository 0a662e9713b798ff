/*
 * Looks values up in a hash table keyed by type_info address, stepping to the next slot on a
 * collision; Store grows the table beforehand, so an empty slot ends every search.
 */
#include "engine/core/type_match_cache.h"

#include <cstdint>

namespace engine {

std::size_t TypeMatchCache::SlotOf(const std::type_info* type) const {
    const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
    // Fibonacci hashing spreads the aligned addresses over the table.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (entries_.size() - 1);
}

int TypeMatchCache::Find(const std::type_info& type) const {
    if (entries_.empty()) return kUnknown;
    // The mask wraps the probe: after slot 15 of 16 comes slot 0.
    for (std::size_t slot = SlotOf(&type);; slot = (slot + 1) & (entries_.size() - 1)) {
        const Entry& e = entries_[slot];
        if (e.type == &type) return e.value;
        if (!e.type) return kUnknown;
    }
}

void TypeMatchCache::Store(const std::type_info& type, int value) {
    // An empty table grows here too; with 8 of 16 used, 9 * 2 = 18 doubles it to 32.
    if ((used_ + 1) * 2 > entries_.size()) Grow();
    for (std::size_t slot = SlotOf(&type);; slot = (slot + 1) & (entries_.size() - 1)) {
        Entry& e = entries_[slot];
        if (e.type == &type) {
            e.value = value;
            return;
        }
        if (!e.type) {
            e = {&type, value};
            ++used_;
            return;
        }
    }
}

void TypeMatchCache::Grow() {
    std::vector<Entry> old = std::move(entries_);
    entries_.assign(old.empty() ? 16 : old.size() * 2, Entry{});
    used_ = 0;
    // Slots depend on the table's size, so entries are stored anew.
    for (const Entry& e : old) {
        if (e.type) Store(*e.type, e.value);
    }
}

}  // namespace engine
