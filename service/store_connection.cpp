/*
 * Builds media and tokens on one shared db, so db must be declared before both in the class.
 */
#include "service/store_connection.h"

namespace zeltor::service {

StoreConnection::StoreConnection(const std::string& dbPath, const std::string& mediaFolder, int64_t accessLifetime,
                                 int64_t refreshLifetime)
    : db(dbPath), media(db, mediaFolder), tokens(db, accessLifetime, refreshLifetime) {}

}  // namespace zeltor::service
