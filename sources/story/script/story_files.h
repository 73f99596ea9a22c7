/*
 * Builds the package paths of story files and pictures from series, companion, chapter and picture
 * numbers. The functions check nothing, so wrong numbers yield a well-formed path to a file that
 * may not exist.
 */
#pragma once

#include <string>

#include "utils/prelude.h"

// Where the stories, and the pictures that they name, are packaged.
namespace heartroom {

inline constexpr int kChaptersPerSeries = 6;

inline constexpr char kChapterTableFile[] = "story/story_chapter";
inline constexpr char kCluesFile[] = "story/theClues";

// The series appears twice: series 2, companion 101, chapter 3 gives "story/2/story_2_101_3".
inline std::string lines_file(int series, int companion, int chapter) {
  return format("story/%d/story_%d_%d_%d", series, series, companion, chapter);
}

inline std::string figure_file(int series) { return format("story/story_figure%d", series); }

inline std::string story_background_picture(const std::string& name) {
  return format("pic/qingjing/bgimage/%s", name.c_str());
}

inline std::string story_body_picture(int pose) {
  return format("pic/qingjing/taozhuang/man_%d.png", pose);
}

inline std::string story_head_picture(int companion, int head) {
  // The folder counts companions from 1: companion 103 with head 4 gives
  // "pic/qingjing/head3/head_103_4.png".
  return format("pic/qingjing/head%d/head_%d_%d.png", companion - 100, companion, head);
}

inline std::string story_collar_picture(int companion) {
  const bool fair = companion == 103 || companion == 104 || companion == 106 || companion == 108;
  return fair ? "pic/qingjing/qj_sbozi.png" : "pic/qingjing/qj_cbozi.png";
}

}  // namespace heartroom
