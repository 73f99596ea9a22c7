/*
 * Breaks text into lines, places them in a box and draws them from cached pictures. A layout
 * decides the lines, their corners and the label's size, and marks the pictures as stale by
 * zeroing their scale; the next draw renders them again, as it does when the text resolution
 * changes. Letters and outline are separate pictures of white pixels whose alpha holds the shape,
 * so colour is applied as a tint while drawing.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"
#include "platform/render/Texture.h"
#include "platform/render/Typeface.h"
#include "platform/ui/line_breaks.h"

namespace stage {
namespace {

// All as fractions of the font size.
constexpr float kLineHeight = 1.15f;
constexpr float kBaselineHeight = 0.195f;
constexpr float kTabWidth = 1;
constexpr float kOverhang = 0.2f;

constexpr float kLargestRaster = 4096;

float advance_of(char32_t character, const TextStyle& style, Typeface& typeface) {
  return style.size * (character == '\t' ? kTabWidth : typeface.advance(character));
}

/// The share of spare room that goes before the text; both alignments list start, middle, end.
float share_before(auto alignment) { return static_cast<float>(alignment) / 2; }

/// The label's box with room for the outline and for glyphs that reach outside it.
Rect raster_area(Size size, const TextStyle& style) {
  // For size 24 and outline 2 the margin is 4.8 + 2 rounded up to 7, so a 100 by 30 label gets a
  // 114 by 44 area.
  const float margin = std::ceil(style.size * kOverhang + style.outline);
  return {-margin, -margin, size.width + 2 * margin, size.height + 2 * margin};
}

void stamp(const Glyph& glyph, int pen_x, int pen_y, Bitmap& bitmap) {
  const int left = pen_x + glyph.left;
  const int top = pen_y + glyph.top;
  // Clips the glyph to the bitmap: with `left` at -3 the columns start at 3.
  for (int y = std::max(0, -top); y < std::min(glyph.height, bitmap.height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(glyph.width, bitmap.width - left); ++x) {
      std::uint8_t& alpha = bitmap.at(left + x, top + y).alpha;
      // The larger alpha wins, so a glyph whose box overlaps its neighbour does not erase it.
      alpha = std::max(alpha, glyph.coverage[y * glyph.width + x]);
    }
  }
}

}  // namespace

Ref<Label> Label::create(std::string text, TextStyle style) {
  return make<Label>(std::move(text), std::move(style));
}

// The layout run from here uses this class's `shown_text`, even in a derived object, so a class
// that overrides it must call `lay_out` itself once it is built.
Label::Label(std::string text, TextStyle style) : text_(std::move(text)) {
  set_anchor(kMiddle);
  set_style(std::move(style));
}

void Label::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  lay_out();
}

void Label::set_style(TextStyle style) {
  style_ = std::move(style);
  set_colour(style_.colour);
  lay_out();
}

void Label::lay_out() {
  Typeface& typeface = Typeface::named(style_.font);
  const auto advance = [&](char32_t character) { return advance_of(character, style_, typeface); };
  const float line_height = style_.size * kLineHeight;

  lines_.clear();
  overflows_ = false;
  Size used;
  // With size 20 the lines are 23 apart, so a box 45 high keeps two: 23 + 20 fits, 46 + 20 does
  // not. The first line is kept however low the box is, and blank lines that are cut do not count
  // as overflow.
  for (auto& characters : break_lines(code_points(shown_text()), style_.box.width, advance)) {
    // A line needs room for its letters, but not for the space around them.
    if (style_.box.height > 0 && !lines_.empty() && used.height + style_.size > style_.box.height) {
      overflows_ |= !characters.empty();
      continue;
    }
    Line& line = lines_.emplace_back(Line{std::move(characters)});
    for (const char32_t character : line.characters) line.width += advance(character);
    used = {std::max(used.width, line.width), used.height + line_height};
  }
  const auto laid_width = [this](const Line& line) {
    return line.width + (&line == &lines_.back() ? room_after_text_ : 0);
  };
  // Which line is last is known only after the cutting, so the room after it is added here.
  used.width = std::max(used.width, laid_width(lines_.back()));

  set_size({style_.box.width > 0 ? style_.box.width : used.width,
            style_.box.height > 0 ? style_.box.height : used.height});
  // Here y grows upwards. In a box 100 high, text 60 high starts at 100, 80 or 60 for top, centre
  // and bottom.
  float top = height() - (height() - used.height) * share_before(style_.vertical_align);
  for (Line& line : lines_) {
    top -= line_height;
    line.corner = {(width() - laid_width(line)) * share_before(style_.align), top};
  }
  raster_scale_ = 0;
}

Point Label::end_of_text() const { return lines_.back().corner + Point{lines_.back().width, 0}; }

bool Label::overflows() const { return overflows_; }

Frame Label::rasterise(float outline) const {
  const Rect area = raster_area(size(), style_);
  // Limits the longer side to 4096 pixels: an area 2048 wide at resolution 3 is rendered at 2.
  const float scale = std::min(raster_scale_, kLargestRaster / std::max(area.width, area.height));
  const auto pixels = [scale](float points) {
    return static_cast<int>(std::lround(points * scale));
  };
  Bitmap bitmap{pixels(area.width), pixels(area.height)};
  bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, {255, 255, 255, 0});

  Typeface& typeface = Typeface::named(style_.font);
  for (const Line& line : lines_) {
    // The pen moves in points, with y counted down from the top of the area to the baseline.
    // Rounding happens only at each stamp, so errors do not add up along a line.
    Point pen{line.corner.x - area.x, area.top() - line.corner.y - style_.size * kBaselineHeight};
    for (const char32_t character : line.characters) {
      if (character > ' ') {
        stamp(typeface.glyph(character, pixels(style_.size), outline * scale), pixels(pen.x),
              pixels(pen.y), bitmap);
      }
      pen.x += advance_of(character, style_, typeface);
    }
  }
  const Size pixel_size{bitmap.width, bitmap.height};
  return Texture::whole(pixel_size, std::move(bitmap));
}

void Label::draw(Canvas& canvas) {
  // The new scale is stored before rendering because `rasterise` reads it.
  if (std::exchange(raster_scale_, text_resolution()) != text_resolution()) {
    letters_ = rasterise(0);
    outline_ = style_.outline > 0 ? rasterise(style_.outline) : Frame{};
  }
  const Rect area = raster_area(size(), style_);
  const Colour tint = canvas.tint();
  const Colour edge = style_.outline_colour;
  // The outline goes beneath the letters in its own colour but with the current alpha, so both
  // fade together.
  canvas.set_tint({edge.red, edge.green, edge.blue, tint.alpha});
  canvas.draw(outline_, area);
  canvas.set_tint(tint);
  canvas.draw(letters_, area);
}

}  // namespace stage
