"""The shopping street's furniture and the diamond exchange."""

from baker.picture import Picture
from figure.icons import garment_icon
from kit.icons import icon
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, lighter
from kit.shapes import scallop_outline, sparkle
from kit.svg import circle, clipped, gradient, path, placed, polygon, rect, shaded, stroke, text
from kit.ui import (add_button, button, card, centred, dots, icon_button, over,
                    plate, ribbon, round_button, shadow, stitches)

# The stem of each part's button, its caption and the garment that stands for it.
PARTS = (("toufa", "髮型", 10002), ("waitao", "外套", 20001), ("shangyi", "上衣", 30001),
         ("kuzi", "褲子", 40001), ("wazi", "襪子", 50001), ("xiezi", "鞋子", 60001),
         ("shipin", "飾品", 70001))
SAVE_SIZE = (180, 80)
GLINT_FRAMES = 12


def _part_button(words, garment, colour, lit):
    disc = (path(scallop_outline(58.5, 54, 50, 14), shaded(GOLD if lit else colour), line=2.5)
            + circle(58.5, 54, 39, PAPER, line=2))
    return Picture(117, 117, disc + placed(garment_icon(garment), 58.5, 50, 0.66)
                   + centred(plate(66, 28, opacity=1), 58.5, 92) + text(words, 58.5, 91, 19, WHITE)
                   + (sparkle(96, 18, 14, WHITE, halo=True) if lit else ""))


def _rack():
    """A rail behind the part buttons and a tall cabinet behind the list."""
    rail = rect(152, 200, 12, 720, shaded(GOLD), 6, line=2.5)
    cabinet = (shadow(222, 84, 160, 1050, 22) + rect(222, 84, 160, 1050, shaded(BLUSH), 22, line=3)
               + rect(230, 94, 150, 1030, gradient(PAPER, lighter(BLUSH, 0.5)), 16)
               + rect(230, 94, 150, 1030, dots(ROSE, 0.1), 16) + stitches(226, 89, 160, 1040, 19))
    return Picture(360, 1136, rail + cabinet)


def _lock():
    veil = rect(12, 12, 110, 86, PLUM, 16, opacity=0.62)
    return Picture(130, 135, veil + icon("lock", 104, 26, 36))


def _save_glint(frame):
    """A band of light that crosses the save button; the first and last frames are clear."""
    width, height = SAVE_SIZE
    x = -50 + (width + 130) * frame / (GLINT_FRAMES - 1)
    band = polygon([(x, 0), (x + 34, 0), (x - 4, height), (x - 38, height)], WHITE, opacity=0.55)
    return Picture(width, height, clipped(band, rect(6, 5, width - 12, height - 16, WHITE, 32)))


def _bake_shop(pack):
    for stem, words, garment in PARTS:
        for state, (colour, lit) in enumerate(((MINT, False), (MINT, True), (BLUSH, False),
                                               (BLUSH, True)), 1):
            pack.picture(f"pic/shopping/shopbutton/gj_{stem}{state}.png",
                         _part_button(words, garment, colour, lit))
    buttons = {
        "shopbutton/gj_yigui": round_button(88, "hanger", MINT, "衣櫃"),
        "shopbutton/gj_shangdian": round_button(88, "bag", BLUSH, "商城"),
        "gj_tixing": icon_button(96, 100, "clipboard", "任務"),
        "gj_huigu": button(*SAVE_SIZE, "回顧", "undo", LAVENDER),
        "gj_baocun": button(*SAVE_SIZE, "保存", "tick"),
    }
    for stem, picture in buttons.items():
        add_button(pack, f"pic/shopping/{stem}{{}}.png", picture, states=("1", "2"))
    pack.picture("pic/shopping/gj_huanzhuanglan.png", _rack())
    pack.picture("pic/shopping/gj_yifusuo.png", _lock())
    pack.picture("pic/shopping/gj_zongjia.png",
                 over(plate(350, 54, opacity=0.92), text("總價", 54, 27, 26, WHITE)))
    pack.sheet("pic/shopping/gj_chongzhi.plist",
               {f"gj_chongzhi_{n + 1}.png": _save_glint(n) for n in range(GLINT_FRAMES)})


def _exchange_header():
    """Centred high on the screen, so its sign hangs in the lower half of the canvas."""
    sign = (icon("diamond", 150, 352, 104, angle=-10) + icon("arrow", 280, 352, 70)
            + icon("coin", 410, 352, 104) + sparkle(84, 318, 16, halo=True)
            + sparkle(478, 384, 14, halo=True))
    return Picture(560, 440, centred(ribbon(440, 84, "鑽石兌換金幣"), 280, 240) + sign)


def _coin_pile():
    coins = ((28, 58, 42), (66, 60, 42), (47, 36, 48))
    return Picture(96, 96, "".join(icon("coin", *coin) for coin in coins))


def _bake_exchange(pack):
    pictures = {
        "rc_btn_coin_selected": _exchange_header(),
        "rc_product_plate_coin": over(card(566, 120), text("金幣一袋", 114, 36, 26, anchor="start")),
        "rc_icon_box_coin": _coin_pile(),
        "rc_excharege": Picture(96, 96, circle(78, 78, 15, SKY, line=2.5)
                                + icon("refresh", 78, 78, 20)),
        "rc_dashed_line": Picture(300, 6, stroke("M3 3H297", ROSE, 2, stroke_dasharray="6 7")),
        "rc_btn_buy": Picture(156, 96, rect(6, 4, 120, 88, shaded(ROSE), 18, line=2.5)
                              + rect(10, 10, 112, 36, BLUSH, 13) + icon("diamond", 26, 66, 28)),
    }
    for name, picture in pictures.items():
        pack.picture(f"pic/recharge/{name}.png", picture)


def bake(pack):
    _bake_shop(pack)
    _bake_exchange(pack)
