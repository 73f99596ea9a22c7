#pragma once

// The papers that notes are written on, numbered from 1.

#include <string>

#include "utils/prelude.h"

namespace heartroom {

inline constexpr int kPlainPaper = 1;
inline constexpr int kPaperCount = 5;
inline constexpr Colour kNoteInk{55, 35, 5};

/// A number that is no paper's gives the plain one.
inline std::string paper_picture(int type) {
  return format("pic/email/zt_type_%d.png", type >= 1 && type <= kPaperCount ? type : kPlainPaper);
}

}  // namespace heartroom
