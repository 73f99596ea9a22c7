/*
 * Walks the tutorial's stored progress through the account's levels and checks which step each
 * query reports as due. Two inputs drive it: flags stored with write(), and the level that the
 * fixture delivers through a reply. The order of calls matters, because earlier flags, levels and
 * finish calls decide what a later query returns.
 */
#include "core/tutorial_keys.h"

#include "tests/core/CoreFixture.h"

namespace heartroom::tutorial {
namespace {

class TutorialProgress : public CoreFixture {
 protected:
  // The level arrives as a reply to command 912, nested under base_info, so it takes the reply
  // path instead of being set directly.
  void reach_level(int level) { reply(912, format(R"({"base_info":{"level":%d}})", level)); }
};

TEST_F(TutorialProgress, StepsFallDueInOrder) {
  EXPECT_EQ(begin_hub(), HubStep::kChooseCompanion);
  EXPECT_TRUE(store().getYinDaoBool());
  EXPECT_FALSE(note_starter_unlocked(102));
  EXPECT_EQ(begin_room(), RoomStep::kStory);
  EXPECT_TRUE(is_chapter_list_step_due());
  write({{kChapterListOver, true}});
  reach_level(1);
  finish_story_step();
  EXPECT_EQ(begin_room(), RoomStep::kNone);
  EXPECT_TRUE(is_first_task_due());

  write({{kFirstTaskStarted, true}});
  EXPECT_EQ(begin_task_list(), TaskStep::kTakeFirst);
  write({{kFirstTaskShown, true}});
  // Once the first task has been shown, two queries are due together: the shop owes its wardrobe
  // step while the task list sends the player out. The second task repeats the pattern with the
  // mall.
  EXPECT_EQ(due_shop_step(), ShopStep::kWardrobe);
  EXPECT_EQ(begin_task_list(), TaskStep::kGoOutFirst);
  reach_level(2);
  finish_first_lesson();
  EXPECT_EQ(lesson_task_id(), 2001);
  EXPECT_EQ(begin_task_list(), TaskStep::kTakeSecond);
  write({{kSecondTaskShown, true}});
  EXPECT_EQ(due_shop_step(), ShopStep::kMall);
  EXPECT_EQ(begin_task_list(), TaskStep::kGoOutSecond);
  reach_level(3);
  finish_second_lesson();

  EXPECT_EQ(begin_room(), RoomStep::kGame);
  EXPECT_TRUE(is_game_step_due());
  reach_level(4);
  finish_game_step();
  EXPECT_EQ(begin_room(), RoomStep::kBackToHub);
  write({{kAchievementStepArmed, true}});
  EXPECT_EQ(begin_hub(), HubStep::kAchievements);
  finish_achievement_step();
  // Of these four levels only 8 owes a hub step, so 5, 7 and 9 expect kNone.
  for (const int level : {5, 7, 8, 9}) {
    reach_level(level);
    EXPECT_EQ(begin_hub(), level == 8 ? HubStep::kFriends : HubStep::kNone) << level;
  }
  EXPECT_TRUE(note_starter_unlocked(101));
}

TEST_F(TutorialProgress, AfterARestartTheRoomLeadsToTheTasks) {
  write({{kChapterListOver, true}, {kFirstTaskStarted, true}});
  for (const int level : {1, 2}) {
    reach_level(level);
    EXPECT_EQ(begin_room(), RoomStep::kTask) << level;
  }
}

TEST_F(TutorialProgress, LeftoverKeysDoNotTrapAnAdvancedAccount) {
  // Flags alone must not bring a step back: at level 12 each query below answers that nothing is
  // due, although these three are set.
  write({{kFirstTaskShown, true}, {kSecondOutingShown, true}, {kAchievementStepArmed, true}});
  reach_level(12);
  EXPECT_EQ(begin_hub(), HubStep::kNone);
  EXPECT_EQ(begin_room(), RoomStep::kNone);
  EXPECT_EQ(due_shop_step(), ShopStep::kNone);
  EXPECT_FALSE(is_game_step_due());
  EXPECT_FALSE(is_achievement_step_due());
}

}  // namespace
}  // namespace heartroom::tutorial
