/*
 * Turns characters into pen advances and coverage bitmaps with SDL_ttf, keeping both per typeface.
 * `named()` resolves a font name once, to a packaged file or to one system typeface shared by the
 * names without a file, whose path Fontconfig finds on another thread. `glyph()` renders a plain
 * glyph and derives an outlined one from it. The typefaces and the window's scale live in one
 * shared `Typefaces`. A font that fails to open is reported, then gives advances of zero and blank
 * glyphs.
 */
#include "platform/render/Typeface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

#include "platform/base/Owned.h"
#include "platform/base/log.h"
#include "platform/base/shared.h"
#include "platform/storage/files.h"

namespace stage {
namespace {

constexpr const char* kSystemFont = "Noto Sans CJK TC:bold:lang=zh-tw";
/// Advances are whole pixels, so they are measured at a size that makes the rounding negligible.
constexpr int kMeasuringSize = 1000;
constexpr std::size_t kMostGlyphsKept = 2000;

struct Typefaces {
  std::map<std::string, std::shared_ptr<Typeface>> by_name;
  std::shared_ptr<Typeface> system;
  float pixels_per_point = 1;
};

struct FontFile {
  std::string path;
  int index = 0;
};

FontFile find_system_font() {
  using Pattern = Owned<FcPattern, FcPatternDestroy>;
  const Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
  const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(kSystemFont))};
  // Fontconfig expects both substitutions before a match; they fill in what the pattern leaves
  // open.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match{FcFontMatch(config.get(), wanted.get(), &result)};
  FcChar8* file = nullptr;
  int index = 0;
  if (match) {
    FcPatternGetString(match.get(), FC_FILE, 0, &file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  }
  // `file` points into `match`, so the path is copied into the result before `match` is released.
  return {file ? reinterpret_cast<const char*>(file) : "", index};
}

/// Reading the system's font settings takes a while, so it is done once, beside other work.
const std::shared_future<FontFile>& system_font_search() {
  static const std::shared_future<FontFile> search =
      std::async(std::launch::async, find_system_font).share();
  return search;
}

// Merges shifted copies of the glyph, one for each offset within reach, weighted by distance. With
// a radius of 1.5 the reach is 2, so width and height grow by 4; the offset (2, 0) weighs 128 of
// 256 and (2, 2) nothing, which softens the edge.
Glyph thickened(const Glyph& thin, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  Glyph thick{thin.left - reach, thin.top - reach, thin.width + 2 * reach, thin.height + 2 * reach};
  thick.coverage.resize(static_cast<std::size_t>(thick.width) * thick.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int weight =
          static_cast<int>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0., 1.));
      for (int y = 0; weight > 0 && y < thin.height; ++y) {
        const std::uint8_t* from = thin.coverage.data() + y * thin.width;
        std::uint8_t* to = thick.coverage.data() + (y + reach + dy) * thick.width + reach + dx;
        // The strongest copy wins; a sum could pass 255 and wrap in a byte.
        for (int x = 0; x < thin.width; ++x) to[x] = std::max<int>(to[x], from[x] * weight / 256);
      }
    }
  }
  return thick;
}

}  // namespace

struct Typeface::Font {
  Font(const std::string& file, int index) {
    TTF_Init();
    handle.reset(TTF_OpenFontIndex(file.c_str(), size, index));
    if (handle) TTF_SetFontHinting(handle.get(), TTF_HINTING_NONE);
  }
  ~Font() {
    // The font must close before SDL_ttf quits; left to the member's own destructor, it would
    // close afterwards.
    handle.reset();
    TTF_Quit();
  }

  TTF_Font* at_size(int pixel_size) {
    if (std::exchange(size, pixel_size) != pixel_size) TTF_SetFontSize(handle.get(), size);
    return handle.get();
  }

  Owned<TTF_Font, TTF_CloseFont> handle;
  int size = kMeasuringSize;
};

Typeface& Typeface::named(const std::string& font) {
  Typefaces& all = shared<Typefaces>();
  std::shared_ptr<Typeface>& typeface = all.by_name[font];
  if (typeface) return *typeface;
  if (file_exists(font)) return *(typeface = std::make_shared<Typeface>(find_file(font), 0));
  if (!all.system) {
    const FontFile& file = system_font_search().get();
    all.system = std::make_shared<Typeface>(file.path, file.index);
  }
  return *(typeface = all.system);
}

Typeface::Typeface(const std::string& file, int index)
    : font_(std::make_unique<Font>(file, index)) {
  if (!font_->handle) report_problem("No text can be shown: install the font Noto Sans CJK TC.");
}

// Defined here because `unique_ptr` needs the complete `Font` to delete it.
Typeface::~Typeface() = default;

float Typeface::advance(char32_t character) {
  const auto [known, is_new] = advances_.try_emplace(character, 0.0f);
  if (is_new && font_->handle) {
    int pixels = 0;
    TTF_GlyphMetrics32(font_->at_size(kMeasuringSize), character, nullptr, nullptr, nullptr,
                       nullptr, &pixels);
    // 600 pixels at the measuring size become 0.6 of any font size.
    known->second = static_cast<float>(pixels) / kMeasuringSize;
  }
  return known->second;
}

const Glyph& Typeface::glyph(char32_t character, int pixel_size, float outline) {
  const std::tuple key{character, pixel_size, outline};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  Glyph made = outline > 0 ? thickened(glyph(character, pixel_size, 0), outline)
                           : render(character, pixel_size);
  // `made` is complete before the clear, because the plain glyph that an outlined one comes from
  // lives in this map. Clearing ends every reference handed out earlier.
  if (glyphs_.size() >= kMostGlyphsKept) glyphs_.clear();
  return glyphs_[key] = std::move(made);
}

Glyph Typeface::render(char32_t character, int pixel_size) {
  if (!font_->handle) return {};
  TTF_Font* font = font_->at_size(std::max(pixel_size, 1));
  // The shaded form is one byte of coverage for each pixel.
  const Owned<SDL_Surface, SDL_FreeSurface> surface{
      TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255})};
  if (!surface) return {};
  int left = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, nullptr, nullptr);
  // The bitmap starts at the pen unless the glyph reaches left of it: a bearing of 2 gives 0, one
  // of -3 gives -3. Its top row lies one ascent above the baseline, hence the minus.
  Glyph glyph{std::min(left, 0), -TTF_FontAscent(font), surface->w, surface->h};
  for (int y = 0; y < surface->h; ++y) {
    // Rows may be padded, so they are found by `pitch` and copied without the padding.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    glyph.coverage.insert(glyph.coverage.end(), row, row + surface->w);
  }
  return glyph;
}

void look_for_system_font() { system_font_search(); }

// A scale of 1 gives 1.5 and one of 1.1 gives 1.75: the result moves in quarters.
float text_resolution() {
  // Finer than the window, so that text stays crisp between pixels; in steps, so that resizing
  // the window does not redraw every label at every frame.
  return std::ceil(shared<Typefaces>().pixels_per_point * 6) / 4;
}

void set_pixels_per_point(float pixels) { shared<Typefaces>().pixels_per_point = pixels; }

}  // namespace stage
