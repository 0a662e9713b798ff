/*
 * Maps a game id to its icon and its colour, and builds the one painted set that the app shares.
 * Painted fills each field by painting the game's logo on the colour from ColourOf, and GetSprite
 * later hands those same sprites out. A new game needs a field, a case in both switches and a line
 * in Painted.
 */
#include "src/games/shell/widgets/games_icons_asset.h"

#include "src/data/game_type_converter.h"
#include "src/games/shell/game_logo_painter.h"
#include "src/games/shell/run_kept.h"

namespace ZeltorKorvoGames::UI::Widgets {

using Screens::GameID;

// Returns null for an id without a case and also for a field that was never filled, so callers
// must be ready for no sprite. GameIconWidget, for one, stops drawing its image then.
std::shared_ptr<engine::media::Sprite> GamesIconsAsset::GetSprite(GameID game) const {
    switch (game) {
        case GameID::Kartlane: return kartlane;
        case GameID::Gulpfin: return gulpfin;
        case GameID::peekaroo: return peekaroo;
        case GameID::noosle: return noosle;
        case GameID::burstly: return burstly;
        case GameID::wobbler: return wobblr;
        case GameID::quizmore: return quizmore;
        case GameID::letterhive: return letterhive;
        case GameID::scribblet: return scribblet;
        case GameID::dashlo: return dashlo;
        case GameID::tickrush: return tickrush;
        default: return nullptr;
    }
}

// Red, green, blue and alpha run from 0 to 1, and each colour here is opaque. Kartlane's 0.85,
// 0.2, 0.16 is about 217, 51, 41 on a scale of 255.
engine::Color GamesIconsAsset::ColourOf(GameID game) {
    switch (game) {
        case GameID::Kartlane: return {0.85f, 0.2f, 0.16f, 1.0f};
        case GameID::Gulpfin: return {0.1f, 0.5f, 0.8f, 1.0f};
        case GameID::peekaroo: return {0.55f, 0.25f, 0.7f, 1.0f};
        case GameID::noosle: return {0.15f, 0.55f, 0.3f, 1.0f};
        case GameID::burstly: return {0.8f, 0.3f, 0.55f, 1.0f};
        case GameID::wobbler: return {0.75f, 0.45f, 0.1f, 1.0f};
        case GameID::quizmore: return {0.15f, 0.3f, 0.7f, 1.0f};
        case GameID::letterhive: return {0.65f, 0.5f, 0.05f, 1.0f};
        case GameID::scribblet: return {0.2f, 0.45f, 0.5f, 1.0f};
        case GameID::dashlo: return {0.35f, 0.3f, 0.75f, 1.0f};
        case GameID::tickrush: return {0.6f, 0.15f, 0.2f, 1.0f};
        default: return {0.12f, 0.32f, 0.66f, 1.0f};
    }
}

std::shared_ptr<const GamesIconsAsset> GamesIconsAsset::Painted() {
    // One set for the run, shared by every screen and row that shows a game; its logos are
    // painted when first drawn.
    return ZeltorKorvo::UI::RunKept<std::shared_ptr<const GamesIconsAsset>>::Get("games_icons", [] {
        // Logo and background both come from the one id, so a game's icon always matches its
        // ColourOf value.
        const auto paint = [](GameID game) {
            return ZeltorKorvo::UI::GameLogoPainter::Paint(Screens::GameTypeConverter::GetGameIDs(game), ColourOf(game));
        };
        auto set = std::make_shared<GamesIconsAsset>();
        set->kartlane = paint(GameID::Kartlane);
        set->gulpfin = paint(GameID::Gulpfin);
        set->peekaroo = paint(GameID::peekaroo);
        set->noosle = paint(GameID::noosle);
        set->burstly = paint(GameID::burstly);
        set->wobblr = paint(GameID::wobbler);
        set->quizmore = paint(GameID::quizmore);
        set->letterhive = paint(GameID::letterhive);
        set->scribblet = paint(GameID::scribblet);
        set->dashlo = paint(GameID::dashlo);
        set->tickrush = paint(GameID::tickrush);
        // The set can be changed only while it is being filled; from here on it is shared as
        // const, since every holder sees the same object.
        return std::shared_ptr<const GamesIconsAsset>(std::move(set));
    });
}

}  // namespace ZeltorKorvoGames::UI::Widgets
