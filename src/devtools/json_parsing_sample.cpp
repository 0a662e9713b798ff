/*
 * Reads a JSON answer first as an untyped tree and then through a record type, and turns the
 * findings into lines of text. Awake passes the stored text to Read, which is static and touches
 * no member, then hands the lines in order to Log. Log names its text objects by the size of
 * logged, so the list must grow before the object is created.
 */
#include "src/devtools/json_parsing_sample.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "engine/json/record.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"
#include "src/devtools/data_assignment_list.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo::DevTools {

std::vector<std::string> JsonParsingSample::Read(const std::string& text) {
    std::vector<std::string> lines;
    std::string error;
    const std::optional<engine::json::Json> parsed = engine::json::Parse(text, &error);
    if (!parsed || !parsed->is_object()) {
        lines.push_back("JSON sample: the text is no JSON object" + (error.empty() ? std::string() : ": " + error));
        return lines;
    }
    const auto totals = parsed->find("total_count");
    // The totals are keyed by id, so the first member is taken whatever its key:
    // {"1207":3,"1208":1} gives 3. The empty test has to come before begin() is read.
    if (totals != parsed->end() && totals->is_object() && !totals->empty() && totals->begin()->is_number()) {
        lines.push_back("NEW PARSE: " + engine::text::NumberFormat::FormatFloat(totals->begin()->get<float>()));
    } else {
        lines.push_back("JSON sample: no number in \"total_count\"");
    }
    const auto data = parsed->find("data");
    if (data == parsed->end() || !data->is_object() || data->empty()) {
        lines.push_back("JSON sample: no assignment in \"data\"");
        return lines;
    }
    // The first entry is a bare array of rows, while the record type is an object with a list
    // member, so [..] becomes {"list":[..]} before the typed read.
    const std::string wrapped = "{\"list\":" + engine::json::Dump(*data->begin()) + "}";
    const std::optional<DataAssignmentList> rows = engine::json::FromJson<DataAssignmentList>(wrapped);
    if (rows && !rows->list.empty()) {
        lines.push_back("assignment title: " + rows->list.front().assignment_title);
    } else {
        lines.push_back("JSON sample: no assignment row in the first entry of \"data\"");
    }
    lines.push_back("data [0][0]: " + wrapped);
    return lines;
}

void JsonParsingSample::Awake() {
    for (const std::string& line : Read(STRING)) Log(line);
}

void JsonParsingSample::Log(const std::string& line) {
    engine::Log::Info(line);
    logged.push_back(line);
    if (!Output) return;
    auto* shown = engine::GameObject::Create<engine::ui::RectTransform>("Line" + std::to_string(logged.size()),
                                                                        Output.Get());
    auto* text = shown->AddComponent<engine::ui::Text>();
    text->SetText(line);
    text->SetFontSize(fontSize);
    text->SetColor(textColor);
    text->alignment = engine::ui::TextAnchor::UpperLeft;
    text->raycastTarget = false;
}

}  // namespace ZeltorKorvo::DevTools
