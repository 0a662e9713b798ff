#pragma once

#include <cstdint>
#include <string>

namespace ZeltorKorvo::Models {

// Base of the service's records that carry an id and their time stamps; every record
// derived from it lists these three keys in its ZK_RECORD too.
struct Model {
    std::int32_t id = 0;
    std::string created_at;
    std::string updated_at;
};

}  // namespace ZeltorKorvo::Models
