/*
 * Builds the hub's side panel and the button that folds it out. The toggle's index decides
 * everything: 0 hides the panel and 1 shows it, through follow_toggle(), whether a tap or close()
 * changed it. The toggle is not a child of the panel, so it stays on screen while the panel is
 * hidden; the owner puts it into a menu of its own.
 */
#include "entry/hub/SettingsPanel.h"

#include "core/LYAudioManager.h"
#include "entry/layout.h"

namespace heartroom {
namespace {

constexpr Spot kToggle{-229, 0.037};
constexpr Spot kPanel{kToggle.x + 120, 0.22};
/// From the window's centre, before the panel is pushed to the side.
constexpr Rect kTouchArea{-305, -490, 390, 330};

// From the panel's centre.
constexpr Point kSignInButton{-130, 100};
constexpr Point kSoundSwitch{0, 100};
constexpr Point kFeedbackButton{130, 100};

Ref<MenuToggle> sound_switch() {
  auto toggle = MenuToggle::create(
      {MenuItem::create("pic/manLayer/m_shengyin_on1.png", "pic/manLayer/m_shengyin_on2.png"),
       MenuItem::create("pic/manLayer/m_shengyin_off1.png", "pic/manLayer/m_shengyin_off2.png")},
      [](MenuItem& item) {
        const bool on = static_cast<MenuToggle&>(item).index() == 0;
        sound().set_music_on(on);
        sound().set_effect_on(on);
      });
  // The starting picture follows the music setting alone, while a tap sets music and effects
  // together.
  toggle->set_index(sound().is_music_on() ? 0 : 1);
  return toggle;
}

}  // namespace

SettingsPanel::SettingsPanel(Callback sign_in, Callback feedback)
    : toggle_(MenuToggle::create({MenuItem::create("pic/choose/c_shezhi1.png", ""),
                                  MenuItem::create("pic/choose/c_shezhi2.png", "")},
                                 method(&SettingsPanel::follow_toggle))) {
  toggle_->set_position(at_side(kToggle));
  set_picture("pic/choose/c_sz_bgimage.png");
  set_position(at_side(kPanel));

  Menu* menu = add(Menu::create(), {.at = size().centre()});
  menu->add(MenuItem::create("pic/manLayer/m_qiandao_on.png", "pic/manLayer/m_qiandao_off.png",
                             std::move(sign_in)),
            {.at = kSignInButton});
  menu->add(sound_switch(), {.at = kSoundSwitch});
  menu->add(MenuItem::create("pic/manLayer/m_jianyi_on.png", "pic/manLayer/m_jianyi_off.png",
                             std::move(feedback)),
            {.at = kFeedbackButton});
  close();
}

// Calls follow_toggle() itself, so hiding does not depend on set_index() running the handler. The
// constructor ends with this call, so the panel starts hidden.
void SettingsPanel::close() {
  toggle_->set_index(0);
  follow_toggle();
}

// Tests the place only, whether the panel is open or not. In a window 740 wide the margin is 50,
// so the area runs from -355 to 35 across.
bool SettingsPanel::covers(const Touch& touch) const {
  return hits_from_centre(kTouchArea.moved_by({-side_margin(), 0}), touch);
}

}  // namespace heartroom
