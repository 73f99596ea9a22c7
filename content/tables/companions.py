"""What it takes to invite each companion, and what he says about a day's work."""

from cast import CAST

UNLOCKED_BY_LEVEL = 1

# Companion: (player level, coins, diamonds). A newcomer picks one of the first two for free.
UNLOCKS = {
    101: (0, 0, 0),
    102: (0, 0, 0),
    103: (6, 3000, 0),
    104: (9, 6000, 0),
    105: (12, 9000, 20),
    106: (15, 12000, 40),
    107: (18, 16000, 60),
    108: (22, 20000, 100),
}

RATINGS = ("s", "a", "b", "f")
COMMENTS = {
    101: ("分秒不差。您挑的這一身，無可挑剔。",
          "只慢了半分鐘。以您的標準，相當不錯。",
          "尚可。不過客人盯著我的衣服看了三分鐘。",
          "今天的事，請容我當作沒有發生過。"),
    102: ("大成功啦！大家都問我衣服是誰挑的喔！",
          "很順利喔！再差一點點就滿分啦！",
          "有做完啦！只是穿這樣有點不好跑耶。",
          "嗚，連門口的狗都不理我……下次再拚啦！"),
    103: ("那個……今天像剛出爐的舒芙蕾一樣完美！",
          "被稱讚了……再加一顆草莓就滿分了。",
          "對不起，好像少放了一匙糖的感覺……",
          "整個烤焦了……對不起，真的對不起……"),
    104: ("真傷腦筋，今天竟然一個錯字都挑不到呢。",
          "很不錯呢。以初稿來說的話。",
          "辛苦了。這身打扮，很有討論空間呢。",
          "謝謝你的創意。麻煩整份退回重寫呢。"),
    105: ("嘖，被誇了一整天。……你眼光不錯。",
          "搞定。這身還算俐落。",
          "能動。但跑不順，回去再調。",
          "熄火了。……不怪你，再來。"),
    106: ("你知道嗎？今天的我，好像開花了。",
          "陽光和水都剛剛好，再一下就結果了。",
          "嗯……有發芽，只是長得有點歪。",
          "你知道嗎？仙人掌種進水田，就是這樣。"),
    107: ("哼，滿堂彩是當然的。……你也有功勞。",
          "哼，還算能聽。我可沒有在高興。",
          "這身衣服走音了，你聽不出來嗎？",
          "哼，災難。……別那種表情，我沒怪你。"),
    108: ("任務完成，誤差為零。心情：推測為良好。",
          "結果優於預期。已記錄。",
          "勉強進入軌道。建議修正服裝參數。",
          "觀測失敗。原因：服裝。請求重試。"),
}


def _row(companion):
    level, coins, diamonds = UNLOCKS[companion.id]
    comments = {f"comment_{rating}": text for rating, text in zip(RATINGS, COMMENTS[companion.id])}
    return {"pet_id": companion.id, "name": companion.name, "story_cofig": "story/story_chapter",
            "unlock_type": UNLOCKED_BY_LEVEL, "unlock_need": level, "unlock_grade": level,
            "need_coin": coins, "need_gold": diamonds, **comments}


def bake(pack):
    pack.json("config/pet", [_row(companion) for companion in CAST.values()])
