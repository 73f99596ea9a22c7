#include "server/wire/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace heartroom::server {

Json::Value with(Json::Value base, std::initializer_list<Member> members) {
  for (const Member& member : members) base[member.name] = member.value;
  return base;
}

Json::Value object(std::initializer_list<Member> members) {
  return with(Json::objectValue, members);
}

std::optional<Json::Value> parse_json(std::string_view text) {
  constexpr int kDeepestNesting = 16;
  Json::CharReaderBuilder builder;
  builder["failIfExtra"] = true;
  builder["stackLimit"] = kDeepestNesting;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  try {
    Json::Value value;
    if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    return std::nullopt;
  } catch (const Json::Exception&) {
    return std::nullopt;
  }
}

std::string json_text(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

}  // namespace heartroom::server
