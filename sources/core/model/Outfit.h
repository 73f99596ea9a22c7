#pragma once

#include <array>
#include <optional>
#include <vector>

namespace heartroom {

/// The part of the body that a piece of clothing dresses.
enum class Clothes_Type { kHair = 1, kCoat, kTop, kBottoms, kSocks, kShoes, kAdornment, kSuit };

inline constexpr std::array kClothesParts = {
    Clothes_Type::kHair,  Clothes_Type::kCoat,  Clothes_Type::kTop,       Clothes_Type::kBottoms,
    Clothes_Type::kSocks, Clothes_Type::kShoes, Clothes_Type::kAdornment, Clothes_Type::kSuit};

inline constexpr int kIdsPerPart = 10000;

/// The position of a part in an outfit, from 0.
constexpr std::size_t index_of(Clothes_Type part) { return static_cast<std::size_t>(part) - 1; }

/// The id that stands for nothing worn on the part.
constexpr int bare_id(Clothes_Type part) { return static_cast<int>(part) * kIdsPerPart; }

/// The part with that number, if it is one of 1 to 8.
std::optional<Clothes_Type> clothes_part(int number);

/// The part that a clothing id belongs to, if any.
inline std::optional<Clothes_Type> part_of(int id) { return clothes_part(id / kIdsPerPart); }

/// The eight clothing ids that a companion wears. Prices and ownership are in the catalogue.
class Outfit {
 public:
  /// Bare on every part.
  Outfit();
  /// Wears the ids in order, so a later id of the same part wins.
  explicit Outfit(const std::vector<int>& ids);

  int operator[](Clothes_Type part) const { return ids_[index_of(part)]; }
  const std::array<int, kClothesParts.size()>& ids() const { return ids_; }
  bool is_bare(Clothes_Type part) const { return (*this)[part] == bare_id(part); }
  int worn_count() const;

  /// Puts the id on its own part; an id of no part is ignored.
  void wear(int id);
  void take_off(Clothes_Type part) { wear(bare_id(part)); }

  bool operator==(const Outfit&) const = default;

 private:
  std::array<int, kClothesParts.size()> ids_{};
};

/// What a companion tries on in the shop. A piece put back from the look that the server saved for
/// him is his already, whatever the catalogue says, so it never counts as unbought.
class TrialOutfit {
 public:
  TrialOutfit() = default;
  /// Tries the outfit on as it is, with nothing put back.
  TrialOutfit(const Outfit& outfit) : outfit_(outfit) {}

  const Outfit& outfit() const { return outfit_; }
  int operator[](Clothes_Type part) const { return outfit_[part]; }
  const auto& ids() const { return outfit_.ids(); }

  /// Puts the id on its own part, as a piece of the catalogue; an id of no part is ignored.
  void wear(int id) { dress(id, false); }
  /// Puts the id on its own part as one of his own.
  void put_back(int id) { dress(id, true); }
  bool is_put_back(Clothes_Type part) const { return put_back_[index_of(part)]; }

  /// Compares what is worn, whatever was put back.
  bool operator==(const Outfit& other) const { return outfit_ == other; }

 private:
  void dress(int id, bool put_back);

  Outfit outfit_;
  std::array<bool, kClothesParts.size()> put_back_{};
};

}  // namespace heartroom
