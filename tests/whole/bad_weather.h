#pragma once

#include "tests/support/Wire.h"
#include "tests/whole/Dice.h"

namespace heartroom {

/// Spoils one request in ten: it is dropped, delayed, overtaken, cut off or refused.
Wire::Fault bad_weather(const Wire::Request& request, Dice& dice);

}  // namespace heartroom
