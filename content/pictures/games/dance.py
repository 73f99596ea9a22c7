"""The shake game: five ever livelier dances, two steps each, and the bar that counts the shakes."""

from baker.picture import Picture
from figure.draw import figure
from figure.looks import ANYONE
from figure.skeleton import AT_SIDE, CHEERING, HEIGHT, ON_HIP, WAVING, Pose, arm, leg
from kit import ui
from kit.icons import icon
from kit.palette import GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker, lighter
from kit.shapes import polar
from kit.svg import circle, clipped, ellipse, path, placed, polygon, radial, rect, shaded, text
from pictures.games.clock import medallion

_SCALE = 0.66
_FLOOR = 606
_ARCH = f"M16 {_FLOOR}V250a234 234 0 0 1 468 0V{_FLOOR}Z"
_SWING = arm(30, 120, "fist", reach=0.8)

# The colour of the lights, his mood and the step that the second frame mirrors.
STAGES = (
    (LAVENDER, "shy", Pose(AT_SIDE, ON_HIP, right_leg=leg(8, 2), nod=5)),
    (SKY, "smile", Pose(_SWING, arm(24, -10, "fist"), leg(3, 0), leg(16, -4), nod=-6)),
    (MINT, "smile", Pose(WAVING, arm(52, 96, "open"), leg(6, 4), leg(26, -14), nod=7)),
    (GOLD, "smirk", Pose(ON_HIP, arm(136, 146, "flat"), leg(12, 12), leg(24, 4), nod=-8)),
    (ROSE, "laugh", Pose(CHEERING, arm(116, 140, "open"), leg(4, 2), leg(58, -6), nod=9)),
)


def light_wall(colour, step):
    """Opaque, because the game lays each dancer over the one before."""
    beams = "".join(polygon([(250, 300), polar(500, angle, 250, 300),
                             polar(500, angle + 15, 250, 300)], WHITE, opacity=0.22)
                    for angle in range(15 * step, 360, 30))
    rim = [polar(216, angle, 250, 250) for angle in range(-90, 91, 15)]
    rim += [(x, y) for y in range(306, _FLOOR - 30, 56) for x in (34, 466)]
    bulbs = "".join(circle(x, y, 8, WHITE if i % 2 == step else GOLD, line=2)
                    for i, (x, y) in enumerate(rim))
    return (path(_ARCH, radial(lighter(colour, 0.7), colour, darker(colour, 0.3)))
            + clipped(beams, path(_ARCH)) + path(_ARCH, line=4) + bulbs)


def podium(colour):
    return (rect(4, _FLOOR - 24, 492, 58, shaded(darker(colour, 0.45)), 22, line=3)
            + rect(4, _FLOOR - 34, 492, 42, shaded(PAPER), 21, line=3)
            + ellipse(250, _FLOOR - 12, 110, 12, PLUM, opacity=0.18))


def dancer(stage, step):
    colour, mood, pose = STAGES[stage]
    notes = "".join(icon(symbol, x, y + 16 * step, 46, angle=24 * step - 12) for symbol, x, y in (
        ("music", 92, 330), ("music", 410, 380), ("star", 100, 470), ("sparkles", 404, 490),
        ("heart", 250, 50))[:stage + 1])
    man = placed(placed(figure(ANYONE, pose, mood), 0, -HEIGHT), 250 + stage * (8 * step - 4),
                 _FLOOR - 10, _SCALE, flip=bool(step))
    return Picture(500, 700, light_wall(colour, step) + podium(colour) + notes + man)


def bar_frame():
    """The game lays the bar 32 to the right of the middle and 16 below it."""
    return ui.over(ui.card(420, 116, ui.NIGHT, 36), ui.bar_track(280, 36).at(102, 56),
                   text("搖擺指數", 242, 33, 26, PAPER))


def bake(pack):
    pack.sheet("pic/ooxx/ooxx.plist", {f"ooxx_action{stage + 1}_{step + 1}.png": dancer(stage, step)
                                       for stage in range(len(STAGES)) for step in range(2)})
    pack.picture("pic/ooxx/ooxx_shijiankuang.png", bar_frame())
    pack.picture("pic/ooxx/ooxx_shijiantiao.png", ui.bar_fill(280, 36, inset=4))
    pack.picture("pic/ooxx/ooxx_xin.png", medallion("heart", 96))
