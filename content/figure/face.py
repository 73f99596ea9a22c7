"""Faces. The crown is at the origin and the chin at y = 108; all share one outline, so that any
hair fits any face."""

from dataclasses import dataclass
from functools import cache

from figure.ink import (both, brush, curve, fill, inside, mirrored, pen, piece, ramp, seam, shape,
                        symmetric)
from kit.palette import WHITE, darker, lighter, mix
from kit.svg import circle, ellipse, group, placed, radial, rect

OUTLINE = symmetric("0,0 27,9 38,36 37,60 34.5,77 30.5,88 20,98.5 8.5,106.8 0,108.2")
EAR = shape("36,60 41,55.5 44.5,60 43,70 39,78 34,79")
EYE_X, EYE_Y = 18.2, 60
LASH = "#33182F"
FLUSH = "#F2728C"
_TEAR = piece("26,64! 28.4,70 26,72.6 23.6,70", "#CDEBFB", line=0.5)


@dataclass(frozen=True)
class Face:
    """`eye_height` is 1 for an ordinary eye; `eye_slant` lifts its outer corner."""

    skin: str
    iris: str
    brow: str
    eye_height: float = 1
    eye_slant: float = 1
    brow_slant: float = 0
    brow_width: float = 2.5
    lips: str = "level"
    marks: str = ""


@dataclass(frozen=True)
class Mood:
    """`lids` scales the eyes, with 0 for shut; `frown` lowers the inner ends of the brows."""

    mouth: str = ""
    lids: float = 1
    frown: float = 0
    lift: float = 0
    blush: float = 0.14
    glance: float = 0
    beaming: bool = False
    tearful: bool = False


MOODS = {
    "calm": Mood(),
    "smile": Mood("smile", 0.94, -0.8, 1, 0.26),
    "laugh": Mood("laugh", 0, -1.2, 2, 0.45, beaming=True),
    "shy": Mood("waver", 0.86, -3, 0.5, 0.85, glance=2.8),
    "surprised": Mood("gasp", 1.25, -1.5, 4),
    "sad": Mood("down", 0.72, -5.2, 0, 0.2, glance=-1, tearful=True),
    "downcast": Mood("down", 0.72, -5.2, 0, 0.2, glance=-1),
    "cross": Mood("pout", 0.76, 4.8, -1.2, 0.14),
    "smirk": Mood("smirk", 0.78, 1, 0.8, glance=-1.8),
    "blink": Mood("smile", 0),
    "asleep": Mood("level", 0, -1.5, 0, 0.35),
}


def skin_shade(skin):
    return mix(skin, "#C4626E", 0.3)


def skin_edge(skin):
    return mix(skin, "#642B45", 0.8)


def _iris(face, mood, side):
    x, size = 0.3 + mood.glance * side, 4.1 if mood.lids > 1.1 else 4.7
    tones = ramp((0, -6), (0, 5), (0, darker(face.iris, 0.75), 1), (0.55, face.iris, 1),
                 (1, lighter(face.iris, 0.55), 1))
    return (ellipse(x, -0.6, size, size * 1.14, tones, stroke=darker(face.iris, 0.8),
                    stroke_width=0.7)
            + ellipse(x, -0.9, 1.8, 2.5, LASH)
            + brush([(x - 3.2, 2), (x, 3.5), (x + 3.2, 2)], lighter(face.iris, 0.7), 1.3, 0.8)
            + circle(x - 1.9 * side, -1.8, 1.3, WHITE) + circle(x + 2.4 * side, 1.7, 0.7, WHITE))


def _open_eye(face, mood, side):
    top, outer = -5.1 * face.eye_height * mood.lids, -face.eye_slant
    inner_top = top * 0.78 + max(mood.frown, 0) * 0.35 + face.eye_slant * 0.2
    low = 2.7 + 1.3 * face.eye_height
    lid = [(-9.6, 1.8, True), (-5, inner_top), (2.5, top + outer * 0.15), (10.6, outer, True)]
    white = shape(lid + [(6.6, low - 1 + outer * 0.3), (-1.5, low)])
    lash = shape(lid
                 + [(8.8, outer + 2.8, True), (12.4, outer - 0.6, True),
                    (8.6, top * 0.62 + outer * 0.6 - 1.7), (2, top - 1.8), (-5.6, inner_top - 1.2)])
    return (fill(shape([(-8, 0), (-4, top - 3), (5, top - 3.8), (12, outer - 2), (2, 0)]),
                 skin_shade(face.skin), 0.55)
            + fill(white, "#FFFCFA")
            + inside(white,
                     _iris(face, mood, side) + pen(curve(lid), "#5A3A72", 4, 'opacity="0.25"'))
            + fill(lash, LASH)
            + brush([(-3, low + 0.2), (3.5, low), (8.8, 2.6 + outer * 0.5)], LASH, 1, 0.75)
            + brush([(-7.5, inner_top - 1.6), (0, top - 4), (9, top - 1.6 + outer * 0.5)],
                    skin_edge(face.skin), 0.8, 0.7))


def _eye(face, mood, side):
    if mood.lids:
        return _open_eye(face, mood, side)
    line = "-9.5,2.5 -4,-1.8 4,-2.2 12,2" if mood.beaming else "-9.5,1 -3,3.6 5,3.4 12.5,-0.5"
    return brush(line, LASH, 2.2) + brush("-6,-4.5 1,-6 8,-4.5", skin_edge(face.skin), 0.7, 0.5)


def _brow(face, mood):
    tilt, y = mood.frown + face.brow_slant * (abs(mood.frown) < 2), -11 - mood.lift
    half = face.brow_width * 0.56
    return fill(shape([(-11.5, y + 1 + tilt + half, True), (-11, y + 0.6 + tilt - half * 0.7, True),
                       (4, y - 1.4 - half - tilt * 0.1), (14, y + 1 - tilt * 0.55, True),
                       (4, y - 1.4 + half - tilt * 0.1)]), face.brow)


_CLOSED_MOUTHS = {
    "level": "-7.5,91.2 -2,91 2,91.2 7.5,90.8",
    "soft": "-8.5,89.6 -3,91.4 3,91.4 8.5,89.4",
    "smile": "-10.5,88 -4,91.8 4,91.8 10.5,87.8",
    "smirk": "-7.5,91 -1,91.8 5.5,90.6 10,87.4",
    "waver": "-6.5,91.4 -2,90.6 2,91.8 6.5,90.6",
    "down": "-7,92.8 -2.5,90.8 2.5,90.8 7,93",
    "pout": "-7.5,92.6 -1,90.4 4,90.8 7.5,92",
}
_OPEN_MOUTHS = {
    "laugh": "-10.5,87! 0,88.2 10.5,87! 6.5,95.5 0,98.5 -6.5,95.5",
    "grin": "-11,87.4! 0,89 11,87.2! 6,93.6 0,95 -6,93.6",
    "gasp": "0,88 4,91 3,96 -3,96 -4,91",
}


def _mouth(name, skin):
    if name in _CLOSED_MOUTHS:
        return (brush("-5.5,92.5 0,94 5.5,92.5", FLUSH, 2.6, 0.16)
                + brush(_CLOSED_MOUTHS[name], skin_edge(skin), 1.4)
                + brush("-3,96.6 0,97.1 3,96.6", skin_shade(skin), 1.6))
    outline = shape(_OPEN_MOUTHS[name])
    teeth = rect(-12, 85, 24, 7.6 if name == "grin" else 5.8, WHITE)
    return (fill(outline, "#93374F")
            + inside(outline, ellipse(0, 98.5, 6.5, 4.6, "#F08C98") + teeth)
            + pen(outline, skin_edge(skin), 1))


def _nose(skin):
    return (fill(shape("-6,53! -2.6,60 -1.6,72 -0.6,80.5! -4.8,77.6! -3.6,66"), skin_shade(skin),
                 0.75)
            + brush("-2.6,68 -4.2,77.6 -0.5,80.8", skin_edge(skin), 0.9, 0.75)
            + brush("1.4,80.6 3.8,79.6", skin_edge(skin), 0.9, 0.7)
            + ellipse(0.8, 76, 0.9, 1.8, WHITE, opacity=0.6))


def _cheek(strength):
    glow = ellipse(22, 75, 13, 7.5, radial((FLUSH, strength * 0.8), (FLUSH, 0)))
    hatching = brush("17,77.5 19.5,72.5|21,77.5 23.5,72.5|25,77.5 27.5,72.5", FLUSH, 0.9)
    return glow + (hatching if strength > 0.4 else "")


@cache
def draw_face(face, mood_name="calm", turn=0):
    """A bald head. `turn` moves the features sideways, for a head that is turned a little."""
    mood, edge = MOODS[mood_name], skin_edge(face.skin)
    ear = (fill(EAR, mix(face.skin, FLUSH, 0.14)) + pen(EAR, edge, 1.2)
           + brush("38.5,63 41.5,60.5 41,67 38,73", edge, 1, 0.55))
    right, left = (placed(_eye(face, mood, side) + _brow(face, mood), EYE_X, EYE_Y)
                   for side in (1, -1))
    features = (both(_cheek(mood.blush)) + right + mirrored(left) + _nose(face.skin)
                + _mouth(mood.mouth or face.lips, face.skin) + _TEAR * mood.tearful)
    jaw_shade = fill(shape("-40,30! -34.5,50 -32.5,72 -26,88 -8,108! -40,108!"),
                     skin_shade(face.skin), 0.45)
    return (both(ear) + fill(OUTLINE, face.skin) + inside(OUTLINE, jaw_shade)
            + pen(OUTLINE, edge, 1.3) + placed(features + face.marks, turn))


def glasses(lens_outline, colour):
    rim = (fill(lens_outline, WHITE, 0.07) + pen(lens_outline, colour, 1.1)
           + seam("32,59 38.5,57", colour, 1.2))
    return both(rim) + seam("-5.5,60 0,58.4 5.5,60", colour, 1.1)


SQUARE_GLASSES = glasses(shape("5.5,57 9,52.6 29,52.2 32.6,56.5 30.5,67 26,69.4 11,69.4 7,66"),
                         "#77809C")
ROUND_GLASSES = glasses(shape("5.5,62 19,49.5 32.5,62 19,74.5"), "#8A6238")
FRECKLES = both(group(*(circle(x, y, 0.65, "#C9835F") for x, y in
                        ((13, 73), (17, 75.5), (20.5, 72.5), (24, 75.5), (27, 72.8))), opacity=0.8))
MOLE = circle(25.5, 71, 0.95, LASH)
NICKED_BROW = (brush("27.5,42 25,49 23.5,55", "#D98C85", 1.8)
               + circle(-40.5, 75, 2, "#DADCE6", line=0.7))
