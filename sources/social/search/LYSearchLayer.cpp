/*
 * Lays out a popup with two separate searches and sends whichever one the player starts. The id
 * row goes straight from IDCallback to the server; the three panels are gathered by conditions()
 * into a form, which send_229 turns away when nothing is filled in. The build helpers record each
 * text field in touch_areas_, and place_touch_areas turns that list into window rectangles, so it
 * has to run again after fields move or change visibility. Opening a weight or height field lifts
 * the lowest panel over what covered_ lists, and closing it puts the panel back. Either reply
 * closes the popup.
 */
#include "social/search/LYSearchLayer.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/layout.h"
#include "entry/profile/profile_parts.h"
#include "entry/top_bar/screen_edges.h"
#include "platform/ui/NineSlice.h"
#include "social/search/search_range.h"
#include "widgets/GWLoading.h"
#include "widgets/LYDropDownList.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr Colour kVeil{0, 0, 0, 200};
constexpr int kTouchPriority = -258;
constexpr int kButtonPriority = -259;
constexpr float kTextSize = 32;
constexpr char kRowPicture[] = "pic/information/data_body.png";

// Upper panels lie in front, so that an open list falls over the panel below.
constexpr int kTopPanelDepth = 10;
// One below the lifted panel's 10 and above the middle panel's 6 and the id row's 5, so the
// backdrop hides those two but not the panel being typed in.
constexpr int kBackdropDepth = 9;
constexpr int kMiddlePanelDepth = 6;
constexpr int kIdDepth = 5;
constexpr int kLowestPanelDepth = 2;

constexpr Spot kTitle{0, 0.87};
constexpr Spot kIdRow{-70, 0.76};
constexpr Spot kIdButton{212, 0.76};
constexpr Spot kSearchButton{0, 0.07};
constexpr Size kPanelSize{560, 226};
constexpr Size kPanelCorners{100, 100};
constexpr float kLinePitch = 56;
constexpr float kLiftSeconds = 0.18f;

// Along a row.
constexpr float kHeadWidth = 116;
constexpr float kNameX = 258;
constexpr float kFromX = 165;
constexpr float kTildeX = 220;
constexpr float kToX = 275;
constexpr float kUnitX = 360;
constexpr Size kIdTouchSize{400, 50};
constexpr Size kNameTouchSize{250, 40};
constexpr Size kNumberTouchSize{100, 46};

// A field takes one character more than its length.
constexpr std::size_t kTextLength = 14;
constexpr std::size_t kTwoDigits = 1;
constexpr std::size_t kThreeDigits = 2;

/// The lifted panel takes the place of the top one.
float top_panel_y() { return window_size().height * 0.6f; }
float lowest_panel_y() { return window_size().height * 0.2f + 10; }

/// Puts a row on a panel's line, from 0 at the top, and gives it its title.
Node& add_row(Node& panel, int line, const char* title, const Ref<Node>& row) {
  panel.add(row, {.at = panel.size().centre() + Point{0, kLinePitch * (1 - line)}, .z = 3 - line});
  Node* head =
      row->add(NineSlice::create("pic/information/data_head.png"), {.anchor = kBottomLeft});
  head->set_size({kHeadWidth, head->height()});
  head->add(ui_label(title, kTextSize), {.at = head->size().centre()});
  return *row;
}

// Choice 0 stands for no choice and leaves the condition out of the form. Other numbers pass
// through unchanged.
std::optional<int> choice_of(const LYDropDownList& list) {
  return list.choice_number() == 0 ? std::nullopt : std::optional(list.choice_number());
}

void send_229(const SearchForm& form) {
  // The check comes before the loading sign, which would otherwise go up with no request behind
  // it.
  if (form.empty()) {
    GWMessageBox::show("輸入內容是空的,請重新輸入!");
    return;
  }
  GWLoading::showLoading();
  net().http_229_search(user_id(), form);
}

}  // namespace

LYSearchLayer::LYSearchLayer() : SocialPopup(kVeil, kTouchPriority) { initView(); }

void LYSearchLayer::on_enter() {
  // The build steps have only recorded the fields and their sizes; without this call no field
  // would have a touch rectangle until the lowest panel had moved.
  place_touch_areas();
  on_reply(Command::kFindPlayer, [this] { close(); });
  on_reply(Command::kSearch, [this] { close(); });
}

void LYSearchLayer::initView() {
  add(Sprite::create("pic/information/search_title.png"), {.at = kTitle});
  add_id_search();
  add_conditions();
  add_buttons();
  // The panel's height is 0.6 of the window and the centre is at half, so the backdrop sits a
  // tenth of the window up, its middle level with the lifted panel. It stays hidden until
  // move_lowest_panel shows it.
  backdrop_ = add(Layer::create(kWhite),
                  {.at = {0, top_panel_y() - centre().y}, .z = kBackdropDepth, .visible = false});
}

void LYSearchLayer::add_id_search() {
  // An empty node that groups the id row with its button, so that one entry in covered_ hides
  // both.
  Node* area = covered_.emplace_back(add(Node::create(), {.z = kIdDepth}));
  Node* row = area->add(Sprite::create(kRowPicture), {.at = kIdRow});
  id_ = add_field(*row, row->size().centre(), "請輸入欲搜索的ID", kIdTouchSize, kTextLength);
  // The style is copied, changed and set back whole, which keeps the font settings the field was
  // made with.
  TextStyle outlined = id_->style();
  outlined.outline = 0.4f;
  outlined.outline_colour = kWhite;
  id_->set_style(outlined);
  // This enlarges the picture of the text alone: place_touch_areas uses the recorded 400 by 50
  // without scaling it.
  id_->set_scale(1.1f);
  area->add(Menu::at_origin(kButtonPriority))
      ->add(picture_button("pic/haoyou/hy_sousuo", method(&LYSearchLayer::IDCallback)),
            {.at = kIdButton, .scale = 1.3f});
}

void LYSearchLayer::add_conditions() {
  Node& top = add_panel(top_panel_y(), kTopPanelDepth);
  Node& name_row = add_row(top, 0, "姓名", Sprite::create(kRowPicture));
  name_ = add_field(name_row, {kNameX, name_row.height() / 2}, "", kNameTouchSize, kTextLength);
  gender_ = add_list(top, 1, "性別", "gender");
  married_ = add_list(top, 2, "婚姻", "married");

  // Halfway between the other two: in a window 960 high the panels are centred at 576, 389 and
  // 202.
  Node& middle = add_panel((top_panel_y() + lowest_panel_y()) / 2, kMiddlePanelDepth);
  area_ = add_list(middle, 0, "地區", "city");
  age_ = add_range(middle, 1, "年齡", kTwoDigits, "");
  constellation_ = add_list(middle, 2, "星座", "constellation");
  // With the id row added earlier, this completes what the lift hides. The lowest panel must stay
  // out of the list, or it would vanish as it rises.
  covered_.insert(covered_.end(), {&top, &middle});

  lowest_panel_ = &add_panel(lowest_panel_y(), kLowestPanelDepth);
  ideal_ = add_list(*lowest_panel_, 0, "理想型", "ideal");
  weight_ = add_range(*lowest_panel_, 1, "體重", kThreeDigits, "KG");
  height_ = add_range(*lowest_panel_, 2, "身高", kThreeDigits, "CM");
  // These four are the fields on the panel that moves. The id, name and age fields get no delegate
  // here, so opening them does not lift anything.
  for (auto* field : {weight_.from, weight_.to, height_.from, height_.to}) {
    field->setTextDelegate(this);
  }
}

void LYSearchLayer::add_buttons() {
  Menu* menu = add(Menu::at_origin(kButtonPriority));
  Node* search =
      menu->add(picture_button("pic/information/head", method(&LYSearchLayer::searchCallback)),
                {.at = kSearchButton});
  search->add(ui_label("搜尋", kTextSize), {.at = search->size().at(0.5, 0.53), .z = 1});
  menu->add(back_button([this] { close(); }), {.at = back_button_place()});
}

Node& LYSearchLayer::add_panel(float y, int z) {
  const auto panel = NineSlice::create("pic/ui_component/liveup/ui_plat_1.png", kPanelSize);
  panel->set_corners(kPanelCorners);
  return *add(panel, {.at = {centre().x, y}, .z = z});
}

LYHYCursorTextField* LYSearchLayer::add_field(Node& row, Point at, const char* placeholder,
                                              Size touch_size, std::size_t length) {
  auto* field = row.add(
      LYHYCursorTextField::textFieldWithPlaceHolder(placeholder, kUiFont, kTextSize), {.at = at});
  field->set_placeholder_colour(kPlaceholderGrey);
  field->setLength(length);
  // A field missing from this list would never be given a touch rectangle by place_touch_areas.
  touch_areas_.push_back({field, touch_size});
  return field;
}

LYDropDownList* LYSearchLayer::add_list(Node& panel, int line, const char* title, const char* key) {
  const auto list = make<LYDropDownList>(kRowPicture, profile_choices(key), true);
  add_row(panel, line, title, list);
  return list;
}

LYSearchLayer::RangeFields LYSearchLayer::add_range(Node& panel, int line, const char* title,
                                                    std::size_t length, const char* unit) {
  Node& row = add_row(panel, line, title, Sprite::create(kRowPicture));
  const float y = row.height() / 2;
  const auto add_number = [&](float x) {
    // The "0" is a placeholder. search_range treats an empty lower bound and a typed "0" alike, so
    // an untouched row adds no condition.
    auto* field = add_field(row, {x, y}, "0", kNumberTouchSize, length);
    field->setOnlyNumber(true);
    return field;
  };
  row.add(ui_label("~", kTextSize), {.at = {kTildeX, y}});
  row.add(ui_label(unit, kTextSize), {.at = {kUnitX, y}});
  return {add_number(kFromX), add_number(kToX)};
}

void LYSearchLayer::HYAttachaction() { move_lowest_panel(top_panel_y(), kTopPanelDepth, true); }

void LYSearchLayer::HYDetachaction() { move_lowest_panel(lowest_panel_y(), 1, false); }

// Shared by lifting and lowering. What is covered changes at once, while the touch rectangles keep
// their former places until the slide of 0.18 seconds ends and place_touch_areas runs.
void LYSearchLayer::move_lowest_panel(float y, int z, bool lifted) {
  backdrop_->set_visible(lifted);
  for (Node* node : covered_) node->set_visible(!lifted);
  // Going straight from one field to another can start a second slide during the first. Stopping
  // the old one keeps the two from pulling the panel apart, and the new sequence brings its own
  // call to place_touch_areas.
  lowest_panel_->stop_actions();
  lowest_panel_->set_z(z);
  lowest_panel_->run(sequence(move_to(kLiftSeconds, {centre().x, y}),
                              call(method(&LYSearchLayer::place_touch_areas))));
}

// A covered field has no area, or the tap that lowers the panel would also open it.
void LYSearchLayer::place_touch_areas() {
  for (const auto& [field, size] : touch_areas_) {
    // The rectangles are in window coordinates and do not follow the panel, so the field's
    // position is converted afresh from its parent. It is the panels that get hidden, not the
    // fields, hence the question whether the field is shown.
    const Point middle = field->parent()->to_window(field->position());
    field->setRect(field->is_shown() ? Rect::around(middle, size) : Rect{});
  }
}

void LYSearchLayer::IDCallback() {
  // An empty id is stopped here; other text goes to the server as typed.
  if (id_->getText().empty()) {
    GWMessageBox::show("請輸入正確ID進行搜索");
    return;
  }
  GWLoading::showLoading();
  net().http_203_search_other(user_id(), id_->getText());
}

void LYSearchLayer::searchCallback() {
  log_line("search callback!!");
  send_229(conditions());
}

// Reads the widgets afresh on each search. Whatever the player left alone stays unset, which is
// what lets send_229 recognise an empty form.
SearchForm LYSearchLayer::conditions() const {
  SearchForm form{.gender = choice_of(*gender_),
                  .married = choice_of(*married_),
                  .age = age_.range(),
                  .constellation = choice_of(*constellation_),
                  .ideal = choice_of(*ideal_),
                  .weight = weight_.range(),
                  .height = height_.range()};
  if (!name_->getText().empty()) form.name = name_->getText();
  // The form holds the area as text, unlike the other choices, so choice 3 is sent as "3".
  if (const auto area = choice_of(*area_)) form.area = std::to_string(*area);
  return form;
}

// Both pointers are null until add_range has filled them. Typing 160 and 150 gives 160 to 161,
// since the upper bound is too low.
std::optional<SearchRange> LYSearchLayer::RangeFields::range() const {
  return search_range(from->getText(), to->getText());
}

}  // namespace heartroom
