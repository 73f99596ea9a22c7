#pragma once

#include "platform/render/Bitmap.h"

namespace heartroom {

/// The largest square in the middle of a picture that is not empty, scaled to `side` pixels.
stage::Bitmap thumbnail(const stage::Bitmap& picture, int side);

}  // namespace heartroom
