#pragma once

#include "core/net/reply_notices.h"
#include "utils/prelude.h"

namespace heartroom {

/// The keepsake box of a story series whose pictures are all unlocked. Two diamonds open it.
class LYStoryPet : public Node {
 public:
  /// `rewarded` gets the type of the reward once its animation is over, or 0 for none.
  static Ref<LYStoryPet> create(unsigned story_id, unsigned pet_id, Handler<int> rewarded);
  LYStoryPet(unsigned story_id, unsigned pet_id, Handler<int> rewarded);

  unsigned getStoryId() const { return story_id_; }
  unsigned getPetId() const { return pet_id_; }

  /// Makes the boxes tappable again if this one's claim has failed.
  void abandon_claim();

 private:
  void on_enter() override;
  void on_exit() override;
  bool is_first_series() const;
  unsigned kind() const;

  void storyPetCallback();
  void notification_305_callback(const Notice& reply);
  void playEffect(const StoryReward& reward);
  void play_frames(const StoryReward& reward);
  void show_prize(const StoryReward& reward);
  void ActionCallback(const StoryReward& reward);
  void show_treasure();
  void unlock();

  unsigned story_id_;
  unsigned pet_id_;
  Handler<int> rewarded_;
  MenuItem* box_ = nullptr;
  Node* price_ = nullptr;
  Node* treasure_ = nullptr;
  Node* effects_ = nullptr;
  bool awaiting_reply_ = false;
};

}  // namespace heartroom
