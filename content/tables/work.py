"""The work tasks. Each line hints at the two parts of an outfit that raise the rating."""

HAIR, COAT, TOP, BOTTOMS, SOCKS, SHOES, ADORNMENT = range(1, 8)

# What a task of each rank pays at rating A: coins, experience.
PAY = {1: (400, 100), 2: (450, 120), 3: (500, 140)}

# A companion starts with the first five; the tutorial needs 1001 and 2001 among them.
TASKS = (
    (1001, "咖啡店代班", "要在店裡站一整天，幫我挑件清爽的上衣和好走的鞋吧。", TOP, SHOES),
    (2001, "雜誌街拍", "攝影師說今天的重點是髮型和外套，就交給你了。", HAIR, COAT),
    (1002, "花店送花", "要騎車跑遍半座城，褲子和鞋子都得輕便才行。", BOTTOMS, SHOES),
    (2002, "美術館導覽", "展廳冷氣很強，穿件外套，再配雙安靜的鞋吧。", COAT, SHOES),
    (3001, "婚禮司儀", "這是新人的大日子，外套要體面，飾品也不能少。", COAT, ADORNMENT),
    (1003, "書店理貨", "整天爬梯子搬書，需要耐磨的褲子和厚襪子。", BOTTOMS, SOCKS),
    (1004, "公園遛狗", "一次要牽五隻狗！襪子和鞋子可得穿牢一點。", SOCKS, SHOES),
    (1005, "夜市顧攤", "想讓客人多看一眼，就靠亮眼的上衣和髮型了。", TOP, HAIR),
    (1006, "果園採收", "山上早晚很涼，記得幫我準備外套和長褲。", COAT, BOTTOMS),
    (2003, "電臺嘉賓", "雖然只出聲音，還是要合照，髮型和上衣拜託了。", HAIR, TOP),
    (2004, "茶道體驗課", "進茶室要脫鞋，襪子和褲子會被看得一清二楚。", SOCKS, BOTTOMS),
    (2005, "老街導遊", "戴個好認的飾品、穿雙好鞋，團員才不會跟丟。", ADORNMENT, SHOES),
    (2006, "市集主持", "舞臺不大，靠上衣和飾品讓後排也看見我吧。", TOP, ADORNMENT),
    (3002, "時裝走秀", "伸展臺上每一步都是焦點，褲子和鞋子最要緊。", BOTTOMS, SHOES),
    (3003, "慈善晚宴", "今晚要上臺致詞，請替我打理好髮型和外套。", HAIR, COAT),
    (3004, "電影首映會", "紅毯上全是特寫鏡頭，髮型和飾品要經得起看。", HAIR, ADORNMENT),
    (3005, "品牌代言", "海報會掛滿整條街，上衣和外套一定要搭得好。", TOP, COAT),
)


def task_row(task_id, title, talk, *wanted_parts):
    rank = task_id // 1000
    coin, exp = PAY[rank]
    return {"task_id": task_id, "rank_id": rank, "title": title, "talk": talk,
            "wanted_parts": wanted_parts, "coin": coin, "exp": exp}


def bake(pack):
    pack.json("config/task", [task_row(*task) for task in TASKS])
