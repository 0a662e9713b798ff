/*
 * Animates the row of karts in the intro scene. Dress gives a kart its look and its own hopping
 * rate, and Update makes the karts hop about their rest heights until StopLoopAnimation sets them
 * down. RollStep then drives them forward, once per call.
 */
#include "src/games/kartlane/intro_karts.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/games/kartlane/kart_art.h"

namespace ZeltorKorvo::Kartlane {

void IntroKarts::Update() {
    // Rest heights are taken before any hop, and again if the number of karts changes.
    if (baseY_.size() != AnimationCars.size()) {
        baseY_.clear();
        for (auto& kart : AnimationCars) baseY_.push_back(kart ? kart->transform()->localPosition().y : 0.0f);
    }
    if (!trembling) return;
    const float t = engine::Time::time();
    for (std::size_t i = 0; i < AnimationCars.size(); ++i) {
        if (!AnimationCars[i]) continue;
        const float rate = i < trembleNum.size() ? static_cast<float>(trembleNum[i]) : 2.0f;
        auto p = AnimationCars[i]->transform()->localPosition();
        // The absolute sine gives `rate` hops a second, upwards only: at rate 2 a kart is 0.12 up
        // at 0.25 s and down again at 0.5 s.
        p.y = baseY_[i] + 0.12f * std::fabs(std::sin(t * rate * 3.14159f));
        AnimationCars[i]->transform()->SetLocalPosition(p);
    }
}

void IntroKarts::Dress(int n, const std::string& number, const engine::Color& body, const KartArt::EyeTexture& eyes) {
    // `n` counts from 1; a number out of range or an empty slot is ignored.
    if (n < 1 || n > static_cast<int>(AnimationCars.size()) || !AnimationCars[static_cast<std::size_t>(n - 1)]) return;
    engine::GameObject* kart = AnimationCars[static_cast<std::size_t>(n - 1)].Get();
    if (auto* label = KartArt::NumberOf(kart)) label->text = number;
    KartArt::SetBodyColor(kart, body);
    KartArt::SetEyes(kart, eyes);
    if (trembleNum.size() < AnimationCars.size()) trembleNum.resize(AnimationCars.size(), 2);
    trembleNum[static_cast<std::size_t>(n - 1)] =
        n == 1 || n == 7 ? engine::Random::Range(4, 6) : engine::Random::Range(1, 4);
}

void IntroKarts::StopLoopAnimation() {
    trembling = false;
    // Without this a kart would stay at the height of its last hop. Before the first Update baseY_
    // is empty and nothing moves.
    for (std::size_t i = 0; i < AnimationCars.size() && i < baseY_.size(); ++i) {
        if (!AnimationCars[i]) continue;
        auto p = AnimationCars[i]->transform()->localPosition();
        p.y = baseY_[i];
        AnimationCars[i]->transform()->SetLocalPosition(p);
    }
}

void IntroKarts::RollStep(float dt) {
    for (auto& kart : AnimationCars) {
        if (kart) kart->transform()->Translate(engine::Vector3(0.0f, 0.0f, speed * dt));
    }
    if (speed < 30.0f) speed += 14.0f * acceleration;
}

}  // namespace ZeltorKorvo::Kartlane
