#pragma once

namespace ZeltorKorvo::Kartlane {

class GameManager;

// What the customisation shows: the title stage (the game's logo and the play button over
// the intro scene), then the colour, number and eye pages sliding in and out between the
// back and next buttons, and the start dialogue after the last page. It works on the
// manager's scene references and its `custom` choices; the manager decides when each step
// may run.
class CustomisationStage {
public:
    // The title stage; the pages, their buttons, the flag and the title come with the play
    // button.
    void Open(GameManager& m);
    // The play button: the title stage plays its way out, the flag and the title come in.
    void Begin(GameManager& m);
    // Once the title stage is gone: the page buttons.
    void ShowNextButton(GameManager& m) const;
    void ShowFirstPage(GameManager& m) const;
    void PickColor(GameManager& m, int index) const;
    void ChangeNumber(GameManager& m, bool ones, bool up) const;
    void ChangeEyes(GameManager& m, bool next) const;
    // The next page, or the start dialogue after the last one.
    void NextPage(GameManager& m) const;
    void PrevPage(GameManager& m) const;
    // Closes the start dialogue and brings the last page back.
    void BackFromConfirm(GameManager& m) const;
    // The player's colour and eyes are taken out of what the computer karts draw from.
    void KeepPlayerLook(GameManager& m) const;
    // The title stage has been left.
    bool begun() const { return begun_; }

private:
    // Slides page `to` in and the page shown out, each from or to the side its order gives.
    static void ChangePage(GameManager& m, int from, int to);

    bool begun_ = false;
};

}  // namespace ZeltorKorvo::Kartlane
