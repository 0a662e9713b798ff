#pragma once

#include "src/data/score_records.h"

namespace ZeltorKorvoGames::Core::Models {

// A reflection as the screen UI shows it: the service's record as it is.
struct Reflection : ZeltorKorvo::Models::Reflection {};

}  // namespace ZeltorKorvoGames::Core::Models
