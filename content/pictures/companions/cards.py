"""Portraits in frames: the details card, the score screen's face and the stories' keepsakes."""

from baker.picture import Picture
from cast import CAST
from figure.draw import bust
from figure.looks import LOOKS
from figure.skeleton import ON_HEART, Pose
from kit.palette import GOLD, PAPER, WHITE, lighter
from kit.svg import circle, clipped, placed, rect, shaded, text
from kit.ui import badge, bubble, card
from pictures.places import story_indoors, story_outdoors
from pictures.places.rooms import ROOMS

GREETINGS = {
    101: ("您遲到了三分鐘。", "不過，我願意等。"),
    102: ("終於見到你啦！", "今天也一起加油喔！"),
    103: ("那個……蛋糕剛烤好，", "要、要吃一口嗎？"),
    104: ("初次見面，", "你比稿子有趣多了呢。"),
    105: ("嘖，別站在門口。", "進來坐。"),
    106: ("你知道嗎，", "苔蘚也會認人喔。"),
    107: ("哼，這首曲子", "才不是為你彈的。"),
    108: ("發現新的星星。", "已記錄：是你。"),
}
_PLACES = story_indoors.PLACES | story_outdoors.PLACES
_CHAPTER_PLACES = (1, 11, 12, 10, 13, 15)
_GREETING_POSE = Pose(ON_HEART, nod=-3)


def _details(companion):
    """Centred on the window; the game lays the introduction and the price over its lower half."""
    window = rect(40, 62, 560, 268, WHITE, 18)
    speech = bubble(290, 104, "left", 0.55).at(290, 140) + "".join(
        text(line, 446, 174 + 32 * row, 23) for row, line in enumerate(GREETINGS[companion.id]))
    portrait = placed(bust(LOOKS[companion.id], "smile", _GREETING_POSE), 156, 196, 1.16)
    return Picture(640, 780,
                   card(596, 690, lighter(companion.colour, 0.55), 28).at(22, 44)
                   + clipped(placed(ROOMS[companion.id](), 320, -90, 0.7), window)
                   + rect(40, 62, 560, 268, "none", 18, line=3)
                   + rect(40, 340, 566, 238, PAPER, 18, line=3)
                   + clipped(portrait, rect(26, 0, 250, 576.5, WHITE)) + speech)


def _avatar(companion):
    disc = circle(75, 75, 68, shaded(lighter(companion.colour, 0.5)))
    return Picture(150, 150, circle(75, 75, 72, GOLD, line=3) + disc
                   + clipped(placed(bust(LOOKS[companion.id], "smile"), 75, 68, 0.82), disc)
                   + circle(75, 75, 68, "none", line=2))


def _photograph(width, height, scene, border):
    window = rect(border, border, width - 2 * border, height - 2 * border, WHITE, 4)
    return Picture(width, height, rect(1.5, 1.5, width - 3, height - 3, WHITE, 8, line=2.5)
                   + clipped(scene, window))


def _chapter_keepsake(chapter, place):
    scene = placed(_PLACES[place](), 52, -26, 0.125) + badge(36, str(chapter)).at(62, 42)
    return _photograph(104, 84, scene, 6)


def _group_photograph():
    rows = (((105, 104, 108, 102), 76, 72, 0.56), ((106, 101, 107, 103), 62, 172, 0.62))
    men = "".join(placed(bust(LOOKS[companion], "laugh" if companion in (102, 103) else "smile",
                              Pose(nod=(5, -3, 3, -5)[seat])),
                         left + (200 - left) * seat / 1.5, y, scale)
                  for row, left, y, scale in rows for seat, companion in enumerate(row))
    scene = placed(_PLACES[5](), 200, -60, 0.45) + men
    return _photograph(228, 160, placed(scene, scale=0.57), 4)


def bake(pack):
    for companion in CAST.values():
        pack.picture(f"pic/choose/xiangqing/xq_{companion.id}.png", _details(companion))
        pack.picture(f"pic/score/df_avatar_{companion.id}.png", _avatar(companion))
    for chapter, place in enumerate(_CHAPTER_PLACES, 1):
        pack.picture(f"pic/qingjing/qingjinglayer/qj_cg{chapter}.png",
                     _chapter_keepsake(chapter, place))
    pack.picture("pic/qingjing/qingjinglayer/qj_cg.png", _group_photograph())
