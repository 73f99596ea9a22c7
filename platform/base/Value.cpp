/*
 * Every kind of value shares one set of fields: flags and numbers use `number_`, texts use
 * `text_`, arrays and dictionaries use `items_`. A dictionary pairs `keys_[i]` with `items_[i]`,
 * so `set` must grow both together. Readers branch on `kind_` and fall back to zero, empty text or
 * the shared `kAbsent`, so chained lookups need no checks in between.
 */
#include "platform/base/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/base/text.h"

namespace stage {
namespace {

// Lookups return references, so a miss needs an object that outlives the call.
const Value kAbsent;

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : kind_(Kind::kFlag), number_(flag) {}
Value::Value(int integer) : kind_(Kind::kInteger), number_(integer) {}
Value::Value(double real) : kind_(Kind::kReal), number_(real) {}
Value::Value(std::string text) : kind_(Kind::kText), text_(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Written out because clang 14 crashes on the defaulted comparison of a recursive type.
bool Value::operator==(const Value& other) const {
  // Kinds must match, so integer 1 differs from real 1.0, and so do dictionaries filled in a
  // different order.
  return kind_ == other.kind_ && number_ == other.number_ && text_ == other.text_ &&
         keys_ == other.keys_ && items_ == other.items_;
}

Value Value::array(std::vector<Value> items) {
  Value array;
  array.kind_ = Kind::kArray;
  array.items_ = std::move(items);
  return array;
}

Value Value::dictionary(const std::vector<std::pair<std::string, Value>>& entries) {
  Value dictionary;
  dictionary.kind_ = Kind::kDictionary;
  for (const auto& [key, value] : entries) dictionary.set(key, value);
  return dictionary;
}

bool Value::as_bool() const { return kind_ == Kind::kText ? to_bool(text_) : number_ != 0; }

int Value::as_int() const {
  if (kind_ == Kind::kText) return to_int(text_);
  // Converting an out-of-range double to int is undefined, hence the clamp. NaN would pass through
  // it and is caught first. Fractions are dropped: 2.9 gives 2.
  return std::isnan(number_) ? 0 : static_cast<int>(std::clamp<double>(number_, INT_MIN, INT_MAX));
}

double Value::as_real() const {
  return kind_ == Kind::kText ? std::strtod(text_.c_str(), nullptr) : number_;
}

std::string Value::as_text() const {
  switch (kind_) {
    case Kind::kFlag:
      return as_bool() ? "true" : "false";
    case Kind::kInteger:
      return std::to_string(as_int());
    case Kind::kReal:
      // Keeps six significant digits at most: 1234567.0 reads as 1.23457e+06.
      return format("%g", number_);
    default:
      return text_;
  }
}

const Value& Value::at(std::size_t index) const { return index < size() ? items_[index] : kAbsent; }

const Value& Value::operator[](std::string_view key) const {
  // A missing key gets position `keys_.size()`, which equals `size()` in a dictionary, so `at`
  // returns `kAbsent`.
  return is_dictionary() ? at(position_of(key)) : kAbsent;
}

const Value& Value::operator[](int key) const { return (*this)[std::to_string(key)]; }

bool Value::contains(std::string_view key) const { return position_of(key) < keys_.size(); }

void Value::set(std::string_view key, Value value) {
  // Whatever the value held before is dropped here.
  if (!is_dictionary()) *this = dictionary();
  if (contains(key)) {
    items_[position_of(key)] = std::move(value);
  } else {
    keys_.emplace_back(key);
    items_.push_back(std::move(value));
  }
}

void Value::set(int key, Value value) { set(std::to_string(key), std::move(value)); }

void Value::append(Value value) {
  if (!is_array()) *this = array();
  items_.push_back(std::move(value));
}

std::size_t Value::position_of(std::string_view key) const {
  return std::find(keys_.begin(), keys_.end(), key) - keys_.begin();
}

}  // namespace stage
