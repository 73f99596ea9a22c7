#pragma once

namespace heartroom::server {

/// A reply's "status". The game has a text for each of these and for no other.
enum class Status {
  kOk = 0,
  kServerFault = 1000,
  /// The game's one-button box that only closes, leaving the player where he was: too many new
  /// accounts or password checks from the address, or wrong passwords on the account, of late.
  kLoginBarred = 1001,
  kNotLoggedIn = 1002,
  kNicknameTaken = 1003,
  kEmptyName = 1004,
  kBadRequest = 1005,
  kAccountExists = 1006,
  kNoSuchAccount = 1007,
  kWrongCredentials = 1008,
  kTooFewCoins = 1010,
  kTooFewDiamonds = 1011,
  kTooLittleEnergy = 1012,
  kLevelTooLow = 1013,
  /// Too many others wait to have a password hashed.
  kServerBusy = 1111,
  kNoSuchCompanion = 2001,
  kAlreadyUnlocked = 2004,
  kNoSuchGarment = 3001,
  kNoSuchSkin = 3003,
  kNoSuchTask = 4001,
  kTaskUnderWay = 4002,
  kTaskNotTaken = 4003,
  kUnderdressed = 4005,
  kMissionNotDue = 4008,
  kPlayedEnough = 5001,
  kNoSuchGame = 5002,
  kGameNotStarted = 5003,
  kNoSuchMail = 6001,
  kNotYourMail = 6002,
  kMailAlreadyRead = 6003,
  kCannotShowCompanion = 7001,
  kNobodyFound = 7003,
  kAlreadyFriends = 7005,
  kTooManyFriends = 7006,
  kNoSuchMessage = 7007,
  kNotYourMessage = 7008,
  kMessageAlreadyHandled = 7010,
  kNoSuchPlayer = 7011,
  kNotFriends = 7012,
  kCannotSend = 7013,
  kGaveEnoughFlowers = 7014,
  kReceivedEnoughFlowers = 7015,
  kFlowerAlreadyGiven = 7016,
  kEnergyAlreadyGiven = 7018,
  kOtherHasTooManyFriends = 7020,
  kAlreadyAsked = 7021,
  kAskedEnough = 7022,
  kAlreadyPlayedThere = 7026,
  kFriendGameClosed = 7027,
  kReceivingRewardTaken = 7030,
  kGivingRewardTaken = 7031,
  kTooFewFlowersReceived = 7032,
  kTooFewFlowersGiven = 7033,
  kNotYours = 8001,
  kAchievementNotReached = 8002,
  kEnergySoldOut = 8010,
  kPicturesMissing = 9001,
  kStoryClosed = 9002,
  kNoSuchPicture = 9004,
  kRewardTaken = 9005,
  kAccountLength = 9006,
  kPasswordLength = 9007,
  kNameLength = 9008,
  kLoggedInElsewhere = 9009,
  kCleanHimFirst = 9102,
  kOwnPrank = 9103,
  kNoSignInLeft = 9105,
};

/// Thrown to end a command. Its transaction is rolled back, so a refusal changes nothing.
struct Refusal {
  Status status;
};

inline void require(bool condition, Status otherwise) {
  if (!condition) throw Refusal{otherwise};
}

}  // namespace heartroom::server
