"""The tutorial's pointing hand, its tip bubble and the mascot's hints."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import BLUSH, GOLD, PLUM, ROSE, SKY, WHITE
from kit.svg import circle, path, placed, rect, shaded, text
from pictures.mascot import chick

# The overlays turn and mirror the hand about its lower left corner. With the fingertip here, it
# lands inside the touch area of every step.
HAND = (140, 114)
FINGERTIP = (120, 20)

GO_ON = "點一下畫面繼續"
HINTS = {
    "chooselayer1": ("歡迎來到心動小屋！", "我是小管家，大家都在等你呢。", "先來認識第一位夥伴吧！", GO_ON),
    "chooselayer2": ("想先認識誰呢？", "點一下手指指著的其中一位，", "看看他的介紹，再為他解鎖。", ""),
    "main_qingjing": ("這裡是他的房間", "想更了解他嗎？", "一起經歷一段故事吧！", GO_ON),
    "main_renwu": ("該去打工囉！", "打工可以賺到金幣和經驗，", "穿得越合適，評價就越高。", GO_ON),
    "mainscene2": ("陪他玩個遊戲吧", "泡泡裡是他想做的事，", "贏了遊戲，他的心情會變好！", GO_ON),
    "qingjing_bianshen": ("故事裡的他會變身", "每個系列都有不同的身分，", "就從第一個系列開始吧！",
                          "點一下上方的畫面繼續"),
}


def _hand(frame):
    """It reaches out, and a ring spreads from where it taps."""
    hand = placed(icon("hand", 9 * 0.94, 46 * 0.94 + (9, 4, 0)[frame], 94), *FINGERTIP, angle=62)
    radius = (7, 12, 16)[frame]
    ring = (circle(*FINGERTIP, radius, "none", line=7, stroke=WHITE)
            + circle(*FINGERTIP, radius, GOLD, fill_opacity=0.5, line=3.5, stroke=ROSE))
    return Picture(*HAND, ring + ui.halo(Picture(*HAND, hand), WHITE, 3).body)


def _tip_frame():
    return Picture(172, 62, rect(2, 2, 168, 58, shaded(GOLD), 14, line=3)
                   + text("點這裡哦！", 92, 30, 29))


def _tip_arrow():
    """Pointed at both ends: whichever way it is turned, one end is hidden behind the frame."""
    return Picture(84, 36, path("M3 18 42 3 81 18 42 33Z", GOLD, line=3))


def _hint(heading, first_line, second_line, prompt):
    lines = "".join(text(words, 196, y, 27, WHITE, anchor="start", bold=False)
                    for words, y in ((first_line, 112), (second_line, 152)))
    return Picture(620, 250, ui.panel(620, 240, dark=True).at(0, 4)
                   + circle(106, 124, 70, BLUSH, line=3, stroke=PLUM)
                   + placed(chick(winking=not prompt, waving=True), 108, 130, 0.86)
                   + text(heading, 196, 64, 33, GOLD, anchor="start") + lines
                   + text(prompt, 578, 196, 21, BLUSH, anchor="end", bold=False))


def bake(pack):
    pack.sheet("pic/yindao/yd_shou.plist",
               {f"yd_shou{frame + 1}.png": _hand(frame) for frame in range(3)})
    pack.picture("pic/yindao/yd_ts_kuang.png", _tip_frame())
    pack.picture("pic/yindao/yd_ts_jiantou.png", _tip_arrow())
    for name, words in HINTS.items():
        pack.picture(f"pic/yindao/yd_{name}.png", _hint(*words))
    ui.add_button(pack, "pic/manLayer/m_fenxiang_{}.png",
                  ui.icon_button(100, 104, "share", "分享", SKY), states=("on", "off"))
