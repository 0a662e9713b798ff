#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::media {
class Sprite;
}

namespace Core {

// The service's group names.
struct UserType {
    static constexpr std::string_view Student = "student";
    static constexpr std::string_view Teacher = "teacher";
    static constexpr std::string_view Parent = "parent";
};

// The signed-in user as the screen UI sees it; built by the persistence adapter.
struct User {
    std::int32_t userID = 0;
    std::int32_t schoolID = 0;
    std::string name;
    std::string lastName;
    std::string career;
    std::string username;
    std::string image;
    std::string avatar;
    std::int32_t birthYear = 0;
    std::string birthDay;
    std::string grade;
    std::string language;
    std::string email;
    std::string userType;
    std::string base64_avatar;
    bool isGuest = false;
    std::shared_ptr<engine::media::Sprite> avatarSprite;
};

}  // namespace Core
