#pragma once

#include <memory>

#include "engine/media/sprite.h"

namespace ZeltorKorvo::Noosle {

// The pictures of the Noosle scene, drawn in code: the wooden frame and the six parts of
// the figure (each on a transparent picture of the same size, so that they stack into one
// drawing), and the right and wrong marks.
class FigureArt {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 200;
    static constexpr int kMarkSize = 96;

    enum class Part { Head, Body, LeftArm, RightArm, LeftLeg, RightLeg };

    static std::shared_ptr<engine::media::Sprite> Frame();
    static std::shared_ptr<engine::media::Sprite> Paint(Part part);
    // A green disc with a white tick.
    static std::shared_ptr<engine::media::Sprite> RightMark();
    // A red disc with a white cross.
    static std::shared_ptr<engine::media::Sprite> WrongMark();
};

}  // namespace ZeltorKorvo::Noosle
