/*
 * Shows a one-button notice on the running scene and remembers it in a shared slot that does not
 * own it. `messageWithButtonNum` makes a prompt or reuses the one on show, then sets its text. The
 * board starts at scale 0 and grows when the layer comes on stage. A tap on the button tells the
 * delegate and removes the prompt.
 */
#include "widgets/LYPromptBoxLayer.h"

#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr Colour kVeil{0, 0, 0, 80};
constexpr int kTouchPriority = -131;
constexpr int kDepth = 100;

}  // namespace

void LYPromptBoxLayer::messageWithButtonNum(const std::string& text, int button_count,
                                            LYPromptBoxLayerDelegate* delegate) {
  Weak<LYPromptBoxLayer>& shown = the_shown<LYPromptBoxLayer>();
  // A prompt left on another scene does not count as shown: it is taken off there and a new one is
  // made here. If the prompt is reused, the button count and delegate of this call are ignored.
  if (!shown || shown->parent() != running_scene()) {
    remove_the_shown<LYPromptBoxLayer>();
    shown = running_scene()->add(createWithButton(button_count, delegate), {.z = kDepth});
  }
  shown->label_->set_text(text);
}

Ref<LYPromptBoxLayer> LYPromptBoxLayer::createWithButton(int button_count,
                                                         LYPromptBoxLayerDelegate* delegate) {
  return make<LYPromptBoxLayer>(button_count, delegate);
}

LYPromptBoxLayer::LYPromptBoxLayer(int button_count, LYPromptBoxLayerDelegate* delegate)
    : ModalLayer(kVeil, kTouchPriority), delegate_(delegate) {
  loadBoxView(button_count);
}

void LYPromptBoxLayer::loadBoxView(int button_count) {
  board_ = add(Sprite::create(kMessageBoxPicture), {.at = centre(), .z = kDepth, .scale = 0});
  const Size board = board_->size();
  const TextStyle style{.font = kUiFont,
                        .size = button_count == 1 ? 40.0f : 35.0f,
                        .box = {board.width * 0.85, board.height * 0.6},
                        .vertical_align = VerticalAlign::kCentre,
                        .outline = 1.2f,
                        .outline_colour = {255, 0, 255}};
  label_ = board_->add(Label::create("", style), {.at = board.at(0.5, 0.6)});
  board_->add(Menu::at_origin(menu_priority()))
      ->add(picture_button("pic/share/fx_btn_ok", method(&LYPromptBoxLayer::menuCallBack)),
            {.at = board.at(0.5, 0.2), .tag = kOkTag});
}

void LYPromptBoxLayer::on_enter() { board_->run(pop_in()); }

bool LYPromptBoxLayer::on_touch_began(const Touch&) {
  log_line("Touch in LYPromptBoxLayer.");
  return true;
}

void LYPromptBoxLayer::menuCallBack(MenuItem& item) {
  // The delegate is called while the prompt is still on its parent; the removal follows.
  if (delegate_) delegate_->messageBox(item.tag());
  remove_from_parent();
}

}  // namespace heartroom
