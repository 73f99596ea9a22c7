/*
 * Turns SDL events into calls on the input, the director, the runtime, the focused text field and
 * the file-drop handler. `handle` dispatches one event, and the `handle_` methods apply the state
 * kept between events: where a press began, which tilt keys are held and whether an input method
 * is composing. `poll` empties the queue and then matches SDL's text input to the current field,
 * while `wait` handles at most one event and leaves that matching to the next `poll`.
 */
#include "platform/desktop/EventRouter.h"

#include "platform/Runtime.h"
#include "platform/base/Owned.h"
#include "platform/input/Input.h"
#include "platform/scene/Director.h"
#include "platform/ui/TextField.h"

namespace stage {
namespace {

/// A hand moves the mouse by this many points without meaning to.
constexpr float kTremor = 6;
/// A signal may be caught by another thread, and then does not end the wait.
constexpr int kLongestWaitMilliseconds = 1000;

/// SDL has already scaled the event to design points, but counts from the top.
Point place_of(const auto& mouse) {
  // In a window 600 points high, an event at y 100 from the top lands at 500.
  return {mouse.x, window_size().height - static_cast<float>(mouse.y)};
}

}  // namespace

EventRouter::EventRouter(Runtime& runtime, SDL_Renderer* device,
                         Handler<const std::string&> file_dropped)
    : runtime_(runtime), device_(device), file_dropped_(std::move(file_dropped)) {}

void EventRouter::poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  // Runs after the queue is empty, so several changes of field in one batch cause at most one
  // switch.
  follow_text_field();
}

void EventRouter::wait() {
  if (SDL_Event event; SDL_WaitEventTimeout(&event, kLongestWaitMilliseconds)) handle(event);
}

void EventRouter::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return director().quit();
    case SDL_WINDOWEVENT:
      return handle_window(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handle_key(event.key);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) handle_press(place_of(event.button));
      return;
    case SDL_MOUSEMOTION:
      return handle_motion(place_of(event.motion));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input().release();
      return;
    case SDL_TEXTEDITING:
      return handle_composition(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      // SDL leaves freeing this string to the receiver. The temporary owner lasts until the call
      // returns, as it does for the dropped path below.
      return handle_composition(Owned<char, SDL_free>(event.editExt.text).get());
    case SDL_TEXTINPUT:
      // Committed text ends the composition, so editing keys work again.
      composing_ = false;
      if (TextField* field = input().text_field()) field->insert(event.text.text);
      return;
    case SDL_DROPFILE:
      return file_dropped_(Owned<char, SDL_free>(event.drop.file).get());
    default:
      return;
  }
}

void EventRouter::handle_window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return runtime_.set_in_background(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return runtime_.set_in_background(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Lets go of keys and the press, so nothing stays held while another window has the focus.
      tilt_keys_.release_all();
      return input().release();
    default:
      return;
  }
}

void EventRouter::handle_press(Point at) {
  // The bars of a letterboxed window hide whatever a screen has parked beside the stage.
  if (!Rect{{}, window_size()}.contains(at)) return;
  still_at_ = at;
  input().press(at);
}

void EventRouter::handle_motion(Point to) {
  // After a press at (100, 100), a move to (104, 103) is 5 points away and ignored. One to (106,
  // 108) is 10 away and passes; the reset then lets later moves through, however small.
  if (still_at_ && (to - *still_at_).length() <= kTremor) return;
  still_at_.reset();
  input().move(to);
}

void EventRouter::handle_key(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // Only key presses go to the field. Releases fall through, so a tilt key held since before the
  // field took over is still let go.
  if (down && input().text_field()) {
    // While composing, Backspace, Return and Escape belong to the input method.
    if (!composing_) handle_editing_key(event.keysym);
    return;
  }
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // Repeats are ignored, so holding the key goes back once.
      if (down && !event.repeat) input().back();
      return;
    case SDLK_LEFT:
      return tilt_keys_.set_held(TiltKeys::Key::kLeft, down);
    case SDLK_RIGHT:
      return tilt_keys_.set_held(TiltKeys::Key::kRight, down);
    case SDLK_SPACE:
      return tilt_keys_.set_held(TiltKeys::Key::kShake, down);
    default:
      return;
  }
}

void EventRouter::handle_editing_key(const SDL_Keysym& key) {
  // The caller must have checked that there is a field.
  TextField& field = *input().text_field();
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return field.delete_backward();
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return field.insert("\n");
    case SDLK_ESCAPE:
      // As on a phone, Back first puts the keyboard away.
      return field.detach();
    default:
      return;
  }
}

void EventRouter::handle_composition(const std::string& text) {
  composing_ = !text.empty();
  if (TextField* field = input().text_field()) field->set_composition(text);
}

void EventRouter::follow_text_field() {
  TextField* field = input().text_field();
  // Without a field this branch runs on every poll, so text input that is active for any other
  // reason is stopped too.
  if (field != followed_field_.get() || !field) {
    // Stopping makes the input method forget what was being composed for the last field.
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    if (field) SDL_StartTextInput();
    followed_field_ = field;
    // A composition left over from the last field would otherwise block the editing keys in the
    // new one.
    composing_ = false;
  }
  // Repeated on every poll, because the caret or the field may have moved.
  if (field) place_candidates(field->to_window(field->caret()));
}

void EventRouter::place_candidates(Point below) {
  SDL_Rect spot{};
  // SDL counts from the top, so y is flipped back before the renderer's scaling and letterbox
  // offset are applied.
  SDL_RenderLogicalToWindow(device_, below.x, window_size().height - below.y, &spot.x, &spot.y);
  SDL_SetTextInputRect(&spot);
}

}  // namespace stage
