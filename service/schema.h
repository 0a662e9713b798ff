#pragma once

namespace zeltor::service {

class Database;

// Creates every table the service uses, when missing. Safe to run on an existing store.
void CreateSchema(Database& db);

}  // namespace zeltor::service
