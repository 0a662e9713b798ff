#pragma once

namespace zeltor::service {

class Database;

// Creates every table the service uses, when missing, and works out the resource tallies
// again from the resources. Safe to run on an existing store.
void CreateSchema(Database& db);

}  // namespace zeltor::service
