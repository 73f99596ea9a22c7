#include "host/PictureChooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "platform/base/host_methods.h"
#include "platform/base/log.h"

namespace heartroom {

using stage::Value;

PictureChooser::PictureChooser() {
  stage::define_host_method("Java_takePhotoes", "(I)V", [this](const Value&) {
    wanted_ = true;
    open_dialog();
    return Value();
  });
  stage::define_host_method("getPhotoPath", "()Ljava/lang/String;",
                            [this](const Value&) { return Value(path_); });
  stage::define_host_method("setpathStatus", "(Z)V", [this](const Value& ready) {
    ready_ = ready.as_bool();
    return Value();
  });
  stage::define_host_method("getpathStatus", "()Z", [this](const Value&) {
    read_dialog();
    return Value(ready_);
  });
}

PictureChooser::~PictureChooser() { close_dialog(); }

void PictureChooser::offer(const std::string& path) {
  if (!wanted_ || path.empty()) return;
  path_ = path;
  ready_ = true;
  wanted_ = false;
  close_dialog();
}

void PictureChooser::open_dialog() {
  close_dialog();
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  dialog_output_ = ends[0];

  const char* command[] = {"zenity", "--file-selection", "--title=選擇照片",
                           "--file-filter=圖片 | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error =
      posix_spawnp(&dialog_, command[0], &actions, nullptr, const_cast<char**>(command), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (error != 0) {
    dialog_ = 0;
    stage::report_problem("The file chooser (zenity) is missing: drop a picture on the window.");
  }
}

void PictureChooser::read_dialog() {
  if (dialog_output_ < 0) return;
  std::array<char, 4096> buffer{};
  const ssize_t count = read(dialog_output_, buffer.data(), buffer.size());
  if (count > 0) dialog_answer_.append(buffer.data(), count);
  if (dialog_answer_.ends_with('\n')) offer(dialog_answer_.substr(0, dialog_answer_.size() - 1));
  if (count == 0) close_dialog();
}

void PictureChooser::close_dialog() {
  if (dialog_ > 0) {
    kill(dialog_, SIGKILL);
    waitpid(dialog_, nullptr, 0);
  }
  if (dialog_output_ >= 0) close(dialog_output_);
  dialog_ = 0;
  dialog_output_ = -1;
  dialog_answer_.clear();
}

}  // namespace heartroom
