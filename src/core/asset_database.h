#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo {

// The skin of the end-of-game and start windows, the data asset loaded by the name
// "Asset Database". Sprites are made in code; fonts are the UI's font names.
class AssetDatabase {
public:
    std::shared_ptr<engine::media::Sprite> gameLogo;
    std::shared_ptr<engine::media::Sprite> startBackground;
    std::shared_ptr<engine::media::Sprite> reflectionButtonUp, reflectionButtonHover, reflectionButtonDown;
    std::shared_ptr<engine::media::Sprite> highFiveButtonUp, highFiveButtonHover, highFiveButtonDown;
    std::shared_ptr<engine::media::Sprite> replayButtonUp, replayButtonHover, replayButtonDown;
    std::shared_ptr<engine::media::Sprite> exitButton;
    std::string completeHeaderFont = "DejaVuSans";
    engine::Color completeHeaderTextColor = engine::Color::White();
    std::string scoreHeaderFont = "DejaVuSans";
    engine::Color scoreHeaderTextColor = engine::Color::White();
    std::string finalScoreFont = "DejaVuSans";
    engine::Color finalScoreTextColor = engine::Color::White();
    std::string leaderboardHeaderFont = "DejaVuSans";
    engine::Color leaderboardHeaderTextColor = engine::Color::White();
    std::shared_ptr<engine::media::Sprite> submitButtonUp, submitButtonHover, submitButtonDown;
    std::string reflectionHeaderFont = "DejaVuSans";
    engine::Color reflectionHeaderTextColor = engine::Color::White();
    std::string submitButtonFont = "DejaVuSans";
    engine::Color submitButtonTextColor = engine::Color::White();

    // The asset of that name; nullptr for any other name.
    static std::unique_ptr<AssetDatabase> Load(const std::string& assetName);

    // Skins a button with its normal, highlighted and pressed sprites, and a text with its
    // font and colour (nothing for a missing widget).
    static void SkinButton(const engine::Ref<engine::ui::Button>& button, const std::shared_ptr<engine::media::Sprite>& up,
                           const std::shared_ptr<engine::media::Sprite>& hover,
                           const std::shared_ptr<engine::media::Sprite>& down);
    static void SkinText(engine::ui::Text* text, const std::string& font, const engine::Color& colour);
};

}  // namespace ZeltorKorvo
