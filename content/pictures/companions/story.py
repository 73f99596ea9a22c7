"""The large figure of the stories: a neck, a body in a pose and a head with an expression."""

from cast import CAST
from figure import accessories, body, coats, tops, trousers
from figure.canvases import Canvas
from figure.draw import FACE_CENTRE, below_the_head, posed_head
from figure.looks import BUTLER, FAIR, LOOKS, WARM, Outfit
from figure.skeleton import (AT_CHIN, AT_SIDE, BEHIND_BACK, HOLDING_ELBOW, OFFERING, ON_HEART,
                             ON_HIP, Pose, arm)
from figure.wardrobe import CHARCOAL, NAVY
from kit.palette import lighter
from stories.stagecraft import (AT_EASE, BUTLER_SUIT, HAND_ON_HEART, OPEN_HAND, OWN_CLOTHES,
                                SERIES_OUTFITS, WORK_CLOTHES, pose)

FOLDER = "pic/qingjing"
SCALE = 2.2

# The game centres the neck 136 points below the head, and the body 440 below and 5 to the right.
HEAD = Canvas(0, FACE_CENTRE, 300, 820, SCALE)
NECK = Canvas(0, FACE_CENTRE + 136.5 / SCALE, 70, 110, SCALE)
BODY = Canvas(4.5 / SCALE, FACE_CENTRE + 440 / SCALE, 700, 1060, SCALE)

HEADS = {1: "calm", 2: "smile", 3: "laugh", 4: "shy", 5: "surprised", 6: "downcast",
         7: "cross", 8: "smirk"}
BEARINGS = {"calm": Pose(turn=-2.5), "smile": Pose(nod=3, turn=-3), "laugh": Pose(nod=-3, turn=2),
            "shy": Pose(nod=3, turn=-5), "downcast": Pose(nod=-2.5, turn=-3.5),
            "cross": Pose(turn=3), "smirk": Pose(nod=-3, turn=4.5)}

# Each has his own way of standing at ease.
_ARMS_FOLDED = Pose(arm(7, -100, "tucked", reach=0.95), arm(7, -108, "fist"))
STANCES = {101: Pose(BEHIND_BACK, BEHIND_BACK), 102: Pose(ON_HIP, ON_HIP),
           103: Pose(AT_SIDE, HOLDING_ELBOW), 104: Pose(AT_CHIN, HOLDING_ELBOW),
           105: _ARMS_FOLDED, 106: Pose(BEHIND_BACK, AT_CHIN), 107: Pose(AT_SIDE, ON_HIP),
           108: Pose(AT_SIDE, BEHIND_BACK)}
GESTURES = {HAND_ON_HEART: Pose(ON_HEART, BEHIND_BACK), OPEN_HAND: Pose(ON_HIP, OFFERING)}

# The chapter list shows him in one of these, with the head that has the pose's own number.
COVERS = {HAND_ON_HEART: "smile", OPEN_HAND: "calm"}
SERIES_CASTS = {80100: tuple(CAST), 80200: (101, 102, 103), 80300: (104,)}
# His chef's whites would not do for the series in which he is a doctor.
DAYS_OFF = {103: Outfit(tops.cable_knit(CAST[103].colour), LOOKS[103].outfit.trousers)}


def _outfits(companion):
    colour = CAST[companion].colour
    shirt = tops.office_shirt(lighter(colour, 0.75), colour)
    outfits = {BUTLER_SUIT: Outfit(tops.waistcoat(lighter(colour, 0.1)), BUTLER.trousers,
                                   coat=BUTLER.coat),
               OWN_CLOTHES: DAYS_OFF.get(companion, LOOKS[companion].outfit)}
    if companion in SERIES_CASTS[80200]:
        outfits[WORK_CLOTHES] = Outfit(shirt, trousers.slacks(CHARCOAL), coat=coats.lab_coat(),
                                       accessory=accessories.stethoscope())
    elif companion in SERIES_CASTS[80300]:
        outfits[WORK_CLOTHES] = Outfit(shirt, trousers.slacks(NAVY), coat=coats.blazer(NAVY))
    return outfits


def _bake_companion(pack, companion, look):
    heads = dict(HEADS)
    for number, outfit in _outfits(companion).items():
        for gesture, stance in ({AT_EASE: STANCES[companion]} | GESTURES).items():
            pack.picture(f"{FOLDER}/taozhuang/man_{pose(companion, number, gesture)}.png",
                         BODY.cut(below_the_head(look.wearing(outfit), stance)))
        if number in SERIES_OUTFITS.values():
            heads |= {pose(companion, number, gesture): mood for gesture, mood in COVERS.items()}
    for number, mood in heads.items():
        pack.picture(f"{FOLDER}/head{companion - 100}/head_{companion}_{number}.png",
                     HEAD.cut(posed_head(look, BEARINGS.get(mood, Pose()), mood)))


def _cover_poses(series, companion):
    """Whoever has no part in a series waits in his butler's suit."""
    outfit = SERIES_OUTFITS[series] if companion in SERIES_CASTS[series] else BUTLER_SUIT
    return [pose(companion, outfit, gesture) for gesture in COVERS]


def bake(pack):
    for companion, look in LOOKS.items():
        _bake_companion(pack, companion, look)
    for name, skin in (("qj_sbozi", FAIR), ("qj_cbozi", WARM)):
        pack.picture(f"{FOLDER}/{name}.png", NECK.cut(body.neck(skin)))
    for series in SERIES_OUTFITS:
        pack.json(f"story/story_figure{series}",
                  {str(companion): {"zishi": _cover_poses(series, companion)}
                   for companion in LOOKS})
