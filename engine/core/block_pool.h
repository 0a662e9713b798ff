#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace engine::detail {

// Fixed-size blocks on a free list, for the engine types made and destroyed by the
// thousand per frame. Main thread only. Under AddressSanitizer it passes through to the
// global allocator so use-after-free stays visible.
class BlockPool {
public:
    explicit BlockPool(std::size_t blockSize)
        : exact_(blockSize), size_((blockSize + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1)) {}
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
    void Grow() {
        constexpr std::size_t kBlocks = 256;
        chunks_.push_back(std::make_unique<std::max_align_t[]>(size_ * kBlocks / sizeof(std::max_align_t)));
        auto* base = reinterpret_cast<unsigned char*>(chunks_.back().get());
        for (std::size_t i = kBlocks; i > 0; --i) free_.push_back(base + (i - 1) * size_);
    }

    std::size_t exact_;  // blocks serve exactly this size; a larger subclass goes to the heap
    std::size_t size_;
    std::vector<std::unique_ptr<std::max_align_t[]>> chunks_;
    std::vector<void*> free_;
};

}  // namespace engine::detail
