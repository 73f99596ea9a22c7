"""The task list: its plates with their ranks and ratings, and the refresh button."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon, icon_picture
from kit.palette import (BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker,
                         lighter)
from kit.shapes import polar, scallop_outline, sparkle, star_outline
from kit.svg import circle, gradient, path, rect, shaded, stroke

PLATE = (590, 170)
CARD_TOP = 10
RANKS = {1: ("初級打工", MINT), 2: ("中級打工", SKY), 3: ("高級打工", GOLD)}
RATINGS = {"s": GOLD, "a": ROSE, "b": SKY, "f": LAVENDER}
FRAMES = 5


def _plate():
    """A ticket: title and marks on the left, the rating's seal on the stub."""
    width, height = PLATE
    card = ui.card(width, height - CARD_TOP, ui.NIGHT, radius=24).at(0, CARD_TOP)
    perforation = stroke(f"M356 {CARD_TOP + 22}V{height - 26}", BLUSH, 4, stroke_dasharray="1 13",
                         opacity=0.7)
    well = rect(66, 89, 208, 54, PLUM, 27, opacity=0.6)
    return Picture(width, height, card + perforation + well
                   + icon("briefcase", 46, 52, 44, angle=-10) + sparkle(312, 60, 11, GOLD)
                   + sparkle(326, 82, 6, BLUSH) + sparkle(552, 42, 8, BLUSH))


def _highlight():
    """Lies over the plate of the task under way; its top stays open for the rank's tag."""
    width, height = PLATE
    rim = (f"M100 {CARD_TOP + 3}H28Q4 {CARD_TOP + 3} 4 37V{height - 31}Q4 {height - 7} 28 "
           f"{height - 7}H{width - 28}Q{width - 4} {height - 7} {width - 4} {height - 31}V37"
           f"Q{width - 4} {CARD_TOP + 3} {width - 28} {CARD_TOP + 3}H230")
    return Picture(width, height, stroke(rim, PLUM, 8) + stroke(rim, GOLD, 5))


def _status_plate():
    return Picture(132, 132, path(scallop_outline(66, 66, 63, 16), shaded(BLUSH), line=3)
                   + circle(66, 66, 49, PAPER, line=2, stroke=ROSE, stroke_dasharray="6 6"))


def _rating(letter, colour):
    return Picture(110, 110, ui.lettering(letter.upper(), 55, 52, 72, colour)
                   + (sparkle(92, 22, 13, GOLD) + sparkle(16, 84, 9, GOLD)) * (letter == "s"))


def _under_way(frame):
    """A swinging briefcase; the caption hangs 40 above the foot of the canvas."""
    swing = (-12, -6, 4, 12, 0)[frame]
    return Picture(200, 150, icon("briefcase", 100, 64 - abs(swing) / 3, 68, angle=swing)
                   + sparkle(*polar(50, 72 * frame, 100, 70), 10, GOLD))


def _mark(lit):
    if lit:
        return icon_picture("star", 50)
    return Picture(50, 50, path(star_outline(25, 27, 21), darker(LAVENDER, 0.6), line=2.5,
                                stroke=LAVENDER))


def _refresh_button():
    return ui.over(ui.button(220, 72, colour=MINT), ui.caption("刷新任務", 134, 34, 30, MINT))


def _refresh_arrow(frame):
    return Picture(220, 72, icon("refresh", 44, 34, 40, WHITE, angle=360 * frame / FRAMES))


def _streak(colour, symbol):
    """A bundle of speed lines that trail behind a small prize."""
    lines = ((60, 14, 190, 5), (0, 44, 330, 9), (110, 76, 170, 6), (40, 104, 120, 4))
    trail = "".join(rect(x, y, length, thickness, lighter(colour, 0.2), thickness / 2, opacity=0.75)
                    for x, y, length, thickness in lines)
    return Picture(400, 120, trail + icon(symbol, 366, 48, 52, angle=12) + sparkle(304, 84, 12))


def _road():
    """The lowest streak brings the dusk and the road: it is wide enough never to show its ends."""
    width, height, kerb = 1720, 1100, 590
    dusk = rect(0, 0, width, kerb, gradient((PLUM, 0), ui.NIGHT, "#B0689A", BLUSH))
    road = rect(0, kerb, width, height - kerb, gradient(LAVENDER, ui.NIGHT, (PLUM, 0)))
    dashes = stroke(f"M0 {kerb + 110}H{width}", PAPER, 8, stroke_dasharray="110 103", opacity=0.7)
    return Picture(width, height, dusk + road + stroke(f"M0 {kerb}H{width}", PLUM, 5) + dashes
                   + ui.centred(_streak(GOLD, "coin"), width / 2, height / 2 - 30))


def bake(pack):
    ui.add_button(pack, "pic/task/rw_plate_task_{}.png", _plate())
    pictures = {
        "plate_task_selecte": _highlight(),
        "plate_status": _status_plate(),
        "plate_going": ui.tag(108, 34, "進行中"),
        "status_unknown": icon_picture("question", 64, colour=LAVENDER),
        "elem_soap_on": _mark(True),
        "elem_soap_off": _mark(False),
        "btn_refresh_0": _refresh_button(),
        "task_loading_0": _road(),
        "task_loading_1": _streak(ROSE, "heart"),
        "task_loading_2": _streak(SKY, "star"),
    }
    for rank, (words, colour) in RANKS.items():
        pictures[f"elem_rank_{rank}"] = ui.tag(120, 34, words, colour)
    for letter, colour in RATINGS.items():
        pictures[f"status_{letter}"] = _rating(letter, colour)
    for frame in range(FRAMES):
        pictures[f"status_ongoing_{frame + 1}"] = _under_way(frame)
        pictures[f"btn_refresh_{frame + 1}"] = _refresh_arrow(frame)
    for name, picture in pictures.items():
        pack.picture(f"pic/task/rw_{name}.png", picture)
