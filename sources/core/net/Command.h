/*
 * Numbers the requests of the game protocol. The value of a command goes out as cmd_id and also
 * names the notification for its reply, so changing a number alters both the request and the name
 * that listeners must use.
 */
#pragma once

#include <string>

namespace heartroom {

/// The numbered commands of the game server.
enum class Command {
  kBuyEnergy = 101,
  kRenameCompanion = 103,
  kSignIn = 104,
  kSignInState = 105,
  kBuyPrank = 107,
  kExtraSignIn = 109,

  kOwnSocialRecord = 200,
  kShowCompanion = 201,
  kStrangers = 202,
  kFindPlayer = 203,
  kFriends = 204,
  kMessages = 206,
  kAnswerMessage = 208,
  kSendMessage = 209,
  kFlowersReceivedReward = 210,
  kFlowersSentReward = 211,
  // 220 to 222 concern a friend's companion, so their requests carry other_id beside pet_id.
  kVisitFriend = 220,
  kStartFriendGame = 221,
  kFinishFriendGame = 222,
  kPlayPrank = 227,
  kCleanPrankMark = 228,
  kSearch = 229,
  kRanking = 230,
  kColourScore = 231,

  kStories = 300,
  kBuyStory = 301,
  kStartStory = 302,
  kFinishStory = 303,
  kStoryReward = 305,
  kPassSection = 306,

  kMails = 400,
  kReadMail = 401,
  kDeleteMail = 402,
  kSendNote = 403,
  kFeedback = 404,

  kStartGame = 501,
  kFinishGame = 502,

  kAchievements = 600,
  kTakeAchievement = 601,

  kTakeTask = 701,
  kSubmitTask = 702,
  kRefreshTasks = 705,
  kDailyMissions = 706,
  kTakeDailyReward = 707,

  kSaveOutfit = 801,
  kReviewOutfit = 802,
  kChangeSkin = 804,

  kCheckAccount = 900,
  kCompanions = 901,
  kUnlockCompanion = 902,
  kEnterRoom = 903,
  // Sends nickname and gender with the account; kLogInAgain sends the account without them.
  kLogIn = 904,
  kLogInAgain = 905,
  kRegister = 906,
  kAccountLogin = 907,
  kGuestLogin = 908,
  // Sent by the idle count of the net manager when no other request has gone out for a while.
  kHeartbeat = 910,
  kBulletin = 911,
  kTutorialStep = 912,
  kProfile = 913,
  kSaveProfile = 914,
  kCleanAllPranks = 915,
  kRemovePrankCostume = 916,
  // Its request carries a bare token field in place of the JSON data field.
  kSelectServer = 999,

  kExchangeOffers = 1002,
  kExchangeCoin = 1003,
};

/// The notification posted once a successful reply to the command is in the data store.
inline std::string reply_notification(Command command) {
  // kStories, for example, gives "post 300".
  return "post " + std::to_string(static_cast<int>(command));
}

}  // namespace heartroom
