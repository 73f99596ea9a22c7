/*
 * Wraps parsed JSON so that callers can read without checking first: each accessor tests the type
 * and falls back to a null node, zero or an empty result. Nodes reached from a document point at a
 * value inside it but share ownership of the whole, so a child outlives the node it came from.
 */
#include "utils/JsonNode.h"

#include <json/json.h>

#include <limits>

namespace heartroom {
namespace {

// The library's isInt also accepts a real without a fraction, so the stored type decides: 3 is
// whole here, 3.0 is not.
bool is_whole_number(const Json::Value& value) {
  return value.type() == Json::intValue || value.type() == Json::uintValue;
}

/// The value as a number of type T, or 0 when it is no number or lies outside T's range.
template <typename T>
T number_within(const Json::Value& value) {
  if (!value.isNumeric() && !value.isBool()) return 0;
  const double number = value.asDouble();
  // Tested before the cast, because casting a number that does not fit is undefined. For int, -2.9
  // gives -2 and 3000000000 gives 0.
  const bool fits =
      number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
  return fits ? static_cast<T>(number) : 0;
}

}  // namespace

// Points at the library's static null without owning it, so value_ can be dereferenced in a
// default node too.
JsonNode::JsonNode() : value_(std::shared_ptr<void>(), &Json::Value::nullSingleton()) {}

JsonNode::JsonNode(Json::Value value) : value_(std::make_shared<Json::Value>(std::move(value))) {}

std::optional<JsonNode> JsonNode::parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
  } catch (const Json::Exception&) {
    // The reader reports a document that is nested too deeply by throwing.
    return std::nullopt;
  }
  return JsonNode(std::move(root));
}

bool JsonNode::is_null() const { return value_->isNull(); }
bool JsonNode::is_object() const { return value_->isObject(); }
bool JsonNode::is_array() const { return value_->isArray(); }
bool JsonNode::is_int() const { return is_whole_number(*value_) && value_->isInt(); }

JsonNode JsonNode::operator[](std::string_view name) const {
  if (!is_object()) return {};
  const Json::Value* member = value_->find(name.data(), name.data() + name.size());
  // A missing member and one that is null look the same to the caller.
  return member ? JsonNode(*this, *member) : JsonNode();
}

JsonNode JsonNode::at(std::size_t index) const {
  if (!is_array() || index >= value_->size()) return {};
  return {*this, (*value_)[static_cast<Json::ArrayIndex>(index)]};
}

std::vector<JsonNode> JsonNode::elements() const {
  std::vector<JsonNode> found;
  if (!is_array()) return found;
  for (const Json::Value& element : *value_) found.push_back({*this, element});
  return found;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::members() const {
  std::vector<std::pair<std::string, JsonNode>> found;
  if (!is_object()) return found;
  for (auto member = value_->begin(); member != value_->end(); ++member) {
    if (!member->isNull()) found.emplace_back(member.name(), JsonNode(*this, *member));
  }
  return found;
}

int JsonNode::as_int() const { return number_within<int>(*value_); }

std::uint32_t JsonNode::as_unsigned() const {
  // Whole numbers wrap instead of reading as 0: 4294967297 gives 1 and -1 gives 4294967295.
  // Fractions and booleans fall through to the range check.
  if (value_->isUInt64()) return static_cast<std::uint32_t>(value_->asUInt64());
  if (value_->isInt64()) return static_cast<std::uint32_t>(value_->asInt64());
  return number_within<std::uint32_t>(*value_);
}

float JsonNode::as_float() const { return number_within<float>(*value_); }

// Read as a double so that 0.5 still counts as true; a text, even "true", is false.
bool JsonNode::as_bool() const { return number_within<double>(*value_) != 0; }

std::string JsonNode::as_text() const {
  return value_->isString() || is_whole_number(*value_) ? value_->asString() : std::string();
}

std::vector<int> JsonNode::as_ints() const {
  std::vector<int> numbers;
  // Elements that are no numbers become 0 instead of being dropped, so positions match the
  // array's.
  for (const JsonNode& element : elements()) numbers.push_back(element.as_int());
  return numbers;
}

std::vector<std::string> JsonNode::as_texts() const {
  std::vector<std::string> texts;
  for (const JsonNode& element : elements()) texts.push_back(element.as_text());
  return texts;
}

std::string compact_json(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value) + '\n';
}

}  // namespace heartroom
