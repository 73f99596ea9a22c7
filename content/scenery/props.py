"""Lamps, clocks, kitchenware and the other things that tell whose place it is."""

from kit.palette import BLUSH, PLUM, ROSE, WHITE, darker, lighter
from kit.svg import circle, ellipse, path, placed, rect, stroke
from scenery.outdoors import IRON, view
from scenery.paint import (BRASS, CLAY, CREAM, LAMPLIGHT, LEAF, NIGHT, PASTELS, STEEL, WALNUT, WOOD,
                           arch, around, beam, box, cycle, disc, glow, oval, paired, repeated,
                           shadow, shape, slab, spread, twinkle)
from scenery.plants import fern

COPPER = "#DE8B5E"


def lamp(height, shade=LAMPLIGHT):
    return (glow(0, 20 - height, 190) + box(0, -height, 7, height, BRASS)
            + oval(0, -5, 30, 7, BRASS)
            + placed(shape("M-28-46H28L50 22Q0 32-50 22Z", shade), 0, -height))


def pendant(drop, colour):
    return (stroke(f"M0 0V{drop}", IRON, 3)
            + placed(beam((0, 44), (0, 400), 90, 300, strength=0.3) + glow(0, 50, 120)
                     + circle(0, 46, 15, WHITE) + shape("M-52 46Q-48 0 0 0T52 46Z", colour), 0,
                     drop))


def chandelier(drop):
    candle = (glow(0, -44, 50) + box(0, -32, 9, 32, CREAM) + ellipse(0, -43, 5, 10, WHITE)
              + oval(0, 0, 14, 4, BRASS) + shape("M0 14L6 28 0 42-6 28Z", "#E4F3FF"))
    arms = "".join(stroke(f"M0 40Q{x * 0.9:.0f} {110 - x * 0.1:.0f} {x} {y}", BRASS, 5)
                   + placed(candle, x, y) for x, y in ((46, 26), (92, 16), (134, -2)))
    return stroke(f"M0 0V{drop}", BRASS, 5) + placed(
        glow(0, 20, 270, strength=0.55) + paired(arms) + oval(0, 30, 13, 40, BRASS)
        + shape("M0 72L11 94 0 118-11 94Z", "#E4F3FF"), 0, drop)


def sconce():
    return (glow(0, -30, 100) + oval(0, 16, 10, 22, BRASS)
            + shape("M-15-48H15L26-8H-26Z", LAMPLIGHT))


def clock(radius, rim=BRASS, hour=10):
    face = (disc(0, 0, 50, rim) + disc(0, 0, 41, CREAM) + around(stroke("M0-36V-31", WALNUT, 2), 12)
            + placed(stroke("M0 3V-20", PLUM, 4), angle=hour * 30)
            + placed(stroke("M0 4V-30", PLUM, 2.5), angle=hour * 150 + 70))
    return placed(face, scale=radius / 50)


def _pendulum(length):
    return (slab(0, 0, 54, length, darker(WALNUT, 0.55), 20)
            + placed(stroke(f"M0 4V{length - 36}", BRASS, 4) + disc(0, length - 34, 16, BRASS),
                     angle=2))


def wall_clock(hour=4):
    return (shape("M-48-44L0-80 48-44V160L0 184-48 160Z", WALNUT) + clock(40, hour=hour)
            + placed(_pendulum(106), 0, 48))


def longcase_clock():
    return (shadow(140) + box(0, -440, 96, 400, WALNUT) + box(0, -110, 128, 110, WALNUT)
            + box(0, -88, 88, 64, darker(WALNUT)) + placed(shape(arch(128, 170), WALNUT), 0, -410)
            + disc(0, -588, 9, BRASS) + placed(clock(50), 0, -496)
            + placed(_pendulum(260), 0, -390))


def framed(width, height, inside, frame=BRASS):
    """A picture on the wall; `inside` is drawn about its middle."""
    return (slab(4, -height / 2 - 4, width + 22, height + 22, PLUM, 4, opacity=0.15)
            + box(0, -height / 2 - 10, width + 20, height + 20, frame)
            + slab(0, -height / 2, width, height, CREAM) + inside)


def landscape(weather="day", frame=BRASS):
    scene = placed(view(weather, 600, 440), 0, 44, 0.2)
    return framed(132, 100, scene, frame)


def paw(colour):
    toes = ((-21, -8), (-8, -22), (8, -22), (21, -8))
    return (path("M0-6Q22 8 18 20Q10 26 0 21Q-10 26-18 20Q-22 8 0-6Z", colour)
            + "".join(ellipse(x, y, 6.5, 8.5, colour) for x, y in toes))


def star_chart():
    points = ((-42, 22), (-22, -14), (4, -4), (22, -36), (44, -10), (26, 32))
    return framed(130, 130, slab(0, -65, 130, 130, NIGHT)
                  + circle(0, 0, 58, "none", line=1.5, stroke=BRASS)
                  + stroke("M" + "L".join(f"{x} {y}" for x, y in points), STEEL, 1.5)
                  + "".join(placed(twinkle(8, LAMPLIGHT), x, y) for x, y in points), WOOD)


def telescope():
    tube = (box(-128, -10, 44, 20, BRASS) + box(-50, -22, 130, 44, CREAM)
            + box(70, -30, 150, 60, CREAM)
            + box(146, -36, 26, 72, BRASS) + box(0, -32, 14, 64, BRASS)
            + box(-40, -44, 70, 14, BRASS))
    return (shadow(200) + stroke("M-84 0L0-270 84 0M0-270L8 14M-50-110H50", WOOD, 11)
            + placed(tube, 0, -306, angle=-34) + disc(0, -276, 18, BRASS))


def globe(colour):
    return (shape("M-30 0Q-4-8-4-34H4Q4-8 30 0Z", BRASS) + glow(0, -78, 100, colour, 0.5)
            + disc(0, -78, 38, colour)
            + placed(path("M-37-9A62 14 0 1 0 37-9", line=5, stroke=BRASS), 0, -78, angle=-20))


def cake(colour=BLUSH):
    icing = "M-44-86Q-44-94-34-94H34Q44-94 44-86V-72" + "q-11 16-22 0" * 4 + "Z"
    return (shape("M-26 0Q-5-8-5-30H5Q5-8 26 0Z", WHITE) + box(0, -90, 86, 54, colour, 8)
            + slab(0, -54, 84, 6, CREAM) + shape(icing, WHITE) + box(0, -37, 118, 8, WHITE)
            + repeated(disc(0, -101, 8, ROSE), (-26, 0, 26)))


def jars(count, colours=PASTELS):
    return "".join(placed(box(0, -50 - i % 2 * 14, 38, 50 + i % 2 * 14, "#EEF6F8", 9)
                          + slab(0, -35, 30, 31, cycle(colours, i), 6)
                          + box(0, -58 - i % 2 * 14, 32, 10, WOOD), (i - (count - 1) / 2) * 48)
                   for i in range(count))


def cup(colour=WHITE):
    return (stroke("M16-24q20 4 0 16", darker(colour), 4)
            + shape("M-20-30H20Q20 0 0 0T-20-30Z", colour)
            + oval(0, 0, 28, 4, colour)
            + stroke("M-5-40q-8-10 0-20t0-18M8-42q-6-8 0-16", WHITE, 3, opacity=0.6))


def pan_rail():
    def pan(radius):
        return (box(0, 4, 9, 60, WALNUT) + disc(0, 56 + radius, radius, COPPER)
                + circle(0, 56 + radius, radius * 0.72, lighter(COPPER, 0.25)))
    return box(0, -4, 220, 8,
               BRASS) + placed(pan(36), -68) + placed(pan(27), 6) + placed(pan(32), 74)


def gingham(width, height, colour):
    return (box(0, 0, width, height, WHITE)
            + "".join(rect(x, 0, 14, height, colour, opacity=0.45)
                      for x in range(-width // 2, width // 2 - 13, 28))
            + "".join(slab(0, y, width, 14, colour, opacity=0.45)
                      for y in range(0, height - 13, 28)))


def terrarium():
    return (placed(fern(), 0, -18, 0.3) + oval(0, -18, 36, 12, LEAF)
            + shape("M8-34a12 12 0 0 1 24 0Z", ROSE) + slab(20, -34, 6, 12, CREAM)
            + path(arch(88, 108), WHITE, fill_opacity=0.28, line=2.5, stroke="#7FB5B0")
            + stroke("M-30-58Q-28-86-8-94", WHITE, 4) + disc(0, -114, 7, "#DDF0F0")
            + box(0, -10, 100, 12, WOOD))


def watering_can(colour):
    return (shadow(90) + stroke("M-32-62Q-80-62-36-16M30-20L76-70", darker(colour), 9)
            + box(0, -76, 72, 76, colour, 12)
            + placed(oval(0, 0, 16, 7, colour), 80, -74, angle=42))


def bicycle(colour):
    wheel = (around(stroke("M0 0V-66", STEEL, 1.2), 14)
             + circle(0, 0, 68, "none", line=8, stroke=IRON))
    return (shadow(320) + repeated(wheel, (-108, 108), -72)
            + stroke("M-108-72L-48-170H76L-14-68ZM-14-68L-56-192M108-72L68-206", colour, 9)
            + stroke("M68-206Q50-226 26-214", IRON, 7) + oval(-60, -198, 28, 8, WALNUT)
            + disc(-14, -68, 15, STEEL) + shape("M84-204H146L138-158H94Z", WOOD))


def motorcycle(colour):
    wheel = (disc(0, 0, 70, "#4E4258") + disc(0, 0, 44, STEEL)
             + around(stroke("M0 0V-42", IRON, 4), 7)
             + disc(0, 0, 11, CREAM))
    return (shadow(420) + repeated(wheel, (-140, 146), -70)
            + stroke("M-140-70L-60-160H90L40-62Z", IRON, 12) + box(0, -134, 104, 76, STEEL, 16)
            + stroke("M-34-116H34M-34-102H34M-34-88H34", IRON, 3)
            + stroke("M30-70Q10-44-40-48L-196-66M146-70L84-226L44-240", lighter(STEEL, 0.5), 12)
            + shape("M-222-110Q-190-176-84-146L-92-128Q-170-158-222-110Z", colour)
            + shape("M-170-180Q-100-184-30-168V-146H-150Z", WALNUT)
            + shape("M-36-150Q-20-214 56-206Q96-196 84-148Z", colour)
            + stroke("M0-186Q24-198 54-192", WHITE, 4, opacity=0.6)
            + oval(126, -194, 16, 22, LAMPLIGHT))


def tyres(count):
    tyre = box(0, -44, 140, 44, "#564A62", 18) + stroke("M-50-22H54", "#3E344A", 24,
                                                        stroke_dasharray="4 16",
                                                        stroke_linecap="butt")
    return shadow(150) + "".join(placed(tyre, i % 2 * 8, -43 * i) for i in range(count))


def tool_wall():
    holes = stroke("".join(f"M-118 {y}H120" for y in range(-96, 110, 24)), WALNUT, 3,
                   stroke_dasharray="0.1 23.5", opacity=0.5)
    spanner = box(0, 0, 11, 80, STEEL) + shape("M-6-20V-4H6V-20A17 17 0 1 1-6-20Z", STEEL)
    hammer = box(0, -10, 12, 100, WALNUT) + box(0, -22, 52, 22, IRON)
    drivers = "".join(box(x, 52, 4, 42, STEEL) + box(x, 22, 15, 36, cycle(PASTELS, i), 6)
                      for i, x in enumerate(spread(-98, -8, 4)))
    return (box(0, -116, 270, 232, "#DDB78E", 8) + holes + drivers + placed(hammer, 84, -72)
            + "".join(placed(spanner, -98 + i * 40, -76, 1 - i * 0.12) for i in range(4))
            + circle(66, 66, 26, "none", line=11, stroke=CLAY))


def dog_bed(colour):
    """With a puppy asleep in it."""
    fur = "#F0C58C"
    puppy = (oval(14, -52, 62, 34, fur) + stroke("M68-40q22-6 16-30", darker(fur, 0.1), 12)
             + oval(-42, -56, 34, 29, fur) + oval(-54, -44, 17, 12, CREAM)
             + circle(-62, -49, 5, PLUM)
             + placed(oval(0, 0, 11, 23, CLAY), -16, -58, angle=-16)
             + stroke("M-52-63q6 6 12 0", PLUM, 2.5))
    return (shadow(220) + oval(0, -44, 106, 34, darker(colour)) + puppy
            + shape("M-108-46Q0-10 108-46Q116 2 60 2H-60Q-116 2-108-46Z", colour)
            + placed(paw(CREAM), 0, -13, 0.42))


def gift(colour):
    return (shadow(90) + box(0, -70, 88, 70, colour) + box(0, -84, 98, 22, colour)
            + slab(0, -84, 14, 84, CREAM) + paired(shape("M0-84Q20-122 36-104Q36-84 0-84Z", CREAM)))


def monitor():
    return (box(0, -40, 16, 40, STEEL) + box(0, -6, 70, 6, STEEL) + box(0, -124, 140, 94, IRON, 8)
            + slab(0, -116, 124, 78, "#DDF0FA", 3) + slab(-32, -106, 42, 56, PASTELS[0], 3)
            + stroke("M2-102H50M2-86H50M2-70H34", STEEL, 5))


def pinboard():
    notes = "".join(placed(box(0, 0, 44, 50, lighter(cycle(PASTELS, i)), 2) + circle(0, 5, 4, ROSE)
                           + stroke("M-13 20H13M-13 32H6", STEEL, 2),
                           -62 + i % 3 * 62, -60 + i // 3 * 64, angle=i * 7 % 13 - 6)
                    for i in range(6))
    return framed(200, 146, slab(0, -73, 200, 146, "#DDB78E") + notes, WOOD)


def broom():
    return (box(0, -360, 10, 280, WOOD) + shape("M-16-100H16L44 0H-44Z", "#EBCB86")
            + stroke("M-8-76L-22-4M0-76V-4M8-76L22-4", WOOD, 2) + box(0, -104, 40, 16, ROSE))
