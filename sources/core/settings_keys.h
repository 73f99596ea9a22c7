#pragma once

// The keys of the values kept on this device. The tutorial's are in tutorial_keys.h.
namespace heartroom::setting {

inline constexpr char kAccount[] = "account";
/// Holds the password only in its sealed form.
inline constexpr char kPassword[] = "pword";
inline constexpr char kRememberAccount[] = "remember_account";
/// "default" once the guest login has been used.
inline constexpr char kLoginProvider[] = "sp";

inline constexpr char kMusicOn[] = "is_music_on";
inline constexpr char kEffectsOn[] = "is_effect_on";
/// Decides whether the room's music starts on the way from the hub.
inline constexpr char kPlayRoomMusic[] = "play_1";

inline constexpr char kQuizIndex[] = "Question_Cur";
inline constexpr char kQuizRight[] = "Question_Right";
inline constexpr char kQuizWrong[] = "Question_Wrong";

// The screen that the shop returns to.
inline constexpr char kShopFromRoom[] = "ClothesMain";
inline constexpr char kShopFromTasks[] = "ClothesRenWu";

inline constexpr char kNarrowParallax[] = "iPhoneOriPad";

}  // namespace heartroom::setting
