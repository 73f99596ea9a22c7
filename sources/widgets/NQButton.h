#pragma once

#include "utils/prelude.h"

namespace heartroom {

class NQButton;

/// A release is reported wherever the touch ends.
enum class NQButtonEvent { kPressed = 0, kMoved = 1, kReleased = 2 };

/// Hears every phase of a touch on its buttons, which it tells apart by their names.
class NQButtonListener {
 public:
  virtual ~NQButtonListener() = default;
  virtual void handleButtonEvent(const Touch&, NQButtonEvent, NQButton*) {}
};

/// A two-picture button that takes its own touches. Its origin is the middle of its pictures.
class NQButton : public Node {
 public:
  /// Name the fields in this order.
  struct Setup {
    std::string name;
    std::string normal;
    /// The normal picture when left out.
    std::string selected;
    /// What the pictures are stretched to; their own size when left out.
    Size size;
    NQButtonListener* listener = nullptr;
  };

  static Ref<NQButton> create(const Setup& setup);
  /// Inert until it has a listener and a size.
  NQButton(const Ref<Sprite>& selected, const Ref<Sprite>& normal);

  const std::string& getButtonName() const { return name_; }
  void setButtonName(std::string name) { name_ = std::move(name); }
  NQButtonListener* getButtonListener() const { return listener_.get(); }
  void setButtonListener(NQButtonListener* listener) { listener_ = listener; }
  bool getIsTouchEnable() const { return takes_touches_; }
  void setIsTouchEnable(bool enabled) { takes_touches_ = enabled; }
  Sprite* getUnselSprite() const { return normal_; }
  Sprite* getSelSprite() const { return selected_; }
  Point getButtonPos() const { return position(); }

  /// Sets the touch size and stretches both pictures to it.
  void setButtonObjectSize(float width, float height, bool keep_aspect = false);
  Size getButtonObjectSize() const { return touch_size_; }
  float getButtonScaleX() const { return touch_size_.width / normal_->width(); }
  float getButtonScaleY() const { return touch_size_.height / normal_->height(); }

  bool on_touch_began(const Touch& touch) override;
  void on_touch_moved(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;

 private:
  void on_exit() override;
  bool is_hit(Point in_window) const;
  void show_pressed(bool pressed);
  void report(const Touch& touch, NQButtonEvent event);

  std::string name_ = "default nqbutton2";
  Sprite* normal_;
  Sprite* selected_;
  Weak<NQButtonListener> listener_;
  Size touch_size_;
  bool takes_touches_ = true;
};

}  // namespace heartroom
