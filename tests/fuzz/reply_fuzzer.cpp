// Feeds the data store arbitrary replies. It must neither crash nor leave the player waiting.
#include <cstdlib>

#include "core/LYDataManager.h"
#include "platform/Runtime.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"

namespace heartroom {
namespace {

/// Swallows the heartbeat, which would go to whatever address a reply has named.
struct NoNetwork : HttpTransport {
  void send(HttpRequest, HttpCompletion) override {}
  void deliver() override {}
};

/// A running game with the packaged tables, and a stand-in for the screen that awaits the reply.
class FuzzedGame {
 public:
  FuzzedGame() {
    set_http_transport(std::make_shared<NoNetwork>());
    add_search_path("res/");
    director().replace(Scene::create());
    runtime_.step();
    store().init_data_manager();
  }

  void receive(std::string_view reply) {
    const JsonNode envelope = JsonNode::parse(reply).value_or(JsonNode());
    const Ref<Actor> screen = make<Actor>();
    bool told = false;
    for (const std::string& name : {"post " + envelope["cmd_id"].as_text(),
                                    std::string("http error"), std::string("http relogin")}) {
      screen->observe(name, [&told] { told = true; });
    }

    store().http_response_handle(reply);

    // Nobody waits for the saved look, and its reply is the one that is not announced.
    const bool awaited = envelope["cmd_id"].as_int() != 802;
    const bool boxed = !running_scene()->children().empty();
    if (awaited && !told && !boxed) std::abort();
    read_what_depends_on_the_reply();
    running_scene()->remove_children();
    runtime_.step();
  }

 private:
  static void read_what_depends_on_the_reply() {
    const LYDailyMission& daily = store().getDaily();
    for (const auto& mission : daily.getMissions()) {
      daily.getMissionDescription(mission.first);
      daily.getMissionProgress(mission.first);
    }
    daily.getCurrentQuestionDescription();
    store().format_current_clothes();
  }

  Runtime runtime_{{HEARTROOM_BUILD_FOLDER, HEARTROOM_BUILD_FOLDER "/fuzz-data"}};
};

}  // namespace
}  // namespace heartroom

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // Never destroyed: at exit the platform's own statics may go first.
  static auto& game = *new heartroom::FuzzedGame;
  game.receive({data, size});
  return 0;
}
