#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine::detail {

// Memory for the components and transforms, handed out in the order they are made from one
// run of memory, so that an object's transform and the component added to it next lie side
// by side. A block asked for with `leadsNext` (a transform) starts on a cache line, and the
// block made right after it begins where it ends: the line in which a transform ends holds
// what a move touches (its position and the flag beside it) and also the start of the next
// block (usually the object's first component: its table of calls and its transform). A
// frame that moves many objects then reads one line an object.
// Blocks are whole 16-byte steps; freed blocks are kept by size for the next block of that
// size. Never shrinks; main thread only. Under AddressSanitizer it passes through to the
// global allocator so use-after-free stays visible.
class BlockArena {
public:
    static constexpr std::size_t kLine = 64;
    static constexpr std::size_t kStep = 16;
    // Larger blocks go to the heap.
    static constexpr std::size_t kLargest = 512;

    // The arena of the components and transforms; never destroyed, so a component held
    // by a static and freed at exit still finds it.
    static BlockArena& Components();

    void* Allocate(std::size_t size, bool leadsNext = false);
    void Free(void* p, std::size_t size, bool leadsNext = false);

private:
    // One huge page, on its own boundary.
    static constexpr std::size_t kChunk = 2 * 1024 * 1024;
    static std::size_t Steps(std::size_t size) { return (size + kStep - 1) / kStep; }
    std::vector<void*>& FreeList(std::size_t size, bool leadsNext) { return free_[leadsNext ? 1 : 0][Steps(size)]; }
    void NewChunk();

    unsigned char* next_ = nullptr;
    unsigned char* end_ = nullptr;
    std::array<std::array<std::vector<void*>, kLargest / kStep + 1>, 2> free_;
};

}  // namespace engine::detail
