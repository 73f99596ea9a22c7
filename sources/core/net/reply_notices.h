#pragma once

#include <string>

// What the replies' notifications carry besides their name.
//
// As `Notice::number`: the sign-in count for kExtraSignIn; the story id for kBuyStory and
// kStartStory; the mission id for kTakeDailyReward, or 0 for the quiz; 1 for a new player and 0 for
// a known one for kCheckAccount. kPassSection carries its whole result as a `Value`.
namespace heartroom {

/// Carried by the reply to kFinishStory.
struct StoryEnding {
  int pet_id = 0;
  int story_id = 0;
  std::string cg_key;
  int exp_gained = 0;
};

/// Carried by the reply to kStoryReward.
struct StoryReward {
  int reward_type = 0;
  int reward_num = 0;
  int type = 0;
};

}  // namespace heartroom
