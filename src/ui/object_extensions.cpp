/*
 * Clears the children of a transform and fills an image from a web address. LoadImage checks its
 * input and hands the work to a routine on the owner, which waits for the download and then sets
 * the sprite.
 */
#include "src/ui/object_extensions.h"

#include <memory>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/media/texture2d.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/storage/web_utils.h"

namespace ZeltorKorvo {

namespace {

// The parameters are taken by value because the routine outlives the call that started it: a
// reference to the address could dangle, and the Refs can be tested again after the wait.
engine::Routine LoadImageRoutine(std::string imageURL, engine::Ref<engine::ui::Image> image,
                                 engine::Ref<engine::GameObject> spinner) {
    if (spinner) spinner->SetActive(true);
    std::shared_ptr<engine::media::Texture2D> texture;
    // The lambda can write to the local by reference, since the local lives on in the suspended
    // routine during the download.
    co_await WebUtils::GetTextureFromURL(
        imageURL, [&texture](std::shared_ptr<engine::media::Texture2D> t) { texture = std::move(t); });
    if (spinner) spinner->SetActive(false);
    if (!texture) {
        engine::Log::Info("Picture download failed: " + imageURL);
        co_return;
    }
    if (image) image->SetSprite(engine::media::Sprite::FromTexture(std::move(texture)));
}

}  // namespace

void ObjectExtensions::DestroyChildren(engine::Transform* transform) {
    if (transform == nullptr) return;
    // Counting down keeps the remaining indexes valid even if a child leaves the list at once.
    for (int i = transform->childCount() - 1; i >= 0; --i) engine::Object::Destroy(transform->GetChild(i)->gameObject());
}

void ObjectExtensions::LoadImage(engine::Component* owner, const std::string& imageURL, engine::ui::Image* image,
                                 engine::GameObject* spinner) {
    if (imageURL.empty()) return;
    if (owner == nullptr) {
        engine::Log::Error("ObjectExtensions::LoadImage: no owner to run the download on; pass a live component");
        return;
    }
    (void)owner->StartRoutine(LoadImageRoutine(imageURL, image, spinner));
}

}  // namespace ZeltorKorvo
