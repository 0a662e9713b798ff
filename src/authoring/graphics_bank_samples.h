#pragma once

#include <optional>
#include <string>

#include "src/data/catalogue_records.h"

namespace ZeltorKorvo::Panels {

// The pictures the graphics bank offers without a connection: drawn here (a sun, a tree,
// a house, a fish, a ball, a star), kept as PNG files in the offline images folder's
// "bank" folder, and listed as bank records whose address names the file.
class GraphicsBankSamples {
public:
    // Writes the missing sample files and returns their records.
    static Models::GraphicsBankListData EnsureSamples();
    // The offline file of a bank picture address: the "bank" folder and the address's
    // file name; nullopt for an address without an acceptable file name.
    static std::optional<std::string> BankFile(const std::string& address);
};

}  // namespace ZeltorKorvo::Panels
