/*
 * Scripts whole stretches of play on top of Player, from reaching a friend's room or a mini-game
 * to winning it and leaving its end card. The winning steps share play(), which repeats one small
 * move until the wire shows a result command or a box opens. The steps build on each other and
 * expect the screen that the one before leaves behind.
 */
#include "tests/support/game_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/base/LYGamesEndAnimate.h"
#include "games/bath/LYPaopao.h"
#include "games/housework/Carrier.h"
#include "games/housework/LYGarbage.h"
#include "games/visit/PHaoYouLayer.h"
#include "room/companion/BubbleFan.h"
#include "social/friends/LYHaoYouLayer.h"
#include "social/friends/LYNeighborLayer.h"

namespace heartroom {
namespace {

using Key = TiltKeys::Key;

constexpr int kFlyingGhostTag = 1314;
// wait_until() counts only its own steps, so this allows 2700 moves; frames that a move runs
// itself come on top.
constexpr float kLongestGameSeconds = 45;

/// Takes one `move` a frame until the win is reported or a box appears.
void play(Player& game, const std::function<void()>& move) {
  // Only requests from here on count, so an earlier game's result does not end this one. The list
  // must not be cleared during play, as the search starts at this index.
  const std::size_t sent = game.wire().requests().size();
  const auto is_over = [&] {
    const auto& requests = game.wire().requests();
    return game.shows_box() || std::any_of(requests.begin() + sent, requests.end(), [](auto& r) {
             return r.command == 502 || r.command == 222 || r.command == 912;
           });
  };
  // No move is made once the game is over. The second check is there because a move may run frames
  // itself and so end the game.
  game.wait_until([&] { return is_over() || (move(), is_over()); }, "the game to end",
                  kLongestGameSeconds);
  game.settle();
}

void scrub(Player& game) {
  // The finger stays down on the brush for the whole game and is lifted only after play() returns.
  game.press(game.wait_for_picture("bt_brush.png").position());
  play(game, [&] {
    if (const auto* bubble = game.find<LYPaopao>()) game.move_finger(bubble->position());
    game.move_finger(window_size().at(0.5, 0.99));
  });
  game.release();
}

}  // namespace

// Needs a Carrier on screen. It sets both keys on every call, so a change of direction lets go of
// the other key, but the last choice stays held until the caller releases it.
void steer_under_things(Player& game) {
  constexpr float kBoxOffset = -55;
  constexpr float kCloseEnough = 40;
  constexpr float kReachPerHeight = 0.2f;
  const float box = game.find<Carrier>()->position().x + kBoxOffset;
  float way = 0;
  // The newest comes first, so the lowest that he can still reach has the last word.
  for (Node* node : game.find_all([](Node& node) { return dynamic_cast<LYGarbage*>(&node); })) {
    const Point at = node->position();
    // The higher a thing still is, the further away it may be: at y 500 the reach is 40 + 100 =
    // 140, at y 100 it is 60. Bombs are passed over as targets, not steered around.
    const bool in_reach = std::abs(at.x - box) < kCloseEnough + at.y * kReachPerHeight;
    if (in_reach && at.y > 0 && !static_cast<LYGarbage*>(node)->is_bomb()) way = at.x - box;
  }
  // Within 40 of the target neither key is held, which keeps him from swinging back and forth.
  game.hold_key(Key::kLeft, way < -kCloseEnough);
  game.hold_key(Key::kRight, way > kCloseEnough);
}

void visit_from_list(Player& game, const std::string& name) {
  game.wait_for<LYHaoYouLayer>();
  game.run_for(1);
  game.tap_text(name);
  game.run_for(1);
  game.tap_picture("hy_jinru_normal.png");
  game.wait_for<PHaoYouLayer>();
  game.run_for(0.6f);
}

void visit(Player& game, const std::string& name, int width) {
  game.log_in(account_at_level(9), width);
  visit_from_hub(game, name);
}

void visit_from_hub(Player& game, const std::string& name) {
  game.tap_picture("m_haoyou.png");
  game.wait_for<LYNeighborLayer>();
  game.tap(Spot{-24, 0.8});
  visit_from_list(game, name);
}

void tap_bubble(Player& game, LiveId live) {
  constexpr std::array kBubbles{"m_shuijiao.png", "m_dasao.png", "m_chifan.png", "m_xizao.png",
                                "m_ooxx.png"};
  const auto& fan = game.wait_for<BubbleFan>();
  if (!fan.is_open()) game.tap(centre() + Point{0, 100});
  game.wait_until([&] { return fan.is_open(); }, "the bubbles to spread");
  // The pictures must stand in the order of the LiveId values from kLiveSleep on; at() throws for
  // a value outside them.
  game.tap_picture(kBubbles.at(live - kLiveSleep));
}

void start_home_game(Player& game, LiveId live) {
  tap_bubble(game, live);
  game.confirm_box("次玩該遊戲");
  game.wait_for_picture("games_yd_bg.png");
}

void start_game(Player& game, Where where, LiveId live) {
  constexpr int kHoursUntilNight = 10;
  // From the driver's noon start this leads to 22:00. It comes before the login, so the session
  // begins at night.
  game.skip_time(kHoursUntilNight * 60 * 60);
  if (where == Where::kFriends) {
    visit(game, kCleanFriend);
    tap_bubble(game, live);
    game.wait_for_picture("games_yd_bg.png");
    return;
  }
  game.log_in(account_at_level(20));
  game.enter_room();
  start_home_game(game, live);
}

void catch_ghosts(Player& game, int spared) {
  // Holding references keeps a spared ghost's address from being reused by a new one, which would
  // then be spared by mistake.
  std::vector<Ref<Node>> let_through;
  game.tap(centre());
  play(game, [&] {
    for (Node* ghost : game.find_all([](Node& node) { return node.tag() == kFlyingGhostTag; })) {
      if (std::ranges::count(let_through, ghost, &Ref<Node>::get) > 0) continue;
      // With `spared` at 2, the first two ghosts seen are let through and later ones are tapped.
      if (std::ssize(let_through) < spared) {
        let_through.emplace_back(ghost);
      } else if (std::abs(ghost->position().x - centre().x) < centre().x * 0.9f) {
        // Stops after one tap, because the tap runs frames and the other pointers in the list may
        // not outlive them.
        return game.tap(ghost->position());
      }
    }
  });
}

void shake(Player& game, int times) {
  for (int i = 0; i < times; ++i) {
    game.hold_key(Key::kShake, true);
    // No frame runs between press and release; the 6 frames that follow play the shake out.
    game.hold_key(Key::kShake, false);
    game.run_for(0.1f);
  }
}

void win_game(Player& game, LiveId live) {
  switch (live) {
    case kLiveSleep:
      return catch_ghosts(game);
    case kLiveHousework:
      play(game, [&] { steer_under_things(game); });
      // steer_under_things() may have left a key held when the game ended.
      game.hold_key(Key::kLeft, false);
      return game.hold_key(Key::kRight, false);
    case kLiveEating:
      return play(game, [&] { game.tap(window_size().at(0.5, 0.25)); });
    case kLiveBath:
      return scrub(game);
    case kLiveShake:
      return play(game, [&] { shake(game, 1); });
  }
}

void leave_end_card(Player& game) {
  game.wait_for_picture("games_s_star.png");
  // Lets 126 frames pass with the card on screen before the tap that dismisses it.
  game.run_for(2.1f);
  game.tap(centre());
  game.wait_until([&] { return !game.find<LYGamesEndAnimate>(); }, "the end card to go");
  game.run_for(0.6f);
}

}  // namespace heartroom
