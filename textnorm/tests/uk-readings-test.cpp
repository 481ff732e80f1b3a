// The Ukrainian readings dispatcher and union: the ordered reading lists of spans, the
// candidates proposed at a position, and their tag texts when chosen.

#include "lang/uk/mod.h"
#include "lang/uk/readings.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

namespace uk = talvex_textnorm::lang::uk;
namespace lattice = talvex_textnorm::lattice;
using talvex_textnorm::text::decode_utf8;

using Listed = std::vector<std::tuple<std::string, int, int>>;

// Keeps each reading as a (words, cost, class) tuple in the order outputs returns it, so one
// EXPECT_EQ can check a whole list, including its order and its duplicates.
Listed listed(const std::string & text) {
    Listed out;
    for (const uk::Reading & r : uk::outputs(text)) {
        out.emplace_back(r.words, r.cost, r.cls);
    }
    return out;
}

// The first reading of each text and its cost, per family.
TEST(UkReadings, FirstReadingOfEachFamily) {
    // Each row gives the span, the words of entry 0 and the cost of entry 0. Entry 0 is first by
    // list order, not by price: the phone number in OrderedLists starts with a reading of cost 154
    // and ends with one of cost 105. Moving a family within the list can therefore break a row
    // here even if its words and cost stay the same.
    const std::tuple<const char *, const char *, int> cases[] = {
        {"вул.", "вулиця", 106},
        {"§ 12", "параграф дванадцять", 103},
        {"A & b", "ей і бі", 102},
        {"том V", "том п'ятий", 107},
        {"частина XXI", "частина двадцять перша", 107},
        {"XX ст.", "двадцяте століття", 107},
        {"XL", "ікс ель", 103},
        {"info@ukr.net", "ай ен еф оу собака ю кей ар крапка нет", 103},
        {"v1.2.3", "версія один крапка два крапка три", 103},
        {"123-45-67", "сто двадцять три сорок п'ять шістдесят сім", 114},
        {"2023-05-17", "сімнадцяте травня дві тисячі двадцять третього року", 94},
        {"05.03.2023р.", "п'яте березня дві тисячі двадцять третього року", 110},
        {"1 березня 2023", "перше березня дві тисячі двадцять третього року", 109},
        {"в 2023 р.", "в дві тисячі двадцять третьому році", 111},
        {"500 BC", "п'ятсот до нашої ери", 112},
        {"1990-2000", "від однієї тисячі дев'ятисот дев'яноста до двох тисяч", 114},
        {"12:30 UTC", "дванадцять тридцять ю ті сі", 111},
        {"9:00-17:00", "від дев'ятої до сімнадцятої", 110},
        {"$10-20", "від десяти до двадцяти доларів", 112},
        {"1-2 грн", "від однієї до двох гривень", 112},
        {"5$/h", "п'ять доларів на годину", 111},
        {"$5k", "п'ять тисяч доларів", 110},
        {"$2.5M", "дві цілих п'ять десятих мільйона доларів", 110},
        {"1¢", "один центів", 104},
        {"-$5", "мінус п'ять доларів", 115},
        {"5,06 грн", "п'ять гривень шість копійок", 115},
        {"$5.05", "п'ять доларів п'ять центів", 115},
        {"5 грн 50 коп.", "п'ять гривень п'ятдесят копійок", 115},
        {"5 CHF", "п'ять швейцарських франків", 117},
        {"5кг", "п'ять кілограмів", 116},
        {"5 мг", "п'ять міліграмів", 116},
        {"-25 °C", "мінус двадцять п'ять градусів Цельсія", 116},
        {"%", "відсоток", 126},
        {"5-10 кг", "від п'яти до десяти кілограмів", 112},
        {"1-2 т", "від однієї до двох тонн", 112},
        {"від 10-21 т", "від десяти до двадцяти однієї тонни", 112},
        {"близько 5 т", "близько п'яти тонн", 112},
        {"1/2 кг", "одна друга кілограма", 111},
        {"~5 кг", "приблизно п'ять кілограмів", 113},
        {"2¾", "дві цілих три четвертих", 107},
        {"-½", "мінус одна друга", 107},
        {"5/8", "п'ять восьмих", 107},
        {"2,5%", "дві цілих п'ять десятих відсотка", 115},
        {"5-ого", "п'ятого", 108},
        {"2010s", "дві тисячі десяті роки", 108},
        {"12 345", "дванадцять тисяч триста сорок п'ять", 120},
    };
    for (const auto & [text, words, cost] : cases) {
        const Listed l = listed(text);
        // ASSERT leaves the test on an empty list, because l[0] below would then be out of range.
        // The rows after the failing one are not run.
        ASSERT_FALSE(l.empty()) << text;
        EXPECT_EQ(std::get<0>(l[0]), words) << text;
        EXPECT_EQ(std::get<1>(l[0]), cost) << text;
    }
}

// Whole lists are compared because place matters as well as content: the Union tests below expect
// a reading's place in its list to be part of the candidate id. Equal words from two classes stay
// as two entries, here class 6 at 110 and class 9 at 112.
TEST(UkReadings, OrderedLists) {
    // The money family reads a scaled amount too, ahead of the decimal family.
    EXPECT_EQ(listed("1,5 млн грн"), (Listed{{"одна ціла п'ять десятих мільйона гривень", 110, 6},
                                          {"одна ціла п'ять десятих мільйона гривень", 112, 9}}));
    // Class 12 repeats the span's own text at cost 10000. It stands beside the real reading even
    // when the words are equal, as they are here.
    EXPECT_EQ(listed("тощо"), (Listed{{"тощо", 106, 0}, {"тощо", 10000, 12}}));
    EXPECT_EQ(listed("г-н"), (Listed{{"пан", 106, 0}, {"господин", 105, 0}, {"г-н", 10000, 12}}));
    // The \x1F byte marks where a reading breaks into two tokens; class 31 and 32 entries carry it
    // and follow the verbatim one. The last literal is cut in two because a hex escape takes every
    // hex digit after it, so \x1F directly followed by 5 would be read as \x1F5. The Cyrillic
    // letter in the entry before it is no hex digit and needs no cut.
    EXPECT_EQ(listed("~5"), (Listed{{"приблизно п'ять", 104, 0},
                                    {"приблизно п'ять", 100, 11},
                                    {"~5", 10000, 12},
                                    {"приблизно\x1Fп'ять", -80, 31},
                                    {"приблизно\x1F" "5", 9800, 32}}));
    EXPECT_EQ(listed("12:30"), (Listed{{"дванадцять годин тридцять хвилин", 114, 5},
                                       {"дванадцять до тридцяти", 130, 11},
                                       {"12:30", 10000, 12}}));
    // The first two readings share class and cost, so only their words and their places, 0 and 1,
    // tell them apart.
    EXPECT_EQ(listed("2000-й"), (Listed{{"двотисячний", 108, 10},
                                        {"двохтисячний", 108, 10},
                                        {"дві тисячі й", 260, 11},
                                        {"2000-й", 10000, 12}}));
    // The list is not sorted by cost, and the same words may come back at another cost, 114 and
    // then 105. No class 12 entry closes it: this span contains spaces, like the scaled amount at
    // the top of the test.
    EXPECT_EQ(listed("+380 44 123 45 67"),
              (Listed{{"плюс три вісім нуль чотири чотири один два три чотири п'ять шість сім", 154, 3},
                      {"плюс триста вісімдесят сорок чотири сто двадцять три сорок п'ять шістдесят сім", 114, 3},
                      {"плюс триста вісімдесят сорок чотири сто двадцять три сорок п'ять шістдесят сім", 105, 3}}));
    // The first reading takes each part as a number, the second digit by digit, so 192 becomes
    // "один дев'ять два". Class 11 then repeats the first wording at cost 260.
    EXPECT_EQ(listed("192.168.0.1"),
              (Listed{{"сто дев'яносто два крапка сто шістдесят вісім крапка нуль крапка один", 103, 2},
                      {"один дев'ять два крапка один шість вісім крапка нуль крапка один", 103, 2},
                      {"сто дев'яносто два крапка сто шістдесят вісім крапка нуль крапка один", 260, 11},
                      {"192.168.0.1", 10000, 12}}));
    // Nothing reads these.
    for (const char * text : {"", "два слова", "$5 /кг", "25:00", "5 - 10 кг"}) {
        const Listed l = listed(text);
        // A span counts as unread when its list is empty or holds just the verbatim class 12
        // entry. The size is tested before l[0] is touched, and a verbatim entry next to any other
        // reading fails the check.
        const bool only_verbatim = l.empty() || (l.size() == 1 && std::get<2>(l[0]) == 12);
        EXPECT_TRUE(only_verbatim) << text;
    }
}

// A candidate with its tag text filled in. The equality operator lets EXPECT_EQ compare whole
// vectors of these, so order counts too.
struct Proposed {
    size_t      end;
    // The reading's cost times 10000: cost 114 for "12:30" gives 1140000, and the verbatim cost
    // 10000 gives 100000000.
    int64_t     weight;
    // The reading's class times 1000 plus its place in the list from outputs. For "12:30" the
    // class 12 entry is third, at place 2, which gives 12002.
    int32_t     id;
    std::string text;
    bool operator==(const Proposed & o) const {
        return end == o.end && weight == o.weight && id == o.id && text == o.text;
    }
};

// Runs both steps of the union at one position: candidates proposes spans without text, then
// materialize fills in the text of each one. Both steps get the same chars and pos, since a
// candidate does not carry its source text.
std::vector<Proposed> proposed(const std::u32string & chars, size_t pos) {
    const uk::Union u;
    std::vector<lattice::Candidate> out;
    u.candidates(chars, pos, out);
    std::vector<Proposed> result;
    for (lattice::Candidate & c : out) {
        // Proposing must leave the text empty; it is written by materialize in the next step, in
        // place, hence the non-const reference.
        EXPECT_TRUE(c.text.empty());
        u.materialize(chars, pos, c);
        result.push_back({c.end, c.weight, c.id, c.text});
    }
    return result;
}

TEST(UkUnion, CandidatesAndTheirTags) {
    // Position 1 lies inside the word, where no candidate may start.
    EXPECT_TRUE(proposed(U"ab5", 1).empty());
    // "слово" has no reading but the verbatim one, so its id is 12000; "тощо" has a class 0
    // reading first, which moves the verbatim id to 12001.
    EXPECT_EQ(proposed(U"слово далі", 0), (std::vector<Proposed>{{5, 100000000, 12000, "name: \"слово\""}}));
    EXPECT_EQ(proposed(U"тощо далі", 0), (std::vector<Proposed>{{4, 1060000, 0, "name: \"тощо\""},
                                                                 {4, 100000000, 12001, "name: \"тощо\""}}));
    // Shorter spans come first: end 5 is the word alone, end 9 takes in the numeral across the
    // space. Spaces between the words of one name are written as U+00A0.
    const std::vector<Proposed> chapter = proposed(U"Глава XXI", 0);
    ASSERT_EQ(chapter.size(), 2u);
    EXPECT_EQ(chapter[0], (Proposed{5, 100000000, 12000, "name: \"Глава\""}));
    EXPECT_EQ(chapter[1], (Proposed{9, 1070000, 1000, "name: \"Глава\u00A0двадцять\u00A0перша\""}));
    // Two readings of the digit end at 1, then the measure ends at 4. Nothing is proposed at 2 or
    // 3, where the unit is still incomplete.
    EXPECT_EQ(proposed(U"5 кг", 0),
              (std::vector<Proposed>{{1, 1200000, 11000, "name: \"п'ять\""},
                                     {1, 100000000, 12001, "name: \"5\""},
                                     {4, 1160000, 7000, "name: \"п'ять\u00A0кілограмів\""}}));
    // The unit's form follows the number: 22 takes "кілограми" where 5 took "кілограмів", and 1
    // takes the feminine "одна" to agree with "тонна".
    EXPECT_EQ(proposed(U"22 кг", 0).back().text, "name: \"двадцять\u00A0два\u00A0кілограми\"");
    EXPECT_EQ(proposed(U"1 т", 0).back().text, "name: \"одна\u00A0тонна\"");
    EXPECT_EQ(proposed(U"5 грн", 0).back().id, 6000);
    const std::vector<Proposed> clock = proposed(U"12:30", 0);
    ASSERT_EQ(clock.size(), 5u);  // the 12 alone first
    // Skips the two candidates of the bare 12. The remaining three are the list for "12:30" from
    // OrderedLists, with costs 114, 130 and 10000 turned into weights and places 0, 1 and 2 into
    // the ends of the ids.
    EXPECT_EQ(std::vector<Proposed>(clock.begin() + 2, clock.end()),
              (std::vector<Proposed>{
                  {5, 1140000, 5000, "name: \"дванадцять\u00A0годин\u00A0тридцять\u00A0хвилин\""},
                  {5, 1300000, 11001, "name: \"дванадцять\u00A0до\u00A0тридцяти\""},
                  {5, 100000000, 12002, "name: \"12:30\""}}));
    EXPECT_EQ(proposed(U"9:00", 0)[2].text, "name: \"дев'ять\u00A0годин\"");
    // A number followed by a word that can become no continuation ends the scan there.
    EXPECT_EQ(proposed(U"2024 слово", 0).size(), 2u);
    // The tilde's reading is two tokens, "приблизно" and the number.
    bool split = false;
    for (const Proposed & p : proposed(U"~5", 0)) {
        // Class 31 at place 3 of the list for "~5". Its cost of -80 becomes weight -800000, and
        // its \x1F becomes the text that closes one token and opens the next.
        if (p.id == 31003) {
            split = true;
            EXPECT_EQ(p.weight, -800000);
            EXPECT_EQ(p.text, "name: \"приблизно\" } tokens { name: \"п'ять\"");
        }
    }
    // Without the flag the loop would pass even if the split candidate were never proposed.
    EXPECT_TRUE(split);
}

// Every candidate over a varied text materializes to a non-empty tag text, and again to
// the same one.
TEST(UkUnion, EveryCandidateMaterializesTheSameTwice) {
    const std::u32string chars = decode_utf8(
        "5 березня 2024 р. о 12:30 курс $1,50 ~5 кг, 21 тис. (1/2) «Глава XXI» тощо, www.site.ua та a@b.com; "
        "+380 44 123 45 67, v1.2, 2000-й, CO2, x², 5%, -3 °C, 3:1, 1 234 567, ½ і № 5. Від -5 до +3 °C, "
        "01.09.2024 р., 0501234567, 044 123 45 67, 1.200, 2,5 км, $1,5 млрд, XXI столітті, 2-га.");
    const uk::Union u;
    // Visits every index, including spaces and the insides of words, where the candidate list may
    // be empty.
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        std::vector<lattice::Candidate> out;
        u.candidates(chars, pos, out);
        for (const lattice::Candidate & c : out) {
            // Two fresh copies, so the second call cannot lean on text left by the first. Both use
            // the one Union, so a result that depended on earlier calls would show up as a
            // difference.
            lattice::Candidate first = c;
            lattice::Candidate second = c;
            u.materialize(chars, pos, first);
            u.materialize(chars, pos, second);
            EXPECT_FALSE(first.text.empty()) << pos << " " << c.id;
            EXPECT_EQ(first.text, second.text);
        }
    }
}

TEST(UkGrammar, VerbalizesNameAndDateTokens) {
    const talvex_textnorm::pipeline::Grammar & g = uk::grammar();
    EXPECT_EQ(g.code(), "uk");
    // Returns the spoken words, or nullopt when verbalize refuses the token. A tag that fails to
    // parse also gives nullopt, but the EXPECT inside reports it, so a refusal expected below
    // cannot be met by a mistyped tag.
    const auto spoken = [&g](const char * tag) {
        const std::optional<std::vector<talvex_textnorm::tag::FieldList>> tokens = talvex_textnorm::tag::parse(tag);
        // Each parsed token is one `tokens` field holding the fields verbalize reads.
        const bool one = tokens && tokens->size() == 1 && (*tokens)[0].size() == 1;
        EXPECT_TRUE(one) << tag;
        return one ? g.verbalize((*tokens)[0][0].value.dict) : std::nullopt;
    };
    // The U+00A0 inside a name comes back as a plain space.
    EXPECT_EQ(spoken("tokens { name: \"п'ять\u00A0кілограмів\" }").value_or("<none>"), "п'ять кілограмів");
    EXPECT_EQ(spoken("tokens { name: \"\" }").value_or("<none>"), "");
    EXPECT_EQ(spoken("tokens { date { day: \"п'яте\" month: \"березня\" year: \"дві\u00A0тисячі\" } }")
                  .value_or("<none>"),
              "п'яте березня дві тисячі");
    // The refusals, in order: a plain space in a name, a second field beside the name, a kind
    // other than name or date, a date without a year, month before day, an extra era field, and an
    // empty day.
    for (const char * tag : {"tokens { name: \"два слова\" }", "tokens { name: \"a\" cardinal: \"b\" }",
                             "tokens { cardinal: \"5\" }", "tokens { date { day: \"1\" month: \"2\" } }",
                             "tokens { date { month: \"2\" day: \"1\" year: \"3\" } }",
                             "tokens { date { day: \"1\" month: \"2\" year: \"3\" era: \"4\" } }",
                             "tokens { date { day: \"\" month: \"2\" year: \"3\" } }"}) {
        EXPECT_FALSE(spoken(tag)) << tag;
    }
}

}  // namespace
