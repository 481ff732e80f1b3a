// The Bulgarian grammar: its punctuation, verbalizer, candidate scan and materialization.

#include "lang/bg/classes.h"
#include "lang/bg/mod.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

namespace {

using namespace talvex_textnorm;
using lang::bg::Bulgarian;
using lang::bg::Classes;
using lang::bg::Punct;

// The two UTF-8 bytes of U+00A0. It joins the words inside a name, where a plain space is refused.
const std::string NBSP = "\xC2\xA0";

std::vector<lattice::Candidate> scan(const std::u32string & chars, size_t start) {
    std::vector<lattice::Candidate> out;
    Classes().candidates(chars, start, out);
    return out;
}

// The start counts characters and not bytes, since the text is decoded first: in "«5" the digit is
// at 1 although « takes two bytes.
std::vector<lattice::Candidate> scan(const std::string & text, size_t start = 0) {
    return scan(text::decode_utf8(text), start);
}

// The candidates of `text` from 0 that end at the end of the text.
std::vector<lattice::Candidate> whole(const std::string & text) {
    const std::u32string chars = text::decode_utf8(text);
    std::vector<lattice::Candidate> out;
    // Ends are positions in the decoded text, so they are compared with its length in characters.
    // The list is a temporary, so its candidates can be moved out.
    for (lattice::Candidate & c : scan(chars, 0)) {
        if (c.end == chars.size()) {
            out.push_back(std::move(c));
        }
    }
    return out;
}

std::string materialized(const std::string & text, lattice::Candidate candidate) {
    Classes().materialize(text::decode_utf8(text), 0, candidate);
    return candidate.text;
}

std::string name_of(const std::string & words) {
    std::string out = "name: \"";
    for (char c : words) {
        // Going byte by byte works for Cyrillic because no byte of a multi-byte UTF-8 character
        // equals a space.
        out += c == ' ' ? NBSP : std::string(1, c);
    }
    return out + "\"";
}

TEST(BgGrammar, Operations) {
    const pipeline::Grammar & g = lang::bg::grammar();
    EXPECT_EQ(g.code(), "bg");
    EXPECT_EQ(g.shape().kind, 4);
    EXPECT_EQ(g.classifiers().size(), 3u);
    EXPECT_NE(g.punct(), nullptr);
    EXPECT_FALSE(g.pre_classify(U"abc"));
    EXPECT_EQ(g.token_join(), " ");
    EXPECT_EQ(g.post_process("две  думи"), "две  думи");
}

TEST(BgGrammar, PunctuationIsOneMarkAtATime) {
    const Punct punct;
    const std::u32string marks = U"!?";
    // Each start gives just the one mark that stands there, so "!?" is two candidates from two
    // positions and not one of length 2.
    for (size_t start : {0, 1}) {
        std::vector<lattice::Candidate> out;
        punct.candidates(marks, start, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].end, start + 1);
        EXPECT_EQ(out[0].weight, 1100000);
        EXPECT_EQ(out[0].id, 0);
    }
    // Not every symbol counts as a mark: &, the backslash and the bullet are left out, though $
    // and the opening quotation marks below are in.
    for (char32_t c : {U'&', U'\\', U'a', U'5', U' ', U'\u2022'}) {
        std::vector<lattice::Candidate> out;
        punct.candidates(std::u32string(1, c), 0, out);
        EXPECT_TRUE(out.empty()) << uint32_t(c);
    }
    for (char32_t c : {U'$', U'\u00AB', U'\u201E'}) {
        std::vector<lattice::Candidate> out;
        punct.candidates(std::u32string(1, c), 0, out);
        EXPECT_EQ(out.size(), 1u) << uint32_t(c);
    }
    lattice::Candidate candidate;
    punct.materialize(U"\u2026", 0, candidate);
    EXPECT_EQ(candidate.text, "name: \"\u2026\"");
    // The same candidate is used again without clearing it, which works because this materialize
    // replaces the text. The quotation mark is written as it is, with no escape.
    punct.materialize(U"\"", 0, candidate);
    EXPECT_EQ(candidate.text, "name: \"\"\"");
}

TEST(BgGrammar, VerbalizesNameAndDateTokens) {
    const Bulgarian g;
    const auto str = [](std::string_view key, std::string_view value) {
        return tag::Field{key, tag::Value::string(value)};
    };
    const std::string two_thousand = "две" + NBSP + "хиляди";
    EXPECT_EQ(*g.verbalize({str("name", two_thousand)}), "две хиляди");
    EXPECT_FALSE(g.verbalize({str("name", "две хиляди")}));
    const std::string year = "две" + NBSP + "хиляди" + NBSP + "двадесет" + NBSP + "и" + NBSP + "четвърта" + NBSP +
                             "година";
    const tag::FieldList date = {str("day", "пети"), str("month", "март"), str("year", year)};
    EXPECT_EQ(*g.verbalize({{"date", tag::Value::of_dict(date)}}), "пети март две хиляди двадесет и четвърта година");
    // Each of the four lists breaks one rule for a date: exactly three fields, none of them empty,
    // and no quotation mark inside a value.
    tag::FieldList four = date;
    four.push_back(str("era", "x"));
    const tag::FieldList empty_day = {str("day", ""), str("month", "март"), str("year", "x")};
    const tag::FieldList two = {str("day", "пети"), str("month", "март")};
    const tag::FieldList quoted = {str("day", "пе\"ти"), str("month", "март"), str("year", "x")};
    for (const tag::FieldList & refused : {four, empty_day, two, quoted}) {
        EXPECT_FALSE(g.verbalize({{"date", tag::Value::of_dict(refused)}}));
    }
}

TEST(BgGrammar, VerbalizesGroups) {
    const Bulgarian g;
    const std::string a = "две" + NBSP + "хиляди";
    const auto token = [](const std::string & words) {
        return tag::FieldList{{"tokens", tag::Value::of_dict({{"name", tag::Value::string(words)}})}};
    };
    EXPECT_EQ(*g.verbalize_split({token(a), token("лева")}), "две хиляди лева");
    EXPECT_EQ(*g.verbalize_split({}), "");
    // One bad group fails the whole call instead of being left out of the words: first a field
    // that is not "tokens", then a name with a plain space.
    EXPECT_FALSE(g.verbalize_split({token(a), {{"name", tag::Value::string("x")}}}));
    EXPECT_FALSE(g.verbalize_split({token("две хиляди")}));
}

TEST(BgScan, WeightsFromCosts) {
    EXPECT_EQ(lang::bg::weight_of(1.1), 1100000);
    // The sum need not be exactly 1.08 in binary, so the product with a million has to be rounded;
    // cutting it off could give 1079999.
    EXPECT_EQ(lang::bg::weight_of(-0.01 + 1.09), 1080000);
    // NaN and values beyond the range of int64_t get fixed answers, 0 and the nearest limit,
    // because converting them directly is undefined in C++.
    EXPECT_EQ(lang::bg::weight_of(std::nan("")), 0);
    EXPECT_EQ(lang::bg::weight_of(1e300), INT64_MAX);
    EXPECT_EQ(lang::bg::weight_of(-1e300), INT64_MIN);
}

TEST(BgScan, StartsOnlyAfterABoundary) {
    EXPECT_TRUE(scan("abcd", 3).empty());
    EXPECT_FALSE(scan("abcd", 0).empty());
    for (const char * before : {" ", "-", "\u00AB"}) {
        EXPECT_FALSE(scan(std::string(before) + "5", 1).empty()) << before;
    }
    // These are two of the marks that the punctuation classifier does not propose. No reading
    // starts after them, whereas a hyphen or « opens one.
    for (const char * before : {"&", "\\"}) {
        EXPECT_TRUE(scan(std::string(before) + "5", 1).empty()) << before;
    }
}

TEST(BgScan, LongCyrillicWordsGetTheFallbackOnly) {
    // The word ends at 9 and again at 10 with its comma. Both carry the fallback's weight of
    // 100000000, far above the one to three million of the readings below, and have no text until
    // materialize fills it in.
    const std::vector<lattice::Candidate> out = scan("Здравейте, свят");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].end, 9u);
    EXPECT_EQ(out[1].end, 10u);
    for (const lattice::Candidate & c : out) {
        EXPECT_EQ(c.weight, 100000000);
        EXPECT_EQ(c.id, 13000);
        EXPECT_TRUE(c.text.empty());
    }
    const std::vector<lattice::Candidate> short_word = scan("мама каза");
    ASSERT_EQ(short_word.size(), 1u);
    EXPECT_EQ(short_word[0].end, 4u);
    EXPECT_EQ(short_word[0].id, 13000);
}

TEST(BgScan, DigitsAndNumberWordsGoOnPastWhiteSpace) {
    const auto longest = [](const char * text) {
        // The furthest end shows whether some reading goes on after the space: "5 km" reaches 4,
        // its full length, while "мама 5" stops at 4, the end of the word.
        size_t end = 0;
        for (const lattice::Candidate & c : scan(text)) {
            end = std::max(end, c.end);
        }
        return end;
    };
    EXPECT_EQ(longest("5 km"), 4u);
    EXPECT_EQ(longest("No. 5"), 5u);
    EXPECT_EQ(longest("мама 5"), 4u);
}

TEST(BgScan, NumberWeights) {
    // The weight tells the readings of class 12000 apart: 2220000 for a leading zero or thirteen
    // digits, 2320000 for a plain number and 2620000 for a ratio.
    const std::pair<const char *, int64_t> cases[] = {
        {"0123", 2220000}, {"1234567890123", 2220000}, {"123", 2320000}, {"5002000000", 2320000}, {"100:200", 2620000},
    };
    for (const auto & [text, weight] : cases) {
        bool found = false;
        for (const lattice::Candidate & c : whole(text)) {
            found = found || (c.id == 12000 && c.weight == weight && c.text.empty());
        }
        EXPECT_TRUE(found) << text;
    }
    // This differs from 5002000000 above only in having a single million, and that is enough to
    // keep class 12000 from taking it whole.
    for (const lattice::Candidate & c : whole("5001000000")) {
        EXPECT_NE(c.id, 12000);
    }
}

TEST(BgScan, CodeForms) {
    for (const char * yes : {"AB-12-34", "ЯК-1-2"}) {
        EXPECT_TRUE(lang::bg::serial_possible(yes)) << yes;
    }
    // The accepted forms have letters first and then two hyphens with digits. Five letters, a
    // single hyphen, a leading hyphen or a digit among the letters rule a text out.
    for (const char * no : {"ABCDE-1-2", "AB-1234", "-AB-1", "A1-2-3"}) {
        EXPECT_FALSE(lang::bg::serial_possible(no)) << no;
    }
}

// (span, class, weight, words) for worked examples of each reading.
TEST(BgScan, ClassReadings) {
    // The weight tells readings within a class apart, so it is checked along with the id: 1/2 has
    // 1080000 where 3/4 has 1090000, both in 9000. The words show agreement too, as in Глава втора
    // against двадесети век, and a telephone group of four digits is read in pairs, 4567 as 45 and
    // 67.
    const std::tuple<const char *, int32_t, int64_t, const char *> cases[] = {
        {"x^2", 0, 1980000, "хикс на квадрат"},
        {"%", 0, 2060000, "процент"},
        {"№ 5", 0, 1970000, "номер пет"},
        {"No5", 0, 1970000, "номер пет"},
        {"§ 3", 0, 1960000, "параграф три"},
        {"XL", 1000, 1020000, "X L"},
        {"Глава II", 1000, 1020000, "Глава втора"},
        {"XX век", 1000, 1020000, "двадесети век"},
        {"5.3.2024 г.", 2000, 1980000, "пети март две хиляди двадесет и четвърта година"},
        {"5 май", 2000, 2000000, "пети май"},
        {"5 май 2024", 2000, 1990000, "пети май две хиляди двадесет и четвърта година"},
        {"1941-1945", 2000, 2020000, "хиляда деветстотин четиридесет и първа до хиляда деветстотин четиридесет и пета"},
        {"300 пр.н.е.", 2000, 2030000, "триста преди новата ера"},
        {"10:30 PM", 3000, 2010000, "десет и тридесет следобед"},
        {"10:30 EEST", 3000, 2020000, "десет и тридесет EEST"},
        {"10:30:15", 3000, 2000000, "десет часа, тридесет минути и петнадесет секунди"},
        {"192.168.0.1", 4000, 1050000, "едно девет две точка едно шест осем точка нула точка едно"},
        {"john77@abc.com", 4000, 2010000, "john седем седем кльомба abc точка com"},
        {"http://localhost:8080/a", 4000, 2000000,
         "х т т п двоеточие наклонена черта наклонена черта localhost двоеточие осем нула осем нула наклонена черта a"},
        {"+359 88 123 4567", 5000, 1060000,
         "плюс триста петдесет и девет осемдесет и осем сто двадесет и три четиридесет и пет шестдесет и седем"},
        {"02 123 456", 5000, 1060000, "нула две сто двадесет и три четиристотин петдесет и шест"},
        {"1941-1945 г.", 2000, 2020000,
         "хиляда деветстотин четиридесет и първа до хиляда деветстотин четиридесет и пета година"},
        {"(02) 123 456", 5000, 1060000, "нула две сто двадесет и три четиристотин петдесет и шест"},
        {"1/2", 9000, 1080000, "една втора"},
        {"3/4", 9000, 1090000, "три четвърти"},
        {"2 1/2", 9000, 1090000, "две и една втора"},
        {"½", 9000, 1090000, "една втора"},
        {"-3½", 9000, 1090000, "минус три и една втора"},
        {"3,5", 10000, 1100000, "три цяло и пет"},
        {"1990s", 11000, 2110000, "деветдесетте години"},
        {"5-ти", 11000, 2160000, "пети"},
        {"5.", 11000, 2210000, "пети"},
    };
    for (const auto & [text, id, weight, words] : cases) {
        bool found = false;
        for (const lattice::Candidate & c : whole(text)) {
            found = found || (c.id == id && c.weight == weight && c.text == name_of(words));
        }
        EXPECT_TRUE(found) << text;
    }
    // "в." that ends the text is read as век and is its full stop too.
    bool century = false;
    // The text must begin with the century name, end with a separate name for the stop and hold
    // something between them, so the two cannot overlap. The size test comes before compare
    // because the start position is an unsigned subtraction, which would wrap round for a short
    // text.
    for (const lattice::Candidate & c : whole("XX в.")) {
        const std::string spoken = name_of("двадесети век"), stop = "name: \".\"";
        century = century || (c.id == 1000 && c.weight == 1020000 && c.text.rfind(spoken, 0) == 0 &&
                              c.text.size() > spoken.size() + stop.size() &&
                              c.text.compare(c.text.size() - stop.size(), stop.size(), stop) == 0);
    }
    EXPECT_TRUE(century);
    // The same host with a port and a path is accepted above, but with just a slash after it no
    // address covers the whole text.
    for (const lattice::Candidate & c : whole("http://localhost/")) {
        EXPECT_NE(c.id, 4000);
    }
    // Grouped thousands are a number, not a telephone number.
    for (const char * grouped : {"12 345 678", "1 234 567 890"}) {
        for (const lattice::Candidate & c : whole(grouped)) {
            EXPECT_NE(c.id, 5000) << grouped;
        }
    }
    for (const lattice::Candidate & c : whole("1/11")) {
        EXPECT_NE(c.id, 9000);
    }
    // Digits after the letters have the reading of weight 2010000, as in john77 above; a digit
    // between letters does not.
    for (const lattice::Candidate & c : whole("a1b@abc.com")) {
        EXPECT_NE(c.weight, 2010000);
    }
}

TEST(BgScan, IsoDateHidesLaterClasses) {
    // The ISO form leaves no other candidate over the whole text. It gives a date token with its
    // parts in written order, not a ready name, and month 13 loses this reading.
    const std::vector<lattice::Candidate> out = whole("2024-03-05");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 2000);
    EXPECT_EQ(out[0].weight, 1030000);
    EXPECT_EQ(out[0].text, "date { year: \"две" + NBSP + "хиляди" + NBSP + "двадесет" + NBSP + "и" + NBSP + "четвърта" +
                               NBSP + "година\" month: \"март\" day: \"пети\" }");
    for (const lattice::Candidate & c : whole("2024-13-05")) {
        EXPECT_NE(c.weight, 1030000);
    }
}

TEST(BgScan, LazyCandidatesAndTheirWords) {
    // An empty text marks a candidate whose words are left to materialize. Only those are
    // collected, in scan order and with repeats kept.
    const auto lazy = [](const char * text, int32_t id) {
        std::vector<int64_t> weights;
        for (const lattice::Candidate & c : whole(text)) {
            if (c.id == id && c.text.empty()) {
                weights.push_back(c.weight);
            }
        }
        return weights;
    };
    // The two full hours have two readings each and 7:05 has one; hour 24 is accepted with 00 but
    // not with 30.
    EXPECT_EQ(lazy("0:00", 3000), (std::vector<int64_t>{2030000, 2090000}));
    EXPECT_EQ(lazy("7:05", 3000), (std::vector<int64_t>{2040000}));
    EXPECT_EQ(lazy("24:00", 3000), (std::vector<int64_t>{2030000, 2090000}));
    EXPECT_TRUE(lazy("24:30", 3000).empty());
    EXPECT_TRUE(lazy("7:60", 3000).empty());
    EXPECT_TRUE(lazy("10 PM", 3000).empty());
    EXPECT_EQ(lazy("5 %", 8000), (std::vector<int64_t>{2080000}));
    // The number 1 is proposed twice with the same weight and 5 only once, for percent and
    // currency alike, so the count is part of the check.
    EXPECT_EQ(lazy("1 %", 8000), (std::vector<int64_t>{2080000, 2080000}));
    EXPECT_EQ(lazy("1 лв", 6000), (std::vector<int64_t>{2120000, 2120000}));
    EXPECT_EQ(lazy("5 лв", 6000), (std::vector<int64_t>{2120000}));

    // Building the candidate by hand shows that end, id and weight are all that materialize needs
    // besides the text and the start; nothing has to be left over from a scan.
    const auto words = [](const std::string & text, int32_t id, int64_t weight) {
        lattice::Candidate c;
        c.end = text::decode_utf8(text).size();
        c.id = id;
        c.weight = weight;
        return materialized(text, c);
    };
    EXPECT_EQ(words("0:00", 3000, 2030000), name_of("нула часа"));
    EXPECT_EQ(words("24:00", 3000, 2030000), name_of("двадесет и четири часа"));
    EXPECT_EQ(words("7:05", 3000, 2040000), name_of("седем и пет"));
    EXPECT_EQ(words("100:200", 12000, 2620000), name_of("сто към двеста"));
    EXPECT_EQ(words("007", 12000, 2220000), name_of("нула нула седем"));
    EXPECT_EQ(words("1", 12000, 2320000), name_of("едно"));
    // Number and noun agree: един goes with процент, промил and лев, две with килокалории, and
    // after 5 the noun itself changes to процента.
    EXPECT_EQ(words("1 %", 8000, 2080000), name_of("един процент"));
    EXPECT_EQ(words("5%", 8000, 2080000), name_of("пет процента"));
    EXPECT_EQ(words("1 ‰", 8000, 2080000), name_of("един промил"));
    EXPECT_EQ(words("2 kcal", 8000, 2130000), name_of("две килокалории"));
    EXPECT_EQ(words("1 лв", 6000, 2120000), name_of("един лев"));
    EXPECT_EQ(words("Ана-Мария", 13000, 100000000), "name: \"Ана-Мария\"");
    EXPECT_EQ(words("a\"b", 13000, 100000000), "name: \"a\"b\"");
    EXPECT_EQ(words("5 км", 2000, 0), "");

    // A text that is already there is kept: the characters say 5, but the name x survives. So
    // materialize can be called on each candidate, whether or not the scan has written its words.
    lattice::Candidate written;
    written.text = "name: \"x\"";
    written.end = 1;
    written.id = 13000;
    Classes().materialize(U"5", 0, written);
    EXPECT_EQ(written.text, "name: \"x\"");
}

// Every candidate of a varied text materializes to tag text, the same on a second run.
TEST(BgScan, EveryCandidateMaterializes) {
    const std::u32string chars = text::decode_utf8(
        "На 15 март 2024 г. в 10:30 ч. бюджетът от 2,5 млн. лв. нарасна с 12,5% и 1 250 души, "
        "5 km, 1/2, XX век, www.mon.bg, info@mon.bg, $5k, 5-10 лв, 0:00, 1990s, 5-ти, №5, 100:200, (02) 123 4567.");
    const auto run = [&chars] {
        std::vector<std::string> texts;
        const Classes classes;
        for (size_t start = 0; start < chars.size(); ++start) {
            std::vector<lattice::Candidate> out;
            classes.candidates(chars, start, out);
            for (lattice::Candidate & c : out) {
                classes.materialize(chars, start, c);
                texts.push_back(c.text);
            }
        }
        return texts;
    };
    const std::vector<std::string> first = run();
    // Without this check an empty list would slip through the loop below.
    ASSERT_FALSE(first.empty());
    for (const std::string & t : first) {
        EXPECT_FALSE(t.empty());
    }
    EXPECT_EQ(run(), first);
}

TEST(BgScan, ThreadsScanApart) {
    // The list has its full size before the first thread starts, so no element moves. Each thread
    // writes its own slot, with t captured by value because the loop goes on changing it, and the
    // counts are read only after the joins.
    std::vector<size_t> counts(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < counts.size(); ++t) {
        threads.emplace_back([&counts, t] { counts[t] = scan("1 250 000 лв и 12:30").size(); });
    }
    for (std::thread & t : threads) {
        t.join();
    }
    for (size_t c : counts) {
        EXPECT_EQ(c, counts[0]);
    }
}

}  // namespace
