/*
 * Supplies the lists, tags and dots that the profile sections are built from. Choices come by name
 * from a packaged table and are addressed by numbers from 1, the same numbers that the profile
 * stores.
 */
#include "entry/profile/profile_parts.h"

#include "utils/TKResourceLoader.h"

namespace heartroom {
namespace {

constexpr Colour kNameColour{9, 220, 213};
constexpr Point kRowNamePlace{43, 23};
constexpr char kFilledDot[] = "pic/daily/r_dot_selected.png";

// Returns the label, not the tag around it, so that a caller can change the text later.
Label* add_tag(Node& parent, const char* text, Colour colour, Point place) {
  Sprite* tag = parent.add(Sprite::create("pic/information/data_head.png"), {.at = place});
  return tag->add(ui_label(text, kProfileTextSize, colour), {.at = tag->size().centre()});
}

}  // namespace

std::vector<std::string> profile_choices(const char* list) {
  return packaged_json("config/register_config")[list].as_texts();
}

std::string profile_choice(const char* list, int number) {
  const std::vector<std::string> choices = profile_choices(list);
  // Number 3 reads choices[2]; 0, negative numbers and those past the end give an empty text.
  return number >= 1 && number <= std::ssize(choices) ? choices[number - 1] : "";
}

void add_name_tag(Node& parent, const char* name, Point place) {
  add_tag(parent, name, kNameColour, place);
}

Label* add_value_tag(Node& parent, Point place) { return add_tag(parent, "", kYellow, place); }

// The place is relative to the row, so a row of any kind gets its name at the same spot.
void name_row(Node& row, const char* name) { add_name_tag(row, name, kRowNamePlace); }

ChoiceDot::ChoiceDot(Tapped tapped) {
  set_chosen(false);
  set_selected_look(Sprite::create(kFilledDot));
  set_handler(std::move(tapped));
}

// Only the normal look depends on the state; the selected look is the filled dot in both.
void ChoiceDot::set_chosen(bool chosen) {
  chosen_ = chosen;
  set_normal_look(Sprite::create(chosen ? kFilledDot : "pic/daily/r_dot_normal.png"));
}

}  // namespace heartroom
