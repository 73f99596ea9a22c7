#pragma once

#include <string>

namespace heartroom {

/// The folder of one player's saved files, held for as long as the game runs. It takes the log.
class DataFolder {
 public:
  /// Under the XDG data folder.
  static std::string usual_path();

  /// Makes the folder if need be. Throws `std::runtime_error` when it cannot be written to, or when
  /// another game is using it.
  explicit DataFolder(std::string path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::string& path() const { return path_; }

 private:
  [[noreturn]] void refuse(const std::string& why);

  std::string path_;
  int log_file_ = -1;
};

}  // namespace heartroom
