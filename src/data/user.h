#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/routine.h"
#include "src/data/user_data.h"

namespace engine::media {
class Sprite;
}

namespace ZeltorKorvo {

// The group names the service uses in the user record's "group".
struct UserGroupType {
    static constexpr std::string_view Teacher = "teacher";
    static constexpr std::string_view Parent = "parent";
    static constexpr std::string_view Student = "student";
};

// The signed-in user: the service's record plus what the app keeps about the user
// during a run. Empty while nobody is signed in.
class User {
public:
    // The service's user id of the built-in guest account.
    static constexpr std::int32_t GuestUserID = 64561;

    bool HasData() const { return data_.has_value(); }
    void SetData(const Models::UserData& data);
    // Drops the record and the avatar; the counts and gradeButtonSelected stay.
    void DeleteData();
    const std::optional<Models::UserData>& data() const { return data_; }

    bool isGuest() const;
    bool isParentOrTeacher() const;
    // The record's group equals `group` exactly (case matters).
    bool Is(std::string_view group) const;
    // These read the record; without one they give "" or 0.
    std::string Group() const;
    std::int32_t ID() const;
    std::string Username() const;
    std::string Email() const;
    std::string FirstName() const;
    std::string LastName() const;
    // The id of the record's first school; 0 without schools.
    std::int32_t SchoolID() const;

    std::int32_t AssignmentCount() const { return assignmentCount; }
    void SetAssignmentCount(std::int32_t count) { assignmentCount = count; }
    std::int32_t ToReviewCount() const { return gamesToApproveCount; }
    void SetToReviewCount(std::int32_t count) { gamesToApproveCount = count; }
    const std::shared_ptr<engine::media::Sprite>& Avatar() const { return avatarSprite; }

    // Downloads the record's avatar picture into avatarSprite; a routine the caller
    // starts on one of its components. Each call downloads again.
    engine::Routine UpdateAvatar(std::function<void()> onSuccess, std::function<void()> onError);

    std::int32_t assignmentCount = 0;
    std::int32_t gamesToApproveCount = 0;
    std::shared_ptr<engine::media::Sprite> avatarSprite;
    std::string gradeButtonSelected;

private:
    std::optional<Models::UserData> data_;
};

}  // namespace ZeltorKorvo
