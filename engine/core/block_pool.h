#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace engine::detail {

// Fixed-size blocks on a free list, for the engine types made and destroyed by the
// thousand per frame. Blocks are handed out in address order from each chunk, so objects
// made one after another lie one after another, and start on a multiple of `alignment`
// (a cache line keeps a block's first bytes on one line). Main thread only. Under
// AddressSanitizer it passes through to the global allocator so use-after-free stays
// visible.
class BlockPool {
public:
    explicit BlockPool(std::size_t blockSize, std::size_t alignment = alignof(std::max_align_t))
        : exact_(blockSize), alignment_(alignment), size_((blockSize + alignment - 1) & ~(alignment - 1)) {}
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
        return ::operator new(size);
#else
        if (size != exact_) return ::operator new(size);
        if (free_.empty()) Grow();
        void* p = free_.back();
        free_.pop_back();
        return p;
#endif
    }
    void Free(void* p, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
        (void)size;
        ::operator delete(p);
#else
        if (size != exact_) {
            ::operator delete(p);
            return;
        }
        free_.push_back(p);
#endif
    }

private:
    struct ChunkDelete {
        std::size_t alignment;
        void operator()(unsigned char* p) const { ::operator delete(p, std::align_val_t(alignment)); }
    };
    using Chunk = std::unique_ptr<unsigned char, ChunkDelete>;

    void Grow() {
        constexpr std::size_t kBlocks = 256;
        chunks_.emplace_back(static_cast<unsigned char*>(::operator new(size_ * kBlocks, std::align_val_t(alignment_))),
                             ChunkDelete{alignment_});
        unsigned char* base = chunks_.back().get();
        free_.reserve(free_.size() + kBlocks);
        for (std::size_t i = kBlocks; i > 0; --i) free_.push_back(base + (i - 1) * size_);
    }

    std::size_t exact_;  // blocks serve exactly this size; a larger subclass goes to the heap
    std::size_t alignment_;
    std::size_t size_;
    std::vector<Chunk> chunks_;
    std::vector<void*> free_;
};

}  // namespace engine::detail
