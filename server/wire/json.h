#pragma once

#include <json/value.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace heartroom::server {

/// A number, text or enumerator as a JSON value.
template <typename T>
Json::Value to_json(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else {
    return value;
  }
}

/// One member in a call of `object` or `with`, which takes its value away.
struct Member {
  template <typename T>
  Member(const char* name, const T& value) : name(name), value(to_json(value)) {}
  Member(const char* name, Json::Value value) : name(name), value(std::move(value)) {}

  const char* name;
  /// Moved out of the list, whose members are const.
  mutable Json::Value value;
};

/// `base` with more members. Each list of members can be given once only.
Json::Value with(Json::Value base, std::initializer_list<Member> members);
Json::Value object(std::initializer_list<Member> members = {});

template <typename Range>
Json::Value array_of(const Range& values) {
  Json::Value array(Json::arrayValue);
  for (const auto& value : values) array.append(value);
  return array;
}

std::optional<Json::Value> parse_json(std::string_view text);
std::string json_text(const Json::Value& value);

}  // namespace heartroom::server
