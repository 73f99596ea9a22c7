"""The details popup: each companion's introduction, and the price and buttons of his unlock."""

from baker.picture import Picture
from cast import CAST
from kit.palette import BLUSH, GOLD, PAPER, PLUM, darker
from kit.svg import rect, text
from kit.ui import NIGHT, add_button, button, caption, card, disabled, divider

FOLDER = "pic/choose/xiangqing"
PAGE_WIDTH = 327
LETTERS_PER_LINE = 13
LINE_HEIGHT = 32
CLOSING_MARKS = "，。、；！？"

INTRODUCTIONS = {
    101: "家道中落的名門之後，靠一雙巧手修復老鐘。做事一絲不苟，說話以分鐘計，偶爾冒出的冷笑話連自己都不笑。",
    102: "走到哪裡都像帶著太陽，巷口的阿嬤和流浪狗全是他的朋友。體力永遠用不完，答應過的事一定做到。",
    103: "害羞又健忘，一天要說好幾次對不起。只有站在烤箱前才充滿自信，習慣把說不出口的心情烤成蛋糕。",
    104: "臉上總是掛著微笑，挑起錯字卻毫不留情。對誰都客氣，也對誰都保持距離，真心話藏在頁邊的註記裡。",
    105: "長得兇，話又少，其實只想過安穩的日子。再老的車到他手上都能發動，最寶貝的是窗邊那盆仙人掌。",
    106: "步調慢得像植物生長，會替每一盆苔蘚取名字，睡前還唸書給它們聽。一開口就會不小心講成植物課。",
    107: "年少成名的演奏家，驕傲又嘴硬。明明很在意身邊的人，做了好事卻死不承認，心事全被琴聲洩漏。",
    108: "沒有人知道他從哪裡來，也沒有人見過他大笑。每晚準時記錄星空，最近的日誌裡多了一項無法解釋的數據。",
}


def _lines(words):
    """Closing punctuation hangs in the margin rather than start a line."""
    while words:
        length = LETTERS_PER_LINE
        if words[length:length + 1] and words[length] in CLOSING_MARKS:
            length += 1
        yield words[:length]
        words = words[length:]


def _introduction(companion):
    lines = list(_lines(INTRODUCTIONS[companion.id]))
    height = 112 + LINE_HEIGHT * len(lines)
    facts = f"{companion.age}歲・{companion.job}"
    prose = (text(line, 14, 96 + LINE_HEIGHT * row, 22, PLUM, anchor="start", bold=False)
             for row, line in enumerate(lines))
    return Picture(PAGE_WIDTH, height,
                   rect(0, 0, PAGE_WIDTH, height, PAPER, 12)
                   + text(companion.name, 14, 30, 32, darker(companion.colour, 0.3), anchor="start")
                   + text(facts, PAGE_WIDTH - 14, 34, 18, anchor="end")
                   + divider(PAGE_WIDTH / 2, 64, PAGE_WIDTH - 28) + "".join(prose))


def _price_frame(rows):
    """The game centres it 17 above the first row of prices; the rows are 40 apart."""
    promise = text("解鎖之後，就能到他的房間作客。", 270, 180, 21, BLUSH, bold=False)
    return Picture(540, 220, card(540, 124, NIGHT, 22).at(0, 88)
                   + text("解鎖條件", 84, 107 + 20 * rows, 28, BLUSH)
                   + (promise if rows == 1 else ""))


def bake(pack):
    for companion in CAST.values():
        pack.picture(f"{FOLDER}/xq_wz_{companion.id}.png", _introduction(companion))
    for rows in (1, 2):
        pack.picture(f"{FOLDER}/xq_jiesuo{rows}.png", _price_frame(rows))
    add_button(pack, f"{FOLDER}/xq_jiesuo_{{}}.png", button(124, 60, "解鎖", "unlock"),
               states=("normail", "selected"))
    pack.picture(f"{FOLDER}/xq_jiesuo_no.png", disabled(button(124, 46, "未達成", "lock")))
    pack.picture(f"{FOLDER}/lv.png", Picture(40, 32, caption("Lv", 19, 16, 26, GOLD)))
