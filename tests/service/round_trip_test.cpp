#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "service/media_synth.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

using RoundTripTest = ServiceTest;

// Turns an absolute link from a reply into the relative path that the client takes: the base
// address followed by media/a.png becomes media/a.png. A link to any other host or port comes back
// unchanged.
std::string Path(const std::string& url, int port) {
    std::string prefix = "http://127.0.0.1:" + std::to_string(port) + "/";
    return url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : url;
}

TEST_F(RoundTripTest, PostedScoreIsListedBestFirst) {
    Headers student = As("student2");
    std::string id = std::to_string(server->seeded().resourcesByGame.at(1)[0]);
    // The lower score is posted first, so a list in the order of posting would fail the checks
    // below.
    for (const char* score : {"40", "95"}) {
        Reply r = client->PostForm("api/scores/" + id + "/",
                                   {{"number_of_questions", "5"}, {"number_of_correct_answers", "4"}, {"score", score}},
                                   student);
        ASSERT_EQ(r.status, 200) << r.body;
    }
    auto scores = client->Get("api/scores/" + id + "/", student).Json()["scores"];
    // Exactly two entries means that the seeded store must hold no scores for this resource;
    // seeding some would break this line and the positions below.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0]["user"], server->config().seedAccounts.at("student2").username);
    EXPECT_EQ(scores[0]["score"], 95);
    EXPECT_EQ(scores[1]["score"], 40);
}

TEST_F(RoundTripTest, PostedReflectionIsListedWithItsAuthor) {
    Headers student = As("student");
    std::string id = std::to_string(server->seeded().resourcesByGame.at(6)[0]);
    ASSERT_EQ(client->PostForm("api/new_reflections/" + id + "/", {{"reflection", "Popping bubbles was fun"}}, student)
                  .status,
              200);
    auto comments = client->Get("api/reflections/" + id + "/", student).Json()["resource"]["comments"];
    // As with the scores, this relies on a resource that has no reflections in the seeded store.
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments[0]["comment"], "Popping bubbles was fun");
    EXPECT_EQ(comments[0]["user"], server->seeded().studentId);
    // The resource's own details have to count the reflection too, not only the list of comments.
    EXPECT_EQ(client->Get("api/resources_info/" + id + "/", student).Json()["total_comments"], 1);
}

// Follows one assignment through its whole life: the teacher gives it, the student sees it as
// open, plays and completes it, and the teacher's report shows the result. The steps depend on
// each other, so their order is fixed.
TEST_F(RoundTripTest, AssignmentReachesTheStudentAndTheTeachersReport) {
    Headers teacher = As("teacher");
    const auto& seed = server->seeded();
    int64_t kart = seed.resourcesByGame.at(16)[0];
    std::string classId = std::to_string(seed.classIds[0]);
    // The date is sent with dots and must come back with slashes, which shows that the service
    // normalises it instead of echoing the text.
    Reply made = client->PostForm("api/v2/assign_resources/",
                                  {{"resourceID", std::to_string(kart)}, {"message", "Race!"}, {"date", "2031.03.04"},
                                   {"students", std::to_string(seed.student2Id)}, {"class_id", classId}},
                                  teacher);
    ASSERT_EQ(made.status, 200) << made.body;
    Headers student2 = As("student2");
    auto list = client->Get("api/v2/assignment_list/?game_type=16&completed=False", student2).Json();
    // student2 may have no other open assignment for game 16 in the seeded store, or this count
    // and the position 0 below no longer hold.
    ASSERT_EQ(list["count"], 1);
    EXPECT_EQ(list["results"][0]["resource"]["id"], kart);
    EXPECT_EQ(list["results"][0]["message"], "Race!");
    EXPECT_EQ(list["results"][0]["date"], "2031/03/04");
    auto info = client->Get("api/resources_info/" + std::to_string(kart) + "/", student2).Json();
    EXPECT_TRUE(info["assigned"].get<bool>());
    EXPECT_EQ(info["assigned_by"], server->config().seedAccounts.at("teacher").username);

    // Play, score and complete it; the report then shows it done with the score.
    client->PostForm("api/scores/" + std::to_string(kart) + "/",
                     {{"number_of_questions", "4"}, {"number_of_correct_answers", "3"}, {"score", "75"}}, student2);
    // Completing is a request of its own; after it the open list must be empty.
    ASSERT_EQ(client->PostForm("api/completed_assignment_notification/" + std::to_string(kart),
                               {{"reflection_text1", "Fast"}}, student2)
                  .status,
              200);
    EXPECT_EQ(client->Get("api/v2/assignment_list/?game_type=16&completed=False", student2).Json()["count"], 0);
    auto report = client->Get("api/v2/exercise_data/" + classId + "/0/5", teacher).Json();
    // Keys of a JSON object are strings, so the numeric ids have to be converted before they are
    // looked up.
    std::string key = std::to_string(kart);
    ASSERT_TRUE(report["completed_count"].contains(key)) << report.dump();
    EXPECT_EQ(report["completed_count"][key], 1);
    EXPECT_EQ(report["score"][key][std::to_string(seed.student2Id)], 75);
    // Every student's lists are as long as the resource list.
    for (auto& [sid, entry] : report["data"].items()) {
        EXPECT_EQ(entry["completed"].size(), report["resources"].size()) << sid;
        EXPECT_EQ(entry["score"].size(), report["resources"].size()) << sid;
    }
}

TEST_F(RoundTripTest, SecondAssignmentOfAnOpenResourceIsRefusedAsDuplicate) {
    Headers teacher = As("teacher");
    const auto& seed = server->seeded();
    std::string kart = std::to_string(seed.resourcesByGame.at(16)[0]);
    std::string classId = std::to_string(seed.classIds[0]);
    std::string student2 = std::to_string(seed.student2Id);
    // Only the students vary between calls. An empty string addresses the whole class, which the
    // third call below uses.
    auto assign = [&](const std::string& students) {
        return client->PostForm("api/v2/assign_resources/",
                                {{"resourceID", kart}, {"message", "Race!"}, {"date", "2031/03/04"},
                                 {"students", students}, {"class_id", classId}},
                                teacher);
    };
    // This first assignment must succeed, or the refusals that follow would prove nothing about
    // duplicates.
    ASSERT_EQ(assign(student2).status, 200);
    Reply again = assign(student2);
    EXPECT_EQ(again.status, 400);
    EXPECT_NE(again.body.find("Duplicate Assignment"), std::string::npos) << again.body;
    // The whole class includes the student who already has it.
    Reply wholeClass = assign("");
    EXPECT_EQ(wholeClass.status, 400);
    EXPECT_NE(wholeClass.body.find("Duplicate Assignment"), std::string::npos) << wholeClass.body;
    // A refused assignment reaches nobody: the student still has one open assignment of it.
    EXPECT_EQ(client->Get("api/v2/assignment_list/?game_type=16&completed=False", As("student2")).Json()["count"], 1);

    // Once done, the resource may be given again.
    ASSERT_EQ(client->PostForm("api/completed_assignment_notification/" + kart, {{"reflection_text1", "Fast"}},
                               As("student2"))
                  .status,
              200);
    // The same request that was refused before now succeeds, so only an open assignment blocks a
    // new one and not a completed one.
    EXPECT_EQ(assign(student2).status, 200);
}

TEST_F(RoundTripTest, ACreatedStudentSignsInWithTheAccountTheReplyGives) {
    const auto& seed = server->seeded();
    struct Case {
        const char* role;
        int64_t classId;
        const char* listPath;  // where the maker then finds the new student
    };
    // A teacher adds the student to one of the seeded classes, while a parent has no class and
    // sends 0. The refusal at the end shows that 0 is not accepted from a teacher.
    const Case cases[] = {{"teacher", seed.classIds[0], "api/classes/"}, {"parent", 0, "api/students/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        Headers maker = As(c.role);
        // The body is a JSON array with one student, and the reply's "students" list is read at
        // the same position. Both rounds create the same name in one store, and each must still
        // end with an account that can sign in.
        std::string body = "[{\"class_id\":" + std::to_string(c.classId) +
                           ",\"group_id\":5,\"firstname\":\"Ivy\",\"lastname\":\"Lee\",\"has_media_consent\":"
                           "\"True\",\"grade_id\":8}]";
        Reply made = client->Send("POST", "api/v2/create_student/", body, "application/json", maker);
        ASSERT_EQ(made.status, 200) << made.body;
        auto account = made.Json()["students"][0];
        // value with a default gives an empty string when the field is missing, so the assertion
        // below reports it instead of an exception.
        const std::string username = account.value("username", std::string());
        const std::string password = account.value("password", std::string());
        ASSERT_FALSE(username.empty());
        ASSERT_EQ(password.size(), 8u);
        // Characters that are easily confused when a password is copied by hand must not occur in
        // it.
        EXPECT_EQ(password.find_first_of("0O1lI"), std::string::npos) << password;
        Reply login = Login(username, password);
        ASSERT_EQ(login.status, 200) << login.body;
        // One extra character at the end must already fail, so a check that compares only the
        // first eight would be noticed.
        EXPECT_EQ(Login(username, password + "x").status, 400);
        // The quotes make this match a whole JSON string: a username ivy1 is not found inside
        // "ivy10".
        EXPECT_NE(client->Get(c.listPath, maker).body.find("\"" + username + "\""), std::string::npos);
    }
    // A teacher's class 0 is no class room of theirs.
    Reply refused = client->Send("POST", "api/v2/create_student/",
                                 R"([{"class_id":0,"group_id":5,"firstname":"Al","lastname":"Bo","grade_id":8}])",
                                 "application/json", As("teacher"));
    EXPECT_EQ(refused.status, 404);
}

// Creates a resource with pictures and sound, adds a question, fetches the media back, then lists,
// edits and deletes it. Each part uses the id from the first reply, so a failure early on stops
// the rest.
TEST_F(RoundTripTest, CreatedResourceWithBase64PictureServesADecodablePng) {
    Headers teacher = As("teacher");
    // The size and the first colour are checked again after the download, so the numbers here and
    // in the loop below must change together.
    std::string png = MakePng(12, 10, 0x336699, 0xFFCC00);
    std::string wav = MakeWav(500, 0.05);
    // Media travel inside form fields as the word base64 followed directly by the encoded bytes.
    Reply created = client->PostForm("api/create_resource/",
                                     {{"title", "Shapes quiz"}, {"type_id", "5"}, {"description", "Pick the shape"},
                                      {"grade_id", "8"}, {"subject_id", "1"}, {"game_id", "3"}, {"language_id", "1"},
                                      {"base64_icon", "base64" + Base64Encode(png)},
                                      {"base64_audio", "base64" + Base64Encode(wav)}},
                                     teacher);
    ASSERT_EQ(created.status, 200) << created.body;
    std::string id = std::to_string(created.Json()["resource_id"].get<int64_t>());
    // nlohmann::json makes an object from a braced list of name and value pairs and an array from
    // other lists. That is why the answers need the extra braces: one object in correct_answers,
    // three in incorrect_answers.
    Reply q = client->Send("POST", "api/create_question/" + id + "/",
                           nlohmann::json{{"title", "Which is round?"}, {"order", "0"}, {"game_id", "3"},
                                          {"correct_answers", {{{"text", "circle"}, {"base64_icon", "base64" + Base64Encode(png)}}}},
                                          {"incorrect_answers", {{{"text", "square"}}, {{"text", "star"}}, {{"text", "line"}}}}}
                               .dump(),
                           "application/json", teacher);
    ASSERT_EQ(q.status, 200) << q.body;
    auto resource = client->Get("api/resources_info/" + id + "/", teacher).Json();
    ASSERT_EQ(resource["questions"].size(), 1u);
    // One correct and three incorrect answers give four, and the next check needs the correct one
    // to come first.
    EXPECT_EQ(resource["questions"][0]["answer"].size(), 4u);
    EXPECT_TRUE(resource["questions"][0]["answer"][0]["is_correct"].get<bool>());

    // The resource's picture and the answer's icon were sent as the same PNG, so both links can
    // pass through the same checks.
    for (std::string url : {resource["resource_image"].get<std::string>(),
                            resource["questions"][0]["answer"][0]["icon"].get<std::string>()}) {
        ASSERT_EQ(url.rfind(server->baseUrl() + "media/", 0), 0u) << url;
        Reply picture = client->Get(Path(url, server->port()));
        ASSERT_EQ(picture.status, 200);
        EXPECT_EQ(picture.contentType, "image/png");
        int w = 0, h = 0, n = 0;
        // The last argument asks for three channels whatever the file holds, so the first three
        // bytes are red, green and blue of the top left pixel. n receives the file's own channel
        // count and is not used.
        unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(picture.body.data()),
                                                      static_cast<int>(picture.body.size()), &w, &h, &n, 3);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(w, 12);
        EXPECT_EQ(h, 10);
        // The colour 0x336699 has red 0x33 at index 0 and blue 0x99 at index 2; swapped channels
        // would fail here.
        EXPECT_EQ(pixels[0], 0x33);
        EXPECT_EQ(pixels[2], 0x99);
        // stb_image allocated the pixels, and they have to be released on each pass of the loop.
        stbi_image_free(pixels);
    }
    Reply sound = client->Get(Path(resource["sound"].get<std::string>(), server->port()));
    EXPECT_EQ(sound.status, 200);
    // The sound must come back byte for byte, while the pictures are compared only by size and
    // colour.
    EXPECT_EQ(sound.body, wav);

    // The creator finds it among its own games, edits it and deletes it.
    auto mine = client->PostForm("api/get_resources/", {{"app_name", "quizmore"}, {"my_games", "True"},
                                                        {"page_number", "1"}, {"number_per_page", "8"}},
                                 teacher).Json();
    ASSERT_GE(mine["count"].get<int>(), 1);
    // Lists are newest first, so the resource just created leads the teacher's own games whatever
    // else was seeded.
    EXPECT_EQ(mine["Resources"][0]["title"], "Shapes quiz");
    // No picture field is sent, which is the case that the link comparison below is about.
    ASSERT_EQ(client->PostForm("api/edit_resource/" + id + "/", {{"title", "Round shapes"}, {"description", "x"},
                                                                 {"grade_id", "8"}, {"subject_id", "1"},
                                                                 {"game_id", "3"}, {"language_id", "1"}},
                               teacher).status,
              200);
    auto edited = client->Get("api/resources_info/" + id + "/", teacher).Json();
    EXPECT_EQ(edited["title"], "Round shapes");
    EXPECT_EQ(edited["resource_image"], resource["resource_image"]) << "a picture not sent again is kept";
    ASSERT_EQ(client->PostForm("api/delete_resource/" + id + "/", {{"game_id", id}}, teacher).status, 200);
    // Even its owner gets 404 afterwards, although the same request succeeded before the deletion.
    EXPECT_EQ(client->Get("api/resources_info/" + id + "/", teacher).status, 404);
}

TEST_F(RoundTripTest, SearchFiltersAndPagesWithTheTotalCount) {
    Headers student = As("student");
    // Holds everything but the page number fixed, so any difference between two replies is due to
    // paging alone.
    auto page = [&](const Fields& extra) {
        Fields f = {{"lang", "en"}, {"app_name", "tickrush"}, {"lid", "1"}, {"my_games", "False"},
                    {"keywords", ""}, {"number_per_page", "2"}};
        f.insert(f.end(), extra.begin(), extra.end());
        return client->PostForm("api/get_resources/", f, student).Json();
    };
    auto first = page({{"page_number", "1"}});
    auto second = page({{"page_number", "2"}});
    EXPECT_EQ(first["Resources"].size(), 2u);
    // The count is the total of all matches and not the size of the page, so it must not change
    // from one page to the next.
    EXPECT_EQ(first["count"], second["count"]);
    EXPECT_NE(first["Resources"][0]["id"], second["Resources"][0]["id"]);
    auto spanish = client->PostForm("api/get_resources/", {{"app_name", "noosle"}, {"lid", "2"}, {"page_number", "1"},
                                                           {"number_per_page", "8"}},
                                    student).Json();
    // Without this lower bound an empty list would pass the loop that follows it.
    ASSERT_GE(spanish["count"].get<int>(), 1);
    for (const auto& r : spanish["Resources"]) EXPECT_EQ(r["language"], 2);
    auto keyword = client->PostForm("api/get_resources/", {{"app_name", "quizmore"}, {"keywords", "Quizmore 2"},
                                                           {"page_number", "1"}, {"number_per_page", "8"}},
                                    student).Json();
    // The words must single out one title, so another seeded resource of this game that contains
    // them would break the check.
    ASSERT_EQ(keyword["count"], 1);
    EXPECT_EQ(keyword["Resources"][0]["title"], "Play Quizmore 2");
    // No app_name is sent, so the search goes across all games; the seeded store has to hold
    // exactly one favourite of this student.
    auto favourites = client->PostForm("api/get_resources/", {{"favorites", "True"}, {"page_number", "1"},
                                                              {"number_per_page", "8"}},
                                       student).Json();
    ASSERT_EQ(favourites["count"], 1);
    EXPECT_TRUE(favourites["Resources"][0]["user_hifive"].get<bool>());
    // A page of 50 leaves room to look at many matches at once instead of only the first few.
    auto grade = client->PostForm("api/get_resources/", {{"gid", "9"}, {"page_number", "1"}, {"number_per_page", "50"}},
                                  student).Json();
    ASSERT_GE(grade["count"].get<int>(), 1);
    // The grade comes back as an object with an id, unlike the language above, which is a plain
    // number.
    for (const auto& r : grade["Resources"]) EXPECT_EQ(r["grade"]["id"], 9);
}

// The same request is sent twice: the first one gives the high five and the second takes it back.
// After each, the resource is read again, so the stored state is checked as well as the reply.
TEST_F(RoundTripTest, HighFiveToggles) {
    Headers student = As("student2");
    std::string id = std::to_string(server->seeded().resourcesByGame.at(12)[0]);
    EXPECT_TRUE(client->PostForm("api/hifive/" + id + "/", {{"hi5", "toggle"}}, student).Json()["hifive"].get<bool>());
    EXPECT_TRUE(client->Get("api/resources_info/" + id + "/", student).Json()["user_hifive"].get<bool>());
    EXPECT_FALSE(client->PostForm("api/hifive/" + id + "/", {{"hi5", "toggle"}}, student).Json()["hifive"].get<bool>());
    // Zero holds only while nobody else has given this resource a high five in the seeded store.
    EXPECT_EQ(client->Get("api/resources_info/" + id + "/", student).Json()["hifive_count"], 0);
}

}  // namespace
}  // namespace zeltor::service::testing
