/*
 * Builds animations, digit pictures, sprites and actions, and adds a node tree walk and two text
 * helpers. No function here keeps state of its own between calls; they share only small pieces,
 * such as the swelling action that the glow repeats.
 */
#include "utils/TKAppUtils.h"

#include <algorithm>

namespace heartroom {
namespace {

constexpr int kCellsInStrip = 10;
constexpr std::size_t kMostDigits = 8;

void operate_on(Node& node, TKOperateType type) {
  switch (type) {
    case TKOperateType::kPause:
      node.pause();
      break;
    case TKOperateType::kResume:
      node.resume();
      break;
    case TKOperateType::kStop:
      node.stop_actions();
      node.cancel_timers();
      break;
  }
}

}  // namespace

Animation TKAppUtils::animationWithFrame(const char* pattern, int last, int first, float delay) {
  Animation animation{.seconds_per_frame = delay};
  for (int index = first; index <= last; ++index) {
    const std::string name = format(pattern, index);
    if (has_sheet_frame(name)) animation.frames.push_back(sheet_frame(name));
  }
  return animation;
}

Animation TKAppUtils::animationWithPics(const char* pattern, int last, int first, float delay) {
  Animation animation{.seconds_per_frame = delay};
  for (int index = first; index <= last; ++index) {
    const Frame frame = picture(format(pattern, index));
    // On the first pass the list is still empty and has no front, so the picture's own size is
    // taken.
    const Size size = index == first ? frame.size() : animation.frames.front().size();
    animation.frames.push_back(frame.part({kBottomLeft, size}));
  }
  return animation;
}

Ref<Node> TKAppUtils::get_pic_number(const std::string& strip, int value) {
  const Frame cells = picture(strip);
  const Size cell{cells.size().width / kCellsInStrip, cells.size().height};
  std::string digits = std::to_string(std::max(value, 0));
  // Drops the leading digits: 1234567890 becomes 34567890. Negative values have already become 0.
  if (digits.size() > kMostDigits) digits.erase(0, digits.size() - kMostDigits);

  Ref<Node> number = Node::create();
  for (std::size_t place = 0; place < digits.size(); ++place) {
    // '1' maps to column 0 and '9' to column 8, while '0' takes the last column, 9.
    const int column = digits[place] == '0' ? kCellsInStrip - 1 : digits[place] - '1';
    number->add(Sprite::create(cells.part({Point{column * cell.width, 0}, cell})),
                {.at = {place * cell.width, 0}});
  }
  return number;
}

void TKAppUtils::operate_all_scheduel_and_actions(Node& node, TKOperateType type) {
  // A node that is not running is left alone, but its children are still visited.
  if (node.is_running()) operate_on(node, type);
  for (const Ref<Node>& child : node.children()) operate_all_scheduel_and_actions(*child, type);
}

Ref<Sprite> TKAppUtils::get_self_sprite(const std::string& file) {
  Ref<Sprite> sprite = Sprite::create(file);
  sprite->set_position(sprite->size().centre());
  return sprite;
}

Action TKAppUtils::action_expand_fade_out(float duration, float delay, float scale) {
  // The scale is set back to 1 first, since a repeat would otherwise begin at the enlarged size.
  return sequence(scale_to(0, 1), fade_to(0, 0),
                  spawn(scale_to(duration, scale), fade_out(duration)), wait(delay));
}

Action TKAppUtils::pulsing_glow() {
  // One round lasts 1.6 + 0.3 = 1.9 seconds, and the easing spans the wait as well.
  return forever(ease_exponential_in_out(action_expand_fade_out(1.6f, 0.3f, 1.33f)));
}

void TKAppUtils::split(std::string_view text, std::string_view separator,
                       std::vector<std::string>& out) {
  // An empty separator would match at 0 without end, so the text then stays one piece. With a
  // comma, "a,,b" gives "a", "" and "b".
  while (!separator.empty()) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    out.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  out.emplace_back(text);
}

std::string TKAppUtils::fill_placeholder(std::string pattern, std::string_view value) {
  // A missing placeholder gives npos, the largest value, so the minimum is the earlier one found.
  // "%s: %d" with "7" becomes "7: %d".
  const std::size_t at = std::min(pattern.find("%d"), pattern.find("%s"));
  if (at != std::string::npos) pattern.replace(at, 2, value);
  return pattern;
}

}  // namespace heartroom
