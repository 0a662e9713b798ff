/*
 * Finds which graphics lie under a screen point, front to back. Scan does the work for both
 * RaycastAll and RaycastFirst: it orders the root canvases, walks each one's graphics from last
 * drawn to first, and checks masks and groups up the canvas's node list. Node poses come from a
 * shared scratch that Scan must restart for each canvas. IsHit answers the same kind of question
 * for one graphic by walking the transforms directly, and Reaches builds on RaycastFirst.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pose.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
// World poses of one canvas's nodes for the running hit test, each worked out when the
// test first needs it (a hit near the front needs few). Kept between tests so a test
// allocates nothing once warm.
struct PoseScratch {
    std::vector<UiPose> poses;
    // Starts at 0, a value the running stamp never has, so new entries count as not yet worked
    // out.
    std::vector<std::uint32_t> filled;  // equals `stamp` when the pose is current
    std::vector<int> chain;
    std::uint32_t stamp = 0;

    // Raising the stamp makes all stored poses stale at once, without touching the arrays. When
    // the counter wraps to 0 the old marks are wiped, or a very old entry could match a reused
    // stamp.
    void Begin(std::size_t count) {
        if (++stamp == 0) {
            std::fill(filled.begin(), filled.end(), 0u);
            stamp = 1;
        }
        if (poses.size() < count) {
            poses.resize(count);
            filled.resize(count, 0u);
        }
    }

    // The returned reference stays good until the next Begin, the only place where the arrays
    // grow.
    const UiPose& Of(const std::vector<Canvas::Node>& nodes, int node) {
        auto at = static_cast<std::size_t>(node);
        if (filled[at] == stamp) return poses[at];
        int parent = nodes[at].parent;
        if (parent >= 0 && filled[static_cast<std::size_t>(parent)] == stamp) {
            // The common case: siblings share a parent whose pose is already known.
            poses[at] = poses[static_cast<std::size_t>(parent)].Child(nodes[at].transform);
            filled[at] = stamp;
            return poses[at];
        }
        // Collects ancestors up to the first known pose, then works back down so each parent is
        // ready before its child. If node 7 has parent 4, whose parent 0 is known, the chain is 7,
        // 4 and the poses are filled for 4, then 7.
        chain.clear();
        for (int i = node; i >= 0 && filled[static_cast<std::size_t>(i)] != stamp;
             i = nodes[static_cast<std::size_t>(i)].parent) {
            chain.push_back(i);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            auto i = static_cast<std::size_t>(*it);
            int up = nodes[i].parent;
            poses[i] = up < 0 ? UiPose::Of(nodes[i].transform)
                              : poses[static_cast<std::size_t>(up)].Child(nodes[i].transform);
            filled[i] = stamp;
        }
        return poses[static_cast<std::size_t>(node)];
    }
};
// One scratch serves every canvas and call, so hit tests have to run one at a time.
PoseScratch scratch;
}  // namespace

bool GraphicRaycaster::IsHit(Graphic* g, const Vector2& p) {
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) return false;
    RectTransform* rt = g->rectTransform();
    if (!rt || !rt->ContainsScreenPoint(p) || !g->Raycast(p)) return false;
    // Masks and groups above (the object itself included).
    bool groupsDone = false;
    for (Transform* t = rt; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // Takes effect only after all components of this object are seen, so a second group on the
        // same object still counts. Masks further up are checked even once groups are done.
        bool stopGroups = false;
        for (const auto& c : go->components()) {
            Component* comp = c.get();
            if (auto* group = Object::As<CanvasGroup>(comp)) {
                if (groupsDone || !group->enabled()) continue;
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) stopGroups = true;
            } else if (auto* mask = Object::As<Mask>(comp)) {
                if (!mask->IsRaycastLocationValid(p)) return false;
            } else if (auto* rectMask = Object::As<RectMask2D>(comp)) {
                if (!rectMask->IsRaycastLocationValid(p)) return false;
            }
        }
        if (stopGroups) groupsDone = true;
        // Nothing above the root canvas takes part in the test.
        if (go->GetComponent<Canvas>() && go->GetComponent<Canvas>()->isRootCanvas()) break;
    }
    return true;
}

bool GraphicRaycaster::Scan(const Vector2& p, std::vector<RaycastResult>* all, RaycastResult* first) {
    std::vector<Canvas*> roots;
    for (Canvas* c : UiSystem::canvases()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    // Front first: higher sort order, then the one enabled later.
    std::reverse(roots.begin(), roots.end());
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    bool any = false;
    Vector3 point(p.x, p.y, 0.0f);
    for (Canvas* canvas : roots) {
        const auto& nodes = canvas->nodes();
        const auto& graphics = canvas->graphicsInOrder();
        const auto& graphicNodes = canvas->graphicNodes();
        if (nodes.empty()) continue;
        scratch.Begin(nodes.size());
        // Takes the point into the node's own space, so rotated and scaled rectangles are tested
        // exactly. Points on an edge count as inside, and a node without a rectangle contains
        // nothing.
        auto inside = [&](int node) {
            const RectTransform* rt = nodes[static_cast<std::size_t>(node)].rect;
            if (!rt) return false;
            Vector3 local = scratch.Of(nodes, node).InversePoint(point);
            Rect r = rt->rect();
            return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
        };
        for (int i = static_cast<int>(graphics.size()) - 1; i >= 0; --i) {
            Graphic* g = graphics[static_cast<std::size_t>(i)];
            int node = graphicNodes[static_cast<std::size_t>(i)];
            // Cheap flags come first, so no pose is worked out for a graphic that cannot be hit.
            // Raycast comes last because it expects a point already inside the rectangle.
            if (!g->raycastTarget || !g->isActiveAndEnabled() || !inside(node) || !g->Raycast(p)) continue;
            bool valid = true;
            bool groupsDone = false;
            // Starts at the graphic's own node, so a mask or group on the object itself counts
            // too.
            for (int n = node; n >= 0 && valid; n = nodes[static_cast<std::size_t>(n)].parent) {
                const Canvas::Node& at = nodes[static_cast<std::size_t>(n)];
                if (at.group && at.group->enabled() && !groupsDone) {
                    if (!at.group->blocksRaycasts) valid = false;
                    // The group that ignores its parents is still obeyed itself; only groups above
                    // it are skipped.
                    if (at.group->ignoreParentGroups) groupsDone = true;
                }
                if (at.mask && at.mask->MaskEnabled()) {
                    Graphic* mg = at.mask->graphic();
                    // The mask clips here only when its graphic's rectangle is this node's, which
                    // is the one `inside` tests.
                    if (mg && mg->rectTransform() == at.rect && !inside(n)) valid = false;
                }
                if (at.rectMask && at.rectMask->isActiveAndEnabled() && !inside(n)) valid = false;
            }
            if (!valid) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.screenPosition = p;
            r.sortingOrder = canvas->sortingOrder;
            // The index in draw order, so within one canvas a larger depth is nearer the front.
            r.depth = i;
            any = true;
            // A caller wanting only the front hit stops here, which spares the poses of everything
            // behind it.
            if (first) {
                *first = r;
                return true;
            }
            if (all) all->push_back(r);
        }
    }
    return any;
}

void GraphicRaycaster::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    Scan(screenPoint, &results, nullptr);
}

RaycastResult GraphicRaycaster::RaycastFirst(const Vector2& screenPoint) {
    RaycastResult r;
    Scan(screenPoint, nullptr, &r);
    return r;
}

bool GraphicRaycaster::Reaches(GameObject* target) {
    if (target == nullptr || !target->activeInHierarchy()) return false;
    auto* rt = RectTransform::Cast(target->transform());
    if (rt == nullptr) return false;
    // Comes before the corners are read, so whatever the update moves is in place when the centre
    // is taken.
    UiSystem::UpdateCanvases();
    const auto corners = rt->WorldCorners();
    // The midpoint of two opposite corners is the centre even when the rectangle is rotated: (10,
    // 20) and (110, 60) give (60, 40).
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const RaycastResult hit = RaycastFirst(Vector2(centre.x, centre.y));
    // Climbs from the hit object, so a hit on a label inside a button reaches the button. With no
    // hit the loop does not run and the answer is false.
    for (Transform* t = hit.gameObject.Get() != nullptr ? hit.gameObject.Get()->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (t == target->transform()) return true;
    }
    return false;
}

}  // namespace engine::ui
