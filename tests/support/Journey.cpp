/*
 * Gives tests the steps of a player: making an account, logging in, reaching the hub and a room,
 * typing and answering boxes. Each step acts through taps and keys and then waits for the screen
 * it leads to, so steps can be chained without waits in between. Accounts and database changes go
 * straight to the server's side, and add_account() also keeps the seed that log_in() types later.
 */
#include "tests/support/Journey.h"

#include <algorithm>
#include <ctime>

#include "entry/hub/LYChooseLayer.h"
#include "entry/hub/companion_places.h"
#include "entry/login/LYLoginLayer2.h"
#include "entry/login/LYStartAnimation.h"
#include "room/LYMainScene.h"
#include "widgets/LYMessageBox.h"
#include "widgets/text/TKDrawTextField.h"
#include "widgets/text/name_fields.h"

namespace heartroom {
namespace {

/// Long enough for a new screen's Back key to come on.
constexpr float kScreenReadySeconds = 0.6f;
/// Long enough for the top bar's counters to have grown.
constexpr float kCountersReadySeconds = 1.3f;
constexpr float kBoxReadySeconds = 0.2f;

// Packs the local day into one number: tm_year 101, tm_mon 2 and tm_mday 5 give 20010305. Years
// count from 1900 and months from 0, hence the additions.
int date_number(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// The game has two unrelated kinds of box, and tests should not have to know which one they get.
bool is_box(const Node& node) {
  return dynamic_cast<const GWMessageBox*>(&node) || dynamic_cast<const LYMessageBox*>(&node);
}

}  // namespace

server::AccountSeed account_at_level(int level) {
  return {.name = "player01", .password = "secret99", .level = level, .nickname = "小晴"};
}

int Player::add_account(const server::AccountSeed& seed, Today today) {
  account_ = seed;
  const int user = server().add_account(seed);
  // Today's number makes the player one who has already logged in today, and 0 one who has not. It
  // comes from the stepped clock, which the server uses too.
  const int last_login = today == Today::kHasPlayed ? date_number(now()) : 0;
  database().run("UPDATE players SET login_day = ? WHERE id = ?", last_login, user);
  return user;
}

void Player::log_in(int window_width) {
  launch(window_width);
  fill_login_field(0, account_.name);
  fill_login_field(1, account_.password);
  tap_text("登 入");
  wait_for_hub();
}

int Player::log_in(const server::AccountSeed& seed, int window_width) {
  const int user = add_account(seed);
  log_in(window_width);
  return user;
}

void Player::log_in_as_guest(int window_width, const std::string& nickname) {
  launch(window_width);
  tap_text("遊客登入");
  // A new guest is first asked for a name and a picture, while a known one goes straight to the
  // hub.
  wait_until([this] { return find<LYStartAnimation>() || find<LYChooseLayer>(); }, "the login");
  if (find<LYStartAnimation>()) {
    type_nickname(nickname);
    tap_picture("c_girl.png");
    tap_picture("st_start1.png");
  }
  wait_for_hub();
}

// Tells how far the drawn pixels are from the middle of the box, so {0, 0} is centred. It goes by
// the ink and not by the node's own size, which may include empty space.
Point Player::offset_in_box(Node& node, const std::string& box_picture) {
  constexpr float kBorder = 3;
  const Rect box = wait_for_picture(box_picture).window_bounds();
  const Rect inside{box.x + kBorder, box.y + kBorder, box.width - 2 * kBorder,
                    box.height - 2 * kBorder};
  const std::optional<Rect> ink = ink_of(node);
  if (!ink) fail("Nothing is drawn in " + box_picture);
  // Cutting the ink to the box without its border must change nothing, or some of it lies outside.
  EXPECT_EQ(ink->intersection(inside), *ink)
      << format("drawn at %.0f, %.0f, %.0f × %.0f", ink->x, ink->y, ink->width, ink->height);
  return ink->centre() - box.centre();
}

// Taps just inside each corner of the box and lists the points that did not open the field, so an
// empty result means that the whole box can be tapped.
std::vector<std::string> Player::corners_that_miss(const TextField& field,
                                                   const std::string& box_picture) {
  constexpr float kInset = 2;
  const Rect box = wait_for_picture(box_picture).window_bounds();
  std::vector<std::string> missed;
  for (const float x : {box.x + kInset, box.right() - kInset}) {
    for (const float y : {box.y + kInset, box.top() - kInset}) {
      tap({x, y});
      if (!field.is_attached()) missed.push_back(format("%.0f, %.0f", x, y));
      // Above the keyboard, a second tap closes the field again.
      tap({x, y});
    }
  }
  return missed;
}

void Player::type_nickname(const std::string& nickname) {
  auto& field = wait_for<LYCursorTextField>();
  if (!field.is_attached()) tap(field);
  backspace(static_cast<int>(field.getText().size()));
  type(nickname);
  tap(window_size().at(0.5, 0.8));
}

void Player::fill_login_field(int index, const std::string& text) {
  wait_for<LYLoginLayer2>();
  auto fields = find_all([](Node& node) { return dynamic_cast<TKDrawTextField*>(&node); });
  // Sorted from the top down, as y grows upwards: index 0 is the name and 1 the password.
  std::ranges::sort(fields, std::greater(), [](Node* field) { return field->position().y; });
  const auto& field = static_cast<TKDrawTextField&>(*fields.at(index));
  // A field that the game has already filled from its saved settings is left alone.
  if (field.getString() == text) return;
  tap(field.to_window({}));
  backspace(static_cast<int>(field.getString().size()));
  commit_text(text);
}

void Player::wait_for_hub() {
  wait_for<LYChooseLayer>();
  run_for(kCountersReadySeconds);
  settle();
}

void Player::close_calendar() {
  tap_picture("sc_close_normal.png");
  // The calendar is an extra child of the scene, so it is gone when one child is left.
  wait_until([] { return running_scene()->children().size() == 1; }, "the calendar to close");
}

void Player::tap_companion(int companion) {
  tap(centre() + place_of(companion)->touch_areas.front().centre());
}

void Player::enter_room(int companion) {
  tap_companion(companion);
  wait_for<LYMainScene>();
  run_for(kScreenReadySeconds);
}

void Player::confirm_box(const std::string& text) { answer_box(text, true); }

void Player::cancel_box(const std::string& text) { answer_box(text, false); }

bool Player::shows_box() const { return !find_all(is_box).empty(); }

void Player::answer_box(const std::string& text, bool yes) {
  wait_until([&] { return shows_box() && shows_text(text); }, "a box that says \"" + text + "\"");
  // The reference keeps the box alive after the game has removed it, since the wait below still
  // asks whether it is running.
  const Ref<Node> box = find_all(is_box).front();
  run_for(kBoxReadySeconds);
  if (const auto* small = dynamic_cast<GWMessageBox*>(box.get())) {
    // The small box has its buttons as members; the large one finds them in its menu by tag,
    // kBegin for yes and kLate for no.
    tap(yes ? *small->getItem_yes() : *small->getItem_no());
  } else {
    const auto tag = yes ? LY_BUTTON_TAGS::kBegin : LY_BUTTON_TAGS::kLate;
    tap(*static_cast<LYMessageBox&>(*box).getMenu()->child(static_cast<int>(tag)));
  }
  // An answer may also quit the game, and then the box need not be taken down.
  wait_until([&] { return !box->is_running() || director().is_quitting(); }, "the box to close");
  settle();
}

server::Database& Player::database() {
  // Opened on first use, on the same file that the server works with, and kept for later calls.
  if (!database_) database_ = std::make_unique<server::Database>(database_file());
  return *database_;
}

}  // namespace heartroom
