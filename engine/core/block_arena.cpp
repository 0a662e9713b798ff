#include "engine/core/block_arena.h"

#include <cstdint>
#include <new>

namespace engine::detail {

BlockArena& BlockArena::Components() {
    static auto* arena = new BlockArena;
    return *arena;
}

void* BlockArena::Allocate(std::size_t size, bool endsPair) {
#if defined(__SANITIZE_ADDRESS__)
    (void)endsPair;
    return ::operator new(size, std::align_val_t(kLine));
#else
    if (size > kLargest) return ::operator new(size, std::align_val_t(kLine));
    std::vector<void*>& kept = FreeList(size, endsPair);
    if (!kept.empty()) {
        void* p = kept.back();
        kept.pop_back();
        return p;
    }
    const std::size_t bytes = Lines(size) * kLine;
    for (;;) {
        unsigned char* p = next_;
        if (endsPair && p != nullptr && (reinterpret_cast<std::uintptr_t>(p) + bytes - kLine) % kPair != 0) {
            // One line short of the place: that line stays unused (handed out later, it would
            // take the place of the block meant to follow).
            p += kLine;
        }
        // A block that ends a pair leaves room for a two-line block after it.
        if (p != nullptr && p + bytes + (endsPair ? kPair : 0) <= end_) {
            next_ = p + bytes;
            return p;
        }
        NewChunk();
    }
#endif
}

void BlockArena::Free(void* p, std::size_t size, bool endsPair) {
#if defined(__SANITIZE_ADDRESS__)
    (void)size;
    (void)endsPair;
    ::operator delete(p, std::align_val_t(kLine));
#else
    if (size > kLargest) {
        ::operator delete(p, std::align_val_t(kLine));
        return;
    }
    FreeList(size, endsPair).push_back(p);
#endif
}

void BlockArena::NewChunk() {
    // What is left of the chunk before stays unused.
    next_ = static_cast<unsigned char*>(::operator new(kChunk, std::align_val_t(kPair)));
    end_ = next_ + kChunk;
}

}  // namespace engine::detail
