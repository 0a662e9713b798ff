/*
 * Turns a typed count into numbered, randomly coloured entries and fills two lists with them.
 * Start and a later Apply share one path: CountFrom settles the count, BuildItems makes the
 * entries once, and both lists get the same vector, so an entry has the same colour in each.
 */
#include "src/devtools/pooled_scroll_test.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/number_format.h"

namespace ZeltorKorvo::DevTools {

void PooledScrollTest::Start() { Apply(); }

int PooledScrollTest::CountFrom(const std::string& text, int current) {
    const std::optional<int> typed = engine::text::NumberFormat::ParseInt(text);
    // A refused text keeps the count in force, so "-5" or "abc" after 1000 leaves 1000; 0 is valid
    // and gives an empty vector.
    if (!typed || *typed < 0) return current;
    if (*typed > kMaxCount) {
        engine::Log::Warning("PooledScrollTest: " + std::to_string(*typed) + " entries are too many; at most " +
                             std::to_string(kMaxCount));
        return current;
    }
    return *typed;
}

std::vector<ItemData> PooledScrollTest::BuildItems(int count, const std::vector<engine::Color>& colours) {
    std::vector<ItemData> items;
    // A negative count would become a huge size_t here; as 0 it reserves nothing, and the loop
    // does not run.
    items.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 1; i <= count; ++i) {
        ItemData item;
        item.Number = i;
        item.Color = colours.empty() ? engine::Color::White()
                                     : colours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
        items.push_back(item);
    }
    return items;
}

void PooledScrollTest::Apply() {
    if (InputField) Count = CountFrom(InputField->text(), Count);
    const std::vector<ItemData> items = BuildItems(Count, Colors);
    if (LayoutController) LayoutController->Initialize(items, false);
    if (GridController) GridController->Initialize(items, false);
}

}  // namespace ZeltorKorvo::DevTools
