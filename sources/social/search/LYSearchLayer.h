#pragma once

#include <vector>

#include "core/model/Profile.h"
#include "social/SocialPopup.h"
#include "widgets/text/form_fields.h"

namespace heartroom {

class LYDropDownList;

/// The popup that searches for players, by id or by what their profiles say. The screen under it
/// shows the result.
class LYSearchLayer : public SocialPopup, public HYTextDelegate {
 public:
  static Ref<LYSearchLayer> create() { return make<LYSearchLayer>(); }
  LYSearchLayer();

  /// Lifts the lowest panel clear of the keyboard.
  void HYAttachaction() override;
  void HYDetachaction() override;

 private:
  struct RangeFields {
    std::optional<SearchRange> range() const;

    LYHYCursorTextField* from = nullptr;
    LYHYCursorTextField* to = nullptr;
  };
  /// A field, and the size of the area around it in which a tap opens it.
  struct TouchArea {
    LYHYCursorTextField* field;
    Size size;
  };

  void on_enter() override;
  void initView();
  void add_id_search();
  void add_conditions();
  void add_buttons();
  Node& add_panel(float y, int z);
  LYHYCursorTextField* add_field(Node& row, Point at, const char* placeholder, Size touch_size,
                                 std::size_t length);
  LYDropDownList* add_list(Node& panel, int line, const char* title, const char* key);
  RangeFields add_range(Node& panel, int line, const char* title, std::size_t length,
                        const char* unit);

  void move_lowest_panel(float y, int z, bool lifted);
  void place_touch_areas();

  void IDCallback();
  void searchCallback();
  SearchForm conditions() const;

  std::vector<TouchArea> touch_areas_;
  /// What the lifted panel and its backdrop cover.
  std::vector<Node*> covered_;
  Node* lowest_panel_ = nullptr;
  Node* backdrop_ = nullptr;

  LYHYCursorTextField* id_ = nullptr;
  LYHYCursorTextField* name_ = nullptr;
  LYDropDownList* gender_ = nullptr;
  LYDropDownList* married_ = nullptr;
  LYDropDownList* area_ = nullptr;
  LYDropDownList* constellation_ = nullptr;
  LYDropDownList* ideal_ = nullptr;
  RangeFields age_;
  RangeFields weight_;
  RangeFields height_;
};

}  // namespace heartroom
