/*
 * Picks, makes and locks the folder where a game keeps its files, and sends the log to a file in
 * it. One open descriptor on heartroom.log does both jobs: it holds the lock and receives each
 * line until the destructor closes it.
 */
#include "host/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/base/log.h"

namespace heartroom {
namespace {

namespace fs = std::filesystem;

bool write_line(int file, std::string_view text) {
  const std::string line = std::string(text) + '\n';
  return write(file, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

std::string DataFolder::usual_path() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return fs::path(xdg) / "heartroom";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/heartroom";
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code error;
  // Permissions are set only on a folder made here; one that exists keeps its own.
  if (fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);
  if (error) refuse(error.message());
  // An old log can be written to even in a folder that takes no new file.
  if (access(path_.c_str(), W_OK) != 0) refuse(std::strerror(errno));

  // Opened without O_TRUNC, because the lock is not held yet and emptying the file here would wipe
  // a running game's log.
  log_file_ =
      open((path_ + "/heartroom.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (log_file_ < 0) refuse(std::strerror(errno));
  // Two games in one folder would overwrite each other's settings.
  if (flock(log_file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    refuse("another game is using it; give this one its own with --data-dir");
  }
  if (ftruncate(log_file_, 0) != 0 || !write_line(log_file_, "Heartroom is starting.")) {
    refuse(std::strerror(errno));
  }
  stage::set_log_sink([this](std::string_view line) { write_line(log_file_, line); });
}

DataFolder::~DataFolder() {
  // The sink goes first, so that no line is sent to a closed descriptor.
  stage::set_log_sink(nullptr);
  close(log_file_);
}

// The destructor does not run when the constructor throws, so the log is closed here.
void DataFolder::refuse(const std::string& why) {
  if (log_file_ >= 0) close(log_file_);
  throw std::runtime_error("cannot use the data folder " + path_ + ": " + why);
}

}  // namespace heartroom
