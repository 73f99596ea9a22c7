"""The companions' own hair, and the cuts that the shop sells."""

from figure.hair import Hair, curls, fan, locks, paired
from figure.ink import both, brush, fill, piece, shape, symmetric
from kit.palette import GOLD, ROSE, darker

_NAPE = symmetric("0,40 39,50 35,76 27,94! 23,93! 20,102! 0,100")
_NAPE_TUFTS = paired(locks(8, "34,60 33,78 34,91|28,72 26,90 27,102"))
_BOB = symmetric("0,10 42,30 43,70 39,96 28,106 0,104")
_LONG = symmetric("0,10 42,30 45,80 50,140 52,200! 0,200")
_HIGH_CAP = symmetric("0,-8 26,-3 40,14 42,36 39.5,55! 37.5,56! 36,66! 33.5,46 29,30 14,25 0,27!")
_SHAVED_CAP = symmetric("0,-8 24,-4 36,12 35,34! 28,31 14,27 0,30!")
_PARTED_CAP = symmetric("0,-10! 10,-13 28,-5 41,16 44,44 36,62! 28,34 12,14 5,15 0,21!")
_SIDEBURNS = paired(locks(9, "38,24 39,50 34.5,75"))


def _shaved_sides(colour):
    return both(fill(shape("30,12 39.5,24 40,54! 37,57! 35.5,68! 33,46 28,30"), darker(colour, 0.3), 0.8))


def side_parted(colour):
    return Hair(colour, _SIDEBURNS + fan("15,-8", "47,50 42,64", 16, 0.22)
                + fan("15,-9", "-51,44 -44,66", 20, 0.3, 0.08) + fan("17,2", "37,58 30,46", 11, 0.2)
                + fan("15,-6", "-38,62", 18, 0.24) + fan("16,0", "-30,50 -20,53 -9,46", 15, 0.19)
                + locks(10, "16,2 6,18 0,40 2,60") + locks(3, "15,10 11,28 14,47"),
                _NAPE_TUFTS, _NAPE)


def tousled(colour):
    crown = locks(13, "-2,8 -8,-7 -16,-13 -27,-14|-2,8 0,-8 4,-15 13,-21|4,8 18,-5 28,-7 40,-4"
                      "|-10,8 -28,1 -38,4 -50,4|14,8 34,10 43,19 55,23|-20,10 -38,20 -46,30 -57,34")
    return Hair(colour, crown + _SIDEBURNS + fan("0,-6", "-53,52 54,46 -44,66 45,63", 16, 0.24, 0.12)
                + fan("-3,-4", "-36,53 37,54 -26,45 27,46", 15, 0.18)
                + fan("-3,-4", "-16,49 16,47", 15, 0.2) + locks(13, "-3,-4 -6,16 -3,38 5,56"),
                _NAPE_TUFTS, _NAPE)


def wavy(colour):
    sides = locks(16, "0,-8 30,4 43,32 44,52 54,62|0,-6 28,10 40,42 39,64 47,77")
    return Hair(colour, locks(4, "-4,-4 -4,-16 4,-23 13,-19 12,-13") + paired(sides)
                + locks(15, "-6,-6 -27,14 -36,40 -32,64|-6,-6 24,10 36,38 32,62"
                            "|-7,-4 -22,14 -26,36 -19,51|-6,-4 14,10 24,32 22,50"
                            "|-7,-3 -13,16 -14,34 -7,47|-6,-3 5,14 9,36 1,56"),
                paired(locks(12, "36,54 39,74 35,86 41,94|28,70 29,88 24,102")), _NAPE)


def low_ponytail(colour, ribbon="#6FBFA8"):
    tail = locks(14, "33,112 46,138 52,170 46,208|33,112 38,140 42,170 34,196")
    gathered = locks(20, "26,60 31,90 34,108 36,122")
    band = piece("29,112! 39,109! 42,117! 32,120!", ribbon)
    return Hair(colour, tail + fan("-12,-9", "-46,60 47,58", 19, 0.3)
                + locks(12, "-12,-6 -35,18 -39,58 -32,96|-10,-7 30,10 40,52 35,90")
                + fan("-12,-2", "34,60 24,47 12,53", 16, 0.2) + locks(9, "-12,2 -4,20 0,40 -3,58")
                + fan("-13,0", "-32,56 -24,44", 11, 0.2), _NAPE_TUFTS + gathered, _NAPE, over=band)


def swept_back(colour):
    return Hair(colour, locks(15, "-32,33 -34,16 -33,2 -24,-8|32,33 35,18 38,6 44,-2"
                                  "|-23,28 -27,10 -21,-5 -8,-15|23,28 28,12 31,-2 39,-10"
                                  "|-13,26 -15,8 -7,-8 8,-19|13,26 15,8 20,-6 32,-15|-1,29 -2,8 6,-8 22,-19")
                + locks(5, "-2,20 -12,25 -17,39 -14,54|1,20 -4,30 -4,38 -1,45"),
                cap=_SHAVED_CAP, under=_shaved_sides(colour), shine_y=8)


def curly(colour):
    return Hair(colour, curls("-40,56 40,56 -43,40 43,40 -41,23 41,23 -32,9 32,9 -18,1 18,1 -1,-2", 12)
                + locks(16, "-4,0 -26,14 -35,34 -29,50|2,0 26,14 35,32 30,49|-3,0 -14,16 -22,32 -16,46"
                            "|0,0 16,14 21,30 13,45|-2,0 -2,16 -5,34 3,49")
                + curls("-27,18 27,17 -9,9 11,8", 10), curls("-34,74 34,74 -27,88 27,88", 9), _NAPE)


def centre_parted(colour):
    half = (locks(18, "0,-8 30,4 43,40 44,66 52,82|0,-5 28,10 39,52 37,80 41,98")
            + locks(15, "0,4 18,6 32,36 35,62 31,84") + locks(12, "0,20 7,10 19,22 25,42 23,56"))
    return Hair(colour, paired(half) + locks(3.5, "0,19 -6,30 -7,44 -3,56"),
                paired(locks(12, "38,60 40,86 46,102|30,70 32,94 28,110")), _BOB,
                cap=_PARTED_CAP, over=brush("0,-12 0.5,4 0,20", darker(colour, 0.45), 1.4))


def long_straight(colour):
    lengths = locks(15, "0,-7 33,8 44,52 46,110 52,170 47,232|4,0 31,18 39,70 38,130 40,170 34,204")
    return Hair(colour, paired(fan("0,-9", "48,84", 18, 0.28) + lengths)
                + fan("14,0", "34,62 26,46", 11, 0.18) + fan("14,-4", "-35,86", 19, 0.22)
                + locks(19, "14,-3 -14,16 -26,50 -25,82|14,-2 -6,20 -15,52 -12,78")
                + locks(11, "14,0 4,20 -2,42 1,62"), paired(locks(14, "40,50 50,110 58,170 58,215")), _LONG)


def cropped(colour):
    return Hair(colour, fan("0,-9", "-43,42 43,42", 15, 0.24) + fan("0,-8", "-33,36 33,36", 15, 0.16)
                + fan("0,-8", "-23,35 23,34 -12,37 12,36 0,38", 14, 0.1), cap=_HIGH_CAP, shine_y=12)


def bowl(colour):
    return Hair(colour, _SIDEBURNS + fan("0,-11", "-46,60 46,60", 22, 0.3)
                + fan("0,-10", "-35,53 35,53 -26,50 26,50 -17,49 17,49 -8,50 8,50 0,49", 17, 0.17),
                _NAPE_TUFTS, _NAPE)


def spiky(colour):
    spikes = paired(locks(19, "26,40 44,36 58,38|24,28 42,16 59,11|16,22 33,0 47,-13|8,18 17,-6 23,-27"))
    return Hair(colour, _SIDEBURNS + spikes + locks(19, "0,18 -2,-8 -1,-32")
                + fan("0,6", "-34,50 34,48 -19,47 20,44 -2,54", 15, 0.1), _NAPE_TUFTS, _NAPE)


def top_knot(colour):
    knot = locks(17, "0,0 -13,-14 -10,-27 3,-31|0,0 14,-13 11,-26 -2,-31|0,2 1,-14 0,-31")
    combed = paired(locks(15, "38,48 37,16 6,-8|27,31 23,8 3,-8|12,27 10,8 1,-8"))
    return Hair(colour, knot + combed + locks(6, "-16,22 -30,36 -33,62 -29,84|20,22 31,40 32,66"),
                cap=_HIGH_CAP, over=piece("-10,-13! 0,-14.5 10,-13! 10,-7! 0,-8.5 -10,-7!", ROSE),
                shine_y=9)


def wolf_cut(colour):
    layers = paired(locks(14, "32,60 38,92 52,108|28,76 32,106 43,126|38,40 46,68 58,80"))
    return Hair(colour, fan("4,-10", "-56,56 56,54 -42,80 42,78", 19, 0.29, 0.12)
                + fan("4,-6", "-32,58 33,57", 16, 0.2) + fan("4,-4", "-19,50 20,48 -4,60", 15, 0.16),
                layers, _NAPE)


def pompadour(colour):
    return Hair(colour, locks(15, "-30,32 -38,14 -30,-4|28,30 38,20 41,40")
                + locks(21, "-26,26 -27,-2 -2,-19 28,-14|-20,28 -13,2 14,-10 41,2"
                            "|-10,28 2,10 24,6 43,22|2,27 14,20 28,22 36,36"),
                cap=_HIGH_CAP, shine_y=4)


def high_ponytail(colour):
    tail = locks(22, "8,-4 40,-20 66,30 62,96 72,150|8,-4 36,-10 56,40 52,100 56,136")
    return Hair(colour, fan("0,-9", "-43,56 43,56", 18, 0.28)
                + paired(locks(10, "2,4 31,24 38,62 34,104")) + fan("-4,2", "-27,54 27,52 -13,48 9,52", 14),
                tail, over=piece("14,-14! 23,-17! 31,-4! 23,-2!", GOLD))


def braided(colour):
    plait = tuple(lock for y in range(176, 80, -14) for lock in locks(
        13, f"{-28 - y / 8:.0f},{y} {-30 - y / 8:.0f},{y + 12} {-22 - y / 8:.0f},{y + 22}"
            f"|{-17 - y / 8:.0f},{y - 6} {-16 - y / 8:.0f},{y + 6} {-25 - y / 8:.0f},{y + 16}"))
    return Hair(colour, locks(14, "-45,190 -47,210 -43,230") + plait + fan("14,-9", "47,62 39,76", 17, 0.24)
                + locks(22, "14,-8 -32,10 -44,54 -33,100") + fan("14,0", "-33,60 -19,50 -3,52 30,50", 15),
                _NAPE_TUFTS, _NAPE, over=piece("-52,194! -39,194! -39,200! -52,200!", GOLD))


def undercut(colour):
    return Hair(colour, fan("27,8", "-47,44", 24, 0.42) + fan("28,14", "-42,62 -30,58", 20, 0.27)
                + fan("28,16", "-16,54 0,46", 15, 0.2), cap=_SHAVED_CAP, under=_shaved_sides(colour),
                shine_y=12)


def long_waves(colour):
    half = (locks(20, "1,-9 40,10 53,56 50,88 62,122 54,156|1,-4 33,18 42,58 39,90 48,122 40,150")
            + locks(13, "1,12 18,12 29,40 36,66"))
    return Hair(colour, paired(half), mass=_BOB, cap=_PARTED_CAP)
