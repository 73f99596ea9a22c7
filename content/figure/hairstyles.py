"""The companions' own hair, and the cuts that the shop sells."""

from figure.hair import Hair, curls, fan, locks, paired
from figure.ink import both, fill, piece, shape, symmetric
from kit.palette import GOLD, ROSE, darker

_NAPE = symmetric("0,40 40,50 36,82 29,98! 24,94! 20,104! 0,100")
_NAPE_TUFTS = paired(locks(11, "34,62 36,82 33,98|28,76 27,92 29,104"))
_BOB = symmetric("0,10 44,30 48,70 44,102 30,110 0,106")
_LONG = symmetric("0,10 44,30 50,80 55,140 56,200! 0,200")
_HIGH_CAP = symmetric("0,-8 26,-3 40,14 42,36 39.5,55! 37.5,56! 36,66! 33.5,46 29,30 14,25 0,27!")
_SHAVED_CAP = symmetric("0,-8 24,-4 37,12 36,30! 28,29 14,24 0,27!")
_SIDEBURNS = paired(locks(9, "38,24 39,50 34.5,75"))


def _shaved_sides(colour):
    return both(fill(shape("30,12 39.5,24 40,54! 37,57! 35.5,68! 33,46 28,30"), darker(colour, 0.3), 0.8))


def side_parted(colour):
    return Hair(colour, _SIDEBURNS + fan("16,-8", "48,52 43,66", 17, 0.22)
                + fan("16,-9", "-52,46 -44,68", 20, 0.3) + fan("17,4", "38,56 29,47", 12, 0.2)
                + fan("16,-5", "-37,60", 19, 0.24) + fan("16,2", "-27,52 -13,50 -2,57", 16, 0.17)
                + locks(4, "15,8 10,28 11,46"), _NAPE_TUFTS, _NAPE)


def tousled(colour):
    crown = locks(15, "-4,6 -10,-10 -22,-18|0,6 5,-10 2,-23|4,6 20,-9 33,-11|-10,8 -32,-2 -47,1"
                      "|14,8 38,8 54,16|-20,10 -42,18 -57,28")
    return Hair(colour, crown + _SIDEBURNS + fan("0,-6", "-55,48 55,44 -46,64 47,62", 18, 0.24, 0.12)
                + fan("-2,-4", "-35,52 36,53 -23,46 23,45", 17, 0.16)
                + fan("-2,-4", "-10,50 10,48 1,55", 14, 0.2), _NAPE_TUFTS, _NAPE)


def wavy(colour):
    return Hair(colour, locks(5, "-4,-4 -3,-19 8,-25 15,-17")
                + fan("-6,-9", "-56,64 56,62 -47,82 47,80", 21, 0.3, 0.15)
                + fan("-7,-6", "-38,66 39,64", 17, 0.22, 0.02)
                + locks(17, "-7,-4 -24,16 -29,38 -22,52|-6,-4 18,12 28,34 25,52"
                            "|-7,-3 -13,18 -15,38 -7,50|-6,-3 7,16 12,36 3,55"),
                paired(locks(15, "36,56 43,78 38,92 44,99|28,70 31,92 25,106")), _NAPE)


def low_ponytail(colour, ribbon="#6FBFA8"):
    tail = (locks(15, "30,96 44,128 54,166 48,206|30,96 38,130 42,170 36,198")
            + locks(17, "30,70 32,98 38,122"))
    band = piece("31,116! 43,112! 46,120! 34,124!", ribbon)
    return Hair(colour, tail + fan("-12,-9", "-47,60 48,58", 20, 0.3)
                + locks(13, "-12,-4 -36,22 -39,60 -33,94|-10,-6 30,14 40,56 35,90")
                + fan("-12,0", "33,58 20,50 5,54", 16, 0.17) + fan("-13,2", "-30,54 -21,44", 11, 0.2),
                _NAPE_TUFTS, _NAPE, over=band)


def swept_back(colour):
    return Hair(colour, locks(17, "-28,30 -37,10 -33,-10|29,30 39,12 42,-4|-20,28 -26,2 -14,-19"
                                  "|21,28 29,4 35,-14|-11,27 -12,0 3,-24|11,26 17,0 28,-20|0,29 1,2 16,-24")
                + locks(6, "-4,22 -14,28 -18,42 -14,54|0,22 -5,32 -5,44"),
                cap=_SHAVED_CAP, under=_shaved_sides(colour), shine_y=6)


def curly(colour):
    return Hair(colour, curls("-43,58 43,58 -47,42 47,42 -45,24 45,24 -36,8 36,8 -21,-3 21,-3 -2,-7", 12.5)
                + curls("-32,42 32,42 -19,37 19,36 -2,40 -29,22 29,22 -12,20 11,18 -19,7 18,6 1,3", 12.5),
                curls("-40,74 40,74 -31,90 31,90", 11), _NAPE)


def centre_parted(colour):
    half = (fan("1,-9", "54,84", 20, 0.3, 0.12) + locks(17, "1,-6 34,14 44,60 39,100")
            + locks(15, "1,6 22,10 35,44 33,82") + locks(11, "1,18 11,14 22,34 27,58"))
    return Hair(colour, paired(half) + locks(4, "0,18 -6,32 -4,54"),
                paired(locks(14, "40,60 45,90 50,104|32,70 35,96 31,112")), _BOB)


def long_straight(colour):
    return Hair(colour, paired(fan("0,-9", "50,84", 20, 0.28)
                               + locks(16, "2,-6 38,20 45,90 52,160 47,232|6,0 35,26 39,90 40,150 35,200"))
                + fan("14,0", "33,60 24,46", 12, 0.18) + fan("14,-4", "-35,84", 19, 0.22)
                + fan("14,-2", "-24,78 -12,72 1,58", 16, 0.15),
                paired(locks(16, "42,50 54,110 62,170 60,215")), _LONG)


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
    return Hair(colour, paired(half), mass=_BOB)
