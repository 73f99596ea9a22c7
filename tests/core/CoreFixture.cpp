/*
 * Starts the application for a test and stands in for its server. Requests end up in the recording
 * transport, while replies are handed straight to the store. Notices that a test listens for are
 * collected in `heard` as text.
 */
#include "tests/core/CoreFixture.h"

#include <filesystem>

#include "GameScreens.h"
#include "core/GameApplication.h"
#include "platform/storage/files.h"

namespace heartroom {

CoreFixture::CoreFixture() {
  // Set before the launch, so that the application's requests go to the recorder from the start.
  set_http_transport(wire);
  stage.runtime().launch(std::make_unique<GameApplication>(make_game_screens(), "host/select"));
  // Takes the place of the launch scene before that can send anything.
  director().replace(Scene::create());
  stage.step();
  store().init_data_manager();
}

void CoreFixture::use_package(const std::map<std::string, std::string>& files) {
  for (const auto& [name, text] : files) {
    // Names such as "config/task" contain a folder, which must exist before the file is written.
    std::filesystem::create_directories(std::filesystem::path(package / name).parent_path());
    write_file(package / name, text);
  }
  set_folders(package.path(), stage.data_folder());
  stage.allow_missing_pictures();
  // Comes last, because the store reads from the folders set above.
  store().init_data_manager();
}

void CoreFixture::reply(int command, const std::string& result) {
  store().http_response_handle(
      format(R"({"cmd_id":%d,"status":0,"result":%s})", command, result.c_str()));
}

void CoreFixture::refuse(int status) {
  store().http_response_handle(format(R"({"cmd_id":903,"status":%d})", status));
}

void CoreFixture::listen_for(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    listener_->observe(name, [this, name](const Notice& notice) {
      heard.push_back(notice.number == 0 ? name : name + "=" + std::to_string(notice.number));
      last_notice = notice;
    });
  }
}

std::vector<int> CoreFixture::sent() const {
  std::vector<int> commands;
  for (const HttpRequest& request : wire->requests) {
    // The number follows the first '='. Without one, npos + 1 wraps to 0 and the body is read from
    // its start.
    commands.push_back(to_int(request.body.substr(request.body.find('=') + 1)));
  }
  return commands;
}

}  // namespace heartroom
