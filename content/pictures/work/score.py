"""The score screen's pay plates, and the faces that show what his mood did to the pay."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon, icon_picture
from kit.palette import MINT, PLUM, SKY
from kit.svg import circle, shaded, stroke

PLATE = (236, 42)


def _pay_plate(emblem):
    return ui.over(ui.plate(*PLATE, opacity=0.92), emblem)


def _glum_face():
    return Picture(32, 32, circle(16, 16, 14, shaded(SKY), line=1.5) + circle(11, 13, 1.8, PLUM)
                   + circle(21, 13, 1.8, PLUM) + stroke("M10 23Q16 17 22 23", PLUM, 1.8))


def bake(pack):
    pack.picture("pic/score/df_plate_coin.png", _pay_plate(icon("coin", 22, 21, 36)))
    pack.picture("pic/score/df_plate_exp.png", _pay_plate(ui.badge(42, "EXP", MINT).at(1, 0)))
    pack.picture("pic/score/df_reward_append.png", icon_picture("smile", 32))
    pack.picture("pic/score/df_reward_reduce.png", _glum_face())
