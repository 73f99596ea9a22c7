#pragma once

#include "widgets/text/TappableTextField.h"

namespace heartroom {

/// A one-line field with a blinking cursor.
///
/// Its value is what the player typed. `set_text` changes only what is shown, until the next key.
class CursorTextField : public TappableTextField {
 public:
  const std::string& getText() const { return typed_; }
  /// Leaves what is shown alone.
  void setText(std::string text) { typed_ = std::move(text); }
  void setCursorVisble(bool visible) { cursor_->set_visible(visible); }
  bool cursor_visible() const { return cursor_->is_visible(); }
  void closeIME() override;

 protected:
  CursorTextField(std::string placeholder, std::string font, float size, int touch_priority,
                  float keyboard_share);

  /// The part of `chunk` to add to the text.
  virtual std::string_view accepted_part(std::string_view chunk) const = 0;
  /// Writes the text to the settings.
  void save_text(std::string_view key) const;

  // Overrides must call these.
  void on_attached() override;
  void on_detached() override;
  bool on_delete_backward(std::size_t bytes) override;

 private:
  bool on_insert(std::string_view chunk) override;
  void on_composition_changed() override;
  void initCursorSprite(float height);
  void show_typed();
  void place_cursor();

  std::string typed_;
  Node* cursor_ = nullptr;
};

}  // namespace heartroom
