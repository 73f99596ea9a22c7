#pragma once

#include <string>
#include <vector>

#include "core/model/Record.h"

namespace heartroom {

/// The saved alarm list, in the writable folder.
inline constexpr char kAlarmFile[] = "clock.plist";

/// One alarm clock and the companion whose voice rings it.
class LYLocalNotifItem : public Record<LYLocalNotifItem> {
 public:
  void configWithDict(const Value& entry);
  Value serialization() const;
  void description() const;

  int getIndex() const { return index_; }
  bool getEnable() const { return enable_; }
  int getPet() const { return pet_; }
  void setPet(int pet) { pet_ = pet; }
  const std::vector<Value>& getWeek() const { return week_; }
  int getHour() const { return hour_; }
  int getMinute() const { return minute_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getAlertBody() const { return alert_body_; }
  const std::string& getSound() const { return sound_; }
  void setSound(std::string sound) { sound_ = std::move(sound); }

 private:
  int index_ = 0;
  bool enable_ = false;
  int pet_ = 0;
  std::vector<Value> week_;
  int hour_ = 0;
  int minute_ = 0;
  std::string title_;
  std::string alert_body_;
  std::string sound_;
};

/// The list of alarm clocks. The game only keeps its file current; it never rings them.
class LYLocalNotif : public Object {
 public:
  /// The saved list, or the packaged one while there is none.
  static Ref<LYLocalNotif> create();

  void configItemsWithFile(const std::string& name);
  void saveToFile(const std::string& name) const;
  /// Gives every alarm the companion's voice.
  void updateWithPet(int pet);

  /// Null for a position outside the list.
  Ref<LYLocalNotifItem> localNotifItemWithIndex(int index) const;
  int allItemCount() const { return static_cast<int>(items_.size()); }

 private:
  Records<LYLocalNotifItem> items_;
};

}  // namespace heartroom
