/*
 * Fills the grid with computer karts and connects them to the manager's race state. Spawn rebuilds
 * the kart list in the manager, and PaintMarkers reads that list, so the markers match the new
 * karts only when it runs after Spawn. Wire installs callbacks that look the manager's state up at
 * each call, so it doesn't matter whether the karts exist yet. One of these callbacks leads to
 * FirstInLane, which scans the player, the karts and the tokens around one kart.
 */
#include "src/games/kartlane/ai_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/random.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/kartlane_pictures.h"
#include "src/games/kartlane/race_rules.h"

namespace ZeltorKorvo::Kartlane {

namespace {

using engine::Vector3;

const engine::Color kFallbackColors[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.95f, 1}, {0.2f, 0.75f, 0.3f, 1},
                                         {0.95f, 0.8f, 0.1f, 1}, {0.6f, 0.3f, 0.8f, 1}, {1.0f, 0.5f, 0.1f, 1},
                                         {0.1f, 0.8f, 0.8f, 1},  {0.95f, 0.4f, 0.7f, 1}};

// Draws an entry and takes it out of `pool`; an empty pool is filled again from `all`
// (and from `fallback` when the scene gave none), so karts may then share.
template <class T>
T Take(std::vector<T>& pool, const std::vector<T>& all, const std::vector<T>& fallback) {
    // The refill happens only on the draw after the pool ran dry. With three colours, karts 1 to 3
    // get one each, and kart 4 starts again from all three.
    if (pool.empty()) pool = all;
    if (pool.empty()) pool = fallback;
    if (pool.empty()) return T{};
    // The index is valid only while Range leaves out its upper bound.
    const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    const T c = pool[i];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    return c;
}

std::vector<KartArt::EyeTexture> AllEyeTypes() {
    std::vector<KartArt::EyeTexture> eyes;
    for (const auto& sprite : KartlanePictures::Eyes()) eyes.push_back(sprite->texture());
    return eyes;
}

}  // namespace

void AIGrid::Spawn(GameManager& m) {
    // The objects are destroyed before the list is cleared, since the list is what leads to them
    // here.
    for (auto* ai : m.AICars) engine::Object::Destroy(ai->gameObject());
    m.AICars.clear();
    // Numbers are compared as text and the player's comes first in the list, so no computer kart
    // draws the same string.
    std::vector<std::string> used{m.playerCarNum};
    // Working copies: Take removes entries from these, while the manager's own lists stay whole
    // for the refills.
    std::vector<engine::Color> colours = m.CarColors;
    std::vector<KartArt::EyeTexture> eyes = m.CarEyes;
    const Vector3 rig = m.toMoveForward ? m.toMoveForward->transform()->position() : Vector3(0, 0, 0);
    for (int n = 1; n <= GameManager::kAICars; ++n) {
        std::string number;
        // Draws again until the number is free. This ends because far fewer than the 100 possible
        // numbers are in use.
        do {
            number = std::to_string(engine::Random::Range(0, 100));
        } while (std::find(used.begin(), used.end(), number) != used.end());
        used.push_back(number);
        const engine::Color body =
            Take(colours, m.CarColors, std::vector<engine::Color>(std::begin(kFallbackColors), std::end(kFallbackColors)));
        const KartArt::EyeTexture eye = Take(eyes, m.CarEyes, AllEyeTypes());
        auto* kartObject = KartArt::Kart("CarAI_" + std::to_string(n), m.aiRoot ? m.aiRoot->transform() : nullptr, body, number);
        KartArt::SetEyes(kartObject, eye);
        // The intro kart gets the same number, colour and eyes that were just drawn, so this has
        // to happen inside the loop.
        if (m.introEnviroment) m.introEnviroment->Dress(n, number, body, eye);
        kartObject->tag = "AICar";
        const Vector3 at = rig + RaceRules::GridOffset(n);
        // Only x and z follow the rig; the height is set to 0 whatever the rig's own height is.
        kartObject->transform()->SetPosition({at.x, 0.0f, at.z});
        auto* ai = kartObject->AddComponent<AIController>();
        ai->carNumber = n;
        // Target and previous x both start at the grid position, so there is no sideways
        // difference at the start.
        ai->targetX = at.x;
        ai->prevX = at.x;
        m.AICars.push_back(ai);
    }
}

void AIGrid::PaintMarkers(GameManager& m) {
    for (std::size_t i = 0; i < m.markerImages.size(); ++i) {
        if (!m.markerImages[i]) continue;
        // Marker 0 is the player's, and marker i belongs to AICars[i - 1]. Markers beyond the last
        // kart keep their colour.
        if (i == 0) m.markerImages[i]->SetColor(m.playerColor);
        else if (i - 1 < m.AICars.size()) {
            if (auto* body = KartArt::BodyOf(m.AICars[i - 1]->gameObject())) m.markerImages[i]->SetColor(body->color);
        }
    }
}

void AIGrid::Wire(GameManager& m) {
    if (!m.aiManager) return;
    engine::Ref<GameManager> self(&m);
    m.aiManager->rigZ = [self] {
        // Each callback tests the reference first and returns a fixed value when the manager is
        // gone.
        if (!self) return 0.0f;
        return self->toMoveForward ? self->toMoveForward->transform()->position().z : self->PlayerZ();
    };
    m.aiManager->playerPlace = [self] { return self ? self->GetPolePosition() : 8; };
    m.aiManager->playerLaneX = [self] { return self ? self->kart.targetX : 0.0f; };
    // Read once here, unlike the callbacks' values; a later change of the default speed needs
    // another Wire.
    m.aiManager->playerDefaultSpeed = m.kart.defaultSpeed;
    m.aiManager->firstInLane = [self](const AIController& ai, float distance, bool ahead) {
        return self ? FirstInLane(*self, ai, distance, ahead) : std::string();
    };
}

std::string AIGrid::FirstInLane(const GameManager& m, const AIController& ai, float distance, bool ahead) {
    const Vector3 at = ai.transform()->position();
    // Starts at the range limit and shrinks with each hit, so one comparison checks both the range
    // and the nearest so far.
    float nearest = distance;
    std::string tag;
    auto consider = [&](const Vector3& p, const char* what) {
        // A sideways offset of 3.4 or more counts as another lane.
        if (std::fabs(p.x - at.x) >= 3.4f) return;
        const float d = ahead ? p.z - at.z : at.z - p.z;
        // Things exactly level are left out. On a tie the later candidate wins: a player and a
        // token both 12 ahead give "Answers", as tokens are considered last.
        if (d > 0.0f && d <= nearest) {
            nearest = d;
            tag = what;
        }
    };
    if (m.playerKart) consider(m.playerKart->transform()->position(), "Player");
    for (const auto* other : m.AICars) {
        if (other != &ai) consider(other->transform()->position(), "AICar");
    }
    for (const auto& token : m.tokens) {
        if (!token.isCollected && token.object && token.object->activeSelf()) {
            consider(token.object->transform()->position(), "Answers");
        }
    }
    return tag;
}

}  // namespace ZeltorKorvo::Kartlane
