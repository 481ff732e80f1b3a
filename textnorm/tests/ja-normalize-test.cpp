// Japanese text through the C interface: whole texts as a reader would speak them.

#include "normalize.h"

#include <gtest/gtest.h>

namespace {

using textnorm_test::normalize;

TEST(JapaneseNormalize, ReadsEachClassAsWords) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"第3回", "第三回"},
        {"第3,500名、第12,000位", "第三千五百名、第一万二千位"},
        {"-5", "マイナス五"},
        {"本回", "本回"},
        {"2024年5月6日(月)", "二千二十四年五月六日月曜日"},
        {"令和5年", "令和五年"},
        {"R.5", "令和五年"},
        {"1990年代", "千九百九十年代"},
        // Thousands grouped by a space, a no-break, a narrow no-break or a thin space.
        {"月給3 500ユーロ", "月給三千五百ユーロ"},
        {"1\u00A0250\u00A0000人、12\u202F000と2\u2009500", "百二十五万人、一万二千と二千五百"},
        // Up to 兆, grouped by commas or blanks.
        {"1 000 000 000 000円、1,234,567,890,123", "一兆円、一兆二千三百四十五億六千七百八十九万百二十三"},
        {"21世紀", "二十一世紀"},
        {"5月上旬", "五月上旬"},
        {"(月〜金)", "月曜日から金曜日"},
        {"(月・火)", "月曜日火曜日"},
        {"3時15分30秒", "三時十五分三十秒"},
        {"午後3時", "午後三時"},
        {"12:30:45", "十二時三十分四十五秒"},
        {"10分過ぎ", "十分過ぎ"},
        {"2時間", "二時間"},
        {"3.14", "三点一四"},
        // An exchange rate is said without its equals sign.
        {"1ドル＝150円", "一ドル百五十円"},
        {"為替相場は1ドル=150円台、1ユーロ=1,450.5ウォンで推移した。",
         "為替相場は一ドル百五十円台、一ユーロ千四百五十点五ウォンで推移した。"},
        // A whole part grouped by commas keeps its decimals.
        {"日経平均は38,123.56円、1,234.5ドル", "日経平均は三万八千百二十三円五十六銭、千二百三十四点五ドル"},
        {"前日比123.45円高、1ドル=150.05円、0.50円", "前日比百二十三円四十五銭高、一ドル百五十円五銭、五十銭"},
        // After a sign of arithmetic an amount is a sum's, which keeps its equals sign.
        {"160時間×1,200円=192,000円、1ドル=150円", "百六十時間かける千二百円イコール十九万二千円、一ドル百五十円"},
        {"マイナス2.5", "マイナス二点五"},
        {"3分の1", "三分の一"},
        {"2と3分の1", "二と三分の一"},
        // A whole number before a fraction after a blank, as in recipes.
        {"小麦粉1 1/2カップ、砂糖2 1/4カップ", "小麦粉一と二分の一カップ、砂糖二と四分の一カップ"},
        {"1/2", "二分の一"},
        {"√2/2", "二分のルート二"},
        {"3番目", "三番目"},
        // A Roman numeral after 第 or before the word it numbers; a lone letter stays one.
        {"第II章、エリザベスII世、XIV世紀、Ⅱ型糖尿病", "第二章、エリザベス二世、十四世紀、二型糖尿病"},
        {"V型エンジン、X線、FF XIV", "V型エンジン、X線、FF XIV"},
        {"Dr.", "ドクター"},
        {"Ph.D.", "p h d"},
        {"〜", "から"},
        // A number after its sign; an open tilde before it is an upper bound.
        {"#1、№ 7、§ 5", "ナンバー一、ナンバー七、第五節"},
        {"対象：〜6、~5", "対象：六まで、五まで"},
        {"#1日1枚、§1.2", "#一日一枚、§一点二"},
        {"123456789012円", "一千二百三十四億五千六百七十八万九千十二円"},
        {"今日は2024年5月6日(月)、午後3時に3.5kmを走った。",
         "今日は二千二十四年五月六日月曜日、午後三時に三点五キロメートルを走った。"},
        {"あと5 miです", "あと五マイルです"},
        {"温度は300 Kである。4 Kテレビ、3 K円", "温度は三百ケルビンである。四 Kテレビ、三 K円"},
        {"€ 50 K、-273 K", "€五十 K、マイナス二百七十三ケルビン"},
        {"CO₂ 125 g/km、H₂O 5 L", "CO二、百二十五グラム毎キロメートル、H二O 五リットル"},
        {"90'に決勝ゴール、後半45+2′に得点", "九十分に決勝ゴール、後半四十五プラス二分に得点"},
        {"後半45'に得点、前半12'に失点", "後半四十五分に得点、前半十二分に失点"},
        // A height in feet and inches; a time whose seconds are led by zero stays one.
        {"身長5'11\"、3'05\"", "身長五フィート十一インチ、三分五秒"},
        {"上映時間135'、映画『300』", "上映時間百三十五分、映画『三百』"},
        {"NPK 10-10-10、K/D/A 12/3/7、12/3", "NPK 十、十、十、K/D/A 十二、三、七、十二月三日"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsSignsOnlyWhereNothingStandsBeforeTheDash) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"気温は-5度まで下がった。", "気温はマイナス五度まで下がった。"},
        {"マイナス12度", "マイナス十二度"},
        {"気温は−3度まで下がった。", "気温はマイナス三度まで下がった。"},
        {"最低気温は－5℃", "最低気温はマイナス五度"},
        {"−2.5%", "マイナス二点五パーセント"},
        {"気温は(-3)度でした。", "気温は(マイナス三)度でした。"},
        // A loss grouped by commas, or with its sign before the currency, also after a mark.
        {"損益は-1,200円、−1,200円", "損益はマイナス千二百円、マイナス千二百円"},
        {"営業利益は▲12億円、前年同期比▲5.2%", "営業利益はマイナス十二億円、前年同期比マイナス五点二パーセント"},
        {"-¥1,200、−¥1,200、-$5", "マイナス千二百円、マイナス千二百円、マイナス五ドル"},
        {"3−1", "三−一"},
        {"10-20%の割引", "十から二十パーセントの割引"},
        {"3-1で勝った", "三対一で勝った"},
        {"浦和 2-1 鹿島、ガンバ大阪 0-0 川崎", "浦和二対一鹿島、ガンバ大阪零対零川崎"},
        {"COVID-19の流行", "COVID-十九の流行"},
        // A date keeps one separator; a dash between rising decimals before a counted word is a
        // range, between falling ones it stays.
        {"売上は2.5-3.5倍に、1.5-2%、3.5-2.5倍", "売上は二点五から三点五倍に、一点五から二パーセント、三点五-二点五倍"},
        {"HR 0.72(95%CI 0.58–0.89)、幅1.5-2.5。",
         "HR 零点七二(九十五パーセントCI 零点五八から零点八九)、幅一点五から二点五。"},
        {"2024-5-3に", "二千二十四年五月三日に"},
        {"2024.5.3", "二千二十四年五月三日"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsVersionsPartByPartNotAsDates) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"v2.3.1", "v二点三点一"},
        {"IP 192.168.0.1、バージョン10.12.3", "IP 百九十二点百六十八点零点一、バージョン十点十二点三"},
        {"iOS 17.2.1に更新", "iOS 十七点二点一に更新"},
        {"バージョン1.10.0", "バージョン一点十点零"},
        {"令和6.5.3", "令和六年五月三日"},
        {"2024/5/3", "二千二十四年五月三日"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsPowersAfterACaretOrInSuperscripts) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"10^6個の細胞", "十の六乗個の細胞"},
        {"誤差は10⁻³以下", "誤差は十のマイナス三乗以下"},
        {"2^10は1024", "二の十乗は千二十四"},
        {"-10^3", "マイナス十の三乗"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsClockTimesOnTheHourAndAtMidnight) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"10:00に開始", "十時に開始"},
        {"9:00〜17:00", "九時から十七時"},
        // A list's time with a point after one with a colon is a clock time too.
        {"上映 19:30、20.15、22.00から、19:30、2.50 m",
         "上映十九時三十分、二十時十五分、二十二時から、十九時三十分、二点五零メートル"},
        {"24:00", "二十四時"},
        {"3:00:00", "三時"},
        {"10:30:00", "十時三十分"},
        {"0:30", "零時三十分"},
        {"00:15に発生", "零時十五分に発生"},
        {"10:005", "十:零零五"},
        // Hours past midnight count on from 24; no clock time starts inside a number.
        {"営業時間18:00〜26:00、25:30放送", "営業時間十八時から二十六時、二十五時三十分放送"},
        {"105:30", "百五:三十"},
        // Minutes and seconds led by a zero before their units, as a timetable prints them.
        {"14時05分着、09時30分発、2時間05分、3分05秒", "十四時五分着、九時三十分発、二時間五分、三分五秒"},
        // Minutes of "00" on a full hour are not read.
        {"8時00分開始、午後3時00分に到着、10時00分過ぎ", "八時開始、午後三時に到着、十時過ぎ"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsScoresWithTaiAndRaceTimesApartFromClockTimes) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"スコアは2:1だった。", "スコアは二対一だった。"},
        // A dash reads 対 between a falling or level pair with a score word around it.
        {"スコアは2-0、21-19で勝利、1-1の引き分け", "スコアは二対零、二十一対十九で勝利、一対一の引き分け"},
        {"サッカーの試合は2-1で日本が勝利した。", "サッカーの試合は二対一で日本が勝利した。"},
        {"比分は3-0だった。試合の結果は2-1、得点は1-1のまま",
         "比分は三対零だった。試合の結果は二対一、得点は一対一のまま"},
        {"3-0で快勝、2-1で逆転勝ち、1-0で完封、2-0で破った",
         "三対零で快勝、二対一で逆転勝ち、一対零で完封、二対零で破った"},
        {"港区3-1で破裂した水道管", "港区三の一で破裂した水道管"},
        // The team between で and the verb of winning or losing.
        {"日本は2-1でドイツに勝った。3-2で巨人を破り、2-1で韓国を下した。",
         "日本は二対一でドイツに勝った。三対二で巨人を破り、二対一で韓国を下した。"},
        {"ロッテは4-3で西武に逆転勝ちした。", "ロッテは四対三で西武に逆転勝ちした。"},
        // Before a word of a result a rising pair is a score too; between two teams' names the
        // pair is a score whichever way it runs.
        {"日本は1-3でブラジルに敗れた。0-2で惜敗、2-3で負けた",
         "日本は一対三でブラジルに敗れた。零対二で惜敗、二対三で負けた"},
        {"巨人3-2阪神、ヤクルト2-5広島", "巨人三対二阪神、ヤクルト二対五広島"},
        {"東京 2-3 名古屋、鹿島1-2名古屋", "東京二対三名古屋、鹿島一対二名古屋"},
        {"1-3で勝った、1-3ページ、1-3年生、東京1-3区", "一対三で勝った、一から三ページ、一から三年生、東京一-三区"},
        // A result after the second team's name.
        {"日本2-1ドイツで勝利した。日本3-0カナダで快勝", "日本二対一ドイツで勝利した。日本三対零カナダで快勝"},
        {"ソフトバンク5-4日本ハム、阪神は延長12回、3-2でサヨナラ勝ちした。",
         "ソフトバンク五対四日本ハム、阪神は延長十二回、三対二でサヨナラ勝ちした。"},
        {"芝公園4-2に住む", "芝公園四の二に住む"},
        {"1:1の引き分け", "一対一の引き分け"},
        {"比率は10:3です", "比率は十対三です"},
        // Shares of a hundred are a ratio too.
        {"50:50の確率、比率は60:40", "五十対五十の確率、比率は六十対四十"},
        // Minutes and seconds in primes, as a race time is written.
        {"タイムは3'45\"だった。4′05″、2'00\"", "タイムは三分四十五秒だった。四分五秒、二分"},
        // A race time with hundredths or thousandths.
        {"タイムは1:23.45だった。02:05.3、1:23.456", "タイムは一分二十三秒四五だった。二分五秒三、一分二十三秒四五六"},
        // Hours, minutes and seconds with tenths, before で or after a split's word are a time taken; alone a
        // clock time.
        {"2:08:35でゴール、2位は1:02:03.4、21.1km地点1:03:12、3:30:15",
         "二時間八分三十五秒でゴール、二位は一時間二分三秒四、二十一点一キロメートル地点一時間三分十二秒、三時三十分十"
         "五秒"},
        // After a marathon's word too, glued or apart.
        {"マラソン 2:05:37、マラソン2:05:37、今日 2:05:37",
         "マラソン二時間五分三十七秒、マラソン二時間五分三十七秒、今日二時五分三十七秒"},
        // A gap to another racer after its plus; a zone's offset stays a clock time.
        {"タイム差+0:42、2位 +1:05、GMT +5:30", "タイム差プラス四十二秒、二位プラス一分五秒、GMT プラス五時三十分"},
        {"12:30:4", "十二時三十分:四"},
        // Minutes past a clock's hours are a run's minutes and seconds; a third part keeps the clock.
        {"10km 52:15、ハーフ 1:45:30、記録は45:07。",
         "十キロメートル五十二分十五秒、ハーフ一時四十五分三十秒、記録は四十五分七秒。"},
        // Seconds with decimals read the digits after the point one by one.
        {"100m走で9.58秒、1.5秒差", "百メートル走で九点五八秒、一点五秒差"},
        {"100:1", "百:一"},
        {"午前10:30に集合", "午前十時三十分に集合"},
        // AM or PM after a clock time is its time of day.
        {"開場10:00AM、開演3:30 pm", "開場午前十時、開演午後三時三十分"},
        // Chapter and verse after a book of the Bible, with or without a blank.
        {"ヨハネ3:16を読む", "ヨハネ三章十六節を読む"},
        {"ヨハネによる福音書 3:16", "ヨハネによる福音書三章十六節"},
        {"マタイ5:3-12、詩篇23:1", "マタイ五章三節から十二節、詩篇二十三篇一節"},
        // An aircraft's type after its maker, digit by digit.
        {"ボーイング787型機、747便", "ボーイング七八七型機、七百四十七便"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsDashesBetweenClockTimesAndWaveDashesAsRanges) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"営業時間は9:00-17:00です。", "営業時間は九時から十七時です。"},
        {"10:30–19:00", "十時三十分から十九時"},
        {"9:00~12:30", "九時から十二時三十分"},
        {"月～金 10:00～19:00", "月から金十時から十九時"},
        {"気温は20～25度", "気温は二十から二十五度"},
        // A dash between rising numbers before a counted word, or after a counted number.
        {"2-3日でお届け、3-5営業日、1-2人", "二から三日でお届け、三から五営業日、一から二人"},
        {"3月-5月、9時-17時、10人-20人", "三月から五月、九時から十七時、十人から二十人"},
        // Before a unit, a counter or a blank and either, as in recipes and books.
        {"20-25分焼く。20-25 分、20-25min", "二十から二十五分焼く。二十から二十五分、二十から二十五分"},
        {"3-4cm、100-200g、180-200℃で", "三から四センチメートル、百から二百グラム、百八十から二百度で"},
        {"1-2杯、10-15秒、30-40代、12-15ページ", "一から二杯、十から十五秒、三十から四十代、十二から十五ページ"},
        {"1.5-2杯", "一点五から二杯"},
        {"7-8割、3-4切れ", "七から八割、三から四切れ"},
        // Either number may be grouped by commas; a falling pair keeps its dash.
        {"価格は1,000-2,000円、5,000–12,000人", "価格は千から二千円、五千から一万二千人"},
        {"2,000-1,000円", "二千-千円"},
        // A dash or a tilde between two pairs over a slash, days or fractions.
        {"GWは5/3-5/5、5/3~5/5", "GWは五月三日から五月五日、五月三日から五月五日"},
        {"1/2-3/4カップ", "二分の一から四分の三カップ"},
        {"123/4-5/6", "四分の百二十三-六分の五"},
        {"25-20ページ、大さじ1-2、1-2W1H", "二十五-二十ページ、大さじ一-二、一-二W一H"},
        // A dash between days of the week; a month's 月 or a word's kanji is no day.
        {"月-金、月曜日–金曜日、土-日曜日", "月から金、月曜日から金曜日、土から日曜日"},
        {"金-銀、今月-来月", "金-銀、今月-来月"},
        // An address's block, lot and house are joined by の.
        {"港区1-2-3", "港区一の二の三"},
        {"六本木6-10-1 ビル、1-2-3号", "六本木六の十の一ビル、一の二の三号"},
        {"1-2-3-4、A1-2-3", "一-二-三-四、A一-二-三"},
        // A block and a lot after a place's name; before a counter, a kanji or a score word
        // the pair is a range, a score or a chapter.
        {"東京都千代田1-1、3丁目2-1に住む", "東京都千代田一の一、三丁目二の一に住む"},
        {"巨人3-2阪神、第1-3章、今年1-3月、阪神3-2で勝利",
         "巨人三対二阪神、第一-三章、今年一から三月、阪神三対二で勝利"},
        // An en dash between rising numbers is a range too: a lifespan, pages.
        {"シェイクスピア（1564–1616）", "シェイクスピア（千五百六十四から千六百十六）"},
        {"10–20人", "十から二十人"},
        // A falling pair before a score word is a score, read 対; elsewhere the dash stays.
        {"3–1で勝った", "三対一で勝った"},
        {"3-1で勝った", "三対一で勝った"},
        // The games of sets in a row are scores, whichever side won.
        {"6–4 6–3で勝利", "六対四、六対三で勝利"},
        {"6–4, 3–6, 7–6", "六対四, 三対六, 七対六"},
        // An en dash with a blank on each side between rising numbers.
        {"5 – 10 km、1990 – 2000年、0.5 – 1.5 mm",
         "五から十キロメートル、千九百九十から二千年、零点五から一点五ミリメートル"},
        {"−5 – 10 °C、1 – 2 – 3", "マイナス五から十度、一 – 二 – 三"},
        {"斜面の角度：30°–35°。", "斜面の角度：三十から三十五度。"},
        // Between blanks a falling pair is a score beside a score word, else a pause parts it.
        {"スコアは10 – 3、10 – 3で勝利", "スコアは十対三、十対三で勝利"},
        {"第1試合 10 – 3。", "第一試合十、三。"},
        // A wave dash before a count and its counter bounds it; after a number it is a range.
        {"定員〜5名、〜5名です、〜100円、2〜5名", "定員五名まで、五名までです、百円まで、二から五名"},
        {"9:00-17", "九時-十七"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsDigitsAfterALeadingZeroOneByOne) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"フリーダイヤル0120", "フリーダイヤル零一二零"},
        {"携帯は090-", "携帯は零九零-"},
        {"007", "零零七"},
        {"2024年05月06日", "二千二十四年五月六日"},
        {"120人", "百二十人"},
        // A run longer than twelve digits, a barcode, is no cardinal.
        {"JAN 4901234567894", "JAN 四九零一二三四五六七八九四"},
        // A book's number after ISBN, written with or without a blank or a colon.
        {"書籍（ISBN978-4-10-101001-3）", "書籍（ISBN 九七八, 四, 一零, 一零一零零一, 三）"},
        {"ISBN：4-10-101001-X", "ISBN：四, 一零, 一零一零零一, X"},
        {"ISBN12-3", "ISBN十二-三"},
        {"人口123456789012人", "人口一千二百三十四億五千六百七十八万九千十二人"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsTelephoneNumbersAndPostalCodesDigitByDigit) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"電話は03-1234-5678です。", "電話は零三の一二三四の五六七八です。"},
        {"090-1234-5678", "零九零の一二三四の五六七八"},
        {"0120-123-456", "零一二零の一二三の四五六"},
        {"〒100-0001 東京都", "郵便番号一零零の零零零一東京都"},
        {"電話 +81 3 1234 5678、郵便番号100-0001。",
         "電話プラス八一の三の一二三四の五六七八、郵便番号一零零の零零零一。"},
        {"得失点差+15、勝ち点+3", "得失点差プラス十五、勝ち点プラス三"},
        // Eight digits or more after 番号 are a tracking number; fewer, or a count, stay a number.
        {"追跡番号は123456789012です。", "追跡番号は一二三四五六七八九零一二です。"},
        {"お問い合わせ番号：4912345678", "お問い合わせ番号：四九一二三四五六七八"},
        {"普通 口座番号：1234567", "普通口座番号：一二三四五六七"},
        // A card's last four digits after 末尾 or 下4桁, digit by digit.
        {"カード末尾1234、下4桁 5678、末尾12345", "カード末尾一二三四、下四桁五六七八、末尾一万二千三百四十五"},
        {"カード末尾****1234、**** 5678、3**2", "カード末尾****一二三四、**** 五六七八、三**二"},
        // So are a code's five digits glued to its capitals, and hyphened groups after 番号.
        {"予約番号 AB12345、お問い合わせ番号 1234-5678-9012",
         "予約番号 AB一二三四五、お問い合わせ番号一二三四の五六七八の九零一二"},
        {"注文番号は123-4567890です、10-20人", "注文番号は一二三の四五六七八九零です、十から二十人"},
        {"番号は1234567です、人口は123456789人",
         "番号は百二十三万四千五百六十七です、人口は一億二千三百四十五万六千七百八十九人"},
        // A date joined by hyphens stays a date.
        {"2024-05-06", "二千二十四年五月六日"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsMailAndWebAddressesMarkByMark) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"連絡先：abc123@gmail.com。", "連絡先：abc一二三アットマークgmailドットcom。"},
        {"my_name-1@ex.jp", "myアンダーバーnameハイフン一アットマークexドットjp"},
        {"https://www.example.co.jp/p/2024",
         "httpsコロンスラッシュスラッシュwwwドットexampleドットcoドットjpスラッシュpスラッシュ二零二四"},
        // No address without a domain or with two @; a code keeps its reading.
        {"a@b、a@@b.jp、COVID-19", "a@b、a@@b.jp、COVID-十九"},
        // The sign of a hashtag or a mention; a note's sharp and a number's sign are not one.
        {"#TTS と #東京、@user、C#、#1", "ハッシュタグTTS とハッシュタグ東京、アットマークuser、C#、ナンバー一"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsZeroPaddedDaysWithoutTheZero) {
    EXPECT_EQ(normalize("2024年05月06日", "ja"), "二千二十四年五月六日");
    EXPECT_EQ(normalize("06日(月)", "ja"), "六日月曜日");
}

TEST(JapaneseNormalize, TextsWithoutAReadingStayAsWritten) {
    // The word tagger covers no space, so two Latin words have no path.
    for (const char * text : {"ab cd", ""}) {
        EXPECT_EQ(normalize(text, "ja"), text);
    }
}

TEST(JapaneseNormalize, ReadsSeasonsOverTwoYearsAsARangeOfYears) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"2023/24シーズン", "二千二十三年から二十四年シーズン"},
        {"2019/20年度", "二千十九年から二十年度"},
        {"2023/24年の", "二千二十三年から二十四年の"},
        // Other years over a slash stay fractions.
        {"2023/25", "二十五分の二千二十三"},
        {"1/2", "二分の一"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsAMonthAndADayOverASlashAsADate) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"4/1から新学期です。", "四月一日から新学期です。"},
        {"締め切りは12/25(金)です。", "締め切りは十二月二十五日金曜日です。"},
        {"12/31まで有効", "十二月三十一日まで有効"},
        {"1/20(土)", "一月二十日土曜日"},
        {"04/01", "四月一日"},
        {"1/1は休業します。", "一月一日は休業します。"},
        {"5/5こどもの日", "五月五日こどもの日"},
        {"6/15〜6/20", "六月十五日から六月二十日"},
        {"6/28～7/3", "六月二十八日から七月三日"},
        {"1/5〜1/9", "一月五日から一月九日"},
        // Also over the new year.
        {"年末年始12/28-1/3は休業、12/30〜1/2", "年末年始十二月二十八日から一月三日は休業、十二月三十日から一月二日"},
        // Fractions in daily use stay fractions.
        {"3/4の人が賛成した。", "四分の三の人が賛成した。"},
        {"1/2カップの砂糖", "二分の一カップの砂糖"},
        {"1/20", "二十分の一"},
        {"1/3〜1/2", "三分の一から二分の一"},
        {"1/4〜3/4", "四分の一から四分の三"},
        {"13/4", "四分の十三"},
        {"4/1.5", "一点五分の四"},
        {"2024/4/1", "二千二十四年四月一日"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsRoundTheClockApartFromAFraction) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"24/7対応", "二十四時間週七日対応"},
        {"24/75、3/4", "七十五分の二十四、四分の三"},
        // A point after the last digit ends the sentence.
        {"サポートは24/7.", "サポートは二十四時間週七日."},
        {"砂糖は1/2.", "砂糖は二分の一."},
        {"1. 1/2カップ", "一. 二分の一カップ"},
        {"1/2.5、1.5 1/2", "二点五分の一、一点五と二分の一"},
        // Stars counted with the native numbers.
        {"評価は★★★★☆、★★★★★", "評価は星四つ、星五つ"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsUnitSymbolsAfterANumberAsWords) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"500mgを1日2回服用する。", "五百ミリグラムを一日二回服用する。"},
        // A unit after 万 or 億; a counter there stays a word.
        {"走行距離は2万km、1万5000km、3万m²", "走行距離は二万キロメートル、一万五千キロメートル、三万平方メートル"},
        {"3万人、2億円", "三万人、二億円"},
        {"0.5mg/kg、血糖値120mg/dL", "零点五ミリグラム毎キログラム、血糖値百二十ミリグラム毎デシリットル"},
        {"排出量125g/km、所在階4/9階", "排出量百二十五グラム毎キロメートル、所在階九階建ての四階"},
        {"ヘモグロビン13.5g/dL、クレアチニン80µmol/L",
         "ヘモグロビン十三点五グラム毎デシリットル、クレアチニン八十マイクロモル毎リットル"},
        {"HbA1c 6.2%", "ヘモグロビンエーワンシー六点二パーセント"},
        {"SpO2は98%、脈拍72 bpm", "エスピーオーツーは九十八パーセント、脈拍七十二ビーピーエム"},
        {"受付2024/7/1-2024/7/15", "受付二千二十四年七月一日から二千二十四年七月十五日"},
        {"体温は38.5°Cでした。", "体温は三十八点五度でした。"},
        // Degrees Fahrenheit say 華氏 before the number.
        {"気温は72 °F、体温98.6°F、−40 ℉", "気温は華氏七十二度、体温華氏九十八点六度、華氏マイナス四十度"},
        // After 気温 a bare F is the sign of degrees too, no floor.
        {"今日の気温は75Fでした。最高気温は80 F。", "今日の気温は華氏七十五度でした。最高気温は華氏八十度。"},
        {"血圧は80 mmHg", "血圧は八十水銀柱ミリメートル"},
        {"塩分濃度は3.5‰、5 ‰", "塩分濃度は三点五パーミル、五パーミル"},
        // Blanks around a number and its unit; Latin words keep theirs.
        {"気温は 25 ℃ です", "気温は二十五度です"},
        {"電圧は 12 V DC、約 3 km 歩いて New York へ", "電圧は十二ボルト DC、約三キロメートル歩いて New York へ"},
        {"x ≈ 5、y ≤ 5、z ≥ 18、w ≠ 0", "x 約五、y 小なりイコール五、z 大なりイコール十八、w ノットイコール零"},
        // A blood pressure over a slash reads its numbers in order.
        {"血圧は120/80mmHgだった。", "血圧は百二十の八十水銀柱ミリメートルだった。"},
        {"定格 230 V ~ 50 Hz、230V~50Hz", "定格二百三十ボルト五十ヘルツ、二百三十ボルト五十ヘルツ"},
        {"AC100V 50/60Hz、3/10、請求書番号：2024/0153です",
         "AC百ボルト五十・六十ヘルツ、十分の三、請求書番号：二零二四の零一五三です"},
        {"血圧は120/80です。血圧の薬を1/2錠", "血圧は百二十の八十です。血圧の薬を二分の一錠"},
        {"20cm²の紙", "二十平方センチメートルの紙"},
        {"最高100km/hで走る", "最高時速百キロで走る"},
        {"0〜100km/h加速は5秒、時速30～40 km/h", "時速零から百キロ加速は五秒、時速三十から四十キロ"},
        {"時速 120 km/h、1.5km/h", "時速百二十キロ、一点五キロメートル毎時"},
        {"心拍数150-160bpm、回転数3000rpm", "心拍数百五十から百六十ビーピーエム、回転数三千アールピーエム"},
        {"平均時速42.5km/h、最高時速 61.3 km/h", "平均時速四十二点五キロ、最高時速六十一点三キロ"},
        {"24h営業", "二十四時間営業"},
        {"10m走", "十メートル走"},
        {"2GBのメモリ", "二ギガバイトのメモリ"},
        {"濃度は450ppm、出力5kWpの太陽光発電", "濃度は四百五十ピーピーエム、出力五キロワットピークの太陽光発電"},
        {"オゾン40ppb", "オゾン四十ピーピービー"},
        // Minutes after hours, and miles an hour.
        {"所要時間2h15m、1h5m", "所要時間二時間十五分、一時間五分"},
        {"所要2h 15m、1 h 30 min、1 h 5 m", "所要二時間十五分、一時間三十分、一時間五分"},
        {"5000mAhのバッテリー、最大トルク250Nm",
         "五千ミリアンペアアワーのバッテリー、最大トルク二百五十ニュートンメートル"},
        {"トルク25N・m、25 N·m", "トルク二十五ニュートンメートル、二十五ニュートンメートル"},
        // Carbon dioxide's equivalent and the formula per a unit; a reference code's slash, no fraction.
        {"120g CO₂e/km、CO2/kWh", "百二十グラム CO二換算毎キロメートル、CO二毎キロワット時"},
        {"ref. JD-2025/14、1/4", "ref. JD-二千二十五スラッシュ十四、四分の一"},
        // A blood count per litre after its power of ten.
        {"WBC 4.5–11.0 × 10⁹/L", "WBC 四点五から十一点零かける十の九乗毎リットル"},
        // A device's memory and its storage over a slash; a share of a gigabyte stays one.
        {"8/256GB、12/512 GB、3/5 GB", "八・二百五十六ギガバイト、十二・五百十二ギガバイト、五分の三ギガバイト"},
        // A kelvin's K after an equals sign, a second's s after a power of ten; a code's K stays.
        {"ΔT = 5 K、3.2 × 10⁻⁴ s", "デルタ T イコール五ケルビン、三点二かける十のマイナス四乗秒"},
        // A month led by a zero and its day, no decimal; a version and a decimal stay.
        {"02.01から02.28まで、02.01-02.28", "二月一日から二月二十八日まで、二月一日から二月二十八日"},
        {"v02.01、3.14、02.35", "v零二点零一、三点一四、零二点三五"},
        // An energy per square metre and year.
        {"120 kWh/(m²·a)、85 kWh/m²a", "百二十キロワット時毎平方メートル毎年、八十五キロワット時毎平方メートル毎年"},
        // An amount written short with a scale's letter after its sign; a letter of no scale stays.
        {"時価総額 $1.3T、$1.3B、$2.5M、€50K、$1.3Tb",
         "時価総額一点三兆ドル、十三億ドル、二百五十万ドル、五万ユーロ、一点三ドルTb"},
        // A sheet's range of frequencies, a bit depth with its rate, a video's mode and chroma, each apart.
        {"スピーカー20 Hz–20 kHz、DAC 24-bit/192 kHz、動画8K/30p、4:2:2 10-bit。",
         "スピーカー二十ヘルツから二十キロヘルツ、DAC "
         "二十四ビット、百九十二キロヘルツ、動画八K、三十p、四対二対二、十ビット。"},
        // A visual acuity reads its two numbers, no fraction; a fraction elsewhere stays one.
        {"視力20/20、Visus 6/12、1/2、100 Mbit/s", "視力二十、二十、Visus 六、十二、二分の一、百メガビット毎秒"},
        // A size over two sizes, a pack's count glued to its "×".
        {"ビール2× 0.33 l、サイズ38/40、3×4", "ビール二かける零点三三リットル、サイズ三十八、四十、三かける四"},
        {"サイズ36/38（40/42）、サイズ 36/38 (40/42)",
         "サイズ三十六、三十八（四十、四十二）、サイズ三十六、三十八 (四十、四十二)"},
        // A diagnosis's code reads its letter by name and its digits one by one, no joule after ICD-10.
        {"ICD-10 J06.9、病名：急性虫垂炎（K35.80）", "ICD-十ジェイ零六点九、病名：急性虫垂炎（ケー三五点八零）"},
        {"積雪は山麓/山頂で45/180cm、3/4", "積雪は山麓/山頂で四十五、百八十センチメートル、四分の三"},
        {"2ユーロ 2002 A、5 DM 1958 J、ヒューズ16 A",
         "二ユーロ二千二エー、五 DM 千九百五十八ジェイ、ヒューズ十六アンペア"},
        // An address's number stands apart from its floor; a floor alone stays.
        {"丸の内1-2-3 4階、ビル 4階", "丸の内一の二の三、四階、ビル四階"},
        // An ASCII tilde between rising numbers joins a range; a wind's knots.
        {"1回1~2錠、4~6時間ごと、1.5~2 m、最大瞬間風速 35 kn、5~3",
         "一回一から二錠、四から六時間ごと、一点五から二メートル、最大瞬間風速三十五ノット、五~三"},
        // A launch's countdown says its sign; a model's hyphen stays.
        {"T−10秒、T+30秒、T-34", "T マイナス十秒、T プラス三十秒、T-三十四"},
        // A launch's clock by its parts; a star's right ascension and declination; a file's number over a slash.
        {"T+00:02:30、T−01:10:00", "T プラス二分三十秒、T マイナス一時間十分"},
        {"RA 05h 35m 17s、1h 00m、Dec −05° 23′ 28″",
         "RA 五時間三十五分十七秒、一時間、Dec マイナス五度二十三分二十八秒"},
        {"Nr. 123/1887、No. 12/4、3/4", "Nr. 百二十三スラッシュ千八百八十七、ナンバー十二スラッシュ四、四分の三"},
        // A heading's degrees, a wort's Plato, a climbing grade and an aerial's standing wave ratio.
        {"機首方位：090°、20 °P、UIAA VI+、SWR 1:1.5",
         "機首方位：九十度、二十度プラトー、UIAA 六プラス、SWR 一対一点五"},
        // A stainless steel's grade, no litres.
        {"316Lステンレススチール、容量5 L", "サンイチロクエルステンレススチール、容量五リットル"},
        // A watch's rate a day from its slowest to its fastest.
        {"日差−4/+6秒", "日差マイナス四からプラス六秒"},
        // A dose per millilitre or per kilogram and a speed per second written small.
        {"20 mg/ml、0.5 ml/kg、7.8 km/s",
         "二十ミリグラム毎ミリリットル、零点五ミリリットル毎キログラム、七点八キロメートル毎秒"},
        // A screen's size in inches by its mark; a time's or an angle's seconds stay.
        {"6.7″ 120Hz、画面6.1\"、9.58″、37°33′58″",
         "六点七インチ百二十ヘルツ、画面六点一インチ、九点五八秒、三十七度三十三分五十八秒"},
        {"DOI 10.1000/182、doi:10.1038/nphys1170。",
         "DOI 一零ドット一零零零スラッシュ一八二、doi:一零ドット一零三八スラッシュ nphys 一一七零。"},
        {"カメラ50MP、圧力5MPa、MP3", "カメラ五十メガピクセル、圧力五メガパスカル、MP三"},
        {"木星5.2AU、5AUD", "木星五点二天文単位、五AUD"},
        {"燃費25.4km/L", "燃費二十五点四キロメートル毎リットル"},
        // Power, current and an air reading.
        {"出力1.2 MW、5 GWの発電所", "出力一点二メガワット、五ギガワットの発電所"},
        {"最大1.5 A、充電2A", "最大一点五アンペア、充電二アンペア"},
        {"PM2.5は40 µg/m³", "PM二点五は四十マイクログラム毎立方メートル"},
        {"5 µm、5 µs", "五マイクロメートル、五マイクロ秒"},
        {"1LDK・35.5㎡", "一LDK・三十五点五平方メートル"},
        // A times sign before a number; an x elsewhere stays.
        {"3x10回、3セット×10回、1.5L×6本", "三かける十回、三セットかける十回、一点五リットルかける六本"},
        {"2xとx86", "二xとx八十六"},
        // A pace per kilometre, as runners say it.
        {"平均ペース4:05/km、後半6:00/km", "平均ペースキロ四分五秒、後半キロ六分"},
        {"約60mph", "約六十マイル毎時"},
        // A currency symbol before an amount is said after it.
        {"1泊¥12,000、€120、$9.99", "一泊一万二千円、百二十ユーロ、九点九九ドル"},
        // A dash that closes a price is not said; one before another price joins a range.
        {"価格¥3,000-（税込）、¥3,000-。", "価格三千円（税込）、三千円。"},
        {"¥3,000-¥5,000、$5-a", "三千円から五千円、五ドル-a"},
        {"価格は$20です", "価格は二十ドルです"},
        // A currency sign after its amount, as European texts write it, and more signs before it.
        {"5 $、5€、5.50 €、500 ₹", "五ドル、五ユーロ、五点五零ユーロ、五百ルピー"},
        {"12,90 €、€1.302,45、12,900 €", "十二点九零ユーロ、千三百二点四五ユーロ、一万二千九百ユーロ"},
        {"₹500、₽1,000", "五百ルピー、千ルーブル"},
        {"1 ₴、100₴", "一フリヴニャ、百フリヴニャ"},
        // A dollar sign after its country's letters names the country's dollar.
        {"US$100、HK$1,200、USB", "百米ドル、千二百香港ドル、USB"},
        {"いいね1.2k、再生回数3.4M回、フォロワー 12K人、再生 4K動画",
         "いいね千二百、再生回数三百四十万回、フォロワー一万二千人、再生四K動画"},
        {"USD 99.90、EUR 1,234.56、JPY 500、XUSD 5", "九十九点九零米ドル、千二百三十四点五六ユーロ、五百円、XUSD 五"},
        // A symbol that runs on into letters or digits, names a clothing size or stands after
        // no number stays.
        {"5W1H", "五W一H"},
        {"3Lサイズの服", "三Lサイズの服"},
        {"4th", "四th"},
        {"kmの単位", "kmの単位"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsTheSignsAndLetterPowersOfFormulas) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"12 ÷ 4 = 3", "十二わる四イコール三"},
        // A times sign or a slash between blanks; glued the slash is a fraction's.
        {"3 × 4 = 12、10 × 20 cm", "三かける四イコール十二、十かける二十センチメートル"},
        {"板は2.4 m × 1.2 m、箱は120 x 60 cm",
         "板は二点四メートルかける一点二メートル、箱は百二十かける六十センチメートル"},
        {"10 / 2 = 5、2.5 / 0.5 = 5、1/2", "十わる二イコール五、二点五わる零点五イコール五、二分の一"},
        // A dash before the last term of an equation subtracts; elsewhere it stays.
        {"10-3=7、10 − 3 = 7、2.5-1.5=1",
         "十マイナス三イコール七、十マイナス三イコール七、二点五マイナス一点五イコール一"},
        {"10 – 3 = 7、10–3=7", "十マイナス三イコール七、十マイナス三イコール七"},
        {"3−1、3-1で勝った", "三−一、三対一で勝った"},
        // A minus sign between numbers apart subtracts.
        {"5 − 3、2.5 − 1", "五マイナス三、二点五マイナス一"},
        {"n = 1,200", "n イコール千二百"},
        {"誤差±3%", "誤差プラスマイナス三パーセント"},
        // A letter squared or cubed; a unit keeps its square.
        {"a² + b² = c²", "aの二乗プラス bの二乗イコール cの二乗"},
        {"E=mc²、3 km²、ft²", "Eイコールmcの二乗、三平方キロメートル、ft²"},
        {"x³と40 m²", "xの三乗と四十平方メートル"},
        // A root alone as in a fraction.
        {"√2は約1.41、√2/2", "ルート二は約一点四一、二分のルート二"},
        // A keycap stays as written; its digit alone is read.
        {"手順：1️⃣準備、2️⃣実行、3まで", "手順：1️⃣準備、2️⃣実行、三まで"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsMapsMusicAndTimeZonesAsSaid) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        // A time signature is a fraction, never a date.
        {"4/4拍子と2/2拍子、6/8拍子", "四分の四拍子と二分の二拍子、八分の六拍子"},
        // Degrees, minutes and seconds of a coordinate.
        {"北緯35°41′22″、東経139°41′", "北緯三十五度四十一分二十二秒、東経百三十九度四十一分"},
        // A side after the angle is said first.
        {"45° N、35°41′22″N、139°41′E", "北緯四十五度、北緯三十五度四十一分二十二秒、東経百三十九度四十一分"},
        {"震源は37.5°N, 141.2°E。", "震源は北緯三十七点五度, 東経百四十一点二度。"},
        {"座標35°41′N 139°41′E、A35°N", "座標北緯三十五度四十一分東経百三十九度四十一分、A三十五度N"},
        {"人口密度6,400人/km²、3人で", "人口密度六千四百人毎平方キロメートル、三人で"},
        // A scale is a ratio; a clock time stays one.
        {"縮尺1:25,000、1:500の模型、10:30集合", "縮尺一対二万五千、一対五百の模型、十時三十分集合"},
        {"縮尺1:100 000、1:25 000の地図", "縮尺一対十万、一対二万五千の地図"},
        {"詩篇119:105", "詩篇百十九篇百五節"},
        // A time zone's offset is signed.
        {"UTC−5とGMT+1、UTC-3", "UTCマイナス五とGMTプラス一、UTCマイナス三"},
        {"COVID-19", "COVID-十九"},
        // A range of prices with a sign on each end.
        {"チケットは€45–€89、¥5000-¥8000", "チケットは四十五ユーロから八十九ユーロ、五千円から八千円"},
        // A span of a life over a hyphen; a telephone number keeps its groups.
        {"ベートーヴェン(1770-1827)", "ベートーヴェン(千七百七十から千八百二十七)"},
        {"03-1234-5678", "零三の一二三四の五六七八"},
        // A runway's left is no litre.
        {"滑走路34Lに着陸、容量27L", "滑走路三十四Lに着陸、容量二十七リットル"},
        // A tyre's numbers in order, and a quarter before its year.
        {"205/55R16のタイヤ", "二百五の五十五R十六のタイヤ"},
        {"205/55R16 91Vのタイヤ、225/45ZR17 94W、バッテリー12V",
         "二百五の五十五R十六九十一Vのタイヤ、二百二十五の四十五ZR十七九十四W、バッテリー十二ボルト"},
        // A motor oil's grade is no watts and dash.
        {"エンジンオイル5W-30、0W20", "エンジンオイル五ダブリュー三十、零ダブリュー二十"},
        {"Q1/2026の売上、FAQ1/2", "二千二十六年第一四半期の売上、FAQ二分の一"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsLabelsPlansAndFormulasOfScienceAsSaid) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        // Units of plans, the laboratory and physics.
        {"最大100Mbps、1Gbit/sのプラン", "最大百メガビーピーエス、一ギガビット毎秒のプラン"},
        {"0.1mol/Lの塩酸を50µL、101.3kPaは1 atm",
         "零点一モル毎リットルの塩酸を五十マイクロリットル、百一点三キロパスカルは一気圧"},
        {"ΔH = −286 kJ/mol", "デルタ H イコールマイナス二百八十六キロジュール毎モル"},
        {"λ = 500 nm、θ=30°のとき", "ラムダイコール五百ナノメートル、シータイコール三十度のとき"},
        {"x² + 3x − 4 = 0、x − y", "xの二乗プラス三x マイナス四イコール零、x マイナス y"},
        {"次回ワクチン12/2025、13/2025", "次回ワクチン二千二十五年十二月、二千二十五分の十三"},
        {"9.81m/s²、10Nの力と5J、1eV", "九点八一メートル毎秒毎秒、十ニュートンの力と五ジュール、一電子ボルト"},
        {"4.7kΩの抵抗と100µFのコンデンサ", "四点七キロオームの抵抗と百マイクロファラドのコンデンサ"},
        {"20mg/mL、5wt%", "二十ミリグラム毎ミリリットル、五重量パーセント"},
        {"1日10mg/kg/日", "一日十ミリグラム毎キログラム毎日"},
        // A price per unit.
        {"30円/km、31円/kWh", "三十円毎キロメートル、三十一円毎キロワット時"},
        {"発電3 MWh", "発電三メガワット時"},
        {"kgあたり500円、Lあたり170円", "キログラムあたり五百円、リットルあたり百七十円"},
        // A range of hours over a hyphen; an address keeps its dash.
        {"ハッピーアワー17-19時、1-2番地", "ハッピーアワー十七から十九時、一-二番地"},
        {"12×€250、12×250円", "十二かける二百五十ユーロ、十二かける二百五十円"},
        // A ratio of a dilution is no clock time; a time before other words stays one.
        {"1:10に希釈、1:20で薄める、1:10に集合", "一対十に希釈、一対二十で薄める、一時十分に集合"},
        // A vulgar fraction, after a whole number with と.
        {"½チキン、1½カップ、¾", "二分の一チキン、一と二分の一カップ、四分の三"},
        {"LPは33⅓回転、⅔カップ", "LPは三十三と三分の一回転、三分の二カップ"},
        // A unit after a power of ten.
        {"光速は3×10⁸m/s", "光速は三かける十の八乗メートル毎秒"},
        // A number in e-notation.
        {"定数は6.02e23、誤差は1e-3", "定数は六点零二かける十の二十三乗、誤差は一かける十のマイナス三乗"},
        // A vitamin's letter and number, as a name; a paper's size keeps its number.
        {"ビタミンB1が多い。ビタミンB12、ビタミンD3とビタミンC、B5サイズ",
         "ビタミンビーワンが多い。ビタミンビートゥエルブ、ビタミンディースリーとビタミンC、B五サイズ"},
        // So are a race's, a summit's and a league's; a longer number or a letter before keeps its own.
        {"F1グランプリ、G7サミット、G20首脳会議、J1リーグとJ2、F10キー",
         "エフワングランプリ、ジーセブンサミット、ジートゥエンティ首脳会議、ジェイワンリーグとジェイツー、F十キー"},
        {"アドレス0x1F、値0xff。", "アドレスゼロエックスイチエフ、値ゼロエックスエフエフ。"},
        // A year and its month on a label; a season stays two years, a day a date.
        {"使用期限2027/08、2027/8まで", "使用期限二千二十七年八月、二千二十七年八月まで"},
        {"2027/08/15、2023/24シーズン", "二千二十七年八月十五日、二千二十三年から二十四年シーズン"},
        // A denominator in groups or with 万.
        {"確率は1/13,983,816、約1/600万", "確率は一千三百九十八万三千八百十六分の一、約六百万分の一"},
        // One star before a rating; a row of them counts.
        {"評価は★4.5、★★★★☆", "評価は星四点五、星四つ"},
        {"評価4.7★（1,200件）", "評価星四点七（千二百件）"},
        // Infinity, a factorial and an absolute value; an exclamation stays.
        {"x→∞、5!=120、|x|と|3|", "x→無限大、五の階乗イコール百二十、xの絶対値と三の絶対値"},
        {"あと3!", "あと三!"},
        {"3! + 4! = 30、120 = 5!", "三の階乗プラス四の階乗イコール三十、百二十イコール五の階乗"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsSentencesOfNewsRecipesAndTimetables) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"会議は2024年3月15日（金）午後2時30分から本社3階で行います。",
         "会議は二千二十四年三月十五日金曜日午後二時三十分から本社三階で行います。"},
        {"東京の最高気温は35.2℃で、平年より3度高かった。", "東京の最高気温は三十五点二度で、平年より三度高かった。"},
        {"第3四半期の売上高は前年同期比12.5%増の4,500億円だった。",
         "第三四半期の売上高は前年同期比十二点五パーセント増の四千五百億円だった。"},
        {"お問い合わせは03-1234-5678までお電話ください。",
         "お問い合わせは零三の一二三四の五六七八までお電話ください。"},
        {"砂糖大さじ2、小麦粉200g、牛乳150mlを混ぜ、180℃のオーブンで25分焼く。",
         "砂糖大さじ二、小麦粉二百グラム、牛乳百五十ミリリットルを混ぜ、百八十度のオーブンで二十五分焼く。"},
        {"のぞみ号は8時15分に東京駅を出発し、10時45分に新大阪駅に到着します。",
         "のぞみ号は八時十五分に東京駅を出発し、十時四十五分に新大阪駅に到着します。"},
        {"21世紀に入り、日本の人口は1億2千万人を超えた。", "二十一世紀に入り、日本の人口は一億二千万人を超えた。"},
        {"明日の降水確率は60%、最低気温は-3℃の見込みです。",
         "明日の降水確率は六十パーセント、最低気温はマイナス三度の見込みです。"},
        {"この法律は令和6年4月1日から施行する。", "この法律は令和六年四月一日から施行する。"},
        {"受付期間は4月1日(月)～4月15日(月)です。", "受付期間は四月一日月曜日から四月十五日月曜日です。"},
        {"日経平均株価は前日比312円安の38,456円で取引を終えた。",
         "日経平均株価は前日比三百十二円安の三万八千四百五十六円で取引を終えた。"},
        {"のぞみ21号は8:30東京発、11:03新大阪着です。", "のぞみ二十一号は八時三十分東京発、十一時三分新大阪着です。"},
        {"ボルトは100mで9秒58の世界記録を持つ。", "ボルトは百メートルで九秒五十八の世界記録を持つ。"},
        {"営業時間は9:00～18:00、定休日は毎週水曜日です。", "営業時間は九時から十八時、定休日は毎週水曜日です。"},
        {"身長180cm、体重75kgの選手が5月3日～5日の大会に出場する。",
         "身長百八十センチメートル、体重七十五キログラムの選手が五月三日から五日の大会に出場する。"},
        {"約3万5千人が参加し、参加費は1人500円だった。", "約三万五千人が参加し、参加費は一人五百円だった。"},
        {"マラソンの優勝記録は2時間5分30秒だった。", "マラソンの優勝記録は二時間五分三十秒だった。"},
        {"1990年代から2000年代にかけて株価は約40%下落した。",
         "千九百九十年代から二千年代にかけて株価は約四十パーセント下落した。"},
        {"東京都港区芝公園4-2-8の東京タワーは高さ333mです。",
         "東京都港区芝公園四の二の八の東京タワーは高さ三百三十三メートルです。"},
        {"日経平均株価は前日比250円安の3万8,500円で取引を終えた。",
         "日経平均株価は前日比二百五十円安の三万八千五百円で取引を終えた。"},
        {"のぞみ21号は8:30に東京駅を出発し、11:03に新大阪駅に到着します。",
         "のぞみ二十一号は八時三十分に東京駅を出発し、十一時三分に新大阪駅に到着します。"},
        {"人口は約1億2,400万人で、前年より0.5%減った。",
         "人口は約一億二千四百万人で、前年より零点五パーセント減った。"},
        {"〒100-0005 東京都千代田区丸の内1-1-1", "郵便番号一零零の零零零五東京都千代田区丸の内一の一の一"},
        {"2024年3月15日（金）午後7時開演", "二千二十四年三月十五日金曜日午後七時開演"},
        {"入場料は大人1,500円、子ども800円です。", "入場料は大人千五百円、子ども八百円です。"},
        {"東京は明日、最高気温28℃、降水確率40%の予報です。",
         "東京は明日、最高気温二十八度、降水確率四十パーセントの予報です。"},
        {"鶏もも肉300g、しょうゆ大さじ2、砂糖小さじ1を用意する。",
         "鶏もも肉三百グラム、しょうゆ大さじ二、砂糖小さじ一を用意する。"},
        {"第2次世界大戦は1945年に終わった。", "第二次世界大戦は千九百四十五年に終わった。"},
        {"お問い合わせ：0120-123-456（平日9:00～17:00）",
         "お問い合わせ：零一二零の一二三の四五六（平日九時から十七時）"},
        {"大谷選手は今季50本目の本塁打を放った。", "大谷選手は今季五十本目の本塁打を放った。"},
        {"新幹線は14時05分に名古屋駅に到着予定です。", "新幹線は十四時五分に名古屋駅に到着予定です。"},
        {"支持率は前月比3.5ポイント減の32.1%だった。", "支持率は前月比三点五ポイント減の三十二点一パーセントだった。"},
        {"彼は5月3日に3位に入った。", "彼は五月三日に三位に入った。"},
        {"ガソリン価格は1リットル175.5円だった。", "ガソリン価格は一リットル百七十五点五円だった。"},
        {"午前10時～午後6時（月曜定休）", "午前十時から午後六時（月曜定休）"},
        {"のぞみ1号は東京駅を6時00分に発車し、8時27分に新大阪駅に到着します。",
         "のぞみ一号は東京駅を六時に発車し、八時二十七分に新大阪駅に到着します。"},
        {"日本代表は2-0で韓国に勝ち、決勝に進んだ。", "日本代表は二対零で韓国に勝ち、決勝に進んだ。"},
        // An average after 打率, 勝率 or 出塁率 in 割, 分 and 厘.
        {"大谷翔平は打率.310、出塁率.412を記録し、チームの勝率は.505だった。",
         "大谷翔平は打率三割一分、出塁率四割一分二厘を記録し、チームの勝率は五割五厘だった。"},
        // A floor after its number.
        {"会議室は3F、301号室です。売り場は1F〜3Fです。", "会議室は三階、三百一号室です。売り場は一階から三階です。"},
        // A basement floor.
        {"東京駅B1F食品売場、B2Fは駐車場です。", "東京駅地下一階食品売場、地下二階は駐車場です。"},
        // The arrow of a route between two places; a route of several stops stays.
        {"東京→新大阪 のぞみ1号 6:00発", "東京から新大阪のぞみ一号六時発"},
        {"東京→名古屋→新大阪、1→2", "東京→名古屋→新大阪、一→二"},
        {"2027年1月5日（火）午前10時から開始します。", "二千二十七年一月五日火曜日午前十時から開始します。"},
        {"開店は午前10時、閉店は午後9時30分です。", "開店は午前十時、閉店は午後九時三十分です。"},
        {"Tシャツ1枚2,980円（税込3,278円）", "Tシャツ一枚二千九百八十円（税込三千二百七十八円）"},
        {"卵3個、牛乳200ml、バター大さじ1を用意します。", "卵三個、牛乳二百ミリリットル、バター大さじ一を用意します。"},
        {"北海道では-15.5℃を観測した。", "北海道ではマイナス十五点五度を観測した。"},
        {"台風10号は960hPaで北上している。", "台風十号は九百六十ヘクトパスカルで北上している。"},
        {"ボイラーの水圧は2.5bar、気圧1013mbar", "ボイラーの水圧は二点五バール、気圧千十三ミリバール"},
        {"20ftコンテナ、燃費42mpg", "二十フィートコンテナ、燃費四十二マイル毎ガロン"},
        {"12A号室の16Aブレーカー", "十二A号室の十六アンペアブレーカー"},
        {"トラック3（再生時間：3:45）は午後4:32公開", "トラック三（再生時間：三分四十五秒）は午後四時三十二分公開"},
        // After a distance or a race's word, minutes and seconds; a score elsewhere.
        {"10km 29:58、タイムは29:58、試合は2:1",
         "十キロメートル二十九分五十八秒、タイムは二十九分五十八秒、試合は二対一"},
        {"第105回全国高校野球選手権大会が8月6日に開幕する。", "第百五回全国高校野球選手権大会が八月六日に開幕する。"},
        {"平成31年4月30日まで", "平成三十一年四月三十日まで"},
        {"募集人員は若干名、締切は2025/3/31です。", "募集人員は若干名、締切は二千二十五年三月三十一日です。"},
        {"住所：大阪府大阪市北区梅田3-1-1", "住所：大阪府大阪市北区梅田三の一の一"},
        {"気温は平年より2〜3℃高い見込みです。", "気温は平年より二から三度高い見込みです。"},
        {"2024年3月15日（金）午後2時から定例会議を開きます。",
         "二千二十四年三月十五日金曜日午後二時から定例会議を開きます。"},
        {"第3四半期の売上高は前年同期比12.5%増の3,450億円だった。",
         "第三四半期の売上高は前年同期比十二点五パーセント増の三千四百五十億円だった。"},
        {"大谷は5回に第30号ソロ本塁打を放った。", "大谷は五回に第三十号ソロ本塁打を放った。"},
        {"申込締切は5月31日（金）17時00分です。", "申込締切は五月三十一日金曜日十七時です。"},
        {"3泊4日のツアーで、料金は¥89,800から。", "三泊四日のツアーで、料金は八万九千八百円から。"},
        {"明朝の最低気温は-5℃の予想です。", "明朝の最低気温はマイナス五度の予想です。"},
        {"巨人は5-3で阪神に勝ち、3連勝。", "巨人は五対三で阪神に勝ち、三連勝。"},
        {"受付は午前9時〜午後5時です。", "受付は午前九時から午後五時です。"},
        {"売上は前年の1.5倍になった。", "売上は前年の一点五倍になった。"},
        {"B1Fのレストラン", "地下一階のレストラン"},
        {"気温は20℃-25℃の予想です。", "気温は二十度から二十五度の予想です。"},
        {"-3℃〜-1℃、湿度は60%～70%", "マイナス三度からマイナス一度、湿度は六十パーセントから七十パーセント"},
        {"電話：(03)1234-5678、（0120） 123-456", "電話：零三の一二三四の五六七八、零一二零の一二三の四五六"},
        {"TEL（06）6123-4567、TEL: 03-1234-5678、FAX 03-1234-5679、HOTEL",
         "電話零六の六一二三の四五六七、電話零三の一二三四の五六七八、ファックス零三の一二三四の五六七九、HOTEL"},
        {"日経平均株価は前日比312円安の3万8,200円で取引を終えた。",
         "日経平均株価は前日比三百十二円安の三万八千二百円で取引を終えた。"},
        {"東京発8時15分の新幹線は、10:45に新大阪に着く。", "東京発八時十五分の新幹線は、十時四十五分に新大阪に着く。"},
        {"定価1,980円（税込）", "定価千九百八十円（税込）"},
        {"第3四半期の営業利益は前年同期比12.5%増。", "第三四半期の営業利益は前年同期比十二点五パーセント増。"},
        {"J1リーグ第15節、浦和は2-1で鹿島に勝った。", "ジェイワンリーグ第十五節、浦和は二対一で鹿島に勝った。"},
        {"お届けは3〜5営業日です。", "お届けは三から五営業日です。"},
        {"2024年度の予算は114兆円です。", "二千二十四年度の予算は百十四兆円です。"},
        {"震度5強の地震が発生した。", "震度五強の地震が発生した。"},
        {"マグニチュード6.8の地震", "マグニチュード六点八の地震"},
        {"3月の消費者物価指数は前年同月比2.7%上昇した。", "三月の消費者物価指数は前年同月比二点七パーセント上昇した。"},
        {"第1試合は10:00開始、第2試合は13:30開始です。", "第一試合は十時開始、第二試合は十三時三十分開始です。"},
        // A forecast, a timetable, a menu, a leaflet, a match and a notice.
        {"明日の東京の最高気温は32℃、最低気温は24℃の見込みです。",
         "明日の東京の最高気温は三十二度、最低気温は二十四度の見込みです。"},
        {"降水確率は午前20%、午後50%です。", "降水確率は午前二十パーセント、午後五十パーセントです。"},
        {"のぞみ21号は東京駅を9時30分に発車し、新大阪駅に12時3分に到着します。",
         "のぞみ二十一号は東京駅を九時三十分に発車し、新大阪駅に十二時三分に到着します。"},
        {"大人1,200円、小学生600円、未就学児無料", "大人千二百円、小学生六百円、未就学児無料"},
        {"1日3回、1回2錠を食後に服用してください。", "一日三回、一回二錠を食後に服用してください。"},
        {"ラーメン 850円、チャーハン 700円（税込）", "ラーメン八百五十円、チャーハン七百円（税込）"},
        {"会議は2025年4月10日（木）14:00〜16:00に第2会議室で行います。",
         "会議は二千二十五年四月十日木曜日十四時から十六時に第二会議室で行います。"},
        {"阪神は延長10回、4対3で巨人に競り勝った。", "阪神は延長十回、四対三で巨人に競り勝った。"},
        {"大谷翔平は4打数2安打1打点だった。", "大谷翔平は四打数二安打一打点だった。"},
        {"日銀は政策金利を0.25%に引き上げた。", "日銀は政策金利を零点二五パーセントに引き上げた。"},
        {"お問い合わせは0120-123-456まで。", "お問い合わせは零一二零の一二三の四五六まで。"},
        {"〒100-0005 東京都千代田区丸の内1-9-1", "郵便番号一零零の零零零五東京都千代田区丸の内一の九の一"},
        {"小麦粉200g、砂糖大さじ2、牛乳150mlを用意します。",
         "小麦粉二百グラム、砂糖大さじ二、牛乳百五十ミリリットルを用意します。"},
        {"オーブンを180℃に予熱し、25分焼きます。", "オーブンを百八十度に予熱し、二十五分焼きます。"},
        {"20世紀後半に高度経済成長を遂げた。", "二十世紀後半に高度経済成長を遂げた。"},
        {"1時間目 8:50〜9:40 国語", "一時間目八時五十分から九時四十分国語"},
        {"マラソンの優勝タイムは2時間6分30秒だった。", "マラソンの優勝タイムは二時間六分三十秒だった。"},
        {"この物件は3LDK、70㎡で価格は4,500万円です。", "この物件は三LDK、七十平方メートルで価格は四千五百万円です。"},
        {"人口は約1億2,400万人です。", "人口は約一億二千四百万人です。"},
        // Opening hours, a deadline, a dose, an exchange rate and a notice.
        {"営業時間：平日10:00〜20:00、土日祝10:00〜18:00", "営業時間：平日十時から二十時、土日祝十時から十八時"},
        {"締切は6月30日（月）17時必着です。", "締切は六月三十日月曜日十七時必着です。"},
        {"定員20名（先着順）、参加費500円", "定員二十名（先着順）、参加費五百円"},
        {"1回1錠、1日2回まで", "一回一錠、一日二回まで"},
        {"体温が38.5℃以上の場合は服用してください。", "体温が三十八点五度以上の場合は服用してください。"},
        {"台風10号は午後3時現在、時速15kmで北へ進んでいる。",
         "台風十号は午後三時現在、時速十五キロメートルで北へ進んでいる。"},
        {"ドル円相場は1ドル=150円台で推移している。", "ドル円相場は一ドル百五十円台で推移している。"},
        {"令和7年4月1日から施行する。", "令和七年四月一日から施行する。"},
        {"身長170cm、体重65kg", "身長百七十センチメートル、体重六十五キログラム"},
        {"東京23区の人口は約970万人。", "東京二十三区の人口は約九百七十万人。"},
        {"第2回目の抽選は3月下旬に行います。", "第二回目の抽選は三月下旬に行います。"},
        {"新宿駅から徒歩5分", "新宿駅から徒歩五分"},
        {"送料は全国一律550円（税込）です。", "送料は全国一律五百五十円（税込）です。"},
        {"18世紀のヨーロッパ", "十八世紀のヨーロッパ"},
        // A closing day, a telephone, a lunch menu, a mountain's height and an era.
        {"3月5日(水)は休業日です。", "三月五日水曜日は休業日です。"},
        {"詳しくは03-1234-5678までお電話ください。", "詳しくは零三の一二三四の五六七八までお電話ください。"},
        {"最高気温は35.2度を観測した。", "最高気温は三十五点二度を観測した。"},
        {"日経平均は前日比250円高の3万9,500円で取引を終えた。",
         "日経平均は前日比二百五十円高の三万九千五百円で取引を終えた。"},
        {"1日あたり2リットルの水を飲みましょう。", "一日あたり二リットルの水を飲みましょう。"},
        {"2024年度の入学者は1,250人だった。", "二千二十四年度の入学者は千二百五十人だった。"},
        {"新幹線で約2時間30分かかる。", "新幹線で約二時間三十分かかる。"},
        {"本日のランチ 980円（ドリンク付き）", "本日のランチ九百八十円（ドリンク付き）"},
        {"第1四半期の純利益は1兆2,000億円。", "第一四半期の純利益は一兆二千億円。"},
        {"富士山の標高は3,776mです。", "富士山の標高は三千七百七十六メートルです。"},
        {"1/2カップの牛乳を加える。", "二分の一カップの牛乳を加える。"},
        {"約5〜6人前", "約五から六人前"},
        {"江戸時代（1603〜1868年）", "江戸時代（千六百三から千八百六十八年）"},
        // A school notice, a menu, a bank letter, a train timetable and a product label.
        {"2学期の始業式は9月1日（月）午前8時30分からです。", "二学期の始業式は九月一日月曜日午前八時三十分からです。"},
        {"給食費は月額4,500円です。", "給食費は月額四千五百円です。"},
        {"ラーメン 850円、餃子6個 400円", "ラーメン八百五十円、餃子六個四百円"},
        {"お客様の口座残高は1,234,567円です。", "お客様の口座残高は百二十三万四千五百六十七円です。"},
        {"金利は年0.25%となります。", "金利は年零点二五パーセントとなります。"},
        {"のぞみ21号は東京駅を10時03分に発車し、新大阪駅に12時30分に到着します。",
         "のぞみ二十一号は東京駅を十時三分に発車し、新大阪駅に十二時三十分に到着します。"},
        {"所要時間は約2時間27分です。", "所要時間は約二時間二十七分です。"},
        {"内容量：500g", "内容量：五百グラム"},
        {"賞味期限：2026年3月15日", "賞味期限：二千二十六年三月十五日"},
        {"10℃以下で保存してください。", "十度以下で保存してください。"},
        {"3年2組の生徒は35人です。", "三年二組の生徒は三十五人です。"},
        {"お問い合わせは03-1234-5678まで。", "お問い合わせは零三の一二三四の五六七八まで。"},
        {"日本は2対1で勝利した。", "日本は二対一で勝利した。"},
        {"21世紀の初め、約1,500人が参加した。", "二十一世紀の初め、約千五百人が参加した。"},
        {"白血球 4.5–11.0 × 10⁹/L", "白血球四点五から十一点零かける十の九乗毎リットル"},
        {"予約番号 XK7Q2M、旅券番号 TK1234567", "予約番号 XK七Q二M、旅券番号 TK一二三四五六七"},
        {"〒150-0002 東京都渋谷区、配達時間 10:00～14:00",
         "郵便番号一五零の零零零二東京都渋谷区、配達時間十時から十四時"},
        {"座標 N 35°41′ E 139°41′", "座標北緯三十五度四十一分東経百三十九度四十一分"},
        {"1回5mL、使用期限 2028.05。", "一回五ミリリットル、使用期限二千二十八年五月。"},
        // A set's score after the word of sets is a score, rising or falling, no range nor address.
        {"セットカウント 6-3、4-6、7-6", "セットカウント六対三、四対六、七対六"},
        {"丸の内1-2-3、セット 3-1", "丸の内一の二の三、セット三対一"},
        {"ルイ14世（在位1643–1715）", "ルイ十四世（在位千六百四十三から千七百十五）"},
        {"得点は650/750点でした。", "得点は七百五十点満点中六百五十点でした。"},
        {"単価 31.2円/kWh、使用量 450kWh", "単価三十一点二円毎キロワット時、使用量四百五十キロワット時"},
        {"血小板 25.0 × 10⁴/μL、ガス使用量 45㎥",
         "血小板二十五点零かける十の四乗毎マイクロリットル、ガス使用量四十五立方メートル"},
        {"Na⁺イオンとCl⁻イオン。", "NaプラスイオンとClマイナスイオン。"},
        {"硫酸イオンSO₄²⁻の濃度。", "硫酸イオンSO四二マイナスの濃度。"},
        {"気体定数は8.314 J mol⁻¹ K⁻¹である。", "気体定数は八点三一四ジュール毎モル毎ケルビンである。"},
        {"100V/50Hzの電源。", "百ボルト/五十ヘルツの電源。"},
        {"ハーフマラソンを1:45:30で完走し、平均ペースは5:12/kmだった。",
         "ハーフマラソンを一時間四十五分三十秒で完走し、平均ペースはキロ五分十二秒だった。"},
        {"NPK 12-12-17の化成肥料", "NPK 十二、十二、十七の化成肥料"},
        {"スコーク7700を発信", "スコーク七七零零を発信"},
        {"速度250 kn、距離12 NM", "速度二百五十ノット、距離十二海里"},
        {"北緯35°41′N、東経139°41′E", "北緯三十五度四十一分、東経百三十九度四十一分"},
        {"ビルド22631.4602に更新", "ビルド二万二千六百三十一点四千六百二に更新"},
        {"VO₂maxは52です。", "ブイオーツーマックスは五十二です。"},
        {"カード **** 1234で4,590円のお支払い。", "カード **** 一二三四で四千五百九十円のお支払い。"},
        {"090-1234-5678", "零九零の一二三四の五六七八"},
        {"*100#に電話してください。", "アスタリスク一零零シャープに電話してください。"},
        {"評価4.6/5（1,234件のレビュー）", "評価五点満点中四点六点（千二百三十四件のレビュー）"},
        {"RTX 4070 Tiを搭載、5v5の対戦ゲーム", "RTX ヨンマルナナマル Tiを搭載、五対五の対戦ゲーム"},
        {"オーブンを180℃に予熱し、20〜25分焼く。", "オーブンを百八十度に予熱し、二十から二十五分焼く。"},
        {"6月12日（金）〜6月14日（日）、チェックイン15:00", "六月十二日金曜日から六月十四日日曜日、チェックイン十五時"},
        {"保険証券番号12-3456789-0、縮尺1:100の図面", "保険証券番号一二の三四五六七八九の零、縮尺一対百の図面"},
        {"予約番号：A12B34、予約番号 K7X25Q", "予約番号：A一二B三四、予約番号 K七X二五Q"},
        {"HP 1,250/2,000、MP 30/45", "HP 二千のうち千二百五十、MP 四十五のうち三十"},
        {"1. e4 e5 2. Nf3 Nc6 3. Bb5 a6",
         "一手目、e 四、e 五、二手目、ナイト f 三、ナイト c 六、三手目、ビショップ b 五、a 六"},
        {"12... Qxd5+ 13. O-O-O Rxd1#",
         "十二手目、クイーンテイクス d 五チェック、十三手目、クイーンサイドキャスリング、ルークテイクス d "
         "一チェックメイト"},
        {"a : b = 2 : 3のとき", "a対b イコール二対三のとき"},
        {"開場 18:30 開演 19:00", "開場十八時三十分開演十九時"},
        {"合計 2,347円（税込）", "合計二千三百四十七円（税込）"},
        {"絞り f/2.8、シャッター 1/250秒", "絞り f 二点八、シャッター二百五十分の一秒"},
        {"∠ABC = 90°", "角 A B C イコール九十度"},
        {"コリントの信徒への手紙一 13:4-7", "コリントの信徒への手紙一十三章四節から七節"},
        {"インドはUTC+05:30、ニューファンドランドはUTC−03:30",
         "インドはUTCプラス五時間三十分、ニューファンドランドはUTCマイナス三時間三十分"},
        {"f(x) = 2x + 1のときf(3)を求めよ。", "f x イコール二x プラス一のときf 三を求めよ。"},
        {"BMI 24.3kg/m²", "BMI 二十四点三キログラム毎平方メートル"},
        {"ラップタイム1:23.456", "ラップタイム一分二十三秒四五六"},
        {"S -2.25 C -0.50 AX 180°", "S マイナス二点二五 C マイナス零点五零 AX 百八十度"},
        {"0044 20 7946 0958に電話", "零零四四の二零の七九四六の零九五八に電話"},
        {"【東京＝共同】政府は12日", "【東京、共同】政府は十二日"},
        {"棒針3.5号で表編み2目、裏編み2目", "棒針三点五号で表編み二目、裏編み二目"},
        {"脱水回転数は最大1400回転/分です。", "脱水回転数は最大千四百回転毎分です。"},
        {"コース3：綿60℃、残り時間1:25", "コース三：綿六十度、残り時間一時間二十五分"},
        {"18金、0.25 ctのダイヤモンド", "十八金、零点二五カラットのダイヤモンド"},
        {"ケース径40 mm、10気圧防水、振動数28,800振動/時",
         "ケース径四十ミリメートル、十気圧防水、振動数二万八千八百振動毎時"},
        {"2×11速、スプロケット11-32T、クランク50/34T",
         "二かける十一速、スプロケット十一から三十二T、クランク五十・三十四T"},
        // A timestamp's date and time around its T, no cassette.
        {"記録 2026-03-14T08:15、カセット11-32T。", "記録二千二十六年三月十四日八時十五分、カセット十一から三十二T。"},
        {"ETRTO 25-622、空気圧6.5 bar", "ETRTO 二十五の六百二十二、空気圧六点五バール"},
        {"バッテリー容量504 Wh、最高速度24 km/h", "バッテリー容量五百四ワット時、最高速度時速二十四キロ"},
        {"n = 120、p < 0.05", "n イコール百二十、p 小なり零点零五"},
        {"95%信頼区間1.2–3.4", "九十五パーセント信頼区間一点二から三点四"},
        {"防水等級IP44、IPX7相当", "防水等級IP四四、IPX七相当"},
        {"漏電遮断器30 mA、コンセント15 A 125 V", "漏電遮断器三十ミリアンペア、コンセント十五アンペア百二十五ボルト"},
        {"ナイトロックスEAN32、残圧200 bar", "ナイトロックスEAN三十二、残圧二百バール"},
        {".308 Win.のライフル", "三百八ウィンチェスターのライフル"},
        {"禁漁期間は3/1〜6/15", "禁漁期間は三月一日から六月十五日"},
        {"PM2.5：35 µg/m³、CO₂濃度420 ppm",
         "PM二点五：三十五マイクログラム毎立方メートル、CO二濃度四百二十ピーピーエム"},
        {"2ユーロ 2002 A", "二ユーロ二千二エー"},
        {"PAO 12M", "PAO 十二ヶ月"},
        {"S01E03を見た", "シーズン一第三話を見た"},
        {"フォント12 pt", "フォント十二ポイント"},
        {"残り時間0:45", "残り時間四十五分"},
        {"縮尺1:87の模型。", "縮尺一対八十七の模型。"},
        {"比率1:16で淹れた。", "比率一対十六で淹れた。"},
        {"会議は10:30に開始。", "会議は十時三十分に開始。"},
        {"抵抗10 kΩとコンデンサ100 nFをつなぐ。", "抵抗十キロオームとコンデンサ百ナノファラドをつなぐ。"},
        {"危険物の番号：UN 1203", "危険物の番号：UN 一二零三"},
        {"アスペクト比2.39:1で撮影。", "アスペクト比二点三九対一で撮影。"},
        {"インフィル20 %、速度60 mm/sで印刷。", "インフィル二十パーセント、速度六十ミリメートル毎秒で印刷。"},
        {"密度ρ = 1000 kg/m³、酸素4 L/分投与中。",
         "密度ローイコール千キログラム毎立方メートル、酸素四リットル毎分投与中。"},
        {"交流20 kV 60 Hzで電化されている。", "交流二十キロボルト六十ヘルツで電化されている。"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "ja"), c.spoken) << c.text;
    }
}

TEST(JapaneseNormalize, ReadsShogiMovesAndUnitsOfTheLaboratory) {
    const std::pair<const char *, const char *> cases[] = {
        // A shogi move's mark names its player; before a share it is a minus.
        {"将棋で▲7六歩△3四歩▲2六歩△同歩と進んだ。", "将棋で先手七六歩後手三四歩先手二六歩後手同歩と進んだ。"},
        {"前年比▲3%", "前年比マイナス三パーセント"},
        // A molar concentration's M before a formula of elements; a million elsewhere.
        {"2 mM EDTA、0.1 M NaCl、2 M H₂SO₄",
         "二ミリモーラー EDTA、零点一モル毎リットル NaCl、二モル毎リットル H二SO四"},
        {"2 M YouTube", "二 M YouTube"},
        {"Розчин 0,5 М HCl, бюджет 5 M USD.", "Розчин 零,五モル毎リットル HCl, бюджет 五 M USD."},
        {"FTP 280 W、つまり4.2 W/kg。", "FTP 二百八十ワット、つまり四点二ワット毎キログラム。"},
    };
    textnorm_test::check(cases, "ja");
}

}  // namespace
