#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TextField.h"
#include "server/store/Database.h"
#include "tests/support/GameDriver.h"

namespace heartroom {

/// An account that is past the tutorial and owns companion 101. Change its fields as needed.
server::AccountSeed account_at_level(int level);

/// A player's everyday steps, by touches and keys alone. Each ends with the game at rest.
class Player : public GameDriver {
 public:
  /// Whether today's first login is still to come, which opens the sign-in calendar.
  enum class Today { kHasPlayed, kFirstLogin };

  /// Makes the account on the server, for the next `log_in()`, and returns its user id.
  int add_account(const server::AccountSeed& seed, Today today = Today::kHasPlayed);
  /// Chooses an account that exists already for the next `log_in()`.
  void play_as(const server::AccountSeed& seed) { account_ = seed; }
  /// Launches the game, in place of one that runs, and goes on to the hub with the account.
  void log_in(int window_width = kNarrowWindow);
  /// Both steps in one. Returns the user id.
  int log_in(const server::AccountSeed& seed, int window_width = kNarrowWindow);

  /// Launches the game and taps the guest button. A new guest gives a name and a gender.
  void log_in_as_guest(int window_width = kNarrowWindow, const std::string& nickname = "小雨");
  /// On the name-and-gender screen.
  void type_nickname(const std::string& nickname);
  /// The corners of the picture, just inside, at which a tap leaves the field closed.
  std::vector<std::string> corners_that_miss(const TextField& field,
                                             const std::string& box_picture);
  /// How far the middle of what the node draws lies from the middle of the picture. Fails the test
  /// when the drawing reaches beyond the inside of the picture's border.
  Point offset_in_box(Node& node, const std::string& box_picture);
  /// Types into one of the login screen's fields, counted from the top, in place of what it holds.
  void fill_login_field(int index, const std::string& text);

  /// Also waits for the counters of the top bar, and for the Back key to work.
  void wait_for_hub();
  void close_calendar();
  void tap_companion(int companion);
  /// From the hub, for an owned companion.
  void enter_room(int companion = 101);

  /// Each waits for a box with the text, presses its button and waits until the box is gone.
  void confirm_box(const std::string& text = "");
  void cancel_box(const std::string& text = "");
  bool shows_box() const;

  /// The server's own state, to arrange it or to look behind the screen.
  server::Database& database();

 private:
  void answer_box(const std::string& text, bool yes);

  server::AccountSeed account_;
  std::unique_ptr<server::Database> database_;
};

/// The fixture of the tests that play the whole game.
class Journey : public testing::Test {
 protected:
  Player game;
};

/// A journey that is played once in a narrow window and once in a wide one; see `AT_BOTH_WIDTHS`.
class JourneyAtWidth : public Journey, public testing::WithParamInterface<int> {
 protected:
  static int width() { return GetParam(); }
};

#define AT_BOTH_WIDTHS(suite) \
  INSTANTIATE_TEST_SUITE_P(Width, suite, testing::Values(kNarrowWindow, kWideWindow))

}  // namespace heartroom
