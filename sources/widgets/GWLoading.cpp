/*
 * Keeps one current indicator and, apart from it, a flag that tells whether loading is under way.
 * Showing sets the flag, replaces the indicator and adds the new one to the running scene;
 * stopping removes it and clears the flag.
 */
#include "widgets/GWLoading.h"

#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr Colour kVeil{0, 0, 0, 150};
constexpr int kTouchPriority = -523;
constexpr const char* kSpinnerFrame = "load%d.png";
constexpr int kSpinnerFrames = 8;
constexpr float kSpinnerFrameSeconds = 0.1f;

struct LoadingState {
  bool loading = false;
};

}  // namespace

void GWLoading::showLoading() {
  log_line("GWLoading::showLoading.");
  // Set even when there is no running scene to add the indicator to.
  shared<LoadingState>().loading = true;
  const auto indicator = shareLoading();
  if (Scene* scene = running_scene()) scene->add(indicator, {.z = kDepth, .tag = kTag});
}

// Calls are not counted: one stop ends any number of showLoading calls.
void GWLoading::stop() {
  log_line("GWLoading::stop.");
  remove_the_shown<GWLoading>();
  shared<LoadingState>().loading = false;
}

bool GWLoading::isLoading() { return shared<LoadingState>().loading; }

Ref<GWLoading> GWLoading::shareLoading() {
  remove_the_shown<GWLoading>();
  auto indicator = make<GWLoading>();
  the_shown<GWLoading>() = indicator;
  return indicator;
}

GWLoading::GWLoading() : ModalLayer(kVeil, kTouchPriority) { loadView(); }

GWLoading::~GWLoading() { log_line("GWLoading destroyed."); }

void GWLoading::loadView() {
  // Must come before the animation is built, which leaves out frames that are not loaded.
  load_sheet("pic/common/loading.plist");
  const Animation spin =
      TKAppUtils::animationWithFrame(kSpinnerFrame, kSpinnerFrames, 1, kSpinnerFrameSeconds);
  add(Sprite::from_sheet(format(kSpinnerFrame, 1)), {.at = centre()})->run(forever(animate(spin)));
}

}  // namespace heartroom
