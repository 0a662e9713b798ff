#pragma once

// The card interface lives with the UI framework, so that the class-room feature's spark
// card can take part in the resource lists too.
#include "src/ui/i_resource_card.h"
