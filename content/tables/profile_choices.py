"""The choices of the profile form and the player search, and the prize for each section."""

from tables.prizes import COINS, DIAMONDS, ENERGY, prize

CITIES = ("臺北 新北 基隆 桃園 新竹 苗栗 臺中 彰化 南投 雲林 嘉義 臺南 高雄 屏東 宜蘭 花蓮 臺東 "
          "澎湖 金門 馬祖 其他").split()
STAR_SIGNS = "摩羯 水瓶 雙魚 牡羊 金牛 雙子 巨蟹 獅子 處女 天秤 天蠍 射手".split()
IDEAL_TYPES = "溫柔 陽光 沉穩 幽默 知性 浪漫 率真 神祕".split()

# Photo, area, height and weight, birthday, marriage, ideal type, description.
SECTION_PRIZES = (prize(DIAMONDS, 10), prize(COINS, 300), prize(COINS, 300), prize(DIAMONDS, 5),
                  prize(ENERGY, 10), prize(COINS, 500), prize(DIAMONDS, 10))
PRIZE_ICONS = {COINS: "coin", DIAMONDS: "gold", ENERGY: "energy"}


def icon(reward):
    name = PRIZE_ICONS[reward["reward_type"]]
    return f"pic/qingjing/qingjinglayer/baoxiang/qj_jiangli_{name}.png"


def bake(pack):
    pack.json("config/register_config", {
        "gender": ["男", "女"],
        "married": ["已婚", "未婚"],
        "city": CITIES,
        "height": [str(centimetres) for centimetres in range(145, 201, 5)],
        "weight": [str(kilograms) for kilograms in range(40, 111, 5)],
        "constellation": STAR_SIGNS,
        "ideal": IDEAL_TYPES,
        "reward": [icon(reward) for reward in SECTION_PRIZES],
        "prizes": SECTION_PRIZES,
    })
