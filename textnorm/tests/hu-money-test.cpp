// Hungarian money: the currency forms and per-unit suffixes, the amount scanners, the money
// readings the union proposes (ends, weights, ids, tag texts) and the money verbalizer.

#include "lang/hu/mod.h"
#include "lang/hu/taggers/money.h"
#include "lang/hu/verbalizers/money.h"

#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace hu = talvex_textnorm::lang::hu;
namespace money = talvex_textnorm::lang::hu::taggers::money;
using talvex_textnorm::lattice::Candidate;
using talvex_textnorm::text::decode_utf8;

// The two UTF-8 bytes of U+00A0. It is joined on as a separate piece because the escape, written
// in one literal before "dollár", would absorb the d as a further hex digit.
constexpr const char * NBSP = "\xC2\xA0";

// (end, spoken name, minor word or "-", primary) of every currency form at the start.
std::vector<std::tuple<size_t, std::string, std::string, bool>> forms_at(const std::u32string & chars) {
    std::vector<std::tuple<size_t, std::string, std::string, bool>> out;
    money::Currencies                                               forms(chars, 0);
    size_t                                                          end = 0;
    const money::CurrencyInfo *                                     info = nullptr;
    // The output slots are read after next has returned true, which is why info may start as null.
    // Results are kept in the order they come, and the tests compare whole lists, so a change of
    // order fails them too.
    while (forms.next(end, info)) {
        // A currency without a minor word is recorded as "-", which keeps the tuple plain to
        // compare and tells a missing word from an empty one.
        out.emplace_back(end, info->name, info->minor.value_or("-"), info->primary);
    }
    return out;
}

// The signs, codes and short forms listed here are primary, and most bring a minor word. The
// written-out names are not primary and bring none, even where the sign for the same currency
// does: "USD" has "cent", "amerikai dollár" has "-".
TEST(HuCurrencies, FormsCarryTheSpokenNameAndMinorUnit) {
    using Forms = std::vector<std::tuple<size_t, std::string, std::string, bool>>;
    const std::string us = std::string("amerikai") + NBSP + "dollár";
    EXPECT_EQ(forms_at(U"USD"), (Forms{{3, us, "cent", true}}));
    // The form is matched with a plain space (8 + 1 + 6 = 15 characters) but spoken with a
    // no-break space, so input and spoken name differ in that one character.
    EXPECT_EQ(forms_at(U"amerikai dollár"), (Forms{{15, us, "-", false}}));
    EXPECT_EQ(forms_at(U"¥"), (Forms{{1, "jen", "-", true}}));
    EXPECT_EQ(forms_at(U"JPY"), (Forms{{3, std::string("japán") + NBSP + "jen", "-", true}}));
    EXPECT_EQ(forms_at(U"Ft"), (Forms{{2, "forint", "fillér", true}}));
    // The abbreviation point is optional, so two forms start here, the shorter first: end 2
    // without the point and end 3 with it.
    EXPECT_EQ(forms_at(U"Rs."), (Forms{{2, "rúpia", "paisa", true}, {3, "rúpia", "paisa", true}}));
    EXPECT_EQ(forms_at(U"font"), (Forms{{4, "font", "-", false}}));
    EXPECT_EQ(forms_at(U"angol font"), (Forms{{10, std::string("angol") + NBSP + "font", "-", false}}));
    EXPECT_EQ(forms_at(U"$"), (Forms{{1, "dollár", "cent", true}}));
    // Matching is case-sensitive, and a no-break space in the text does not count as the plain
    // space inside a name. Both texts give an empty list.
    EXPECT_TRUE(forms_at(U"usd").empty());
    EXPECT_TRUE(forms_at(U"amerikai\u00A0dollár").empty());
}

TEST(HuCurrencies, InflectedFormsAreSpokenInflected) {
    // Returns the spoken name of the last form found, which has to cover the whole text. Shorter
    // forms such as "Ft" in "Ft-ot" may come before it, so the first entry would be the wrong one
    // to test.
    const auto name_of = [](const std::u32string & form) {
        const auto forms = forms_at(form);
        if (forms.empty()) {
            return std::string("-");
        }
        const auto & last = forms.back();
        EXPECT_EQ(std::get<0>(last), form.size());
        // An inflected form must not be primary, like the written-out names.
        EXPECT_FALSE(std::get<3>(last));
        return std::get<1>(last);
    };
    // The hyphen of the written form is not kept in speech: "Ft-ot" and "forintot" give the same
    // single word.
    EXPECT_EQ(name_of(U"Ft-ot"), "forintot");
    EXPECT_EQ(name_of(U"forintot"), "forintot");
    EXPECT_EQ(name_of(U"euróban"), "euróban");
}

TEST(HuCurrencies, PerUnitSuffixes) {
    // Linear search by exact key, slash included. A key that is not in the table gives "-", so a
    // lost entry shows up as a wrong phrase.
    const auto phrase = [](const std::u32string & key) {
        for (const money::PerUnit & u : money::per_units()) {
            if (u.key == key) {
                return u.phrase;
            }
        }
        return std::string("-");
    };
    // Pins the size of the table, so adding or removing a unit means changing this number as well.
    EXPECT_EQ(money::per_units().size(), 58u);
    EXPECT_EQ(phrase(U"/kWh"), std::string("per") + NBSP + "kilowattóra");
    // Not each phrase is built from "per" and a noun; this one is a single word with no no-break
    // space in it.
    EXPECT_EQ(phrase(U"/ea"), "darabonként");
    EXPECT_EQ(phrase(U"/óra"), std::string("per") + NBSP + "óra");
    // Pins which entry comes first, so sorting or regrouping the table would be noticed here.
    EXPECT_EQ(money::per_units().front().key, U"/h");
}

// (end, weight or weight offset, id or amount kind, tag text or amount fields)
using Offer = std::tuple<size_t, int64_t, int32_t, std::string>;

// Collects what the scanner reports from position 0. Kind 0 switches the filter off, so a kind
// numbered 0 could not be asked for alone.
std::vector<Offer> amounts_of(const std::u32string & text, int32_t kind = 0) {
    std::vector<Offer> out;
    // The scanner reports through this callback instead of returning a list; the fields are
    // rendered to text at once, so no amount is kept after the call.
    money::amounts(text, 0, [&](size_t end, const money::Amount & a, int64_t offset, int32_t k) {
        if (kind == 0 || k == kind) {
            out.push_back({end, offset, k, a.render()});
        }
    });
    return out;
}

// A scanner reports an amount for each prefix that can be read, not just the longest. In "5,00 Ft"
// the prefixes "5", "5,0" and "5,00" end at 1, 3 and 4 and all say "öt", because zero decimals add
// nothing.
TEST(HuMoneyAmounts, IntegersRangesAndMagnitudes) {
    using F = std::vector<Offer>;
    EXPECT_EQ(
        amounts_of(U"5,00 Ft", money::INTEGER_AMOUNT),
        (F{{1, 0, 5, "integer_part: \"öt\""}, {3, 0, 5, "integer_part: \"öt\""}, {4, 0, 5, "integer_part: \"öt\""}}));
    // The upper bound is read by prefixes as well: "5-1" ends at 3 and "5-10" at 4.
    EXPECT_EQ(amounts_of(U"5-10", money::RANGE_AMOUNT),
              (F{{3, 0, 1, "integer_part: \"öttől egyig\""}, {4, 0, 1, "integer_part: \"öttől tízig\""}}));
    // The en dash and the em dash are one character each, like the hyphen, so the ends agree and
    // the unfiltered lists can be compared directly.
    EXPECT_EQ(amounts_of(U"5–10"), amounts_of(U"5-10"));
    EXPECT_EQ(amounts_of(U"5—10"), amounts_of(U"5-10"));
    // The first hyphen joins the range and the second is the minus of the upper bound.
    EXPECT_EQ(amounts_of(U"5--2", money::RANGE_AMOUNT), (F{{4, 0, 1, "integer_part: \"öttől mínusz kettőig\""}}));
    EXPECT_EQ(amounts_of(U"-5-10"), (F{{4, 0, 1, "integer_part: \"mínusz öttől egyig\""},
                                       {5, 0, 1, "integer_part: \"mínusz öttől tízig\""}}));
    // The amount scanner takes a leading minus as part of a range but reports nothing for a lone
    // negative number. The sign of a single amount appears in the tagger's readings as a separate
    // negative field.
    EXPECT_TRUE(amounts_of(U"-5").empty());
    EXPECT_EQ(amounts_of(U"5k", money::MAGNITUDE_AMOUNT), (F{{2, 0, 2, "integer_part: \"ötezer\""}}));
    EXPECT_EQ(amounts_of(U"5 k", money::MAGNITUDE_AMOUNT), (F{{3, 0, 2, "integer_part: \"ötezer\""}}));
    // One thousand is "ezer" without "egy", whereas one million below is "egymillió".
    EXPECT_EQ(amounts_of(U"1k", money::MAGNITUDE_AMOUNT), (F{{2, 0, 2, "integer_part: \"ezer\""}}));
    EXPECT_EQ(amounts_of(U"5M", money::MAGNITUDE_AMOUNT), (F{{2, 0, 2, "integer_part: \"ötmillió\""}}));
    EXPECT_EQ(amounts_of(U"1M", money::MAGNITUDE_AMOUNT), (F{{2, 0, 2, "integer_part: \"egymillió\""}}));
    // The letter's case decides: capital M multiplies by a million, small m gives no magnitude
    // reading.
    EXPECT_TRUE(amounts_of(U"5m", money::MAGNITUDE_AMOUNT).empty());
    EXPECT_TRUE(amounts_of(U"5b", money::MAGNITUDE_AMOUNT).empty());
    // A number written with digit groups takes no magnitude letter, not even for a shorter prefix.
    EXPECT_TRUE(amounts_of(U"1 000k", money::MAGNITUDE_AMOUNT).empty());
    // A million weighs less, and so does a range to a million.
    EXPECT_EQ(amounts_of(U"1 000 000", money::INTEGER_AMOUNT).back(),
              (Offer{9, -1000, 5, "integer_part: \"egymillió\""}));
    // The lower weight is tied to a scale group of one, not to size: two million is larger than
    // one million but keeps offset 0.
    EXPECT_EQ(std::get<1>(amounts_of(U"2 000 000", money::INTEGER_AMOUNT).back()), 0);
}

TEST(HuMoneyAmounts, ThreeZerosAfterAPointAreAThousandsGroup) {
    using F = std::vector<Offer>;
    // Ends 3 and 4 are "1.0" and "1.00", read as one with zero decimals. The third zero completes
    // a group, so end 5 jumps to "ezer".
    EXPECT_EQ(amounts_of(U"1.000", money::INTEGER_AMOUNT), (F{{1, 0, 5, "integer_part: \"egy\""},
                                                              {3, 0, 5, "integer_part: \"egy\""},
                                                              {4, 0, 5, "integer_part: \"egy\""},
                                                              {5, 0, 5, "integer_part: \"ezer\""}}));
    // A comma does not group thousands here, so the same digits stay at one with three zero
    // decimals.
    EXPECT_EQ(amounts_of(U"1,000", money::INTEGER_AMOUNT).back(), (Offer{5, 0, 5, "integer_part: \"egy\""}));
}

TEST(HuMoneyAmounts, Decimals) {
    using F = std::vector<Offer>;
    // The fraction is spoken with its place name, "tized" for tenths and "század" for hundredths,
    // and the magnitude goes into its own quantity field.
    EXPECT_EQ(amounts_of(U"2,5M", money::DECIMAL_AMOUNT).back(),
              (Offer{4, 0, 3, "integer_part: \"kettő\" fractional_part: \"öt tized\" quantity: \"millió\""}));
    EXPECT_EQ(amounts_of(U"2,00M", money::DECIMAL_AMOUNT).back(),
              (Offer{5, 0, 3, "integer_part: \"kettő\" fractional_part: \"nulla század\" quantity: \"millió\""}));
    // The two texts are 4 and 5 characters long, so one test for ends 4 and 5 serves both. A
    // single zero decimal is refused although "2,00M" above is read, and so is a whole part with a
    // leading zero.
    for (const char * none : {"2,0M", "02,5M"}) {
        const F found = amounts_of(decode_utf8(none), money::DECIMAL_AMOUNT);
        EXPECT_TRUE(std::none_of(found.begin(), found.end(), [](const Offer & f) {
            return std::get<0>(f) == 4 || std::get<0>(f) == 5;
        })) << none;
    }
    // No clock-time rule here; three digits after a point are no fraction.
    EXPECT_EQ(amounts_of(U"12.30", money::DECIMAL_AMOUNT).back(),
              (Offer{5, 0, 3, "integer_part: \"tizenkettő\" fractional_part: \"három tized\""}));
    // The written-out "millió" after a space fills the quantity field just as the letter M does.
    EXPECT_EQ(amounts_of(U"3.5 millió", money::DECIMAL_AMOUNT).back(),
              (Offer{10, 0, 3, "integer_part: \"három\" fractional_part: \"öt tized\" quantity: \"millió\""}));
    // Readings of the prefixes "1.2" and "1.23" are allowed here; what must not appear is one that
    // takes in all three digits (end 5) or reaches on to "millió".
    const F dotted = amounts_of(U"1.234 millió", money::DECIMAL_AMOUNT);
    EXPECT_TRUE(std::none_of(dotted.begin(), dotted.end(), [](const Offer & f) { return std::get<0>(f) >= 5; }));
}

std::vector<std::tuple<unsigned long long, unsigned, size_t>> minors_of(const std::u32string & text) {
    std::vector<std::tuple<unsigned long long, unsigned, size_t>> out;
    // The scanner hands over the whole part, the minor units as a number out of a hundred, and the
    // end.
    money::minor_amounts(text, 0,
                         [&](talvex_textnorm::lang::hu::taggers::cardinal::Value major, unsigned minor, size_t end) {
                             // The cast narrows the whole part to 64 bits, which is ample for the
                             // amounts expected below.
                             out.emplace_back(static_cast<unsigned long long>(major), minor, end);
                         });
    return out;
}

TEST(HuMoneyAmounts, MajorAndMinorParts) {
    using M = std::vector<std::tuple<unsigned long long, unsigned, size_t>>;
    // A single decimal digit counts tens of minor units, so "5,5" at end 3 already means 50, the
    // same as "5,50" at end 4.
    EXPECT_EQ(minors_of(U"5,50"), (M{{5, 50, 3}, {5, 50, 4}}));
    // The prefix "5,0" would have zero minor units and is not reported, so the list starts at end
    // 4.
    EXPECT_EQ(minors_of(U"5,05"), (M{{5, 5, 4}}));
    EXPECT_EQ(minors_of(U"5.5"), (M{{5, 50, 3}}));
    // A third decimal is accepted when it is a zero, since the amount stays at 50; "5,005" below
    // has no reading at all.
    EXPECT_EQ(minors_of(U"5,500"), (M{{5, 50, 3}, {5, 50, 4}, {5, 50, 5}}));
    EXPECT_EQ(minors_of(U"0,50"), (M{{0, 50, 3}, {0, 50, 4}}));
    // Three digits after a point are a thousands group.
    EXPECT_EQ(minors_of(U"1.500"), (M{{1, 50, 3}, {1, 50, 4}}));
    // Grouped thousands before a decimal comma.
    EXPECT_EQ(minors_of(U"1 234,56"), (M{{1234, 56, 8}}));
    // Refused in turn: a third decimal that is not zero, zero minor units, a leading zero, a comma
    // without digits, no comma, and a whole part of 25 digits, one more than the number reader
    // takes.
    for (const char * none : {"5,005", "5,00", "05,50", "5,", "5", "1234567890123456789012345,5"}) {
        EXPECT_TRUE(minors_of(decode_utf8(none)).empty()) << none;
    }
}

// The money readings the union proposes at the start of `text`, materialized.
std::vector<Offer> money_readings(const std::string & text) {
    const std::u32string   chars = decode_utf8(text);
    // The first classifier of the grammar is the union of the taggers, so these readings compete
    // under the weights the whole grammar uses, not under the money tagger's own.
    const auto &           union_ = *hu::grammar().classifiers().at(0);
    std::vector<Candidate> found;
    union_.candidates(chars, 0, found);
    std::vector<Offer> out;
    for (Candidate & c : found) {
        // The thousands of an id name the tagger and the rest its reading: 10005 / 1000 = 10
        // selects money, and the remaining 5 is the integer amount kind.
        if (c.id / 1000 == hu::MONEY) {
            // The tag text is filled in by this call, so it has to come before c.text is copied.
            union_.materialize(chars, 0, c);
            out.push_back({c.end, c.weight, c.id, c.text});
        }
    }
    return out;
}

std::optional<Offer> reading_to_end(const std::string & text, int32_t id) {
    for (const Offer & r : money_readings(text)) {
        // Ends count characters, not bytes, so the text is decoded before its length is compared;
        // in "50¢" the sign is two bytes but one character.
        if (std::get<0>(r) == decode_utf8(text).size() && std::get<2>(r) == id) {
            return r;
        }
    }
    return std::nullopt;
}

std::string text_to_end(const std::string & text, int32_t id) {
    const std::optional<Offer> r = reading_to_end(text, id);
    return r ? std::get<3>(*r) : "-";
}

int64_t weight_to_end(const std::string & text, int32_t id) {
    const std::optional<Offer> r = reading_to_end(text, id);
    // The weights tested lie near 1100000, so -1 cannot be mistaken for one of them.
    return r ? std::get<1>(*r) : -1;
}

TEST(HuMoneyTagger, EveryCandidateMaterializes) {
    const std::u32string chars = decode_utf8(
        "$5, -$5.50, € 12,50/kg, $5-$10/hó, Rs.5-Rs.10, $-5-10, $5,125, $1.125, $2,5M, USD 3,5 millió, "
        "5 Ft, 5,50 Ft/db, 0,50 EUR, 1.500 Ft, 1.000.000 Ft, 5-10 Ft, -5--2 $, 5k Ft, 1,5 M $, 50 ¢/fő, "
        "5 Ft-ot, 10 USD-vel, 3 amerikai dollárt, 12.30 €, 05 millió Ft, 5,00 Ft és ±5 Ft.");
    const auto & union_ = *hu::grammar().classifiers().at(0);
    size_t       count = 0;
    // Starts at each character, even in the middle of a number or word, since a candidate found
    // there must materialize as well.
    for (size_t p = 0; p < chars.size(); ++p) {
        std::vector<Candidate> found;
        union_.candidates(chars, p, found);
        for (Candidate & c : found) {
            // Drops whatever an id carries from the millions up before taking the tagger number,
            // so an id such as 1010005 would still count as money: 10005, then 10.
            if (c.id % 1000000 / 1000 != hu::MONEY) {
                continue;
            }
            // The copy is taken before the first call changes c, so both calls start from the same
            // candidate. Equal texts show that materializing depends on nothing left over from the
            // call before.
            Candidate again = c;
            union_.materialize(chars, p, c);
            union_.materialize(chars, p, again);
            // The token is searched for anywhere in the text, so something may stand in front of
            // it.
            EXPECT_NE(c.text.find("money { "), std::string::npos) << p << " " << c.id;
            EXPECT_EQ(c.text, again.text);
            ++count;
        }
    }
    // Without this check the loop would pass even if no money candidate were found.
    EXPECT_GT(count, 40u);
}

TEST(HuMoneyTagger, CurrencyBeforeTheAmount) {
    const std::string dollar = "money { currency_maj: \"dollár\" integer_part: \"öt\" }";
    EXPECT_EQ(money_readings("$5"), (std::vector<Offer>{{2, 1100000, 10005, dollar}}));
    EXPECT_EQ(money_readings("$ 5"), (std::vector<Offer>{{3, 1100000, 10005, dollar}}));
    // One space is allowed between a currency and the amount after it, but not two. The opposite
    // order is looser, as "5\t  Ft" shows further down.
    EXPECT_TRUE(money_readings("$  5").empty());
    EXPECT_EQ(text_to_end("USD 5", 10005),
              std::string("money { currency_maj: \"amerikai") + NBSP + "dollár\" integer_part: \"öt\" }");
    // Written-out names are not taken in front of an amount, though "5 forint" is read.
    EXPECT_TRUE(money_readings("forint 5").empty());
    EXPECT_TRUE(money_readings("dollár 5").empty());
    // The hyphen, the true minus sign and a hyphen followed by a space all become the negative
    // field, not a word in the amount.
    for (const char * signed_ : {"-$5", "−$5", "- $5"}) {
        EXPECT_EQ(text_to_end(signed_, 10005),
                  "money { negative: \"true\" currency_maj: \"dollár\" integer_part: \"öt\" }")
            << signed_;
    }
    // A minus between currency and number is refused for a single amount. A range may start there,
    // and then "mínusz" is part of the spoken range.
    EXPECT_FALSE(reading_to_end("$-5", 10005));
    EXPECT_EQ(text_to_end("$-5-10", 10001), "money { currency_maj: \"dollár\" integer_part: \"mínusz öttől tízig\" }");
    // Zero decimals give the same tag text as the bare integer; only the end moves, from 2 to 4
    // and 5.
    for (const char * zeros : {"$5", "$5.0", "$5.00"}) {
        EXPECT_EQ(*reading_to_end(zeros, 10005), (Offer{decode_utf8(zeros).size(), 1100000, 10005, dollar}));
    }
    EXPECT_EQ(*reading_to_end("$5M", 10002),
              (Offer{3, 1100000, 10002, "money { currency_maj: \"dollár\" integer_part: \"ötmillió\" }"}));
    EXPECT_TRUE(reading_to_end("$5 M", 10002));
    EXPECT_FALSE(reading_to_end("$5m", 10002));
    // Zero takes no magnitude.
    EXPECT_FALSE(reading_to_end("$0M", 10002));
}

TEST(HuMoneyTagger, MinorPartAndDecimalsAfterASign) {
    const std::string five_fifty =
        "money { currency_maj: \"dollár\" currency_min: \"cent\" integer_part: \"öt\" fractional_part: \"ötven\" }";
    for (const char * text : {"$5.50", "$5.5", "$5,50"}) {
        EXPECT_EQ(*reading_to_end(text, 10004), (Offer{decode_utf8(text).size(), 1100000, 10004, five_fifty})) << text;
    }
    // With a whole part of zero both the integer and the major currency are left out, so just the
    // cents are spoken.
    EXPECT_EQ(text_to_end("$0.50", 10004), "money { currency_min: \"cent\" fractional_part: \"ötven\" }");
    EXPECT_EQ(text_to_end("$5.05", 10004),
              "money { currency_maj: \"dollár\" currency_min: \"cent\" integer_part: \"öt\" fractional_part: \"öt\" }");
    // Zero cents are left to the integer kind, so one text does not get two tokens saying the
    // same.
    EXPECT_FALSE(reading_to_end("$5.00", 10004));
    EXPECT_EQ(text_to_end("$5,125", 10003),
              "money { currency_maj: \"dollár\" integer_part: \"öt\" fractional_part: \"százhuszonöt ezred\" }");
    EXPECT_TRUE(reading_to_end("$5.125", 10003));
    EXPECT_TRUE(reading_to_end("$5,1250", 10003));
    // Beside the accepted cases, these fit a count of exactly three decimals once trailing zeros
    // are dropped: "5,1250" leaves three, while "5,120" leaves two and "5,1234" has four.
    for (const char * none : {"$5,12", "$5,1", "$5,1234", "$5,120"}) {
        EXPECT_FALSE(reading_to_end(none, 10003)) << none;
    }
    // A point with three digits is ambiguous after a dollar sign, so the grouped integer is
    // offered beside a decimal reading like that of "$5.125".
    EXPECT_TRUE(reading_to_end("$1.125", 10005));
    // With a magnitude word the three-decimal limit does not hold, and one decimal is enough.
    EXPECT_TRUE(reading_to_end("$5,5 millió", 10003));
}

TEST(HuMoneyTagger, RangesWithTheSignRepeated) {
    // The repeated sign is consumed but stored once, giving the same token as "$5-10".
    EXPECT_EQ(*reading_to_end("$5-$10", 10001),
              (Offer{6, 1100000, 10001, "money { currency_maj: \"dollár\" integer_part: \"öttől tízig\" }"}));
    EXPECT_TRUE(reading_to_end("$5-$ 10", 10001));
    EXPECT_EQ(text_to_end("$5-10", 10001), "money { currency_maj: \"dollár\" integer_part: \"öttől tízig\" }");
    // Repeating the code "USD" does not form such a range, although repeating the abbreviation
    // "Rs." does.
    EXPECT_FALSE(reading_to_end("USD5-USD10", 10001));
    EXPECT_EQ(weight_to_end("Rs.5-Rs.10", 10001), 1100000);
}

TEST(HuMoneyTagger, CurrencyAfterTheAmount) {
    // With the amount first, the fields stand in spoken order and preserve_order marks that this
    // order is to be kept.
    const std::string forint = "money { integer_part: \"öt\" currency_maj: \"forint\" preserve_order: true }";
    for (const char * text : {"5 Ft", "5Ft", "5\t  Ft", "5 forint"}) {
        EXPECT_EQ(*reading_to_end(text, 10015), (Offer{decode_utf8(text).size(), 1100000, 10015, forint})) << text;
    }
    EXPECT_EQ(text_to_end("-5 Ft", 10015),
              "money { negative: \"true\" integer_part: \"öt\" currency_maj: \"forint\" preserve_order: true }");
    // This reading weighs 100 less than the usual 1100000, and its token has no preserve_order
    // although the amount comes first.
    EXPECT_EQ(*reading_to_end("5,50 Ft", 10014),
              (Offer{7, 1099900, 10014,
                     "money { integer_part: \"öt\" fractional_part: \"ötven\" currency_maj: \"forint\" "
                     "currency_min: \"fillér\" }"}));
    EXPECT_EQ(text_to_end("0,50 EUR", 10014),
              "money { fractional_part: \"ötven\" currency_min: \"cent\" preserve_order: true }");
    // The yen has no minor word, so there is nothing to call the 50 and this kind is not offered.
    EXPECT_FALSE(reading_to_end("5,50 JPY", 10014));
    // The offset of the amount scanner is added to the base weight: 1100000 - 1000 = 1099000.
    EXPECT_EQ(weight_to_end("1 000 000 Ft", 10015), 1099000);
    EXPECT_EQ(weight_to_end("2 000 000 Ft", 10015), 1100000);
    // After the amount-first rule has taken the minus as a negative field, the range itself is
    // read without it, unlike "$-5-10", where the minus stays in the words.
    EXPECT_EQ(
        text_to_end("-5-10 Ft", 10011),
        "money { negative: \"true\" integer_part: \"öttől tízig\" currency_maj: \"forint\" preserve_order: true }");
    EXPECT_EQ(text_to_end("1,5 M $", 10013),
              "money { integer_part: \"egy\" fractional_part: \"öt tized\" quantity: \"millió\" currency_maj: "
              "\"dollár\" preserve_order: true }");
    // A minor sign alone has its own id and yields a token without a major currency.
    for (const char * text : {"50¢", "50 ¢"}) {
        EXPECT_EQ(*reading_to_end(text, 10020),
                  (Offer{decode_utf8(text).size(), 1100000, 10020,
                         "money { fractional_part: \"ötven\" currency_min: \"cent\" preserve_order: true }"}))
            << text;
    }
}

TEST(HuMoneyTagger, PerUnitSuffixes) {
    // Carries the closing brace of the token, so the expected texts built with it must leave
    // theirs open.
    const std::string per_hour = std::string(" morphosyntactic_features: \"per") + NBSP + "óra\" }";
    EXPECT_TRUE(reading_to_end("5 Ft", 10015));
    // The tagger offers the reading without the suffix too; '/' is no separator, so the
    // union drops it.
    const std::u32string   hourly = U"5 Ft/óra";
    // Runs the tagger alone into a search sink, to see its offers before the union filters them.
    std::vector<Candidate> pushed;
    hu::Sink               sink = hu::Sink::search(pushed, 0);
    money::Money().run(hourly, 0, sink);
    std::vector<size_t> ends;
    for (const Candidate & c : pushed) {
        // Outside the union the id has no tagger number in front, so 10015 appears here as 15.
        if (c.id == 15) {
            ends.push_back(c.end);
        }
    }
    EXPECT_EQ(ends, (std::vector<size_t>{4, 6, 8}));  // after "Ft", "/ó" and "/óra"
    EXPECT_EQ(text_to_end("5 Ft/óra", 10015),
              "money { integer_part: \"öt\" currency_maj: \"forint\" preserve_order: true" + per_hour);
    EXPECT_EQ(text_to_end("$5/hr", 10005), "money { currency_maj: \"dollár\" integer_part: \"öt\"" + per_hour);
    // '/h' inside '/hr' is no reading: a letter follows it.
    const std::vector<Offer> dollars = money_readings("$5/hr");
    EXPECT_TRUE(std::none_of(dollars.begin(), dollars.end(), [](const Offer & r) { return std::get<0>(r) == 4; }));
    // The key holds a digit, yet the whole suffix is read as one unit and spoken as a single word.
    EXPECT_EQ(text_to_end("5 Ft/m2", 10015),
              std::string("money { integer_part: \"öt\" currency_maj: \"forint\" preserve_order: true "
                          "morphosyntactic_features: \"per") +
                  NBSP + "négyzetméter\" }");
    // A minus with nothing, or just a space, behind it must end the search without a reading.
    EXPECT_TRUE(money_readings("-").empty());
    EXPECT_TRUE(money_readings("- ").empty());
}

// "!" stands for the bare true of preserve_order.
std::optional<std::string> speak(const std::vector<std::pair<std::string, std::string>> & fields) {
    talvex_textnorm::tag::FieldList list;
    for (const auto & f : fields) {
        // The verbalizer tells the bare true from the string "true", so the helper needs a marker
        // to build the former.
        list.push_back({f.first, f.second == "!" ? talvex_textnorm::tag::Value::true_value()
                                                 : talvex_textnorm::tag::Value::string(f.second)});
    }
    return hu::verbalizers::money::verbalize(list);
}

TEST(HuMoneyVerbalizer, SpeaksTheThreeShapes) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Minor units follow the currency ("öt dollár ötven cent"), whereas a decimal goes before it,
    // joined by "egész". If the currency precedes the fraction and order is preserved, the
    // fraction is spoken after it with no unit. A decimal without a whole part still starts with
    // "egész".
    const std::pair<Fields, std::string> cases[] = {
        {{{"currency_maj", "dollár"}, {"integer_part", "öt"}}, "öt dollár"},
        {{{"negative", "true"}, {"integer_part", "öt"}, {"currency_maj", "forint"}, {"preserve_order", "!"}},
         "mínusz öt forint"},
        {{{"currency_maj", "dollár"}, {"currency_min", "cent"}, {"integer_part", "öt"}, {"fractional_part", "ötven"}},
         "öt dollár ötven cent"},
        {{{"integer_part", "öt"}, {"fractional_part", "ötven"}, {"currency_maj", "forint"}, {"currency_min", "fillér"}},
         "öt forint ötven fillér"},
        {{{"currency_min", "cent"}, {"fractional_part", "ötven"}}, "ötven cent"},
        {{{"fractional_part", "ötven"}, {"currency_min", "cent"}, {"preserve_order", "!"}}, "ötven cent"},
        {{{"currency_maj", "dollár"}, {"integer_part", "öt"}, {"fractional_part", "százhuszonöt ezred"}},
         "öt egész százhuszonöt ezred dollár"},
        {{{"integer_part", "három"},
          {"fractional_part", "öt tized"},
          {"quantity", "millió"},
          {"currency_maj", "forint"},
          {"preserve_order", "!"}},
         "három egész öt tized millió forint"},
        {{{"currency_maj", "dollár"}, {"integer_part", "öttől tízig"}}, "öttől tízig dollár"},
        {{{"integer_part", "öt"},
          {"currency_maj", "forint"},
          {"preserve_order", "!"},
          {"morphosyntactic_features", std::string("per") + NBSP + "óra"}},
         std::string("öt forint per") + NBSP + "óra"},
        {{{"integer_part", "öt"}, {"currency_maj", "dollár"}, {"fractional_part", "ötven"}, {"preserve_order", "!"}},
         "öt dollár ötven"},
        {{{"fractional_part", "öt tized"}, {"currency_maj", "euró"}}, "egész öt tized euró"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(speak(c.first), std::optional<std::string>(c.second)) << c.second;
    }
}

TEST(HuMoneyVerbalizer, RefusesMisshapenTokens) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Refused in turn: a negative other than "true", a string for preserve_order, a repeated
    // field, an unknown field, a minor word without its fraction, order preserved with the
    // currency first, an empty integer, a major currency without its integer, an integer after the
    // minor part, and no fields at all.
    const Fields refused[] = {
        {{"negative", "false"}, {"integer_part", "öt"}, {"currency_maj", "forint"}},
        {{"integer_part", "öt"}, {"currency_maj", "forint"}, {"preserve_order", "true"}},
        {{"integer_part", "öt"}, {"currency_maj", "forint"}, {"currency_maj", "forint"}},
        {{"integer_part", "öt"}, {"currency_maj", "forint"}, {"unit", "kg"}},
        {{"integer_part", "öt"}, {"currency_maj", "dollár"}, {"currency_min", "cent"}},
        {{"currency_maj", "dollár"}, {"integer_part", "öt"}, {"preserve_order", "!"}},
        {{"integer_part", ""}, {"currency_maj", "forint"}},
        {{"currency_maj", "dollár"}, {"currency_min", "cent"}, {"fractional_part", "ötven"}},
        {{"currency_min", "cent"}, {"fractional_part", "ötven"}, {"integer_part", "öt"}},
        {},
    };
    for (const Fields & f : refused) {
        EXPECT_EQ(speak(f), std::nullopt) << f.size();
    }
    // A well-formed token still passes, so the refusals above are not the result of a verbalizer
    // that rejects everything.
    EXPECT_EQ(speak({{"currency_maj", "dollár"}, {"integer_part", "öt"}}), std::optional<std::string>("öt dollár"));
}

}  // namespace
