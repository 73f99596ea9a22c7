#pragma once

#include <cstdint>

// The one random source. It is seeded at start-up, and with a fixed seed under test.
namespace stage {

/// From `low` to `high`, both included.
int random_int(int low, int high);
/// From 0 to 2^31 - 1.
int random_bits();
/// From 0 up to, but not including, 1.
float random_unit();

void seed_random(std::uint32_t seed);

}  // namespace stage
