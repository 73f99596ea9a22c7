#pragma once

#include "server/store/Database.h"

namespace heartroom::server {

/// Creates the tables of an empty database and returns true. Throws if it has another version.
bool create_schema(Database& database);

}  // namespace heartroom::server
