#pragma once

#include <array>
#include <optional>

#include "core/model/Outfit.h"
#include "entry/layout.h"

namespace heartroom {

/// Where the figure stands in a room, which is where the touch areas and prank marks expect it.
inline constexpr Spot kPlaceInRoom{-10, 0.393};

inline constexpr int kCalmFace = 1;
inline constexpr int kNoFace = 0;

/// Whether a clothes flag stands for the prank costume, which has one to three layers.
constexpr bool is_prank_costume(int clothes_flag) { return clothes_flag > 1; }

/// Whether the player has given the shop's skin to one of their own companions.
bool wears_skin(int companion);

/// A companion in his clothes. The origin is the middle of his body picture, so a screen chooses
/// only where that stands and the scale.
class DressedFigure : public Node {
 public:
  /// Name the fields in this order.
  struct Look {
    int companion = 0;
    Outfit outfit;
    int face = kCalmFace;
    /// Each copy of the floor shadow darkens it.
    int shadows = 0;
    bool skin = false;
    /// From the middle of the body, before the figure's scale. Empty for the usual places.
    std::optional<Point> shadow_at;
    std::optional<Point> skin_at;
  };

  static Ref<DressedFigure> create(const Look& look);
  explicit DressedFigure(const Look& look);

  /// Changes the one part that the id belongs to.
  void wear(int clothing_id);
  /// Draws every part afresh. A prank costume takes the place of all but the hair.
  void dress(const Outfit& outfit, int clothes_flag = 0);
  /// A number that has no picture leaves the face as it is.
  void set_face(int face);
  void set_skin_shown(bool shown);

  /// The body picture's box, for a screen on which he can be tapped.
  Rect body_in_window() const { return body_->window_bounds(); }

 private:
  void take_off_everything();
  void wear_costume(int clothes_flag);

  int companion_;
  std::optional<Point> skin_at_;
  Sprite* body_ = nullptr;
  Sprite* face_ = nullptr;
  Sprite* skin_ = nullptr;
  std::array<Sprite*, kClothesParts.size()> parts_{};
  std::vector<Sprite*> costume_;
};

}  // namespace heartroom
