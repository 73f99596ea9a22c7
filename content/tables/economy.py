"""Prices and the pace of the game."""

from itertools import accumulate

from cast import CAST
from tables.prizes import COINS, DIAMONDS, ENERGY, EXP, prize

TOP_LEVEL = 40

# Experience from each level to the next: the tutorial's five steps, then a steady climb.
LEVEL_STEPS = [100, 200, 200, 200, 200] + [150 * (level - 3) for level in range(5, TOP_LEVEL + 1)]

# The energy that a chapter costs, and who has the series.
SERIES = {80100: (5, list(CAST)), 80200: (8, [101, 102, 103]), 80300: (8, [104])}

# Diamonds, and the charm that the receiver gains.
PAPERS = ((0, 0), (2, 2), (2, 2), (2, 2), (50, 99))

# Diamonds for coins.
EXCHANGE = ((10, 1000), (30, 3200), (50, 5500), (100, 12000), (200, 26000))

ANNOUNCEMENTS = (
    "歡迎來到心動小屋！每天簽到都有禮物喔。",
    "仔細聽偶霸的工作提示，穿對衣服就能拿到更高的評級。",
    "偶霸心情好的時候，工作報酬會多一成。",
)


def bake(pack):
    pack.json("config/paper", {number: {"price": str(price), "charm": charm}
                               for number, (price, charm) in enumerate(PAPERS, 1)})
    pack.json("server/economy", {
        "level_exp": list(accumulate(LEVEL_STEPS, initial=0)),
        "series": [{"story_id": story, "start_cost": cost, "pets": pets}
                   for story, (cost, pets) in SERIES.items()],
        "energy_prices": [10, 20, 30, 40, 50],
        "exchange": [{"gold": gold, "coin": coin} for gold, coin in EXCHANGE],
        "quiz_prizes": [prize(DIAMONDS, 10), prize(COINS, 1000), prize(DIAMONDS, 15)],
        "box_prizes": [prize(COINS, 900), prize(ENERGY, 30), prize(EXP, 200)],
        "announcements": ANNOUNCEMENTS,
    })
