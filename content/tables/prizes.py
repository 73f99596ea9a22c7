"""Prizes, numbered as the game's reward icons number them."""

COINS, DIAMONDS, ENERGY, EXP, GARMENT, CHEST = range(1, 7)


def prize(kind, amount):
    """For a garment the amount is its id; a chest holds that many coins."""
    return {"reward_type": kind, "reward_num": amount}
