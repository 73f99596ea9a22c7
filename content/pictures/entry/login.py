"""The login screen and the first-run card for name and gender."""

from baker.picture import Picture
from kit.icons import icon, icon_picture
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PLUM, ROSE, SKY, WHITE, darker
from kit.shapes import scallop_outline, sparkle
from kit.svg import circle, path, placed, rect, shaded, stroke, text
from kit.ui import (add_button, button, centred, divider, input_box, lettering, over, padded,
                    panel, plate, title)
from pictures.places.porch import TITLE_Y, porch
from scenery.paint import HEIGHT, WIDTH, paired

WELCOME = ("歡迎來到心動小屋！", "八位個性不同的房客，", "正等著認識新來的屋主呢。")
MALE_SIGN = "M30 20L37 13M29 13H37V21M32 28A10 10 0 1 1 12 28A10 10 0 1 1 32 28"
FEMALE_SIGN = "M25 30V41M19 36H31M35 20A10 10 0 1 1 15 20A10 10 0 1 1 35 20"


def _gender(sign, colour):
    return Picture(50, 50, circle(25, 25, 23.5, shaded(colour), line=2.5)
                   + stroke(sign, PLUM, 6.5) + stroke(sign, WHITE, 3.5))


def _house_stamp(x, y):
    return (path(scallop_outline(x, y, 88, 18), shaded(BLUSH), line=2.5)
            + circle(x, y, 68, WHITE, opacity=0.6) + icon("home", x, y - 2, 104)
            + sparkle(x + 66, y - 66, 16, GOLD, line=2))


def _name_card():
    """The name field lies at (195, 157) and the gender buttons at (260, 231) and (325, 231)."""
    welcome = "".join(text(line, 52, 336 + 44 * row, 28, ROSE if row == 0 else PLUM, anchor="start")
                      for row, line in enumerate(WELCOME))
    return over(panel(620, 620, title="入住登記卡"),
                text("你的名字", 44, 98, 26, anchor="start"),
                text("你的性別", 44, 231, 26, anchor="start"),
                text("男", 260, 270, 18), text("女", 325, 270, 18),
                _house_stamp(480, 180), divider(310, 296, 520), welcome,
                icon("key", 120, 524, 96, angle=-10), icon("rose", 210, 528, 84, angle=15))


def _heading(words):
    """The form's title, in the middle of a canvas that reaches the foot of the window.

    The game dims the backdrop but not the heading, so the sunlit porch is part of this picture.
    """
    reach = HEIGHT - TITLE_Y
    scene = (porch() + lettering("Heartroom", 0, 62, 76)
             + paired(icon("heart", 258, 72, 44, angle=14))
             + centred(title(320, 76, words), 0, TITLE_Y))
    return Picture(WIDTH, 2 * reach, placed(scene, WIDTH / 2, reach - TITLE_Y))


def _visitor():
    """Also stands in for the profile's photo."""
    return Picture(124, 124, path(scallop_outline(62, 62, 58, 14), shaded(BLUSH), line=2.5)
                   + circle(62, 62, 45, WHITE, opacity=0.55) + icon("person", 62, 58, 72))


def _tick_dot(ticked):
    if ticked:
        return icon_picture("tick", 30, colour=MINT)
    return Picture(20, 20, circle(10, 10, 8, PLUM, line=1.5, stroke=BLUSH))


def bake(pack):
    pack.picture("pic/login/l_up_plat.png",
                 Picture(24, 84, rect(0, 0, 24, 84, BLUSH) + rect(0, 3, 24, 78, shaded(ROSE))))
    pack.picture("pic/login/l_text_login.png", _heading("帳號登入"))
    pack.picture("pic/login/l_text_register.png", _heading("註冊帳號"))
    pack.picture("pic/login/l_quick_login.png", _visitor())
    pack.picture("pic/login/l_inputbox.png", input_box(640, 72, dark=True, radius=24))
    pack.picture("pic/login/l_btn_remember.png", plate(150, 40, opacity=0.3, rim="none"))
    add_button(pack, "pic/login/l_login_{}.png", button(260, 68, colour=ROSE))
    add_button(pack, "pic/login/l_register_{}.png", button(160, 64, colour=darker(LAVENDER, 0.3)))
    pack.picture("pic/sc/storePoint_normal.png", _tick_dot(False))
    pack.picture("pic/sc/storePoint_selected.png", _tick_dot(True))

    pack.picture("pic/start/st_namekuang.png", _name_card())
    # The name screen and the rename dialog each open the keyboard by a tap in an area of their own
    # around this box, which must lie inside both. Its face is nearly the whole box and lies in its
    # middle, since both put a line of large type there.
    pack.picture("pic/start/st_dikuang.png", input_box(300, 60, lip=2))
    add_button(pack, "pic/start/st_start{}.png", padded(button(250, 96, "開始", "door"), 291, 139),
               states=(1, 2))
    pack.picture("pic/choose/c_boy.png", _gender(MALE_SIGN, SKY))
    pack.picture("pic/choose/c_girl.png", _gender(FEMALE_SIGN, ROSE))
    pack.picture("pic/choose/c_xuanzhong.png", icon_picture("tick", 36))
