/*
 * Keeps a fixed set of tokens rolling and reuses them. Deal places every token in a row, Step
 * moves them and sends each one passed or collected back through Place, and UpdateStrip shows the
 * answer of the next one ahead. Place puts a token one spacing beyond prevZPos_ and makes it the
 * new last, so whoever calls Place must have prevZPos_ right first.
 */
#include "src/games/kartlane/token_roller.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/random.h"
#include "engine/render/text_mesh.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/panel_moves.h"

namespace ZeltorKorvo::Kartlane {

void TokenRoller::Deal(GameManager& m, bool firstQuestion) {
    if (firstQuestion) {
        prevRand_ = -1;
        totalCorrectSpawned_ = 0;
        prevZPos_ = m.PlayerZ();
    }
    for (auto& token : m.tokens) Place(m, token);
    lastPos_ = prevZPos_;
}

void TokenRoller::Place(GameManager& m, AnswerToken& token) {
    token.isCollected = false;
    int lane = 0;
    // Draws again while the lane repeats. The starting -1 matches no lane, so the first token of a
    // race may take any of them.
    do {
        lane = engine::Random::Range(0, 3);
    } while (lane == prevRand_);
    prevRand_ = lane;
    const float x = (static_cast<float>(lane) - 1.0f) * GameManager::kLaneWidth;
    const float z = prevZPos_ + GameManager::kTokenSpacing;
    std::string letter;
    token.isCorrect = m.letters.Draw(letter);
    token.letter = letter;
    if (token.object) {
        token.object->SetActive(true);
        token.object->transform()->SetPosition({x, 0.0f, z});
        for (auto* text : token.object->GetComponentsInChildren<engine::TextMesh>(true)) text->text = letter;
    }
    lastToken_ = static_cast<int>(&token - m.tokens.data());
    prevZPos_ = z;
}

void TokenRoller::Step(GameManager& m, float dt) {
    const float z = m.PlayerZ();
    // The max keeps a race without questions from dividing by zero.
    const float step = 1.0f / static_cast<float>(std::max(1, m.NumQuestions())) / GameManager::kForcedPerLeg;
    for (auto& token : m.tokens) {
        if (!token.object) continue;
        token.object->transform()->Translate(engine::Vector3(0, 0, GameManager::kAnswerSpeed * dt));
        const float tz = token.object->transform()->position().z;
        if (z > tz + GameManager::kPlayerDist || token.isCollected) {
            // The row has moved since its last token was placed, so the new place is measured from
            // lastPos_, where that token stood after the previous Step.
            prevZPos_ = lastPos_;
            // The threshold climbs one step per forced letter: with a step of 0.1 the first is due
            // at 0.1 of the race and the second at 0.2.
            const bool forced = m.track.RacePercent(z) >= step * static_cast<float>(totalCorrectSpawned_ + 1);
            if (forced) ++totalCorrectSpawned_;
            m.letters.SetForced(forced);
            Place(m, token);
            lastPos_ = prevZPos_;
        }
    }
    if (lastToken_ >= 0 && m.tokens[static_cast<std::size_t>(lastToken_)].object) {
        lastPos_ = m.tokens[static_cast<std::size_t>(lastToken_)].object->transform()->position().z;
    }
}

void TokenRoller::UpdateStrip(GameManager& m) {
    const float z = m.PlayerZ();
    int best = -1;
    float bestZ = 1e9f;
    for (std::size_t i = 0; i < m.tokens.size(); ++i) {
        if (!m.tokens[i].object || m.tokens[i].isCollected) continue;
        const float tz = m.tokens[i].object->transform()->position().z;
        // Tokens less than 4 units ahead are passed over, so the strip turns to the following one
        // before the kart arrives.
        if (tz > z + 4.0f && tz < bestZ) {
            bestZ = tz;
            best = static_cast<int>(i);
        }
    }
    if (best < 0 || best == stripToken_) return;
    stripToken_ = best;
    const auto& token = m.tokens[static_cast<std::size_t>(best)];
    PanelMoves::SetText(m.stripLetter, token.letter);
    PanelMoves::SetText(m.stripAnswer, m.letters.AnswerFor(token.letter));
}

}  // namespace ZeltorKorvo::Kartlane
