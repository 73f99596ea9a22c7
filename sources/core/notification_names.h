#pragma once

// The names that the core and the screens exchange. Replies are named by `reply_notification`,
// and the tutorial's names are in tutorial_keys.h.
namespace heartroom::notification {

inline constexpr char kEnterBackground[] = "APP_ENTER_BACKGROUND_EVENT";
inline constexpr char kEnterForeground[] = "APP_ENTER_FOREGROUND_EVENT";

/// Carries a refused request's status or a failed transfer's error code.
inline constexpr char kHttpError[] = "http error";
inline constexpr char kHttpRelogin[] = "http relogin";

// A reply raised the coins, the diamonds or the level.
inline constexpr char kCoinChanged[] = "coin_changed";
inline constexpr char kGoldChanged[] = "gold_changed";
inline constexpr char kLevelChanged[] = "leved_changed";

// The hub and the room.
/// Carries 1 for the first companion and 2 for the second.
inline constexpr char kStarterUnlocked[] = "Go_902_CallBack";
inline constexpr char kUpdateMoneyAndLevel[] = "UpdataMoney_Lev";
inline constexpr char kUpdateMoney[] = "UpdatMoney";
inline constexpr char kCompanionRenamed[] = "isModifyTheName";
/// Carries the alarm list as a `Ref<LYLocalNotif>`.
inline constexpr char kAlarmsUpdated[] = "onUpdateLocalNotification";
inline constexpr char kFillInProfile[] = "FillInTheInformation";

// The shop.
inline constexpr char kChangeClothes[] = "ChangeClothes";
inline constexpr char kUpdatePrice[] = "UpdataThePrice";
inline constexpr char kLightUpButton[] = "LightUpTheButton";
inline constexpr char kRestoreButton[] = "RestoreTheButton";
inline constexpr char kRequestBuyClothes[] = "RequestBuyClothes";

// The story player.
inline constexpr char kLineLogClosed[] = "LabelColorFhCallBack";

// Mail and notes.
inline constexpr char kMailClosedOverHub[] = "ChooseEmail";
inline constexpr char kMailClosedOverRoom[] = "MainEmail";
inline constexpr char kMailBoxClosed[] = "OpenTouch";
inline constexpr char kNoteClosed[] = "PaperOpenTouch";

}  // namespace heartroom::notification
