// Reading a search reply of 1,000 resources, each with a handful of questions and
// answers, into typed records; and the same text as untyped JSON and written back.
// bench/json_vs_python.py sets ReadRecords beside Python's json.loads on the same text.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_text.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"

namespace benchjson {

// MakeReply fills this by position, so the order of the fields matters there.
struct Answer {
    int id = 0;
    std::string text;
    std::string base64_icon;
    std::string base64_audio;
};
ZK_RECORD(Answer, id, text, base64_icon, base64_audio)

struct Question {
    int id = 0;
    std::string title;
    std::string description;
    // MakeReply leaves the two types and the difficulty alone, so its questions keep these
    // defaults.
    std::string question_type = "data";
    std::string answer_type = "single";
    std::string difficulty_level = "easy";
    int order = 0;
    std::string icon;
    std::vector<Answer> correct_answers;
    std::vector<Answer> incorrect_answers;
};
ZK_RECORD(Question, id, title, description, question_type, answer_type, difficulty_level, order, icon,
          correct_answers, incorrect_answers)

struct Creator {
    int id = 0;
    std::string username;
    std::string avatar;
};
ZK_RECORD(Creator, id, username, avatar)

struct Resource {
    int id = 0;
    std::string title;
    std::string description;
    std::string resource_image;
    int views = 0;
    int total_comments = 0;
    int hifive_count = 0;
    bool user_hifive = false;
    int status = 0;
    float rating = 0.0f;
    std::string created_at;
    Creator user;
    std::vector<std::string> tags;
    std::vector<Question> questions;
};
ZK_RECORD(Resource, id, title, description, resource_image, views, total_comments, hifive_count, user_hifive,
          status, rating, created_at, user, tags, questions)

struct SearchReply {
    int count = 0;
    std::string next;
    std::string previous;
    std::vector<Resource> Resources;
};
ZK_RECORD(SearchReply, count, next, previous, Resources)

std::string MakeReply(int resources) {
    // Fills typed records and serialises them with the same library that reads them back. Values
    // come from the loop indexes alone, with no clock or random source, so a given count yields
    // the same text on each run and timings can be compared.
    SearchReply reply;
    reply.count = resources;
    reply.next = "https://service.test/api/search/?page=2";
    for (int r = 0; r < resources; ++r) {
        Resource resource;
        resource.id = 10000 + r;
        resource.title = "Resource number " + std::to_string(r) + " about animals";
        resource.description = "A quiz with pictures and sounds for the second grade, set " + std::to_string(r);
        resource.resource_image = "https://service.test/media/icons/" + std::to_string(r) + ".png";
        resource.views = r * 3;
        // Different divisors keep neighbouring resources from looking alike: r = 30 gives 13
        // comments, 1 hifive, user_hifive true and status 2.
        resource.total_comments = r % 17;
        resource.hifive_count = r % 29;
        resource.user_hifive = r % 2 == 0;
        resource.status = r % 7;
        // Cycles through 3.5, 3.75 and 4.0, which a float holds exactly.
        resource.rating = 3.5f + static_cast<float>(r % 3) * 0.25f;
        resource.created_at = "2026-12-18T10:00:00Z";
        // Fifty creators are shared out in turn: resource 123 belongs to teacher23.
        resource.user = {r % 50, "teacher" + std::to_string(r % 50), "https://service.test/media/a.png"};
        resource.tags = {"animals", "grade2", "quiz"};
        // Five questions of four answers each, so 1,000 resources carry 5,000 questions and 20,000
        // answers.
        for (int q = 0; q < 5; ++q) {
            Question question;
            // Stays unique while there are at most ten questions a resource: resource 3 has 30 to
            // 34.
            question.id = r * 10 + q;
            // The inner quotes must be escaped in JSON, so writing and reading both meet escapes.
            question.title = "Which animal says \"moo\"? (" + std::to_string(q) + ")";
            question.description = "question description";
            question.order = q;
            question.icon = "https://service.test/media/q/" + std::to_string(question.id) + ".jpg";
            // Four ids are set aside per question: question 31 has 124 for the right answer and
            // 125 to 127 for the wrong ones, and 128 begins question 32.
            question.correct_answers = {{question.id * 4, "Cow", "", ""}};
            for (int a = 1; a < 4; ++a) {
                question.incorrect_answers.push_back({question.id * 4 + a, "Animal " + std::to_string(a), "", ""});
            }
            resource.questions.push_back(std::move(question));
        }
        reply.Resources.push_back(std::move(resource));
    }
    return engine::json::ToJsonText(reply);
}

// Built on the first call and kept, so the benchmarks and --write-reply share one text. The
// benchmarks call it before their timed loops, which keeps the building out of the figures.
const std::string& Reply() {
    static const std::string text = MakeReply(1000);
    return text;
}

void ReadRecords(benchmark::State& state) {
    const std::string& text = Reply();
    for (auto _ : state) {
        // The records live inside the loop body, so freeing them is timed along with reading them.
        auto reply = engine::json::FromJson<SearchReply>(text);
        // The size must match the count that Reply passes to MakeReply; change the two together.
        if (!reply || reply->Resources.size() != 1000) {
            state.SkipWithError("the reply did not read back");
            // SkipWithError only marks the run as failed and does not leave the loop by itself.
            break;
        }
        benchmark::DoNotOptimize(reply);
    }
    // Total bytes over all iterations, from which the library works out bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadRecords)->Unit(benchmark::kMillisecond);

void ParseUntyped(benchmark::State& state) {
    const std::string& text = Reply();
    for (auto _ : state) {
        auto value = engine::json::Parse(text);
        // Makes the value count as used, so the compiler cannot drop the parse.
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseUntyped)->Unit(benchmark::kMillisecond);

void WriteRecords(benchmark::State& state) {
    // Read once ahead of the loop, so that only the writing is timed.
    const auto reply = engine::json::FromJson<SearchReply>(Reply());
    for (auto _ : state) {
        std::string text = engine::json::ToJsonText(*reply);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(WriteRecords)->Unit(benchmark::kMillisecond);

}  // namespace benchjson

// "--write-reply PATH" writes the reply text the benchmarks read, for bench/json_vs_python.py
// to time another reader on the same text.
int main(int argc, char** argv) {
    // Handled before the library sees the arguments, so no benchmark runs in this mode.
    if (argc == 3 && std::string_view(argv[1]) == "--write-reply") {
        // Binary mode keeps the bytes as they are, without newline translation, so the other
        // reader gets the same text.
        std::ofstream out(argv[2], std::ios::binary);
        out << benchjson::Reply();
        // A path that cannot be opened leaves the stream failed, and the exit code is 1.
        return out ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
