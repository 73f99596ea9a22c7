#include <algorithm>
#include <cctype>

#include "games/base/LYGameBaseScene.h"
#include "games/bath/LYPaopao.h"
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
  std::function<void(Player&)> warm_up;
};

void tap_to_start(Player& game) { game.tap(centre()); }

void hold_the_brush(Player& game) {
  game.run_for(1);
  game.press(centre());
  game.move_finger(centre() + Point{5, 5});
}

// Each game is caught with something under way: ghosts in flight, things falling, a countdown, a
// dish landing, a finger on the brush or the figure, a dance.
const Case kCases[] = {
    {"sleep before the first touch", kLiveSleep, Where::kHome,
     [](Player& game) { game.run_for(1); }},
    {"sleep with ghosts in flight", kLiveSleep, Where::kHome,
     [](Player& game) { tap_to_start(game), game.run_for(2.5f); }},
    {"housework during the countdown", kLiveHousework, Where::kHome,
     [](Player& game) { game.run_for(3.5f); }},
    {"housework while things fall, the figure held", kLiveHousework, Where::kHome,
     [](Player& game) {
       game.run_for(10);
       game.press(game.find<Carrier>()->position());
     }},
    {"eating as the first dish lands", kLiveEating, Where::kHome,
     [](Player& game) { game.run_for(0.6f); }},
    {"bath with the brush held", kLiveBath, Where::kHome,
     [](Player& game) { hold_the_brush(game); }},
    {"shake while he dances", kLiveShake, Where::kHome, [](Player& game) { shake(game, 7); }},
    {"twin sleep with ghosts in flight", kLiveSleep, Where::kFriends,
     [](Player& game) { tap_to_start(game), game.run_for(2.5f); }},
    {"twin housework while things fall, the figure held", kLiveHousework, Where::kFriends,
     [](Player& game) {
       game.run_for(10);
       game.press(game.find<Carrier>()->position());
     }},
    {"twin eating during the countdown", kLiveEating, Where::kFriends,
     [](Player& game) { game.run_for(1.5f); }},
    {"twin bath with the brush held", kLiveBath, Where::kFriends,
     [](Player& game) { hold_the_brush(game); }},
    {"twin shake while he dances", kLiveShake, Where::kFriends,
     [](Player& game) { shake(game, 7); }},
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

/// What the game shows, with the box left out.
Bitmap behind_the_box(Player& game) {
  Node* box = game.find<GWMessageBox>();
  box->set_visible(false);
  Bitmap shot = game.capture();
  box->set_visible(true);
  return shot;
}

/// Everything a player might do while the box asks; none of it may reach the game.
void meddle(Player& game) {
  game.move_finger(centre() + Point{-150, -300});
  game.hold_key(Key::kLeft, true);
  game.run_for(1.5f);
  game.hold_key(Key::kLeft, false);
  game.hold_key(Key::kRight, true);
  game.run_for(1.5f);
  game.hold_key(Key::kRight, false);
  shake(game, 15);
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
  const int reports = game.wire().count(502) + game.wire().count(222);
  win_game(game, row.live);
  EXPECT_EQ(game.wire().count(row.where == Where::kHome ? 502 : 222), reports + 1);
}

INSTANTIATE_TEST_SUITE_P(Games, QuitBox, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace heartroom
