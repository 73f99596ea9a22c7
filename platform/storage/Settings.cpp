/*
 * Loads a saved dictionary once, at construction, and answers reads from that copy in memory.
 * Setting a value only marks the copy as changed, until a flush or the destructor saves it.
 */
#include "platform/storage/Settings.h"

#include "platform/base/shared.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"

namespace stage {

// The path is declared before the values, so it is ready when they are read from it.
Settings::Settings()
    : path_(writable_path("settings.plist")), values_(read_saved_dictionary(path_)) {}

Settings::~Settings() { flush(); }

bool Settings::get_bool(std::string_view key, bool fallback) const {
  return values_.contains(key) ? values_[key].as_bool() : fallback;
}

int Settings::get_int(std::string_view key, int fallback) const {
  return values_.contains(key) ? values_[key].as_int() : fallback;
}

std::string Settings::get_text(std::string_view key, const std::string& fallback) const {
  return values_.contains(key) ? values_[key].as_text() : fallback;
}

void Settings::set(std::string_view key, Value value) {
  changed_ |= values_[key] != value;
  values_.set(key, std::move(value));
}

void Settings::flush() {
  // A failed write leaves the flag set, so the next flush tries again.
  if (changed_) changed_ = !write_property_list(path_, values_);
}

Settings& settings() { return shared<Settings>(); }

}  // namespace stage
