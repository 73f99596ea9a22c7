"""A wardrobe item as the dressed figure wears it, and as a small icon."""

from figure.draw import on_arms, on_legs
from figure.face import EAR, TAPERED, outline
from figure.hair import whole_hair
from figure.ink import both, cel, outlined, symmetric
from figure.skeleton import STANDING, Pose, arm, head_sized, leg
from figure.wardrobe import ACCESSORY, COAT, HAIR, ITEMS, SHOES, SOCKS, TOP, TROUSERS, part_of
from kit.palette import PLUM
from kit.svg import group, placed

ICON_SIZE = 90
_DUMMY = "#E6D3E4"
_ON_HANGER = Pose(arm(19, 10), arm(19, 10), leg(6, 4), leg(6, 4))
_FEET_TOGETHER = Pose(left_leg=leg(-1, -1), right_leg=leg(-1, -1))
_TORSO = symmetric("0,104! 17,104! 21,123 54,148! 47,240 44,322! 0,322!")
_BUST = cel(symmetric("0,104! 17,104! 21,123 48,142! 38,172 0,186"), _DUMMY)
_WIG_STAND = head_sized(both(cel(EAR, _DUMMY, depth=0)) + cel(outline(TAPERED), _DUMMY))

# What an icon shows of each part, unless the item says otherwise: (centre x, centre y, extent).
_VIEWS = {HAIR: (0, 42, 168), COAT: (0, 250, 304), TOP: (0, 246, 290), TROUSERS: (0, 524, 416),
          SOCKS: (0, 686, 150), SHOES: (0, 724, 118)}


def worn(part, drawing, pose=STANDING):
    """One layer of the dressed figure."""
    if part == HAIR:
        return whole_hair(drawing)
    return (on_arms if part in (COAT, TOP) else on_legs)(drawing.limb, pose) + drawing.trunk


def _displayed(part, drawing):
    if part == HAIR:
        return _WIG_STAND + worn(part, drawing)
    if part in (COAT, TOP):
        return cel(_TORSO, _DUMMY) + worn(part, drawing, _ON_HANGER)
    if part == TROUSERS:  # Laid flat, they are wider than on him.
        return group(worn(part, drawing, _ON_HANGER), transform="scale(1.3 1)")
    return worn(part, drawing, STANDING if part == ACCESSORY else _FEET_TOGETHER)


def garment_icon(item_id):
    part, item = part_of(item_id), ITEMS[item_id]
    x, y, extent = item.view or _VIEWS[part]
    shown = _BUST * item.on_dummy + _displayed(part, item.drawing)
    return outlined(placed(placed(shown, -x, -y), scale=ICON_SIZE / extent), PLUM, 0.8)
