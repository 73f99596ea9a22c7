"""Portraits in frames: the details card, the score screen's face and the stories' keepsakes."""

from dataclasses import replace

from baker.picture import Picture
from cast import CAST
from figure.draw import bust
from figure.hairstyles import centre_parted
from figure.ink import outlined, veiled
from figure.looks import ANYONE, LOOKS
from figure.skeleton import AT_CHIN, AT_SIDE, ON_HEART, Pose
from kit.palette import BLUSH, GOLD, PAPER, PLUM, ROSE, WHITE, lighter
from kit.shapes import heart_outline
from kit.svg import circle, clipped, path, placed, rect, shaded
from kit.ui import badge, card
from pictures.places.rooms import ROOMS
from pictures.places.story import PLACES
from scenery.paint import glow, scattered

_CHAPTER_PLACES = (1, 11, 12, 10, 13, 15)
_GREETING_POSE = Pose(ON_HEART, nod=-3, turn=3.5)

# The group photograph, from the back row to the front: who, x, y, scale, mood and arms.
_SEATS = ((105, -128, 78, 0.58, "smile", ()), (108, 40, 56, 0.56, "smile", ()),
          (104, -44, 58, 0.56, "smile", ()), (102, 122, 76, 0.58, "laugh", ()),
          (106, -142, 176, 0.64, "smile", ()), (103, 144, 180, 0.64, "laugh", (ON_HEART,)),
          (107, 50, 166, 0.68, "smirk", (AT_SIDE, AT_CHIN)),
          (101, -48, 168, 0.68, "smile", (ON_HEART,)))


def _details(companion):
    """Centred on the window, the card fills exactly the popup's touch area, so that a tap on it
    never closes the popup; the game lays the introduction over its right half and hangs the price
    strip from its lower edge."""
    left, top, width, height = 69, 310, 537, 315
    window = rect(left + 14, top + 14, 184, 258, WHITE, 14)
    room = placed(ROOMS[companion.id](), left + 106, top - 150, 0.55)
    portrait = placed(bust(LOOKS[companion.id], "smile", _GREETING_POSE), left + 102, top + 150, 0.78)
    return Picture(640, 780,
                   card(width, height, lighter(companion.colour, 0.55), 28).at(left, top)
                   + clipped(room + portrait, window)
                   + rect(left + 14, top + 14, 184, 258, "none", 14, line=3)
                   + rect(left + 204, top + 34, 331, 230, PAPER, 14, line=3))


def _avatar(companion):
    portrait = bust(LOOKS[companion.id], "smile", Pose(nod=3, turn=-3))
    disc = circle(75, 75, 68, shaded(lighter(companion.colour, 0.5)))
    return Picture(150, 150, circle(75, 75, 72, GOLD, line=3) + disc
                   + clipped(placed(portrait, 75, 70, 0.78), disc)
                   + circle(75, 75, 68, "none", line=2))


def _photograph(width, height, scene, border):
    window = rect(border, border, width - 2 * border, height - 2 * border, WHITE, 4)
    return Picture(width, height, rect(1.5, 1.5, width - 3, height - 3, WHITE, 8, line=2.5)
                   + clipped(scene, window))


def _couple(gap):
    """Two people from behind, against the light; the nearer they are, the more they lean in."""
    lean = max(0, 20 - gap) * 1.4
    player = replace(ANYONE, hair=centre_parted(PLUM))
    pair = (veiled(placed(bust(player, pose=Pose(nod=lean)), -gap, -33, 0.18), lighter(PLUM, 0.2))
            + veiled(placed(bust(ANYONE, pose=Pose(nod=-lean / 2)), gap, -36, 0.19), PLUM))
    return outlined(pair, GOLD, 0.9)


def _chapter_keepsake(chapter, place):
    """From chapter to chapter, the two draw closer and the heart between them grows."""
    heart = path(heart_outline(0, 0, 6 + 2.4 * chapter), ROSE, line=1.4, stroke=WHITE)
    scene = (placed(PLACES[place](), 52, -26, 0.125) + placed(heart, 52, 34 - 2.6 * chapter)
             + placed(_couple(30 - 3.3 * chapter), 52, 78, 0.92) + badge(24, str(chapter)).at(7, 7))
    return _photograph(104, 84, scene, 6)


def _group_photograph():
    """They crowd in towards the camera, under the rose arch."""
    def sitter(companion, x, y, scale, mood, arms):
        pose = Pose(*arms, nod=-x / 30, turn=-x / 36)
        return placed(bust(LOOKS[companion], mood, pose), x, y, scale, -x / 22)

    petals = scattered(lambda dice: placed(path(heart_outline(0, 0, dice.uniform(7, 13)), BLUSH),
                                           angle=dice.uniform(-40, 40)), 26, (-200, 0, 200, 150))
    scene = (placed(PLACES[5](), 0, -90, 0.5) + glow(0, 90, 220, PAPER) + petals
             + "".join(sitter(*seat) for seat in _SEATS))
    return _photograph(228, 160, placed(scene, 114, 0, 0.57), 4)


def bake(pack):
    for companion in CAST.values():
        pack.picture(f"pic/choose/xiangqing/xq_{companion.id}.png", _details(companion))
        pack.picture(f"pic/score/df_avatar_{companion.id}.png", _avatar(companion))
    for chapter, place in enumerate(_CHAPTER_PLACES, 1):
        pack.picture(f"pic/qingjing/qingjinglayer/qj_cg{chapter}.png",
                     _chapter_keepsake(chapter, place))
    pack.picture("pic/qingjing/qingjinglayer/qj_cg.png", _group_photograph())
