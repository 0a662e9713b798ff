/*
 * Checks reading JSON text into an untyped value and writing it back. Parse gives an empty
 * optional for bad text, with a message if the caller passes a string for it, and Dump writes
 * compactly unless given an indent. Member order, duplicate keys, broken UTF-8 and nesting depth
 * are the cases pinned down.
 */
#include "engine/json/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::json::Dump;
using engine::json::Json;
using engine::json::Parse;

TEST(JsonText, MembersKeepTheOrderOfTheText) {
    const auto value = Parse(R"({"zeta": 1, "alpha": {"y": 2, "b": 3}, "mid": [3, 1]})");
    ASSERT_TRUE(value.has_value());
    std::vector<std::string> keys;
    for (const auto& [key, member] : value->items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(Dump(*value), R"({"zeta":1,"alpha":{"y":2,"b":3},"mid":[3,1]})");
}

// The last value wins but the key keeps its first place: "a" is 3 and still comes before "b".
TEST(JsonText, LastOfDuplicateKeysWins) {
    const auto value = Parse(R"({"a": 1, "b": 2, "a": 3})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->size(), 2u);
    EXPECT_EQ((*value)["a"], 3);
    EXPECT_EQ(Dump(*value), R"({"a":3,"b":2})");
}

TEST(JsonText, MalformedTextGivesAnErrorAndNoValue) {
    // Among these are a lone UTF-8 lead byte, a second value after the first, and a number beyond
    // the range of double. The last text needs its explicit length of 5, or the string would end
    // at the NUL.
    const std::vector<std::string> bad = {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"\xc3\"", "1 2", "1e999",
                                          std::string("[1]\0]", 5)};
    for (const std::string& text : bad) {
        std::string error;
        EXPECT_FALSE(Parse(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_FALSE(Parse("{").has_value());  // without an error out-parameter
}

TEST(JsonText, AnyTopLevelValueParses) {
    for (const char* text : {"[1,2]", "null", "\"s\"", "-0.5", "true", " {} "}) {
        EXPECT_TRUE(Parse(text).has_value()) << text;
    }
}

TEST(JsonText, DumpReplacesIllFormedUtf8AndIndents) {
    Json value = Json::object();
    value["s"] = std::string("a\xff");
    // FF can never occur in UTF-8. It is written as U+FFFD, which is the bytes EF BF BD, instead
    // of failing the dump.
    EXPECT_EQ(Dump(value), "{\"s\":\"a\xEF\xBF\xBD\"}");
    EXPECT_EQ(Dump(Json{{"k", 1}}, 2), "{\n  \"k\": 1\n}");
}

TEST(JsonText, NestingIsLimitedSoCopiesAndDumpsStaySafe) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto atLimit = Parse(nested(engine::json::kMaxNestingDepth));
    ASSERT_TRUE(atLimit.has_value());
    const Json copy = *atLimit;
    // One opening and one closing bracket per level and no spaces, so the size shows that no level
    // was lost.
    EXPECT_EQ(Dump(copy).size(), static_cast<std::size_t>(2 * engine::json::kMaxNestingDepth));
    std::string error;
    EXPECT_FALSE(Parse(nested(engine::json::kMaxNestingDepth + 1), &error).has_value());
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
    // A depth that would exhaust the stack of an unlimited recursive reader has to end as an
    // ordinary failure.
    EXPECT_FALSE(Parse("{\"a\": " + nested(1000000) + "}").has_value());
    // Brackets inside strings do not count.
    EXPECT_TRUE(Parse("[\"" + std::string(2000, '[') + "\\\"{\"]").has_value());
}

}  // namespace
