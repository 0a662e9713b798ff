/*
 * Checks that TypeMatchCache maps a type's typeid to an int, answers kUnknown for types never
 * stored, and keeps its values as entries are replaced or added in large numbers.
 */
#include "engine/core/type_match_cache.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <utility>

namespace {

using engine::TypeMatchCache;

// Each N makes a distinct type with its own typeid, which gives the growth test as many keys as it
// needs.
template <int N>
struct Tag {};

template <int... N>
void StoreTags(TypeMatchCache& cache, std::integer_sequence<int, N...>) {
    (cache.Store(typeid(Tag<N>), N), ...);
}

template <int... N>
bool AllTagsFound(const TypeMatchCache& cache, std::integer_sequence<int, N...>) {
    // The fold joins the lookups with &&, so a single lost or mixed-up value makes the whole
    // result false.
    return ((cache.Find(typeid(Tag<N>)) == N) && ...);
}

TEST(TypeMatchCache, AnUnseenTypeIsUnknown) {
    TypeMatchCache cache;
    EXPECT_EQ(cache.Find(typeid(int)), TypeMatchCache::kUnknown);
    cache.Store(typeid(float), 1);
    EXPECT_EQ(cache.Find(typeid(int)), TypeMatchCache::kUnknown);
}

TEST(TypeMatchCache, AStoredValueIsFoundAndCanBeReplaced) {
    TypeMatchCache cache;
    cache.Store(typeid(int), 0);
    cache.Store(typeid(double), 5);
    // Zero is an ordinary stored value and must not be confused with kUnknown.
    EXPECT_EQ(cache.Find(typeid(int)), 0);
    EXPECT_EQ(cache.Find(typeid(double)), 5);
    cache.Store(typeid(int), 3);
    EXPECT_EQ(cache.Find(typeid(int)), 3);
    EXPECT_EQ(cache.Find(typeid(double)), 5);
}

TEST(TypeMatchCache, ManyTypesKeepTheirValuesAsTheTableGrows) {
    TypeMatchCache cache;
    StoreTags(cache, std::make_integer_sequence<int, 100>{});
    EXPECT_TRUE(AllTagsFound(cache, std::make_integer_sequence<int, 100>{}));
    // The sequence runs from 0 to 99, so Tag<100> was never stored and must stay unknown in a
    // well-filled table.
    EXPECT_EQ(cache.Find(typeid(Tag<100>)), TypeMatchCache::kUnknown);
}

}  // namespace
