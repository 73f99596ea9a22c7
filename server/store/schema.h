#pragma once

#include "server/store/Database.h"

namespace heartroom::server {

/// Creates the tables of an empty database and returns true, or brings those of an earlier version
/// up to this program's, keeping every row, and returns false. Call it inside a transaction, so
/// that a failed step leaves the database as it was. Throws if the database is of a later version.
bool create_schema(Database& database);

}  // namespace heartroom::server
