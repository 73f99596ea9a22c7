/*
 * Takes one game after another to a busy moment, opens the quit box there, and checks that the
 * picture behind it stays the same to the pixel while a finger, keys, a shake and the back button
 * go on. After the cancel the picture has to change again and the game has to be won as usual. The
 * table supplies the game, the home it is played in and a warm-up, so a further case needs a row
 * and perhaps a new warm-up function.
 */
#include <algorithm>
#include <cctype>

#include "games/housework/Carrier.h"
#include "tests/support/game_steps.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {
namespace {

using Key = TiltKeys::Key;

constexpr char kQuitQuestion[] = "確定要退出嗎";

struct Case {
  const char* name;
  LiveId live;
  Where where;
  /// Gets the game going, up to the moment the box is opened.
  void (*warm_up)(Player&);
};

void wait_a_moment(Player& game) { game.run_for(1); }
void send_ghosts(Player& game) { game.tap(centre()), game.run_for(2.5f); }
void count_down(Player& game) { game.run_for(3.5f); }
void land_the_first_dish(Player& game) { game.run_for(0.6f); }
void dance(Player& game) { shake(game, 7); }

// The finger is still down when this returns, so the box opens in mid-drag; the test lifts it only
// after the cancel.
void hold_him_as_things_fall(Player& game) {
  game.run_for(10);
  game.press(game.find<Carrier>()->position());
}

void hold_the_brush(Player& game) {
  game.run_for(1);
  game.press(centre());
  game.move_finger(centre() + Point{5, 5});
}

// Each game is caught with something under way: ghosts in flight, things falling, a countdown, a
// dish landing, a finger on the brush or on him, a dance.
const Case kCases[] = {
    {"sleep before the first touch", kLiveSleep, Where::kHome, wait_a_moment},
    {"sleep with ghosts in flight", kLiveSleep, Where::kHome, send_ghosts},
    {"housework during the countdown", kLiveHousework, Where::kHome, count_down},
    {"housework held as things fall", kLiveHousework, Where::kHome, hold_him_as_things_fall},
    {"eating as the first dish lands", kLiveEating, Where::kHome, land_the_first_dish},
    {"bath with the brush held", kLiveBath, Where::kHome, hold_the_brush},
    {"shake while he dances", kLiveShake, Where::kHome, dance},
    {"twin sleep with ghosts in flight", kLiveSleep, Where::kFriends, send_ghosts},
    {"twin housework held as things fall", kLiveHousework, Where::kFriends,
     hold_him_as_things_fall},
    {"twin eating during the countdown", kLiveEating, Where::kFriends, count_down},
    {"twin bath with the brush held", kLiveBath, Where::kFriends, hold_the_brush},
    {"twin shake while he dances", kLiveShake, Where::kFriends, dance},
};

// googletest calls this to name the row in a failure message instead of dumping its bytes.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

/// What the game shows, with the box left out.
Bitmap behind_the_box(Player& game) {
  Node* box = game.find<GWMessageBox>();
  // Hidden only for the capture: the box has to be up again for the next call and for the cancel.
  box->set_visible(false);
  Bitmap shot = game.capture();
  box->set_visible(true);
  return shot;
}

/// Everything a player might do while the box asks; none of it may reach the game.
void meddle(Player& game) {
  // Drags the finger in the rows whose warm-up left one down.
  game.move_finger(centre() + Point{-150, -300});
  game.hold_key(Key::kLeft, true);
  game.run_for(1.5f);
  game.hold_key(Key::kLeft, false);
  game.hold_key(Key::kRight, true);
  game.run_for(1.5f);
  game.hold_key(Key::kRight, false);
  shake(game, 15);
  // A second back press must leave the box open, since the test looks it up and cancels it
  // afterwards.
  game.press_back();
  game.run_for(2);
}

class QuitBox : public Journey, public testing::WithParamInterface<Case> {};

TEST_P(QuitBox, HoldsTheGameStillAndCancelGoesOnWhereItStood) {
  const Case& row = GetParam();
  start_game(game, row.where, row.live);
  row.warm_up(game);

  game.press_back();
  game.wait_for_text(kQuitQuestion);
  game.run_for(1);
  const Bitmap asked = behind_the_box(game);
  meddle(game);
  EXPECT_TRUE(behind_the_box(game).pixels == asked.pixels) << "The game moved behind the box.";

  game.cancel_box(kQuitQuestion);
  game.wait_until([&] { return game.capture().pixels != asked.pixels; }, "the game to go on", 1);
  game.release();
  win_game(game, row.live);
  // A win is sent as 502 at home and as 222 at a friend's; exactly one means that the pause
  // neither lost nor doubled the result.
  EXPECT_EQ(game.wire().count(row.where == Where::kHome ? 502 : 222), 1);
}

INSTANTIATE_TEST_SUITE_P(Games, QuitBox, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           // Test names may hold only letters, digits and underscores, so "bath
                           // with the brush held" becomes "bath_with_the_brush_held".
                           std::string name = info.param.name;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace heartroom
