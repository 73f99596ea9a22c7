/*
 * Builds five bubbles, shrunk and stacked on one point, and sends them out to their places and
 * back in turn. Opening and closing each start only from the opposite resting state;
 * settle_after() holds the fan in kMoving until a timer ends the move. The flights are relative
 * moves, so this guard keeps them in balance: opening twice would carry the bubbles to double
 * their offsets.
 */
#include "room/companion/BubbleFan.h"

#include <array>

#include "entry/layout.h"

namespace heartroom {
namespace {

struct Bubble {
  LiveId game;
  const char* picture;
  const char* greyed_picture;
  Point offset;
};

// In the order in which they come out.
constexpr std::array<Bubble, 5> kBubbles{{
    {kLiveEating,
     "pic/manLayer/qipao/m_chifan.png",
     "pic/manLayer/qipao/m_chifan1.png",
     {-152, -40}},
    {kLiveSleep,
     "pic/manLayer/qipao/m_shuijiao.png",
     "pic/manLayer/qipao/m_shuijiao1.png",
     {-112, 76}},
    {kLiveShake, "pic/manLayer/qipao/m_ooxx.png", "pic/manLayer/qipao/m_ooxx1.png", {0, 124}},
    {kLiveHousework,
     "pic/manLayer/qipao/m_dasao.png",
     "pic/manLayer/qipao/m_dasao1.png",
     {112, 76}},
    {kLiveBath, "pic/manLayer/qipao/m_xizao.png", "pic/manLayer/qipao/m_xizao1.png", {152, -40}},
}};

constexpr Spot kBehindHead{0, 0.71};
constexpr float kHiddenScale = 0.1f;
constexpr float kFlightSeconds = 0.05f;
// The last of the five bubbles waits for four flights, 0.05 * 4 = 0.2 seconds.
constexpr float kLastStartSeconds = kFlightSeconds * (kBubbles.size() - 1);
constexpr float kOpeningSeconds = 0.3f;
constexpr float kSecondLookSeconds = 0.2f;

/// Waits for the bubbles whose turn comes earlier.
Action flight(std::size_t turn, Point offset, float scale) {
  return sequence(wait(kFlightSeconds * static_cast<float>(turn)),
                  spawn(move_by(kFlightSeconds, offset), scale_to(kFlightSeconds, scale)));
}

}  // namespace

BubbleFan::BubbleFan(const Setup& setup) : closing_seconds_(setup.closing_seconds) {
  set_position({0, 0});
  for (const Bubble& bubble : kBubbles) {
    // Asked once, when the fan is built, so a game that opens or closes later keeps its old
    // picture and handler in this fan.
    const bool playable = setup.is_playable(bubble.game);
    const auto tapped = playable ? setup.playable_tapped : setup.greyed_tapped;
    const auto item =
        MenuItem::create(playable ? bubble.picture : bubble.greyed_picture, bubble.greyed_picture,
                         [tapped, game = bubble.game] { tapped(game); });
    bubbles_.push_back(add(item, {.at = kBehindHead, .scale = kHiddenScale}));
  }
}

void BubbleFan::qipao1GoAction() {
  if (state_ != State::kClosed) return;
  for (std::size_t i = 0; i < kBubbles.size(); ++i) {
    bubbles_[i]->run(
        sequence(flight(i, kBubbles[i].offset, 1), scale_to(0.1f, 1.1f), scale_to(0.1f, 1)));
  }
  // The last bubble starts at 0.2 and needs 0.05 + 0.1 + 0.1 seconds, so it rests at 0.45, just
  // before the fan counts as open at 0.5.
  settle_after(kOpeningSeconds, State::kOpen);
}

void BubbleFan::qipao1ByAction() {
  if (state_ != State::kOpen) return;
  for (std::size_t i = 0; i < kBubbles.size(); ++i) {
    // The turns run backwards, so the bubble that came out last goes home first.
    bubbles_[i]->run(flight(kBubbles.size() - 1 - i, -kBubbles[i].offset, kHiddenScale));
  }
  settle_after(closing_seconds_, State::kClosed);
}

void BubbleFan::toggle() { is_open() ? qipao1ByAction() : qipao1GoAction(); }

void BubbleFan::close_after(float seconds) {
  after(seconds, method(&BubbleFan::qipao1ByAction));
  // If the first call has started the closing, this one finds the fan moving or closed and does
  // nothing.
  after(seconds + kSecondLookSeconds, method(&BubbleFan::qipao1ByAction));
}

void BubbleFan::settle_after(float seconds, State state) {
  state_ = State::kMoving;
  after(kLastStartSeconds + seconds, [this, state] { state_ = state; });
}

}  // namespace heartroom
