/*
 * Collects input between frames and releases it in a form that game code can poll. The event calls
 * only queue or accumulate; BeginFrame then applies the queue and fixes what the getters report
 * until the next frame. A key or finger makes at most one state change per frame, so a press and
 * release that arrive together are spread over two frames and neither is missed. Events that
 * cannot be applied yet stay queued in their order.
 */
#include "engine/input/input_driver.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"

namespace engine::input {

namespace {
// A static inside a function is set up on first use, so this works regardless of the order in
// which globals are initialized.
InputDriver*& CurrentSlot() {
    static InputDriver* current = nullptr;
    return current;
}
InputDriver& DefaultDriver() {
    static InputDriver fallback;
    return fallback;
}
}  // namespace

// Falls back to a shared default driver, so callers always get a usable reference even when none
// was set.
InputDriver& InputDriver::Current() {
    InputDriver* d = CurrentSlot();
    return d ? *d : DefaultDriver();
}

// Only the pointer is stored and ownership stays with the caller, who must set another driver or
// null before destroying this one.
void InputDriver::SetCurrent(InputDriver* driver) { CurrentSlot() = driver; }

KeyCode InputDriver::MouseKey(int button) {
    switch (button) {
        case 0: return KeyCode::Mouse0;
        case 1: return KeyCode::Mouse1;
        case 2: return KeyCode::Mouse2;
        default: return KeyCode::None;
    }
}

void InputDriver::KeyDown(KeyCode key, bool repeat) {
    // Added before the repeat check below, so holding Backspace keeps deleting text although the
    // key itself is pressed only once.
    if (key == KeyCode::Backspace) pendingText_ += '\b';
    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) pendingText_ += '\n';
    // None and Count must not enter the queue, since Apply indexes the key arrays without a range
    // check.
    if (repeat || key == KeyCode::None || key == KeyCode::Count) return;
    queue_.push_back({EventType::KeyDown, key, 0, {}});
}

void InputDriver::KeyUp(KeyCode key) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    queue_.push_back({EventType::KeyUp, key, 0, {}});
}

void InputDriver::MouseButtonDown(int button) {
    KeyCode key = MouseKey(button);
    if (key != KeyCode::None) queue_.push_back({EventType::KeyDown, key, 0, {}});
}

void InputDriver::MouseButtonUp(int button) {
    KeyCode key = MouseKey(button);
    if (key != KeyCode::None) queue_.push_back({EventType::KeyUp, key, 0, {}});
}

void InputDriver::MouseMove(const Vector2& position) { queue_.push_back({EventType::MouseMove, KeyCode::None, 0, position}); }

// Scrolling is summed rather than queued, so several wheel events in one frame give one total.
void InputDriver::MouseScroll(const Vector2& delta) { pendingScroll_ += delta; }

void InputDriver::TouchDown(int fingerId, const Vector2& position) {
    queue_.push_back({EventType::TouchDown, KeyCode::None, fingerId, position});
}

void InputDriver::TouchMove(int fingerId, const Vector2& position) {
    queue_.push_back({EventType::TouchMove, KeyCode::None, fingerId, position});
}

void InputDriver::TouchUp(int fingerId, const Vector2& position) {
    queue_.push_back({EventType::TouchUp, KeyCode::None, fingerId, position});
}

void InputDriver::TouchCancel(int fingerId) { queue_.push_back({EventType::TouchCancel, KeyCode::None, fingerId, {}}); }

void InputDriver::TypeText(const std::string& utf8) { pendingText_ += utf8; }

InputDriver::TouchState* InputDriver::FindTouch(int fingerId) {
    for (auto& t : touches_) {
        if (t.touch.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// Returns false when the event has to wait for a later frame, and true when it is finished with,
// which includes events that are ignored. `changedKeys` lists the keys that already changed in
// this frame.
bool InputDriver::Apply(const Event& e, std::vector<int>& changedKeys) {
    switch (e.type) {
        case EventType::KeyDown:
        case EventType::KeyUp: {
            int k = static_cast<int>(e.key);
            if (std::find(changedKeys.begin(), changedKeys.end(), k) != changedKeys.end()) return false;
            bool press = e.type == EventType::KeyDown;
            if (held_[k] == press) return true;  // no change (a repeated press or a stray release)
            held_[k] = press;
            (press ? down_ : up_)[k] = true;
            changedKeys.push_back(k);
            return true;
        }
        case EventType::MouseMove:
            mousePosition_ = e.position;
            mousePresent_ = true;
            return true;
        case EventType::TouchDown: {
            TouchState* t = FindTouch(e.fingerId);
            if (t) {
                // The same finger already changed in this frame, for instance by lifting, so the
                // new touch waits until that has been seen.
                if (t->changed) return false;
                if (t->touch.phase != TouchPhase::Ended && t->touch.phase != TouchPhase::Canceled) return true;
            }
            TouchState fresh;
            fresh.touch.fingerId = e.fingerId;
            fresh.touch.position = e.position;
            fresh.touch.phase = TouchPhase::Began;
            fresh.touch.time = frameTime_;
            fresh.changed = true;
            if (t) {
                *t = fresh;
            } else {
                touches_.push_back(fresh);
            }
            return true;
        }
        case EventType::TouchMove: {
            TouchState* t = FindTouch(e.fingerId);
            if (!t) return true;
            // Moves of one frame merge, but a move right after the touch began waits; otherwise
            // Began would be overwritten before anyone saw it.
            if (t->changed && t->touch.phase != TouchPhase::Moved) return false;
            if (t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) return true;
            // Adds up over the frame: moves from 10 to 14 to 19 give a delta of 9.
            t->touch.deltaPosition += e.position - t->touch.position;
            t->touch.position = e.position;
            t->touch.phase = TouchPhase::Moved;
            t->changed = true;
            return true;
        }
        case EventType::TouchUp:
        case EventType::TouchCancel: {
            TouchState* t = FindTouch(e.fingerId);
            if (!t) return true;
            // A touch that began or moved in this frame ends in a later one. Down, move and up
            // arriving together therefore show as Began, Moved and Ended over three frames.
            if (t->changed) return false;
            if (e.type == EventType::TouchUp) {
                t->touch.deltaPosition += e.position - t->touch.position;
                t->touch.position = e.position;
            }
            t->touch.phase = e.type == EventType::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            t->touch.time = frameTime_;
            t->changed = true;
            return true;
        }
    }
    return true;
}

// The order matters: last frame's edges and finished touches are cleared first, then the queue is
// applied, so what the queue sets lasts until the next call.
void InputDriver::BeginFrame(float time) {
    float previous = frameTime_;
    frameTime_ = time;
    down_.fill(false);
    up_.fill(false);
    // Ended and canceled touches were visible for one full frame and can go now.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const TouchState& t) {
                                      return t.touch.phase == TouchPhase::Ended ||
                                             t.touch.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    // Touches that remain count as Stationary with no movement unless an event below changes them.
    for (auto& t : touches_) {
        t.changed = false;
        t.touch.deltaPosition = Vector2::Zero();
        t.touch.deltaTime = time - previous;
        t.touch.phase = TouchPhase::Stationary;
    }
    scrollDelta_ = pendingScroll_;
    pendingScroll_ = Vector2::Zero();
    // Typed text is reported for one frame: the swap publishes what was gathered, and the clear
    // drops the previous frame's text.
    inputString_.swap(pendingText_);
    pendingText_.clear();

    std::vector<Event> waiting;
    std::vector<int> changedKeys;
    // Once one event of a key or finger waits, later ones of the same source wait too,
    // so their order is kept.
    std::vector<int> blockedKeys;
    std::vector<int> blockedFingers;
    for (const Event& e : queue_) {
        bool isKey = e.type == EventType::KeyDown || e.type == EventType::KeyUp;
        // Mouse moves are left out because their unused finger id is 0, and a waiting touch 0
        // would hold them back.
        bool isTouch = e.type != EventType::MouseMove && !isKey;
        bool blocked = (isKey && std::count(blockedKeys.begin(), blockedKeys.end(), static_cast<int>(e.key))) ||
                       (isTouch && std::count(blockedFingers.begin(), blockedFingers.end(), e.fingerId));
        if (blocked || !Apply(e, changedKeys)) {
            waiting.push_back(e);
            if (isKey) blockedKeys.push_back(static_cast<int>(e.key));
            if (isTouch) blockedFingers.push_back(e.fingerId);
        }
    }
    // Waiting events become the front of the queue, ahead of whatever arrives before the next
    // frame.
    queue_.swap(waiting);
}

// Forgets queued input as well as current state, so nothing from before can show up in the next
// frame. Acceleration is zero until it is set again.
void InputDriver::Reset() {
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
    queue_.clear();
    touches_.clear();
    mousePosition_ = Vector2::Zero();
    scrollDelta_ = pendingScroll_ = Vector2::Zero();
    mousePresent_ = false;
    inputString_.clear();
    pendingText_.clear();
    acceleration_ = Vector3::Zero();
    frameTime_ = 0.0f;
    multiTouchEnabled = true;
}

// The range check makes zero and out-of-range codes read as not held instead of indexing outside
// the array.
bool InputDriver::GetKey(KeyCode key) const {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeyCount && held_[k];
}

bool InputDriver::GetKeyDown(KeyCode key) const {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeyCount && down_[k];
}

bool InputDriver::GetKeyUp(KeyCode key) const {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeyCount && up_[k];
}

bool InputDriver::anyKey() const { return std::find(held_.begin(), held_.end(), true) != held_.end(); }

bool InputDriver::anyKeyDown() const { return std::find(down_.begin(), down_.end(), true) != down_.end(); }

bool InputDriver::GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
bool InputDriver::GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
bool InputDriver::GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }

// The table is built on first use and lives until the program ends, so the returned pointer stays
// valid. Names must match exactly, including case.
const std::vector<KeyCode>* InputDriver::ButtonKeys(const std::string& name) const {
    static const std::map<std::string, std::vector<KeyCode>> kButtons = {
        {"Fire1", {KeyCode::Mouse0, KeyCode::LeftControl}},
        {"Fire2", {KeyCode::Mouse1, KeyCode::LeftAlt}},
        {"Fire3", {KeyCode::Mouse2, KeyCode::LeftShift}},
        {"Jump", {KeyCode::Space}},
        {"Submit", {KeyCode::Return, KeyCode::KeypadEnter}},
        {"Cancel", {KeyCode::Escape}},
    };
    auto it = kButtons.find(name);
    if (it == kButtons.end()) {
        Log::Error("Input: unknown button \"" + name +
                   "\"; use Fire1, Fire2, Fire3, Jump, Submit or Cancel");
        return nullptr;
    }
    return &it->second;
}

// Any one of the button's keys is enough, so Fire1 is held with either the left mouse button or
// left Control.
bool InputDriver::GetButton(const std::string& name) const {
    const auto* keys = ButtonKeys(name);
    return keys && std::any_of(keys->begin(), keys->end(), [this](KeyCode k) { return GetKey(k); });
}

bool InputDriver::GetButtonDown(const std::string& name) const {
    const auto* keys = ButtonKeys(name);
    return keys && std::any_of(keys->begin(), keys->end(), [this](KeyCode k) { return GetKeyDown(k); });
}

// Looks at each key alone: releasing one key reports the button as up even while its other key is
// still held.
bool InputDriver::GetButtonUp(const std::string& name) const {
    const auto* keys = ButtonKeys(name);
    return keys && std::any_of(keys->begin(), keys->end(), [this](KeyCode k) { return GetKeyUp(k); });
}

// With multi-touch off the extra touches are still tracked, just not counted. If the first one
// ends, the next in the list takes index 0.
int InputDriver::touchCount() const {
    int n = static_cast<int>(touches_.size());
    return multiTouchEnabled ? n : std::min(n, 1);
}

// Returns a copy, so a caller can keep it across frames. A bad index is logged and gives a default
// Touch.
Touch InputDriver::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (touchCount " +
                   std::to_string(touchCount()) + "); check touchCount first");
        return {};
    }
    return touches_[static_cast<std::size_t>(index)].touch;
}

}  // namespace engine::input
