#pragma once

#include "core/ScreenLayer.h"
#include "core/model/Profile.h"

namespace heartroom {

class BirthdayField;
class DescriptionField;
class IdealTypeField;
class MarriageField;
class MeasureFields;

/// The profile form: a popup with one section per row and, beside each, the reward for filling it
/// in. A failed save is reported by the screen underneath.
class LYInformationLayer : public ScreenLayer {
 public:
  static Ref<LYInformationLayer> create() { return make<LYInformationLayer>(); }
  LYInformationLayer();

  bool on_touch_began(const Touch&) override { return true; }

 private:
  void initView(const Profile& stored);
  void add_reward_icons(const Profile& stored);
  void add_buttons();
  void on_enter() override;
  void tick_section(int section);
  void closeCallback() { remove_from_parent(); }
  void saveCallback();
  void notification_914_callback();

  Node* board_ = nullptr;
  MeasureFields* measures_ = nullptr;
  BirthdayField* birthday_ = nullptr;
  MarriageField* marriage_ = nullptr;
  IdealTypeField* ideal_types_ = nullptr;
  DescriptionField* description_ = nullptr;
  ProfileForm last_saved_;
};

}  // namespace heartroom
