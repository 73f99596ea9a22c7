#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "platform/net/http.h"
#include "tests/support/StageDriver.h"

namespace heartroom {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Keeps every request, for the test to read and to complete.
struct RecordingTransport : HttpTransport {
  void send(HttpRequest request, HttpCompletion done) override {
    requests.push_back(std::move(request));
    completions.push_back(std::move(done));
  }
  void deliver() override {}

  std::vector<HttpRequest> requests;
  std::vector<HttpCompletion> completions;
};

/// The launched application on an empty scene, with no server behind it.
class CoreFixture : public testing::Test {
 protected:
  CoreFixture();

  /// Puts these files in place of the whole package, pictures included, and reloads the store.
  void use_package(const std::map<std::string, std::string>& files);
  /// Hands the store a successful reply.
  void reply(int command, const std::string& result = "{}");
  void refuse(int status);
  /// From now on, adds "name" or "name=number" to `heard` whenever one of the names is posted.
  void listen_for(const std::vector<std::string>& names);
  /// The commands sent so far.
  std::vector<int> sent() const;

  StageDriver stage;
  TemporaryFolder package;
  std::shared_ptr<RecordingTransport> wire = std::make_shared<RecordingTransport>();
  std::vector<std::string> heard;
  Notice last_notice;

 private:
  Ref<Actor> listener_ = make<Actor>();
};

}  // namespace heartroom
