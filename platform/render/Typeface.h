#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace stage {

/// How much of each pixel one character covers.
struct Glyph {
  /// From the pen, which is on the baseline, to the top left pixel; y counts downwards.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// A font file, with the measures and glyphs that were asked of it so far.
class Typeface {
 public:
  /// A packaged font, or else the system's Chinese one.
  static Typeface& named(const std::string& font);

  Typeface(const std::string& file, int index);
  ~Typeface();

  /// How far the pen moves, as a fraction of the font size.
  float advance(char32_t character);
  /// The glyph thickened by `outline` pixels all round. Valid until the next call.
  const Glyph& glyph(char32_t character, int pixel_size, float outline);

 private:
  struct Font;

  Glyph render(char32_t character, int pixel_size);

  std::unique_ptr<Font> font_;
  std::unordered_map<char32_t, float> advances_;
  std::map<std::tuple<char32_t, int, float>, Glyph> glyphs_;
};

/// Starts looking for the system's Chinese font, which the first text would otherwise wait for.
void look_for_system_font();

/// How many pixels of text are drawn for each design point. The host follows its window with it.
float text_resolution();
void set_pixels_per_point(float pixels);

}  // namespace stage
