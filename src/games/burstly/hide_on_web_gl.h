#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Burstly {

// A marker for objects a browser build would hide; on this platform it does nothing.
class HideOnWebGL : public engine::Component {};

}  // namespace ZeltorKorvo::Burstly
