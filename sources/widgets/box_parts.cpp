#include "widgets/box_parts.h"

#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr float kGlintFrameSeconds = 0.1f;
constexpr float kGlintRestSeconds = 1.5f;
constexpr int kDoneSparkleFrames = 9;

}  // namespace

Ref<MenuItem> picture_button(const std::string& stem, MenuItem::Tapped tapped) {
  const std::string selected = stem + "_selected.png";
  return MenuItem::create(stem + "_normal.png", selected, selected, std::move(tapped));
}

Ref<MenuItem> close_button(MenuItem::Tapped tapped) {
  return picture_button("pic/sc/sc_close", std::move(tapped));
}

Ref<MenuItem> back_button(MenuItem::Tapped tapped) {
  return picture_button("pic/sc/sc_back", std::move(tapped));
}

Ref<Sprite> make_glint(const char* frame_format, int frame_count) {
  const Animation frames =
      TKAppUtils::animationWithFrame(frame_format, frame_count, 1, kGlintFrameSeconds);
  auto glint = Sprite::from_sheet(format(frame_format, 1));
  glint->set_anchor(kBottomLeft);
  glint->run(forever(sequence(animate(frames), wait(kGlintRestSeconds))));
  return glint;
}

void add_done_sparkle(Node& button) {
  load_sheet("pic/common/gw_btn_done.plist");
  button.add(make_glint("gw_btn_done%d.png", kDoneSparkleFrames));
}

Ref<Sprite> mascot_portrait(int number) {
  return Sprite::create(format("pic/common/ly_jiji_%d.png", number));
}

Action pop_in() {
  return ease_elastic_out(sequence(scale_to(0.2f, 1.3f), scale_to(0.3f, 1.0f), scale_to(0.3f, 1.2f),
                                   scale_to(0.2f, 1.0f)));
}

}  // namespace heartroom
