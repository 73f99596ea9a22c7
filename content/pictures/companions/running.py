"""Each companion's run to work, leftwards, in eight frames."""

import math

from figure import body
from figure.canvases import Canvas
from figure.draw import dressed_arm, dressed_leg, dressed_trunk, hair_behind, posed_head
from figure.ink import mirrored, veiled
from figure.looks import LOOKS
from figure.skeleton import Pose, arm, leg
from kit.palette import PLUM
from kit.svg import clipped, group, placed, rect

FRAME = Canvas(40, 372, 360, 450, 0.54)
LEAN = -11

# Degrees ahead of straight down for (thigh, shin) through one stride; the other leg is half behind.
STRIDE = ((38, 22), (22, 2), (-2, -22), (-26, -44), (-28, -92), (2, -84), (36, -44), (52, -4))
BOUNCE = (0, 10, 2, -14)

# How far right of a left limb's usual place the far and the near one hang when he is turned.
_FAR_ARM, _NEAR_ARM, _FAR_LEG, _NEAR_LEG = 26, 92, 11, 38
_BREASTBONE, _FAR_SIDE = -13, 0.56


def _turned(trunk):
    """The far half of a trunk is foreshortened, which swings its buttons towards the left."""
    trunk = group(trunk, opacity=0.99)  # Flattened first, or its layers would show along the cut.
    far = clipped(group(trunk, transform=f"scale({_FAR_SIDE} 1)"), rect(-99, 0, 102, 600, PLUM))
    return placed(far + clipped(trunk, rect(0, 0, 99, 600, PLUM)), _BREASTBONE)


def _side(look, frame):
    """An arm and the leg below it, which swing against each other."""
    swing = -44 * math.cos(2 * math.pi * (frame + 0.5) / len(STRIDE)) - 8
    limb = arm(swing, swing + 100, "fist", reach=0.9, flipped=True)
    return (mirrored(dressed_arm(look, limb) + body.hand(limb, look.face.skin)),
            mirrored(dressed_leg(look, leg(*STRIDE[frame % len(STRIDE)]))))


def _frame(look, frame):
    near_arm, near_leg = _side(look, frame)
    far_arm, far_leg = _side(look, frame + len(STRIDE) // 2)
    bounce = BOUNCE[frame % len(BOUNCE)]
    head = Pose(nod=1 + bounce / 10, turn=-9)
    far = veiled(placed(far_arm, _FAR_ARM) + placed(far_leg, _FAR_LEG), PLUM, 0.14)
    runner = (placed(hair_behind(look, head), -8) + far + placed(near_leg, _NEAR_LEG)
              + _turned(dressed_trunk(look)) + placed(posed_head(look, head, "smile"), -8)
              + placed(near_arm, _NEAR_ARM))
    return FRAME.cut(placed(group(runner, transform=f"rotate({LEAN} 0 380)"), 0, bounce))


def bake(pack):
    for companion, look in LOOKS.items():
        pack.sheet(f"pic/task/rw_run_{companion}.plist",
                   {f"{companion}_{frame + 1}.png": _frame(look, frame)
                    for frame in range(len(STRIDE))})
