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


PROFIT_BASE = 1.4  # the sparrow's profit: a lap pays eight times this


def profit(level):  # money per lap
    return three_digits(PROFIT_BASE * growth(level, 2.15, 1.012))


COST_BASE = 960  # the sparrow's price


def cost(level):  # table price of a bird bought with money
    return three_digits(COST_BASE * growth(level, 2.24, 1.012))


def speed(level):  # track speed factor
    return round(1.0 + 0.015 * (level - 1), 3)


def runner_scale(level):
    return round(0.55 + 0.006 * (level - 1), 3)


# How many levels below the highest bird the best box bird stands, by the highest bird's
# level: the time to the next bird grows about twofold with each step of the gap.
BOX_GAPS = {range(1, 4): 3, range(4, 8): 4, range(8, 10): 5, range(10, 20): 6, range(20, 21): 7,
            range(21, 27): 8, range(27, 33): 9, range(33, 41): 10}


def box_gap(highest):
    for levels, gap in BOX_GAPS.items():
        if highest in levels:
            return gap
    raise ValueError(highest)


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
    texts.update(SAVE_CODE_TEXTS)
    for i, reminder in enumerate(REMINDERS, start=1):
        texts[f"Push_Leave{i}"] = reminder
    write("LocalizationTable", texts)


UI_TEXTS = {
    "AppName": {"EN": "Featherloop", "ZH_TW": "羽翼環遊", "ZH_CH": "羽翼环游", "JP": "フェザーループ"},
    "Second": {"EN": "s", "ZH_TW": "秒", "ZH_CH": "秒", "JP": "秒"},
    "Note_SaveStoreRepaired": {
        "EN": "The save store was damaged and has been repaired.",
        "ZH_TW": "存檔資料已損壞，已經修復。",
        "ZH_CH": "存档数据已损坏，已经修复。",
        "JP": "壊れていたセーブの保存先を修復しました。",
    },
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
    "Shop_Title": {"EN": "Bird shop", "ZH_TW": "鳥兒商店", "ZH_CH": "鸟儿商店", "JP": "鳥のお店"},
    "Shop_Free": {"EN": "Free", "ZH_TW": "免費", "ZH_CH": "免费", "JP": "無料"},
    "Shop_Discount": {"EN": "-20%", "ZH_TW": "-20%", "ZH_CH": "-20%", "JP": "-20%"},
    "Shop_DiscountTag": {"EN": "-20%", "ZH_TW": "-20%", "ZH_CH": "-20%", "JP": "-20%"},
    "Shop_Locked": {"EN": "Hatch the bird on the badge first", "ZH_TW": "先孵出徽章上等級的鳥",
                    "ZH_CH": "先孵出徽章上等级的鸟", "JP": "バッジのレベルの鳥を先に育てよう"},
    "Upgrade_Title": {"EN": "Upgrade?", "ZH_TW": "要升級嗎？", "ZH_CH": "要升级吗？", "JP": "進化させる？"},
    "Upgrade_Message": {
        "EN": "Watch a short video and your new bird grows into the next kind!",
        "ZH_TW": "看一段短片，剛買的鳥就會長成下一種鳥！",
        "ZH_CH": "看一段短片，刚买的鸟就会长成下一种鸟！",
        "JP": "短い動画を見ると、買ったばかりの鳥が次の種類に進化します！",
    },
    "Upgrade_Watch": {"EN": "Upgrade", "ZH_TW": "升級", "ZH_CH": "升级", "JP": "進化させる"},
    "Offline_Title": {"EN": "Welcome back!", "ZH_TW": "歡迎回來！", "ZH_CH": "欢迎回来！", "JP": "おかえりなさい！"},
    "Offline_Message": {
        "EN": "While you were away, your birds earned",
        "ZH_TW": "你不在的時候，鳥兒們賺到了",
        "ZH_CH": "你不在的时候，鸟儿们赚到了",
        "JP": "留守の間に鳥たちが稼いだコイン",
    },
    "Offline_Get": {"EN": "Collect", "ZH_TW": "領取", "ZH_CH": "领取", "JP": "受け取る"},
    "Offline_Double": {"EN": "Double", "ZH_TW": "雙倍領取", "ZH_CH": "双倍领取", "JP": "2倍にする"},
    "Share_Saved": {"EN": "Picture saved: {0}", "ZH_TW": "圖片已儲存：{0}", "ZH_CH": "图片已保存：{0}",
                    "JP": "画像を保存しました：{0}"},
    "NewBird_Title": {"EN": "A new bird!", "ZH_TW": "新鳥登場！", "ZH_CH": "新鸟登场！", "JP": "新しい鳥！"},
    "NewBird_Share": {"EN": "Share", "ZH_TW": "分享", "ZH_CH": "分享", "JP": "シェア"},
    "Rate_Title": {"EN": "Enjoying Featherloop?", "ZH_TW": "喜歡羽翼環遊嗎？", "ZH_CH": "喜欢羽翼环游吗？",
                   "JP": "フェザーループは楽しい？"},
    "Rate_Message": {
        "EN": "Your flock is growing fast! A few kind words in the store help other bird lovers find us.",
        "ZH_TW": "你的鳥群長得真快！在商店留下幾句好評，能幫更多愛鳥的人找到我們。",
        "ZH_CH": "你的鸟群长得真快！在商店留下几句好评，能帮更多爱鸟的人找到我们。",
        "JP": "鳥たちがどんどん増えていますね！ストアでひとこと応援してもらえると、鳥好きの仲間に見つけてもらえます。",
    },
    # The rewarded videos: the five-fold offer, the speed-up banner, the desktop's own video.
    "Profit5X_Title": {"EN": "Five-fold profit!", "ZH_TW": "五倍收益！", "ZH_CH": "五倍收益！", "JP": "収益5倍！"},
    "Profit5X_Message": {
        "EN": "Watch a short video: for the next few minutes every lap pays five times as much.",
        "ZH_TW": "看一段短片，接下來幾分鐘每跑一圈都能賺五倍！",
        "ZH_CH": "看一段短片，接下来几分钟每跑一圈都能赚五倍！",
        "JP": "短い動画を見ると、しばらくの間、走るたびの収益が5倍になります！",
    },
    "Profit5X_Watch": {"EN": "Watch", "ZH_TW": "觀看", "ZH_CH": "观看", "JP": "見る"},
    "SpeedUp_Banner": {"EN": "Speed up!", "ZH_TW": "加速！", "ZH_CH": "加速！", "JP": "スピードアップ！"},
    "HouseVideo_Title": {"EN": "The Featherloop flock", "ZH_TW": "羽翼環遊的鳥群", "ZH_CH": "羽翼环游的鸟群",
                         "JP": "フェザーループの仲間たち"},
    "HouseVideo_Reward": {"EN": "Reward in {0} s", "ZH_TW": "{0} 秒後獲得獎勵", "ZH_CH": "{0} 秒后获得奖励",
                          "JP": "あと{0}秒で報酬"},
    "HouseVideo_Earned": {"EN": "Reward earned!", "ZH_TW": "已獲得獎勵！", "ZH_CH": "已获得奖励！", "JP": "報酬ゲット！"},
    "Option_Title": {"EN": "Settings", "ZH_TW": "設定", "ZH_CH": "设置", "JP": "設定"},
    "Option_Music": {"EN": "Music", "ZH_TW": "音樂", "ZH_CH": "音乐", "JP": "音楽"},
    "Option_Sound": {"EN": "Sound", "ZH_TW": "音效", "ZH_CH": "音效", "JP": "効果音"},
    "Option_RateUs": {"EN": "Rate us", "ZH_TW": "給我們評分", "ZH_CH": "给我们评分", "JP": "評価する"},
    "Option_Language": {"EN": "Language", "ZH_TW": "語言", "ZH_CH": "语言", "JP": "言語"},
    "Option_LanguageDevice": {"EN": "As the device", "ZH_TW": "跟隨裝置", "ZH_CH": "跟随设备",
                              "JP": "端末に合わせる"},
    # Each language is named in its own words, whatever language the game speaks.
    "Option_Language_EN": {"EN": "English", "ZH_TW": "English", "ZH_CH": "English", "JP": "English"},
    "Option_Language_ZH_TW": {"EN": "繁體中文", "ZH_TW": "繁體中文", "ZH_CH": "繁體中文", "JP": "繁體中文"},
    "Option_Language_ZH_CH": {"EN": "简体中文", "ZH_TW": "简体中文", "ZH_CH": "简体中文", "JP": "简体中文"},
    "Option_Language_JP": {"EN": "日本語", "ZH_TW": "日本語", "ZH_CH": "日本語", "JP": "日本語"},
    "Option_Notation": {"EN": "Numbers", "ZH_TW": "數字顯示", "ZH_CH": "数字显示", "JP": "数字の表示"},
    "Option_NotationShort": {"EN": "Short 12.34K", "ZH_TW": "簡寫 12.34K", "ZH_CH": "简写 12.34K",
                             "JP": "短縮 12.34K"},
    "Option_NotationScientific": {"EN": "Scientific 1.234e4", "ZH_TW": "科學記號 1.234e4",
                                  "ZH_CH": "科学计数 1.234e4", "JP": "指数 1.234e4"},
    "Option_ReducedMotion": {"EN": "Reduced motion", "ZH_TW": "減少動態效果", "ZH_CH": "减少动态效果",
                             "JP": "動きを減らす"},
    "Option_LargerText": {"EN": "Larger text", "ZH_TW": "放大文字", "ZH_CH": "放大文字", "JP": "文字を大きく"},
    "Share_Title": {"EN": "Show it off!", "ZH_TW": "炫耀一下！", "ZH_CH": "炫耀一下！", "JP": "自慢しよう！"},
    "Share_Button": {"EN": "Share", "ZH_TW": "分享", "ZH_CH": "分享", "JP": "シェア"},
    "Album_Title": {"EN": "Album", "ZH_TW": "圖鑑", "ZH_CH": "图鉴", "JP": "図鑑"},
    "Album_DecoTip": {"EN": "Every 4th bird level opens a gift for the field",
                      "ZH_TW": "鳥每升4級，就有一份場地禮物", "ZH_CH": "鸟每升4级，就有一份场地礼物",
                      "JP": "鳥のレベル4ごとに、フィールドへのプレゼント"},
    "NewItem_Title": {"EN": "New decoration!", "ZH_TW": "新裝飾！", "ZH_CH": "新装饰！", "JP": "新しいかざり！"},
    "NewItem_MoneyAddTip": {"EN": "It brightens the field: every lap now pays 10% more.",
                            "ZH_TW": "場地更漂亮了：每跑一圈多賺10%。",
                            "ZH_CH": "场地更漂亮了：每跑一圈多赚10%。",
                            "JP": "フィールドがにぎやかに：1周ごとのコインが10%アップ。"},
}

# The save code: the settings' way to carry a game to another device, and what the popup
# says when a pasted code cannot be taken in (each says that nothing changed).
SAVE_CODE_TEXTS = {
    "Option_SaveCode": {"EN": "Save code", "ZH_TW": "存檔代碼", "ZH_CH": "存档代码", "JP": "セーブコード"},
    "SaveCode_Title": {"EN": "Save code", "ZH_TW": "存檔代碼", "ZH_CH": "存档代码", "JP": "セーブコード"},
    "SaveCode_Intro": {
        "EN": "Take your game to another device: copy the code here, paste it there.",
        "ZH_TW": "把遊戲帶到另一台裝置：在這裡複製代碼，到那裡貼上。",
        "ZH_CH": "把游戏带到另一台设备：在这里复制代码，到那里粘贴。",
        "JP": "別の端末にゲームを引き継げます。ここでコードをコピーして、あちらで貼り付けてね。",
    },
    "SaveCode_Copy": {"EN": "Copy save code", "ZH_TW": "複製存檔代碼", "ZH_CH": "复制存档代码",
                      "JP": "セーブコードをコピー"},
    "SaveCode_Paste": {"EN": "Paste save code", "ZH_TW": "貼上存檔代碼", "ZH_CH": "粘贴存档代码",
                       "JP": "セーブコードを貼り付け"},
    "SaveCode_Copied": {
        "EN": "The code is on the clipboard. Keep it somewhere safe!",
        "ZH_TW": "代碼已複製到剪貼簿，請妥善保存！",
        "ZH_CH": "代码已复制到剪贴板，请妥善保存！",
        "JP": "コードをクリップボードにコピーしました。大切に保管してね！",
    },
    "SaveCode_NoClipboard": {
        "EN": "The clipboard cannot be reached right now. Please try again.",
        "ZH_TW": "目前無法使用剪貼簿，請再試一次。",
        "ZH_CH": "目前无法使用剪贴板，请再试一次。",
        "JP": "今はクリップボードを使えません。もう一度お試しください。",
    },
    "SaveCode_NoCode": {
        "EN": "The clipboard holds no save code. Copy the code first, then paste it here.",
        "ZH_TW": "剪貼簿裡沒有存檔代碼。請先複製代碼，再到這裡貼上。",
        "ZH_CH": "剪贴板里没有存档代码。请先复制代码，再到这里粘贴。",
        "JP": "クリップボードにセーブコードがありません。先にコードをコピーしてから貼り付けてね。",
    },
    "SaveCode_Damaged": {
        "EN": "This code is damaged: a letter was changed or lost on the way. Nothing was changed.",
        "ZH_TW": "這個代碼已損壞：有字元在途中被改動或遺失。遊戲沒有任何變動。",
        "ZH_CH": "这个代码已损坏：有字符在途中被改动或丢失。游戏没有任何变动。",
        "JP": "このコードは壊れています。途中で文字が変わったか欠けています。ゲームは何も変わっていません。",
    },
    "SaveCode_Newer": {
        "EN": "This code comes from a newer version of Featherloop. Update the game, then paste it again.",
        "ZH_TW": "這個代碼來自較新版本的羽翼環遊。請先更新遊戲，再貼上一次。",
        "ZH_CH": "这个代码来自较新版本的羽翼环游。请先更新游戏，再粘贴一次。",
        "JP": "このコードは新しいバージョンのフェザーループで作られました。ゲームを更新してから、もう一度貼り付けてね。",
    },
    "SaveCode_TooLarge": {
        "EN": "This code is far larger than any save, so it was not read. Nothing was changed.",
        "ZH_TW": "這個代碼遠大於任何存檔，因此沒有讀取。遊戲沒有任何變動。",
        "ZH_CH": "这个代码远大于任何存档，因此没有读取。游戏没有任何变动。",
        "JP": "このコードはセーブとしては大きすぎるため、読み込みませんでした。ゲームは何も変わっていません。",
    },
    "SaveCode_Unreadable": {
        "EN": "The save inside this code cannot be read. Nothing was changed.",
        "ZH_TW": "無法讀取這個代碼裡的存檔。遊戲沒有任何變動。",
        "ZH_CH": "无法读取这个代码里的存档。游戏没有任何变动。",
        "JP": "このコードの中のセーブを読み込めません。ゲームは何も変わっていません。",
    },
    "SaveCode_Preview": {
        "EN": "Level {0}[r]{1} coins[r]Highest bird: {2}[r]Saved {3}",
        "ZH_TW": "等級 {0}[r]{1} 金幣[r]最高級的鳥：{2}[r]存檔時間 {3}",
        "ZH_CH": "等级 {0}[r]{1} 金币[r]最高级的鸟：{2}[r]存档时间 {3}",
        "JP": "レベル {0}[r]コイン {1}[r]いちばん上の鳥：{2}[r]保存日時 {3}",
    },
    "SaveCode_Question": {
        "EN": "Replace your game with this one? Your current game is kept in the recovered folder.",
        "ZH_TW": "要用這個存檔取代目前的遊戲嗎？目前的遊戲會保留在 recovered 資料夾中。",
        "ZH_CH": "要用这个存档替换当前的游戏吗？当前的游戏会保留在 recovered 文件夹中。",
        "JP": "このセーブで今のゲームを置き換えますか？今のゲームは recovered フォルダに残ります。",
    },
    "SaveCode_Replace": {"EN": "Replace", "ZH_TW": "取代", "ZH_CH": "替换", "JP": "置き換える"},
    "SaveCode_Cancel": {"EN": "Keep mine", "ZH_TW": "保留目前的", "ZH_CH": "保留当前的", "JP": "今のままにする"},
    "SaveCode_Kept": {"EN": "Your game stays as it was.", "ZH_TW": "遊戲維持原樣。", "ZH_CH": "游戏保持原样。",
                      "JP": "ゲームはそのままです。"},
    "SaveCode_Replaced": {"EN": "Loading the new game...", "ZH_TW": "正在載入新的遊戲…", "ZH_CH": "正在载入新的游戏…",
                          "JP": "新しいゲームを読み込んでいます…"},
    "SaveCode_NotReplaced": {
        "EN": "The save could not be written. Your game stays as it was.",
        "ZH_TW": "無法寫入存檔，遊戲維持原樣。",
        "ZH_CH": "无法写入存档，游戏保持原样。",
        "JP": "セーブを書き込めませんでした。ゲームはそのままです。",
    },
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
