// The Korean class taggers one by one: every span they report at a position, in order.

#include "ko-reports.h"

#include "lang/ko/taggers/electronic.h"
#include "lang/ko/taggers/measure.h"
#include "lang/ko/taggers/money.h"
#include "lang/ko/taggers/punctuation.h"
#include "lang/ko/taggers/telephone.h"
#include "lang/ko/taggers/whitelist.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ko_test::Report;
using ko_test::reports;
using ko_test::spans;
namespace taggers = talvex_textnorm::lang::ko::taggers;

// Pins the exact reports of each tagger for short texts, so a change in reading, order or number
// of spans shows up as a failed comparison. A Report holds the end, the weight, the field text and
// a penalty flag that is false when left out. The end counts characters from the start of the
// text, not bytes, and points just past the span: "dr. Kim" gives 3, which leaves the blank and
// the name for other taggers. Keys match by exact spelling, so "dr." and "Dr." are found and "DR."
// is not.
TEST(KoWhitelist, KeysAsWrittenBecomeNames) {
    EXPECT_EQ(spans(taggers::whitelist::tag, "dr. Kim"), (std::vector<Report>{{3, 0, "name: \"박사\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "Dr. Kim"), (std::vector<Report>{{3, 0, "name: \"박사\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "Ph.D."), (std::vector<Report>{{5, 0, "name: \"박사학위\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "("), (std::vector<Report>{{1, 0, "name: \"(\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "-"), (std::vector<Report>{{1, 0, "name: \"마이너스\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "mrs."), (std::vector<Report>{{4, 0, "name: \"여사\""}}));
    EXPECT_TRUE(spans(taggers::whitelist::tag, "DR. Kim").empty());
}

// The third argument is the character where the tagger starts, while the reported end still counts
// from the start of the text: at 2 in "10〜20" the dash ends at 3. Both the dash and the written
// word give the same text, which opens with the invisible word joiner U+2060. An editor that
// strips that character would break the match.
TEST(KoPunctuation, WaveDashAndButeo) {
    EXPECT_EQ(reports(taggers::punctuation::tag, "10〜20", 2), (std::vector<Report>{{3, 0, "name: \"\u2060부터\""}}));
    EXPECT_EQ(reports(taggers::punctuation::tag, "3시부터", 2), (std::vector<Report>{{4, 0, "name: \"\u2060부터\""}}));
    // The first character alone must not trigger the word: 부산 shares only its 부.
    EXPECT_TRUE(reports(taggers::punctuation::tag, "부산", 0).empty());
}

TEST(KoMoney, SymbolForms) {
    // The closing true is the penalty flag, and the blank at the end of the text belongs to the
    // expected value. Symbol forms put the currency before the amount, in the order they are
    // written.
    const Report five{2, 0, "currency_maj: \"달러\" integer_part: \"오\" ", true};
    EXPECT_EQ(reports(taggers::money::tag, "$5"), (std::vector<Report>{five}));
    // A blank after the symbol moves the end from 2 to 3 but leaves the fields alone, so the text
    // of the first report is reused. US$ reads the same as $, whereas HK$ has a currency name of
    // its own.
    EXPECT_EQ(reports(taggers::money::tag, "$ 5"), (std::vector<Report>{{3, 0, five.text, true}}));
    EXPECT_EQ(reports(taggers::money::tag, "US$5"), (std::vector<Report>{{4, 0, five.text, true}}));
    EXPECT_EQ(reports(taggers::money::tag, "HK$5"),
              (std::vector<Report>{{4, 0, "currency_maj: \"홍콩 달러\" integer_part: \"오\" ", true}}));
    // Two spans are expected: the whole units "$3" ending at 2, and the full amount ending at 5
    // with 50 as the minor part. Nothing ends at 4, so "$3.5" is not offered when another digit
    // completes the minor part.
    EXPECT_EQ(reports(taggers::money::tag, "$3.50"),
              (std::vector<Report>{{2, 0, "currency_maj: \"달러\" integer_part: \"삼\" ", true},
                                   {5, 0, "currency_maj: \"달러\" integer_part: \"삼\" minor_part: \"오십\" ", true}}));
    // A point that no two minor digits follow is a decimal of the unit.
    EXPECT_EQ(reports(taggers::money::tag, "$3.05").back(),
              (Report{5, 0, "currency_maj: \"달러\" integer_part: \"삼점영오\" ", true}));
    EXPECT_EQ(reports(taggers::money::tag, "$1.5").back(),
              (Report{4, 0, "currency_maj: \"달러\" integer_part: \"일점오\" ", true}));
    // Twenty digits give one span for each length from 1 to 17. With the symbol in front the last
    // one ends at 1 + 17 = 18, and the remaining three digits are left over.
    const std::vector<Report> long_amount = reports(taggers::money::tag, "$" + std::string(20, '1'));
    ASSERT_EQ(long_amount.size(), 17u);
    EXPECT_EQ(long_amount.back().end, 18u);
}

TEST(KoMoney, NameForms) {
    const Report hundred{4, 0, "integer_part: \"백\" currency_maj: \"원\" ", true};
    // The same span arrives three times and all three are compared, so the money tagger does not
    // merge equal reports. Code that counts spans must allow for these repeats.
    EXPECT_EQ(reports(taggers::money::tag, "100원"), (std::vector<Report>{hundred, hundred, hundred}));
    // The digit and the written 만 are read as one number. With 1 the leading 일 falls away, so
    // "1만원" reads 만 where "3만원" reads 삼만.
    EXPECT_EQ(reports(taggers::money::tag, "3만원").front(),
              (Report{3, 0, "integer_part: \"삼만\" currency_maj: \"원\" ", true}));
    EXPECT_EQ(reports(taggers::money::tag, "1만원").front(),
              (Report{3, 0, "integer_part: \"만\" currency_maj: \"원\" ", true}));
    EXPECT_EQ(
        reports(taggers::money::tag, "3.50달러"),
        // once per currency row named 달러 ($, US$ and USD)
        (std::vector<Report>(3, {6, 0, "integer_part: \"삼\" minor_part: \"오십\" currency_maj: \"달러\" ", true})));
    // Grouping commas take up positions but are not read: "1,000원" ends at 6 and reads as plain
    // 1000.
    EXPECT_EQ(reports(taggers::money::tag, "1,000원").front(),
              (Report{6, 0, "integer_part: \"천\" currency_maj: \"원\" ", true}));
    // The penalty flag is false here, though it is true for the shorter amounts above. The flag
    // thus depends on the amount and has to be compared along with the text.
    EXPECT_EQ(reports(taggers::money::tag, "12,345원").front(),
              (Report{7, 0, "integer_part: \"만이천삼백사십오\" currency_maj: \"원\" ", false}));
    // A blank before the currency name is refused, although one after a leading symbol is
    // accepted.
    EXPECT_TRUE(reports(taggers::money::tag, "100 원").empty());
    // Positions in this text: the first 5 is at 0 and is joined to 만원, the second 5 is at 4 and
    // has a blank before 원. The check must therefore say yes at 0 and no at 4, in line with the
    // tagger refusing "100 원".
    const std::u32string text = ko_test::chars("5만원 5 원");
    EXPECT_TRUE(taggers::money::appended_possible(text, 0));
    EXPECT_FALSE(taggers::money::appended_possible(text, 4));
}

TEST(KoMeasure, NumbersWithUnits) {
    // Builds the expected report for a plain number with a unit. The number field sits inside the
    // cardinal braces and the units field follows outside them.
    const auto cardinal = [](size_t end, const char * number, const char * units) {
        return Report{end, 0, std::string("cardinal { integer: \"") + number + "\" } units: \"" + units + "\""};
    };
    EXPECT_EQ(spans(taggers::measure::tag, "5kg"), (std::vector<Report>{cardinal(3, "오", "킬로그램")}));
    EXPECT_EQ(spans(taggers::measure::tag, "5 kg"), (std::vector<Report>{cardinal(4, "오", "킬로그램")}));
    // A unit is reported as soon as its letters match, so m ends at 2 and mm at 3. Both spans stay
    // available, the shorter one first.
    EXPECT_EQ(spans(taggers::measure::tag, "5mm"),
              (std::vector<Report>{cardinal(2, "오", "미터"), cardinal(3, "오", "밀리미터")}));
    // A speed moves the per-hour word in front of the number, although "/h" is written last. The
    // distance alone is still reported, ending at 5 in "100km/h", before the speed ending at 7.
    const Report speed = {7, 0, "speed: \"시속\" cardinal { integer: \"백\" } units: \"킬로미터\""};
    EXPECT_EQ(spans(taggers::measure::tag, "100km/h"), (std::vector<Report>{cardinal(5, "백", "킬로미터"), speed}));
    // Blanks around the slash change only the ends, 6 and 10 instead of 5 and 7.
    EXPECT_EQ(spans(taggers::measure::tag, "100 km / h"),
              (std::vector<Report>{cardinal(6, "백", "킬로미터"), Report{10, 0, speed.text}}));
    // With no unit before the slash, the unit after it is read with 퍼 rather than as a speed.
    EXPECT_EQ(spans(taggers::measure::tag, "5/h"), (std::vector<Report>{cardinal(3, "오", "퍼 시간")}));
    // Zero needs its own reading here, because the shared number routine writes nothing for the
    // digit 0.
    EXPECT_EQ(spans(taggers::measure::tag, "0kg"), (std::vector<Report>{cardinal(3, "영", "킬로그램")}));
    // The unit may be followed directly by more letters: s matches and ends at 2, and "econds" is
    // left over.
    EXPECT_EQ(spans(taggers::measure::tag, "5seconds"), (std::vector<Report>{cardinal(2, "오", "초")}));
    const std::pair<const char *, const char *> units[] = {
        {"10%", "퍼센트"}, {"30°", "도"},       {"3000rpm", "분당회전수"}, {"5L", "리터"},
        {"5l", "리터"},    {"5mL", "밀리리터"}, {"5ml", "밀리리터"}};
    // Only the last report is checked, since a shorter unit can come first, as m does in "5mL".
    // The assertion before it keeps back() from being called on an empty list and ends the test if
    // it fails.
    for (const auto & [text, unit] : units) {
        const std::vector<Report> got = spans(taggers::measure::tag, text);
        ASSERT_FALSE(got.empty()) << text;
        EXPECT_NE(got.back().text.find(std::string("units: \"") + unit + "\""), std::string::npos) << text;
    }
    // A signed whole number carries negative "true", while signed decimals carry the word 마이너스 in
    // the same field.
    EXPECT_EQ(spans(taggers::measure::tag, "-5kg"),
              (std::vector<Report>{{4, 0, "cardinal { negative: \"true\" integer: \"오\" } units: \"킬로그램\""}}));
    // Each text breaks one rule: no unit after the slash, wrong case, a leading zero, no unit at
    // all, a blank after the minus, or a sign word cut short.
    for (const char * none : {"5/3", "5/", "5KG", "05kg", "5", "- 5kg", "마이5kg"}) {
        EXPECT_TRUE(spans(taggers::measure::tag, none).empty()) << none;
    }
    // The limit for the integer is 17 digits. One digit more gives no span at all, not a span over
    // a part of the run.
    EXPECT_TRUE(spans(taggers::measure::tag, std::string(18, '1') + "kg").empty());
    EXPECT_EQ(spans(taggers::measure::tag, std::string(17, '1') + "kg").size(), 1u);
}

TEST(KoMeasure, DecimalsAndFractionsWithUnits) {
    const std::string negative =
        "decimal { negative: \"마이너스\" integer_part: \"이\" fractional_part: \"오\" } units: \"킬로그램\"";
    // Before a decimal with a unit the sign may be a minus, a minus with a blank, or the word with
    // a blank, and the fields come out the same. Only the end differs: 6, 7 and 10. The plain
    // decimal tagger refuses both forms with a blank.
    EXPECT_EQ(spans(taggers::measure::tag, "-2.5kg"), (std::vector<Report>{{6, 0, negative}}));
    EXPECT_EQ(spans(taggers::measure::tag, "- 2.5kg"), (std::vector<Report>{{7, 0, negative}}));
    EXPECT_EQ(spans(taggers::measure::tag, "마이너스 2.5kg"), (std::vector<Report>{{10, 0, negative}}));
    // Digits after the point are read one by one, so .55 gives 오오 and not 오십오.
    EXPECT_EQ(spans(taggers::measure::tag, "2.55 kg"),
              (std::vector<Report>{
                  {7, 0, "decimal { integer_part: \"이\" fractional_part: \"오오\" } units: \"킬로그램\""}}));
    EXPECT_EQ(spans(taggers::measure::tag, "1/2 L"),
              (std::vector<Report>{{5, 0,
                                    "fraction { numerator: \"일\" denominator: \"이\" morphosyntactic_features: "
                                    "\"분의\" } units: \"리터\""}}));
    // Positions: the blank before kg is 1, the blank before the slash is 6, the last digit is 9
    // and the end of the text is 10. A slash after the blank is enough for a yes, even though the
    // digit behind it is no unit. Asking at the end of the text is allowed and gives no.
    const std::u32string text = ko_test::chars("5 kg 5 / 5");
    EXPECT_TRUE(taggers::measure::unit_follows(text, 1));
    EXPECT_TRUE(taggers::measure::unit_follows(text, 6));
    EXPECT_FALSE(taggers::measure::unit_follows(text, 9));
    EXPECT_FALSE(taggers::measure::unit_follows(text, 10));
}

TEST(KoTelephone, ThreeGroupsAndCountryCodes) {
    // Builds a report from the three digit groups, which are read digit by digit and parted by
    // blanks whatever the separator in the text was.
    const auto number = [](size_t end, const char * groups) {
        return Report{end, 0, std::string("number_part: \"") + groups + "\""};
    };
    EXPECT_EQ(spans(taggers::telephone::tag, "010-1234-5678"),
              (std::vector<Report>{number(13, "영일영 일이삼사 오육칠팔")}));
    // Dashes and dots may be mixed, and a bracketed area code may be followed by nothing, a blank,
    // a dash, or a blank and a dash. The reading never changes here; only the end moves, from 12
    // to 15.
    const std::pair<const char *, size_t> same[] = {
        {"031-123-4567", 12},  {"031.123.4567", 12},   {"031-123.4567", 12},   {"(031) 123-4567", 14},
        {"(031)123-4567", 13}, {"(031)-123-4567", 14}, {"(031) -123-4567", 15}};
    for (const auto & [text, end] : same) {
        EXPECT_EQ(spans(taggers::telephone::tag, text), (std::vector<Report>{number(end, "영삼일 일이삼 사오육칠")}))
            << text;
    }
    const std::string international = "country_code: \"팔이\" number_part: \"영일영 일이삼사 오육칠팔\"";
    // After the country code a blank, a dash or nothing at all may follow. The joined form is one
    // character shorter, so it ends at 16 instead of 17.
    EXPECT_EQ(spans(taggers::telephone::tag, "+82 010-1234-5678"), (std::vector<Report>{{17, 0, international}}));
    EXPECT_EQ(spans(taggers::telephone::tag, "+82-010-1234-5678"), (std::vector<Report>{{17, 0, international}}));
    EXPECT_EQ(spans(taggers::telephone::tag, "+82010-1234-5678"), (std::vector<Report>{{16, 0, international}}));
    // The last group takes four digits and stops at 13, although a fifth digit follows. No
    // boundary is required after the number.
    EXPECT_EQ(spans(taggers::telephone::tag, "010-1234-56789"),
              (std::vector<Report>{number(13, "영일영 일이삼사 오육칠팔")}));
    // Seoul's area code has two digits; no other does.
    EXPECT_EQ(spans(taggers::telephone::tag, "02-123-4567"), (std::vector<Report>{number(11, "영이 일이삼 사오육칠")}));
    EXPECT_EQ(spans(taggers::telephone::tag, "(02) 1234-5678"),
              (std::vector<Report>{number(14, "영이 일이삼사 오육칠팔")}));
    // After the code and a blank or a dash the area may drop its 0.
    EXPECT_EQ(spans(taggers::telephone::tag, "+82 10-1234-5678"),
              (std::vector<Report>{{16, 0, "country_code: \"팔이\" number_part: \"일영 일이삼사 오육칠팔\""}}));
    // Two-digit area codes other than 02, numbers with only two groups and groups parted by blanks
    // are refused. The two short texts make sure that a plus sign with nothing or a letter behind
    // it yields no span.
    for (const char * none : {"03-123-4567", "(03) 123-4567", "1234-5678", "010 1234 5678", "+", "+a"}) {
        EXPECT_TRUE(spans(taggers::telephone::tag, none).empty()) << none;
    }
}

TEST(KoElectronic, DomainsAndAddresses) {
    // The weight defaults to 0, so only reports with a special cost have to name it.
    const auto domain = [](size_t end, const char * d, int64_t weight = 0) {
        return Report{end, weight, std::string("domain: \"") + d + "\""};
    };
    EXPECT_EQ(spans(taggers::electronic::tag, "aa.bb"), (std::vector<Report>{domain(5, "aa.bb")}));
    EXPECT_TRUE(spans(taggers::electronic::tag, "aa.b").empty());
    // The last label needs at least two letters, and each longer ending is a span of its own:
    // "aa.bbb" gives ends 5 and 6, while "aa.b" gives none.
    EXPECT_EQ(spans(taggers::electronic::tag, "aa.bbb"),
              (std::vector<Report>{domain(5, "aa.bb"), domain(6, "aa.bbb")}));
    EXPECT_EQ(spans(taggers::electronic::tag, "a-b.cc"), (std::vector<Report>{domain(6, "a-b.cc")}));
    // A hyphen is accepted in the first label, as in "a-b.cc", but after the dot it stops the
    // domain, so only "aa.bb" is left.
    EXPECT_EQ(spans(taggers::electronic::tag, "aa.bb-cc.dd"), (std::vector<Report>{domain(5, "aa.bb")}));
    // Without a protocol the path is not part of the domain; the https cases below do take it in.
    EXPECT_EQ(spans(taggers::electronic::tag, "aa.bb/cc"), (std::vector<Report>{domain(5, "aa.bb")}));
    const std::vector<Report> web = spans(taggers::electronic::tag, "https://aa.bb/cc");
    const std::string https = "protocol: \"HTTPS 콜론 슬래시 슬래시 \" domain: \"";
    const std::string https_en = "protocol: \"HTTPS colon 슬래시 슬래시 \" domain: \"";
    // The protocol takes 8 characters, so "aa.bb" ends at 13 and the path adds ends 15 and 16.
    // Each end must come with both readings of the colon. The search checks presence only, so
    // other reports and their order are left open.
    for (const auto & [end, d] : {std::pair<size_t, const char *>{13, "aa.bb"}, {15, "aa.bb/c"}, {16, "aa.bb/cc"}}) {
        for (const std::string & head : {https, https_en}) {
            EXPECT_NE(std::find(web.begin(), web.end(), Report{end, 0, head + d + "\""}), web.end()) << head << d;
        }
    }
    EXPECT_EQ(
        spans(taggers::electronic::tag, "www.aa.bb"),
        (std::vector<Report>{
            domain(6, "www.aa"), domain(9, "www.aa.bb"), {9, -1000000000, "protocol: \"WWW 점 \" domain: \"aa.bb\""}}));
    const std::vector<Report> http_www = spans(taggers::electronic::tag, "http://www.aa.bb");
    EXPECT_NE(std::find(http_www.begin(), http_www.end(),
                        Report{16, -1000000000, "protocol: \"HTTP 콜론 슬래시 슬래시 WWW 점 \" domain: \"aa.bb\""}),
              http_www.end());
    // Only the lowercase prefix is read as a protocol; in capitals it stays an ordinary label.
    EXPECT_EQ(spans(taggers::electronic::tag, "WWW.aa.bb"),
              (std::vector<Report>{domain(6, "WWW.aa"), domain(9, "WWW.aa.bb")}));
    EXPECT_TRUE(spans(taggers::electronic::tag, "http://aa").empty());
    EXPECT_EQ(spans(taggers::electronic::tag, "u.v@aa.bb").back(),
              (Report{9, 0, "username: \"u.v\" domain: \"aa.bb\""}));
    EXPECT_TRUE(spans(taggers::electronic::tag, "u v@aa.bb").empty());
    EXPECT_EQ(spans(taggers::electronic::tag, "_u@aa.bb"), (std::vector<Report>{}));
    // Hangul is accepted in a file name before a known extension. The extension must match in
    // case, .gif is not among those accepted, and a slash in the name rules it out.
    EXPECT_EQ(spans(taggers::electronic::tag, "사진.jpg"), (std::vector<Report>{domain(6, "사진.jpg")}));
    EXPECT_TRUE(spans(taggers::electronic::tag, "사진.gif").empty());
    EXPECT_TRUE(spans(taggers::electronic::tag, "사진.Jpg").empty());
    EXPECT_TRUE(spans(taggers::electronic::tag, "a/b.jpg").empty());
}

TEST(KoElectronic, CardNumbers) {
    const std::string card = "protocol: \"신용카드 \" domain: \"1234 5678 9012 3456\"";
    EXPECT_EQ(spans(taggers::electronic::tag, "1234-5678-9012-3456"), (std::vector<Report>{{19, -1000000, card}}));
    // Each blank after the card number gives one more span with the same text and weight, ending
    // at 19, 20 and 21.
    EXPECT_EQ(spans(taggers::electronic::tag, "1234 5678 9012 3456  "),
              (std::vector<Report>{{19, -1000000, card}, {20, -1000000, card}, {21, -1000000, card}}));
    const std::vector<Report> dotted = spans(taggers::electronic::tag, "1234.5678.9012.3456");
    EXPECT_FALSE(dotted.empty());
    for (const Report & r : dotted) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. With dots between the groups, no report may open with the card protocol.
        EXPECT_EQ(r.text.rfind("domain: ", 0), 0u) << r.text;
    }
    EXPECT_EQ(spans(taggers::electronic::tag, "카드 끝자리 1234"),
              (std::vector<Report>{{11, 0, "protocol: \"카드 끝자리\" domain: \"1234\""}}));
    // The written 4 in the phrase is read with the native numeral as 네자리, while the four card
    // digits stay as they are.
    EXPECT_EQ(spans(taggers::electronic::tag, "카드 마지막 4자리 5678"),
              (std::vector<Report>{{15, 0, "protocol: \"카드 마지막 네자리\" domain: \"5678\""}}));
    const std::vector<Report> number = spans(taggers::electronic::tag, "카드번호 12345678");
    // Runs of 4 to 8 digits give five spans. The phrase and its blank take 5 characters, so the
    // ends go from 9 to 13.
    ASSERT_EQ(number.size(), 5u);
    EXPECT_EQ(number.front(), (Report{9, 0, "protocol: \"카드번호\" domain: \"1234\""}));
    EXPECT_EQ(number.back().end, 13u);
    EXPECT_TRUE(spans(taggers::electronic::tag, "카드번호: 1234").empty());
    EXPECT_TRUE(spans(taggers::electronic::tag, "카드 123").empty());
    // Thirteen spans fit runs of 4 to 16 digits; the last four of the twenty are not taken.
    EXPECT_EQ(spans(taggers::electronic::tag, "카드 " + std::string(20, '1')).size(), 13u);
}

}  // namespace
