"""Furniture, each piece standing on its origin."""

from random import Random

from kit.palette import PLUM, WHITE, darker, lighter, mix
from kit.svg import circle, gradient, path, placed, rect, stroke
from scenery.paint import (BRASS, CREAM, PASTELS, STEEL, WALNUT, WOOD, arch, box, cycle, disc, glow,
                           oval, paired, repeated, shadow, shape, slab, spread)

_BINDINGS = ("#C96F7B", "#6F8FC0", "#E2BC72", "#6FAE9A", "#A287C4", "#F0DFC8", "#D9906B")


def books(width, seed=1):
    dice = Random(seed)
    row, x = "", -width / 2
    while x < width / 2 - 20:
        thick, tall = dice.randint(12, 21), dice.randint(48, 72)
        if dice.random() > 0.07:
            row += (rect(x, -tall, thick - 1, tall, dice.choice(_BINDINGS), 2)
                    + rect(x + 2, 9 - tall, thick - 5, 4, CREAM, opacity=0.7)
                    + rect(x + 2, -13, thick - 5, 2, CREAM, opacity=0.5))
        x += thick
    return row


def book_pile(count=4):
    return "".join(box(i * 7 % 11 - 5, -17 * (i + 1), 84 - i * 5, 17, cycle(_BINDINGS, i), 3)
                   + slab(i * 7 % 11, -17 * i - 12, 66 - i * 5, 7, CREAM) for i in range(count))


def bookcase(width, shelves, colour=WALNUT, seed=1):
    height = shelves * 96 + 30
    rows = "".join(slab(0, -110 - i * 96, width - 24, 84,
                        gradient(darker(colour, 0.62), darker(colour, 0.3)))
                   + placed(books(width - 28, seed * 10 + i), 0, -26 - i * 96)
                   for i in range(shelves))
    return (shadow(width) + box(0, -height, width, height, colour) + rows
            + box(0, -height - 12, width + 18, 16, colour))


def shelf(width, things, colour=WOOD):
    return (slab(0, 10, width - 10, 22, gradient((PLUM, 0.22), (PLUM, 0)))
            + paired(shape(f"M{width / 2 - 30} 10h12v30Z", colour)) + box(0, 0, width, 11, colour)
            + things)


def cushion(colour):
    return shape("M-36-68Q0-60 36-68Q30-34 36 0Q0-7-36 0Q-30-34-36-68Z", colour) + circle(
        0, -34, 4, darker(colour))


def sofa(colour, seats=2, cushions=PASTELS[:2]):
    width = seats * 130
    places = spread(65 - width / 2, width / 2 - 65, seats)
    back = box(0, -206, 134, 130, darker(colour, 0.06), 32) + "".join(
        circle(x, y, 3, darker(colour, 0.35)) for x in (-28, 28) for y in (-172, -138))
    side = box(width / 2, -24, 16, 24, WALNUT) + box(width / 2 + 14, -140, 48, 120, colour, 22)
    return (shadow(width + 90) + repeated(back, places) + box(0, -66, width + 20, 46, colour, 10)
            + repeated(box(0, -102, 130, 44, lighter(colour, 0.12), 16), places)
            + "".join(placed(cushion(shade), x, -96, angle=x / 12)
                      for shade, x in zip(cushions, (48 - width / 2, width / 2 - 48)))
            + paired(side))


def table(width, colour=WOOD, height=170):
    leg = shape(f"M{width / 2 - 30} {-height}h18l-2 {height}h-10Z", darker(colour, 0.1))
    return (shadow(width) + paired(leg) + box(0, 10 - height, width - 26, 30, colour)
            + disc(0, 27 - height, 4, BRASS) + box(0, -height, width, 14, lighter(colour, 0.12)))


def round_table(colour=CREAM):
    return (shadow(110) + shape("M-44 0Q-6-10-6-44V-150H6V-44Q6-10 44 0Z", WALNUT)
            + oval(0, -150, 84, 15, darker(colour)) + oval(0, -156, 84, 15, colour))


def chair(colour=WOOD):
    return (shadow(90) + stroke("M-38 0L-30-100V-176a30 34 0 0 1 60 0V-100L38 0M-12-104V-204"
                                "M12-104V-204M-33-44H33", darker(colour), 7)
            + oval(0, -100, 46, 12, colour))


def stool(colour):
    return (shadow(70) + stroke("M-30 0L-18-100M30 0L18-100M-25-36H25", STEEL, 7)
            + box(0, -116, 76, 22, colour, 11))


def cabinet(width, colour, height=200, top=CREAM):
    count = max(round(width / 100), 1)
    step = width / count
    front = (box(0, 24 - height, step - 14, 34, colour) + disc(0, 41 - height, 4, BRASS)
             + box(0, 66 - height, step - 14, height - 82, colour)
             + slab(0, 80 - height, step - 42, height - 110, darker(colour, 0.08), 4))
    return (shadow(width) + box(0, -height, width, height, darker(colour, 0.06))
            + repeated(front, spread((step - width) / 2, (width - step) / 2, count))
            + box(0, -height, width + 14, 15, top))


def drawers(colour, count=5):
    height = count * 36 + 14
    return (shadow(190) + paired(disc(66, -12, 12, PLUM))
            + box(0, -height - 20, 190, height, colour, 8)
            + "".join(box(0, -57 - i * 36, 170, 29, colour) + slab(0, -47 - i * 36, 90, 6, CREAM, 3)
                      for i in range(count)))


def oven(colour):
    return (shadow(170) + box(0, -204, 170, 204, colour, 12) + box(0, -140, 130, 100, WALNUT, 12)
            + glow(0, -84, 66, "#FFC066", 0.95, 0.7) + oval(0, -66, 34, 13, "#E9AE6C")
            + box(0, -158, 124, 8, BRASS) + repeated(disc(0, -182, 8, CREAM), spread(-54, 54, 4)))


def fireplace():
    flame = "M-34 0Q-52-40-18-72Q-16-52-4-48Q-8-86 16-108Q16-70 36-50Q50-22 32 0Z"
    return (shadow(280) + box(0, -250, 260, 250, CREAM) + path(arch(160, 190), darker(WALNUT, 0.6))
            + glow(0, -50, 170, "#FFB060") + placed(path(flame, "#F58B4C"), 0, -18)
            + placed(path(flame, "#FFDE85"), 0, -18, 0.55) + box(0, -24, 110, 18, WALNUT, 9)
            + paired(box(106, -232, 26, 232, CREAM)) + box(0, -266, 296, 22, CREAM))


def grand_piano(colour):
    keys = "".join(rect(x, -186, 5, 9, PLUM) for i, x in enumerate(range(-166, -44, 9))
                   if i % 7 not in (2, 6))
    leg = shape("M-13-140H13L6-12H-6Z", colour) + disc(0, -7, 7, BRASS)
    return (shadow(360) + repeated(leg, (-140, -20, 140))
            + shape("M-110-222L130-400Q186-392 172-350L-60-218Z", darker(colour, 0.12))
            + stroke("M112-222L88-300", BRASS, 6)
            + shape("M-130-224H130Q176-224 176-190V-160Q176-138 150-138H-178V-176H-130Z", colour)
            + stroke("M-170-150H160", BRASS, 3) + box(-106, -186, 136, 15, WHITE, 2) + keys
            + placed(box(0, -56, 78, 56, WHITE)
                     + stroke("M-30-42H30M-30-29H30M-30-16H30", STEEL, 2),
                     -92, -206, angle=5))


def clothes_rail(width):
    def garment(colour):
        return (stroke("M0-22V0M-30 16L0 0 30 16", WALNUT, 3)
                + shape("M-14 6Q0 22 14 6L38 20 48 130 34 132 30 60V176H-30V60L-34 132-48 130"
                        "-38 20Z", colour)
                + stroke("M0 16V176M-14 6L0 48 14 6", darker(colour, 0.3), 2))
    hooks = spread(50 - width / 2, width / 2 - 50, width // 46)
    return (shadow(width) + stroke(f"M{-width / 2} 0V-330H{width / 2}V0", BRASS, 8)
            + "".join(placed(garment(mix(cycle(PASTELS, i), PLUM, i % 2 * 0.25)), x, -308)
                      for i, x in enumerate(hooks)))


def mirror(width, height):
    return (path(arch(width, height), gradient("#F4FAFF", "#CBDDF2"), line=12, stroke=BRASS)
            + stroke(f"M{-width * 0.3:.0f} {-height * 0.5:.0f}"
                     f"l{width * 0.45:.0f} {-width * 0.5:.0f}"
                     f"m0 34l{-width * 0.3:.0f} {width * 0.33:.0f}", WHITE, 8, opacity=0.8))


def podium(colour):
    return (shadow(480) + shape("M-240-30V0A240 48 0 0 0 240 0V-30Z", darker(colour, 0.1))
            + oval(0, -30, 240, 48, lighter(colour, 0.5))
            + path("M-240-14A240 48 0 0 0 240-14", line=4, stroke=BRASS))


def towels(count):
    return "".join(box(0, -22 * (i + 1), 110, 22, cycle(PASTELS, i * 2), 11) for i in range(count))


def washer():
    return (shadow(220) + box(0, -250, 210, 250, "#F7F7FC", 14)
            + box(0, -250, 210, 50, "#DDE4F2", 14)
            + disc(64, -225, 14, WHITE) + slab(-44, -234, 80, 18, PASTELS[2], 5)
            + disc(0, -104, 76, STEEL) + disc(0, -104, 60, "#BFE6F6")
            + path("M-58-104q29-22 58 0t58 0a58 58 0 0 1-116 0Z", PASTELS[4])
            + stroke("M-40-128Q-30-148-8-152", WHITE, 5))
