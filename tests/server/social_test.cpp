/*
 * Drives the social commands of the server through simulated clients: requests, gifts, flowers,
 * notes, pranks, visits, games, profiles and rankings. Tests either read the reply's status, where
 * 0 means success, or compare the JSON result, and some reach into the database to set up what no
 * command gives them. Players see only each other's public ids, while rows are found by user id.
 * State builds up within a test, so the order of commands matters, and adding kDay to the shared
 * clock `now` is what renews the daily allowances.
 */
#include "tests/server/ServerTest.h"

namespace heartroom::server {
namespace {

using testing::ElementsAre;

class Social : public ServerTest {
 protected:
  // Returns the whole reply instead of its result alone, so that a caller can check a refused
  // request as easily as a granted one.
  static WireReply send(const WireClient& from, const std::string& to, int type) {
    return from.send(209, {{"other_id", to}, {"msg_type", type}});
  }

  // Takes the first entry of the message list as the newest, whatever its type, so it accepts a
  // gift as well as a friend request. A player with an empty list has no index to send.
  static int accept_newest(const WireClient& player) {
    return player.send(208, {{"msg_id", player.call(206)[0]["index"]}, {"msg_opera", 2}}).status;
  }

  // Both statuses are dropped, so a failure here shows only in later checks. The request must
  // still be the newest message of `other` when it is accepted, so nothing may be sent to that
  // player in between.
  static void make_friends(const WireClient& asker, const WireClient& other) {
    send(asker, other.public_id(), 1);
    accept_newest(other);
  }

  // The same number goes out as the prank's kind and as the game, so one helper serves both sorts
  // of command. The companion visited is always 101.
  static WireReply at_home_of(const WireClient& host, const WireClient& visitor, int command,
                              int kind_or_game = 1) {
    return visitor.send(command, {{"other_id", host.public_id()},
                                  {"pet_id", 101},
                                  {"type", kind_or_game},
                                  {"live_id", kind_or_game}});
  }

  /// Of the level at which the friends screens open.
  const WireClient ann = join({.level = 8, .nickname = "Ann", .energy = 50});
  const WireClient ben = join({.level = 8, .nickname = "Ben", .energy = 50});
};

// Follows one pair from strangers to friends. The same gift that is refused with 7012 before the
// friendship succeeds after it, and a second one straight afterwards gets 7018.
TEST_F(Social, FriendshipNeedsConsentAndAGiftIsTakenOnce) {
  EXPECT_EQ(send(ann, ben.public_id(), 5).status, 7012);
  EXPECT_EQ(send(ann, ann.public_id(), 1).status, 7011);
  EXPECT_EQ(send(ann, ben.public_id(), 1).result["other_id"], ben.public_id());
  EXPECT_EQ(send(ann, ben.public_id(), 1).status, 7021);
  EXPECT_EQ(at_home_of(ben, ann, 220).status, 7012);

  const Json::Value request = ben.call(206)[0];
  EXPECT_EQ(request["sender_name"], "Ann");
  EXPECT_THAT(request["send_time"].asString(), testing::StartsWith("0310"));
  // The request waits in Ben's box, so Ann cannot accept it on his behalf, even with the right
  // index.
  EXPECT_EQ(refusal(ann, 208, {{"msg_id", request["index"]}, {"msg_opera", 2}}), 7008);
  accept_newest(ben);
  EXPECT_EQ(send(ben, ann.public_id(), 1).status, 7005);

  EXPECT_EQ(send(ann, ben.public_id(), 5).status, 0);
  EXPECT_EQ(send(ann, ben.public_id(), 5).status, 7018);
  // The index is kept because the gift is named again below, after it has been taken.
  const Json::Value gift = ben.call(206)[0]["index"];
  EXPECT_EQ(accept_newest(ben), 0);
  ben.call(208, {{"msg_id", gift}, {"msg_opera", 1}});
  // The accepted gift is still the first message, so this tries to take it a second time. Energy
  // then stands at 52, up from 50 by one gift only.
  EXPECT_EQ(accept_newest(ben), 7010);
  EXPECT_EQ(energy(ben), 52);
  EXPECT_THAT(numbers(ben.call(208, {{"msg_id", gift}, {"msg_opera", 3}}), "index"),
              testing::Not(testing::Contains(gift.asInt())));
}

TEST_F(Social, OnlyWhoCouldReachAPlayerInTheGameMayWriteToHim) {
  // A guest's first login, and accounts below and at the level of the friends screens, whose
  // first friends are residents 100001 to 100003.
  WireClient guest = stranger();
  // The login has to come before the table below, which holds copies of the clients.
  guest.log_in_as_guest("newcomer");
  const struct {
    const WireClient sender;
    bool reaches;
  } senders[] = {{guest, false},
                 {join({.level = 5}), false},
                 {join({.level = 7}), false},
                 {join({.level = 8}), true}};
  // The order counts for the sender who gets through: 221 starts the game that 222 finishes. The
  // cleaning, 228, goes to another resident than the prank, 227, because nobody may clean a mark
  // he left himself.
  const struct {
    int command;
    std::string other_id;
    /// The message's type, the prank's kind or the game.
    int kind;
  } cases[] = {{209, ann.public_id(), 1}, {209, ann.public_id(), 4}, {209, "100001", 5},
               {208, ann.public_id(), 0}, {220, "100001", 1},        {221, "100001", 1},
               {222, "100001", 1},        {227, "100001", 1},        {228, "100002", 2}};
  for (const auto& [sender, reaches] : senders) {
    // Gives every sender a request from Ann to accept, so that 208 is refused for the sender's
    // level and not for want of a message.
    db.run("INSERT INTO messages (player_id, sender_id, type, sent_at) VALUES (?, ?, 1, 0)",
           sender.user_id, ann.user_id);
    const Json::Value message = sender.call(206)[0]["index"];
    for (const auto& [command, other_id, kind] : cases) {
      // One set of members serves all the commands, each with what it needs among them.
      const WireClient::Members data = {
          {"other_id", other_id},
          {"pet_id", db.number("SELECT shown_pet FROM players WHERE id = ?", other_id)},
          {"msg_type", kind},
          {"type", kind},
          {"live_id", kind},
          {"msg_id", message},
          {"msg_opera", 2}};
      EXPECT_EQ(reaches ? sender.send(command, data).status : refusal(sender, command, data),
                reaches ? 0 : 1013)
          << command << " from " << sender.user_id;
    }
    EXPECT_EQ(
        sender.send(403, {{"other_id", ben.public_id()}, {"type", 1}, {"content", "你好"}}).status,
        0)
        << "the ranking offers a note on every row, at every level";
  }
  const WireClient& below = senders[1].sender;
  // The mark is written straight into the table, with the kind that at_home_of sends by default,
  // so the cleaning below has exactly this one to remove.
  db.run("INSERT INTO marks (player_id, pet_id, author_id, kind) VALUES (?, 101, 100001, 1)",
         below.user_id);
  EXPECT_EQ(at_home_of(below, below, 228).status, 0);
  EXPECT_EQ(db.number("SELECT count(*) FROM marks WHERE player_id = ?", below.user_id), 0)
      << "he cleans his own companion at any level";
}

// Three strangers try 20 notes each, 60 in all: 20, 20 and 10 arrive, and the last 10 are refused.
// The friend writes only once the box is closed to strangers.
TEST_F(Social, ABoxTakesFiftyNotesADayFromStrangersAndEveryNoteOfAFriend) {
  make_friends(ann, ben);
  const WireClient strangers[] = {join(), join(), join()};
  const auto write = [&](const WireClient& from, int paper, bool refused) {
    const WireClient::Members note = {
        {"other_id", ben.public_id()}, {"type", paper}, {"content", "嗨"}};
    return refused ? refusal(from, 403, note) : from.send(403, note).status;
  };
  for (int day = 0; day < 2; ++day) {
    int arrived = 0;
    for (const WireClient& from : strangers) {
      for (int sent = 0; sent < 20; ++sent) {
        // The expected refusal is worked out from the notes that have arrived so far, not from the
        // attempts.
        const int status = write(from, 1, arrived >= 50);
        EXPECT_EQ(status, arrived < 50 ? 0 : 7013) << "day " << day << ", note " << arrived;
        arrived += status == 0;
      }
    }
    EXPECT_EQ(write(strangers[0], 2, true), 7013) << "nor on dear paper";
    for (int sent = 0; sent < 20; ++sent) {
      EXPECT_EQ(write(ann, 1, false), 0) << "a friend's note always arrives";
    }
    const Json::Value box = ben.call(400, {{"type", 1}});
    EXPECT_EQ(std::ranges::count(box, ann.public_id(), [](auto& note) { return note["sender"]; }),
              20 * (day + 1));
    // Each day leaves 50 notes of strangers and 20 of the friend, so 70 and then 140. A refused
    // note that was stored all the same would show here.
    EXPECT_EQ(box.size(), 70U * (day + 1));
    now += kDay;
  }
}

TEST_F(Social, APlayerReceivesFiftyFriendRequestsADayAndAResidentAny) {
  // Not one of the first friends, so anybody may ask him.
  const std::string resident = "100004";
  const auto requests = [&] {
    return std::ranges::count(ben.call(206), 1, [](auto& message) { return message["msg_type"]; });
  };
  // A new player already has requests from residents, so only the growth is compared.
  const auto before = requests();
  EXPECT_EQ(send(ann, ben.public_id(), 1).status, 0) << "an acquaintance asks first";
  std::vector<WireClient> strangers;
  for (int count = 0; count < 51; ++count) strangers.push_back(join({.level = 8}));
  // Ann's request was the first, so the strangers at 0 to 48 bring the count to 50, and those at
  // 49 and 50 are refused. All 51 then ask the resident on the same day, which takes him past the
  // limit of a player.
  for (std::size_t sent = 0; sent < strangers.size(); ++sent) {
    const WireClient::Members ask = {{"other_id", ben.public_id()}, {"msg_type", 1}};
    const WireClient& from = strangers[sent];
    EXPECT_EQ(sent < 49 ? from.send(209, ask).status : refusal(from, 209, ask),
              sent < 49 ? 0 : 7013)
        << "request " << sent + 2;
    EXPECT_EQ(send(from, resident, 1).status, 0) << "a resident befriends anybody";
  }
  EXPECT_EQ(requests(), before + 50);
  EXPECT_EQ(std::ranges::count(ben.call(206), ann.public_id(),
                               [](auto& message) { return message["sender"]; }),
            1);

  now += kDay;
  // The last stranger was refused yesterday. Had that attempt left a pending request behind, this
  // one would get 7021.
  EXPECT_EQ(send(strangers.back(), ben.public_id(), 1).status, 0);
}

TEST_F(Social, FlowersStopAtTheCountsThatEarnARewardEach) {
  EXPECT_EQ(refusal(ann, 210), 7032);
  EXPECT_EQ(refusal(ann, 211), 7033);
  // Flowers that residents have already given count towards the five Ann can receive. If there is
  // one, the first four players below succeed and the fifth is refused.
  const int from_residents = static_cast<int>(ann.call(200)["flower_recv"].size());
  for (int count = 1; count <= 31; ++count) {
    const WireClient other = join({.level = 8});
    EXPECT_EQ(send(ann, other.public_id(), 4).status, count <= 30 ? 0 : 7014);
    EXPECT_EQ(send(other, ann.public_id(), 4).status, count <= 5 - from_residents ? 0 : 7015);
  }
  // Both rewards were refused above, before the counts were reached; now each is paid once and
  // refused from then on.
  ann.call(210);
  ann.call(211);
  EXPECT_EQ(refusal(ann, 210), 7030);
  EXPECT_EQ(refusal(ann, 211), 7031);
  EXPECT_EQ(ann.call(200)["flower_send"].size(), 30U);

  now += kDay;
  EXPECT_EQ(ann.call(200)["flower_recv_reward"], false);
  EXPECT_EQ(send(ann, ben.public_id(), 4).status, 0);
  EXPECT_EQ(send(ann, ben.public_id(), 4).status, 7016);
}

TEST_F(Social, ANoteArrivesWholeAndOnlyItsReceiverMayTouchIt) {
  // Holds characters with a meaning in form encoding and in SQL, so a missing escape on either
  // side would cut or change the text.
  const std::string text = "a&b+100%&user_id=1&data=';--";
  ann.call(403, {{"other_id", ben.public_id()}, {"type", 5}, {"content", text}});
  EXPECT_EQ(diamonds(ann), 100 - tables.papers.at(5).diamonds);
  EXPECT_EQ(purse(ben)["cur_charm"], 99);
  EXPECT_EQ(ben.call(910)["news"]["I"], 1);
  EXPECT_EQ(ben.call(400, {{"type", 0}}), Json::Value(Json::arrayValue));

  const Json::Value note = ben.call(400, {{"type", 1}})[0];
  EXPECT_EQ(note["content"], text);
  EXPECT_EQ(note["sender"], ann.public_id());
  // Ann wrote the note, but it lies in Ben's box: knowing its index does not let her open or
  // delete it.
  for (const int command : {401, 402}) {
    EXPECT_EQ(refusal(ann, command, {{"mail_id", note["index"]}}), 6002);
  }
  EXPECT_EQ(ben.call(402, {{"mail_id", note["index"]}})["mail_id"], note["index"]);
}

TEST_F(Social, AMailPaysItsAttachmentOnce) {
  const int id = db.number(
      "INSERT INTO mails (player_id, content, item_id, coins) VALUES (?, '', 70001, 5) RETURNING "
      "id",
      ann.user_id);
  EXPECT_EQ(ann.call(401, {{"mail_id", id}})["base_info"]["coin"], 10005);
  EXPECT_EQ(refusal(ann, 401, {{"mail_id", id}}), 6003);
  // A new login reads back what was stored. An item he lacked would give a null value, which does
  // not equal 0, so this shows that the item is there.
  EXPECT_EQ(stranger().log_in("player1", kPassword)["clothes"]["70001"], 0);
}

TEST_F(Social, MarksAreLimitedAndCleanedByAnyoneButTheirAuthor) {
  const WireClient cat = join({.level = 8});
  make_friends(ann, ben);
  make_friends(cat, ben);
  EXPECT_THAT(numbers(at_home_of(ben, ann, 227).result["times"]), ElementsAre(0, 1, 1, 1));
  EXPECT_NE(at_home_of(ben, ann, 227).status, 0);
  // The statuses are ignored on purpose, as some of the six attempts must fail. A purchase adds
  // five tries and a companion holds five marks of a kind. Kind 1: none left, plus 5, less the 4
  // that fit beside the first mark, leaves 1. Kind 2: 1 plus 5, less 5, leaves 1 too.
  for (const int kind : {1, 2}) {
    ann.call(107, {{"type", kind}});
    for (int attempt = 0; attempt < 6; ++attempt) at_home_of(ben, ann, 227, kind);
  }
  EXPECT_EQ(diamonds(ann), 60);
  EXPECT_THAT(numbers(ann.call(200)["left_xiuru_times"]), ElementsAre(1, 1, 1, 1));
  EXPECT_EQ(at_home_of(ben, ann, 228).status, 9103);
  EXPECT_EQ(at_home_of(ben, cat, 228).status, 0);
  EXPECT_EQ(at_home_of(ben, cat, 221).status, 9102);
  EXPECT_EQ(at_home_of(ben, cat, 915).status, 8001);
  // Cat cleaned one mark of kind 1, so four of Ann's five remain, beside all five of kind 2.
  EXPECT_THAT(
      numbers(*at_home_of(ben, ann, 220).result["recv_xiuru_times"][ann.public_id()].begin()),
      ElementsAre(4, 5, 0, 0));

  const auto room = [&] { return ben.call(903, {{"pet_id", 101}}); };
  // Nine cleanings for the nine marks left, one mark each. The flag must stay at 2 until the last
  // of them is gone.
  for (const int kind : {1, 1, 1, 1, 2, 2, 2, 2, 2}) {
    EXPECT_EQ(room()["clothes_flag"], 2);
    at_home_of(ben, ben, 228, kind);
  }
  EXPECT_EQ(room()["clothes_flag"], 0);
  EXPECT_THAT(numbers(room()["recv_xiuru_time"]), ElementsAre(0, 0, 0, 0));
}

TEST_F(Social, TheOwnerCleansMarksAndRagsAtOnce) {
  make_friends(ann, ben);
  // The number changes with each pass because the first one uses up Ann's free prank of that kind
  // and her game of the day. That 221 then succeeds shows that the marks are gone, since marks
  // left on a companion stop it with 9102.
  for (const auto& [command, kind_and_game] : {std::pair{915, 1}, {916, 2}}) {
    at_home_of(ben, ann, 227, kind_and_game);
    db.run("UPDATE companions SET costume = 3");
    EXPECT_EQ(at_home_of(ben, ben, command).status, 0);
    EXPECT_EQ(at_home_of(ben, ann, 221, kind_and_game).status, 0);
  }
}

TEST_F(Social, OnlyAnOwnedCompanionIsShown) {
  const WireClient player = join({.companions = {101, 103}});
  EXPECT_EQ(refusal(player, 201, {{"pet_id", 102}}), 7001);
  player.call(201, {{"pet_id", 103}});
  EXPECT_EQ(ann.call(203, {{"other_id", player.public_id()}})["pet_id"], 103);
}

TEST_F(Social, AFriendsGameIsPlayedOnceADay) {
  make_friends(ann, ben);
  // A game cannot be finished before it is started. The day's turn is spent at the start, where
  // live_played already counts it, and one start pays for one finish.
  EXPECT_EQ(at_home_of(ben, ann, 222, 3).status, 5003);
  EXPECT_EQ(at_home_of(ben, ann, 221, 5).status, 7027);
  EXPECT_EQ(at_home_of(ben, ann, 221, 3).result["shower"]["live_played"][ben.public_id()],
            object({{"3", 1}}));
  EXPECT_GT(at_home_of(ben, ann, 222, 3).result["base_info"]["coin"].asInt(), 10000);
  EXPECT_EQ(at_home_of(ben, ann, 222, 3).status, 5003);
  EXPECT_EQ(at_home_of(ben, ann, 221, 3).status, 7026);
  EXPECT_EQ(ben.call(206)[0]["msg_type"], 6);
}

TEST_F(Social, AProfileIsMergedRewardedOnceAndSearchable) {
  const auto save = [&](const std::vector<int>& ids, const Json::Value& fields) {
    return ben.send(914, {{"user_data_id", array_of(ids)}, {"user_data", fields}}).status;
  };
  const auto pair = [](int a, int b) { return array_of(std::vector{a, b}); };
  EXPECT_EQ(save({2, 4}, object({{"area", "3"}, {"height", 6}})), 0);
  const int paid = coins(ben);
  // Field 2 was rewarded by the save before, so changing it again must leave the coins as they
  // were.
  EXPECT_EQ(save({2}, object({{"area", "4"}})), 0);
  EXPECT_EQ(coins(ben), paid);
  EXPECT_EQ(save({11}, object({{"ideal_type", pair(5, 2)}})), 0);
  // Refused saves must change nothing: the profile read below still has area 4.
  EXPECT_EQ(save({2}, object({{"area", "99"}})), 1005);
  EXPECT_EQ(save({7}, object({{"birthday", "1991-02-30"}})), 1005);
  const Json::Value profile = ben.call(913);
  EXPECT_THAT(numbers(profile["user_reward_state"]), ElementsAre(0, 1, 0, 0, 0, 1, 0));
  EXPECT_EQ(profile["user_data"]["area"], "4");
  EXPECT_EQ(profile["user_data"]["ideal_type"], pair(5, 2));

  // A height is saved as a choice counted from one, so the 6 above is found at position 5 of the
  // table, while a search is made in centimetres.
  const int height = tables.profile.centimetres[5];
  // Area 3 was replaced by 4 and must no longer match. "%" would match everybody if it reached the
  // query as a wildcard, and Ben never gave a weight, so even the widest range leaves him out.
  const std::pair<Member, bool> cases[] = {{{"area", "4"}, true},
                                           {{"area", "3"}, false},
                                           {{"ideal_type", 2}, true},
                                           {{"ideal_type", 3}, false},
                                           {{"nickname", "en"}, true},
                                           {{"nickname", "%"}, false},
                                           {{"height", pair(height, height)}, true},
                                           {{"height", pair(height + 1, 999)}, false},
                                           {{"weight", pair(1, 999)}, false}};
  for (const auto& [condition, matches] : cases) {
    const WireReply reply = ann.send(229, {{"condition", object({condition})}});
    EXPECT_EQ(reply.result["search_result"].isMember(ben.public_id()), matches) << condition.name;
  }
  EXPECT_EQ(ann.call(203, {{"other_id", ben.public_id()}})["nickname"], "Ben");
  EXPECT_EQ(refusal(ann, 203, {{"other_id", "abc"}}), 7003);
}

TEST_F(Social, TheRankingKeepsTheBestScore) {
  // The lower score comes second, so keeping merely the latest one would fail.
  for (const int score : {500, 20}) ben.call(231, {{"max_game_fraction", score}});
  const Json::Value first = ann.call(230, {{"ranklist_type", 1}})["ranklist"][0];
  EXPECT_EQ(first["user_id"], ben.public_id());
  EXPECT_EQ(first["game_fraction"], 500);
  const auto charm = numbers(ann.call(230, {{"ranklist_type", 2}})["ranklist"], "paper_fraction");
  // Sorted upwards when read backwards, so from highest to lowest, with ties allowed.
  EXPECT_TRUE(std::is_sorted(charm.rbegin(), charm.rend()));
}

TEST_F(Social, ResidentsKeepALonePlayerCompany) {
  const WireClient player = join({.level = 8});
  EXPECT_THAT(numbers(player.call(206), "msg_type"), testing::IsSupersetOf({1, 2, 3, 4, 5}));
  // Only residents are strangers of the neighbours' level here.
  db.run("UPDATE players SET level = 5 WHERE id IN (?, ?)", ann.user_id, ben.user_id);

  std::vector<std::pair<bool, bool>> marked_and_ragged;
  for (const auto& resident : player.call(204)) {
    const Json::Value home =
        player.call(220, {{"other_id", resident["other_id"]}, {"pet_id", resident["pet_id"]}});
    marked_and_ragged.emplace_back(home["already_recv_xiuru_times"][0] != 0,
                                   home["clothes_flag"] != 0);
  }
  // The player's three first friends, in the order listed: one with nothing to do, one with marks
  // and one in rags.
  EXPECT_THAT(marked_and_ragged,
              ElementsAre(std::pair{false, false}, std::pair{true, false}, std::pair{false, true}));

  // The list is fetched once, before the loop, so befriending its members does not disturb it.
  // Residents accept at once: the three first friends become 12, and nobody is left to offer.
  for (const auto& neighbour : player.call(202)) {
    EXPECT_GE(neighbour["level"].asInt(), 8);
    EXPECT_EQ(neighbour["item_list"].size(), 7U);
    send(player, neighbour["other_id"].asString(), 1);
  }
  EXPECT_EQ(player.call(204).size(), 12U);
  EXPECT_EQ(player.call(202), Json::Value(Json::arrayValue));

  // The player calls in on both days, and the two notes expected below are one for each.
  for (int day = 0; day < 2; ++day) {
    now += kDay;
    player.call(910);
    player.call(200);
  }
  EXPECT_EQ(player.call(400, {{"type", 1}}).size(), 2U);
  EXPECT_THAT(numbers(player.call(903, {{"pet_id", 101}})["recv_xiuru_time"]),
              testing::Contains(1));
  EXPECT_THAT(numbers(player.call(400, {{"type", 0}}), "coin"), ElementsAre(testing::Gt(0)));

  for (int note = 0; note < 2; ++note) {
    const Json::Value reply =
        player.call(403, {{"other_id", "100001"}, {"type", 2}, {"content", "你好"}});
    EXPECT_EQ(reply["base_info"]["cur_charm"], 2) << "he answers once a day";
  }
}

}  // namespace
}  // namespace heartroom::server
