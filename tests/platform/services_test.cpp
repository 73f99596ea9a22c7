/*
 * Checks the services beneath the scenes: notices between actors, property lists, settings and
 * files on disk, methods found by name, and web requests. The file tests damage or block real
 * files and then look at what is left. The request tests talk to real sockets on the loopback
 * address, where a small listener decides when to answer; results reach their callbacks while the
 * driver steps. Tests about starting and quitting build their own Runtime, so that they can end it
 * midway.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/base/host_methods.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"
#include "tests/platform/Probe.h"

namespace heartroom {
namespace {

namespace fs = std::filesystem;
using Services = PlatformTest;

TEST_F(Services, NotificationsNestAndFollowChangesToTheirObservers) {
  const auto first = make<Actor>();
  const auto removed = make<Actor>();
  const auto added = make<Actor>();
  auto destroyed = make<Actor>();
  // During the first post this stops "removed" and destroys "destroyed" before their turn, so
  // neither is told. "added" joins too late for that post and hears the second. The inner post is
  // delivered before the outer one goes on.
  first->observe("outer", [&](const Notice& notice) {
    noting(std::to_string(notice.number))();
    removed->stop_observing("outer");
    destroyed = nullptr;
    added->observe("outer", noting("added"));
    post_object("inner", std::string("text"));
  });
  // A second observer by the same actor for the same name is ignored, and the first one stays.
  first->observe("outer", noting("twice"));
  removed->observe("outer", noting("removed"));
  destroyed->observe("outer", noting("destroyed"));
  removed->observe("inner", [&](const Notice& notice) { noting (*notice.as<std::string>())(); });
  post("outer", 7);
  post("outer");
  EXPECT_THAT(events(), ElementsAre("7", "text", "0", "text", "added"));
}

TEST_F(Services, APropertyListKeepsOrderKindsAndAwkwardText) {
  Value root = Value::dictionary({{"z", "<愛 & 心>"},
                                  {"a", -5},
                                  {"list", Value::array({true, 1.5, "", Value::dictionary()})}});
  // A number used as a key becomes text, so 12 is listed as "12", and the text "34" can be read as
  // a number.
  root.set(12, "34");
  ASSERT_TRUE(write_property_list(writable_path("list"), root));
  const Value read = read_property_list(writable_path("list"));
  EXPECT_EQ(read, root);
  EXPECT_THAT(read.keys(), ElementsAre("z", "a", "list", "12"));
  EXPECT_EQ(read[12].as_int(), 34);
  // Looking up something absent gives an empty value, which can be looked into further and reads
  // as false.
  EXPECT_FALSE(read["absent"]["deeper"].at(3).as_bool());
}

TEST(Saved, SettingsAndTheDeviceIdOutliveTheApplicationAndDamageIsSetAside) {
  const TemporaryFolder folder;
  const RuntimeOptions options{folder.path(), folder.path()};
  std::optional<Runtime> runtime(options);
  settings().set("name", "小安");
  const std::string id = device_id();
  // The old runtime is destroyed before the new one is built, so what is read below has come back
  // from disk.
  runtime.emplace(options);
  EXPECT_EQ(settings().get_text("name"), "小安");
  EXPECT_TRUE(settings().get_bool("absent", true));
  EXPECT_EQ(device_id(), id);
  EXPECT_EQ(fs::status(folder / "device-id").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // Cutting off the last 12 bytes leaves the list without its proper end, so it can no longer be
  // read.
  fs::resize_file(folder / "settings.plist", fs::file_size(folder / "settings.plist") - 12);
  std::string log;
  set_log_sink([&](std::string_view line) { log += line; });
  runtime.emplace(options);
  // The sink writes to a local string that is destroyed before the runtime, so it must be taken
  // away first.
  set_log_sink(nullptr);
  EXPECT_EQ(settings().get_text("name"), "");
  EXPECT_TRUE(fs::exists(folder / "settings.plist.damaged"));
  EXPECT_THAT(log, testing::HasSubstr("settings.plist.damaged"));
}

TEST_F(Services, AFailedWriteLeavesTheOldFileAndPathsStayInThePackage) {
  const std::string path = writable_path("kept");
  ASSERT_TRUE(write_file(path, "old"));
  // New content goes to a neighbouring ".new" file first. Linked to /dev/full, that file refuses
  // every write as if the disk were full, and the old file must stay as it was.
  fs::create_symlink("/dev/full", path + ".new");
  EXPECT_FALSE(write_file(path, "new"));
  EXPECT_EQ(read_file(path), "old");
  EXPECT_TRUE(file_exists("config/item"));
  // This leads to the same item as the line above, but a path with ".." in it is refused.
  EXPECT_FALSE(file_exists("config/../config/item"));
}

TEST_F(Services, HostMethodsAreFoundByNameAndSignature) {
  define_host_method("twice", "(I)I", [](const Value& number) { return 2 * number.as_int(); });
  EXPECT_EQ(find_host_method("twice", "(I)I")(21).as_int(), 42);
  EXPECT_FALSE(find_host_method("twice", "()V"));
}

/// A loopback port that answers only when told to.
class Listener {
 public:
  Listener() {
    // The port is left at zero, which lets the system choose a free one, so listeners do not
    // compete for a fixed number.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(socket_, generic, length) | listen(socket_, 8) |
                  getsockname(socket_, generic, &length),
              0);
    address_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~Listener() {
    if (held_ >= 0) close(held_);
    close(socket_);
  }

  std::string address() const { return address_; }
  // Blocks until a client connects, so the request must already be on its way and must move on
  // without the driver stepping.
  void answer(const std::string& reply) const {
    const int peer = accept(socket_, nullptr, nullptr);
    EXPECT_GT(write(peer, reply.data(), reply.size()), 0);
    // Reads until the client closes. Closing with unread data could reset the connection and lose
    // the reply.
    for (char ignored = 0; read(peer, &ignored, 1) > 0;) continue;
    close(peer);
  }
  /// Takes the next connection and leaves it unanswered for as long as the listener lives.
  void hold() { held_ = accept(socket_, nullptr, nullptr); }

 private:
  // Opened before the constructor's body runs, which needs it.
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  int held_ = -1;
  std::string address_;
};

TEST_F(Services, RequestsRunSideBySideAndReportInOrderOfArrival) {
  const Listener silent;
  const Listener talkative;
  std::vector<std::string> results;
  const auto request = [&](const std::string& url, int timeout_seconds) {
    http_post({url, "a=1", timeout_seconds}, [&](const HttpResult& result) {
      results.push_back(std::to_string(result.error) + result.body);
    });
  };
  // Steps the driver until that many results are in, and does not return if one never comes.
  // Waiting after each request keeps the order of the results fixed.
  const auto await = [&](std::size_t count) {
    for (; results.size() < count; driver.step()) std::this_thread::yield();
  };

  // This one never answers, and stays out of the results.
  request(silent.address(), 3600);
  request(talkative.address(), 3600);
  talkative.answer("HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\nbody");
  await(1);
  // The temporary listener is gone at the end of this line, so nothing answers at its address any
  // more.
  const std::string closed = Listener().address();
  request(closed, 3600);
  await(2);
  request("file:///etc/hostname", 3600);
  await(3);
  request(silent.address(), 1);
  await(4);
  // An answer with status 500 still counts as a success, with error 0 and its body. The refused
  // connection gives 7, the file address 1 and the timeout of one second 28.
  EXPECT_THAT(results, ElementsAre("0body", "7", "1", "28"));
}

TEST(Quitting, NeverWaitsForARequestThatIsUnderWay) {
  const TemporaryFolder folder;
  Listener silent;
  std::optional<Runtime> runtime(RuntimeOptions{folder.path(), folder.path()});
  bool answered = false;
  http_post({silent.address(), "a=1", 30}, [&](const HttpResult&) { answered = true; });
  // Accepting the connection makes sure that the request is under way before the runtime ends. Its
  // own limit is 30 seconds, so quitting within one shows that it was not waited for.
  silent.hold();
  const auto quitting = std::chrono::steady_clock::now();
  runtime.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(1));
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace heartroom
