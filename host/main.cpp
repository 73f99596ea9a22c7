/*
 * Starts the desktop game: reads the command line, finds the packaged content, and brings up the
 * server, window, runtime and sound before handing control to the window's loop. Without a server
 * address it runs its own server, started on a second thread while the window opens. Failures on
 * any of these paths are thrown, and main turns them into one line on standard error and exit
 * status 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

#include "heartroom.h"
#include "host/DataFolder.h"
#include "host/PictureChooser.h"
#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/desktop/Window.h"
#include "server/Server.h"

namespace heartroom {
namespace {

namespace fs = std::filesystem;

// Both sides must lie within these bounds, ends included.
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

struct Options {
  std::string server_url;
  std::string data_dir = DataFolder::usual_path();
  std::optional<stage::Size> window_size;
};

// The match count must be exactly 2, so the final %c rejects trailing text: "540x960" gives 2,
// "540x960p" gives 3 and "540" gives 1. Five digits at most keep each number within an int.
stage::Size parse_size(const std::string& text) {
  int width = 0;
  int height = 0;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
      std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    throw std::runtime_error("--size takes a width and a height in pixels, such as 540x960");
  }
  return {width, height};
}

/// The folder that holds "bin" and "res".
fs::path find_package() {
  // The canonical path resolves links, so a link to the program still leads to its real folder;
  // from <package>/bin/<program>, two steps up give <package>.
  fs::path package = fs::canonical("/proc/self/exe").parent_path().parent_path();
  if (!fs::exists(package / "res/config/item")) {
    throw std::runtime_error("the content is missing from " + (package / "res").string() +
                             "; run ./play to build it");
  }
  return package;
}

void play(const Options& options) {
  const fs::path package = find_package();
  const DataFolder data(options.data_dir);
  // The server starts on a thread of its own while the window opens.
  std::future<std::unique_ptr<server::Server>> starting;
  if (options.server_url.empty()) {
    // The thread borrows `data` and `package`, which are declared before the future. If the window
    // throws, the future's destructor waits for the thread while both still exist.
    starting = std::async(std::launch::async, [&] {
      return std::make_unique<server::Server>(
          server::ServerOptions{.data_dir = data.path(), .res_dir = package / "res"});
    });
  }
  stage::Window window({.title = "Heartroom", .size = options.window_size});

  // Waits for the server, and rethrows here whatever its start threw. Declared before the runtime,
  // the server is destroyed after it.
  const std::unique_ptr<server::Server> own_server = starting.valid() ? starting.get() : nullptr;

  // The runtime comes before the chooser and the sound, because it sets up the shared services and
  // shuts them down when it goes.
  stage::Runtime runtime({package, data.path(), window.size()});
  PictureChooser chooser;
  stage::audio().open_device();
  if (!runtime.launch(make_application(own_server ? own_server->url() : options.server_url))) {
    throw std::runtime_error("the game could not start");
  }
  window.run(runtime, [&](const std::string& dropped) { chooser.offer(dropped); });
}

}  // namespace
}  // namespace heartroom

int main(int argc, char** argv) try {
  // Either would end the game without a word, where a failed write is reported.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  heartroom::Options options;
  CLI::App command_line("Heartroom: a dating, dress-up and companion-raising game.", "heartroom");
  command_line
      .add_option("--server", options.server_url,
                  "Play on this server; without it the game runs one of its own")
      ->type_name("URL");
  command_line.add_option("--data-dir", options.data_dir, "Where saved files are kept")
      ->type_name("DIR")
      ->capture_default_str();
  command_line
      .add_option_function<std::string>(
          "--size",
          [&](const std::string& text) { options.window_size = heartroom::parse_size(text); },
          "The window's size; without it the window fits the display")
      ->type_name("WxH");
  try {
    // A request for help also arrives as an exception. Caught here it exits normally; other parse
    // errors go on to the outer handler.
    command_line.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return command_line.exit(help);
  }
  heartroom::play(options);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "heartroom: %s\n", error.what());
  return 1;
}
