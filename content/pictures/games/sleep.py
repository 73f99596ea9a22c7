"""The ghosts, hearts and snores of the sleep game. A ghost's width sets how easy it is to catch."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon, icon_picture
from kit.palette import GOLD, LAVENDER, PLUM, ROSE, SKY, WHITE, lighter
from kit.svg import circle, ellipse, gradient, path, placed, stroke

# The last ghosts come five a second, and someone with a mouse must still catch nearly all of them.
GHOST_SIZE = 256
_SHEET = ("M4-62C40-62 58-34 56-2C55 22 48 44 34 56Q24 44 12 58Q0 44-16 58Q-26 44-44 52"
          "Q-66 54-76 36Q-52 34-50 4C-48-36-32-62 4-62Z")


def _ghost(face, tint, extras):
    """It flies to the right."""
    arm = path("M48 2Q76-6 74 8Q70 22 46 26Z", WHITE, line=3)
    body = (arm + path(_SHEET, gradient(WHITE, lighter(tint, 0.45)), line=3.5)
            + stroke("M-24 10Q-8 6-6 18Q-8 28-24 28", PLUM, 3)
            + "".join(ellipse(x, -4, 9, 5, ROSE, opacity=0.45) for x in (-8, 44)))
    middle = GHOST_SIZE / 2
    return Picture(GHOST_SIZE, GHOST_SIZE, ui.glow(GHOST_SIZE, colour=tint).body
                   + placed(body + face + extras, middle, middle + 10, 1.3, 6))


def sneaking_ghost():
    eyes = "".join(ellipse(x, -20, 6, 9, PLUM) + circle(x + 2, -23, 2.5, WHITE) for x in (2, 36))
    mouth = path("M9-5Q19 16 29-5Z", ROSE, line=3)
    nightcap = (path("M-34-46Q-20-84 16-72Q38-64 44-48Q4-62-34-46Z", SKY, line=3)
                + path("M-6-73Q-40-84-54-52Q-40-58-31-53Z", SKY, line=3)
                + circle(-55, -48, 9, GOLD, line=3))
    return _ghost(eyes + mouth, LAVENDER, nightcap)


def dizzy_ghost():
    eyes = stroke("M-5-28L8-20L-5-12M43-28L30-20L43-12", PLUM, 4)
    stars = "".join(icon("star", x, y, size) for x, y, size in
                    ((-44, -62, 30), (2, -78, 24), (52, -62, 32)))
    return _ghost(eyes + ellipse(19, 2, 7, 9, ROSE, line=3), ROSE, stars)


def snore(letters):
    """They rise from the sleeper's head, which lies below and to the left of the sprite."""
    places = ((30, 206, 34), (62, 164, 46), (96, 110, 58), (132, 48, 70))
    return Picture(280, 520, "".join(ui.lettering("Z", x, y, size, LAVENDER)
                                     for x, y, size in places[:letters]))


def bake(pack):
    pack.sheet("pic/sleep/sj_sleep_pack.plist", {
        **{f"sj_sleep_{frame}.png": snore(frame + 1) for frame in range(4)},
        "sj_ghost_catched.png": sneaking_ghost(),
        "sj_ghost_flew.png": dizzy_ghost(),
    })
    pack.picture("pic/sleep/sj_elem_health.png", icon_picture("heart", 66))
