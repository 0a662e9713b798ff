#pragma once

namespace engine::net {

// Hooks the web layer into the current run: RequestPump::Current().Poll() as a pump at the
// start of every frame, and at the end of the run RequestPump::Reset() (running requests
// aborted, no callbacks, settings dropped) and Reachability::Reset(). Once per run: later
// calls in the same run do nothing.
void AttachToRun();

}  // namespace engine::net
