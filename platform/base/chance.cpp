#include "platform/base/chance.h"

#include <algorithm>
#include <random>

#include "platform/base/shared.h"

namespace stage {
namespace {

struct Source {
  std::mt19937 next{std::random_device{}()};
};

}  // namespace

int random_int(int low, int high) {
  return std::uniform_int_distribution(low, std::max(low, high))(shared<Source>().next);
}

int random_bits() { return static_cast<int>(shared<Source>().next() >> 1); }

float random_unit() {
  // 24 bits are all that a float holds; more could round up to 1.
  return static_cast<float>(shared<Source>().next() >> 8) / (1 << 24);
}

void seed_random(std::uint32_t seed) { shared<Source>().next.seed(seed); }

}  // namespace stage
