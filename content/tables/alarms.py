"""The alarm clocks that a new player starts with, all switched off."""

FIRST_COMPANION = 101
WEEKDAYS = range(1, 6)
EVERY_DAY = range(1, 8)

ALARMS = (
    (7, 30, WEEKDAYS, "早安", "該起床了，早餐已經準備好了。"),
    (12, 0, EVERY_DAY, "午安", "再忙也要記得吃午餐。"),
    (22, 30, EVERY_DAY, "晚安", "今天辛苦了，早點休息吧。"),
)


def bake(pack):
    pack.plist("config/clock.plist", {
        str(index): {"index": str(index), "enable": "0", "pet": str(FIRST_COMPANION),
                     "week": [str(day) for day in days], "hour": str(hour), "minu": str(minute),
                     "title": title, "alertbody": body,
                     "sound": f"audio/clocksound/clock_{FIRST_COMPANION}_{index + 1}_1.wav"}
        for index, (hour, minute, days, title, body) in enumerate(ALARMS)})
