#pragma once

#include "utils/prelude.h"

// The pieces that the fields of the profile form share. Each field is added at the origin of the
// form's board, starts out with the stored profile, and writes to a save only what is filled in.
namespace heartroom {

inline constexpr int kProfileControlsPriority = -259;
inline constexpr char kProfileRow[] = "pic/information/data_body.png";
inline constexpr float kProfileRowX = 250;
inline constexpr float kProfileTextSize = 32;

inline bool is_filled(const Label& shown) { return !shown.text().empty() && shown.text() != "0"; }

/// One of the lists in the packaged table of profile choices.
std::vector<std::string> profile_choices(const char* list);
/// The entry with that number, counted from 1; empty when the list has none.
std::string profile_choice(const char* list, int number);

/// Adds a tag that names a field.
void add_name_tag(Node& parent, const char* name, Point place);
/// Adds a tag that shows a value, and returns its empty label.
Label* add_value_tag(Node& parent, Point place);
/// Names a row on a tag at its left end.
void name_row(Node& row, const char* name);

/// A dot that stays filled while it is chosen.
class ChoiceDot : public MenuItem {
 public:
  explicit ChoiceDot(Tapped tapped);

  bool is_chosen() const { return chosen_; }
  void set_chosen(bool chosen);

 private:
  bool chosen_ = false;
};

}  // namespace heartroom
