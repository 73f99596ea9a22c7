"""The card that closes a chapter: a heart with a photograph, or a broken heart in the rain."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import BLUSH, GOLD, LAVENDER, PLUM, ROSE, SKY, WHITE, darker, lighter, mix
from kit.shapes import heart_outline, polar, scallop_outline, sparkle
from kit.svg import circle, clipped, gradient, path, placed, polygon, radial, rect, shaded, stroke

FOLDER = "pic/qingjing/story_result"
RAIN = (134, 152)
RAIN_FRAMES = 5
SAD_HEART = 230
CRACK = ((0, -60), (-14, -28), (14, -2), (-12, 28), (10, 56), (0, 110))


def _backdrop():
    """Its shade is wide enough to hide the story's last words, which the hint lies below."""
    middle = 640
    hint = ui.tag(210, 42, "輕觸畫面繼續", LAVENDER)
    return Picture(2 * middle, 2 * middle,
                   circle(middle, middle, middle, radial(*[(PLUM, 0.94)] * 5, (PLUM, 0)))
                   + path(scallop_outline(middle, middle, 300, 28), BLUSH, line=3)
                   + circle(middle, middle, 272, gradient(ui.NIGHT, PLUM), line=3)
                   + circle(middle, middle, 272, ui.dots(BLUSH, 0.08))
                   + circle(middle, middle, 258, "none", stroke=BLUSH, stroke_width=2,
                            stroke_dasharray="7 7", opacity=0.6)
                   + ui.centred(hint, middle, middle + 430))


def _full_heart():
    glints = (sparkle(*polar(236, degrees, 260, 260), 18, GOLD, halo=True)
              for degrees in (0, 112, 146, 214, 248))
    return Picture(520, 520, path(heart_outline(260, 282, 470), shaded(ROSE), line=4)
                   + path(heart_outline(260, 282, 430), line=2.5, stroke=WHITE,
                          stroke_dasharray="8 8", opacity=0.7) + "".join(glints))


def _photo_frame():
    """Its opening lies 3 left of and 20 below the middle, where the photograph is."""
    return Picture(290, 240, placed(
        rect(-114, -80, 228, 160, "none", 8, line=13)
        + rect(-114, -80, 228, 160, "none", 8, stroke=shaded(GOLD), stroke_width=8)
        + icon("bow", -108, -68, 50, angle=-30) + icon("flower", 110, 68, 40), 142, 140))


def _sad_heart():
    return path(heart_outline(0, 0, SAD_HEART), shaded(mix(ROSE, LAVENDER, 0.55)), line=4)


def _heart_half(side):
    """The left (-1) or right (1) piece, about its own middle."""
    edge = [*CRACK, (side * SAD_HEART, 110), (side * SAD_HEART, -SAD_HEART), (0, -SAD_HEART)]
    crack = clipped(stroke("M" + "L".join(f"{x} {y}" for x, y in CRACK), width=8),
                    path(heart_outline(0, 0, SAD_HEART), WHITE))
    piece = clipped(_sad_heart() + crack, polygon(edge, WHITE))
    return Picture(170, 240, placed(piece, 85 - side * 48, 120))


def _rain(frame):
    width, height = RAIN
    fallen = height / 2 * frame / RAIN_FRAMES
    drops = "".join(f"M{14 + 26 * column} {(47 * column + y + fallen) % height:.1f}l-3 15"
                    for column in range(5) for y in (0, height / 2))
    return Picture(width, height, stroke(drops, lighter(SKY, 0.3), 4))


def _cloud(scale, colour):
    def puffs(**more):
        return (circle(-38, 6, 24, colour, **more) + circle(-4, -8, 32, colour, **more)
                + circle(34, 4, 26, colour, **more) + rect(-74, 6, 148, 28, colour, 14, **more))
    return Picture(170, 90, placed(puffs(line=6) + puffs(), 85, 46, scale))


def bake(pack):
    pictures = {
        "bg": _backdrop(),
        "heart1": _full_heart(),
        "cg_kuang": _photo_frame(),
        "word": ui.title(380, 84, "心動結局", GOLD),
        "word2": Picture(380, 150, ui.title(380, 84, "擦肩而過", darker(SKY, 0.1)).at(0, 0)),
        "word3": ui.tag(150, 34, "已收藏過", LAVENDER),
        "heart2": Picture(250, 240, placed(_sad_heart(), 125, 120)),
        "heart2_left": _heart_half(-1),
        "heart2_right": _heart_half(1),
        "cloud1": _cloud(1, lighter(LAVENDER, 0.6)),
        "cloud2": _cloud(0.85, LAVENDER),
        "cloud3": _cloud(0.9, darker(LAVENDER, 0.15)),
    } | {f"rain{frame + 1}": _rain(frame) for frame in range(RAIN_FRAMES)}
    for name, picture in pictures.items():
        pack.picture(f"{FOLDER}/qj_res_{name}.png", picture)
