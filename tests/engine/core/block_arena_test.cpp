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

// A block asked for as ending a pair has its last line at the start of a 128-byte pair, and
// the block of up to two lines made next begins the second line of that pair, whatever came
// before and also where a run of memory runs out.
TEST(BlockArena, ABlockEndingAPairSharesItsLastPairWithTheNextBlock) {
    BlockArena arena;
    struct Case {
        std::size_t before;  // a block made first, 0 for none
        std::size_t ending;
        std::size_t next;
    };
    const Case cases[] = {{0, 224, 120}, {64, 224, 120}, {128, 224, 120}, {192, 256, 64}, {0, 100, 8}, {320, 64, 128}};
    for (const Case& c : cases) {
        for (int i = 0; i < 500; ++i) {
            if (c.before > 0) arena.Allocate(c.before);
            auto* ending = static_cast<unsigned char*>(arena.Allocate(c.ending, true));
            auto* next = static_cast<unsigned char*>(arena.Allocate(c.next));
            const std::size_t lines = (c.ending + 63) / 64;
            const unsigned char* last = ending + (lines - 1) * 64;
            ASSERT_EQ(Address(last) % 128, 0u) << c.before << "/" << c.ending << "/" << c.next << " #" << i;
            ASSERT_EQ(Address(next), Address(last) + 64) << c.before << "/" << c.ending << "/" << c.next << " #" << i;
            std::memset(ending, 1, c.ending);
            std::memset(next, 2, c.next);
            ASSERT_EQ(last[0], 1);
        }
    }
}

// Blocks made one after another lie one after another, each on a line of its own start; a
// freed block serves the next block of its size and kind, larger ones come from the heap.
TEST(BlockArena, BlocksFollowOneAnotherAndFreedOnesAreHandedOutAgain) {
    BlockArena arena;
    void* a = arena.Allocate(120);
    void* b = arena.Allocate(120);
    void* c = arena.Allocate(40);
    EXPECT_EQ(Address(a) % 64, 0u);
    EXPECT_EQ(Address(b), Address(a) + 128);
    EXPECT_EQ(Address(c), Address(b) + 128);
    arena.Free(a, 120);
    EXPECT_NE(arena.Allocate(40), a) << "a one-line block does not take the freed two-line block";
    EXPECT_EQ(arena.Allocate(128), a) << "a block of the same number of lines takes it";
    void* t = arena.Allocate(224, true);
    arena.Free(t, 224, true);
    EXPECT_NE(arena.Allocate(224), t) << "a plain block does not take a block that ends a pair";
    EXPECT_EQ(arena.Allocate(224, true), t);
    void* big = arena.Allocate(4000);
    std::memset(big, 3, 4000);
    arena.Free(big, 4000);
}
#endif

}  // namespace
