/*
 * Reads the score typed for a spark, sends it to the service and updates the row's text once the
 * service has accepted it. Init ties the widget to a resource and a score text, and PostScore uses
 * up that id.
 */
#include "src/classroom/screens/post_resource_score_modern.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/web/web_api.h"

void PostResourceScoreModern::Init(int idResource, bool isSpark, engine::Ref<engine::ui::Text> scoreText) {
    resourceID = idResource;
    _isSpark = isSpark;
    userScoreText = std::move(scoreText);
}

// Spaces at both ends are ignored and the rest must be a number to its last character: " 85 "
// gives 85, "250" gives 100, "-3" gives 0, while "8a" and an empty text fail and leave score
// untouched.
bool PostResourceScoreModern::ParseScore(const std::string& text, int& score) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && text[start] == ' ') ++start;
    while (end > start && text[end - 1] == ' ') --end;
    if (start == end) return false;
    long long value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    // std::from_chars does not accept a leading plus, so it is skipped by hand.
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ptr != last) return false;
    // Out of range either way still clamps to its end.
    if (ec == std::errc::result_out_of_range) value = (*first == '-') ? 0 : 100;
    else if (ec != std::errc{}) return false;
    score = value < 0 ? 0 : (value > 100 ? 100 : static_cast<int>(value));
    return true;
}

void PostResourceScoreModern::PostScore() {
    int score = 0;
    auto* input = scoreInput.Get();
    // Returns before the id is cleared, so a mistyped score can be corrected and submitted again.
    if (input == nullptr || !ParseScore(input->text(), score)) return;
    const int resource = resourceID;
    resourceID = 0;
    if (!_isSpark) return;
    engine::Log::Info("SCORE POSTED");
    ZeltorKorvo::Web::WebAPI* api = services_.webAPI.Get();
    if (api == nullptr || !ClassroomPopups::IsOnline()) {
        ClassroomPopups::Message(ClassroomPopups::Text("message_title"), ClassroomPopups::Text("score_not_saved"));
        return;
    }
    // The reply works on its own copy of the Ref, so it still writes to this row if Init has since
    // tied the widget to another.
    engine::Ref<engine::ui::Text> target = userScoreText;
    api->SparksScore(
        resource, score,
        [target, score] {
            engine::Log::Info("SCORE POSTED.");
            if (auto* text = target.Get()) text->SetText(std::to_string(score) + "%");
        },
        [](engine::net::WebRequest&) { ClassroomPopups::Message(ClassroomPopups::Text("message_title"), ClassroomPopups::Text("score_not_saved")); });
}

void PostResourceScoreModern::Close() { gameObject()->SetActive(false); }
