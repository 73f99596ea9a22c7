#include "server/wire/Fields.h"

#include <utf8.h>

#include <charconv>

#include "server/wire/Status.h"

namespace heartroom::server {
namespace {

int checked_integer(const Json::Value& value, int least, int most) {
  require(value.isInt() && value.asInt() >= least && value.asInt() <= most, Status::kBadRequest);
  return value.asInt();
}

}  // namespace

Fields::Fields(Json::Value members) : members_(std::move(members)) {
  require(members_.isObject() || members_.isNull(), Status::kBadRequest);
}

int Fields::integer(const char* name, int least, int most) const {
  return checked_integer(members_[name], least, most);
}

std::vector<int> Fields::integers(const char* name, int least, int most) const {
  require(members_[name].isArray(), Status::kBadRequest);
  std::vector<int> values;
  for (const auto& value : members_[name]) values.push_back(checked_integer(value, least, most));
  return values;
}

bool Fields::flag(const char* name) const {
  require(members_[name].isBool(), Status::kBadRequest);
  return members_[name].asBool();
}

std::string Fields::text(const char* name) const {
  require(members_[name].isString(), Status::kBadRequest);
  std::string text = members_[name].asString();
  require(utf8::is_valid(text.begin(), text.end()) && text.find('\0') == std::string::npos,
          Status::kBadRequest);
  return text;
}

int Fields::decimal(const char* name) const { return decimal_value(text(name)); }

int decimal_value(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && value >= 0 ? value : -1;
}

}  // namespace heartroom::server
