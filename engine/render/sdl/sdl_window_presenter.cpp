/*
 * Puts finished frames into a window by one of two paths and remembers what went there, so that
 * the next frame can hand over less. Open builds the window and its renderer; Show then asks
 * StraightTarget whether the window's own pixels match the frame, and goes on to ShowStraight or
 * ShowStretched. Each path drops the other's state, so a switch between them sends the whole
 * frame. The whole_ flag forces the same until the next Show ends.
 */
#include "engine/render/sdl/sdl_window_presenter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/sdl/sdl_dirty_rows.h"

namespace engine::render {
namespace {

// Steps by pitch, which counts bytes and may be larger than width * 4.
std::uint8_t* RowOf(SDL_Surface* s, int y) {
    return static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
}

}  // namespace

std::unique_ptr<SdlWindowPresenter> SdlWindowPresenter::Open(const std::string& title, int width, int height,
                                                             std::string& error) {
    // Held by a unique_ptr from the start, so an early return runs the destructor, which undoes
    // just the steps that had succeeded.
    std::unique_ptr<SdlWindowPresenter> p(new SdlWindowPresenter());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    p->videoInit_ = true;
    p->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                                  std::max(1, height), SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!p->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // The window only takes finished frames: its own pixels in memory take them with a copy
    // of the rows that changed, where a GL driver without a graphics card would spend
    // several threads on a texture made to stand in for them.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    p->shower_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!p->shower_) p->shower_ = SDL_CreateRenderer(p->window_, -1, 0);
    if (!p->shower_) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    return p;
}

SdlWindowPresenter::~SdlWindowPresenter() {
    // Taken down in reverse order of creation: the texture belongs to the renderer and the
    // renderer draws to the window. videoInit_ pairs SDL_QuitSubSystem with an init that
    // succeeded, as SDL counts them.
    if (shown_) SDL_DestroyTexture(shown_);
    if (shower_) SDL_DestroyRenderer(shower_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowPresenter::Show(SDL_Surface* frame, const SdlDirtyRows& touched) {
    const int w = frame->w, h = frame->h;
    if (logicalW_ != w || logicalH_ != h) {
        // Window pixels per frame pixel follow the window's size (letterboxed); mouse
        // events come back in frame pixels.
        SDL_RenderSetLogicalSize(shower_, w, h);
        logicalW_ = w;
        logicalH_ = h;
        whole_ = true;
    }
    if (SDL_Surface* target = StraightTarget(frame)) {
        ShowStraight(frame, target, touched);
    } else {
        ShowStretched(frame, touched);
    }
    whole_ = false;
}

SDL_Surface* SdlWindowPresenter::StraightTarget(const SDL_Surface* frame) {
    // Asked for again on each frame, since SDL makes a new surface after a resize and the old
    // pointer is then no longer valid.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || target->w != frame->w || target->h != frame->h) return nullptr;
    // The frame's words as they are: 32 bits, red, green and blue where the frame keeps them.
    const SDL_PixelFormat* f = target->format;
    if (f->BytesPerPixel != 4 || f->Rmask != 0x00ff0000u || f->Gmask != 0x0000ff00u || f->Bmask != 0x000000ffu) {
        return nullptr;
    }
    return target;
}

void SdlWindowPresenter::ShowStraight(SDL_Surface* frame, SDL_Surface* target, const SdlDirtyRows& touched) {
    const int w = frame->w, h = frame->h;
    // New window pixels (made again after a resize) hold nothing of the last frame.
    const bool whole = whole_ || !straight_ || target != target_ || targetW_ != w || targetH_ != h;
    straight_ = true;
    target_ = target;
    targetW_ = w;
    targetH_ = h;
    // Only the stretched path needs the texture and its row copy. Swapping with an empty vector
    // gives the memory back, which clear() would not.
    if (shown_) {
        SDL_DestroyTexture(shown_);
        shown_ = nullptr;
    }
    std::vector<std::uint32_t>().swap(shownRows_);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    int first = h, last = 0, left = w, right = 0;
    if (SDL_MUSTLOCK(frame)) SDL_LockSurface(frame);
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    if (whole) {
        for (int y = 0; y < h; ++y) std::memcpy(RowOf(target, y), RowOf(frame, y), rowBytes);
        first = 0;
        last = h;
        left = 0;
        right = w;
    } else {
        // Of the pixels written since the last frame, those that came out otherwise.
        for (int y = touched.First(); y < std::min(touched.Last(), h); ++y) {
            const SdlDirtyRows::Span& s = touched.Row(y);
            if (s.x1 <= s.x0) continue;
            const std::size_t at = static_cast<std::size_t>(s.x0) * 4, bytes = static_cast<std::size_t>(s.x1 - s.x0) * 4;
            const std::uint8_t* from = RowOf(frame, y) + at;
            std::uint8_t* to = RowOf(target, y) + at;
            if (std::memcmp(to, from, bytes) == 0) continue;
            std::memcpy(to, from, bytes);
            first = std::min(first, y);
            last = y + 1;
            left = std::min(left, s.x0);
            right = std::max(right, s.x1);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
    // With nothing changed, last - first is 0 - h, hence the floor of 0.
    lastShownRows_ = std::max(0, last - first);
    if (last > first) {
        // One box round all changed spans: row 5 with [10, 20) and row 9 with [0, 4) give left 0,
        // top 5, width 20 and height 5, and lastShownRows_ is 5, the rows between included.
        const SDL_Rect changed{left, first, right - left, last - first};
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
}

void SdlWindowPresenter::ShowStretched(SDL_Surface* frame, const SdlDirtyRows& touched) {
    const int w = frame->w, h = frame->h;
    straight_ = false;
    target_ = nullptr;
    if (shown_ && (shownW_ != w || shownH_ != h)) {
        SDL_DestroyTexture(shown_);
        shown_ = nullptr;
    }
    bool whole = whole_;
    if (!shown_) {
        shown_ = SDL_CreateTexture(shower_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!shown_) {
            Log::Error(std::string("SdlRenderer: cannot show the frame in the window: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(shown_, SDL_BLENDMODE_NONE);
        shownW_ = w;
        shownH_ = h;
        shownRows_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
        // A new texture holds nothing of the frame, and the zeros in shownRows_ could match black
        // transparent rows by chance, so no row may be skipped by comparison.
        whole = true;
    }
    if (SDL_MUSTLOCK(frame)) SDL_LockSurface(frame);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    auto shownRow = [&](int y) { return shownRows_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w); };
    int first = 0, last = h;
    if (!whole) {
        first = std::min(touched.First(), h);
        // Keeps the band from going negative when nothing was touched. The loops below trim equal
        // rows off the two ends only: with rows 100 to 199 touched and 100 to 119 unchanged, the
        // band starts at 120, while equal rows further in are still sent.
        last = std::max(first, std::min(touched.Last(), h));
        while (first < h && std::memcmp(RowOf(frame, first), shownRow(first), rowBytes) == 0) ++first;
        while (last > first && std::memcmp(RowOf(frame, last - 1), shownRow(last - 1), rowBytes) == 0) --last;
    }
    for (int y = first; y < last; ++y) std::memcpy(shownRow(y), RowOf(frame, y), rowBytes);
    if (last > first) {
        const SDL_Rect band{0, first, w, last - first};
        SDL_UpdateTexture(shown_, &band, RowOf(frame, first), frame->pitch);
    }
    if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
    lastShownRows_ = last - first;
    // The texture is drawn and presented even when no row changed; the clear to black paints the
    // bars round a letterboxed frame.
    SDL_SetRenderDrawColor(shower_, 0, 0, 0, 255);
    SDL_RenderClear(shower_);
    SDL_RenderCopy(shower_, shown_, nullptr, nullptr);
    SDL_RenderPresent(shower_);
}

std::vector<std::uint32_t> SdlWindowPresenter::ShownPixels() const {
    if (!straight_) return shownRows_;
    std::vector<std::uint32_t> rows;
    if (!target_) return rows;
    rows.resize(static_cast<std::size_t>(targetW_) * static_cast<std::size_t>(targetH_));
    for (int y = 0; y < targetH_; ++y) {
        // Packs the rows without the surface's pitch padding, so the result is indexed as y *
        // width + x on both paths.
        std::memcpy(rows.data() + static_cast<std::size_t>(y) * targetW_, RowOf(target_, y),
                    static_cast<std::size_t>(targetW_) * 4);
    }
    return rows;
}

}  // namespace engine::render
