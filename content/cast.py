"""The eight companions: who they are, how they look and how they speak."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Companion:
    id: int
    name: str
    age: int
    job: str
    colour: str
    temper: str
    voice: str
    looks: str
    room: str


CAST = {companion.id: companion for companion in (
    Companion(101, "沈墨言", 29, "古鐘修復師", "#5B6BB5",
              "Composed and exacting, with a dry wit; heir to a family that lost everything.",
              "Short, formal sentences. Says 您, and measures things in minutes.",
              "Blue-black side-parted hair, narrow grey eyes, warm skin, thin silver glasses.",
              "A midnight-blue study full of clocks, with a brass lamp and a tall window."),
    Companion(102, "夏朝陽", 25, "動物照護員", "#F2994A",
              "Sunny, loyal and tireless; loved by grandmothers and stray dogs alike.",
              "Eager exclamations that end in 啦 and 喔.",
              "Tousled honey-brown hair, round amber eyes, warm skin, a wide grin.",
              "A sunlit loft with a dog bed, a bicycle and sunflowers."),
    Companion(103, "白小舟", 24, "甜點師", "#F29CB7",
              "Shy and forgetful, and wholly sure of himself only at the oven.",
              "Hesitates with 那個……, apologises too much, compares feelings to cakes.",
              "Soft wavy milk-tea hair with one stray curl, drooping green eyes, fair freckled skin.",
              "A pastel kitchen corner with cake stands, copper pans and gingham."),
    Companion(104, "溫予安", 28, "雜誌編輯", "#6FBFA8",
              "Always smiling, gently merciless in his remarks, and slow to let anyone close.",
              "Polite openings with a sting in the tail; fond of 呢.",
              "Ash-brown hair in a low ponytail, smiling fox eyes, a mole under one eye.",
              "A mint reading room with wall-high bookshelves and a window seat."),
    Companion(105, "雷擎", 31, "重機技師", "#C9484F",
              "Looks fierce, has left a rough past behind, and wants only a quiet life.",
              "Few, blunt words. Says 嘖 when he is embarrassed.",
              "Swept-back dark red hair with shaved sides, sharp eyes, warm skin, a nicked brow.",
              "A brick garage flat with a tool wall, a leather sofa and one cherished cactus."),
    Companion(106, "林森", 27, "植物學者", "#7DB35B",
              "Mild and unhurried, with odd hobbies: he names his mosses and reads to them.",
              "Slow and wondering; begins with 你知道嗎 and wanders off into botany.",
              "Fluffy moss-green curls, sleepy hazel eyes, fair skin, round glasses.",
              "A glasshouse room of ferns, terrariums and hanging pots."),
    Companion(107, "歐陽澈", 26, "鋼琴家", "#E0B040",
              "Proud and cool, and poor at hiding how much he cares.",
              "Opens with 哼, and denies every kindness that he does.",
              "Golden centre-parted hair to the jaw, ice-blue eyes, warm skin, a lifted chin.",
              "An ivory and gold salon with a grand piano and a chandelier."),
    Companion(108, "凌夜", 30, "天文臺研究員", "#8E74C9",
              "Dutiful and unreadable; nobody knows where he came from or has seen him laugh.",
              "Flat, literal reports, such as 了解 and 已記錄.",
              "Long straight silver hair, a fringe over one violet eye, fair skin.",
              "A violet attic observatory with a telescope and star charts."),
)}
