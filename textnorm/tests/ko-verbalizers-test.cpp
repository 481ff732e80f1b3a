// The Korean verbalizers through the dispatcher: tag text in, spoken words out; a token
// that cannot be read leaves the output exactly as it was.

#include "lang/ko/verbalizers/mod.h"
#include "tag.h"

#include <gtest/gtest.h>

namespace {

namespace verbalizers = talvex_textnorm::lang::ko::verbalizers;

// A failure needs its own marker because an empty string is a valid result: a time of "영분" alone
// is read as "".
constexpr const char * UNREAD = "<unread>";

// The words of the one token of `tag_text` (wrapped as the core wraps a candidate), or
// UNREAD; the output is checked to be restored on failure.
std::string speak(const std::string & tag_text) {
    const std::string wrapped = "tokens { " + tag_text + " }";
    const auto tokens = talvex_textnorm::tag::parse(wrapped);
    EXPECT_TRUE(tokens && tokens->size() == 1) << tag_text;
    // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used where a value is
    // returned. This check keeps front() off an empty list.
    if (!tokens || tokens->empty()) {
        return "<malformed>";
    }
    // The text already in the output shows that the verbalizer appends, and gives the failure path
    // something to restore.
    std::string out = "앞 ";
    if (!verbalizers::verbalize_into(tokens->front()[0].value.dict, out)) {
        EXPECT_EQ(out, "앞 ") << tag_text;
        return UNREAD;
    }
    // 앞 takes three bytes in UTF-8 and the blank one, so the spoken words begin at byte 4.
    return out.substr(4);
}

// Taking the array by reference lets the compiler deduce N, so a table can grow without a count to
// keep in step.
template <size_t N>
void check(const std::pair<const char *, const char *> (&cases)[N]) {
    for (const auto & [text, spoken] : cases) {
        EXPECT_EQ(speak(text), spoken) << text;
    }
}

TEST(KoVerbalizers, NameTokensAndDispatch) {
    // A plain blank inside a name makes it unreadable, while a name that is just one blank is
    // read. A no-break space inside a name is accepted.
    const std::pair<const char *, const char *> cases[] = {
        {"name: \"서울\"", "서울"},
        {"name: \"서울 시청\"", UNREAD},
        {"name: \" \"", " "},
        {"name: \"서울\u00A0시청\"", "서울 시청"},
        {"amount { integer_part: \"오\" }", UNREAD},
    };
    check(cases);
    // A class field holding a string, and two top fields in one token.
    std::string out = "x";
    const talvex_textnorm::tag::FieldList flat = {{"cardinal", talvex_textnorm::tag::Value::string("오")}};
    EXPECT_FALSE(verbalizers::verbalize_into(flat, out));
    const std::string text = "cardinal { integer: \"오\" } ordinal { integer: \"첫번째\" }";
    const auto two = talvex_textnorm::tag::parse(text);
    ASSERT_TRUE(two && two->size() == 2);
    // Each field comes from its own parsed token and names a class the dispatcher knows, so the
    // refusal is due to there being two of them.
    const talvex_textnorm::tag::FieldList both = {(*two)[0][0], (*two)[1][0]};
    EXPECT_FALSE(verbalizers::verbalize_into(both, out));
    EXPECT_EQ(out, "x");
}

TEST(KoVerbalizers, NumberClasses) {
    // The classes mark a negative number differently: a cardinal takes "true" and writes 마이너스
    // itself, while a decimal takes the word 마이너스 and refuses "true". Fields a class does not
    // know, such as units in a cardinal, make the token unreadable rather than being skipped.
    const std::pair<const char *, const char *> cases[] = {
        {"cardinal { integer: \"세\" counter: \"개\" }", "세개"},
        {"cardinal { negative: \"true\" integer: \"오\" }", "마이너스 오"},
        {"cardinal { negative: \"false\" integer: \"오\" }", UNREAD},
        {"cardinal { negative: \"true\" }", UNREAD},
        {"cardinal { negative: \"true\" integer: \"오\" units: \"개\" }", UNREAD},
        {"ordinal { integer: \"첫번째\" }", "첫번째"},
        {"ordinal { integer: \"첫번째\" counter: \"개\" }", UNREAD},
        {"decimal { integer_part: \"삼\" fractional_part: \"일사\" }", "삼점일사"},
        {"decimal { negative: \"마이너스\" integer_part: \"삼\" fractional_part: \"일사\" }", "마이너스 삼점일사"},
        {"decimal { negative: \"true\" integer_part: \"삼\" fractional_part: \"일사\" }", UNREAD},
        {"decimal { integer_part: \"삼\" }", UNREAD},
    };
    check(cases);
}

TEST(KoVerbalizers, Fractions) {
    // The part after "분의_" picks a particle that fits the numerator's last sound: 이 takes 가 and 사
    // takes 를 after a vowel, 삼 takes 은 after a consonant. Between denominator and numerator only
    // the bare "분의" is read; a feature with a particle has to come last.
    const std::pair<const char *, const char *> cases[] = {
        {"fraction { denominator: \"삼\" numerator: \"이\" morphosyntactic_features: \"분의_subject\" }",
         "삼분의 이가"},
        {"fraction { integer_part: \"일\" denominator: \"사\" numerator: \"삼\" }", "일 사분의 삼"},
        {"fraction { denominator: \"√2\" numerator: \"일\" }", "루트 2분의 일"},
        {"fraction { denominator: \"2√3\" numerator: \"일\" }", UNREAD},
        {"fraction { denominator: \"삼\" morphosyntactic_features: \"분의\" numerator: \"사\" }", "삼분의 사"},
        {"fraction { denominator: \"삼\" numerator: \"사\" morphosyntactic_features: \"분의_object\" }", "삼분의 사를"},
        {"fraction { denominator: \"오\" numerator: \"삼\" morphosyntactic_features: \"분의_topic\" }", "오분의 삼은"},
        {"fraction { denominator: \"삼\" morphosyntactic_features: \"분의_object\" numerator: \"사\" }", UNREAD},
        {"fraction { negative: \"마이너스\" denominator: \"삼\" numerator: \"일\" }", "마이너스 삼분의 일"},
    };
    check(cases);
    // The field order the tagger writes is found among the orders the core tries.
    EXPECT_EQ(speak("fraction { numerator: \"일\" denominator: \"이\" morphosyntactic_features: \"분의\" }"), UNREAD);
}

TEST(KoVerbalizers, DatesAndTimes) {
    // Blanks between fields are written even when a neighbour is silent or absent, and the
    // expected strings pin them. "영분" is spoken as nothing, so 세시, 영분, 오초 gives 세시, a blank,
    // nothing, a blank, 오초: two blanks in a row. A date without a weekday ends in a blank, and a
    // weekday alone begins with one. Seconds after hours need minutes between them.
    const std::pair<const char *, const char *> cases[] = {
        {"date { year: \"이천이십사년\" month: \"삼월\" day: \"오일\" weekday: \"화요일\" }",
         "이천이십사년 삼월 오일 화요일"},
        {"date { year: \"이천이십사년\" month: \"삼월\" }", "이천이십사년 삼월 "},
        {"date { day: \"오일\"weekday: \"월요일\" }", "오일 월요일"},
        {"date { era: \"기원전\" year: \"삼백년대\" }", "기원전 삼백년대 "},
        {"date { month: \"삼월\" year: \"이천이십사년\" }", UNREAD},
        {"date { weekday: \"월요일\" }", " 월요일"},
        {"time { suffix: \"오후\" hours: \"세시\" minutes: \"십분\" }", "오후 세시 십분"},
        {"time { hours: \"세시\" minutes: \"영분\" }", "세시 "},
        {"time { hours: \"세시\" minutes: \"영분\" seconds: \"오초\" }", "세시  오초"},
        {"time { suffix: \"오후\" }", UNREAD},
        {"time { minutes: \"영분\" }", ""},
        {"time { hours: \"세시\" seconds: \"오초\" }", UNREAD},
        {"time { minutes: \"삼십분\" seconds: \"십오초\" }", "삼십분 십오초"},
    };
    check(cases);
}

TEST(KoVerbalizers, MoneyMeasuresAndTelephones) {
    // 원 is glued to its number, while 달러 follows a blank. With the currency first, 원 is still read
    // and moved behind the number, but 달러 is not. For a measure the unit may come first, and
    // preserve_order may then be repeated; after a number-first measure it is refused. A
    // telephone's extension needs a number before it.
    const std::pair<const char *, const char *> cases[] = {
        {"money { integer_part: \"오천\" currency_maj: \"원\" }", "오천원"},
        {"money { integer_part: \"십\" currency_maj: \"달러\" }", "십 달러"},
        {"money { integer_part: \"오\" currency_maj: \"달러\" minor_part: \"오십\" }", "오 달러오십"},
        {"money { currency_maj: \"원\" integer_part: \"오천\" }", "오천원"},
        {"money { currency_maj: \"달러\" integer_part: \"오\" }", UNREAD},
        {"money { integer_part: \"오\" currency_maj: \"달러\" minor_part: \"\" }", UNREAD},
        {"measure { cardinal { integer: \"오\" } units: \"킬로그램\" }", "오 킬로그램"},
        {"measure { units: \"시속\" cardinal { integer: \"육십\" } }", "시속 육십"},
        {"measure { units: \"시속\" cardinal { integer: \"육십\" } preserve_order: true preserve_order: true }",
         "시속 육십"},
        {"measure { cardinal { integer: \"육십\" } units: \"킬로그램\" preserve_order: true }", UNREAD},
        {"measure { decimal { negative: \"마이너스\" integer_part: \"이\" fractional_part: \"오\" } units: \"도\" }",
         "마이너스  이점오 도"},
        {"telephone { country_code: \"팔이\" number_part: \"영일영 일이삼사 오육칠팔\" extension: \"일이삼\" }",
         "국가번호 팔이 영일영 일이삼사 오육칠팔, 내선 일이삼"},
        {"telephone { extension: \"일이삼\" }", UNREAD},
    };
    check(cases);
}

TEST(KoVerbalizers, ElectronicAddresses) {
    // Known endings become words, each dot read as 닷, and an unlisted one such as ".b" stays as
    // written. The blank before 닷컴 appears only when something precedes it. Under 신용카드, sixteen
    // digits are read in groups of four, while fifteen run on without blanks. The username has to
    // come before the domain.
    const std::pair<const char *, const char *> cases[] = {
        {"electronic { username: \"ab7\" domain: \"cd.go.kr\" }", "ab칠 골뱅이 cd 닷 지오 닷 케이알"},
        {"electronic { domain: \"abc.com\" }", "abc 닷컴"},
        {"electronic { domain: \"abc.co.kr\" }", "abc 닷 씨오 닷 케이알"},
        {"electronic { domain: \".com\" }", "닷컴"},
        {"electronic { domain: \"x.community\" }", "x 닷컴munity"},
        {"electronic { domain: \"a.b\" }", "a.b"},
        {"electronic { protocol: \"신용카드\" domain: \"1234567812345678\" }",
         "신용카드 일이삼사 오육칠팔 일이삼사 오육칠팔"},
        {"electronic { protocol: \"신용카드\" domain: \"123456781234567\" }",
         "신용카드 일이삼사오육칠팔일이삼사오육칠"},
        {"electronic { domain: \"a.com\" username: \"b\" }", UNREAD},
        {"electronic { username: \"b\" protocol: \"HTTP\" domain: \"a.com\" }", UNREAD},
    };
    check(cases);
}

TEST(KoVerbalizers, SharedSteps) {
    // One string serves both root_value calls, so the second check shows that a refused value
    // leaves the earlier words in place. The root sign must be the first character: "2√3" is
    // refused.
    std::string out;
    EXPECT_TRUE(verbalizers::root_value("√2", out));
    EXPECT_EQ(out, "루트 2");
    EXPECT_FALSE(verbalizers::root_value("2√3", out));
    EXPECT_EQ(out, "루트 2");
    // A run of blanks, tabs, line breaks or no-break spaces becomes one blank, but the ends are
    // not trimmed: the trailing blank stays, and two leading line breaks leave one blank.
    EXPECT_EQ(verbalizers::squeeze("a \t\u00A0 b "), "a b ");
    EXPECT_EQ(verbalizers::squeeze("\n\na"), " a");
}

}  // namespace
