/*
 * Implements the sections of the profile form, each a node that fills itself from the stored
 * profile in its constructor. Those that can be saved copy their answers into a shared ProfileForm
 * in write_to and leave unanswered entries unset. The two text sections also act as delegates of
 * their text fields: closing the keyboard is what checks a birthday or trims a description. Their
 * finish_typing must therefore run before write_to, or the form may pick up text that has not been
 * through that step.
 */
#include "entry/profile/profile_fields.h"

#include <algorithm>
#include <ctime>

#include "core/LYJNIManager.h"
#include "entry/captioned_button.h"
#include "widgets/GWMessageBox.h"
#include "widgets/LYDropDownList.h"

namespace heartroom {
namespace {

/// The middle of the rows, across the board.
constexpr float kRowX = 250;

// Stored years below this count as no birthday, and the placeholder stays visible.
constexpr int kEarliestShownYear = 1001;
constexpr int kOldestShownAge = 85;
constexpr std::size_t kBirthdayDigits = 8;

constexpr int kMarried = 1;
constexpr int kUnmarried = 2;

constexpr int kIdealTypes = 8;
constexpr int kIdealTypesPerRow = 4;
// Added to a type's number to make its dot's tag, so the eight dots have tags 1001 to 1008 and a
// tapped dot gives its number back by subtraction.
constexpr int kIdealTypeTags = 1000;

constexpr Point kDescriptionPlate{kRowX, 116};
constexpr Rect kDescriptionBox{40, 35, 430, 160};
constexpr std::size_t kMostDescriptionBytes = 100;
// Higher than the depth of 4 that the form gives its drop-down lists, so the description covers
// them while it is being written.
constexpr int kRaisedDepth = 10;

// tm_year counts from 1900, so 124 stands for 2024. The year follows the device's local time zone.
int this_year() {
  const std::time_t now = wall_time();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

// A "0" counts as unfilled because a number label shows it when there is no value to give.
bool is_filled(const Label& shown) { return !shown.text().empty() && shown.text() != "0"; }

}  // namespace

PhotoField::PhotoField() {
  Sprite* frame = add(Sprite::create("pic/information/head_bg.png"), {.at = {102, 855}});
  photo_ = frame->add(Sprite::create("pic/login/l_quick_login.png"),
                      {.at = frame->size().centre(), .scale = 0.76f});

  constexpr char kButton[] = "pic/information/head";
  Menu* menu = add(Menu::at_origin(kProfileControlsPriority));
  menu->add(picture_button("pic/information/scale"), {.at = {138, 818}});
  menu->add(captioned_button(kButton, "拍照上傳", 30, method(&PhotoField::takePhoto)),
            {.at = {274, 883}});
  menu->add(captioned_button(kButton, "手機上傳", 30, method(&PhotoField::choosePhoto)),
            {.at = {274, 826}});
}

void PhotoField::takePhoto() {
  log_line("take photoes.");
  ask_host(LYJNIManager::kCamera);
}

void PhotoField::choosePhoto() {
  log_line("choose photoes.");
  ask_host(LYJNIManager::kGallery);
}

// The host answers later and makes no call back into this node, so the field checks for the answer
// every frame.
void PhotoField::ask_host(int mode) {
  LYJNIManager::Java_takePhoto(mode);
  every_frame(&PhotoField::look_for_photo);
}

void PhotoField::look_for_photo() {
  if (!LYJNIManager::getpathStatus()) return;
  // Polling stops at the first answer. The flag is lowered as well, or the next request would at
  // once find this old one.
  cancel(&PhotoField::look_for_photo);
  LYJNIManager::setpathStatus(false);
  const std::string path = LYJNIManager::getPhotoPath();
  log_line("path: %s", path.c_str());
  if (const Frame photo = picture(path)) {
    photo_->set_frame(photo);
    photo_->set_scale(1);
  }
}

struct MeasureFields::Row {
  const char* name;
  const char* list;
  const char* unit;
  float top;
  /// An upper list opens over the lower ones.
  int depth;
};

// Runs in the members' declaration order. The depths 6, 5 and 4 descend with the rows, so an open
// list is drawn over those below it.
MeasureFields::MeasureFields(const Profile& stored)
    : area_(add_row({"地區", "city", "", 770, 6}, stored.area)),
      height_(add_row({"身高", "height", "CM", 700, 5}, stored.height)),
      weight_(add_row({"體重", "weight", "KG", 640, 4}, stored.weight)) {}

LYDropDownList* MeasureFields::add_row(const Row& row, int stored_choice) {
  LYDropDownList* list = add(make<LYDropDownList>(kProfileRow, profile_choices(row.list), true),
                             {.at = {kRowX, row.top}, .z = row.depth, .anchor = kTopCentre});
  name_row(*list, row.name);
  list->add(ui_label(row.unit, kProfileTextSize, kYellow),
            {.at = {340, 23}, .anchor = kMiddleRight});
  // The number counts from 1. One that the list does not have gives an empty text, and nothing is
  // then preselected.
  if (const std::string choice = profile_choice(row.list, stored_choice); !choice.empty()) {
    list->setContent(choice, stored_choice);
  }
  return list;
}

void MeasureFields::write_to(ProfileForm& form) const {
  // The three entries are independent: an unfilled list leaves just its own unset. The area is the
  // one written as text.
  if (is_filled(*area_->getContent())) form.area = format("%d", area_->choice_number());
  if (is_filled(*height_->getContent())) form.height = height_->choice_number();
  if (is_filled(*weight_->getContent())) form.weight = weight_->choice_number();
}

BirthdayField::BirthdayField(const Profile& stored) {
  add_text_field();
  add_name_tag(*this, "年齡", {85, 500});
  age_ = add_value_tag(*this, {180, 500});
  add_name_tag(*this, "星座", {320, 500});
  star_sign_ = add_value_tag(*this, {415, 500});

  if (stored.year >= kEarliestShownYear) {
    // Kept although the text is only displayed, because write_to takes the star sign from
    // birthday_, not from its label.
    birthday_ = {stored.year, stored.month, stored.day};
    // Only shown: a birthday is saved again once it has been typed again.
    field_->set_text(format("%04d%02d%02d", stored.year, stored.month, stored.day));
  }
  // An age above 85 is shown as 0, which is_filled treats as missing, so it is not written to a
  // save either.
  show(stored.age > kOldestShownAge ? 0 : stored.age, stored.constellation);
}

void BirthdayField::add_text_field() {
  Sprite* row = add(Sprite::create(kProfileRow), {.at = {kRowX, 550}});
  name_row(*row, "生日");
  field_ = row->add(
      LYZLCursorTextField::textFieldWithPlaceHolder("如:19910101", kUiFont, kProfileTextSize),
      {.at = {230, 23}});
  field_->set_colour(kYellow);
  field_->set_placeholder_colour(kPlaceholderGrey);
  field_->setLength(kBirthdayDigits);
  field_->setOnlyNumber(true);
  field_->setRect({window_size().at(0.5, 0.78) + Point{-170, -270}, Size{330, 40}});
  // Makes the keyboard's closing call ZLDetachaction, on which both the check and finish_typing
  // rely.
  field_->setTextDelegate(this);
}

void BirthdayField::show(int age, int star_sign) {
  age_->set_text(format("%d", age));
  star_sign_->set_text(profile_choice("constellation", star_sign));
}

void BirthdayField::ZLDetachaction() {
  // The keyboard also closes when the form does, and then nothing is to be checked.
  if (!is_running() || field_->getText().empty()) return;
  // birthday_, the age and the star sign change together and only after a successful parse;
  // rejected text leaves all three as they were.
  if (const auto typed = Birthday::parse(field_->getText(), this_year())) {
    birthday_ = *typed;
    show(birthday_.age_in(this_year()), birthday_.star_sign());
    return;
  }
  // Clears the typed text as well as the displayed one. finish_typing recognises a rejection by
  // the typed text having changed.
  field_->setText("");
  field_->set_text("");
  GWMessageBox::show("生日輸入有誤,請重新輸入!");
}

// Closing the keyboard runs the check, which empties the text if it is rejected. So text that is
// the same before and after was accepted, and an empty field passes too, since "" equals "".
bool BirthdayField::finish_typing() {
  const std::string typed = field_->getText();
  field_->closeIME();
  return field_->getText() == typed;
}

void BirthdayField::write_to(ProfileForm& form) const {
  // A stored birthday that was merely displayed leaves the typed text empty and is not sent. The
  // date goes out with dashes: 1991, 1, 1 becomes "1991-01-01".
  if (!field_->getText().empty()) {
    form.birthday = format("%d-%02d-%02d", birthday_.year, birthday_.month, birthday_.day);
  }
  // The age is read back from its label, so what is sent is what the player sees.
  if (is_filled(*age_)) form.age = to_int(age_->text());
  if (is_filled(*star_sign_)) form.constellation = birthday_.star_sign();
}

MarriageField::MarriageField(const Profile& stored) {
  Sprite* row = add(Sprite::create(kProfileRow), {.at = {kRowX, 440}});
  name_row(*row, "婚姻");
  row->add(ui_label(profile_choice("married", kMarried), kProfileTextSize),
           {.at = {200, row->height() / 2}});
  row->add(ui_label(profile_choice("married", kUnmarried), kProfileTextSize),
           {.at = {320, row->height() / 2}});

  Menu* menu = row->add(Menu::at_origin(kProfileControlsPriority), {.at = {240, 23}});
  married_ = menu->add(make<ChoiceDot>(method(&MarriageField::marriedCallback)));
  unmarried_ = menu->add(make<ChoiceDot>(method(&MarriageField::unmarriedCallback)));
  menu->align_in_row(30);
  // The stored answer is applied as if tapped, which needs both dots in place. Any other value
  // leaves both empty.
  if (stored.married == kMarried) marriedCallback();
  if (stored.married == kUnmarried) unmarriedCallback();
}

// Sets both dots, since nothing else keeps them exclusive. Tapping the chosen dot again leaves it
// chosen.
void MarriageField::marriedCallback() {
  log_line("married");
  married_->set_chosen(true);
  unmarried_->set_chosen(false);
}

void MarriageField::unmarriedCallback() {
  log_line("unmarried");
  married_->set_chosen(false);
  unmarried_->set_chosen(true);
}

void MarriageField::write_to(ProfileForm& form) const {
  if (married_->is_chosen()) form.marriage = kMarried;
  if (unmarried_->is_chosen()) form.marriage = kUnmarried;
}

IdealTypeField::IdealTypeField(const Profile& stored) {
  add(ui_label("我的理想類型是", 30), {.at = {126, 390}});
  Menu* menu = add(Menu::at_origin(kProfileControlsPriority));
  for (int i = 0; i < kIdealTypes; ++i) {
    // Four to a row, 120 apart, with the second row 60 lower. For i = 5 the step is {120, -60},
    // which puts the dot of type 6 at {185, 285} with tag 1006.
    const Point step{120 * (i % kIdealTypesPerRow), -60 * (i / kIdealTypesPerRow)};
    menu->add(make<ChoiceDot>(method(&IdealTypeField::checkBoxCallback)),
              {.at = Point{65, 345} + step, .tag = kIdealTypeTags + i + 1});
    add(ui_label(profile_choice("ideal", i + 1), kProfileTextSize),
        {.at = Point{42, 345} + step, .anchor = kMiddleLeft});
  }
  for (const int number : stored.hobbys) {
    // Numbers outside 1 to 8 have no dot to look up, and repeats would break the rule that chosen_
    // holds each number once. A stored 3, 9, 3 restores only 3.
    if (number < 1 || number > kIdealTypes || hobby_exist(number)) continue;
    menu->child<ChoiceDot>(kIdealTypeTags + number)->set_chosen(true);
    chosen_.push_back(number);
  }
}

bool IdealTypeField::hobby_exist(int number) const {
  return std::ranges::count(chosen_, number) > 0;
}

void IdealTypeField::checkBoxCallback(MenuItem& box) {
  const int number = box.tag() - kIdealTypeTags;
  log_line("hobbyCount: %d, tag:%d", static_cast<int>(chosen_.size()), number);
  // A tap toggles: tapping 3, 1 and 3 again leaves just 1. A type that is chosen anew goes to the
  // end of the order.
  if (hobby_exist(number)) {
    log_line("remove tag:%d", number);
    std::erase(chosen_, number);
  } else {
    log_line("add tag:%d", number);
    chosen_.push_back(number);
  }
  // The dot is set from the list after the change, so the two cannot drift apart.
  static_cast<ChoiceDot&>(box).set_chosen(hobby_exist(number));
}

void IdealTypeField::write_to(ProfileForm& form) const {
  for (const int number : chosen_) log_line("hobby:%d", number);
  // With nothing chosen the entry stays unset instead of holding an empty list.
  if (!chosen_.empty()) form.ideal_type = chosen_;
}

DescriptionField::DescriptionField(const Profile& stored, Size board) {
  set_size(board);
  add(ui_label("個人介紹", 30), {.at = {80, 230}});
  // Added before the plate, so that it lies behind it and hides the rest of the form while the
  // player writes.
  cover_ = add(Layer::create(kWhite), {.at = board.at(0.5, 0.7) - centre(), .visible = false});
  plate_ = add(Sprite::create("pic/ui_component/liveup/ui_plat_2.png"), {.at = kDescriptionPlate});
  field_ = plate_->add(LYJYTextField::textFieldWithPlaceHolder("字數在100字以內", kUiFont, 31,
                                                               kDescriptionBox.size()),
                       {.at = kDescriptionBox.origin(), .anchor = kBottomLeft});
  field_->set_touch_priority(kProfileControlsPriority);
  field_->set_placeholder_colour(kPlaceholderGrey);
  field_->setLength(kMostDescriptionBytes);
  field_->setText(stored.personal_desc);
  field_->setDelegate1(this);
}

// Raises the whole section, not just the plate, so that the cover also comes above the other
// sections.
void DescriptionField::Attachaction() {
  cover_->set_visible(true);
  set_z(kRaisedDepth);
  slide_plate_to({width() / 2, window_size().height * 0.6});
}

void DescriptionField::Detachaction() {
  // The trim comes before the running check, so the length limit holds even when the keyboard
  // closes along with the form. Only the visual reset is skipped then.
  field_->setText(std::string(cut_to_bytes(field_->getText(), kMostDescriptionBytes)));
  if (!is_running()) return;
  cover_->set_visible(false);
  set_z(0);
  slide_plate_to(kDescriptionPlate);
}

void DescriptionField::slide_plate_to(Point place) {
  // The keyboard may open and close within 0.18 seconds; without this, two moves would pull the
  // plate to different places.
  plate_->stop_actions();
  plate_->run(move_to(0.18f, place));
}

void DescriptionField::write_to(ProfileForm& form) const {
  if (!field_->getText().empty()) form.personal_desc = field_->getText();
}

}  // namespace heartroom
