#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"
#include "src/classroom/screens/classroom_screens_builder.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"

namespace engine::ui {
class ScrollRect;
}
class ScreenManager;
class ZeltorScreen;

namespace ZeltorKorvoGames::UI::Screens {

class RemotePicture;
class StudentItem;

// What the screen UI's class-room screens share on the 540-wide menu: their colours, the
// screen with its top bar, list rows, pictures and sounds of the service. Positions are
// measured from the parent's top-left corner, y growing downwards.
class ClassroomScreenLayout {
public:
    static constexpr engine::Color kScreenBack{0.93f, 0.95f, 0.98f, 1.0f};
    static constexpr engine::Color kBar{0.12f, 0.32f, 0.66f, 1.0f};
    static constexpr engine::Color kRow{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kMuted{0.3f, 0.3f, 0.36f, 1.0f};
    // The go-ahead buttons: dark enough for white words in either language.
    static constexpr engine::Color kGo{0.07f, 0.4f, 0.19f, 1.0f};
    static constexpr float kW = ZeltorKorvo::UI::UiLayout::kWidth;
    static constexpr float kListW = kW - 40.0f;
    // Rows sit inside the scroll list's 6-unit padding.
    static constexpr float kRowW = kListW - 12.0f;
    static constexpr float kHalf = (kW - 60.0f) / 2;

    // Words set by the screen, never localized.
    static engine::ui::Text* Plain(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                   float h, int size, engine::ui::TextAnchor anchor,
                                   const engine::Color& colour = ZeltorKorvo::UI::UiLayout::kDark);

    template <class T>
    static engine::ui::Button* Button(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                      float h, const std::string& key, const engine::Color& fill, T* target,
                                      void (T::*method)(), const engine::Color& ink = engine::Color::White()) {
        auto* button = ZeltorKorvo::UI::PopupLayout::MakeButton(name, parent, x, y, w, h, key, fill, ink);
        button->onClick.AddPersistentListener(engine::Ref<T>(target), method);
        return button;
    }

    // The screen's object under the canvas, made with `services`, with its background and
    // top bar; gives the bar.
    template <class TScreen>
    static TScreen* MakeScreen(const std::string& name, engine::Transform* canvas, engine::Transform** bar,
                               const ClassroomServices& services) {
        using ZeltorKorvo::UI::UiLayout;
        auto* rt = UiLayout::Fill(name, canvas);
        rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kScreenBack);
        auto* screen = rt->gameObject()->AddComponent<TScreen>(services);
        auto* top = UiLayout::Place("TopBar", rt, 0.0f, 0.0f, kW, ClassroomScreensBuilder::kBarHeight);
        top->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
        *bar = top;
        return screen;
    }

    template <class TScreen>
    static void BackGlyph(engine::Transform* bar, TScreen* screen, void (TScreen::*method)()) {
        auto* back = ZeltorKorvo::UI::UiLayout::GlyphButton("BackButton", bar, 16.0f, 20.0f, "<");
        back->onClick.AddPersistentListener(engine::Ref<TScreen>(screen), method);
    }

    // A white row of a list, `height` high, that the list's layout keeps at that height.
    static engine::ui::RectTransform* Row(const std::string& name, engine::Transform* parent, float height);

    // A picture of the service in a box of the owner, hidden until it has arrived; the
    // download runs on the owner's object, from the service of `services`.
    static RemotePicture* PictureAt(const std::string& name, engine::Transform* owner, float x, float y, float w,
                                    float h, const ClassroomServices& services);

    // The play button of a sound of the service, hidden while there is none; the sound
    // comes from the service of `services` and plays through its audio service.
    template <class T>
    static RemoteSound* SoundAt(const std::string& name, engine::Transform* owner, float x, float y, T* target,
                                void (T::*method)(), const ClassroomServices& services) {
        auto* button = ZeltorKorvo::UI::UiLayout::GlyphButton(name, owner, x, y, "\xE2\x96\xB6");
        button->onClick.AddPersistentListener(engine::Ref<T>(target), method);
        button->gameObject()->SetActive(false);
        auto* sound = owner->gameObject()->AddComponent<RemoteSound>();
        sound->playButton = button->gameObject();
        sound->webAPI = services.webAPI;
        sound->audioService = services.audioService;
        return sound;
    }

    // Hands the screen to the manager under `name`, switched off until it is shown.
    static void Register(ScreenManager& manager, const char* name, ZeltorScreen* screen);

    // A student's row: picture, name, the score button and the status badge; with the
    // reflection line under the name when `withReflection`. Its picture comes from the
    // service of `services`.
    static StudentItem* StudentRow(engine::Transform* parent, bool withReflection, const ClassroomServices& services);

    // The scroll view of a list's content.
    static engine::ui::ScrollRect* ScrollOf(engine::Transform* content);
};

}  // namespace ZeltorKorvoGames::UI::Screens
