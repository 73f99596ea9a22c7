"""The profile form and the feedback form."""

from baker.picture import Picture
from kit.palette import BLUSH, GOLD, PAPER, PLUM, ROSE, WHITE
from kit.shapes import scallop_outline, sparkle
from kit.svg import circle, path, shaded
from kit.ui import (add_button, button, input_box, lettering, over, panel, plate, round_button,
                    title)

FOLDER = "pic/information"


def _choice_dot(chosen):
    """The dot is at the left; the rest lies under the choice's label and takes touches too."""
    return Picture(90, 44, circle(11, 22, 8.5, WHITE if chosen else PLUM, line=2, stroke=BLUSH)
                   + (circle(11, 22, 6, ROSE) if chosen else ""))


def _reward_seal():
    return Picture(86, 86, path(scallop_outline(43, 43, 41, 14), shaded(BLUSH), line=2.5)
                   + circle(43, 43, 33, WHITE, opacity=0.6))


def _feedback_board():
    """The game writes from (70, 60), in a box 450 wide."""
    return over(panel(580, 330, dark=True), input_box(484, 208, dark=True).at(48, 48),
                lettering("意見回饋", 290, 24, 34))


def bake(pack):
    pack.picture(f"{FOLDER}/register_title.png", title(340, 84, "個人資料"))
    pack.picture(f"{FOLDER}/head_bg.png", plate(96, 96, PAPER, 1, 8))
    add_button(pack, f"{FOLDER}/head_{{}}.png", button(166, 48))
    add_button(pack, f"{FOLDER}/scale_{{}}.png", round_button(38, "search"))
    pack.picture(f"{FOLDER}/register_reward_bg.png", _reward_seal())
    pack.picture(f"{FOLDER}/register_reward_top.png",
                 Picture(80, 80, sparkle(62, 16, 10, GOLD, line=1.5)))
    pack.picture("pic/daily/r_dot_normal.png", _choice_dot(False))
    pack.picture("pic/daily/r_dot_selected.png", _choice_dot(True))
    pack.picture("pic/choose/c_bg.png", _feedback_board())
