"""The story player: the text box with its buttons, the choice bars, the log's page and arrows."""

from baker.picture import Picture
from kit import ui
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PLUM, ROSE, WHITE, darker
from kit.shapes import sparkle
from kit.svg import circle, gradient, placed, rect, shaded, stroke

FOLDER = "pic/qingjing/storyscene"
# With this size the rule on the box falls between the speaker's name and his words.
TEXT_BOX = (852, 290)
HEM = (852, 130)
LOG_PAGE = (852, 980)
BAR = (610, 76)
BUTTON = 74
EFFECT_FRAMES = 3


def _band(width, height, opacity):
    lace = "".join(circle(x, y, 7, BLUSH) for x in range(6, width, 14) for y in (8, height - 8))
    body = (0, 9, width, height - 18)
    seams = f"M0 19H{width}M0 {height - 19}H{width}"
    return Picture(width, height, lace + rect(*body, gradient((ui.NIGHT, opacity), (PLUM, opacity)))
                   + rect(*body, ui.dots(BLUSH, 0.05))
                   + stroke(f"M0 9H{width}M0 {height - 9}H{width}", BLUSH, 5)
                   + stroke(seams, BLUSH, 1.5, stroke_dasharray="7 7", opacity=0.5))


def _hem():
    """Hangs from the text box to below the window."""
    return Picture(*HEM, rect(0, 0, *HEM, darker(PLUM, 0.2))
                   + rect(0, 0, *HEM, ui.stripes(BLUSH, 0.05)))


def _rule():
    return Picture(150, 4, rect(0, 1, 150, 2, gradient(GOLD, GOLD, (GOLD, 0), towards=(1, 0))))


def _choice_bar(colour):
    width, height = BAR
    shape = (3, 4, width - 6, height - 10)
    return Picture(width, height, ui.shadow(*shape, 33) + rect(*shape, shaded(colour), 33, line=3)
                   + ui.stitches(10, 11, width - 20, height - 24, 26, WHITE, 0.45))


def _choice_glow(frame):
    """Lies behind the bar that was chosen."""
    spread = 7 + 6 * frame
    width, height = BAR
    light = "".join(rect(-width / 2 - reach, -height / 2 - reach, width + 2 * reach,
                         height + 2 * reach, GOLD, height / 2 + reach, opacity=0.4 - 0.09 * frame)
                    for reach in (spread * 0.3, spread * 0.65, spread))
    glints = "".join(sparkle(-270 + 60 * i, (44 + 9 * frame) * (-1) ** i, 9 + 3 * ((i + frame) % 3),
                             WHITE, halo=True) for i in range(10))
    return Picture(680, 170, placed(light + glints, 340, 85))


def bake(pack):
    log = ui.round_button(BUTTON, "book", LAVENDER, "回顧")
    back = ui.round_button(BUTTON, "undo", LAVENDER)
    pictures = {
        "di": _band(*TEXT_BOX, 0.97),
        "hem": _hem(),
        "log_page": _band(*LOG_PAGE, 1),
        "fhxian": _rule(),
        "zidong1": ui.round_button(BUTTON, "play", MINT, "自動"),
        "kuaijin1": ui.round_button(BUTTON, "fast_forward", GOLD, "快轉"),
        "zanting": ui.round_button(BUTTON, "pause", ROSE, "暫停"),
        "huikan1": log,
        "huikan2": ui.pressed(log),
        "fanhui1": back,
        "fanhui2": ui.pressed(back),
        "rwtiao1": _choice_bar(darker(ROSE, 0.2)),
        "rwtiao2": _choice_bar(darker(LAVENDER, 0.5)),
    }
    for name, picture in pictures.items():
        pack.picture(f"{FOLDER}/qj_{name}.png", picture)
    pack.sheet("pic/qingjing/qj_button_texiao.plist",
               {f"qj_button_texiao{n + 1}.png": _choice_glow(n) for n in range(EFFECT_FRAMES)})

    # The second look also stands for an arrow that has no page to turn to.
    for name, direction in (("zuo", "left"), ("you", "right")):
        arrow = ui.arrow_button(72, direction)
        pack.picture(f"pic/haoyou/hy_{name}jiantou_normal.png", arrow)
        pack.picture(f"pic/haoyou/hy_{name}jiantou_selected.png", ui.disabled(arrow))
