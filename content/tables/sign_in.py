"""The sign-in calendar, for the game as a property list and for the server as JSON."""

from tables.prizes import CHEST, COINS, DIAMONDS, ENERGY, EXP, GARMENT, prize

MONTH_LENGTHS = (31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)

# One row of the board; each later row pays half of this more.
ROW = ((COINS, 500), (ENERGY, 20), (DIAMONDS, 10), (COINS, 800), (EXP, 100), (CHEST, 1500))

GARMENT_DAY = 18
GARMENTS = (20004, 70002, 30004, 60004, 70003, 40004, 50004, 70004, 30005, 20005, 60005, 70005)


def day_prize(month, day):
    if day == GARMENT_DAY:
        return prize(GARMENT, GARMENTS[month - 1])
    row, column = divmod(day - 1, len(ROW))
    kind, amount = ROW[column]
    return prize(kind, amount + row * amount // 2)


def cell(day, reward):
    garment = reward["reward_num"] if reward["reward_type"] == GARMENT else 0
    return {"id": day, **reward, "scale": 1, "clothes_id": garment}


def bake(pack):
    months = {str(month): [cell(day, day_prize(month, day)) for day in range(1, length + 1)]
              for month, length in enumerate(MONTH_LENGTHS, 1)}
    pack.plist("config/login_info.plist", months)
    pack.json("server/calendar", months)
