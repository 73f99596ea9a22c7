#pragma once

#include "core/model/LYClothes.h"
#include "dressing/shop/shop_look.h"

namespace stage {
class TableView;
}

namespace heartroom {

/// The column of one part's pieces at the shop's right edge. A touch puts a piece on the figure or
/// takes it off, and the list tells the shop by notifications.
class ClothesList : public Layer {
 public:
  /// Takes the part's pieces as the data store's list source and shows them from the top.
  void show_part(Clothes_Type part);
  /// Redraws the rows from the list source.
  void updateTableView();

 protected:
  /// The tutorial's two notifications to this kind of list.
  struct TutorialHooks {
    const char* try_on_first;
    const char* remove_frame;
  };

  explicit ClothesList(TutorialHooks hooks);

  virtual Records<LYClothesItem> pieces_of(Clothes_Type part) const = 0;
  /// Whether the part's button is lit while the piece is on trial.
  virtual bool lights_button(const LYClothesItem& item) const = 0;
  virtual bool can_touch(const LYClothesItem&) const { return true; }
  virtual void decorate_row(Node& /*cell*/, const LYClothesItem&) const {}
  /// What the tutorial's tap on the first row does.
  virtual void try_on_first(const LYClothesItem& item) = 0;

  /// Puts the piece on, or takes it off when it is on. Returns whether it is now on.
  bool toggle(const LYClothesItem& item);
  void put_on(const LYClothesItem& item);
  void frame_first_row(bool framed);

 private:
  void on_enter() override;
  void on_exit() override;
  void tuichuCallBack();
  void fill_row(Node& cell, int row);
  void row_touched(int row);
  void take_off(const LYClothesItem& item);
  void move_frame_to(Node& holder, Point corner = {});

  TutorialHooks hooks_;
  TableView* table_;
  Ref<Sprite> frame_;
};

/// The mall: every piece of the part, with the prices and level locks of those not yet bought.
class LYShangChengTableView : public ClothesList {
 public:
  static Ref<LYShangChengTableView> create();
  LYShangChengTableView();

 private:
  Records<LYClothesItem> pieces_of(Clothes_Type part) const override;
  bool lights_button(const LYClothesItem& item) const override { return !item.is_owned(); }
  /// A level lock keeps him from buying a piece, never from wearing one that he owns.
  bool can_touch(const LYClothesItem& item) const override {
    return item.is_owned() || item.getLevel() <= level_;
  }
  void decorate_row(Node& cell, const LYClothesItem& item) const override;
  void try_on_first(const LYClothesItem& item) override { frame_first_row(toggle(item)); }

  int level_;
};

/// The wardrobe: the pieces of the part that the player owns.
class LYYiGuiTableView : public ClothesList {
 public:
  static Ref<LYYiGuiTableView> create();
  LYYiGuiTableView();

 private:
  Records<LYClothesItem> pieces_of(Clothes_Type part) const override;
  bool lights_button(const LYClothesItem&) const override { return true; }
  void try_on_first(const LYClothesItem& item) override;
};

}  // namespace heartroom
