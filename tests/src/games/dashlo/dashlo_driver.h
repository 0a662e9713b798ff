#pragma once

// Plays the Dashlo scene through the keyboard like a person: it looks at the coins and
// spikes just ahead, taps an arrow key to roll towards the nearest coin it wants (or a
// spike, to lose), keeps off lanes with a spike close ahead, and goes on from each
// question panel.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/testing/ui_driver.h"
#include "src/games/dashlo/answer_token.h"
#include "src/games/dashlo/cube_platform.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/platform_parent.h"
#include "src/games/dashlo/player.h"

namespace dashlo_test {

// How the driver plays.
enum class Style { Right, Wrong, Spikes, Idle };

class DashloDriver {
public:
    struct Item {
        int side = 0;
        float z = 0.0f;
        ZeltorKorvo::Dashlo::AnswerToken* token = nullptr;  // null for a spike
    };

    explicit DashloDriver(engine::testing::UiDriver& ui) : ui_(ui) {}

    static ZeltorKorvo::Dashlo::GameManager* Game() {
        auto* object = engine::GameObject::Find("GameController");
        return object != nullptr ? object->GetComponent<ZeltorKorvo::Dashlo::GameManager>() : nullptr;
    }
    static bool Active(const std::string& path) {
        auto* object = engine::GameObject::Find(path);
        return object != nullptr && object->activeInHierarchy();
    }

    static std::vector<Item> ItemsAhead(float ahead) { return ItemsAhead(Game(), ahead); }
    static std::vector<Item> ItemsAhead(ZeltorKorvo::Dashlo::GameManager* game, float ahead) {
        std::vector<Item> out;
        if (game == nullptr || !game->player) return out;
        const float ballZ = game->player->transform()->position().z;
        for (const auto& ringRef : game->listPlatform) {
            const ZeltorKorvo::Dashlo::PlatformParent* ring = ringRef.Get();
            if (ring == nullptr || !ring->gameObject()->activeInHierarchy()) continue;
            const float z = ring->transform()->position().z;
            if (z < ballZ - 0.3f || z > ballZ + ahead) continue;
            for (const auto& cubeRef : ring->CubePlatforms) {
                const ZeltorKorvo::Dashlo::CubePlatform* cube = cubeRef.Get();
                // "Cube" and the side's number.
                const std::string& name = cube->gameObject()->name;
                const int side = SideIn(name);
                if (side < 0 || side >= 8) ADD_FAILURE() << "no side 0 to 7 in the cube's name " << name;
                const engine::GameObject* triangle = cube->triangle.Get();
                if (triangle != nullptr && triangle->activeInHierarchy()) out.push_back({side, z, nullptr});
                const engine::GameObject* token = cube->token.Get();
                if (token != nullptr && token->activeInHierarchy()) {
                    auto* answer = token->GetComponent<ZeltorKorvo::Dashlo::AnswerToken>();
                    if (answer->Collectable()) out.push_back({side, z, answer});
                }
            }
        }
        return out;
    }

    // Before each frame: lets go of the key tapped on the last one, or taps the next.
    void Tick(Style style) {
        if (held_) {
            ui_.input().KeyUp(*held_);
            held_.reset();
            return;
        }
        auto* game = Game();
        if (game == nullptr || !game->player) return;
        ZeltorKorvo::Dashlo::Player& ball = *game->player;
        if (style == Style::Idle || !ball.canUseKeyboard || game->isGameOver || ball.Turning()) return;
        const auto items = ItemsAhead(game, 9.0f);
        const Item* want = nullptr;
        for (const auto& item : items) {
            const bool wanted = style == Style::Spikes ? item.token == nullptr
                                : style == Style::Right ? item.token != nullptr && item.token->isCorrect
                                                        : item.token != nullptr && !item.token->isCorrect;
            if (wanted && (want == nullptr || item.z < want->z)) want = &item;
        }
        const int at = ball.Side();
        // A spike on `side` within `within` units ahead of the ball.
        const float ballZ = ball.transform()->position().z;
        auto spikeNear = [&](int side, float within) {
            for (const auto& item : items) {
                if (item.token == nullptr && item.side == side && item.z - ballZ < within) return true;
            }
            return false;
        };
        // The lanes crossed on the shorter way from `at` to `side`.
        auto safeWay = [&](int side) {
            const int right = ((side - at) % 8 + 8) % 8;
            const int step = right <= 4 ? 1 : -1;
            for (int s = at; s != side;) {
                s = ((s + step) % 8 + 8) % 8;
                if (spikeNear(s, 3.5f)) return false;
            }
            return true;
        };
        int target = want != nullptr && safeWay(want->side) ? want->side : at;
        if (style != Style::Spikes && spikeNear(target, want != nullptr && target == want->side ? want->z - ballZ + 0.5f : 9.0f)) {
            for (int d : {1, -1, 2, -2, 3, -3, 4}) {
                const int other = ((at + d) % 8 + 8) % 8;
                if (!spikeNear(other, 9.0f) && safeWay(other)) {
                    target = other;
                    break;
                }
            }
        }
        if (at == target) return;
        const int right = ((target - at) % 8 + 8) % 8;
        held_ = right <= 4 ? engine::input::KeyCode::RightArrow : engine::input::KeyCode::LeftArrow;
        ui_.input().KeyDown(*held_);
    }

    // After each frame: reads a question panel and goes on.
    void AfterFrame() {
        if (!Active("Canvas/PausePanel/GoButton")) return;
        ++questionsSeen;
        auto& menu = *Game()->pauseMenu;
        lastPanelQuestion = menu.questionText->text();
        std::vector<std::string> rows;
        for (const auto* row : {&menu.answerA, &menu.answerB, &menu.answerC, &menu.answerD}) {
            if (!(*row)->text().empty()) rows.push_back((*row)->text());
        }
        panelRows.push_back(rows);
        EXPECT_TRUE(ui_.Click("Canvas/PausePanel/GoButton"));
    }

    int questionsSeen = 0;
    std::string lastPanelQuestion;
    // The answers shown on each question panel, in row order (empty rows left out).
    std::vector<std::vector<std::string>> panelRows;

private:
    // The number after "Cube" in a cube's name (-1 without one): its digits up to the
    // first other character.
    static int SideIn(const std::string& name) {
        const char* c = name.data();
        const std::size_t n = name.size();
        int side = -1;
        for (std::size_t i = 4; i < n && c[i] >= '0' && c[i] <= '9' && side < 8; ++i) side = (side < 0 ? 0 : side * 10) + (c[i] - '0');
        return side;
    }

    engine::testing::UiDriver& ui_;
    std::optional<engine::input::KeyCode> held_;
};

}  // namespace dashlo_test
