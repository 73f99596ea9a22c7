#pragma once

#include <algorithm>
#include <string>

#include "core/LYDataManager.h"
#include "entry/layout.h"
#include "social/friends/LYHaoYouLayer.h"
#include "social/friends/LYMessageLayer.h"
#include "social/friends/LYNeighborLayer.h"
#include "tests/support/Journey.h"
#include "widgets/GWLoading.h"
#include "widgets/text/LYJYTextField.h"

namespace heartroom {

inline constexpr int kSocialLevel = 8;
/// As long as a nickname may be: ten Chinese characters.
inline constexpr char kLongestNickname[] = "星河漫步的溫柔小白兔";
inline constexpr Spot kNeighboursTab{-196, 0.8};
inline constexpr Spot kFriendsTab{-24, 0.8};
inline constexpr Spot kMessagesTab{148, 0.8};

/// The steps that lead through the social screens.
template <class Fixture>
class SocialSteps : public Fixture {
 protected:
  void open_neighbours() {
    player_.tap_picture("m_haoyou.png");
    player_.wait_for<LYNeighborLayer>();
  }

  void open_friends() {
    player_.tap(kFriendsTab);
    player_.wait_for<LYHaoYouLayer>();
  }

  void open_messages() {
    player_.tap(kMessagesTab);
    player_.wait_for<LYMessageLayer>();
  }

  /// By way of another tab, which fetches the player's own record afresh.
  void reload_neighbours() {
    open_friends();
    player_.tap(kNeighboursTab);
    player_.wait_for<LYNeighborLayer>();
  }

  /// Taps a picture and waits for the answer to whatever that sent.
  void press(const std::string& picture) {
    player_.tap_picture(picture);
    player_.settle();
  }

  void find_by_id(int id) {
    press("hy_focusSearch_normal.png");
    player_.tap(Spot{-70, 0.76});
    player_.type(std::to_string(id));
    press("hy_sousuo_normal.png");
  }

  /// In the open note writer.
  void type_note(const std::string& text) {
    player_.tap(player_.wait_for<LYJYTextField>());
    player_.type(text);
    player_.run_for(0.3f);
  }

  /// The pictures of that name that are on show, from the top down.
  std::vector<Node*> from_top(const std::string& picture) {
    std::vector<Node*> found = player_.find_pictures(picture);
    std::ranges::sort(found, std::greater(), [](Node* node) { return node->window_bounds().y; });
    return found;
  }

  const std::string& sent(int command) { return player_.wire().last(command).data; }

  /// The labels on show whose text starts with `start`.
  std::vector<Label*> labels_starting(const std::string& start) {
    std::vector<Label*> found;
    for (Node* node : player_.find_all([&](Node& candidate) {
           const auto* label = dynamic_cast<Label*>(&candidate);
           return label && label->is_shown() && label->text().starts_with(start);
         })) {
      found.push_back(static_cast<Label*>(node));
    }
    return found;
  }

 private:
  Player& player_ = this->game;
};

using SocialJourney = SocialSteps<Journey>;
using SocialJourneyAtWidth = SocialSteps<JourneyAtWidth>;

}  // namespace heartroom
