"""The room's plates, buttons and bubbles."""

from baker.picture import Picture
from kit import ui
from kit.icons import SKIN, icon
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, lighter, mix
from kit.shapes import heart_outline, polar, sparkle
from kit.svg import circle, path, placed, radial, rect, shaded, stroke, text

FOLDER = "pic/manLayer"
GAME_BUBBLES = {"chifan": ("bowl", "吃飯", GOLD), "shuijiao": ("moon", "睡覺", LAVENDER),
                "ooxx": ("music", "熱舞", ROSE), "dasao": ("broom", "打掃", MINT),
                "xizao": ("bath", "洗澡", SKY)}
OUTING_BUBBLES = {"guangjie": ("bag", "逛街", SKY), "yuehui": ("briefcase", "任務", GOLD)}
# From the lowest mood up: the face's colour, its eyes and its mouth.
MOODS = (
    (mix(SKY, PLUM, 0.15), "M-10-6-4-3M10-6 4-3", "M-7 9Q0 1 7 9"),
    (LAVENDER, "M-7-5V-2M7-5V-2", "M-6 8Q0 4 6 8"),
    (MINT, "M-7-5V-2M7-5V-2", "M-5 7H5"),
    (GOLD, "M-7-5V-2M7-5V-2", "M-7 5Q0 12 7 5"),
    (lighter(ROSE), "M-11-2Q-7-8-3-2M11-2Q7-8 3-2", "M-7 4Q0 16 7 4Z"),
)


def _bubble(symbol, words, colour, height=99, label_above=False):
    film = radial((WHITE, 0.95), (lighter(colour, 0.7), 0.95), lighter(colour, 0.15))
    body = (circle(49, 48, 45, film, line=3) + stroke("M15 40A35 35 0 0 1 36 15", WHITE, 5)
            + icon(symbol, 49, 42, 54))
    label = ui.tag(66, 29, words)
    if label_above:
        # This bubble opens over his head, which hides whatever lies below its middle.
        return Picture(98, height + 60, placed(body, 0, 30) + ui.centred(label, 49, 15))
    return Picture(98, height, body + ui.centred(label, 49, height - 15))


def _mood_plate():
    return ui.over(ui.card(230, 100, ui.NIGHT, radius=24, stitched=False),
                   stroke("M20 55H150", BLUSH, 1.5, stroke_dasharray="5 6", opacity=0.6),
                   text("心情", 52, 74, 20, BLUSH))


def _mood_face(band, frame):
    """A row of hearts leads up to the face, which rocks from frame to frame."""
    colour, eyes, mouth = MOODS[band - 1]
    hearts = "".join(path(heart_outline(10 + 12 * i, 27, 11), ROSE if i < band else PLUM)
                     for i in range(5))
    face = circle(0, 0, 17, shaded(colour), line=2.5) + stroke(eyes + mouth, PLUM, 2.5)
    return Picture(170, 44, hearts + placed(face, 86, 24, 0.95, 10 if frame == 1 else -10))


def _stroking_hand(angle):
    fingers = "".join(rect(x, y, 13, 46, SKIN, 6.5, line=3)
                      for x, y in ((-25, -58), (-12, -66), (1, -63), (14, -52)))
    palm = path("M-25-24V-14L-36-28Q-50-30-44-16L-24 16H20Q27 6 27-6V-24", SKIN, line=3)
    hand = fingers + palm + rect(-25, 13, 46, 13, shaded(ROSE), 4, line=3)
    return Picture(120, 110, placed(hand, 62, 76, 0.9, angle))


def _sweeping_broom(frame):
    dust = "".join(circle(*polar(36, 200 + 22 * i + 4 * frame, 81, 58), 3 + (i + frame) % 3, WHITE)
                   for i in range(3))
    return Picture(162, 135, dust + icon("broom", 81, 56, 76, angle=7 * (frame - 4)))


def _clean_all_glow():
    """Also flashes behind a story box, so the caption and the broom are in the frames."""
    glints = "".join(sparkle(*polar(56, 72 * i + 20, 81, 66), 9) for i in range(5))
    return ui.over(ui.glow(162, 135, lighter(MINT, 0.4)), glints)


def _clean_all_frame(frame):
    return Picture(162, 135, circle(81, 58, 48, shaded(MINT), line=3)
                   + _sweeping_broom(frame).body
                   + ui.centred(ui.tag(132, 40, "全部清理"), 81, 113))


def _ticker():
    """It is often without a text, so a faint row of hearts keeps it from looking empty."""
    faint = (path(heart_outline(x, 23, 13), ROSE, opacity=0.3) for x in range(51, 606, 37))
    return ui.over(ui.plate(620, 46, opacity=0.92), *faint, *(
        path(heart_outline(x, 23, 13), ROSE) for x in (14, 606)))


def bake(pack):
    def add(name, picture):
        pack.picture(f"{FOLDER}/{name}.png", picture)

    for name, look in GAME_BUBBLES.items():
        bubble = _bubble(*look, label_above=name == "ooxx")
        add(f"qipao/m_{name}", bubble)
        add(f"qipao/m_{name}1", ui.disabled(bubble))
    for name, look in OUTING_BUBBLES.items():
        add(f"qipao/m_{name}", _bubble(*look))
        add(f"qipao/m_{name}1", ui.pressed(_bubble(*look)))
    story = _bubble("book", "劇情", ROSE, height=102)
    add("qipao/m_qingjing1", story)
    add("qipao/m_qingjing2", ui.disabled(story))

    add("m_paizi", _mood_plate())
    add("m_changename", ui.over(Picture(54, 56),
                                ui.centred(ui.round_button(42, "pencil", LAVENDER), 32, 24)))
    add("m_clues", ui.bubble(250, 170, "left", 0.68, PAPER))
    add("m_wannong", ui.icon_button(92, 96, "hand", "互動"))
    add("m_wannong1", ui.icon_button(92, 96, "heart", "互動中", GOLD))
    ui.add_button(pack, FOLDER + "/m_xiu_{}.png", ui.icon_button(92, 96, "camera", "秀偶霸"))
    add("m_empty", _clean_all_glow())
    pack.sheet(f"{FOLDER}/m_empty_act.plist",
               {f"m_empty_{frame}.png": _clean_all_frame(frame) for frame in range(1, 8)})
    pack.sheet(f"{FOLDER}/m_mao.plist", {f"m_mao{frame}.png": _stroking_hand(angle)
                                         for frame, angle in enumerate((-20, -32, -20, -6, 6), 1)})
    pack.sheet(f"{FOLDER}/xinqing/xinqing.plist",
               {f"m_xinxqing_{band}_{frame}.png": _mood_face(band, frame)
                for band in range(1, len(MOODS) + 1) for frame in (1, 2)})
    pack.picture("pic/choose/c_gonggao.png", _ticker())
