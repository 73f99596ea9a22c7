"""The sign-in calendar, the daily panel with its quiz, and the reward draw."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon, icon_picture
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker, lighter
from kit.shapes import polar, sparkle
from kit.svg import circle, rect, shaded, stroke, text

CELL = (80, 86)
MEMBERSHIP_COLOURS = (LAVENDER, SKY, GOLD)
ANSWER_COLOURS = (BLUSH, lighter(MINT, 0.5), lighter(GOLD, 0.55))
LEVER_KNOB_HEIGHTS = (20, 48, 92, 120)


def _calendar_board():
    """The days hang from 181 above the middle, so the board starts well below the canvas top."""
    return Picture(570, 640, rect(4, 84, 562, 472, PLUM, 18, opacity=0.55)
                   + text("每天回來看看他,就有一份小禮物", 285, 40, 24, BLUSH, bold=False)
                   + icon("calendar", 76, 40, 40, angle=-8) + icon("gift", 494, 40, 40, angle=8))


def _calendar_title():
    """Drawn high on its canvas, clear of the count that lies just under its middle."""
    return Picture(340, 160, ui.ribbon(340, 72, "每日簽到").at(0, 2))


def _today_frame(frame):
    """It reaches down past the amount that is written across the cell's foot."""
    box = (5, 8, 82, 93, "none", 14)
    glints = "".join(sparkle(*polar(46, 120 * frame + 180 * i + 45, 46, 50), 10) for i in range(2))
    return Picture(92, 106, rect(*box, line=7, stroke=ROSE)
                   + rect(*box, line=3.5, stroke=lighter(GOLD, 0.25 * frame)) + glints)


def _membership_card(grade):
    colour = MEMBERSHIP_COLOURS[grade - 1]
    crowns = "".join(icon("crown", 50 + 26 * (i - (grade - 1) / 2), 34, 28) for i in range(grade))
    return Picture(100, 76, ui.card(100, 64, colour, radius=12).at(0, 10) + crowns)


def _handle():
    """Its right end runs off the edge of the screen."""
    return Picture(64, 150, rect(3, 3, 90, 144, shaded(ROSE), 24, line=3)
                   + ui.stitches(10, 10, 90, 130, 18, WHITE) + icon("clipboard", 37, 36, 38)
                   + ui.caption("每", 37, 76, 24) + ui.caption("日", 37, 103, 24)
                   + icon("chevron", 37, 128, 18, flip=True))


def _pull_hint():
    """Anchored at the handle's lower left corner; it floats above the finger."""
    return Picture(170, 210, ui.centred(ui.tag(106, 40, "向左拉", LAVENDER), 54, 26))


def _reel_frame(windows):
    """Only a rim: it lies over the draws."""
    height = 84 * windows + 24
    rim = (5, 4, 90, height - 22 * (windows > 1) - 8, "none", 16)
    return Picture(100, height, rect(*rim, line=8) + rect(*rim, line=4, stroke=GOLD))


def _lever(knob_y):
    arm = f"M26 70 34 {knob_y}"
    return Picture(60, 140, rect(2, 46, 26, 48, shaded(GOLD), 9, line=4) + stroke(arm, PLUM, 14)
                   + stroke(arm, PAPER, 7) + circle(34, knob_y, 17, shaded(ROSE), line=4))


def _lever_flash(frame):
    return Picture(90, 160, "".join(
        sparkle(*polar(27, 30 * frame + 120 * i, 47, 38), 9 + 5 * ((frame + i) % 2),
                lighter(GOLD, 0.5), halo=True) for i in range(3)))


def _answer(position, colour):
    """The middle answer keeps the socket for its mark on the right."""
    x = 386 if position == 2 else 36
    return ui.over(ui.card(420, 70, colour, radius=31, stitched=False),
                   circle(x, 34, 22, WHITE, line=2), text("ABC"[position - 1], x, 34, 24, LAVENDER))


def bake(pack):
    def add(name, picture):
        pack.picture(f"pic/daily/{name}.png", picture)

    add("r_bg", ui.panel(600, 790, dark=True))
    add("login_reward_title", _calendar_title())
    add("login_reward_bg", _calendar_board())
    add("login_reward_able", ui.tag(70, 26, "加簽"))
    add("login_reward_coin", icon_picture("coin", 50))
    add("login_reward_diamond", icon_picture("diamond", 50))
    add("login_reward_special", ui.card(76, 80, PAPER, radius=12))
    add("login_reward_disable", Picture(*CELL, rect(3, 2, 74, 78, PLUM, 12, opacity=0.3)))
    pack.picture("pic/qingjing/qingjinglayer/cg_icon_empty.png",
                 ui.card(*CELL, darker(LAVENDER, 0.4), radius=12, stitched=False))
    for number in (1, 2, 3):
        add(f"login_reward_enable{number}", _today_frame(number))
        pack.picture(f"pic/vip/vip_card_{number}.png", _membership_card(number))
        ui.add_button(pack, f"pic/daily/r_answer_{{}}_{number}.png",
                      _answer(number, ANSWER_COLOURS[number - 1]))

    ui.add_button(pack, "pic/daily/r_rtn_{}.png", _handle())
    add("r_elem_jj", _pull_hint())
    add("r_title_mission", ui.ribbon(340, 72, "每日任務"))
    add("r_title_question", ui.tag(146, 48, "每日問答"))
    add("r_bar", Picture(550, 20, stroke("M4 6H546", BLUSH, 2, stroke_dasharray="7 7")))
    add("r_mission_reward_box", _reel_frame(3))
    add("r_reward_box", _reel_frame(1))
    add("r_lock", icon_picture("lock", 52))
    add("r_num_box", ui.plate(90, 40, opacity=1, rim=GOLD))
    for frame, knob_y in enumerate(LEVER_KNOB_HEIGHTS, 1):
        add(f"r_drawbar_{frame}", _lever(knob_y))
        add(f"r_efect_flash_{frame}", _lever_flash(frame))
