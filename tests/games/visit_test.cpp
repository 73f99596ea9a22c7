/*
 * Plays through visits to a friend's home: cleaning marks off him, winning games there, buying and
 * leaving pranks, writing a note and going back to the list. Results are read from the screen,
 * from the numbered requests on the wire, from the log and from the database, which some tests
 * also change before the visit so that the home opens in the state they need. Order matters in
 * these tests, because marks or rags on him keep the bubbles shut, and the helpers run the game on
 * until a movement has ended. The VisitTour tests run at two window widths.
 */
#include "core/LYDataManager.h"
#include "entry/layout.h"
#include "games/visit/PHaoYouLayer.h"
#include "room/companion/BubbleFan.h"
#include "room/companion/PrankMarks.h"
#include "room/companion/mood_looks.h"
#include "social/friends/LYHaoYouLayer.h"
#include "social/mail/LYPrvLetter.h"
#include "tests/support/game_steps.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char kEscapeLine[] = "漏掉了一个！！！";

// Has to stay the id of the friend called kMarkedFriend: the tests visit him by name but find his
// rows and requests by this number.
constexpr int kMarkedFriendId = 100002;

// A mark can be tapped away if it is a MenuItem, and the others are dropped here. The result is a
// copy of the child list, so a caller may clean marks while looping over it.
std::vector<Ref<Node>> cleanable_marks(const Player& game) {
  std::vector<Ref<Node>> marks = game.find<PrankMarks>()->children();
  std::erase_if(marks, [](const Ref<Node>& mark) { return !dynamic_cast<MenuItem*>(mark.get()); });
  return marks;
}

void clean(Player& game, Node& mark) {
  game.tap(mark);
  game.settle();
}

// This acts as well as asks: it taps him, and a tap on an open fan gathers it again, so two calls
// in a row do not give the same answer. The wait is needed because is_open is still false while
// the bubbles are spreading, for instance 0.2 seconds after the tap.
bool spreads_bubbles(Player& game) {
  game.tap(centre() + Point{-10, -420});
  game.run_for(0.7f);
  return game.find<BubbleFan>()->is_open();
}

void open_prank_panel(Player& game) {
  game.tap_picture("zg_tricky_normal.png");
  game.run_for(1.4f);
}

void close_prank_panel(Player& game) {
  game.tap(window_size().at(0.1, 0.5));
  game.run_for(1.4f);
}

void prank(Player& game, const char* icon) {
  game.tap_picture(icon);
  game.settle();
  game.run_for(0.7f);
}

class VisitTour : public JourneyAtWidth {};

TEST_P(VisitTour, TheLongestNicknameKeepsToItsPlate) {
  game.log_in(account_at_level(9), width());
  // The new name has ten characters, and the list shows the first five and an ellipsis, which is
  // why the visit below looks for the short form. The change has to come before the visit, which
  // loads the name.
  game.database().run("UPDATE players SET nickname = ? WHERE id = ?", "星河漫步的溫柔小白兔",
                      kMarkedFriendId);
  // As the friends' list shows it.
  visit_from_hub(game, "星河漫步的…");
  game.screenshot("visit-longest-nickname");
  const auto plates = game.find_pictures("hy_mingzi_kuang.png");
  ASSERT_EQ(plates.size(), 1u);
  ASSERT_EQ(plates.front()->children().size(), 1u);
  const auto* name = dynamic_cast<const Label*>(plates.front()->children().front().get());
  ASSERT_TRUE(name);
  // The middle of the name may be cut, so only its first four characters and the last word are
  // fixed; the bounds below then prove that the text lies within the plate.
  EXPECT_TRUE(name->text().starts_with("星河漫步") && name->text().ends_with("家")) << name->text();
  const Rect plate = plates.front()->window_bounds();
  const Rect shown = name->window_bounds();
  EXPECT_GT(shown.x, plate.x);
  EXPECT_LT(shown.right(), plate.right());
}

TEST_P(VisitTour, CleanHimWinAGameBuyAPrankAndGoBack) {
  visit(game, kMarkedFriend, width());
  game.screenshot("visit-marked");
  EXPECT_TRUE(game.shows_text("阿哲家"));
  ASSERT_EQ(cleanable_marks(game).size(), 2u);
  // The list is taken once, before the first cleaning. The bubbles are tried with two marks left
  // and then with one, so a single mark is shown to be enough to keep them shut.
  for (const Ref<Node>& mark : cleanable_marks(game)) {
    EXPECT_FALSE(spreads_bubbles(game));
    clean(game, *mark);
  }

  tap_bubble(game, kLiveEating);
  game.wait_for_picture("games_yd_eat.png");
  win_game(game, kLiveEating);
  EXPECT_THAT(game.wire().last(222).data, HasSubstr("\"other_id\":\"100002\""));
  game.wait_for_picture("games_s_star.png");
  game.screenshot("visit-won");
  EXPECT_FALSE(game.shows_picture("df_plate_exp.png"));
  leave_end_card(game);
  ASSERT_TRUE(spreads_bubbles(game)) << "The cleaned marks came back.";
  game.screenshot("visit-bubbles");
  // At this point the eating bubble wears m_chifan1.png, not the m_chifan.png of a game that can
  // be started, and a tap on it brings up the opening hours.
  game.tap_picture("m_chifan1.png");
  game.wait_for_text("12:00-15:00");
  game.run_for(1);
  game.screenshot("visit-closed-game");
  game.tap(*game.find<MenuItem>());
  game.run_for(1);

  open_prank_panel(game);
  EXPECT_FALSE(game.find<BubbleFan>()->is_open());
  for (const char* icon :
       {"zg_chuochuo.png", "zg_paipai.png", "zg_tiaotiao.png", "zg_bianbian.png"}) {
    prank(game, icon);
  }
  // The loop has used up the one bianbian at hand, so the next tap offers another for 20 diamonds.
  // Buying only adds it to the stock; it takes one more tap to leave the mark.
  const unsigned diamonds = player().getGold();
  game.tap_picture("zg_bianbian.png");
  game.confirm_box("購買便便,將花費20鑽石");
  EXPECT_EQ(player().getGold(), diamonds - 20);
  prank(game, "zg_bianbian.png");
  game.screenshot("visit-pranks");
  // The two _bbCount lines show that marks of one kind take their spots in the order of spot_of,
  // first 0 and then 1. Four kinds were left, yet _ppCount must not turn up in the log.
  const PrankMarks& spots = *game.find<PrankMarks>();
  for (const std::string& line : {format("========= _ccCount == %d\n", spots.spot_of(0)),
                                  format("========= _ttCount == %d\n", spots.spot_of(0)),
                                  format("============ _bbCount ==== %d\n", spots.spot_of(0)),
                                  format("============ _bbCount ==== %d\n", spots.spot_of(1))}) {
    EXPECT_THAT(game.log(), HasSubstr(line));
  }
  EXPECT_THAT(game.log(), Not(HasSubstr("_ppCount")));
  // One mark of each of the four kinds and the bought one make five; the two cleaned at the start
  // are no longer in the table.
  EXPECT_EQ(game.database().row("SELECT count(*) AS n FROM marks WHERE player_id = ?",
                                kMarkedFriendId)["n"],
            5);
  close_prank_panel(game);
  // The marks that the visitor has just left keep the bubbles shut too, although she cannot tap
  // them away.
  EXPECT_FALSE(spreads_bubbles(game));

  // Earlier requests are dropped so that the list below holds only what going back sends: 200 and
  // then 202.
  game.wire().forget_requests();
  game.tap_picture("sc_back_normal.png");
  game.wait_for<LYHaoYouLayer>();
  EXPECT_THAT(game.wire().commands(), ElementsAre(200, 202));
  EXPECT_FALSE(game.find<GWLoading>());

  visit_from_list(game, kMarkedFriend);
  EXPECT_TRUE(game.shows_picture("zg_bianbian_act_6.png"));
  EXPECT_TRUE(cleanable_marks(game).empty()) << "A visitor cannot clean her own marks.";
}

// The rags lie over his clothes, the shirt under his hands and the trousers over them.
TEST_P(VisitTour, RagsKeepHimFromPlaying) {
  visit(game, kRaggedFriend, width());
  game.screenshot("visit-rags");
  // The nodes come from front to back, so a smaller rank lies nearer to the viewer.
  const std::vector<Node*> front_first = game.find_all([](Node&) { return true; });
  const auto depth_rank = [&](const char* picture) {
    return std::ranges::find(front_first, game.find_picture(picture)) - front_first.begin();
  };
  EXPECT_LT(depth_rank("zg_yf_roulin.png"), depth_rank("nc_xiaoshou_1.png"));
  EXPECT_LT(depth_rank("nc_xiaoshou_1.png"), depth_rank("zg_yf_yifu.png"));
  for (const char* rag : {"zg_yf_yifu.png", "zg_yf_roulin.png"}) {
    const Point middle = game.find_picture(rag)->window_bounds().centre();
    // In a window of 640 by 1136 both rags are centred on x 306 and y 441.9, that is 320 - 14 and
    // 0.389 * 1136.
    EXPECT_NEAR(middle.x, width() / 2 - 14, 0.5) << rag;
    EXPECT_NEAR(middle.y, 0.389 * window_size().height, 0.5) << rag;
  }
  EXPECT_FALSE(spreads_bubbles(game));
}

// The left one keeps its distance from the edge on a wide window, the right one from the middle.
TEST_P(VisitTour, SideBarsStandOnceEachHalfWayUpTheSides) {
  visit(game, kCleanFriend, width());
  const auto left = game.find_pictures("ly_xiatiao_lift.png");
  const auto right = game.find_pictures("ly_xiatiao_right.png");
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(right.size(), 1u);
  const float height = window_size().height;
  EXPECT_EQ(left[0]->window_bounds().centre(), Point(-5, 0.51f * height));
  // A width of 640 puts this centre at 650, just past the edge, and a width of 852 puts it at 756,
  // well inside.
  EXPECT_EQ(right[0]->window_bounds().centre(), Point(width() / 2 + 330, height / 2));
}

// Of one kind, the marks that others left lie over the visitor's own where they meet, and can still
// be tapped away.
TEST_P(VisitTour, OthersMarksLieOverTheVisitorsOwn) {
  const int visitor = game.log_in(account_at_level(9), width());
  // Two marks by the visitor go in first and three by another author after them, all of one kind,
  // so that both sorts share the spots of that kind.
  for (const int author : {visitor, visitor, kMarkedFriendId, kMarkedFriendId, kMarkedFriendId}) {
    game.database().run(
        "INSERT INTO marks (player_id, pet_id, author_id, kind) "
        "SELECT id, shown_pet, ?, 2 FROM players WHERE nickname = ?",
        author, kCleanFriend);
  }
  visit_from_hub(game, kCleanFriend);
  game.screenshot("visit-own-marks");

  std::vector<Node*> theirs;
  std::vector<Node*> own;
  for (int frame = 1; frame <= PrankMarks::kSpots; ++frame) {
    // A mark that can be tapped away shows its picture either as the menu item itself or as a
    // child of one, so the parent is asked as well. What is left over counts as the visitor's own.
    for (Node* mark : game.find_pictures(format("zg_chuochuo_%d.png", frame))) {
      (dynamic_cast<MenuItem*>(mark) || dynamic_cast<MenuItem*>(mark->parent()) ? theirs : own)
          .push_back(mark);
    }
  }
  ASSERT_EQ(theirs.size(), 3u);
  ASSERT_EQ(own.size(), 2u);
  const std::vector<Node*> front_first = game.find_all([](Node&) { return true; });
  const auto depth_rank = [&](Node* mark) {
    return std::ranges::find(front_first, mark) - front_first.begin();
  };
  int overlaps = 0;
  for (Node* other : theirs) {
    for (Node* mine : own) {
      if (!other->window_bounds().intersects(mine->window_bounds())) continue;
      ++overlaps;
      EXPECT_LT(depth_rank(other), depth_rank(mine));
    }
  }
  EXPECT_GT(overlaps, 0) << "No two marks meet, which proves nothing.";

  for (const Ref<Node>& mark : cleanable_marks(game)) clean(game, *mark);
  // Three requests for the three marks of the other author; the visitor's two remain and are not
  // offered for cleaning.
  EXPECT_EQ(game.wire().count(228), 3);
  EXPECT_TRUE(cleanable_marks(game).empty());
}

AT_BOTH_WIDTHS(VisitTour);

using Visit = Journey;

TEST_F(Visit, EveryOtherTwinIsWonAndLeadsBackToTheSameFriend) {
  game.skip_time(10 * 60 * 60);
  visit(game, kCleanFriend);
  for (const LiveId live : {kLiveSleep, kLiveHousework, kLiveBath, kLiveShake}) {
    tap_bubble(game, live);
    game.wait_for_picture("games_yd_bg.png");
    win_game(game, live);
    // The result has to name the game just won, so that a stale one from the round before cannot
    // pass.
    ASSERT_THAT(game.wire().last(222).data, HasSubstr(format("\"live_id\":%d", live)));
    leave_end_card(game);
    EXPECT_TRUE(game.shows_text("小滿家"));
  }
  tap_bubble(game, kLiveEating);
  game.tap_picture("sc_close_normal.png");
  game.confirm_box("確定要退出嗎");
  game.wait_for_text("小滿家");
  // Four wins give four results. The eating game was left by its close button and adds none, and
  // 502, which reports a win at home, must not be sent from a friend's home.
  EXPECT_EQ(game.wire().count(222), 4);
  EXPECT_EQ(game.wire().count(502), 0);
}

TEST_F(Visit, EachGhostThatGetsPastIsWrittenDown) {
  visit(game, kCleanFriend);
  tap_bubble(game, kLiveSleep);
  game.wait_for_picture("games_yd_bg.png");
  catch_ghosts(game, 2);
  std::size_t lines = 0;
  // Each search starts one byte past the last hit; starting at the hit itself would find the same
  // line for ever.
  for (std::size_t at = game.log().find(kEscapeLine); at != std::string::npos;
       at = game.log().find(kEscapeLine, at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 2u);
}

TEST(VisitBubbles, ActWhileMovingButNotWhenGatheredBehindHisHead) {
  const auto eating_bubble = [](Player& game) {
    return game.find_picture("m_chifan.png")->window_bounds().centre();
  };
  const struct {
    const char* moment;
    std::function<void(Player&)> get_there;
    bool starts;
  } rows[] = {
      {"gathered", [](Player& game) { game.run_for(0.5f); }, false},
      {"spreading", [](Player& game) { game.tap(centre()), game.run_for(0.2f); }, true},
      {"gathering",
       [](Player& game) {
         // One second lets the fan open fully, so that the second tap sets it gathering, and the
         // bubble is tapped while it is still on its way back.
         game.tap(centre()), game.run_for(1);
         game.tap(centre());
       },
       true},
  };
  for (const auto& [moment, get_there, starts] : rows) {
    SCOPED_TRACE(moment);
    Player game;
    visit(game, kCleanFriend);
    get_there(game);
    // The fan counts as not open in all three rows, so is_open cannot tell them apart; only the
    // 221 request shows whether the tap on the bubble took effect.
    ASSERT_FALSE(game.find<BubbleFan>()->is_open());
    game.tap(eating_bubble(game));
    game.settle();
    EXPECT_EQ(game.wire().count(221), starts ? 1 : 0);
  }
}

// Goes through cleaning, starting a game, leaving a prank and going back. In each, a request that
// fails or is refused brings up a box, and once that is confirmed the same action has to work.
TEST_F(Visit, FailedRequestsChangeNothingAndMayBeTriedAgain) {
  visit(game, kMarkedFriend);
  const auto marks = cleanable_marks(game);
  game.wire().fail_next(228);
  clean(game, *marks[0]);
  game.confirm_box();
  // With the reply to the first cleaning held back, the tap on the second mark has to be ignored.
  // That mark is therefore still there after the wait and goes only when tapped again.
  game.wire().delay_next_reply(228, 60);
  clean(game, *marks[0]);
  clean(game, *marks[1]);
  game.run_for(1.5f);
  EXPECT_THAT(cleanable_marks(game), ElementsAre(marks[1])) << "One mark at a time.";
  clean(game, *marks[1]);

  game.wire().refuse_next(221, 7026);
  tap_bubble(game, kLiveBath);
  game.confirm_box();
  open_prank_panel(game);
  game.wire().fail_next(227);
  prank(game, "zg_paipai.png");
  game.confirm_box();
  EXPECT_FALSE(store().getFriend_ID().marks().any());
  // No purchase is confirmed here, so the failed attempt cannot have used up the one paipai at
  // hand. The count then stands at one and not two.
  prank(game, "zg_paipai.png");
  EXPECT_EQ(store().getFriend_ID().marks(), PrankCounts(0, 0, 1, 0));
  close_prank_panel(game);

  game.wire().fail_next(202);
  game.press_back();
  game.confirm_box();
  game.press_back();
  game.wait_for<LYHaoYouLayer>();
}

TEST_F(Visit, SixthMarkOfAKindIsNotSent) {
  visit(game, kCleanFriend);
  open_prank_panel(game);
  prank(game, "zg_tiaotiao.png");
  // The first tap used up the mark at hand, so this one brings up the purchase box. The loop then
  // taps kSpots times on top of the mark already left, one more than there are spots; the last tap
  // must send no 227 and open no box.
  game.tap_picture("zg_tiaotiao.png");
  game.confirm_box("購買條條");
  for (int i = 0; i < PrankMarks::kSpots; ++i) prank(game, "zg_tiaotiao.png");
  EXPECT_EQ(game.wire().count(227), PrankMarks::kSpots);
  EXPECT_FALSE(game.shows_box());
}

TEST_F(Visit, HisFaceShowsHisMoodAsItDoesAtHome) {
  visit(game, kCleanFriend);
  const int mood = store().getFriend_ID().get_friend_mood();
  EXPECT_TRUE(
      game.shows_picture(format("nc_xiaoren_%d_%d.png", store().getNanchongID(), mood_face(mood))));
  EXPECT_GE(mood, 60) << "A middling mood would prove nothing.";
}

TEST_F(Visit, ShownSkinStandsBesideHimWhereTheHomePlacesIt) {
  game.log_in(account_at_level(9));
  // The skin shows beside him when it is set for the pet on display. It is written before the
  // visit, because the home is loaded with it.
  game.database().run("UPDATE players SET skin_pet = shown_pet WHERE nickname = ?", kCleanFriend);
  visit_from_hub(game, kCleanFriend);
  ASSERT_TRUE(game.shows_picture("gj_dandan.png"));
  game.screenshot("visit-skin");
  const Point mark = game.find_picture("gj_dandan.png")->window_bounds().centre();
  // In a window of 640 by 1136 this is x 245 and y 480.5, from 320 - 75 and 0.423 * 1136.
  EXPECT_NEAR(mark.x, window_size().width / 2 - 75, 0.5);
  EXPECT_NEAR(mark.y, 0.423 * window_size().height, 0.5);
}

TEST_F(Visit, NoteWriterCoversTheHomesControls) {
  visit(game, kCleanFriend);
  game.tap_picture("hy_zhitiao_normal.png");
  game.wait_for<LYPrvLetter>();
  game.run_for(0.6f);
  game.screenshot("visit-note");
  // A tap on him must stop at the note writer. The wait is as long as the one in spreads_bubbles,
  // so a fan that had been set off would be open by the check.
  game.tap(centre());
  game.run_for(0.7f);
  EXPECT_FALSE(game.find<BubbleFan>()->is_open());
  game.tap_picture("zt_cancel_normal.png");
  game.run_for(0.6f);
  EXPECT_TRUE(spreads_bubbles(game));
}

}  // namespace
}  // namespace heartroom
