/*
 * Opens the ranking from the hub and follows both of its lists through paging, the held help
 * picture and a note to a listed player. The wire is used in both directions: it supplies failed
 * or empty replies to 230, and its record of 403 shows what a note really sent. A reply has to be
 * arranged before the press that asks for it, and old requests forgotten before they are counted.
 */
#include "social/mail/LYPrvLetter.h"
#include "social/ranking/LYPaiHangLayer.h"
#include "social/ranking/LYRenqiIntroduce.h"
#include "tests/social/SocialJourney.h"

namespace heartroom {
namespace {

using testing::HasSubstr;

using RankingAtWidth = SocialJourneyAtWidth;
AT_BOTH_WIDTHS(RankingAtWidth);
using Ranking = SocialJourney;

TEST_P(RankingAtWidth, BothListsArePagedAndLeadToANote) {
  auto account = account_at_level(kSocialLevel);
  account.nickname = kLongestNickname;
  const int id = game.add_account(account);
  // Changed before the log in, so the game starts with these scores: 25 gives place 6 in the first
  // list and 999 gives place 1 in the second.
  game.database().run("UPDATE players SET best_score = 25, charm = 999 WHERE id = ?", id);
  game.log_in(width());
  press("c_paihang_normail.png");
  EXPECT_TRUE(game.shows_text("您的排名:6,分數: 25"));
  // The scores start 95 to the right of the centre, and the longest nickname has to end before
  // that.
  const float score_column = centre().x + 95;
  EXPECT_LT(game.wait_for_text(account.nickname).window_bounds().right(), score_column);
  game.screenshot("ranking");
  press("hy_youjiantou_normal.png");
  // One page on is the last page: three rows, no first place and no further arrow.
  EXPECT_EQ(from_top("ph_zhitiao_normal.png").size(), 3u);
  EXPECT_FALSE(game.shows_picture("ph_box_1.png"));
  EXPECT_FALSE(game.shows_picture("hy_youjiantou_normal.png"));

  press("ph_meili_normal.png");
  EXPECT_TRUE(game.shows_text("您的排名:1,分數: 999"));
  EXPECT_FALSE(game.shows_picture("ph_game_normal.png"));
  // The help stays open only while the finger is down, so the screenshot has to come before
  // release().
  game.press(game.wait_for_picture("ph_tishi_normal.png").window_bounds().centre());
  EXPECT_TRUE(game.find<LYRenqiIntroduce>());
  game.screenshot("ranking-help");
  game.release();
  EXPECT_FALSE(game.find<LYRenqiIntroduce>());

  // Index 1 is the second row from the top, and the note must carry that player's id.
  game.tap(*from_top("ph_zhitiao_normal.png").at(1));
  type_note("恭喜");
  press("zt_send_normal.png");
  EXPECT_THAT(sent(403), HasSubstr("\"other_id\":\"100007\""));
  game.tap(Spot{0, 0.05});
  EXPECT_FALSE(game.find<LYPaiHangLayer>());
}

TEST_F(Ranking, TheFirstTapAfterTypingDoesWhatItLandsOn) {
  game.log_in(account_at_level(kSocialLevel));
  press("c_paihang_normail.png");
  struct Case {
    /// Left open by the input method when the tap comes.
    const char* composing;
    const char* paper;
    const char* content;
    const char* type;
  };
  // With "你好" still being composed after "hello", the next tap must keep the open text and also do
  // its own work. In the last case that tap picks the paper, so the note goes out as "hello你好"
  // with type 2.
  for (const Case& note : {Case{"", nullptr, R"("hello")", R"("type":1)"},
                           Case{"", "zt_icon_2.png", R"("hello")", R"("type":2)"},
                           Case{"你好", nullptr, R"("hello你好")", R"("type":1)"},
                           Case{"你好", "zt_icon_2.png", R"("hello你好")", R"("type":2)"}}) {
    SCOPED_TRACE(std::string(note.composing) + note.type);
    // Each round counts its own 403, so the one from the round before has to go.
    game.wire().forget_requests();
    game.tap(*from_top("ph_zhitiao_normal.png").at(0));
    type_note("hello");
    game.compose(note.composing);
    if (note.paper) {
      game.tap_picture(note.paper);
      EXPECT_TRUE(game.shows_picture("zt_type_2.png"));
    }
    game.tap_picture("zt_send_normal.png");
    game.settle();
    EXPECT_EQ(game.wire().count(403), 1);
    EXPECT_THAT(sent(403), HasSubstr(std::string("\"content\":") + note.content));
    EXPECT_THAT(sent(403), HasSubstr(note.type));
    EXPECT_FALSE(game.find<LYPrvLetter>());
  }
}

TEST_F(Ranking, AFailedOrEmptyListLeadsNowhere) {
  game.log_in(account_at_level(kSocialLevel));
  game.wire().fail_next(230);
  press("c_paihang_normail.png");
  game.confirm_box();
  EXPECT_FALSE(GWLoading::isLoading());
  game.wire().answer_next(230, R"({"cmd_id":230,"status":0,"result":{"ranklist":[]}})");
  press("ph_meili_normal.png");
  // An empty list has no row for the player, which reads as a place below 100 with a score of 0.
  // The ten row boxes are still drawn, but without buttons.
  EXPECT_TRUE(game.shows_text("您的排名:低於100,分數: 0"));
  EXPECT_EQ(game.find_pictures("ph_box_4.png").size(), 10u);
  for (const char* button : {"ph_zhitiao_normal.png", "jiantou_normal.png"}) {
    EXPECT_FALSE(game.shows_picture(button)) << button;
  }
}

}  // namespace
}  // namespace heartroom
