/*
 * Feeds canned server replies to the core by command number and checks what the store, the player
 * record and the posted notices hold afterwards. The Replies fixture first installs small
 * configuration tables and a companion list, so a test starts from known ids and adds the replies
 * it is about. State builds up within a test: later expectations often rest on what an earlier
 * reply left behind, so the order of replies matters. The Tables tests at the end do without that
 * fixture and look at the loading of the tables themselves.
 */
#include <limits>

#include "core/net/reply_handlers.h"
#include "core/net/reply_notices.h"
#include "tests/core/CoreFixture.h"

namespace heartroom {
namespace {

// Collects one value per record so that a whole list can be compared by a single matcher.
// std::invoke takes a pointer to a member function as well as a lambda. Entries are dereferenced
// unchecked, so the list must hold no null entry.
template <class Item, class Getter>
auto each(const Records<Item>& items, Getter getter) {
  // Decaying the result type drops const and references: a getter that returns const std::string&
  // yields a vector of std::string, which holds copies.
  std::vector<std::decay_t<std::invoke_result_t<Getter, Item>>> values;
  for (const auto& item : items) values.push_back(std::invoke(getter, *item));
  return values;
}

// Asks is_known_command about 0 to 1999, so a command numbered 2000 or higher goes unnoticed until
// the bound is raised. The result is ascending, which the list expected in
// OnlySomeUpdateThePlayerRecord relies on.
std::vector<int> known_commands() {
  std::vector<int> commands;
  for (int number = 0; number < 2000; ++number) {
    if (is_known_command(number)) commands.push_back(number);
  }
  return commands;
}

class Replies : public CoreFixture {
 protected:
  Replies() {
    use_package({
        {"config/item", R"([{"item_id":10001,"item_type":1},{"item_id":30001,"item_type":3},
            {"item_id":30002,"item_type":3},{"item_id":60001,"item_type":6},
            {"item_id":90001,"item_type":9}])"},
        {"config/task", R"([{"task_id":1001,"title":"a"},{"task_id":2001,"title":"b"}])"},
        {"config/pet", R"([{"pet_id":101,"name":"table"},{"pet_id":108,"name":"unlisted"}])"},
        {"config/achievement", R"({"2":{"achievement_id":2,"group":2},
            "5":{"achievement_id":5,"group":2},"7":{"achievement_id":7,"group":4}})"},
    });
    // List and pet table differ: 101 is named in both, 102 has no row in the table, and 108 has a
    // row but is not in this list. The naming test needs the first and last of these.
    reply(901, R"({"status":{"101":{"pet_id":101,"name":"server"},"102":{"pet_id":102}}})");
  }

  // Makes a companion the current one through a 903 reply. The text in more is pasted in after a
  // comma, so it must hold at least one JSON member; an empty string would make the reply
  // malformed.
  void enter_room(int pet, const std::string& more = R"("news":{})") {
    reply(903, format(R"({"pet_info":{"pet_id":%d},%s})", pet, more.c_str()));
  }
};

// A result of the wrong shape must not swallow the notice, since listeners wait for it. 802 and
// 905 are the exceptions and post nothing for these results.
TEST_F(Replies, EachAnnouncesItselfWhateverItsResultHolds) {
  // Fails as soon as a command is added or removed, a reminder to look through the lists in these
  // tests.
  ASSERT_EQ(known_commands().size(), 66);
  for (const int command : known_commands()) listen_for({"post " + std::to_string(command)});
  for (const int command : known_commands()) {
    for (const char* result : {"null", "-1e300", "\"x\"", "[[],1,null,{}]",
                               R"({"base_info":[1],"tasks":7,"status":"x","clothes":{"1":{}}})"}) {
      heard.clear();
      reply(command, result);
      EXPECT_EQ(heard.size(), command == 802 || command == 905 ? 0 : 1) << command << result;
    }
  }
}

// The coin amount sent is the command number itself, so a match proves that this very reply wrote
// the record and not one before it.
TEST_F(Replies, OnlySomeUpdateThePlayerRecord) {
  std::vector<int> updating;
  for (const int command : known_commands()) {
    reply(command, format(R"({"base_info":{"coin":%d}})", command));
    if (static_cast<int>(player().getCoin()) == command) updating.push_back(command);
  }
  EXPECT_THAT(updating, ElementsAre(101, 103, 104, 107, 109, 210, 211, 222, 227, 228, 230, 301, 302,
                                    305, 306, 401, 501, 502, 601, 701, 702, 705, 707, 801, 804, 902,
                                    904, 905, 912, 914, 915, 916, 1003));
  // 403 is absent from the list above, as its coin amount does not show up in the record, yet its
  // gold does.
  reply(403, R"({"base_info":{"coin":1,"gold":8}})");
  EXPECT_EQ(player().getGold(), 8);
}

TEST_F(Replies, SomeCarryANumber) {
  listen_for({"post 109", "post 301", "post 302", "post 707", "post 900"});
  reply(109, R"({"sign_in_count":4})");
  reply(301, R"({"story_id":80200})");
  reply(302, R"({"story_id":80100})");
  // The type decides the outcome: type 1 passes the task id on and leaves the question locked,
  // while type 2 posts no number and marks the question's reward as taken.
  reply(707, R"({"type":1,"task_id":7})");
  EXPECT_EQ(store().getDaily().getQuestionState(), RewardState::kLocked);
  reply(707, R"({"type":2,"task_id":7})");
  EXPECT_EQ(store().getDaily().getQuestionState(), RewardState::kTaken);
  // The number comes with the reply that lacks the flag: user_flag true gives a bare notice, an
  // empty result gives 1.
  reply(900, R"({"user_flag":true})");
  reply(900, "{}");
  EXPECT_THAT(heard, ElementsAre("post 109=4", "post 301=80200", "post 302=80100", "post 707=7",
                                 "post 707", "post 900", "post 900=1"));
}

TEST_F(Replies, ThePlayerRecordAnnouncesOnlyGains) {
  listen_for({"coin_changed", "gold_changed", "leved_changed"});
  reply(104, R"({"base_info":{"coin":500,"gold":1,"level":6}})");
  // Without a base_info the level-up mark stays as it was. The next reply does carry a record,
  // with the level still 6, and that clears the mark; its fall from 500 to 300 coins is not
  // announced.
  reply(104, "{}");
  EXPECT_TRUE(player().is_level_up());
  reply(104, R"({"base_info":{"coin":300,"gold":1,"level":6}})");
  EXPECT_FALSE(player().is_level_up());
  EXPECT_THAT(heard, ElementsAre("coin_changed", "gold_changed", "leved_changed"));
}

TEST_F(Replies, CountdownsAndMembershipDaysAreDerived) {
  // Both countdowns lose 15 seconds on arrival: 376 becomes 361, which is 6 minutes and 1 second,
  // and 10 becomes -5.
  reply(904, R"({"base_info":{"add_energy_seconds":376,"mood_change_left_seconds":10}})");
  EXPECT_EQ(store().getTiliMinute(), 6);
  EXPECT_EQ(store().getTiliSecond(), 1);
  EXPECT_EQ(player().getAdd_Mode_Seconds(), -5);
  // Taking 15 from the lowest int would overflow, so the value has to stay at that limit. Ordinary
  // negative values are not raised to zero: -5 becomes -20.
  reply(104, R"({"base_info":{"add_energy_seconds":-2147483648,"mood_change_left_seconds":-5}})");
  EXPECT_EQ(player().getAdd_Energy_Seconds(), std::numeric_limits<int>::min());
  EXPECT_EQ(player().getAdd_Mode_Seconds(), -20);

  // Columns are grade, seconds left and expected days. A day is 86400 seconds and counts once it
  // is exceeded, so 86401 gives 1 and 86400 gives 0. Grade 0 gives no days however much time is
  // left.
  const int cases[][3] = {{1, 86401, 1}, {1, 86400, 0}, {0, 999999, 0}, {1, -999999, 0}};
  for (const auto& [grade, seconds, days] : cases) {
    reply(104, format(R"({"base_info":{"vip2":%d,"vip2_time":%d}})", grade, seconds));
    EXPECT_EQ(player().getVip2LeftTime(), days) << seconds;
  }
}

TEST_F(Replies, AnAnsweredMessageGivesEnergyUpToTheLimit) {
  // The gain is 2 with a ceiling of 100: 97 becomes 99, 99 stops at 100, and 120 is brought down
  // to 100.
  for (const auto& [before, after] : {std::pair{97, 99}, {98, 100}, {99, 100}, {120, 100}}) {
    player().setEnergy(before);
    reply(208, "[]");
    EXPECT_EQ(player().getEnergy(), after);
  }
}

TEST_F(Replies, AChapterEndUnlocksItsPictureButAMissUnlocksNone) {
  enter_room(101);
  reply(104, R"({"base_info":{"exp":100}})");
  reply(300, R"({"101":[{"story_id":80100,"cg":{"0":1,"1":1,"2":0},"sections":[1,0]}]})");
  // Listening starts here and covers 303 alone, so last_notice still describes the second ending
  // after the 301 reply.
  listen_for({"post 303"});
  reply(303, R"({"pet_id":101,"story_id":80100,"cg_key":"0"})");
  // Key "3" is not among the story's pictures, and the count stays at 2. The gain of 50 is 150
  // minus the 100 already held; the record itself keeps 100 because a 303 reply does not update
  // it.
  reply(303, R"({"pet_id":101,"story_id":80100,"cg_key":"3","base_info":{"exp":150}})");
  reply(301, R"({"story_id":80100})");

  const auto story = store().getStory().find(101, 80100);
  EXPECT_EQ(story->get_cg_count(), 2);
  EXPECT_EQ(story->getStatus(), STORY_STATUS::kBought);
  EXPECT_EQ(last_notice.as<StoryEnding>()->exp_gained, 50);
  EXPECT_EQ(player().getExp(), 100);
}

TEST_F(Replies, TheOutfitFollowsTheCatalogueMarks) {
  // Each item is marked with the companion wearing it. 30001 and 30002 compete for one place on
  // 102 and the first wins, while 90001 has no place in an outfit, which leaves a single piece.
  reply(904, R"({"clothes":{"10001":0,"30001":102,"30002":102,"60001":101,"90001":102}})");
  enter_room(102);
  EXPECT_EQ(store().getCurPetClothes(), Outfit({30001}));
  EXPECT_EQ(store().get_current_manpet_dress_count(), 1);

  // Wearing the trial outfit rewrites the marks: 30001 is not part of it and comes off, and 10001
  // passes to 102. Entering 101's room then leaves the trial outfit empty.
  store().getClothesTemp() = Outfit({10001, 60001});
  store().wear_clothes_temp();
  EXPECT_EQ(store().getClothes().find(30001)->getPet_id(), LYClothesItem::kNotWorn);
  EXPECT_EQ(store().getClothes().find(10001)->getPet_id(), 102);
  enter_room(101);
  EXPECT_EQ(store().getClothesTemp(), Outfit());

  // The ten-thousands digit picks the place, and an empty place reads as its bare base, such as
  // 20000. The later of 40002 and 40003 wins, 80001 leaves its place at 80000, and 0, -5 and 90000
  // fit nowhere.
  reply(802, R"({"clothes":[10001,40002,40003,80001,0,-5,90000]})");
  EXPECT_THAT(store().getReviewTemp().ids(),
              ElementsAre(10001, 20000, 30000, 40003, 50000, 60000, 70000, 80000));
}

TEST_F(Replies, ACompanionsOwnNameLastsUntilTheNextList) {
  const auto pet = store().getManpets().get_pet(101);
  EXPECT_EQ(pet->getPet_name(), "table");
  EXPECT_EQ(store().getManpets().get_pet(108), nullptr);
  reply(502, R"({"pet_info":{"pet_id":101,"pet_name":"mine"}})");
  // An empty name does not erase the one given before, though the mood beside it is still taken
  // over.
  reply(502, R"({"pet_info":{"pet_id":101,"pet_name":"","mood":40}})");
  EXPECT_EQ(pet->getPet_name(), "mine");
  EXPECT_EQ(pet->getMood(), 40);
  // The pointer fetched at the start must see the table's name again, so a new list has to refresh
  // the existing record instead of putting another in its place.
  reply(901);
  EXPECT_EQ(pet->getPet_name(), "table");
}

TEST_F(Replies, RefreshedTasksBelongToTheCompanionWhoWasCurrent) {
  enter_room(101, R"("lives":{"3":{"_times":2,"_energy":5}})");
  // The reply also makes 102 current, so the tasks must be filed under 101 before that switch or
  // with its id kept. Task 9 has no row in the table and gets an empty title.
  reply(705, R"({"pet_info":{"pet_id":102},"tasks":[{"task_id":1001,"status":1},
      {"task_id":9,"status":-1},{"task_id":2001,"status":-1}]})");
  EXPECT_EQ(store().get_current_manpet_id(), 102);
  EXPECT_THAT(each(store().getTasks().get_pet_tasks(101), &LYTaskItem::getTitle),
              ElementsAre("a", "", "b"));
  EXPECT_EQ(store().getTasks().get_pet_current_task(101)->getTask_id(), 2001);
  EXPECT_EQ(store().getLives().live(101, kLiveEating).energy, 5);
}

TEST_F(Replies, PrankCountsComeInThreeShapes) {
  // The order of the cases matters. The first ignores its fifth number, the second replaces the
  // first count and keeps 0, 1 and 3 from the case before, and the empty list resets the counts.
  const std::pair<std::string, PrankCounts> cases[] = {
      {"[2,0,1,3,9]", {2, 0, 1, 3}}, {"[5]", {5, 0, 1, 3}}, {"[]", {}}};
  for (const auto& [list, counts] : cases) {
    enter_room(101, R"("recv_xiuru_time":)" + list);
    EXPECT_EQ(store().prank_marks(), counts) << list;
  }

  reply(227, R"({"times":[1,2,3,4]})");
  EXPECT_EQ(store().getTrickyItem().pranks_left()[PrankKind::kPP], 3);

  // Marks are looked up by the player's own id, then by companion 101, who is current. Those under
  // "6" are ignored, and a reply without "5" clears the earlier marks.
  store().setUser_id(5);
  reply(220, R"({"recv_xiuru_times":{"5":{"101":[2,0,1,3]},"6":{"101":[9,9,9,9]}}})");
  EXPECT_EQ(store().getFriend_ID().own_marks(), PrankCounts(2, 0, 1, 3));
  reply(220, R"({"recv_xiuru_times":{"6":{"101":[9,9,9,9]}}})");
  EXPECT_FALSE(store().getFriend_ID().own_marks().any());
}

TEST_F(Replies, AchievementsAreGroupedByTheTable) {
  LYAchievement& achievements = store().getAchievements();
  // The order within a group is that of the reply, hence 5 before 2. Achievement 9 has no row in
  // the table and is dropped.
  reply(600, R"([{"achievement_id":5,"status":1},{"achievement_id":9},{"achievement_id":2}])");
  EXPECT_THAT(each(achievements.group(ACHIEVEMENT_GROUP_KEY::kEnergy),
                   &LYAchievementItem::getAchievement_id),
              ElementsAre(5, 2));
  reply(601, "{}");
  EXPECT_TRUE(achievements.exist_untake_achievement());
  // 7 has a row in the table but was not in the 600 list, so its status 1 does not count as a
  // reward waiting.
  reply(601,
        R"({"achievement":[{"achievement_id":5,"status":3},{"achievement_id":7,"status":1}]})");
  EXPECT_FALSE(achievements.exist_untake_achievement());
}

TEST_F(Replies, SocialListsAreFiltered) {
  const LYSocial& social = store().getSocial();
  // Level 7 is dropped and 8 kept. Search results replace this list and escape the limit, so level
  // 1 stays.
  reply(202, R"([{"level":8},{"level":7},{"level":12}])");
  EXPECT_THAT(each(social.getStrangers(), &LYShower::getLevel), ElementsAre(8, 12));
  reply(229, R"({"search_result":{"a":{"level":1}}})");
  EXPECT_THAT(each(social.getStrangers(), &LYShower::getLevel), ElementsAre(1));
  // The message with msg_opera 3 is left out, and the two with 0 count as unread.
  reply(206, R"([{"msg_opera":0},{"msg_opera":3},{"msg_opera":1},{"msg_opera":0}])");
  EXPECT_EQ(social.getMsgs().size(), 3);
  EXPECT_EQ(social.msg_unread_count(), 2);
}

TEST_F(Replies, AsksAndGiftsAreNotedUntilTheNextOwnRecord) {
  const auto& own = store().getSocial().getShower();
  const auto notes_on = [&](const std::string& id) {
    return std::vector{own->has_ask_friend(id), own->has_ask_flower(id), own->has_ask_energy(id),
                       own->has_send_flower(id), own->has_send_energy(id)};
  };
  // The number serves as message type and as friend id, so exactly one note may be set for each
  // id. The order in notes_on has to match the types 1 to 5.
  for (int type = 1; type <= 5; ++type) {
    reply(209, format(R"({"msg_type":%d,"other_id":"%d"})", type, type));
    std::vector expected(5, false);
    expected[type - 1] = true;
    EXPECT_EQ(notes_on(std::to_string(type)), expected);
  }
  // The player's own record wipes the notes. A live with a null entry does not count as played.
  reply(221, R"({"shower":{"live_played":{"9":{"3":1,"4":null}}}})");
  EXPECT_FALSE(own->has_ask_friend("1"));
  EXPECT_TRUE(own->has_played_other_live("9", 3));
  EXPECT_FALSE(own->has_played_other_live("9", 4));
}

TEST_F(Replies, MailIsReadAndDeletedById) {
  // 4294967297 is 2^32 + 1 and ends up as mail id 1, its low 32 bits. With both coins and gold
  // attached, coins decide the kind.
  reply(400, R"([{"index":4294967297,"coin":500,"gold":20},{"index":2},{"index":3,"read":true}])");
  EXPECT_THAT(each(store().getMails(), &LYMailItem::determine_with_type),
              ElementsAre(AttachmentKind::kCoins, AttachmentKind::kNone, AttachmentKind::kNone));
  // Mail 2 is still unread after this, as 3 arrived already read; deleting 2 leaves nothing
  // unread.
  reply(401, R"({"mail_id":1})");
  EXPECT_TRUE(store().exist_unread_mail());
  reply(402, R"({"mail_id":2})");
  EXPECT_FALSE(store().exist_unread_mail());
  EXPECT_THAT(each(store().getMails(), &LYMailItem::getMail_id), ElementsAre(1, 3));
}

TEST_F(Replies, AnIllFormedPartLeavesWhatWasThere) {
  reply(913, R"({"user_reward_state":[0,1],"user_data":{"birthday":"1991-02-08","area":"4"}})");
  EXPECT_THAT(store().getInformation().reward, ElementsAre(0, 1));
  EXPECT_EQ(store().getInformation().area, 4);
  // The date lacks its day, so the 8 from the earlier birthday remains.
  reply(913, R"({"user_data":{"birthday":"2000-01"}})");
  EXPECT_EQ(store().getInformation().day, 8);

  reply(911, R"({"announcement":{"1":"hello"}})");
  reply(911, R"({"announcement":["x"]})");
  EXPECT_EQ(store().getBulletin().getBulletins().at("1"), "hello");

  reply(804, R"({"skins":[{"skin_id":1}]})");
  reply(804, R"({"skins":{}})");
  EXPECT_EQ(store().getSkins().getSkins().size(), 1);
}

TEST_F(Replies, ExchangeOffersAreNumbersInTexts) {
  // A text that is no number counts as 0 and the offer is kept.
  reply(1002, R"([["1","10","1000"],["2","lots","5"]])");
  EXPECT_THAT(store().getRechargeData().getExchargeData(),
              ElementsAre(testing::FieldsAre(1, 10, 1000), testing::FieldsAre(2, 0, 5)));
}

using Tables = CoreFixture;

TEST_F(Tables, ThePackagedOnesLoad) {
  EXPECT_EQ(store().getTask_template().at(1001)->getTask_id(), 1001);
  EXPECT_GT(store().paper_price(5), 0);
  EXPECT_THAT(store().getAchievements().getAll_achievements(), Not(IsEmpty()));
}

TEST_F(Tables, MissingOrDamagedOnesAreEmpty) {
  // Covers text that breaks off, an entry of the wrong type and a bare number. config/task is not
  // supplied at all, and its template is expected to be empty as well.
  use_package({{"config/item", "[{"}, {"config/achievement", "[1]"}, {"config/paper", "7"}});
  EXPECT_THAT(store().getClothes().getTops(), IsEmpty());
  EXPECT_THAT(store().getAchievements().getAll_achievements(), IsEmpty());
  EXPECT_THAT(store().getTask_template(), IsEmpty());
  EXPECT_EQ(store().paper_price(1), 0);
}

}  // namespace
}  // namespace heartroom
