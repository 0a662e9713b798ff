/*
 * Builds one text from a list; an empty list gives an empty string.
 */
#include "src/games/peekaroo/i_list_extensions.h"

namespace ZeltorKorvo::Peekaroo {

std::string IListExtensions::ToString(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += item + "\n";
    return out;
}

}  // namespace ZeltorKorvo::Peekaroo
