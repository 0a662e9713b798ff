#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::physics {

// Calls visit(i, j) for each pair i < j, in order, that has at least one item `lead`
// accepts and no item `keep` refuses: the pairs of the full double loop that pass
// those tests, for the cost of pairing the lead items with the rest.
template <class Item, class Lead, class Keep, class Visit>
void ForEachLedPair(const std::vector<Item>& items, Lead&& lead, Keep&& keep, Visit&& visit) {
    std::vector<std::size_t> leads;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (keep(items[i]) && lead(items[i])) leads.push_back(i);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!keep(items[i])) continue;
        if (lead(items[i])) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                if (keep(items[j])) visit(i, j);
            }
        } else {
            for (auto k = std::upper_bound(leads.begin(), leads.end(), i); k != leads.end(); ++k) visit(i, *k);
        }
    }
}

}  // namespace engine::physics
