"""The house's little butler, a chick in a bow tie, who speaks in the message boxes."""

from baker.picture import Picture
from kit.icons import icon
from kit.palette import GOLD, PLUM, ROSE, WHITE, lighter
from kit.svg import circle, ellipse, path, placed, shaded, stroke

DOWN = lighter(GOLD, 0.3)
BEAK = "#F58F4A"


def _wing(side, raised):
    wing = path("M0-9Q26-12 32 6Q14 18 0 9Z", shaded(DOWN), line=3)
    return placed(wing, side * 42, 6, angle=side * (-50 if raised else 40), flip=side < 0)


def _eye(x, winking):
    if winking:
        return stroke(f"M{x - 7}-10Q{x}-19 {x + 7}-10", PLUM, 3.5)
    return ellipse(x, -13, 5.5, 7.5, PLUM) + circle(x + 1.5, -16, 2.2, WHITE)


def chick(winking=False, waving=False):
    """About 140 wide and 140 high, around the origin."""
    feet = "".join(ellipse(x, 56, 13, 7, BEAK, line=3) for x in (-18, 18))
    crest = path("M-8-50Q-24-68-7-65Q0-80 7-65Q24-68 8-50Z", ROSE, line=3)
    body = (path("M0-54C34-54 50-22 50 10C50 40 28 54 0 54S-50 40-50 10C-50-22-34-54 0-54Z",
                 shaded(DOWN), line=3)
            + ellipse(0, 32, 28, 18, WHITE, opacity=0.6)
            + stroke("M-33-26Q-27-41-14-45", WHITE, 4, opacity=0.8))
    face = (_eye(-19, False) + _eye(19, winking)
            + "".join(ellipse(x, 1, 8, 5, ROSE, opacity=0.45) for x in (-32, 32))
            + path("M-10-3Q0-12 10-3Q0 12-10-3Z", BEAK, line=2.5))
    return (feet + crest + _wing(-1, waving) + _wing(1, False) + body + face
            + icon("bow", 0, 27, 38))


def bake(pack):
    width, height = 150, 160
    pack.picture("pic/common/ly_jiji_1.png",
                 Picture(width, height, placed(chick(waving=True), 78, 86)))
    pack.picture("pic/common/ly_jiji_2.png",
                 Picture(width, height, placed(chick(winking=True, waving=True), 78, 86)
                         + icon("energy", 20, 44, 46, angle=-10)))
