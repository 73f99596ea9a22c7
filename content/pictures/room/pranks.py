"""Prank marks, and the effects that leave them. Each effect ends on an empty frame."""

from baker.picture import Picture
from kit.icons import WOOD, icon
from kit.palette import GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker
from kit.shapes import heart_outline, polar, scallop_outline, sparkle, star_outline
from kit.svg import circle, ellipse, path, placed, rect, shaded, stroke

COCOA = "#B07A56"
STREAMER_COLOURS = (ROSE, SKY, GOLD, MINT, LAVENDER)


def dollop(blinking=False):
    """A cartoon dropping, 52 across, around the origin."""
    tiers = (ellipse(0, 15, 25, 11, shaded(COCOA), line=2.5)
             + ellipse(0, 2, 19, 10, shaded(COCOA), line=2.5)
             + path("M-12-6Q-14-16-2-18Q4-20 3-26Q16-16 11-6Q0 0-12-6Z", shaded(COCOA), line=2.5))
    eyes = (stroke("M-11 4H-4M4 4H11", PLUM, 2.5) if blinking else
            "".join(circle(x, 4, 4.5, WHITE) + circle(x, 4.5, 2.2, PLUM) for x in (-7, 7)))
    return tiers + eyes + stroke("M-5 15Q0 20 5 15", PLUM, 2.5)


def cream_pie(lobes=9):
    """A pie that has landed, 64 across, around the origin."""
    drips = "".join(stroke(f"M{x} 10V{y}", PLUM, 11) + stroke(f"M{x} 10V{y}", WHITE, 6)
                    for x, y in ((-17, 25), (-6, 32)))
    return (drips + path(scallop_outline(0, -2, 29, lobes), WHITE, line=2.5)
            + path(scallop_outline(2, -4, 22, 14), shaded(WOOD), line=2)
            + circle(2, -4, 15, darker(LAVENDER, 0.4))
            + stroke("M-11-10H15M-11 2H15M-4-17V9M8-17V9", GOLD, 4))


def streamer(colour):
    """A curl of party ribbon under a piece of tape, 80 high, around the origin."""
    curl = "M0-32C24-24 22-8 2-10C-20-12-18 8 2 12C20 16 16 30-6 34"
    return (stroke(curl, PLUM, 13) + stroke(curl, colour, 8)
            + stroke(curl, WHITE, 2, stroke_dasharray="2 9")
            + placed(rect(-13, -6, 26, 12, PAPER, 2, line=2), 0, -33, angle=-14))


def _doodles():
    """What a poke leaves on the face, each around the origin."""
    plaster = rect(-14, -6, 28, 12, "#F7D9A8", 6, line=2) + rect(-5, -5, 10, 10, WHITE)
    return (path(star_outline(0, 0, 11), GOLD, line=2),
            placed(plaster, angle=-25),
            stroke("M0 0a3 3 0 0 1 5 2a6 6 0 0 1-11 1a9 9 0 0 1 17-4", darker(ROSE, 0.1), 3),
            path(heart_outline(0, 0, 19), ROSE, line=2),
            path("M0-3Q-8-9-11-1Q-13 1-15-2Q-14 8 0 2Q14 8 15-2Q13 1 11-1Q8-9 0-3Z", PLUM))


def _burst(x, y, reach):
    return "".join(sparkle(*polar(reach, 60 * i, x, y), 7, GOLD) for i in range(6))


def _effect(name, size, steps):
    """`steps` are the drawings of the frames before the empty last one."""
    return {f"zg_{name}_act_{number}.png": Picture(*size, body)
            for number, body in enumerate([*steps, ""], 1)}


def _marks(name, size, drawings):
    return {f"zg_{name}_{number}.png": Picture(*size, placed(body, size[0] / 2, size[1] / 2))
            for number, body in enumerate(drawings, 1)}


def _dollop_frames():
    flight = [placed(dollop(), x, y, 0.9, angle)
              for x, y, angle in ((28, 60, -50), (70, 34, -30), (116, 48, -12))]
    frames = _effect("bianbian", (190, 120), [*flight, _burst(152, 88, 26)])
    for number, (blinking, angle) in enumerate(((False, 0), (True, 0), (False, 8), (False, -8)), 6):
        frames[f"zg_bianbian_act_{number}.png"] = Picture(
            58, 60, placed(dollop(blinking), 29, 30, angle=angle))
    return frames


def bake(pack):
    poke = [icon("hand", 70 + gap, 84 + gap, 70, angle=-35) for gap in (10, 0, -10, 0)]
    throw = [placed(cream_pie(), 55, 50, scale, 40 * scale) for scale in (1.45, 1.2, 1)]
    toss = [placed(streamer(ROSE), 30 + 18 * i, 130 - 10 * i, 0.6 + 0.1 * i, 70 * i - 280)
            for i in range(4)]
    pack.sheet("pic/tricky/zg_action.plist", {
        **_dollop_frames(),
        **_marks("chuochuo", (32, 28), _doodles()),
        **_marks("paipai", (70, 76), [placed(cream_pie(7 + i), angle=9 * i - 18)
                                      for i in range(5)]),
        **_marks("tiaotiao", (66, 92), [placed(streamer(colour), flip=bool(i % 2))
                                        for i, colour in enumerate(STREAMER_COLOURS)]),
        **_effect("chuochuo", (120, 130), poke),
        **_effect("paipai", (110, 104), [*throw, _burst(55, 50, 42)]),
        **_effect("tiaotiao", (180, 180), [*toss, _burst(100, 90, 44)]),
    })
