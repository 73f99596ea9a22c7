"""The eight as they pose round the hub's sofa. A portrait is the figure's head, laid over it.

Places are points from the window's centre, with y pointing down.
"""

from dataclasses import dataclass

from baker.picture import Picture
from figure.canvases import Canvas
from figure.draw import FACE_CENTRE, below_the_head, bust, posed_head
from figure.ink import both, brush, cel, folds, symmetric, veiled
from figure.looks import ANYONE, LOOKS
from figure.skeleton import AT_CHIN, HEIGHT, HOLDING_ELBOW, ON_HEART, ON_HIP, WAVING, Pose, arm, leg
from figure.tailoring import buttons
from kit.icons import icon
from kit.palette import GOLD, PLUM, ROSE, darker, lighter
from kit.svg import blurred, ellipse, placed, stroke
from scenery.paint import CREAM, LEAF, WALNUT, box
from scenery.plants import cactus, leaf, pot, sunflower

FOLDER = "pic/choose"
WINDOW_HEIGHT = 1136
PORTRAITS = {1: "calm", 2: "laugh", 3: "cross", 5: "smile", 6: "sad"}
BLINK = ("blink", "smile")


def _place(x, height):
    return x, (0.5 - height) * WINDOW_HEIGHT


@dataclass(frozen=True)
class Station:
    """The game centres the figure on `centre` and the portrait on `face`.

    `belongings` stand where his touch areas reach beyond his body.
    """

    centre: tuple
    face: tuple
    scale: float
    pose: Pose
    lean: float = 0
    seated: bool = False
    belongings: str = ""

    def posed(self, drawing):
        """`drawing`, made on the skeleton, with the face on the origin."""
        return placed(placed(drawing, 0, -FACE_CENTRE), scale=self.scale, angle=self.lean)

    def with_belongings(self, drawing):
        return placed(self.belongings, -self.face[0], -self.face[1]) + self.posed(drawing)

    def figure(self, drawing):
        """`drawing` has the face on the origin."""
        x, y = self.centre[0] - self.face[0], self.centre[1] - self.face[1]
        bottom = min((HEIGHT - FACE_CENTRE) * self.scale + 24, WINDOW_HEIGHT / 2 - self.face[1])
        reach = max(y + 90, bottom - y)
        return Canvas(x, y, 2 * round(abs(x) + 210), 2 * round(reach + 2)).cut(drawing)

    def portrait(self, look, mood):
        return Canvas(0, 0, 140, 340).cut(self.posed(posed_head(look, self.pose, mood)))


def _cactus_on_its_stand():
    legs = stroke("M-18-250L-24 0M18-250L24 0M-21-110H21", WALNUT, 7)
    return legs + box(0, -262, 76, 14, WALNUT) + placed(cactus(), 0, -262, 0.72)


def _potted_sunflowers():
    def stem(x, height):
        leaves = "".join(placed(leaf(52, plump=0.45), x, -height * share, angle=angle)
                         for share, angle in ((0.5, -40), (0.62, 38)))
        return stroke(f"M{x}-60V{-height}", darker(LEAF), 5) + leaves
    blooms = ((-6, 340), (10, 250))
    return placed("".join(stem(x, height) + placed(sunflower(), x, -height) for x, height in blooms)
                  + pot(CREAM), scale=0.7)


_ON_SEAT = arm(15, 4, "resting", reach=0.85, twist=-20)
_BEHIND_HEAD = arm(132, -106, "tucked", reach=1.2)
_ALONG_SOFA = arm(86, 88, "resting", reach=0.9, twist=62)
_SITTING = leg(26, -5, reach=0.44)

STATIONS = {
    101: Station(_place(250, 0.245), _place(175, 0.37), 0.92, Pose(ON_HEART, nod=-3, turn=-4),
                 -1),
    102: Station(_place(190, 0.622), _place(170, 0.824), 0.78, Pose(ON_HIP, WAVING, nod=6, turn=-3), -2),
    103: Station(_place(-280, 0.29), _place(-200, 0.409), 0.9,
                 Pose(right_arm=ON_HEART, nod=3, turn=4), 5),
    104: Station(_place(10, 0.72), _place(5, 0.822), 0.77, Pose(AT_CHIN, HOLDING_ELBOW, nod=-5, turn=2)),
    105: Station(_place(-210, 0.58), _place(-158, 0.767), 0.8,
                 Pose(_BEHIND_HEAD, ON_HIP, nod=3, turn=4),
                 belongings=placed(_cactus_on_its_stand(), -326, 146)),
    106: Station(_place(-265, 0.45), _place(-240, 0.662), 0.82,
                 Pose(right_arm=ON_HIP, nod=5, turn=4), 1,
                 belongings=placed(_potted_sunflowers(), -338, 304)),
    107: Station(_place(-10, 0.375), _place(-67, 0.585), 0.85,
                 Pose(_ON_SEAT, _ALONG_SOFA, leg(8, -3, 0.5), leg(-42, -16, 0.5, flipped=True),
                      nod=-5, turn=-3),
                 1, seated=True),
    108: Station(_place(95, 0.383), _place(81, 0.575), 0.84,
                 Pose(_ON_SEAT, _ON_SEAT, _SITTING, _SITTING), seated=True),
}


def _sofa():
    """Centred where the game puts it; its seat is under the two who sit."""
    velvet = lighter(ROSE, 0.12)
    back = symmetric("0,-196 70,-184 120,-164 180,-150 198,-110 196,40! 0,40!")
    tufts = "".join(buttons([(x, y)], darker(velvet, 0.3), 4)
                    + folds(f"{x},{y} {x + 27},{y + 42}|{x},{y} {x - 27},{y + 42}")
                    for y, first in ((-142, -108), (-100, -135), (-58, -162))
                    for x in range(first, 1 - first, 54))
    side = (cel(symmetric("0,120! 13,120! 9,160 5,200! 0,200!"), GOLD, depth=3, line=2.4)
            + cel(symmetric("0,-62 24,-52 30,-24 21,4 20,126! 0,126!"), velvet,
                  brush("-12,-40 0,-48 12,-38 4,-26", darker(velvet, 0.4), 2.5), 6, 2.4))
    frame = placed(cel(back, GOLD, line=2.4), 0, -8, 1.04)
    apron = cel(symmetric("0,96! 196,96! 196,132! 60,136 0,148"), GOLD, line=2.4)
    seat = cel(symmetric("0,8 170,12 196,40 192,96 150,108 0,110"), velvet,
               folds("-190,52 0,60 190,52", 8), 10, 2.4)
    return Canvas(0, 0, 480, 470).cut(ellipse(0, 198, 236, 26, PLUM, opacity=0.18) + frame
                                      + cel(back, darker(velvet, 0.1), tufts, 10, 2.4)
                                      + apron + seat + both(placed(side, 200)))


def _bake_companion(pack, companion, look, station):
    shadow = "" if station.seated else ellipse(6, HEIGHT - 8, 96, 17, PLUM, opacity=0.18)
    floor = station.posed(shadow)
    body = station.with_belongings(below_the_head(look, station.pose))
    whole = body + station.posed(posed_head(look, station.pose, "smile"))
    pack.picture(f"{FOLDER}/mantupian/c_man_{companion}_normal.png", station.figure(floor + body))
    pack.picture(f"{FOLDER}/mantupian/c_man_{companion}_selected.png",
                 station.figure(floor + veiled(whole, "#8F79C4", 0.55)))
    aura = blurred(veiled(whole, "#FFE27A"), 6)
    pack.picture(f"{FOLDER}/faguang/c_guang_{companion}.png",
                 station.figure(floor + aura * 3 + whole))
    for number, mood in PORTRAITS.items():
        pack.picture(f"{FOLDER}/touxiang/c_tx_{companion}_{number}.png",
                     station.portrait(look, mood))


def bake(pack):
    for companion, station in STATIONS.items():
        _bake_companion(pack, companion, LOOKS[companion], station)
    pack.sheet(f"{FOLDER}/faguang/c_zy_act.plist",
               {f"c_zy_{companion}_{frame}.png": station.portrait(LOOKS[companion], mood)
                for companion, station in STATIONS.items() for frame, mood in enumerate(BLINK, 1)})
    pack.picture(f"{FOLDER}/touxiang/c_tx_selected.png",
                 Picture(60, 200, icon("lock", 30, 176, 40)))
    pack.picture(f"{FOLDER}/mantupian/c_man_109_normal.png",
                 Canvas(0, 120, 220, 360, 0.8).cut(bust(ANYONE)))
    pack.picture(f"{FOLDER}/c_yizi.png", _sofa())
