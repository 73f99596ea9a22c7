/*
 * Walks through the neighbours and friends tabs: giving flowers and energy, searching for players,
 * choosing a companion to show and visiting a friend. Most steps tap a picture or a text and then
 * compare what is on show with the last request of a command. Where play alone would take too
 * long, a test changes the database and reloads the tab, because the screens show what they last
 * fetched. One plain table test covers how typed search bounds become a range. The closing test
 * plays two accounts in turn and follows what one sends to the other.
 */
#include "dressing/DressedFigure.h"
#include "entry/top_bar/screen_edges.h"
#include "room/companion/PrankMarks.h"
#include "social/friends/PlayerCell.h"
#include "social/search/LYSearchLayer.h"
#include "social/search/search_range.h"
#include "social/show_off/LYXiuNanChongLayer.h"
#include "tests/social/SocialJourney.h"
#include "widgets/fitted_label.h"

namespace heartroom {
namespace {

using testing::HasSubstr;

// Residents of the stand-in server.
constexpr int kFirstFriend = 100001;
constexpr int kOldGentleman = 100011;
// Shown as the result both of the search by age and of the search by id.
constexpr char kOldGentlemanName[] = "老派紳士";

// The search popup's fields and lists.
constexpr Point kAgeFrom{-45, 459};
constexpr Point kHeightFrom{-45, 181};
// While a height is being typed the panel stands higher, so this field is tapped far above the 181
// at which its neighbour lies at rest.
constexpr Point kLiftedHeightTo{75, 626};
constexpr Point kGenderArrow{177, 682};
// Only x counts from the middle of the window; y is taken as given. The same offsets therefore hit
// the same fields at both widths.
Point from_middle(Point offset) { return {centre().x + offset.x, offset.y}; }

bool is_open_field(Node& node) {
  const auto* field = dynamic_cast<TextField*>(&node);
  return field && field->is_attached();
}

/// The one picture of that name lies with its middle on the spot.
void expect_middle_at(Player& game, const std::string& picture, Spot spot) {
  // ASSERT leaves just this helper when the picture is missing or there twice, and the calling
  // test goes on.
  const std::vector<Node*> found = game.find_pictures(picture);
  ASSERT_EQ(found.size(), 1u) << picture;
  const Point middle = found.front()->window_bounds().centre();
  // The cast turns the spot into a point of the window at its present size, so one spot serves
  // both widths.
  EXPECT_NEAR(middle.x, static_cast<Point>(spot).x, 0.5) << picture;
  EXPECT_NEAR(middle.y, static_cast<Point>(spot).y, 0.5) << picture;
}

using NeighboursAtWidth = SocialJourneyAtWidth;
AT_BOTH_WIDTHS(NeighboursAtWidth);
using Neighbours = SocialJourney;

TEST_P(NeighboursAtWidth, AStrangerIsFoundBefriendedAndGivenEnergyOnce) {
  game.log_in(account_at_level(kSocialLevel), width());
  open_neighbours();
  game.screenshot("neighbours");
  expect_middle_at(game, "m_yingzi.png", {-105, 0.155});
  press("hy_songhua_normal.png");
  EXPECT_TRUE(game.shows_text("1/30"));
  // The button goes once this stranger has had a flower, as a second one is not on offer.
  EXPECT_FALSE(game.shows_picture("hy_songhua_normal.png"));

  press("hy_focusSearch_normal.png");
  game.tap(from_middle(kAgeFrom));
  // The letter is dropped and the field takes two digits, which leaves 42. With no upper age
  // typed, the range ends one above, as in [42,43] below.
  game.type("4x25");
  game.screenshot("search");
  game.tap_text("搜尋");
  game.wait_for_text(kOldGentlemanName);
  EXPECT_EQ(sent(229), "{\"condition\":{\"age\":[42,43]},\"search_type\":[8]}\n");
  EXPECT_FALSE(game.find<LYSearchLayer>());

  press("hy_search_normal.png");
  find_by_id(kOldGentleman);
  // A search by id shows one player, so there is one button for adding a friend.
  ASSERT_EQ(game.find_pictures("hy_jiahaoyou_normal.png").size(), 1u);
  press("hy_jiahaoyou_normal.png");

  open_friends();
  game.tap_text(kOldGentlemanName);
  // The old gentleman is already listed as a friend, with his companion drawn, so the request
  // needed no further step by the player.
  EXPECT_TRUE(game.shows_picture("nc_xiaoren_104_1.png"));
  expect_middle_at(game, "m_yingzi.png", {-110, 0.155});
  press("hy_tili_normal.png");
  EXPECT_THAT(sent(209), HasSubstr("\"msg_type\":5,\"other_id\":\"100011\""));
  game.screenshot("friends");
  // The first gift of energy was a 209 too. Clearing the log lets the count of 0 prove that the
  // second press stayed in the client.
  game.wire().forget_requests();
  press("hy_tili_selected.png");
  game.confirm_box("今天已經贈送過體力給該玩家啦~");
  EXPECT_EQ(game.wire().count(209), 0);

  game.tap_text("小滿");
  // Energy is tracked for each friend apart: 小滿 can still be given some after the old gentleman
  // has had his.
  EXPECT_TRUE(game.shows_picture("hy_tili_normal.png"));
  game.tap_text("我的ID:" + player().getShower_id());
  EXPECT_TRUE(game.shows_picture("nc_xiaoren_101_1.png"));
  // The player's own entry can be selected like a friend's, but offers no way to enter a room.
  EXPECT_FALSE(game.shows_picture("hy_jinru_normal.png"));
  game.screenshot("friends-own");
  game.tap_text("小滿");
  EXPECT_FALSE(game.shows_picture("hy_mykuang_selected.png"));

  game.run_for(0.5f);
  game.press_back();
  game.wait_for_hub();
}

TEST_P(NeighboursAtWidth, TheLongestNicknameKeepsToItsColumn) {
  game.log_in(account_at_level(kSocialLevel), width());
  game.database().run("UPDATE players SET nickname = ? WHERE id = ?", kLongestNickname,
                      kFirstFriend);
  open_neighbours();
  open_friends();
  game.screenshot("friends-longest-nickname");

  // Searched by its first four characters, because the end of the name may be cut off and replaced
  // by an ellipsis.
  const std::vector<Label*> names = labels_starting("星河漫步");
  ASSERT_EQ(names.size(), 1u);
  const Label& name = *names.front();
  EXPECT_TRUE(name.text().ends_with("…")) << name.text();
  const Rect column = name.window_bounds();
  const Node* flowers = nullptr;
  for (Node* picture : game.find_pictures("hy_flowerBg.png")) {
    // Each row has such a picture; the one with the same parent as the name lies in the same row.
    if (picture->parent() == name.parent()) flowers = picture;
  }
  ASSERT_TRUE(flowers);
  EXPECT_LT(column.right(), flowers->window_bounds().x);
  EXPECT_LT(column.height, 35.0f) << "one line";
  // Shrinking the text has a lower limit, and past it the name is shortened.
  EXPECT_GE(name.style().size * name.scale_y(), kLeastFittedTextSize);
}

TEST_F(Neighbours, AFlowerThatFailsCanBeGivenAgain) {
  game.log_in(account_at_level(kSocialLevel));
  open_neighbours();
  game.wire().fail_next(209);
  press("hy_songhua_normal.png");
  game.confirm_box();
  // The failed request must not be counted, and the button has to stay for the second try.
  EXPECT_TRUE(game.shows_text("0/30"));
  press("hy_songhua_normal.png");
  EXPECT_TRUE(game.shows_text("1/30"));
}

TEST_F(Neighbours, DraggingTheRowsScrollsThemAndKeepsTheSelection) {
  game.log_in(account_at_level(kSocialLevel));
  open_neighbours();
  const auto last = store().getSocial().getStrangers().back();
  // The Ref keeps the figure alive, so asking it below is valid even if scrolling had replaced it
  // on the screen.
  const Ref<Node> shown = game.find<DressedFigure>();
  // A short drag that barely moves the rows, then a long one upwards that brings the last rows
  // into view. Neither may count as a tap on the row under it.
  game.drag(Spot{60, 0.65}, Spot{60, 0.68});
  game.run_for(1);
  game.drag(Spot{60, 0.2}, Spot{60, 0.65});
  game.run_for(1);
  EXPECT_TRUE(shown->is_running());
  EXPECT_EQ(game.find_pictures("hy_playerButtonBg_selected.png").size(), 1u);

  game.tap_text(last->getNickname());
  press("hy_songhua_normal.png");
  // The id in the request shows that a tap after scrolling reaches the player whose name stands
  // there.
  EXPECT_THAT(sent(209), HasSubstr(last->getShower_id()));
}

TEST_F(Neighbours, TheReceivingRewardNeedsFiveFlowersAndPaysOnce) {
  game.log_in(account_at_level(kSocialLevel));
  open_neighbours();
  press("hy_shouhua_on.png");
  // Nothing has been received yet, so the reward is refused with a box.
  game.confirm_box("親愛的~,還沒有收夠花喲");

  // Residents answer a flower with one of their own.
  for (int row = 0; row < 5; ++row) {
    game.tap_text(store().getSocial().getStrangers()[row]->getNickname());
    press("hy_songhua_normal.png");
  }
  // The count of received flowers belongs to the player's own record, which has to be fetched
  // again before it shows 5/5.
  reload_neighbours();
  EXPECT_TRUE(game.shows_text("5/5"));
  const unsigned diamonds = player().getGold();
  press("hy_shouhua_on.png");
  // The second press meets a reward already taken. It brings a box, and the total has risen by 5,
  // not 10.
  press("hy_shouhua_on.png");
  game.confirm_box();
  EXPECT_EQ(player().getGold(), diamonds + 5);
}

TEST_F(Neighbours, TheThirtiethFlowerEarnsTheGivingReward) {
  const int id = game.log_in(account_at_level(kSocialLevel));
  open_neighbours();
  // This real flower creates the tally rows that the statements below change and copy. Without it
  // the UPDATE and the INSERT would match nothing.
  press("hy_songhua_normal.png");
  // There are too few residents, so the next 28 flowers go to players who are only numbers.
  game.database().run(
      "UPDATE tallies SET count = 29 WHERE player_id = ? AND what = 'flowers_given'", id);
  // One real flower and 28 copies make the 29 set above. Each copy has another subject, and LIMIT
  // 1 keeps it to one new row although more rows match each time.
  for (int other = 1; other <= 28; ++other) {
    game.database().run(
        "INSERT INTO tallies (player_id, period, what, subject) "
        "SELECT player_id, period, what, ? FROM tallies WHERE player_id = ? AND what = 'flower_to' "
        "LIMIT 1",
        other, id);
  }
  reload_neighbours();
  EXPECT_TRUE(game.shows_text("29/30"));
  // One flower short: at 29 of 30 the reward must still be refused.
  press("hy_songhua_on.png");
  game.confirm_box("親愛的~,還沒有送夠花喲");

  // The thirtieth flower needs somebody who has had none so far, and the friend is found by id.
  find_by_id(kFirstFriend);
  press("hy_songhua_normal.png");
  // Read after the flower is given and just before the reward is taken, so the 20 are the reward
  // alone.
  const unsigned diamonds = player().getGold();
  press("hy_songhua_on.png");
  game.wait_for_text(std::to_string(diamonds + 20));
  reload_neighbours();
  EXPECT_TRUE(game.shows_picture("hy_songhua_off.png"));
  game.screenshot("neighbours-reward-taken");
}

TEST_F(Neighbours, ASearchThatIsEmptyOrFindsNobodyStaysOpen) {
  game.log_in(account_at_level(kSocialLevel));
  open_neighbours();
  press("hy_focusSearch_normal.png");
  // A cursor shows only where typing goes, so none shows before a field is tapped.
  const auto fields_with_cursor = [&] {
    std::vector<std::string> placeholders;
    for (Node* node :
         game.find_all([](Node& n) { return dynamic_cast<LYHYCursorTextField*>(&n); })) {
      auto* field = static_cast<LYHYCursorTextField*>(node);
      if (field->cursor_visible()) placeholders.push_back(field->placeholder());
    }
    return placeholders;
  };
  EXPECT_THAT(fields_with_cursor(), testing::IsEmpty());
  press("hy_sousuo_normal.png");
  game.confirm_box("請輸入正確ID進行搜索");
  game.tap_text("搜尋");
  game.confirm_box("輸入內容是空的,請重新輸入!");
  // Both empty searches are turned down in the client, by id (203) as well as by condition (229).
  EXPECT_EQ(game.wire().count(203) + game.wire().count(229), 0);

  game.tap(Spot{-70, 0.76});
  EXPECT_THAT(fields_with_cursor(), testing::ElementsAre("請輸入欲搜索的ID"));
  game.type("999");
  press("hy_sousuo_normal.png");
  game.confirm_box();
  // After the failed search the number is still in its field, ready to be corrected.
  EXPECT_TRUE(game.shows_text("999"));
  // Closes the search popup alone; the list of neighbours beneath it stays.
  game.tap(back_button_place());
  EXPECT_FALSE(game.find<LYSearchLayer>());
  EXPECT_TRUE(game.find<NeighborCell>());
}

TEST_P(NeighboursAtWidth, TheLiftedPanelTakesItsFieldsAlong) {
  game.log_in(account_at_level(kSocialLevel), width());
  open_neighbours();
  press("hy_focusSearch_normal.png");
  // The list of genders has to be opened first, and its entry 女 can be tapped only once it has
  // unfolded.
  game.tap(from_middle(kGenderArrow));
  game.run_for(0.4f);
  game.screenshot("search-list");
  game.tap_text("女");
  game.run_for(0.5f);

  game.tap(from_middle(kHeightFrom));
  game.type("300");
  game.run_for(0.3f);
  // The panel is still lifted from typing the first height, hence the other position for the
  // second field.
  game.tap(from_middle(kLiftedHeightTo));
  game.type("310");
  game.run_for(0.3f);
  game.screenshot("search-lifted");
  // This tap only lowers the panel, although the age field lies under it.
  game.tap(from_middle(kAgeFrom));
  // No field may be open now. Had the tap gone through to the age field, an age would have been in
  // reach of the next typing.
  EXPECT_TRUE(game.find_all(is_open_field).empty());
  game.run_for(0.3f);
  // A prepared answer without players, so the outcome does not depend on whether a resident is
  // that tall.
  game.wire().answer_next(229, R"({"cmd_id":229,"status":0,"result":{"search_result":{}}})");
  game.tap_text("搜尋");
  game.settle();
  // Compared as a whole string, so an age condition slipped in by the tap above would show up.
  EXPECT_EQ(sent(229),
            "{\"condition\":{\"gender\":2,\"height\":[300,310]},\"search_type\":[6,4]}\n");
  // With nobody found, neither a figure nor the button for writing a note may be left over from
  // the player shown before.
  EXPECT_FALSE(game.find<DressedFigure>());
  EXPECT_FALSE(game.shows_picture("hy_zhitiao_normal.png"));
}

// An end that is not above the start becomes the start plus one, so 20 to 18 gives 20 to 21. An
// empty start or a single 0 gives no range, while 00 counts as a start of 0. A number too long for
// an int is held at 999.
TEST(SearchRanges, NeedALowerBoundAndEndAboveIt) {
  const struct {
    const char* from;
    const char* to;
    std::optional<SearchRange> range;
  } cases[] = {
      {"18", "30", {{18, 30}}}, {"20", "18", {{20, 21}}}, {"20", "20", {{20, 21}}},
      {"18", "", {{18, 19}}},   {"", "60", {}},           {"0", "60", {}},
      {"00", "60", {{0, 60}}},  {"00", "", {{0, 0}}},     {"99999999999", "", {{999, 1000}}},
  };
  for (const auto& [from, to, range] : cases) {
    EXPECT_EQ(search_range(from, to), range) << from << " to " << to;
  }
}

TEST_P(NeighboursAtWidth, TheCompanionPickedToBeShownSurvivesScrolling) {
  auto account = account_at_level(kSocialLevel);
  // Three companions, so that there is something to scroll through and the one to the right is
  // 102.
  account.companions = {101, 102, 103};
  game.log_in(account, width());
  open_neighbours();
  game.tap_picture("hy_xiunanchong_normal.png");
  game.wait_for<LYXiuNanChongLayer>();
  const Spot left{-145, 0.5};
  const Spot right{145, 0.5};

  // A tap to the left picks nothing here, so confirming still asks for a choice.
  game.tap(left);
  press("xnc_queding_normal.png");
  game.confirm_box("請選擇偶霸");

  game.tap(right);
  game.run_for(0.5f);
  game.screenshot("show-off");
  // Out and back again, so the picked companion leaves its place and returns. The mark must then
  // lie on the same spot as before.
  game.drag(Spot{250, 0.5}, Spot{-250, 0.5});
  game.drag(Spot{-250, 0.5}, Spot{250, 0.5});
  EXPECT_TRUE(game.wait_for_picture("xnc_xuanzhong.png").contains(right));
  press("xnc_queding_normal.png");
  EXPECT_THAT(sent(201), HasSubstr("\"pet_id\":102"));
  game.confirm_box("已秀出該偶霸");
  game.wait_for<LYNeighborLayer>();
}

TEST_F(Neighbours, TwoPlayersBecomeFriendsAndTheirGiftsArrive) {
  const auto ann = account_at_level(kSocialLevel);
  // Kept because the notes list names a sender by id, and Ben looks for Ann's note under it.
  const int ann_id = game.log_in(ann);
  const int ben_id = game.add_account(
      {.name = "benjamin", .password = "secret12", .level = kSocialLevel, .nickname = "阿班"});
  open_neighbours();
  find_by_id(ben_id);
  press("hy_jiahaoyou_normal.png");
  press("hy_songhua_normal.png");
  press("hy_zhitiao_normal.png");
  type_note("你好");
  press("zt_send_normal.png");

  // From here on Ben plays, the account added last, and sees what Ann has sent.
  game.log_in();
  open_neighbours();
  open_messages();
  EXPECT_TRUE(game.shows_text("小晴向您贈送花朵"));
  // Both the flower and the request lie in the list, so the request is picked by its text.
  game.tap_text("小晴請求加您為好友");
  game.confirm_box("是否接受");
  open_friends();
  game.tap_text("小晴");
  // Entering a friend's room is possible just because the request was accepted a moment ago.
  press("hy_jinru_normal.png");
  press("zg_tricky_normal.png");
  game.run_for(1.4f);
  press("zg_chuochuo.png");
  game.run_for(2);
  // Leaving the visited room leads back to the friends list it was entered from, not to the hub.
  game.press_back();
  game.wait_for<LYHaoYouLayer>();
  press("sc_close_normal.png");
  game.wait_for_hub();
  press("m_xinxiang.png");
  press("e_zhitiao_normal.png");
  game.tap_text(std::to_string(ann_id) + " 發來一條紙條");
  game.wait_for_text("你好");

  // Changes back to Ann, whose own room has to show what Ben did there.
  game.play_as(ann);
  game.log_in();
  game.enter_room();
  // One prank was played, so there is one mark.
  EXPECT_EQ(game.wait_for<PrankMarks>().children().size(), 1u);
}

}  // namespace
}  // namespace heartroom
