/*
 * Builds JSON values and turns them into text and back. Reading and writing each use one set of
 * settings, made on the first call and shared by later ones.
 */
#include "server/wire/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace heartroom::server {

Json::Value with(Json::Value base, std::initializer_list<Member> members) {
  // A name already in `base` is overwritten, and of two members with the same name the later wins.
  for (const Member& member : members) base[member.name] = std::move(member.value);
  return base;
}

Json::Value object(std::initializer_list<Member> members) {
  return with(Json::objectValue, members);
}

std::optional<Json::Value> parse_json(std::string_view text) {
  static const Json::CharReaderBuilder builder = [] {
    constexpr int kDeepestNesting = 16;
    Json::CharReaderBuilder settings;
    settings["failIfExtra"] = true;
    settings["stackLimit"] = kDeepestNesting;
    return settings;
  }();
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  // Nesting past the stack limit throws, while other bad text returns false; both end as nullopt.
  try {
    Json::Value value;
    if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    return std::nullopt;
  } catch (const Json::Exception&) {
    return std::nullopt;
  }
}

std::string json_text(const Json::Value& value) {
  static const Json::StreamWriterBuilder builder = [] {
    Json::StreamWriterBuilder settings;
    settings["indentation"] = "";
    settings["emitUTF8"] = true;
    return settings;
  }();
  return Json::writeString(builder, value);
}

}  // namespace heartroom::server
