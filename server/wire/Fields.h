#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "server/wire/json.h"

namespace heartroom::server {

/// A request's "data". A member that is missing, mistyped or out of range refuses the request.
class Fields {
 public:
  static constexpr int kLeast = std::numeric_limits<int>::min();
  static constexpr int kMost = std::numeric_limits<int>::max();

  explicit Fields(Json::Value members = {});

  bool has(const char* name) const { return members_.isMember(name); }
  int integer(const char* name, int least = kLeast, int most = kMost) const;
  std::vector<int> integers(const char* name, int least = kLeast, int most = kMost) const;
  bool flag(const char* name) const;
  /// Valid UTF-8 without a NUL.
  std::string text(const char* name) const;
  /// A number that travels as text, such as a public id; -1 when the text is no number.
  int decimal(const char* name) const;
  Fields nested(const char* name) const { return Fields(members_[name]); }

 private:
  Json::Value members_;
};

/// The value of a text of decimal digits, or -1.
int decimal_value(std::string_view text);

}  // namespace heartroom::server
