// Portuguese dates and clock times: the tag texts and weights of the date and time
// classifiers, spans they refuse, and their verbalizers' field orders.

#include "pt-candidates.h"
#include "tag-fields.h"

#include "lang/pt/taggers/date.h"
#include "lang/pt/taggers/time.h"
#include "lang/pt/verbalizers/date.h"
#include "lang/pt/verbalizers/time.h"

#include <gtest/gtest.h>

namespace pt = talvex_textnorm::lang::pt;
namespace tag = talvex_textnorm::tag;
using pt_candidates::Cand;
using pt_candidates::candidates;
using textnorm_test::str;

namespace {

// Every classifier call below gets this weight, and the expected weights are written relative to
// it, as in W + 50000 or W - 1.
constexpr int64_t W = 1100000;
const char * const YEAR_2020 = "dois mil e vinte";

// Fields always come as day, month, year, even when the text puts the year first. Only
// "2020-05-12" passes preserve as false and so expects no preserve_order field.
std::string date_tag(const std::string & day, const std::string & month, const std::string & year, bool preserve) {
    return "date { day: \"" + day + "\" month: \"" + month + "\" year: \"" + year + "\"" +
           (preserve ? " preserve_order: true" : "") + " }";
}

// Without a year, preserve_order is always part of the expected tag.
std::string day_month_tag(const std::string & day, const std::string & month) {
    return "date { day: \"" + day + "\" month: \"" + month + "\" preserve_order: true }";
}

// The candidate of the longest span, or none.
std::optional<Cand> last(const std::vector<Cand> & found) {
    // Takes the final element without comparing ends, so it gives the longest span only while the
    // classifier lists its candidates by rising end. An empty list becomes nullopt, which the
    // refusal checks compare against.
    return found.empty() ? std::nullopt : std::optional<Cand>(found.back());
}

}  // namespace

TEST(PortugueseDate, NumericAndSpelledForms) {
    // The braces are unbalanced: the first one closes a group opened outside the candidate's text,
    // and the last group is left open for a brace that follows from outside. One candidate can
    // thus carry both the date and the full stop it consumed.
    const std::string FULL_STOP = " } tokens { name: \".\"";
    const struct {
        const char * text;
        std::string tag;
        // Day first is the plain reading at W: "05/06/2020" is 5 June. Where the second number
        // cannot be a month, as in "12/25/2020", the month-first reading is expected at W + 50000.
        // A span that also takes the sentence's point is expected at W - 1.
        int64_t weight;
    } cases[] = {
        {"25/12/2020", date_tag("vinte e cinco", "dezembro", YEAR_2020, true), W},
        {"25.12.2020", date_tag("vinte e cinco", "dezembro", YEAR_2020, true), W},
        {"25-12-2020", date_tag("vinte e cinco", "dezembro", YEAR_2020, true), W},
        {"12/25/2020", date_tag("vinte e cinco", "dezembro", YEAR_2020, true), W + 50000},
        {"05/06/2020", date_tag("cinco", "junho", YEAR_2020, true), W},
        {"1/13/2000", date_tag("treze", "janeiro", "dois mil", true), W + 50000},
        {"2020-05-12", date_tag("doze", "maio", YEAR_2020, false), W},
        {"1/1/2000", date_tag("primeiro", "janeiro", "dois mil", true), W},
        {"01/01/2000", date_tag("primeiro", "janeiro", "dois mil", true), W},
        {"1 de janeiro de 2000", date_tag("primeiro", "janeiro", "dois mil", true), W},
        {"1 de Janeiro de 2000", date_tag("primeiro", "janeiro", "dois mil", true), W},
        {"3 de Março de 1999", date_tag("três", "março", "mil novecentos e noventa e nove", true), W},
        {"3 de jan. de 2024", date_tag("três", "janeiro", "dois mil e vinte e quatro", true), W},
        // An abbreviated month may go without the year and without «de»; its point at the end
        // of the text also ends the sentence.
        {"3 de jan.", day_month_tag("três", "janeiro") + FULL_STOP, W - 1},
        {"1º de Mar.", day_month_tag("primeiro", "março") + FULL_STOP, W - 1},
        {"25 dez.", day_month_tag("vinte e cinco", "dezembro") + FULL_STOP, W - 1},
    };
    for (const auto & c : cases) {
        const std::vector<Cand> found = candidates(pt::taggers::date::Date(), W, c.text);
        // An assertion is needed here, since back() on an empty vector is undefined. It leaves the
        // whole test, so later cases do not run after such a failure.
        ASSERT_FALSE(found.empty()) << c.text;
        // The end is counted in decoded characters, not bytes: "3 de Março de 1999" ends at 18
        // although its UTF-8 form has 19 bytes. Shorter candidates before the last one are not
        // checked.
        EXPECT_EQ(found.back(), (Cand{talvex_textnorm::text::decode_utf8(c.text).size(), c.weight, c.tag})) << c.text;
    }
    for (const char * none :
         {"25/12/20", "0/1/2000", "32/1/2000", "1/2/3/2000", "25/12-2020", "0999-01-01", "25/12/2020,", "a25/12/2020",
          "1 de janeiro", "1 de janeiro 2000", "13/13/2000", "3 janeiro", "2º de mar.", "3 de jan"}) {
        // nullopt means that no candidate of any length starts at position 0. So "1 de janeiro
        // 2000" must not yield a shorter date either, and a separator change, a two-digit year or
        // an attached comma rejects the whole text.
        EXPECT_EQ(last(candidates(pt::taggers::date::Date(), W, none)), std::nullopt) << none;
    }
}

TEST(PortugueseDate, Verbalizer) {
    namespace date = pt::verbalizers::date;
    // The verbalizer takes this field as the last one, and the cases below show a full date
    // accepted with or without it.
    const tag::Field preserve{"preserve_order", tag::Value::true_value()};
    EXPECT_EQ(date::verbalize({str("day", "primeiro"), str("month", "janeiro"), str("year", "dois mil"), preserve}),
              "primeiro de janeiro de dois mil");
    EXPECT_EQ(date::verbalize({str("day", "doze"), str("month", "maio"), str("year", "dois mil")}),
              "doze de maio de dois mil");
    // The year may be left out, but the next check shows that the month may not.
    EXPECT_EQ(date::verbalize({str("day", "doze"), str("month", "maio"), preserve}), "doze de maio");
    EXPECT_EQ(date::verbalize({str("day", "doze"), str("year", "dois mil")}), std::nullopt);
    // The same three values are accepted above as day, month, year; the swapped order alone makes
    // the result nullopt.
    EXPECT_EQ(date::verbalize({str("month", "maio"), str("day", "doze"), str("year", "dois mil")}), std::nullopt);
    // An unknown field after a complete date refuses the whole tag instead of being ignored.
    EXPECT_EQ(date::verbalize({str("day", "doze"), str("month", "maio"), str("year", "dois mil"), str("x", "y")}),
              std::nullopt);
    // The C++ escape puts a real quote character inside the day value, and a value holding one is
    // refused.
    EXPECT_EQ(date::verbalize({str("day", "do\"ze"), str("month", "maio"), str("year", "dois mil")}), std::nullopt);
}

TEST(PortugueseTime, ClockForms) {
    const auto time_tag = [](const std::string & fields) { return "time { " + fields + " preserve_order: true }"; };
    const struct {
        const char * text;
        // With a period such as "da tarde", hours above twelve are reduced by 12: 15 gives "três"
        // and 20 gives "oito", while 12 and 9 stay as they are. Zero minutes are dropped from
        // "10:00" but kept as "zero" in "10:00:30", where seconds follow.
        std::string tag;
    } cases[] = {
        {"10:30", time_tag("hours: \"dez\" minutes: \"trinta\"")},
        {"10.30", time_tag("hours: \"dez\" minutes: \"trinta\"")},
        {"10h30", time_tag("hours: \"dez\" minutes: \"trinta\"")},
        {"10H30", time_tag("hours: \"dez\" minutes: \"trinta\"")},
        {"10:00", time_tag("hours: \"dez\"")},
        {"10h00", time_tag("hours: \"dez\"")},
        {"10h", time_tag("hours: \"dez\"")},
        {"0h", time_tag("hours: \"zero\"")},
        {"10:00:30", time_tag("hours: \"dez\" minutes: \"zero\" seconds: \"trinta\"")},
        {"10:30.15", time_tag("hours: \"dez\" minutes: \"trinta\" seconds: \"quinze\"")},
        {"15h30 da tarde", time_tag("hours: \"três\" minutes: \"trinta\" suffix: \"da tarde\"")},
        {"12h da tarde", time_tag("hours: \"doze\" suffix: \"da tarde\"")},
        {"9h da tarde", time_tag("hours: \"nove\" suffix: \"da tarde\"")},
        {"20h da noite", time_tag("hours: \"oito\" suffix: \"da noite\"")},
        {"2h da madrugada", time_tag("hours: \"dois\" suffix: \"da madrugada\"")},
        {"7h da manhã", time_tag("hours: \"sete\" suffix: \"da manhã\"")},
        // The «h» after a colon time and the «min» after the minutes, as many write them.
        {"10:30h", time_tag("hours: \"dez\" minutes: \"trinta\"")},
        {"10h30min", time_tag("hours: \"dez\" minutes: \"trinta\"")},
        {"16:30h da tarde", time_tag("hours: \"quatro\" minutes: \"trinta\" suffix: \"da tarde\"")},
        // The end of a day.
        {"24:00", time_tag("hours: \"vinte e quatro\"")},
    };
    for (const auto & c : cases) {
        const std::vector<Cand> found = candidates(pt::taggers::time::Time(), W, c.text);
        ASSERT_FALSE(found.empty()) << c.text;
        // All accepted clock forms keep the weight W, so the table needs no weight column. Only
        // the last candidate is compared, and it must reach the end of the text.
        EXPECT_EQ(found.back(), (Cand{talvex_textnorm::text::decode_utf8(c.text).size(), W, c.tag})) << c.text;
    }
    for (const char * none : {"24:30", "24:00:00", "24h30", "10:60", "10h60", "10:3", "10:30hh", "10h30mins",
                              "3 da tarde", "10:30:5", "100:30", "10-30"}) {
        // The list must be empty, so a valid beginning does not count: "10:30hh" gives nothing for
        // its "10:30". Hour 24 is accepted only as "24:00", which is why "24:30" and "24:00:00"
        // are here.
        EXPECT_EQ(candidates(pt::taggers::time::Time(), W, none), std::vector<Cand>{}) << none;
    }
    // Case-sensitive period keys, and «de» gives a limit of one word: only «10h» is read.
    for (const char * one_word : {"10h da Tarde", "10h de manhã"}) {
        const std::vector<Cand> found = candidates(pt::taggers::time::Time(), W, one_word);
        // Exactly one candidate rules out a longer span with the period words, and the assertion
        // also guards the index below.
        ASSERT_EQ(found.size(), 1u) << one_word;
        EXPECT_EQ(found[0].end, 3u) << one_word;
    }
}

TEST(PortugueseTime, Verbalizer) {
    namespace time = pt::verbalizers::time;
    const tag::Field preserve{"preserve_order", tag::Value::true_value()};
    // The tag holds masculine number words, while the spoken hour is feminine. Only the final word
    // changes, so "vinte e um" becomes "vinte e uma", and only "um" alone takes the singular
    // "hora".
    const std::pair<const char *, const char *> hours[] = {
        {"um", "uma hora"},
        {"dois", "duas horas"},
        {"vinte e um", "vinte e uma horas"},
        {"vinte e dois", "vinte e duas horas"},
        {"dez", "dez horas"},
    };
    for (const auto & [words, spoken] : hours) {
        EXPECT_EQ(time::verbalize({str("hours", words), preserve}), spoken) << words;
    }
    // Once seconds are present, minutes and seconds are both spoken with their units, and a zero
    // minute is said too.
    EXPECT_EQ(time::verbalize({str("hours", "dez"), str("minutes", "zero"), str("seconds", "trinta"), preserve}),
              "dez horas e zero minutos e trinta segundos");
    // Without seconds the minutes are spoken bare: "trinta", not "trinta minutos".
    EXPECT_EQ(time::verbalize({str("hours", "três"), str("minutes", "trinta"), str("suffix", "da tarde"), preserve}),
              "três horas e trinta da tarde");
    // Seconds need minutes before them, which is why the tagger writes "zero" for "10:00:30".
    EXPECT_EQ(time::verbalize({str("hours", "dez"), str("seconds", "trinta"), preserve}), std::nullopt);
    EXPECT_EQ(time::verbalize({str("hours", "dez"), str("other", "x")}), std::nullopt);
    // Hours must come first; the same fields in the other order are refused.
    EXPECT_EQ(time::verbalize({str("minutes", "trinta"), str("hours", "dez")}), std::nullopt);
}
