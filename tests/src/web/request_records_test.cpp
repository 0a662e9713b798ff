// Form and JSON bodies: field order, escaping, and what standard decoders make of them.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "engine/net/form_encoding.h"
#include "src/data/class_requests.h"
#include "src/web/game_data.h"
#include "src/data/json_util.h"
#include "src/data/post_data.h"
#include "src/web/question_data.h"
#include "tests/src/web/web_test_tools.h"

namespace {

using engine::net::FormFields;
using ZeltorKorvo::Utils::JsonUtil;
using ZeltorKorvo::Web::PostData;

// Blanks the values but keeps names and order, so that a comparison covers which fields are sent
// and in what sequence, whatever they hold.
FormFields Names(const FormFields& fields) {
    FormFields out;
    for (const auto& f : fields) out.emplace_back(f.first, "");
    return out;
}

TEST(PostData, KeepsOrderAndEachNameOnce) {
    PostData form;
    form.AddField("b", "1");
    form.AddField("a", "2");
    form.AddField("b", "3");
    // Adding b again changes its value from 1 to 3 in its old place, ahead of a. Once removed it
    // loses that place, so the next b goes to the end.
    EXPECT_EQ(form.fields(), (FormFields{{"b", "3"}, {"a", "2"}}));
    form.RemoveField("b");
    form.AddField("b", "4");
    EXPECT_EQ(form.fields(), (FormFields{{"a", "2"}, {"b", "4"}}));
    EXPECT_EQ(form.GetPostData(), "a=2&b=4");
}

TEST(PostData, StandardFormDecoderGivesTheFieldsBackInOrder) {
    if (!webtest::HavePython()) GTEST_SKIP() << "python3 is not installed";
    PostData form;
    // Each value is a case an encoder can get wrong: letters outside ASCII, the separators & and =
    // and the percent sign, line breaks and tabs, a literal plus next to spaces, an empty value, a
    // four-byte character, and URL punctuation.
    const FormFields fields = {{"title", "Ñandú & \"friends\" = 100%"},
                               {"description", "line one\nline two\ttab"},
                               {"plus", "1+1 = 2"},
                               {"empty", ""},
                               {"emoji", "\xF0\x9F\x90\x9D bee"},
                               {"title2", "a/b?c#d"}};
    for (const auto& [name, value] : fields) form.AddField(name, value);
    const std::string body = form.GetPostData();
    // The decoder drops empty values unless keep_blank_values is set, which would lose the field
    // named empty. With strict_parsing a malformed body raises an error instead of being skipped
    // over.
    const std::optional<std::string> decoded = webtest::RunProgram(
        {"python3", "-c",
         "import sys, json, urllib.parse\n"
         "pairs = urllib.parse.parse_qsl(sys.stdin.read(), keep_blank_values=True, strict_parsing=True)\n"
         "print(json.dumps(pairs))"},
        body);
    ASSERT_TRUE(decoded) << body;
    const auto json = engine::json::Parse(*decoded);
    ASSERT_TRUE(json && json->is_array());
    FormFields back;
    // The decoder's pairs arrive as JSON arrays of two, name first. Rebuilding a list from them
    // lets the comparison check order as well as content.
    for (const auto& pair : *json) back.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    EXPECT_EQ(back, fields);
}

TEST(PostData, SecretValuesStayOutOfTheLog) {
    std::vector<std::string> lines;
    const auto sink = engine::Log::AddSink([&](const engine::LogEntry& e) { lines.push_back(e.message); });
    PostData form;
    form.AddField("username", "mika");
    form.AddField("password", "hunter22");
    form.AddField("refresh_token", "tok123");
    (void)form.GetPostData();
    // The sink writes to a local vector through a reference, so it has to be removed before the
    // test returns.
    engine::Log::RemoveSink(sink);
    // A secret field still logs its name, with nothing after the colon. Comparing the whole list
    // also fails if GetPostData() logs anything.
    EXPECT_EQ(lines, (std::vector<std::string>{"username : mika", "password : ", "refresh_token : "}));
}

TEST(GameData, OptionalFieldsOnlyWhenSet) {
    ZeltorKorvo::Web::GameData game;
    game.title = "T";
    // A game with just a title already sends six names, the unset ones included; the type, icon
    // and audio are left out.
    EXPECT_EQ(Names(game.GetPostData().fields()),
              Names({{"title", ""}, {"description", ""}, {"grade_id", ""}, {"subject_id", ""}, {"game_id", ""},
                     {"language_id", ""}}));
    game.appTypeID = "5";
    game.base64Icon = "base64AAA";
    game.base64Audio = "base64BBB";
    game.sparkID = 9;
    game.resourceID = 40;
    // The type goes in second place, not at the end, and the two media fields come last. Setting
    // sparkID and resourceID adds no name.
    EXPECT_EQ(Names(game.GetPostData().fields()),
              Names({{"title", ""}, {"type_id", ""}, {"description", ""}, {"grade_id", ""}, {"subject_id", ""},
                     {"game_id", ""}, {"language_id", ""}, {"base64_icon", ""}, {"base64_audio", ""}}));
    EXPECT_FALSE(game.IsNewGame());
    // A negative resource id counts as new here, not just -1: 40 is an existing game and -3 is a
    // new one.
    game.resourceID = -3;
    EXPECT_TRUE(game.IsNewGame());
}

TEST(QuestionData, NewOnlyForMinusOne) {
    ZeltorKorvo::Web::QuestionData q;
    EXPECT_TRUE(q.IsNewQuestion());
    // Unlike a game's id, another negative number does not make a question new, and neither does
    // 0.
    q.questionID = -2;
    EXPECT_FALSE(q.IsNewQuestion());
    q.questionID = 0;
    EXPECT_FALSE(q.IsNewQuestion());
}

TEST(QuestionData, JsonWithoutAnswersHasNoArraysAndNoCorrectMessage) {
    ZeltorKorvo::Web::QuestionData q;
    // Without answers both array keys are missing altogether, not present with empty arrays.
    const auto json = engine::json::Parse(q.GetJSONData());
    ASSERT_TRUE(json);
    EXPECT_FALSE(json->contains("correct_answers"));
    EXPECT_FALSE(json->contains("incorrect_answers"));
    EXPECT_FALSE(json->contains("correct_message"));
    EXPECT_EQ((*json)["message"], "correct");
    // The order is sent as text, so a comparison with the number 0 would fail.
    EXPECT_EQ((*json)["order"], "0");
}

TEST(JsonUtil, EscapesAsTheStandardAsks) {
    ZeltorKorvo::Web::QuestionData q;
    // Covers quotes, a backslash, control characters with and without a short escape, and
    // multi-byte text. The blank after \x01 ends the hex escape, which would otherwise take in any
    // hex digits that follow.
    q.title = "Say \"hi\"\\ now\n\t\x01 — ¿sí? \xF0\x9F\x90\x9D";
    q.correctAnswers.push_back({{"text", "\"4\""}, {"base64_icon", "base64xyz"}});
    q.incorrectAnswers.push_back({{"text", "five\r\n"}});
    const std::string text = q.GetJSONData();
    const auto json = engine::json::Parse(text);
    ASSERT_TRUE(json) << text;
    EXPECT_EQ((*json)["title"], q.title);
    EXPECT_EQ((*json)["correct_answers"][0]["text"], "\"4\"");
    EXPECT_EQ((*json)["incorrect_answers"][0]["text"], "five\r\n");
    EXPECT_EQ(text.find('\n'), std::string::npos) << "no raw control characters";
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // It also fixes title as the first key.
    EXPECT_EQ(text.rfind("{\"title\":\"Say", 0), 0u) << "no blanks added around tokens";
    if (webtest::HavePython()) {
        // The body goes in on standard input and the expected title as a JSON argument. Python
        // compares them itself and prints just True or False, so no special characters have to
        // come back through its output.
        const auto checked = webtest::RunProgram(
            {"python3", "-c", "import sys, json\nprint(json.loads(sys.stdin.read())['title'] == " +
                                  std::string("json.loads(sys.argv[1]))"),
             engine::json::Dump(engine::json::Json(q.title))},
            text);
        ASSERT_TRUE(checked);
        EXPECT_EQ(*checked, "True\n");
    }
}

TEST(JsonUtil, ValueKinds) {
    // An empty map at the top gives an empty string, not a pair of braces, yet an empty map inside
    // a list is written as {} in the last check.
    EXPECT_EQ(JsonUtil::CreateJSONString(JsonUtil::Map{}), "");
    EXPECT_EQ(JsonUtil::CreateJSONString(JsonUtil::TextMap{}), "");
    const JsonUtil::Map map = {{"ids", std::vector<std::uint32_t>{3, 40}},
                               {"n", std::int64_t{-5}},
                               {"u", std::uint64_t{7}},
                               {"f", 1.5},
                               {"s", std::string("x")},
                               {"maps", std::vector<JsonUtil::TextMap>{{{"a", "b"}}, {}}}};
    // The ids in the list are quoted, while single numbers stay bare: 3 and 40 become "3" and
    // "40", but -5, 7 and 1.5 are written as numbers.
    EXPECT_EQ(JsonUtil::CreateJSONString(map), R"({"ids":["3","40"],"n":-5,"u":7,"f":1.5,"s":"x","maps":[{"a":"b"},{}]})");
}

TEST(CreateStudentData, OneElementArrayWithBareNumbers) {
    ZeltorKorvo::Web::CreateStudentData s;
    s.classID = 12;
    s.groupID = 5;
    s.gradeID = 3;
    s.firstName = "A\"na";
    s.lastName = "B";
    const auto json = engine::json::Parse(s.GetJSONData());
    ASSERT_TRUE(json && json->is_array());
    // Even a single student is wrapped in an array, so the fields are read from element 0.
    ASSERT_EQ(json->size(), 1u);
    const auto& o = (*json)[0];
    EXPECT_TRUE(o["class_id"].is_number());
    EXPECT_TRUE(o["group_id"].is_number());
    EXPECT_TRUE(o["grade_id"].is_number());
    // Consent is sent as capitalised text, not as a JSON boolean, and it is True unless it is
    // switched off.
    EXPECT_EQ(o["has_media_consent"], "True");
    EXPECT_EQ(o["firstname"], "A\"na");
    s.hasMediaConsent = false;
    EXPECT_EQ((*engine::json::Parse(s.GetJSONData()))[0]["has_media_consent"], "False");
}

TEST(CreateClassData, FormOrderWithoutTheIcon) {
    ZeltorKorvo::Web::CreateClassData c;
    c.className = "Room 4";
    c.description = "Morning";
    c.classTypeId = 2;
    // The icon is filled in to show that its bytes do not reach the form; the expected fields hold
    // the name, the description and the type id as text.
    c.icon = {1, 2, 3};
    EXPECT_EQ(c.GetData().fields(),
              (FormFields{{"class_name", "Room 4"}, {"class_description", "Morning"}, {"class_type_id", "2"}}));
}

}  // namespace
