"""The names that scripts use for places and expressions, and the pictures that they stand for."""

PLACES = {
    "hall": 1, "lounge": 2, "kitchen": 3, "study": 4, "garden": 5, "glasshouse": 6, "street": 7,
    "night_street": 9, "market": 10, "cafe": 11, "park": 12, "seaside": 13, "laundry": 14,
    "rooftop": 15, "bus_stop": 16, "concert": 17, "garage": 18, "vet": 19, "hospital": 20,
    "office": 21, "night_hall": 22, "night_lounge": 23, "night_kitchen": 24, "night_glasshouse": 25,
    "night_hospital": 26, "night_office": 27, "night_garage": 28, "night_salon": 29,
}
HIS_ROOM = "room"

AT_EASE, HAND_ON_HEART, OPEN_HAND = range(3)

# Expression: (head picture, gesture).
EXPRESSIONS = {
    "calm": (1, AT_EASE),
    "smile": (2, AT_EASE),
    "laugh": (3, OPEN_HAND),
    "shy": (4, HAND_ON_HEART),
    "surprise": (5, OPEN_HAND),
    "sad": (6, HAND_ON_HEART),
    "angry": (7, AT_EASE),
    "smirk": (8, OPEN_HAND),
}

# An outfit is the first of its three pose numbers, one for each gesture.
BUTLER_SUIT, OWN_CLOTHES, WORK_CLOTHES = 1, 4, 7
SERIES_OUTFITS = {80100: BUTLER_SUIT, 80200: WORK_CLOTHES, 80300: WORK_CLOTHES}


def background(place, companion):
    """The file name of a place's picture, or None for an unknown place."""
    if place == HIS_ROOM:
        return f"bg020{companion}.jpg"
    return f"bg0101{PLACES[place]:02}.jpg" if place in PLACES else None


def pose(companion, outfit, gesture):
    return companion * 10 + outfit + gesture
