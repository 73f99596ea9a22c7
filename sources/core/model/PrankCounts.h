#pragma once

#include <array>

#include "utils/JsonNode.h"

namespace heartroom {

/// The four kinds of prank, numbered as the "type" of the prank commands.
enum class PrankKind { kBB = 1, kCC, kPP, kTT };

inline constexpr std::array kPrankKinds = {PrankKind::kBB, PrankKind::kCC, PrankKind::kPP,
                                           PrankKind::kTT};

/// One count per kind of prank: marks on a companion, or prank items in hand.
class PrankCounts {
 public:
  PrankCounts() = default;
  PrankCounts(int bb, int cc, int pp, int tt) : counts_{bb, cc, pp, tt} {}
  /// From a list of the protocol; a count that it lacks is 0.
  explicit PrankCounts(const JsonNode& list) { overwrite_with(list); }

  int operator[](PrankKind kind) const { return counts_[static_cast<int>(kind) - 1]; }
  int& operator[](PrankKind kind) { return counts_[static_cast<int>(kind) - 1]; }
  /// True when some kind has a count above 0.
  bool any() const;

  /// Takes the counts that the list has and keeps the others.
  void overwrite_with(const JsonNode& list);

  bool operator==(const PrankCounts&) const = default;

 private:
  std::array<int, kPrankKinds.size()> counts_{};
};

}  // namespace heartroom
