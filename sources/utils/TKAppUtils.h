#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utils/prelude.h"

namespace heartroom {

/// What is done to the timers and actions of a whole node tree.
enum class TKOperateType { kPause = 0, kResume = 1, kStop = 2 };

/// A reply's non-zero status, or the error code of a failed transfer.
using HTTP_ERROR = int;

/// The texts of the level-up popup for one level.
struct LevelUpInfo {
  int level = 0;
  int type = 0;
  std::string btn_text;
  std::string text;
};

/// Small operations that screens of every kind share.
class TKAppUtils {
 public:
  TKAppUtils() = delete;

  /// The frames `first` to `last` of a loaded sheet, named by a pattern of the program's own with
  /// one integer. Frames that the sheet lacks are left out; none at all when `last < first`.
  static Animation animationWithFrame(const char* pattern, int last, int first, float delay);
  /// The same from picture files, each cut to the size of the first.
  static Animation animationWithPics(const char* pattern, int last, int first, float delay);

  /// The last eight digits of `value`, from a strip of ten cells ordered 1 to 9, then 0.
  /// The first digit is centred on the node's origin.
  static Ref<Node> get_pic_number(const std::string& strip, int value);

  static void operate_all_scheduel_and_actions(Node& node, TKOperateType type);

  /// A sprite that fills a parent of its own size.
  static Ref<Sprite> get_self_sprite(const std::string& file);

  /// Swells from scale 1 to `scale` while fading out, then waits `delay` seconds.
  static Action action_expand_fade_out(float duration, float delay, float scale);
  /// The endless glow behind a button that wants attention.
  static Action pulsing_glow();

  /// Appends the pieces of `text` to `out`, empty ones included.
  static void split(std::string_view text, std::string_view separator,
                    std::vector<std::string>& out);
  /// The pattern with its first "%d" or "%s" replaced. Safe for patterns that come from a file.
  static std::string fill_placeholder(std::string pattern, std::string_view value);

  static std::string http_error_message_with_status_code(HTTP_ERROR code);
  static LevelUpInfo format_levelup_info(int level);
};

}  // namespace heartroom
