#pragma once

class ZeltorScreen;

namespace ZeltorKorvo::UI {

// The screen UI's resource editor as its openers see it: they hand over where to return
// on cancel and, for a resource that answers a spark task, the task; the resource to
// edit (or none) goes through the persistence service.
class ResourceEditorScreen {
public:
    virtual ~ResourceEditorScreen() = default;
    virtual void SetComingFrom(ZeltorScreen* screen) = 0;
    // Holds for the next opening only; an opening without it makes a plain resource.
    virtual void SetSparkId(int sparkId) = 0;
};

}  // namespace ZeltorKorvo::UI
