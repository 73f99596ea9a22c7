/*
 * Decides which tutorial step is due from the player's level and a set of yes/no keys kept in the
 * settings. Screens ask through the begin and due functions and report progress through the finish
 * and note functions. Each step lies between two keys, the one that opens it and the one that
 * closes it, so finishing a step sets its closing key and often clears the next step's. Several
 * begin functions also write keys, to bring them into line with the level.
 */
#include "core/tutorial_keys.h"

#include "core/LYDataManager.h"

namespace heartroom::tutorial {
namespace {

// The level at which each step is played.
constexpr int kStoryLevel = 0;
constexpr int kFirstTaskLevel = 1;
constexpr int kSecondTaskLevel = 2;
constexpr int kGameLevel = 3;
constexpr int kAchievementLevel = 4;
constexpr int kGraduationLevel = 5;
constexpr int kFriendsLevel = LYSocial::kMinimumLevel;

int level() { return player().getLevel(); }

/// Most steps are due once one key is set and until the next one is.
bool is_between(const char* reached, const char* not_yet) {
  return is_set(reached) && !is_set(not_yet);
}

/// The id of the last companion that the server lists if he is owned, or else 0.
int last_listed_if_owned() {
  const auto& companions = store().getManpets().getManpets();
  if (companions.empty()) return 0;
  const auto& [id, companion] = *companions.rbegin();
  return companion->is_owned() ? id : 0;
}

// If the last listed companion is the second starter and is owned, kUnlocked102 is set and
// kUnlocked101 cleared, so the next call of note_starter_unlocked completes the pair. With any
// other companion last, or one not owned, both keys stay as they were.
void note_graduation() {
  write({{kAchievementStepOver, true}});
  const int last = last_listed_if_owned();
  if (last != kFirstCompanionId && last != kSecondCompanionId) return;
  write({{kUnlocked101, last == kFirstCompanionId}, {kUnlocked102, last == kSecondCompanionId}});
}

}  // namespace

bool is_set(const char* key) { return settings().get_bool(key); }

// Flushes once after all the keys, so a group of changes costs a single save.
void write(std::initializer_list<std::pair<const char*, bool>> keys) {
  for (const auto& [key, value] : keys) settings().set(key, value);
  settings().flush();
}

HubStep begin_hub() {
  // A player at the first level without a companion is starting afresh, so keys left on the device
  // by another account are cleared.
  if (level() == kStoryLevel && store().getManpets().last_owned_id() == 0) {
    store().setYinDaoBool(true);
    write({{kHubStepOver, false},
           {kBothStartersUnlocked, false},
           {kUnlocked101, false},
           {kUnlocked102, false}});
    return HubStep::kChooseCompanion;
  }
  if (level() == kGraduationLevel) note_graduation();
  if (is_achievement_step_due()) return HubStep::kAchievements;
  if (level() == kFriendsLevel && is_between(kAchievementStepOver, kFriendsStepOver)) {
    return HubStep::kFriends;
  }
  return HubStep::kNone;
}

// When exactly one starter is noted, the next call marks both, whichever id it gets. From two
// clear keys, the first call sets one and returns the stored kBothStartersUnlocked; the second
// sets all three and returns true.
bool note_starter_unlocked(int pet) {
  if (is_set(kUnlocked101) != is_set(kUnlocked102)) {
    write({{kUnlocked101, true}, {kUnlocked102, true}, {kBothStartersUnlocked, true}});
  } else {
    write({{pet == kFirstCompanionId ? kUnlocked101 : kUnlocked102, true}});
  }
  return is_set(kBothStartersUnlocked);
}

void note_entering_room() {
  if (!is_set(kStoryStepOver)) write({{kHubStepOver, true}});
}

RoomStep begin_room() {
  // Until the second outing has been shown, each visit to the room reopens the first task's step.
  if (!is_set(kSecondOutingShown)) write({{kFirstTaskStarted, false}});
  // Right after the story step the level rewards lead on to the tasks, so the room does not.
  const bool led_by_rewards = store().getInRenWuBool();
  switch (level()) {
    case kStoryLevel:
      write({{kHubStepOver, true}, {kStoryStepOver, false}});
      return RoomStep::kStory;
    case kFirstTaskLevel:
      write({{kStoryStepOver, true},
             {kFirstTaskStarted, false},
             {kFirstTaskShown, false},
             {kFirstOutingShown, false}});
      // kFirstTaskStarted has just been cleared, so is_first_task_due depends on kChapterListOver
      // alone here.
      return is_first_task_due() && !led_by_rewards ? RoomStep::kTask : RoomStep::kNone;
    case kSecondTaskLevel:
      write({{kFirstOutingShown, true}, {kSecondTaskShown, false}});
      return led_by_rewards ? RoomStep::kNone : RoomStep::kTask;
    case kGameLevel:
      write({{kSecondOutingShown, true}, {kGameStepOver, false}});
      return RoomStep::kGame;
    case kAchievementLevel:
      write({{kGameStepOver, true}, {kAchievementStepArmed, false}});
      return RoomStep::kBackToHub;
    default:
      return RoomStep::kNone;
  }
}

bool is_first_task_due() { return is_between(kChapterListOver, kFirstTaskStarted); }

bool is_chapter_list_step_due() { return !is_set(kChapterListOver) && !is_set(kStoryStepOver); }

void finish_story_step() {
  write({{kStoryStepOver, true}, {kFirstTaskStarted, false}});
  store().setInRenWuBool(true);
}

// The keys form a chain, and the first gap in it names the step. With kFirstOutingShown set and
// kSecondTaskShown clear, the first two tests fail and the third gives kTakeSecond. The shop keys
// record which task the player would leave for the shop from.
TaskStep begin_task_list() {
  if (is_between(kFirstTaskStarted, kFirstTaskShown)) {
    write({{kShopFromFirstTask, true}});
    return TaskStep::kTakeFirst;
  }
  if (is_between(kFirstTaskShown, kFirstOutingShown)) {
    write({{kShopFromFirstTask, true}});
    return TaskStep::kGoOutFirst;
  }
  if (is_between(kFirstOutingShown, kSecondTaskShown)) {
    write({{kShopFromFirstTask, false}, {kShopFromSecondTask, true}});
    return TaskStep::kTakeSecond;
  }
  if (is_between(kSecondTaskShown, kSecondOutingShown)) {
    write({{kShopFromSecondTask, true}});
    return TaskStep::kGoOutSecond;
  }
  return TaskStep::kNone;
}

int lesson_task_id() { return is_set(kFirstOutingShown) ? kSecondTaskId : kFirstTaskId; }

// Closes every key up to the first outing, even those of skipped steps, and clears the two that
// follow. begin_task_list then gives kTakeSecond, and below the graduation level due_shop_step
// gives kMall.
void finish_first_lesson() {
  write({{kFirstTaskStarted, true},
         {kFirstTaskShown, true},
         {kFirstOutingShown, true},
         {kWardrobeStepOver, true},
         {kSecondTaskShown, false},
         {kMallStepOver, false}});
}

void finish_second_lesson() {
  write({{kSecondTaskShown, true},
         {kSecondOutingShown, true},
         {kFirstTaskStarted, true},
         {kMallStepOver, true},
         {kGameStepOver, false}});
}

ShopStep due_shop_step() {
  if (level() >= kGraduationLevel) return ShopStep::kNone;
  if (is_between(kFirstTaskShown, kWardrobeStepOver)) return ShopStep::kWardrobe;
  return is_between(kFirstOutingShown, kMallStepOver) ? ShopStep::kMall : ShopStep::kNone;
}

// The keys belong to the device, so the two steps that raise the level also ask for their own
// level: what an unfinished tutorial left behind must not trap an advanced account.

bool is_game_step_due() {
  // The step ends with kGameReported, not with kGameStepOver.
  return level() == kGameLevel && is_between(kSecondOutingShown, kGameReported);
}

// Clearing kAchievementStepArmed holds the achievement step back until that key is set again.
void finish_game_step() { write({{kGameStepOver, true}, {kAchievementStepArmed, false}}); }

bool is_achievement_step_due() {
  return level() == kAchievementLevel && is_between(kAchievementStepArmed, kAchievementStepOver);
}

// Clearing kFriendsStepOver lets begin_hub offer the friends step once the player reaches its
// level.
void finish_achievement_step() {
  write({{kAchievementStepOver, true}, {kBothStartersUnlocked, false}, {kFriendsStepOver, false}});
}

}  // namespace heartroom::tutorial
