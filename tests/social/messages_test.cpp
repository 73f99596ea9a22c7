/*
 * Checks the message list of the social screen and the box that opens on a message. The fixture
 * logs in, writes messages of chosen types into the database and then opens the tab, so each test
 * knows what lies in which row. Command 208 carries the player's answer to a message, and the
 * tests count, fail or delay it to see when the client sends it. A page holds eight rows.
 */
#include "tests/social/SocialJourney.h"
#include "widgets/fitted_label.h"

namespace heartroom {
namespace {

using testing::HasSubstr;

// Residents: the first is every player's friend, the second a stranger.
constexpr int kFriend = 100001;
// Not yet a friend, so a request from this one can be put to the player.
constexpr int kStranger = 100008;

class Messages : public SocialJourneyAtWidth {
 protected:
  /// Opens the screen on messages of these types, the first one on top.
  void open_with(const std::vector<int>& types, int sender = kFriend) {
    // The id is known only after the login, and send() needs it. The messages tab is reached from
    // the neighbours screen, and the table is cleared just before it is filled, so that nothing
    // else is listed.
    id_ = game.log_in(account_at_level(kSocialLevel), width());
    open_neighbours();
    game.database().run("DELETE FROM messages");
    // The message written last is shown on top, so the list is sent backwards: for {4, 5} the 5
    // goes first and the 4 ends up above it.
    for (auto type = types.rbegin(); type != types.rend(); ++type) send(*type, sender);
    open_messages();
  }

  void send(int type, int sender) {
    game.database().run(
        "INSERT INTO messages (player_id, sender_id, type, sent_at) VALUES (?, ?, ?, ?)", id_,
        sender, type, static_cast<int>(game.now()));
  }

  void open_row(int row) {
    // The rows are looked up afresh on each call, so row 0 is the top one of the page now on show.
    // A row that is not there makes at() throw.
    game.tap(*from_top("hy_xinxikuang_normal.png").at(row));
    game.run_for(1.5f);
  }

  int id_ = 0;
};
AT_BOTH_WIDTHS(Messages);

TEST_P(Messages, NineAreAcceptedReadAndDeletedAcrossTwoPages) {
  open_with({4, 5, 2, 3, 6, 4, 4, 4, 5});
  EXPECT_TRUE(game.shows_text("您有9封未讀信息"));
  EXPECT_TRUE(game.shows_text("1 / 2"));

  open_row(0);
  game.screenshot("message-box");
  game.confirm_box("玩家小滿送給您一朵鮮花,現在是否領取?");
  // The accepted message keeps its place, so the next one is row 1. Closing its box without an
  // answer still marks it as read, and 9 unread become 7.
  open_row(1);
  press("sc_close_normal.png");
  EXPECT_THAT(sent(208), HasSubstr("\"msg_opera\":1"));
  EXPECT_TRUE(game.shows_text("您有7封未讀信息"));
  game.screenshot("messages");

  // Clears the log, so that the count of 208 below covers just the second look at a message
  // already dealt with.
  game.wire().forget_requests();
  open_row(0);
  EXPECT_TRUE(game.shows_text("消息已處理"));
  EXPECT_FALSE(game.find<GWMessageBox>()->getItem_yes()->is_enabled());
  press("sc_close_normal.png");
  EXPECT_FALSE(game.shows_box());
  EXPECT_EQ(game.wire().count(208), 0);

  press("hy_youjiantou_normal.png");
  EXPECT_TRUE(game.shows_text("2 / 2"));
  // The first refusal of the ninth message fails and must leave it in place. The second one gets
  // through, which leaves 8 messages and a single page.
  game.wire().fail_next(208);
  open_row(0);
  game.cancel_box("2點體力");
  game.confirm_box();
  open_row(0);
  game.cancel_box("2點體力");
  EXPECT_EQ(game.database().number("SELECT count(*) FROM messages"), 8);
  EXPECT_TRUE(game.shows_text("1 / 1"));
  EXPECT_EQ(from_top("hy_xinxikuang_normal.png").size(), 8u);
}

TEST_P(Messages, EveryKindFitsBesideItsDateWithTheLongestNickname) {
  id_ = game.log_in(account_at_level(kSocialLevel), width());
  // Renamed before the screens are opened, since they show what they fetch then.
  game.database().run("UPDATE players SET nickname = ? WHERE id = ?", kLongestNickname, kFriend);
  open_neighbours();
  game.database().run("DELETE FROM messages");
  for (int type = 6; type >= 1; --type) send(type, kFriend);
  open_messages();
  game.screenshot("messages-longest-nickname");

  const std::vector<Label*> texts = labels_starting(kLongestNickname);
  ASSERT_EQ(texts.size(), 6u);
  for (Label* text : texts) {
    SCOPED_TRACE(text->text());
    const Node& row = *text->parent();
    // The other label in the same row is the date, and the text has to end to the left of it.
    const std::vector<Node*> others = game.find_all([&](Node& node) {
      return node.parent() == &row && &node != text && dynamic_cast<Label*>(&node);
    });
    ASSERT_EQ(others.size(), 1u);
    const Rect column = text->window_bounds();
    EXPECT_LT(column.right(), others.front()->window_bounds().x);
    EXPECT_LT(column.height, row.window_bounds().height / 2) << "one line";
    // A fitted label may be scaled down, so the size that counts is the style's size times the
    // scale.
    EXPECT_GE(text->style().size * text->scale_y(), kLeastFittedTextSize);
  }
  EXPECT_TRUE(game.shows_text(std::string(kLongestNickname) + "來陪主人的偶霸玩了~"));
}

TEST_P(Messages, TheRowsAnswerAfterAnUnknownTypeOrAPageTurnMidTap) {
  open_with({9, 1, 1, 1, 1, 1, 1, 1, 1}, kStranger);
  open_row(0);
  EXPECT_FALSE(game.shows_box());

  game.tap(*from_top("hy_xinxikuang_normal.png").at(1));
  // Turns the page while the tap on row 1 is still being handled; that tap must not open a box for
  // a row no longer on show.
  game.tap(Spot{160, 0.132});
  game.run_for(1);
  EXPECT_FALSE(game.shows_box());
  // On page 1 the top row is the unknown type, which opens nothing, so this box also proves that
  // page 2 is showing.
  open_row(0);
  game.confirm_box("玩家山海請求加您為好友,是否接受?");
}

TEST_P(Messages, AnImpatientSecondPressSendsNothing) {
  open_with({5});
  open_row(0);
  // Holds the reply back, so that the second tap lands while the first request is still open.
  game.wire().delay_next_reply(208, 60);
  Node& accept = *game.find<GWMessageBox>()->getItem_yes();
  game.tap(accept);
  game.tap(accept);
  game.wait_until([&] { return !game.shows_box(); }, "the reply");
  EXPECT_EQ(game.wire().count(208), 1);
}

TEST_P(Messages, ARequestFromAFriendIsTurnedDownWithoutAsking) {
  open_with({1});
  open_friends();
  open_messages();
  open_row(0);
  game.confirm_box("是否接受");
  game.confirm_box("該玩家已經是您的好友了!");
  // The client can tell by itself that the sender is a friend, so accepting sends no request.
  EXPECT_EQ(game.wire().count(208), 0);
}

}  // namespace
}  // namespace heartroom
