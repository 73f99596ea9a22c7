"""Each companion's run to work, leftwards, in eight frames."""

import math

from figure.canvases import Canvas
from figure.draw import figure
from figure.looks import LOOKS
from figure.skeleton import Pose, arm, leg
from kit.svg import group, placed

FRAME = Canvas(40, 372, 360, 450, 0.54)
LEAN = -9

# Degrees ahead of straight down for (thigh, shin) through one stride; the other leg is half behind.
STRIDE = ((38, 22), (22, 2), (-2, -22), (-26, -44), (-28, -92), (2, -84), (36, -44), (52, -4))
BOUNCE = (0, 10, 2, -14)


def _pose(frame):
    """A left limb's angles already point the way that he runs; a right limb's are turned round."""
    thigh, shin = STRIDE[frame]
    other_thigh, other_shin = STRIDE[(frame + len(STRIDE) // 2) % len(STRIDE)]
    swing = 36 * math.cos(2 * math.pi * (frame + 0.5) / len(STRIDE))
    return Pose(arm(14 - swing * 0.4, 138 - swing * 0.6, "fist", reach=0.8),
                arm(20 - swing * 0.7, -84 - swing * 0.8, "fist", reach=0.8),
                leg(thigh, shin), leg(-other_thigh, -other_shin, flipped=True),
                nod=4, turn=-5)


def _frame(look, frame):
    runner = group(figure(look, _pose(frame), "smile"), transform=f"rotate({LEAN} 0 380)")
    return FRAME.cut(placed(runner, 0, BOUNCE[frame % len(BOUNCE)]))


def bake(pack):
    for companion, look in LOOKS.items():
        pack.sheet(f"pic/task/rw_run_{companion}.plist",
                   {f"{companion}_{frame + 1}.png": _frame(look, frame)
                    for frame in range(len(STRIDE))})
