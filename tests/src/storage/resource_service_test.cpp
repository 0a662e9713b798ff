/*
 * Checks how a resource reaches its caller, either from the offline store after a wait in game
 * time or from the service over the proxy. A flag on the persistence object picks the way, and it
 * must be set before the load is requested. On both ways the delivered record also ends up in the
 * persistence object. Selection and the reading of reflections are tested next to it.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/src/storage/media_test_support.h"

namespace {

using ZeltorKorvo::Models::Resource;

class ResourceServiceTest : public storagetest::MediaTest {};

TEST_F(ResourceServiceTest, OfflineTheStoredResourceArrivesOneGameSecondLater) {
    Resource stored = storagetest::MakeResource(42, 3);
    stored.questions.emplace_back().title = "Q1";
    ASSERT_TRUE(store->SaveResource(stored));
    persistence->SetLoadResourceAsOffline(true);
    std::optional<Resource> got;
    // Starts at -1 and is set inside the callback, which proves that the persistence object
    // already holds the resource when the caller is told, not just some time later.
    int persistedAtCompletion = -1;
    resources->LoadResourceData(42, [&](const Resource& r) {
        got = r;
        persistedAtCompletion = persistence->resource.id;
    });
    // The wait is one second: nothing may arrive after 0.9 s, and the next 0.2 s bring the total
    // to 1.1 s.
    harness.StepSeconds(0.9f);
    EXPECT_FALSE(got);
    harness.StepSeconds(0.2f);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->id, 42);
    ASSERT_EQ(got->questions.size(), 1u);
    EXPECT_EQ(persistedAtCompletion, 42);
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "RESOURCEID: 42"));
    EXPECT_EQ(proxy.Count(), 0u);
}

TEST_F(ResourceServiceTest, TheOfflineWaitCountsScaledGameTime) {
    ASSERT_TRUE(store->SaveResource(storagetest::MakeResource(42, 3)));
    persistence->SetLoadResourceAsOffline(true);
    bool done = false;
    resources->LoadResourceData(42, [&](const Resource&) { done = true; });
    // With the time scale at zero the game clock stands still, so three stepped seconds add
    // nothing to the wait. It runs its full second once the scale is back at 1.
    engine::Time::SetTimeScale(0.0f);
    harness.StepSeconds(3.0f);
    EXPECT_FALSE(done);
    engine::Time::SetTimeScale(1.0f);
    harness.StepSeconds(1.1f);
    EXPECT_TRUE(done);
}

// Two kinds of failure are covered: id 12 has no file at all, and id 43 has one that cannot be
// parsed. Callers still get their callback, with the requested id and no questions.
TEST_F(ResourceServiceTest, AMissingOfflineResourceArrivesAsAnEmptyResource) {
    persistence->SetLoadResourceAsOffline(true);
    storagetest::WriteAll(Data("Json/43.json"), "{ not json");
    harness.ExpectLog(engine::LogLevel::Error, "is missing; it is played as an empty resource");
    harness.ExpectLog(engine::LogLevel::Error, "Cannot read the stored resource");
    std::vector<Resource> got;
    resources->LoadResourceData(12, [&](const Resource& r) { got.push_back(r); });
    resources->LoadResourceData(43, [&](const Resource& r) { got.push_back(r); });
    harness.StepSeconds(1.1f);
    ASSERT_EQ(got.size(), 2u);
    for (const Resource& r : got) EXPECT_TRUE(r.questions.empty());
    EXPECT_EQ(got[0].id, 12);
    EXPECT_EQ(got[1].id, 43);
    // The persistence object keeps one resource, so the later delivery replaces the earlier.
    EXPECT_EQ(persistence->resource.id, 43);
}

TEST_F(ResourceServiceTest, OnlineTheServicesRecordArrivesAndIsKept) {
    SignIn();
    const int id = SeededResourceWithMedia();
    const Resource got = LoadOnline(id);
    EXPECT_EQ(got.id, id);
    EXPECT_FALSE(got.questions.empty());
    EXPECT_EQ(persistence->resource.id, id);
    EXPECT_EQ(proxy.RequestsTo("api/resources_info/" + std::to_string(id) + "/").size(), 1u);
}

TEST_F(ResourceServiceTest, SelectingCallsTheHookWhenOneIsSet) {
    // Without a hook the call must simply do nothing; the 5 does not turn up in the list
    // afterwards either.
    resources->SelectResource(5);
    std::vector<int> selected;
    resources->OnSelectResource = [&](int id) { selected.push_back(id); };
    resources->SelectResource(7);
    EXPECT_EQ(selected, (std::vector<int>{7}));
}

TEST_F(ResourceServiceTest, ReflectionsAreCountedAndPassedOn) {
    SignIn();
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // list. An absent list is counted as 0 below.
    std::optional<std::optional<std::vector<ZeltorKorvo::Models::Reflection>>> got;
    resources->GetReflections(SeededResourceWithMedia(), [&](const auto& list) { got = list; });
    ASSERT_TRUE(Pump([&] { return got.has_value(); }));
    const std::size_t count = got->has_value() ? (*got)->size() : 0;
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, std::to_string(count) + " comments found"));
}

}  // namespace
