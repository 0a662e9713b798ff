#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace ZeltorKorvo::DevTools {

// The JSON parsing sample: when it wakes it reads a stored answer of the teachers' spark
// report (STRING) twice, untyped and through the record mapping, and logs what it finds.
// The same lines go to `logged` and, as texts "Line1", "Line2", ..., under Output when the
// scene gives one (whose layout group stacks them).
class JsonParsingSample : public engine::Component {
public:
    std::string STRING;
    engine::Ref<engine::ui::RectTransform> Output;
    int fontSize = 20;
    engine::Color textColor = engine::Color::White();

    std::vector<std::string> logged;

    void Awake() override;

    // The sample's lines for `text`; a text without the parts it reads gives a line
    // saying what is missing instead of the lines that need it.
    static std::vector<std::string> Read(const std::string& text);

private:
    void Log(const std::string& line);
};

}  // namespace ZeltorKorvo::DevTools
