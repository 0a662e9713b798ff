#pragma once

namespace engine::render {

// Makes "sdl-window" and "sdl-offscreen" known to CreateRenderer. Safe to call again.
void RegisterSdlRenderers();

}  // namespace engine::render
