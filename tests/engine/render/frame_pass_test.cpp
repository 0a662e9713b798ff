// What other modules add to the frame pass: camera sources sorted with the camera's own
// sprites, overlays drawn over the cameras, both registered for one run only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frame_pass.h"
#include "engine/render/null/null_renderer.h"
#include "engine/testing/harness.h"

namespace engine::render {
namespace {

using engine::testing::Harness;

// Records the order in which registered parts run.
struct Trace {
    std::vector<std::string> calls;
};

// Builds a source that logs each of its three stages under its name. The closures hold the trace
// by reference, so it must outlive any pass that runs them; the name is copied because the
// caller's string may be a temporary.
FramePass::CameraSource Source(Trace& trace, const std::string& name, int order, float depth) {
    FramePass::CameraSource s;
    s.begin = [&trace, name] { trace.calls.push_back(name + " begin"); };
    s.collect = [&trace, name, order, depth](const Camera&, Renderer&, std::vector<LayeredDraw>& out) {
        trace.calls.push_back(name + " collect");
        // Order and depth are the keys the pass sorts by. The draw closure takes its own copy of
        // the name, since it runs only after collecting has finished.
        out.push_back({order, depth, [&trace, name] { trace.calls.push_back(name + " draw"); }, {}});
    };
    return s;
}

// The harness member starts the run before any test body, which matters because registrations made
// outside a run are ignored. The scene holds one camera, so each source is collected once per
// pass.
class FramePassTest : public ::testing::Test {
protected:
    FramePassTest() {
        h.LoadScene("Scene", [this](Scene&) { camera = GameObject::Create("Camera")->AddComponent<Camera>(); });
    }
    void Draw() {
        r.BeginFrame(64, 48, Color::Black());
        FramePass::DrawAll(r);
        r.EndFrame();
    }
    Harness h;
    NullRenderer r;
    Camera* camera = nullptr;
    Trace trace;
};

TEST_F(FramePassTest, SourcesBeginOnceThenAddInRankOrderAndDrawSorted) {
    // Only the addresses of these variables serve as keys. They are distinct objects, so equal
    // values do not make them the same key.
    static const int a = 0, b = 0;
    // Registered out of rank order; b draws first by its lower sorting order.
    FramePass::AddCameraSource(&a, 5, Source(trace, "a", 1, 0.0f));
    FramePass::AddCameraSource(&b, 2, Source(trace, "b", 0, 0.0f));
    Draw();
    // Ranks 2 and 5 put b before a in the begin and collect stages, and every begin comes before
    // the first collect. The draws then follow the sorting orders 0 and 1.
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"b begin", "a begin", "b collect", "a collect", "b draw",
                                                     "a draw"}));
}

TEST_F(FramePassTest, EqualOrdersDrawFartherFirstAndTiesKeepTheRankOrder) {
    static const int near = 0, far = 0, tie = 0;
    FramePass::AddCameraSource(&near, 0, Source(trace, "near", 0, 1.0f));
    FramePass::AddCameraSource(&far, 1, Source(trace, "far", 0, 9.0f));
    // Has the same order and depth as "near" but rank 2 against 0, so only a sort that keeps equal
    // entries in place draws it second of the two. "far" is collected after "near" yet draws
    // first, as 9 is deeper than 1.
    FramePass::AddCameraSource(&tie, 2, Source(trace, "tie", 0, 1.0f));
    Draw();
    std::vector<std::string> draws;
    for (const std::string& c : trace.calls) {
        // Begin and collect entries follow rank alone, so they are left out of the comparison.
        if (c.ends_with(" draw")) draws.push_back(c);
    }
    EXPECT_EQ(draws, (std::vector<std::string>{"far draw", "near draw", "tie draw"}));
}

TEST_F(FramePassTest, AKeyRegistersOnceAndOverlaysDrawAfterTheCameras) {
    static const int key = 0, overlay = 0;
    FramePass::AddCameraSource(&key, 0, Source(trace, "first", 0, 0.0f));
    // The key is already taken, so this source is dropped and the first one stays: nothing named
    // "second" may appear in the trace. The overlay key below behaves the same way.
    FramePass::AddCameraSource(&key, 0, Source(trace, "second", 0, 0.0f));
    FramePass::AddOverlay(&overlay, [this](Renderer&) { trace.calls.push_back("overlay"); });
    FramePass::AddOverlay(&overlay, [this](Renderer&) { trace.calls.push_back("overlay again"); });
    Draw();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"first begin", "first collect", "first draw", "overlay"}));
}

// A pass started while another draws (a draw that renders the cameras again) has lists of
// its own: the outer pass goes on with what it had gathered.
TEST_F(FramePassTest, APassStartedInsideAnotherLeavesTheOuterPassWhole) {
    static const int a = 0, b = 0;
    // Ends the recursion: the first "a draw" sets it and starts the inner pass, whose own "a draw"
    // sees it set and returns.
    bool nested = false;
    FramePass::CameraSource inner = Source(trace, "a", 0, 0.0f);
    // Only the collect stage is replaced; the begin logging made by Source stays.
    inner.collect = [this, &nested](const Camera&, Renderer& renderer, std::vector<LayeredDraw>& out) {
        trace.calls.push_back("a collect");
        out.push_back({0, 0.0f, [this, &nested, &renderer] {
                           trace.calls.push_back("a draw");
                           if (nested) return;
                           nested = true;
                           FramePass::DrawCameras(renderer);
                       }, {}});
    };
    FramePass::AddCameraSource(&a, 0, inner);
    FramePass::AddCameraSource(&b, 1, Source(trace, "b", 1, 0.0f));
    Draw();
    // The outer pass gathers both draws and runs a's, which plays a whole inner pass from "a
    // begin" to the first "b draw". The last "b draw" is the outer pass resuming its own list;
    // with a shared list that entry could be lost or run at the wrong time.
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"a begin", "b begin", "a collect", "b collect", "a draw",
                                                     "a begin", "b begin", "a collect", "b collect", "a draw",
                                                     "b draw", "b draw"}));
}

TEST_F(FramePassTest, ASourceSeesOnlyTheCamerasThatDraw) {
    static const int key = 0;
    std::vector<const Camera*> seen;
    FramePass::CameraSource s;
    // No begin is set, so the pass has to accept a source with only a collect stage. It adds no
    // draws and just notes which camera it was called for.
    s.collect = [&seen](const Camera& c, Renderer&, std::vector<LayeredDraw>&) { seen.push_back(&c); };
    FramePass::AddCameraSource(&key, 0, s);
    Draw();
    EXPECT_EQ(seen, std::vector<const Camera*>{camera});
    camera->SetEnabled(false);
    Draw();
    // The list is not emptied between the two draws, so a size still at 1 means the second pass
    // called the source for no camera.
    EXPECT_EQ(seen.size(), 1u) << "a disabled camera draws nothing";
}

// The next run starts without the last run's registrations.
TEST(FramePassRuns, RegistrationsEndWithTheirRun) {
    static const int key = 0;
    int collected = 0;
    {
        // The run lasts as long as this block; leaving it destroys the harness and drops the
        // source. The counter lives outside, so a source that survived would raise it to 2.
        Harness first;
        first.LoadScene("Scene", [](Scene&) { GameObject::Create("Camera")->AddComponent<Camera>(); });
        FramePass::CameraSource s;
        s.collect = [&collected](const Camera&, Renderer&, std::vector<LayeredDraw>&) { ++collected; };
        FramePass::AddCameraSource(&key, 0, s);
        NullRenderer r;
        r.BeginFrame(64, 48, Color::Black());
        FramePass::DrawAll(r);
        r.EndFrame();
        EXPECT_EQ(collected, 1);
    }
    Harness next;
    // This scene needs a camera of its own: without one no source would be collected, and an
    // unchanged count would prove nothing.
    next.LoadScene("Scene", [](Scene&) { GameObject::Create("Camera")->AddComponent<Camera>(); });
    NullRenderer r;
    r.BeginFrame(64, 48, Color::Black());
    FramePass::DrawAll(r);
    r.EndFrame();
    EXPECT_EQ(collected, 1) << "the last run's source is gone";
}

// Outside a run nothing is registered (and nothing is kept for a later run).
TEST(FramePassRuns, OutsideARunNothingRegisters) {
    static const int key = 0;
    int collected = 0;
    FramePass::CameraSource s;
    s.collect = [&collected](const Camera&, Renderer&, std::vector<LayeredDraw>&) { ++collected; };
    // No harness exists yet in this test, so the call must have no effect. Had the source been
    // held for later, the camera drawn below would bring the count to 1.
    FramePass::AddCameraSource(&key, 0, s);
    Harness h;
    h.LoadScene("Scene", [](Scene&) { GameObject::Create("Camera")->AddComponent<Camera>(); });
    NullRenderer r;
    r.BeginFrame(64, 48, Color::Black());
    FramePass::DrawAll(r);
    r.EndFrame();
    EXPECT_EQ(collected, 0);
}

}  // namespace
}  // namespace engine::render
