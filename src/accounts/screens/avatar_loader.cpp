#include "src/accounts/screens/avatar_loader.h"

#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "src/data/i_persistance.h"
#include "src/storage/web_utils.h"
#include "src/ui/screen_manager.h"
#include "src/web/web_api.h"

namespace UI::Widgets {

void AvatarLoader::Show(engine::ui::Image* target, const std::string& avatarUrl, bool hideWhenNone,
                        const ZeltorKorvoGames::UI::Screens::AccountServices& services) {
    if (target == nullptr || !services.persistance) return;
    IPersistance* persistance = services.persistance.get();
    if (auto held = persistance->GetCurrentAvatarSprite()) {
        target->SetSprite(held);
        target->gameObject()->SetActive(true);
        return;
    }
    if (hideWhenNone) target->gameObject()->SetActive(false);
    ScreenManager* host = services.screens.Get();
    if (avatarUrl.empty() || host == nullptr || !host->gameObject()->activeInHierarchy()) return;
    const ZeltorKorvo::Web::WebAPI* api = services.webAPI.Get();
    const std::string base = api != nullptr ? api->baseUrl : "";
    engine::Ref<engine::ui::Image> shown(target);
    std::weak_ptr<IPersistance> keeper = services.persistance;
    host->StartRoutine(ZeltorKorvo::WebUtils::LoadSpriteFromURL(
        ZeltorKorvo::WebUtils::AddressBelow(base, avatarUrl),
        [shown, keeper, avatarUrl](std::shared_ptr<engine::media::Sprite> sprite) {
            // Two pictures may ask at once: the first to arrive is the one all share.
            if (auto store = keeper.lock()) {
                // A reply for a user who has logged out since is nobody's picture now: kept,
                // it would show as the next user's.
                if (store->GetUser().avatar != avatarUrl) return;
                if (auto held = store->GetCurrentAvatarSprite()) {
                    sprite = held;
                } else {
                    store->SetCurrentSpriteAvatar(sprite);
                }
            }
            if (engine::ui::Image* image = shown.Get()) {
                image->SetSprite(std::move(sprite));
                image->gameObject()->SetActive(true);
            }
        }));
}

}  // namespace UI::Widgets
