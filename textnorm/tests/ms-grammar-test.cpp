// The Malay grammar: where spans start and how far they grow, which candidates the scanner
// offers with which weights, the tags a chosen candidate is written with, the verbalizer on
// the worked tags, and the joining of several tokens.

#include "lang.h"
#include "lang/ms/classify.h"
#include "lang/ms/lazy.h"
#include "lang/ms/mod.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using talvex_textnorm::lattice::Candidate;
namespace ms = talvex_textnorm::lang::ms;
namespace tag = talvex_textnorm::tag;
namespace text = talvex_textnorm::text;

// (end, weight, id) of candidates.
using Offer = std::tuple<size_t, int64_t, int32_t>;
using Offers = std::vector<Offer>;

// Drops the candidate's text and keeps the order in which candidates were offered, so the
// comparisons below fail if the same offers come back in another order.
Offers offers_of(const std::vector<Candidate> & candidates) {
    Offers result;
    for (const Candidate & c : candidates) {
        result.emplace_back(c.end, c.weight, c.id);
    }
    return result;
}

// The Union's candidates from `position`.
Offers offers(const std::string & s, size_t position = 0) {
    const std::u32string chars = text::decode_utf8(s);
    std::vector<Candidate> out;
    ms::Union().candidates(chars, position, out);
    return offers_of(out);
}

// Feeds the text to the scan one code point at a time, in order, because classify takes this
// accumulated state next to the string itself.
ms::Scan scan_of(const std::string & s) {
    ms::Scan scan;
    for (char32_t c : text::decode_utf8(s)) {
        scan.push(c);
    }
    return scan;
}

// The scanner's candidates for the whole of `s` in recognition, or in materialization of `only`.
std::vector<Candidate> scanned(const std::string & s, std::optional<int32_t> only = std::nullopt) {
    std::vector<Candidate> out;
    // A missing `only` means recognition and a given id means materialization of that id. This
    // flag is shared state that has to agree with the `only` argument passed on the next line.
    ms::lazy::RECOGNIZING = !only;
    // The 99 is an arbitrary end position handed in by the caller. It comes back as the end of the
    // scanner's candidates, which is why the expectations on scanned() show 99 whatever the length
    // of the input.
    ms::classify(s, 99, out, only, scan_of(s));
    // The flag outlives this call, so it is put back to false. Otherwise a later test that reaches
    // the scanner without this helper would start in recognition mode.
    ms::lazy::RECOGNIZING = false;
    return out;
}

// The tag text that the first candidate of step `id` over the whole of `s` is written with.
std::string rendered(const std::string & s, int32_t id) {
    const std::u32string chars = text::decode_utf8(s);
    std::vector<Candidate> out;
    const ms::Union union_;
    union_.candidates(chars, 0, out);
    for (Candidate & c : out) {
        if (c.id == id && c.end == chars.size()) {
            union_.materialize(chars, 0, c);
            return c.text;
        }
    }
    return "<none>";
}

// The fields of a candidate's tag text as the core hands them on: inside one `tokens` dict.
// The fields are views into `wrapped`.
std::optional<tag::FieldList> token_fields(const std::string & tag_text, std::string & wrapped) {
    // The caller owns this buffer because the returned fields point into it. It must stay alive
    // and unchanged for as long as they are read.
    wrapped = "tokens { " + tag_text + " }";
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(wrapped);
    // Exactly one token is accepted. A money range's tag text closes its token and opens two more,
    // so wrapped like this it would give three and be refused here.
    if (!tokens || tokens->size() != 1) {
        return std::nullopt;
    }
    return (*tokens)[0][0].value.dict;
}

std::string spoken(const std::string & tag_text) {
    // Declared in this scope so that it outlives the verbalize call below, which reads the fields
    // through views into it.
    std::string wrapped;
    const std::optional<tag::FieldList> fields = token_fields(tag_text, wrapped);
    if (!fields) {
        return "<bad tag>";
    }
    const std::optional<std::string> words = ms::grammar().verbalize(*fields);
    return words ? *words : "<none>";
}

TEST(MsGrammar, Registered) {
    const talvex_textnorm::pipeline::Grammar * g = talvex_textnorm::lang::grammar("ms");
    // ASSERT rather than EXPECT, because the following lines dereference the pointer and the test
    // has to stop here if it is null.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->code(), "ms");
    EXPECT_EQ(g->classifiers().size(), 9u);
    EXPECT_NE(g->punct(), nullptr);
}

TEST(MsGrammar, SpanStartsAndBlanks) {
    // A digit straight after a letter, a letter straight after a digit and a digit straight after
    // "$" start no span. An opening bracket, a quote or a no-break space before the digit does
    // allow one.
    EXPECT_TRUE(offers("abc12", 3).empty());
    EXPECT_TRUE(offers("12abc", 2).empty());
    EXPECT_TRUE(offers("$5", 1).empty());
    EXPECT_EQ(offers("(5", 1), (Offers{{2, 1100000, ms::CARDINAL}}));
    EXPECT_EQ(offers("\"5", 1), (Offers{{2, 1100000, ms::CARDINAL}}));
    EXPECT_EQ(offers("\u00A05", 1), (Offers{{2, 1100000, ms::CARDINAL}}));
    EXPECT_EQ(offers("Hello world"), (Offers{{5, 100000000, ms::NAME}}));
    // Shorter and longer readings are offered side by side: "5" ends at 1 and "5 km" at 4. Neither
    // suppresses the other at this stage.
    EXPECT_EQ(offers("5 km"), (Offers{{1, 1100000, ms::CARDINAL}, {4, 1110000, ms::MEASURE}}));
    EXPECT_EQ(offers("12 ribu"),
              (Offers{{2, 1100000, ms::CARDINAL}, {7, 1100000, ms::DECIMAL}}));
    // "RM" starts spans across a blank, and so does a word holding a digit; no candidate
    // ends inside "5.50".
    Offers rm = offers("RM 5.50 sahaja");
    // The ends stand for "RM" (2), "RM 5" (4) and "RM 5.50" (7). End 6, which would split the two
    // digits after the point, is absent.
    EXPECT_EQ(rm, (Offers{{2, 100000000, ms::NAME}, {4, 1080000, ms::MONEY}, {7, 1090000, ms::MONEY}}));
    // No offer ends at 2, since the digits run straight into letters there. With a blank, as in "5
    // km", the number is offered alone too.
    EXPECT_EQ(offers("12kg"), (Offers{{4, 1110000, ms::MEASURE}}));
    EXPECT_EQ(offers("abcdefghijklmnop 5"), (Offers{{16, 100000000, ms::NAME}}));
}

TEST(MsGrammar, ScannerExitsAndGates) {
    EXPECT_EQ(offers_of(scanned("dll")), (Offers{{99, 1010000, ms::WHITELIST}}));
    EXPECT_EQ(offers_of(scanned("abad XIV")), (Offers{{99, 1080000, ms::ROMAN}}));
    // The same numeral is ROMAN after "abad" above, but by itself it is offered as an ordinary
    // name, so the cue word decides.
    EXPECT_EQ(offers_of(scanned("XIV")), (Offers{{99, 100000000, ms::NAME}}));
    EXPECT_EQ(offers_of(scanned("10:30")), (Offers{{99, 1090000, ms::TIME}}));
    EXPECT_EQ(offers_of(scanned("12")), (Offers{{99, 1100000, ms::CARDINAL}}));
    EXPECT_EQ(offers_of(scanned("12", ms::CARDINAL)), (Offers{{99, 1100000, ms::CARDINAL}}));
    EXPECT_EQ(scanned("12", ms::CARDINAL)[0].text, "cardinal { integer: \"dua belas\" }");
    // Asking for an id that does not fit the text gives an empty list, not a fallback candidate.
    EXPECT_TRUE(scanned("12", ms::DATE).empty());
    EXPECT_TRUE(scanned("Yang Berhormat").empty());
    EXPECT_EQ(offers_of(scanned("abc")), (Offers{{99, 100000000, ms::NAME}}));
    // Recognition offers only TIME for "10:30", yet materialization of CARDINAL still finds
    // something. The requested id therefore changes which readings are tried, and the two modes
    // need not return the same set.
    EXPECT_FALSE(scanned("10:30", ms::CARDINAL).empty());
    EXPECT_EQ(offers_of(scanned("3:15")), (Offers{{99, 1090000, ms::TIME}}));
    // With one digit after the colon there is no TIME offer, unlike "3:15". The cardinal readings
    // come twice with equal weights, and the repeats are kept rather than merged.
    EXPECT_EQ(offers_of(scanned("3:2")), (Offers{{99, 1200000, ms::CARDINAL}, {99, 1300000, ms::CARDINAL},
                                                 {99, 1200000, ms::CARDINAL}, {99, 1300000, ms::CARDINAL}}));
    EXPECT_EQ(offers_of(scanned("1,500")), (Offers{{99, 1100000, ms::CARDINAL}}));
    // A point before three digits is ambiguous, so both the grouped number and the decimal are
    // offered. The comma form above gives the cardinal alone.
    EXPECT_EQ(offers_of(scanned("1.500")), (Offers{{99, 1100000, ms::CARDINAL}, {99, 1150000, ms::DECIMAL}}));
    EXPECT_EQ(offers_of(scanned("x^2")), (Offers{{99, 2000000, ms::SERIAL}}));
    // "x^2" is a SERIAL, but this five-digit exponent leaves only the plain name.
    EXPECT_TRUE(scanned("2^12345").size() == 1 && scanned("2^12345")[0].id == ms::NAME);
    EXPECT_EQ(offers_of(scanned("A1-B2")), (Offers{{99, 2000000, ms::SERIAL}}));
    EXPECT_EQ(offers_of(scanned("A1.2.3")), (Offers{{99, 2000000, ms::SERIAL}}));
    EXPECT_EQ(offers_of(scanned("AB1.C.D2")), (Offers{{99, 2200000, ms::SERIAL}}));
    EXPECT_EQ(offers_of(scanned("RM5 - -RM10")), Offers{});
    EXPECT_EQ(offers_of(scanned("5kg")), (Offers{{99, 1110000, ms::MEASURE}}));
    // The blank decides the reading: "5t" is a SERIAL, while "5 t" below is a MEASURE. "5kg" above
    // is a MEASURE even without the blank.
    EXPECT_EQ(offers_of(scanned("5t")), (Offers{{99, 2000000, ms::SERIAL}}));
    EXPECT_EQ(offers_of(scanned("5 t")), (Offers{{99, 1110000, ms::MEASURE}}));
}

TEST(MsGrammar, ChosenCandidatesAreWritten) {
    // Each row gives the input, the id whose reading is wanted and the exact tag text. "pukul 7"
    // loses its cue word while "jam 7" keeps it as a prefix, and "10:00:15" writes no minutes
    // field because the minutes are zero. The RM5-RM10 text looks unbalanced by itself: it closes
    // the token it is placed in, adds one for "hingga" and opens a third, whose last brace comes
    // from the surrounding wrapper.
    const std::pair<std::pair<const char *, int32_t>, const char *> cases[] = {
        {{"-5", ms::CARDINAL}, "cardinal { negative: \"true\" integer: \"lima\" }"},
        {{"~ 5", ms::CARDINAL}, "cardinal { negative: \"sekitar\" integer: \"lima\" }"},
        {{"1.5", ms::DECIMAL}, "decimal { integer_part: \"satu\" fractional_part: \"lima\" preserve_order: true }"},
        {{"10:30 WIB", ms::TIME},
         "time { hours: \"sepuluh\" minutes: \"tiga puluh\" zone: \"W\u00A0I\u00A0B\" preserve_order: true }"},
        {{"pukul 7", ms::TIME}, "time { hours: \"tujuh\" preserve_order: true }"},
        {{"jam 7", ms::TIME}, "time { prefix: \"jam\" hours: \"tujuh\" preserve_order: true }"},
        {{"10:30:15", ms::TIME},
         "time { hours: \"sepuluh\" minutes: \"tiga puluh\" seconds: \"lima belas\" preserve_order: true }"},
        {{"10:00:15", ms::TIME}, "time { hours: \"sepuluh\" seconds: \"lima belas\" preserve_order: true }"},
        {{"8.00-10.00", ms::TIME}, "time { hours: \"lapan hingga pukul sepuluh\" preserve_order: true }"},
        {{"12/05/2020", ms::DATE}, "date { day: \"dua belas\" month: \"Mei\" year: \"dua ribu dua puluh\" }"},
        {{"2020-05-12", ms::DATE}, "date { year: \"dua ribu dua puluh\" month: \"Mei\" day: \"dua belas\" }"},
        {{"12 Sept. 2020", ms::DATE}, "date { day: \"dua belas\" month: \"September\" year: \"dua ribu dua puluh\" }"},
        {{"tahun 90an", ms::DATE}, "date { year: \"tahun sembilan puluhan\" }"},
        {{"500 SM", ms::DATE}, "date { year: \"lima ratus sebelum Masehi\" }"},
        {{"5 km", ms::MEASURE},
         "measure { cardinal { integer: \"lima\" } units: \"kilometer\" preserve_order: true }"},
        {{"80km/jam", ms::MEASURE},
         "measure { cardinal { integer: \"lapan puluh\" } units: \"kilometer\u00A0per\u00A0jam\" preserve_order: true }"},
        {{"RM5-RM10", ms::MONEY_RANGE},
         "money { currency_maj: \"ringgit\" integer_part: \"lima\" } } tokens { name: \"hingga\" } tokens { money { "
         "currency_maj: \"ringgit\" integer_part: \"sepuluh\" }"},
        {{"ke-5", ms::ORDINAL}, "ordinal { integer: \"lima\" }"},
        {{"2 1/2", ms::FRACTION},
         "fraction { integer_part: \"dua\" numerator: \"satu\" denominator: \"dua\" preserve_order: true }"},
        {{"012-345 6789", ms::TELEPHONE},
         "telephone { number_part: \"kosong satu dua tiga empat lima enam tujuh lapan sembilan\" preserve_order: true }"},
        {{"+60 12-345 6789", ms::TELEPHONE},
         "telephone { country_code: \"plus enam kosong\" number_part: \"satu dua tiga empat lima enam tujuh lapan "
         "sembilan\" preserve_order: true }"},
        {{"abad XXI", ms::ROMAN}, "name: \"abad\u00A0dua\u00A0puluh\u00A0satu\""},
        {{"No. 5", ms::WHITELIST}, "name: \"nombor\u00A0lima\""},
        {{"www.abc.com", ms::ELECTRONIC}, "electronic { protocol: \"www.\" domain: \"abc.com\" preserve_order: true }"},
        {{"ali@abc.com", ms::ELECTRONIC}, "electronic { username: \"ali\" domain: \"abc.com\" preserve_order: true }"},
        {{"x\u00B2", ms::SERIAL}, "cardinal { integer: \"x kuasa dua\" }"},
        {{"10^-3", ms::SERIAL}, "cardinal { integer: \"sepuluh kuasa negatif tiga\" }"},
        {{"abc", ms::NAME}, "name: \"abc\""},
    };
    for (const auto & [input, tag_text] : cases) {
        EXPECT_EQ(rendered(input.first, input.second), tag_text) << input.first;
    }
    // Near misses of accepted dates. "500 SM" is a date without a cue word but "500 M" is not; it
    // needs "tahun" in front, as checked below. For "abad ke-5" it is the other way round: "M" is
    // accepted and "SM" is not.
    for (const char * none : {"12/05/2020/1", "1995-an", "500 M", "abad ke-5 SM"}) {
        EXPECT_EQ(rendered(none, ms::DATE), "<none>") << none;
    }
    // These sit close to the accepted numbers in the table: "012--345 6789" differs by one doubled
    // hyphen, and "+6012345678" runs the digits together where "+60 12-345 6789" separates them.
    for (const char * none : {"01-02-2020", "012 345", "012--345 6789", "+6012345678"}) {
        EXPECT_EQ(rendered(none, ms::TELEPHONE), "<none>") << none;
    }
    EXPECT_EQ(rendered("tahun 500 M", ms::DATE), "date { year: \"tahun lima ratus Masehi\" }");
    EXPECT_EQ(rendered("abad ke-5 M", ms::DATE), "date { year: \"abad kelima Masehi\" }");
    // After a name the numeral is read as an ordinal, "keempat belas", whereas "abad XXI" in the
    // table is read as a cardinal. XL (40) after the same name gives no ROMAN candidate.
    EXPECT_EQ(rendered("Louis XIV", ms::ROMAN), "name: \"Louis\u00A0keempat\u00A0belas\"");
    EXPECT_EQ(rendered("Louis XL", ms::ROMAN), "<none>");
    // Neither C (100) nor CI (101) is read as a numeral after "bab", so the refusal is not limited
    // to single letters.
    EXPECT_EQ(rendered("bab C", ms::ROMAN), "<none>");
    EXPECT_EQ(rendered("bab CI", ms::ROMAN), "<none>");
    EXPECT_EQ(rendered("ke-XXI", ms::ROMAN), "name: \"kedua\u00A0puluh\u00A0satu\"");
}

// Every candidate over a varied text is written, and the same way each time.
TEST(MsGrammar, EveryCandidateMaterializes) {
    const std::u32string chars = text::decode_utf8(
        "Pada 12/05/2020 pukul 10:30 WIB, RM2.5 juta (15%) dibelanjakan untuk 5 km jalan; abad XXI, "
        "ke-5, x^2, A1-B2, ali@contoh.com.my, +60 12-345 6789, 1,000 dan 1/2 dll. RM5-RM10, 80km/jam, "
        "tahun 1990-an, 500 SM, 2 ¾ cawan, 1.234,56 dan ~5 serta No. 7 pada 10.30 pagi.");
    const ms::Union union_;
    // Each code point is tried as a start, including those inside words. Where nothing is offered,
    // the inner loop simply does not run.
    for (size_t p = 0; p < chars.size(); ++p) {
        std::vector<Candidate> found;
        union_.candidates(chars, p, found);
        for (Candidate & c : found) {
            // Copied before the first materialize, so both calls start from the same unwritten
            // candidate. A copy taken afterwards would already carry the text and prove nothing.
            Candidate again = c;
            union_.materialize(chars, p, c);
            union_.materialize(chars, p, again);
            EXPECT_FALSE(c.text.empty()) << p << " " << c.end << " " << c.id;
            EXPECT_EQ(c.text, again.text);
            // Uses the same wrapper as token_fields but does not count the tokens, so a money
            // range, which expands to three, still passes.
            EXPECT_TRUE(tag::parse("tokens { " + c.text + " }").has_value()) << c.text;
        }
    }
}

TEST(MsGrammar, VerbalizerReadsWorkedTags) {
    const std::pair<const char *, const char *> cases[] = {
        {"cardinal { negative: \"true\" integer: \"lima\" }", "negatif lima"},
        {"cardinal { negative: \"kira-kira\" integer: \"lima\" }", "kira-kira lima"},
        {"cardinal { negative: \"hampir\" integer: \"lima\" }", "<none>"},
        {"cardinal { integer: \"lima\" preserve_order: true }", "<none>"},
        {"ordinal { integer: \"satu\" }", "pertama"},
        {"ordinal { integer: \"tiga\" }", "ketiga"},
        {"decimal { integer_part: \"satu\" fractional_part: \"lima\" quantity: \"juta\" preserve_order: true }",
         "satu perpuluhan lima juta"},
        {"decimal { integer_part: \"satu\" point_part: \"dua\" quantity: \"juta\" preserve_order: true }",
         "satu titik dua juta"},
        {"fraction { integer_part: \"dua\" numerator: \"satu\" denominator: \"dua\" preserve_order: true }",
         "dua setengah"},
        {"fraction { numerator: \"tiga\" denominator: \"empat\" }", "tiga perempat"},
        {"fraction { numerator: \"dua\" denominator: \"lima\" }", "dua per lima"},
        {"fraction { numerator: \"satu\" denominator: \"lapan\" }", "seperlapan"},
        {"measure { decimal { integer_part: \"dua\" fractional_part: \"lima\" } units: \"kilometer\" "
         "preserve_order: true }",
         "dua perpuluhan lima kilometer"},
        {"time { hours: \"tiga\" minutes: \"lima belas\" }", "pukul tiga lima belas minit"},
        {"time { prefix: \"jam\" hours: \"tiga\" minutes: \"lima belas\" }", "jam tiga lima belas minit"},
        {"date { day: \"lima\" month: \"Mei\" }", "lima Mei"},
        {"date { year: \"dua ribu\" }", "dua ribu"},
        {"money { integer_part: \"lima\" currency_maj: \"ringgit\" fractional_part: \"lima puluh\" "
         "currency_min: \"sen\" }",
         "lima ringgit lima puluh sen"},
        {"money { integer_part: \"satu\" fractional_part: \"lima\" quantity: \"juta\" currency_maj: \"ringgit\" }",
         "satu perpuluhan lima juta ringgit"},
        {"money { fractional_part: \"lima puluh\" currency_min: \"sen\" }", "lima puluh sen"},
        {"telephone { number_part: \"satu dua\" }", "satu dua"},
        {"telephone { country_code: \"plus enam\" number_part: \"satu dua\" }", "plus enam satu dua"},
        {"electronic { username: \"ali.baba\" domain: \"abc.com\" }", "ali titik baba et abc titik com"},
        {"electronic { protocol: \"ftp\" domain: \"ABC12.my\" }", "f t p ABC satu dua titik m y"},
        {"electronic { protocol: \"ftp\" username: \"a\" domain: \"b.com\" }", "<none>"},
        {"name: \"a\u00A0b\"", "a b"},
        {"name: \"a b\"", "<none>"},
        {"cardinal { integer: \"\" }", "<none>"},
    };
    for (const auto & [tag_text, words] : cases) {
        EXPECT_EQ(spoken(tag_text), words) << tag_text;
    }
}

TEST(MsGrammar, JoinsTokens) {
    // Unlike spoken(), this takes text that already has its `tokens` wrappers, so several tokens
    // can be passed at once.
    const auto split = [](const char * tag_text) {
        const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tag_text);
        if (!tokens) {
            // Spelled as std::string because the lambda's return type is deduced and all its
            // return statements must agree on one type.
            return std::string("<bad tag>");
        }
        const std::optional<std::string> words = ms::grammar().verbalize_split(*tokens);
        return words ? *words : std::string("<none>");
    };
    // No tokens is a success with empty words, distinct from the empty optional that signals a
    // refusal.
    EXPECT_EQ(ms::grammar().verbalize_split({}), "");
    EXPECT_EQ(split("tokens { cardinal { integer: \"dua\" } } tokens { name: \"ekor\" }"), "dua ekor");
    // A token that cannot be verbalized makes the whole call fail; it is not skipped or copied
    // through.
    EXPECT_EQ(split("tokens { name: \"a b\" }"), "<none>");
    // The currency comes first in the tag but last in the words, so the spoken order is not simply
    // the field order.
    EXPECT_EQ(split("tokens { money { currency_maj: \"ringgit\" integer_part: \"lima\" } }"), "lima ringgit");
    // The text parses, otherwise the result would be "<bad tag>". It is refused because the
    // cardinal is not inside a `tokens` dict.
    EXPECT_EQ(split("cardinal { integer: \"dua\" }"), "<none>");
}

}  // namespace
