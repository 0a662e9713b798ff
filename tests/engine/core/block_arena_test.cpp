#include "engine/core/block_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using engine::detail::BlockArena;

#if !defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every block comes from the heap, so there is no layout to check.
std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// A block asked for as leading the next starts a line, and the block made next begins where
// it ends, in the line it ends in, whatever came before and also where a run of memory runs
// out.
TEST(BlockArena, ABlockLeadingTheNextSharesItsLastLineWithTheNextBlock) {
    BlockArena arena;
    struct Case {
        std::size_t before;  // a block made first, 0 for none
        std::size_t leading;
        std::size_t next;
    };
    const Case cases[] = {{0, 224, 120}, {40, 224, 120}, {128, 224, 120}, {200, 216, 64}, {0, 100, 8}, {320, 72, 128}};
    for (const Case& c : cases) {
        for (int i = 0; i < 500; ++i) {
            if (c.before > 0) arena.Allocate(c.before);
            auto* leading = static_cast<unsigned char*>(arena.Allocate(c.leading, true));
            auto* next = static_cast<unsigned char*>(arena.Allocate(c.next));
            const std::size_t rounded = (c.leading + 15) / 16 * 16;
            ASSERT_EQ(Address(leading) % 64, 0u) << c.before << "/" << c.leading << "/" << c.next << " #" << i;
            ASSERT_EQ(Address(next), Address(leading) + rounded)
                << c.before << "/" << c.leading << "/" << c.next << " #" << i;
            ASSERT_EQ(Address(next) / 64, (Address(leading) + c.leading - 1) / 64) << "they share a line";
            std::memset(leading, 1, c.leading);
            std::memset(next, 2, c.next);
            ASSERT_EQ(leading[c.leading - 1], 1);
        }
    }
}

// Blocks made one after another lie one after another in 16-byte steps; a freed block
// serves the next block of its size and kind, larger ones come from the heap.
TEST(BlockArena, BlocksFollowOneAnotherAndFreedOnesAreHandedOutAgain) {
    BlockArena arena;
    void* a = arena.Allocate(120);
    void* b = arena.Allocate(120);
    void* c = arena.Allocate(40);
    EXPECT_EQ(Address(a) % 16, 0u);
    EXPECT_EQ(Address(b), Address(a) + 128);
    EXPECT_EQ(Address(c), Address(b) + 128);
    arena.Free(a, 120);
    EXPECT_NE(arena.Allocate(40), a) << "a smaller block does not take the freed one";
    EXPECT_EQ(arena.Allocate(128), a) << "a block of the same number of steps takes it";
    void* t = arena.Allocate(224, true);
    arena.Free(t, 224, true);
    EXPECT_NE(arena.Allocate(224), t) << "a plain block does not take a block that leads";
    EXPECT_EQ(arena.Allocate(224, true), t);
    void* big = arena.Allocate(4000);
    std::memset(big, 3, 4000);
    arena.Free(big, 4000);
}
#endif

}  // namespace
