#pragma once

#include <cstdint>
#include <string>

// The role a new account takes on the screen UI's sign-up screen.
enum class RegistrationRole : std::int32_t { None = 0, Parent = 1, Teacher = 2 };

// The screen UI's sign-up form as its screen hands it to the authentication service.
struct RegistrationData {
    std::string firstname;
    std::string lastname;
    std::string username;
    std::string password;
    std::string email;
    // "base64" and the picture's PNG in Base64; empty without a picture.
    std::string base64Image;
    RegistrationRole userRole = RegistrationRole::None;
};
