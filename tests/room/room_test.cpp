/*
 * Plays the companion's room: cleaning off marks and costumes, stroking, renaming, bubbles,
 * keepsake boxes, mood and energy. Tests often log in, change rows on the server and then enter
 * the room, which shows the changes. Taps go by picture or by an offset from the window's centre,
 * and outcomes are read from the screen, the store, the database or the numbered requests. Errors
 * are planted before the tap that meets them.
 */
#include "entry/hub/LYChooseLayer.h"
#include "room/LYMainScene.h"
#include "room/LYModifyTheName.h"
#include "room/ParallaxBackground.h"
#include "room/achievements/LYAchievementScene.h"
#include "room/companion/BubbleFan.h"
#include "room/companion/MoodPlate.h"
#include "room/companion/PrankMarks.h"
#include "tests/room/room_steps.h"
#include "widgets/text/name_fields.h"

namespace heartroom {
namespace {

using testing::HasSubstr;

constexpr int kPrankster = 100001;
constexpr Point kChest{0, 100};
constexpr Point kHead{0, 200};

// Meant for the time between login and entering the room. An empty list of kinds still sets the
// costume, which gives a costume without marks.
void leave_marks(Player& game, int user, const std::vector<int>& kinds, int costume) {
  for (const int kind : kinds) {
    game.database().run(
        "INSERT INTO marks (player_id, pet_id, author_id, kind) VALUES (?, 101, ?, ?)", user,
        kPrankster, kind);
  }
  game.database().run("UPDATE companions SET costume = ? WHERE player_id = ?", costume, user);
}

// Unlocks chapters 1 to count of a series. Six bring its keepsake box into the room, five do not.
void unlock_pictures(Player& game, int user, int series, int count) {
  for (int chapter = 1; chapter <= count; ++chapter) {
    game.database().run("REPLACE INTO chapters VALUES (?, 101, ?, ?, 1, 1)", user, series, chapter);
  }
}

void type_name(Player& game, const std::string& name) {
  auto& field = game.wait_for<LYMainTextField>();
  if (!field.is_attached()) game.tap(field);
  // The size is in bytes, so Chinese text gets more presses than it has characters, such as 6 for
  // the two in 阿言; the surplus finds the field empty.
  game.backspace(static_cast<int>(field.getText().size()));
  game.type(name);
  game.tap_picture("gw_btn_done_normal.png");
  game.settle();
}

float name_size(const Player& game, const std::string& name) {
  const auto* label = dynamic_cast<const Label*>(game.find_text(name));
  return label ? label->style().size : 0;
}

void tap_him(Player& game, Point where = kChest) {
  game.tap(centre() + where);
  rest(game);
}

class RoomTour : public JourneyAtWidth {};

TEST_P(RoomTour, CleanRenameStrokePlayAndOpenAKeepsakeBox) {
  const int user = game.log_in(account_at_level(8), width());
  leave_marks(game, user, {1, 1, 2, 3, 4}, 3);
  unlock_pictures(game, user, 80100, 6);
  game.enter_room();
  game.screenshot("room-pranked");
  EXPECT_TRUE(game.shows_picture("zg_yf_roulin.png"));
  EXPECT_FALSE(game.shows_picture("m_guangjie.png"));

  // The marks are fetched anew in each round, because the cleaned one is gone by then; settle()
  // comes first so that the reply has arrived.
  for (int left = 5; left > 0; --left) {
    const auto& marks = game.wait_for<PrankMarks>().children();
    ASSERT_EQ(marks.size(), left);
    game.tap(*marks.front());
    game.settle();
  }
  EXPECT_EQ(game.database().number("SELECT count(*) FROM marks WHERE player_id = ?", user), 0);
  // The costume goes with the last mark, without a further tap.
  EXPECT_FALSE(game.shows_picture("zg_yf_yifu.png"));
  EXPECT_TRUE(game.shows_picture("30001.png"));
  game.screenshot("room");

  const std::string first_name = store().current_manpet()->getPet_name();
  // Size 23 is expected for a short name, so the length is made sure of first. Nine bytes are
  // three common Chinese characters in UTF-8.
  ASSERT_LE(first_name.size(), 9);
  EXPECT_EQ(name_size(game, first_name), 23);
  game.tap_picture("m_changename.png");
  game.screenshot("rename");
  type_name(game, "阿言");
  EXPECT_FALSE(game.find<LYModifyTheName>());
  // A short new name is written large, unlike a short name on a fresh plate.
  EXPECT_EQ(name_size(game, "阿言"), 28);

  game.tap_picture("m_wannong.png");
  game.tap(centre() + kHead);
  game.run_for(2);
  EXPECT_TRUE(game.shows_picture("m_clues.png"));
  game.screenshot("room-stroked");
  // The picture is up while the stroking runs, and his new face is checked after it has gone. Face
  // 3 is the one mood_face() gives at 60.
  game.wait_until([&] { return !game.shows_picture("m_clues.png"); }, "him to finish");
  EXPECT_TRUE(game.shows_picture("nc_xiaoren_101_3.png"));
  game.tap_picture("m_wannong1.png");

  tap_him(game);
  game.screenshot("room-bubbles");
  game.tap_picture("m_shuijiao.png");
  game.confirm_box("第1次玩該遊戲");
  EXPECT_THAT(game.wire().last(501).data, HasSubstr("\"live_id\":1"));
  EXPECT_FALSE(game.find<LYMainScene>());

  rest(game);
  game.press_back();
  game.confirm_box();
  game.wait_for<LYMainScene>();
  EXPECT_TRUE(game.shows_text("阿言"));
  for (const char* stage : {"opened", "treasure", "prize"}) {
    game.tap_picture("qj_reward_101_80100.png");
    rest(game, 0.5f);
    game.screenshot(std::string("room-keepsake-") + stage);
    // Each stage needs its own tap and its own request 305, and a tap made before the box has come
    // to rest would not count.
    game.wait_until([] { return store().getPetEnable(); }, "the box to come to rest");
  }
  EXPECT_EQ(game.wire().count(305), 3);
  EXPECT_FALSE(game.shows_picture("qj_baoxing_1.png"));
  // The store's getGold() is held against the diamonds column, not the coins.
  EXPECT_EQ(player().getGold(), on_server(game, user, "diamonds"));
}

AT_BOTH_WIDTHS(RoomTour);

class Room : public Journey {
 protected:
  // Logging in and entering are separate steps so that a test can change rows in between.
  // set_mood() needs a valid user, so a login or add_account() has to come first.
  void log_in(int level = 8) { user = game.log_in(account_at_level(level)); }
  void enter(int level = 8) {
    log_in(level);
    game.enter_room();
  }
  void set_mood(int mood) {
    game.database().run("UPDATE companions SET mood = ? WHERE player_id = ?", mood, user);
  }

  int user = 0;
};

TEST_F(Room, CleaningAllAtOnceSurvivesARefusal) {
  log_in();
  leave_marks(game, user, {1, 4}, 4);
  game.enter_room();
  game.wire().fail_next(915);
  game.tap_picture("m_empty.png");
  game.confirm_box();
  EXPECT_EQ(game.wait_for<PrankMarks>().children().size(), 2);

  game.tap_picture("m_empty.png");
  game.settle();
  EXPECT_FALSE(game.find<PrankMarks>());
  tap_him(game);
  EXPECT_TRUE(game.find<BubbleFan>()->is_open());
  // 916 goes out when a touch takes off a lone costume, so its absence shows that the cleaning
  // removed costume 4 too.
  EXPECT_EQ(game.wire().count(916), 0);
}

TEST_F(Room, MarksUnderTheOpenDailyPanelTakeNoTaps) {
  log_in();
  leave_marks(game, user, {3}, 0);
  game.enter_room();
  pull_handle(game, 360);
  // The mark is still in the tree, so its place can be tapped, but the panel above has to take the
  // touch.
  game.tap(*game.wait_for<PrankMarks>().children().front());
  EXPECT_EQ(game.wire().count(228), 0);
}

TEST_F(Room, ATouchAnywhereRemovesALoneCostume) {
  log_in();
  leave_marks(game, user, {}, 2);
  game.enter_room();
  EXPECT_TRUE(game.shows_picture("zg_yf_yifu.png"));
  EXPECT_FALSE(game.shows_picture("zg_yf_roulin.png"));
  tap_him(game, {-250, -200});
  EXPECT_EQ(game.wire().count(916), 1);
  EXPECT_TRUE(game.shows_picture("m_guangjie.png"));
}

TEST_F(Room, ALowMoodKeepsHimFromStories) {
  log_in();
  // 19 is the top of the lowest band and 20 the start of the next, so a single point decides
  // whether the story opens.
  set_mood(19);
  game.enter_room();
  EXPECT_TRUE(game.shows_picture("nc_xiaoren_101_6.png"));
  game.tap_picture("m_qingjing2.png");
  game.confirm_box("心情低落");

  game.press_back();
  game.wait_for_hub();
  set_mood(20);
  game.enter_room();
  game.tap_picture("m_qingjing1.png");
  game.settle();
  EXPECT_FALSE(game.find<LYMainScene>());
}

TEST_F(Room, HisMoodFallsWhenItsCounterRunsOutOnAPointOfEnergy) {
  auto seed = account_at_level(8);
  seed.energy = 50;
  user = game.add_account(seed);
  set_mood(42);
  game.skip_time(345);
  game.log_in();
  game.enter_room();
  auto& plate = game.wait_for<MoodPlate>();
  // Starting at 1 leaves the counter one point short, so the mood is still 42. The real energy
  // point, from 50 to 51, then completes it and costs 5 mood.
  for (int i = 1; i < player().getAdd_Mode_Seconds(); ++i) plate.count_energy_point();
  EXPECT_EQ(store().current_manpet()->getMood(), 42);

  game.wait_for_text("51/100");
  EXPECT_EQ(store().current_manpet()->getMood(), 37);
  EXPECT_TRUE(game.shows_picture("m_xinxqing_2_1.png"));
  EXPECT_TRUE(game.shows_picture("nc_xiaoren_101_1.png"));
}

TEST_F(Room, RenamingChecksTheNameAndLeavesNothingBehind) {
  enter();
  game.tap_picture("m_changename.png");
  game.tap(Spot{0, 0.3});
  EXPECT_FALSE(game.find<LYModifyTheName>());

  game.tap_picture("m_changename.png");
  rest(game);
  game.press_back();
  game.settle();
  EXPECT_FALSE(game.find<LYModifyTheName>());
  ASSERT_TRUE(game.find<LYMainScene>());

  game.tap_picture("m_changename.png");
  EXPECT_THAT(game.corners_that_miss(game.wait_for<LYMainTextField>(), "st_dikuang.png"),
              testing::IsEmpty());
  const TextStyle& typed = game.wait_for<LYMainTextField>().style();
  EXPECT_EQ(typed.colour, kBlack);
  EXPECT_EQ(typed.outline, 1);
  EXPECT_EQ(typed.outline_colour, kBlack);
  // A name is blank if nothing in it can be seen: ideographic spaces, the Hangul filler, the empty
  // Braille cell and combining marks on their own count as such. Direction and zero-width
  // characters are refused even beside ordinary ones.
  for (const auto& [name, complaint] : {std::pair{"", "昵稱不能空白"},
                                        {" ", "昵稱不能空白"},
                                        {"\u3000\u3000", "昵稱不能空白"},
                                        {"\u3164\u2800", "昵稱不能空白"},
                                        {"\u034F\u0301", "昵稱不能空白"},
                                        {"abcdefghijk", "不超過16位"},
                                        {"一二三四", "非法字符"},
                                        {"\u202E言阿", "非法字符"},
                                        {"阿\u200B言", "非法字符"}}) {
    type_name(game, name);
    EXPECT_EQ(game.wait_for<LYMainTextField>().getText(), name) << "the field takes it whole";
    game.confirm_box(complaint);
  }
  EXPECT_EQ(game.wire().count(103), 0);
  // The complaints so far came without a request. When the request itself fails, the dialog keeps
  // the typed name, so pressing the button again is enough.
  game.wire().fail_next(103);
  type_name(game, "一二三a");
  game.confirm_box();
  auto& field = game.wait_for<LYMainTextField>();
  // The cursor is hidden so that it does not count in the measured position.
  field.setCursorVisble(false);
  EXPECT_NEAR(game.offset_in_box(field, "st_dikuang.png").y, 0, 1.5);
  game.screenshot("rename-typed");
  game.tap_picture("gw_btn_done_normal.png");
  game.settle();
  EXPECT_FALSE(game.find<LYModifyTheName>());
  EXPECT_TRUE(game.shows_text("一二三a"));

  game.tap_picture("m_changename.png");
  type_name(game, "Re\u0301mi");
  EXPECT_FALSE(game.find<LYModifyTheName>());
  EXPECT_TRUE(game.shows_text("Re\u0301mi"));
}

TEST_F(Room, ARefusedKeepsakeBoxCanBeTriedAgain) {
  log_in();
  unlock_pictures(game, user, 80100, 6);
  unlock_pictures(game, user, 80200, 5);
  game.database().run("UPDATE players SET diamonds = 1 WHERE id = ?", user);
  game.enter_room();
  EXPECT_FALSE(game.shows_picture("qj_reward_101_80200.png"));
  game.tap_picture("qj_reward_101_80100.png");
  game.confirm_box();

  // An opening costs 2: with 1 diamond it is refused, and 5 become 3. The second tap comes while
  // the box is still busy and must not be charged.
  game.database().run("UPDATE players SET diamonds = 5 WHERE id = ?", user);
  game.tap_picture("qj_reward_101_80100.png");
  game.wait_for_picture("qj_reward_111.png");
  game.tap_picture("qj_reward_101_80100.png");
  game.settle();
  EXPECT_EQ(on_server(game, user, "diamonds"), 3);
}

TEST_F(Room, OnlyTheTappedKeepsakeBoxAnswers) {
  log_in();
  for (const int series : {80100, 80200}) unlock_pictures(game, user, series, 6);
  game.enter_room();
  game.tap_picture("qj_reward_101_80200.png");
  game.wait_for_picture("qj_reward_211.png");
  EXPECT_EQ(game.find_pictures("qj_reward_110.png").size(), 0);
  game.wait_until([] { return store().getPetEnable(); }, "the box to come to rest");

  game.tap_picture("qj_reward_101_80200.png");
  game.wait_for_picture("qj_baoxing_1.png");
  game.screenshot("room-keepsakes");
  EXPECT_THAT(game.wire().last(305).data, HasSubstr("80200"));
}

TEST_F(Room, TheBackKeyLeavesWithTheMailBoxOpen) {
  enter();
  tap_him(game);
  // Opening the mail box folds the bubbles in. The back key then goes straight to the hub instead
  // of closing the mail box first.
  game.tap_picture("m_xinxiang.png");
  rest(game, 1.5f);
  EXPECT_FALSE(game.find<BubbleFan>()->is_open());
  game.wire().forget_requests();
  game.press_back();
  game.wait_for<LYChooseLayer>();
  EXPECT_EQ(game.wire().count(901), 1);
}

TEST_F(Room, BubblesAnswerOnlyWhenOpenAndTheNightGameOnlyAtNight) {
  enter();
  game.tap(centre() + kChest);
  // After 0.3 seconds the fan is still opening, so a tap among the bubbles must not start a game
  // yet.
  game.run_for(0.3f);
  game.tap(centre() + Point{-152, 198});
  EXPECT_FALSE(game.shows_box());
  rest(game);
  game.tap_picture("m_ooxx1.png");
  EXPECT_TRUE(game.shows_text("22:00-1:00"));
  rest(game);
  game.screenshot("room-night-hours");

  game.skip_time(10 * 60 * 60);
  game.log_in();
  game.enter_room();
  tap_him(game);
  // Two boxes follow: the notice about the first game, then the refusal of 501, after which the
  // bubbles must still be open.
  game.wire().refuse_next(501, 5001);
  game.tap_picture("m_ooxx.png");
  game.confirm_box("第1次");
  game.confirm_box();
  EXPECT_THAT(game.wire().last(501).data, HasSubstr("\"live_id\":5"));
  EXPECT_TRUE(game.find<BubbleFan>()->is_open());
}

TEST_F(Room, ShowingOffWaitsForLevelEight) {
  enter(7);
  game.tap_picture("m_xiu_normal.png");
  game.confirm_box("8級開啟");
  game.database().run("UPDATE players SET level = 8 WHERE id = ?", user);
  game.log_in();
  game.enter_room();
  game.tap_picture("m_xiu_normal.png");
  game.confirm_box("已秀出該偶霸");
}

TEST_F(Room, BuyingEnergyFillsThePanel) {
  auto seed = account_at_level(8);
  seed.energy = 10;
  game.log_in(seed);
  game.enter_room();
  game.tap_picture("m_tili_plus.png");
  game.confirm_box("是否花費");
  EXPECT_GT(player().getEnergy(), 10);
  EXPECT_TRUE(game.shows_text(std::to_string(player().getEnergy()) + "/100"));
}

TEST_F(Room, TiltAndTheBackKeyStillWorkAfterTheAchievements) {
  enter();
  game.tap(at_side({-260, 0.75}));
  game.wait_for<LYAchievementScene>();
  rest(game);
  game.press_back();
  const Node& background = game.wait_for<ParallaxBackground>();

  game.hold_key(TiltKeys::Key::kRight, true);
  game.run_for(2);
  // Tilting right moves the background left, by more than 5 points but no more than 70 from the
  // centre.
  EXPECT_LT(background.position().x, centre().x - 5);
  EXPECT_GE(background.position().x, centre().x - 70);
  game.press_back();
  game.wait_for<LYChooseLayer>();
}

}  // namespace
}  // namespace heartroom
