"""Faces. The crown is at the origin and the chin near y = 109. All share one skull down to the
ears, so that any hair fits any face; the jaw, eyes, brows and mouth are each man's own."""

from dataclasses import dataclass, replace
from functools import cache

from figure.eyes import ALMOND, BOLD, LASH, Brows, Eyes, brow, open_eye, shut_eye
from figure.ink import both, brush, fill, inside, mirrored, pen, piece, points, seam, shape
from kit.palette import WHITE, mix
from kit.svg import circle, ellipse, group, placed, radial, rect

EAR = shape("35,60 39.5,56 43,60 42,69 38,77 33,79")
EYE_X, EYE_Y, MOUTH_Y = 18, 61, 91
FLUSH = "#F2728C"
_SKULL = "0,3 27,10 38,36 37,60"
_TEAR = piece("27,67! 29.4,73 27,75.6 24.6,73", "#CDEBFB", line=0.5)

# Jaws, from the cheek to the chin. No other lies inside the tapered one.
TAPERED = "34,75 29,88! 17,100 5.5,108 0,109"
OVAL = "34.8,76 30,89 18.5,100.5 7,107.6 0,108.8"
CHISELLED = "34.6,75 31,88.5! 18,101 6.5,109! 0,109.8"
SQUARE = "35.4,75 32.4,89! 20,101 9,108.4! 0,109.4"
STURDY = "35.4,76 32.4,87 27.5,94 9,107.4 0,109"
LONG = "34.2,77 30,90 18,102.5 7,109.6 0,110.8"


@dataclass(frozen=True)
class Face:
    """`mouths` names his own mouth at rest, smiling and laughing."""

    skin: str
    iris: str
    brow: str
    jaw: str = OVAL
    eyes: Eyes = ALMOND
    brows: Brows = BOLD
    mouths: tuple = ("soft", "smile", "laugh")
    marks: str = ""


@dataclass(frozen=True)
class Mood:
    """`lids` scales the eyes, with 0 for shut; `squint` lifts the lower lids and `frown` lowers the
    inner ends of the brows. `mouth` is a name, or an index into the face's own."""

    mouth: int | str = 0
    lids: float = 1
    squint: float = 0
    frown: float = 0
    lift: float = 0
    blush: float = 0.12
    glance: float = 0
    beaming: bool = False
    tearful: bool = False


MOODS = {
    "calm": Mood(),
    "smile": Mood(1, 0.97, 0.9, -1.4, 0.8, 0.3),
    "laugh": Mood(2, 0, 0, -1.9, 1.6, 0.55, beaming=True),
    "shy": Mood("waver", 0.86, 0.4, -2.6, 0.5, 1, glance=3),
    "surprised": Mood("gasp", 1.25, -0.5, -1.5, 3.6),
    "sad": Mood("down", 0.8, 0.3, -4.2, 0, 0.3, glance=-1, tearful=True),
    "downcast": Mood("down", 0.72, 0, -4.2, 0, 0.2, glance=-1.6),
    "cross": Mood("pout", 0.84, 0.6, 4.4, -0.6),
    "smirk": Mood("smirk", 0.82, 0.9, 0.4, 0.8, glance=-1.8),
    "blink": Mood(1, 0, 0, -1.4, 0.4, 0.3),
    "asleep": Mood("faint", 0, 0, -1.5, 0, 0.35),
}

# Mouths are drawn about their own middle. An open one has its outline and the depth of its teeth.
_CLOSED_MOUTHS = {
    "level": "-7,0 -2,0.3 2,0.3 7,-0.2",
    "faint": "-7,-0.8 -2.5,0.6 2.5,0.6 7,-0.9",
    "wry": "-8,0.2 -2,0.7 4,0.3 9,-1.6",
    "soft": "-8,-1.4 -3,0.8 3,0.8 8,-1.5",
    "smile": "-10,-2.6 -4,1.2 4,1.2 10,-2.8",
    "sly": "-10.5,-3 -4.5,0.6 3,1.2 10.5,-3.6",
    "smirk": "-7.5,0 -1,1.1 5.5,-0.1 10,-3.4",
    "waver": "-6,0.8 -2,-0.2 2,0.9 6,0",
    "down": "-7,2.2 -2.5,-0.1 2.5,-0.1 7,2.4",
    "pout": "-7.5,2.2 -1,-0.4 4,0 7.5,1.8",
}
_OPEN_MOUTHS = {
    "laugh": ("-10,-3! 0,-1.8 10,-3! 6.2,4.6 0,7.4 -6.2,4.6", 0.8),
    "guffaw": ("-12,-4! 0,-2.6 12,-4.2! 8,5 0,8.8 -8,5", 0.6),
    "chuckle": ("-8.5,-2.2! 0,-1 8.5,-2.4! 4.6,3 0,4.4 -4.6,3", 1),
    "grin": ("-11.5,-3.4! 0,-1.4 11.5,-3.6! 6.4,2.6 0,4.2 -6.4,2.6", 5),
    "crooked": ("-9,-0.8! 1,-0.8 11.5,-4! 7.5,2 1,3.9 -4.5,2.8", 5),
    "gasp": ("0,-2 3.8,0.6 3,5.4 -3,5.4 -3.8,0.6", -0.6),
}


def skin_shade(skin):
    return mix(skin, "#CF6470", 0.3)


def skin_edge(skin):
    return mix(skin, "#642B45", 0.8)


def outline(jaw, turn=0):
    """When the head turns, the chin goes with the features and the far cheek falls away."""
    half = points(f"{_SKULL} {jaw}")
    ring = half + [(-x, y, corner) for x, y, corner in reversed(half) if x]
    return shape([(x + turn * max(0, y - 60) / 48 * (1 - abs(x) / 60), y, corner)
                  for x, y, corner in ring])


def _mouth(name, skin):
    edge, lip = mix(skin_edge(skin), "#8E3048", 0.2), mix(skin, "#E26F7E", 0.4)
    if name in _CLOSED_MOUTHS:
        line = [(x * 1.12, y) for x, y, _ in points(_CLOSED_MOUTHS[name])]
        return (ellipse(0, 2.2, 7, 3, radial((lip, 0.4), (lip, 0))) + brush(line, edge, 1.25)
                + brush("-3,5.4 0,5.9 3,5.4", skin_shade(skin), 1.4))
    written, teeth = _OPEN_MOUTHS[name]
    opening = shape(written)
    return (fill(opening, "#A23E56")
            + inside(opening, ellipse(0, 7.4, 7, 4.8, "#F4939C")
                     + rect(-13, -6, 26, 6 + teeth, WHITE))
            + pen(opening, edge, 0.9))


def _nose(skin):
    shade, edge = skin_shade(skin), skin_edge(skin)
    return (fill(shape("-7,54! -2.6,60 -1.2,71 -0.4,77! 2.4,80.6! -0.6,82! -4,78.4! -3.2,67"),
                 shade, 0.7)
            + brush("-2.2,71.5 -3.3,77.8 -0.4,80.6", edge, 0.9, 0.7)
            + brush("1.2,80.4 3.2,79.5", edge, 0.8, 0.55)
            + brush("0.9,68 1.2,74 1,77.5", WHITE, 1.4, 0.6))


def _cheek(strength):
    glow = ellipse(21, 74.5, 14, 8, radial((FLUSH, strength * 0.75), (FLUSH, 0)))
    hatching = brush("16,77 18.5,72|20,77 22.5,72|24,77 26.5,72", FLUSH, 0.9)
    return glow + (hatching if strength > 0.5 else "")


def _pair(draw, turn):
    """`draw(side)` at each eye; the farther one is foreshortened."""
    def at(side):
        width = 1 - max(0, turn * side) * 0.028
        return group(draw(side), transform=f"translate({turn * side + EYE_X * width:.2f} {EYE_Y}) "
                                           f"scale({width:.3f} 1)")
    return at(1) + mirrored(at(-1))


def draw_brows(face, mood_name, turn=0):
    return _pair(lambda side: brow(face.brows, face.brow, MOODS[mood_name]), turn)


def _ears(skin, turn):
    edge = skin_edge(skin)
    ear = (fill(EAR, mix(skin, FLUSH, 0.14)) + pen(EAR, edge, 1.1)
           + brush("37.5,63 40.2,60.5 40,67 37,73", edge, 1, 0.55))
    return placed(ear, -max(turn, 0) * 0.7) + mirrored(placed(ear, min(turn, 0) * 0.7))


@cache
def draw_face(face, mood_name="calm", turn=0):
    """A bald head. `turn` is how far to the right the features move, up to about 10."""
    mood, skin = MOODS[mood_name], face.skin
    shade, edge, contour = skin_shade(skin), skin_edge(skin), outline(face.jaw, turn)
    gazing = replace(mood, glance=mood.glance or -turn * 0.25)  # His eyes stay on the player.

    def eye(side):
        if mood.lids:
            return open_eye(face.eyes, face.iris, gazing, side, shade, edge)
        return shut_eye(face.eyes, mood.beaming, edge)

    mouth = mood.mouth if isinstance(mood.mouth, str) else face.mouths[mood.mouth]
    modelling = (fill(shape("-40,30! -34.5,50 -32,72 -23,89 -3,110! -40,110!"), shade, 0.4)
                 + placed(both(_cheek(mood.blush)), turn))
    width = 1 - abs(turn) * 0.014
    marks = group(face.marks + _TEAR * mood.tearful,
                  transform=f"translate({turn * 1.2:.2f}) scale({width:.3f} 1)")
    return (_ears(skin, turn) + fill(contour, skin) + inside(contour, modelling)
            + pen(contour, edge, 1.15) + _pair(eye, turn) + draw_brows(face, mood_name, turn)
            + placed(_nose(skin), turn * 1.35, flip=turn > 0)
            + placed(_mouth(mouth, skin), turn * 1.1, MOUTH_Y) + marks)


def glasses(lens_outline, colour):
    glint = inside(lens_outline, seam("33,62 23,76|36,64 28,76", WHITE, 1.4))
    rim = (fill(lens_outline, WHITE, 0.08) + group(glint, opacity=0.5)
           + pen(lens_outline, colour, 0.95) + seam("33,60 38,58.5", colour, 1.1))
    return both(rim) + seam("-5,61.5 0,60 5,61.5", colour, 1)


SQUARE_GLASSES = glasses(shape("5,59 8.5,55.4 29,55 32.6,58.5 31,66.5 27,68.8 11,68.8 6.5,66"),
                         "#7C82A0")
ROUND_GLASSES = glasses(shape("5,63.5 9,54.6 19,51.6 29,54.6 33,63.5 29,72.6 19,76 9,72.6"),
                        "#A87C45")
FRECKLES = both(group(*(circle(x, y, 0.55, "#C9835F") for x, y in
                        ((10, 73), (14.5, 75.5), (17, 72.5), (21, 75.5), (24, 73))), opacity=0.7))
MOLE = circle(26, 70.5, 0.8, LASH)
NICKED_BROW = brush("28,45 25.6,51 24.4,56", "#E3A197", 1.7)
