/*
 * Scales the turn by frame time: at speed 200, a 0.02 s frame turns 4 degrees.
 */
#include "src/ui/spinner.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace zeltorkorv {

void Spinner::Update() { transform()->Rotate(engine::Vector3(0.0f, 0.0f, -speed * engine::Time::deltaTime())); }

}  // namespace zeltorkorv
