/*
 * Keeps the list of alarms in memory and moves it to and from a property list. Loading prefers the
 * player's saved copy and falls back to the packaged one, and each entry becomes one item. Changes
 * to the items reach the disk only through saveToFile, which has to use the name that create loads
 * for them to be found again.
 */
#include "core/LYLocalNotif.h"

#include "platform/storage/files.h"
#include "platform/storage/property_list.h"

namespace heartroom {
namespace {

constexpr char kPackagedAlarms[] = "config/clock.plist";

/// A saved list that turns out to be damaged is set aside, and the packaged one takes its place.
Value read_alarms(const std::string& saved_path) {
  if (file_exists(saved_path)) {
    log_line("config file -- %s", saved_path.c_str());
    Value saved = read_saved_dictionary(saved_path);
    // The second look at the path is how damage is noticed: a bad file has been moved away by the
    // read, so it no longer exists here.
    if (file_exists(saved_path)) return saved;
  }
  log_line("config file -- %s", find_file(kPackagedAlarms).c_str());
  return read_property_list(kPackagedAlarms);
}

}  // namespace

void LYLocalNotifItem::configWithDict(const Value& entry) {
  // An entry of another kind leaves the item with its initial values, but the item still takes its
  // place in the list.
  if (!entry.is_dictionary()) return;
  index_ = entry["index"].as_int();
  enable_ = entry["enable"].as_bool();
  pet_ = entry["pet"].as_int();
  week_ = entry["week"].items();
  hour_ = entry["hour"].as_int();
  minute_ = entry["minu"].as_int();
  title_ = entry["title"].as_text();
  alert_body_ = entry["alertbody"].as_text();
  sound_ = entry["sound"].as_text();
  log_line("setSound: %s", sound_.c_str());
}

Value LYLocalNotifItem::serialization() const {
  // Numbers and the flag are written as text, which configWithDict turns back with as_int and
  // as_bool. The week list goes out just as it was read.
  return Value::dictionary({{"index", std::to_string(index_)},
                            {"enable", enable_ ? "1" : "0"},
                            {"pet", std::to_string(pet_)},
                            {"week", Value::array(week_)},
                            {"hour", std::to_string(hour_)},
                            {"minu", std::to_string(minute_)},
                            {"title", title_},
                            {"alertbody", alert_body_},
                            {"sound", sound_}});
}

void LYLocalNotifItem::description() const {
  log_line("------------LYLocalNotifItem::description()-------------");
  log_line("index: %d", index_);
  log_line("pet: %d", pet_);
  log_line("enable: %d", enable_);
  for (int day = 0; day < std::ssize(week_); ++day) {
    log_line("week %d: %d", day, week_[day].as_int());
  }
  log_line("hour: %d", hour_);
  log_line("minute: %d", minute_);
  log_line("title: %s", title_.c_str());
  log_line("alertbody: %s", alert_body_.c_str());
  log_line("sound: %s", sound_.c_str());
  log_line("------------LYLocalNotifItem::end-------------");
}

Ref<LYLocalNotif> LYLocalNotif::create() {
  Ref<LYLocalNotif> alarms = make<LYLocalNotif>();
  alarms->configItemsWithFile(kAlarmFile);
  return alarms;
}

void LYLocalNotif::configItemsWithFile(const std::string& name) {
  const Value entries = read_alarms(writable_path(name));
  items_.clear();
  // Entries are looked up by the numbers 0 to size - 1, the same keys that saveToFile writes, so
  // the numbering must have no gaps.
  for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
    items_.push_back(LYLocalNotifItem::create());
    items_.back()->configWithDict(entries[index]);
  }
  for (const auto& item : items_) item->description();
}

// Rewrites the whole list, keyed by each item's position and not by its own index field.
void LYLocalNotif::saveToFile(const std::string& name) const {
  Value entries = Value::dictionary();
  for (int index = 0; index < allItemCount(); ++index) {
    entries.set(index, items_[index]->serialization());
  }
  const std::string path = writable_path(name);
  log_line("save to file: %s", path.c_str());
  write_property_list(path, entries);
}

// Gives every alarm to one companion. The sound's number is the item's position counted from 1:
// for pet 3 the second item gets audio/clocksound/clock_3_2_1.wav.
void LYLocalNotif::updateWithPet(int pet) {
  int number = 0;
  for (const auto& item : items_) {
    log_line("sound : %s", item->getSound().c_str());
    item->setPet(pet);
    item->setSound(format("audio/clocksound/clock_%d_%d_1.wav", pet, ++number));
  }
}

// Takes a position in the list, not the item's index field. Callers must be ready for null when it
// is out of range.
Ref<LYLocalNotifItem> LYLocalNotif::localNotifItemWithIndex(int index) const {
  if (index >= 0 && index < allItemCount()) return items_[index];
  log_line("LYLocalNotif::localNotifItemWithIndex(int index) -- index outoff range.~");
  return nullptr;
}

}  // namespace heartroom
