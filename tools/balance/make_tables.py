#!/usr/bin/env python3
"""Writes the balance tables and the localization table into assets/catalog/Table/.

The formulas are explained in docs/balance.md; change them here and run
    python3 tools/balance/make_tables.py
then commit the tables it wrote. The game reads only the JSON files.
"""
import colorsys
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "catalog", "Table")
STAGE = 1
LEVELS = 40

# name (English, traditional Chinese, simplified Chinese, Japanese), call kind
# Call kinds: 1 Chicken, 2 Duck, 3 Eagle, 4 Parrot, 5 Small, 6 Middle, 7 Owl
BIRDS = [
    ("Sparrow", "麻雀", "麻雀", "スズメ", 5),
    ("Chick", "小雞", "小鸡", "ヒヨコ", 1),
    ("Duck", "鴨子", "鸭子", "アヒル", 2),
    ("Pigeon", "鴿子", "鸽子", "ハト", 6),
    ("Robin", "知更鳥", "知更鸟", "コマドリ", 5),
    ("Hen", "母雞", "母鸡", "ニワトリ", 1),
    ("Owl", "貓頭鷹", "猫头鹰", "フクロウ", 7),
    ("Parrot", "鸚鵡", "鹦鹉", "インコ", 4),
    ("Kingfisher", "翠鳥", "翠鸟", "カワセミ", 5),
    ("Woodpecker", "啄木鳥", "啄木鸟", "キツツキ", 6),
    ("Seagull", "海鷗", "海鸥", "カモメ", 6),
    ("Toucan", "巨嘴鳥", "巨嘴鸟", "オオハシ", 4),
    ("Penguin", "企鵝", "企鹅", "ペンギン", 2),
    ("Goose", "鵝", "鹅", "ガチョウ", 2),
    ("Pelican", "鵜鶘", "鹈鹕", "ペリカン", 2),
    ("Goshawk", "蒼鷹", "苍鹰", "オオタカ", 3),
    ("Peregrine Falcon", "遊隼", "游隼", "ハヤブサ", 3),
    ("Golden Eagle", "金鵰", "金雕", "イヌワシ", 3),
    ("Flamingo", "紅鶴", "火烈鸟", "フラミンゴ", 6),
    ("Grey Heron", "蒼鷺", "苍鹭", "アオサギ", 6),
    ("Swan", "天鵝", "天鹅", "ハクチョウ", 2),
    ("Hornbill", "犀鳥", "犀鸟", "サイチョウ", 4),
    ("Cockatoo", "鳳頭鸚鵡", "凤头鹦鹉", "オウム", 4),
    ("Macaw", "金剛鸚鵡", "金刚鹦鹉", "コンゴウインコ", 4),
    ("Snowy Owl", "雪鴞", "雪鸮", "シロフクロウ", 7),
    ("Red-crowned Crane", "丹頂鶴", "丹顶鹤", "タンチョウ", 6),
    ("Ostrich", "鴕鳥", "鸵鸟", "ダチョウ", 1),
    ("Cassowary", "食火雞", "鹤鸵", "ヒクイドリ", 1),
    ("Albatross", "信天翁", "信天翁", "アホウドリ", 6),
    ("Andean Condor", "安地斯神鷲", "安第斯神鹫", "コンドル", 3),
    ("Harpy Eagle", "角鵰", "角雕", "オウギワシ", 3),
    ("Lyrebird", "琴鳥", "琴鸟", "コトドリ", 5),
    ("Golden Pheasant", "紅腹錦雞", "红腹锦鸡", "キンケイ", 1),
    ("Scarlet Ibis", "美洲紅鹮", "美洲红鹮", "ショウジョウトキ", 6),
    ("Mandarin Duck", "鴛鴦", "鸳鸯", "オシドリ", 2),
    ("Peacock", "孔雀", "孔雀", "クジャク", 6),
    ("Grey Crowned Crane", "灰冠鶴", "灰冠鹤", "ホオジロカンムリヅル", 6),
    ("Himalayan Monal", "棕尾虹雉", "棕尾虹雉", "ニジキジ", 1),
    ("Bird of Paradise", "天堂鳥", "极乐鸟", "フウチョウ", 4),
    ("Resplendent Quetzal", "鳳尾綠咬鵑", "凤尾绿咬鹃", "ケツァール", 4),
]
assert len(BIRDS) == LEVELS


def bird_id(level):
    return f"Bird{STAGE}_{level}"


def three_digits(value):
    """Whole number rounded to three significant digits, as text (prices read cleanly)."""
    if value < 1000:
        return str(int(round(value)))
    digits = int(math.floor(math.log10(value))) + 1
    scale = 10 ** (digits - 3)
    return str(int(round(value / scale)) * scale)


def growth(level, base_ratio, accel):
    """base_ratio per level, and each level's ratio a little higher than the one before."""
    n = level - 1
    return base_ratio ** n * accel ** (n * (n - 1) / 2)


def profit(level):  # money per lap
    return three_digits(4 * growth(level, 2.15, 1.012))


def cost(level):  # table price of a bird bought with money
    return three_digits(100 * growth(level, 2.24, 1.012))


def speed(level):  # track speed factor
    return round(1.0 + 0.015 * (level - 1), 3)


def runner_scale(level):
    return round(0.55 + 0.006 * (level - 1), 3)


def box_gap(highest):
    """How many levels below the highest bird the best box bird stands."""
    return 3 if highest <= 6 else 3 + int(round((highest - 6) * 0.36))


def clone_range(highest):
    high = max(1, highest - box_gap(highest))
    low = max(1, high - 2)
    return low, high


def exp_needed(player_level):
    return int(round(4 * player_level ** 1.55))


# The level's number on its badge is drawn in whichever of two inks reads better on the
# level's colour (LevelColorTable::DigitColor); every colour must let one of them reach
# the contrast that text needs.
DIGIT_DARK = (31, 41, 72)
DIGIT_LIGHT = (255, 255, 255)
MIN_DIGIT_CONTRAST = 4.5


def relative_luminance(rgb):
    """The relative luminance of an sRGB colour (0 to 255 per channel), as WCAG 2 has it."""
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = relative_luminance(a), relative_luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def digit_contrast(rgb):
    return max(contrast(rgb, DIGIT_DARK), contrast(rgb, DIGIT_LIGHT))


def hsv_bytes(hue, saturation, value):
    r, g, b = colorsys.hsv_to_rgb(hue, saturation, value)
    return round(r * 255), round(g * 255), round(b * 255)


def place_color(level):
    hue = (0.58 + level * 0.618034) % 1.0
    value = 0.78 if level % 2 else 0.66
    rgb = hsv_bytes(hue, 0.72, value)
    # A middle colour on which neither ink reads well enough is moved away from the ink
    # that reads better: darker under white numbers, lighter under dark ones.
    step = -0.01 if contrast(rgb, DIGIT_LIGHT) >= contrast(rgb, DIGIT_DARK) else 0.01
    while digit_contrast(rgb) < MIN_DIGIT_CONTRAST:
        value += step
        assert 0 < value <= 1, "no readable shade for level %d" % level
        rgb = hsv_bytes(hue, 0.72, value)
    return "%02X%02X%02X" % rgb


def write(name, rows):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    birds, shop, texts = {}, {}, {}
    for level in range(1, LEVELS + 1):
        en, tw, cn, jp, call = BIRDS[level - 1]
        bid = bird_id(level)
        birds[bid] = {
            "Asset": bid,
            "LocalName": f"BirdName_{STAGE}_{level}",
            "LocalInfo": f"BirdInfo_{STAGE}_{level}",
            "Stage": STAGE,
            "Level": level,
            "Next": bird_id(level + 1) if level < LEVELS else "None",
            "Speed": speed(level),
            "Profit": profit(level),
            "Photo": f"Photo{STAGE}_{level}",
            "Sound": call,
            "Scale": runner_scale(level),
        }
        texts[f"BirdName_{STAGE}_{level}"] = {"EN": en, "ZH_TW": tw, "ZH_CH": cn, "JP": jp}
        # Bird n opens in the shop once bird n + 2 has been owned; the top two never sell.
        unlock = "None" if level == 1 else ("Lock" if level > LEVELS - 2 else bird_id(level + 2))
        shop[bid] = {
            "Stage": STAGE,
            "Cost": cost(level),
            "Unlock": unlock,
            "AdsDiscount": bird_id(min(LEVELS, level + 3)),
            "AdsFree": bird_id(min(LEVELS, level + 5)),
        }
    write("BirdTable", birds)
    write("ShopTable", shop)
    write("CloneTable", {str(h): {"Min": clone_range(h)[0], "Max": clone_range(h)[1]} for h in range(1, LEVELS + 1)})
    write("ExpTable", {str(p): {"Exp": exp_needed(p)} for p in range(1, 121)})
    write("LevelColorTable", {str(l): {"PlaceColor": place_color(l)} for l in range(1, LEVELS + 1)})
    write("ValueTable", {"Common": {
        "SpeedUp_Second": 180,
        "Profit5X_Second": 120,
        "OfflineMin_Min": 3,
        "OfflineMax_Min": 240,
        "OfflineTimeAdd2X_Min": 120,
        "OfflineTimeAdd4X_Min": 240,
        "OfflineTimeAdd8X_Min": 480,
        "OfflineCloneBox_Min": 31,
        "UpgradeProbability": 0.25,
        "BonusObjectSpeed": 1.6,
    }})
    texts.update(UI_TEXTS)
    for i, reminder in enumerate(REMINDERS, start=1):
        texts[f"Push_Leave{i}"] = reminder
    write("LocalizationTable", texts)


UI_TEXTS = {
    "AppName": {"EN": "Featherloop", "ZH_TW": "羽翼環遊", "ZH_CH": "羽翼环游", "JP": "フェザーループ"},
    "Second": {"EN": "s", "ZH_TW": "秒", "ZH_CH": "秒", "JP": "秒"},
    "Offline_MaxAway": {
        "EN": "Away for <color={0}>{1} h</color>[r](earnings stop after {2} h)",
        "ZH_TW": "離開了 <color={0}>{1} 小時</color>[r]（最多累積 {2} 小時）",
        "ZH_CH": "离开了 <color={0}>{1} 小时</color>[r]（最多累积 {2} 小时）",
        "JP": "<color={0}>{1} 時間</color>留守にしていました[r]（最大 {2} 時間まで）",
    },
    # The popups.
    "Quit_Title": {"EN": "Leaving already?", "ZH_TW": "要走了嗎？", "ZH_CH": "要走了吗？", "JP": "もう行っちゃうの？"},
    "Quit_Message": {
        "EN": "Close Featherloop now? Your birds keep racing while you're away.",
        "ZH_TW": "現在要關閉羽翼環遊嗎？你不在的時候，鳥兒們也會繼續奔跑。",
        "ZH_CH": "现在要关闭羽翼环游吗？你不在的时候，鸟儿们也会继续奔跑。",
        "JP": "フェザーループを閉じますか？留守の間も鳥たちは走り続けます。",
    },
    "Quit_Leave": {"EN": "Leave", "ZH_TW": "離開", "ZH_CH": "离开", "JP": "閉じる"},
    "Quit_Stay": {"EN": "Stay", "ZH_TW": "留下", "ZH_CH": "留下", "JP": "続ける"},
    "NoSpace_Title": {"EN": "Board full!", "ZH_TW": "場地滿了！", "ZH_CH": "场地满了！", "JP": "ボードがいっぱい！"},
    "NoSpace_Message": {
        "EN": "Every place is taken. Merge two alike, or sell one in the bucket, to make room.",
        "ZH_TW": "每個位置都有鳥了。合成兩隻一樣的鳥，或把一隻賣進水桶，就能空出位置。",
        "ZH_CH": "每个位置都有鸟了。合成两只一样的鸟，或把一只卖进水桶，就能空出位置。",
        "JP": "すべての場所がうまっています。同じ鳥を合体させるか、バケツで1羽売って場所をあけよう。",
    },
    "LevelUp_Title": {"EN": "Level up!", "ZH_TW": "升級了！", "ZH_CH": "升级了！", "JP": "レベルアップ！"},
    "LevelUp_Reward": {"EN": "Your level-up reward", "ZH_TW": "升級獎勵", "ZH_CH": "升级奖励",
                       "JP": "レベルアップのごほうび"},
    "LevelUp_Double": {"EN": "Double it!", "ZH_TW": "獎勵加倍", "ZH_CH": "奖励加倍", "JP": "2倍にする"},
    "Share_Saved": {"EN": "Picture saved: {0}", "ZH_TW": "圖片已儲存：{0}", "ZH_CH": "图片已保存：{0}",
                    "JP": "画像を保存しました：{0}"},
}

# The return reminders (Push_Leave1 … 6): one is drawn for each reminder, so each must read
# well on its own, a day or four after the player left.
REMINDERS = [
    {"EN": "Your birds ran laps while you were away. Come and collect their coins!",
     "ZH_TW": "你不在時，鳥兒們一直在跑道上繞圈。快回來收金幣吧！",
     "ZH_CH": "你不在时，鸟儿们一直在跑道上绕圈。快回来收金币吧！",
     "JP": "留守の間も鳥たちはトラックを走っていました。コインを受け取りに来てね！"},
    {"EN": "A box has landed on the grass. Who is hiding inside?",
     "ZH_TW": "草地上降落了一個箱子，裡面藏著哪隻鳥呢？",
     "ZH_CH": "草地上降落了一个箱子，里面藏着哪只鸟呢？",
     "JP": "草の上に箱が届きました。中にいるのはどの鳥かな？"},
    {"EN": "Two look-alike birds can't wait to merge. Bring them together!",
     "ZH_TW": "兩隻一模一樣的鳥等不及要合成了，快讓牠們見面吧！",
     "ZH_CH": "两只一模一样的鸟等不及要合成了，快让它们见面吧！",
     "JP": "そっくりな2羽が合体を待ちきれません。会わせてあげよう！"},
    {"EN": "The track is quiet without you. Send your flock running again!",
     "ZH_TW": "沒有你，跑道好冷清。讓鳥群再跑起來吧！",
     "ZH_CH": "没有你，跑道好冷清。让鸟群再跑起来吧！",
     "JP": "あなたがいないとトラックがさみしそう。また鳥たちを走らせよう！"},
    {"EN": "Your coins are piling up. Time for a new feathered friend?",
     "ZH_TW": "金幣越存越多了，要不要迎接新的羽毛朋友？",
     "ZH_CH": "金币越存越多了，要不要迎接新的羽毛朋友？",
     "JP": "コインがたまってきました。新しい仲間を迎えませんか？"},
    {"EN": "We miss you! A rare bird is only a few merges away.",
     "ZH_TW": "好想你！再合成幾次就能遇見稀有的鳥了。",
     "ZH_CH": "好想你！再合成几次就能遇见稀有的鸟了。",
     "JP": "会いたいな！あと数回の合体で、めずらしい鳥に会えるよ。"},
]

if __name__ == "__main__":
    main()
