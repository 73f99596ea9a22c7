"""Skies, distances, buildings and street furniture."""

from kit.palette import BLUSH, PLUM, ROSE, WHITE, darker, lighter, mix
from kit.svg import circle, ellipse, gradient, path, placed, polygon, rect, stroke, text
from scenery.paint import (BRASS, CREAM, EDGE, HEIGHT, LAMPLIGHT, LEAF, NIGHT, PASTELS, WALNUT,
                           WOOD, arch, band, box, cycle, disc, glow, love_heart, oval, paired,
                           repeated, sag, scattered, shadow, shape, slab, spread, twinkle)

SKIES = {
    "day": ("#86C8F2", "#BFE4F8", "#FFF3E4"),
    "dusk": ("#8272C4", "#E59CC4", "#FFD9A8"),
    "night": ("#211F4E", "#413A84", "#8668B0"),
    "rain": ("#5F6A96", "#8F97BA", "#C2C1D8"),
}
IRON = "#5C4A6E"
GLASS = "#BFE0F0"


def cloud(colour=WHITE):
    return path("M-90 0a26 26 0 0 1 8-50a42 42 0 0 1 74-26a36 36 0 0 1 62 22a27 27 0 0 1 30 54Z",
                gradient((colour, 0.95), (colour, 0.55)))


def moon():
    return glow(0, 0, 150, CREAM, 0.45) + path("M8-42A43 43 0 1 0 42 12A34 34 0 0 1 8-42Z", CREAM)


def stars(count, area):
    return (scattered(lambda dice: circle(0, 0, dice.uniform(0.8, 2.2), WHITE,
                                          opacity=dice.uniform(0.4, 1)), count, area)
            + scattered(lambda dice: twinkle(dice.uniform(5, 11), CREAM), count // 9, area, 2))


def sky(weather, horizon):
    air = band(0, HEIGHT, SKIES[weather][-1]) + band(0, horizon, gradient(*SKIES[weather]))
    if weather == "night":
        return air + stars(170, (-EDGE, 0, EDGE, horizon * 0.85))
    colour = {"day": WHITE, "dusk": BLUSH, "rain": "#A9AFCB"}[weather]
    clouds = ((-250, 0.24, 1.2), (230, 0.36, 1), (40, 0.13, 0.6), (-60, 0.56, 0.7), (400, 0.6, 0.8))
    return air + "".join(placed(cloud(colour), x, horizon * height, scale, flip=x > 0)
                         for x, height, scale in clouds)


def hills(y, colour):
    return (path(f"M-500 {y - 70}q170-110 360-10t340-40t300 10V{y + 40}H-500Z",
                 lighter(colour, 0.35))
            + path(f"M-500 {y - 20}q200-60 420 0t580-40V{y + 40}H-500Z", colour))


def skyline(y, colour, window_colour, shift=0):
    """Distant towers that stand on `y`."""
    heights = (170, 250, 130, 310, 200, 150, 270, 190, 230)
    towers = ""
    for i, x in enumerate(range(-EDGE, EDGE, 78)):
        height = cycle(heights, i + shift)
        towers += rect(x, y - height, 74, height, darker(colour, i % 2 * 0.1), 3) + "".join(
            rect(x + 11 + column * 20, y - height + 16 + row * 28, 11, 14, window_colour, 2,
                 opacity=0.75)
            for row in range(height // 30) for column in range(3)
            if (row * row + column * 5 + i * 3) % 7 < 3)
    return towers


def lawn(y, colour="#9CD08C"):
    tuft = stroke("M-7 0L-10-11M0 0V-15M7 0L11-10", darker(colour, 0.16), 2.5)
    return (band(y, HEIGHT - y, gradient(lighter(colour, 0.25), darker(colour, 0.1)))
            + scattered(lambda dice: tuft, 60, (-EDGE, y + 40, EDGE, HEIGHT)))


def garden_path(y, colour="#F3DEC2"):
    stones = "".join(ellipse((i * 53 % 5 - 2) * (9 + i * 5), y + 14 + i * i * 2.6 + i * 8,
                             14 + i * 4, 3 + i, darker(colour, 0.09)) for i in range(12))
    return path(f"M-50 {y}H50Q110 {y + 170} 310 {HEIGHT}H-310Q-110 {y + 170}-50 {y}Z",
                gradient(lighter(colour), colour)) + stones


def railing(height, colour=IRON):
    bar = slab(0, -height, 5, height, colour) + circle(0, -height - 4, 6, colour)
    return (repeated(bar, range(-EDGE, EDGE, 34)) + band(20 - height, 6, colour)
            + band(-22, 6, colour))


def street_lamp(lit=True):
    light = glow(0, -478, 170) + glow(0, 0, 170, strength=0.45, squash=0.25) if lit else ""
    return (shadow(70) + light + box(0, -440, 11, 440, IRON) + box(0, -80, 26, 80, IRON, 8)
            + shape("M-28-506H28L18-446H-18Z", LAMPLIGHT if lit else CREAM)
            + shape("M-38-504L0-538 38-504Z", IRON) + box(0, -448, 44, 10, IRON))


def bench(colour=WOOD):
    return (shadow(260) + paired(box(105, -150, 10, 150, IRON))
            + "".join(box(0, y, 260, 19, colour) for y in (-156, -131, -106))
            + box(0, -72, 280, 17, colour) + paired(stroke("M132-70V-96Q132-106 108-106", IRON, 7)))


def awning(width, colour):
    count = round(width / 36)
    step = width / count
    return slab(0, 50, width - 10, 46, gradient((PLUM, 0.3), (PLUM, 0))) + "".join(
        shape(f"M{x * 0.9:.1f} 0h{step * 0.9:.1f}L{x + step:.1f} 52"
              f"a{step / 2:.1f} 15 0 0 1 {-step:.1f} 0Z", CREAM if i % 2 else colour)
        for i, x in enumerate(spread(-width / 2, width / 2 - step, count)))


def signboard(words, colour, ink=CREAM, size=28):
    return (box(0, -size * 0.85, size * (len(words) + 1.2), size * 1.7, colour, 9)
            + text(words, 0, 0, size, ink))


def _casement(lit):
    halo = glow(0, -42, 80, strength=0.5) if lit else ""
    return (halo + path(arch(50, 88), LAMPLIGHT if lit else GLASS, line=5, stroke=CREAM)
            + stroke("M0 0V-86M-24-46H24", CREAM, 3) + box(0, 0, 66, 8, CREAM))


def shop(name, colour, storeys, lit):
    """A town house 260 wide with a shop at its foot."""
    wall = mix(colour, NIGHT, 0.45) if lit else lighter(colour, 0.4)
    top = -300 - storeys * 135
    pane = LAMPLIGHT if lit else GLASS
    wares = "".join(box(x, -72 - i % 2 * 14, 24, 26 + i % 2 * 14, cycle(PASTELS, i + storeys), 8)
                    for i, x in enumerate(spread(-88, 8, 4)))
    return (box(0, top, 260, -top, wall) + box(0, top - 14, 278, 22, darker(wall))
            + "".join(repeated(_casement(lit), (-76, 0, 76), -310 - i * 130, 0.95)
                      for i in range(storeys))
            + box(-40, -180, 142, 135, pane) + wares + box(-40, -46, 152, 10, CREAM)
            + box(82, -180, 66, 180, darker(colour, 0.3)) + box(82, -166, 44, 86, pane)
            + circle(62, -66, 4, BRASS) + placed(awning(256, colour), 0, -228)
            + placed(signboard(name, darker(colour, 0.5), size=24), 0, -260)
            + (glow(-30, -60, 200, strength=0.4) if lit else ""))


def mansion(lit):
    """The companions' house, about 680 wide and 560 high."""
    wall, roof = ("#EBC4CB", "#6E5494") if lit else ("#FFEBDD", "#9A84CC")
    wing = (box(250, -440, 34, 90, darker(wall)) + box(215, -290, 230, 290, wall)
            + shape("M100-286V-392H300L346-286Z", roof) + box(215, -294, 250, 12, CREAM)
            + disc(205, -340, 19, CREAM) + circle(205, -340, 13, LAMPLIGHT if lit else GLASS)
            + box(215, -152, 234, 8, CREAM)
            + "".join(repeated(_casement(lit), (180, 268), y) for y in (-36, -172)))
    porch = (shape(arch(104, 150), darker(ROSE, 0.3)) + stroke("M0 0V-148", PLUM, 2)
             + paired(circle(11, -66, 4, BRASS) + box(84, -158, 20, 158, CREAM))
             + box(0, -172, 220, 16, CREAM) + box(0, -8, 230, 12, CREAM)
             + box(0, 4, 270, 12, CREAM))
    return (paired(wing) + box(0, -380, 250, 380, lighter(wall, 0.2))
            + shape("M-152-372L0-548 152-372Z", roof) + shape("M-104-384L0-504 104-384Z", CREAM)
            + placed(love_heart(ROSE), 0, -424, 1.2) + repeated(_casement(lit), (-72, 0, 72), -222)
            + porch)


def fountain():
    stone = "#E9DFEA"
    jets = paired(stroke("M0-190Q50-290 92-60M0-190Q24-260 52-150", WHITE, 4, opacity=0.75))
    return (shadow(300) + box(0, -56, 290, 56, stone, 16) + oval(0, -56, 150, 22, stone)
            + ellipse(0, -56, 132, 14, "#9BD6F0") + box(0, -190, 24, 134, stone, 10)
            + shape("M-72-150H72Q60-112 0-112T-72-150Z", stone) + jets + disc(0, -194, 14, stone))


def _strung(draw, depth, count, half_width):
    points = sag(-half_width, half_width, depth, count)
    cord = "M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in points)
    return stroke(cord, IRON, 2) + "".join(placed(draw(i), x, y) for i, (x, y) in enumerate(points))


def fairy_lights(depth=70, half_width=EDGE):
    return _strung(lambda i: glow(0, 9, 34) + circle(0, 9, 7, lighter(LAMPLIGHT)),
                   depth, 19, half_width)


def bunting(depth=70):
    return _strung(lambda i: polygon([(-21, 0), (21, 0), (0, 46)], cycle(PASTELS, i)),
                   depth, 21, EDGE)


def lanterns(depth=70):
    def lantern(index):
        colour = cycle(("#F0685E", "#F7B955"), index)
        return (glow(0, 36, 76, "#FFB47A") + oval(0, 36, 29, 28, colour)
                + ellipse(0, 36, 13, 27, LAMPLIGHT, opacity=0.55) + box(0, 3, 22, 8, WALNUT)
                + box(0, 61, 22, 7, WALNUT) + stroke("M0 69V88", colour, 4))
    return _strung(lantern, depth, 11, EDGE)


def view(weather, width, height):
    """What a window of that size shows, in a weather or of the "city"; it stands on the origin."""
    air = slab(0, -height, width, height, gradient(*SKIES.get(weather, SKIES["day"])))
    if weather == "city":
        return air + placed(skyline(0, "#B4C6E8", WHITE), scale=0.8)
    if weather == "night":
        return (air + stars(width * height // 1800, (-width / 2, -height, width / 2, 0))
                + placed(moon(), width * 0.2, -height * 0.72, 0.6)
                + placed(skyline(0, NIGHT, LAMPLIGHT), scale=0.42))
    green = lighter(LEAF, 0.3) if weather == "day" else "#A981B8"
    return (air + placed(cloud(), -width * 0.22, -height * 0.66, 0.55)
            + placed(cloud(), width * 0.3, -height * 0.42, 0.4)
            + placed(hills(0, green), 0, -20, 0.6))
