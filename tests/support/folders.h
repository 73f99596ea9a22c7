#pragma once

#include <string>

namespace heartroom {

/// The build tree that this test program belongs to.
std::string build_folder();
/// The baked content.
std::string res_folder();

/// A fresh, empty folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace heartroom
