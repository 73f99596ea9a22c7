#pragma once

#include <string>
#include <vector>

#include "platform/render/Frame.h"
#include "platform/scene/Node.h"

namespace stage {

enum class Align { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kCentre, kBottom };

/// How a label sets its text. Name the fields in this order.
struct TextStyle {
  /// A packaged font file. Any other name gives the system's Chinese font.
  std::string font;
  float size = 24;
  Colour colour = kWhite;
  /// With a width the text wraps; with a height, lines that overflow are cut. 0 fits the text.
  Size box;
  Align align = Align::kCentre;
  VerticalAlign vertical_align = VerticalAlign::kTop;
  /// The thickness of an outline, which lies outside the label's size.
  float outline = 0;
  Colour outline_colour = kBlack;
};

/// Text, anchored at its centre. Lines are 1.15 times the font size apart.
class Label : public Node {
 public:
  static Ref<Label> create(std::string text, TextStyle style);
  Label(std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  /// The style as last set. `set_colour` changes the colour without a new layout.
  const TextStyle& style() const { return style_; }
  void set_style(TextStyle style);

  /// The lower-left corner of the place where the next character would go.
  Point end_of_text() const;
  /// Whether the box is too low for all the lines.
  bool overflows() const;

 protected:
  /// What is laid out and drawn. Call `lay_out` when it changes.
  virtual std::string shown_text() const { return text_; }
  /// Keeps so much room free after the last character, as part of the text when it is aligned.
  /// It counts from the next `lay_out`.
  void set_room_after_text(float width) { room_after_text_ = width; }
  void lay_out();
  void draw(Canvas& canvas) override;

 private:
  struct Line {
    std::u32string characters;
    Point corner;
    float width = 0;
  };

  Frame rasterise(float outline) const;

  std::string text_;
  TextStyle style_;
  std::vector<Line> lines_;
  bool overflows_ = false;
  float room_after_text_ = 0;
  float raster_scale_ = 0;
  Frame letters_;
  Frame outline_;
};

}  // namespace stage
