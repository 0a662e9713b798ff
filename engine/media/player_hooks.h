#pragma once

namespace engine::media {

// Hooks sound into the current run: at its end every voice ends and the mixer goes back
// to a fresh silent one (listener volume 1, not paused), and the Microphone ends its
// recording and goes back to a NullCaptureDevice. Call after installing the run's mixer
// and capture device; once per run: later calls in the same run do nothing.
void AttachToRun();

}  // namespace engine::media
