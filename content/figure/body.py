"""Skin: neck, trunk, limbs, hands and feet, with the vest and shorts that he always wears."""

from functools import cache

from figure.face import FLUSH, skin_edge, skin_shade
from figure.ink import (both, brush, cel, fill, folds, inside, pen, points, ramp, rim, seam,
                        shape, symmetric)
from figure.skeleton import ARM_GIRTH, HIP, LEG_GIRTH, Limb, eased
from kit.palette import mix

_TRUNK = symmetric("0,84! 18,84! 18,108 20.5,123 38,136 58,149! 56,177 54,205 "
                   "50,245 45,298 48,335! 0,335!")
_VEST = symmetric("0,176 20,168 31,148 32,131! 43,138! 44,172 55,204! 51,245 "
                  "46.5,298 49,336! 0,338")
FOOT = shape("-9.5,-8! 9.5,-8! 11,8 21,22 27,31 20,35 3,34 -9,26 -11,12")

# Each gesture: its fingers from the farthest to the nearest, and the thumb.
_GESTURES = {
    "relaxed": ("7,25 5,38 -2,43|4,27 2,43 -6,49|0,28 -1.5,45 -9,52|-5,27 -7,42 -12.5,49",
                "-2,7 -10,20 -13.5,34"),
    "resting": ("7.6,25 8,37 4.5,46|3.4,27 3,43 -1.5,53|-1.2,28 -2,45 -7,56|-6,27 -8,42 -13,52",
                "-2,7 -10,19 -13,32"),
    "flat": ("7.6,25 10,37 10,47|3.2,27 4,43 3,55|-1.4,28 -1,45 -2,58|-6.2,27 -7,43 -8,55",
             "-2,7 -12,19 -16,34"),
    "open": ("7.6,24 12.5,35 15,45|3.4,27 6,42 6.5,54|-1.4,28 -1,45 -1.5,58|-6.2,27 -8.5,42 -10,54",
             "-2,7 -14,18 -22,31"),
    "pensive": ("8,24 9,32 6,36|3.5,26 5,38 6,43|-1.5,27 -0.5,42 2.5,50|-6.5,27 -7,43 -3,53",
                "-2,7 -13,22 -16,37"),
    "fist": ("8,23 8.5,31 7.5,34|3.5,25 3.5,33 3,37|-1.5,25 -1.5,34 -2,38|-6.5,24 -7,32 -7,36",
             "-2,7 -12,19 -11,31"),
}
_PALM = shape("-7.4,0! -8.4,14 -9,28! 0,30 10.4,26! 9.8,14 7.4,0!")


def _skin(outline, skin, details=""):
    return (fill(outline, skin) + inside(outline, rim(outline, 5, skin_shade(skin), 0.6) + details)
            + pen(outline, skin_edge(skin), 1.3))


def _finger(written, width):
    root, joint, tip = (point[:2] for point in points(written))
    return Limb(root, joint, tip, span=(0, 1)).tube(
        ((0, width * 0.56), (0.5, width * 0.48), (1, width * 0.36)))


@cache
def _hand(gesture, skin):
    """One firm line goes round the whole hand, and finer ones part the fingers."""
    if gesture not in _GESTURES:
        return ""
    written, thumb = _GESTURES[gesture]
    digits = [_finger(thumb, 9)] + [_finger(one, 5.8) for one in written.split("|")]
    edge, shade = skin_edge(skin), skin_shade(skin)
    tones = ramp((0, 20), (0, 58), (0, skin, 1), (1, mix(skin, FLUSH, 0.16), 1))
    parting = ramp((0, 26), (0, 40), (0, edge, 0), (1, edge, 0.8))
    return (pen("".join(digits), edge, 2.2) + seam("7.5,1 9.9,14 10.4,26|-7.5,1 -7.8,8", edge, 2.2)
            + fill(_PALM, skin)
            + "".join(fill(one, tones) + pen(one, parting, 0.7) for one in digits)
            + brush("-7,17 -8.4,24 -9,31", edge, 0.9, 0.8)
            + brush("7,2 8,16 7.6,28", shade, 3.4, 0.6)
            + brush("-2,14 -3,25|2.6,14 3,25", shade, 0.9))


def hand(arm, skin):
    """A hand with no gesture of its own is tucked out of sight."""
    return arm.carry(_hand(arm.tip, skin), 1, arm.twist, arm.flipped)


@cache
def bare_arm(arm, skin):
    elbow = brush(arm.along((0.47, -9), (0.5, -3), (0.54, 1)), skin_shade(skin), 2)
    return _skin(arm.tube(ARM_GIRTH, 0, 1.02), skin, elbow)


def on_foot(leg, body):
    return leg.carry(body, 1, leg.twist, leg.flipped)


@cache
def bare_leg(leg, skin):
    knee = brush(leg.along((0.48, -7), (0.515, -3), (0.52, 5)), skin_shade(skin), 2.6)
    toes = brush("8,28 10,34|13,27 15.5,34|17.5,26 20.5,33", skin_edge(skin), 0.9)
    ankle = fill(shape("-8.6,-9! 8.6,-9! 8.6,0! -8.6,0!"), skin)
    return (on_foot(leg, _skin(FOOT, skin, toes))
            + _skin(leg.tube(LEG_GIRTH, 0.22, 0.985), skin, knee) + on_foot(leg, ankle))


def trouser_leg(leg, girth, stop, waist=(51, 322)):
    """The outline of one leg of any trousers, with its half of the seat."""
    outer, inner = leg.edge(girth, 1, 0, stop), leg.edge(girth, -1, 0.2, stop)
    crosses_over = inner[0][0] < -6
    fork = leg.at(0.02, -girth[0][1]) if crosses_over else (-0.5, 400, True)
    return shape([(-0.5, waist[1] + 3, True), (*waist, True), (HIP[0] + girth[0][1], 362),
                  *outer[1:], leg.at(stop + 0.008), *inner[:0:-1], inner[0][:2], fork])


@cache
def shorts_leg(leg):
    outline = trouser_leg(leg, eased(LEG_GIRTH, 0.6), 0.29, (48.5, 328))
    return cel(outline, "#8D93B8",
               seam(leg.along((0.27, -30), (0.275, 0), (0.27, 30)), "#E9E6F5", 2))


@cache
def neck(skin):
    shade = skin_shade(skin)
    under_chin = fill(shape("-20,84! 20,84! 19,104! 4,119 -19,114!"), shade)
    bones = both(brush("5,145 18,141 38,142", skin_edge(skin), 1.1, 0.5)
                 + brush("13,116 9,130 4,141", shade, 1.8))
    return _skin(_TRUNK, skin,
                 under_chin + bones + brush("-3,121 0,123.5 3,121", skin_edge(skin), 0.9, 0.45))


@cache
def trunk(skin):
    ribs = folds("-40,235 -30,262 -32,290|38,250 30,285 34,320|-30,318 -5,324 20,320")
    return neck(skin) + cel(_VEST, "#FBF8F6", ribs, 7)
