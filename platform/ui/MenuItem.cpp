/*
 * Shows one of up to three child nodes according to the item's state, and runs a callback when
 * activated. Changes of look or state end in `show_look`, which picks the node to display. A
 * toggle uses its current choice as its normal look, so changing the index swaps that child and
 * resizes the toggle.
 */
#include "platform/ui/MenuItem.h"

#include "platform/scene/Sprite.h"

namespace stage {
namespace {

/// Behind whatever a screen lays on the item, whenever the look was set.
constexpr int kLookDepth = -1;

Ref<Node> look_from(const std::string& path) {
  return path.empty() ? Ref<Sprite>() : Sprite::create(path);
}

}  // namespace

Ref<MenuItem> MenuItem::create(const std::string& normal, const std::string& selected,
                               Tapped tapped) {
  return create(normal, selected, "", std::move(tapped));
}

Ref<MenuItem> MenuItem::create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, Tapped tapped) {
  return from_nodes(look_from(normal), look_from(selected), look_from(disabled), std::move(tapped));
}

Ref<MenuItem> MenuItem::from_nodes(const Ref<Node>& normal, const Ref<Node>& selected,
                                   const Ref<Node>& disabled, Tapped tapped) {
  auto item = make<MenuItem>();
  item->set_normal_look(normal);
  item->set_selected_look(selected);
  item->set_disabled_look(disabled);
  item->set_handler(std::move(tapped));
  return item;
}

MenuItem::MenuItem() {
  set_anchor(kMiddle);
  set_cascades(true);
}

void MenuItem::set_normal_look(const Ref<Node>& look) {
  set_look(normal_, look);
  if (look) set_size(look->size());
}

void MenuItem::set_selected_look(const Ref<Node>& look) { set_look(selected_look_, look); }

void MenuItem::set_disabled_look(const Ref<Node>& look) { set_look(disabled_look_, look); }

void MenuItem::set_look(Ref<Node>& slot, const Ref<Node>& look) {
  // The old node is taken out first, so the same node can be set again without being added twice.
  if (slot) slot->remove_from_parent();
  slot = look;
  if (look) add(look, {.z = kLookDepth, .anchor = kBottomLeft});
  show_look();
}

void MenuItem::show_look() {
  Node* shown = normal_;
  // Selection comes before the disabled state, so an item that is both shows its selected look if
  // it has one.
  if (selected_ && selected_look_) {
    shown = selected_look_;
  } else if (!enabled_ && disabled_look_) {
    shown = disabled_look_;
  }
  for (Node* look : {normal_.get(), selected_look_.get(), disabled_look_.get()}) {
    if (look) look->set_visible(look == shown);
  }
}

void MenuItem::set_enabled(bool enabled) {
  enabled_ = enabled;
  show_look();
}

void MenuItem::set_selected(bool selected) {
  selected_ = selected;
  show_look();
}

void MenuItem::activate() {
  // The callback may drop the last other reference to this item, so one is held until it returns.
  const Ref<MenuItem> held = this;
  if (enabled_) tapped_(*this);
}

Ref<MenuToggle> MenuToggle::create(std::vector<Ref<MenuItem>> choices, Tapped tapped) {
  auto toggle = make<MenuToggle>();
  toggle->choices_ = std::move(choices);
  toggle->set_handler(std::move(tapped));
  toggle->set_index(0);
  return toggle;
}

void MenuToggle::set_index(std::size_t index) {
  // Also covers an empty list, where even index 0 is out of range and the toggle stays without a
  // look.
  if (index >= choices_.size()) return;
  index_ = index;
  set_normal_look(choices_[index]);
}

void MenuToggle::set_enabled(bool enabled) {
  MenuItem::set_enabled(enabled);
  // The hidden choices are told as well, so one that is shown later already has the right state.
  for (const auto& choice : choices_) choice->set_enabled(enabled);
}

void MenuToggle::set_selected(bool selected) {
  MenuItem::set_selected(selected);
  for (const auto& choice : choices_) choice->set_selected(selected);
}

void MenuToggle::activate() {
  // With three choices, index 2 goes on to 3 % 3 = 0. The test for an empty list also prevents a
  // division by zero.
  if (is_enabled() && !choices_.empty()) set_index((index_ + 1) % choices_.size());
  MenuItem::activate();
}

}  // namespace stage
