#include "widgets/UIConfig.h"

#include <algorithm>

namespace heartroom {
namespace {

constexpr Size kReferenceScreen{640, 960};

}  // namespace

Point UIConfig::getScaleSize(float content_scale) {
  const Size pixels = window_size() * content_scale;
  return {pixels.width / kReferenceScreen.width, pixels.height / kReferenceScreen.height};
}

float UIConfig::getEqualScaleSize(float content_scale) {
  const Point scale = getScaleSize(content_scale);
  return std::min(scale.x, scale.y);
}

Size UIConfig::fit(Size size, bool keep_aspect, float content_scale) {
  if (content_scale == 1) return size;
  if (keep_aspect) return size * getEqualScaleSize(content_scale);
  const Point scale = getScaleSize(content_scale);
  return {size.width * scale.x, size.height * scale.y};
}

}  // namespace heartroom
