#pragma once

// The names and depths that the room's layout and its handlers share.
namespace heartroom::room {

inline constexpr char kBackButton[] = "FanHui";
inline constexpr char kEnergyButton[] = "TiLi";
inline constexpr char kRenameButton[] = "Gai";
inline constexpr char kStoryButton[] = "QingJing";
inline constexpr char kTasksButton[] = "RenWu";
inline constexpr char kShopButton[] = "GuangJie";

inline constexpr int kPopupDepth = 50;
inline constexpr int kOverlayTag = 69923;

/// In a lower mood he will not play a story.
inline constexpr int kLeastStoryMood = 20;

}  // namespace heartroom::room
