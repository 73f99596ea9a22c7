"""The pack's colours."""

PAPER = "#FFF6EE"
BLUSH = "#FFD3DF"
ROSE = "#E8578F"
PLUM = "#4A2548"
LAVENDER = "#B9A3E3"
MINT = "#8FD8C4"
GOLD = "#F6C445"
SKY = "#6CC5F0"
WHITE = "#FFFFFF"


def mix(colour, other, amount):
    """`colour` moved towards `other` by `amount`, from 0 to 1."""
    pairs = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.2):
    """Shades lean to plum, never to black."""
    return mix(colour, PLUM, amount)
