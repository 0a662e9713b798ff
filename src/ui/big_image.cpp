/*
 * Builds a hidden full-screen viewer and lets other screens show one picture in it. Build lays out
 * backdrop, picture and close button and returns the viewer inactive; ShowBigImage switches it on
 * with a sprite, and Close, reached from both the backdrop and the button, hides it again. The
 * same object serves every showing.
 */
#include "src/ui/big_image.h"

#include "engine/core/game_object.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/ui_layout.h"

BigImage* BigImage::Build(engine::Transform* canvas) {
    using ZeltorKorvo::UI::UiLayout;
    auto* rt = UiLayout::Fill("BigImage", canvas);
    engine::GameObject* go = rt->gameObject();
    // Opaque: the picture is looked at alone.
    auto* backdrop = go->AddComponent<engine::ui::Image>();
    backdrop->SetColor(engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
    auto* viewer = go->AddComponent<BigImage>();
    engine::Ref<BigImage> self(viewer);
    auto* tap = go->AddComponent<engine::ui::Button>();
    tap->targetGraphic = backdrop;
    tap->onClick.AddPersistentListener(self, &BigImage::Close);
    constexpr float kMargin = 20.0f;
    constexpr float kTop = 100.0f;
    const float w = UiLayout::kWidth - 2 * kMargin;
    const float h = UiLayout::kHeight - kTop - 60.0f;
    auto* picture = UiLayout::Place("Image", rt, kMargin, kTop, w, h);
    // Centred: a fitted picture keeps to the middle of its area.
    picture->SetPivot(engine::Vector2(0.5f, 0.5f));
    // With the pivot in the middle, the position names the picture's centre: half its size in from
    // the left margin and down from the top, downwards being negative.
    picture->SetAnchoredPosition(engine::Vector2(kMargin + w / 2, -(kTop + h / 2)));
    viewer->image = picture->gameObject()->AddComponent<engine::ui::Image>();
    viewer->image->preserveAspect = true;
    // Taps on the picture pass through to the backdrop, so they close the viewer too.
    viewer->image->raycastTarget = false;
    // The default has the backdrop's own colour, so the picture area does not stand out while no
    // picture is set.
    viewer->defaultSprite = UiLayout::SolidSprite(engine::Color(0.05f, 0.05f, 0.08f, 1.0f), "BigImageDefault");
    viewer->image->SetSprite(viewer->defaultSprite);
    auto* close = UiLayout::GlyphButton("CloseButton", rt, UiLayout::kWidth - 84.0f, 20.0f, "X");
    close->onClick.AddPersistentListener(self, &BigImage::Close);
    go->SetActive(false);
    return viewer;
}

void BigImage::ShowBigImage(std::shared_ptr<engine::media::Sprite> sprite) {
    gameObject()->SetActive(true);
    // In front of whatever screen or popup asked for it.
    transform()->SetAsLastSibling();
    if (auto* view = image.Get()) view->SetSprite(std::move(sprite));
}

void BigImage::Close() {
    gameObject()->SetActive(false);
    if (auto* view = image.Get()) view->SetSprite(defaultSprite);
}
