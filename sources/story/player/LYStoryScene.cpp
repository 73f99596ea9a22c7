/*
 * Runs a chapter as a loop over script lines. go_to_line() loads a line, dialogueControl() stages
 * it, type_next_character() reveals it tick by tick, and getIndex() moves on to choices, the next
 * line or the ending. Taps and the timers of the reading modes meet in getIndex(), so go_to_line()
 * first cancels what could still act on the line just left. The ending is reported first, and its
 * card waits for the reply.
 */
#include "story/player/LYStoryScene.h"

#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/notification_names.h"
#include "core/settings_keys.h"
#include "core/tutorial_keys.h"
#include "entry/profile/LYInformationLayer.h"
#include "platform/audio/Audio.h"
#include "room/level/LYLevelUp.h"
#include "story/player/ChoiceBars.h"
#include "story/player/LYLabelColorLayer.h"
#include "story/player/LYStoryResult.h"
#include "story/player/StoryStage.h"
#include "story/script/story_files.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -1;

constexpr int kStageDepth = 3;
constexpr int kBoxDepth = 7;
constexpr int kChoicesDepth = 10;
constexpr int kLogDepth = 20;
constexpr int kResultDepth = 100;
constexpr int kProfileFormDepth = 105;
constexpr int kQuitBoxDepth = 3010;
constexpr int kLevelUpOverRoomDepth = 10;

constexpr int kChoicesTag = 10;
constexpr int kOverlayTag = 4660;
constexpr int kLogTag = 10066329;

// Seconds.
constexpr float kCharacterTime = 0.1f;
constexpr float kLinePause = 0.5f;
constexpr float kNewPlacePause = 1.2f;
constexpr float kNewPlaceAndFigurePause = 1.6f;
constexpr float kBoxSettleTime = 1.5f;
constexpr float kReadingTime = 1.0f;
constexpr float kTapPause = 0.3f;

constexpr GW_BUTTON_TYPE kAskToQuit{2002};

// Counts whole characters, so that one of several bytes is never cut. A count past the end gives
// the whole text, which the typing relies on, and one of 0 or less gives none.
std::string first_characters(const std::string& text, int count) {
  std::string start;
  for (const std::string_view character : characters(text)) {
    if (count-- <= 0) break;
    start += character;
  }
  return start;
}

void quit_to_room() {
  store().setInGame(false);
  director().replace(screens().room_scene(), Transition::fade(0.5f));
}

/// The tutorial's first step ends in the room, under the celebration of level 1.
void celebrate_first_level() {
  tutorial::finish_story_step();
  const Ref<Scene> room = screens().room_scene();
  room->add(LYLevelUp::for_level(1), {.z = kLevelUpOverRoomDepth});
  director().replace(Scene::create(room));
}

}  // namespace

LYStoryScene::LYStoryScene(Reading reading) : reading_(reading) {
  listen_for_touches(kTouchPriority, Touches::kSwallow);
  enable_back_key_soon();
  stage_ = add(make<StoryStage>(), {.z = kStageDepth});
  box_ = add(
      make<SpeechBox>(method(&LYStoryScene::toggle_mode), method(&LYStoryScene::keyBackClicked)),
      {.z = kBoxDepth});

  lines_->config_with_file(
      lines_file(reading_.series, store().get_current_manpet_id(), reading_.chapter));
  prepare_rewards();
  go_to_line(0);
}

void LYStoryScene::prepare_rewards() {
  const auto table = LYDialogs::create();
  table->story_config_with_file(kChapterTableFile);
  const auto& rows = table->getStoryDialogs();
  // Chapters count from 1 and rows from 0, so chapter 3 reads rows[2]. Without a row the rewards
  // stay as they came in.
  if (reading_.chapter >= 1 && reading_.chapter <= std::ssize(rows)) {
    reading_.rewards = roll_rewards(*rows[reading_.chapter - 1]);
  }

  const auto series = store().getStory().find(store().get_current_manpet_id(), reading_.series);
  for (int chapter = 1; series && chapter <= kChaptersPerSeries; ++chapter) {
    if (series->has_cg(chapter)) unlocked_pictures_.push_back(chapter);
  }
}

void LYStoryScene::on_enter() {
  show_request_errors({.height = 0.65f});
  on_reply(Command::kFinishStory, &LYStoryScene::show_result);
  on_reply(Command::kPassSection);
  on_reply(Command::kTutorialStep, &celebrate_first_level);
  observe(notification::kLineLogClosed, &LYStoryScene::close_line_log);
  observe(notification::kFillInProfile,
          [this] { add(LYInformationLayer::create(), {.z = kProfileFormDepth}); });
}

void LYStoryScene::on_exit() {
  if (audio().is_music_playing()) {
    sound().change_music(kRoomMusic);
    settings().set(setting::kPlayRoomMusic, true);
    settings().flush();
  }
  ScreenLayer::on_exit();
}

void LYStoryScene::keyBackClicked() {
  const auto answered = [](GW_BUTTON_TAGS answer) {
    if (answer == GW_BUTTON_TAGS::kYes) quit_to_room();
  };
  GWMessageBox::show("您是否退出劇情模式.",
                     {.type = kAskToQuit, .answered = answered, .close = true, .z = kQuitBoxDepth});
}

void LYStoryScene::go_to_line(int position) {
  // A timer left over from the last line would type into this one too early or skip it.
  cancel(&LYStoryScene::getIndex);
  cancel(&LYStoryScene::type_next_character);
  remove_child(kChoicesTag);
  staging_ = true;

  const auto& lines = lines_->getDialogs();
  if (position < 0 || position >= std::ssize(lines)) {
    log_line("story %d, chapter %d has no line %d", reading_.series, reading_.chapter, position);
    // Put off with a timer because the constructor gets here too, before the scene is running.
    // staging_ stays true, so taps do nothing meanwhile.
    after(0, &quit_to_room);
    return;
  }
  line_ = lines[position];
  length_ = static_cast<int>(characters(line_->getSaid()).size());
  typed_ = 0;
  recorder_.recordLabel(*line_);
  dialogueControl();
}

void LYStoryScene::dialogueControl() {
  const LineState state = line_->getStates();
  const bool enters = state == LineState::kFigureEnters;
  if (enters || state == LineState::kNarration) stage_->remove_figure();
  if (line_->changes_background()) change_place();

  if (enters && !box_->is_up()) {
    after(kNewPlacePause, &LYStoryScene::draw_figure);
    after(kNewPlaceAndFigurePause, &LYStoryScene::bring_box_in);
  } else if (enters) {
    box_->show_line("", "");
    draw_figure();
    start_typing_in(kCharacterTime);
  } else if (box_->is_up()) {
    start_typing_in(kLinePause);
  } else {
    after(kNewPlacePause, &LYStoryScene::bring_box_in);
  }
}

void LYStoryScene::change_place() {
  // In this one state a box that is up stays up while the background changes, so typing begins
  // after only 0.5 seconds.
  if (line_->getStates() != LineState::kOverFigure) box_->take_out();
  box_->show_line("", "");
  stage_->show_background(line_->getBg());
}

void LYStoryScene::draw_figure() { stage_->show_figure(*line_); }

void LYStoryScene::bring_box_in() {
  box_->bring_in();
  start_typing_in(kBoxSettleTime);
}

void LYStoryScene::start_typing_in(float seconds) {
  // Keeps a single typing timer, so switching modes in mid-line doesn't type at double speed.
  cancel(&LYStoryScene::type_next_character);
  after(seconds, &LYStoryScene::type_next_character);
}

void LYStoryScene::type_next_character() {
  staging_ = false;
  const bool fast = mode_ == ReadingMode::kFast;
  // Tested before the count goes up: a line of 3 characters is complete on the fifth tick, when
  // typed_ comes in as 4. In auto mode that tick starts the second of reading time.
  const bool complete = typed_ > length_;
  typed_ = fast ? length_ : typed_ + 1;
  box_->show_line(line_->getName(), first_characters(line_->getSaid(), typed_));

  if (fast || (complete && mode_ == ReadingMode::kAuto)) {
    after(kReadingTime, &LYStoryScene::getIndex);
  }
  if (!fast && !complete) start_typing_in(kCharacterTime);
}

// In auto mode a tap counts until the advance is scheduled; in fast and log mode none does.
bool LYStoryScene::takes_taps() const {
  if (staging_ || pausing_) return false;
  return mode_ == ReadingMode::kByTap ||
         (mode_ == ReadingMode::kAuto && !is_scheduled(&LYStoryScene::getIndex));
}

bool LYStoryScene::on_touch_began(const Touch&) {
  if (!takes_taps()) return true;
  if (typed_ < length_) {
    // Nothing is drawn here: the pending typing tick, at most 0.1 seconds away, shows the whole
    // line.
    typed_ = length_;
    pausing_ = true;
    after(kTapPause, &LYStoryScene::end_tap_pause);
  } else {
    getIndex();
  }
  return true;
}

void LYStoryScene::getIndex() {
  cancel(&LYStoryScene::getIndex);
  // Bars on screen or a reported ending block every advance; from the bars only an answer leads
  // further, through go_to_line().
  if (ending_ || child(kChoicesTag)) return;
  cancel(&LYStoryScene::type_next_character);
  box_->show_line(line_->getName(), line_->getSaid());

  if (!line_->getArray().empty()) {
    show_choices();
  } else if (line_->getNext() < 0) {
    // A negative next position is no line but the code of the ending.
    end_chapter(line_->getNext());
  } else {
    go_to_line(line_->getNext());
  }
}

void LYStoryScene::show_choices() {
  const ChoiceBars::Listener listener{.tapped = [this] { remove_child(kOverlayTag); },
                                      .chosen = method(&LYStoryScene::go_to_line)};
  add(make<ChoiceBars>(line_->getArray(), listener), {.z = kChoicesDepth, .tag = kChoicesTag});
  if (player().getLevel() <= 0 && !child(kOverlayTag)) {
    add(screens().story_overlay(), {.z = kChoicesDepth, .tag = kOverlayTag});
  }
}

void LYStoryScene::end_chapter(int end_code) {
  set_mode(ReadingMode::kByTap);
  ending_ = report_ending(reading_, end_code);
}

void LYStoryScene::show_result(const Notice& reply) {
  const auto* ending = reply.as<StoryEnding>();
  if (!ending || !ending_) return;
  add(LYStoryResult::create(*ending_, *ending, unlocked_pictures_, reading_.rewards.exp),
      {.z = kResultDepth});
}

void LYStoryScene::toggle_mode(ReadingMode mode) {
  // Tapping the mode that is on turns it off, and after the ending every tap gives kByTap.
  set_mode(ending_ || mode == mode_ ? ReadingMode::kByTap : mode);
  if (mode_ == ReadingMode::kLog) {
    // An advance that the mode had already called for still comes; no later one does.
    add(LYLabelColorLayer::create_with_index(recorder_.unfinished_page()),
        {.z = kLogDepth, .tag = kLogTag});
  } else if (mode_ != ReadingMode::kByTap) {
    // Typing has stopped if the line was complete, and only a typing tick schedules the advance in
    // these modes.
    start_typing_in(kCharacterTime);
  }
}

void LYStoryScene::set_mode(ReadingMode mode) {
  mode_ = mode;
  box_->show_mode(mode);
}

void LYStoryScene::close_line_log() {
  remove_child(kLogTag);
  // Reading goes on by tap, whatever mode was on before the log.
  set_mode(ReadingMode::kByTap);
}

}  // namespace heartroom
