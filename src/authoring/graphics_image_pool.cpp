/*
 * Lends picture views and takes them back, making a new one only when no living view is free. Free
 * views wait in `reusables`, while `made_` remembers each view created here so that the living
 * ones can be counted. The services and the mark callback must be set before the first view is
 * made, because they are copied into it at that moment.
 */
#include "src/authoring/graphics_image_pool.h"

#include "engine/core/game_object.h"
#include "src/authoring/graphics_bank_image.h"
#include "src/core/audio_manager.h"

namespace ZeltorKorvo::Panels {

GraphicsImagePool::GraphicsImagePool(Factory prefab, engine::Transform* home,
                                     std::function<void(GraphicsBankImage*)> toggle)
    : graphicImagePrefab(std::move(prefab)), listToggle(std::move(toggle)), home_(home) {}

// The view that has waited longest goes first.
GraphicsBankImage* GraphicsImagePool::AcquireGrahpicsBankImage() {
    while (!reusables.empty()) {
        engine::Ref<GraphicsBankImage> view = reusables.front();
        reusables.erase(reusables.begin());
        // A view destroyed with the tile it was left under is not lent again.
        if (view) return view.Get();
    }
    return CreateReusable();
}

GraphicsBankImage* GraphicsImagePool::CreateReusable() {
    if (!graphicImagePrefab || !home_) return nullptr;
    GraphicsBankImage* view = graphicImagePrefab(home_.Get());
    if (view == nullptr) return nullptr;
    view->webAPI = webAPI;
    view->HideGraphicsImage();
    if (view->toggle) {
        // The listener holds copies and no pointer to the pool, so it can outlive the pool, but a
        // callback or audio manager set later does not reach this view.
        engine::Ref<GraphicsBankImage> self(view);
        auto marked = listToggle;
        AudioManager* sounds = audioManager;
        view->toggle->onClick.AddListener([self, marked, sounds] {
            if (!self) return;
            if (sounds != nullptr) sounds->PlayToggleClick(true);
            if (marked) marked(self.Get());
        });
    }
    made_.emplace_back(view);
    return view;
}

// A view must be given back once per loan, as no duplicate check is made here.
void GraphicsImagePool::ReleaseGraphicsBankImage(GraphicsBankImage* view) {
    if (view != nullptr) reusables.emplace_back(view);
}

// Forgets the free views without destroying them; Made still counts them.
void GraphicsImagePool::ClearPool() { reusables.clear(); }

int GraphicsImagePool::Made() const {
    int alive = 0;
    for (const auto& view : made_) alive += view ? 1 : 0;
    return alive;
}

}  // namespace ZeltorKorvo::Panels
