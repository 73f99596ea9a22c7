/*
 * Plays the way from the login screen to the hub, as a guest and with an account, and checks what
 * the screen shows, which numbered commands reach the wire, and what ends up in settings and log.
 * The commands form a chain in which a failed step stops the later ones, so counting a late
 * command tells how far a login got. Faults are armed with fail_next or refuse_next before the
 * step that sends the command.
 */
#include "core/LYDataManager.h"
#include "entry/login/LYLoginLayer2.h"
#include "entry/login/LYStartAnimation.h"
#include "platform/storage/files.h"
#include "platform/ui/TextField.h"
#include "tests/support/Journey.h"
#include "tests/support/WireClient.h"
#include "utils/TKAppUtils.h"
#include "widgets/text/name_fields.h"

namespace heartroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Login = Journey;
using LoginRoad = JourneyAtWidth;
AT_BOTH_WIDTHS(LoginRoad);

// Gathers the contents of the secure fields by filtering nodes on their type, which makes the
// static_cast below valid. The order is that of find_all: on the registration screen the repeated
// password comes before the first one.
std::vector<std::string> masked_texts(const Player& game) {
  std::vector<std::string> texts;
  for (Node* node : game.find_all([](Node& node) { return dynamic_cast<TextField*>(&node); })) {
    const auto& field = static_cast<TextField&>(*node);
    if (field.is_secure()) texts.push_back(field.text());
  }
  return texts;
}

TEST_P(LoginRoad, NewGuestGivesANameOnceAndKeepsIt) {
  game.launch(width());
  game.wait_for<LYLoginLayer2>();
  game.screenshot("login");
  game.tap_text("遊客登入");
  game.type_nickname("小雨&晴");
  game.tap_picture("c_boy.png");
  game.tap_picture("c_girl.png");
  game.screenshot("name-and-gender");
  game.tap_picture("st_start1.png");
  game.wait_for_hub();
  game.screenshot("hub-new-player");
  EXPECT_THAT(game.wire().commands(),
              ElementsAre(999, 908, 900, 904, 911, 400, 206, 600, 901, 706, 913));

  // Clearing the record makes the count of 911 cover the second login alone; the first one sent it
  // once.
  game.wire().forget_requests();
  game.log_in_as_guest(width(), "不該再問");
  EXPECT_EQ(game.wire().count(911), 0);
  EXPECT_EQ(player().getNickname(), "小雨&晴");
  EXPECT_EQ(player().getGender(), 2);
  EXPECT_THAT(game.log(), Not(HasSubstr(device_id())));
  EXPECT_THAT(game.log(), HasSubstr("========Customid:********========="));
}

TEST_P(LoginRoad, RegisteredAccountIsFilledInAfterARestart) {
  game.launch(width());
  game.tap_text("註 冊");
  game.fill_login_field(0, "newcomer7");
  game.fill_login_field(1, "Hunter42");
  game.fill_login_field(2, "Hunter43");
  game.screenshot("registration");
  EXPECT_THAT(masked_texts(game), ElementsAre("Hunter43", "Hunter42"));
  game.tap_text("註 冊");
  game.confirm_box("兩次輸入的密碼不一致");
  EXPECT_EQ(game.wire().count(906), 0);

  game.fill_login_field(2, "Hunter42");
  game.tap_text("註 冊");
  game.tap_text("登 入");
  game.type_nickname("阿新");
  game.tap_picture("c_boy.png");
  game.tap_picture("st_start1.png");
  game.wait_for_hub();

  game.restart();
  game.wait_for_text("newcomer7");
  EXPECT_THAT(masked_texts(game), ElementsAre("Hunter42"));
  EXPECT_THAT(read_file(writable_path("settings.plist")).value(), Not(HasSubstr("Hunter42")));
  game.wire().forget_requests();
  game.tap_text("登 入");
  game.wait_for_hub();
  // 999 is absent because it went out at launch, before the record was cleared, and 911 because
  // this player was named before the restart.
  EXPECT_THAT(game.wire().commands(), ElementsAre(907, 900, 904, 400, 206, 600, 901, 706, 913));
  EXPECT_THAT(game.log(), Not(HasSubstr("Hunter42")));
}

TEST_F(Login, NameScreenSendsNothingUntilNameAndGenderPass) {
  game.launch();
  game.tap_text("遊客登入");
  game.tap_picture("st_start1.png");
  game.cancel_box("昵稱不能空白");
  // None of these holds a visible base character: there are spaces, Hangul fillers, the empty
  // Braille pattern and combining marks on their own. The field accepts them unchanged, so the
  // refusal has to come when the start picture is tapped.
  for (const char* blank : {" ", "\u3000\u3000", "\u3164\uFFA0", "\u2800", "\u1DC4\u20DD\u0903"}) {
    game.type_nickname(blank);
    EXPECT_EQ(game.wait_for<LYCursorTextField>().getText(), blank) << "the field takes it whole";
    game.tap_picture("st_start1.png");
    game.cancel_box("昵稱不能空白");
  }
  // A direction override and a zero-width space hide among visible characters, which earns a
  // different message than a blank name.
  for (const char* disguised : {"\u202E雨小", "小\u200B雨"}) {
    game.type_nickname(disguised);
    game.tap_picture("st_start1.png");
    game.confirm_box("昵稱中含有非法字符");
  }
  game.type_nickname("大笨蛋");
  game.tap_picture("st_start1.png");
  game.confirm_box("昵稱中含有非法字符");
  // The heart with its variation selector is allowed, so the next complaint is about the missing
  // gender.
  game.type_nickname("小墨\u2764\uFE0F");
  game.tap_picture("st_start1.png");
  game.confirm_box("請選擇性別");
  EXPECT_EQ(game.wire().count(904), 0);

  // A second tap on the same picture must leave the gender chosen, not clear it.
  game.tap_picture("c_girl.png");
  game.tap_picture("c_girl.png");
  // 206 fails in the middle of the chain, ahead of 706. The retry from the same screen therefore
  // brings the count of 706 to 1, not 2.
  game.wire().fail_next(206);
  game.tap_picture("st_start1.png");
  game.confirm_box();
  game.tap_picture("st_start1.png");
  game.wait_for_hub();
  EXPECT_EQ(game.wire().count(706), 1);
  EXPECT_EQ(player().getGender(), 2);
  EXPECT_EQ(player().getNickname(), "小墨\u2764\uFE0F");
}

TEST_P(LoginRoad, NameBoxOpensTheKeyboardRightUpToItsEdges) {
  game.launch(width());
  game.tap_text("遊客登入");
  const auto& field = game.wait_for<LYCursorTextField>();
  EXPECT_THAT(game.corners_that_miss(field, "st_dikuang.png"), testing::IsEmpty());
}

TEST_P(LoginRoad, NameSitsInTheMiddleOfItsBoxWhileItIsComposedAndTyped) {
  game.launch(width());
  game.tap_text("遊客登入");
  auto& field = game.wait_for<LYCursorTextField>();
  game.tap(field);
  field.setCursorVisble(false);
  // Each axis may be off by 1.5 at most: an offset of (1.4, -1.2) passes and (1.6, 0) fails.
  const auto expect_centred = [&](const std::string& shown) {
    const Point offset = game.offset_in_box(field, "st_dikuang.png");
    EXPECT_NEAR(offset.x, 0, 1.5) << shown;
    EXPECT_NEAR(offset.y, 0, 1.5) << shown;
  };
  expect_centred("請輸入名字");
  game.compose("xiao");
  expect_centred("xiao");
  game.compose("");
  game.type("小雨");
  expect_centred("小雨");
  game.compose("tian");
  expect_centred("小雨tian");
  game.screenshot("name-composing");
}

TEST_F(Login, FailedStepEndsTheChainAndTheLoginCanBeRepeated) {
  const auto account = account_at_level(5);
  game.add_account(account);
  game.launch();
  game.fill_login_field(0, account.name);
  game.fill_login_field(1, "wrong999");
  game.tap_text("登 入");
  game.confirm_box();
  EXPECT_EQ(game.wire().count(900), 0);
  EXPECT_EQ(settings().get_text("account"), "");

  game.fill_login_field(1, account.password);
  // 600 comes after 900 in the chain, so here the password is accepted and a later step breaks.
  // 901, 706 and 913 must not follow.
  game.wire().refuse_next(600, 4008);
  game.tap_text("登 入");
  game.confirm_box(TKAppUtils::http_error_message_with_status_code(4008));
  EXPECT_EQ(game.wire().commands().back(), 600);

  game.tap_text("登 入");
  game.wait_for_hub();
  EXPECT_EQ(game.wire().count(706), 1);
}

TEST_F(Login, ABarredOrBusyLoginShowsItsBoxAndTheLoginCanBeRepeated) {
  const auto account = account_at_level(5);
  game.add_account(account);
  game.launch();
  game.fill_login_field(0, account.name);
  game.fill_login_field(1, account.password);
  for (const int status : {1001, 1111}) {
    game.wire().refuse_next(907, status);
    game.tap_text("登 入");
    game.wait_for_text(TKAppUtils::http_error_message_with_status_code(status));
    game.run_for(0.5f);
    game.screenshot("login-refused-" + std::to_string(status));
    game.confirm_box(TKAppUtils::http_error_message_with_status_code(status));
    EXPECT_FALSE(game.shows_box()) << status;
  }
  game.tap_text("登 入");
  game.wait_for_hub();
}

TEST_F(Login, FailureWhileTheHubFadesInShowsOneBox) {
  // The first pass creates the guest and the second meets him again, so both kinds of login are
  // tried with the last command of the chain, 913, failing.
  for (const char* player : {"new", "returning"}) {
    game.wire().fail_next(913);
    game.log_in_as_guest();
    game.confirm_box();
    EXPECT_FALSE(game.shows_box()) << player;
  }
}

TEST_F(Login, FailedServerSelectionShowsOneBoxOnTheLoginScreen) {
  game.wire().fail_next(999);
  game.launch();
  game.wait_for<LYLoginLayer2>();
  game.confirm_box(TKAppUtils::http_error_message_with_status_code(kHttpNoConnection));
  EXPECT_FALSE(game.shows_box());

  game.tap_text("遊客登入");
  game.wait_for<LYStartAnimation>();
  EXPECT_EQ(game.wire().count(999), 1);
}

TEST_F(Login, AGuestPastHisAddressesNewAccountsIsToldAndGetsInAMinuteLater) {
  const WireClient housemates(game.server_url());
  // Ten different device names ask for ten new accounts from the address the game shares, so the
  // game's own guest is the eleventh.
  for (int guest = 0; guest < 10; ++guest) {
    const std::string device = "housemate" + std::to_string(guest);
    housemates.call(908, {{"custom_id", device}, {"account", device}, {"password", ""}});
  }
  game.launch();
  game.tap_text("遊客登入");
  game.confirm_box(TKAppUtils::http_error_message_with_status_code(1001));
  EXPECT_FALSE(game.shows_box());
  EXPECT_EQ(game.wire().count(900), 0);

  game.run_for(60);
  game.tap_text("遊客登入");
  game.wait_for<LYStartAnimation>();
}

}  // namespace
}  // namespace heartroom
