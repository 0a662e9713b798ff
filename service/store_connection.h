#pragma once

#include <cstdint>
#include <string>

#include "service/database.h"
#include "service/media_store.h"
#include "service/token_store.h"

namespace zeltor::service {

// One connection to the store with the media and token helpers bound to it. A request holds
// one for its whole run, so the media files it writes are kept or removed with its transaction.
class StoreConnection {
public:
    StoreConnection(const std::string& dbPath, const std::string& mediaFolder, int64_t accessLifetime,
                    int64_t refreshLifetime);

    Database db;
    MediaStore media;
    TokenStore tokens;
};

}  // namespace zeltor::service
