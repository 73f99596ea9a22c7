#pragma once

#include <optional>
#include <string>
#include <string_view>

// Packaged files are named by relative paths, saved files by `writable_path`.
namespace stage {

/// Where packaged files are looked for, and the folder that files are saved in.
void set_folders(const std::string& package_folder, const std::string& writable_folder);
/// Also looks for packaged files in this sub-folder of the package.
void add_search_path(const std::string& folder);

/// The full path of an existing file, or "". A relative path may not climb out of the package.
std::string find_file(const std::string& path);
bool file_exists(const std::string& path);
/// The whole file. One that cannot be read is logged.
std::optional<std::string> read_file(const std::string& path);

std::string writable_path(const std::string& name);
/// Replaces a file wholly or not at all, readable by its owner alone. A failure is reported.
bool write_file(const std::string& path, std::string_view bytes);
/// Renames a saved file that cannot be understood, so that it is not overwritten, and reports it.
void set_aside_damaged(const std::string& path);

/// A random text that is made once and then names this installation. It is a secret.
std::string device_id();

}  // namespace stage
