#pragma once

#include <optional>
#include <string>
#include <vector>

namespace heartroom {

/// The player's profile as the server holds it. A number that is not set is 0.
struct Profile {
  /// Per section of the form, 1 once it has been filled in.
  std::vector<int> reward;
  /// The chosen ideal types.
  std::vector<int> hobbys;
  int year = 0;
  int month = 0;
  int day = 0;
  std::string personal_desc;
  std::string photo;
  /// Area, height and weight are choice numbers, from 1.
  int area = 0;
  int height = 0;
  int weight = 0;
  int age = 0;
  int married = 0;
  int constellation = 0;
};

/// What a save of the profile sends: exactly the fields that are set.
struct ProfileForm {
  std::optional<std::string> photo;
  std::optional<std::string> area;
  std::optional<int> height;
  std::optional<int> weight;
  std::optional<std::string> birthday;
  std::optional<int> age;
  std::optional<int> constellation;
  std::optional<int> marriage;
  std::optional<std::vector<int>> ideal_type;
  std::optional<std::string> personal_desc;

  bool operator==(const ProfileForm&) const = default;
  bool empty() const { return *this == ProfileForm{}; }
};

/// The bounds of a searched age, weight or height.
struct SearchRange {
  int lower = 0;
  int upper = 0;

  bool operator==(const SearchRange&) const = default;
};

/// What a search for players sends: exactly the conditions that are set.
struct SearchForm {
  std::optional<int> online;
  std::optional<std::string> name;
  std::optional<int> gender;
  std::optional<int> married;
  std::optional<std::string> area;
  std::optional<SearchRange> age;
  std::optional<int> constellation;
  std::optional<int> picshow;
  std::optional<int> ideal;
  std::optional<SearchRange> weight;
  std::optional<SearchRange> height;

  bool operator==(const SearchForm&) const = default;
  bool empty() const { return *this == SearchForm{}; }
};

}  // namespace heartroom
