#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct ClassroomWindowServices;

// Builds the window UI's follow-up of a class over a 540x960 canvas, hidden: cards of its
// sparks or resources, a card's students with their scores, the resource details and the
// score box. The list, its cards, rows and boxes are made with `services`.
class TeacherSparkListBuilder {
public:
    static engine::GameObject* Build(engine::Transform* canvas, const ClassroomWindowServices& services);
};
