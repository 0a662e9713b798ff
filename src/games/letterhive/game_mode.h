#pragma once

#include <ostream>
#include <string>

namespace ZeltorKorvo::Letterhive {

// Easy: no wasps and fewer points per word; normal: wasps by level.
enum class GameMode { EASY = 0, NORMAL = 1 };

inline std::string ToString(GameMode mode) { return mode == GameMode::EASY ? "EASY" : "NORMAL"; }
inline void PrintTo(GameMode mode, std::ostream* os) { *os << ToString(mode); }

}  // namespace ZeltorKorvo::Letterhive
