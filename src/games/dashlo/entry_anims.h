#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <memory>
#include <string>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Dashlo {

// The entry chamber: its floor door opens and a dummy ball grows out of it; when the
// ball has fully appeared the real one takes its place. At the start of play the front
// door slides up to let the ball roll out. Each door rumbles as it moves (with the
// effects switch on).
class MultiTrackPlayer;

class EntryAnims : public engine::Component {
public:
    static constexpr float kAppearSeconds = 1.5f;
    static constexpr float kDoorSeconds = 0.8f;

    engine::Ref<engine::GameObject> floorDoor;
    engine::Ref<engine::GameObject> frontDoor;
    engine::Ref<engine::GameObject> dummyBall;
    // The main camera's object and its pitch in play (degrees down).
    engine::Ref<engine::GameObject> camera;
    float cameraPitch = 12.0f;
    static constexpr float kCameraSeconds = 1.2f;
    bool entryAnimIsOver = false;
    engine::Ref<MultiTrackPlayer> tracks;
    std::shared_ptr<engine::media::AudioClip> doorSound;
    float doorVolume = 0.6f;
    // "" before the entry, then "floorDoor", "Finished", "frontDoor".
    std::string state;

    void Awake() override;
    void Update() override;
    void AnimateFloor();
    void AnimateExit();
    // "Camera-Transition": the camera, level while it looked through the opening door,
    // tilts down to its play angle as it rises behind the ball.
    void AnimateCamera();

private:
    void PlayDoor();
    float elapsed_ = 0.0f;
};

}  // namespace ZeltorKorvo::Dashlo
