#include "widgets/text/TKDrawTextField.h"

#include "platform/render/Canvas.h"
#include "widgets/text/TappableTextField.h"
#include "widgets/text/typing_rules.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = 1;
constexpr Size kTouchMargin{40, 10};
constexpr Colour kCaretColour{200, 10, 200, 200};
constexpr float kCaretWidth = 4;

class CredentialField : public TextField {
 public:
  using TextField::TextField;

 private:
  bool on_insert(std::string_view chunk) override {
    set_text(text() + std::string(credential_part(text(), chunk)));
    return true;
  }

  void draw(Canvas& canvas) override {
    TextField::draw(canvas);
    if (!is_attached()) return;
    const float x = caret().x + kCaretWidth / 2;
    canvas.set_tint(kWhite);
    canvas.line({x, height() * 0.1}, {x, height() * 0.9}, kCaretWidth, kCaretColour);
  }
};

}  // namespace

Ref<TKDrawTextField> TKDrawTextField::createWithPlaceHolder(std::string placeholder, Size area,
                                                            Align, std::string font, float size,
                                                            bool secure) {
  return make<TKDrawTextField>(std::move(placeholder), area,
                               TextStyle{.font = std::move(font), .size = size}, secure);
}

TKDrawTextField::TKDrawTextField(std::string placeholder, Size area, TextStyle style, bool secure)
    : field_(add(make<CredentialField>(std::move(placeholder), std::move(style)),
                 {.at = -area.centre(), .anchor = kBottomLeft})),
      touch_area_(Rect::around(
          {0, 0}, {area.width + kTouchMargin.width, area.height + kTouchMargin.height})) {
  field_->set_placeholder_colour(kPlaceholderGrey);
  field_->set_secure(secure);
  listen_for_touches(kTouchPriority, Touches::kPassOn);
}

bool TKDrawTextField::on_touch_began(const Touch& touch) {
  if (is_shown() && touch_area_.contains(to_local(touch.location))) {
    field_->attach();
  } else {
    field_->detach();
  }
  return true;
}

void TKDrawTextField::on_exit() { purge_unused_pictures(); }

}  // namespace heartroom
