#pragma once

// The voice recorder built on a test canvas, driven by its buttons, with the test as the
// microphone: the fixture of the record_audio tests.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/media/microphone.h"
#include "engine/media/null/null_capture_device.h"
#include "engine/platform/permissions.h"
#include "engine/testing/fake_platform.h"
#include "src/ui/record_audio.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace recordaudiotest {

using ZeltorKorvo::RecordAudio;
using State = ZeltorKorvo::RecordAudio::State;

class RecordAudioTest : public ::testing::Test {
protected:
    engine::ui::test::UiScene scene;
    engine::testing::FakePlatform platform;
    engine::media::NullCaptureDevice* mic = nullptr;
    RecordAudio* recorder = nullptr;

    void SetUp() override {
        auto device = std::make_unique<engine::media::NullCaptureDevice>();
        mic = device.get();
        engine::media::Microphone::Install(std::move(device));
        platform.permissions->SetGranted(engine::platform::Permission::kMicrophone, true);
        recorder = RecordAudio::Build("Recorder", scene.canvasObject->transform(), 40.0f, 100.0f);
        scene.harness.StepFrame();
    }
    void TearDown() override { engine::media::Microphone::Reset(); }

    bool ClickRecord() { return scene.ui.Click("Canvas/Recorder/RecordButton"); }
    bool ClickPlay() { return scene.ui.Click("Canvas/Recorder/PlayButton"); }
    bool PlayShown() const { return recorder->Play->gameObject()->activeSelf(); }
    void FeedSeconds(double seconds, float value = 0.25f) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * RecordAudio::kFrequency), value);
        mic->Feed(samples);
    }
    // Real time passes (the recorder's timers run on it), one frame at a time.
    void PassRealtime(double seconds) {
        const int steps = 10;
        for (int i = 0; i < steps; ++i) {
            scene.harness.AdvanceRealtime(seconds / steps);
            scene.harness.StepFrame();
        }
    }
};

}  // namespace recordaudiotest
