// The Turkish whitelist: abbreviations, symbols, numbered items, ratios and ranges, powers,
// arithmetic, versions, suffixed numbers and codes, with their counts.

#include "lang/tr/whitelist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace wl = talvex_textnorm::lang::tr::whitelist;
using Strings = std::vector<std::string>;

TEST(TrWhitelist, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"Dr.", {"doktor"}},
        {"dr.", {}},
        {"etc", {"ve saire"}},
        {"etc.", {"ve saire"}},
        {"H2O", {"H iki O"}},
        {"H₂O", {"H iki O"}},
        {"Fe³⁺", {"Fe üç artı"}},
        {"Cl⁻", {"Cl eksi"}},
        {"h2o", {}},
        {"&", {"ve"}},
        {"No. 5", {"numara beş"}},
        {"No 5", {"numara beş"}},
        {"No:5", {"numara beş"}},
        {"#5", {"numara beş"}},
        {"No. 05", {}},
        {"No. 1.000", {"numara bin"}},
        // An identity's or an account's number, said digit by digit.
        {"No: 1234567890", {"numara bir iki üç dört beş altı yedi sekiz dokuz sıfır"}},
        {"No 123456", {"numara yüz yirmi üç bin dört yüz elli altı"}},
        {"%50", {"yüzde elli"}},
        {"50%", {"yüzde elli"}},
        {"%2,5", {"yüzde iki virgül beş"}},
        {"-%0,8", {"eksi yüzde sıfır virgül sekiz"}},
        {"−%2", {"eksi yüzde iki"}},
        {"\u20305", {"binde beş"}},
        {"%", {}},
        {"%10-20", {"yüzde on ila yüzde yirmi"}},
        {"%10 - %20", {"yüzde on ila yüzde yirmi"}},
        {"10-20%", {"yüzde on ila yirmi"}},
        {"10\u201320%", {"yüzde on ila yirmi"}},
        {"x^2", {"x kare", "x üzeri iki"}},
        {"2^3", {"iki küp", "iki üzeri üç"}},
        {"10^n", {"on üzeri n"}},
        {"x²", {"x kare", "x üzeri iki"}},
        {"2³", {"iki küp", "iki üzeri üç"}},
        {"10⁶", {"on üzeri altı"}},
        {"10⁻³", {"on üzeri eksi üç"}},
        {"10^-3", {"on üzeri eksi üç"}},
        {"2^^3", {}},
        {"2+3=5", {"iki artı üç eşittir beş"}},
        {"1.2.3", {"bir nokta iki nokta üç"}},
        {"ABC 1.2.3", {"A B C bir nokta iki nokta üç"}},
        {"iOS 17.4.1", {"i O S on yedi nokta dört nokta bir"}},
        {"MIUI 14.0.2", {"M I U I on dört nokta sıfır nokta iki"}},
        {"ve 14.0.2", {}},
        {"Python 3.11.4", {}},
        {"versiyon 3.11.2", {}},
        {"5G", {"beş G"}},
        {"4k", {"dört k"}},
        {"05G", {}},
        {"221B", {"iki yüz yirmi bir B"}},
        {"No: 12/A", {"numara on iki bölü A"}},
        {"No: 12/AB", {}},
        {"AB-12-CD", {"A B on iki C D"}},
        {"AB-12-CD-3", {}},
        {"A1-12-CD", {}},
        // Capitals and numbers in turn; a longer word stays as written.
        {"B12", {"B on iki"}},
        {"F-16", {"F on altı"}},
        {"H1N1", {"H bir N bir"}},
        {"COVID-19", {"COVID on dokuz"}},
        {"h2o", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(wl::readings(text), readings) << text;
        EXPECT_EQ(wl::count(text), readings.size()) << text;
    }
}

TEST(TrWhitelist, Arithmetic) {
    const struct {
        const char * text;
        unsigned depth;
        Strings readings;
    } cases[] = {
        {"2+3=5", 2, {"iki artı üç eşittir beş"}},
        {"2+3=5", 1, {}},
        {"2+3=5", 3, {}},
        {"2 + 3 = 5", 2, {"iki artı üç eşittir beş"}},
        {"3x4", 1, {"üç çarpı dört"}},
        {"3 \u00D7 4", 1, {"üç çarpı dört"}},
        {"3*4", 1, {"üç çarpı dört"}},
        {"5 eşittir 5", 1, {"beş eşittir beş"}},
        {"1,5+2", 1, {"bir virgül beş artı iki"}},
        {"1.500+1", 1, {"bir virgül beş yüz artı bir", "bir virgül beş sıfır sıfır artı bir", "bin beş yüz artı bir"}},
        {"2-3", 1, {}},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(wl::arith(c.text, c.depth), c.readings) << c.text << " depth " << c.depth;
        EXPECT_EQ(wl::arith_count(c.text, c.depth), c.readings.size()) << c.text << " depth " << c.depth;
    }
}

TEST(TrWhitelist, VersionsAndLetters) {
    EXPECT_EQ(wl::version("1.2.3").value_or("<none>"), "bir nokta iki nokta üç");
    EXPECT_EQ(wl::version("10.15.7").value_or("<none>"), "on nokta on beş nokta yedi");
    for (const char * text : {"1.2.3.4", "1.2.100", "1.02.3", "1..3", "1234.1.1"}) {
        EXPECT_FALSE(wl::version(text)) << text;
        EXPECT_FALSE(wl::valid_version(text)) << text;
    }
    EXPECT_EQ(wl::spaced("ABC").value_or("<none>"), "A B C");
    EXPECT_EQ(wl::spaced("AbC").value_or("<none>"), "A b C");
    for (const char * text : {"AB1", "\u00C7", ""}) {
        EXPECT_FALSE(wl::spaced(text)) << text;
    }
}

TEST(TrWhitelist, NumericWords) {
    for (const char * word : {"milyon", "milyonx", "bineşittir", "eşittir", "x", "G"}) {
        EXPECT_TRUE(wl::numeric_word(word, true)) << word;
    }
    for (const char * word : {"mil", "", "eşit", "milyoneş", "binx"}) {
        EXPECT_TRUE(wl::numeric_word(word, false)) << word;
    }
    for (const char * word : {"mil", "kilo", "xx"}) {
        EXPECT_FALSE(wl::numeric_word(word, true)) << word;
    }
    EXPECT_FALSE(wl::numeric_word("kilo", false));
    EXPECT_EQ(wl::abbreviation_count("Prof."), 1u);
    EXPECT_EQ(wl::abbreviation_count("prof."), 0u);
}

}  // namespace
