#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

/// Loosely typed data: nothing, a flag, a number, a text, an array or a dictionary.
///
/// Reading never fails: what is absent or of another kind reads as nothing, 0, false or "".
/// Dictionaries keep their order of insertion; an integer key is the same as its decimal text.
class Value {
 public:
  enum class Kind { kNothing, kFlag, kInteger, kReal, kText, kArray, kDictionary };

  Value();
  Value(bool flag);
  Value(int integer);
  Value(double real);
  Value(std::string text);
  Value(const char* text);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();
  static Value array(std::vector<Value> items = {});
  static Value dictionary(const std::vector<std::pair<std::string, Value>>& entries = {});

  Kind kind() const { return kind_; }
  bool is_nothing() const { return kind_ == Kind::kNothing; }
  bool is_array() const { return kind_ == Kind::kArray; }
  bool is_dictionary() const { return kind_ == Kind::kDictionary; }

  /// Flags, numbers and texts convert into one another.
  bool as_bool() const;
  int as_int() const;
  double as_real() const;
  std::string as_text() const;

  /// The elements of an array, or the values of a dictionary in the order of `keys()`.
  const std::vector<Value>& items() const { return items_; }
  const std::vector<std::string>& keys() const { return keys_; }
  std::size_t size() const { return items_.size(); }

  /// The item at a position.
  const Value& at(std::size_t index) const;
  /// The value under a key.
  const Value& operator[](std::string_view key) const;
  const Value& operator[](int key) const;
  bool contains(std::string_view key) const;

  /// These turn a value of any other kind into a dictionary or an array first.
  void set(std::string_view key, Value value);
  void set(int key, Value value);
  void append(Value value);

  bool operator==(const Value&) const;

 private:
  std::size_t position_of(std::string_view key) const;

  Kind kind_ = Kind::kNothing;
  double number_ = 0;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<Value> items_;
};

}  // namespace stage
