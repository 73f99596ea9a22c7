/*
 * Rolls once to see whether a request is spoiled, then picks evenly among six faults. The rolls
 * come from the caller's dice, so the same seed with the same order of calls brings the same
 * faults.
 */
#include "tests/whole/bad_weather.h"

#include "platform/base/text.h"
#include "server/wire/Status.h"

namespace heartroom {
namespace {

using server::Status;
using stage::HttpResult;

constexpr int kLongestDelayFrames = 240;
constexpr Status kRefusals[] = {Status::kServerFault,    Status::kNotLoggedIn,
                                Status::kBadRequest,     Status::kTooFewCoins,
                                Status::kTooFewDiamonds, Status::kTooLittleEnergy,
                                Status::kRewardTaken,    Status::kLoggedInElsewhere};

HttpResult refusal(int command, Status status) {
  return {0, stage::format(R"({"cmd_id":%d,"status":%d})", command, static_cast<int>(status))};
}

}  // namespace

Wire::Fault bad_weather(const Wire::Request& request, Dice& dice) {
  if (!dice.one_in(10)) return {};
  // This delay and the refusal below are rolled even when the fault picked uses neither, so a
  // spoiled request takes four rolls and any other takes one.
  const int delay = dice.between(1, kLongestDelayFrames);
  const Wire::Fault faults[] = {
      {.result = HttpResult{stage::kHttpNoConnection}, .reaches_server = false},
      {.result = HttpResult{stage::kHttpTimedOut}, .frames_before_reply = delay},
      {.frames_before_reply = delay},
      {.frames_before_server = delay},
      {.cuts_reply_short = true},
      {.result = refusal(request.command, dice.any_of(kRefusals)), .reaches_server = false},
  };
  return dice.any_of(faults);
}

}  // namespace heartroom
