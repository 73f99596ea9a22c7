#include "widgets/fitted_label.h"

#include <algorithm>

#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr char kEllipsis[] = "…";

}  // namespace

void fit_text(Label& label, const std::string& pattern, const std::string& name, float width) {
  const float least_scale = std::min(1.0f, kLeastFittedTextSize / label.style().size);
  label.set_text(TKAppUtils::fill_placeholder(pattern, name));
  std::vector<std::string_view> kept = characters(name);
  while (label.width() * least_scale > width && !kept.empty()) {
    kept.pop_back();
    std::string shortened;
    for (const std::string_view character : kept) shortened += character;
    label.set_text(TKAppUtils::fill_placeholder(pattern, shortened + kEllipsis));
  }
  label.set_scale(std::clamp(width / std::max(label.width(), 1.0f), least_scale, 1.0f));
}

}  // namespace heartroom
