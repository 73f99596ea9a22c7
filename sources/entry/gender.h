#pragma once

namespace heartroom {

// A player's gender as the server numbers it; 0 means none.
inline constexpr int kBoy = 1;
inline constexpr int kGirl = 2;

constexpr const char* gender_picture(int gender) {
  return gender == kGirl ? "pic/choose/c_girl.png" : "pic/choose/c_boy.png";
}

}  // namespace heartroom
