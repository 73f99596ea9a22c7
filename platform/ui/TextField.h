#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/Label.h"

namespace stage {

/// A label that takes text from the input method while it is attached. One field is attached at a
/// time, and it detaches when it leaves the stage, keeping what was being composed as typed text.
/// The hooks may call `attach` and `detach`.
class TextField : public Label {
 public:
  static Ref<TextField> create(std::string placeholder, TextStyle style);
  TextField(std::string placeholder, TextStyle style);

  /// Shown while the text is empty.
  void set_placeholder(std::string placeholder);
  const std::string& placeholder() const { return placeholder_; }
  void set_placeholder_colour(Colour colour) { placeholder_colour_ = colour; }
  /// Shows a dot for each character.
  void set_secure(bool secure);
  bool is_secure() const { return secure_; }

  void attach();
  void detach();
  bool is_attached() const;
  /// Where the next character goes: like `end_of_text`, but after what is being composed, and
  /// before a placeholder rather than after it.
  Point caret() const;

  /// What the input method calls.
  void insert(std::string_view chunk);
  void delete_backward();
  void set_composition(std::string unfinished_text);

 protected:
  virtual void on_attached() {}
  virtual void on_detached() {}
  /// Follows `on_detached` unless another field is taking over the keyboard.
  virtual void on_keyboard_will_hide() {}
  /// Gets whole UTF-8 characters, or a line feed for Return. Returns true to take the chunk;
  /// otherwise the field appends it, or detaches at a line feed.
  virtual bool on_insert(std::string_view /*chunk*/) { return false; }
  /// Gets the byte length of the last character. Returns true to take the change; otherwise the
  /// field's text becomes what it was before the call, less that character.
  virtual bool on_delete_backward(std::size_t /*bytes*/) { return false; }
  /// Follows each change of what is being composed, once the text is laid out around it.
  virtual void on_composition_changed() {}

  std::string shown_text() const override;
  void draw(Canvas& canvas) override;
  /// An override must call this.
  void on_exit() override;

 private:
  void release_keyboard();

  std::string placeholder_;
  Colour placeholder_colour_{127, 127, 127};
  bool secure_ = false;
  /// Laid out after the text, in room that the text leaves it, so that both are aligned as one.
  Ref<Node> composition_;
  /// What `composition_` shows.
  std::string composed_;
};

}  // namespace stage
