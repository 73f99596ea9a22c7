#include "tests/whole/Monkey.h"

#include <stdexcept>

#include "games/base/LYGameBaseScene.h"
#include "platform/input/Input.h"
#include "platform/ui/TextField.h"
#include "story/player/LYStoryResult.h"
#include "story/player/LYStoryScene.h"
#include "tests/support/game_steps.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

using Key = TiltKeys::Key;

/// In inputs: how long a scene may last, and the loading indicator with nothing to wait for.
constexpr int kPatienceWithScene = 3000;
constexpr int kPatienceWithIndicator = 100;
constexpr int kLingering = 150;

constexpr int kSecondsPerDay = 24 * 60 * 60;

/// Each field accepts some of these; the rest try its limits, its formats and its decoder.
constexpr const char* kWords[] = {
    "小雨",
    "阿晴",
    "monkey1",
    "1995",
    "7",
    "12",
    "0",
    "165",
    "100004",
    "99999999999",
    "笨蛋",
    " ",
    "%s%n%d",
    "\"\\",
    "&a=b",
    "🙂🙂",
    "-1",
    "\xE4",
    "e\u0301",
    "\n",
    "今天的天氣真好，我們一起去公園散步，再到海邊看夕陽，然後回家吃晚餐，好不好呢？"};

}  // namespace

void Monkey::play(int inputs) {
  // Half of the time it does without, since the key would hide a screen that is deaf to touches.
  has_back_key_ = dice_.one_in(2);
  const int enough = inputs_given_ + inputs;
  for (look_around(); inputs_given_ < enough || inputs_in_scene_ > 0; look_around()) {
    check_progress();
    give_input();
    let_time_pass();
    if (director().is_quitting()) return;
  }
}

bool Monkey::is_lingering() const { return inputs_in_scene_ > kLingering; }

void Monkey::give_input() {
  const struct {
    void (Monkey::*give)();
    float weight;
  } kinds[] = {
      {&Monkey::tap, 70},
      {&Monkey::hammer, 6},
      {&Monkey::read_on, game_.find<LYStoryScene>() ? 30.f : 0},
      {&Monkey::drag, 16},
      {&Monkey::hold, 2},
      {&Monkey::press_back, has_back_key_ ? 2.f : 0},
      {&Monkey::type, input().text_field() ? 120.f : 0},
      {&Monkey::tilt, 2},
      {&Monkey::leave_and_return, 0.5},
      {&Monkey::win_mini_game, inputs_in_scene_ == 0 && game_.find<LYGameBaseScene>() ? 100.f : 0},
  };
  ++inputs_given_;
  ++inputs_in_scene_;
  (this->*dice_.weighted(kinds).give)();
}

void Monkey::let_time_pass() {
  game_.step(dice_.one_in(25) ? dice_.between(30, 150) : dice_.between(0, 12));
  if (dice_.one_in(8)) game_.runtime().draw(canvas_);
}

void Monkey::look_around() {
  if (scene_.get() != running_scene()) {
    scene_ = running_scene();
    inputs_in_scene_ = 0;
    for (const auto& screen : scene_.get()->children()) {
      log_line("monkey: is in %s", class_of(*screen).c_str());
    }
  }
  shown_ = game_.find_all([](Node&) { return true; });
  note_layers(shown_);
}

void Monkey::note_layers(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) {
    if (dynamic_cast<Layer*>(node)) layers_seen_.insert(class_of(*node));
  }
}

void Monkey::check_progress() {
  const bool waits_in_vain = running_scene()->child(GWLoading::kTag) && game_.wire().is_idle();
  inputs_under_idle_indicator_ = waits_in_vain ? inputs_under_idle_indicator_ + 1 : 0;
  if (inputs_under_idle_indicator_ > kPatienceWithIndicator) {
    game_.fail("The loading indicator stays, though no reply is to come");
  }
  if (inputs_in_scene_ > kPatienceWithScene) game_.fail("No input leaves this screen");
}

void Monkey::tap() {
  const Point at = aim_.choose(shown_);
  log_line("monkey: taps %.0f, %.0f", at.x, at.y);
  game_.press(at);
  // Some notes show only while the finger is down.
  note_layers(game_.find_all([](Node& node) { return dynamic_cast<Layer*>(&node) != nullptr; }));
  game_.release();
}

void Monkey::hammer() {
  const Point at = aim_.choose(shown_);
  log_line("monkey: hammers %.0f, %.0f", at.x, at.y);
  for (int taps = dice_.between(2, 6); taps > 0; --taps) {
    input().press(at);
    input().release();
    game_.step(dice_.between(0, 8));
  }
}

/// Chance alone would close nearly every chapter before its end. The card at the end is left to
/// the other inputs, as these taps would close it unseen.
void Monkey::read_on() {
  const Point at = centre() + Point{0, dice_.between(-150, 60)};
  log_line("monkey: reads on at %.0f, %.0f", at.x, at.y);
  const auto is_reading = [this] {
    return game_.find<LYStoryScene>() && !game_.find<LYStoryResult>();
  };
  for (int taps = dice_.between(10, 60); taps > 0 && is_reading(); --taps) {
    game_.tap(at);
    game_.step(dice_.between(0, 20));
  }
}

void Monkey::drag() {
  const Point from = aim_.choose(shown_, Aim::Gesture::kDrag);
  // Half of the drags go right across the window, as a tab at its edge must be pulled.
  const Point to = dice_.one_in(2) ? aim_.anywhere() : centre() + (centre() - from);
  log_line("monkey: drags from %.0f, %.0f to %.0f, %.0f", from.x, from.y, to.x, to.y);
  if (dice_.one_in(2)) return game_.drag(from, to, dice_.between(1, 8));
  game_.press(from);
  game_.move_finger((from + to) * 0.5f);
  game_.move_finger(to);
  game_.release();
}

/// The finger stays down through whatever comes next, until another touch.
void Monkey::hold() {
  const Point at = aim_.choose(shown_);
  log_line("monkey: holds %.0f, %.0f", at.x, at.y);
  game_.press(at);
}

void Monkey::press_back() {
  log_line("monkey: presses Back");
  if (TextField* field = input().text_field()) return field->detach();
  game_.press_back();
}

void Monkey::type() {
  const int erased = dice_.one_in(2) ? dice_.between(1, 20) : 0;
  const std::string word = dice_.any_of(kWords);
  log_line("monkey: erases %d and types %s", erased, word.c_str());
  game_.backspace(erased);
  if (input().text_field()) game_.commit_text(word);
}

void Monkey::tilt() {
  log_line("monkey: tilts and shakes");
  for (const Key key : {Key::kLeft, Key::kRight, Key::kShake}) game_.hold_key(key, dice_.one_in(3));
}

void Monkey::leave_and_return() {
  const int seconds = dice_.between(0, dice_.one_in(10) ? 9 * kSecondsPerDay : 600);
  log_line("monkey: is away for %d s", seconds);
  game_.set_in_background(true);
  game_.skip_time(seconds);
  game_.set_in_background(false);
}

/// Chance alone would never get to see what follows a win.
void Monkey::win_mini_game() {
  log_line("monkey: plays to win");
  game_.settle();
  if (const auto* mini_game = game_.find<LYGameBaseScene>()) {
    win_game(game_, static_cast<LiveId>(mini_game->getLive_id()));
  }
}

}  // namespace heartroom
