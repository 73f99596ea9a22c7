#pragma once

#include <string>
#include <vector>

#include "platform/render/Frame.h"

// The cache of pictures, sprite sheets and named animations. What is missing or damaged is logged
// once and yields an empty frame.
namespace stage {

/// A PNG or JPEG file, packaged or given by an absolute path.
Frame picture(const std::string& path);

/// Makes the frames of a sheet's property list known by name, for good. Their pages are read when
/// they are needed. Loading a sheet again costs nothing.
void load_sheet(const std::string& list_path);
Frame sheet_frame(const std::string& name);
bool has_sheet_frame(const std::string& name);

void keep_animation(const std::string& name, Animation animation);
/// Null when none was kept under that name.
const Animation* kept_animation(const std::string& name);

/// Frees pictures that no sprite, frame or kept animation holds. It is cheap, and spares the most
/// recently used ones so that going back to a screen is quick.
void purge_unused_pictures();

/// Every path and frame name that was asked for in vain.
const std::vector<std::string>& missing_pictures();

}  // namespace stage
