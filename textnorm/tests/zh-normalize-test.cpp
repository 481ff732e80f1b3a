// Chinese text through the C interface: whole texts as a reader would speak them.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using textnorm_test::normalize;

TEST(ChineseNormalize, WritesWholeNumbersAsNumberWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"0", "零"},
        {"-0", "负零"},
        {"负5", "负五"},
        {"10", "十"},
        {"15", "十五"},
        {"20", "二十"},
        {"99", "九十九"},
        {"100", "一百"},
        {"101", "一百零一"},
        {"110", "一百一十"},
        {"200", "二百"},
        {"1000", "一千"},
        {"1005", "一千零五"},
        {"1010", "一千零一十"},
        // Thousands grouped by a space, a no-break, a narrow no-break or a thin space; a phone
        // number stays in its digits.
        {"月薪3 500欧元", "月薪三千五百欧元"},
        {"1\u00A0250\u00A0000人，12\u202F000和2\u2009500.5", "一百二十五万人，一万两千和两千五百点五"},
        {"电话138 1234 5678", "电话一三八一二三四五六七八"},
        {"1050", "一千零五十"},
        {"1500", "一千五百"},
        {"2000", "两千"},
        {"2222", "两千二百二十二"},
        {"10000", "一万"},
        {"10012", "一万零一十二"},
        {"20000", "两万"},
        {"100000", "十万"},
        {"110000", "十一万"},
        {"100100", "十万零一百"},
        {"1000000", "一百万"},
        {"1050000", "一百零五万"},
        {"10001000", "一千万一千"},
        {"10100000", "一千零一十万"},
        {"100000001", "一亿零一"},
        {"100000010", "一亿零一十"},
        {"100001000", "一亿零一千"},
        {"100010000", "一亿零一万"},
        {"100100000", "一亿零十万"},
        {"101000000", "一亿零一百万"},
        {"110000000", "一亿一千万"},
        {"200000000", "两亿"},
        {"1000000000", "十亿"},
        {"2000000000", "二十亿"},
        {"20000000000", "二百亿"},
        {"200000000000", "两千亿"},
        {"123456789012", "一千二百三十四亿五千六百七十八万九千零一十二"},
        // Up to sixteen digits a number of 万亿.
        {"1000000000000", "一万亿"},
        {"2000000000000", "两万亿"},
        {"10000000000001", "十万亿零一"},
        {"1000012345678", "一万亿一千二百三十四万五千六百七十八"},
        {"1234567890123456", "一千二百三十四万五千六百七十八亿九千零一十二万三千四百五十六"},
        {"国内生产总值达1260582亿元，1,234,567,890,123,456", "国内生产总值达一百二十六万零五百八十二亿元，一千二百三十四万五千六百七十八亿九千零一十二万三千四百五十六"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsCodesAndPhoneNumbersDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        // More digits than a number has places: an identity or card number.
        {"12345678901234567", "一二三四五六七八九零一二三四五六七"},
        {"身份证号110101199003071234", "身份证号一一零一零一一九九零零三零七一二三四"},
        // A landline number after its area code in parentheses or after 电话.
        {"电话：(010)8765-4321，（0755）1234567", "电话：(零一零)八七六五四三二一，（零七五五）一二三四五六七"},
        {"电话：8765-4321", "电话：八七六五四三二一"},
        // A book's number after ISBN, with or without a blank.
        {"书号ISBN978-7-111-12345-6", "书号ISBN 九七八, 七, 一一一, 一二三四五, 六"},
        {"氯化钠CAS号7647-14-5。", "氯化钠CAS号七六四七, 一四, 五。"},
        // A run starting with 0.
        {"05", "零五"},
        {"007", "零零七"},
        {"编号0123", "编号零一二三"},
        // Mobile numbers, whole or in groups, and a landline after its area code.
        {"电话13812345678。", "电话一三八一二三四五六七八。"},
        // An international number digit by digit, not a date nor a cardinal; a signed number stays one.
        {"电话 +86 10 1234 5678，+86-10-12345678", "电话加八六一零一二三四五六七八，加八六一零一二三四五六七八"},
        {"我的电话是 138 1234 5678。", "我的电话是一三八一二三四五六七八。"},
        {"号码是138-1234-5678", "号码是一三八一二三四五六七八"},
        {"电话010-62751234。", "电话零一零六二七五一二三四。"},
        {"请拨打400-123-4567。", "请拨打四零零一二三四五六七。"},
        {"航班CA1234", "航班CA一二三四"},
        {"G20峰会", "G二十峰会"},
        // A generation by its decade, and a decade.
        {"他是90后,她是00后。", "他是九零后,她是零零后。"},
        {"上世纪80年代", "上世纪八十年代"},
        // After a word that names a code.
        {"邮编100080。", "邮编一零零零八零。"},
        {"服务热线:95588。", "服务热线:九五五八八。"},
        {"房间号是1208", "房间号是一二零八"},
        // So is an account's, also after its letters; a count after the word stays a number.
        {"QQ号：12345678，微信：abc123，微信支付100元", "QQ号：一二三四五六七八，微信：abc一二三，微信支付一百元"},
        {"快递单号123456789012，订单号是20240101", "快递单号一二三四五六七八九零一二，订单号是二零二四零一零一"},
        {"订单号：123-4567890，约3-5天送达", "订单号：一二三四五六七八九零，约三到五天送达"},
        {"芯片号900123456789012，提单号：123456789",
         "芯片号九零零一二三四五六七八九零一二，提单号：一二三四五六七八九"},
        {"发票号2024/117，编号123/45，约1/3", "发票号二零二四/一百一十七，编号一二三/四十五，约三分之一"},
        {"卡号6222021234567890", "卡号六二二二零二一二三四五六七八九零"},
        {"卡号尾号****1234，发票号 2024/0153", "卡号尾号****一二三四，发票号二零二四零一五三"},
        {"账号 6222 0212 3456 7890 123，共 1234 人", "账号六二二二零二一二三四五六七八九零一二三，共一千二百三十四人"},
        {"户号：1002345678，合同号20240315", "户号：一零零二三四五六七八，合同号二零二四零三一五"},
        // A room's number before 室 or 房; 2 rooms of a flat are 两.
        {"住在1203室，502房间", "住在一二零三室，五零二房间"},
        {"2室1厅1卫", "两室一厅一卫"},
        {"编号是12", "编号是十二"},
        // Eleven digits that no mobile number starts with stay a number.
        {"共有12345678901人", "共有一百二十三亿四千五百六十七万八千九百零一人"},
        {"0.5", "零点五"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsMailAndWebAddressesMarkByMark) {
    const std::pair<const char *, const char *> cases[] = {
        {"邮箱abc@163.com", "邮箱abc艾特一六三点com"},
        {"请发至zhang.san@qq.com。", "请发至zhang点san艾特qq点com。"},
        {"123456789@qq.com", "一二三四五六七八九艾特qq点com"},
        {"网址www.baidu.com，下载：http://www.abc123.com/a1",
         "网址www点baidu点com，下载：http冒号斜杠斜杠www点abc一二三点com斜杠a一"},
        // No address without a domain, or with two @.
        {"a@b，a@@b.com，v2.1", "a@b，a@@b.com，v二点一"},
        // The sign of a hashtag or a mention; a note's sharp is none.
        {"#TTS，#春节，@user，C#", "井号TTS，井号春节，艾特user，C#"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsOrdinalsAndTheirRanges) {
    const std::pair<const char *, const char *> cases[] = {
        {"第3", "第三"},        {"第05", "第零五"},        {"第15名", "第十五名"},     {"从第3到第5", "从第三到第五"},
        {"第3——5", "第三到五"}, {"第3-5名", "第三到五名"}, {"第1至第3", "第一至第三"}, {"从第3", "从第三"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, KeepsWordsAndPunctuation) {
    const std::pair<const char *, const char *> cases[] = {
        {"你好，世界。", "你好，世界。"},  {"！？", "！？"}, {"<br>", "<br>"}, {"我有5个苹果", "我有五个苹果"},
        {"第3天有-5度", "第三天有负五度"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsDatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"2024年", "二零二四年"},
        {"2024年12月31日", "二零二四年十二月三十一日"},
        {"12月31日", "十二月三十一日"},
        // A day written with 号 keeps it.
        {"31号", "三十一号"},
        // A list's time with a point after one with a colon is a clock time too.
        {"放映时间 19:30、20.15，22.00；19:30、3.50 kg",
         "放映时间十九点三十分、二十点十五分，二十二点；十九点三十分、三点五零千克"},
        {"5月3号和31日", "五月三号和三十一日"},
        // 号 after a street or building word is a house number.
        {"中关村大街27号", "中关村大街二十七号"},
        {"南京路100号", "南京路一百号"},
        // 号 before a word it numbers is no day.
        {"航班在12号登机口，坐3号线到2号出口。", "航班在十二号登机口，坐三号线到二号出口。"},
        {"8号选手", "八号选手"},
        // 号 after 第 numbers a law, a notice or an issue.
        {"第12号法律", "第十二号法律"},
        {"国务院令第5号", "国务院令第五号"},
        {"5号下午", "五号下午"},
        {"2024-12-31", "二零二四年十二月三十一日"},
        {"2024/1/5", "二零二四年一月五日"},
        // A slash date with two-digit fields is no pair of fractions.
        {"截止日期2026/12/29", "截止日期二零二六年十二月二十九日"},
        {"2024/05/06", "二零二四年五月六日"},
        {"2024.12.31", "二零二四年十二月三十一日"},
        {"99·1·1", "九九年一月一日"},
        {"公元前500年", "公元前五零零年"},
        {"500BC", "公元前五零零年"},
        {"500B.C.", "公元前五零零年"},
        // A year of two digits after the era's name is a number; without one it reads digit by digit.
        {"公元前44年，公元25年，西元前12年", "公元前四十四年，公元二十五年，西元前十二年"},
        {"99年毕业，公元2024年", "九九年毕业，公元二零二四年"},
        {"从5月到6月", "从五月到六月"},
        {"从2020年到2021年", "从二零二零年到二零二一年"},
        {"从2020年-2021年", "从二零二零年到二零二一年"},
        // So does a dash after a date that ends in its unit; a numeric date keeps its dashes.
        {"2020年-2021年，3月1日-3月31日", "二零二零年到二零二一年，三月一日到三月三十一日"},
        {"5月~6月", "五月到六月"},
        {"2010-2015年", "二零一零到二零一五年"},
        {"1990–2000年，在1990 – 2000年间", "一九九零到二零零零年，在一九九零到二零零零年间"},
        {"从2010到2015年", "从二零一零到二零一五年"},
        {"2010至2015年间", "二零一零至二零一五年间"},
        {"2010~2015年3月", "二零一零年到二零一五年三月"},
        {"2010到2015", "两千零一十到两千零一十五"},
        {"5到10个人", "五到十个人"},
        // Numbers of two digits before 年 count years; bare years joined by an en dash before no
        // word are a span of years, and a unit after them makes a range of the unit.
        {"工作5–10年，20-30年", "工作五到十年，二十到三十年"},
        {"1990–2000，1500–1600米", "一九九零年到二零零零年，一千五百到一千六百米"},
        // A clock writes two digits of minutes; one digit makes a score.
        {"营业时间9:00-17:00。", "营业时间九点到十七点。"},
        {"10:30~12:00开会", "十点三十分到十二点开会"},
        {"营业时间9:00–17:00", "营业时间九点到十七点"},
        // A dash or a tilde between days of the week; 至 stays.
        {"周一-周五，星期一~星期六，礼拜一～礼拜天", "周一到周五，星期一到星期六，礼拜一到礼拜天"},
        {"周一至周五，第一周-第二周", "周一至周五，第一周-第二周"},
        // A dash between decimals or around 万 joins a range.
        {"95% CI 1.2–3.4，增重1.5-2.5kg", "百分之九十五 CI 一点二到三点四，增重一点五到二点五千克"},
        {"年薪15万–20万元，月薪15-20万元", "年薪十五万到二十万元，月薪十五到二十万元"},
        {"月薪5万-8万，投资1亿-2.5亿", "月薪五万到八万，投资一亿到二点五亿"},
        {"3:5", "三比五"},
        {"中国队以3:1战胜日本队。", "中国队以三比一战胜日本队。"},
        {"比分10:8", "比分十比八"},
        // No time starts inside a decimal.
        {"他跑出9.58秒。", "他跑出九点五八秒。"},
        {"03:05", "三点五分"},
        {"3:05:10", "三点五分十秒"},
        {"3：05", "三点五分"},
        {"3点", "三点"},
        {"2点", "两点"},
        {"3点1刻", "三点一刻"},
        {"3点15分10秒", "三点十五分十秒"},
        {"3点10秒", "三点十秒"},
        {"15分钟30秒", "十五分钟三十秒"},
        {"30秒钟", "三十秒钟"},
        {"2小时15分钟", "两小时十五分钟"},
        {"3点差5分", "三点差五分"},
        {"差3点5分", "差三点五分"},  // the blank after 差 goes with the spacing of Chinese
        {"5分差3秒", "五分差三秒"},
        {"3:30pm", "三点三十分pm"},
        {"3:30 p.m.", "三点三十分 p.m."},
        {"今天是2024年5月1日，下午3点", "今天是二零二四年五月一日，下午三点"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, TextsThatHoldNoDateOrTime) {
    const std::pair<const char *, const char *> cases[] = {
        {"5年", "五年"},           // a year needs two digits
        {"公元5年", "公元五年"},   // also after an era
        {"25:00", "二十五:零零"},  // no hour 25, nor one inside it
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsMoneyAndDecimals) {
    const std::pair<const char *, const char *> cases[] = {
        {"$5", "五美元"},
        {"$5.5", "五点五美元"},
        {"$5万", "五万美元"},
        {"$5.5万", "五点五万美元"},
        {"HK$100，US$100", "一百港元，一百美元"},
        {"应付金额：USD 99.90，EUR 1,234.56，CNY 100，GB 2312",
         "应付金额：九十九点九美元，一千二百三十四点五六欧元，一百人民币，GB 两千三百一十二"},
        {"¥100", "一百圆"},
        // Zero fen are not said.
        {"¥128.00，128.00元，$3.00", "一百二十八圆，一百二十八元，三美元"},
        // A currency sign after its amount, as European texts write it.
        {"5 $，5€，5.50 €，500 ₹", "五美元，五欧元，五点五欧元，五百印度卢比"},
        {"12,90 €，€1.302,45，12,900 €", "十二点九欧元，一千三百零二点四五欧元，一万两千九百欧元"},
        // A zero at the end of the cents is not said either.
        {"价格5.50 €。¥5.50，$3.05，12.50元", "价格五点五欧元。五点五圆，三点零五美元，十二点五元"},
        {"1 ₴，100₴", "一格里夫纳，一百格里夫纳"},
        {"￥100", "一百人民币"},
        {"100美元", "一百美元"},
        {"5块钱", "五块钱"},
        // 2 is 两 before 块 and 毛, not before 元 or 分.
        {"2块钱，3块2毛，2元2分", "两块钱，三块两毛，二元二分"},
        // Nor in a list of ordinals after 第.
        {"第1、2名，第1、2、3名，前2名", "第一、二名，第一、二、三名，前两名"},
        {"5元3角2分", "五元三角二分"},
        {"5.5万美元", "五点五万美元"},
        {"3.5", "三点五"},
        {"0.5", "零点五"},
        {"-3.14", "负三点一四"},
        {"2.5万", "二点五万"},
        {"这本书卖25元", "这本书卖二十五元"},
        // A discount with a point says its two digits.
        {"全场8.5折起，会员7折", "全场八五折起，会员七折"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsADashAfterALetterOrDigitAsNoSign) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        // A range of counts or percentages reads 到; a score does not.
        {"12-15人参加", "十二到十五人参加"},
        {"烤25-30分钟。", "烤二十五到三十分钟。"},
        {"风力4-5级", "风力四到五级"},
        {"3~5个月", "三到五个月"},
        {"1–3区票价2元，坐2-5站", "一到三区票价二元，坐二到五站"},
        {"30-40岁", "三十到四十岁"},
        {"明天有10-25毫米的降雨，加水200-300毫升，面积80-120平方米",
         "明天有十到二十五毫米的降雨，加水二百到三百毫升，面积八十到一百二十平方米"},
        {"比分3-1", "比分三比一"},
        {"以3-1击败对手", "以三比一击败对手"},
        // A rate with a decimal after the colon; two digits there are a race time's seconds.
        {"美元兑人民币汇率为1:7.25，1:6.9，1:23.45", "美元兑人民币汇率为一比七点二五，一比六点九，一分二十三秒四五"},
        {"10-20%的折扣", "百分之十到百分之二十的折扣"},
        {"30%-40%", "百分之三十到百分之四十"},
        {"COVID-19", "COVID-十九"},
        {"气温-3.5度", "气温负三点五度"},
        {"降至-5度", "降至负五度"},
        {"第3-5名", "第三到五名"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "zh"), c.spoken) << c.text;
    }
}

TEST(ChineseNormalize, ReadsRangesBeforeAUnitOrWithAnEnDash) {
    const std::pair<const char *, const char *> cases[] = {
        // Before a unit the range reads 到, the unit after the second number.
        {"气温10-15℃", "气温十到十五摄氏度"},
        {"每天步行3-5km", "每天步行三到五千米"},
        {"若x≠0且a≠b", "若x不等于零且a不等于b"},
        {"限速60-80km/h", "限速六十到八十千米每小时"},
        {"5-3kg", "五-三千克"},
        // A negative first end keeps its sign.
        {"北京气温-3~5℃。", "北京气温负三到五摄氏度。"},
        {"气温-3-5℃", "气温负三到五摄氏度"},
        // An en dash joins years, counts, percentages and scores as a hyphen does.
        {"二战（1939–1945年）", "二战（一九三九到一九四五年）"},
        // In brackets a lifespan needs no 年.
        {"莎士比亚（1564–1616）是剧作家", "莎士比亚（一五六四年到一六一六年）是剧作家"},
        {"康熙（1654－1722）在位61年，价格1000－2000元",
         "康熙（一六五四年到一七二二年）在位六十一年，价格一千－两千元"},
        // So does a season, a year and the next before a word; a hyphen joins days of one month.
        {"2023-2024赛季结束", "二零二三年到二零二四年赛季结束"},
        {"比赛于3月1日-3日举行", "比赛于三月一日到三日举行"},
        {"展会于5月3-5日举行，12月30–31日休息", "展会于五月三到五日举行，十二月三十到三十一日休息"},
        {"第3-5日，5月3-5", "第三-五日，五月三-五"},
        {"今年1-5月，出口增长", "今年一到五月，出口增长"},
        {"3–5个工作日", "三到五个工作日"},
        // Before words of recipes and books; a range starts at the first digit.
        {"加1～2勺糖、1-2杯水，2-3片姜", "加一到两勺糖、一到两杯水，二到三片姜"},
        {"见12～15页，第12-15个，第1-3章", "见十二到十五页，第十二到十五个，第一到三章"},
        {"3-1章", "三-一章"},
        // So does a range of hours, and one whose word stands at both ends; a loss keeps its sign.
        {"营业时间9-17时，9时-17时", "营业时间九到十七时，九时到十七时"},
        {"3天-5天，10元-20元，亏损−200元", "三天到五天，十元到二十元，亏损负二百元"},
        {"增长5–10%", "增长百分之五到百分之十"},
        // An en dash with a blank on each side joins rising numbers.
        {"5 – 10 km，0.5 – 1.5 mm", "五到十千米，零点五到一点五毫米"},
        {"−5 – 10 °C，1 – 2 – 3", "负五到十摄氏度，一 – 二 – 三"},
        {"坡度：30°–35°。", "坡度：三十到三十五度。"},
        {"比分3–1", "比分三比一"},
        // Between blanks a falling pair is a score beside a word of a match, else a pause parts it.
        {"比分为10 – 3，以10 – 3获胜，10 – 3的比分", "比分为十比三，以十比三获胜，十比三的比分"},
        {"第一场 10 – 3。", "第一场十，三。"},
        // So does a full-width wave dash.
        {"1～2周，3～5个，5～10℃", "一到两周，三到五个，五到十摄氏度"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsMinusSignsComparisonSignsAndTimeZones) {
    const std::pair<const char *, const char *> cases[] = {
        // The minus sign U+2212 and the full-width "－" read as the hyphen does.
        {"气温－3℃", "气温负三摄氏度"},
        {"最低−3.5℃", "最低负三点五摄氏度"},
        {"−7", "负七"},
        // After a mark a sign is read too; a dash after a percentage joins a range.
        {"气温：-3℃，-5℃（-2）", "气温：负三摄氏度，负五摄氏度（负二）"},
        {"5%-8%", "百分之五到百分之八"},
        {"－5%", "负百分之五"},
        // A plus before a percentage is a rise, 正.
        {"营收+5%，利润−3.2%", "营收正百分之五，利润负百分之三点二"},
        {"3－1", "三－一"},
        {"误差±0.5mm", "误差正负零点五毫米"},
        {"年龄≥18岁", "年龄大于等于十八岁"},
        {"x≤5", "x小于等于五"},
        // "<" and ">" between terms compare them; an arrow and markup stay marks.
        {"p < 0.05，温度<5度，n >= 2", "p 小于零点零五，温度小于五度，n 大于等于二"},
        // At the start of the text only before a digit.
        {">50人", "大于五十人"},
        {"> 引用", "> 引用"},
        {"箭头 -> 右，<b>粗体</b>", "箭头 -> 右，<b>粗体</b>"},
        {"π≈3.14", "派约等于三点一四"},
        {"当θ=30°时，ΔH = −286 kJ/mol", "当西塔等于三十度时，德尔塔 H 等于负二百八十六千焦每摩尔"},
        {"x² + 3x − 4 = 0，x − y", "x的平方加三x 减四等于零，x 减 y"},
        {"下次疫苗12/2025，13/2025", "下次疫苗二零二五年十二月，两千零二十五分之十三"},
        // A number after its sign; a tilde before it is about so much.
        {"#1，№ 7，§ 5，~5", "一号，七号，第五节，约五"},
        {"#1号，§1.2", "#一号，§一点二"},
        {"1美元＝7.2元", "一美元等于七点二元"},
        // Equals, plus, times and division signs and a root between blanks.
        {"样本量n = 1,200", "样本量n 等于一千二百"},
        {"3/4 + 1/8，12 ÷ 4 = 3", "四分之三加八分之一，十二除以四等于三"},
        {"10 / 2 = 5，2.5 / 0.5 = 5", "十除以二等于五，二点五除以零点五等于五"},
        {"M6 × 20螺丝，30 × 20 × 10 cm", "M六乘二十螺丝，三十乘二十乘十厘米"},
        {"√16 = 4", "根号十六等于四"},
        // A letter squared or cubed; a unit keeps its square.
        {"a² + b² = c²", "a的平方加 b的平方等于 c的平方"},
        {"E=mc²，3 km²，ft²", "E等于mc的平方，三平方千米，ft²"},
        {"x³，面积25m²，9.8m/s²", "x的立方，面积二十五平方米，九点八米每二次方秒"},
        // Vulgar fractions, subscript digits and a diameter.
        {"旋转½圈，用时1½小时", "旋转二分之一圈，用时一又二分之一小时"},
        {"唱片33⅓转，⅔杯", "唱片三十三又三分之一转，三分之二杯"},
        {"CO₂和NO₂排放", "CO二和NO二排放"},
        {"Ø 8 mm", "直径八毫米"},
        // A time zone's offset.
        {"北京时间（UTC+8）", "北京时间（UTC加八）"},
        {"纽约GMT-5", "纽约GMT减五"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsPowersOfTen) {
    const std::pair<const char *, const char *> cases[] = {
        {"约10^6个细胞", "约十的六次方个细胞"},
        {"误差10⁻³", "误差十的负三次方"},
        {"光速约为3×10^8m/s", "光速约为三乘十的八次方米每秒"},
        {"质量为2×10⁶kg", "质量为二乘十的六次方千克"},
        {"面积25m²", "面积二十五平方米"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsAUnitAfterABlank) {
    const std::pair<const char *, const char *> cases[] = {
        {"气温25 °C", "气温二十五摄氏度"},
        {"最低-5 °C", "最低负五摄氏度"},
        {"时速100 km/h", "时速一百千米每小时"},
        {"重2.5 kg", "重二点五千克"},
        {"用电1,234.5kWh", "用电一千二百三十四点五千瓦时"},
        {"油耗42mpg", "油耗四十二英里每加仑"},
        {"住12A室，16A插座", "住十二A室，十六安插座"},
        {"乘坐12A路公交，VO2max 48，跑2m，电池3000mAh", "乘坐十二A路公交，VO二max 四十八，跑二米，电池三千毫安时"},
        {"剂量5mg/kg/日，最多400mg/天，每次5mg/次", "剂量五毫克每千克每日，最多四百毫克每天，每次五毫克每次"},
        {"95#汽油7.89元/升，3#楼电费0.56元/度", "九十五号汽油七点八九元每升，三号楼电费零点五六元每度"},
        {"刷新率120Hz", "刷新率一百二十赫兹"},
        {"1.5L装，500mL一瓶，血糖5mg/L", "一点五升装，五百毫升一瓶，血糖五毫克每升"},
        {"气温10–15 °C", "气温十到十五摄氏度"},
        {"重力加速度9.8 m/s²", "重力加速度九点八米每二次方秒"},
        {"光速3×10^8 m/s", "光速三乘十的八次方米每秒"},
        {"5 L装", "五升装"},
        {"5 MB，20 dB，5 µm，3 GB", "五兆字节，二十分贝，五微米，三吉字节"},
        // A unit after 万 or 亿; a counter or a currency there stays as it was.
        {"行驶2万km，3万m²，12亿 kWh", "行驶两万千米，三万平方米，十二亿千瓦时"},
        {"2万人，2万元", "两万人，两万元"},
        // A keycap stays as written; its digit alone is read.
        {"1️⃣首先，2️⃣然后，第3步", "1️⃣首先，2️⃣然后，第三步"},
        // A word of letters after a number is no unit.
        {"买了3 LG电视", "买了三 LG电视"},
        {"华为Mate 60 Pro", "华为Mate 六十 Pro"},
        {"Windows 11 Home", "Windows 十一 Home"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsFullWidthPercentAndPerMille) {
    const std::pair<const char *, const char *> cases[] = {
        {"同比增长5％", "同比增长百分之五"},
        {"利率3.85％", "利率百分之三点八五"},
        {"10％-20％的折扣", "百分之十到百分之二十的折扣"},
        {"月息5‰", "月息千分之五"},
        {"含量0.3‰", "含量千分之零点三"},
        {"3‰-5‰", "千分之三到千分之五"},
        // A percent sign after a blank.
        {"100 %，0 %，+5 %，2.5 %，10–20 %", "百分之一百，百分之零，正百分之五，百分之二点五，百分之十到百分之二十"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsGroupedThousandsAfterASymbolAndBeforeAPoint) {
    const struct {
        const char * text;
        const char * spoken;
    } cases[] = {
        {"$1,000", "一千美元"},
        {"￥1,234,567", "一百二十三万四千五百六十七人民币"},
        {"$1,000万", "一千万美元"},
        {"$1,234.56", "一千二百三十四点五六美元"},
        {"1,234.56", "一千二百三十四点五六"},
        {"营收1,234.56亿元", "营收一千二百三十四点五六亿元"},
        {"1,000.5元", "一千点五元"},
        {"1,0000.5", "一,零零零零点五"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(normalize(c.text, "zh"), c.spoken) << c.text;
    }
}

TEST(ChineseNormalize, ReadsFractionsMeasuresAndAbbreviations) {
    const std::pair<const char *, const char *> cases[] = {
        {"3/4", "四分之三"},
        {"票价：280/380/580元，3/4杯", "票价：二百八十/三百八十/五百八十元，四分之三杯"},
        {"iOS 17.4.1更新，版本17.4.1，2024.3.15发布",
         "iOS 十七点四点一更新，版本十七点四点一，二零二四年三月十五日发布"},
        // A season's or a financial year's years, digit by digit.
        {"2023/24财年", "二零二三到二四财年"},
        {"2025财年收入", "二零二五财年收入"},
        {"2025年度收入", "二零二五年度收入"},
        {"国办发〔2023〕12号，（2023）京01民初123号", "国办发〔二零二三〕十二号，（二零二三）京零一民初一百二十三号"},
        {"2023/25", "二十五分之两千零二十三"},
        {"2又3/4", "二又四分之三"},
        {"2又3分之1", "二又三分之一"},
        // A blank before the fraction of a recipe's mixed number reads 又; a year keeps none.
        {"面粉1 1/2杯，糖2 3/4杯", "面粉一又二分之一杯，糖二又四分之三杯"},
        {"2024 1/2", "两千零二十四二分之一"},
        {"百分之5", "百分之五"},
        {"百万分之5", "百万分之五"},
        {"分之5", "分之五"},
        {"5%", "百分之五"},
        {"3.5%", "百分之三点五"},
        {"--3/4", "负四分之三"},
        {"负3/4", "负四分之三"},
        {"%", "%"},
        {"增长了5%，我有3个", "增长了百分之五，我有三个"},
        {"3.5km", "三点五千米"},
        {"3kg", "三千克"},
        {"-3kg", "负三千克"},
        {"3.5万km", "三点五万千米"},
        {"2kg300g", "二千克三百克"},
        {"25℃", "二十五摄氏度"},
        {"电压220V,功率100W。", "电压二百二十伏特,功率一百瓦特。"},
        // An engine oil's grade keeps its W, no watt.
        {"机油5W-30，10W40机油，功率5W。", "机油五W三十，十W四十机油，功率五瓦特。"},
        // A unit per unit, and meters.
        {"车速不得超过120km/h。", "车速不得超过一百二十千米每小时。"},
        {"风速10m/s", "风速十米每秒"},
        {"车速120公里/小时，风速10米/秒", "车速一百二十公里每小时，风速十米每秒"},
        // 2 before a measure word that counts is 两.
        {"每人限购2件。", "每人限购两件。"},
        {"2个半小时", "两个半小时"},
        // So is 2 before a magnitude, years, minutes and seconds of a span, a weight or a length;
        // a grade, a year of an era and a clock's minutes and seconds keep 二.
        {"2万人，2亿元，$2万，2千米，2头牛，2吨，2克", "两万人，两亿元，两万美元，两千米，两头牛，两吨，两克"},
        {"2年前，1小时2分钟，2秒", "两年前，一小时两分钟，两秒"},
        {"2小时2分2秒，第2秒", "两小时两分两秒，第二秒"},
        {"2年级，公元2年，3点2分，3点15分2秒", "二年级，公元二年，三点二分，三点十五分二秒"},
        // And so is 2 of a unit of time; hours, millimetres of mercury and beats a minute.
        {"2h后复查，2min内完成", "两小时后复查，两分钟内完成"},
        {"24h营业，休息2.5h", "二十四小时营业，休息二点五小时"},
        {"血压80mmHg，心率72bpm", "血压八十毫米汞柱，心率七十二次每分钟"},
        {"心率142次/分，静息心率60次/分钟，每周3次", "心率一百四十二次每分钟，静息心率六十次每分钟，每周三次"},
        // A blood pressure reads its numbers in order, after 血压 or before mmHg.
        {"血压120/80，血压为140/90 mmHg", "血压一百二十比八十，血压为一百四十比九十毫米汞柱"},
        {"220V 50/60Hz，约3/4", "二百二十伏特五十、六十赫兹，约四分之三"},
        {"输入230 V ~ 50 Hz，230V~50Hz，3~5V", "输入二百三十伏特五十赫兹，二百三十伏特五十赫兹，三到五伏特"},
        {"点赞1.2k，播放量3.4M，粉丝：12K，播放4K视频", "点赞一千二百，播放量三百四十万，粉丝：一万两千，播放四K视频"},
        {"血压药1/2片，120/80", "血压药二分之一片，八十分之一百二十"},
        // Sizes, sums, race times and dotted numbers.
        {"尺寸30x40厘米，分辨率1920×1080。", "尺寸三十乘四十厘米，分辨率一千九百二十乘一千零八十。"},
        {"2+2=4，3×4=12，10÷2=5，5-3=2。", "二加二等于四，三乘四等于十二，十除以二等于五，五减三等于二。"},
        {"他跑出了1:23.45的成绩", "他跑出了一分二十三秒四五的成绩"},
        {"版本3.2.1和3.11.4，IP是192.168.0.1。", "版本三点二点一和三点十一点四，IP是一九二点一六八点零点一。"},
        {"内部版本10.0.19045，日期2024.01.15", "内部版本十点零点一九零四五，日期二零二四年一月十五日"},
        {"2024.01.15", "二零二四年一月十五日"},
        {"3x速度，2+3", "三x速度，二加三"},
        // A falling pair with a dash is a score; a rising one before a counted word a range.
        {"比分是3-1，中国队2-0获胜", "比分是三比一，中国队二比零获胜"},
        {"风力4-5级，3-1-2", "风力四到五级，三-一-二"},
        {"加入2勺糖和2片面包", "加入两勺糖和两片面包"},
        {"加入2汤匙酱油和2茶匙盐", "加入两汤匙酱油和两茶匙盐"},
        {"电池容量4500mAh，主频3.2GHz。", "电池容量四千五百毫安时，主频三点二吉赫兹。"},
        {"木星距太阳5.2AU，电流2A。", "木星距太阳五点二天文单位，电流二安。"},
        {"内存8GB+256GB，12GB+", "内存八吉字节加二百五十六吉字节，十二吉字节+"},
        {"2月2楼12个", "二月二楼十二个"},
        {"NBA", "NBA"},
        // A Roman numeral after 第 or before the word it numbers; a lone letter stays one.
        {"第II章，Ⅱ型糖尿病，Ⅲ期，XIV世纪", "第二章，二型糖尿病，三期，十四世纪"},
        {"X光，V型，iPhone XS", "X光，V型，iPhone XS"},
        {"O2O", "O to O"},
        {"看NBA比赛", "看NBA比赛"},
        // A grade with a plus.
        {"成绩A+，B+", "成绩A加，B加"},
        {"能效等级A+++，A++", "能效等级A加加加，A加加"},
        // Energy units as they are written.
        {"用电350 kWh，电价0.32元/kWh", "用电三百五十千瓦时，电价零点三二元每千瓦时"},
        {"光伏系统5kWp，电站20 MWp", "光伏系统五千瓦峰值，电站二十兆瓦峰值"},
        {"错误代码0x80070005，地址0x1f", "错误代码零x八零零七零零零五，地址零x一F"},
        {"装机1.2 MW，5 GW", "装机一点二兆瓦，五吉瓦"},
        {"发电3 MWh，网速100 Mbit/s，50 Mbps", "发电三兆瓦时，网速一百兆比特每秒，五十兆比特每秒"},
        {"1046 kJ，扭矩25 Nm，1.5 A", "一千零四十六千焦，扭矩二十五牛米，一点五安"},
        {"扭矩25N・m、25 N·m", "扭矩二十五牛米、二十五牛米"},
        // Carbon dioxide's equivalent and the formula per a unit; a reference code's slash, no fraction.
        {"120 g CO₂e/km，CO2/kWh", "一百二十克 CO二当量每千米，CO二每千瓦时"},
        {"ref. JD-2025/14，1/4", "ref. JD-两千零二十五斜杠十四，四分之一"},
        // A blood count per litre after its power of ten.
        {"WBC 4.5–11.0 × 10⁹/L", "WBC 四点五到十一点零乘十的九次方每升"},
        // A device's memory and its storage over a slash; a share of a gigabyte stays one.
        {"8/256GB，12/512 GB，3/5 GB", "八、二百五十六吉字节，十二、五百一十二吉字节，五分之三吉字节"},
        // A kelvin's K after an equals sign, a second's s after a power of ten; a code's K stays.
        {"ΔT = 5 K，x = 5 K-4", "德尔塔 T 等于五开尔文，x 等于五 K-四"},
        // A month led by a zero and its day, no decimal; a version and a decimal stay.
        {"02.01起，02.01至02.28", "二月一日起，二月一日至二月二十八日"},
        {"v02.01，3.14起，02.35", "v零二点零一，三点一四起，零二点三五"},
        // An energy per square metre and year.
        {"120 kWh/(m²·a)，85 kWh/m²a", "一百二十千瓦时每平方米每年，八十五千瓦时每平方米每年"},
        // An amount written short with a scale's letter after its sign; a letter of no scale stays.
        {"市值$1.3T，$1.3B，$2.5M，€50K，$1.3Tb",
         "市值一点三万亿美元，十三亿美元，二百五十万美元，五万欧元，一点三美元Tb"},
        // A sheet's range of frequencies, a speaker's sensitivity, a bit depth with its rate, a video's mode and
        // chroma, each apart.
        {"音箱20 Hz–20 kHz，灵敏度89 dB/1 W/1 m，DAC 24-bit/192 kHz，视频8K/30p，4:2:2 10-bit。",
         "音箱二十赫兹到二十千赫兹，灵敏度八十九分贝、一瓦特、一米，DAC 二十四位、一百九十二千赫兹，视频八K、三十p，"
         "四比二比二、十位。"},
        // A visual acuity reads its two numbers, no fraction; a fraction elsewhere stays one.
        {"视力20/20，Visus 6/12，1/2，100 Mbit/s", "视力二十、二十，Visus 六、十二，二分之一，一百兆比特每秒"},
        // A size over two sizes.
        {"尺码38/40，尺寸30x40厘米", "尺码三十八、四十，尺寸三十乘四十厘米"},
        {"尺码36/38（40/42），尺码 36/38 (40/42)",
         "尺码三十六、三十八（四十、四十二），尺码三十六、三十八 (四十、四十二)"},
        {"积雪深度山脚/山顶：45/180厘米，3/4", "积雪深度山脚/山顶：四十五、一百八十厘米，四分之三"},
        // A wind's knots and a thrust's kilonewtons.
        {"阵风35 kn，推力7,600 kN", "阵风三十五节，推力七千六百千牛"},
        // A launch's countdown says its sign; a model's hyphen stays.
        {"T−10 s，T+30秒，T-34", "T 减十秒，T 加三十秒，T-三十四"},
        // A launch's clock by its parts; a star's right ascension and declination; a file's number over a slash.
        {"T+00:02:30，T−01:10:00", "T 加两分钟三十秒，T 减一小时十分钟"},
        {"RA 05h 35m 17s，2h 00m，Dec −05° 23′ 28″", "RA 五小时三十五分钟十七秒，两小时，Dec 负五度二十三分二十八秒"},
        {"Nr. 123/1887，No. 12/4，3/4", "Nr. 一百二十三斜杠一千八百八十七，No. 十二斜杠四，四分之三"},
        // A heading's degrees, a wort's Plato, a climbing grade and an aerial's standing wave ratio.
        {"航向：090°，20 °P，UIAA VI+，SWR 1:1.5", "航向：九十度，二十度柏拉图，UIAA 六加，SWR 一比一点五"},
        // A transponder's code digit by digit; an aircraft's model keeps its dash, no score.
        {"应答机编码7700，机型B777-300ER，比分是3-1", "应答机编码七七零零，机型B七七七-三百ER，比分是三比一"},
        // A watch's rate a day from its slowest to its fastest.
        {"日差−4/+6秒", "日差负四到正六秒"},
        // A lens's power and a temperature after their plus sign; a sum and a phone's code stay.
        {"下加光+1.50，温度+5度，3+1.5，+86 10 1234 5678",
         "下加光正一点五零，温度正五度，三加一点五，加八六一零一二三四五六七八"},
        // A match's minute with its mark, with added time or not, before the event.
        {"45+2'进球，89'进球，3'05\"", "四十五加两分钟进球，八十九分钟进球，三分五秒"},
        // A screen's size in inches by its mark; a time's or an angle's seconds stay.
        {"6.7″ 120Hz，屏幕6.1\"，9.58″，37°33′58″",
         "六点七英寸一百二十赫兹，屏幕六点一英寸，九点五八秒，三十七度三十三分五十八秒"},
        {"DOI 10.1000/182，doi:10.1038/nphys1170。",
         "DOI 一零点一零零零斜杠一八二，doi:一零点一零三八斜杠 nphys 一一七零。"},
        {"PM2.5为40 µg/m³", "PM二点五为四十微克每立方米"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsTravelMediaAndGameTexts) {
    const std::pair<const char *, const char *> cases[] = {
        // Minutes after hours, a match-up and round the clock.
        {"行程约2h 15m，飞行1h30m。", "行程约两小时十五分钟，飞行一小时三十分钟。"},
        {"1v1和5v5对战，电压5V。", "一v一和五v五对战，电压五伏特。"},
        {"24/7客服，3/4的人", "二十四七客服，四分之三的人"},
        // A rating with a decimal, and an episode code that holds no money.
        {"评分4.5/5，打分8/10", "评分五分之四点五，打分十分之八"},
        {"绩点3.7/4.0，评分4.5/5.0", "绩点四点零分之三点七，评分五点零分之四点五"},
        {"评价★★★★☆，差评★★☆☆☆", "评价四星，差评两星"},
        {"《权力的游戏》S01E05，S2E5，S2 E5，TOP10榜单",
         "《权力的游戏》第一季第五集，第二季第五集，S二 E五，TOP十榜单"},
        // No amount or clock time starts inside a number; nights and episodes count with 两.
        {"评分9.5分，A股3000点", "评分九点五分，A股三千点"},
        {"3天2晚，看了2集", "三天两晚，看了两集"},
        // A plus after no sum.
        {"18+内容，1000+人", "十八加内容，一千多人"},
        {"下载量10 000+，用户1,000+人", "下载量一万加，用户一千多人"},
        // Chapter and verse, no clock time or score.
        {"约翰福音 3:16说", "约翰福音三章十六节说"},
        {"马太福音5:3-12，詩篇 23:1", "马太福音五章三到十二节，詩篇二十三篇一节"},
        {"他在3:16到达，比分3:1", "他在三点十六分到达，比分三比一"},
        // After 比分 a pair that looks like a clock time is a score.
        {"比分21:19，21:19出发", "比分二十一比十九，二十一点十九分出发"},
        // A price per night or person, and an aircraft's number digit by digit.
        {"房价¥580/晚，580元/晚，30美元/人", "房价五百八十圆每晚，五百八十元每晚，三十美元每人"},
        {"日息0.05%/天，年化3%/年", "日息百分之零点零五每天，年化百分之三每年"},
        // A unit price per weight, piece or area, with or without a decimal.
        {"猪肉9.9元/斤，苹果12元/kg，T恤29.9元/件", "猪肉九点九元每斤，苹果十二元每千克，T恤二十九点九元每件"},
        {"牛肉面18元/碗，奶茶15元/杯", "牛肉面十八元每碗，奶茶十五元每杯"},
        {"单价5.2万元/㎡，面积85㎡，扭矩250N·m", "单价五点二万元每平方米，面积八十五平方米，扭矩二百五十牛米"},
        {"综合油耗5.5L/100km", "综合油耗五点五升每百公里"},
        {"油耗6.5 L/100 km，电耗16.5 kWh/100 km。", "油耗六点五升每百公里，电耗十六点五千瓦时每百公里。"},
        // A pace in primes is minutes and seconds; a prime alone stays.
        {"配速5'20\"，最快5′05″，他说'5'", "配速五分二十秒，最快五分五秒，他说'五'"},
        {"配速5'30\"/km，平均5'45\"/公里", "配速五分三十秒每公里，平均五分四十五秒每公里"},
        {"配速5:30/km，配速 4:05 min/km", "配速每公里五分三十秒，配速每公里四分五秒"},
        // A race's time or gap after its word is no clock time.
        {"用时4:32:15夺冠，成绩2:05:37，落后+0:42，10:30开始",
         "用时四小时三十二分十五秒夺冠，成绩两小时五分三十七秒，落后四十二秒，十点三十分开始"},
        {"第3首时长4:32，10:30开播", "第三首时长四分三十二秒，十点三十分开播"},
        // One digit of hours with tenths, after 以 or a split's 公里处, or before a word of finishing is a time
        // taken, as a gap after 差距 is; alone it stays a clock time.
        {"以2:08:35完赛，亚军1:02:03.4，21.1公里处1:03:12，差距+0:45，3:30:15",
         "以两小时八分三十五秒完赛，亚军一小时两分三秒四，二十一点一公里处一小时三分十二秒，差距四十五秒，"
         "三点三十分十五秒"},
        // After 马拉松 too, glued or apart.
        {"马拉松 2:05:37，全程马拉松2:05:37，今天 2:05:37",
         "马拉松两小时五分三十七秒，全程马拉松两小时五分三十七秒，今天两点五分三十七秒"},
        {"第90'绝杀，第45+2′进球", "第九十分钟绝杀，第四十五加两分钟进球"},
        {"下半场45'进球，上半场12'扳平", "下半场四十五分钟进球，上半场十二分钟扳平"},
        // A height in feet and inches; a pace stays minutes and seconds.
        {"身高5'11\"，配速5'11\"/km", "身高五英尺十一英寸，配速五分十一秒每公里"},
        {"电影《300》片长117'，时长：142’。", "电影《三百》片长一百一十七分钟，时长：一百四十二分钟。"},
        {"NPK 10-10-10，K/D/A 12/3/7。", "NPK 十、十、十，K/D/A 十二、三、七。"},
        {"温度为300 K，液氮77 K，4 K电视，3 K元", "温度为三百开尔文，液氮七十七开尔文，四 K电视，三 K元"},
        {"气温-3~+5℃，电价0.6283元/千瓦时，3室1厅，4/9层。",
         "气温负三到正五摄氏度，电价零点六二八三元每千瓦时，三室一厅，九层中的第四层。"},
        // After a distance or a verb of racing, minutes and seconds of a split; a score elsewhere.
        {"10公里29:58，10 km 29:58，跑出29:58，比分29:27",
         "十公里二十九分五十八秒，十千米二十九分五十八秒，跑出二十九分五十八秒，比分二十九比二十七"},
        {"波音747和空客A320", "波音七四七和空客A三二零"},
        // A sharp or flat note before a key; elsewhere the mark stays.
        {"C#小调和B♭大调，C#语言", "升C小调和降B大调，C#语言"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsMapsSkiesAndSeriesTexts) {
    const std::pair<const char *, const char *> cases[] = {
        // Degrees, minutes and seconds of a coordinate; grouped thousands before a unit after a blank.
        {"北纬39°54′27″，东经116°23′", "北纬三十九度五十四分二十七秒，东经一百一十六度二十三分"},
        // A side letter after the angle is said before it, once.
        {"位于45° N，35°41′22″N", "位于北纬四十五度，北纬三十五度四十一分二十二秒"},
        {"震中位于37.5°N，101.2°E", "震中位于北纬三十七点五度，东经一百零一点二度"},
        {"坐标37,5° N，127,03°E", "坐标北纬三十七点五度，东经一百二十七点零三度"},
        {"东经127,03°，北纬37,5°", "东经一百二十七点零三度，北纬三十七点五度"},
        {"每m²售价5元，每kg 3元", "每平方米售价五元，每千克三元"},
        {"北纬45° N，东经116°23′E，12°05′S", "北纬四十五度，东经一百一十六度二十三分，南纬十二度五分"},
        {"珠峰海拔8,849 m，面积357,022 km²", "珠峰海拔八千八百四十九米，面积三十五万七千零二十二平方千米"},
        {"人口密度240人/km²，有5人", "人口密度二百四十人每平方千米，有五人"},
        // A scale is a ratio, its grouped thousands read whole.
        {"比例尺1:50,000，1:25,000地图", "比例尺一比五万，一比两万五千地图"},
        {"比例尺1:100 000，1:25 000地图", "比例尺一比十万，一比两万五千地图"},
        // 号 after a name numbers one in a series; after a word of time it is a day.
        {"阿波罗11号和嫦娥5号", "阿波罗十一号和嫦娥五号"},
        // Two digits before 年 count years after a word of amount or before one of span; else a year.
        {"结婚25年，已有30年历史，20年前", "结婚二十五年，已有三十年历史，二十年前"},
        {"贷款期限30年，为期20年，回收期10年", "贷款期限三十年，为期二十年，回收期十年"},
        {"98年的夏天", "九八年的夏天"},
        // A range of prices before a word of money; a falling pair stays.
        {"票价280-880元，门票45–89欧元，5-3元", "票价二百八十到八百八十元，门票四十五到八十九欧元，五-三元"},
        {"今天11号", "今天十一号"},
        // A runway's left is no litre; a time zone's minus sign.
        {"从跑道36L起飞，油箱50L", "从跑道三十六L起飞，油箱五十升"},
        {"UTC−5和GMT−3", "UTC减五和GMT减三"},
        // A tyre's width and profile digit by digit, and a quarter before its year.
        {"205/55R16轮胎", "二零五五五R十六轮胎"},
        {"205/55R16 91V轮胎，225/45ZR17 94W，电池12V",
         "二零五五五R十六九十一V轮胎，二二五四五ZR十七九十四W，电池十二伏特"},
        {"Q1/2026营收，FAQ1/2", "二零二六年第一季度营收，FAQ二分之一"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsLaboratoryPhysicsLabelsAndLotteryTexts) {
    const std::pair<const char *, const char *> cases[] = {
        // Units of the laboratory and of physics; mmol is no millimetre.
        {"5mmol/L，101.3kPa即1 atm，加入50µL", "五毫摩尔每升，一百零一点三千帕即一标准大气压，加入五十微升"},
        {"肌酐80μmol/L，尿酸420µmol/L", "肌酐八十微摩尔每升，尿酸四百二十微摩尔每升"},
        {"面粉1/2 kg，牛奶3/4L", "面粉二分之一千克，牛奶四分之三升"},
        {"报名时间2024/07/01—2024/07/15", "报名时间二零二四年七月一日到二零二四年七月十五日"},
        {"准考证号：2024010123，考号2024001", "准考证号：二零二四零一零一二三，考号二零二四零零一"},
        {"4.7kΩ电阻，100µF电容，10N的力，5J的能量，1eV",
         "四点七千欧电阻，一百微法电容，十牛顿的力，五焦耳的能量，一电子伏特"},
        // A decimal before a power of ten is read whole.
        {"6.022×10²³，1.6×10⁻¹⁹", "六点零二二乘十的二十三次方，一点六乘十的负十九次方"},
        // A number in e-notation, beside words or alone.
        {"常数为6.02e23个，误差1e-3。", "常数为六点零二乘以十的二十三次方个，误差一乘以十的负三次方。"},
        {"1.5E+03", "一点五乘以十的三次方"},
        {"30x40厘米", "三十乘四十厘米"},
        // A year and its month on a label; a date and a season stay.
        {"有效期至2027/08，2027/12/29，2023/24财年",
         "有效期至二零二七年八月，二零二七年十二月二十九日，二零二三到二四财年"},
        // A denominator in groups of thousands.
        {"中奖概率为1/13,983,816", "中奖概率为一千三百九十八万三千八百一十六分之一"},
        // A price per kilometre or hour.
        {"每次0.3元/公里，50元/小时", "每次零点三元每公里，五十元每小时"},
        // A range of hours.
        {"供应时间12–15点，欢乐时光17-19点", "供应时间十二到十五点，欢乐时光十七到十九点"},
        // A ratio of a dilution is no clock time.
        {"按1:10稀释，1:20兑水，1:10出发", "按一比十稀释，一比二十兑水，一点十分出发"},
        // A lot number digit by digit.
        {"批号12345，生产批号：20240115", "批号一二三四五，生产批号：二零二四零一一五"},
        // A minus sign before an amount is a loss; between numbers it stays.
        {"亏损−200元，-¥200，合计：-200元，3−1", "亏损负二百元，负二百圆，合计：负二百元，三−一"},
        // A minus sign between numbers apart, or before the last number of an equation, subtracts.
        {"5 − 3，10 − 3 = 7，10 - 3 = 7", "五减三，十减三等于七，十减三等于七"},
        {"10 – 3 = 7，10–3=7，10–3 = 7", "十减三等于七，十减三等于七，十减三等于七"},
        // One star before a rating; a row of them counts.
        {"评分★4.5，★★★★☆", "评分星四点五，四星"},
        {"评分4.7★，4.5 ★", "评分四点七星，四点五星"},
        // Infinity, a factorial and an absolute value; an exclamation stays.
        {"x→∞，5!=120，|x|", "x→无穷大，五的阶乘等于一百二十，x的绝对值"},
        {"还剩5!", "还剩五!"},
        {"3! + 4! = 30，120 = 5!", "三的阶乘加四的阶乘等于三十，一百二十等于五的阶乘"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsSentencesOfNewsRecipesAndTimetables) {
    const std::pair<const char *, const char *> cases[] = {
        {"会议将于2024年3月15日下午3点30分在北京举行。", "会议将于二零二四年三月十五日下午三点三十分在北京举行。"},
        {"今天最高气温35℃，最低气温22℃，降水概率60%。",
         "今天最高气温三十五摄氏度，最低气温二十二摄氏度，降水概率百分之六十。"},
        {"该商品售价1,299元，优惠后仅需999元。", "该商品售价一千二百九十九元，优惠后仅需九百九十九元。"},
        {"第三季度营收同比增长12.5%，达到4500亿元。", "第三季度营收同比增长百分之十二点五，达到四千五百亿元。"},
        {"中国队以3:1战胜对手，晋级八强。", "中国队以三比一战胜对手，晋级八强。"},
        {"客服电话：400-123-4567，工作时间9:00-18:00。", "客服电话：四零零一二三四五六七，工作时间九点到十八点。"},
        {"地址：北京市海淀区中关村大街27号。", "地址：北京市海淀区中关村大街二十七号。"},
        {"取面粉200克、鸡蛋2个、牛奶150毫升，烤箱预热至180℃，烤25分钟。",
         "取面粉二百克、鸡蛋两个、牛奶一百五十毫升，烤箱预热至一百八十摄氏度，烤二十五分钟。"},
        {"G101次列车8:00从北京南站出发，12:30到达上海虹桥站。",
         "G一零一次列车八点从北京南站出发，十二点三十分到达上海虹桥站。"},
        {"20世纪80年代以来，城市人口增加了约3亿人。", "二十世纪八十年代以来，城市人口增加了约三亿人。"},
        {"2023年全国GDP约为126万亿元，比上年增长5.2%。",
         "二零二三年全国GDP约为一百二十六万亿元，比上年增长百分之五点二。"},
        {"他以9.58秒的成绩打破了100米世界纪录。", "他以九点五八秒的成绩打破了一百米世界纪录。"},
        {"第15届全运会将于11月9日开幕。", "第十五届全运会将于十一月九日开幕。"},
        {"全程约1.5公里，步行需要20分钟左右。", "全程约一点五公里，步行需要二十分钟左右。"},
        {"每人限购2件，活动截止到12月31日。", "每人限购两件，活动截止到十二月三十一日。"},
        {"明天夜间气温将降至-5℃。", "明天夜间气温将降至负五摄氏度。"},
        {"上证指数收于3,056.78点，上涨1.2%。", "上证指数收于三千零五十六点七八点，上涨百分之一点二。"},
        {"报名时间为2024年5月1日至5月31日。", "报名时间为二零二四年五月一日至五月三十一日。"},
        {"本次考试共有1,200名考生参加，及格率为85%。", "本次考试共有一千二百名考生参加，及格率为百分之八十五。"},
        {"上证指数收盘报3,050.12点，上涨1.25%。", "上证指数收盘报三千零五十点一二点，上涨百分之一点二五。"},
        {"本次活动时间为3月1日至3月15日。", "本次活动时间为三月一日至三月十五日。"},
        {"会议定于2024年5月20日上午9:30召开。", "会议定于二零二四年五月二十日上午九点三十分召开。"},
        {"该市常住人口约1,200万人，票价为每张120元。", "该市常住人口约一千二百万人，票价为每张一百二十元。"},
        {"2024年3月15日（星期五）下午3点举行发布会。", "二零二四年三月十五日（星期五）下午三点举行发布会。"},
        {"猪肉500克，酱油2勺，盐适量。", "猪肉五百克，酱油两勺，盐适量。"},
        {"比分3-0，主队获胜。", "比分三比零，主队获胜。"},
        {"第2届亚洲运动会于1951年举行。", "第二届亚洲运动会于一九五一年举行。"},
        {"咨询电话：010-12345678", "咨询电话：零一零一二三四五六七八"},
        {"他在100米比赛中获得第1名。", "他在一百米比赛中获得第一名。"},
        {"营业时间：9:00-21:00", "营业时间：九点到二十一点"},
        {"从北京到上海约1,300公里，会议将于14:05开始。", "从北京到上海约一千三百公里，会议将于十四点五分开始。"},
        {"PM2.5浓度为35微克/立方米，含糖量5克/升。", "PM二点五浓度为三十五微克每立方米，含糖量五克每升。"},
        {"湖人队以112:108击败勇士队。", "湖人队以一百一十二比一百零八击败勇士队。"},
        {"玫瑰价格上涨30%-50%。", "玫瑰价格上涨百分之三十到百分之五十。"},
        // The arrow of a route between two places; a route of several stops stays.
        {"北京→上海 G1次 7:00发车", "北京到上海 G一次七点发车"},
        {"北京→南京→上海，1→2", "北京→南京→上海，一→二"},
        {"营业时间为上午10点至晚上9点30分。", "营业时间为上午十点至晚上九点三十分。"},
        {"鸡蛋3个，牛奶200ml，黄油1大勺。", "鸡蛋三个，牛奶二百毫升，黄油一大勺。"},
        {"哈尔滨最低气温-25.5℃。", "哈尔滨最低气温负二十五点五摄氏度。"},
        {"第105届广交会将于4月15日开幕。", "第一百零五届广交会将于四月十五日开幕。"},
        {"全国人口约14.1亿人。", "全国人口约十四点一亿人。"},
        {"会议室在3楼301室。", "会议室在三楼三零一室。"},
        {"停车场在B1F，餐厅在B2F。", "停车场在地下一层，餐厅在地下二层。"},
        {"苹果每斤¥5.8元，¥1,299元，合计￥45", "苹果每斤五点八元，一千二百九十九元，合计四十五人民币"},
        {"温度在-3℃~5℃之间，白天20℃-25℃。", "温度在负三摄氏度到五摄氏度之间，白天二十摄氏度到二十五摄氏度。"},
        {"空腹血糖5.6mmol/L（参考范围3.9~6.1），气温20～25",
         "空腹血糖五点六毫摩尔每升（参考范围三点九到六点一），气温二十到二十五"},
        {"全年平均气温15.8℃，年降水量1,200毫米。", "全年平均气温十五点八摄氏度，年降水量一千二百毫米。"},
        {"本次航班CA1234预计于14:50抵达。", "本次航班CA一二三四预计于十四点五十分抵达。"},
        {"人民币对美元汇率中间价为7.1234。", "人民币对美元汇率中间价为七点一二三四。"},
        {"湖人112-108险胜勇士。", "湖人一百一十二比一百零八险胜勇士。"},
        {"气温比常年偏高2-3℃。", "气温比常年偏高二到三摄氏度。"},
        {"1949年10月1日，中华人民共和国成立。", "一九四九年十月一日，中华人民共和国成立。"},
        {"一年期贷款利率为3.45%。", "一年期贷款利率为百分之三点四五。"},
        {"上证指数收于3,052.17点，涨0.85%。", "上证指数收于三千零五十二点一七点，涨百分之零点八五。"},
        {"本场比赛，北京国安以2:1战胜上海申花。", "本场比赛，北京国安以二比一战胜上海申花。"},
        {"取面粉200克、白糖30克，烤箱预热至180℃。", "取面粉二百克、白糖三十克，烤箱预热至一百八十摄氏度。"},
        {"票价：成人¥50.00，儿童¥25.00。", "票价：成人五十圆，儿童二十五圆。"},
        {"截至6月30日，累计接种3.2亿剂次。", "截至六月三十日，累计接种三点二亿剂次。"},
        {"会议定于2024年3月15日下午3点30分开始。", "会议定于二零二四年三月十五日下午三点三十分开始。"},
        {"本店特价：苹果每斤5.8元，香蕉每斤3.50元。", "本店特价：苹果每斤五点八元，香蕉每斤三点五元。"},
        {"G1次列车8:00从北京南站出发，12:28到达上海虹桥站。",
         "G一次列车八点从北京南站出发，十二点二十八分到达上海虹桥站。"},
        {"加入白糖2勺、盐1/2茶匙，搅拌均匀。", "加入白糖两勺、盐二分之一茶匙，搅拌均匀。"},
        {"第三季度营收同比增长12.5%，达到3.2万亿元。", "第三季度营收同比增长百分之十二点五，达到三点二万亿元。"},
        {"她在100米比赛中获得第3名。", "她在一百米比赛中获得第三名。"},
        {"特斯拉股价下跌了3.2%，收于每股248.50美元。", "特斯拉股价下跌了百分之三点二，收于每股二百四十八点五美元。"},
        {"门票价格：成人80元/人，儿童40元/人。", "门票价格：成人八十元每人，儿童四十元每人。"},
        {"市区限速60km/h。", "市区限速六十千米每小时。"},
        {"本周气温下降8~10℃。", "本周气温下降八到十摄氏度。"},
        {"他跑出了9秒83的成绩。", "他跑出了九秒八十三的成绩。"},
        // A forecast, a timetable, a menu, a leaflet, a match and a notice.
        {"明天北京最高气温32℃，最低气温22℃，降水概率40%。",
         "明天北京最高气温三十二摄氏度，最低气温二十二摄氏度，降水概率百分之四十。"},
        {"G101次列车7:00从北京南站发车，12:38到达上海虹桥站。",
         "G一零一次列车七点从北京南站发车，十二点三十八分到达上海虹桥站。"},
        {"红烧肉每份38元，米饭2元/碗。", "红烧肉每份三十八元，米饭二元每碗。"},
        {"每日3次，每次2片，饭后服用。", "每日三次，每次两片，饭后服用。"},
        {"会议定于2025年3月15日（星期六）下午2:30在3楼会议室召开。",
         "会议定于二零二五年三月十五日（星期六）下午两点三十分在三楼会议室召开。"},
        {"中国队以3比1战胜日本队，取得两连胜。", "中国队以三比一战胜日本队，取得两连胜。"},
        {"今年一季度GDP同比增长5.3%。", "今年一季度GDP同比增长百分之五点三。"},
        {"咨询电话：010-12345678", "咨询电话：零一零一二三四五六七八"},
        {"地址：北京市朝阳区建国路88号", "地址：北京市朝阳区建国路八十八号"},
        {"准备面粉200克、白糖50克、牛奶150毫升。", "准备面粉二百克、白糖五十克、牛奶一百五十毫升。"},
        {"烤箱预热至180℃，烤25分钟。", "烤箱预热至一百八十摄氏度，烤二十五分钟。"},
        {"20世纪90年代，深圳发展迅速。", "二十世纪九十年代，深圳发展迅速。"},
        {"第一节 8:00-8:45 语文", "第一节八点到八点四十五分语文"},
        {"他以2小时06分30秒的成绩夺冠。", "他以两小时六分三十秒的成绩夺冠。"},
        {"该房面积89平方米，总价约320万元。", "该房面积八十九平方米，总价约三百二十万元。"},
        {"全国人口约14.1亿。", "全国人口约十四点一亿。"},
        {"第3名的成绩是85.5分。", "第三名的成绩是八十五点五分。"},
        {"本次活动共有1,200余人参加。", "本次活动共有一千二百余人参加。"},
        // Opening hours, a dose, an exchange rate with the currency's name after 元, a score and a notice.
        {"营业时间：周一至周五9:00-18:00", "营业时间：周一至周五九点到十八点"},
        {"报名截止日期为2025年6月30日17:00。", "报名截止日期为二零二五年六月三十日十七点。"},
        {"体温超过38.5℃时服用，每次1袋。", "体温超过三十八点五摄氏度时服用，每次一袋。"},
        {"1美元兑换7.25元人民币。", "一美元兑换七点二五元人民币。"},
        {"中国女排3:2逆转取胜。", "中国女排三比二逆转取胜。"},
        {"身高175cm，体重65kg。", "身高一百七十五厘米，体重六十五千克。"},
        {"第2届进博会于11月5日开幕。", "第二届进博会于十一月五日开幕。"},
        {"全程约1,300公里，用时4小时30分。", "全程约一千三百公里，用时四小时三十分。"},
        {"北京时间2024年8月11日晚，第33届奥运会闭幕。", "北京时间二零二四年八月十一日晚，第三十三届奥运会闭幕。"},
        {"共计发放补贴2.5万元。", "共计发放补贴二点五万元。"},
        {"他出生于1985年5月。", "他出生于一九八五年五月。"},
        {"本店满100减20。", "本店满一百减二十。"},
        {"气温-5℃~3℃，北风3-4级。", "气温负五摄氏度到三摄氏度，北风三到四级。"},
        {"门票80元/人，儿童半价。", "门票八十元每人，儿童半价。"},
        {"18世纪中叶", "十八世纪中叶"},
        // A deadline, an index, a dose, a school, a season and a fraction.
        {"请于3月5号上午10点前提交材料。", "请于三月五号上午十点前提交材料。"},
        {"联系电话：138-1234-5678", "联系电话：一三八一二三四五六七八"},
        {"本周末气温将下降8-10℃。", "本周末气温将下降八到十摄氏度。"},
        {"上证指数收于3,245.67点，上涨1.2%。", "上证指数收于三千二百四十五点六七点，上涨百分之一点二。"},
        {"第19届亚运会在杭州举行。", "第十九届亚运会在杭州举行。"},
        {"全年GDP达到126万亿元。", "全年GDP达到一百二十六万亿元。"},
        {"该药每日2次，每次10ml。", "该药每日两次，每次十毫升。"},
        {"本店营业时间为早8点至晚10点。", "本店营业时间为早八点至晚十点。"},
        {"高铁票价为553元。", "高铁票价为五百五十三元。"},
        {"学校共有学生2,568名，教师156名。", "学校共有学生两千五百六十八名，教师一百五十六名。"},
        {"这部电影票房突破50亿。", "这部电影票房突破五十亿。"},
        {"他今年35岁，身高1.80米。", "他今年三十五岁，身高一点八零米。"},
        {"2023-2024赛季", "二零二三年到二零二四年赛季"},
        {"比赛将于19:35开始。", "比赛将于十九点三十五分开始。"},
        {"1/3的学生选择了文科。", "三分之一的学生选择了文科。"},
        // A school notice, a menu, a bank letter, a train timetable and a product label.
        {"第二学期于2025年9月1日上午8:00开学。", "第二学期于二零二五年九月一日上午八点开学。"},
        {"学费每学期3500元。", "学费每学期三千五百元。"},
        {"宫保鸡丁28元，米饭2元/碗。", "宫保鸡丁二十八元，米饭二元每碗。"},
        {"您的账户余额为12,345.67元。", "您的账户余额为一万两千三百四十五点六七元。"},
        {"一年期存款利率为1.5%。", "一年期存款利率为百分之一点五。"},
        {"G101次列车7:00从北京南站出发，12:36到达上海虹桥站。",
         "G一零一次列车七点从北京南站出发，十二点三十六分到达上海虹桥站。"},
        {"全程1318公里，运行约5小时36分。", "全程一千三百一十八公里，运行约五小时三十六分。"},
        {"净含量：500g", "净含量：五百克"},
        {"保质期：12个月", "保质期：十二个月"},
        {"请在25℃以下保存。", "请在二十五摄氏度以下保存。"},
        {"三年级二班共有45名学生。", "三年级二班共有四十五名学生。"},
        {"咨询电话：010-12345678", "咨询电话：零一零一二三四五六七八"},
        {"中国队以3:1获胜。", "中国队以三比一获胜。"},
        {"21世纪初，约1500人参加。", "二十一世纪初，约一千五百人参加。"},
        // A flight's number after its airline's letters is said digit by digit, with a blank too.
        {"航班 CA 1234，登机口 B12，座位 14C", "航班 CA 一二三四，登机口 B十二，座位十四C"},
        // A reference range in brackets reads 到; a plus before a decimal height is 正.
        {"血红蛋白 135 g/L（115–150），CRP < 0.5 mg/L",
         "血红蛋白一百三十五克每升（一百一十五到一百五十），CRP 小于零点五毫克每升"},
        {"高潮 +3.4m，低潮 -0.5m", "高潮正三点四米，低潮负零点五米"},
        {"运单号 SF1234567890123，邮编 100871，配送时间 10:00–14:00",
         "运单号 SF一二三四五六七八九零一二三，邮编一零零八七一，配送时间十点到十四点"},
        {"三室一厅，建筑面积 89㎡，3/18层", "三室一厅，建筑面积八十九平方米，十八层中的第三层"},
        // A capital after a seat's number is its letter, no ampere.
        // A side letter before the angle leads it; the one after the angle is the next one's.
        {"坐标 N 39°54′ E 116°23′", "坐标北纬三十九度五十四分东经一百一十六度二十三分"},
        {"坐标 E 116° 23′，N 39° 54′", "坐标东经一百一十六度二十三分，北纬三十九度五十四分"},
        // A race's time and a track's length after their word and a blank are no clock time; a goal
        // difference's plus is said.
        {"成绩 2:03:45，时长 4:35，净胜球+12", "成绩两小时三分四十五秒，时长四分三十五秒，净胜球正十二"},
        {"中国队2:1（1:0）获胜。", "中国队二比一（一比零）获胜。"},
        {"一次5ml，有效期至2028.05，保质期至2027.12.31",
         "一次五毫升，有效期至二零二八年五月，保质期至二零二七年十二月三十一日"},
        // A plate's digits are a code, one by one.
        {"车牌号 京A·12345，粤B·D12345", "车牌号京A一二三四五，粤BD一二三四五"},
        // A mark out of a top after a score's word is a score, no fraction.
        {"他的分数是650/750。", "他的分数是六百五十分，满分七百五十分。"},
        {"得分：4.5/5分，3/4拍", "得分：四点五分，满分五分，四分之三拍"},
        {"他考了94/100分。数学88/120分，等1/2分钟",
         "他考了九十四分，满分一百分。数学八十八分，满分一百二十分，等一/两分钟"},
        {"座位 32A，座位：12B，电流 5A", "座位三十二A，座位：十二B，电流五安"},
        {"Na⁺离子和Cl⁻离子。", "Na正离子和Cl负离子。"},
        {"硫酸根离子SO₄²⁻的浓度。", "硫酸根离子SO四二价负离子的浓度。"},
        {"溶液中含有Fe³⁺。", "溶液中含有Fe三价正离子。"},
        {"气体常数为8.314 J mol⁻¹ K⁻¹。", "气体常数为八点三一四焦耳每摩尔每开尔文。"},
        {"220V/50Hz电源。", "二百二十伏特/五十赫兹电源。"},
        {"半程马拉松用时1:45:30，平均配速5:12/km。", "半程马拉松用时一小时四十五分三十秒，平均配速每公里五分十二秒。"},
        {"应答机 7700", "应答机七七零零"},
        // A year set apart from its 年 is still a year, with 年 said once.
        {"三十年战争（1618–1648 年），2020 年", "三十年战争（一六一八到一六四八年），二零二零年"},
        {"北纬 39°54′N，东经 116°23′E", "北纬三十九度五十四分，东经一百一十六度二十三分"},
        {"Build 22631.4602 已安装。", "Build 两万两千六百三十一点四千六百零二已安装。"},
        {"复合肥 NPK 12-12-17", "复合肥 NPK 十二、十二、十七"},
        {"拨打*100#查询话费余额。", "拨打星号一零零井号查询话费余额。"},
        {"面粉250克，盐½茶匙，油2-3汤匙。", "面粉二百五十克，盐二分之一茶匙，油二到三汤匙。"},
        {"保单号12-3456789-0", "保单号一二三四五六七八九零"},
        {"搭载RTX 4070 Ti显卡", "搭载RTX 四零七零 Ti显卡"},
        {"比例尺1:100，布面油画，73×92厘米", "比例尺一比一百，布面油画，七十三乘九十二厘米"},
        {"电价0.56元/度，入住时间15:00以后", "电价零点五六元每度，入住时间十五点以后"},
        {"预订号：A12B34，订单号 K7X25Q", "预订号：A一二B三四，订单号 K七X二五Q"},
        {"HP 1,250/2,000，MP 30/45", "HP 两千分之一千二百五十，MP 四十五分之三十"},
        {"1. e4 e5 2. Nf3 Nc6 3. Bb5 a6", "一、e 四，e 五，二、马 f 三，马 c 六，三、象 b 五，a 六"},
        {"12... Qxd5+ 13. O-O-O Rxd1#", "十二、后吃 d 五将军，十三、长易位，车吃 d 一将死"},
        {"已知 a : b = 2 : 3", "已知 a比b 等于二比三"},
        {"门票 120元，18:30入场", "门票一百二十元，十八点三十分入场"},
        {"∠ABC = 90°", "角 A B C 等于九十度"},
        {"哥林多前书13:4-7", "哥林多前书十三章四到七节"},
        {"印度为UTC+05:30，纽芬兰为UTC−03:30", "印度为UTC加五小时三十分，纽芬兰为UTC减三小时三十分"},
        {"请拨打+86 10 1234 5678。", "请拨打加八六一零一二三四五六七八。"},
        {"已知f(x) = 2x + 1，求f(3)。", "已知f x 等于二x 加一，求f 三。"},
        {"球镜-2.25，柱镜-0.50，轴位180°", "球镜负二点二五，柱镜负零点五零，轴位一百八十度"},
        {"单圈1:23.456", "单圈一分二十三秒四五六"},
        {"拨打0044 20 7946 0958", "拨打零零四四二零七九四六零九五八"},
        {"平针编织：下针2针，上针2针", "平针编织：下针两针，上针两针"},
        {"领先2圈，第2圈", "领先两圈，第二圈"},
        {"脱水转速1400转/分", "脱水转速一千四百转每分"},
        {"0.25 ct钻石，防水10 ATM", "零点二五克拉钻石，防水十个大气压"},
        {"电池容量625 Wh，漏电保护30 mA", "电池容量六百二十五瓦时，漏电保护三十毫安"},
        {"防护等级IP44", "防护等级IP四四"},
        {"2欧元 2002 A", "二欧元两千零二 Ａ"},
        {"PAO 12M", "PAO 十二个月"},
        {"看了S01E03", "看了第一季第三集"},
        {"字号12 pt", "字号十二磅"},
        {"2×11速，飞轮11-32T，牙盘50/34T", "二乘十一速，飞轮十一到三十二T，牙盘五十、三十四T"},
        // A timestamp's date and time around its T, no cassette.
        {"记录 2026-03-14T08:15，飞轮11-32T。", "记录二零二六年三月十四日八点十五分，飞轮十一到三十二T。"},

        {"剩余时间1:25", "剩余时间一小时二十五分钟"},
        {"剩余时间 0:45，洗涤容量8 kg", "剩余时间四十五分钟，洗涤容量八千克"},
        {".308 Win. 子弹", "点三零八温彻斯特子弹"},
        {"猎枪用.308 Win.和.300 Win. Mag.子弹。", "猎枪用点三零八温彻斯特和点三零零温彻斯特马格南子弹。"},
        {"粉水比1:16。", "粉水比一比十六。"},
        {"画幅比2.39:1，10:30开场。", "画幅比二点三九比一，十点三十分开场。"},
        {"电阻10 kΩ，电容100 nF。", "电阻十千欧，电容一百纳法。"},
        {"总重40 t的卡车。", "总重四十吨的卡车。"},
        {"危险品编号UN 1203。", "危险品编号UN 一二零三。"},
        {"第17–24小节重复，第3–5节课。", "第十七到二十四小节重复，第三到五节课。"},
        {"接触网电压25 kV 50 Hz。", "接触网电压二十五千伏五十赫兹。"},
    };
    textnorm_test::check(cases, "zh");
}

TEST(ChineseNormalize, ReadsALongChainOfMeasures) {
    std::string text, spoken;
    for (int i = 0; i < 50; ++i) {
        text += "1kg";
        spoken += "一千克";
    }
    EXPECT_EQ(normalize(text, "zh"), spoken);
}

TEST(ChineseNormalize, ThreadsReadTheirOwnTexts) {
    // Each thread recalls its own dates and times between tagging and writing the tags.
    const std::pair<const char *, const char *> texts[] = {
        {"从2020年到2021年", "从二零二零年到二零二一年"},
        {"3:30 pm见", "三点三十分 pm见"},
        {"2024年12月31日", "二零二四年十二月三十一日"},
        {"差3点5分", "差三点五分"},
    };
    std::vector<std::string> failures(std::size(texts));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < std::size(texts); ++t) {
        threads.emplace_back([&, t] {
            const textnorm_test::Handle handle = textnorm_test::new_handle();
            for (int round = 0; round < 200; ++round) {
                // A new text every round, so that no result comes from a cache.
                const std::string text = std::string(texts[t].first) + std::string(round % 50, '!');
                const std::string spoken = std::string(texts[t].second) + std::string(round % 50, '!');
                if (normalize(handle.get(), text, "zh") != spoken) {
                    failures[t] = text;
                }
            }
        });
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    for (const std::string & failure : failures) {
        EXPECT_EQ(failure, "");
    }
}

TEST(ChineseNormalize, TextsWithoutAReadingStayAsWritten) {
    // A double quote can only be a mark whose value holds a quote, which no step speaks.
    for (const char * text : {"他说\"你好\"", ""}) {
        EXPECT_EQ(normalize(text, "zh"), text);
    }
    const std::string marks(3 * 100, '!');
    EXPECT_EQ(normalize(marks, "zh"), marks);
}

TEST(ChineseNormalize, ReadsMolarConcentrations) {
    // A molar concentration's M before a formula of elements; a million elsewhere.
    const std::pair<const char *, const char *> cases[] = {
        {"加入2 mM EDTA，0.1 M NaCl", "加入二毫摩尔每升 EDTA，零点一摩尔每升 NaCl"},
        {"2 M YouTube", "二 M YouTube"},
    };
    textnorm_test::check(cases, "zh");
}

}  // namespace
