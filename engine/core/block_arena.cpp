#include "engine/core/block_arena.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace engine::detail {

BlockArena& BlockArena::Components() {
    static auto* arena = new BlockArena;
    return *arena;
}

void* BlockArena::Allocate(std::size_t size, bool leadsNext) {
#if defined(__SANITIZE_ADDRESS__)
    (void)leadsNext;
    return ::operator new(size, std::align_val_t(kLine));
#else
    if (size > kLargest) return ::operator new(size, std::align_val_t(kLine));
    std::vector<void*>& kept = FreeList(size, leadsNext);
    if (!kept.empty()) {
        void* p = kept.back();
        kept.pop_back();
        return p;
    }
    const std::size_t bytes = Steps(size) * kStep;
    for (;;) {
        unsigned char* p = next_;
        if (leadsNext && p != nullptr) {
            // Up to the next line; the bytes skipped stay unused.
            const auto at = reinterpret_cast<std::uintptr_t>(p);
            p += (kLine - at % kLine) % kLine;
        }
        // A block that leads leaves room for a two-line block after it.
        if (p != nullptr && p + bytes + (leadsNext ? 2 * kLine : 0) <= end_) {
            next_ = p + bytes;
            return p;
        }
        NewChunk();
    }
#endif
}

void BlockArena::Free(void* p, std::size_t size, bool leadsNext) {
#if defined(__SANITIZE_ADDRESS__)
    (void)size;
    (void)leadsNext;
    ::operator delete(p, std::align_val_t(kLine));
#else
    if (size > kLargest) {
        ::operator delete(p, std::align_val_t(kLine));
        return;
    }
    FreeList(size, leadsNext).push_back(p);
#endif
}

void BlockArena::NewChunk() {
    // What is left of the chunk before stays unused. A chunk is one huge page where the
    // system gives them: a frame's walk over a hundred thousand components then crosses
    // twenty pages instead of ten thousand, and stops waiting on address translation.
    void* p = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    // Twice the size is mapped and trimmed to the aligned chunk inside it.
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = (start + kChunk - 1) / kChunk * kChunk;
    if (aligned > start) munmap(p, aligned - start);
    const std::uintptr_t tail = aligned + kChunk;
    if (start + 2 * kChunk > tail) munmap(reinterpret_cast<void*>(tail), start + 2 * kChunk - tail);
    madvise(reinterpret_cast<void*>(aligned), kChunk, MADV_HUGEPAGE);
    next_ = reinterpret_cast<unsigned char*>(aligned);
    end_ = next_ + kChunk;
}

}  // namespace engine::detail
