#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/data/post_data.h"

namespace ZeltorKorvo::Models {

// The sign-up form of the registration window and of the authentication adapter.
struct RegistrationData {
    std::string username;
    std::string password;
    std::string firstname;
    std::string lastname;
    std::string email;
    std::int32_t groupID = 0;
    // The avatar payload; absent when no picture was chosen (an empty text is still sent).
    std::optional<std::string> imageInfo;

    // "username", "password", "firstname", "lastname", "email", "group_id",
    // "base64_icon" (only when imageInfo is set), "lang" = "en".
    Web::PostData GetPostData() const;
};

// The profile-change form. `email` is held but never sent.
struct EditUserProfileData {
    std::string firstname;
    std::string lastname;
    std::int32_t salutation_id = 0;
    std::int32_t gender_id = 0;
    std::string email;
    std::int32_t mode_message_id = 0;
    std::int32_t language_id = 0;
    std::string base64_icon;
};

}  // namespace ZeltorKorvo::Models
