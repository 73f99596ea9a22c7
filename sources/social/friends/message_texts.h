#pragma once

// How a social message is worded and answered.

#include <optional>
#include <string>

#include "core/model/LYMessageItem.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {

struct MessageWording {
  /// The row's text, with "%s" where the sender's name goes.
  const char* row;
  /// The nickname, or the id of a sender without one.
  std::string sender;
  std::string question;
  GW_BUTTON_TYPE buttons;
};

/// Empty for a type of message that the game does not know.
std::optional<MessageWording> wording_of(const LYMessageItem& message);

/// "0131..." as "01-31".
std::string month_and_day(const std::string& date);

/// Why the player cannot agree to the message; null when nothing speaks against it.
const char* obstacle_to_agreeing(const LYMessageItem& message);

}  // namespace heartroom
