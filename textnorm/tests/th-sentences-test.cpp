// Thai texts through the C interface: the worked readings of each class, grouped
// numbers, and texts that keep their written form. Thai tokens join with nothing between
// them, so the blanks between Thai words of the input are not spoken.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(ThSentences, Numbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"มี 21 คน", "มียี่สิบเอ็ดคน"},
        {"ราคา 101", "ราคาหนึ่งร้อยเอ็ด"},
        {"รหัส 007", "รหัสศูนย์ศูนย์เจ็ด"},
        {"อุณหภูมิ -5", "อุณหภูมิลบห้า"},
        {"เลข ๒๑", "เลขยี่สิบเอ็ด"},
        {"ค่า 3.14", "ค่าสามจุดหนึ่งสี่"},
        {"ครึ่ง 1/2", "ครึ่งเศษหนึ่งส่วนสอง"},
        {"ได้ 2½", "ได้สองเศษหนึ่งส่วนสอง"},
        {"ช่วง 10-20", "ช่วงสิบถึงยี่สิบ"},
        {"อัตรา 3:2", "อัตราสามต่อสอง"},
        // Shares of a hundred are a ratio, no minutes and seconds.
        {"โอกาส 50:50 สัดส่วน 60:40", "โอกาสห้าสิบต่อห้าสิบสัดส่วนหกสิบต่อสี่สิบ"},
        // A score: a colon before nil, and a dash where the second number is not above the first.
        {"ผลการแข่งขัน 3:0", "ผลการแข่งขันสามต่อศูนย์"},
        {"ไทยชนะเวียดนาม 2-1", "ไทยชนะเวียดนามสองต่อหนึ่ง"},
        {"เสมอ 1-1", "เสมอหนึ่งต่อหนึ่ง"},
        // A side of a score or a range may be nil; after แพ้ the lower first is the loser's score.
        {"สกอร์สุดท้าย 3-0", "สกอร์สุดท้ายสามต่อศูนย์"},
        {"เสมอ 0-0 ในบ้าน", "เสมอศูนย์ต่อศูนย์ในบ้าน"},
        {"แพ้ 0-2 และแพ้ 1-3", "แพ้ศูนย์ต่อสองและแพ้หนึ่งต่อสาม"},
        {"เด็กอายุ 0-2 ปี", "เด็กอายุศูนย์ถึงสองปี"},
        {"ยา 0-1-0", "ยาศูนย์-หนึ่ง-ศูนย์"},
        {"ปี 2020-2021", "ปีสองพันยี่สิบถึงสองพันยี่สิบเอ็ด"},
        {"อุณหภูมิ 25-35 องศา", "อุณหภูมิยี่สิบห้าถึงสามสิบห้าองศา"},
        {"the 21st", "theที่ยี่สิบเอ็ด"},
    };
    check(cases, "th");
}

// Grouped thousands read as the cardinal of their value.
TEST(ThSentences, GroupedThousands) {
    const std::pair<const char *, const char *> cases[] = {
        {"ผู้เข้าร่วม 1,200 คน", "ผู้เข้าร่วมหนึ่งพันสองร้อยคน"}, {"ยอด 12,345", "ยอดหนึ่งหมื่นสองพันสามร้อยสี่สิบห้า"},
        {"ประชากร 1,000,000", "ประชากรหนึ่งล้าน"},       {"ราคา ฿1,250", "ราคาหนึ่งพันสองร้อยห้าสิบบาท"},
        {"ระยะ 1,500 km", "ระยะหนึ่งพันห้าร้อยกิโลเมตร"},   {"ถ้า x ≠ 0", "ถ้าxไม่เท่ากับศูนย์"},
        // Thousands grouped by a space, a no-break, a narrow no-break or a thin space.
        {"เงินเดือน 35 000 บาท", "เงินเดือนสามหมื่นห้าพันบาท"},
        {"1\u00A0250\u00A0000 คน 3\u202F500 และ 12\u2009000", "หนึ่งล้านสองแสนห้าหมื่นคนสามพันห้าร้อยและหนึ่งหมื่นสองพัน"},
    };
    check(cases, "th");
}

TEST(ThSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"วันนี้ 2024-01-15", "วันนี้วันที่สิบห้า มกราคม สองพันยี่สิบสี่"},
        {"เมื่อ 15/01/2567", "เมื่อวันที่สิบห้า มกราคม สองพันห้าร้อยหกสิบเจ็ด"},
        {"เมื่อ 15.01.2567", "เมื่อวันที่สิบห้า มกราคม สองพันห้าร้อยหกสิบเจ็ด"},
        {"ปี พ.ศ. 2567", "ปีพุทธศักราชสองพันห้าร้อยหกสิบเจ็ด"},
        {"ปี ค.ศ.2024", "ปีคริสต์ศักราชสองพันยี่สิบสี่"},
        {"ยุค 1990s", "ยุคทศวรรษ หนึ่งพันเก้าร้อยเก้าสิบ"},
        {"ปี 500 BC", "ปีห้าร้อยปีก่อนคริสตกาล"},
        {"ช่วง 2010-2020", "ช่วงสองพันสิบถึงสองพันยี่สิบ"},
        {"วันที่ 5", "วันที่ห้า"},
        {"เกิด 12 มกราคม 2567", "เกิดวันที่สิบสอง มกราคม สองพันห้าร้อยหกสิบเจ็ด"},
        {"เกิด 12 มกราคม", "เกิดวันที่สิบสอง มกราคม"},
        {"เวลา 14:30", "เวลาสิบสี่นาฬิกาสามสิบนาที"},
        {"เวลา 9:00", "เวลาเก้านาฬิกา"},
        {"เวลา 00:05", "เวลาศูนย์นาฬิกาห้านาที"},
        {"เวลา 2:05 PM", "เวลาสิบสี่นาฬิกาห้านาที"},
        {"เวลา 9:15:30", "เวลาเก้านาฬิกาสิบห้านาทีสามสิบวินาที"},
        {"เวลา 10:00 UTC", "เวลาสิบนาฬิกา ยูทีซี"},
        {"เปิด 9:00-17:30", "เปิดเก้านาฬิกาถึงสิบเจ็ดนาฬิกาสามสิบนาที"},
    };
    check(cases, "th");
}

// Clock times with the Thai hour mark "น.": a full stop between hours and minutes is no decimal
// point, and the mark is read with the time; a range takes the mark of its second time.
TEST(ThSentences, ClockTimesWithHourMark) {
    const std::pair<const char *, const char *> cases[] = {
        {"เวลา 10.30 น.", "เวลาสิบนาฬิกาสามสิบนาที"},
        {"เวลา 08.00 น.", "เวลาแปดนาฬิกา"},
        {"เวลา 14.00น.", "เวลาสิบสี่นาฬิกา"},
        {"เวลา ๑๐.๓๐ น.", "เวลาสิบนาฬิกาสามสิบนาที"},
        {"เวลา 13:45 น.", "เวลาสิบสามนาฬิกาสี่สิบห้านาที"},
        {"ตั้งแต่ 8.00-16.30 น.", "ตั้งแต่แปดนาฬิกาถึงสิบหกนาฬิกาสามสิบนาที"},
        {"ตั้งแต่ 08.30 - 16.30 น. ทุกวัน", "ตั้งแต่แปดนาฬิกาสามสิบนาทีถึงสิบหกนาฬิกาสามสิบนาทีทุกวัน"},
        {"ค่า 10.30", "ค่าสิบจุดสามศูนย์"},
        // An hour alone before the mark; a number past the day's hours and the land deed น.ส. stay.
        {"เวลา 9 น. ถึง 17 น. ทุกวัน", "เวลาเก้านาฬิกาถึงสิบเจ็ดนาฬิกาทุกวัน"},
        {"เปิด 9–17 น.", "เปิดเก้านาฬิกาถึงสิบเจ็ดนาฬิกา"},
        {"เวลา 25 น., โฉนด 5 น.ส. 3", "เวลายี่สิบห้าน.,โฉนดห้าน.ส.สาม"},
    };
    check(cases, "th");
}

// A month abbreviation keeps its dot, so the year after it belongs to the date; a numeric date
// after the date word is read once, with the word.
TEST(ThSentences, DatesWithAbbreviationsAndDateWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"วันที่ 15 ม.ค. 2567", "วันที่สิบห้า มกราคม สองพันห้าร้อยหกสิบเจ็ด"},
        {"วันที่ 1 ก.พ. 67 เวลา 20.00 น.", "วันที่หนึ่ง กุมภาพันธ์ หกสิบเจ็ดเวลายี่สิบนาฬิกา"},
        {"ฉบับวันที่ 30 เม.ย. พ.ศ. 2567", "ฉบับวันที่สามสิบ เมษายน พุทธศักราชสองพันห้าร้อยหกสิบเจ็ด"},
        {"ของวันที่ 3 มี.ค. นี้", "ของวันที่สาม มีนาคมนี้"},
        {"วันที่ 12/03/2024", "วันที่สิบสอง มีนาคม สองพันยี่สิบสี่"},
        {"เมื่อวันที่ 12.03.2567 เวลา 09.00 น.", "เมื่อวันที่สิบสอง มีนาคม สองพันห้าร้อยหกสิบเจ็ดเวลาเก้านาฬิกา"},
        // After a weekday's "ที่" the day takes no second "วันที่".
        {"วันจันทร์ที่ 29 ธ.ค. 69", "วันจันทร์ที่ยี่สิบเก้า ธันวาคม หกสิบเก้า"},
        {"วันศุกร์ที่ 1/1/2569", "วันศุกร์ที่หนึ่ง มกราคม สองพันห้าร้อยหกสิบเก้า"},
        {"วันอังคารที่ 29 ธันวาคม", "วันอังคารที่ยี่สิบเก้า ธันวาคม"},
        {"ที่ 29 ธ.ค.", "ที่ยี่สิบเก้า ธันวาคม"},
        {"อันดับที่ 15 ของโลก", "อันดับที่สิบห้าของโลก"},
    };
    check(cases, "th");
}

// Two days joined by a dash before a month name are one date: from the first day to the second.
TEST(ThSentences, DayRangesBeforeMonth) {
    const std::pair<const char *, const char *> cases[] = {
        {"ระหว่าง 10-15 ม.ค. 2567", "ระหว่างวันที่สิบถึงสิบห้า มกราคม สองพันห้าร้อยหกสิบเจ็ด"},
        {"ระหว่าง 10-15 มกราคม 2567", "ระหว่างวันที่สิบถึงสิบห้า มกราคม สองพันห้าร้อยหกสิบเจ็ด"},
        {"ระหว่างวันที่ 10-15 ม.ค. 2567", "ระหว่างวันที่สิบถึงสิบห้า มกราคม สองพันห้าร้อยหกสิบเจ็ด"},
        {"ระหว่าง 10 - 15 มีนาคม", "ระหว่างวันที่สิบถึงสิบห้า มีนาคม"},
        {"วันที่ 1–3 ก.พ. นี้", "วันที่หนึ่งถึงสาม กุมภาพันธ์นี้"},
        // Without a month name the range stays a range of numbers.
        {"สถิติ 10-15 คน", "สถิติสิบถึงสิบห้าคน"},
    };
    check(cases, "th");
}

TEST(ThSentences, MoneyAndMeasures) {
    const std::pair<const char *, const char *> cases[] = {
        {"ราคา ฿250", "ราคาสองร้อยห้าสิบบาท"},
        {"ห้องพัก ฿1,200/คืน", "ห้องพักหนึ่งพันสองร้อยบาทต่อคืน"},
        {"€120/night", "หนึ่งร้อยยี่สิบยูโรต่อคืน"},
        {"ราคา 100 บาท", "ราคาหนึ่งร้อยบาท"},
        {"ราคา $5.50", "ราคาห้าดอลลาร์ห้าสิบเซนต์"},
        {"ราคา 5 USD", "ราคาห้าดอลลาร์สหรัฐ"},
        {"ราคา $20", "ราคายี่สิบดอลลาร์"},
        {"ราคา ฿0.50", "ราคาห้าสิบสตางค์"},
        {"ราคา $0.99", "ราคาศูนย์ดอลลาร์เก้าสิบเก้าเซนต์"},
        {"ราคา €0.99", "ราคาศูนย์ยูโรเก้าสิบเก้าเซนต์"},
        // One digit after the point is tenths of the unit.
        {"ราคา ฿1.5", "ราคาหนึ่งบาทห้าสิบสตางค์"},
        {"ราคา 0.5 บาท หรือ $1.5", "ราคาห้าสิบสตางค์หรือหนึ่งดอลลาร์ห้าสิบเซนต์"},
        {"ราคา US$5k", "ราคาห้าพันดอลลาร์"},
        {"ราคา $1.5m", "ราคาหนึ่งจุดห้าล้านดอลลาร์"},
        {"ราคา 75¢", "ราคาเจ็ดสิบห้าเซนต์"},
        {"ค่าตัว £30k", "ค่าตัวสามหมื่นปอนด์"},
        {"มูลค่า £2.5m", "มูลค่าสองจุดห้าล้านปอนด์"},
        // A price closed with ".-" is in baht, said once before a written บาท.
        {"ราคา 1,290.-", "ราคาหนึ่งพันสองร้อยเก้าสิบบาท"},
        {"ราคา 99.- เท่านั้น", "ราคาเก้าสิบเก้าบาทเท่านั้น"},
        {"ราคา 1,290.- บาท", "ราคาหนึ่งพันสองร้อยเก้าสิบบาท"},
        {"ราคา $5-$10", "ราคาห้าถึงสิบดอลลาร์"},
        // A scale word after an amount with its currency before it is spoken before the currency.
        {"มูลค่า $5 ล้าน", "มูลค่าห้าล้านดอลลาร์"},
        {"มูลค่า $1.5 ล้าน ในปีนี้", "มูลค่าหนึ่งจุดห้าล้านดอลลาร์ในปีนี้"},
        {"มูลค่า ฿5 ล้าน และ €3 ล้าน", "มูลค่าห้าล้านบาทและสามล้านยูโร"},
        {"มูลค่า $2 ล้านล้าน", "มูลค่าสองล้านล้านดอลลาร์"},
        {"มูลค่า US$ 200 ล้าน", "มูลค่าสองร้อยล้านดอลลาร์"},
        {"มูลค่า US$ 200", "มูลค่าสองร้อยดอลลาร์สหรัฐ"},
        // The currency written once for a range: no minus sign between the amounts.
        {"ราคา 10-20 บาท", "ราคาสิบถึงยี่สิบบาท"},
        {"ราคา 10 - 20 บาทต่อคน", "ราคาสิบถึงยี่สิบบาทต่อคน"},
        {"ราคา 1,500-2,000 ฿", "ราคาหนึ่งพันห้าร้อยถึงสองพันบาท"},
        {"ราคา ฿1,000-2,000", "ราคาหนึ่งพันถึงสองพันบาท"},
        {"ราคา $50-80", "ราคาห้าสิบถึงแปดสิบดอลลาร์"},
        {"ระยะ 5 km", "ระยะห้ากิโลเมตร"},
        {"หนัก 2.5kg", "หนักสองจุดห้ากิโลกรัม"},
        {"อุณหภูมิ -3 °C", "อุณหภูมิลบสามองศาเซลเซียส"},
        {"ราว ~5km", "ราวประมาณห้ากิโลเมตร"},
        {"ช่วง 5-10 km", "ช่วงห้าถึงสิบกิโลเมตร"},
        {"เพิ่ม 15%", "เพิ่มสิบห้าเปอร์เซ็นต์"},
        {"ระยะ 120 กม.", "ระยะหนึ่งร้อยยี่สิบกิโลเมตร"},
        {"ความเร็ว 120 กม./ชม.", "ความเร็วหนึ่งร้อยยี่สิบกิโลเมตรต่อชั่วโมง"},
        {"ความเร็ว 90 กม/ชม บนทางหลวง", "ความเร็วเก้าสิบกิโลเมตรต่อชั่วโมงบนทางหลวง"},
        {"ใช้เวลา 3 ชม. แล้ว", "ใช้เวลาสามชั่วโมงแล้ว"},
        // A mark after a percent sign stays apart from it.
        {"ลด 5%, แถม", "ลดห้าเปอร์เซ็นต์,แถม"},
        {"เพิ่มขึ้น 20%.", "เพิ่มขึ้นยี่สิบเปอร์เซ็นต์."},
        {"(20%)", "(ยี่สิบเปอร์เซ็นต์)"},
        // Energy and concentration.
        {"ใช้ไฟ 3 MWh", "ใช้ไฟสามเมกะวัตต์ชั่วโมง"},
        {"CO₂ 400 ppm ค่า 0.5 ppm", "CO สองสี่ร้อยส่วนในล้านส่วนค่าศูนย์จุดห้าส่วนในล้านส่วน"},
        // A dollar or a pound sign after an amount with a decimal.
        {"ราคา 1,234.56 $", "ราคาหนึ่งพันสองร้อยสามสิบสี่ดอลลาร์ห้าสิบหกเซนต์"},
        {"ราคา 12.50 USD ต่อชิ้น", "ราคาสิบสองดอลลาร์ห้าสิบเซนต์ต่อชิ้น"},
        {"ค่าตั๋ว 5.50 £", "ค่าตั๋วห้าปอนด์ห้าสิบเพนซ์"},
    };
    check(cases, "th");
}

// Comparison signs, a bare degree sign and a lone vulgar fraction are said.
TEST(ThSentences, SignsDegreesAndFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"อายุ ≥ 18 ปี", "อายุมากกว่าหรือเท่ากับสิบแปดปี"},
        // A spaced en dash of an equation is its minus.
        {"10 – 3 = 7", "สิบลบสามเท่ากับเจ็ด"},
        {"2.5 – 1.5 = 1", "สองจุดห้าลบหนึ่งจุดห้าเท่ากับหนึ่ง"},
        {"ค่า ≤ 5", "ค่าน้อยกว่าหรือเท่ากับห้า"},
        {"อุณหภูมิ < 10 °C", "อุณหภูมิน้อยกว่าสิบองศาเซลเซียส"},
        {"x > 5", "xมากกว่าห้า"},
        {"ระยะ ≈ 3 km", "ระยะประมาณสามกิโลเมตร"},
        {"<b>ตัวหนา</b>", "<b>ตัวหนา</b>"},
        {"หมุน 90° ทางขวา", "หมุนเก้าสิบองศาทางขวา"},
        {"g = 9.8 m/s²", "gเท่ากับเก้าจุดแปดเมตรต่อวินาทียกกำลังสอง"},
        // An exchange rate: an amount equals another.
        {"1 USD = 35 บาท", "หนึ่งดอลลาร์สหรัฐเท่ากับสามสิบห้าบาท"},
        {"1 ดอลลาร์ = 35.5 บาท", "หนึ่งดอลลาร์เท่ากับสามสิบห้าบาทห้าสิบสตางค์"},
        {"ราคา = 100 บาท, = 5", "ราคาเท่ากับหนึ่งร้อยบาท,เท่ากับห้า"},
        {"น้ำ ½ ลิตร", "น้ำเศษหนึ่งส่วนสองลิตร"},
        {"ใช้ ¾ ของ", "ใช้เศษสามส่วนสี่ของ"},
    };
    check(cases, "th");
}

// A dash glued to a Latin name before its number is no minus sign.
TEST(ThSentences, NamesWithANumberAfterADash) {
    const std::pair<const char *, const char *> cases[] = {
        {"Windows-11", "Windows-สิบเอ็ด"},
        {"Chandrayaan-3", "Chandrayaan-สาม"},
        {"อุณหภูมิ -5 องศา", "อุณหภูมิลบห้าองศา"},
        {"x-2", "xลบสอง"},
    };
    check(cases, "th");
}

// A time zone and its offset after it.
TEST(ThSentences, TimeZoneOffsets) {
    const std::pair<const char *, const char *> cases[] = {
        {"เวลา 10:00 (UTC+7)", "เวลาสิบนาฬิกา (ยูทีซีบวกเจ็ด)"},
        {"UTC+5:30", "ยูทีซีบวกห้าชั่วโมงสามสิบนาที"},
        {"GMT-3", "จีเอ็มทีลบสาม"},
        {"UTC+15", "UTC+สิบห้า"},
    };
    check(cases, "th");
}

// A power of a number written with superscript digits.
TEST(ThSentences, SuperscriptPowers) {
    const std::pair<const char *, const char *> cases[] = {
        {"10⁶ ตัว", "สิบยกกำลังหกตัว"},
        {"2³", "สองยกกำลังสาม"},
        {"5 m²", "ห้าตารางเมตร"},
        // A letter squared or cubed, as after a caret; m² alone stays a unit.
        {"a² + b² = c²", "a ยกกำลัง สองบวกb ยกกำลัง สองเท่ากับc ยกกำลัง สอง"},
        {"สูตร E=mc² และ E = mc²", "สูตรE เท่ากับ mc ยกกำลัง สองและEเท่ากับmc ยกกำลัง สอง"},
        // The minus sign between numbers subtracts, spaced or glued.
        {"ผลลัพธ์ 7 − 2 คือ 5 และ 10−3=7", "ผลลัพธ์เจ็ดลบสองคือห้าและสิบลบสามเท่ากับเจ็ด"},
        {"อุณหภูมิ −5 °C", "อุณหภูมิลบห้าองศาเซลเซียส"},
        {"x³ และ m²", "x ยกกำลัง สามและm²"},
    };
    check(cases, "th");
}

// A coordinate in degrees, minutes and seconds and its direction.
TEST(ThSentences, Coordinates) {
    const std::pair<const char *, const char *> cases[] = {
        {"พิกัด 13°45′N", "พิกัดสิบสามองศาสี่สิบห้าลิปดาเหนือ"},
        {"48°51′24″N", "สี่สิบแปดองศาห้าสิบเอ็ดลิปดายี่สิบสี่ฟิลิปดาเหนือ"},
        // An angle without a side; a double prime alone stays an inch.
        {"มุม 12°34′56″ และ 45°30′", "มุมสิบสององศาสามสิบสี่ลิปดาห้าสิบหกฟิลิปดาและสี่สิบห้าองศาสามสิบลิปดา"},
        {"จอ 27″", "จอยี่สิบเจ็ดนิ้ว"},
        {"30°C", "สามสิบองศาเซลเซียส"},
    };
    check(cases, "th");
}

// A year after an era word takes all its digits, and a range of years takes one era word.
TEST(ThSentences, EraYearsAndTheirRanges) {
    const std::pair<const char *, const char *> cases[] = {
        {"พ.ศ. 2500–2510", "พุทธศักราชสองพันห้าร้อยถึงสองพันห้าร้อยสิบ"},
        {"พ.ศ. 2567-2568", "พุทธศักราชสองพันห้าร้อยหกสิบเจ็ดถึงสองพันห้าร้อยหกสิบแปด"},
        {"ค.ศ. 1939 – 1945", "คริสต์ศักราชหนึ่งพันเก้าร้อยสามสิบเก้าถึงหนึ่งพันเก้าร้อยสี่สิบห้า"},
        {"ในปี พ.ศ. 2567 นี้", "ในปีพุทธศักราชสองพันห้าร้อยหกสิบเจ็ดนี้"},
    };
    check(cases, "th");
}

// A news paragraph: a date, money with a scale word, a grouped number, a percentage, a
// clock time and a unit.
TEST(ThSentences, News) {
    const std::pair<const char *, const char *> cases[] = {
        {"เมื่อ 15/01/2567 รัฐบาลอนุมัติงบ ฿2.5m ผู้เข้าร่วม 1,250 คน เพิ่ม 15% เริ่ม 14:30 ห่าง 120 km",
         "เมื่อวันที่สิบห้า มกราคม สองพันห้าร้อยหกสิบเจ็ดรัฐบาลอนุมัติงบสองจุดห้าล้านบาทผู้เข้าร่วม"
         "หนึ่งพันสองร้อยห้าสิบคนเพิ่มสิบห้าเปอร์เซ็นต์เริ่มสิบสี่นาฬิกาสามสิบนาทีห่างหนึ่งร้อยยี่สิบกิโลเมตร"},
        {"เปิดให้บริการตั้งแต่เวลา 10.00 - 21.00 น.", "เปิดให้บริการตั้งแต่เวลาสิบนาฬิกาถึงยี่สิบเอ็ดนาฬิกา"},
        {"ไข่ไก่ 3 ฟอง นมสด 200 มล.", "ไข่ไก่สามฟองนมสดสองร้อยมิลลิลิตร"},
        {"การแข่งขันกีฬาแห่งชาติครั้งที่ 49", "การแข่งขันกีฬาแห่งชาติครั้งที่สี่สิบเก้า"},
        {"ภายในวันที่ 31 มี.ค. 2568", "ภายในวันที่สามสิบเอ็ด มีนาคม สองพันห้าร้อยหกสิบแปด"},
        {"อัตราแลกเปลี่ยน 35.50 บาทต่อดอลลาร์", "อัตราแลกเปลี่ยนสามสิบห้าบาทห้าสิบสตางค์ต่อดอลลาร์"},
        {"ไทยเอาชนะมาเลเซีย 3-1", "ไทยเอาชนะมาเลเซียสามต่อหนึ่ง"},
        {"สงครามโลกครั้งที่ 2 สิ้นสุดในปี ค.ศ. 1945",
         "สงครามโลกครั้งที่สองสิ้นสุดในปีคริสต์ศักราชหนึ่งพันเก้าร้อยสี่สิบห้า"},
        {"ราคาน้ำมันดีเซลลิตรละ 32.94 บาท", "ราคาน้ำมันดีเซลลิตรละสามสิบสองบาทเก้าสิบสี่สตางค์"},
        {"โทร 081-234-5678", "โทรศูนย์แปดหนึ่ง สองสามสี่ ห้าหกเจ็ดแปด"},
    };
    check(cases, "th");
}

// Titles, signs, versions, codes and Roman numerals after a context word.
TEST(ThSentences, ListedWordsAndNumerals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Mr. Smith", "นาย Smith"},
        {"ดร.สมชาย", "ดอกเตอร์สมชาย"},
        {"No. 5", "หมายเลขห้า"},
        {"ห้อง № 7 และ №12", "ห้องหมายเลขเจ็ดและหมายเลขสิบสอง"},
        {"ver 2.1", "เวอร์ชัน สองจุดหนึ่ง"},
        {"เวอร์ชัน 2.4.1 ออกแล้ว", "เวอร์ชันสองจุดสี่จุดหนึ่งออกแล้ว"},
        {"COVID-19", "COVID สิบเก้า"},
        {"5G", "ห้าจี"},
        {"© 2024", "ลิขสิทธิ์ สองพันยี่สิบสี่"},
        {"ABC-123-XY", "ABC หนึ่งสองสาม XY"},
        {"Chapter IV", "บทที่สี่"},
        {"บทที่ IV", "บทที่สี่"},
        {"Louis XIV", "หลุยส์ที่สิบสี่"},
        {"ควีน Elizabeth II เสด็จ", "ควีนเอลิซาเบธที่สองเสด็จ"},
        {"William IV", "วิลเลียมที่สี่"},
        {"Elizabeth Taylor", "Elizabeth Taylor"},
        {"รัชกาลที่ IX", "รัชกาลที่เก้า"},
        {"Chapter XXIII", "Chapter XXIII"},
        {"chapter iv", "chapter iv"},
        {"ที่ 5", "ที่ห้า"},
        // After any word with ที่, a long one too; one letter after ที่ alone, "at", stays a name.
        {"สมเด็จพระราชินีนาถเอลิซาเบธที่ II", "สมเด็จพระราชินีนาถเอลิซาเบธที่สอง"},
        {"สงครามโลกครั้งที่ II และพระเจ้าหลุยส์ที่ XIV", "สงครามโลกครั้งที่สองและพระเจ้าหลุยส์ที่สิบสี่"},
        {"โพสต์ที่ X", "โพสต์ที่X"},
    };
    check(cases, "th");
}

// Web and e-mail addresses, domains, IPv4 addresses and telephone numbers.
TEST(ThSentences, AddressesAndTelephones) {
    const std::pair<const char *, const char *> cases[] = {
        {"http://www.example.com:8080/v2/my-page",
         "http โคลอน สแลช สแลช www ดอท example ดอท com โคลอน แปดศูนย์แปดศูนย์ สแลช v สอง สแลช my ขีด page"},
        {"user_01@mail.com", "user อันเดอร์สโกร ศูนย์หนึ่ง แอท mail ดอท com"},
        {"john.doe@example.co.th", "john ดอท doe แอท example ดอท co ดอท th"},
        // After the at sign a domain of any other ending reads label by label.
        {"ติดต่อ info@example.de ครับ", "ติดต่อinfo แอท example ดอท deครับ"},
        {"www.google.com", "www ดอท google ดอท com"},
        {"192.168.0.1", "หนึ่งเก้าสองจุดหนึ่งหกแปดจุดศูนย์จุดหนึ่ง"},
        {"โทร 081-234-5678", "โทรศูนย์แปดหนึ่ง สองสามสี่ ห้าหกเจ็ดแปด"},
        {"+66 81 234 5678", "บวก หก หก แปด หนึ่ง สอง สาม สี่ ห้า หก เจ็ด แปด"},
        {"0812345678", "ศูนย์แปดหนึ่งสองสามสี่ห้าหกเจ็ดแปด"},
        // A Bangkok line with its lone trunk zero.
        {"โทร 0-2123-4567 ต่อ 12", "โทรศูนย์ สองหนึ่งสองสาม สี่ห้าหกเจ็ดต่อสิบสอง"},
        // A hotline after a word for calling; a count after it, or elsewhere, stays a number.
        {"โทร. 1669 หรือสายด่วน 1330", "โทร.หนึ่งหกหกเก้าหรือสายด่วนหนึ่งสามสามศูนย์"},
        {"โทร 2 ครั้ง มี 1669 คน", "โทรสองครั้งมีหนึ่งพันหกร้อยหกสิบเก้าคน"},
    };
    check(cases, "th");
}

// A slash that joins no fraction reads ทับ: house and document numbers after เลขที่, a number
// over a year of the Buddhist era, a numerator above its denominator; fractions stay.
TEST(ThSentences, SlashNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"บ้านเลขที่ 123/45 ถนนสุขุมวิท", "บ้านเลขที่หนึ่งร้อยยี่สิบสามทับสี่สิบห้าถนนสุขุมวิท"},
        {"เลขที่ 1/2", "เลขที่หนึ่งทับสอง"},
        {"ไตรมาส 3/2566", "ไตรมาสสามทับสองพันห้าร้อยหกสิบหก"},
        {"ส่ง 15/9", "ส่งสิบห้าทับเก้า"},
        {"นม 3/4 ถ้วย", "นมเศษสามส่วนสี่ถ้วย"},
        {"5/3/2567", "วันที่ห้า มีนาคม สองพันห้าร้อยหกสิบเจ็ด"},
    };
    check(cases, "th");
}

// The day after วันที่ takes the whole digit run, and a plus sign before a measure is said.
TEST(ThSentences, DayRunsAndPlusSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"วันที่ 15/9", "วันที่สิบห้า กันยายน"},
        {"วันที่ 15/9 ที่ผ่านมา", "วันที่สิบห้า กันยายนที่ผ่านมา"},
        {"วันที่ 15/13", "วันที่สิบห้า/สิบสาม"},
        {"วันที่ 5", "วันที่ห้า"},
        {"ดัชนีเพิ่มขึ้น +2.5%", "ดัชนีเพิ่มขึ้นบวกสองจุดห้าเปอร์เซ็นต์"},
        {"อุณหภูมิ +5 °C", "อุณหภูมิบวกห้าองศาเซลเซียส"},
        {"ดัชนีลดลง -0.8%", "ดัชนีลดลงลบศูนย์จุดแปดเปอร์เซ็นต์"},
        // A plus before a bare number; not after a letter or a digit, nor a telephone's.
        {"อุณหภูมิ -3 ถึง +4 องศา", "อุณหภูมิลบสามถึงบวกสี่องศา"},
        {"ค่า +5 และ -5", "ค่าบวกห้าและลบห้า"},
        {"ค่า 5+3", "ค่าห้าบวกสาม"},
        {"เกรด C+4", "เกรดC+สี่"},
        {"โทร +66 2 123 4567", "โทรบวก หก หก สอง หนึ่ง สอง สาม สี่ ห้า หก เจ็ด"},
        // After the word of a discount the minus of a percentage is not read; elsewhere it is.
        {"ลด -30% ทุกชิ้น", "ลดสามสิบเปอร์เซ็นต์ทุกชิ้น"},
        {"ส่วนลด −2.5%", "ส่วนลดสองจุดห้าเปอร์เซ็นต์"},
        {"ยอดขายลดลง -30%", "ยอดขายลดลงลบสามสิบเปอร์เซ็นต์"},
        // A dash between days of the week, glued or between blanks.
        {"เปิดจันทร์–ศุกร์ 9 โมง", "เปิดจันทร์ถึงศุกร์เก้าโมง"},
        {"ทุกวันจันทร์ - วันศุกร์", "ทุกวันจันทร์ถึงวันศุกร์"},
        {"เสาร์-อาทิตย์ หยุด", "เสาร์ถึงอาทิตย์หยุด"},
        {"พระจันทร์–ดวงดาว", "พระจันทร์–ดวงดาว"},
    };
    check(cases, "th");
}

// Plain Thai and Latin words and marks stay as written; Thai tokens join with nothing between
// them, Latin words keep the blank between them.
TEST(ThSentences, PlainText) {
    const std::pair<const char *, const char *> cases[] = {
        {"สวัสดีครับ", "สวัสดีครับ"},
        {"hello world", "hello world"},
        {"ใช้ iPhone 15 Pro ได้", "ใช้iPhoneสิบห้าProได้"},
        {"ABC 123", "ABCหนึ่งร้อยยี่สิบสาม"},
        {"ดี...", "ดี..."},
        {"", ""},
    };
    check(cases, "th");
}

TEST(ThSentences, ThaiUnitAbbreviationsAndPostalCodes) {
    const std::pair<const char *, const char *> cases[] = {
        {"นม 200 มล.", "นมสองร้อยมิลลิลิตร"},
        {"ใช้น้ำ 250 มล", "ใช้น้ำสองร้อยห้าสิบมิลลิลิตร"},
        {"น้ำตาล 50 ก.", "น้ำตาลห้าสิบกรัม"},
        {"ยา 500 มก. วันละ 2 ครั้ง", "ยาห้าร้อยมิลลิกรัมวันละสองครั้ง"},
        {"วิตามินซี 1,000มก.", "วิตามินซีหนึ่งพันมิลลิกรัม"},
        {"น้ำดื่ม 1.5 ล.", "น้ำดื่มหนึ่งจุดห้าลิตร"},
        {"PM2.5 สูงถึง 150 มคก./ลบ.ม.", "PMสองจุดห้าสูงถึงหนึ่งร้อยห้าสิบไมโครกรัมต่อลูกบาศก์เมตร"},
        {"ใช้น้ำ 100 ลบ.ม.", "ใช้น้ำหนึ่งร้อยลูกบาศก์เมตร"},
        {"5 GW", "ห้ากิกะวัตต์"},
        {"ก๊าซ CO₂", "ก๊าซCO สอง"},
        {"5 มกราคม 2569", "วันที่ห้า มกราคม สองพันห้าร้อยหกสิบเก้า"},
        // Month abbreviations that open with the same letters stay dates.
        {"เกิด 5 ก.ค. 2566", "เกิดวันที่ห้า กรกฎาคม สองพันห้าร้อยหกสิบหก"},
        {"5 ก.ย.", "วันที่ห้า กันยายน"},
        // An item letter after ข้อ or มาตรา is no gram.
        {"ข้อ 5 ก.", "ข้อห้าก."},
        {"มาตรา 12 ก.", "มาตราสิบสองก."},
        // A postal code reads digit by digit; another number does not.
        {"รหัสไปรษณีย์ 10110", "รหัสไปรษณีย์หนึ่งศูนย์หนึ่งหนึ่งศูนย์"},
        {"รหัสไปรษณีย์10330", "รหัสไปรษณีย์หนึ่งศูนย์สามสามศูนย์"},
        // So does one after a province's name, as an address ends; a count after it does not.
        {"หมู่ 5 ต.บางพูด อ.ปากเกร็ด จ.นนทบุรี 11120", "หมู่ห้าต.บางพูดอ.ปากเกร็ดจ.นนทบุรีหนึ่งหนึ่งหนึ่งสองศูนย์"},
        {"กรุงเทพฯ 10110", "กรุงเทพฯหนึ่งศูนย์หนึ่งหนึ่งศูนย์"},
        {"จ.นนทบุรี 12000 ราย", "จ.นนทบุรีหนึ่งหมื่นสองพันราย"},
        // A bar code after its name is read digit by digit.
        {"EAN 8901234567890", "EANแปดเก้าศูนย์หนึ่งสองสามสี่ห้าหกเจ็ดแปดเก้าศูนย์"},
        {"GTIN: 40123455", "GTIN:สี่ศูนย์หนึ่งสองสามสี่ห้าห้า"},
        {"ราคา 10110 บาท", "ราคาหนึ่งหมื่นหนึ่งร้อยสิบบาท"},
    };
    check(cases, "th");
}

TEST(ThSentences, TitlesSectionsVersesAndMedicalUnits) {
    const std::pair<const char *, const char *> cases[] = {
        // Academic titles and ฯพณฯ are read in full; the ศ. of พ.ศ. and มศ. stays.
        {"ศ.ดร.สมศักดิ์", "ศาสตราจารย์ดอกเตอร์สมศักดิ์"},
        {"อาจารย์ ผศ.สมหญิง", "อาจารย์ผู้ช่วยศาสตราจารย์สมหญิง"},
        {"รศ.ดร.สมชาย", "รองศาสตราจารย์ดอกเตอร์สมชาย"},
        {"ปีพ.ศ.", "ปีพ.ศ."},
        {"มศ.5", "มศ.ห้า"},
        // Miss before a name but not the land deed; a reign's number.
        {"น.ส.สมหญิง", "นางสาวสมหญิง"},
        {"น.ส. สมหญิง ใจดี", "นางสาวสมหญิงใจดี"},
        {"โฉนด น.ส. 3 ก", "โฉนดน.ส.สามก"},
        {"ร.5 ทรงเลิกทาส", "รัชกาลที่ห้าทรงเลิกทาส"},
        {"ฯพณฯ นายกรัฐมนตรี", "พะนะท่านนายกรัฐมนตรี"},
        {"Dr. Smith", "ดอกเตอร์ Smith"},
        {"Prof. Smith", "ศาสตราจารย์ Smith"},
        // Two section signs are one มาตรา.
        {"§§ 3–7", "มาตราสามถึงเจ็ด"},
        // A blood pressure's two readings are no fraction; doses per kilogram, rates per minute.
        {"ความดัน 120/80 mmHg", "ความดันหนึ่งร้อยยี่สิบทับแปดสิบมิลลิเมตรปรอท"},
        {"3/4 kg", "เศษสามส่วนสี่กิโลกรัม"},
        {"0.5 mg/kg", "ศูนย์จุดห้ามิลลิกรัมต่อกิโลกรัม"},
        {"140 mg/dl", "หนึ่งร้อยสี่สิบมิลลิกรัมต่อเดซิลิตร"},
        {"72 bpm", "เจ็ดสิบสองครั้งต่อนาที"},
        // Chapter and verse after a book of the Bible are no clock time.
        {"ยอห์น 3:16", "ยอห์นบทที่สามข้อสิบหก"},
        {"อ่านยอห์น 3:16-18", "อ่านยอห์นบทที่สามข้อสิบหกถึงสิบแปด"},
        {"ฟีลิปปี 4:13", "ฟีลิปปีบทที่สี่ข้อสิบสาม"},
        {"เยเรมีย์ 29:11", "เยเรมีย์บทที่ยี่สิบเก้าข้อสิบเอ็ด"},
        {"ฮีบรู 11:1", "ฮีบรูบทที่สิบเอ็ดข้อหนึ่ง"},
        {"เวลา 3:16", "เวลาสามนาฬิกาสิบหกนาที"},
        // A dash between digits is no minus sign.
        {"ยา 1-0-1 หลังอาหาร", "ยาหนึ่ง-ศูนย์-หนึ่งหลังอาหาร"},
        {"-5 องศา", "ลบห้าองศา"},
    };
    check(cases, "th");
}

TEST(ThSentences, HashtagsAndHandles) {
    // The sign is said and a digit run read digit by digit; a number sign stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"#Thailand2024 มาแรง", "แฮชแท็ก Thailand สองศูนย์สองสี่มาแรง"},
        {"ติดต่อ @user_123 ได้", "ติดต่อแอท user อันเดอร์สโกร หนึ่งสองสามได้"},
        {"#1", "หมายเลขหนึ่ง"},
    };
    check(cases, "th");
}

TEST(ThSentences, AMonthAndAYearWithASolidus) {
    // A month led by a zero over a year is a date; an order's number keeps ทับ.
    const std::pair<const char *, const char *> cases[] = {
        {"หมดอายุ 05/2564", "หมดอายุพฤษภาคม สองพันห้าร้อยหกสิบสี่"},
        {"05/2021", "พฤษภาคม สองพันยี่สิบเอ็ด"},
        {"๐๕/๒๕๖๔", "พฤษภาคม สองพันห้าร้อยหกสิบสี่"},
        {"คำสั่งที่ 12/2564", "คำสั่งที่สิบสองทับสองพันห้าร้อยหกสิบสี่"},
        // October to December before a year of the common era read as a fraction before.
        {"หมดอายุ 12/2027", "หมดอายุธันวาคม สองพันยี่สิบเจ็ด"},
        {"10/2026", "ตุลาคม สองพันยี่สิบหก"},
        {"12/20", "เศษสิบสองส่วนยี่สิบ"},
    };
    check(cases, "th");
}

TEST(ThSentences, HoursAndMinutesWrittenShort) {
    // The m after the hours is minutes; alone it stays metres.
    const std::pair<const char *, const char *> cases[] = {
        {"ใช้เวลา 2h 15m", "ใช้เวลาสองชั่วโมงสิบห้านาที"},
        {"บินนาน2h 15mครับ", "บินนานสองชั่วโมงสิบห้านาทีครับ"},
        {"15m", "สิบห้าเมตร"},
        {"3h 15mm", "สามชั่วโมงสิบห้ามิลลิเมตร"},
    };
    check(cases, "th");
}

TEST(ThSentences, ARatingWithADecimalOverItsScale) {
    // The decimal out of the whole scale; a plain fraction keeps เศษ and ส่วน.
    const std::pair<const char *, const char *> cases[] = {
        {"คะแนน 4.5/5", "คะแนนสี่จุดห้าเต็มห้า"},
        {"รีวิว4.5/5ดาว", "รีวิวสี่จุดห้าเต็มห้าดาว"},
        {"87.5/100.", "แปดสิบเจ็ดจุดห้าเต็มหนึ่งร้อย."},
        {"8/10", "เศษแปดส่วนสิบ"},
    };
    check(cases, "th");
}

TEST(ThSentences, ASeasonAndAnEpisodeWrittenShort) {
    const std::pair<const char *, const char *> cases[] = {
        {"ดูS01E05ได้แล้ว", "ดูซีซั่นหนึ่งตอนที่ห้าได้แล้ว"},
        {"s03e12.", "ซีซั่นสามตอนที่สิบสอง."},
    };
    check(cases, "th");
}

TEST(ThSentences, CountsWrittenShortAndRoundTheClock) {
    // No raw letter or plus sign after a count; a unit keeps its name, and after เลขที่ 24/7
    // stays a house number.
    const std::pair<const char *, const char *> cases[] = {
        {"ผู้ติดตาม 10k", "ผู้ติดตามสิบเค"},
        {"มี1.2Mวิว", "มีหนึ่งจุดสองล้านวิว"},
        {"18+ เท่านั้น", "สิบแปดบวกเท่านั้น"},
        {"ผู้ชม 10,000+ คน และ 2 500+ คน", "ผู้ชมหนึ่งหมื่นบวกคนและสองพันห้าร้อยบวกคน"},
        {"10KB", "สิบกิโลไบต์"},
        {"300K", "สามร้อยเคลวิน"},
        {"5K ไลค์", "ห้าเคไลค์"},
        {"มี 10Kผู้ติดตาม", "มีสิบเคผู้ติดตาม"},
        {"บริการ 24/7 ครับ", "บริการยี่สิบสี่ชั่วโมงเจ็ดวันครับ"},
        {"บ้านเลขที่ 24/7", "บ้านเลขที่ยี่สิบสี่ทับเจ็ด"},
    };
    check(cases, "th");
}

TEST(ThSentences, HomesCarsAndTraining) {
    // Areas, rents and fuel use say their units with ต่อ; an x between numbers is คูณ, and a
    // pair past the hours of a day is a race time in minutes and seconds.
    const std::pair<const char *, const char *> cases[] = {
        {"พื้นที่ 85 ตร.ม.", "พื้นที่แปดสิบห้าตารางเมตร"},
        {"ที่ดิน 50 ตร.ว.", "ที่ดินห้าสิบตารางวา"},
        {"ค่าเช่า 12,000 บาท/เดือน", "ค่าเช่าหนึ่งหมื่นสองพันบาทต่อเดือน"},
        {"ราคา 99 บาท/กก.", "ราคาเก้าสิบเก้าบาทต่อกิโลกรัม"},
        {"15 กม./ลิตร", "สิบห้ากิโลเมตรต่อลิตร"},
        {"5.6 ลิตร/100 กม., 6 L/100km", "ห้าจุดหกลิตรต่อหนึ่งร้อยกิโลเมตร,หกลิตรต่อหนึ่งร้อยกิโลเมตร"},
        {"150 hp", "หนึ่งร้อยห้าสิบแรงม้า"},
        {"ชีพจร 72 ครั้ง/นาที", "ชีพจรเจ็ดสิบสองครั้งต่อนาที"},
        {"ขนาด 120 x 60 x 75 ซม.", "ขนาดหนึ่งร้อยยี่สิบคูณหกสิบคูณเจ็ดสิบห้าเซนติเมตร"},
        {"เล่น 3x10", "เล่นสามคูณสิบ"},
        {"0x1F", "ศูนย์xหนึ่งF"},
        {"วิ่ง 5 กม. ใน 25:30", "วิ่งห้ากิโลเมตรในยี่สิบห้านาทีสามสิบวินาที"},
        {"เวลา 10:30", "เวลาสิบนาฬิกาสามสิบนาที"},
    };
    check(cases, "th");
}

TEST(ThSentences, AHeightInFeetAndInches) {
    // Feet and inches are said with their units; no inches after a zero.
    const std::pair<const char *, const char *> cases[] = {
        {"สูง 5'11\"", "สูงห้าฟุตสิบเอ็ดนิ้ว"},
        {"6'0\"", "หกฟุต"},
        // The inch mark alone after a number; the seconds of a coordinate stay.
        {"จอ 27″ ทีวี (55″) ท่อ 1.5″", "จอยี่สิบเจ็ดนิ้วทีวี (ห้าสิบห้านิ้ว) ท่อหนึ่งจุดห้านิ้ว"},
        {"13°45′30″N", "สิบสามองศาสี่สิบห้าลิปดาสามสิบฟิลิปดาเหนือ"},
    };
    check(cases, "th");
}

TEST(ThSentences, AircraftMapScalesQuartersAndDensities) {
    // A dash after a capital joins a model's letter and number, no minus; a grouped right side
    // makes a map's scale, no clock time; a quarter after a slash is no fraction; people per
    // square kilometre say their unit.
    const std::pair<const char *, const char *> cases[] = {
        {"เครื่องบิน F-16 และ B-52", "เครื่องบินF-สิบหกและB-ห้าสิบสอง"},
        {"x-1", "xลบหนึ่ง"},
        {"แผนที่มาตราส่วน 1:50,000", "แผนที่มาตราส่วนหนึ่งต่อห้าหมื่น"},
        {"แผนที่มาตราส่วน 1:250 000", "แผนที่มาตราส่วนหนึ่งต่อสองแสนห้าหมื่น"},
        {"เวลา 1:50", "เวลาหนึ่งนาฬิกาห้าสิบนาที"},
        {"รายได้ Q1/2026", "รายได้ไตรมาสหนึ่งปีสองพันยี่สิบหก"},
        {"ไตรมาส 4/2026 เติบโต", "ไตรมาสสี่ปีสองพันยี่สิบหกเติบโต"},
        {"H2/2025", "ครึ่งปีหลังของปีสองพันยี่สิบห้า"},
        {"ความหนาแน่น 130 คน/ตร.กม.", "ความหนาแน่นหนึ่งร้อยสามสิบคนต่อตารางกิโลเมตร"},
    };
    check(cases, "th");
}

TEST(ThSentences, ALetterAfterASeatsOrAGatesNumber) {
    // After a seat's, a gate's or a runway's word a capital closes the number, no ampere, litre
    // or billion; elsewhere it stays the unit.
    const std::pair<const char *, const char *> cases[] = {
        {"ผู้โดยสารที่นั่ง 11A รอดชีวิต", "ผู้โดยสารที่นั่งสิบเอ็ดAรอดชีวิต"},
        {"ทางวิ่ง 27L", "ทางวิ่งยี่สิบเจ็ดL"},
        {"ประตู 5B", "ประตูห้าB"},
        {"ฟิวส์ 5A", "ฟิวส์ห้าแอมแปร์"},
    };
    check(cases, "th");
}

TEST(ThSentences, NotesWithASharpOrAFlat) {
    // A note's sharp or flat is said, no raw sign.
    const std::pair<const char *, const char *> cases[] = {
        {"คีย์ C# ไมเนอร์", "คีย์C ชาร์ปไมเนอร์"},
        {"คีย์ F♯ ไมเนอร์", "คีย์F ชาร์ปไมเนอร์"},
        {"บันไดเสียง B♭ เมเจอร์", "บันไดเสียงB แฟลตเมเจอร์"},
    };
    check(cases, "th");
}

TEST(ThSentences, LaboratoryPharmacyAndPerUnitPrices) {
    // Units of the laboratory and of a dose are said, and a price per minute, kilometre or
    // litre reads ต่อ, no slash.
    const std::pair<const char *, const char *> cases[] = {
        {"โทร 0.99 บาท/นาที", "โทรเก้าสิบเก้าสตางค์ต่อนาที"},
        {"ค่าน้ำมัน 3 บาท/กม.", "ค่าน้ำมันสามบาทต่อกิโลเมตร"},
        {"35 บาท/ลิตร", "สามสิบห้าบาทต่อลิตร"},
        {"ยา 20 mg/ml", "ยายี่สิบมิลลิกรัมต่อมิลลิลิตร"},
        {"สูงสุด 4 g/day", "สูงสุดสี่กรัมต่อวัน"},
        {"0.1 mol/L", "ศูนย์จุดหนึ่งโมลต่อลิตร"},
        {"100 Mbit/s", "หนึ่งร้อยเมกะบิตต่อวินาที"},
        {"10 N", "สิบนิวตัน"},
        {"5 J", "ห้าจูล"},
        {"101.3 kPa", "หนึ่งร้อยเอ็ดจุดสามกิโลปาสกาล"},
        {"1 atm", "หนึ่งบรรยากาศ"},
        {"4.7 kΩ", "สี่จุดเจ็ดกิโลโอห์ม"},
        {"100 µF", "หนึ่งร้อยไมโครฟารัด"},
        {"1 eV", "หนึ่งอิเล็กตรอนโวลต์"},
        {"เน็ต 1.5 GB/day", "เน็ตหนึ่งจุดห้ากิกะไบต์ต่อวัน"},
    };
    check(cases, "th");
}

TEST(ThSentences, SchoolMathematicsSigns) {
    // A negative power, a unit after a power of ten, a square root, infinity, a times sign before
    // a power or a baht sign and a factorial before an equals sign are said; an exclamation mark
    // or a times sign glued to a number before a word stays a mark.
    const std::pair<const char *, const char *> cases[] = {
        {"1.6 × 10⁻¹⁹", "หนึ่งจุดหกคูณสิบยกกำลังลบสิบเก้า"},
        {"10⁻³", "สิบยกกำลังลบสาม"},
        {"√16 = 4", "รากที่สองของสิบหกเท่ากับสี่"},
        {"√2", "รากที่สองของสอง"},
        {"ค่า π ≈ 3.14 และ a ≠ b", "ค่าพายประมาณสามจุดหนึ่งสี่และaไม่เท่ากับb"},
        // A slash between blanks in an equation divides; glued it is a fraction.
        {"10 / 2 = 5 และ 1/2 = 0.5", "สิบหารสองเท่ากับห้าและเศษหนึ่งส่วนสองเท่ากับศูนย์จุดห้า"},
        {"x → ∞", "x→อนันต์"},
        {"5! = 120", "ห้าแฟกทอเรียลเท่ากับหนึ่งร้อยยี่สิบ"},
        {"ได้ 5! เย้", "ได้ห้า!เย้"},
        {"12 × ฿250", "สิบสองคูณสองร้อยห้าสิบบาท"},
        {"5 × 10⁶", "ห้าคูณสิบยกกำลังหก"},
        {"2× ต่อวัน", "สอง×ต่อวัน"},
        {"3 × 10⁸ m/s", "สามคูณสิบยกกำลังแปดเมตรต่อวินาที"},
        {"10⁻³ m", "สิบยกกำลังลบสามเมตร"},
    };
    check(cases, "th");
}

TEST(ThSentences, AWholeScoreBesideItsWord) {
    // A whole score over its scale beside คะแนน or ดาว reads เต็ม, no fraction; a fraction
    // elsewhere keeps เศษ and ส่วน.
    const std::pair<const char *, const char *> cases[] = {
        {"ได้ 8/10 คะแนน", "ได้แปดเต็มสิบคะแนน"},
        {"คะแนน 92/100", "คะแนนเก้าสิบสองเต็มหนึ่งร้อย"},
        {"รีวิว 4/5 ดาว", "รีวิวสี่เต็มห้าดาว"},
        {"1/2 ถ้วย", "เศษหนึ่งส่วนสองถ้วย"},
    };
    check(cases, "th");
}

}  // namespace
