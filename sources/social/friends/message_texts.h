#pragma once

// How a social message is worded and answered.

#include <optional>
#include <string>

#include "core/model/LYMessageItem.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {

struct MessageWording {
  std::string row;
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
