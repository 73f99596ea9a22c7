#pragma once

#include "core/net/Command.h"
#include "utils/JsonNode.h"

namespace heartroom {

/// The status that stands for a reply which makes no sense.
inline constexpr int kUnknownErrorStatus = 1000;

bool is_known_command(int number);

/// Puts the result of a successful reply into the data store, then announces it.
/// The command must be a known one.
void handle_result(Command command, const JsonNode& result);

}  // namespace heartroom
