#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/text_mesh.h"
#include "tests/src/games/kartlane/kartlane_run.h"

namespace {

using namespace kartlane_test;
using ZeltorKorvo::Kartlane::AnswerToken;

struct Seen {
    float x = 0.0f, z = 0.0f;
    bool right = false;
    std::string letter;
};

Seen Look(const AnswerToken& t) {
    const auto at = t.object->transform()->position();
    return {at.x, at.z, t.isCorrect, t.letter};
}

// What each token shows and counts as go together: its letter on the track is the one it
// holds, and it is right exactly when that letter is the right answer's.
void ExpectTokensShowTheirLetters(GameManager& g) {
    for (const auto& t : g.tokens) {
        ASSERT_TRUE(t.object);
        EXPECT_EQ(t.isCorrect, t.letter == g.letters.RightLetter()) << t.letter;
        for (auto* text : t.object->GetComponentsInChildren<engine::TextMesh>(true)) EXPECT_EQ(text->text, t.letter);
    }
}

TEST(KartlaneTokens, TheFirstQuestionDealsTheTokensInARowAheadOfTheKartNeverTwiceRunningInALane) {
    KartlaneRun run(Sums(2));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    ASSERT_EQ(g.tokens.size(), static_cast<std::size_t>(KartlaneScene::kTokens));
    std::vector<Seen> row;
    for (const auto& t : g.tokens) {
        ASSERT_TRUE(t.object->activeSelf());
        EXPECT_FALSE(t.isCollected);
        row.push_back(Look(t));
    }
    std::sort(row.begin(), row.end(), [](const Seen& a, const Seen& b) { return a.z < b.z; });
    float behind = g.PlayerZ();
    float lastLane = 1e9f;
    for (const auto& s : row) {
        EXPECT_NEAR(s.z - behind, GameManager::kTokenSpacing, 1e-3f);
        EXPECT_TRUE(std::fabs(s.x + GameManager::kLaneWidth) < 1e-3f || std::fabs(s.x) < 1e-3f ||
                    std::fabs(s.x - GameManager::kLaneWidth) < 1e-3f)
            << s.x;
        EXPECT_GT(std::fabs(s.x - lastLane), 1.0f) << "two tokens running in one lane at z " << s.z;
        behind = s.z;
        lastLane = s.x;
    }
    ExpectTokensShowTheirLetters(g);
}

// Through a whole race, every token dealt again (passed by the kart, collected, or for the
// next question) lands one spacing ahead of the furthest token and not in its lane; and the
// supply of right tokens keeps each leg's share coming though the kart takes only wrong ones.
TEST(KartlaneTokens, ATokenDealtAgainLandsOneSpacingAheadOfTheFurthestAndEachLegGetsItsRightTokens) {
    constexpr int kQuestions = 3;
    KartlaneRun run(Sums(kQuestions));
    ASSERT_NO_FATAL_FAILURE(run.ToRacing());
    GameManager& g = run.game();
    const float roll = GameManager::kAnswerSpeed * KartlaneRun::Options().frameDelta;
    int dealt = 0, rightDealt = 0;
    for (int f = 0; f < 20000 && run.leaderboards == 0; ++f) {
        if (g.phase == GameManager::Phase::Question) {
            ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
            continue;
        }
        std::vector<Seen> before;
        for (const auto& t : g.tokens) before.push_back(Look(t));
        run.Frame();
        if (g.phase != GameManager::Phase::Racing && g.phase != GameManager::Phase::Question) continue;
        std::vector<std::pair<Seen, bool>> now;
        for (std::size_t i = 0; i < g.tokens.size(); ++i) {
            const Seen s = Look(g.tokens[i]);
            // A token only rolls by `roll` a frame unless it is dealt again.
            const bool again = s.z - before[i].z > roll + 1.0f || s.z < before[i].z - 1e-3f;
            now.emplace_back(s, again);
            if (again) {
                ++dealt;
                if (s.right) ++rightDealt;
            }
        }
        std::sort(now.begin(), now.end(), [](const auto& a, const auto& b) { return a.first.z < b.first.z; });
        for (std::size_t k = 1; k < now.size(); ++k) {
            if (!now[k].second) continue;
            const Seen& s = now[k].first;
            const Seen& prev = now[k - 1].first;
            // Nothing dealt lies behind a token that only rolled.
            for (std::size_t j = k + 1; j < now.size(); ++j) ASSERT_TRUE(now[j].second) << "frame " << f;
            EXPECT_GE(s.z - prev.z, GameManager::kTokenSpacing - roll - 1e-3f) << "frame " << f;
            EXPECT_LE(s.z - prev.z, GameManager::kTokenSpacing + 1e-3f) << "frame " << f;
            EXPECT_GT(std::fabs(s.x - prev.x), 1.0f) << "frame " << f;
        }
        ExpectTokensShowTheirLetters(g);
        if (::testing::Test::HasFailure()) return;
        // The kart steers for a wrong token ahead, or stays.
        const float z = g.PlayerZ();
        float best = 1e9f, lane = g.kart.targetX;
        for (const auto& t : g.tokens) {
            const auto at = t.object->transform()->position();
            if (!t.isCollected && !t.isCorrect && at.z > z + 2.0f && at.z < best) {
                best = at.z;
                lane = at.x;
            }
        }
        if (lane > g.kart.targetX + 0.1f) run.ui.PressKey(engine::input::KeyCode::RightArrow);
        else if (lane < g.kart.targetX - 0.1f) run.ui.PressKey(engine::input::KeyCode::LeftArrow);
    }
    ASSERT_EQ(run.leaderboards, 1);
    EXPECT_GT(dealt, 0);
    EXPECT_GE(rightDealt, kQuestions * static_cast<int>(GameManager::kForcedPerLeg) - 1);
}

}  // namespace
