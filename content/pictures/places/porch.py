"""The sunlit porch round the login form, where the companions have come out to say hello."""

from baker.picture import Picture
from figure.draw import bust
from figure.looks import LOOKS
from figure.skeleton import AT_CHIN, AT_SIDE, ON_HEART, Pose
from kit.palette import BLUSH, GOLD, ROSE, WHITE, darker
from kit.svg import clipped, gradient, placed, rect, stroke
from kit.ui import caption, dots
from pictures.mascot import chick
from scenery import outdoors, plants
from scenery.paint import (CREAM, EDGE, HEIGHT, LEAF, PASTELS, band, box, glow, love_heart,
                           paired, scattered, slab)

TITLE_Y = 170
# The game's title bar runs between the sky and the wall, and its form fills the doorway.
_SKY_FOOT, _WALL_TOP, _SILL = 128, 212, 894
_DOORWAY = 250
# The game rules a stitched line just below this.
_BANNER_TOP = 1026

# From the ends of the row to its middle: who, x, the height of his face, mood and arms.
_GREETERS = ((108, -266, 940, "smile", ()), (106, 266, 940, "smile", ()),
             (105, -192, 946, "smile", ()), (103, 192, 948, "laugh", (ON_HEART,)),
             (107, -116, 944, "smirk", (AT_SIDE, AT_CHIN)), (104, 116, 942, "smile", ()),
             (102, 39, 946, "laugh", ()), (101, -39, 942, "smile", (ON_HEART,)))


def _rose_trellis():
    """170 wide, with its post on the right."""
    lattice = "".join(f"M0 {y}l170 170M170 {y}l-170 170" for y in range(-170, HEIGHT, 85))
    climbing = (10, 0, 156, HEIGHT)
    return "".join((
        stroke(lattice, WHITE, 5, opacity=0.8), box(166, -10, 24, HEIGHT + 20, CREAM),
        scattered(lambda dice: placed(plants.leaf(36, darker(LEAF, dice.uniform(0, 0.12)), 0.5),
                                      angle=dice.uniform(-200, 20)), 110, climbing),
        scattered(lambda dice: plants.blossom(dice.choice((ROSE, WHITE, PASTELS[0])),
                                              dice.uniform(13, 21)), 60, climbing, 4)))


def _sky():
    clouds = placed(outdoors.cloud(), -300, 120, 0.8) + placed(outdoors.cloud(), 330, 96, 0.7)
    return clipped(band(0, _SKY_FOOT, gradient("#8FD0F6", "#FFF0DA")) + glow(0, 110, 330, CREAM)
                   + clouds, band(0, _SKY_FOOT, WHITE))


def _wall():
    side = (rect(-EDGE, 0, EDGE - _DOORWAY, HEIGHT, gradient("#FFE9CF", "#FFD9C9"))
            + placed(_rose_trellis(), -_DOORWAY - 174))
    step = band(_SILL, HEIGHT - _SILL, "#FFE3C4") + box(0, _SILL - 6, 2 * _DOORWAY + 40, 16, CREAM)
    return clipped(paired(side) + step, band(_WALL_TOP, HEIGHT, WHITE))


def _welcome():
    """Lamplight in the doorway, which fades before it reaches the guest's button under it."""
    light = gradient(("#FF9A76", 0.5), ("#FF8288", 0.4), ("#FF7A8E", 0.3), (ROSE, 0))
    hearts = (placed(love_heart(BLUSH), 140, 680, 0.9, 14)
              + placed(love_heart(GOLD), 186, 630, 0.55, 22)
              + placed(love_heart(PASTELS[0]), 200, 712, 0.45, -12))
    return (slab(0, _WALL_TOP, 2 * _DOORWAY, 540, light) + hearts
            + placed(chick(waving=True), -160, 672, 0.8, -6))


def _greeters():
    return "".join(placed(bust(LOOKS[companion], mood, Pose(*arms, nod=-x / 50, turn=-x / 70)),
                          x, y, 0.66) for companion, x, y, mood, arms in _GREETERS)


def _banner():
    return (box(0, _BANNER_TOP, 2 * EDGE, HEIGHT, ROSE) + band(_BANNER_TOP + 20, 100, dots())
            + caption("八位房客，等你回家", 0, 1086, 36)
            + paired(placed(plants.bush("#8CC98C", (BLUSH, WHITE), 2), 330, 1170, 0.95)))


def porch():
    return (_sky() + _welcome() + _wall() + _greeters() + _banner()
            + placed(outdoors.awning(1400, "#F58FB0"), 0, _WALL_TOP - 2, 0.68))


def _doorway():
    """Lies under the form's white texts. The game dims it by two fifths, so it is drawn vivid."""
    glass = gradient(("#FF7A8E", 0.97), ("#FF5C9A", 0.9), ("#FF7F86", 0.97))
    return Picture(640, HEIGHT, placed(slab(0, TITLE_Y, 520, 870, glass), 320))


def bake(pack):
    pack.picture("pic/login/l_bg.png", _doorway())
    pack.picture("pic/qingjing/bg_005.png", Picture(170, HEIGHT, _rose_trellis()))
