"""Eyes and brows, drawn for the right of the picture about the middle of the eye."""

from dataclasses import dataclass

from figure.ink import brush, curve, fill, inside, pen, points, ramp, shape
from kit.palette import WHITE, darker, lighter
from kit.svg import circle, ellipse

LASH = "#33182F"


@dataclass(frozen=True)
class Eyes:
    """`lid` runs from the inner corner to the outer; `under` comes back along the lower lid."""

    lid: str
    under: str
    iris: float = 4.9
    lash: float = 1.9
    flick: float = 1


@dataclass(frozen=True)
class Brows:
    """`spine` is the inner end, the arch and the tail."""

    spine: str
    width: float


ALMOND = Eyes("-9.8,1.6 -5.5,-2.8 3.5,-3.8 10.6,-0.4", "6,3.4 -2.5,3.8")
KEEN = Eyes("-10,1.6 -5.5,-2.1 4.5,-3.1 11,-1.2", "6.5,2.8 -2.5,3.4", 4.6)
BRIGHT = Eyes("-9.4,1.8 -6,-3.4 3.5,-4.4 10.4,-0.2", "6,3.6 -2.5,4", 5.1)
DROOPING = Eyes("-9.6,0.8 -5.5,-3.3 3,-3.3 10.6,1.6", "5.5,4.2 -3,3.8", 4.9)
FOX = Eyes("-10,2.4 -5.5,-1.6 4,-2.7 11,-0.8", "6,2.3 -2.5,2.7", 4.7, 1.9, 1.8)
FIERCE = Eyes("-10,2.2 -5,-1.5 5.5,-3.4 10.8,-2.2", "6.5,2.6 -2,3.3", 4.3, 2.1, 0.8)
SLEEPY = Eyes("-10,0.8 -5,-1.9 4,-1.9 10.6,1", "5.5,4.2 -3,4.1", 5, 2.1, 0.8)
FELINE = Eyes("-10,2.2 -5.5,-2.3 4,-3.7 10.8,-1.8", "6.5,2.8 -2,3.7", 4.7, 2, 1.8)
STILL = Eyes("-10,1.2 -6,-2.2 4.5,-2.6 11,-0.4", "6,3.3 -2.5,3.6", 4.8, 2.1, 1.4)

STRAIGHT = Brows("-12,-7.4 5,-10 14.5,-9", 2.7)
BOLD = Brows("-11.5,-9.6 4,-11.8 14,-9", 3.7)
WORRIED = Brows("-11.5,-10.4 3,-10.6 14,-7.4", 3)
ARCHED = Brows("-11.5,-8.6 5,-10.6 14.5,-8.4", 2.7)
HEAVY = Brows("-12.5,-6 7,-10.2 15,-8.8", 4)
MILD = Brows("-11,-10 3,-10.6 13.5,-8.2", 3)
PROUD = Brows("-12,-7.6 6,-11 15,-9.6", 2.8)
LEVEL = Brows("-12,-8 4,-9.2 14.5,-8.4", 2.5)


def _iris(size, colour, glance, side):
    """The catchlights keep to the lit side of the picture in both eyes."""
    tones = ramp((0, -5), (0, 5), (0, darker(colour, 0.8), 1), (0.5, colour, 1),
                 (1, lighter(colour, 0.4), 1))
    x = glance * side
    return (ellipse(x, -0.6, size, size * 1.12, tones, stroke=darker(colour, 0.8), stroke_width=0.8)
            + ellipse(x, -0.8, size * 0.38, size * 0.5, darker(colour, 0.9))
            + brush([(x - size * 0.7, 1.3), (x, 2.7), (x + size * 0.7, 1.3)], lighter(colour, 0.7),
                    1.6, 0.75)
            + ellipse(x + 2 * side, -0.8, 1.3, 1.1, WHITE)
            + circle(x - 2.3 * side, 1.6, 0.55, WHITE, opacity=0.9))


def _lids(eyes, mood):
    """The upper and the lower lid as the mood moves them."""
    inner, rise, top, outer = points(eyes.lid)

    def moved(point, drop):
        return point[0], 2 + (point[1] - 2) * mood.lids + drop

    return ([inner, moved(rise, mood.frown * 0.22), moved(top, -mood.frown * 0.1),
             (outer[0], outer[1] - min(mood.frown, 0) * 0.25)],
            [(x, y - mood.squint) for x, y, _ in points(eyes.under)])


def _lashes(eyes, lid):
    inner, rise, top, (x, y) = (point[:2] for point in lid)
    weight = eyes.lash
    return fill(shape([(*inner, True), rise, top, (x - 1, y, True), (x - 2.6, y + 3, True),
                       (x + eyes.flick * 0.4, y + 0.2, True), (x + eyes.flick, y - 1, True),
                       ((x + top[0]) / 2 + 1.2, (y + top[1]) / 2 - weight - 0.7),
                       (top[0] - 1, top[1] - weight), (rise[0] - 0.6, rise[1] - weight * 0.6)]),
                LASH)


def open_eye(eyes, colour, mood, side, shade, crease):
    """`shade` and `crease` are the skin's tones for the socket and the fold of the lid."""
    lid, under = _lids(eyes, mood)
    inner, rise, top, outer = (point[:2] for point in lid)
    white = shape([(*inner, True), rise, top, (*outer, True), *under])
    fold = [(inner[0] + 1, inner[1] - 3.6), (rise[0] + 1, rise[1] - eyes.lash - 1.3),
            (top[0] + 1, top[1] - eyes.lash - 1.4), (outer[0] - 0.5, outer[1] - 4.4)]
    iris = _iris(eyes.iris * (0.86 if mood.lids > 1 else 1), colour, mood.glance, side)
    return (fill(shape([inner, *fold, (outer[0] + 1.5, outer[1]), *under]), shade, 0.6)
            + fill(white, "#FFFCFA")
            + inside(white, pen(curve(lid), "#B9A3D0", 4.4, 'opacity="0.45"') + iris)
            + brush([(under[1][0] - 2, under[1][1]), (2.5, (under[0][1] + under[1][1]) / 2 + 0.6),
                     (outer[0] - 2.2, (outer[1] + 2.4 + under[0][1]) / 2)], LASH, 0.8, 0.55)
            + _lashes(eyes, lid) + brush(fold, crease, 0.7, 0.6))


def shut_eye(eyes, beaming, crease):
    corner = points(eyes.lid)[-1][1] * 0.4
    line = ([(-10, 2.6), (-4.5, -0.6), (4.5, -0.9), (11.5, 2.4 + corner)] if beaming else
            [(-10, 1.2), (-3.5, 3.8), (5, 3.5), (12, corner + 0.5)])
    return brush(line, LASH, eyes.lash + 0.3) + brush("-6,-3.6 1,-5 8,-3.8", crease, 0.7, 0.45)


def brow(brows, colour, mood):
    """A strong mood overrides the slant that the brow has at rest."""
    (x0, y0, _), (x1, y1, _), (x2, y2, _) = points(brows.spine)
    if abs(mood.frown) > 2:
        y0, y1, y2 = -9, -10, -9
    y0, y1, y2 = y0 + mood.frown - mood.lift, y1 - mood.lift, y2 - mood.frown * 0.6 - mood.lift
    half = brows.width / 2
    return fill(shape([(x0, y0 + half * 0.9, True), (x0 + 0.8, y0 - half * 0.6, True),
                       (x1, y1 - half), (x2, y2, True), (x1, y1 + half * 0.8)]), colour)
