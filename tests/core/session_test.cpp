/*
 * Follows a login session from the screen's point of view: heartbeat, renewal, refusals, senseless
 * replies and the back key. Replies and error statuses are injected, time is advanced by hand, and
 * the probe screens count what reaches them. A recurring check is that the player is not left
 * stuck, meaning that neither a message box nor the loading cover stays on the scene. Times add up
 * within a test, so changing one wait shifts the later ones.
 */
#include "core/ScreenLayer.h"
#include "tests/core/CoreFixture.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

/// A screen that counts what reaches it.
class Probe : public ScreenLayer {
 public:
  Probe() { enable_back_key_soon(); }

  int replies = 0;
  int failures = 0;
  int backs = 0;

 private:
  void on_enter() override {
    // Counts a reply only if the loading cover is already gone, so the tests also prove that it is
    // lifted before screens are told.
    on_reply(Command::kFeedback, [this] { replies += !GWLoading::isLoading(); });
    show_request_errors({.also = [this] { ++failures; }});
  }
  void keyBackClicked() override { ++backs; }
};

/// A screen that shows its own box for each failure it is told of.
class BoxingProbe : public ScreenLayer {
 public:
  int told = 0;

 private:
  void on_enter() override {
    // Opens a box of its own, so a second box would appear if this screen were told of a failure
    // already shown to the player.
    on_request_error([this](int status) {
      ++told;
      show_status_box(status);
    });
  }
};

// Puts the probe on stage before each test. The member initializer of screen runs before the
// constructor body, so the probe exists when it is shown.
class Session : public CoreFixture {
 protected:
  Session() { stage.show(screen); }

  void log_in() { reply(904, R"({"user_id":5,"session_id":"first"})"); }
  // Waits for the box to settle before the tap and for it to disappear afterwards. A box must be
  // showing, since the result of find is dereferenced.
  void answer_box() {
    stage.run_for(0.5f);
    stage.tap(*stage.find<GWMessageBox>()->getItem_yes());
    stage.run_for(0.5f);
  }
  // One child means that the probe is alone on the scene, with no box or cover above it.
  bool is_free() { return running_scene()->children().size() == 1; }

  Ref<Probe> screen = make<Probe>();
};

TEST_F(Session, HeartbeatSpeaksOnlyAfterFiftyIdleSeconds) {
  log_in();
  // A second login must not start a second heartbeat: a single 910 is expected below.
  log_in();
  stage.run_for(55.9f);
  EXPECT_THAT(sent(), IsEmpty());
  stage.run_for(0.2f);
  EXPECT_THAT(sent(), ElementsAre(910));

  reply(910, R"({"token":"next","tick":1})");
  stage.run_for(40);
  // Any request restarts the wait. Without this one the heartbeat would be due 10 seconds later,
  // and the 100 seconds in the background do not count either, so it comes 50 seconds after this
  // request.
  net().http_913_get_information();
  stage.set_in_background(true);
  stage.run_for(100);
  stage.set_in_background(false);
  stage.run_for(49.9f);
  EXPECT_THAT(sent(), ElementsAre(910, 913));
  stage.run_for(0.2f);
  EXPECT_THAT(sent(), ElementsAre(910, 913, 910));
  EXPECT_THAT(wire->requests.back().body, HasSubstr(R"({"token":"next"})"));
}

TEST_F(Session, AnExpiredLoginIsRenewed) {
  log_in();
  GWLoading::showLoading();
  refuse(1002);
  EXPECT_FALSE(GWLoading::isLoading());
  EXPECT_TRUE(stage.shows_text("用戶未登錄"));
  EXPECT_EQ(stage.find<GWMessageBox>()->z(), 4000);
  // No heartbeat may go out for the expired session while the box waits, which is why 905 is the
  // sole request below.
  stage.run_for(60);
  answer_box();
  EXPECT_THAT(sent(), ElementsAre(905));
  EXPECT_TRUE(is_free());

  reply(905, R"({"user_id":6,"session_id":"second","base_info":{"level":9}})");
  EXPECT_TRUE(director().is_changing_scene());
  // Puts an empty scene in place of the one being opened; the heartbeat must carry on across
  // scenes with the new session and user id.
  director().replace(Scene::create());
  stage.run_for(56.1f);
  EXPECT_THAT(wire->requests.back().body, HasSubstr("cmd_id=910&session_id=second&user_id=6&"));
}

TEST_F(Session, ARenewalWithoutThePlayerRecordIsAnError) {
  refuse(1002);
  answer_box();
  // Lacks base_info, so it counts as a failed renewal: no new scene opens and no heartbeat starts.
  reply(905, R"({"user_id":6,"session_id":"second"})");
  EXPECT_TRUE(stage.shows_text("未知錯誤"));
  EXPECT_FALSE(director().is_changing_scene());
  stage.run_for(60);
  EXPECT_THAT(sent(), ElementsAre(905));
}

TEST_F(Session, ABarredLoginOnlyTellsThePlayer) {
  // Adds a second screen with its own error box. It must not be told, or the player would see two
  // boxes for one refusal.
  const auto* boxing = stage.show(make<BoxingProbe>());
  GWLoading::showLoading();
  refuse(1001);
  EXPECT_FALSE(GWLoading::isLoading());
  EXPECT_THAT(stage.texts(), ElementsAre("用戶被禁止登錄"));
  EXPECT_EQ(boxing->told, 0);
  // What the other screen locked for its request is undone all the same.
  EXPECT_EQ(screen->failures, 1);
  answer_box();
  EXPECT_EQ(running_scene()->children().size(), 2u);
  EXPECT_FALSE(director().is_quitting());
}

class FatalStatus : public Session, public testing::WithParamInterface<int> {};

TEST_P(FatalStatus, EndsTheGameOnceItsBoxIsAnswered) {
  // The game may not quit at once, or the player would never read the reason.
  refuse(GetParam());
  EXPECT_FALSE(director().is_quitting());
  answer_box();
  EXPECT_TRUE(director().is_quitting());
}

INSTANTIATE_TEST_SUITE_P(Session, FatalStatus, testing::Values(7, 9009));

TEST_F(Session, OtherFailuresAreTheScreensToShow) {
  listen_for({"http error"});
  GWLoading::showLoading();
  refuse(1012);
  EXPECT_THAT(stage.texts(), ElementsAre("沒有足夠的體力"));
  answer_box();

  // As a transfer code, 7 is no reason to quit.
  net().http_913_get_information();
  wire->completions[0]({kHttpNoConnection});
  answer_box();
  EXPECT_THAT(heard, ElementsAre("http error=1012", "http error=7"));
  EXPECT_EQ(screen->failures, 2);
  EXPECT_TRUE(is_free());
  EXPECT_FALSE(director().is_quitting());
}

TEST_F(Session, ASenselessReplyPostsNothingButFreesTheScreen) {
  listen_for({"http error", "post 404", "post 0"});
  // Covers broken text, missing members and members of the wrong type, such as 404 as text or as
  // 404.0. The status 4294967296 is 2^32, which would turn into 0 and pass for success if cut to
  // 32 bits. The 100000 brackets would exhaust the stack of a parser that recurses without a
  // limit.
  const std::string replies[] = {"",
                                 "abc",
                                 "{}",
                                 "[]",
                                 "404",
                                 R"({"cmd_id":404,"sta)",
                                 R"({"cmd_id":404})",
                                 R"({"status":0})",
                                 R"({"cmd_id":"404","status":0})",
                                 R"({"cmd_id":404,"status":null})",
                                 R"({"cmd_id":404.0,"status":0})",
                                 R"({"cmd_id":404,"status":4294967296})",
                                 R"({"cmd_id":800,"status":0})",
                                 std::string(100000, '[')};
  for (const std::string& text : replies) {
    SCOPED_TRACE(text.substr(0, 50));
    screen->failures = 0;
    GWLoading::showLoading();
    store().http_response_handle(text);
    // Needs a box to tap, so each of these replies must also tell the player something.
    answer_box();
    EXPECT_TRUE(is_free());
    EXPECT_EQ(screen->failures, 1);
  }
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Session, ALoginWithoutAUserIdLeavesNobodyWaiting) {
  // The id is no number, so the request for mails is held back. No reply will ever lift the
  // loading cover then, and it has to be removed right away.
  reply(904, R"({"user_id":"five"})");
  GWLoading::showLoading();
  net().http_400_get_mails(user_id(), MAIL_TYPE::kMail);
  EXPECT_TRUE(is_free());
}

TEST_F(Session, AScreenHearsRepliesOnlyWhileOnStage) {
  GWLoading::showLoading();
  reply(404);
  // The new scene covers the probe, whose listeners must fall silent until it is popped; the 404
  // in between is not counted.
  director().push(Scene::create());
  stage.settle();
  reply(404);
  EXPECT_EQ(screen->replies, 1);

  director().pop();
  stage.settle();
  reply(404);
  stage.press_back();
  EXPECT_EQ(screen->replies, 2);
  EXPECT_EQ(screen->backs, 1);
}

// The key is refused for three reasons in turn: at 0.4 seconds it is not enabled yet, at 0.6 the
// loading cover is up, and then setYinDaoBool(true) blocks it. Only the last press counts.
TEST_F(Session, TheBackKeyWaitsForItsMoment) {
  stage.run_for(0.4f);
  stage.press_back();
  stage.run_for(0.2f);
  GWLoading::showLoading();
  stage.press_back();
  GWLoading::stop();
  store().setYinDaoBool(true);
  stage.press_back();
  EXPECT_EQ(screen->backs, 0);

  store().setYinDaoBool(false);
  stage.press_back();
  EXPECT_EQ(screen->backs, 1);
}

}  // namespace
}  // namespace heartroom
