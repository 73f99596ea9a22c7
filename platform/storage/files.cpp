/*
 * Finds and reads packaged files, and saves files so that a crash leaves either the old content or
 * the new. Both folders sit in one shared record, which must be set before a path is looked up or
 * built. Reads go through the lookup, while a write fills a draft beside the target, syncs it,
 * renames it and then syncs the folder. The installation's id is kept with these same reads and
 * writes.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/shared.h"

namespace stage {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDeviceIdFile = "device-id";
constexpr std::size_t kDeviceIdBytes = 20;

struct Folders {
  fs::path package;
  fs::path writable;
  std::vector<std::string> searched{""};
};

bool is_file(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

// One call may take only part of the bytes, so the loop drops what was taken and goes on. An
// interrupted call counts as zero bytes and is repeated; any other error leaves bytes over, which
// makes the result false.
bool write_and_sync(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) break;
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  const bool whole = bytes.empty() && fsync(file) == 0;
  // The close stands first in the condition so that it runs even after a failed write.
  return close(file) == 0 && whole;
}

/// Makes a rename inside the folder last through a power cut.
void sync_folder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

std::string new_device_id() {
  std::array<unsigned char, kDeviceIdBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::array<char, 2 * kDeviceIdBytes + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

bool is_device_id(const std::string& text) {
  return text.size() == 2 * kDeviceIdBytes &&
         text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

// Replaces the whole record, search list included, so search paths must be added after this call.
void set_folders(const std::string& package_folder, const std::string& writable_folder) {
  shared<Folders>() = {fs::absolute(package_folder), fs::absolute(writable_folder)};
}

void add_search_path(const std::string& folder) { shared<Folders>().searched.push_back(folder); }

std::string find_file(const std::string& path) {
  const fs::path asked = path;
  if (asked.is_absolute()) return is_file(asked) ? path : "";
  // Compares whole path components, so "a..b" is allowed and "a/../b" is not.
  if (std::find(asked.begin(), asked.end(), "..") != asked.end()) return "";
  // The folder that was added first wins when two hold the same name.
  for (const std::string& folder : shared<Folders>().searched) {
    const fs::path candidate = shared<Folders>().package / folder / asked;
    if (is_file(candidate)) return candidate;
  }
  return "";
}

bool file_exists(const std::string& path) { return !find_file(path).empty(); }

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream file(find_file(path), std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so its position is the file's size. If nothing was opened,
  // the read below fails, while an empty file succeeds with an empty text.
  std::string bytes(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
  if (file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return bytes;
  log_line("The file \"%s\" cannot be read.", path.c_str());
  return std::nullopt;
}

std::string writable_path(const std::string& name) { return shared<Folders>().writable / name; }

bool write_file(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".new";
  // The bytes must be on the disk before the rename, or a power cut could leave the final name on
  // an incomplete file.
  if (write_and_sync(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
    sync_folder(fs::path(path).parent_path());
    return true;
  }
  report_problem("Cannot save %s: %s.", path.c_str(), std::strerror(errno));
  std::remove(draft.c_str());
  return false;
}

void set_aside_damaged(const std::string& path) {
  std::string aside = path + ".damaged";
  // Tries .damaged, then .damaged2, .damaged3 and so on, so earlier damaged copies are kept.
  for (int count = 2; is_file(aside); ++count) aside = path + ".damaged" + std::to_string(count);
  std::rename(path.c_str(), aside.c_str());
  report_problem("%s was damaged and has been set aside as %s.", path.c_str(), aside.c_str());
}

std::string device_id() {
  const std::string path = writable_path(kDeviceIdFile);
  if (file_exists(path)) {
    // Only 40 lowercase hex digits are accepted, two for each of the 20 bytes. Anything else is
    // moved away and a new id is made.
    if (auto kept = read_file(path); kept && is_device_id(*kept)) return *kept;
    set_aside_damaged(path);
  }
  std::string made = new_device_id();
  write_file(path, made);
  return made;
}

}  // namespace stage
