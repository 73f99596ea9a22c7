#pragma once

#include <map>
#include <string>

#include "utils/JsonNode.h"

namespace heartroom {

/// The announcements that the ticker shows.
class LYBulletin {
 public:
  /// Anything but an object leaves the old announcements.
  void init_bulletins_with_json(const JsonNode& value) {
    if (!value.is_object()) return;
    bulletins_.clear();
    for (const auto& [key, text] : value.members()) bulletins_[key] = text.as_text();
  }

  const std::map<std::string, std::string>& getBulletins() const { return bulletins_; }

 private:
  std::map<std::string, std::string> bulletins_;
};

}  // namespace heartroom
