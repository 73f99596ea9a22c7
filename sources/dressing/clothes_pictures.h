#pragma once

#include <string>

// Where the pictures of clothing ids are. A suit, or an id of no part, has the empty path.
namespace heartroom {

/// What is drawn on a companion for an id. Bare hair and bare bottoms are his own defaults.
std::string worn_picture(int companion, int clothing_id);

std::string shop_icon(int clothing_id);

}  // namespace heartroom
