/*
 * Checks the game's tables against the pack and against one another. Most tests read the records
 * through the store, as the game does, then look for the pictures they lead to or build the real
 * widget and measure its labels. Where the store keys records by id, the raw rows are read as
 * well, since a repeated id would vanish in the store. Ids that point from one table to another
 * are looked up in the table they point to.
 */
#include <map>
#include <set>

#include "core/LYDataManager.h"
#include "core/LYFondleItem.h"
#include "core/LYLocalNotif.h"
#include "core/tutorial_keys.h"
#include "dressing/DressedFigure.h"
#include "dressing/clothes_pictures.h"
#include "entry/hub/SpeechBubbles.h"
#include "platform/storage/property_list.h"
#include "room/achievements/LYAchievementCell.h"
#include "room/companion/TouchReactions.h"
#include "room/companion/mood_looks.h"
#include "room/daily/CalendarDay.h"
#include "room/daily/DailyQuiz.h"
#include "tests/content/ContentCheck.h"
#include "utils/TKResourceLoader.h"
#include "widgets/LYMessageBox.h"
#include "widgets/text/WordFilter.h"
#include "work/ScoreScreenBase.h"
#include "work/task_plate.h"

namespace heartroom {
namespace {

// The kind of calendar reward whose entry names a garment in `clothes_id`.
constexpr int kGarmentPrize = 5;

// This and is_garment are predicates for EXPECT_PRED1, which prints the id when the check fails.
bool is_companion(int id) { return store().getManpets().get_pet(id) != nullptr; }

bool is_garment(int id) { return store().getClothes().find(id) != nullptr; }

void expect_room_face(int companion, int face) {
  expect_file(format("pic/manLayer/nanchong/%d/nc_xiaoren_%d_%d.png", companion, companion, face));
}

TEST_F(ContentCheck, EveryCompanionHasAllHisPictures) {
  for (const int id : kCompanionIds) {
    for (const char* pattern :
         {"pic/house/%d_1.jpg", "pic/choose/faguang/c_guang_%d.png",
          "pic/choose/mantupian/c_man_%d_normal.png", "pic/choose/mantupian/c_man_%d_selected.png",
          "pic/choose/xiangqing/xq_%d.png", "pic/choose/xiangqing/xq_wz_%d.png",
          "pic/score/df_avatar_%d.png", "pic/task/rw_run_%d.plist"}) {
      expect_file(format(pattern, id));
    }
    for (const int face : kRoomFaces) {
      expect_room_face(id, face);
      expect_file(format("pic/choose/touxiang/c_tx_%d_%d.png", id, face));
    }
    // A sheet has to be loaded before its frames can be asked for by name.
    load_sheet("pic/choose/faguang/c_zy_act.plist");
    for (int frame = 1; frame <= 2; ++frame) sheet_frame(format("c_zy_%d_%d.png", id, frame));
    load_sheet(format("pic/task/rw_run_%d.plist", id));
    for (int frame = 1; frame <= 8; ++frame) sheet_frame(format("%d_%d.png", id, frame));
    // The figure is thrown away; building it asks for its pictures, and a missing one fails the
    // test.
    DressedFigure::create({.companion = id});
  }
}

TEST_F(ContentCheck, EveryCompanionHasWordsThatFitTheirBubbles) {
  const Value greetings = read_property_list("story_pet/main_FondlePet.plist");
  const Value reactions = read_property_list("story_pet/fondlePet.plist");
  // The bubbles' sizes come from the pictures themselves, so a redrawn bubble is measured anew.
  const Size hub_bubble = picture("pic/manLayer/m_clues1.png").size();
  const Size room_bubble = picture("pic/manLayer/m_clues.png").size();

  for (const int id : kCompanionIds) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(LYFondleItem::get_Main_Instance().getMainFondInfo_withPet(id));
    for (const Value& line : greetings[id].at(0).items()) {
      expect_texts_fit(SpeechBubbles::line_label(line["word"].as_text(), hub_bubble));
    }

    using enum FondleLocation;
    for (const FondleLocation area : {kHead, kBody, kHips, kLegs, kFeet}) {
      EXPECT_TRUE(LYFondleItem::get_instance().getFondInfo_withPet(id, area));
    }
    for (const Value& area : reactions[id].items()) {
      for (const Value& line : area.items()) {
        expect_texts_fit(reaction_label(line["word"].as_text(), room_bubble));
        // A reaction also names the face shown with it, which must exist for this companion.
        expect_room_face(id, line["biaoqing"].as_int());
      }
    }

    const auto pet = store().getManpets().pet_or_blank(id);
    for (const std::string& comment :
         {pet->getComment_s(), pet->getComment_a(), pet->getComment_b(), pet->getComment_f()}) {
      EXPECT_NE(comment, "");
      expect_texts_fit(ScoreScreenBase::comment_label(comment));
    }
  }
}

TEST_F(ContentCheck, EveryGarmentHasItsOwnIdOnePriceAPictureAndAnIcon) {
  std::set<int> ids;
  for (const Clothes_Type part : kClothesParts) {
    for (const auto& item : store().getClothes().clothes_by_type(part)) {
      const int id = item->getItem_id();
      SCOPED_TRACE(id);
      ids.insert(id);
      EXPECT_EQ(part_of(id), part);
      // Coins or gold may be asked, but not both; a garment with neither price passes.
      EXPECT_FALSE(item->getCoin() > 0 && item->getGold() > 0);
      // The worn picture is looked up for the first companion alone.
      expect_file(worn_picture(kCompanionIds[0], id));
      expect_file(shop_icon(id));
    }
  }
  // Falls short if two rows share an id, or if a row's garment belongs to none of the parts walked
  // above.
  EXPECT_EQ(ids.size(), packaged_json("config/item").elements().size());
}

// Goes up through the levels of each part and carries along the highest coin price so far. If
// level 1 sells at 100 and 300, a garment at level 2 must cost at least 300. Garments that are not
// for sale, or have no coin price, are left out.
TEST_F(ContentCheck, AGarmentForAHigherLevelNeverCostsFewerCoins) {
  for (const Clothes_Type part : kClothesParts) {
    std::map<int, std::vector<const LYClothesItem*>> by_level;
    for (const auto& item : store().getClothes().clothes_by_type(part)) {
      if (item->getFor_sale() && item->getCoin() > 0)
        by_level[item->getLevel()].push_back(item.get());
    }
    int dearest_below = 0;
    int dearest_id = 0;
    for (const auto& [level, items] : by_level) {
      // The whole level is compared before the limit is raised. In a single loop, a garment would
      // also be held against its dearer neighbours on the same level.
      for (const LYClothesItem* item : items) {
        EXPECT_GE(item->getCoin(), dearest_below)
            << item->getItem_id() << " at level " << level << " is cheaper than " << dearest_id;
      }
      for (const LYClothesItem* item : items) {
        if (item->getCoin() > dearest_below) {
          dearest_below = item->getCoin();
          dearest_id = item->getItem_id();
        }
      }
    }
  }
}

TEST_F(ContentCheck, EveryTaskCanBeShownAndAsksForRealParts) {
  const TaskTemplate& tasks = store().getTask_template();
  EXPECT_TRUE(tasks.contains(tutorial::kFirstTaskId) && tasks.contains(tutorial::kSecondTaskId));
  for (const auto& [id, task] : tasks) {
    // The plate is measured but not tapped, so an empty handler will do.
    expect_texts_fit(task_plate(*task, {}));
    expect_texts_fit(LYMessageBox::create_with_message(
        task->getTalk(), nullptr, LY_AVATAR_TYPE::kWaving, LY_BUTTON_TYPE::kTaskHint));
  }

  const auto rows = packaged_json("config/task").elements();
  // The template holds one task per id, so a repeated id leaves it with fewer entries than the
  // table has rows.
  EXPECT_EQ(rows.size(), tasks.size()) << "two tasks share an id";
  for (const JsonNode& row : rows) {
    for (const int part : row["wanted_parts"].as_ints()) {
      EXPECT_FALSE(store().getClothes().clothes_by_type(Clothes_Type{part}).empty()) << part;
    }
  }
}

TEST_F(ContentCheck, EveryAchievementFitsItsRow) {
  const auto& achievements = store().getAchievements().getAll_achievements();
  EXPECT_FALSE(achievements.empty());
  for (const auto& [id, achievement] : achievements) {
    // The key in the map must agree with the id in the record.
    EXPECT_EQ(achievement->getAchievement_id(), id);
    expect_texts_fit(make<LYAchievementCell>(*achievement));
  }
}

TEST_F(ContentCheck, EveryQuestionHasThreeAnswersAndFitsTheQuiz) {
  for (const JsonNode& row : packaged_json("config/question").elements()) {
    const std::string id = row["id"].as_text();
    SCOPED_TRACE("question " + id);
    // Hands the store a day whose list holds this question alone, which makes it the current one.
    // For id 12 the list is [12].
    store().getDaily().init_with_json(*JsonNode::parse(R"({"question":[)" + id + "]}"));
    const QuizQuestion* question = store().getDaily().getCurrentQuestion();
    ASSERT_TRUE(question);
    // With a repeated id, both rows look up the same question, so the title of one of them
    // differs.
    EXPECT_EQ(question->title, row["title"].as_text()) << "two questions share an id";
    // The set drops repeated answers, so two alike leave fewer than three.
    EXPECT_EQ(std::set(question->answers.begin(), question->answers.end()).size(), 3u);
    // The quiz receives no question here; the store must hold it beforehand.
    expect_texts_fit(DailyQuiz::create());
  }
}

TEST_F(ContentCheck, EveryDayOfTheCalendarGivesSomethingReal) {
  const Value months = read_property_list("config/login_info.plist");
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    // The shortest month has 28 days.
    EXPECT_GE(months[month].size(), 28u);
    for (int day = 1; const Value& entry : months[month].items()) {
      // Entries must stand in the order of their days, starting at 1. The macro evaluates its
      // arguments once, so the counter moves by one per entry.
      EXPECT_EQ(make<CalendarDay>(entry, CalendarDay::State::kLater)->day(), day++);
      if (entry["reward_type"].as_int() == kGarmentPrize) {
        EXPECT_PRED1(is_garment, entry["clothes_id"].as_int());
      }
    }
  }
}

TEST_F(ContentCheck, ResidentsAndAlarmsNameRealCompanions) {
  for (const JsonNode& resident : packaged_json("server/residents").elements()) {
    EXPECT_PRED1(is_companion, resident["pet_id"].as_int());
  }
  const auto alarms = LYLocalNotif::create();
  // Without this, an empty list would pass the loop below unnoticed.
  EXPECT_GT(alarms->allItemCount(), 0);
  for (int i = 0; i < alarms->allItemCount(); ++i) {
    EXPECT_PRED1(is_companion, alarms->localNotifItemWithIndex(i)->getPet());
  }
}

TEST_F(ContentCheck, TheWordFiltersAllowTheCompanionsOwnNames) {
  // Shows first that both filters do refuse something; otherwise allowing the names would prove
  // nothing.
  EXPECT_FALSE(LYMachining().allows("笨蛋"));
  EXPECT_FALSE(LYInputShield().allows("笨蛋"));
  for (const int id : kCompanionIds) {
    const std::string name = store().getManpets().pet_or_blank(id)->getPet_name();
    EXPECT_TRUE(!name.empty() && LYMachining().allows(name)) << id;
  }
}

}  // namespace
}  // namespace heartroom
