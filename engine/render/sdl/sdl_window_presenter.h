#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::render {

class SdlDirtyRows;

// Shows finished frames in a window, handing the display only the rows that differ from
// what the window shows. Where the window's own pixels are the frame's size and layout,
// those rows are copied straight into them: one copy of what changed, nothing of the
// rest. Otherwise (a window of another size, the frame letterboxed in it) the frame goes
// through a streamed texture that the window's renderer stretches.
class SdlWindowPresenter {
public:
    // nullptr with the reason in `error` (no display, ...).
    static std::unique_ptr<SdlWindowPresenter> Open(const std::string& title, int width, int height,
                                                    std::string& error);
    ~SdlWindowPresenter();
    SdlWindowPresenter(const SdlWindowPresenter&) = delete;
    SdlWindowPresenter& operator=(const SdlWindowPresenter&) = delete;

    SDL_Window* window() const { return window_; }
    // Shows `frame` (ARGB8888), of whose pixels only those in `touched` may have changed
    // since the last one shown.
    void Show(SDL_Surface* frame, const SdlDirtyRows& touched);
    // The next Show hands the window the whole frame (it was uncovered or resized).
    void ShowWholeNext() { whole_ = true; }
    // The frame as last handed to the window (rows from the top, ARGB), and how many rows
    // went to it then.
    std::vector<std::uint32_t> ShownPixels() const;
    int LastShownRows() const { return lastShownRows_; }
    // Whether the last frame went straight into the window's own pixels.
    bool ShowsStraight() const { return straight_; }

private:
    SdlWindowPresenter() = default;
    // The window's pixels when they can take the frame's rows as they are; nullptr otherwise.
    SDL_Surface* StraightTarget(const SDL_Surface* frame);
    void ShowStraight(SDL_Surface* frame, SDL_Surface* target, const SdlDirtyRows& touched);
    void ShowStretched(SDL_Surface* frame, const SdlDirtyRows& touched);

    SDL_Window* window_ = nullptr;
    bool videoInit_ = false;
    // The window's own renderer: mouse positions come back in frame pixels through its
    // logical size, and it stretches the frame when the window is not the frame's size.
    SDL_Renderer* shower_ = nullptr;
    int logicalW_ = 0, logicalH_ = 0;
    // Stretched: the frame's copy the renderer draws from, and the frame as last handed to it.
    SDL_Texture* shown_ = nullptr;
    std::vector<std::uint32_t> shownRows_;
    int shownW_ = 0, shownH_ = 0;
    // Straight: the window pixels that were written last.
    SDL_Surface* target_ = nullptr;
    int targetW_ = 0, targetH_ = 0;
    bool straight_ = false;
    bool whole_ = true;
    int lastShownRows_ = 0;
};

}  // namespace engine::render
