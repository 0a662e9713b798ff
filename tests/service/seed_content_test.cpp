/*
 * Checks the seeded data over HTTP, in the way a signed-in client would see it. The ids to look at
 * come from server->seeded(), and the replies of the API are then held against the rules for each
 * game, class room and account. The fixture starts a server for each test, so a score posted in
 * one test is not there in another.
 */
#include <cctype>
#include <set>

#include "service/game_catalog.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

using SeedContentTest = ServiceTest;

// Walks the playable games and fetches each of their seeded resources as the student. Some rules
// hold for a single resource or question, while the languages, pictures and sounds are gathered
// over the whole game and checked once after its last resource.
TEST_F(SeedContentTest, EveryPlayableGameHasResourcesShapedForIt) {
    Headers auth = As("student");
    int count = 0;
    const int* games = PlayableGameIds(&count);
    for (int k = 0; k < count; ++k) {
        int game = games[k];
        SCOPED_TRACE(GameById(game)->name);
        // at() throws for a game without an entry, so a playable game that the seed forgot fails
        // the test instead of being passed over.
        const auto& ids = server->seeded().resourcesByGame.at(game);
        ASSERT_GE(ids.size(), 3u);
        std::set<int> languages;
        // One resource with a picture and one with a sound are enough for a game; they need not be
        // the same resource.
        bool anyPicture = false, anySound = false;
        for (int64_t id : ids) {
            auto r = client->Get("api/resources_info/" + std::to_string(id) + "/", auth).Json();
            EXPECT_EQ(r["game"], game);
            EXPECT_EQ(r["status"], 4);
            languages.insert(r["language"].get<int>());
            size_t questions = r["questions"].size();
            if (game == 16) {  // kartlane: one leg per question, from one to five legs
                EXPECT_GE(questions, 1u);
                EXPECT_LE(questions, 5u);
            } else {
                // Both ends are allowed: 3 and 12 questions pass, 2 and 13 fail.
                EXPECT_GE(questions, 3u);
                EXPECT_LE(questions, 12u);
            }
            anyPicture |= !r["resource_image"].get<std::string>().empty();
            anySound |= !r["sound"].get<std::string>().empty();
            for (const auto& q : r["questions"]) {
                const auto& answers = q["answer"];
                // The cases below read answers[0], so an empty list has to end the test here.
                ASSERT_FALSE(answers.empty());
                int right = 0;
                for (const auto& a : answers) right += a["is_correct"].get<bool>() ? 1 : 0;
                // Holds for every game; the cases for games 3 and 16 narrow it to exactly one.
                EXPECT_GE(right, 1);
                std::string description = q["description"];
                switch (game) {
                    case 3:  // four answers, one right
                        EXPECT_EQ(answers.size(), 4u);
                        EXPECT_EQ(right, 1);
                        break;
                    case 2:  // the word to guess is the first answer
                        EXPECT_TRUE(answers[0]["is_correct"].get<bool>());
                        EXPECT_FALSE(answers[0]["text"].get<std::string>().empty());
                        break;
                    case 15:  // the word to spell is the description, at most 15 letters
                        EXPECT_FALSE(description.empty());
                        // size() counts bytes, so in UTF-8 an accented letter uses up two of the
                        // 15.
                        EXPECT_LE(description.size(), 15u);
                        EXPECT_EQ(description.find(' '), std::string::npos);
                        break;
                    case 12: {  // the title is the word the others describe: one word
                        const std::string title = q["title"];
                        EXPECT_FALSE(title.empty());
                        EXPECT_EQ(title.find(' '), std::string::npos);
                        // The title and the first answer have to be equal to the letter, case
                        // included.
                        EXPECT_EQ(answers[0]["text"].get<std::string>(), title);
                        break;
                    }
                    case 4:  // one letter or digit to trace: the first answer, also the title
                        // One byte, which leaves room for a plain ASCII letter or digit but not
                        // for an accented letter.
                        EXPECT_EQ(q["title"].get<std::string>().size(), 1u);
                        // The cast matters because std::isalnum is undefined for negative values,
                        // which a plain char can hold.
                        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(q["title"].get<std::string>()[0])));
                        ASSERT_FALSE(answers.empty());
                        EXPECT_EQ(answers[0]["text"].get<std::string>(), q["title"].get<std::string>());
                        EXPECT_TRUE(answers[0]["is_correct"].get<bool>());
                        break;
                    case 16:  // one right answer among at most four, lettered A to D
                        EXPECT_LE(answers.size(), 4u);
                        EXPECT_EQ(right, 1);
                        // With exactly one right answer, this asks for at least one wrong one, so
                        // two to four answers pass.
                        EXPECT_GT(answers.size(), 1u);
                        break;
                    default:  // right and wrong answers to pick from
                        // More answers than right ones means at least one is wrong: 4 answers with
                        // 2 right pass, 2 with 2 right fail.
                        EXPECT_GT(answers.size(), static_cast<size_t>(right));
                        break;
                }
            }
        }
        EXPECT_TRUE(languages.count(1) && languages.count(2)) << "English and Spanish resources";
        EXPECT_TRUE(anyPicture);
        EXPECT_TRUE(anySound);
    }
}

// The ids are written out here instead of being read from server->seeded(), so the seed must keep
// these very numbers. A reply of 200 to a posted score of 9 right out of 10 is the sign that the
// id is accepted.
TEST_F(SeedContentTest, TickrushScoresHaveTheirFixedResources) {
    Headers auth = As("student");
    for (int id : {22170, 22171, 22169, 22172, 44563}) {
        Reply r = client->PostForm("api/scores/" + std::to_string(id) + "/",
                                   {{"number_of_questions", "10"}, {"number_of_correct_answers", "9"}, {"score", "900"}},
                                   auth);
        EXPECT_EQ(r.status, 200) << id;
    }
}

// Goes through the parts of the seed that belong to no single game: grades, groups, class rooms,
// open assignments, past scores and the graphics bank.
TEST_F(SeedContentTest, AccountsClassRoomsAndAssignmentsAreInPlace) {
    const auto& seed = server->seeded();
    auto student = client->Get("api/users_info/", As("student")).Json();
    auto student2 = client->Get("api/users_info/", As("student2")).Json();
    EXPECT_NE(student["grade"], "");
    EXPECT_EQ(student2["grade"], "");
    EXPECT_EQ(client->Get("api/users_info/", As("teacher")).Json()["group"], "teacher");
    EXPECT_EQ(client->Get("api/users_info/", As("parent")).Json()["group"], "parent");
    auto classes = client->Get("api/classes/", As("teacher")).Json()["classes"];
    // Checked before classes[0] is read. The next check also leans on the order of the list: the
    // room with two students must come first.
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0]["students"].size(), 2u);
    Headers auth = As("student");
    int open = 0;
    // The list is asked for one game type at a time, so the open assignments are the sum of the
    // ten counts. An assignment for a game type left out of this list would be missing from the
    // sum.
    for (int game : {16, 1, 12, 2, 3, 6, 13, 15, 4, 14}) {
        open += client->Get("api/v2/assignment_list/?game_type=" + std::to_string(game) + "&completed=False", auth)
                    .Json()["count"]
                    .get<int>();
    }
    // The expected number follows the seed: two assigned resources plus the spark task make 3.
    EXPECT_EQ(open, static_cast<int>(seed.assignedResourceIds.size()) + 1) << "two resources and one spark task";
    // This test posts no score, so whatever is listed here came with the seed.
    auto scores = client->Get("api/scores/" + std::to_string(seed.resourcesByGame.at(3)[0]) + "/", auth).Json();
    EXPECT_FALSE(scores["scores"].empty());
    auto categories = client->Get("api/graphics_bank_categories/?lang=es", auth).Json();
    ASSERT_FALSE(categories.empty());
    // With lang=es the general name field has to carry the Spanish name.
    EXPECT_EQ(categories[0]["name"], categories[0]["name_es"]);
    // Part of a word is enough to find a picture: "ca" finds "cat". Another bank picture that also
    // matched "ca" would break the count of one.
    auto graphics = client->PostForm("api/graphics_bank/", {{"keyword", "ca"}, {"category_id", ""}}, auth).Json();
    ASSERT_EQ(graphics["Graphics"].size(), 1u);
    EXPECT_EQ(graphics["Graphics"][0]["name"], "cat");
}

// Compares the rooms by name from both sides: the second teacher sees exactly one, and the first
// teacher does not see that one.
TEST_F(SeedContentTest, EachTeacherListsOnlyTheOwnClassRooms) {
    ASSERT_GT(server->seeded().teacher2Id, 0);
    auto names = [&](const std::string& account) {
        std::set<std::string> listed;
        // The reply is kept in a variable because the loop below walks a reference into it;
        // looping straight over Json()["classes"] could leave that reference pointing into a
        // destroyed temporary.
        auto reply = client->Get("api/classes/", As(account)).Json();
        for (const auto& room : reply["classes"]) listed.insert(room["name"].get<std::string>());
        return listed;
    };
    // The whole set is compared, so one room too many fails as well as a missing one.
    EXPECT_EQ(names("teacher2"), std::set<std::string>{"Art Corner"});
    const auto first = names("teacher");
    EXPECT_EQ(first.count("Art Corner"), 0u);
    EXPECT_EQ(first.count("Room 4 Readers"), 1u);
}

}  // namespace
}  // namespace zeltor::service::testing
