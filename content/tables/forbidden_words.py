"""Words that a name or a feedback message may not contain.

They are matched anywhere in the text, so none may be part of an everyday word or name.
"""

INSULTS = ("笨蛋", "白痴", "白癡", "混蛋", "王八蛋", "廢物", "去死", "醜八怪", "idiot", "stupid")
SCAMS = ("代儲", "代練", "免費鑽石", "買賣帳號", "點我領獎", "穩賺不賠", "http://", "https://", "www.")
# Nobody may pose as staff, but feedback has to be able to mention them.
STAFF_TITLES = ("管理員", "客服", "官方", "系統公告", "admin")


def bake(pack):
    pack.text("config/testfile", "\n".join(INSULTS + SCAMS + STAFF_TITLES) + "\n")
    pack.text("config/testfile1", "\n".join(INSULTS + SCAMS) + "\n")
