"""Skin: neck, trunk, limbs, hands and feet, with the vest and shorts that he always wears."""

from functools import cache

from figure.face import skin_edge, skin_shade
from figure.ink import (both, brush, cel, curve, fill, folds, inside, pen, points, seam, shape, shifted,
                        symmetric)
from figure.skeleton import ARM_GIRTH, HIP, LEG_GIRTH, eased

_TRUNK = symmetric("0,84! 17,84! 17,108 21,123 40,135 66,146! 62,175 58,205 53,245 46,298 48,335! 0,335!")
_VEST = symmetric("0,176 20,168 31,148 33,131! 46,137! 48,172 59,204! 54,245 47.5,298 49,336! 0,338")
FOOT = shape("-9.5,-8! 9.5,-8! 11,8 21,22 27,31 20,35 3,34 -9,26 -11,12")

# Each gesture: its fingers from the little one to the index, and the thumb.
_GESTURES = {
    "relaxed": ("9,26 10.5,39 7,48|4,28 5,44 0,55|-2,28 -1.5,45 -6,56|-8,27 -8.5,42 -11,51",
                "-5,9 -13,22 -14.5,36"),
    "resting": ("9,26 12,37 11,46|4,28 6,42 4,53|-2,28 -1.5,43 -4,55|-8,27 -9,41 -12,51",
                "-5,9 -12,19 -15,29"),
    "flat": ("9,26 12,38 13.5,47|3.5,28 5,43 5.5,55|-2.5,28 -2,44 -2,58|-8,27 -9,42 -9.5,54",
             "-5,9 -15,19 -20,31"),
    "open": ("9,25 15,35 20,43|3.5,28 7.5,42 10,54|-2.5,28 -2,44 -1.5,58|-8,27 -11,41 -13.5,53",
             "-5,9 -17,16 -26,25"),
    "fist": ("9,24 9.5,32 8,35|3.5,26 3.5,34 3,38|-2.5,26 -2.5,35 -3,39|-8,25 -8.5,33 -8.5,37",
             "-5,9 -14,19 -12,30"),
}
_PALM = "-8.6,0! -10.5,14 -11.4,29! 0,31 12.2,27! 11.4,14 8.6,0!"


def _skin(outline, skin, details=""):
    rim = (f'<path d="{outline}{shifted(outline, 5, -1)}" fill="{skin_shade(skin)}" fill-opacity="0.6" '
           'fill-rule="evenodd"/>')
    return fill(outline, skin) + inside(outline, rim + details) + pen(outline, skin_edge(skin), 1.4)


def _finger(written, skin, width):
    return pen(curve(written), skin_edge(skin), width + 2.2) + pen(curve(written), skin, width)


@cache
def _hand(gesture, skin):
    fingers, thumb = _GESTURES[gesture]
    edge = skin_edge(skin)
    knuckles = "".join(brush([(x * 0.6, 15), (x, y - 2)], skin_shade(skin), 1.2)
                       for x, y, _ in (points(finger)[0] for finger in fingers.split("|")))
    return (_finger(thumb, skin, 6.2)
            + "".join(_finger(finger, skin, 5.1) for finger in fingers.split("|"))
            + fill(shape(_PALM), skin) + knuckles
            + seam("8.7,1 11.4,14 12.5,27|-8.7,1 -9.4,7", edge, 1.3))


def hand(arm, skin):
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
    return (on_foot(leg, _skin(FOOT, skin, toes)) + _skin(leg.tube(LEG_GIRTH, 0.05, 0.985), skin, knee)
            + on_foot(leg, ankle))


def trouser_leg(leg, girth, stop, waist=(51, 322)):
    """The outline of one leg of any trousers, with its half of the seat."""
    outer, inner = leg.edge(girth, 1, 0, stop), leg.edge(girth, -1, 0.2, stop)
    return shape([(-0.5, waist[1] + 3, True), (*waist, True), (HIP[0] + girth[0][1], 362), *outer[1:],
                  leg.at(stop + 0.008), *inner[:0:-1], (inner[0][0], inner[0][1]), (-0.5, 400, True)])


@cache
def shorts_leg(leg):
    outline = trouser_leg(leg, eased(LEG_GIRTH, 0.6), 0.29, (48.5, 328))
    return cel(outline, "#8D93B8", seam(leg.along((0.27, -30), (0.275, 0), (0.27, 30)), "#E9E6F5", 2))


@cache
def neck(skin):
    shade = skin_shade(skin)
    under_chin = fill(shape("-20,84! 20,84! 19,104! 4,119 -19,114!"), shade)
    bones = both(brush("5,145 18,141 38,142", skin_edge(skin), 1.1, 0.5)
                 + brush("13,116 9,130 4,141", shade, 1.8))
    return _skin(_TRUNK, skin, under_chin + bones)


@cache
def trunk(skin):
    ribs = folds("-40,235 -30,262 -32,290|38,250 30,285 34,320|-30,318 -5,324 20,320")
    return neck(skin) + cel(_VEST, "#FBF8F6", ribs, 7)
