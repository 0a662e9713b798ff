#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds the window UI's follow-up of a class over a 540x960 canvas, hidden: cards of its
// sparks or resources, a card's students with their scores, the resource details and the
// score box.
class TeacherSparkListBuilder {
public:
    static engine::GameObject* Build(engine::Transform* canvas);
};
