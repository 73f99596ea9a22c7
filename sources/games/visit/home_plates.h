#pragma once

#include <string>

#include "core/model/LYFriend.h"
#include "utils/prelude.h"

namespace heartroom {

/// Adds what a friend's home tells of its people: the friend's name, level and energy, and the
/// companion's name and mood.
void add_home_plates(Node& home, const std::string& nickname, int companion,
                     const LYFriend& record);

}  // namespace heartroom
