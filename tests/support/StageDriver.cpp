/*
 * Runs the platform one frame at a time on behalf of a test. Input calls hand a touch, key or text
 * over and then call step(), which moves the clock, the tilt keys and the runtime on together.
 * Searches walk the visible nodes of the running scene, and waits repeat a check between frames
 * until it holds or fail() throws. The clock and the log belong to the driver, so they carry on
 * when start_runtime() puts a new runtime in place of the old one.
 */
#include "tests/support/StageDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/desktop/Window.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/storage/files.h"
#include "platform/ui/StripLabel.h"
#include "platform/ui/TextField.h"

namespace heartroom {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kWindowHeight = 1136;
constexpr std::uint32_t kSeed = 20260314;

// Months count from 0 and years from 1900, so this is 14 March 2026 at 12:00 local time. The -1
// leaves it to mktime to find out whether summer time applies.
std::time_t a_noon_in_march() {
  std::tm noon{.tm_hour = 12, .tm_mday = 14, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
  return std::mktime(&noon);
}

int frames_in(float seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

// Parents go in before their children, which gives back-to-front order. A hidden node takes its
// whole subtree out of the search.
void collect_shown(Node& node, std::vector<Node*>& shown) {
  if (!node.is_visible()) return;
  shown.push_back(&node);
  for (const auto& child : node.children()) collect_shown(*child, shown);
}

std::string text_of(Node& node) {
  if (const auto* label = dynamic_cast<Label*>(&node)) return label->text();
  if (const auto* strip = dynamic_cast<StripLabel*>(&node)) return strip->text();
  return "";
}

std::string picture_of(Node& node) {
  const auto* sprite = dynamic_cast<Sprite*>(&node);
  return sprite ? sprite->frame().name : "";
}

}  // namespace

struct StageDriver::Clock {
  const std::time_t start = a_noon_in_march();
  // Atomic because now() may be asked from other threads while step() counts.
  std::atomic<std::int64_t> frames = 0;
};

StageDriver::StageDriver(int window_width) : clock_(std::make_unique<Clock>()) {
  // Installed before the runtime starts, so that its first lines are kept too. The sink holds
  // `this`, so the destructor has to remove it, and does so only after the runtime has stopped.
  set_log_sink([this, echo = std::getenv("HEARTROOM_LOG") != nullptr](std::string_view line) {
    log_.append(line).push_back('\n');
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  start_runtime(window_width);
  add_search_path("res/");
  director().replace(Scene::create());
  step();
}

StageDriver::~StageDriver() {
  stop_runtime();
  set_log_sink(nullptr);
}

void StageDriver::start_runtime(int window_width) {
  // The old runtime must be gone before the new one is built; the assignment below would otherwise
  // construct the new one first and destroy the old one afterwards.
  stop_runtime();
  runtime_ = std::make_unique<Runtime>(
      RuntimeOptions{build_folder(), data_folder(), {window_width, kWindowHeight}, kSeed, [this] {
                       return now();
                     }});
}

void StageDriver::stop_runtime() {
  // There is no runtime on the first start or on a repeated stop. ADD_FAILURE does not throw, so
  // every missing name is reported and the shutdown still completes, even from the destructor.
  if (runtime_ && !missing_pictures_allowed_) {
    for (const auto& name : missing_pictures()) ADD_FAILURE() << "Missing picture: " << name;
  }
  runtime_.reset();
  tilt_keys_ = {};
}

// Whole seconds only: after 119 frames, one second has passed.
std::time_t StageDriver::now() const { return clock_->start + clock_->frames / kFramesPerSecond; }

void StageDriver::skip_time(int seconds) {
  clock_->frames += std::int64_t{seconds} * kFramesPerSecond;
}

void StageDriver::step(int frames) {
  for (; frames > 0; --frames) {
    // The clock and keys move first, so that the frame already sees the new time and tilt.
    ++clock_->frames;
    tilt_keys_.advance();
    runtime_->step();
  }
}

void StageDriver::run_for(float seconds) { step(frames_in(seconds)); }

void StageDriver::wait_until(const Condition& condition, const std::string& what, float seconds) {
  // The condition is tested before the first step and once after each one. A limit of 1 second
  // allows 60 steps and 61 tests. Conditions may therefore do work of their own once a frame, as
  // some callers' do.
  for (int frames_left = frames_in(seconds); !condition(); step()) {
    if (frames_left-- == 0) fail("Waited in vain for " + what);
  }
}

void StageDriver::settle() {
  wait_until([this] { return !director().is_changing_scene() && !awaits_reply(); },
             "the scene to settle");
}

void StageDriver::fail(const std::string& why) {
  std::string shown;
  for (Node* node : find_all([](Node&) { return true; })) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept. A
    // name that is part of one already listed is left out.
    const std::string picture = picture_of(*node);
    const std::string name = picture.substr(picture.rfind('/') + 1) + text_of(*node);
    if (!name.empty() && shown.find(name) == std::string::npos) shown += " [" + name + "]";
  }
  screenshot("failure");
  throw std::runtime_error(why + ". On screen, front first:" + shown);
}

std::vector<Node*> StageDriver::find_all(const std::function<bool(Node&)>& matches) const {
  std::vector<Node*> found;
  if (running_scene()) collect_shown(*running_scene(), found);
  std::erase_if(found, [&](Node* node) { return !matches(*node); });
  // The walk went from back to front; callers such as first() count on the frontmost match
  // leading.
  std::ranges::reverse(found);
  return found;
}

std::vector<Node*> StageDriver::find_pictures(const std::string& name) const {
  return find_all([&](Node& node) { return picture_of(node).ends_with(name); });
}

Node* StageDriver::find_picture(const std::string& name) const {
  return first(find_pictures(name));
}

Node* StageDriver::find_text(const std::string& text) const {
  return first(find_all([&](Node& node) { return text_of(node).find(text) != std::string::npos; }));
}

std::vector<std::string> StageDriver::texts() const {
  std::vector<std::string> all;
  for (Node* node : find_all([](Node& node) { return !text_of(node).empty(); })) {
    // Inserting at the front turns the front-first order of find_all() back round.
    all.insert(all.begin(), text_of(*node));
  }
  return all;
}

Node& StageDriver::wait_for_node(const std::function<Node*()>& search, const std::string& what,
                                 float seconds) {
  wait_until([&] { return !director().is_changing_scene() && !awaits_reply() && search(); }, what,
             seconds);
  // No frame runs between the successful check and this second search, so it finds the node again.
  return *search();
}

Node& StageDriver::wait_for_picture(const std::string& name, float seconds) {
  return wait_for_node([&] { return find_picture(name); }, "the picture " + name, seconds);
}

Node& StageDriver::wait_for_text(const std::string& text, float seconds) {
  return wait_for_node([&] { return find_text(text); }, "the text " + text, seconds);
}

void StageDriver::press(Point at) {
  input().press(at);
  step();
}

void StageDriver::move_finger(Point to) {
  input().move(to);
  step();
}

void StageDriver::release() {
  input().release();
  step();
}

void StageDriver::tap(Point at) {
  press(at);
  release();
}

void StageDriver::tap(Node& node) {
  // Frames run below and may take the node off the stage; this reference keeps it alive until its
  // bounds have been read for the last time.
  const Ref<Node> held = &node;
  Rect before;
  // The bounds are compared two frames apart, and the loop ends when they agree or after 30
  // frames.
  for (int waited = 0; waited < kFramesPerSecond / 2 && before != node.window_bounds();
       waited += 2) {
    before = node.window_bounds();
    step(2);
  }
  tap(node.window_bounds().centre());
}

void StageDriver::drag(Point from, Point to, int frames) {
  constexpr int kFramesToRest = 10;
  press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // Each position is worked out from the start, so rounding does not add up. A drag of 100 in 10
    // frames moves 10 a frame.
    move_finger(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
  }
  step(kFramesToRest);
  release();
}

void StageDriver::commit_text(const std::string& chunk) {
  // fail() throws, so the field exists below. type() comes through here for each character, so a
  // field that closes halfway through also ends the test.
  if (!input().text_field()) fail("No text field takes \"" + chunk + "\"");
  input().text_field()->insert(chunk);
  step();
}

void StageDriver::type(const std::string& text) {
  for (const std::string_view character : characters(text)) commit_text(std::string(character));
}

void StageDriver::compose(const std::string& unfinished_text) {
  if (!input().text_field()) fail("No text field shows \"" + unfinished_text + "\"");
  input().text_field()->set_composition(unfinished_text);
  step();
}

void StageDriver::backspace(int times) {
  // The field is asked for anew each time, as a frame may close it; the remaining presses are then
  // dropped quietly.
  for (; times > 0 && input().text_field(); --times) {
    input().text_field()->delete_backward();
    step();
  }
}

void StageDriver::press_back() {
  input().back();
  step();
}

Window& StageDriver::window() {
  if (!window_) {
    window_ = std::make_unique<Window>(WindowOptions{.size = window_size(), .offscreen = true});
  }
  return *window_;
}

Bitmap StageDriver::capture() {
  Canvas canvas;
  // Draws the current state without running a frame, so a capture does not move the game on.
  runtime_->draw(canvas);
  return window().capture(canvas);
}

Colour StageDriver::pixel_at(Point at) {
  const Bitmap bitmap = capture();
  // Window y grows upwards and bitmap rows grow downwards: in a bitmap 1136 high, y = 0 is row
  // 1135.
  return bitmap.at(static_cast<int>(at.x), bitmap.height - 1 - static_cast<int>(at.y));
}

// Compares two captures, one without the node and one with it. No frame runs between them, so
// animation elsewhere does not count as a difference. If columns 10 to 12 and rows 100 to 104
// differ at a height of 1136, the result is x 10, y 1031, width 3, height 5.
std::optional<Rect> StageDriver::ink_of(Node& node) {
  const bool visible = node.is_visible();
  node.set_visible(false);
  const Bitmap without = capture();
  node.set_visible(visible);
  const Bitmap with = capture();
  int left = with.width, right = -1, bottom = with.height, top = -1;
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      if (with.at(x, y) == without.at(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
  }
  // `right` is still -1 when no pixel differed, as for a node that was hidden to begin with.
  if (right < 0) return std::nullopt;
  // Bitmaps count rows from the top, the window from the bottom.
  return Rect{left, with.height - 1 - top, right - left + 1, top - bottom + 1};
}

void StageDriver::screenshot(const std::string& name) {
  if (!std::getenv("HEARTROOM_SCREENSHOTS")) return;
  const std::string folder = build_folder() + "/screenshots";
  std::filesystem::create_directories(folder);
  const Bitmap bitmap = capture();
  EXPECT_TRUE(bitmap.save_png(format("%s/%s-%d.png", folder.c_str(), name.c_str(), bitmap.width)));
}

}  // namespace heartroom
