"""How each companion looks, and what he wears when nobody dresses him."""

from dataclasses import dataclass, replace

from figure import accessories, coats, eyes, face, footwear, hairstyles, tops, trousers
from figure.face import Face
from figure.hair import Hair
from figure.tailoring import Garment
from figure.wardrobe import CAMEL, CHARCOAL, CREAM, DENIM, INK, NAVY, OLIVE, TAN, WINE
from kit.palette import PAPER, WHITE

# The game has two bodies, each shared by four companions, and so two skin tones.
FAIR, WARM = "#FFE7D8", "#FBDAC0"
NOTHING = Garment()


@dataclass(frozen=True)
class Outfit:
    top: Garment = NOTHING
    trousers: Garment = NOTHING
    shoes: Garment = NOTHING
    coat: Garment = NOTHING
    accessory: Garment = NOTHING
    socks: Garment = NOTHING


@dataclass(frozen=True)
class Look:
    face: Face
    hair: Hair
    outfit: Outfit

    def wearing(self, outfit):
        return replace(self, outfit=outfit)


LOOKS = {
    101: Look(Face(WARM, "#6878A3", "#262A4A", face.CHISELLED, eyes.KEEN, eyes.STRAIGHT,
                   ("faint", "smile", "chuckle"), face.SQUARE_GLASSES),
              hairstyles.side_parted("#363C68"),
              Outfit(tops.office_shirt(tops.LINEN, WINE), trousers.slacks(CHARCOAL),
                     footwear.oxfords(CHARCOAL), coats.blazer("#4B5896"))),
    102: Look(Face(WARM, "#E29A2E", "#8A5226", face.STURDY, eyes.BRIGHT, eyes.BOLD,
                   ("smile", "grin", "guffaw")),
              hairstyles.tousled("#CB8A45"),
              Outfit(tops.tee(WHITE, "#F2994A", tops.paw_print("#F2994A")), trousers.jeans(DENIM),
                     footwear.trainers(PAPER, "#F2994A"), coats.bomber("#F2994A", CREAM))),
    103: Look(Face(FAIR, "#58AE7C", "#A47C62", face.OVAL, eyes.DROOPING, eyes.WORRIED,
                   ("soft", "chuckle", "laugh"), face.FRECKLES),
              hairstyles.wavy("#DDB896", stray_curl=True),
              Outfit(tops.chef_whites("#F29CB7"), trousers.chinos("#B08F7E"),
                     footwear.loafers(TAN))),
    104: Look(Face(FAIR, "#A9744F", "#5F4E4C", face.TAPERED, eyes.FOX, eyes.ARCHED,
                   ("soft", "sly", "chuckle"), face.MOLE),
              hairstyles.low_ponytail("#94807A"),
              Outfit(tops.roll_neck(CREAM), trousers.slacks("#8C8798"), footwear.loafers("#6B4232"),
                     coats.cardigan("#7CC7B1"))),
    105: Look(Face(WARM, "#C2632F", "#59202B", face.SQUARE, eyes.FIERCE, eyes.HEAVY,
                   ("wry", "crooked", "grin"), face.NICKED_BROW),
              hairstyles.swept_back("#A5343F"),
              Outfit(tops.tee("#C9484F", "#C9484F"), trousers.jeans("#46506E", ripped=True),
                     footwear.work_boots("#7A5240"), coats.biker(CHARCOAL), accessories.pendant())),
    106: Look(Face(FAIR, "#A39440", "#47603A", face.LONG, eyes.SLEEPY, eyes.MILD,
                   ("soft", "smile", "laugh"), face.ROUND_GLASSES),
              hairstyles.curly("#76995A"),
              Outfit(tops.flannel("#E3CF9A"), trousers.cargo(OLIVE), footwear.rain_boots("#5E8C5A"),
                     accessory=accessories.apron("#6E9F5B"))),
    107: Look(Face(WARM, "#62B4E6", "#9A6B26", face.TAPERED, eyes.FELINE, eyes.PROUD,
                   ("wry", "smirk", "crooked")),
              hairstyles.centre_parted("#F7D98A"),
              Outfit(tops.ruffled(tops.LINEN), trousers.dress_trousers("#F3ECE2"),
                     footwear.oxfords(PAPER, CAMEL), coats.mess_jacket("#F8F2E8", "#E8C35E"))),
    108: Look(Face(FAIR, "#9468DB", "#85809F", face.LONG, eyes.STILL, eyes.LEVEL,
                   ("level", "soft", "smile")),
              hairstyles.long_straight("#D6D4EA"),
              Outfit(tops.roll_neck(INK), trousers.slacks(INK), footwear.chelsea_boots(CHARCOAL),
                     coats.blazer("#7760B3", "#D6D4EA"))),
}

ANYONE = Look(Face(WARM, "#8A5A44", "#4E342C"), hairstyles.tousled("#6B4A3E"),
              Outfit(tops.breton(NAVY), trousers.chinos("#D9BE94"), footwear.trainers(PAPER, NAVY)))

BUTLER = Outfit(tops.waistcoat("#8A84A0"), trousers.slacks(INK), footwear.oxfords(CHARCOAL),
                coats.tailcoat(INK, "#625B80"))
