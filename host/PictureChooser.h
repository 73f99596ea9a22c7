#pragma once

#include <sys/types.h>

#include <future>
#include <string>

namespace heartroom {

/// Answers the game's photo requests. A desktop has no camera app, so both kinds of request open
/// the file chooser; a picture dropped on the window serves as well. The game shows what it gets
/// unscaled, so it gets a small copy.
class PictureChooser {
 public:
  /// Offers its methods to the running application.
  PictureChooser();
  PictureChooser(const PictureChooser&) = delete;
  PictureChooser& operator=(const PictureChooser&) = delete;
  ~PictureChooser();

  /// Ignored unless the game has asked for a picture.
  void offer(const std::string& path);

 private:
  void begin_request();
  void collect_copy();
  void open_dialog();
  void read_dialog();
  void close_dialog();

  std::string path_;
  /// Whether the small copy could be made, while that is under way.
  std::future<bool> copied_;
  bool wanted_ = false;
  bool ready_ = false;
  pid_t dialog_ = 0;
  int dialog_output_ = -1;
  std::string dialog_answer_;
};

}  // namespace heartroom
