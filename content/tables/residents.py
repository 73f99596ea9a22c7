"""The players whom the server itself plays, so that nobody's neighbourhood is empty."""

FIELDS = ("nickname", "gender", "level", "pet_id", "best_score", "charm", "area", "height",
          "weight", "age", "constellation", "marriage", "ideal_type", "note")

# The first three are every player's first friends.
RESIDENTS = (
    ("小滿", 2, 12, 102, 18, 46, 1, 4, 3, 26, 5, 2, [1, 2], "歡迎搬來！有空帶你家偶霸來我家玩呀。"),
    ("阿哲", 1, 15, 105, 27, 22, 7, 7, 7, 31, 8, 2, [4, 7], "我家那位又被惡作劇了，能來幫忙擦一下嗎？"),
    ("棉花糖", 2, 9, 103, 9, 105, 13, 3, 2, 24, 3, 2, [1, 6], "今天烤了布丁，可惜紙條寄不過去。"),
    ("雨後青苔", 2, 18, 106, 33, 14, 15, 5, 4, 29, 9, 1, [3, 5], "下過雨的公園最好聞了，記得出門走走。"),
    ("夜貓子", 1, 26, 108, 41, 8, 2, 8, 8, 34, 11, 2, [8], "晚上十點以後有跳舞的小遊戲，別錯過。"),
    ("珍奶半糖", 2, 8, 101, 6, 30, 12, 4, 4, 23, 6, 2, [2, 4], "存了好久的金幣，終於買到那件外套了！"),
    ("琴鍵上的貓", 2, 22, 107, 36, 210, 1, 6, 4, 28, 10, 2, [5, 6], "他嘴上說不要，還是把新圍巾戴出門了。"),
    ("山海", 1, 11, 104, 15, 4, 16, 6, 6, 27, 4, 1, [7], "工作前聽聽他的提示，評級真的會變高。"),
    ("慢慢", 2, 14, 101, 21, 62, 5, 2, 3, 36, 2, 1, [3], "不用急，日子慢慢過，故事慢慢讀。"),
    ("橘子汽水", 2, 10, 102, 12, 18, 4, 5, 5, 25, 7, 2, [2, 7], "今天的每日問答你答對幾題？我錯了兩題。"),
    ("老派紳士", 1, 30, 104, 30, 128, 11, 7, 9, 42, 1, 1, [3, 5, 6], "好的鞋子會帶人去好的地方，祝你順心。"),
    ("星期八", 2, 20, 108, 24, 36, 18, 4, 3, 30, 12, 2, [4, 8], "昨晚看到流星，順便也幫你許了個願。"),
)

# How the neighbours leave these two every morning: one mark of each listed kind, or rags.
MISCHIEF = {"阿哲": {"marks": [1, 3]}, "棉花糖": {"costume": 3}}


def bake(pack):
    pack.json("server/residents",
              [dict(zip(FIELDS, row), **MISCHIEF.get(row[0], {})) for row in RESIDENTS])
