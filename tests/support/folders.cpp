/*
 * Finds the build tree from the running program's own path and makes temporary folders.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace heartroom {

namespace fs = std::filesystem;

std::string build_folder() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

std::string res_folder() { return build_folder() + "/res"; }

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "heartroom-XXXXXX") {
  // mkdtemp writes the chosen name over the X's in `path_` itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // Takes any error, so that the destructor does not throw.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace heartroom
