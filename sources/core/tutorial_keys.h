#pragma once

#include <initializer_list>
#include <utility>

// The tutorial's progress, and the rules by which a screen learns that its step is due.
// Progress is the player's level and a set of saved flags, so it survives a restart.
namespace heartroom::tutorial {

// The progress keys. A key that was never written is clear.
inline constexpr char kHubStepOver[] = "YD_ChooseLayer";
inline constexpr char kStoryStepOver[] = "YD_MainScene_QingJing";
inline constexpr char kChapterListOver[] = "YD_QingJingLayer";
inline constexpr char kFirstTaskStarted[] = "YD_MainScne_RenWu1";
inline constexpr char kFirstTaskShown[] = "YD_TaskScene1";
inline constexpr char kFirstOutingShown[] = "YD_TaskScene2";
inline constexpr char kSecondTaskShown[] = "YD_TaskScene3";
inline constexpr char kSecondOutingShown[] = "YD_TaskScene4";
inline constexpr char kWardrobeStepOver[] = "YD_GuangJieLayer1";
inline constexpr char kMallStepOver[] = "YD_GuangJieLayer2";
inline constexpr char kGameStepOver[] = "YD_Game";
inline constexpr char kGameReported[] = "In_YDGame";
inline constexpr char kAchievementStepArmed[] = "YD_ChengJiu";
inline constexpr char kAchievementStepOver[] = "YD_Choose_ChengJiu";
inline constexpr char kBothStartersUnlocked[] = "YD_JiHuoNanChong";
inline constexpr char kUnlocked101[] = "YD_JiHuo_101";
inline constexpr char kUnlocked102[] = "YD_JiHuo_102";
inline constexpr char kFriendsStepOver[] = "YD_JiaHaoYou";
inline constexpr char kShopFromFirstTask[] = "ClothesYinDao";
inline constexpr char kShopFromSecondTask[] = "ClothesYinDao1";

// The notifications between the overlays, the level rewards and their hosts.
inline constexpr char kOpenDetails101[] = "Jihuo_With_Man1";
inline constexpr char kOpenDetails102[] = "Jihuo_With_Man2";
inline constexpr char kOpenAchievements[] = "chengjiuCallBack";
inline constexpr char kOpenFriends[] = "YD_with_Haoyou";
inline constexpr char kGoToFirstTask[] = "Goto_Renwu";
inline constexpr char kGoToSecondTask[] = "Goto_Renwu2";
inline constexpr char kSelectFirstSeries[] = "YinDao_Methods";
inline constexpr char kChapterInfoShown[] = "BOOL3";
inline constexpr char kRemoveWardrobeFrame[] = "removeYiGuiKuang";
inline constexpr char kTryOnFromWardrobe[] = "ydYiGuiClothes";
inline constexpr char kRemoveMallFrame[] = "removeShangChengKuang";
inline constexpr char kTryOnFromMall[] = "ydShangChengClothes";
inline constexpr char kSaveOutfit[] = "BcCallBack";
inline constexpr char kTapFirstTask[] = "Goto_menuitem_Task";
inline constexpr char kLevel1RewardTaken[] = "openRenWuYD";
inline constexpr char kLevel2RewardTaken[] = "openGoRenWuYD";
inline constexpr char kLevel3RewardTaken[] = "openGame";
inline constexpr char kLevel4RewardTaken[] = "closeGameYD";

inline constexpr int kFirstTaskId = 1001;
inline constexpr int kSecondTaskId = 2001;

bool is_set(const char* key);
/// Writes the keys and saves them.
void write(std::initializer_list<std::pair<const char*, bool>> keys);

// A `begin_` function is called once when its screen is built: it brings the keys in line with the
// level and returns the step that is due. Where steps are numbered, the numbers are the variants of
// the screen's overlay.

enum class HubStep { kNone, kChooseCompanion, kAchievements, kFriends };
HubStep begin_hub();
/// Notes that companion 101 or 102 was unlocked. Returns whether both now are.
bool note_starter_unlocked(int pet);
void note_entering_room();

enum class RoomStep { kNone = 0, kStory, kTask, kGame, kBackToHub };
RoomStep begin_room();
bool is_first_task_due();

bool is_chapter_list_step_due();
void finish_story_step();

enum class TaskStep { kNone = 0, kTakeFirst, kGoOutFirst, kTakeSecond, kGoOutSecond };
TaskStep begin_task_list();
/// The task that the lesson under way is about.
int lesson_task_id();
void finish_first_lesson();
void finish_second_lesson();

enum class ShopStep { kNone = 0, kWardrobe, kMall };
ShopStep due_shop_step();

bool is_game_step_due();
void finish_game_step();

bool is_achievement_step_due();
void finish_achievement_step();

}  // namespace heartroom::tutorial
