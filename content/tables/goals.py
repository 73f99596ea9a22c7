"""Achievements and daily missions. A goal is the name under which the server counts progress."""

from tables.prizes import COINS, DIAMONDS, ENERGY, prize

GROUP_PRIZES = {1: COINS, 2: ENERGY, 3: DIAMONDS}

DESCRIPTIONS = {
    "level": "等級達到{}級",
    "tasks_done": "完成{}次工作",
    "top_ratings": "工作獲得{}次S評級",
    "garments": "擁有{}件服飾",
    "games_won": "小遊戲獲勝{}次",
    "sign_ins": "累計簽到{}天",
    "flowers_given": "送出{}朵鮮花",
    "friends": "擁有{}位好友",
    "chapters_read": "讀完{}次劇情",
    "pictures": "收集{}張劇情圖片",
    "companions": "擁有{}位偶霸",
    "quizzes_passed": "通過{}次每日問答",
}

# Title, goal, threshold and reward, by group. The tutorial has the player take the very first.
ACHIEVEMENTS = {
    1: (("初來乍到", "level", 4, 1000),
        ("第一份薪水", "tasks_done", 1, 300),
        ("打工達人", "tasks_done", 20, 1500),
        ("業界傳奇", "tasks_done", 200, 10000),
        ("滿分穿搭", "top_ratings", 1, 500),
        ("時尚指標", "top_ratings", 30, 5000),
        ("衣櫃漸滿", "garments", 12, 1200),
        ("行走的精品店", "garments", 50, 8000)),
    2: (("居家好幫手", "games_won", 3, 20),
        ("生活大師", "games_won", 30, 50),
        ("形影不離", "games_won", 150, 100),
        ("天天來看你", "sign_ins", 3, 30),
        ("風雨無阻", "sign_ins", 30, 100),
        ("手有餘香", "flowers_given", 10, 30),
        ("高朋滿座", "friends", 10, 50)),
    3: (("漸入佳境", "level", 8, 30),
        ("獨當一面", "level", 15, 120),
        ("心之所向", "level", 30, 520),
        ("故事的開始", "chapters_read", 6, 20),
        ("回憶相簿", "pictures", 6, 40),
        ("珍藏每一刻", "pictures", 36, 200),
        ("熱鬧的家", "companions", 4, 80),
        ("全員到齊", "companions", 8, 300),
        ("博學多聞", "quizzes_passed", 7, 50)),
}

MISSIONS = (
    ("完成%d次工作", "tasks_done", 3, prize(COINS, 800)),
    ("在小遊戲中獲勝%d次", "games_won", 2, prize(ENERGY, 20)),
    ("讀完%d章劇情", "chapters_read", 1, prize(DIAMONDS, 10)),
)


def achievement_rows():
    for group, achievements in ACHIEVEMENTS.items():
        for number, (title, goal, threshold, reward) in enumerate(achievements, 1):
            yield {"achievement_id": group * 100 + number, "group": group,
                   "achievement_type": list(DESCRIPTIONS).index(goal) + 1, "title": title,
                   "description": DESCRIPTIONS[goal].format(threshold), "goal": goal,
                   "threshold": threshold, **prize(GROUP_PRIZES[group], reward)}


def mission_rows():
    for number, (text, goal, threshold, reward) in enumerate(MISSIONS, 1):
        yield {"id": str(number), "type": str(number), "task_definition": text, "goal": goal,
               "threshold": threshold, **reward}


def bake(pack):
    pack.json("config/achievement", {row["achievement_id"]: row for row in achievement_rows()})
    pack.json("config/dailytask", list(mission_rows()))
