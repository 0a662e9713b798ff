/*
 * Checks the visual and sound helpers around the glass walls: the hint's colour pulse, the
 * rotations of the marker and the broken pieces, the choice of a sound track, and the breaking
 * itself. The calculations are static functions run over tables of cases. Behaviour that needs
 * activation, collisions or playing audio runs in a harness scene, whose objects are created
 * inside the LoadScene callback and given one frame before anything is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/media/audio_clip.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/testing/harness.h"
#include "src/games/dashlo/after_shatter.h"
#include "src/games/dashlo/animate_tape_to_zoom.h"
#include "src/games/dashlo/glasspane_break.h"
#include "src/games/dashlo/multi_track_player.h"
#include "src/games/dashlo/wall_manager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using ZeltorKorvo::Dashlo::AfterShatter;
using ZeltorKorvo::Dashlo::AnimateTapeToZoom;
using ZeltorKorvo::Dashlo::GlasspaneBreak;
using ZeltorKorvo::Dashlo::MultiTrackPlayer;
using ZeltorKorvo::Dashlo::WallManager;

// Angles compared on the circle, so 360 and 0 are the same.
void ExpectAngle(float actual, float expected, const std::string& what) {
    // Adding 720 keeps the remainder positive for any difference above -720, and the next line
    // folds it to at most 180 either way. For 359.98 against 0 the remainder is 359.98, which
    // becomes -0.02 and passes.
    float d = std::fmod(actual - expected + 720.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    EXPECT_NEAR(d, 0.0f, 0.05f) << what << ": " << actual << " against " << expected;
}

void ExpectEuler(const Vector3& actual, const Vector3& expected, const std::string& what) {
    ExpectAngle(actual.x, expected.x, what + " x");
    ExpectAngle(actual.y, expected.y, what + " y");
    ExpectAngle(actual.z, expected.z, what + " z");
}

// The share is a triangle wave with a period of two seconds. At 2.75 s it is 0.75 s into the
// second swing and rising, so 0.75; at 3.1 s it is 1.1 s in and falling, so 0.9.
TEST(DashloTapHint, TheShareOfWhiteSwingsUpAndBackEveryTwoSeconds) {
    struct Case {
        float time;
        float share;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {1.25f, 0.75f},
                                           {1.5f, 0.5f}, {2.0f, 0.0f}, {2.75f, 0.75f}, {3.1f, 0.9f}, {4.0f, 0.0f}}) {
        EXPECT_NEAR(AnimateTapeToZoom::Share(c.time), c.share, 1e-4f) << "at " << c.time << " s";
    }
    const Color yellow(1.0f, 0.8f, 0.2f, 1.0f);
    // The second argument is a time, not a share. At 0.5 s the share is 0.5, so green goes from
    // 0.8 to 0.9 and blue from 0.2 to 0.6, while red and alpha are already 1.
    const Color half = AnimateTapeToZoom::Blend(yellow, 0.5f);
    EXPECT_NEAR(half.r, 1.0f, 1e-4f);
    EXPECT_NEAR(half.g, 0.9f, 1e-4f);
    EXPECT_NEAR(half.b, 0.6f, 1e-4f);
    EXPECT_NEAR(half.a, 1.0f, 1e-4f);
    // At 2.0 s the share is back to 0, so blue is 0.2 again. Blue is the channel to check because
    // it lies furthest from white.
    const Color start = AnimateTapeToZoom::Blend(yellow, 2.0f);
    EXPECT_NEAR(start.b, 0.2f, 1e-4f) << "back to its own colour";
    const Color white = AnimateTapeToZoom::Blend(yellow, 1.0f);
    EXPECT_NEAR(white.b, 1.0f, 1e-4f);
}

// The marker takes the x and y components of its current quaternion as if they were degrees and
// takes z from the roll alone. The last case shows this: Euler(0, 0, 90) has a z component of
// 0.7071, but the result is the plain roll of 135.
TEST(DashloWallMarker, KeepsTheRollOfTheBallsPivotAndReadsItsOwnPartsAsDegrees) {
    struct Case {
        Quaternion current;
        float roll;
        Vector3 euler;  // what the marker turns to
    };
    // Euler(90, 0, 0) has x = sin 45 = 0.7071: the marker reads that as 0.7071 degrees.
    const std::vector<Case> cases{
        {Quaternion::Identity(), 0.0f, {0.0f, 0.0f, 0.0f}},
        {Quaternion::Identity(), 45.0f, {0.0f, 0.0f, 45.0f}},
        {Quaternion::Identity(), 315.0f, {0.0f, 0.0f, 315.0f}},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), 30.0f, {0.7071f, 0.0f, 30.0f}},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), 135.0f, {0.0f, 0.0f, 135.0f}},
    };
    for (const Case& c : cases) {
        ExpectEuler(WallManager::MarkerRotation(c.current, c.roll).EulerAngles(), c.euler, "roll " + std::to_string(c.roll));
    }
}

// The pieces keep their own x and y angles, and their z is replaced by the negated camera roll,
// not added to it. A tilt of (10, 20, 5) under a roll of 30 gives (10, 20, 330), so the 5 is gone;
// a z of 200 under a roll of 270 gives -270, which is 90.
TEST(DashloBrokenGlass, ItsPiecesTurnAgainstTheCamerasRollAndKeepTheirOwnTilt) {
    struct Case {
        Vector3 own;
        float cameraRoll;
        Vector3 euler;
    };
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, 0.0f, {0, 0, 0}},
                                           {{0, 0, 0}, 45.0f, {0, 0, 315}},
                                           {{10, 20, 5}, 30.0f, {10, 20, 330}},
                                           {{0, 0, 200}, 270.0f, {0, 0, 90}}}) {
        ExpectEuler(AfterShatter::Aligned(Quaternion::Euler(c.own), c.cameraRoll).EulerAngles(), c.euler,
                    "camera roll " + std::to_string(c.cameraRoll));
    }
}

// The order numbers grow with each start, so the smallest belongs to the oldest sound: with all
// busy, {4, 2, 3} picks track 1. An idle track wins whatever its number, as in {1, 5, 2} with only
// track 1 idle. Without tracks the answer is -1.
TEST(DashloMultiTrack, ASoundTakesTheFirstIdleTrackElseTheOneStartedLongestAgo) {
    struct Case {
        std::vector<bool> busy;
        std::vector<long> order;
        int track;
    };
    const std::vector<Case> cases{
        {{false, false, false}, {0, 0, 0}, 0},
        {{true, false, false}, {1, 0, 0}, 1},
        {{true, true, false}, {1, 2, 0}, 2},
        {{true, true, true}, {4, 2, 3}, 1},
        {{true, true, true}, {7, 8, 6}, 2},
        {{true, false, true}, {1, 5, 2}, 1},
        {{}, {}, -1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(MultiTrackPlayer::ChooseTrack(cases[i].busy, cases[i].order), cases[i].track) << "case " << i;
    }
}

// One second of a constant level: 22050 samples, one channel, 22050 samples a second. The overlap
// test relies on that length when it waits for the tracks to fall idle.
std::shared_ptr<engine::media::AudioClip> Tone(const std::string& name) {
    auto clip = engine::media::AudioClip::Create(name, 22050, 1, 22050);
    (void)clip->SetData(std::vector<float>(22050, 0.1f), 0);
    return clip;
}

TEST(DashloMultiTrack, MakesItsTracksAndLetsSoundsOverlapUpToTheirNumber) {
    engine::testing::Harness h;
    MultiTrackPlayer* tracks = nullptr;
    h.LoadScene("Tracks", [&](engine::Scene&) { tracks = GameObject::Create("Sounds")->AddComponent<MultiTrackPlayer>(); });
    // The component has its tracks only once it has run, so a frame passes before they are
    // counted.
    h.StepFrame();
    ASSERT_NE(tracks, nullptr);
    ASSERT_EQ(tracks->audioSources.size(), 5u);
    EXPECT_EQ(tracks->transform()->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        auto* child = tracks->transform()->Find("Track" + std::to_string(i));
        ASSERT_NE(child, nullptr) << i;
        // Track names and list positions must agree, since the checks below identify a track by
        // its index.
        EXPECT_EQ(child->gameObject()->GetComponent<engine::media::AudioSource>(), tracks->audioSources[static_cast<std::size_t>(i)].Get());
        // A looping source would never fall idle, and its track could then only be reused by
        // cutting it off.
        EXPECT_FALSE(tracks->audioSources[static_cast<std::size_t>(i)]->loop());
    }

    std::vector<engine::media::AudioSource*> used;
    // No frame runs between these calls, so a track must count as busy from the moment its sound
    // starts; otherwise all five sounds would land on the first.
    for (int i = 0; i < 5; ++i) used.push_back(tracks->PlaySound(Tone("tone" + std::to_string(i)), 0.5f));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(used[static_cast<std::size_t>(i)], tracks->audioSources[static_cast<std::size_t>(i)].Get());
        EXPECT_TRUE(used[static_cast<std::size_t>(i)]->isPlaying());
        EXPECT_FLOAT_EQ(used[static_cast<std::size_t>(i)]->volume(), 0.5f);
    }
    // All five busy: the sixth takes the first track's place.
    auto sixth = Tone("sixth");
    EXPECT_EQ(tracks->PlaySound(sixth, 1.0f), tracks->audioSources[0].Get());
    EXPECT_EQ(tracks->audioSources[0]->clip(), sixth);
    // The same clip once: refused while it plays.
    EXPECT_EQ(tracks->PlaySoundOnce(sixth, 1.0f), nullptr);
    // A null clip is refused even though busy tracks could be taken over.
    EXPECT_EQ(tracks->PlaySound(nullptr, 1.0f), nullptr);
    // Played out, every track is idle again and a sound goes to the first.
    h.StepSeconds(1.5f);
    for (auto& source : tracks->audioSources) EXPECT_FALSE(source->isPlaying());
    // The first track played this very clip last, but "once" only refuses a clip that is still
    // sounding.
    EXPECT_EQ(tracks->PlaySoundOnce(sixth, 1.0f), tracks->audioSources[0].Get());
}

TEST(DashloBrokenGlass, EachTimeThePiecesShowTheyTurnAgainstTheCameraAsItIsThen) {
    engine::testing::Harness h;
    GameObject* camera = nullptr;
    GameObject* pieces = nullptr;
    h.LoadScene("Pieces", [&](engine::Scene&) {
        camera = GameObject::Create("PlayerCamera");
        camera->tag = "PlayerCamera";
        pieces = GameObject::Create("Shattered");
        pieces->AddComponent<AfterShatter>();
        // Hidden from the start, so that each showing below is a real change from inactive to
        // active.
        pieces->SetActive(false);
    });
    h.StepFrame();
    for (float roll : {45.0f, 90.0f, 0.0f}) {
        camera->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, roll));
        // No frame is stepped before the check, so the turn has to happen during activation
        // itself. Three different rolls show that the camera is read anew each time and not
        // remembered from the first showing.
        pieces->SetActive(true);
        ExpectAngle(pieces->transform()->eulerAngles().z, -roll, "camera roll " + std::to_string(roll));
        pieces->SetActive(false);
    }
}

// A solid glass pane with a body, and something that runs into it.
struct GlassBench {
    // These are null until Build has run. The scene owns the objects, so the pointers are good
    // only as long as its harness.
    GameObject* glass = nullptr;
    GameObject* shattered = nullptr;
    GameObject* mover = nullptr;

    // Call inside the LoadScene callback, so that the objects belong to that scene. The pane is
    // 0.2 thick and centred at z = 5, so it spans 4.9 to 5.1 in the mover's path.
    void Build(bool moverHasChild) {
        glass = GameObject::Create("GlassWhole");
        glass->transform()->SetPosition({0.0f, 0.0f, 5.0f});
        glass->AddComponent<engine::physics::BoxCollider>()->size = Vector3(7.0f, 7.0f, 0.2f);
        // Without this the pane would fall out of the mover's path while the frames run.
        glass->AddComponent<engine::physics::Rigidbody>()->useGravity = false;
        shattered = GameObject::Create("Shattered");
        glass->AddComponent<GlasspaneBreak>()->glasspaneShattered = engine::Ref<GameObject>(shattered);
        mover = GameObject::Create("Ball");
        mover->AddComponent<engine::physics::SphereCollider>()->radius = 0.45f;
        // The child is the only difference between the two movers, so it alone decides whether the
        // glass breaks.
        if (moverHasChild) GameObject::Create("Stripe", mover->transform());
    }
    // Rolls the mover along +z through where the glass stands.
    void Roll(engine::testing::Harness& h) {
        // The step must stay small against the ball's 0.9 width, because the mover is placed, not
        // pushed. Ball and pane overlap between z = 4.45 and 5.55, so the stops at 4.5, 4.75, 5,
        // 5.25 and 5.5 all touch.
        for (float z = 0.0f; z < 8.0f; z += 0.25f) {
            mover->transform()->SetPosition({0.0f, 0.0f, z});
            h.StepFrame(1.0f / 60.0f);
        }
    }
};

TEST(DashloGlassBreak, ABodyBuiltOfPartsBreaksTheSolidGlassAndAPlainOneDoesNot) {
    for (bool parts : {true, false}) {
        SCOPED_TRACE(parts ? "a ball with a child" : "a plain ball");
        // A fresh harness for each pass, so the second mover meets an unbroken pane.
        engine::testing::Harness h;
        GlassBench bench;
        h.LoadScene("Glass", [&](engine::Scene&) { bench.Build(parts); });
        h.StepFrame();
        EXPECT_FALSE(bench.shattered->activeSelf()) << "the pieces wait hidden";
        EXPECT_TRUE(bench.glass->activeSelf());
        bench.Roll(h);
        // The whole pane and the pieces must swap together: exactly one of them is showing after
        // either run.
        EXPECT_EQ(bench.glass->activeSelf(), !parts);
        EXPECT_EQ(bench.shattered->activeSelf(), parts);
    }
    EXPECT_FALSE(GlasspaneBreak::Breaks(nullptr));
}

}  // namespace
