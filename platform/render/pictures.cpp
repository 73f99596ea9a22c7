/*
 * Caches pictures by path and maps sheet frame names to areas of page pictures, all in one shared
 * `Cache`. `load_sheet()` only records places; `sheet_frame()` fetches the page through
 * `picture()`, so pages share the cache and its eviction. Each lookup of a cached path stamps it
 * with a running count, by which `purge_unused_pictures()` finds the oldest. Failures go through
 * `note_missing()`, which logs a name once and returns an empty frame.
 */
#include "platform/render/pictures.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/base/shared.h"
#include "platform/render/Texture.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"

namespace stage {
namespace {

constexpr std::size_t kSparedBytes = std::size_t{40} << 20;

struct CachedPicture {
  Frame frame;
  std::uint64_t last_use = 0;
};

struct SheetPlace {
  std::string page;
  Rect area;
};

struct Cache {
  std::unordered_map<std::string, CachedPicture> pictures;
  std::unordered_map<std::string, SheetPlace> frames;
  std::unordered_map<std::string, Animation> animations;
  std::set<std::string> sheets;
  std::vector<std::string> missing;
  std::uint64_t uses = 0;
};

Cache& cache() { return shared<Cache>(); }

Frame note_missing(const std::string& name) {
  if (std::ranges::count(cache().missing, name) == 0) {
    cache().missing.push_back(name);
    log_line("The picture \"%s\" is missing or damaged.", name.c_str());
  }
  return {};
}

Frame load_picture(const std::string& path) {
  auto bytes = file_exists(path) ? read_file(path) : std::nullopt;
  const auto size = bytes ? Bitmap::measure(*bytes) : std::nullopt;
  if (!size || size->width * size->height == 0) return note_missing(path);
  // The texture takes the bytes still encoded; only the size had to be known here.
  return Texture::whole(*size, Texture::Encoded{path, std::move(*bytes)}, path);
}

}  // namespace

Frame picture(const std::string& path) {
  // A file outside the package may have changed since it was last shown.
  if (path.starts_with('/')) return load_picture(path);
  auto found = cache().pictures.find(path);
  if (found == cache().pictures.end()) {
    // A failed load is stored too, as an empty frame, so the file is not tried again.
    found = cache().pictures.emplace(path, CachedPicture{load_picture(path)}).first;
  }
  found->second.last_use = ++cache().uses;
  return found->second.frame;
}

void load_sheet(const std::string& list_path) {
  // Entered before reading, so a sheet that fails is not read again either.
  if (!cache().sheets.insert(list_path).second) return;
  const Value list = read_property_list(list_path);
  if (!list.contains("frames")) {
    note_missing(list_path);
    return;
  }
  // "ui/a.plist" gives "ui/". Without a slash `rfind` returns npos, which wraps to 0 and leaves no
  // folder.
  const std::string folder = list_path.substr(0, list_path.rfind('/') + 1);
  for (const std::string& name : list["frames"].keys()) {
    const Value& place = list["frames"][name];
    const Rect area{place["x"].as_int(), place["y"].as_int(), place["width"].as_int(),
                    place["height"].as_int()};
    cache().frames[name] = {folder + place["texture"].as_text(), area};
  }
}

Frame sheet_frame(const std::string& name) {
  if (!has_sheet_frame(name)) return note_missing(name);
  const SheetPlace& place = cache().frames[name];
  const Frame page = picture(place.page);
  // `picture()` has already noted a page that failed, under the page's own path.
  return page ? Frame{page.texture, place.area, name} : Frame{};
}

bool has_sheet_frame(const std::string& name) { return cache().frames.contains(name); }

void keep_animation(const std::string& name, Animation animation) {
  cache().animations[name] = std::move(animation);
}

const Animation* kept_animation(const std::string& name) {
  const auto found = cache().animations.find(name);
  return found == cache().animations.end() ? nullptr : &found->second;
}

void purge_unused_pictures() {
  std::vector<const CachedPicture*> unused;
  std::size_t unused_bytes = 0;
  for (auto& [path, cached] : cache().pictures) {
    if (!cached.frame) continue;
    // One reference is the cache's own. More mean that the picture is held elsewhere, which counts
    // as a use now.
    if (cached.frame.texture->reference_count() > 1) {
      cached.last_use = cache().uses;
    } else {
      unused.push_back(&cached);
      unused_bytes += cached.frame.texture->bytes_when_drawn();
    }
  }
  std::ranges::sort(unused, {}, &CachedPicture::last_use);
  for (const CachedPicture* oldest : unused) {
    // With 50 MiB unused and an oldest picture of 12, one erasure leaves 38 and the loop ends.
    if (unused_bytes <= kSparedBytes) break;
    unused_bytes -= oldest->frame.texture->bytes_when_drawn();
    // `load_picture()` names the frame after its path, so the name is the key.
    cache().pictures.erase(std::string(oldest->frame.name));
  }
}

const std::vector<std::string>& missing_pictures() { return cache().missing; }

}  // namespace stage
