#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine::detail {

// Whole cache lines for the components and transforms, handed out in the order they are
// made from one run of memory, so that an object's transform and the component added to
// it next lie side by side. The memory brings lines in pairs (128 bytes on a 128-byte
// boundary): a transform asked for with `endsPair` is placed so that its last line, where
// it keeps what a move touches, starts a pair, and the first line of the block made right
// after it (usually the object's first component: its table of calls and its transform)
// completes that pair. A frame that moves many objects then reads one pair an object.
// Freed blocks are kept by size for the next block of that size. Never shrinks; main
// thread only. Under AddressSanitizer it passes through to the global allocator so
// use-after-free stays visible.
class BlockArena {
public:
    static constexpr std::size_t kLine = 64;
    static constexpr std::size_t kPair = 2 * kLine;
    // Larger blocks go to the heap.
    static constexpr std::size_t kLargest = 512;

    // The arena of the components and transforms; never destroyed, so a component held
    // by a static and freed at exit still finds it.
    static BlockArena& Components();

    void* Allocate(std::size_t size, bool endsPair = false);
    void Free(void* p, std::size_t size, bool endsPair = false);

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    static std::size_t Lines(std::size_t size) { return (size + kLine - 1) / kLine; }
    std::vector<void*>& FreeList(std::size_t size, bool endsPair) { return free_[endsPair ? 1 : 0][Lines(size)]; }
    void NewChunk();

    unsigned char* next_ = nullptr;
    unsigned char* end_ = nullptr;
    std::array<std::array<std::vector<void*>, kLargest / kLine + 1>, 2> free_;
};

}  // namespace engine::detail
