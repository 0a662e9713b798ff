#pragma once

#include <string>

namespace ZeltorKorvo {

// The pass-through some registration and profile texts go through.
class Localization {
public:
    static std::string Get(const std::string& key) { return key; }
};

}  // namespace ZeltorKorvo
