#pragma once

#include <string>

namespace heartroom {

/// What a series is about when it is played with this companion; empty if he has no part in it.
std::string characterDescription(int series, int companion);

}  // namespace heartroom
