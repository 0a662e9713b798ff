/*
 * Turns typed text into a score from 0 to 100 and sends it for the resource the box holds. Init
 * has to come first, since PostScore sends nothing while the id is 0. The reply updates the record
 * and score text held by the box.
 */
#include "src/classroom/post_resource_score.h"

#include <charconv>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/web/web_api.h"

std::optional<int> PostResourceScore::ParseScore(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    std::string_view digits(text.data() + begin, end - begin + 1);
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Tested before the error code: parsing stops at the first character that doesn't fit, so
    // "85x" and "8 5" are refused here, while an overlong run of digits is consumed whole and goes
    // on to the range test.
    if (ptr != digits.data() + digits.size()) return std::nullopt;
    // An out-of-range number is still a whole number: it clamps like any other.
    if (ec == std::errc::result_out_of_range) return digits.front() == '-' ? 0 : 100;
    if (ec != std::errc()) return std::nullopt;
    if (value < 0) return 0;
    if (value > 100) return 100;
    return static_cast<int>(value);
}

void PostResourceScore::Init(int idResource, bool isSpark, std::shared_ptr<AssignmentSparkUserData> data,
                             engine::ui::Text* scoreText) {
    resourceID = idResource;
    _isSpark = isSpark;
    userData = std::move(data);
    userScoreText = engine::Ref<engine::ui::Text>(scoreText);
    if (scoreInput) scoreInput->SetTextWithoutNotify("");
}

void PostResourceScore::PostScore() {
    const std::optional<int> score = scoreInput ? ParseScore(scoreInput->text()) : std::nullopt;
    if (!score) return;
    engine::Log::Info("Score posted: " + std::to_string(*score));
    if (_isSpark && resourceID != 0 && webAPI != nullptr) {
        engine::Ref<PostResourceScore> self(this);
        const int sent = *score;
        webAPI->SparksScore(resourceID, sent, [self, sent] {
            PostResourceScore* box = self.Get();
            if (box == nullptr) return;
            engine::Log::Info("Score saved.");
            if (box->userData) box->userData->userScore = sent;
            if (box->userScoreText) box->userScoreText->SetText(std::to_string(sent) + "%");
        });
    }
    // Cleared without waiting for the reply, so a second press sends nothing until Init gives an
    // id again.
    resourceID = 0;
}

void PostResourceScore::Close() {
    ResetScore();
    gameObject()->SetActive(false);
}
