// Urdu texts through the C interface: the worked readings of each class, texts that keep
// their written form, and two texts in a row on one handle.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using textnorm_test::check;

TEST(UrSentences, Cardinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"0", "صفر"},
        {"007", "صفر صفر سات"},
        {"11", "گیارہ"},
        {"19", "انیس"},
        {"40", "چالیس"},
        {"99", "ننانوے"},
        {"100", "ایک سو"},
        {"105", "ایک سو پانچ"},
        {"250", "دو سو پچاس"},
        {"1000", "ایک ہزار"},
        {"1005", "ایک ہزار پانچ"},
        {"12345", "بارہ ہزار تین سو پینتالیس"},
        {"100000", "ایک لاکھ"},
        {"250000", "دو لاکھ پچاس ہزار"},
        {"1234567", "بارہ لاکھ چونتیس ہزار پانچ سو سڑسٹھ"},
        {"10000000", "ایک کروڑ"},
        {"123456789", "بارہ کروڑ چونتیس لاکھ چھپن ہزار سات سو نواسی"},
        {"1000000000", "ایک ارب"},
        {"100000000000", "ایک کھرب"},
        {"2500000000000", "پچیس کھرب"},
        {"1,250,000,000,000,000", "ایک پدم پچیس نیل"},
        {"₹12,50,00,00,00,00,000", "بارہ نیل پچاس کھرب بھارتی روپے"},
        {"1,250,000,000,000,000.5", "ایک پدم پچیس نیل اعشاریہ پانچ"},
        {"12345678901234", "ایک دو تین چار پانچ چھ سات آٹھ نو صفر ایک دو تین چار"},
        {"-125", "منفی ایک سو پچیس"},
        {"1,00,000", "ایک لاکھ"},
        {"12,34,567", "بارہ لاکھ چونتیس ہزار پانچ سو سڑسٹھ"},
        {"1,234", "ایک ہزار دو سو چونتیس"},
        // The Arabic-Indic and Urdu digits reach the grammar as ASCII digits.
        {"۱۲۵", "ایک سو پچیس"},
        {"١٢", "بارہ"},
        {"میرے پاس 25 کتابیں ہیں۔", "میرے پاس پچیس کتابیں ہیں۔"},
    };
    check(cases, "ur");
}

// The irregular ordinals glued to their digits; apart from a number those endings are words.
TEST(UrSentences, IrregularOrdinalsGluedToTheirDigits) {
    const std::pair<const char *, const char *> cases[] = {
        {"پہلا، دوسرا، 3را", "پہلا، دوسرا، تیسرا"},
        {"2ری بار", "دوسری بار"},
        {"1لا", "پہلا"},
        {"4تھا", "چوتھا"},
        {"6ٹے", "چھٹے"},
        {"وہ 4 تھے", "وہ چار تھے"},
        {"3 راتیں", "تین راتیں"},
        {"3راتیں", "تین راتیں"},
        {"10 ویں جماعت", "دسویں جماعت"},
        {"4ویں منزل پر", "چوتھی منزل پر"},
        {"2 ویں بار", "دوسری بار"},
        {"6ویں صدی", "چھٹی صدی"},
        {"4ویں دن", "چوتھے دن"},
    };
    check(cases, "ur");
}

TEST(UrSentences, OrdinalsDecimalsAndFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"5واں", "پانچواں"},
        {"1ویں", "پہلے"},
        {"25ویں", "پچیسویں"},
        {"3.14", "تین اعشاریہ ایک چار"},
        {"-0.5", "منفی صفر اعشاریہ پانچ"},
        {"5لاکھ", "پانچ لاکھ"},
        {"2.5کروڑ", "دو اعشاریہ پانچ کروڑ"},
        {"1/2", "آدھا"},
        {"دن میں دو بار ½ گولی دیں۔", "دن میں دو بار آدھی گولی دیں۔"},
        {"1/2 کپ دودھ", "آدھا کپ دودھ"},
        {"1 1/2 گولی", "ڈیڑھ گولی"},
        {"¾", "تین چوتھائی"},
        {"1½", "ڈیڑھ"},
        {"2 1/2", "ڈھائی"},
        {"3 1/4", "سوا تین"},
        {"5½", "ساڑھے پانچ"},
        {"4 3/4", "پونے پانچ"},
        {"12⅓", "بارہ اور ایک بٹا تین"},
        {"3 / 7", "تین بٹا سات"},
        {"-1/4", "منفی چوتھائی"},
        {"4/9 منزل پر فلیٹ", "نو منزلوں میں سے چوتھی منزل پر فلیٹ"},
        {"7/12 منزل", "بارہ منزلوں میں سے ساتویں منزل"},
        {"4/9 منزلہ", "چار بٹا نو منزلہ"},
    };
    check(cases, "ur");
}

// An ordinal ending written apart from the digits makes an ordinal all the same.
TEST(UrSentences, OrdinalEndingsWrittenApart) {
    const std::pair<const char *, const char *> cases[] = {
        {"21 ویں صدی میں", "اکیسویں صدی میں"},
        {"اس کی 25 ویں سالگرہ ہے۔", "اس کی پچیسویں سالگرہ ہے۔"},
        {"10 واں", "دسواں"},
        {"2 واں دن", "دوسرا دن"},
        {"6 ویں سال میں", "چھٹے سال میں"},
        {"5 لوگ", "پانچ لوگ"},
    };
    check(cases, "ur");
}

TEST(UrSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"05 Jan 2027", "پانچ جنوری دو ہزار ستائیس"},
        {"15-03-2021", "پندرہ مارچ دو ہزار اکیس"},
        {"5/03/2021", "پانچ مارچ دو ہزار اکیس"},
        {"2021-3-15", "پندرہ مارچ دو ہزار اکیس"},
        {"5 مارچ", "پانچ مارچ"},
        {"5 مارچ 2020", "پانچ مارچ دو ہزار بیس"},
        {"5 مارچ، 2020", "پانچ مارچ دو ہزار بیس"},
        {"مارچ 2020", "مارچ دو ہزار بیس"},
        {"2020ء", "دو ہزار بیس عیسوی"},
        {"1990s", "انیس سو نوے کی دہائی"},
        {"1990-95", "انیس سو نوے سے پچانوے"},
        {"14 اگست 1947", "چودہ اگست انیس سو سینتالیس"},
        {"1905ء", "انیس سو پانچ عیسوی"},
        {"1446 ہجری میں", "چودہ سو چھیالیس ہجری میں"},
        {"21ویں صدی", "اکیسویں صدی"},
        {"1st", "پہلا"},
        {"21st", "اکیسواں"},
        {"50th", "پچاسواں"},
        {"5 st", "پانچ اسٹون"},
        {"سن 2020 میں", "سن دو ہزار بیس میں"},
        {"انیس سو نوے", "انیس سو نوے"},
        {"1:30", "ڈیڑھ"},
        {"2:30", "ڈھائی"},
        {"3:30", "ساڑھے تین"},
        {"3:15", "سوا تین"},
        {"7:45", "پونے آٹھ"},
        {"10:00", "دس بجے"},
        {"10:05", "دس بج کر پانچ منٹ"},
        {"10:05:09", "دس بج کر پانچ منٹ نو سیکنڈ"},
        {"3 pm", "دوپہر تین بجے"},
        {"7 PM", "شام سات بجے"},
        {"شام 7 PM", "شام سات بجے"},
        {"صبح 10:00 AM", "صبح دس بجے"},
        {"12 am", "رات بارہ بجے"},
        {"7:30 a.m.", "صبح سات بج کر تیس منٹ"},
        {"10:30 PKT", "ساڑھے دس پی کے ٹی"},
        {"10:30 GMT+5", "ساڑھے دس جی ایم ٹی جمع پانچ"},
        {"3:30-4:30", "ساڑھے تین سے ساڑھے چار تک"},
        // A time on the hour says the بجے after it once; blanks around a range's dash.
        {"اجلاس 10:00 بجے شروع ہوا۔", "اجلاس دس بجے شروع ہوا۔"},
        {"10:00-11:00 بجے", "دس بجے سے گیارہ بجے"},
        {"10:30 بجے", "ساڑھے دس بجے"},
        {"10:20 بجے", "دس بج کر بیس منٹ"},
        {"10:00 - 11:30", "دس بجے سے ساڑھے گیارہ"},
        {"صبح 10:30 منٹ پر", "صبح ساڑھے دس بجے پر"},
        {"دوڑ 4:32 منٹ میں", "دوڑ چار منٹ بتیس سیکنڈ میں"},
    };
    check(cases, "ur");
}

// A time said with بج کر takes in the بجے written after it; a quarter or half word keeps it.
TEST(UrSentences, MinutesSayTheClockWordOnce) {
    const std::pair<const char *, const char *> cases[] = {
        {"آمد 14:05 بجے ہوگی۔", "آمد چودہ بج کر پانچ منٹ ہوگی۔"},
        {"ٹرین 18:40 بجے۔", "ٹرین اٹھارہ بج کر چالیس منٹ۔"},
        {"09:30 بجے", "نو بج کر تیس منٹ"},
        {"10:05:09 بجے", "دس بج کر پانچ منٹ نو سیکنڈ"},
        {"10:15 بجے", "سوا دس بجے"},
        {"10:45 بجے", "پونے گیارہ بجے"},
        {"12:45 بجے", "پونے ایک بجے"},
        {"۱۲:۴۵ بجے", "پونے ایک بجے"},
        {"10:20 بجےتک", "دس بج کر بیس منٹ بجےتک"},
    };
    check(cases, "ur");
}

// The /- that closes a written amount is not said.
TEST(UrSentences, AmountsClosedBySlashDash) {
    const std::pair<const char *, const char *> cases[] = {
        {"Rs.500/-", "پانچ سو روپے"},
        {"Rs. 1,500/- صرف", "ایک ہزار پانچ سو روپے صرف"},
        {"Rs. 500/-۔", "پانچ سو روپے۔"},
    };
    check(cases, "ur");
}

TEST(UrSentences, Money) {
    const std::pair<const char *, const char *> cases[] = {
        {"Rs. 4,500 x 3", "چار ہزار پانچ سو روپے ضرب تین"},
        {"₹-2,500", "منفی دو ہزار پانچ سو بھارتی روپے"},
        {"40 گھنٹے × Rs. 250", "چالیس گھنٹے ضرب دو سو پچاس روپے"},
        {"کل 2 x 28.50 روپے۔", "کل دو ضرب اٹھائیس روپے پچاس پیسے۔"},
        {"3 x Rs. 150", "تین ضرب ایک سو پچاس روپے"},
        {"$5", "پانچ ڈالر"},
        {"Rs 1", "ایک روپیہ"},
        {"Rs 500", "پانچ سو روپے"},
        {"تنخواہ Rs 8.5 LPA", "تنخواہ سالانہ آٹھ اعشاریہ پانچ لاکھ روپے"},
        {"تنخواہ ₹8-10 LPA ہے۔", "تنخواہ سالانہ آٹھ سے دس لاکھ بھارتی روپے ہے۔"},
        {"درجہ حرارت 25°سیلسیس ہے۔", "درجہ حرارت پچیس ڈگری سیلسیس ہے۔"},
        {"1300 cc انجن", "ایک ہزار تین سو سی سی انجن"},
        {"115 PS طاقت", "ایک سو پندرہ پی ایس طاقت"},
        {"نارمل 3.9 - 5.5 ہے۔", "نارمل تین اعشاریہ نو سے پانچ اعشاریہ پانچ ہے۔"},
        {"کیس نمبر 123/2023 کی سماعت", "کیس نمبر ایک سو تئیس بٹا دو ہزار تئیس کی سماعت"},
        {"فلیٹ 1200 مربع فٹ", "فلیٹ ایک ہزار دو سو مربع فٹ"},
        {"فلیٹ 1,200 مربع فٹ کا ہے", "فلیٹ ایک ہزار دو سو مربع فٹ کا ہے"},
        {"امتحان 15 مارچ 2024 کو کمرہ نمبر 12 میں ہوگا۔",
         "امتحان پندرہ مارچ دو ہزار چوبیس کو کمرہ نمبر بارہ میں ہوگا۔"},
        {"قیمت 272.50 روپے ہے۔", "قیمت دو سو بہتر روپے پچاس پیسے ہے۔"},
        // A range of amounts before the currency's word; a score stays as it was.
        {"ٹکٹ 150-200 روپے", "ٹکٹ ایک سو پچاس سے دو سو روپے"},
        {"تنخواہ 50,000-70,000 روپے ماہانہ", "تنخواہ پچاس ہزار سے ستر ہزار روپے ماہانہ"},
        {"قیمت 15000 - 20000 روپے", "قیمت پندرہ ہزار سے بیس ہزار روپے"},
        {"قیمت 1500-2000 روپے ہے۔", "قیمت ایک ہزار پانچ سو سے دو ہزار روپے ہے۔"},
        {"پاکستان نے بھارت کو 2-1 سے ہرا دیا۔", "پاکستان نے بھارت کو دو ایک سے ہرا دیا۔"},
        {"0.75 روپے", "پچہتر پیسے"},
        {"2.125 روپے", "دو اعشاریہ ایک دو پانچ روپے"},
        {"5 USD", "پانچ ڈالر"},
        {"$5.50", "پانچ ڈالر پچاس سینٹ"},
        {"$5.05", "پانچ ڈالر پانچ سینٹ"},
        {"$1.234", "ایک اعشاریہ دو تین چار ڈالر"},
        {"$5K", "پانچ ہزار ڈالر"},
        {"$1.5M", "ایک اعشاریہ پانچ ملین ڈالر"},
        {"$5-10", "پانچ سے دس ڈالر"},
        {"-$5", "منفی پانچ ڈالر"},
        {"$5/h", "پانچ ڈالر فی گھنٹہ"},
        {"₨1,00,000", "ایک لاکھ روپے"},
        {"€0.50", "پچاس سینٹ"},
        {"کل EUR 1.234,56 ہے۔", "کل ایک ہزار دو سو چونتیس یورو چھپن سینٹ ہے۔"},
        {"باقی −45,00 € ہے۔", "باقی منفی پینتالیس یورو ہے۔"},
        {"EUR -1.234,50", "منفی ایک ہزار دو سو چونتیس یورو پچاس سینٹ"},
    };
    check(cases, "ur");
}

// An Urdu scale word after an amount belongs to it, before the currency name.
TEST(UrSentences, MoneyWithUrduScaleWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"Rs. 2.5 لاکھ", "دو اعشاریہ پانچ لاکھ روپے"},
        {"Rs. 50 ارب", "پچاس ارب روپے"},
        {"₨10 کروڑ", "دس کروڑ روپے"},
        {"Rs. 10-20 لاکھ", "دس سے بیس لاکھ روپے"},
        {"حکومت نے Rs. 2.5 ارب کی منظوری دی۔", "حکومت نے دو اعشاریہ پانچ ارب روپے کی منظوری دی۔"},
        {"$2.5 ملین", "دو اعشاریہ پانچ ملین ڈالر"},
        {"$5 بلین کا قرض", "پانچ بلین ڈالر کا قرض"},
        // A longer word is no scale word.
        {"Rs. 5 ہزاروں", "پانچ روپے ہزاروں"},
    };
    check(cases, "ur");
}

TEST(UrSentences, DecimalsWithGroupedIntegerParts) {
    const std::pair<const char *, const char *> cases[] = {
        {"10,000.50", "دس ہزار اعشاریہ پانچ صفر"},
        {"1,23,456.5", "ایک لاکھ تئیس ہزار چار سو چھپن اعشاریہ پانچ"},
        {"-1,234.5", "منفی ایک ہزار دو سو چونتیس اعشاریہ پانچ"},
        {"قرضہ 1,234.56 ملین ڈالر ہے۔", "قرضہ ایک ہزار دو سو چونتیس اعشاریہ پانچ چھ ملین ڈالر ہے۔"},
        {"1,234", "ایک ہزار دو سو چونتیس"},
    };
    check(cases, "ur");
}

// Single-digit ranges are ranges, no day and month; a postposition after a range stays
// with it.
TEST(UrSentences, Ranges) {
    const std::pair<const char *, const char *> cases[] = {
        {"5-7 دن", "پانچ سے سات دن"},
        {"2-3 دن میں", "دو سے تین دن میں"},
        {"1-10 تک", "ایک سے دس تک"},
        {"15-03", "پندرہ مارچ"},
        {"5-3-2021", "پانچ مارچ دو ہزار اکیس"},
        {"2010-2015 کے دوران", "دو ہزار دس سے دو ہزار پندرہ کے دوران"},
        {"1990-2000 میں", "انیس سو نوے سے دو ہزار میں"},
        // A range that runs down is a score, said number after number.
        {"پاکستان نے بھارت کو 2-1 سے ہرا دیا۔", "پاکستان نے بھارت کو دو ایک سے ہرا دیا۔"},
        {"میچ 3-1 سے ختم ہوا۔", "میچ تین ایک سے ختم ہوا۔"},
        {"اسکور 85-85 رہا۔", "اسکور پچاسی پچاسی رہا۔"},
        {"مالی سال 2023-24 کا بجٹ", "مالی سال دو ہزار تئیس-چوبیس کا بجٹ"},
    };
    check(cases, "ur");
}

TEST(UrSentences, RomanNumeralsAndPrefixes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Chapter IV", "باب چار"},
        {"World War-II", "جنگ عظیم دو"},
        {"II جنگ عظیم", "دو جنگ عظیم"},
        {"IVواں", "چوتھا"},
        {"XIIویں صدی", "بارہویں صدی"},
        {"§§ 12", "دفعات بارہ"},
        {"§ 5", "دفعہ پانچ"},
        {"~100", "تقریباً ایک سو"},
    };
    check(cases, "ur");
}

TEST(UrSentences, MeasuresAndWhitelist) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 kg", "پانچ کلو گرام"},
        {"5kg", "پانچ کلو گرام"},
        {"0,33 l مشروب", "صفر اعشاریہ تین تین لیٹر مشروب"},
        {"0,5 kg چاول", "صفر اعشاریہ پانچ کلو گرام چاول"},
        {"50%", "پچاس فیصد"},
        {"2.5%-3.5%", "دو اعشاریہ پانچ سے تین اعشاریہ پانچ فیصد"},
        {"% 50", "پچاس فیصد"},
        {"2.5 گھنٹے", "ڈھائی گھنٹے"},
        {"3.25 گھنٹے", "سوا تین گھنٹے"},
        {"3.75 گھنٹے", "پونے چار گھنٹے"},
        {"2.5 km", "دو اعشاریہ پانچ کلومیٹر"},
        {"6.5-انچ سکرین", "چھ اعشاریہ پانچ انچ سکرین"},
        {"فاصلہ 1.52 AU", "فاصلہ ایک اعشاریہ پانچ دو فلکیاتی اکائی"},
        {"4x6", "چار بائی چھ"},
        {"5-10 km", "پانچ سے دس کلومیٹر"},
        {"25 yr", "پچیس سال"},
        {"5 kmph", "پانچ کلومیٹر فی گھنٹہ"},
        {"Dr.", "ڈاکٹر"},
        {"پاکستان vs بھارت", "پاکستان بمقابلہ بھارت"},
        {"U.S.A.", "USA"},
        {"U. S. A", "USA"},
        {"™", "ٹریڈ مارک"},
    };
    check(cases, "ur");
}

// The unit after the last side of a size is read with it.
TEST(UrSentences, SizesTakeTheUnitAfterTheirLastSide) {
    const std::pair<const char *, const char *> cases[] = {
        {"سائز 30x40 cm ہے", "سائز تیس بائی چالیس سینٹی میٹر ہے"},
        {"12X10 m", "بارہ بائی دس میٹر"},
        {"2x3 kg چینی", "دو بائی تین کلو گرام چینی"},
        {"5x3", "پانچ بائی تین"},
    };
    check(cases, "ur");
}

TEST(UrSentences, ElectronicAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"www.example.pk", "www ڈاٹ example ڈاٹ pk"},
        {"https://www.google.com", "https کولن سلیش سلیش www ڈاٹ google ڈاٹ com"},
        {"info@example.com", "info ایٹ example ڈاٹ com"},
        // The full stop after an address ends the sentence.
        {"info@example.com.", "info ایٹ example ڈاٹ com."},
        {"/usr/bin", "سلیش usr سلیش bin"},
        {"192.168.1.1:8080", "ایک نو دو ڈاٹ ایک چھ آٹھ ڈاٹ ایک ڈاٹ ایک کولن آٹھ ہزار اسی"},
        {"192.168.1.10", "ایک نو دو ڈاٹ ایک چھ آٹھ ڈاٹ ایک ڈاٹ ایک صفر"},
        {"report.pdf", "report ڈاٹ pdf"},
        {"H₂O", "ایچ دو او"},
    };
    check(cases, "ur");
}

TEST(UrSentences, TelephoneNumbers) {
    const char * mobile = "صفر تین صفر صفر ایک دو تین چار پانچ چھ سات";
    const std::pair<const char *, std::string> cases[] = {
        {"03001234567", mobile},
        {"0300-1234567", mobile},
        {"0300 1234567", mobile},
        {"300-1234567", "تین صفر صفر ایک دو تین چار پانچ چھ سات"},
        {"فون 4235761234 پر رابطہ کریں۔", "فون چار دو تین پانچ سات چھ ایک دو تین چار پر رابطہ کریں۔"},
        {"PNR 4521367890", "PNR چار پانچ دو ایک تین چھ سات آٹھ نو صفر"},
        {"ٹرانزیکشن ID 123456789012", "ٹرانزیکشن ID ایک دو تین چار پانچ چھ سات آٹھ نو صفر ایک دو"},
        {"کارڈ نمبر 1234 5678 9012 3456", "کارڈ نمبر ایک دو تین چار پانچ چھ سات آٹھ نو صفر ایک دو تین چار پانچ چھ"},
        {"شناختی کارڈ نمبر 35202-1234567-1", "شناختی کارڈ نمبر تین پانچ دو صفر دو ایک دو تین چار پانچ چھ سات ایک"},
        {"اپنا شناختی کارڈ نمبر: 35202-1234567-1 لکھیں۔",
         "اپنا شناختی کارڈ نمبر: تین پانچ دو صفر دو ایک دو تین چار پانچ چھ سات ایک لکھیں۔"},
        {"موبائل نمبر 0300-1234567", std::string("موبائل نمبر ") + mobile},
        {"0300-1234567 نمبر", std::string(mobile) + " نمبر"},
        {"ہیلپ لائن نمبر 1800-180-1551 ہے۔", "ہیلپ لائن نمبر ایک آٹھ صفر صفر ایک آٹھ صفر ایک پانچ پانچ ایک ہے۔"},
        {"راجدھانی ایکسپریس 12301 وقت پر ہے۔", "راجدھانی ایکسپریس ایک دو تین صفر ایک وقت پر ہے۔"},
        {"ایکسپریس میں 15000 مسافر", "ایکسپریس میں پندرہ ہزار مسافر"},
        {"+92 300 1234567", "پلس نو دو تین صفر صفر ایک دو تین چار پانچ چھ سات"},
        {"0300-1234567 123", std::string(mobile) + " ایک دو تین"},
        {"(042) 35761234", "صفر چار دو تین پانچ سات چھ ایک دو تین چار"},
        {"042-35761234", "صفر چار دو تین پانچ سات چھ ایک دو تین چار"},
        // A trunk zero and a mark after the area code make a landline of nine digits after the zero.
        {"فون: 051-1234567", "فون: صفر پانچ ایک ایک دو تین چار پانچ چھ سات"},
        {"051-9201234", "صفر پانچ ایک نو دو صفر ایک دو تین چار"},
        {"(051) 2345678", "صفر پانچ ایک دو تین چار پانچ چھ سات آٹھ"},
        {"+44 20 7946 0958", "پلس چار چار دو صفر سات نو چار چھ صفر نو پانچ آٹھ"},
    };
    for (const auto & [text, spoken] : cases) {
        EXPECT_EQ(textnorm_test::normalize(text, "ur"), spoken) << text;
    }
}

TEST(UrSentences, SerialsVersionsAndPowers) {
    const std::pair<const char *, const char *> cases[] = {
        {"COVID-19", "کووڈ انیس"},
        {"F16", "ایف سولہ"},
        {"A0005", "اے صفر صفر صفر پانچ"},
        {"B2B", "بی دو بی"},
        {"A-1", "اے-ایک"},
        {"v1.2", "وی ایک ڈاٹ دو"},
        {"1.2.3", "ایک ڈاٹ دو ڈاٹ تین"},
        {"10^6", "دس کی طاقت چھ"},
        {"x^2", "ایکس کا مربع"},
        {"x^2 - 5x = 6", "ایکس کا مربع منفی پانچ ایکس برابر چھ"},
        {"10^-3", "دس کی طاقت منفی تین"},
        // Ten digits without a trunk zero after نمبر are no landline: no zero is said before them.
        {"اکاؤنٹ نمبر 1234567890", "اکاؤنٹ نمبر ایک دو تین چار پانچ چھ سات آٹھ نو صفر"},
        {"DDR5-5600 RAM", "ڈی ڈی آر پانچ، پانچ ہزار چھ سو RAM"},
        {"بس نمبر 5 اور 12A", "بس نمبر پانچ اور بارہ اے"},
        {"آپ کا OTP 456789 ہے", "آپ کا OTP چار پانچ چھ سات آٹھ نو ہے"},
        {"OTP 4567", "OTP چار پانچ چھ سات"},
        {"پارٹ نمبر 06L 115 562", "پارٹ نمبر صفر چھ ایل، ایک ایک پانچ، پانچ چھ دو"},
        {"بس 12A لیں۔", "بس بارہ اے لیں۔"},
        {"بس 10A کا فیوز", "بس دس ایمپیئر کا فیوز"},
        {"انجن آئل 5W-30، 4.5 لیٹر", "انجن آئل پانچ ڈبلیو تیس، ساڑھے چار لیٹر"},
    };
    check(cases, "ur");
}

TEST(UrSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"حکومت نے 15/08/2024 کو Rs 2.5B کے منصوبے کا اعلان کیا، اور قیمتوں میں 15% اضافہ ہوا۔ اجلاس 10:30 بجے "
         "شروع ہوا۔ شہر کی آبادی 12,34,567 ہے اور 25 mm بارش ہوئی۔ تفصیلات کے لیے www.gov.pk دیکھیں یا "
         "info@gov.pk پر لکھیں۔",
         "حکومت نے پندرہ اگست دو ہزار چوبیس کو دو اعشاریہ پانچ ارب روپے کے منصوبے کا اعلان کیا، اور قیمتوں میں "
         "پندرہ فیصد اضافہ ہوا۔ اجلاس ساڑھے دس بجے شروع ہوا۔ شہر کی آبادی بارہ لاکھ چونتیس ہزار پانچ سو سڑسٹھ "
         "ہے اور پچیس ملی میٹر بارش ہوئی۔ تفصیلات کے لیے www ڈاٹ gov ڈاٹ pk دیکھیں یا info ایٹ gov ڈاٹ pk پر "
         "لکھیں۔"},
    };
    check(cases, "ur");
}

// Shapes no reader takes keep their written form.
TEST(UrSentences, UnreadShapesStayAsWritten) {
    const std::pair<const char *, const char *> cases[] = {
        {"IV", "IV"},
        {"یہ ایک کتاب ہے۔", "یہ ایک کتاب ہے۔"},
        {"12.", "بارہ."},
    };
    check(cases, "ur");
}

TEST(UrSentences, Addresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"مکان 12 گلی 5 لاہور", "مکان بارہ گلی پانچ لاہور"},
        {"مکان 12 گلی 5 لاہور 540000", "مکان بارہ گلی پانچ لاہور پانچ چار صفر صفر صفر صفر"},
        // An Indian postal code after a place name and a dash, the dash not said.
        {"لکھنؤ - 226001۔", "لکھنؤ دو دو چھ صفر صفر ایک۔"},
        {"پتہ: گومتی نگر، لکھنؤ - 226010", "پتہ: گومتی نگر، لکھنؤ دو دو چھ صفر ایک صفر"},
        // A Pakistani one has five digits after a city; a number after another word and a dash stays one.
        {"کراچی - 74200", "کراچی سات چار دو صفر صفر"},
        {"لاہور - 54000۔", "لاہور پانچ چار صفر صفر صفر۔"},
        {"قیمت - 74200 روپے", "قیمت - چوہتر ہزار دو سو روپے"},
        {"تنخواہ - 45000۔", "تنخواہ - پینتالیس ہزار۔"},
        {"فیصل آباد - 38000۔", "فیصل آباد تین آٹھ صفر صفر صفر۔"},
        {"کراچی - ۷۴۲۰۰۔", "کراچی سات چار دو صفر صفر۔"},
        {"گلی 3-B لاہور", "گلی تین-بی لاہور"},
        {"مکان 5 B گلی", "مکان پانچ بی گلی"},
        // A year before a postposition is no house number.
        {"2024 میں لاہور", "دو ہزار چوبیس میں لاہور"},
    };
    check(cases, "ur");
}

// The context ends found at the start of a text hold for that text only: a context word
// in one text opens no address or telephone reading in the next.
TEST(UrSentences, ContextEndsBelongToOneText) {
    const textnorm_test::Handle handle = textnorm_test::new_handle();
    const auto read = [&](const char * text) { return textnorm_test::normalize(handle.get(), text, "ur"); };
    EXPECT_EQ(read("15-03-2021"), "پندرہ مارچ دو ہزار اکیس");
    // The lone letter is spelled only inside an address.
    EXPECT_EQ(read("مکان 5 B گلی"), "مکان پانچ بی گلی");
    EXPECT_EQ(read("مکان 5 B"), "مکان پانچ B");
    EXPECT_EQ(read("$5"), "پانچ ڈالر");
}

TEST(UrSentences, ScienceAndTechnologyUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"2×CD سیٹ", "دو CD سیٹ"},
        {"ΔH = −286 kJ/mol.", "ڈیلٹا ایچ برابر منفی دو سو چھیاسی کلو جول فی مول."},
        {"λ = 500 nm، α = 30°", "لیمبڈا برابر پانچ سو نینو میٹر، الفا برابر تیس ڈگری"},
        {"100 nF", "ایک سو نینو فیراڈ"},
        {"120 mg/dl", "ایک سو بیس ملی گرام فی ڈیسی لیٹر"},
        {"9.8 m/s²", "نو اعشاریہ آٹھ میٹر فی مربع سیکنڈ"},
        {"5 mg/kg", "پانچ ملی گرام فی کلو گرام"},
        {"60 fps", "ساٹھ فریم فی سیکنڈ"},
        {"50 MP", "پچاس میگا پکسل"},
        {"1.5 GB/s", "ایک اعشاریہ پانچ گیگابائٹ فی سیکنڈ"},
        {"PM2.5", "پی ایم دو اعشاریہ پانچ"},
        {"M4.5 کے جھٹکے", "ایم چار اعشاریہ پانچ کے جھٹکے"},
        {"6.7-inch", "چھ اعشاریہ سات انچ"},
        {"x²", "ایکس کا مربع"},
        {"10⁶", "دس کی طاقت چھ"},
        {"10⁻³", "دس کی طاقت منفی تین"},
        {"1e-3", "ایک ضرب دس کی طاقت منفی تین"},
        {"6.02e23", "چھ اعشاریہ صفر دو ضرب دس کی طاقت تئیس"},
        {"25 m²", "پچیس مربع میٹر"},
        {"کیمرہ 4:2:2 10-bit ویڈیو بناتا ہے۔", "کیمرہ چار دو دو دس بٹ ویڈیو بناتا ہے۔"},
        {"DAC 24-bit/192 kHz تک چلتا ہے۔", "DAC چوبیس بٹ, ایک سو بانوے کلوہرٹز تک چلتا ہے۔"},
        {"فریکوئنسی 20 Hz–20 kHz ±3 dB ہے۔", "فریکوئنسی بیس ہرٹز سے بیس کلوہرٹز جمع تفریق تین ڈیسی بل ہے۔"},
        {"اسکرین میں 1,040k ڈاٹس ہیں۔", "اسکرین میں دس لاکھ چالیس ہزار ڈاٹس ہیں۔"},
        {"2× 0.33 l بوتلیں۔", "دو ضرب صفر اعشاریہ تین تین لیٹر بوتلیں۔"},
        {"کیمرہ 45 MP، 8K/30p۔", "کیمرہ پینتالیس میگا پکسل، آٹھ کے, تیس پی۔"},
    };
    check(cases, "ur");
}

TEST(UrSentences, PlusAtLeastAndAtMostSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,000+ ڈاؤن لوڈ", "ایک ہزار پلس ڈاؤن لوڈ"},
        {"18+", "اٹھارہ پلس"},
        // Before a mark the plus is still read.
        {"فلم 18+۔", "فلم اٹھارہ پلس۔"},
        {"(18+), 100+!", "(اٹھارہ پلس), ایک سو پلس!"},
        {"10 لاکھ+ ڈاؤن لوڈ", "دس لاکھ پلس ڈاؤن لوڈ"},
        {"5+3", "پانچ جمع تین"},
        {"عمر ≥ 18 سال", "عمر کم از کم اٹھارہ سال"},
        {"≤ 5 kg", "زیادہ سے زیادہ پانچ کلو گرام"},
        {"≤5%", "زیادہ سے زیادہ پانچ فیصد"},
    };
    check(cases, "ur");
}

TEST(UrSentences, HashtagsAndHandles) {
    const std::pair<const char *, const char *> cases[] = {
        {"#India", "ہیش ٹیگ India"},
        {"@user کا", "ایٹ user کا"},
        {"@virat.kohli کا", "ایٹ virat ڈاٹ kohli کا"},
        {"دیکھیں @user.", "دیکھیں ایٹ user."},
        {"#IPL2024", "ہیش ٹیگ IPL دو صفر دو چار"},
        {"#1", "نمبر ایک"},
        {"فائل № 12 دیکھیں", "فائل نمبر بارہ دیکھیں"},
        {"№7", "نمبر سات"},
    };
    check(cases, "ur");
}

TEST(UrSentences, DayRangesAndYearFirstDates) {
    const std::pair<const char *, const char *> cases[] = {
        {"12–15 مارچ", "بارہ سے پندرہ مارچ"},
        {"12-15 مارچ 2024", "بارہ سے پندرہ مارچ دو ہزار چوبیس"},
        {"2026-12-29", "انتیس دسمبر دو ہزار چھبیس"},
        {"تاریخ 2026/12/29 کو", "تاریخ انتیس دسمبر دو ہزار چھبیس کو"},
        {"1999-12-31", "اکتیس دسمبر انیس سو ننانوے"},
    };
    check(cases, "ur");
}

TEST(UrSentences, MedicineReferencesAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"بلڈ پریشر 120/80 mmHg ہے۔", "بلڈ پریشر ایک سو بیس بٹا اسی ملی میٹر پارہ ہے۔"},
        {"نبض 72 bpm۔", "نبض بہتر دھڑکنیں فی منٹ۔"},
        {"24/7 سروس۔", "چوبیس گھنٹے ساتوں دن سروس۔"},
        {"پوسٹل کوڈ 54000۔", "پوسٹل کوڈ پانچ چار صفر صفر صفر۔"},
        {"لوئی XIV فرانس کا بادشاہ تھا۔", "لوئی چہاردہم فرانس کا بادشاہ تھا۔"},
        {"ملکہ الزبتھ II کا انتقال ہوا۔", "ملکہ الزبتھ دوم کا انتقال ہوا۔"},
        {"پوپ جان پال II کا دورہ", "پوپ جان پال دوم کا دورہ"},
        {"پوپ لیو XIV", "پوپ لیو چہاردہم"},
        {"باب IV", "باب چار"},
        // ص is a page only after a comma or a bracket.
        {"اقبال، بانگ درا، ص 112۔", "اقبال، بانگ درا، صفحہ ایک سو بارہ۔"},
        {"دیکھیے (ص 25)۔", "دیکھیے (صفحہ پچیس)۔"},
        {"5 mg/ml شربت", "پانچ ملی گرام فی ملی لیٹر شربت"},
        {"12.5 g/dL", "بارہ اعشاریہ پانچ گرام فی ڈیسی لیٹر"},
        {"پیدائش 1920، وفات 1990", "پیدائش انیس سو بیس، وفات انیس سو نوے"},
        {"وفات 80 سال کی عمر میں", "وفات اسی سال کی عمر میں"},
        {"(iii) تیسرا", "(تین) تیسرا"},
        {"XIX صدی", "انیسویں صدی"},
        {"VI صدی", "چھٹی صدی"},
    };
    check(cases, "ur");
}

TEST(UrSentences, ScriptureVersesAndTravelTimes) {
    // Chapter and verse after a scripture's name; elsewhere the same digits stay a clock time.
    const std::pair<const char *, const char *> cases[] = {
        {"القرآن ۲:۲۵۵ میں", "القرآن سورہ دو آیت دو سو پچپن میں"},
        {"یوحنا 3:16 پڑھیں", "یوحنا باب تین آیت سولہ پڑھیں"},
        {"سورہ 2:255 میں", "سورہ دو آیت دو سو پچپن میں"},
        {"گیتا 2:47", "گیتا ادھیائے دو شلوک سینتالیس"},
        {"وقت 3:16", "وقت تین بج کر سولہ منٹ"},
        // Minutes after hours are no metres.
        {"پرواز کا وقت 2h 05m", "پرواز کا وقت دو گھنٹے پانچ منٹ"},
        {"فاصلہ 15m", "فاصلہ پندرہ میٹر"},
    };
    check(cases, "ur");
}

TEST(UrSentences, PricesRatingsSpeedsAndCounts) {
    const std::pair<const char *, const char *> cases[] = {
        // A price per night over a slash.
        {"3 راتیں، Rs. 12,000/رات", "تین راتیں، بارہ ہزار روپے فی رات"},
        {"Rs 12,000/kg", "بارہ ہزار روپے فی کلو گرام"},
        // A decimal rating over its scale.
        {"فلم کو 4.5/5 ریٹنگ ملی۔", "فلم کو چار اعشاریہ پانچ بٹا پانچ ریٹنگ ملی۔"},
        {"میں 8/10 دوں گا۔", "میں آٹھ بٹا دس دوں گا۔"},
        {"29.12.2026 کو", "انتیس دسمبر دو ہزار چھبیس کو"},
        {"رفتار کی حد 120 کلومیٹر/گھنٹہ", "رفتار کی حد ایک سو بیس کلومیٹر فی گھنٹہ"},
        // Counts with k and M are the numbers they stand for; 4K is a screen.
        {"اس کے 10k فالوورز ہیں", "اس کے دس ہزار فالوورز ہیں"},
        {"ویڈیو کو 1.2M ویوز ملے", "ویڈیو کو بارہ لاکھ ویوز ملے"},
        {"4K ویڈیو", "چار کے ویڈیو"},
        {"10km دور", "دس کلومیٹر دور"},
    };
    check(cases, "ur");
}

TEST(UrSentences, ClockTimesWithADotBeforeBaje) {
    // A dot parts hours and minutes before بجے; elsewhere it stays a decimal point.
    const std::pair<const char *, const char *> cases[] = {
        {"شام 7.30 بجے شو", "شام ساڑھے سات بجے شو"},
        {"10.00 بجے", "دس بجے"},
        {"14.20 بجے", "چودہ بج کر بیس منٹ"},
        {"9.30", "نو اعشاریہ تین صفر"},
        // A timetable's range with points, and the clock word after it, and a time after a part
        // of the day; two times below thirteen may be decimals.
        {"دفتر 8.30–16.30 کھلا ہے۔", "دفتر ساڑھے آٹھ سے ساڑھے سولہ کھلا ہے۔"},
        {"9.00 - 17.00 بجے تک", "نو بجے سے سترہ بجے تک"},
        {"دفتر 9:00-17:00 کھلا ہے۔", "دفتر نو بجے سے سترہ بجے تک کھلا ہے۔"},
        {"دفتر 9:00-17:00 تک کھلا ہے۔", "دفتر نو بجے سے سترہ بجے تک کھلا ہے۔"},
        {"سہ پہر 3.15", "سہ پہر سوا تین"},
        {"1.30 - 2.30", "ایک اعشاریہ تین صفر - دو اعشاریہ تین صفر"},
    };
    check(cases, "ur");
}

// Hours, minutes and seconds before میں are a race's time; elsewhere they stay a clock time.
TEST(UrSentences, RaceTimesWithHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"میراتھن 2:01:09 میں مکمل کی۔", "میراتھن دو گھنٹے ایک منٹ نو سیکنڈ میں مکمل کی۔"},
        {"وقت 1:23:45 رہا۔", "وقت ایک بج کر تئیس منٹ پینتالیس سیکنڈ رہا۔"},
        {"وقت 1:02:03.4 رہا۔", "وقت ایک گھنٹہ دو منٹ تین اعشاریہ چار سیکنڈ رہا۔"},
        {"2:08:35.72", "دو گھنٹے آٹھ منٹ پینتیس اعشاریہ سات دو سیکنڈ"},
        {"29:58.3", "انتیس منٹ اٹھاون اعشاریہ تین سیکنڈ"},
    };
    check(cases, "ur");
}

TEST(UrSentences, ScoresWithAColon) {
    // One digit either side of a colon, the second not above the first, is a score read as with
    // a dash, and so is a share of a hundred that no clock or race time reads; a verse, a clock
    // time and a race time keep their readings.
    const std::pair<const char *, const char *> cases[] = {
        {"پاکستان نے میچ 2:1 سے جیتا۔", "پاکستان نے میچ دو-ایک سے جیتا۔"},
        {"3:0", "تین-صفر"},
        {"50:50 موقع", "پچاس-پچاس موقع"},
        {"70:30 کے تناسب سے", "ستر-تیس کے تناسب سے"},
        {"55:45", "پچپن منٹ پینتالیس سیکنڈ"},
        {"سورہ 2:1", "سورہ دو آیت ایک"},
        {"وقت 3:16", "وقت تین بج کر سولہ منٹ"},
    };
    check(cases, "ur");
}

TEST(UrSentences, VideoLines) {
    // The lines of a video before p are a number; other digits before p stay a code.
    const std::pair<const char *, const char *> cases[] = {
        {"1080p میں دیکھیں", "ایک ہزار اسی پی میں دیکھیں"},
        {"720p", "سات سو بیس پی"},
        {"1234p", "ایک دو تین چار پی"},
    };
    check(cases, "ur");
}

TEST(UrSentences, GamePointsAfterAPlus) {
    // A short number after a plus is no telephone's; a long one still is.
    const std::pair<const char *, const char *> cases[] = {
        {"+50 XP ملے", "پلس پچاس XP ملے"},
        {"+91 98765 43210", "پلس نو ایک نو آٹھ سات چھ پانچ چار تین دو ایک صفر"},
    };
    check(cases, "ur");
}

TEST(UrSentences, SeasonAndEpisode) {
    // S01E05 is a season and an episode; a longer code stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"S01E05 دیکھا؟", "سیزن ایک قسط پانچ دیکھا؟"},
        {"S01E05x", "S01E05x"},
    };
    check(cases, "ur");
}

TEST(UrSentences, WeekdayRanges) {
    // Two weekdays, short or whole, over a dash are a range; a dash inside other words stays.
    const std::pair<const char *, const char *> cases[] = {
        {"پیر–جمعہ کھلا", "پیر سے جمعہ کھلا"},
        {"پیر-جمعرات۔", "پیر سے جمعرات۔"},
    };
    check(cases, "ur");
}

TEST(UrSentences, RatingsInStars) {
    // The filled stars out of all the stars.
    const std::pair<const char *, const char *> cases[] = {
        {"ریٹنگ: ★★★★☆", "ریٹنگ: پانچ میں سے چار اسٹار"},
        {"★★★★★ ہوٹل", "پانچ اسٹار ہوٹل"},
        {"ریٹنگ 4.7★", "ریٹنگ چار اعشاریہ سات اسٹار"},
    };
    check(cases, "ur");
}

TEST(UrSentences, CricketScoresReadWicketsAndRuns) {
    // Wickets and runs near a team's capitals or a cricket word; eleven wickets, no cricket
    // near, or a team before a small number that may be a date or a fraction are no score.
    const std::pair<const char *, const char *> cases[] = {
        {"KKR 180/5", "KKR پانچ وکٹوں پر ایک سو اسی"},
        {"پاکستان نے 50 اوورز میں 245/7 رنز بنائے", "پاکستان نے پچاس اوورز میں سات وکٹوں پر دو سو پینتالیس رنز بنائے"},
        {"اسکور 98/1 (15 اوورز)", "اسکور ایک وکٹ پر اٹھانوے (پندرہ اوورز)"},
        {"KKR 180/11", "KKR ایک سو اسی بٹا گیارہ"},
        {"3/4 کپ دودھ", "تین چوتھائی کپ دودھ"},
        {"IPL 2/3", "IPL دو تہائی"},
    };
    check(cases, "ur");
}

TEST(UrSentences, ShopAndCarSpecs) {
    // Shop, car and fitness specs: torque, power, areas in square feet, fuel use, weights in
    // pounds, sizes and amounts in billions.
    const std::pair<const char *, const char *> cases[] = {
        {"250 Nm ٹارک", "دو سو پچاس نیوٹن میٹر ٹارک"},
        {"1200 sq ft فلیٹ", "ایک ہزار دو سو مربع فٹ فلیٹ"},
        {"1200 مربع فٹ کا فلیٹ", "ایک ہزار دو سو مربع فٹ کا فلیٹ"},
        {"1200 مربع فٹ فلیٹ", "ایک ہزار دو سو مربع فٹ فلیٹ"},
        {"$3bn کا معاہدہ", "تین ارب ڈالر کا معاہدہ"},
        {"20 kmpl", "بیس کلومیٹر فی لیٹر"},
        {"5.5 l/100 km", "پانچ اعشاریہ پانچ لیٹر فی سو کلومیٹر"},
        {"16.5 kWh/100 km", "سولہ اعشاریہ پانچ کلو واٹ آور فی سو کلومیٹر"},
        {"250 kcal/100 g", "دو سو پچاس کلو کیلوری فی سو گرام"},
        {"5 mL/min", "پانچ ملی لیٹر فی منٹ"},
        {"10 µg/mL", "دس مائکرو گرام فی ملی لیٹر"},
        {"5 l/m²", "پانچ لیٹر فی مربع میٹر"},
        {"3000 rpm", "تین ہزار آر پی ایم"},
        {"118 bhp", "ایک سو اٹھارہ بریک ہارس پاور"},
        {"165 lbs", "ایک سو پینسٹھ پونڈ"},
        {"یہ 4-star ہوٹل ہے۔", "یہ چار star ہوٹل ہے۔"},
        {"کوڈ 5-abc", "کوڈ پانچ-اے بی سی"},
    };
    check(cases, "ur");
}

TEST(UrSentences, CountsBeforeAnAddressWord) {
    // A count or a measure before a house or flat word is no house number; one after it is.
    const std::pair<const char *, const char *> cases[] = {
        {"1200 ft فلیٹ برائے فروخت", "ایک ہزار دو سو فٹ فلیٹ برائے فروخت"},
        {"فلیٹ 302، بلاک 5", "فلیٹ تین سو دو، بلاک پانچ"},
        {"45 مال روڈ", "پینتالیس مال روڈ"},
        {"85 m² فلیٹ", "پچاسی مربع میٹر فلیٹ"},
        // A genitive word may stand between the count and the word; a house number's letter
        // before it is still read as a letter.
        {"85 m² کا فلیٹ", "پچاسی مربع میٹر کا فلیٹ"},
        {"12 m² کے فلیٹ", "بارہ مربع میٹر کے فلیٹ"},
        {"85 m² والا فلیٹ", "پچاسی مربع میٹر والا فلیٹ"},
        {"120 m² والی دکان", "ایک سو بیس مربع میٹر والی دکان"},
        {"5 B کا فلیٹ", "پانچ بی کا فلیٹ"},
    };
    check(cases, "ur");
}

TEST(UrSentences, InchesAndFeetMarks) {
    // Inches and feet written with marks; a number closing a quote keeps its quote.
    const std::pair<const char *, const char *> cases[] = {
        {"55\" ٹی وی", "پچپن انچ ٹی وی"},
        {"15.6\" لیپ ٹاپ", "پندرہ اعشاریہ چھ انچ لیپ ٹاپ"},
        {"5'11\" قد", "پانچ فٹ گیارہ انچ قد"},
        {"اس نے کہا \"میرا نمبر 55\" اور چلا گیا", "اس نے کہا \"میرا نمبر پچپن\" اور چلا گیا"},
    };
    check(cases, "ur");
}

TEST(UrSentences, FiscalYears) {
    // A fiscal year glued to FY is a year, and the next year's two digits follow it; a quarter
    // or a half before a slash and its year reads the year whole.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024 میں منافع", "ایف وائی دو ہزار چوبیس میں منافع"},
        {"FY2024-25", "ایف وائی دو ہزار چوبیس پچیس"},
        {"FY24", "ایف وائی چوبیس"},
        {"Q1/2026", "کیو ایک دو ہزار چھبیس"},
        {"H2/2025", "ایچ دو دو ہزار پچیس"},
    };
    check(cases, "ur");
}

TEST(UrSentences, LetteredSections) {
    // A letter glued to a number after a section, seat or runway word is its letter, elsewhere a
    // unit.
    const std::pair<const char *, const char *> cases[] = {
        {"دفعہ 498A کے تحت", "دفعہ چار سو اٹھانوے اے کے تحت"},
        {"سیٹ 23A پر", "سیٹ تئیس اے پر"},
        {"رن وے 27L", "رن وے ستائیس ایل"},
        {"آرٹیکل 62A", "آرٹیکل باسٹھ اے"},
        {"16A ساکٹ", "سولہ ایمپیئر ساکٹ"},
    };
    check(cases, "ur");
}

TEST(UrSentences, RaceTimes) {
    // Minutes and seconds past any clock hour are a race time, and per kilometre a pace; a
    // clock time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"10 km 48:05", "دس کلومیٹر اڑتالیس منٹ پانچ سیکنڈ"},
        {"5 km 25:30 میں", "پانچ کلومیٹر پچیس منٹ تیس سیکنڈ میں"},
        {"10:30 بجے", "ساڑھے دس بجے"},
        {"5:20/km", "پانچ منٹ بیس سیکنڈ فی کلومیٹر"},
        {"12:05/km", "بارہ منٹ پانچ سیکنڈ فی کلومیٹر"},
        {"رفتار 5:32 /km رہی۔", "رفتار پانچ منٹ بتیس سیکنڈ فی کلومیٹر رہی۔"},
        {"اوسط 4:05 min/km", "اوسط چار منٹ پانچ سیکنڈ فی کلومیٹر"},
        {"فلم کا دورانیہ 135' ہے۔", "فلم کا دورانیہ ایک سو پینتیس منٹ ہے۔"},
        {"گانے کا دورانیہ 3:45 ہے", "گانے کا دورانیہ تین منٹ پینتالیس سیکنڈ ہے"},
        {"دورانیہ 3:45 اور 1:02:30 ہے۔", "دورانیہ تین منٹ پینتالیس سیکنڈ اور ایک گھنٹے دو منٹ تیس سیکنڈ ہے۔"},
    };
    check(cases, "ur");
}

TEST(UrSentences, RentsPerMonth) {
    // A rent or a price per month or year with the month word after a slash.
    const std::pair<const char *, const char *> cases[] = {
        {"کرایہ Rs. 25,000/مہینہ", "کرایہ پچیس ہزار روپے فی مہینہ"},
    };
    check(cases, "ur");
}

TEST(UrSentences, RupeesInLakhsAndCrores) {
    // Rupees in lakhs or crores with the scale word in Latin letters read the scale word.
    const std::pair<const char *, const char *> cases[] = {
        {"Rs. 1.2 Cr کا سودا", "ایک اعشاریہ دو کروڑ روپے کا سودا"},
        {"Rs. 1,500 crore", "ایک ہزار پانچ سو کروڑ روپے"},
        {"Rs 5 lakh", "پانچ لاکھ روپے"},
    };
    check(cases, "ur");
}

TEST(UrSentences, CoordinatesAndDensities) {
    // Degrees, minutes and seconds with a side letter or none, their marks apart or primes, the side
    // after degrees and a blank, and people per square kilometre.
    const std::pair<const char *, const char *> cases[] = {
        {"لاہور 31°33′N 74°20′E", "لاہور اکتیس ڈگری تینتیس منٹ شمال چوہتر ڈگری بیس منٹ مشرق"},
        {"48°51′24″S", "اڑتالیس ڈگری اکیاون منٹ چوبیس سیکنڈ جنوب"},
        {"31.55° N عرض بلد", "اکتیس اعشاریہ پانچ پانچ ڈگری شمال عرض بلد"},
        {"مرکز 31.55°N 74.34°E", "مرکز اکتیس اعشاریہ پانچ پانچ ڈگری شمال چوہتر اعشاریہ تین چار ڈگری مشرق"},
        {"M6x40 پیچ استعمال کریں۔", "ایم چھ بائی چالیس پیچ استعمال کریں۔"},
        {"علامہ اقبال (9 نومبر 1877 – 21 اپریل 1938) شاعر تھے۔",
         "علامہ اقبال (نو نومبر اٹھارہ سو ستہتر سے اکیس اپریل انیس سو اڑتیس) شاعر تھے۔"},
        {"کثافت 287 افراد/مربع کلومیٹر", "کثافت دو سو ستاسی افراد فی مربع کلومیٹر"},
        {"زاویہ 12°34′56″ ہے", "زاویہ بارہ ڈگری چونتیس منٹ چھپن سیکنڈ ہے"},
        {"12° 34′ 56″", "بارہ ڈگری چونتیس منٹ چھپن سیکنڈ"},
        {"31°33'30\"N", "اکتیس ڈگری تینتیس منٹ تیس سیکنڈ شمال"},
    };
    check(cases, "ur");
}

TEST(UrSentences, TyreSizes) {
    // A tyre's width and height before its rim are no fraction; without the rim they stay one.
    const std::pair<const char *, const char *> cases[] = {
        {"205/55 R16 ٹائر", "دو سو پانچ بٹا پچپن آر سولہ ٹائر"},
        {"ٹائر 205/55 R16 91V، پریشر 33 psi", "ٹائر دو سو پانچ بٹا پچپن آر سولہ اکیانوے وی، پریشر تینتیس پی ایس آئی"},
        {"1/2\" اور 3/4\" پائپ", "آدھا انچ اور تین چوتھائی انچ پائپ"},
        {"ڈرل Ø 6 mm", "ڈرل قطر چھ ملی میٹر"},
        {"سائز S/M/L/XL، W32/L34", "سائز S، M، L، XL، ڈبلیو بتیس ایل چونتیس"},
        {"225/45ZR17", "دو سو پچیس بٹا پینتالیس زیڈ آر سترہ"},
        {"205/55", "دو سو پانچ بٹا پچپن"},
    };
    check(cases, "ur");
}

TEST(UrSentences, DaysOfTheMonth) {
    // A day and a month after a weekday or a date word are a date, not a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"ہفتہ، 14/6 شام 7 بجے", "ہفتہ، چودہ جون شام سات بجے"},
        {"تاریخ 1/12 کو", "تاریخ ایک دسمبر کو"},
        {"ہفتہ 14/13", "ہفتہ چودہ بٹا تیرہ"},
    };
    check(cases, "ur");
}

TEST(UrSentences, LabelDatesOfAMonthAndAYear) {
    // A month and a year of this era or the last are a date, and a postposition after a numeric date
    // stays after its year; a thirteenth month stays a fraction, a dot after one digit a decimal.
    const std::pair<const char *, const char *> cases[] = {
        {"استعمال کی آخری تاریخ 12/2027", "استعمال کی آخری تاریخ دسمبر دو ہزار ستائیس"},
        {"03.2027 تک استعمال کریں", "مارچ دو ہزار ستائیس تک استعمال کریں"},
        {"درخواستیں 31/03/2026 تک جمع کرائیں", "درخواستیں اکتیس مارچ دو ہزار چھبیس تک جمع کرائیں"},
        {"2026-08-15 میں", "پندرہ اگست دو ہزار چھبیس میں"},
        {"13/2027", "تیرہ بٹا دو ہزار ستائیس"},
        // After a letter's label it is its number over the year.
        {"مراسلہ نمبر 12/2024", "مراسلہ نمبر بارہ بٹا دو ہزار چوبیس"},
        {"حوالہ 2024/0153", "حوالہ دو ہزار چوبیس بٹا صفر ایک پانچ تین"},
        {"حوالہ: 45/2023", "حوالہ: پینتالیس بٹا دو ہزار تئیس"},
        {"3.2027 میٹر", "تین اعشاریہ دو صفر دو سات میٹر"},
    };
    check(cases, "ur");
}

TEST(UrSentences, SchoolMathematicsAndAirQuality) {
    // An x written onto a number is a letter, one apart between numbers is "by"; a map's scale is a
    // ratio, no clock time; pi, infinity and the units of air quality are read.
    const std::pair<const char *, const char *> cases[] = {
        {"f(x) = 2x + 1", "ایف ایکس برابر دو ایکس جمع ایک"},
        {"x² + 3x − 4 = 0", "ایکس کا مربع جمع تین ایکس منفی چار برابر صفر"},
        {"A = πr²", "اے برابر پائی آر کا مربع"},
        {"8 x 2 میٹر", "آٹھ بائی دو میٹر"},
        {"1:50,000 کے پیمانے کا نقشہ", "ایک نسبت پچاس ہزار کے پیمانے کا نقشہ"},
        {"محلول کو 1:10 کے تناسب سے پتلا کریں۔", "محلول کو ایک نسبت دس کے تناسب سے پتلا کریں۔"},
        {"سیمنٹ اور ریت 1:3 کا آمیزہ", "سیمنٹ اور ریت ایک نسبت تین کا آمیزہ"},
        {"1:30 بجے", "ڈیڑھ بجے"},
        {"π ≈ 3.14", "پائی تقریباً تین اعشاریہ ایک چار"},
        {"x → ∞", "x → لامتناہی"},
        {"ہوا میں 40 µg/m³ ذرات", "ہوا میں چالیس مائکرو گرام فی کیوبک میٹر ذرات"},
        {"NO₂ 45 ppb", "این او دو پینتالیس پی پی بی"},
        {"€127.5k", "ایک لاکھ ستائیس ہزار پانچ سو یورو"},
        {"کاربن ڈائی آکسائیڈ 415 ppm", "کاربن ڈائی آکسائیڈ چار سو پندرہ پی پی ایم"},
    };
    check(cases, "ur");
}

TEST(UrSentences, NumbersInParenthesesAfterALetter) {
    // A word ends before an opening parenthesis: the numbers of a point and of a function are read.
    const std::pair<const char *, const char *> cases[] = {
        {"نقطہ A(2, 3) پر", "نقطہ A(دو, تین) پر"},
        {"f(2) = 5", "ایف دو برابر پانچ"},
        {"gcd(12, 18) = 6", "gcd(بارہ, اٹھارہ) برابر چھ"},
    };
    check(cases, "ur");
}

TEST(UrSentences, RootsOfNumbers) {
    // A root sign before a number is read after it, as its square or cube root.
    const std::pair<const char *, const char *> cases[] = {
        {"√16 = 4", "سولہ کا جذر برابر چار"},
        {"∛27 = 3", "ستائیس کا جذر المکعب برابر تین"},
        {"√1.44", "ایک اعشاریہ چار چار کا جذر"},
        {"±2%", "جمع تفریق دو فیصد"},
    };
    check(cases, "ur");
}

// A plus before a signed change is read as a word.
TEST(UrSentences, PlusBeforeAChange) {
    const std::pair<const char *, const char *> cases[] = {
        {"فروخت میں +4% اضافہ", "فروخت میں پلس چار فیصد اضافہ"},
        {"درجہ حرارت +1.5 °C رہا", "درجہ حرارت پلس ایک اعشاریہ پانچ ڈگری سیلسیس رہا"},
        {"+92 300 1234567", "پلس نو دو تین صفر صفر ایک دو تین چار پانچ چھ سات"},
    };
    check(cases, "ur");
}

// A bar code after its name is read digit by digit, not as one huge number.
TEST(UrSentences, BarCodesReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"EAN 8901234567890", "EAN آٹھ نو صفر ایک دو تین چار پانچ چھ سات آٹھ نو صفر"},
        {"مائیکروچپ 985 112 003 456 789۔", "مائیکروچپ نو آٹھ پانچ, ایک ایک دو, صفر صفر تین, چار پانچ چھ, سات آٹھ نو۔"},
        {"GTIN: 4006381333931", "GTIN: چار صفر صفر چھ تین آٹھ ایک تین تین تین نو تین ایک"},
        {"بارکوڈ EAN 8901234567890 دیکھیں۔", "بارکوڈ EAN آٹھ نو صفر ایک دو تین چار پانچ چھ سات آٹھ نو صفر دیکھیں۔"},
    };
    check(cases, "ur");
}

// Half or a quarter of nothing is no ساڑھے or سوا; units of physics and the laboratory.
TEST(UrSentences, PhysicsAndLaboratoryUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"t = 0.5 s", "ٹی برابر صفر اعشاریہ پانچ سیکنڈ"},
        {"0.25 h", "صفر اعشاریہ دو پانچ گھنٹے"},
        {"3.5 s", "ساڑھے تین سیکنڈ"},
        {"100 µF", "ایک سو مائیکرو فیراڈ"},
        {"10 N", "دس نیوٹن"},
        {"5 J", "پانچ جول"},
        {"1 eV", "ایک الیکٹران وولٹ"},
    };
    check(cases, "ur");
}

// A plan's data and a dose per day, and a line's speed in bits per second.
TEST(UrSentences, PlansAndDosesPerDay) {
    const std::pair<const char *, const char *> cases[] = {
        {"2GB/دن ڈیٹا", "دو گیگابائٹ فی دن ڈیٹا"},
        {"1.5GB/day", "ایک اعشاریہ پانچ گیگابائٹ فی دن"},
        {"زیادہ سے زیادہ 4 g/دن", "زیادہ سے زیادہ چار گرام فی دن"},
        {"100 Mbit/s", "ایک سو میگابٹ فی سیکنڈ"},
        {"پیراسیٹامول 2 x 500 mg دن میں لیں۔", "پیراسیٹامول دو بار پانچ سو ملی گرام دن میں لیں۔"},
        {"دوا 2 × 500 mg روزانہ۔", "دوا دو بار پانچ سو ملی گرام روزانہ۔"},
        {"اون: 3 x 50 g کے گولے۔", "اون: تین ضرب پچاس گرام کے گولے۔"},
        {"چارجر 2 x 22 kW کا ہے۔", "چارجر دو ضرب بائیس کلو واٹ کا ہے۔"},
    };
    check(cases, "ur");
}

// A price per kilometre, litre, minute, hour, gigabyte or month.
TEST(UrSentences, PricesPerUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"₨10/کلومیٹر", "دس روپے فی کلومیٹر"},
        {"پٹرول Rs. 270/لیٹر ہو گیا", "پٹرول دو سو ستر روپے فی لیٹر ہو گیا"},
        {"₹15/گھنٹہ ملتے ہیں۔", "پندرہ بھارتی روپے فی گھنٹہ ملتے ہیں۔"},
        {"Rs. 500/گھنٹے", "پانچ سو روپے فی گھنٹہ"},
        {"Rs 95/لیٹر", "پچانوے روپے فی لیٹر"},
        {"Rs. 1/منٹ", "ایک روپیہ فی منٹ"},
        {"Rs. 49/GB", "انچاس روپے فی گیگابائٹ"},
        // The rupee's word written after the amount.
        {"ٹماٹر 40 روپے/کلو", "ٹماٹر چالیس روپے فی کلو"},
        {"روپے/ڈالر", "روپے/ڈالر"},
    };
    check(cases, "ur");
}

// A comparison is said after the number, and after the scale word that follows it; a unit in
// Latin letters after the number is the measure's.
TEST(UrSentences, ComparisonsWithSmallNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"p < 0.05", "p صفر اعشاریہ صفر پانچ سے کم"},
        {"p < 0.05 تھا", "p صفر اعشاریہ صفر پانچ سے کم تھا"},
        {"x > 0", "x صفر سے زیادہ"},
        {"< 5", "پانچ سے کم"},
        {"> 100 لوگ آئے۔", "ایک سو سے زیادہ لوگ آئے۔"},
        {"< 5 لاکھ، >90!", "پانچ لاکھ سے کم، نوے سے زیادہ!"},
        {"<0.5%", "صفر اعشاریہ پانچ فیصد سے کم"},
        {"THD < 0.01%", "THD صفر اعشاریہ صفر ایک فیصد سے کم"},
        {"(< 10 ms)", "(دس ملی سیکنڈ سے کم)"},
        {"x<5 kg", "x < پانچ کلو گرام"},
    };
    check(cases, "ur");
}

// An interest rate per year written p.a.
TEST(UrSentences, RatesPerAnnum) {
    const std::pair<const char *, const char *> cases[] = {
        {"8% p.a.", "آٹھ فیصد سالانہ"},
        {"سود 8.5% p.a. ہے", "سود آٹھ اعشاریہ پانچ فیصد سالانہ ہے"},
    };
    check(cases, "ur");
}

// A range of years after a year word; after سال the next year's last two digits name one
// fiscal year.
TEST(UrSentences, YearRangesAfterAYearWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"مالی سال 2025-26", "مالی سال دو ہزار پچیس-چھبیس"},
        {"مالی سال 2025-26۔", "مالی سال دو ہزار پچیس-چھبیس۔"},
        {"سال 2025-27", "سال دو ہزار پچیس سے ستائیس"},
        {"سال 2010-2015 کے دوران", "سال دو ہزار دس سے دو ہزار پندرہ کے دوران"},
        {"مالی سال 2023-24 میں", "مالی سال دو ہزار تئیس-چوبیس میں"},
        {"سال 2025-2026", "سال دو ہزار پچیس سے دو ہزار چھبیس"},
        {"سال 2025 میں", "سال دو ہزار پچیس میں"},
    };
    check(cases, "ur");
}

// "a ≠ b" is said with the relation after the second number.
TEST(UrSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "پانچ تین کے برابر نہیں ہے"},
        {"اگر 10 ≠ 12 تو", "اگر دس بارہ کے برابر نہیں ہے تو"},
        {"اگر a ≠ b تو", "اگر اے بی کے برابر نہیں ہے تو"},
        {"x ≠ 3", "ایکس تین کے برابر نہیں ہے"},
    };
    check(cases, "ur");
}

// A times sign in scientific notation, glued or spaced, an equals sign after a fraction and a
// glued formula are read in words.
TEST(UrSentences, TimesEqualsAndGluedFormulas) {
    const std::pair<const char *, const char *> cases[] = {
        {"6.02 × 10²³ اور 5×10³", "چھ اعشاریہ صفر دو ضرب دس کی طاقت تئیس اور پانچ ضرب دس کا مکعب"},
        {"1.6×10⁻¹⁹", "ایک اعشاریہ چھ ضرب دس کی طاقت منفی انیس"},
        {"1.6×10⁻¹⁹ C", "ایک اعشاریہ چھ ضرب دس کی طاقت منفی انیس کولمب"},
        {"3 × 10⁸ m/s", "تین ضرب دس کی طاقت آٹھ میٹر فی سیکنڈ"},
        {"سطح سمندر +3.3 mm/yr", "سطح سمندر پلس تین اعشاریہ تین ملی میٹر فی سال"},
        {"3/4 = 0.75", "تین چوتھائی برابر صفر اعشاریہ سات پانچ"},
        {"E=mc²", "ای برابر ایم سی کا مربع"},
        {"y=x³", "وائی برابر ایکس کا مکعب"},
        {"id=5", "id=5"},
        {"اگر x=3 تو y=5 ہوگا۔", "اگر ایکس برابر تین تو وائی برابر پانچ ہوگا۔"},
    };
    check(cases, "ur");
}

// The minus sign between spaced numbers is the minus of a sum, as is a hyphen or an en dash
// glued between the numbers of an equation.
TEST(UrSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "پانچ منفی تین"},
        {"10 − 3 − 2 بچے", "دس منفی تین منفی دو بچے"},
        {"10-3=7", "دس منفی تین برابر سات"},
        {"10–3=7", "دس منفی تین برابر سات"},
        {"مساوات x-3=7 ہے۔", "مساوات ایکس منفی تین برابر سات ہے۔"},
        {"y − 2.5 = 4", "وائی منفی دو اعشاریہ پانچ برابر چار"},
        {"2.5-1=1.5", "دو اعشاریہ پانچ منفی ایک برابر ایک اعشاریہ پانچ"},
        {"20% − 5%", "بیس فیصد منفی پانچ فیصد"},
    };
    check(cases, "ur");
}

// A run of marks after a number stays on it as one mark does; a dash keeps its blanks.
TEST(UrSentences, RunOfMarksAfterANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"100%!!", "ایک سو فیصد!!"},
        {"2024!!!", "دو ہزار چوبیس!!!"},
        {"5?!", "پانچ?!"},
        {"5 km...", "پانچ کلومیٹر..."},
        {"(5)!!", "(پانچ)!!"},
        {"5 -- 6", "پانچ -- چھ"},
    };
    check(cases, "ur");
}

// A year and the next one's last two digits with a slash are a fiscal year or a season,
// no fraction; two years further apart stay a fraction.
TEST(UrSentences, FiscalYearWithASlash) {
    const std::pair<const char *, const char *> cases[] = {
        {"FY 2023/24", "FY دو ہزار تئیس سے چوبیس"},
        {"2019/20", "دو ہزار انیس سے بیس"},
        {"2023/25", "دو ہزار تئیس بٹا پچیس"},
        {"3/4", "تین چوتھائی"},
    };
    check(cases, "ur");
}

// An equals sign after a number's unit or currency and before a number is read; without a
// number before the unit it stays.
TEST(UrSentences, EqualsAfterAUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 km = 1000 m", "ایک کلومیٹر برابر ایک ہزار میٹر"},
        {"5 kg = 5000 g", "پانچ کلو گرام برابر پانچ ہزار گرام"},
        {"km = 5", "km = پانچ"},
    };
    check(cases, "ur");
}

// A number glued to an emoji is read apart from it; a keycap's digit stays as written.
TEST(UrSentences, NumberBesideAnEmoji) {
    const std::pair<const char *, const char *> cases[] = {
        {"🔥100 لائکس", "🔥 ایک سو لائکس"},
        {"100🔥", "ایک سو 🔥"},
        {"❤️5", "❤️ پانچ"},
        {"1️⃣", "1️⃣"},
    };
    check(cases, "ur");
}

// Two scale words after an amount are read together before the currency.
TEST(UrSentences, TwoScaleWordsAfterAnAmount) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹1.2 لاکھ کروڑ", "ایک اعشاریہ دو لاکھ کروڑ بھارتی روپے"},
        {"Rs 9 ہزار ارب", "نو ہزار ارب روپے"},
        {"Rs 5 لاکھ", "پانچ لاکھ روپے"},
    };
    check(cases, "ur");
}

// A number grouped in threes by a blank, a no-break, narrow no-break or thin space reads
// whole; four digits before a group stay two numbers.
TEST(UrSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"تنخواہ 3 500 € ماہانہ ہے۔", "تنخواہ تین ہزار پانچ سو یورو ماہانہ ہے۔"},
        {"قیمت 20\u00A0000 روپے ہے۔", "قیمت بیس ہزار روپے ہے۔"},
        {"1234 567", "ایک ہزار دو سو چونتیس پانچ سو سڑسٹھ"},
    };
    check(cases, "ur");
}

// A number right after a word and a dash is read, as after a blank.
TEST(UrSentences, NumberAfterAWordAndADash) {
    const std::pair<const char *, const char *> cases[] = {
        {"وہ—25 سال کا", "وہ — پچیس سال کا"},
        {"باب–3", "باب – تین"},
        {"پیر–جمعہ", "پیر سے جمعہ"},
    };
    check(cases, "ur");
}

// A times sign before a whole number counts times, as after it; between two numbers it is a
// product.
TEST(UrSentences, TimesSignBeforeANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"×10 زوم", "دس گنا زوم"},
    };
    check(cases, "ur");
}

// Lines as a newspaper, a recipe, a timetable, a sports page, a forecast, a price list and
// an official letter print them.
TEST(UrSentences, NewsRecipeTimetableAndLetterLines) {
    const std::pair<const char *, const char *> cases[] = {
        {"لاہور میں 15 اگست 2024 کو درجہ حرارت 38°C رہا۔", "لاہور میں پندرہ اگست دو ہزار چوبیس کو درجہ حرارت اڑتیس ڈگری سیلسیس رہا۔"},
        {"ٹرین صبح 6:30 بجے روانہ ہوگی۔", "ٹرین صبح ساڑھے چھ بجے روانہ ہوگی۔"},
        {"5 کلو آٹا 250 روپے میں مل رہا ہے۔", "پانچ کلو آٹا دو سو پچاس روپے میں مل رہا ہے۔"},
        {"پاکستان نے میچ 3-1 سے جیت لیا۔", "پاکستان نے میچ تین ایک سے جیت لیا۔"},
        {"پٹرول کی قیمت میں 2.5% اضافہ ہوا۔", "پٹرول کی قیمت میں دو اعشاریہ پانچ فیصد اضافہ ہوا۔"},
        {"ان کی پیدائش 1947 میں ہوئی۔", "ان کی پیدائش انیس سو سینتالیس میں ہوئی۔"},
        {"میلہ 10-12 مارچ تک جاری رہے گا۔", "میلہ دس سے بارہ مارچ تک جاری رہے گا۔"},
        {"مکان نمبر 24، سیکٹر 15، اسلام آباد", "مکان نمبر چوبیس، سیکٹر پندرہ، اسلام آباد"},
        {"یہ 21ویں صدی کا بڑا مسئلہ ہے۔", "یہ اکیسویں صدی کا بڑا مسئلہ ہے۔"},
        {"200 گرام چینی اور ½ لیٹر دودھ ڈالیں۔", "دو سو گرام چینی اور آدھا لیٹر دودھ ڈالیں۔"},
        {"انہیں 2.5 لاکھ ووٹ ملے۔", "انہیں دو اعشاریہ پانچ لاکھ ووٹ ملے۔"},
        {"ٹکٹ Rs. 1,500 فی کس ہے۔", "ٹکٹ ایک ہزار پانچ سو روپے فی کس ہے۔"},
        {"گزشتہ 24 گھنٹوں میں 40 ملی میٹر بارش ہوئی۔", "گزشتہ چوبیس گھنٹوں میں چالیس ملی میٹر بارش ہوئی۔"},
        {"مورخہ 05.03.2025 کے خط کے حوالے سے", "مورخہ پانچ مارچ دو ہزار پچیس کے خط کے حوالے سے"},
        {"صبح 9 بجے سے شام 5 بجے تک", "صبح نو بجے سے شام پانچ بجے تک"},
        {"بابر نے 45 گیندوں پر 82 رنز بنائے۔", "بابر نے پینتالیس گیندوں پر بیاسی رنز بنائے۔"},
        {"آج لاہور میں زیادہ سے زیادہ درجہ حرارت 42°C رہا۔", "آج لاہور میں زیادہ سے زیادہ درجہ حرارت بیالیس ڈگری سیلسیس رہا۔"},
        {"14 اگست 1947 کو پاکستان بنا۔", "چودہ اگست انیس سو سینتالیس کو پاکستان بنا۔"},
        {"ٹرین صبح 6:45 بجے روانہ ہوگی۔", "ٹرین صبح پونے سات بجے روانہ ہوگی۔"},
        {"20ویں صدی میں بہت تبدیلیاں آئیں۔", "بیسویں صدی میں بہت تبدیلیاں آئیں۔"},
        {"پتہ: مکان نمبر 24، گلی 15، اسلام آباد۔", "پتہ: مکان نمبر چوبیس، گلی پندرہ، اسلام آباد۔"},
        {"میلہ 10-12 جنوری کو ہوگا۔", "میلہ دس سے بارہ جنوری کو ہوگا۔"},
        {"قیمت Rs. 1,500 ہے۔", "قیمت ایک ہزار پانچ سو روپے ہے۔"},
        {"پاکستان نے 50 اوورز میں 287/6 رنز بنائے۔", "پاکستان نے پچاس اوورز میں چھ وکٹوں پر دو سو ستاسی رنز بنائے۔"},
        {"پٹرول کی قیمت 272.50 روپے فی لیٹر ہو گئی۔", "پٹرول کی قیمت دو سو بہتر روپے پچاس پیسے فی لیٹر ہو گئی۔"},
        {"آٹا 2 کلو اور چینی 1/2 کلو۔", "آٹا دو کلو اور چینی آدھا کلو۔"},
        {"شرح سود 22% پر برقرار ہے۔", "شرح سود بائیس فیصد پر برقرار ہے۔"},
        {"لاہور میں آج زیادہ سے زیادہ درجہ حرارت 42°C رہا۔", "لاہور میں آج زیادہ سے زیادہ درجہ حرارت بیالیس ڈگری سیلسیس رہا۔"},
        {"اجلاس صبح 10:30 بجے شروع ہوگا۔", "اجلاس صبح ساڑھے دس بجے شروع ہوگا۔"},
        {"چینی 150 روپے فی کلو فروخت ہو رہی ہے۔", "چینی ایک سو پچاس روپے فی کلو فروخت ہو رہی ہے۔"},
        {"پاکستان نے میچ 3-1 سے جیتا۔", "پاکستان نے میچ تین ایک سے جیتا۔"},
        {"بابر نے 45 گیندوں پر 78 رنز بنائے۔", "بابر نے پینتالیس گیندوں پر اٹھہتر رنز بنائے۔"},
        {"2 کپ آٹا اور 1 چائے کا چمچ نمک لیں۔", "دو کپ آٹا اور ایک چائے کا چمچ نمک لیں۔"},
        {"مہنگائی 12.5% بڑھ گئی۔", "مہنگائی بارہ اعشاریہ پانچ فیصد بڑھ گئی۔"},
        {"یہ 21ویں صدی کا واقعہ ہے۔", "یہ اکیسویں صدی کا واقعہ ہے۔"},
        {"درخواستیں 15/06/2024 تک جمع کرائیں۔", "درخواستیں پندرہ جون دو ہزار چوبیس تک جمع کرائیں۔"},
        {"امتحانات 10 سے 15 اپریل تک ہوں گے۔", "امتحانات دس سے پندرہ اپریل تک ہوں گے۔"},
        {"انہوں نے Rs. 2,50,000 قرض لیا۔", "انہوں نے دو لاکھ پچاس ہزار روپے قرض لیا۔"},
        {"کراچی میں 80 ملی میٹر بارش ہوئی۔", "کراچی میں اسی ملی میٹر بارش ہوئی۔"},
        {"وہ تیسری منزل پر رہتا ہے۔", "وہ تیسری منزل پر رہتا ہے۔"},
        {"کراچی میں آج زیادہ سے زیادہ درجہ حرارت 38 ڈگری سینٹی گریڈ رہا۔", "کراچی میں آج زیادہ سے زیادہ درجہ حرارت اڑتیس ڈگری سینٹی گریڈ رہا۔"},
        {"ٹرین صبح 7:30 بجے روانہ ہوگی۔", "ٹرین صبح ساڑھے سات بجے روانہ ہوگی۔"},
        {"پیٹرول کی قیمت 272 روپے فی لیٹر ہے۔", "پیٹرول کی قیمت دو سو بہتر روپے فی لیٹر ہے۔"},
        {"500 گرام آٹا اور 2 انڈے لیں۔", "پانچ سو گرام آٹا اور دو انڈے لیں۔"},
        {"مہنگائی کی شرح 12.5% رہی۔", "مہنگائی کی شرح بارہ اعشاریہ پانچ فیصد رہی۔"},
        {"21ویں صدی میں بڑی تبدیلیاں آئیں۔", "اکیسویں صدی میں بڑی تبدیلیاں آئیں۔"},
        {"فون نمبر 0300-1234567 پر رابطہ کریں۔", "فون نمبر صفر تین صفر صفر ایک دو تین چار پانچ چھ سات پر رابطہ کریں۔"},
        {"مکان نمبر 12، گلی نمبر 5، لاہور", "مکان نمبر بارہ، گلی نمبر پانچ، لاہور"},
        {"10-12 دن میں کام مکمل ہوگا۔", "دس سے بارہ دن میں کام مکمل ہوگا۔"},
        {"جلسے میں 1,25,000 لوگ آئے۔", "جلسے میں ایک لاکھ پچیس ہزار لوگ آئے۔"},
        {"دکان صبح 10 بجے سے رات 9 بجے تک کھلی رہے گی۔", "دکان صبح دس بجے سے رات نو بجے تک کھلی رہے گی۔"},
        {"مری میں درجہ حرارت -2°C تک گر گیا۔", "مری میں درجہ حرارت منفی دو ڈگری سیلسیس تک گر گیا۔"},
        {"نئے نرخ یکم جولائی 2024 سے نافذ ہوں گے۔", "نئے نرخ یکم جولائی دو ہزار چوبیس سے نافذ ہوں گے۔"},
        {"بارش کا امکان 60-70% ہے۔", "بارش کا امکان ساٹھ سے ستر فیصد ہے۔"},
        {"رابطہ: +92 300 1234567", "رابطہ: پلس نو دو تین صفر صفر ایک دو تین چار پانچ چھ سات"},
        {"یہ عمارت 18ویں صدی میں بنی۔", "یہ عمارت اٹھارہویں صدی میں بنی۔"},
        {"فی کس آمدنی 1,680 ڈالر ہے۔", "فی کس آمدنی ایک ہزار چھ سو اسی ڈالر ہے۔"},
        {"اسٹاک مارکیٹ 500 پوائنٹس گر کر 72,000 پر بند ہوئی۔", "اسٹاک مارکیٹ پانچ سو پوائنٹس گر کر بہتر ہزار پر بند ہوئی۔"},
        {"قیمت Rs. 500 ہے۔", "قیمت پانچ سو روپے ہے۔"},
        {"ٹکٹ کی قیمت 250 روپے ہے۔", "ٹکٹ کی قیمت دو سو پچاس روپے ہے۔"},
        {"دفتر پیر تا جمعہ صبح 9 بجے سے شام 5 بجے تک کھلا رہے گا۔", "دفتر پیر تا جمعہ صبح نو بجے سے شام پانچ بجے تک کھلا رہے گا۔"},
        {"لاہور میں آج درجہ حرارت 42 ڈگری سینٹی گریڈ رہا۔", "لاہور میں آج درجہ حرارت بیالیس ڈگری سینٹی گریڈ رہا۔"},
        {"ٹرین صبح 7:45 بجے روانہ ہوگی۔", "ٹرین صبح پونے آٹھ بجے روانہ ہوگی۔"},
        {"پاکستان نے 50 اوورز میں 285/7 رنز بنائے۔", "پاکستان نے پچاس اوورز میں سات وکٹوں پر دو سو پچاسی رنز بنائے۔"},
        {"250 گرام چینی اور 2 کپ دودھ لیں۔", "دو سو پچاس گرام چینی اور دو کپ دودھ لیں۔"},
        {"منصوبے پر 1,200 کروڑ روپے خرچ ہوں گے۔", "منصوبے پر ایک ہزار دو سو کروڑ روپے خرچ ہوں گے۔"},
        {"14 اگست 2024 کو پرچم کشائی ہوگی۔", "چودہ اگست دو ہزار چوبیس کو پرچم کشائی ہوگی۔"},
        {"شہر کی آبادی 1,24,000 ہے۔", "شہر کی آبادی ایک لاکھ چوبیس ہزار ہے۔"},
        {"پاکستان نے 50 اوورز میں 7 وکٹوں پر 300 رنز بنائے۔", "پاکستان نے پچاس اوورز میں سات وکٹوں پر تین سو رنز بنائے۔"},
        {"پٹرول کی قیمت 272.89 روپے فی لیٹر ہے۔", "پٹرول کی قیمت دو سو بہتر روپے نواسی پیسے فی لیٹر ہے۔"},
        {"رابطہ: 0300-1234567", "رابطہ: صفر تین صفر صفر ایک دو تین چار پانچ چھ سات"},
        {"درجہ حرارت -2°C رہے گا۔", "درجہ حرارت منفی دو ڈگری سیلسیس رہے گا۔"},
        {"کراچی میں 14 اگست 2024 کو جشن آزادی منایا گیا۔", "کراچی میں چودہ اگست دو ہزار چوبیس کو جشن آزادی منایا گیا۔"},
        {"آٹے کا 20 کلو کا تھیلا 2,800 روپے کا ہے۔", "آٹے کا بیس کلو کا تھیلا دو ہزار آٹھ سو روپے کا ہے۔"},
        {"درجہ حرارت 45.5°C تک پہنچ گیا۔", "درجہ حرارت پینتالیس اعشاریہ پانچ ڈگری سیلسیس تک پہنچ گیا۔"},
        {"یہ 21ویں صدی کا مسئلہ ہے۔", "یہ اکیسویں صدی کا مسئلہ ہے۔"},
        {"میچ شام 7:30 بجے شروع ہوگا۔", "میچ شام ساڑھے سات بجے شروع ہوگا۔"},
        {"لاہور میں زیادہ سے زیادہ درجہ حرارت 42°C رہے گا۔",
         "لاہور میں زیادہ سے زیادہ درجہ حرارت بیالیس ڈگری سیلسیس رہے گا۔"},
        {"ٹماٹر 120 روپے فی کلو فروخت ہو رہے ہیں۔", "ٹماٹر ایک سو بیس روپے فی کلو فروخت ہو رہے ہیں۔"},
        {"250 گرام چینی اور 2 چمچ گھی ڈالیں۔", "دو سو پچاس گرام چینی اور دو چمچ گھی ڈالیں۔"},
        {"امتحانات 15 مارچ 2025 سے شروع ہوں گے۔", "امتحانات پندرہ مارچ دو ہزار پچیس سے شروع ہوں گے۔"},
        {"کمپنی کا منافع 12.5% بڑھ گیا۔", "کمپنی کا منافع بارہ اعشاریہ پانچ فیصد بڑھ گیا۔"},
        {"ٹرین صبح 6:15 بجے پلیٹ فارم نمبر 3 سے روانہ ہوگی۔", "ٹرین صبح سوا چھ بجے پلیٹ فارم نمبر تین سے روانہ ہوگی۔"},
        {"دوا دن میں 2 بار 5 ml لیں۔", "دوا دن میں دو بار پانچ ملی لیٹر لیں۔"},
        {"پاکستان نے 50 اوورز میں 325/6 رنز بنائے۔", "پاکستان نے پچاس اوورز میں چھ وکٹوں پر تین سو پچیس رنز بنائے۔"},
        {"1947 میں پاکستان آزاد ہوا۔", "انیس سو سینتالیس میں پاکستان آزاد ہوا۔"},
        {"درجہ حرارت -2°C تک گر گیا۔", "درجہ حرارت منفی دو ڈگری سیلسیس تک گر گیا۔"},
        {"اجلاس 3 سے 5 بجے تک جاری رہا۔", "اجلاس تین سے پانچ بجے تک جاری رہا۔"},
    };
    check(cases, "ur");
}

TEST(UrSentences, SchoolNoticeMenuBankLetterTimetableAndLabel) {
    const std::pair<const char *, const char *> cases[] = {
        {"اسکول 15 اگست 2025 کو بند رہے گا۔", "اسکول پندرہ اگست دو ہزار پچیس کو بند رہے گا۔"},
        {"دسویں جماعت کا امتحان 3 مارچ سے شروع ہوگا۔", "دسویں جماعت کا امتحان تین مارچ سے شروع ہوگا۔"},
        {"والدین کی میٹنگ ہفتہ صبح 10:30 بجے ہوگی۔", "والدین کی میٹنگ ہفتہ صبح ساڑھے دس بجے ہوگی۔"},
        {"بریانی 350 روپے، چائے 50 روپے۔", "بریانی تین سو پچاس روپے، چائے پچاس روپے۔"},
        {"آپ کے کھاتے میں 12,500.50 روپے جمع ہوئے۔", "آپ کے کھاتے میں بارہ ہزار پانچ سو روپے پچاس پیسے جمع ہوئے۔"},
        {"شرح سود 7.5% ہے۔", "شرح سود سات اعشاریہ پانچ فیصد ہے۔"},
        {"گاڑی رات 8:05 بجے روانہ ہوگی۔", "گاڑی رات آٹھ بج کر پانچ منٹ روانہ ہوگی۔"},
        {"خالص وزن 500 گرام۔", "خالص وزن پانچ سو گرام۔"},
        {"فیس 31 جولائی تک جمع کرائیں۔", "فیس اکتیس جولائی تک جمع کرائیں۔"},
        {"کل 25-30 طلبہ۔", "کل پچیس سے تیس طلبہ۔"},
        {"پتہ: گلبرگ، لاہور - 54660", "پتہ: گلبرگ، لاہور پانچ چار چھ چھ صفر"},
        {"لینس کا اپرچر f/2.8 ہے۔", "لینس کا اپرچر ایف دو اعشاریہ آٹھ ہے۔"},
        {"وہ +0:42 پیچھے رہا۔", "وہ پلس بیالیس سیکنڈ پیچھے رہا۔"},
        {"وہ +1:02:15 پیچھے تھا۔", "وہ پلس ایک گھنٹہ دو منٹ پندرہ سیکنڈ پیچھے تھا۔"},
        {"5 kWp سولر", "پانچ کلو واٹ پیک سولر"},
        {"Rs. 1,200/بوتل", "ایک ہزار دو سو روپے فی بوتل"},
        {"Rs. 8/یونٹ", "آٹھ روپے فی یونٹ"},
        {"10,000-15,000 لوگ آئے۔", "دس ہزار سے پندرہ ہزار لوگ آئے۔"},
        {"500-25000 لوگ", "پانچ سو سے پچیس ہزار لوگ"},
        {"اسکور 6–4، 3–6، 7–6(5) رہا۔", "اسکور چھ-چار، تین-چھ، سات-چھ(پانچ) رہا۔"},
        {"دوسرا سیٹ 6–7(3) سے ہارا۔", "دوسرا سیٹ چھ-سات(تین) سے ہارا۔"},
        {"جماعت 3–6 کے طلبہ", "جماعت تین سے چھ کے طلبہ"},
        {"دیکھیے vol. 2, pp. 45–67۔", "دیکھیے جلد دو, صفحات پینتالیس سے سڑسٹھ۔"},
        {"دکان پیر–جمعہ 9–5 کھلی رہتی ہے۔", "دکان پیر سے جمعہ نو سے پانچ کھلی رہتی ہے۔"},
        {"پاکستان نے میچ 9–6 سے جیتا۔", "پاکستان نے میچ نو چھ سے جیتا۔"},
        {"ٹائمر 0–60 منٹ تک چلتا ہے۔", "ٹائمر صفر سے ساٹھ منٹ تک چلتا ہے۔"},
        {"کمرہ 2.4 m × 1.2 m کا ہے۔", "کمرہ دو اعشاریہ چار میٹر بائی ایک اعشاریہ دو میٹر کا ہے۔"},
        {"ان پٹ 230 V~ 50 Hz", "ان پٹ دو سو تیس وولٹ پچاس ہرٹز"},
        {"ان پٹ 230 V ~ 50 Hz", "ان پٹ دو سو تیس وولٹ پچاس ہرٹز"},
        {"5 ~ 6 Hz", "پانچ تقریباً چھ ہرٹز"},
        {"کارڈ ****1234 سے ادائیگی", "کارڈ **** ایک دو تین چار سے ادائیگی"},
        {"اس کا GPA 3.7/4.0 ہے۔", "اس کا GPA تین اعشاریہ سات بٹا چار اعشاریہ صفر ہے۔"},
        {"کیس نمبر 1234/2023 کی سماعت", "کیس نمبر ایک ہزار دو سو چونتیس بٹا دو ہزار تئیس کی سماعت"},
        {"دفعہ 19(1)(a) کے تحت", "دفعہ انیس(ایک)(اے) کے تحت"},
        {"میٹرو 06:00–00:30 تک چلتی ہے۔", "میٹرو چھ بجے سے بارہ بج کر تیس منٹ تک چلتی ہے۔"},
        {"ٹرین پلیٹ فارم 4b پر آئے گی۔", "ٹرین پلیٹ فارم چار بی پر آئے گی۔"},
        {"ٹریک 3 کا دورانیہ 4:32 منٹ ہے۔", "ٹریک تین کا دورانیہ چار منٹ بتیس سیکنڈ ہے۔"},
        {"اسٹیٹ بینک نے شرح سود میں 100 bps کا اضافہ کیا۔",
         "اسٹیٹ بینک نے شرح سود میں ایک سو بیسس پوائنٹس کا اضافہ کیا۔"},
        {"شرح میں 1 bps کمی ہوئی۔", "شرح میں ایک بیسس پوائنٹ کمی ہوئی۔"},
        {"موڈیم 9600 bps پر چلتا ہے۔", "موڈیم نو ہزار چھ سو بٹ فی سیکنڈ پر چلتا ہے۔"},
        {"بجلی کا نرخ Rs 6.7550 فی kWh ہے۔", "بجلی کا نرخ چھ اعشاریہ سات پانچ پانچ صفر روپے فی کلو واٹ آور ہے۔"},
        {"قیمت Rs 5,000 فی m²۔", "قیمت پانچ ہزار روپے فی مربع میٹر۔"},
        {"CO₂ 120 g/km.", "سی او دو ایک سو بیس گرام فی کلومیٹر."},
        {"رفتار 120 km/h.", "رفتار ایک سو بیس کلومیٹر فی گھنٹہ."},
        {"انسولین 10 IU۔", "انسولین دس بین الاقوامی یونٹ۔"},
        {"بلنگ مدت 01.01.–31.03.2024۔", "بلنگ مدت ایک جنوری سے اکتیس مارچ دو ہزار چوبیس۔"},
        {"دکان 24.12.–06.01. بند رہے گی۔", "دکان چوبیس دسمبر سے چھ جنوری بند رہے گی۔"},
        {"بلنگ مدت 01.01.2024 – 31.03.2024۔", "بلنگ مدت ایک جنوری دو ہزار چوبیس سے اکتیس مارچ دو ہزار چوبیس۔"},
        {"500 mg دن میں 2 × لیں۔", "پانچ سو ملی گرام دن میں دو بار لیں۔"},
        {"3.2 × 10⁻⁵", "تین اعشاریہ دو ضرب دس کی طاقت منفی پانچ"},
        {"فلیٹ 85 m² کا ہے۔", "فلیٹ پچاسی مربع میٹر کا ہے۔"},
        {"1200 sq ft کا فلیٹ", "ایک ہزار دو سو مربع فٹ کا فلیٹ"},
        {"فلیٹ نمبر 12، بلاک 5", "فلیٹ نمبر بارہ، بلاک پانچ"},
        {"درجہ حرارت −3…+5° رہے گا۔", "درجہ حرارت منفی تین سے پلس پانچ ڈگری رہے گا۔"},
        {"اس نے 90' میں گول کیا۔", "اس نے نوےویں منٹ میں گول کیا۔"},
        {"وٹامن D 25 ng/ml ہے۔", "وٹامن D پچیس نینو گرام فی ملی لیٹر ہے۔"},
        {"اس نے 45+2′ میں گول کیا۔", "اس نے پینتالیس پلس دو منٹ میں گول کیا۔"},
        {"بل 1.1. – 31.3.2024 کا ہے۔", "بل ایک جنوری سے اکتیس مارچ دو ہزار چوبیس کا ہے۔"},
        {"نمونہ 300 K پر رکھا گیا۔", "نمونہ تین سو کیلون پر رکھا گیا۔"},
        {"4K ٹی وی", "چار کے ٹی وی"},
        {"1 tbsp تیل اور ½ tsp زیرہ ڈالیں۔", "ایک ٹیبل اسپون تیل اور آدھا ٹی اسپون زیرہ ڈالیں۔"},
        {"ووٹ +2.3 pp بڑھے۔", "ووٹ پلس دو اعشاریہ تین فیصد پوائنٹس بڑھے۔"},
        {"ڈبہ 25x15x8 cm کا ہے۔", "ڈبہ پچیس بائی پندرہ بائی آٹھ سینٹی میٹر کا ہے۔"},
        {"پارسل 12/03 کو پہنچے گا۔", "پارسل بارہ مارچ کو پہنچے گا۔"},
        {"کل اخراج 5 t CO₂e رہا۔", "کل اخراج پانچ ٹن سی او ٹو ایکویویلنٹ رہا۔"},
        {"3+ سال کا تجربہ ضروری۔", "تین یا زیادہ سال کا تجربہ ضروری۔"},
        {"فلم 18+ کے لیے ہے۔", "فلم اٹھارہ پلس کے لیے ہے۔"},
        {"فلیٹ 01.02. سے دستیاب۔", "فلیٹ ایک فروری سے دستیاب۔"},
        {"4K@60 fps ویڈیو۔", "چار کے ساٹھ فریم فی سیکنڈ ویڈیو۔"},
        {"WBC 4.5–11.0 × 10⁹/L ہے۔", "WBC چار اعشاریہ پانچ سے گیارہ اعشاریہ صفر ضرب دس کی طاقت نو فی لیٹر ہے۔"},
        {"کھپت 120 kWh/(m²·a) ہے۔", "کھپت ایک سو بیس کلو واٹ آور فی مربع میٹر فی سال ہے۔"},
        {"1st/2nd/3rd پوزیشن", "پہلا, دوسرا, تیسرا پوزیشن"},
        {"89' منٹ میں گول ہوا۔", "نواسیویں منٹ میں گول ہوا۔"},
        {"8/256 GB ویرینٹ", "آٹھ گیگابائٹ, دو سو چھپن گیگابائٹ ویرینٹ"},
        {"ٹکٹ: 2 × VIP، گیٹ 4", "ٹکٹ: دو VIP، گیٹ چار"},
        {"ریف. JD-2025/14 دیکھیں۔", "ریف. جے ڈی-دو صفر دو پانچ سلیش ایک چار دیکھیں۔"},
        {"ٹیبل: 12 W 3 D 5 L", "ٹیبل: بارہ جیت تین ڈرا پانچ ہار"},
        {"زیادہ سے زیادہ 8 گولیاں/24 گھنٹے۔", "زیادہ سے زیادہ آٹھ گولیاں فی چوبیس گھنٹے۔"},
        {"جمعرات 9.1. کو 14:30 بجے", "جمعرات نو جنوری کو ساڑھے چودہ بجے"},
        {"مینو €65 p.p.", "مینو پینسٹھ یورو فی کس"},
        {"T−10 s", "ٹی مائنس دس سیکنڈ"},
        {"دن میں 3× کھانے کے بعد۔", "دن میں تین بار کھانے کے بعد۔"},
        {"7,600 kN تھرسٹ", "سات ہزار چھ سو کلو نیوٹن تھرسٹ"},
        {"اسفیئر −2.25 dpt", "اسفیئر منفی دو اعشاریہ دو پانچ ڈائیوپٹر"},
        {"سونا Rs 2,15,000/10 گرام", "سونا دو لاکھ پندرہ ہزار روپے فی دس گرام"},
        {"خوراک 10 mg/kg/دن", "خوراک دس ملی گرام فی کلو گرام فی دن"},
        {"لیوریج 1:50 تک", "لیوریج ایک نسبت پچاس تک"},
        {"لیگ ٹیبل: 10W، 2D، 3L", "لیگ ٹیبل: دس جیت، دو ڈرا، تین ہار"},
        {"1 BTC = $67,432.10", "ایک BTC برابر سڑسٹھ ہزار چار سو بتیس ڈالر دس سینٹ"},
        {"مارکیٹ کیپ $1,3T ہے۔", "مارکیٹ کیپ ایک اعشاریہ تین ٹریلین ڈالر ہے۔"},
        {"آمدنی €1.2 bn رہی۔", "آمدنی ایک اعشاریہ دو ارب یورو رہی۔"},
        {"فروخت +4.5% y/y اور +1.2% q/q بڑھی۔",
         "فروخت پلس چار اعشاریہ پانچ فیصد سالانہ بنیاد پر اور پلس ایک اعشاریہ دو فیصد سہ ماہی بنیاد پر بڑھی۔"},
        {"سودا $1,300M کا تھا۔", "سودا ایک ہزار تین سو ملین ڈالر کا تھا۔"},
        {"فون: 042-3512 3456", "فون: صفر چار دو تین پانچ ایک دو تین چار پانچ چھ"},
        {"اوقات: صبح 9:30–شام 6:00", "اوقات: صبح ساڑھے نو سے شام چھ بجے"},
        {"لینز 18-55 mm، f/3.5-5.6۔", "لینز اٹھارہ سے پچپن ملی میٹر، ایف تین اعشاریہ پانچ سے ایف پانچ اعشاریہ چھ۔"},
        {"بیئر 12 °P۔", "بیئر بارہ ڈگری پلیٹو۔"},
        {"سائز 38/40 کی قمیض چاہیے۔", "سائز اڑتیس چالیس کی قمیض چاہیے۔"},
        {"Amoxicillin 3× daily", "Amoxicillin تین بار daily"},
        {"کیس نمبر 3 K 123/24 کی سماعت کل ہے۔", "کیس نمبر تین کے ایک سو تئیس سلیش چوبیس کی سماعت کل ہے۔"},
        {"CRP < 0.5 mg/L", "CRP صفر اعشاریہ پانچ ملی گرام فی لیٹر سے کم"},
        {"eGFR > 90 ml/min/1.73 m²", "eGFR نوے ملی لیٹر فی منٹ فی ایک اعشاریہ سات تین مربع میٹر سے زیادہ"},
        {"HbA1c 6.8% (< 5.7)", "ایچ بی اے ایک سی چھ اعشاریہ آٹھ فیصد (پانچ اعشاریہ سات سے کم)"},
        {"LDL 3.2 mmol/l ↑", "LDL تین اعشاریہ دو ملی مول فی لیٹر زیادہ"},
        {"کل فاصلہ 14 km، ↑ 850 m ↓ 420 m۔", "کل فاصلہ چودہ کلومیٹر، چڑھائی آٹھ سو پچاس میٹر اترائی چار سو بیس میٹر۔"},
        {"فلائٹ PK 785، گیٹ B12، سیٹ 14C۔", "فلائٹ PK سات آٹھ پانچ، گیٹ بی بارہ، سیٹ چودہ سی۔"},
        {"پوسٹل کوڈ 54000", "پوسٹل کوڈ پانچ چار صفر صفر صفر"},
        {"بلنگ مدت 01.10.–31.12.2026", "بلنگ مدت ایک اکتوبر سے اکتیس دسمبر دو ہزار چھبیس"},
        {"وزن 2.5 kg، سائز 40 × 30 × 20 cm", "وزن دو اعشاریہ پانچ کلو گرام، سائز چالیس بائی تیس بائی بیس سینٹی میٹر"},
        {"پچھلی ریڈنگ 04512 kWh", "پچھلی ریڈنگ چار ہزار پانچ سو بارہ کلو واٹ آور"},
        {"گریڈ A+، GPA 3.8", "گریڈ A پلس، GPA تین اعشاریہ آٹھ"},
        {"بلڈ گروپ: AB-", "بلڈ گروپ: AB نیگیٹو"},
        {"خوراک 1–0–1 کھانے کے بعد۔", "خوراک ایک-صفر-ایک کھانے کے بعد۔"},
        {"2H₂ + O₂ → 2H₂O", "دو ایچ دو پلس او دو دیتا ہے دو ایچ دو او"},
        {"نتیجہ 2:1 (1:0)۔", "نتیجہ دو-ایک (ایک-صفر)۔"},
        {"سیٹ 6:3، 4:6، 7:6 (7:4)۔", "سیٹ چھ-تین، چار-چھ، سات-چھ (سات-چار)۔"},
        {"ٹائر 205/55 R16 بدلوایا۔", "ٹائر دو سو پانچ بٹا پچپن آر سولہ بدلوایا۔"},
        {"Na⁺ اور Cl⁻ آئن مل کر NaCl بناتے ہیں۔", "این اے پلس اور سی ایل مائنس آئن مل کر NaCl بناتے ہیں۔"},
        {"شرح مستقل 0.5 mol⁻¹ ہے۔", "شرح مستقل صفر اعشاریہ پانچ فی مول ہے۔"},
        {"پائپ کا قطر Ø 12 mm ہے۔", "پائپ کا قطر بارہ ملی میٹر ہے۔"},
        {"ایپ کا ورژن v2.14.1 ہے۔", "ایپ کا ورژن وی دو ڈاٹ چودہ ڈاٹ ایک ہے۔"},
        {"شیئر کا ISIN PK0001234567 ہے۔", "شیئر کا ISIN پی کے صفر صفر صفر ایک دو تین چار پانچ چھ سات ہے۔"},
        {"راؤٹر کا IP 192.168.0.1 ہے۔", "راؤٹر کا IP ایک نو دو ڈاٹ ایک چھ آٹھ ڈاٹ صفر ڈاٹ ایک ہے۔"},
        {"سروے میں غلطی کی حد ±3% ہے۔", "سروے میں غلطی کی حد جمع تفریق تین فیصد ہے۔"},
        {"شیئر کا P/E 15.3 ہے۔", "شیئر کا پی ای پندرہ اعشاریہ تین ہے۔"},
        {"مارکیٹ کیپٹلائزیشن $3.4 trillion ہے۔", "مارکیٹ کیپٹلائزیشن تین اعشاریہ چار ٹریلین ڈالر ہے۔"},
        {"میرا VO₂max 52 ہے۔", "میرا وی او ٹو میکس باون ہے۔"},
        {"آج 10K دوڑ مکمل کی۔", "آج دس کلومیٹر دوڑ مکمل کی۔"},
        {"موٹر 230 V / 50 Hz پر چلتی ہے۔", "موٹر دو سو تیس وولٹ، پچاس ہرٹز پر چلتی ہے۔"},
        {"کوچ A1–A4 آگے ہوں گے۔", "کوچ اے ایک سے اے چار آگے ہوں گے۔"},
        {"USB-C 3.2 Gen 2 پورٹ والا لیپ ٹاپ۔", "USB-C تین پوائنٹ دو Gen دو پورٹ والا لیپ ٹاپ۔"},
        {"اسکرین کی ریزولوشن 1920 × 1080 ہے۔", "اسکرین کی ریزولوشن ایک ہزار نو سو بیس بائی ایک ہزار اسی ہے۔"},
        {"5 × 4 = 20 ہوتا ہے۔", "پانچ ضرب چار برابر بیس ہوتا ہے۔"},
        {"BIC COBADEFFXXX ہے۔", "BIC سی او بی اے ڈی ای ایف ایف ایکس ایکس ایکس ہے۔"},
        {"اسکواک 7700 لگایا گیا۔", "اسکواک سات سات صفر صفر لگایا گیا۔"},
        {"Error 0x80070005 آیا۔", "Error صفر ایکس آٹھ صفر صفر سات صفر صفر صفر پانچ آیا۔"},
        {"Build 22631.4602 انسٹال کریں۔", "Build دو دو چھ تین ایک پوائنٹ چار چھ صفر دو انسٹال کریں۔"},
        {"بیلنس جاننے کے لیے *444# ڈائل کریں۔", "بیلنس جاننے کے لیے اسٹار چار چار چار ہیش ڈائل کریں۔"},
        {"IBAN PK36 SCBL 0000 0011 2345 6702 پر رقم بھیجیں۔",
         "IBAN پی کے تین چھ ایس سی بی ایل صفر صفر صفر صفر صفر صفر ایک ایک دو تین چار پانچ چھ سات صفر دو پر رقم "
         "بھیجیں۔"},
        {"ریفرنس نمبر 2026-000123 نوٹ کر لیں۔", "ریفرنس نمبر دو صفر دو چھ, صفر صفر صفر ایک دو تین نوٹ کر لیں۔"},
        {"Chrome 120.0.6099.109 انسٹال کریں۔",
         "Chrome ایک سو بیس ڈاٹ صفر ڈاٹ چھ ہزار ننانوے ڈاٹ ایک سو نو انسٹال کریں۔"},
        {"جہاز 12 NM دور تھا، ہوا 6 Bft تھی۔", "جہاز بارہ ناٹیکل میل دور تھا، ہوا چھ بیوفورٹ تھی۔"},
        {"محل وقوع 31°33′N 74°20′E ہے۔", "محل وقوع اکتیس ڈگری تینتیس منٹ شمال چوہتر ڈگری بیس منٹ مشرق ہے۔"},
        {"کپڑا 200 g/m² کا ہے۔", "کپڑا دو سو گرام فی مربع میٹر کا ہے۔"},
    };
    check(cases, "ur");
}

}  // namespace
