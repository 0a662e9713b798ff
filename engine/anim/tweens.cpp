/*
 * Builds tweens for common properties and drives them from one shared list. Each factory wraps a
 * getter and a setter in a ValueTween and passes it to Add, which lists it if it is active. Update
 * advances the listed tweens and then drops those that have ended or joined a sequence. Between
 * updates the list can still hold such entries, so the queries and kill methods filter them out.
 */
#include "engine/anim/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/run_hooks.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::anim {

namespace {
struct State {
    std::vector<TweenHandle> running;
};
State& S() {
    // Built on first use and shared by all the static methods; its address also serves as the key
    // given to RunHooks::Once.
    static State state;
    return state;
}

// Shared by the property factories. The setters capture the raw target pointer, so the Ref stored
// beside them matters: the tween checks it before each timed write and stops once the object is
// gone. For a null target the result is a real tween, already killed, so callers can chain
// settings or keep the handle without a null check, and Add leaves it out of the list.
template <class V, class T>
TweenHandle Make(const char* call, T* target, std::function<V()> get, std::function<void(const V&)> set, V end,
                 float duration) {
    if (!target) {
        Log::Warning(std::string("Tweens.") + call + ": the target is null; nothing to animate");
        auto dead = std::make_shared<ValueTween<V>>(Ref<Object>(), true, [] { return V{}; }, [](const V&) {}, end,
                                                    duration);
        dead->Kill();
        return dead;
    }
    return std::make_shared<ValueTween<V>>(Ref<Object>(target), true, std::move(get), std::move(set), end, duration);
}
}  // namespace

TweenHandle Tweens::Add(TweenHandle tween) {
    if (tween->IsActive()) {
        EnsureRegistered();
        S().running.push_back(tween);
    }
    return tween;
}

// Add calls this for each active tween, so the hooks are requested before anything needs to be
// moved.
void Tweens::EnsureRegistered() {
    RunHooks::Once(&S(), [](RunHooks& hooks) {
        hooks.AddPump(&Tweens::Update);
        hooks.AddShutdownHook(&Tweens::Reset);
    });
}

TweenHandle Tweens::Move(Transform* t, const Vector3& end, float duration) {
    return Add(Make<Vector3>(
        "Move", t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end, duration));
}

TweenHandle Tweens::MoveX(Transform* t, float end, float duration) {
    return Add(Make<float>(
        "MoveX", t, [t] { return t->position().x; },
        [t](const float& v) {
            // The position is read again for each write and only x is replaced, so another tween
            // or script can move y and z meanwhile.
            Vector3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        end, duration));
}

TweenHandle Tweens::MoveY(Transform* t, float end, float duration) {
    return Add(Make<float>(
        "MoveY", t, [t] { return t->position().y; },
        [t](const float& v) {
            Vector3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        end, duration));
}

TweenHandle Tweens::LocalMove(Transform* t, const Vector3& end, float duration) {
    return Add(Make<Vector3>(
        "LocalMove", t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, end,
        duration));
}

TweenHandle Tweens::LocalMoveX(Transform* t, float end, float duration) {
    return Add(Make<float>(
        "LocalMoveX", t, [t] { return t->localPosition().x; },
        [t](const float& v) {
            Vector3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        end, duration));
}

TweenHandle Tweens::LocalMoveY(Transform* t, float end, float duration) {
    return Add(Make<float>(
        "LocalMoveY", t, [t] { return t->localPosition().y; },
        [t](const float& v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        end, duration));
}

// The angles become a single orientation before the tween is made, so whole turns are lost: from
// 0, an end of 360 degrees gives no spin, and 270 about one axis is reached by turning 90 the
// other way.
TweenHandle Tweens::Rotate(Transform* t, const Vector3& endEuler, float duration) {
    return Add(Make<Quaternion>(
        "Rotate", t, [t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); },
        Quaternion::Euler(endEuler), duration));
}

TweenHandle Tweens::LocalRotate(Transform* t, const Vector3& endEuler, float duration) {
    return Add(Make<Quaternion>(
        "LocalRotate", t, [t] { return t->localRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); },
        Quaternion::Euler(endEuler), duration));
}

TweenHandle Tweens::Scale(Transform* t, const Vector3& end, float duration) {
    return Add(Make<Vector3>(
        "Scale", t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end, duration));
}

TweenHandle Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }

TweenHandle Tweens::Color(ui::Graphic* g, const engine::Color& end, float duration) {
    return Add(Make<engine::Color>(
        "Color", g, [g] { return g->color(); }, [g](const engine::Color& c) { g->SetColor(c); }, end, duration));
}

TweenHandle Tweens::Fade(ui::Graphic* g, float endAlpha, float duration) {
    return Add(Make<float>(
        "Fade", g, [g] { return g->color().a; },
        [g](const float& a) {
            // Only alpha is replaced in a freshly read color, so a change of the other channels
            // during the fade is kept.
            engine::Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        endAlpha, duration));
}

TweenHandle Tweens::Fade(ui::CanvasGroup* group, float endAlpha, float duration) {
    return Add(Make<float>(
        "Fade", group, [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, endAlpha,
        duration));
}

TweenHandle Tweens::AnchorPos(ui::RectTransform* rt, const Vector2& end, float duration) {
    return Add(Make<Vector2>(
        "AnchorPos", rt, [rt] { return rt->anchoredPosition(); },
        [rt](const Vector2& v) { rt->SetAnchoredPosition(v); }, end, duration));
}

// Without an owner the tween has no target to check and runs until it ends or is killed, so
// whatever get and set capture must live that long. Kill and IsTweening find it only through an
// owner.
TweenHandle Tweens::To(std::function<float()> get, std::function<void(const float&)> set, float end, float duration,
                       Object* owner) {
    return Add(std::make_shared<ValueTween<float>>(Ref<Object>(owner), owner != nullptr, std::move(get),
                                                   std::move(set), end, duration));
}

TweenHandle Tweens::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end,
                       float duration, Object* owner) {
    return Add(std::make_shared<ValueTween<Vector3>>(Ref<Object>(owner), owner != nullptr, std::move(get),
                                                     std::move(set), end, duration));
}

std::shared_ptr<anim::Sequence> Tweens::Sequence() {
    auto s = std::make_shared<anim::Sequence>();
    // Listed while still empty. With no delay, a sequence that has zero length at the next Update
    // completes there, so fill it in the frame it is made.
    Add(s);
    return s;
}

int Tweens::KillAll(bool complete) {
    // A copy, because completion callbacks may add tweens and reallocate the list. Tweens they
    // start are not in the copy and survive this call.
    auto running = S().running;
    int n = 0;
    for (auto& t : running) {
        if (t->IsActive() && !t->inSequence()) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

int Tweens::Kill(const Object* target, bool complete) {
    // Sequences and tweens without an owner have a null target too, so a null argument would
    // otherwise match them all.
    if (!target) return 0;
    auto running = S().running;
    int n = 0;
    for (auto& t : running) {
        // Sequence members are passed over, since their sequence moves them; to stop one, kill the
        // sequence.
        if (t->IsActive() && !t->inSequence() && t->target() == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    return std::any_of(S().running.begin(), S().running.end(), [&](const TweenHandle& t) {
        return t->IsActive() && !t->inSequence() && t->target() == target;
    });
}

int Tweens::ActiveCount() {
    // Ended tweens stay listed until the next Update, so the size of the list would be too high.
    return static_cast<int>(std::count_if(S().running.begin(), S().running.end(), [](const TweenHandle& t) {
        return t->IsActive() && !t->inSequence();
    }));
}

void Tweens::Update() {
    // A snapshot: callbacks may start and kill tweens.
    auto running = S().running;
    for (auto& t : running) {
        // Checked at each step, since a callback of an earlier tween may have killed this one or
        // put it in a sequence.
        if (!t->IsActive() || t->inSequence()) continue;
        t->Advance(t->ignoreTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    // Works on the live list, not the snapshot, so tweens started by callbacks stay and make their
    // first move in the next Update.
    std::erase_if(S().running, [](const TweenHandle& t) { return !t->IsActive() || t->inSequence(); });
}

void Tweens::Reset() {
    // The tweens are dropped without being killed: no completion callback runs, and a handle kept
    // elsewhere does not change state.
    S().running.clear();
}

}  // namespace engine::anim
