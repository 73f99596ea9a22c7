"""The pack's icons, each drawn on a square of 100 units around the origin.

`icon("gift", x, y, 48)` is a fragment; `icon_picture("gift", 48)` is a whole picture.
"""

from baker.picture import Picture
from kit.palette import (BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker,
                         lighter)
from kit.shapes import heart_outline, polar, scallop_outline, sparkle, star_outline
from kit.svg import circle, ellipse, path, placed, polygon, rect, shaded, stroke, text

WOOD = "#D9A066"
SKIN = "#FFDFC8"
LEAF = "#6FC49A"
_LINE = 4.5

ICONS = {}


def icon(name, x, y, size, colour=None, angle=0, flip=False, **more):
    """The icon `name`, `size` across and centred on (x, y); `colour` replaces its main colour."""
    draw, own_colour = ICONS[name]
    return placed(draw(colour or own_colour), x, y, size / 100, angle, flip, **more)


def icon_picture(name, width, height=None, colour=None):
    height = height or width
    return Picture(width, height, icon(name, width / 2, height / 2, min(width, height), colour))


def _icon(colour):
    def register(draw):
        ICONS[draw.__name__.lstrip("_")] = (draw, colour)
        return draw
    return register


def _shape(outline, colour):
    return path(outline, shaded(colour), line=_LINE)


def _box(x, y, width, height, colour, radius=8):
    return rect(x, y, width, height, shaded(colour), radius, line=_LINE)


def _disc(x, y, radius, colour):
    return circle(x, y, radius, shaded(colour), line=_LINE)


def _tube(outline, colour, width=13):
    return stroke(outline, PLUM, width + 2 * _LINE) + stroke(outline, colour, width)


def _ink(outline, colour=PLUM):
    return stroke(outline, colour, _LINE)


def _shine(outline):
    return stroke(outline, WHITE, 5, opacity=0.75)


def _small_heart(x, y, size, colour=ROSE):
    return path(heart_outline(x, y, size), colour)


# Treasures


@_icon(GOLD)
def _coin(colour):
    return (_disc(0, 0, 44, colour)
            + circle(0, 0, 32, lighter(colour, 0.35), line=3.5, stroke=darker(colour, 0.25))
            + _small_heart(0, 2, 38, darker(colour, 0.22)) + _shine("M-35-14A38 38 0 0 1-14-35"))


@_icon(SKY)
def _diamond(colour):
    outline = "M-26-34H26L46-9 0 43-46-9Z"
    return (path(outline, colour) + path("M-26-34-18-9H-46ZM0-34 18-9H-18Z", lighter(colour, 0.7))
            + path("M-18-9H18L0 43ZM26-34 46-9H18Z", lighter(colour, 0.35))
            + path("M18-9H46L0 43Z", darker(colour, 0.18)) + _ink(outline) + sparkle(-20, -18, 11))


@_icon(GOLD)
def _energy(colour):
    return _shape("M14-46-32 8H-5L-14 46 32-12H5Z", colour) + _shine("M0-19-15-1")


@_icon(ROSE)
def _heart(colour):
    return _shape(heart_outline(0, 0, 90), colour) + _shine("M-33-12Q-32-26-20-27")


@_icon(GOLD)
def _star(colour):
    return _shape(star_outline(0, 4, 48, 0.55), colour) + _shine("M-24-7-10-10-3-22")


@_icon(GOLD)
def _sparkles(colour):
    return "".join(sparkle(x, y, radius, shaded(colour), line=_LINE)
                   for x, y, radius in ((-10, 8, 37), (28, -27, 19), (31, 31, 13)))


@_icon(ROSE)
def _flower(colour):
    petals = "".join(_disc(*polar(25, 72 * i, 0, 2), 20, lighter(colour, 0.25)) for i in range(5))
    return petals + circle(0, 2, 24, lighter(colour, 0.55)) + _disc(0, 2, 14, GOLD)


@_icon(ROSE)
def _rose(colour):
    return (_tube("M0 8V43", LEAF, 4) + _shape("M2 36Q8 12 34 16Q28 40 2 36Z", LEAF)
            + _shape("M-17-38Q0-52 17-38L10-12H-10Z", darker(colour))
            + _shape("M27-36Q32 10 0 11Q-16-22 27-36Z", colour)
            + _shape("M-27-36Q-33 12 0 11Q9 11 14 6Q10-26-27-36Z", lighter(colour, 0.15)))


@_icon(ROSE)
def _gift(colour):
    return (_shape("M0-22C-12-54-44-34-22-22ZM0-22C12-54 44-34 22-22Z", GOLD)
            + _box(-35, -6, 70, 49, colour, 6) + _box(-42, -22, 84, 22, lighter(colour), 6)
            + _box(-8, -22, 16, 65, GOLD, 2))


@_icon(ROSE)
def _bow(colour):
    return (_shape("M-4 0-32 34-18 33-12 44 0 12 12 44 18 33 32 34 4 0Z", darker(colour, 0.12))
            + _shape("M0-8C-50-58-64 34 0 2C64 34 50-58 0-8Z", colour)
            + _ink("M-10-4-24-8M10-4 24-8") + _box(-9, -14, 18, 22, lighter(colour), 7))


@_icon(GOLD)
def _trophy(colour):
    return (_tube("M-24-30H-39Q-41-4-18-1M24-30H39Q41-4 18-1", colour, 4)
            + _box(-6, 8, 12, 24, colour, 0) + _shape("M-27-42H27V-16A27 29 0 0 1-27-16Z", colour)
            + _box(-24, 29, 48, 15, ROSE, 5) + path(star_outline(0, -17, 14), WHITE))


@_icon(GOLD)
def _crown(colour):
    return (_shape("M-33 26-40-18-18 0 0-30 18 0 40-18 33 26Z", colour)
            + "".join(_disc(x, y, 7, BLUSH) for x, y in ((-39, -21), (0, -33), (39, -21)))
            + _box(-36, 24, 72, 14, colour, 6) + _small_heart(0, 9, 20))


@_icon(GOLD)
def _medal(colour):
    return (_shape("M-32-45H-10L12-6H-10Z", SKY) + _shape("M32-45H10L-12-6H10Z", ROSE)
            + _shape(scallop_outline(0, 15, 32), colour) + path(star_outline(0, 16, 18), WHITE))


@_icon(BLUSH)
def _ticket(colour):
    return placed(_shape("M-43-25H43V-9A9 9 0 0 0 43 9V25H-43V9A9 9 0 0 0-43-9Z", colour)
                  + stroke("M18-18V20", PLUM, 3, stroke_dasharray="3 8")
                  + _small_heart(-9, 0, 30), angle=-15)


@_icon(GOLD)
def _key(colour):
    return placed(_tube("M0-8V47M0 28H14M0 45H16", colour, 7)
                  + _shape(heart_outline(0, -26, 52), colour) + _small_heart(0, -26, 19, PLUM),
                  angle=-40)


# Desk things


@_icon(PAPER)
def _mail(colour):
    return (_box(-44, -31, 88, 64, colour) + stroke("M-40 29-12 2M40 29 12 2", PLUM, 3)
            + _shape("M-41-29 0 8 41-29Q40-31 36-31H-36Q-40-31-41-29Z", BLUSH)
            + path(heart_outline(0, 6, 28), ROSE, line=3.5))


@_icon("#FFE9A8")
def _note(colour):
    return (_shape("M-36-36H36V20L14 42H-36Z", colour) + _shape("M36 20H14V42Z", darker(colour))
            + _ink("M-21-12H21M-21 3H21M-21 18H0", darker(colour, 0.5)) + _disc(0, -36, 9, ROSE))


@_icon(WOOD)
def _clipboard(colour):
    rows = "".join(_ink(f"M-18 {y}l4 4 7-9", ROSE) + _ink(f"M2 {y}H17") for y in (-11, 6, 23))
    return (_box(-35, -38, 70, 83, colour) + rect(-26, -28, 52, 64, PAPER, 3) + rows
            + _box(-16, -45, 32, 16, LAVENDER, 6))


@_icon(ROSE)
def _calendar(colour):
    days = "".join(circle(x, y, 4.5, LAVENDER) for x, y in ((-22, 4), (0, 4), (22, 4), (-22, 24),
                                                            (0, 24)))
    return (_box(-41, -34, 82, 76, PAPER, 10) + days + _small_heart(22, 24, 20, colour)
            + _shape("M-41-12V-24Q-41-34-31-34H31Q41-34 41-24V-12Z", colour)
            + _tube("M-20-41V-29M20-41V-29", WHITE, 4))


@_icon(SKY)
def _clock(colour):
    marks = "".join(circle(*polar(26, 90 * i), 2.5, ROSE) for i in range(4))
    return _disc(0, 0, 44, colour) + circle(0, 0, 33, PAPER, line=3) + marks + _ink("M0-19V0L14 9")


@_icon(ROSE)
def _alarm(colour):
    return (_tube("M-20 30-29 42M20 30 29 42", GOLD, 4) + _disc(-26, -28, 15, GOLD)
            + _disc(26, -28, 15, GOLD) + placed(_clock(colour), 0, 4, 0.86))


@_icon(GOLD)
def _hourglass(colour):
    glass = "M-24-36Q-26-12-5 0Q-26 12-24 36H24Q26 12 5 0Q26-12 24-36Z"
    return (path(glass, lighter(SKY, 0.7)) + path("M-18-18H18L0 0ZM-23 36Q0 2 23 36Z", colour)
            + _ink(glass) + _box(-32, -45, 64, 11, ROSE, 5) + _box(-32, 34, 64, 11, ROSE, 5))


@_icon(GOLD)
def _bell(colour):
    return (_disc(0, 34, 10, ROSE) + _disc(0, -39, 6, colour)
            + _shape("M-38 30Q-27 16-27-8A27 28 0 0 1 27-8Q27 16 38 30Z", colour)
            + _shine("M-17-4Q-17-20-6-24"))


@_icon(GOLD)
def _pencil(colour):
    return placed(_box(-12, -54, 24, 22, ROSE) + _box(-12, -38, 24, 66, colour, 0)
                  + _shape("M-12 28H12L0 54Z", SKIN) + path("M-5 43H5L0 54Z", PLUM)
                  + _shine("M-3-28V18"), angle=45)


@_icon(ROSE)
def _book(colour):
    return (_box(-46, -24, 92, 60, colour, 6)
            + _shape("M0-24Q-16-38-38-33V25Q-16 21 0 32Q16 21 38 25V-33Q16-38 0-24Z", PAPER)
            + _ink("M0-24V32") + _small_heart(19, -3, 20, colour)
            + _ink("M-29-17Q-18-18-10-13M-29-4Q-18-5-10 0M-29 9Q-18 8-10 13", LAVENDER))


@_icon(WOOD)
def _briefcase(colour):
    return (_tube("M-15-22V-35H15V-22", darker(colour), 4) + _box(-44, -23, 88, 62, colour, 10)
            + _ink("M-44 0Q0 18 44 0") + _box(-8, 0, 16, 18, GOLD, 4))


@_icon(ROSE)
def _palette(colour):
    dabs = ((-24, 6, colour), (-17, -18, GOLD), (6, -25, MINT), (26, -11, SKY))
    return (_shape("M0-42C56-42 56 18 24 14C4 12 22 42-4 42C-58 40-60-42 0-42Z", SKIN)
            + "".join(circle(x, y, 8.5, paint, line=3) for x, y, paint in dabs)
            + circle(-6, 24, 6, PLUM))


@_icon(LAVENDER)
def _camera(colour):
    return (_shape("M-20-22-13-36H13L20-22Z", darker(colour)) + _box(-45, -24, 90, 62, colour, 12)
            + _disc(0, 7, 22, PAPER) + _disc(0, 7, 12, SKY) + circle(32, -12, 4.5, GOLD)
            + circle(-4, 3, 3.5, WHITE))


@_icon(PAPER)
def _picture(colour):
    return (_box(-44, -37, 88, 74, colour) + rect(-34, -27, 68, 54, lighter(SKY, 0.35))
            + path("M-34 27V14L-14-8 4 12 15 2 34 20V27Z", LEAF) + circle(17, -13, 7, GOLD)
            + rect(-34, -27, 68, 54, "none", 2, line=3))


@_icon(LAVENDER)
def _phone(colour):
    return (_box(-27, -45, 54, 90, colour, 11) + rect(-19, -34, 38, 60, PAPER, 3, line=3)
            + _small_heart(0, -4, 22) + circle(0, 35, 4, PLUM))


@_icon(PAPER)
def _keyboard(colour):
    keys = "".join(rect(-35 + 15 * column, -18 + 14 * row, 10, 9, LAVENDER, 2)
                   for column in range(5) for row in range(2))
    return _box(-45, -29, 90, 58, colour) + keys + rect(-22, 11, 44, 9, ROSE, 3)


@_icon(MINT)
def _trash(colour):
    return (_tube("M-11-32V-41H11V-32", colour, 3) + _shape("M-30-22H30L24 44H-24Z", colour)
            + _box(-38, -32, 76, 14, lighter(colour), 6) + _ink("M-13-5-11 31M0-5V31M13-5 11 31"))


# Home and wardrobe


@_icon(ROSE)
def _home(colour):
    return (_shape("M-32-8 0-34 32-8V42H-32Z", PAPER) + _tube("M-40-3 0-37 40-3", colour, 10)
            + _shape("M-11 42V20A11 11 0 0 1 11 20V42Z", WOOD) + _small_heart(0, -7, 16, colour))


@_icon(WOOD)
def _door(colour):
    return (_shape("M-30 44V-16A30 29 0 0 1 30-16V44Z", colour) + _ink("M-40 44H40")
            + path(heart_outline(0, -14, 26), BLUSH, line=3) + circle(17, 14, 5, GOLD, line=3))


@_icon(ROSE)
def _shop(colour):
    stripes = "".join(_shape(f"M{-36 + 18 * i}-38h18L{-22 + 22 * i}-10a11 11 0 0 1-22 0Z",
                             WHITE if i % 2 else colour) for i in range(4))
    return (_box(-36, -12, 72, 53, BLUSH, 4) + rect(-26, 10, 26, 19, SKY, 2, line=3)
            + rect(9, 10, 18, 31, WOOD, 2, line=3) + stripes)


@_icon(ROSE)
def _bag(colour):
    return (_shape("M-31-20H31L38 43H-38Z", colour) + _small_heart(0, 18, 30, WHITE)
            + _tube("M-15-10V-26A15 15 0 0 1 15-26V-10", GOLD, 3))


@_icon(GOLD)
def _hanger(colour):
    return _tube("M-11-25A11 11 0 1 1 5-15Q0-12 0-5L40 21Q45 31 33 31H-33Q-45 31-40 21L0-5",
                 colour, 5)


@_icon(SKY)
def _shirt(colour):
    return (_shape("M-14-38-32-31-46-4-29 3-25-6V40H25V-6L29 3 46-4 32-31 14-38Z", colour)
            + _shape("M-14-39 0-24-11-14-21-32ZM14-39 0-24 11-14 21-32Z", WHITE)
            + "".join(circle(0, y, 3, PLUM) for y in (-6, 9, 24)))


@_icon(GOLD)
def _broom(colour):
    return placed(_tube("M0-50V4", WOOD, 6)
                  + _shape("M-12 8H12Q25 26 25 46H-25Q-25 26-12 8Z", colour)
                  + _ink("M-11 46-8 31M0 46V28M11 46 8 31") + _box(-15, 1, 30, 12, ROSE, 5),
                  2, -3, 0.95, 32)


@_icon(SKY)
def _bowl(colour):
    return (_tube("M8-12 40-40", WOOD, 3) + _shape(scallop_outline(0, -2, 33, 10), WHITE)
            + _box(-16, 32, 32, 10, colour, 3) + _shape("M-43 0H43Q40 36 0 36T-43 0Z", colour)
            + _small_heart(0, 18, 19, WHITE))


@_icon(BLUSH)
def _cake(colour):
    return (_shape("M-31 6H31L23 44H-23Z", GOLD) + _ink("M-12 14-10 36M0 14V36M12 14 10 36", WOOD)
            + _shape("M-30 9C-46 6-40-14-26-13C-28-38 28-38 26-13C40-14 46 6 30 9Z", colour)
            + _disc(0, -35, 9, ROSE) + _shine("M-16-14Q-14-22-7-23"))


@_icon(MINT)
def _cup(colour):
    return (_tube("M24-2C48-6 46 24 20 22", colour, 4) + _tube("M-38 39H30", PAPER, 4)
            + _shape("M-36-12H28V6Q28 35-4 35T-36 6Z", colour) + _small_heart(-4, 11, 22, WHITE)
            + _ink("M-14-22Q-22-30-14-35T-14-45M6-22Q-2-30 6-35T6-45", LAVENDER))


@_icon(SKY)
def _bath(colour):
    foam = "".join(_disc(x, y, radius, WHITE) for x, y, radius in (
        (-22, -6, 14), (22, -5, 13), (0, -12, 17), (26, -33, 7), (-20, -36, 5)))
    return (foam + _tube("M-24 32-28 41M24 32 28 41", GOLD, 4)
            + _shape("M-40 4H40Q40 35 16 35H-16Q-40 35-40 4Z", colour)
            + _box(-46, -3, 92, 11, PAPER, 5))


@_icon(SKY)
def _drop(colour):
    return _shape("M0-45C14-22 32-6 32 13A32 31 0 0 1-32 13C-32-6-14-22 0-45Z", colour) + _shine(
        "M-20 12Q-20 26-8 31")


@_icon(GOLD)
def _moon(colour):
    return (_shape("M-2-42A42 42 0 1 0 41 12A33 33 0 0 1-2-42Z", colour)
            + sparkle(26, -22, 17, WHITE, line=3.5))


@_icon(GOLD)
def _sun(colour):
    return _shape(star_outline(0, 0, 46, 0.7, 10), "#F9A65A") + _disc(0, 0, 25, colour)


@_icon(GOLD)
def _bulb(colour):
    return (_box(-13, 22, 26, 22, LAVENDER)
            + _shape("M-15 25C-15 10-31 6-31-14A31 31 0 0 1 31-14C31 6 15 10 15 25Z", colour)
            + _small_heart(0, -8, 24, WHITE))


@_icon(PAPER)
def _dice(colour):
    pips = "".join(circle(x, y, 6, PLUM) for x in (-18, 18) for y in (-18, 18))
    return placed(_box(-36, -36, 72, 72, colour, 14) + pips + _small_heart(0, 0, 20), angle=12)


@_icon(LAVENDER)
def _gamepad(colour):
    return (_shape("M-22-26H22C44-26 54 32 34 32Q26 32 16 16H-16Q-26 32-34 32C-54 32-44-26-22-26Z",
                   colour)
            + stroke("M-30-4H-12M-21-13V5", PLUM, 6) + circle(16, 1, 6, GOLD, line=3)
            + circle(27, -10, 6, ROSE, line=3))


# People


@_icon(ROSE)
def _person(colour):
    return _shape("M-34 42Q-34 6 0 6T34 42Z", colour) + _disc(0, -19, 23, SKIN)


@_icon(ROSE)
def _friends(colour):
    return placed(_person(SKY), 19, -6, 0.8) + placed(_person(colour), -16, 5, 0.88)


@_icon(GOLD)
def _smile(colour):
    return (_disc(0, 0, 43, colour) + _ink("M-24-7Q-17-18-10-7M10-7Q17-18 24-7M-15 14Q0 29 15 14")
            + "".join(ellipse(x, 7, 8, 5, ROSE, opacity=0.55) for x in (-27, 27)))


@_icon(SKIN)
def _hand(colour):
    """Points up; the fingertip is at (-9, -46)."""
    return (_shape("M-17 6V-38A8 8 0 0 1-1-38V-12A7 7 0 0 1 13-9A7 7 0 0 1 26-5A6.5 6.5 0 0 1 38 0"
                   "V14Q38 28 29 35H-11L-35 7C-42-4-29-10-17 6Z", colour)
            + stroke("M-1-12V2M13-9V3M26-5V5", PLUM, 3) + _box(-15, 33, 48, 13, ROSE, 4))


@_icon(SKIN)
def _thumb(colour):
    return (_shape("M-20-4Q-4-18-3-40C14-46 18-26 12-11H34Q46-9 41 6L35 30Q32 38 22 38H-20Z",
                   colour)
            + stroke("M41 5H29M37 21H26", PLUM, 3) + _box(-42, -8, 22, 50, ROSE, 5))


@_icon(PAPER)
def _chat(colour):
    return (_shape("M-20-36H20A25 29 0 0 1 20 23H-2L-24 41-21 23A25 29 0 0 1-20-36Z", colour)
            + "".join(circle(x, -6, 6, ROSE) for x in (-20, 0, 20)))


@_icon(ROSE)
def _megaphone(colour):
    return placed(_tube("M-20 14-14 35", LAVENDER, 7) + _shape("M-22-14 26-34V34L-22 14Z", PAPER)
                  + _box(-42, -15, 22, 30, colour) + _box(22, -38, 13, 76, colour, 6), angle=-14)


# Controls


@_icon(LAVENDER)
def _gear(colour):
    teeth = [polar(radius, 45 * tooth + offset) for tooth in range(8)
             for radius, offset in ((33, -15), (45, -9), (45, 9), (33, 15))]
    return polygon(teeth, shaded(colour), line=_LINE) + _disc(0, 0, 14, PAPER)


@_icon(ROSE)
def _music(colour):
    return (stroke("M-13 27V-28M35 17V-38", PLUM, 7) + _shape("M-14-32 36-43V-24L-14-13Z", colour)
            + "".join(ellipse(x, y, 16, 13, shaded(colour), line=_LINE)
                      for x, y in ((-27, 30), (21, 20))))


@_icon(GOLD)
def _speaker(colour):
    return (_shape("M-43-15H-25L1-37V37L-25 15H-43Z", colour)
            + _tube("M16-13Q25 0 16 13M29-28Q50 0 29 28", WHITE, 4))


@_icon(LAVENDER)
def _microphone(colour):
    return (_tube("M-27-4A27 27 0 0 0 27-4M0 24V41M-15 41H15", WHITE, 4)
            + _box(-15, -45, 30, 56, colour, 15) + _ink("M-15-24H-3M-15-11H-3"))


def _padlock(shackle, colour):
    return (_tube(shackle, lighter(LAVENDER), 7) + _box(-34, -9, 68, 53, colour, 11)
            + circle(0, 12, 7, PLUM) + stroke("M0 14V28", PLUM, 6))


@_icon(GOLD)
def _lock(colour):
    return _padlock("M-19-8V-21A19 19 0 0 1 19-21V-8", colour)


@_icon(MINT)
def _unlock(colour):
    return _padlock("M-19-8V-22A19 19 0 0 1 17-30", colour)


@_icon(SKY)
def _search(colour):
    return (_tube("M14 14 37 37", ROSE, 10) + _disc(-10, -10, 34, PAPER)
            + circle(-10, -10, 24, lighter(colour), line=3) + _shine("M-25-12Q-24-23-13-25"))


@_icon(MINT)
def _share(colour):
    return _tube("M26-28-27 0 26 28", WHITE, 4) + "".join(
        _disc(x, y, 16, colour) for x, y in ((26, -28), (-27, 0), (26, 28)))


@_icon(SKY)
def _globe(colour):
    return _disc(0, 0, 43, colour) + stroke(
        "M-43 0H43M0-43C-28-20-28 20 0 43C28 20 28-20 0-43M-34-25Q0-14 34-25M-34 25Q0 14 34 25")


@_icon(WHITE)
def _refresh(colour):
    return _tube("M30 14A32 32 0 1 1 20-24", colour, 11) + _shape("M41-40 42-3 6-9Z", colour)


@_icon(WHITE)
def _undo(colour):
    return _tube("M-16-16H11A24 24 0 0 1 11 32H-14", colour, 12) + _shape(
        "M-44-16-14-41V9Z", colour)


@_icon(WHITE)
def _download(colour):
    return (_tube("M-36 20V38H36V20", colour, 7)
            + _shape("M-10-44H10V-12H27L0 20-27-12H-10Z", colour))


@_icon(WHITE)
def _arrow(colour):
    """Points right, as do the chevron and the play sign; turn them with `angle`."""
    return _shape("M-41-14H2V-37L44 0 2 37V14H-41Z", colour)


@_icon(WHITE)
def _chevron(colour):
    return _tube("M-12-32 19 0-12 32", colour, 16)


@_icon(WHITE)
def _play(colour):
    return _shape("M-26-30Q-26-42-15-36L35-6Q43 0 35 6L-15 36Q-26 42-26 30Z", colour)


@_icon(WHITE)
def _pause(colour):
    return _box(-30, -35, 22, 70, colour) + _box(8, -35, 22, 70, colour)


@_icon(WHITE)
def _fast_forward(colour):
    return _shape("M-40-30 2 0-40 30Z", colour) + _shape("M2-30 44 0 2 30Z", colour)


@_icon(WHITE)
def _list(colour):
    return _tube("M-33-28H33M-33 0H33M-33 28H33", colour, 10)


@_icon(MINT)
def _tick(colour):
    return _tube("M-33 3-11 26 34-26", colour, 16)


@_icon(WHITE)
def _cross(colour):
    return _tube("M-27-27 27 27M27-27-27 27", colour, 16)


@_icon(WHITE)
def _plus(colour):
    return _tube("M-32 0H32M0-32V32", colour, 17)


@_icon(WHITE)
def _minus(colour):
    return _tube("M-32 0H32", colour, 17)


@_icon(WHITE)
def _question(colour):
    return _tube("M-20-19C-20-44 22-44 21-18C20-4 0-4 0 11", colour, 12) + _disc(0, 36, 9, colour)


@_icon(GOLD)
def _exclamation(colour):
    return _shape("M-13-36Q0-52 13-36L7 14H-7Z", colour) + _disc(0, 35, 10, colour)


@_icon(PAPER)
def _backspace(colour):
    return _shape("M-45 0-20-29H43V29H-20Z", colour) + stroke("M-2-12 22 12M22-12-2 12", ROSE, 7)


@_icon(WHITE)
def _enter(colour):
    return _tube("M34-30V12H-14", colour, 11) + _shape("M-43 12-13-13V37Z", colour)


@_icon(WHITE)
def _shift(colour):
    return placed(_arrow(colour), angle=-90)


@_icon(LAVENDER)
def _sleep(colour):
    return "".join(text("Z", x, y, size, colour, PLUM, 2 * _LINE)
                   for x, y, size in ((-22, 20, 54), (10, -6, 42), (34, -30, 30)))
