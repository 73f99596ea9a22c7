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
    """A page that hangs over the backdrop's lower edge, to make room for the 31st."""
    header = rect(5, 54, 590, 76, shaded(ROSE), 20, line=3)
    page = (5, 104, 590, 572)
    sheet = (ui.shadow(*page, 20) + rect(*page, PLUM, 20, line=8)
             + rect(*page, "none", 20, line=4, stroke=lighter(ROSE, 0.35)))
    rings = "".join(circle(x, 74, 6, PLUM) + rect(x - 4, 46, 8, 30, shaded(GOLD), 4, line=2)
                    for x in (40, 76, 524, 560))
    motto = (ui.caption("每天回來看看他，就有一份小禮物", 300, 78, 24)
             + ui.divider(346, 628, 400, BLUSH))
    return Picture(600, 684, header + sheet + rings + motto)


def _calendar_cell():
    """The tile stops short of the amount, which is written across the cell's foot."""
    return Picture(*CELL, ui.card(80, 72, darker(LAVENDER, 0.3), 12, stitched=False).at(0, 2))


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


def _reel_frame(height, top):
    """Only a rim: it lies over the draws."""
    rim = (5, top, 80, height - top - 4, "none", 14)
    return Picture(90, height, rect(*rim, line=7) + rect(*rim, line=3.5, stroke=GOLD))


def _lever(knob_y):
    """Drawn left on its canvas: against the reel's frame, and inside the panel's."""
    arm = f"M30 70 36 {knob_y}"
    return Picture(120, 140, rect(8, 46, 26, 48, shaded(GOLD), 9, line=4) + stroke(arm, PLUM, 14)
                   + stroke(arm, PAPER, 7) + circle(36, knob_y, 15, shaded(ROSE), line=4))


def _lever_flash(frame):
    return Picture(140, 160, "".join(
        sparkle(*polar(27, 30 * frame + 120 * i, 46, 38), 9 + 5 * ((frame + i) % 2),
                lighter(GOLD, 0.5), halo=True) for i in range(3)))


def _number_box():
    """Drawn low on its canvas, to hide less of the prize above it."""
    return Picture(90, 56, ui.plate(90, 34, opacity=1, rim=GOLD).at(0, 19))


def _answer(position, chosen):
    """The middle answer has its socket on the right. A chosen one empties it for the mark."""
    x, colour = 386 if position == 2 else 36, ANSWER_COLOURS[position - 1]
    letter = "" if chosen else text("ABC"[position - 1], x, 34, 24, darker(LAVENDER, 0.4))
    return ui.over(ui.card(420, 70, WHITE if chosen else colour, radius=31, stitched=False),
                   circle(x, 34, 22, WHITE, line=2), letter)


def bake(pack):
    def add(name, picture):
        pack.picture(f"pic/daily/{name}.png", picture)

    add("r_bg", ui.panel(600, 790, dark=True, stitched=False))
    add("login_reward_title", _calendar_title())
    add("login_reward_bg", _calendar_board())
    add("login_reward_able", ui.tag(70, 26, "加簽"))
    add("login_reward_coin", icon_picture("coin", 50))
    add("login_reward_diamond", icon_picture("diamond", 50))
    add("login_reward_special", ui.card(76, 80, PAPER, radius=12))
    add("login_reward_disable", Picture(84, 96, rect(0, 5, 84, 91, PLUM, 12, opacity=0.25)))
    pack.picture("pic/qingjing/qingjinglayer/cg_icon_empty.png", _calendar_cell())
    for number in (1, 2, 3):
        add(f"login_reward_enable{number}", _today_frame(number))
        pack.picture(f"pic/vip/vip_card_{number}.png", _membership_card(number))
        add(f"r_answer_normal_{number}", _answer(number, chosen=False))
        add(f"r_answer_selected_{number}", _answer(number, chosen=True))

    ui.add_button(pack, "pic/daily/r_rtn_{}.png", _handle())
    add("r_elem_jj", _pull_hint())
    add("r_title_mission", ui.ribbon(340, 72, "每日任務"))
    add("r_title_question", ui.tag(146, 48, "每日問答"))
    add("r_bar", Picture(550, 20, stroke("M4 6H546", BLUSH, 2, stroke_dasharray="7 7")))
    add("r_mission_reward_box", _reel_frame(264, 6))
    add("r_reward_box", _reel_frame(92, 4))
    add("r_lock", icon_picture("lock", 52))
    add("r_num_box", _number_box())
    for frame, knob_y in enumerate(LEVER_KNOB_HEIGHTS, 1):
        add(f"r_drawbar_{frame}", _lever(knob_y))
        add(f"r_efect_flash_{frame}", _lever_flash(frame))
