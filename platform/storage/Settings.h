#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace stage {

/// Small values kept on this device. A write can be read at once; it reaches the disk at the next
/// `flush`, and at the latest when the application ends.
class Settings {
 public:
  Settings();
  ~Settings();

  bool get_bool(std::string_view key, bool fallback = false) const;
  int get_int(std::string_view key, int fallback = 0) const;
  std::string get_text(std::string_view key, const std::string& fallback = "") const;
  /// Takes a flag, an integer or a text.
  void set(std::string_view key, Value value);
  /// Costs nothing when nothing changed.
  void flush();

 private:
  std::string path_;
  Value values_;
  bool changed_ = false;
};

Settings& settings();

}  // namespace stage
