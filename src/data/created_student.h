#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZeltorKorvo::Models {

// The account the service made for a new student: shown once to whoever created it, so
// that they can hand it on. Never stored or logged.
struct CreatedStudent {
    std::int32_t id = 0;
    std::string username;
    std::string password;

    // The first student of a "create student" reply; none when the reply names no user
    // name and password (a service that keeps them to itself).
    static std::optional<CreatedStudent> FromReply(std::string_view text);
};

}  // namespace ZeltorKorvo::Models
