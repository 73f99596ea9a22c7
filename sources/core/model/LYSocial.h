#pragma once

#include "core/model/LYMessageItem.h"
#include "core/model/LYShower.h"

namespace heartroom {

/// What the player sees of others: his own public record, friends, strangers and messages.
class LYSocial {
 public:
  /// The level from which players meet each other.
  static constexpr int kMinimumLevel = 8;

  void init_shower_with_json(const JsonNode& value);
  void init_friends_with_json(const JsonNode& value);
  /// Leaves out the players below the minimum level.
  void init_strangers_with_json(const JsonNode& value);
  void init_finder_with_json(const JsonNode& value);
  /// The players found by a search take the place of the strangers.
  void srearch_result_with_json(const JsonNode& value);
  /// Leaves out the deleted messages.
  void init_msgs_with_json(const JsonNode& value);

  int msg_unread_count() const;
  bool is_friend_already(const std::string& id) const;
  /// Always false: the friends badge follows the server's news alone, so that opening the
  /// friends screens puts it out.
  bool exist_unread_message() const { return false; }

  /// The player's own record; blank, never null, until it has arrived.
  const Ref<LYShower>& getShower() const { return shower_; }
  const Records<LYShower>& getFriends() const { return friends_; }
  const Records<LYShower>& getStrangers() const { return strangers_; }
  /// The player found by id; blank, never null, before the first search.
  const Ref<LYShower>& getFinder() const { return finder_; }
  const Records<LYMessageItem>& getMsgs() const { return msgs_; }

 private:
  Ref<LYShower> shower_ = LYShower::create();
  Records<LYShower> friends_;
  Records<LYShower> strangers_;
  Ref<LYShower> finder_ = LYShower::create();
  Records<LYMessageItem> msgs_;
};

}  // namespace heartroom
