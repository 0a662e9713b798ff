#pragma once

#include <string>

#include "engine/json/record.h"

namespace ZeltorKorvo {

// The JSON body of a refused token request.
struct LoginError {
    std::string error_description;
    std::string error;
};
ZK_RECORD(LoginError, error_description, error)

}  // namespace ZeltorKorvo
