/*
 * Runs the customisation screen from the title view through its pages to the confirm dialogue. The
 * choices live in the manager's CarCustomisation; the methods here change them and then bring the
 * panels, the texts and the player's kart into line. Open resets the view, Begin starts the move
 * away from the title, and ShowNextButton and ShowFirstPage bring in the page controls and the
 * first page. KeepPlayerLook comes last, as it shortens the lists that the pages choose from.
 */
#include "src/games/kartlane/customisation_stage.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/panel_moves.h"

namespace ZeltorKorvo::Kartlane {

namespace {

// Compares with a small tolerance, as the channels are floats, and ignores alpha.
bool Same(const engine::Color& a, const engine::Color& b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f;
}

}  // namespace

void CustomisationStage::Open(GameManager& m) {
    begun_ = false;
    for (auto& page : m.customisationPages) PanelMoves::Hide(page, "OutLeft", 0.0f);
    PanelMoves::SetActive(m.backButton, false);
    PanelMoves::SetActive(m.nextButton, false);
    PanelMoves::SetActive(m.bgFlag, false);
    PanelMoves::SetActive(m.customisationTitle, false);
    PanelMoves::SetActive(m.confirmDialog, false);
    PanelMoves::Show(m.playButton, "Shown");
    PanelMoves::Show(m.gameLogo, "Shown");
    PanelMoves::SetActive(m.titleExitButton, true);
    // UpdateColor is given no colour, so the player's is handed to HeaderColor before it.
    HeaderColor::UpdatePlayerColor(m.playerColor);
    if (m.customisationHeader) m.customisationHeader->UpdateColor();
    if (m.audio) m.audio->PlayCharSelect();
}

void CustomisationStage::Begin(GameManager& m) {
    begun_ = true;
    // The play button and the logo only start their exit moves here; ShowNextButton is what
    // switches them off.
    PanelMoves::Play(m.playButton, "Exit");
    PanelMoves::Play(m.gameLogo, "Exit");
    PanelMoves::SetActive(m.backButton, false);
    PanelMoves::SetActive(m.bgFlag, true);
    PanelMoves::SetActive(m.customisationTitle, true);
    if (m.whiteAnimatedBG) m.whiteAnimatedBG->GoToPosition(1);
    if (m.introCameraAnimator) m.introCameraAnimator->Play("Pos1");
}

void CustomisationStage::ShowNextButton(GameManager& m) const {
    PanelMoves::SetActive(m.playButton, false);
    PanelMoves::SetActive(m.gameLogo, false);
    PanelMoves::SetActive(m.titleExitButton, false);
    PanelMoves::Show(m.nextButton, "Shown");
    // Back from the first page leaves the game, so that the page is never a dead end.
    PanelMoves::Show(m.backButton, "Shown");
}

void CustomisationStage::ShowFirstPage(GameManager& m) const {
    PanelMoves::Show(m.customisationPages[0], "InRight");
}

void CustomisationStage::ChangePage(GameManager& m, int from, int to) {
    // Covers a step back from page 0, where panelNum doesn't change and the page must stay where
    // it is.
    if (from == to) return;
    const auto& shown = m.customisationPages[static_cast<std::size_t>(from)];
    const auto& next = m.customisationPages[static_cast<std::size_t>(to)];
    // Going forward, the old page leaves to the left and the new one enters from the right; going
    // back mirrors this.
    if (from < to) {
        PanelMoves::Hide(shown, "OutLeft", 1.0f);
        PanelMoves::Show(next, "InRight");
    } else {
        PanelMoves::Hide(shown, "OutRight", 1.0f);
        PanelMoves::Show(next, "InLeft");
    }
}

void CustomisationStage::PickColor(GameManager& m, int index) const {
    // An index outside the list changes nothing, so the kart, the header and the stored choice
    // stay in agreement.
    if (index < 0 || index >= static_cast<int>(m.CarColors.size())) return;
    m.custom.colorIndex = index;
    m.playerColor = m.CarColors[static_cast<std::size_t>(index)];
    KartArt::SetBodyColor(m.playerKart.Get(), m.playerColor);
    HeaderColor::UpdatePlayerColor(m.playerColor);
    if (m.customisationHeader) m.customisationHeader->UpdateColor();
}

void CustomisationStage::ChangeNumber(GameManager& m, bool ones, bool up) const {
    if (up) m.custom.IncreaseCarNum(ones);
    else m.custom.DecreaseCarNum(ones);
    // The panel shows both digits while the kart shows the label without a leading zero: 0 and 7
    // read "07" here and "7" on the kart.
    PanelMoves::SetText(m.carNumberText, std::to_string(m.custom.tens) + std::to_string(m.custom.ones));
    if (auto* label = KartArt::NumberOf(m.playerKart.Get())) label->text = m.custom.Label();
}

void CustomisationStage::ChangeEyes(GameManager& m, bool next) const {
    m.custom.ChangeEyeType(next);
    // The text counts from 1, so eye type 0 reads "1 / 10".
    PanelMoves::SetText(m.eyeText,
                        std::to_string(m.custom.eyeType + 1) + " / " + std::to_string(CarCustomisation::kEyeTypes));
    // With fewer textures than eye types, the kart keeps its last eyes for the types beyond the
    // list.
    if (m.custom.eyeType < static_cast<int>(m.CarEyes.size())) {
        KartArt::SetEyes(m.playerKart.Get(), m.CarEyes[static_cast<std::size_t>(m.custom.eyeType)]);
    }
    if (m.eyeImage) m.eyeImage->SetSprite(m.eyeImages[static_cast<std::size_t>(m.custom.eyeType)]);
}

void CustomisationStage::NextPage(GameManager& m) const {
    // Kept because NextPanel changes panelNum. From page 1 this gives a change from 1 to 2; on the
    // last page the number stays and confirmOpen is set instead.
    const int before = m.custom.panelNum;
    PanelMoves::SetActive(m.backButton, true);
    m.custom.NextPanel();
    if (m.custom.confirmOpen) {
        PanelMoves::SetActive(m.confirmDialog, true);
        PanelMoves::Hide(m.customisationPages[static_cast<std::size_t>(before)], "OutLeft", 0.0f);
        PanelMoves::Play(m.nextButton, "NextButonOutro");
        PanelMoves::Play(m.backButton, "NextButonOutro");
        return;
    }
    ChangePage(m, before, m.custom.panelNum);
}

void CustomisationStage::PrevPage(GameManager& m) const {
    const int before = m.custom.panelNum;
    m.custom.PrevPanel();
    ChangePage(m, before, m.custom.panelNum);
}

void CustomisationStage::BackFromConfirm(GameManager& m) const {
    // Has to be cleared, or the next NextPage would take the confirm branch again from whatever
    // page is shown.
    m.custom.confirmOpen = false;
    PanelMoves::SetActive(m.confirmDialog, false);
    PanelMoves::Play(m.nextButton, "Shown");
    PanelMoves::Play(m.backButton, "Shown");
    // panelNum hasn't moved since the dialogue opened, so the last page comes back, from the side
    // it left by.
    PanelMoves::Show(m.customisationPages[static_cast<std::size_t>(m.custom.panelNum)], "InLeft");
}

// Takes the player's colour and eyes out of the lists that AIGrid::Spawn draws from, so it has to
// run before Spawn. Run it once per choice: the eyes are removed by index, so a second call would
// take out the entry that moved into the gap. With eye type 3 the fourth texture goes, and
// colorIndex and eyeType no longer point at the player's look afterwards.
void CustomisationStage::KeepPlayerLook(GameManager& m) const {
    // A colour that is not in the list removes nothing.
    for (auto it = m.CarColors.begin(); it != m.CarColors.end(); ++it) {
        if (Same(*it, m.playerColor)) {
            // Erasing invalidates the iterator, so the loop has to stop here; a second entry of
            // the same colour would stay.
            m.CarColors.erase(it);
            break;
        }
    }
    if (m.custom.eyeType < static_cast<int>(m.CarEyes.size())) {
        m.CarEyes.erase(m.CarEyes.begin() + m.custom.eyeType);
    }
}

}  // namespace ZeltorKorvo::Kartlane
