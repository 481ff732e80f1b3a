// Turkish dates, times and fractions: the readings of a span, their counts, and the quick
// tag of reading 0.

#include "lang/tr/date.h"
#include "lang/tr/fraction.h"
#include "lang/tr/mod.h"
#include "lang/tr/time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace tr = talvex_textnorm::lang::tr;
using Strings = std::vector<std::string>;
using talvex_textnorm::lattice::Candidate;

// The readings of date::readings as texts, a complete tag marked with a leading '#'.
Strings date_texts(const std::string & text) {
    Strings out;
    for (const tr::Reading & r : tr::date::readings(text)) {
        // The mark keeps a complete tag from comparing equal to a plain reading with the same
        // characters.
        out.push_back(r.is_tag ? "#" + r.text : r.text);
    }
    return out;
}

// Runs date::visit into an empty vector through a Sink built with the end 7 and returns the
// weights in candidate order. The same 7 is passed whatever the length of the text, so the check
// on end shows that the Sink's value reaches the candidates.
std::vector<int64_t> date_weights(const std::string & text) {
    std::vector<Candidate> out;
    tr::Sink sink(out, 7);
    tr::date::visit(text, sink);
    std::vector<int64_t> weights;
    for (size_t i = 0; i < out.size(); ++i) {
        // Ids must run 0, 1, 2 in the order of the candidates. These checks are EXPECT, so a
        // mismatch is recorded and the weights still go back to the caller.
        EXPECT_EQ(out[i].id, static_cast<int32_t>(i));
        EXPECT_EQ(out[i].end, 7u);
        weights.push_back(out[i].weight);
    }
    return weights;
}

// An empty list means that the text has no date reading. The table fixes the edges: 32 Ocak is
// read but 40 and 0 are not, one space may stand between day and month but not two, and the
// year-first form is a complete tag with hyphens but nothing with slashes.
TEST(TrDate, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"5 Ocak", {"beş ocak"}},
        {"5 Ocak 2020", {"beş ocak iki bin yirmi"}},
        {"32 Ocak", {"otuz iki ocak"}},
        {"40 Ocak", {}},
        {"0 Ocak", {}},
        {"5 oca", {}},
        {"5 Oca.", {"beş ocak"}},
        {"5  Ocak", {}},
        {"5 Ocak 02020", {}},
        {"5 Ocak 0202", {}},
        {"5 Ocak 2020 Pazartesi", {}},
        {"MÖ 500", {"milattan önce beş yüz"}},
        {"500 MÖ", {"milattan önce beş yüz"}},
        {"05.01.2020", {"beş ocak iki bin yirmi"}},
        {"5/1/2020", {"beş ocak iki bin yirmi"}},
        {"05-01-2020", {"beş ocak iki bin yirmi"}},
        {"2020-01-05", {"#date { year: \"iki bin yirmi\" month: \"ocak\" day: \"beş\" }"}},
        {"2020-1-5", {"#date { year: \"iki bin yirmi\" month: \"ocak\" day: \"beş\" }"}},
        {"2020/01/05", {}},
        {"5.1.", {"beş ocak"}},
        {"05.01", {"beş ocak"}},
        {"5.1.2020.", {}},
        {"1990s", {"bin dokuz yüz doksanlar"}},
        {"1970s", {}},
        {"1990S", {}},
        {"1990-2000", {"bin dokuz yüz doksan ila iki bin"}},
        {"1990 \u2013 2000", {"bin dokuz yüz doksan ila iki bin"}},
        {"0999-2000", {}},
    };
    for (const auto & [text, readings] : cases) {
        // The texts come from date::readings and the number from date::visit, so a form added to
        // one of them alone fails here.
        EXPECT_EQ(date_texts(text), readings) << text;
        EXPECT_EQ(date_weights(text).size(), readings.size()) << text;
    }
    // The braces build a vector of one element, so the number of candidates is fixed along with
    // the weight. The year-first date weighs 100000 less than a day with a month name.
    EXPECT_EQ(date_weights("2020-01-05"), std::vector<int64_t>{940000});
    EXPECT_EQ(date_weights("5 Ocak"), std::vector<int64_t>{1040000});
}

TEST(TrDate, Words) {
    // With value_or a missing word fails as an ordinary comparison instead of dereferencing an
    // empty optional.
    EXPECT_EQ(tr::date::day("05").value_or("<none>"), "beş");
    EXPECT_FALSE(tr::date::day("40"));
    EXPECT_EQ(tr::date::month("09").value_or("<none>"), "eylül");
    EXPECT_FALSE(tr::date::month("13"));
    EXPECT_EQ(tr::date::written_month("Ağu.").value_or("<none>"), "ağustos");
    // Letter case and the period both matter: "Ağu." is a month, while the all-capital and the
    // bare lower-case short form are refused.
    EXPECT_FALSE(tr::date::written_month("OCAK"));
    EXPECT_FALSE(tr::date::written_month("şub"));
    EXPECT_TRUE(tr::date::era("M.Ö."));
    EXPECT_FALSE(tr::date::era("mö"));
}

// Minutes of 00 are dropped after 14 but spoken once seconds follow, as in 14:00:05. The hour 24
// is read with zero minutes and no seconds, so 24:30 and 24:00:00 give nothing. A case suffix
// joins the last spoken word: 14:00'e drops the minutes and turns "dört" into "dörde".
TEST(TrTime, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"14:30", {"on dört otuz"}},
        {"14:00", {"on dört"}},
        {"14:00:05", {"on dört sıfır sıfır sıfır beş"}},
        {"0:05", {"sıfır sıfır beş"}},
        {"00:00", {"sıfır sıfır"}},
        {"24:00", {"yirmi dört"}},
        {"24:30", {}},
        {"24:00:00", {}},
        {"saat 24.00", {"saat yirmi dört"}},
        {"24:00'e", {"yirmi dörde"}},
        {"7:60", {}},
        {"12:30:45:10", {}},
        {"12:3", {}},
        {"12:300", {}},
        {"14:30 UTC", {"on dört otuz u t c"}},
        {"3:15 ö.s.", {"üç on beş öğleden sonra"}},
        {"14:30UTC", {}},
        {" UTC", {}},
        {"14:30 utc", {}},
        {"saat 5", {"saat beş"}},
        {"kl. 5", {"saat beş"}},
        {"Saat 14:30", {"saat on dört otuz"}},
        {"saat 24", {}},
        {"saat 0", {"saat sıfır"}},
        {"saat 07", {"saat yedi"}},
        {"saat 14:30 UTC", {"saat on dört otuz u t c"}},
        {"10:00-12:00", {"on ila on iki"}},
        {"09:30 \u2013 10:45", {"dokuz otuz ila on kırk beş"}},
        {"10:00-", {}},
        {"10:30'da", {"on otuzda"}},
        {"14:00’e", {"on dörde"}},
        {"saat 14.00'te", {"saat on dörtte"}},
        {"10:30 UTC'de", {}},
        {"10:30'", {}},
        {"10:30'd2", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(tr::time::readings(text), readings) << text;
        EXPECT_EQ(tr::time::count(text), readings.size()) << text;
        // The quick tag may be absent for a text that has readings, as for 12:30 UTC; when present
        // it must equal the tag of reading 0. The ASSERT stops the test before an empty list is
        // indexed.
        const std::optional<std::string> quick = tr::time::simple_tag(text);
        if (quick) {
            ASSERT_FALSE(readings.empty()) << text;
            EXPECT_EQ(*quick, tr::name_tag(readings[0])) << text;
        }
    }
    EXPECT_EQ(tr::time::simple_tag("14:00").value_or("<none>"), "name: \"on\u00A0dört\"");
    EXPECT_FALSE(tr::time::simple_tag("12:30 UTC"));
    // The hour check refuses 24 even though 24:00 has a reading, so the two must not be merged.
    EXPECT_TRUE(tr::time::valid_hour("00"));
    EXPECT_FALSE(tr::time::valid_hour("24"));
    EXPECT_FALSE(tr::time::valid_hour("-1"));
}

// Order counts, since reading 0 comes first: 1/2 gives "yarım" before "bir bölü iki". A half after
// a whole number becomes "buçuk", other mixed numbers use "tam", and a sign is put before both
// readings of -1/2. A zero denominator is read, but one with a leading zero, as in 5/08, is not.
TEST(TrFraction, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"\u00BD", {"yarım"}},
        {"-\u00BD", {"eksi yarım"}},
        {"1/2", {"yarım", "bir bölü iki"}},
        {"3/4", {"dörtte üç", "üç bölü dört"}},
        {"11/2", {"on bir bölü iki"}},
        {"13/8", {"on üç bölü sekiz"}},
        {"1 3/8", {"bir tam sekizde üç"}},
        {"2 1/2", {"iki buçuk"}},
        {"2\u00BD", {"iki buçuk"}},
        {"2 \u00BD", {"iki buçuk"}},
        {"3\u00BC", {"üç tam çeyrek"}},
        {"1\u2153", {"bir tam üçte bir"}},
        {"2\u00BE", {"iki tam dörtte üç"}},
        {"-2\u00BD", {"eksi iki buçuk"}},
        {"-1/2", {"eksi yarım", "eksi bir bölü iki"}},
        {"\u22121/2", {"eksi yarım", "eksi bir bölü iki"}},
        {"7/12", {"yedi bölü on iki"}},
        {"5/0", {"beş bölü sıfır"}},
        {"5/08", {}},
        {"/2", {}},
        {"2/", {}},
        {"10/20/30", {}},
        {"1/6", {"bir bölü altı"}},
        {"02\u00BD", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(tr::fraction::readings(text), readings) << text;
        EXPECT_EQ(tr::fraction::count(text), readings.size()) << text;
    }
}

}  // namespace
