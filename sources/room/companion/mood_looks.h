#pragma once

#include "entry/mood_band.h"
#include "utils/prelude.h"

// How a companion's mood is shown.
namespace heartroom {

/// The faces that he shows in his room, to its owner and to a visitor.
inline constexpr MoodBands kRoomFaces{6, 5, 1, 3, 2};

/// The number of the face for `DressedFigure`; none for a mood outside 0 to 100.
int mood_face(int mood);

/// The rocking little face of a name plate.
Ref<Sprite> mood_icon(int mood);

}  // namespace heartroom
