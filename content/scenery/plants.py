"""Leaves, flowers, pot plants and trees."""

from kit.palette import GOLD, darker, lighter
from kit.svg import circle, ellipse, path, placed, stroke
from scenery.paint import (CLAY, LEAF, PASTELS, WALNUT, around, box, cycle, disc, oval, scattered,
                           shadow, shape, spread)


def leaf(length, colour=LEAF, plump=0.3):
    side = length * plump
    return (shape(f"M0 0Q{-side:.0f} {-length * 0.55:.0f} 0 {-length}"
                  f"Q{side:.0f} {-length * 0.55:.0f} 0 0Z", colour)
            + stroke(f"M0 0V{-length * 0.8:.0f}", lighter(colour, 0.4), 1.5))


def pot(colour=CLAY):
    return (shadow(70) + shape("M-36-62H36L27-4Q26 0 20 0H-20Q-26 0-27-4Z", colour)
            + box(0, -72, 82, 16, colour))


def broadleaf(pot_colour=CLAY):
    stems = ((-42, 70), (40, 80), (-20, 130), (20, 120), (0, 165), (-8, 60))
    return "".join(
        placed(stroke(f"M0 0V{-length}", darker(LEAF), 4)
               + placed(leaf(100, darker(LEAF, 0.1 * (i % 3)), 0.55), 0, 8 - length,
                        angle=angle * 0.5), 0, -62, angle=angle * 0.75)
        for i, (angle, length) in enumerate(stems)) + pot(pot_colour)


def _frond(colour):
    leaflets = "".join(
        ellipse(side * (17 - i * 1.5) + i * i * 0.35, -30 - i * 14, 19 - i * 1.7, 6, colour)
        for i in range(10) for side in (-1, 1))
    return leaflets + stroke("M0 0Q0-90 30-162", darker(colour), 2)


def fern(colour=LEAF):
    return "".join(placed(placed(_frond(darker(colour, 0.3 - angle / 240)), angle=angle), flip=flip)
                   for angle in (2, 24, 46, 66) for flip in (False, True))


def potted_fern(pot_colour=CLAY):
    return placed(fern(), 0, -60, 0.8) + pot(pot_colour)


def vine(length, colour=LEAF):
    return stroke(f"M0 0V{length}", darker(colour), 2) + "".join(
        placed(leaf(26, darker(colour, 0.1 * (i % 3)), 0.55), 0, y, angle=125 if i % 2 else -125)
        for i, y in enumerate(range(0, length, 15)))


def hanging_pot(drop, colour=CLAY):
    cords = stroke(f"M0 0V{drop - 80}L-38 {drop}M0 {drop - 80}L38 {drop}", WALNUT, 2)
    crown = "".join(placed(leaf(48, plump=0.45), angle=angle) for angle in spread(-75, 75, 6))
    trails = placed(vine(120), -34) + placed(vine(75), 8, 10) + placed(vine(150), 36)
    return cords + placed(crown + shape("M-42 0H42Q40 48 0 48T-42 0Z", colour) + trails, 0, drop)


def blossom(colour, size=10):
    return around(circle(0, -size * 0.6, size * 0.48, colour), 5) + circle(0, 0, size * 0.3, GOLD)


def sunflower():
    return around(placed(oval(0, 0, 7, 15, GOLD), 0, -25), 12) + disc(0, 0, 16, WALNUT)


def bouquet(bloom, vase_colour):
    heads = ((-42, -140), (40, -150), (-4, -190), (4, -122))
    stems = "".join(stroke(f"M0-60Q0-100 {x} {y}", darker(LEAF), 3) for x, y in heads)
    leaves = "".join(placed(leaf(56), 0, -66, angle=angle) for angle in (-58, 58))
    return (stems + leaves + "".join(placed(bloom, x, y) for x, y in heads)
            + shape("M-15-74H15Q10-58 24-38Q34-12 16 0H-16Q-34-12-24-38Q-10-58-15-74Z",
                    vase_colour))


def cactus():
    return (shape("M-15-66V-104Q-46-102-46-132V-146a10 10 0 0 1 20 0V-134Q-26-124-15-124V-172"
                  "a15 15 0 0 1 30 0V-112Q26-112 26-122V-132a10 10 0 0 1 20 0V-120Q46-92 15-92"
                  "V-66Z", LEAF)
            + stroke("M-5-170V-76M6-170V-76", lighter(LEAF, 0.5), 2, stroke_dasharray="2 9")
            + placed(blossom(PASTELS[0], 15), 6, -188) + pot())


def foliage(colour, seed=1):
    """A round mass of leaves about 260 wide, lit from the upper left."""
    lobes = ((-80, 20, 56), (80, 22, 56), (0, 26, 66), (-48, -34, 60), (46, -38, 62), (0, -66, 52))
    return ("".join(circle(x, y, r, darker(colour, 0.2)) for x, y, r in lobes)
            + "".join(circle(x - 6, y - 11, r * 0.86, colour) for x, y, r in lobes)
            + "".join(circle(x - 14, y - 20, r * 0.55, lighter(colour, 0.16))
                      for x, y, r in lobes[3:])
            + scattered(lambda dice: placed(ellipse(0, 0, 8, 4, lighter(colour, 0.36)),
                                            angle=dice.uniform(-60, 20)),
                        22, (-95, -75, 90, 45), seed))


def bush(colour=LEAF, flowers=PASTELS[:1], seed=1):
    blooms = scattered(lambda dice: blossom(dice.choice(flowers), dice.uniform(9, 14)),
                       16, (-100, -70, 100, 50), seed)
    return shadow(230) + placed(foliage(colour, seed) + blooms, 0, -62, 0.8)


def tree(colour=LEAF):
    trunk = path("M-30 0Q-12-40-16-200L-70-300-56-308-4-240 30-330 46-324 16-200Q12-40 32 0Z",
                 WALNUT)
    crowns = ((-85, -350, 0.9), (88, -362, 0.9), (0, -440, 1.15))
    return shadow(240) + trunk + "".join(placed(foliage(colour, i), *crown)
                                         for i, crown in enumerate(crowns))


def tulips(count):
    return "".join(
        placed(stroke("M0 0V-52", darker(LEAF), 3) + placed(leaf(40), angle=24)
               + shape("M-11-72L-5-65 0-74 5-65 11-72Q14-48 0-48T-11-72Z", cycle(PASTELS, i * 5)),
               (i - count / 2) * 27, i % 2 * 14, angle=i % 3 * 6 - 6) for i in range(count))
