/*
 * Checks the mapping between C++ structs and JSON: ZK_RECORD lists the fields of a struct,
 * FromJson fills a default-built record from text or from an untyped value, and ToJson and
 * ToJsonText write it back. The rule behind the tests is that a bad or missing field keeps its
 * default, while malformed text or a wrong top-level type fails the whole read. The sample records
 * come first, and their unusual defaults let a kept default be told from a value read. The last
 * tests compare the direct reader of text with the route through an untyped value, which must give
 * the same record.
 */
#include "engine/json/record.h"
#include "engine/json/record_io.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace records {

// The numbers are what goes into the JSON. The gap between 0 and 3 shows that the value is
// written, not the position in the list.
enum class Status { Draft = 0, Published = 3 };

// The innermost record: Resource holds a list of questions, and each question a list of these.
struct Answer {
    std::string text;
    bool correct = false;
};
// Lists the fields for the mapping. A member's exact name is its key, and the order given here is
// the order of writing.
ZK_RECORD(Answer, text, correct)

struct Question {
    // Not 0, so a question left at its defaults can be told from one whose id was read as zero.
    int id = -1;
    std::string title = "untitled";
    std::vector<Answer> answers;
};
ZK_RECORD(Question, id, title, answers)

struct Owner {
    std::string username;
    // Not 0, so the tests can see that a nested record keeps its own default when "age" is
    // missing.
    int age = 7;
};
ZK_RECORD(Owner, username, age)

struct Resource {
    // This record gathers the kinds of field the mapping supports: integers of several widths,
    // both floating types, a bool, strings, an enum, a nested record, lists and an untyped value.
    int id = 0;
    // The capital letter is deliberate: the key "title" must not reach this field.
    std::string Title = "none";
    float rating = 1.5f;
    double weight = 2.25;
    bool featured = true;
    std::int64_t views = 0;
    // Unsigned, so -1 is out of range while 4000000000, too big for an int, fits.
    unsigned gameID = 0;
    // Read and written as a number from 0 to 255, not as a character, although the type is a
    // character type on common platforms.
    std::uint8_t small = 0;
    Status status = Status::Draft;
    Owner user;
    std::vector<int> tags;
    std::vector<std::string> names;
    std::vector<Question> questions;
    // Takes whatever JSON stands under its key, with the members in the order of the text. Its
    // default is null.
    engine::json::Json extra;
};
ZK_RECORD(Resource, id, Title, rating, weight, featured, views, gameID, small, status, user, tags, names,
          questions, extra)

struct Empty {};
// A record without fields must still compile with the macro and is written as {}.
ZK_RECORD(Empty)

// A record as wide as the widest service reply, to hold the field macro to its promise.
struct Wide {
    // Every default equals the number in the field's name, so a field that was skipped or mixed up
    // with its neighbour shows a wrong number.
    int f0 = 0;
    int f1 = 1;
    int f2 = 2;
    int f3 = 3;
    int f4 = 4;
    int f5 = 5;
    int f6 = 6;
    int f7 = 7;
    int f8 = 8;
    int f9 = 9;
    int f10 = 10;
    int f11 = 11;
    int f12 = 12;
    int f13 = 13;
    int f14 = 14;
    int f15 = 15;
    int f16 = 16;
    int f17 = 17;
    int f18 = 18;
    int f19 = 19;
    int f20 = 20;
    int f21 = 21;
    int f22 = 22;
    int f23 = 23;
    int f24 = 24;
    int f25 = 25;
    int f26 = 26;
    int f27 = 27;
    int f28 = 28;
    int f29 = 29;
    int f30 = 30;
    int f31 = 31;
    int f32 = 32;
    int f33 = 33;
    int f34 = 34;
    int f35 = 35;
    int f36 = 36;
    int f37 = 37;
    int f38 = 38;
    int f39 = 39;
    int f40 = 40;
    int f41 = 41;
    int f42 = 42;
    int f43 = 43;
    int f44 = 44;
    int f45 = 45;
    int f46 = 46;
    int f47 = 47;
    int f48 = 48;
    int f49 = 49;
    int f50 = 50;
    int f51 = 51;
    int f52 = 52;
    int f53 = 53;
    int f54 = 54;
    int f55 = 55;
    int f56 = 56;
    int f57 = 57;
    int f58 = 58;
    int f59 = 59;
    int f60 = 60;
    int f61 = 61;
    int f62 = 62;
    int f63 = 63;
    int f64 = 64;
    int f65 = 65;
    int f66 = 66;
    int f67 = 67;
    int f68 = 68;
    int f69 = 69;
    int f70 = 70;
    int f71 = 71;
    int f72 = 72;
    int f73 = 73;
    int f74 = 74;
    int f75 = 75;
    int f76 = 76;
    int f77 = 77;
    int f78 = 78;
    int f79 = 79;
    int f80 = 80;
    int f81 = 81;
    int f82 = 82;
    int f83 = 83;
    int f84 = 84;
    int f85 = 85;
    int f86 = 86;
    int f87 = 87;
    int f88 = 88;
    int f89 = 89;
    int f90 = 90;
    int f91 = 91;
    int f92 = 92;
    int f93 = 93;
    int f94 = 94;
    int f95 = 95;
    int f96 = 96;
    int f97 = 97;
    int f98 = 98;
    int f99 = 99;
    int f100 = 100;
    int f101 = 101;
    int f102 = 102;
    int f103 = 103;
    int f104 = 104;
    int f105 = 105;
    int f106 = 106;
    int f107 = 107;
    int f108 = 108;
    int f109 = 109;
    int f110 = 110;
    int f111 = 111;
    int f112 = 112;
    int f113 = 113;
    int f114 = 114;
    int f115 = 115;
    int f116 = 116;
    int f117 = 117;
    int f118 = 118;
    int f119 = 119;
};
// All 120 fields have to be listed. The wide record test counts the keys written and checks the
// first and the last.
ZK_RECORD(Wide, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63, f64, f65, f66, f67, f68, f69, f70, f71, f72, f73, f74, f75, f76, f77, f78, f79, f80, f81, f82, f83, f84, f85, f86, f87, f88, f89, f90, f91, f92, f93, f94, f95, f96, f97, f98, f99, f100, f101, f102, f103, f104, f105, f106, f107, f108, f109, f110, f111, f112, f113, f114, f115, f116, f117, f118, f119)

}  // namespace records

namespace {

using engine::json::FromJson;
using engine::json::Json;
using engine::json::ToJson;
using engine::json::ToJsonText;
using records::Resource;

// An object without members is a valid record; only the values change with the keys, never the
// success of the read.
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

// The values are picked near limits, so a detour through a narrower type would change them.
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
    // This is 2^53 + 1, which a double cannot hold, so it must be read as an integer all the way.
    EXPECT_EQ(r->views, 9007199254740993LL);
    // Above the largest 32-bit int, so a signed step in between would not keep it.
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
    // The second question has no title in the text and keeps the default of its own record type.
    EXPECT_EQ(r->questions[1].title, "untitled");
    // "z" stays before "a": the members are not sorted.
    EXPECT_EQ(r->extra.dump(), R"({"z":1,"a":[true]})");
}

// A key in the wrong case is simply an unknown key, so the read succeeds and both fields keep
// their defaults.
TEST(Record, KeysDifferingInCaseAreUnknown) {
    const auto r = FromJson<Resource>(R"({"title": "lower", "ID": 5})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Title, "none");
    EXPECT_EQ(r->id, 0);
}

TEST(Record, UnknownKeysAreIgnored) {
    // The unknown member holds an object with a list. It must be skipped as a whole for the "id"
    // after it to be read.
    const auto r = FromJson<Resource>(R"({"nope": {"deep": [1, 2]}, "id": 3, "other": null})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, 3);
}

// Null counts as a missing key for every kind of field here, also for the nested record and the
// list.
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

// A nested object that is present but incomplete is filled like a top-level one: "username" is
// read and "age" stays 7.
TEST(Record, NestedRecordKeepsItsOwnDefaultsForMissingKeys) {
    const auto r = FromJson<Resource>(R"({"user": {"username": "bo"}})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->user.username, "bo");
    EXPECT_EQ(r->user.age, 7);
}

// One field per row: the JSON value given and what the record then holds.
struct FieldCase {
    // Each row gives one key. The other columns repeat the defaults of Resource, so a conversion
    // that spilled into another field would fail too.
    const char* json;
    int id;
    std::string title;
    float rating;
    bool featured;
    unsigned gameID;
    std::uint8_t small;
};

// Empty because the rows carry everything; it only ties the table to the test.
class RecordFieldConversion : public ::testing::TestWithParam<FieldCase> {};

// A value that does not convert is not an error, so the read has to succeed for every row.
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

// The cut comes before the range check: 255.9 becomes 255 and fits a byte, while 256 does not and
// leaves 0. Text is never turned into a number or a bool, so "12" leaves id at 0 and "false"
// leaves featured at true, but the number 0 does make it false.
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

// "id" comes last in the text, so reading 9 shows that the wrong types before it did not end the
// read.
TEST(Record, WrongTypeForNestedRecordOrListKeepsTheDefault) {
    const auto r = FromJson<Resource>(R"({"user": [1, 2], "tags": {"a": 1}, "questions": "x", "id": 9})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->user.age, 7);
    EXPECT_TRUE(r->tags.empty());
    EXPECT_TRUE(r->questions.empty());
    EXPECT_EQ(r->id, 9);
}

// Elements are replaced, not dropped, so the list keeps its length and positions: "two" and null
// become 0, and 4.5 is cut to 4. In a list of records the replacement is a default record, hence
// the id of -1.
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
    // Far beyond the nesting limit, bare and inside an object. Both must come back as errors
    // instead of running out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepObject = "{\"id\": " + deep + "}";
    // These break in different ways: a wrong top-level type, a missing or extra bracket, a leading
    // zero, a number too large for double, bad UTF-8, and half of a surrogate pair. The text with
    // an explicit length of 10 is a valid object of 9 characters followed by a NUL, which counts
    // as trailing data.
    const std::vector<std::string> bad = {
        "",  "   ", "[]", R"([{"id": 1}])", "null", "42", R"("text")", "true",
        R"({"id": 1)", R"({"id": 1}})", R"({"id": 1} trailing)", R"({'id': 1})", R"({"id": 01})",
        R"({"id": 1,})", "{\"Title\": \"\xff\"}", R"({"id": 1e400})", R"({"Title": "\ud800"})",
        std::string("{\"id\": 1}\0", 10), deep, deepObject};
    for (const std::string& text : bad) {
        std::string error;
        // Only the start of the text goes into the message, since the deep ones are over 200,000
        // characters long.
        EXPECT_FALSE(FromJson<Resource>(text, &error).has_value()) << text.substr(0, 40);
        EXPECT_FALSE(error.empty()) << text.substr(0, 40);
    }
    // Nesting within the limit inside an object is only a wrong-typed field.
    const std::string nested = std::string(400, '[') + std::string(400, ']');
    // With the object around it this makes 401 levels, which is allowed. The same array is a wrong
    // type for "id" and is skipped, but it is a proper value for "extra" and is kept.
    const auto r = FromJson<Resource>("{\"id\": " + nested + ", \"extra\": " + nested + ", \"Title\": \"t\"}");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, 0);
    EXPECT_EQ(r->Title, "t");
    EXPECT_TRUE(r->extra.is_array());
}

// The overload for an already parsed value follows the same rules: missing keys keep defaults, and
// an array or null at the top gives no record.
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

// Fields left at their defaults are written too, so the text always has the full set of keys.
TEST(Record, WritesEveryKeyInDeclarationOrder) {
    Resource r;
    r.id = 5;
    r.Title = "Dogs \"and\" cats\n";
    // Must come out as 0.1. Widened to double first, the float would be written as
    // 0.10000000149011612.
    r.rating = 0.1f;
    // Written as 3, the enum's number.
    r.status = records::Status::Published;
    r.tags = {3, 1};
    // The braces fill the question and its answers in the order the members are declared.
    r.questions.push_back({1, "Q", {{"a", true}}});
    r.extra = Json{{"k", "v"}};
    EXPECT_EQ(ToJsonText(r),
              R"({"id":5,"Title":"Dogs \"and\" cats\n","rating":0.1,"weight":2.25,"featured":true,)"
              R"("views":0,"gameID":0,"small":0,"status":3,"user":{"username":"","age":7},"tags":[3,1],)"
              R"("names":[],"questions":[{"id":1,"title":"Q","answers":[{"text":"a","correct":true}]}],)"
              R"("extra":{"k":"v"}})");
    EXPECT_EQ(ToJsonText(records::Empty{}), "{}");
}

// Floating values are compared exactly, not nearly, so the text must carry enough digits to
// restore the same bits.
TEST(Record, WrittenTextReadsBackEqual) {
    Resource r;
    r.id = -8;
    r.Title = "ñandú ✓";
    r.rating = 3.3f;
    r.weight = 1.0 / 3.0;
    r.featured = false;
    // -(2^53 + 1), again a number that would change on a trip through double.
    r.views = -9007199254740993LL;
    // The largest 32-bit unsigned value.
    r.gameID = 4294967295u;
    r.user = {"dee", 44};
    // An empty string in a list is an element like the others and must not be lost.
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

// JSON has no form for infinity or NaN. They are written as null, so reading the text back gives
// the defaults 1.5 and 2.25 and not the original values.
TEST(Record, WritingNeverFailsOnBadTextOrNonFiniteNumbers) {
    Resource r;
    r.Title = "bad \xff byte";
    r.rating = std::numeric_limits<float>::infinity();
    r.weight = std::numeric_limits<double>::quiet_NaN();
    const std::string text = ToJsonText(r);
    const auto back = FromJson<Resource>(text);
    ASSERT_TRUE(back.has_value()) << text;
    // The bad byte was replaced by U+FFFD when writing, so the text itself is valid and can be
    // read again.
    EXPECT_EQ(back->Title, "bad \xEF\xBF\xBD byte");
    EXPECT_FLOAT_EQ(back->rating, 1.5f);  // null on the wire: the default comes back
    EXPECT_DOUBLE_EQ(back->weight, 2.25);
}

TEST(Record, IndentedTextIsStillTheSameRecord) {
    Resource r;
    r.id = 1;
    const std::string text = ToJsonText(r, 2);
    // The line break and the two spaces show that the indent was applied before the text is read
    // back.
    EXPECT_NE(text.find("\n  \"id\": 1"), std::string::npos);
    EXPECT_EQ(FromJson<Resource>(text)->id, 1);
}

// Sets the first, a middle and the last field, then looks at f1 and f118 beside the ends to see
// that no neighbour was touched.
TEST(Record, WideRecordMapsEveryField) {
    const auto r = FromJson<records::Wide>(R"({"f0": 1000, "f57": -1, "f119": 7})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->f0, 1000);
    EXPECT_EQ(r->f1, 1);
    EXPECT_EQ(r->f57, -1);
    EXPECT_EQ(r->f118, 118);
    EXPECT_EQ(r->f119, 7);
    const Json written = ToJson(*r);
    // 120 members, f0 to f119. Fewer would mean that fields were dropped or shared a key.
    ASSERT_EQ(written.size(), 120u);
    EXPECT_EQ(written.begin().key(), "f0");
    // The end iterator points past the last member, so it has to step back once before its key can
    // be read.
    EXPECT_EQ((--written.end()).key(), "f119");
}

// Every prefix of a reply, and the reply with each byte replaced by a JSON-significant
// character, reads without throwing: a record or a clean failure.
TEST(Record, DamagedTextNeverThrows) {
    // The record holds quotes, a non-ASCII letter, a negative number, nested lists and a null, so
    // the damage below hits many kinds of token.
    Resource r;
    r.id = 12;
    r.Title = "a \"quoted\" ñ";
    r.tags = {1, -2};
    r.questions = {{3, "q", {{"x", true}}}};
    r.extra = Json{{"k", Json::array({1.5, nullptr, "s"})}};
    const std::string text = ToJsonText(r);
    int parsed = 0;
    // Runs from the empty text up to and including the whole one. A shorter prefix always lacks
    // the closing brace of the outer object.
    for (std::size_t length = 0; length <= text.size(); ++length) {
        EXPECT_NO_THROW({
            if (FromJson<Resource>(text.substr(0, length)).has_value()) {
                ++parsed;
            }
        });
    }
    EXPECT_EQ(parsed, 1);  // only the whole text
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Brackets, quotes, separators, parts of numbers and words, a backslash, and 80, a UTF-8
        // continuation byte with nothing before it.
        for (const char c : std::string("{}[]\":,0-e.nt\\\x80")) {
            std::string damaged = text;
            damaged[at] = c;
            // Some of these texts are still valid JSON, so the result is ignored and only the
            // absence of an exception counts.
            EXPECT_NO_THROW((void)FromJson<Resource>(damaged)) << damaged;
        }
    }
}

// ReadAs converts a single untyped value and says whether it did, so a map with free keys can be
// read by the same rules as a field: 87.9 gives 87 and -2.5 gives -2, while 1e300 and "4" do not
// convert.
TEST(Record, ReadAsConvertsUntypedMembersByTheFieldRules) {
    const auto value = engine::json::Parse(R"({"completed": {"12": 87.9, "13": -2.5, "14": 1e300, "15": "4"}})");
    ASSERT_TRUE(value.has_value());
    std::vector<int> got;
    for (const auto& [key, member] : (*value)["completed"].items()) {
        // A number that does not occur in the text, so a refused value is easy to tell from a
        // converted one.
        int count = -100;
        got.push_back(engine::json::ReadAs(member, count) ? count : -100);
    }
    EXPECT_EQ(got, (std::vector<int>{87, -2, -100, -100}));
    records::Owner owner;
    // An object with only some of the keys still converts; the record keeps its other values.
    EXPECT_TRUE(engine::json::ReadAs(Json{{"username", "x"}}, owner));
    EXPECT_EQ(owner.username, "x");
    EXPECT_EQ(owner.age, 7);
    std::string text = "kept";
    // Null is reported as not converted, and the target must keep what it held.
    EXPECT_FALSE(engine::json::ReadAs(Json(), text));
    EXPECT_EQ(text, "kept");
}

}  // namespace

namespace {

// Reading straight from the text must give what reading the untyped value gives, and must
// really take the direct route for every well-formed text here.
TEST(RecordFromText, MatchesTheUntypedRouteOnTrickyTexts) {
    // Each text stresses one rule where the two readers could differ, such as duplicate keys whose
    // last value is null, numbers at the edge of their type, or escapes that stand for a NUL or a
    // surrogate pair.
    const std::vector<std::string> texts = {
        R"({})",
        R"({"id":5,"Title":"A","rating":4.25,"weight":-1e-3,"featured":false,"views":9007199254740993,
            "gameID":4294967295,"small":255,"status":3,"user":{"username":"t","age":40},"tags":[1,2,3],
            "names":["x","y"],"questions":[{"id":1,"title":"q","answers":[{"text":"a","correct":true}]}],
            "extra":{"z":1,"a":[true,null,"s"],"m":{"k":2.5}}})",
        // Nulls and missing keys leave defaults; unknown keys are ignored.
        R"({"id":null,"Title":null,"user":null,"tags":null,"unknown":{"deep":[1,2]},"extra":null})",
        // Wrong types leave defaults; elements that do not fit become default elements.
        R"({"id":"5","Title":[1],"rating":"x","featured":"yes","user":[],"tags":[1,"a",null,2.9,-3],
            "names":[1,true,2.5,null,{}],"questions":[null,3,{"id":2}],"status":1.9})",
        // Out of range numbers never convert; fractions cut toward zero.
        R"({"id":2147483648,"small":256,"gameID":-1,"views":-9223372036854775808,"status":87.9,
            "tags":[2147483647,-2147483649,1e300],"rating":1e300})",
        // Numbers and booleans read into strings as their JSON text.
        R"({"Title":12,"names":[1.5,true,false,-0,18446744073709551615,1e21,0.1]})",
        // Duplicate keys: the last wins, also when it is null.
        R"({"id":1,"id":2,"Title":"first","Title":null,"user":{"age":1},"user":{"username":"u"}})",
        // Escapes and non-ASCII text.
        R"({"Title":"a\"b\\c\/d\n\u00e9\ud83d\ude00 ñ","names":["\u0000x"]})",
        // Booleans from numbers.
        R"({"featured":0,"extra":[1,2]})",
    };
    for (const std::string& text : texts) {
        // Without this check a text refused by the direct reader would take the other route, and
        // the comparison below would only compare that route with itself.
        ASSERT_TRUE(engine::json::TextTree::Read(text).has_value()) << text;
        const std::optional<Json> untyped = engine::json::Parse(text);
        ASSERT_TRUE(untyped.has_value()) << text;
        const auto viaUntyped = FromJson<Resource>(*untyped);
        const auto direct = FromJson<Resource>(text);
        ASSERT_TRUE(direct.has_value()) << text;
        // Comparing the written text covers every field at once, since the writer leaves none out.
        EXPECT_EQ(ToJsonText(*direct), ToJsonText(*viaUntyped)) << text;
        // Untyped fields keep the member order of the text.
        EXPECT_EQ(engine::json::Dump(direct->extra), engine::json::Dump(viaUntyped->extra)) << text;
    }
}

// Each row says whether the text gives a record. Where it does, the outcome has to match the route
// through the untyped value.
TEST(RecordFromText, TextsTheDirectRouteRefusesStillReadOrFailAsBefore) {
    struct Case {
        std::string text;
        bool reads;
    };
    // The outer object counts as a level: 511 arrays make 512 in all, which is still accepted, and
    // the next text with 512 arrays makes 513 and is refused.
    const std::string deepOk = R"({"extra":)" + std::string(511, '[') + std::string(511, ']') + "}";
    const std::string tooDeep = R"({"extra":)" + std::string(512, '[') + std::string(512, ']') + "}";
    const std::vector<Case> cases = {
        {R"({"views":123456789012345678901234567890})", true},  // past 64 bits: a float
        {deepOk, true},
        {tooDeep, false},
        {std::string("{\"Title\":\"a\0b\"}", 15), false},
        {"{\"Title\":\"\xff\"}", false},
        {R"({"id":1} x)", false},
        {R"([1,2])", false},
        {"", false},
        {R"({"rating":1e400})", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto direct = FromJson<Resource>(c.text, &error);
        std::string untypedError;
        const std::optional<Json> untyped = engine::json::Parse(c.text, &untypedError);
        // Only the record's outcome is compared with the row. The untyped parse may still succeed
        // for a refused row, as [1,2] is good JSON but no record.
        EXPECT_EQ(direct.has_value(), c.reads) << c.text.substr(0, 40);
        if (!c.reads) {
            EXPECT_FALSE(error.empty()) << c.text.substr(0, 40);
        } else {
            ASSERT_TRUE(untyped.has_value());
            EXPECT_EQ(ToJsonText(*direct), ToJsonText(*FromJson<Resource>(*untyped)));
        }
    }
}

// The third argument names the field that takes a bare array, so the list is read as if it stood
// under "tags", and "x" becomes 0 as in other int lists. Without the key an array is refused; with
// a normal object the key has no effect.
TEST(RecordFromText, TopLevelArrayReadsUnderTheGivenKey) {
    const auto wrapped = FromJson<Resource>(R"([4,5,"x"])", nullptr, "tags");
    ASSERT_TRUE(wrapped.has_value());
    EXPECT_EQ(wrapped->tags, (std::vector<int>{4, 5, 0}));
    EXPECT_FALSE(FromJson<Resource>(R"([4,5])").has_value());
    const auto object = FromJson<Resource>(R"({"id":3})", nullptr, "tags");
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(object->id, 3);
}

}  // namespace
