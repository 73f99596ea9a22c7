"""The chick as the pet that a companion can take along, and the shop's toggle for it."""

from baker.picture import Picture
from kit.palette import BLUSH, LAVENDER, MINT, ROSE, darker
from kit.svg import circle, placed, shaded, stroke
from pictures.mascot import chick

_TICK = circle(72, 72, 13, darker(MINT, 0.15), line=2.5) + stroke("M66 72l5 5l8-10", "#FFFFFF", 3.5)


def _toggle(colour, scale=1, mark=""):
    disc = circle(0, 0, 41, shaded(colour), line=3) + placed(chick(), 0, 3, 0.48)
    return Picture(90, 90, placed(disc, 45, 45, scale) + mark)


def bake(pack):
    # The picture is centred on his hip; the chick flutters to the left, clear of his hand.
    pack.picture("pic/shopping/new/gj_dandan.png",
                 Picture(200, 200, placed(chick(waving=True), 50, 150, 0.56, -10)))
    toggles = (_toggle(LAVENDER), _toggle(BLUSH, 0.92), _toggle(ROSE, mark=_TICK))
    for number, picture in enumerate(toggles, 1):
        pack.picture(f"pic/shopping/new/gj_dandan{number}.png", picture)
