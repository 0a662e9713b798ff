/*
 * Keeps the signed-in user as one optional record plus a sprite made from its avatar address. The
 * getters fall back to an empty text or 0, so callers need not test HasData first. UpdateAvatar is
 * a coroutine that awaits the download and then reports through one of its two callbacks.
 */
#include "src/data/user.h"

#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "engine/net/texture_download_handler.h"
#include "engine/net/timed_send.h"
#include "engine/net/web_request.h"
#include "engine/routine/wait.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo {

// Replaces the record only; avatarSprite stays as it was until UpdateAvatar succeeds or DeleteData
// runs.
void User::SetData(const Models::UserData& data) { data_ = data; }

void User::DeleteData() {
    data_.reset();
    avatarSprite.reset();
}

bool User::isGuest() const { return data_ && data_->id == GuestUserID; }

bool User::isParentOrTeacher() const { return Is(UserGroupType::Parent) || Is(UserGroupType::Teacher); }

bool User::Is(std::string_view group) const { return data_ && data_->group == group; }

std::string User::Group() const { return data_ ? data_->group : std::string(); }
std::int32_t User::ID() const { return data_ ? data_->id : 0; }
std::string User::Username() const { return data_ ? data_->username : std::string(); }
std::string User::Email() const { return data_ ? data_->email : std::string(); }
std::string User::FirstName() const { return data_ ? data_->first_name : std::string(); }
std::string User::LastName() const { return data_ ? data_->last_name : std::string(); }

std::int32_t User::SchoolID() const {
    if (!data_ || data_->schools.empty()) return 0;
    return data_->schools.front().id;
}

engine::Routine User::UpdateAvatar(std::function<void()> onSuccess, std::function<void()> onError) {
    // The address and the warning are built before the co_await, so a record replaced during the
    // download does not change them.
    const std::string avatar = data_ ? data_->avatar : std::string();
    const std::string warning =
        "There is no avatar in this user " + Username() + " (" + std::to_string(ID()) + ")";
    if (avatar.empty()) {
        engine::Log::Info(warning);
        if (onError) onError();
        co_return;
    }
    std::shared_ptr<engine::net::WebRequest> request = engine::net::TextureDownloadHandler::Request(avatar);
    co_await engine::net::TimedSend::SendAndWait(request);
    std::shared_ptr<engine::media::Texture2D> texture = engine::net::TextureDownloadHandler::Content(*request);
    // On failure the earlier sprite stays in place.
    if (!texture) {
        engine::Log::Info(warning);
        if (onError) onError();
        co_return;
    }
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // The rect spans the whole texture: 256 by 128 pixels give (0, 0, 256, 128).
    avatarSprite = engine::media::Sprite::Create(texture, rect, engine::Vector2(0.5f, 0.5f));
    if (onSuccess) onSuccess();
}

}  // namespace ZeltorKorvo
