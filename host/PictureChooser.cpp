/*
 * Lets the game ask for a photo through host methods and answers with a small PNG at a fixed path.
 * A request opens a zenity dialog; its answer, or a path given straight to offer, starts a copy on
 * another thread. Nothing moves on by itself: each getpathStatus call reads the dialog, collects a
 * finished copy and tells whether the photo is ready.
 */
#include "host/PictureChooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "host/thumbnail.h"
#include "platform/base/host_methods.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace heartroom {
namespace {

using stage::Value;

/// What the profile's photo frame has room for.
constexpr int kPhotoSide = 100;

bool save_small_copy(const std::string& file_bytes, const std::string& path) {
  const auto photo = stage::Bitmap::decode(file_bytes);
  return !photo.pixels.empty() && thumbnail(photo, kPhotoSide).save_png(path);
}

}  // namespace

PictureChooser::PictureChooser() : path_(stage::writable_path("photo.png")) {
  stage::define_host_method("Java_takePhotoes", "(I)V", [this](const Value&) {
    begin_request();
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
    collect_copy();
    return Value(ready_);
  });
}

PictureChooser::~PictureChooser() { close_dialog(); }

void PictureChooser::offer(const std::string& path) {
  if (!wanted_ || path.empty()) return;
  copied_ =
      std::async(std::launch::async, save_small_copy, stage::read_file(path).value_or(""), path_);
  wanted_ = false;
  close_dialog();
}

// Dropping a std::async future waits for its thread, so an earlier copy has finished writing
// before the new dialog opens.
void PictureChooser::begin_request() {
  // A picture that came after the game had stopped asking must not answer this request.
  copied_ = {};
  ready_ = false;
  wanted_ = true;
  open_dialog();
}

void PictureChooser::collect_copy() {
  if (!copied_.valid() || copied_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return;
  }
  ready_ = copied_.get();
  // After a failure the request stands, so another picture can be offered. get() has emptied the
  // future, so one failure is reported once.
  wanted_ = !ready_;
  if (!ready_) stage::report_problem("That file cannot be used as a photo: try a PNG or a JPEG.");
}

void PictureChooser::open_dialog() {
  close_dialog();
  std::array<int, 2> ends{};
  // Non-blocking, so that read_dialog returns at once while the player is still choosing.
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
  // With this end left open here, read_dialog would never see the output end when the dialog is
  // cancelled.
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
  // A count of -1 means there is nothing to read yet, and 0 that the output has ended. The path is
  // complete at its newline, which is cut off.
  if (count > 0) dialog_answer_.append(buffer.data(), count);
  if (dialog_answer_.ends_with('\n')) offer(dialog_answer_.substr(0, dialog_answer_.size() - 1));
  if (count == 0) close_dialog();
}

void PictureChooser::close_dialog() {
  // A pid of 0 would make kill reach the game's whole process group. waitpid clears away the dead
  // child.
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
