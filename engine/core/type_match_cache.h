#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

namespace engine {

// Remembers a small value per dynamic type: the answer to a question that depends on the
// type alone (does a dynamic_cast to some class succeed, which kind of drawable is it), so
// a walk over many objects asks the question once per type and looks the answer up after.
// Types are told apart by their type_info's address; a type seen under two addresses just
// takes two entries with the same answer.
class TypeMatchCache {
public:
    static constexpr int kUnknown = -1;

    // The value stored for the type, or kUnknown.
    int Find(const std::type_info& type) const;
    // Stores a value (not kUnknown) for the type.
    void Store(const std::type_info& type, int value);

private:
    struct Entry {
        const std::type_info* type = nullptr;
        int value = kUnknown;
    };
    std::size_t SlotOf(const std::type_info* type) const;
    void Grow();

    // Open addressing, a power of two in size and at most half full.
    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

}  // namespace engine
