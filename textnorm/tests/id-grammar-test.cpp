// The Indonesian grammar's machinery: the union's start test and spans, the scanner's
// two runs, candidate materialization, and the support routines the stages call.

#include "lang/id/calendar.h"
#include "lang/id/lazy.h"
#include "lang/id/mod.h"
#include "lang/id/other.h"
#include "lang/id/quantity.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace talvex_textnorm;
using namespace talvex_textnorm::lang::id;

// Exercises the Indonesian grammar from both ends: through the union, which proposes readings at a
// position and later writes their tag text, and through the scanner, whose classify is called on
// one span at a time. Proposed candidates carry only an end, a weight and an id; their text stays
// empty until materialize fills it in. A lazy::Restore guard switches the scanner to that textless
// mode for as long as it lives, so its scope decides what a call returns. The later tests call the
// support routines directly and then turn tag texts into spoken words.
std::vector<lattice::Candidate> union_candidates(std::u32string_view chars, size_t pos) {
    std::vector<lattice::Candidate> out;
    Union().candidates(chars, pos, out);
    return out;
}

// Several readings can share an end, as the two cardinals of 3:2 do, and the set folds them into
// one entry.
std::set<size_t> ends_of(const std::vector<lattice::Candidate> & candidates) {
    std::set<size_t> ends;
    for (const lattice::Candidate & c : candidates) {
        ends.insert(c.end);
    }
    return ends;
}

// Builds the scan state that classify expects beside the text. The money flag is decided from the
// text as a whole, while the rest builds up one decoded character at a time, so the state must
// come from the same text that is then classified.
Scan scan_of(std::string_view text) {
    Scan scan;
    if (quantity::money_start(text)) {
        scan.flags |= Scan::MONEY_START;
    }
    for (char32_t c : text::decode_utf8(text)) {
        scan.push(c);
    }
    return scan;
}

TEST(IdUnion, StartTest) {
    struct Case {
        std::u32string text;
        size_t         pos;
        bool           starts;
    };
    // What counts is the character just before the position. Blanks, including tab and no-break
    // space, an opening bracket and a comma let a reading start. Letters and digits outside ASCII
    // block it, and so does the snowman, so the rule is narrower than "not after a letter or
    // digit".
    const Case cases[] = {
        {U"rumah", 0, true},   {U"ab", 1, false},     {U"\u00E9a", 1, false}, {U"\u0663a", 1, false},
        {U" a", 1, true},      {U"\ta", 1, true},     {U"\u00A0a", 1, true},  {U"(a", 1, true},
        {U",a", 1, true},      {U"\u2603a", 1, false},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(!union_candidates(c.text, c.pos).empty(), c.starts) << text::encode_utf8(c.text) << " " << c.pos;
    }
}

// The ends of the readings from position 0: a span reaches a later word only across a
// blank that its last word lets it cross.
TEST(IdUnion, SpansOfferedToTheScanner) {
    struct Case {
        std::u32string   text;
        std::set<size_t> ends;
    };
    // Ends count characters from position 0. In "12 Januari 2020" they fall after the day (2), the
    // month (10) and the year (15). "Mobil 1990-an" stops at 5 because its first word may not
    // cross the blank, whereas "tahun" may and reaches 13. "5km" has no end at 1, where the digit
    // would be cut off from its letters.
    const Case cases[] = {
        {U"tahun 1990-an", {5, 13}},
        {U"Mobil 1990-an", {5}},
        {U"12 Januari 2020", {2, 10, 15}},
        {U"5km", {3}},
        {U"Rp5.000,-", {3, 7, 8, 9}},
        {U"x\u00B2 2", {2}},
    };
    for (const Case & c : cases) {
        const std::vector<lattice::Candidate> candidates = union_candidates(c.text, 0);
        for (const lattice::Candidate & k : candidates) {
            EXPECT_TRUE(k.text.empty());
        }
        EXPECT_EQ(ends_of(candidates), c.ends) << text::encode_utf8(c.text);
    }
    // Permission to cross is not yet a reading: x² may cross its blank, but "x² 2" above still
    // ends only at 2.
    EXPECT_TRUE(can_span_space("tahun"));
    EXPECT_TRUE(can_span_space("Januari"));
    EXPECT_TRUE(can_span_space("x\u00B2"));
    EXPECT_FALSE(can_span_space("mobil"));
}

// Looks for a reading by end and id and ignores the weight, so it holds however the reading is
// weighted.
bool has_id(const std::vector<lattice::Candidate> & candidates, size_t end, int32_t id) {
    for (const lattice::Candidate & c : candidates) {
        if (c.end == end && c.id == id) {
            return true;
        }
    }
    return false;
}

// Only the listed first words keep a span a possible date across its first blank.
TEST(IdUnion, DateBitOfTheFirstWord) {
    // Both texts are 11 characters long and differ only in the first letter, so the capital alone
    // costs the span its date reading.
    EXPECT_TRUE(has_id(union_candidates(U"abad ke-5 M", 0), 11, DATE));
    EXPECT_FALSE(has_id(union_candidates(U"Abad ke-5 M", 0), 11, DATE));
}

TEST(IdUnion, EmitRoundsAndSpokenTextUsesBlanks) {
    std::vector<lattice::Candidate> out;
    // Weights are stored as whole millionths. 1.0849999 scales to 1084999.9 and must round up to
    // 1085000; cutting off the fraction would give 1084999 and break exact weight comparisons.
    emit(out, 3, "", 1.09, 0);
    emit(out, 3, "", 1.0849999, 0);
    EXPECT_EQ(out[0].weight, 1090000);
    EXPECT_EQ(out[1].weight, 1085000);
    std::string spoken;
    // Tag values hold no-break spaces between words, and spoken text gets ordinary blanks in their
    // place.
    push_spoken(spoken, "10\u00A0km");
    EXPECT_EQ(spoken, "10 km");
}

// Drops the text, the one part in which a textless run and a full run may differ. The order of the
// candidates is kept, so two runs agree only if they propose the same readings in the same
// sequence.
std::vector<std::tuple<size_t, int64_t, int32_t>> keys_of(const std::vector<lattice::Candidate> & out) {
    std::vector<std::tuple<size_t, int64_t, int32_t>> keys;
    for (const lattice::Candidate & c : out) {
        keys.emplace_back(c.end, c.weight, c.id);
    }
    return keys;
}

// Shared by two tests: one classifies each entry alone, the other joins them all into one running
// text. An entry added here has to hold in both.
const char * const SPANS[] = {
    "rumah", "12:30", "2.50", "2.5", "1.000", "-5", "007", "3:2", "1,2,3", "ke-3", "2,5", "0812-3456-7890",
    "+62 812 3456 789", "01-05-2024", "1 1/2", "1½", "5 km", "5km", "5s", "5 s", "2,5 kg", "½ kg", "100 km/jam",
    "Rp5.000", "Rp5.000-10.000", "Rp5.000-Rp10.000", "5.000 IDR", "Rp0,50", "Rp5.5", "dll", "No. 12", "bab IV",
    "Perang Dunia II", "ke-IX", "pukul 7", "08:00 WIB", "17.00 - 19.00", "12 Januari 2020", "tahun 1990-an",
    "tahun 1445 H", "info@contoh.co.id", "https://www.contoh.com", "contoh.com", "x^5", "B1234XYZ", "A2.5",
    "A.1", "50%", "30°C", "1.000.000",
};

// The first pass writes no text but proposes exactly the readings of a full run.
TEST(IdScanner, FirstPassAgreesWithFullRun) {
    for (const char * span : SPANS) {
        // The end is counted in characters, not bytes: "1½" gives 2, though it takes three bytes
        // in UTF-8.
        const size_t end = text::decode_utf8(span).size();
        std::vector<lattice::Candidate> first;
        {
            // The inner block ends the guard's life before the full run starts. Were it still
            // alive, the runs below would write no text either, and the search for a nonempty one
            // would fail.
            const lazy::Restore recognizing(true);
            classify(span, end, first, std::nullopt, scan_of(span));
        }
        std::vector<lattice::Candidate> full;
        classify(span, end, full, std::nullopt, scan_of(span));
        EXPECT_EQ(keys_of(first), keys_of(full)) << span;
        for (const lattice::Candidate & c : first) {
            EXPECT_TRUE(c.text.empty()) << span;
        }
        // The re-run for each id finds every first-pass weight of that id.
        for (const lattice::Candidate & c : first) {
            // An id alone can bring back several readings, such as the cardinals of weight 1200000
            // and 1300000 for "3:2", so the match is made on weight as well.
            std::vector<lattice::Candidate> again;
            classify(span, end, again, c.id, scan_of(span));
            bool found = false;
            for (const lattice::Candidate & a : again) {
                found = found || (a.weight == c.weight && a.id == c.id && !a.text.empty());
            }
            EXPECT_TRUE(found) << span << " " << c.id << " " << c.weight;
        }
    }
}

TEST(IdScanner, WeightsAndIds) {
    struct Case {
        const char *                                 text;
        // Weight in millionths, then id, in the order in which the scanner emits them.
        std::vector<std::pair<int64_t, int32_t>> candidates;
    };
    // Small differences in spelling decide the class. "02.50" is a time but "2.50" a decimal, and
    // repeating the Rp turns a money reading into a money range of the same weight. "rumah sakit"
    // yields nothing, since a name reading does not take in a blank here.
    const Case cases[] = {
        {"rumah", {{100000000, NAME}}},
        {"rumah sakit", {}},
        {"dll", {{1010000, WHITELIST}}},
        {"12:30", {{1090000, TIME}}},
        {"02.50", {{1090000, TIME}}},
        {"2.50", {{1150000, DECIMAL}}},
        {"3:2", {{1200000, CARDINAL}, {1300000, CARDINAL}}},
        {"2.5", {{1150000, DECIMAL}}},
        {"A2.5", {{2000000, SERIAL}}},
        {"A.1", {{2100000, SERIAL}}},
        {"Rp5.000-Rp10.000", {{1080000, MONEY_RANGE}}},
        {"Rp5.000-10.000", {{1080000, MONEY}}},
        {"5 km", {{1110000, MEASURE}}},
        {"0812-3456-7890", {{1100000, TELEPHONE}}},
    };
    for (const Case & c : cases) {
        std::vector<lattice::Candidate> out;
        const lazy::Restore recognizing(true);
        // The end is a fixed 1 whatever the length of the text, which does no harm because only
        // weights and ids are compared below.
        classify(c.text, 1, out, std::nullopt, scan_of(c.text));
        std::vector<std::pair<int64_t, int32_t>> got;
        for (const lattice::Candidate & k : out) {
            got.emplace_back(k.weight, k.id);
        }
        EXPECT_EQ(got, c.candidates) << c.text;
    }
}

TEST(IdMaterialize, RebuildsTheChosenReadings) {
    // The id and weight together say which reading to rebuild, so both must match what the scanner
    // emits for that text; "1,5" is asked for at 1100000 and "1.5" at 1150000, though both are
    // decimals.
    struct Case {
        std::u32string text;
        int32_t        id;
        int64_t        weight;
        std::string    tag;
    };
    // The tags keep distinctions that matter when they are spoken. A comma fills fractional_part
    // and a point fills point_part, the currency stands on the side where it was written, and the
    // zero minutes of "08:00" are left out. Values of more than one word, such as the unit of "5
    // km/jam", may hold no-break spaces.
    const Case cases[] = {
        {U"rumah", NAME, 100000000, "name: \"rumah\""},
        {U"-5", CARDINAL, 1100000, "cardinal { negative: \"true\" integer: \"lima\" }"},
        {U"~ 5", CARDINAL, 1100000, "cardinal { negative: \"sekitar\" integer: \"lima\" }"},
        {U"\u00B12", CARDINAL, 1100000, "cardinal { negative: \"kurang lebih\" integer: \"dua\" }"},
        {U"1,5", DECIMAL, 1100000,
         "decimal { integer_part: \"satu\" fractional_part: \"lima\" preserve_order: true }"},
        {U"1.5", DECIMAL, 1150000, "decimal { integer_part: \"satu\" point_part: \"lima\" preserve_order: true }"},
        {U"5 km", MEASURE, 1110000,
         "measure { cardinal { integer: \"lima\" } units: \"kilometer\" preserve_order: true }"},
        {U"Rp5.000", MONEY, 1090000, "money { currency_maj: \"rupiah\" integer_part: \"lima ribu\" }"},
        {U"5.000 IDR", MONEY, 1100000, "money { integer_part: \"lima ribu\" currency_maj: \"rupiah\" }"},
        {U"Rp5,5", MONEY, 1090000,
         "money { currency_maj: \"rupiah\" integer_part: \"lima\" fractional_part: \"lima\" }"},
        {U"08:00 WIB", TIME, 1090000, "time { hours: \"delapan\" zone: \"W\u00A0I\u00A0B\" preserve_order: true }"},
        {U"jam 7", TIME, 1090000, "time { prefix: \"jam\" hours: \"tujuh\" preserve_order: true }"},
        {U"5 km/jam", MEASURE, 1110000,
         "measure { cardinal { integer: \"lima\" } units: \"kilometer\u00A0per\u00A0jam\" preserve_order: true }"},
    };
    for (const Case & c : cases) {
        // The fields are given in the order text, end, weight, id. The end is the length of the
        // whole text, so the reading covers all of it.
        lattice::Candidate candidate{"", c.text.size(), c.weight, c.id};
        Union().materialize(c.text, 0, candidate);
        EXPECT_EQ(candidate.text, c.tag) << text::encode_utf8(c.text);
    }
    // A candidate that already has text is left alone. Rebuilding this one would have produced
    // "rumah" in place of "x".
    lattice::Candidate kept{"name: \"x\"", 5, 100000000, NAME};
    Union().materialize(U"rumah", 0, kept);
    EXPECT_EQ(kept.text, "name: \"x\"");
}

// Every candidate of a varied text materializes to a tag text, the same one twice, and the
// one the scanner writes when run again for it (the direct renderers included).
TEST(IdMaterialize, EveryCandidateOfAVariedText) {
    std::string text;
    for (const char * span : SPANS) {
        // The joining word puts a blank on both sides of each span, so every span starts where a
        // reading may start, and spans that cross blanks meet a following word.
        text += span;
        text += " dan ";
    }
    const std::u32string chars = text::decode_utf8(text);
    size_t checked = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        // Positions index the decoded characters, and each one is tried, including those inside
        // words, where the union may offer nothing.
        for (const lattice::Candidate & c : union_candidates(chars, pos)) {
            lattice::Candidate a = c;
            lattice::Candidate b = c;
            Union().materialize(chars, pos, a);
            Union().materialize(chars, pos, b);
            EXPECT_FALSE(a.text.empty()) << pos << " " << c.id;
            EXPECT_EQ(a.text, b.text);
            // Name readings are held only to the nonempty and repeat checks; the others must also
            // equal what rebuild returns for the same candidate.
            if (c.id != NAME) {
                EXPECT_EQ(rebuild(chars, pos, c), a.text) << pos << " " << c.id << " " << c.weight;
            }
            ++checked;
        }
    }
    // Guards against a pass in which no candidate was ever looked at.
    EXPECT_GT(checked, 0u);
}

TEST(IdOther, HostRomanNumeralsAndNames) {
    // The second argument asks for a dot in the host: "abc" passes only without it. Empty labels,
    // as in "a..b" or after a closing dot, fail either way.
    EXPECT_TRUE(other::host("abc.def", true));
    EXPECT_FALSE(other::host("abc", true));
    EXPECT_TRUE(other::host("abc", false));
    for (const char * bad : {"a..b", "a.b."}) {
        EXPECT_FALSE(other::host(bad, true)) << bad;
        EXPECT_FALSE(other::host(bad, false)) << bad;
    }
    // A port and a path may follow the host. Four port digits pass while six fail, as do a letter
    // in the port and a non-ASCII character in the path.
    EXPECT_TRUE(other::host("abc:8080/x?q=1", false));
    EXPECT_TRUE(other::host("abc/", false));
    for (const char * bad : {"abc:123456", "abc:80a", "abc/\u00E9"}) {
        EXPECT_FALSE(other::host(bad, false)) << bad;
    }
    const std::pair<const char *, std::pair<bool, uint32_t>> numerals[] = {
        {"XIV", {true, 14}}, {"C", {true, 100}}, {"XCIX", {true, 99}},
    };
    for (const auto & [numeral, value] : numerals) {
        EXPECT_EQ(other::roman_num(numeral), value) << numeral;
    }
    for (const char * bad : {"IIII", "CI", "xiv", "MMX", ""}) {
        EXPECT_FALSE(other::roman_num(bad).first) << bad;
    }
    // The blank becomes a no-break space inside the tag. That matters further on, because the
    // verbalizer refuses a name that holds an ordinary blank. While the guard lives, the same call
    // returns an empty string.
    EXPECT_EQ(other::name("Jalan Sudirman"), "name: \"Jalan\u00A0Sudirman\"");
    const lazy::Restore recognizing(true);
    EXPECT_EQ(other::name("Jalan Sudirman"), "");
}

TEST(IdOther, WhitelistIsCaseSensitive) {
    const other::WhitelistIndex & w = other::whitelist::WHITELIST();
    // Case carries meaning here: "Dr." and "dr." are different titles, so folding the keys would
    // merge two entries. A missing key gives a null pointer, as "DLL" does although "dll" is
    // listed.
    EXPECT_EQ(*w.find("Dr."), "doktor");
    EXPECT_EQ(*w.find("dr."), "dokter");
    EXPECT_EQ(*w.find("s/d"), "sampai dengan");
    EXPECT_EQ(w.find("DLL"), nullptr);
}

TEST(IdCalendar, MonthsDaysAndClockTimes) {
    // Full month names match in lower, upper or title case, but the short form only as "Jan", with
    // or without its dot. A dot after the full name is refused.
    for (const char * m : {"Januari", "januari", "JANUARI", "Jan", "Jan."}) {
        EXPECT_EQ(calendar::name(m), "Januari") << m;
    }
    for (const char * m : {"jan", "JAN", "Januari."}) {
        EXPECT_EQ(calendar::name(m), std::nullopt) << m;
    }
    EXPECT_EQ(calendar::name("Sept."), "September");
    EXPECT_EQ(calendar::name("Nop"), "November");
    EXPECT_EQ(calendar::month("03"), "Maret");
    // Leading zeros are read more loosely for months than for days: "010" is still October, while
    // the day "001" is refused below. A zero value or a plus sign gives no month.
    EXPECT_EQ(calendar::month("010"), "Oktober");
    for (const char * bad : {"0", "00", "13", "+3"}) {
        EXPECT_EQ(calendar::month(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(calendar::day("07"), "tujuh");
    EXPECT_EQ(calendar::day("31"), "tiga puluh satu");
    for (const char * bad : {"32", "0", "001"}) {
        EXPECT_EQ(calendar::day(bad), std::nullopt) << bad;
    }
    // Zero minutes come back as no minute at all, so "24:00" gives 24 and an empty minute, and the
    // renderer has nothing to say for them. A dot separates as well as a colon.
    const std::pair<const char *, std::pair<unsigned, std::optional<unsigned>>> times[] = {
        {"07:30", {7, 30}}, {"7.05", {7, 5}}, {"24:00", {24, std::nullopt}}, {"12.00", {12, std::nullopt}},
        {"0:15", {0, 15}},
    };
    for (const auto & [t, value] : times) {
        const std::optional<calendar::HourMinute> hm = calendar::hm(t);
        ASSERT_TRUE(hm) << t;
        EXPECT_EQ(std::make_pair(hm->hour, hm->minute), value) << t;
    }
    // The hour may go up to 24 and the minute must have two digits below 60, so "7:5" fails where
    // "7.05" passes.
    for (const char * bad : {"25:00", "7:60", "7:5", "07:3", "123:45"}) {
        EXPECT_FALSE(calendar::hm(bad)) << bad;
    }
    // The second hour gets its "pukul" inside the hours value. The first gets none here; the
    // verbalizer puts one in front when a time has no prefix. Blanks in the zone become no-break
    // spaces.
    calendar::TimePath range;
    range.kind = calendar::TimePath::Kind::Range;
    range.from = {9, std::nullopt};
    range.to = {10, 30};
    range.zone = "W I B";
    EXPECT_EQ(range.render(), "time { hours: \"sembilan sampai pukul sepuluh lewat tiga puluh menit\" zone: "
                              "\"W\u00A0I\u00A0B\" preserve_order: true }");
    // With no minute set, the seconds follow the hour directly and no minutes field is written.
    calendar::TimePath seconds;
    seconds.kind = calendar::TimePath::Kind::Clock;
    seconds.hour = 10;
    seconds.seconds = 15;
    EXPECT_EQ(seconds.render(), "time { hours: \"sepuluh\" seconds: \"lima belas\" preserve_order: true }");
}

TEST(IdUnits, SplitsDenominatorsAndEnds) {
    // Turns each split into the byte offset where the number ends, the key of the unit and whether
    // a blank was set aside between them.
    const auto splits = [](std::string_view text) {
        std::vector<quantity::UnitSplit> out;
        quantity::unit_splits(text, text.size(), std::nullopt, out);
        std::vector<std::tuple<size_t, std::string, bool>> got;
        for (const quantity::UnitSplit & s : out) {
            got.emplace_back(s.number_end, quantity::UNITS().entry(s.unit).key, s.spaced);
        }
        return got;
    };
    using S = std::vector<std::tuple<size_t, std::string, bool>>;
    // Every unit that matches the end of the text is offered, so "5km" splits both as "5k" with m
    // and as "5" with km. With a blank, km comes twice: once with the number ending before the
    // blank and marked as spaced, once with the blank left on the number.
    EXPECT_EQ(splits("5km"), (S{{2, "m", false}, {1, "km", false}}));
    EXPECT_EQ(splits("5 km"), (S{{3, "m", false}, {1, "km", true}, {2, "km", false}}));
    // A split must leave something in front of the unit. For "km" that rules out km itself, whose
    // number would end at 0, and only m remains. In " km" the blank is enough to keep km, but not
    // as a spaced split.
    EXPECT_EQ(splits("km"), (S{{1, "m", false}}));
    EXPECT_EQ(splits(" km"), (S{{2, "m", false}, {1, "km", false}}));
    // Case is not simply ignored: "L" is known, yet "JAM" is not, although "km/jam" reads in lower
    // case.
    EXPECT_EQ(quantity::lookup_denominator("JAM"), std::nullopt);
    EXPECT_EQ(quantity::lookup_denominator("L"), "liter");
    // Tells from a single character whether a unit could end there. The digit 2 and the
    // superscript two qualify, but the digit 5 does not.
    for (char32_t c : {U'm', U'u', U'2', U'\u00B2', U'%', U'\u00B0', U'\u2103'}) {
        EXPECT_TRUE(quantity::possible_end(c)) << static_cast<uint32_t>(c);
    }
    for (char32_t c : {U'e', U'o', U'y', U'$', U'5'}) {
        EXPECT_FALSE(quantity::possible_end(c)) << static_cast<uint32_t>(c);
    }
}

// Tag texts as the core parses them, through the grammar's sentence verbalizer.
TEST(IdVerbalizer, ReadsEveryClass) {
    // A null second entry means that the verbalizer must refuse the tokens. Order matters in
    // several cases: a day and month are read without preserve_order but refused with it, and a
    // quantity moves the currency behind the amount, giving "satu koma lima juta rupiah". In
    // electronic addresses "contoh" and "co" are read as words, while "id" and the digits of "s99"
    // are read out one by one.
    const std::pair<const char *, const char *> cases[] = {
        {"tokens { cardinal { negative: \"true\" integer: \"lima\" } }", "negatif lima"},
        {"tokens { cardinal { negative: \"sekitar\" integer: \"lima\" } }", "sekitar lima"},
        {"tokens { decimal { integer_part: \"satu\" point_part: \"lima\" quantity: \"juta\" preserve_order: true } }",
         "satu titik lima juta"},
        {"tokens { fraction { integer_part: \"satu\" numerator: \"satu\" denominator: \"dua\" preserve_order: true } }",
         "satu setengah"},
        {"tokens { fraction { numerator: \"tiga\" denominator: \"tujuh\" preserve_order: true } }", "tiga per tujuh"},
        {"tokens { ordinal { integer: \"satu\" } } tokens { ordinal { integer: \"lima puluh\" } }",
         "pertama kelima puluh"},
        {"tokens { date { day: \"tujuh\" month: \"Agustus\" } }", "tujuh Agustus"},
        {"tokens { date { year: \"dua ribu\" } }", "dua ribu"},
        {"tokens { time { prefix: \"jam\" hours: \"sembilan\" preserve_order: true } }", "jam sembilan"},
        {"tokens { time { hours: \"sembilan\" zone: \"W\u00A0I\u00A0B\" preserve_order: true } }",
         "pukul sembilan W I B"},
        {"tokens { money { currency_maj: \"dolar\" integer_part: \"lima\" fractional_part: \"lima puluh\" "
         "currency_min: \"sen\" } }",
         "lima dolar lima puluh sen"},
        {"tokens { money { currency_maj: \"rupiah\" integer_part: \"satu\" fractional_part: \"lima\" quantity: "
         "\"juta\" } }",
         "satu koma lima juta rupiah"},
        {"tokens { telephone { country_code: \"plus enam dua\" number_part: \"nol delapan\" preserve_order: true } }",
         "plus enam dua nol delapan"},
        {"tokens { electronic { username: \"info.s99\" domain: \"contoh.co.id\" preserve_order: true } }",
         "info titik s sembilan sembilan et contoh titik co titik i d"},
        {"tokens { electronic { protocol: \"ab:/\" domain: \"x.com\" preserve_order: true } }",
         "a b titik dua garis miring x titik com"},
        {"tokens { date { day: \"tujuh\" month: \"Agustus\" preserve_order: true } }", nullptr},
        {"tokens { money { currency_maj: \"dolar\" integer_part: \"lima\" preserve_order: true } }", nullptr},
        {"tokens { electronic { protocol: \"http://\" username: \"a\" domain: \"x.com\" } }", nullptr},
        {"tokens { name: \"dua kata\" }", nullptr},
    };
    const pipeline::Grammar & grammar = lang::id::grammar();
    for (const auto & [tags, words] : cases) {
        const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tags);
        // Even the refused cases must parse, so an empty result below comes from the verbalizer
        // and not from a malformed tag text.
        ASSERT_TRUE(tokens) << tags;
        const std::optional<std::string> got = grammar.verbalize_split(*tokens);
        // The null pointer is mapped to an empty optional first, because a std::string must not be
        // built from null.
        EXPECT_EQ(got, words ? std::optional<std::string>(words) : std::nullopt) << tags;
    }
    // No tokens at all is a success with empty text, unlike a refusal, which gives no value.
    EXPECT_EQ(grammar.verbalize_split({}), "");
}

}  // namespace
