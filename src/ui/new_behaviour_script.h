#pragma once

#include "engine/core/component.h"

// A component without behaviour, left on some scene objects.
class NewBehaviourScript : public engine::Component {};
