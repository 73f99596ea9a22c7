"""The colour-matching game: its stage, its buttons and the five tables of inks."""

from baker.picture import Picture
from kit import ui
from kit.icons import LEAF, icon
from kit.palette import BLUSH, PAPER, PLUM, ROSE, WHITE
from kit.svg import circle, gradient, rect, shaded, stroke, text

# All of them read on the dark board. Each table takes more from the top of the list.
INKS = {
    "紅色": (255, 72, 72), "藍色": (72, 146, 255), "黃色": (255, 228, 48), "綠色": (64, 214, 96),
    "白色": (255, 255, 255), "紫色": (184, 104, 255), "橘色": (255, 148, 32),
    "粉紅": (255, 164, 204), "灰色": (152, 152, 152), "棕色": (164, 108, 60),
}
TABLE_SIZES = (4, 5, 7, 8, 10)
BAR = (500, 40)


def stage():
    width, height, middle = 860, 1136, 430
    board = rect(middle - 270, 180, 540, 300, "#21122A", 30, line=4, stroke=BLUSH)
    return Picture(width, height, rect(0, 0, width, height, gradient(ui.NIGHT, PLUM))
                   + rect(0, 0, width, height, ui.dots(BLUSH, 0.08, 40)) + board
                   + ui.centred(ui.title(300, 70, "顏色大考驗"), middle, 52))


def plates():
    """What lies under the scores and the timer, and goes with them when the game is over."""
    width, height, middle = 640, 1000, 320
    return Picture(width, height,
                   "".join(ui.centred(ui.plate(200, 52), middle + x, 46) for x in (-200, 200))
                   + ui.centred(ui.bar_track(BAR[0] + 12, BAR[1] + 12), middle, height / 2)
                   + icon("palette", middle - 226, 622, 64)
                   + text("字的意思和顏色一樣嗎？", middle + 40, 622, 38, PAPER))


def answer_pad():
    """Reaches the edge of the widest window, so that its caption is centred at any width."""
    width, height = 430, 340
    lace = "".join(circle(x, 16, 13, BLUSH) for x in range(17, width - 10, 22))
    return Picture(width, height, lace + rect(2, 16, width - 4, height - 16, shaded(BLUSH))
                   + stroke(f"M8 32H{width - 8}", ROSE, 2, stroke_dasharray="7 7"))


def answer(symbol, words, colour):
    return Picture(170, 230, ui.round_button(150, symbol, colour).at(10, 0)
                   + ui.caption(words, 85, 190, 46, colour))


def bake(pack):
    for number, size in enumerate(TABLE_SIZES, 1):
        pack.plist(f"pic/color/colour{number}.plist",
                   {name: list(ink) for name, ink in list(INKS.items())[:size]})
    pack.picture("pic/color/color_bg.jpg", stage())
    pack.picture("pic/color/color_plates.png", plates())
    pack.picture("pic/color/load.png", Picture(*BAR, rect(0, 0, *BAR, WHITE, BAR[1] / 2)))
    pack.picture("pic/color/color_button.png", answer_pad())
    pack.picture("pic/color/color_right.png", answer("tick", "一樣", LEAF))
    pack.picture("pic/color/color_wrong.png", answer("cross", "不一樣", ROSE))
