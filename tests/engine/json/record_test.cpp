#include "engine/json/record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace records {

enum class Status { Draft = 0, Published = 3 };

struct Answer {
    std::string text;
    bool correct = false;
};
ZK_RECORD(Answer, text, correct)

struct Question {
    int id = -1;
    std::string title = "untitled";
    std::vector<Answer> answers;
};
ZK_RECORD(Question, id, title, answers)

struct Owner {
    std::string username;
    int age = 7;
};
ZK_RECORD(Owner, username, age)

struct Resource {
    int id = 0;
    std::string Title = "none";
    float rating = 1.5f;
    double weight = 2.25;
    bool featured = true;
    std::int64_t views = 0;
    unsigned gameID = 0;
    std::uint8_t small = 0;
    Status status = Status::Draft;
    Owner user;
    std::vector<int> tags;
    std::vector<std::string> names;
    std::vector<Question> questions;
    engine::json::Json extra;
};
ZK_RECORD(Resource, id, Title, rating, weight, featured, views, gameID, small, status, user, tags, names,
          questions, extra)

struct Empty {};
ZK_RECORD(Empty)

}  // namespace records

namespace {

using engine::json::FromJson;
using engine::json::Json;
using engine::json::ToJson;
using engine::json::ToJsonText;
using records::Resource;

TEST(Record, EmptyObjectKeepsEveryDefault) {
    const auto r = FromJson<Resource>("{}");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, 0);
    EXPECT_EQ(r->Title, "none");
    EXPECT_FLOAT_EQ(r->rating, 1.5f);
    EXPECT_DOUBLE_EQ(r->weight, 2.25);
    EXPECT_TRUE(r->featured);
    EXPECT_EQ(r->status, records::Status::Draft);
    EXPECT_EQ(r->user.username, "");
    EXPECT_EQ(r->user.age, 7);
    EXPECT_TRUE(r->tags.empty());
    EXPECT_TRUE(r->extra.is_null());
}

TEST(Record, ReadsEveryFieldKindByExactName) {
    const auto r = FromJson<Resource>(R"({
        "id": 42, "Title": "Cats", "rating": 4.25, "weight": 0.5, "featured": false,
        "views": 9007199254740993, "gameID": 4000000000, "small": 255, "status": 3,
        "user": {"username": "ana", "age": 30},
        "tags": [1, 2, 3], "names": ["a", "b"],
        "questions": [{"id": 1, "title": "Q1", "answers": [{"text": "yes", "correct": true}]},
                      {"id": 2, "answers": []}],
        "extra": {"z": 1, "a": [true]}
    })");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, 42);
    EXPECT_EQ(r->Title, "Cats");
    EXPECT_FLOAT_EQ(r->rating, 4.25f);
    EXPECT_DOUBLE_EQ(r->weight, 0.5);
    EXPECT_FALSE(r->featured);
    EXPECT_EQ(r->views, 9007199254740993LL);
    EXPECT_EQ(r->gameID, 4000000000u);
    EXPECT_EQ(r->small, 255);
    EXPECT_EQ(r->status, records::Status::Published);
    EXPECT_EQ(r->user.username, "ana");
    EXPECT_EQ(r->user.age, 30);
    EXPECT_EQ(r->tags, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r->names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(r->questions.size(), 2u);
    EXPECT_EQ(r->questions[0].title, "Q1");
    ASSERT_EQ(r->questions[0].answers.size(), 1u);
    EXPECT_EQ(r->questions[0].answers[0].text, "yes");
    EXPECT_TRUE(r->questions[0].answers[0].correct);
    EXPECT_EQ(r->questions[1].title, "untitled");
    EXPECT_EQ(r->extra.dump(), R"({"z":1,"a":[true]})");
}

TEST(Record, KeysDifferingInCaseAreUnknown) {
    const auto r = FromJson<Resource>(R"({"title": "lower", "ID": 5})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Title, "none");
    EXPECT_EQ(r->id, 0);
}

TEST(Record, UnknownKeysAreIgnored) {
    const auto r = FromJson<Resource>(R"({"nope": {"deep": [1, 2]}, "id": 3, "other": null})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, 3);
}

TEST(Record, NullKeepsTheDefault) {
    const auto r = FromJson<Resource>(
        R"({"id": null, "Title": null, "user": null, "tags": null, "featured": null, "extra": null})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, 0);
    EXPECT_EQ(r->Title, "none");
    EXPECT_EQ(r->user.age, 7);
    EXPECT_TRUE(r->tags.empty());
    EXPECT_TRUE(r->featured);
}

TEST(Record, NestedRecordKeepsItsOwnDefaultsForMissingKeys) {
    const auto r = FromJson<Resource>(R"({"user": {"username": "bo"}})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->user.username, "bo");
    EXPECT_EQ(r->user.age, 7);
}

// One field per row: the JSON value given and what the record then holds.
struct FieldCase {
    const char* json;
    int id;
    std::string title;
    float rating;
    bool featured;
    unsigned gameID;
    std::uint8_t small;
};

class RecordFieldConversion : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RecordFieldConversion, ConvertsOrKeepsTheDefault) {
    const FieldCase& c = GetParam();
    std::string error;
    const auto r = FromJson<Resource>(c.json, &error);
    ASSERT_TRUE(r.has_value()) << error;
    EXPECT_EQ(r->id, c.id);
    EXPECT_EQ(r->Title, c.title);
    EXPECT_FLOAT_EQ(r->rating, c.rating);
    EXPECT_EQ(r->featured, c.featured);
    EXPECT_EQ(r->gameID, c.gameID);
    EXPECT_EQ(r->small, c.small);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordFieldConversion,
    ::testing::Values(
        // Fractions are cut toward zero for integer fields.
        FieldCase{R"({"id": 87.9})", 87, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"id": -3.7})", -3, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"id": 5.0})", 5, "none", 1.5f, true, 0, 0},
        // Out of range, strings, bools, arrays and objects keep the default.
        FieldCase{R"({"id": 3000000000})", 0, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"id": 1e300})", 0, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"id": "12"})", 0, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"id": true})", 0, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"id": [1]})", 0, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"gameID": -1})", 0, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"small": 256})", 0, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"small": 255.9})", 0, "none", 1.5f, true, 0, 255},
        // Numbers and bools become their JSON text in string fields.
        FieldCase{R"({"Title": 12})", 0, "12", 1.5f, true, 0, 0},
        FieldCase{R"({"Title": 1.5})", 0, "1.5", 1.5f, true, 0, 0},
        FieldCase{R"({"Title": false})", 0, "false", 1.5f, true, 0, 0},
        FieldCase{R"({"Title": {"a": 1}})", 0, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"Title": ""})", 0, "", 1.5f, true, 0, 0},
        FieldCase{R"({"rating": 3})", 0, "none", 3.0f, true, 0, 0},
        FieldCase{R"({"rating": "3"})", 0, "none", 1.5f, true, 0, 0},
        FieldCase{R"({"featured": 0})", 0, "none", 1.5f, false, 0, 0},
        FieldCase{R"({"featured": "false"})", 0, "none", 1.5f, true, 0, 0}));

TEST(Record, WrongTypeForNestedRecordOrListKeepsTheDefault) {
    const auto r = FromJson<Resource>(R"({"user": [1, 2], "tags": {"a": 1}, "questions": "x", "id": 9})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->user.age, 7);
    EXPECT_TRUE(r->tags.empty());
    EXPECT_TRUE(r->questions.empty());
    EXPECT_EQ(r->id, 9);
}

TEST(Record, ListElementsThatDoNotFitBecomeDefaults) {
    const auto r = FromJson<Resource>(R"({"tags": [1, "two", null, 4.5], "questions": [null, 7, {"id": 3}]})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->tags, (std::vector<int>{1, 0, 0, 4}));
    ASSERT_EQ(r->questions.size(), 3u);
    EXPECT_EQ(r->questions[0].id, -1);
    EXPECT_EQ(r->questions[1].id, -1);
    EXPECT_EQ(r->questions[2].id, 3);
}

// Texts that are not an object, or not JSON at all, fail the whole read cleanly.
TEST(Record, FailsCleanlyOnWrongTopLevelAndMalformedText) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepObject = "{\"id\": " + deep + "}";
    const std::vector<std::string> bad = {
        "",  "   ", "[]", R"([{"id": 1}])", "null", "42", R"("text")", "true",
        R"({"id": 1)", R"({"id": 1}})", R"({"id": 1} trailing)", R"({'id': 1})", R"({"id": 01})",
        R"({"id": 1,})", "{\"Title\": \"\xff\"}", R"({"id": 1e400})", R"({"Title": "\ud800"})",
        std::string("{\"id\": 1}\0", 10), deep};
    for (const std::string& text : bad) {
        std::string error;
        EXPECT_FALSE(FromJson<Resource>(text, &error).has_value()) << text.substr(0, 40);
        EXPECT_FALSE(error.empty()) << text.substr(0, 40);
    }
    // Deep nesting inside an object is only a wrong-typed field.
    const auto r = FromJson<Resource>(deepObject);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, 0);
}

TEST(Record, ReadsFromAnUntypedValue) {
    Json value = Json::object();
    value["user"] = Json{{"username", "cy"}};
    value["id"] = 11;
    const auto r = FromJson<Resource>(value);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, 11);
    EXPECT_EQ(r->user.username, "cy");
    EXPECT_FALSE(FromJson<Resource>(Json::array({1})).has_value());
    EXPECT_FALSE(FromJson<Resource>(Json()).has_value());
}

TEST(Record, WritesEveryKeyInDeclarationOrder) {
    Resource r;
    r.id = 5;
    r.Title = "Dogs \"and\" cats\n";
    r.rating = 0.1f;
    r.status = records::Status::Published;
    r.tags = {3, 1};
    r.questions.push_back({1, "Q", {{"a", true}}});
    r.extra = Json{{"k", "v"}};
    EXPECT_EQ(ToJsonText(r),
              R"({"id":5,"Title":"Dogs \"and\" cats\n","rating":0.1,"weight":2.25,"featured":true,)"
              R"("views":0,"gameID":0,"small":0,"status":3,"user":{"username":"","age":7},"tags":[3,1],)"
              R"("names":[],"questions":[{"id":1,"title":"Q","answers":[{"text":"a","correct":true}]}],)"
              R"("extra":{"k":"v"}})");
    EXPECT_EQ(ToJsonText(records::Empty{}), "{}");
}

TEST(Record, WrittenTextReadsBackEqual) {
    Resource r;
    r.id = -8;
    r.Title = "ñandú ✓";
    r.rating = 3.3f;
    r.weight = 1.0 / 3.0;
    r.featured = false;
    r.views = -9007199254740993LL;
    r.gameID = 4294967295u;
    r.user = {"dee", 44};
    r.names = {"", "x"};
    r.questions = {{2, "two", {{"t", false}, {"u", true}}}};
    const auto back = FromJson<Resource>(ToJsonText(r));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, r.id);
    EXPECT_EQ(back->Title, r.Title);
    EXPECT_EQ(back->rating, r.rating);
    EXPECT_EQ(back->weight, r.weight);
    EXPECT_EQ(back->featured, r.featured);
    EXPECT_EQ(back->views, r.views);
    EXPECT_EQ(back->gameID, r.gameID);
    EXPECT_EQ(back->user.username, "dee");
    EXPECT_EQ(back->user.age, 44);
    EXPECT_EQ(back->names, r.names);
    ASSERT_EQ(back->questions.size(), 1u);
    EXPECT_EQ(back->questions[0].answers[1].text, "u");
    EXPECT_TRUE(back->questions[0].answers[1].correct);
}

TEST(Record, WritingNeverFailsOnBadTextOrNonFiniteNumbers) {
    Resource r;
    r.Title = "bad \xff byte";
    r.rating = std::numeric_limits<float>::infinity();
    r.weight = std::numeric_limits<double>::quiet_NaN();
    const std::string text = ToJsonText(r);
    const auto back = FromJson<Resource>(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(back->Title, "bad \xEF\xBF\xBD byte");
    EXPECT_FLOAT_EQ(back->rating, 1.5f);  // null on the wire: the default comes back
    EXPECT_DOUBLE_EQ(back->weight, 2.25);
}

TEST(Record, IndentedTextIsStillTheSameRecord) {
    Resource r;
    r.id = 1;
    const std::string text = ToJsonText(r, 2);
    EXPECT_NE(text.find("\n  \"id\": 1"), std::string::npos);
    EXPECT_EQ(FromJson<Resource>(text)->id, 1);
}

}  // namespace
