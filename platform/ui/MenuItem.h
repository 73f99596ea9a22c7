#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace stage {

/// Something to tap in a `Menu`, anchored at its centre, with the size of its normal look.
/// Without a selected or disabled look it keeps the normal one.
class MenuItem : public Node {
 public:
  /// Takes nothing, or the item.
  using Tapped = Handler<MenuItem&>;

  /// From picture files; an empty path stands for no such look.
  static Ref<MenuItem> create(const std::string& normal, const std::string& selected,
                              Tapped tapped = {});
  static Ref<MenuItem> create(const std::string& normal, const std::string& selected,
                              const std::string& disabled, Tapped tapped);
  /// From sprites, labels or any other nodes; `selected` and `disabled` may be null.
  static Ref<MenuItem> from_nodes(const Ref<Node>& normal, const Ref<Node>& selected,
                                  const Ref<Node>& disabled, Tapped tapped = {});
  MenuItem();

  Node* normal_look() const { return normal_; }
  void set_normal_look(const Ref<Node>& look);
  void set_selected_look(const Ref<Node>& look);
  void set_disabled_look(const Ref<Node>& look);
  void set_handler(Tapped tapped) { tapped_ = std::move(tapped); }

  bool is_enabled() const { return enabled_; }
  virtual void set_enabled(bool enabled);
  /// Changes only the look. A menu selects an item while it is pressed and unselects it before
  /// the callback, so a selection made by code stays shown.
  bool is_selected() const { return selected_; }
  virtual void set_selected(bool selected);
  /// Runs the callback, if the item is enabled.
  virtual void activate();

 private:
  void set_look(Ref<Node>& slot, const Ref<Node>& look);
  void show_look();

  Ref<Node> normal_;
  Ref<Node> selected_look_;
  Ref<Node> disabled_look_;
  Tapped tapped_;
  bool enabled_ = true;
  bool selected_ = false;
};

/// Shows one of several items, and goes on to the next at each tap, before the callback.
class MenuToggle : public MenuItem {
 public:
  static Ref<MenuToggle> create(std::vector<Ref<MenuItem>> choices, Tapped tapped = {});

  std::size_t index() const { return index_; }
  /// Fires no callback.
  void set_index(std::size_t index);

  void set_enabled(bool enabled) override;
  void set_selected(bool selected) override;
  void activate() override;

 private:
  std::vector<Ref<MenuItem>> choices_;
  std::size_t index_ = 0;
};

}  // namespace stage
