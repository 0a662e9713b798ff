/*
 * Checks the lines that JsonParsingSample::Read makes from a JSON text, first directly over a
 * table of texts and then through the scene that shows them. Read works in steps: the first total,
 * the first title, and the first assignment's rows wrapped in a "list" object. A missing piece
 * gives a line of its own saying so, while a text that is no JSON object gives that single line
 * only. The scene test loads the real scene beside a running service and compares the component's
 * lines with the output panel and the log.
 */
#include "src/devtools/json_parsing_sample.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/devtools/json_parsing_sample_scene.h"
#include "tests/src/core/served_app_support.h"

namespace {

using ZeltorKorvo::DevTools::JsonParsingSample;
using ZeltorKorvo::DevTools::JsonParsingSampleScene;

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// The test library finds this through the type's namespace, so it must stay beside ReadCase.
// Failures then print the short name instead of the raw contents.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class JsonParsingSampleRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonParsingSampleRead, LogsTheFirstTotalTheFirstTitleAndTheWrappedRows) {
    const ReadCase c = GetParam();
    SCOPED_TRACE(c.name);
    // Comparing whole lists also fixes the number and order of the lines, so an extra message
    // fails as well.
    EXPECT_EQ(JsonParsingSample::Read(c.text), c.lines);
}

// "First" means first in the text, not in sorted order: with totals {"9":2.5,"1":4} the line says
// 2.5, where sorted keys would give 4. An empty first assignment still gives its wrapped row,
// {"list":[]}, but a missing "data" gives one message in place of both later lines. The generated
// names use the index because test names may not hold blanks, as the case names do.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonParsingSampleRead,
    ::testing::Values(
        ReadCase{"two assignments",
                 R"({"total_count":{"7":3,"8":1},"data":{"7":[{"assignment_title":"Shapes","user":5},{"assignment_title":"Other"}],"8":[]}})",
                 {"NEW PARSE: 3", "assignment title: Shapes",
                  R"(data [0][0]: {"list":[{"assignment_title":"Shapes","user":5},{"assignment_title":"Other"}]})"}},
        ReadCase{"a fractional total and keys in the text's order",
                 R"({"data":{"9":[{"user":2,"assignment_title":"Á la carte"}]},"total_count":{"9":2.5,"1":4}})",
                 {"NEW PARSE: 2.5", "assignment title: Á la carte",
                  R"(data [0][0]: {"list":[{"user":2,"assignment_title":"Á la carte"}]})"}},
        ReadCase{"no totals", R"({"data":{"1":[{"assignment_title":"Lone"}]}})",
                 {"JSON sample: no number in \"total_count\"", "assignment title: Lone",
                  R"(data [0][0]: {"list":[{"assignment_title":"Lone"}]})"}},
        ReadCase{"an empty first assignment", R"({"total_count":{"1":0},"data":{"1":[]}})",
                 {"NEW PARSE: 0", "JSON sample: no assignment row in the first entry of \"data\"",
                  R"(data [0][0]: {"list":[]})"}},
        ReadCase{"no data", R"({"total_count":{"1":1}})",
                 {"NEW PARSE: 1", "JSON sample: no assignment in \"data\""}},
        ReadCase{"a JSON text", R"("total_count")", {"JSON sample: the text is no JSON object"}},
        ReadCase{"an array", "[1,2]", {"JSON sample: the text is no JSON object"}}),
    [](const ::testing::TestParamInfo<ReadCase>& param) { return "case" + std::to_string(param.index); });

TEST(JsonParsingSample, AMalformedTextGivesOneLineSayingWhy) {
    // One text is cut off, one was never JSON and one is empty. The expected lead ends in a colon
    // and a blank, unlike the line for valid JSON of the wrong kind, because the parser's reason
    // is added.
    for (const char* text : {"{\"total_count\":", "total_count: 3", ""}) {
        const auto lines = JsonParsingSample::Read(text);
        ASSERT_EQ(lines.size(), 1u) << text;
        const std::string lead = "JSON sample: the text is no JSON object: ";
        EXPECT_EQ(lines[0].rfind(lead, 0), 0u) << lines[0];
        EXPECT_GT(lines[0].size(), lead.size()) << "the parser's reason follows";
    }
}

// The scene as the player opens it, against the in-process service the hub talks to.
class JsonParsingSampleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(zeltor_test::ServeDeveloperScene(server, &JsonParsingSampleScene::Register));
    }

    // Declared before the harness so that it is destroyed after it.
    zeltor::service::TestServer server;
    engine::testing::Harness h;
};

TEST_F(JsonParsingSampleSceneTest, TheOutputPanelShowsTheParsedValues) {
    ASSERT_TRUE(h.player().LoadSceneNow(JsonParsingSampleScene::kName));
    // The lines are made when the component runs, so a frame has to pass before they can be read.
    h.StepFrame();
    auto* sample = engine::Object::FindObjectOfType<JsonParsingSample>();
    ASSERT_NE(sample, nullptr);
    ASSERT_EQ(sample->logged.size(), 3u);
    EXPECT_EQ(sample->logged[0], "NEW PARSE: 3");
    EXPECT_EQ(sample->logged[1], "assignment title: Shapes and colours");
    EXPECT_EQ(sample->logged[2].rfind("data [0][0]: {\"list\":[{\"myclass\":7225,", 0), 0u) << sample->logged[2];
    // With the check of the beginning above, this end piece shows that the list runs from the
    // first row to the close of the last one.
    EXPECT_NE(sample->logged[2].find("\"user\":85323}]}"), std::string::npos) << "both rows of the first assignment";
    EXPECT_EQ(sample->logged[2].find("Make a quiz"), std::string::npos) << "the second assignment is not read";
    for (std::size_t i = 0; i < sample->logged.size(); ++i) {
        // The panel's labels count from 1 and the list from 0, so logged[0] belongs in Line1.
        auto* line = engine::GameObject::Find("Canvas/Output/Line" + std::to_string(i + 1));
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->GetComponent<engine::ui::Text>()->text(), sample->logged[i]);
    }
    for (const auto& line : sample->logged) EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, line)) << line;
}

}  // namespace
