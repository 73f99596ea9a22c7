/*
 * Plays through the mailbox and the notes that players send each other, from the hub and from
 * inside the room. Notes and extra mails are written straight into the database before the mailbox
 * is opened, and the tests then tap pictures by file name as a player would. Results are checked
 * on screen, in the player's coins and diamonds, and in the mails table, where an answer arrives
 * as a row for the resident who sent the note.
 */
#include "social/mail/LYEmailBox.h"
#include "social/mail/LYEmailLayer.h"
#include "social/mail/LYPaperLayer.h"
#include "social/mail/LYPrvLetter.h"
#include "tests/social/SocialJourney.h"

namespace heartroom {
namespace {

constexpr int kResident = 100002;
constexpr Spot kOutsideBoard{0, 0.15};

using MailAtWidth = SocialJourneyAtWidth;
AT_BOTH_WIDTHS(MailAtWidth);
using Mail = SocialJourney;

/// Makes it the receiver's only note.
void send_note(Player& game, int receiver, int paper) {
  // The delete names no player, so it clears the notes of everyone. Later queries for the
  // resident's mail therefore meet no older note.
  game.database().run("DELETE FROM mails WHERE type = 1");
  game.database().run(
      "INSERT INTO mails (player_id, type, sender_id, paper, content) VALUES (?, 1, ?, ?, ?)",
      receiver, kResident, paper, "週末要不要一起去看海？聽說夕陽很美。");
}

TEST_P(MailAtWidth, CoinsAreTakenAndANoteIsAnsweredOnPaidPaper) {
  const int id = game.log_in(account_at_level(kSocialLevel), width());
  send_note(game, id, 3);
  const unsigned coins = player().getCoin();
  const unsigned diamonds = player().getGold();
  press("m_xinxiang.png");
  const auto* unread = dynamic_cast<Label*>(game.find_text("您有1封未讀郵件"));
  ASSERT_TRUE(unread);
  EXPECT_EQ(unread->style().outline, 2.5f);
  EXPECT_EQ(unread->style().outline_colour, kWhite);
  press("e_lingqu_normal.png");
  // Taking the coins also marks the mail as read, which is why the unread count drops to 0 before
  // the mail is deleted.
  EXPECT_EQ(player().getCoin(), coins + 500);
  EXPECT_TRUE(game.shows_text("您有0封未讀郵件"));
  press("e_shanchu_normal.png");
  // An emptied list counts no pages at all, so it shows 0/0 and not 1/1.
  EXPECT_TRUE(game.shows_text("0/0"));

  press("e_zhitiao_normal.png");
  EXPECT_FALSE(game.find<LYEmailLayer>());
  game.screenshot("notes");
  press("zt_chakan_normal.png");
  game.run_for(1.2f);
  EXPECT_TRUE(game.shows_picture("zt_type_3.png"));
  game.screenshot("note");
  press("zt_revert_normal.png");
  game.screenshot("note-writer");
  // Nothing has been typed yet. The refusal leaves the writer open, and the steps below go on in
  // it.
  press("zt_send_normal.png");
  game.confirm_box("紙條內容是空的喔");

  press("zt_icon_5.png");
  // In a form body & parts fields, + stands for a space and % starts an escape, so this text
  // reaches the database whole only if it was encoded on the way.
  type_note("a&b+100%");
  game.screenshot("note-writer-typing");
  press("zt_send_normal.png");
  EXPECT_FALSE(game.find<LYPrvLetter>());
  EXPECT_EQ(player().getGold(), diamonds - 50);
  game.wait_for_text(std::to_string(diamonds - 50));
  const auto arrived = game.database().row("SELECT * FROM mails WHERE player_id = ?", kResident);
  EXPECT_EQ(arrived["content"], "a&b+100%");
  EXPECT_EQ(arrived["paper"].asInt(), 5);

  game.tap(kOutsideBoard);
  EXPECT_FALSE(game.find<LYPaperLayer>());
}

TEST_P(MailAtWidth, DeletingTheLastPageFallsBackToTheOneBefore) {
  const int id = game.log_in(account_at_level(kSocialLevel), width());
  // These five fill the first page and push the mail that a new player starts with onto a second
  // page, alone. The one with an item is stored unread, the others read.
  for (const int item : {0, 0, 0, 20003, 0}) {
    game.database().run("INSERT INTO mails (player_id, content, item_id, read) VALUES (?, ?, ?, ?)",
                        id, item ? "送你一件新外套，讓他穿出門走走吧！" : "今天也要開心喔。", item,
                        item ? 0 : 1);
  }
  press("m_xinxiang.png");
  game.screenshot("mail");
  game.tap_text("今天也要開心喔。");
  EXPECT_FALSE(game.find<LYEmailBox>());
  game.tap_text("新外套");
  game.run_for(1.2f);
  EXPECT_TRUE(game.shows_picture("icon20003.png"));
  game.screenshot("mail-box");
  press("sc_close_normal.png");

  press("hy_youjiantou_normal.png");
  EXPECT_TRUE(game.shows_text("2/2"));
  game.tap_text("喬遷禮");
  game.run_for(1.2f);
  press("e_lingqu_normal.png");
  press("e_shanchu_normal.png");
  EXPECT_FALSE(game.find<LYEmailBox>());
  // Deleting the sixth mail empties page 2, so the list must step back to page 1 and not show a
  // page that is gone.
  EXPECT_TRUE(game.shows_text("1/1"));
  game.tap(kOutsideBoard);
  EXPECT_FALSE(game.find<LYEmailLayer>());
}

TEST_F(Mail, FailuresLeaveTheMailAndTheTypedNoteAsTheyWere) {
  auto account = account_at_level(kSocialLevel);
  // One diamond is too little for paper 2 below, so sending is refused there.
  account.diamonds = 1;
  send_note(game, game.log_in(account), 0);
  press("m_xinxiang.png");
  game.wire().fail_next(401);
  press("e_lingqu_normal.png");
  game.confirm_box();
  EXPECT_TRUE(game.shows_text("您有1封未讀郵件"));

  press("e_zhitiao_normal.png");
  game.tap_text("100002 發來一條紙條");
  game.run_for(1.2f);
  // The note was stored with paper 0, which is drawn as paper 1.
  EXPECT_TRUE(game.shows_picture("zt_type_1.png"));
  press("zt_revert_normal.png");
  press("zt_icon_2.png");
  type_note("好呀");
  press("zt_send_normal.png");
  game.confirm_box();
  EXPECT_EQ(player().getGold(), 1u);

  // The text is not typed again. That 好呀 still arrives shows that the refused attempt kept it in
  // the field.
  press("zt_icon_1.png");
  press("zt_send_normal.png");
  EXPECT_EQ(game.database().row("SELECT * FROM mails WHERE player_id = ?", kResident)["content"],
            "好呀");
}

TEST_F(Mail, OverTheRoomTheBackKeyClosesThePopupAsTheRoomLeaves) {
  game.log_in(account_at_level(kSocialLevel));
  game.enter_room();
  press("m_xinxiang.png");
  press("e_zhitiao_normal.png");
  press("yj_normal.png");
  game.run_for(0.6f);
  // A single press has to do both: leave the room for the hub and take the popup along.
  game.press_back();
  game.wait_for_hub();
  EXPECT_FALSE(game.find<LYEmailLayer>());
}

}  // namespace
}  // namespace heartroom
