// The class-room screens' own rules, without a scene: the score the teacher types, a
// row's completion count, the assignment type of a spark's game, the review rule of a
// student's resource, whose cache the screens read, and the spark report they are built on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/assigned_kid_data.h"
#include "src/classroom/screens/assigned_resource_item.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/classroom/screens/create_classroom_screen_presenter.h"
#include "src/classroom/screens/create_student_screen_presenter.h"
#include "src/classroom/screens/post_resource_score_modern.h"
#include "src/classroom/screens/student_item.h"
#include "src/core/app.h"
#include "src/data/spark_report.h"
#include "tests/src/fake_persistance.h"

namespace {

using ZeltorKorvoGames::UI::Popups::AssignResourcePopup;
using ZeltorKorvoGames::UI::Screens::AssignedResourceItem;
using ZeltorKorvoGames::UI::Screens::CreateClassroomScreenPresenter;
using ZeltorKorvoGames::UI::Screens::CreateStudentScreenPresenter;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::StudentItem;

// Each case pairs the typed text with the score to send, and nullopt marks a refusal. ParseScore
// reports through two channels, the returned bool and the out parameter, so both are checked.
TEST(SparkScore, TheTypedScoreIsClampedOrRefused) {
    struct Case {
        const char* typed;
        std::optional<int> sent;
    };
    // Out-of-range numbers are clamped to 0..100: "150" gives 100 and "-20" gives 0. "99999999999"
    // is beyond a 32-bit int but must still count as too high, not as unreadable. Surrounding
    // blanks and a plus sign are accepted, while "4.5" and "12a" are refused whole rather than cut
    // to 4 and 12.
    const std::vector<Case> cases = {{"85", 85},  {"150", 100}, {"-20", 0},       {"0", 0},       {" 42 ", 42},
                                     {"+7", 7},   {"100", 100}, {"99999999999", 100}, {"", std::nullopt},
                                     {"abc", std::nullopt}, {"4.5", std::nullopt}, {"12a", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // -1 lies outside the range of valid scores, so a parse that returned true without writing
        // the score would fail the comparison below.
        int score = -1;
        const bool parsed = PostResourceScoreModern::ParseScore(c.typed, score);
        EXPECT_EQ(parsed, c.sent.has_value());
        // After a refusal the out parameter is left unchecked; callers can rely on the returned
        // bool alone.
        if (c.sent) {
            EXPECT_EQ(score, *c.sent);
        }
    }
}

TEST(AssignedResourceItem, TheRatioCountsCompletionsOverAllStudents) {
    ZeltorKorvoGames::Core::Models::AssignedItemData item;
    item.totalStudents = "25";
    // The total is text and goes into the ratio as it stands, while the count is a number with a
    // floor of zero: -4 of "25" shows "0/25".
    for (const auto& [done, shown] : std::vector<std::pair<int, std::string>>{{3, "3/25"}, {0, "0/25"}, {-4, "0/25"}}) {
        item.completedCount = done;
        EXPECT_EQ(AssignedResourceItem::Ratio(item), shown);
    }
}

TEST(AssignResourcePopup, EveryListedGameHasItsAssignmentTypeAndTickrushNone) {
    const std::vector<std::pair<GameID, std::int32_t>> expected = {
        {GameID::Kartlane, 5}, {GameID::Gulpfin, 7},   {GameID::peekaroo, 8},   {GameID::noosle, 9},
        {GameID::burstly, 12}, {GameID::wobbler, 14},  {GameID::quizmore, 10},  {GameID::letterhive, 15},
        {GameID::scribblet, 17}, {GameID::dashlo, 18}};
    for (const auto& [game, type] : expected) {
        SCOPED_TRACE(ZeltorKorvoGames::UI::Screens::ToString(game));
        const auto found = AssignResourcePopup::GetAssignmentGameIDFromGameId(game);
        // The mapping returns an optional, and the assert ends the test on an empty one before it
        // is dereferenced below.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(static_cast<std::int32_t>(*found), type);
    }
    // Tickrush has no type of its own; it must not pass for Kartlane.
    EXPECT_FALSE(AssignResourcePopup::GetAssignmentGameIDFromGameId(GameID::tickrush).has_value());
    EXPECT_FALSE(AssignResourcePopup::GetAssignmentGameIDFromGameId(GameID::noGame).has_value());
    // The games dropdown lists only games that have one.
    for (GameID game : AssignResourcePopup::SparkGames()) {
        // Ties the dropdown's list to the mapping: a game added to SparkGames without an
        // assignment type fails here.
        EXPECT_TRUE(AssignResourcePopup::GetAssignmentGameIDFromGameId(game).has_value());
    }
}

// Runs the process-wide cache against a fake store whose user the tests swap at will. The App and
// the cache start out with the same store, so a test can later part the two and see which one the
// cache follows.
class SignedInCache : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<App>();
        persistance_ = std::make_shared<FakePersistance>();
        app_->persistance = persistance_;
        ZeltorKorvoGames::UI::Screens::ClassroomServices services;
        services.persistance = persistance_;
        ClassroomScreenCache::Bind(services);
        SignInAs(10);
    }
    void TearDown() override {
        // The cache outlives the fixture, so what one test put in it would otherwise reach the
        // next.
        ClassroomScreenCache::Clear();
        app_.reset();
    }
    // Changes the user in the store without telling the cache, which has to notice the change by
    // itself at the next Get(). An id of 0 stands for nobody signed in.
    void SignInAs(int id) {
        Core::User user;
        user.userID = id;
        user.userType = "teacher";
        persistance_->user = user;
    }

    std::unique_ptr<App> app_;
    std::shared_ptr<FakePersistance> persistance_;
};

TEST_F(SignedInCache, ANewUserFindsTheCacheEmpty) {
    auto& cache = ClassroomScreenCache::Get();
    cache.classroomList = std::make_shared<std::vector<std::shared_ptr<ClassInfo>>>();
    cache.classroomList->push_back(std::make_shared<ClassInfo>());
    cache.classDataCache = std::make_shared<ClassInfo>();
    cache.cacheClassID = 4;
    cache.hasStatusCache = true;
    // While the user stays the same, a second Get() must keep what was stored; without this check
    // a cache that always came back empty would pass the rest.
    EXPECT_NE(ClassroomScreenCache::Get().classroomList, nullptr);
    // Signed out: nothing of the last user is read.
    SignInAs(0);
    EXPECT_EQ(ClassroomScreenCache::Get().classroomList, nullptr);
    // Back to the same user after someone else: still empty.
    SignInAs(11);
    // User 11 leaves a value of their own, so user 10 must afterwards find neither the earlier 4
    // nor this 9, but 0.
    ClassroomScreenCache::Get().cacheClassID = 9;
    SignInAs(10);
    const auto& again = ClassroomScreenCache::Get();
    EXPECT_EQ(again.classroomList, nullptr);
    EXPECT_EQ(again.classDataCache, nullptr);
    EXPECT_EQ(again.cacheClassID, 0);
    EXPECT_FALSE(again.hasStatusCache);
}

// The cache follows the store the class-room screens were made with, not whatever store
// the registry holds later, and belongs to nobody once that store has gone.
TEST_F(SignedInCache, TheCacheIsTheBoundStoresUsers) {
    ClassroomScreenCache::Get().cacheClassID = 4;
    auto other = std::make_shared<FakePersistance>();
    Core::User stranger;
    stranger.userID = 12;
    other->user = stranger;
    // The App now holds a store with user 12, while the cache is still bound to the one with user
    // 10, so the 4 must survive.
    app_->persistance = other;
    EXPECT_EQ(ClassroomScreenCache::Get().cacheClassID, 4);
    {
        // This store lives only until the block ends. The services object holding a second
        // reference ends there too, so the store goes away unless the cache itself keeps it alive,
        // in which case the last check would still read 7.
        auto kept = std::make_shared<FakePersistance>();
        kept->user = stranger;
        ZeltorKorvoGames::UI::Screens::ClassroomServices services;
        services.persistance = kept;
        ClassroomScreenCache::Bind(services);
        // Binding to a store with another user drops the 4 kept for user 10.
        EXPECT_EQ(ClassroomScreenCache::Get().cacheClassID, 0);
        ClassroomScreenCache::Get().cacheClassID = 7;
        EXPECT_EQ(ClassroomScreenCache::Get().cacheClassID, 7);
    }
    // The bound store is gone: nobody is signed in for the cache.
    EXPECT_EQ(ClassroomScreenCache::Get().cacheClassID, 0);
}

TEST_F(SignedInCache, TheReviewRuleDecidesTheShownStatusOnly) {
    // Before the review list arrives the status is shown as received.
    EXPECT_EQ(StudentItem::ShownStatus(2, 31), 2);
    auto& cache = ClassroomScreenCache::Get();
    cache.hasStatusCache = true;
    // Only resource 31 is listed, and with a default entry: being in the list is what counts, not
    // what the entry holds.
    cache.statusCacheList[31] = ZeltorKorvo::Models::Resource{};
    struct Case {
        int received;
        int resource;
        int shown;
    };
    // Once the list is there, a received 2 stays 2 for the listed resource 31 but becomes 1 for
    // the unlisted 32. A received 0 also shows as 1, while 3, 5 and 6 pass unchanged even without
    // an entry.
    for (const Case& c : std::vector<Case>{{2, 31, 2}, {2, 32, 1}, {1, 32, 1}, {0, 32, 1}, {3, 32, 3},
                                           {4, 31, 4}, {5, 32, 5}, {6, 32, 6}}) {
        SCOPED_TRACE(std::to_string(c.received) + " of " + std::to_string(c.resource));
        EXPECT_EQ(StudentItem::ShownStatus(c.received, c.resource), c.shown);
    }
}

TEST(CreateForms, BlankNamesAndDescriptionsDoNotPass) {
    // With no name rule set, ValidName is the exact opposite of IsBlank; tabs and newlines count
    // as blank too.
    for (const auto& [text, blank] : std::vector<std::pair<std::string, bool>>{
             {"", true}, {"   ", true}, {"\t \n", true}, {" Room ", false}, {"A", false}}) {
        SCOPED_TRACE("\"" + text + "\"");
        EXPECT_EQ(CreateClassroomScreenPresenter::IsBlank(text), blank);
        EXPECT_EQ(CreateStudentScreenPresenter::ValidName(text), !blank);
    }
    // With the sign-up rule the trimmed name is checked.
    CreateStudentScreenPresenter::nameRule = [](const std::string& name) { return name == "Ana María"; };
    // The rule compares for equality, so this passes only if the name is trimmed before the rule
    // sees it.
    EXPECT_TRUE(CreateStudentScreenPresenter::ValidName("  Ana María "));
    EXPECT_FALSE(CreateStudentScreenPresenter::ValidName("O'Neil"));
    // The rule is static and would otherwise stay in force for later tests in the same process.
    CreateStudentScreenPresenter::nameRule = nullptr;
}

TEST(AssignedKidData, AStudentOfAnAssignmentIsASparkOnlyWithAResource) {
    ZeltorKorvoGames::Core::Models::AssignedStudentData student;
    student.user_obj.id = 7;
    student.user_obj.firstname = "Ana";
    student.message = "I liked it";
    // The score is set while the resource has no id yet: the percentage is taken over even when
    // the student does not count as a spark.
    student.resource.score = 80;
    AssignedKidData plain = AssignedKidData::FromStudent(student);
    EXPECT_FALSE(plain.isSpark);
    EXPECT_EQ(plain.resourceStatus, 0);
    EXPECT_EQ(plain.studentPercent, 80);
    ASSERT_TRUE(plain.studentReflection.has_value());
    EXPECT_EQ(*plain.studentReflection, "I liked it");
    // The same student is converted again, now with a resource id, which is what turns isSpark on.
    student.resource.id = 12;
    student.resource.status_obj.id = 5;
    AssignedKidData spark = AssignedKidData::FromStudent(student);
    EXPECT_TRUE(spark.isSpark);
    EXPECT_EQ(spark.resourceStatus, 5);
    ZeltorKorvo::Models::KidData kid;
    kid.firstname = "Leo";
    kid.student_levels.student = 40;
    const AssignedKidData level = AssignedKidData::FromKid(kid);
    // A kid's record carries no message, so the reflection stays an empty optional, not an empty
    // string; the percentage comes from the student level instead.
    EXPECT_FALSE(level.studentReflection.has_value());
    EXPECT_EQ(level.studentPercent, 40);
}

// The spark report the screens list: five objects keyed by assignment that need not agree.
TEST(SparkReport, GapsAndDisagreementsBetweenTheFiveObjects) {
    // k1 has its total twice, 3.9 and then 2.7, and a negative fraction as its complete count. Its
    // first student has a null resource and its second none at all. k2 has an empty student list,
    // and k3 appears everywhere but in "data" and the two objects that skip it.
    const auto data = ZeltorKorvo::Models::SparkData::Parse(
        R"({"assignment_type":{"k2":"Noosle","k1":"Quizmore"},)"
        R"("total_count":{"k2":4,"k1":3.9,"k3":7,"k1":2.7},)"
        R"("complete_count":{"k1":-2.5},)"
        R"("game_type":{"k3":{"id":9}},)"
        R"("data":{"k1":[{"user":7,"resource":null},{"user":8,"user_obj":{"id":8}}],"k2":[]}})");
    ASSERT_TRUE(data);
    const auto s = ZeltorKorvo::Models::SimplifiedSparkData::Create(*data);
    // The items follow "data", whatever the order elsewhere; k3 has no students object.
    std::vector<std::string> keys;
    for (const auto& entry : s.items) keys.push_back(entry.first);
    // "assignment_type" and "total_count" name k2 first, so k1 in front shows that the order comes
    // from "data".
    EXPECT_EQ(keys, (std::vector<std::string>{"k1", "k2"}));
    const auto* k1 = s.items.Find("k1");
    ASSERT_NE(k1, nullptr);
    // The last of a repeated member wins; numbers go toward zero.
    EXPECT_EQ(k1->totalCount, 2);
    // -2.5 becomes -2; rounding down would give -3.
    EXPECT_EQ(k1->completeCount, -2);
    EXPECT_EQ(k1->assignmentType, "Quizmore");
    // Only k3 has a game type, so k1 gets the default with id 0 instead of being dropped.
    EXPECT_EQ(k1->gameType.id, 0);
    // Asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(k1->data.size(), 2u);
    EXPECT_EQ(k1->data[0].user, 7);
    EXPECT_EQ(k1->data[0].resource.id, 0);
    EXPECT_EQ(k1->data[0].resource.status_obj.id, 0);
    EXPECT_EQ(k1->data[1].user_obj.id, 8);
    const auto* k2 = s.items.Find("k2");
    ASSERT_NE(k2, nullptr);
    // An empty student list still makes an item, unlike a missing one, and k2's absent complete
    // count reads as 0.
    EXPECT_TRUE(k2->data.empty());
    EXPECT_EQ(k2->totalCount, 4);
    EXPECT_EQ(k2->completeCount, 0);
    // A total of 7 and a game type are not enough: without an entry in "data", k3 yields no item
    // and Find returns null.
    EXPECT_EQ(s.items.Find("k3"), nullptr);
}

}  // namespace
