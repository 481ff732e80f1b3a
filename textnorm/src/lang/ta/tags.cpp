/*
 * Writes the tag text of a scan candidate from its span, its identifier and its weight.
 * Union::materialize steps over a prefix sign, tag_of picks the writer for the identifier, and the
 * writer parses the span again. Where a class can have several readings, the writer rebuilds them
 * with their costs and takes the first whose weight equals the candidate's. The costs and base
 * constants here therefore have to agree with those that gave the candidate its weight; a weight
 * that no reading yields ends in fatal.
 */
#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "date_time.h"
#include "fraction.h"
#include "identifiers.h"
#include "mod.h"
#include "number.h"
#include "ordinal.h"
#include "quantity.h"
#include "scan.h"

namespace talvex_textnorm::lang::ta {

namespace {

using Readings = std::vector<std::pair<std::string, double>>;

// Goes ahead of the other fields, through with_negative or as part of the prefix in money_tag.
constexpr std::string_view NEGATIVE = "negative: \"true\"";
// One and a half to ten and a half.
constexpr std::string_view AND_A_HALF[11] = {
    "", "ஒன்றரை", "இரண்டரை", "மூன்றரை", "நான்கரை", "ஐந்தரை", "ஆறரை", "ஏழரை", "எட்டரை", "ஒன்பதரை", "பத்தரை",
};

std::string with_negative(bool negative, const std::string & fields) {
    return negative ? std::string(NEGATIVE) + " " + fields : fields;
}

// The fields of the first reading whose weight is `target`.
std::string matched(const Readings & readings, double base, int64_t target, std::string_view message) {
    // The comparison is between integer weights. When two readings have the same weight the
    // earlier one wins, so the order in which the writers add their readings is part of the
    // result.
    for (const auto & reading : readings) {
        if (common::to_weight(reading.second + base) == target) {
            return reading.first;
        }
    }
    // Nothing is returned after this call, so it relies on fatal not coming back.
    fatal(message);
}

std::string wrap(std::string_view name, const std::string & fields) {
    return std::string(name) + " { " + fields + " }";
}

// 1 to 10 written as one digit or as "10", for the whole-and-a-half words.
int half_whole(std::string_view text) {
    const auto digits = fraction::ascii(text);
    // Two-digit text other than "10" is refused, so "05" and "12" both give 0. The size test also
    // keeps an empty string from reaching stoi, which would throw.
    if (!digits || (digits->size() != 1 && *digits != "10")) {
        return 0;
    }
    const int value = std::stoi(*digits);
    // 0 stands for none and also covers the digit 0, so callers can use the result as a condition.
    // Other results index AND_A_HALF directly and have to stay within 1 to 10.
    return value >= 1 && value <= 10 ? value : 0;
}

// The text before a one-half ending (" 1/2", " ௧/௨", "½" less one blank), or none.
std::optional<std::string_view> before_half(std::string_view text) {
    // The blank is part of the ending: it keeps "11/2", eleven halves, from being taken as 1 and
    // 1/2.
    if (common::ends_with(text, " 1/2")) {
        return text.substr(0, text.size() - 4);
    }
    if (common::ends_with(text, " ௧/௨")) {
        return text.substr(0, text.size() - std::string_view(" ௧/௨").size());
    }
    // "3½" and "3 ½" both give "3". A lone ½ is refused, since it has no whole part and
    // fraction_tag gives it a word of its own.
    if (common::ends_with(text, "½") && text.size() > std::string_view("½").size()) {
        return drop_blank_before(text.substr(0, text.size() - std::string_view("½").size()));
    }
    return std::nullopt;
}

// The number before a one-half ending of a measure ("1/2", "௧/௨", "½", no blank needed),
// less one blank.
std::optional<std::string_view> before_unit_half(std::string_view text) {
    // Unlike before_half, this accepts a bare ending and returns empty text for it, which
    // half_whole then turns into 0.
    for (std::string_view ending : {std::string_view("1/2"), std::string_view("௧/௨"), std::string_view("½")}) {
        if (common::ends_with(text, ending)) {
            return drop_blank_before(text.substr(0, text.size() - ending.size()));
        }
    }
    return std::nullopt;
}

// The text comes without its minus, which tag_of has taken off and passes as a flag. There is a
// single reading, so no weight is compared.
std::string cardinal_tag(std::string_view text, bool negative) {
    std::string words;
    if (!number::write_final(words, text)) {
        fatal("recognized Tamil cardinal");
    }
    return wrap("cardinal", with_negative(negative, date_time::fld("integer", words)));
}

std::string decimal_tag(std::string_view text) {
    // This writer gets the text with its sign and drops the minus together with one blank after
    // it: "-2.5" and "- 2.5" both go on as "2.5".
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        text.remove_prefix(text.size() > 1 && text[1] == ' ' ? 2 : 1);
    }
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        fatal("recognized Tamil decimal");
    }
    std::string integer;
    if (!number::write_final(integer, text.substr(0, dot))) {
        fatal("recognized Tamil decimal integer");
    }
    std::string fraction;
    // The part after the dot goes through write_digits, not write_final, so 12.05 is built from
    // the number "12" and the digits "05", and the zero that sets it apart from 12.5 is kept.
    if (!number::write_digits(fraction, text.substr(dot + 1))) {
        fatal("recognized Tamil decimal fraction");
    }
    return wrap("decimal", with_negative(negative, date_time::fld("integer_part", integer) + " " +
                                                       date_time::fld("fractional_part", fraction)));
}

// Collects the special words and the plain numerator and denominator, then lets the weight choose
// on a base of 1.05. For 1/2 that is அரை at 1.049 and one over two at 1.05. After a minus sign
// both cost the same, and the word wins because it is added first.
std::string fraction_tag(std::string_view text, bool negative, int64_t target) {
    Readings readings;
    const auto add = [&](const std::string & fields, double cost) { readings.emplace_back(with_negative(negative, fields), cost); };
    const size_t slash = text.find('/');
    std::string_view simple;
    if (text == "½") {
        simple = "அரை";
    } else if (text == "¼") {
        simple = "கால்";
    } else if (text == "¾") {
        simple = "முக்கால்";
    } else if (slash != std::string_view::npos) {
        const auto n = fraction::ascii(text.substr(0, slash));
        const auto d = fraction::ascii(text.substr(slash + 1));
        if (n && d) {
            // Three fractions have a word of their own and nothing is reduced: 2/4 gets no word
            // here and is left to the numerator and denominator below.
            simple = *n == "1" && *d == "2" ? "அரை" : *n == "1" && *d == "4" ? "கால்" : *n == "3" && *d == "4" ? "முக்கால்" : "";
        }
    }
    if (!simple.empty()) {
        add(date_time::fld("morphosyntactic_features", simple), negative ? 0.0 : -0.001);
    }
    // "2 1/2" gives the whole part 2 and so இரண்டரை. Whole parts outside 1 to 10 have no such word
    // and are left to the later branches.
    if (const auto whole = before_half(text)) {
        std::string_view rest = *whole;
        // A plus sign in front of the whole part is left unsaid in this reading.
        if (!rest.empty() && rest[0] == '+') {
            rest.remove_prefix(1);
        }
        if (const int value = half_whole(rest)) {
            add(date_time::fld("morphosyntactic_features", AND_A_HALF[value]), negative ? 0.0 : -0.002);
        }
    }
    if (const auto quarter = fraction::and_a_quarter(text)) {
        add(date_time::fld("morphosyntactic_features", *quarter), negative ? 0.0 : -0.002);
    }
    if (slash != std::string_view::npos) {
        // The last blank before the slash parts a whole number from the numerator: "2 3/5" gives
        // 2, 3 and 5. Without a blank the numerator begins at the start of the text and there is
        // no whole part.
        const size_t     blank = text.rfind(' ', slash);
        const auto       numerator = number::final_graph(blank == std::string_view::npos ? text.substr(0, slash)
                                                                                         : text.substr(blank + 1, slash - blank - 1));
        const auto       denominator = number::final_graph(text.substr(slash + 1));
        const auto       whole = blank == std::string_view::npos ? std::nullopt : number::final_graph(text.substr(0, blank));
        // When there is a blank, the text before it must read as a number. Otherwise the reading
        // is dropped, so that no part of the span goes unsaid.
        if (numerator && denominator && (blank == std::string_view::npos || whole)) {
            std::string fields = whole ? date_time::fld("integer_part", whole->words) + " " : "";
            fields += date_time::fld("numerator", numerator->words) + " " + date_time::fld("denominator", denominator->words);
            // Each part that is read digit by digit adds 0.5, so a fraction with two such parts
            // weighs 1.0 more than one whose parts read as plain numbers.
            const double cost = (numerator->digit_by_digit ? 0.5 : 0.0) + (denominator->digit_by_digit ? 0.5 : 0.0) +
                                (whole && whole->digit_by_digit ? 0.5 : 0.0);
            add(fields, cost);
        }
    }
    if (!text.empty()) {
        const char32_t last = common::last_char(text);
        // A fraction written as one character, alone or after a whole number: "2¾" gives 2, 3 and
        // 4.
        if (const auto value = fraction::glyph(last)) {
            // The glyph takes more than one byte in UTF-8, so its encoded length is cut off, and
            // then one blank.
            const std::string_view head = drop_blank_before(text.substr(0, text.size() - text::encode_utf8(std::u32string(1, last)).size()));
            const auto             whole = head.empty() ? std::nullopt : number::final_graph(head);
            // A lone ½, ¼ or ¾ already has its word from the top of the function. After a whole
            // number these three are read here like other glyphs.
            if (!(head.empty() && (last == U'½' || last == U'¼' || last == U'¾')) && (head.empty() || whole)) {
                std::string fields = whole ? date_time::fld("integer_part", whole->words) + " " : "";
                fields += date_time::fld("numerator", number::final_graph(std::to_string(value->first))->words) + " " +
                          date_time::fld("denominator", number::final_graph(std::to_string(value->second))->words);
                add(fields, whole && whole->digit_by_digit ? 0.5 : 0.0);
            }
        }
    }
    return wrap("fraction", matched(readings, 1.05, target, "recognized Tamil fraction"));
}

// Tries the unit rows whose key ends the text and adds at most one reading per row. The number
// before the unit is held against the forms in a fixed order: decimal, whole number, power, size,
// range, half word, fraction. The first that reads is used, so moving one changes the words of a
// span that fits two forms.
std::string measure_tag(std::string_view text, int64_t target) {
    Readings readings;
    for (const quantity::UnitRow & row : quantity::units_ending_in(common::last_char(text))) {
        // The key has to leave something in front of it; a unit standing alone, or after just a
        // blank, is no measure.
        if (text.size() <= row.key.size() || !common::ends_with(text, row.key)) {
            continue;
        }
        std::string_view head = text.substr(0, text.size() - row.key.size());
        if (head == " ") {
            continue;
        }
        head = drop_blank_before(head);
        // Filled here but used further down, once neither a number nor a range could be read. For
        // "2½" it holds இரண்டரை, tagged as a cardinal and not as a fraction.
        std::optional<std::string> glyph_part;
        if (head == "½" || head == "¼" || head == "¾") {
            glyph_part = wrap("cardinal", date_time::fld("integer", head == "½" ? "அரை" : head == "¼" ? "கால்" : "முக்கால்"));
        } else if (const auto whole = before_unit_half(head)) {
            if (const int value = half_whole(*whole)) {
                glyph_part = wrap("cardinal", date_time::fld("integer", AND_A_HALF[value]));
            }
        }
        if (!quantity::unit_row_fits(row.singular, head) || quantity::names_no_unit(text, row.key, head)) {
            continue;
        }
        const bool             negative = !head.empty() && head[0] == '-';
        // The number readers get the body without its minus, while the range, the half words and
        // the final weight work on head with the sign still on it.
        const std::string_view body = negative ? head.substr(1) : head;
        std::optional<std::string> part;
        const size_t               dot = body.find('.');
        // A body with a dot never reaches the power and size forms, which are branches of the same
        // chain. If the decimal fails, the range below can still take the text.
        if (dot != std::string_view::npos) {
            const auto whole = number::final_graph(body.substr(0, dot));
            const auto digits = number::digitwise(body.substr(dot + 1));
            if (whole && digits && !digits->empty()) {
                part = wrap("decimal", with_negative(negative, date_time::fld("integer_part", whole->words) + " " +
                                                                   date_time::fld("fractional_part", *digits)));
            }
        } else if (const auto whole = number::final_graph(body)) {
            // A whole count takes the attributive form before its unit, ஒரு for one. The whole
            // part of a decimal is left as it is.
            part = wrap("cardinal", with_negative(negative, date_time::fld("integer", number::attributive(whole->words))));
        } else if (const auto power = quantity::power_words(body)) {
            part = wrap("cardinal", with_negative(negative, date_time::fld("integer", *power)));
        } else if (const auto size = negative ? std::nullopt : quantity::size_words(body, quantity::size_unit(row))) {
            part = wrap("cardinal", date_time::fld("integer", *size));
        }
        if (!part) {
            // Both sides must read for the range to count; otherwise the half word and the
            // fraction still get their turn.
            if (const auto sides = quantity::range_split(head)) {
                const auto left = quantity::range_part(sides->first, false);
                const auto right = quantity::range_part(sides->second, true);
                if (left && right) {
                    part = wrap("cardinal", date_time::fld("integer", *left + " முதல் " + *right));
                }
            }
        }
        if (!part) {
            part = glyph_part;
        }
        // A fraction before its unit, 3/4 kg: முக்கால் கிலோகிராம்.
        if (!part && !negative) {
            if (const auto f = quantity::unit_fraction(body)) {
                // The two numbers are compared as text, so 1/2, 1/4 and 3/4 get their words, while
                // 2/4 is said as numerator and denominator, both of which then have to read.
                const std::string_view simple = f->first == "1" && f->second == "2"   ? "அரை"
                                                : f->first == "1" && f->second == "4" ? "கால்"
                                                : f->first == "3" && f->second == "4" ? "முக்கால்"
                                                                                      : "";
                const auto top = number::final_graph(f->first);
                const auto bottom = number::final_graph(f->second);
                if (!simple.empty()) {
                    part = wrap("fraction", date_time::fld("morphosyntactic_features", simple));
                } else if (top && bottom) {
                    part = wrap("fraction", date_time::fld("numerator", top->words) + " " +
                                                date_time::fld("denominator", bottom->words));
                }
            }
        }
        if (!part) {
            continue;
        }
        std::string fields = row.per ? date_time::fld("morphosyntactic_features", *row.per) + " " : "";
        fields += *part + " " + date_time::fld("units", row.name) + " preserve_order: true";
        // A unit with a rate phrase costs 0.01 less. When a text fits both a plain row and a rate
        // row with the same number, the two weights differ and the candidate's own weight decides.
        readings.emplace_back(fields, quantity::numeric_weight(head) - (row.per ? 0.01 : 0.0));
    }
    return wrap("measure", matched(readings, 1.08, target, "recognized Tamil measure"));
}

// Takes off the minus and the rate first, then tries the matching currency rows on what is left.
// One row can add several readings of the same amount, kept apart by small differences in cost.
std::string money_tag(std::string_view text, int64_t target) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const std::string prefix = negative ? std::string(NEGATIVE) + " " : "";
    // The rate has to go before the currency lookup, so that a currency key written after the
    // amount stands at the very end of head.
    const auto [head, per] = quantity::strip_rate(text);
    const std::string suffix = per ? " " + date_time::fld("morphosyntactic_features", *per) : "";
    Readings          readings;
    const std::vector<quantity::CurrencyRow> & rows = quantity::currencies();
    for (size_t index : quantity::matching_currencies(head)) {
        const quantity::CurrencyRow & row = rows[index];
        // The start is tested first, so a text with the key at both ends counts as one with a
        // leading key.
        const bool                    first = common::starts_with(head, row.key);
        std::string_view              amount;
        if (first) {
            amount = drop_blank_after(head.substr(row.key.size()));
        } else if (common::ends_with(head, row.key)) {
            amount = drop_blank_before(head.substr(0, head.size() - row.key.size()));
        } else {
            continue;
        }
        // A singular row is meant for an amount of one, which is tested further down, so shorthand
        // and scaled amounts pass such rows by.
        if (!row.singular) {
            if (const auto words = quantity::shorthand(amount)) {
                readings.emplace_back(quantity::money_fields(first, row.name, *words, prefix, "", suffix), -0.002);
            }
        }
        if (!row.singular) {
            // The number has already passed money_range_valid inside scaled_amount, which is why
            // its words are dereferenced below without a test.
            if (const auto scaled = scaled_amount(amount)) {
                // The scale word belongs to the number: "2.5 கோடி" rupees, not rupees and a crore.
                // A whole count takes the attributive one: ஒரு கோடி.
                const std::string count = *quantity::money_range_part(scaled->first);
                const bool        whole = scaled->first.find('.') == std::string_view::npos;
                const std::string words = (whole ? number::attributive(count) : count) + " " + std::string(scaled->second);
                readings.emplace_back(quantity::money_fields(false, row.name, words, prefix, "", suffix), -0.002);
            }
        }
        // A range is not tried after a minus sign, so it passes an empty prefix. With a leading
        // symbol the right side may repeat it, as in ₹5-₹10, and the second one is taken off
        // before the number is read.
        if (!negative) {
            if (const auto sides = quantity::range_split(amount)) {
                const std::string_view right = first ? quantity::strip_repeated_key(sides->second, row.name) : sides->second;
                const auto             l = quantity::money_range_part(sides->first);
                const auto             r = quantity::money_range_part(right);
                if (l && r) {
                    readings.emplace_back(quantity::money_fields(first, row.name, *l + " முதல் " + *r, "", "", suffix), -0.002);
                }
            }
        }
        // Without a dot, find returns npos and substr then takes the whole amount as the integer,
        // while part stays empty.
        const size_t                          dot = amount.find('.');
        const std::string_view                integer = amount.substr(0, dot);
        const std::optional<std::string_view> part =
            dot == std::string_view::npos ? std::nullopt : std::optional<std::string_view>(amount.substr(dot + 1));
        const auto whole = number::final_graph(integer);
        // A singular row needs exactly 1 or ௧ before the dot: 1 and 1.50 pass, 2 and 01 do not.
        if (!whole || (row.singular && integer != "1" && integer != "௧")) {
            continue;
        }
        const double      c = whole->digit_by_digit ? 0.5 : 0.0;
        const std::string words = number::attributive(whole->words);
        // Two zeros after the dot may go unsaid, so 5.00 can read like 5. The reading with its
        // digits is added below as well, at a higher cost.
        if (!part || *part == "00" || *part == "௦௦") {
            readings.emplace_back(quantity::money_fields(first, row.name, words, prefix, "", suffix), c - (row.singular ? 0.002 : 0.0));
        }
        if (!part) {
            continue;
        }
        if (const auto digits = number::digitwise(*part); digits && !digits->empty()) {
            readings.emplace_back(
                quantity::money_fields(first, row.name, words, prefix, " " + date_time::fld("fractional_part", *digits), suffix), c + 0.001);
        }
        // Counted in characters, because a Tamil digit takes three bytes. The indexing of the
        // ASCII digits below also relies on there being two.
        if (number::char_count(*part) == 2) {
            const auto ascii = fraction::ascii(*part);
            // Paise of one digit are written after a zero (.07); the zero is not said.
            const bool one_digit = ascii && (*ascii)[0] == '0' && (*ascii)[1] != '0';
            const auto minor_words =
                ascii ? number::final_graph(std::string_view(*ascii).substr(one_digit ? 1 : 0)) : std::nullopt;
            const auto minor = quantity::minor_name(row.name);
            // 50 is read whole and 07 as 7, while 00 is refused, as it leaves no minor amount to
            // say. A currency without a minor unit name gets no such reading either.
            if (minor_words && ((*ascii)[0] != '0' || one_digit) && minor) {
                // With a row that is not singular, 2.50 gives this reading at 1.079 and the one
                // with digits at 1.081, so the candidate's weight tells them apart.
                readings.emplace_back(
                    quantity::money_fields(first, row.name, words, prefix,
                                           " " + date_time::fld("fractional_part", minor_words->words) + " " +
                                               date_time::fld("currency_min", *minor),
                                           suffix),
                    c - (row.singular ? 0.002 : 0.001));
            }
        }
    }
    return wrap("money", matched(readings, 1.08, target, "recognized Tamil currency"));
}

// Stops after the fifth piece, which is enough for date_tag to turn the text down, since it takes
// four words at most. A doubled blank gives an empty piece.
std::vector<std::string_view> pieces(std::string_view text) {
    std::vector<std::string_view> out;
    size_t                        at = 0;
    for (;;) {
        const size_t blank = text.find(' ', at);
        out.push_back(text.substr(at, blank == std::string_view::npos ? text.npos : blank - at));
        if (blank == std::string_view::npos || out.size() > 4) {
            return out;
        }
        at = blank + 1;
    }
}

std::string date_tag(std::string_view text, int64_t target) {
    Readings   readings;
    const auto fields = [](std::initializer_list<std::pair<std::string_view, std::string_view>> list) {
        std::string out;
        for (const auto & f : list) {
            if (!out.empty()) {
                out += ' ';
            }
            date_time::push_field(out, f.first, f.second);
        }
        return out;
    };
    for (char separator : {'/', '-', '.'}) {
        // A separator has to cut the text into exactly three parts, so a mixture such as
        // 14/03-2026 gives no full date.
        const std::vector<std::string_view> parts = common::split(text, separator);
        if (parts.size() != 3) {
            continue;
        }
        const std::string_view a = parts[0];
        const std::string_view b = parts[1];
        const std::string_view c = parts[2];
        const auto day = date_time::day(a);
        const auto month = date_time::month(b);
        // A receipt's "14.03.26": a year of two digits after a day and a month of two.
        const bool short_year = a.size() == 2 && b.size() == 2 && c.size() == 2;
        // The flag is false just when the three parts have two bytes each: 14.03.26 passes false,
        // while 14/3/26 and 14/03/2026 pass true.
        const auto year = date_time::year(c, !short_year);
        if (day && month && year) {
            readings.emplace_back(fields({{"day", *day}, {"month", *month}, {"year", *year}}), 0.0);
        }
        // The year may come first with hyphens alone, as in 2026-03-14. The month is in the middle
        // in both orders. The day-first reading is added earlier, so it wins when both fit.
        if (separator == '-') {
            const auto y = date_time::year(a, true);
            const auto d = date_time::day(c);
            if (y && month && d) {
                readings.emplace_back(fields({{"year", *y}, {"month", *month}, {"day", *d}}), 0.0);
            }
        }
    }
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const auto month = date_time::month(text.substr(0, slash));
        const auto year = date_time::year(text.substr(slash + 1), true);
        if (month && year) {
            readings.emplace_back(fields({{"month", *month}, {"year", *year}}), -0.04);
        }
    }
    // The sides are passed on untrimmed, which is why the spellings with blanks have entries of
    // their own. Both years must read; 2019-2020 is said as the two years joined by முதல் and
    // closed by வரை.
    for (std::string_view separator : {std::string_view(" - "), std::string_view(" – "), std::string_view("-"), std::string_view("–")}) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        const auto left = date_time::year(text.substr(0, at), true);
        const auto right = date_time::year(text.substr(at + separator.size()), true);
        if (left && right) {
            readings.emplace_back(date_time::fld("year", *left + " முதல் " + *right + " வரை"), -0.05);
        }
    }
    // Decades such as 1990s. Within each pair the longer ending comes first; cutting just the s
    // from 1990's leaves the apostrophe behind the year.
    for (std::string_view ending : {std::string_view("'s"), std::string_view("s"), std::string_view("-கள்"), std::string_view("கள்")}) {
        if (!common::ends_with(text, ending)) {
            continue;
        }
        const std::string_view rest = text.substr(0, text.size() - ending.size());
        const auto             year = date_time::year(rest, true);
        if (!year) {
            continue;
        }
        const auto       ascii = date_time::ascii(rest);
        constexpr std::string_view U_SIGN = "ு";
        std::string      value = *year;
        // A year ending in 0 whose words end in the vowel sign ு takes the plural genitive and the
        // word for a period. Others, such as 1995, keep their plain words.
        if (ascii && !ascii->empty() && ascii->back() == '0' && common::ends_with(value, U_SIGN)) {
            value = value.substr(0, value.size() - U_SIGN.size()) + "ுகளின் காலகட்டம்";
        }
        readings.emplace_back(date_time::fld("year", value), -0.05);
    }
    const auto p = pieces(text);
    // With empty pieces refused here, the layouts below may look at the last character of a word
    // without a check. A doubled blank therefore rules out the layouts with a month name or an
    // era.
    if (p.size() <= 4 && std::none_of(p.begin(), p.end(), [](std::string_view w) { return w.empty(); })) {
        const size_t n = p.size();
        if (n >= 2) {
            // A comma may follow the month when a year comes next, as in "14 மார்ச், 2026". With
            // just a day and a month it is refused below.
            const auto month = date_time::named_month(without_comma(p[1]));
            const auto day = date_time::days(p[0]);
            if (month && day) {
                if (n >= 3) {
                    const auto year = date_time::year(p[2], false);
                    // A fourth word has to be an era. If it is not, nothing is added, so no date
                    // is written that leaves the word out.
                    const auto era = n == 4 ? date_time::era(p[3]) : std::nullopt;
                    if (year && n == 3) {
                        readings.emplace_back(fields({{"day", *day}, {"month", *month}, {"year", *year}}), 0.0);
                    } else if (year && era) {
                        readings.emplace_back(fields({{"day", *day}, {"month", *month}, {"year", *year}, {"era", *era}}), 0.0);
                    }
                } else if (p[1].back() != ',') {
                    readings.emplace_back(fields({{"day", *day}, {"month", *month}}), 0.0);
                }
            }
        }
        if (n == 2 || n == 3) {
            // Month first, then the year, as in "மார்ச் 2026". A third word must again be an era
            // or the layout adds nothing.
            const auto month = date_time::named_month(without_comma(p[0]));
            const auto year = date_time::year(p[1], false);
            if (month && year) {
                if (n == 2) {
                    readings.emplace_back(fields({{"month", *month}, {"year", *year}}), 0.0);
                } else if (const auto era = date_time::era(p[2])) {
                    readings.emplace_back(fields({{"month", *month}, {"year", *year}, {"era", *era}}), 0.0);
                }
            }
        }
        // Two words may also be a year and its era. This costs the same as the layouts above, so
        // an earlier reading of the same text stands.
        if (n == 2) {
            const auto era = date_time::era(p[1]);
            const auto year = date_time::year(p[0], false);
            if (era && year) {
                readings.emplace_back(fields({{"year", *year}, {"era", *era}}), 0.0);
            }
        }
    }
    return wrap("date", matched(readings, 1.08, target, "recognized Tamil date"));
}

std::string tag_of(std::string_view text, int32_t id, int64_t target, bool wrapped) {
    // Cardinals and fractions get the body and a sign flag, while the decimal, measure and money
    // writers get the whole text and take the minus off themselves.
    const bool             negative = !text.empty() && text[0] == '-';
    const std::string_view body = negative ? text.substr(1) : text;
    // A candidate behind a prefix sign has PREFIX_BONUS taken off its weight, so the bonus is
    // added back before the weight is compared with plain readings. Dates and the classes after
    // them use the target as it is, because materialize does not mark them as wrapped.
    const int64_t          lifted = wrapped ? target + PREFIX_BONUS : target;
    switch (id) {
    case CARDINAL_ID:
        return cardinal_tag(body, negative);
    case DECIMAL_ID:
        return decimal_tag(text);
    case FRACTION_ID:
        return fraction_tag(body, negative, lifted);
    case MEASURE_ID:
        return measure_tag(text, lifted);
    case MONEY_ID:
        return money_tag(text, lifted);
    case DATE_ID:
        return date_tag(text, target);
    case TIME_ID: {
        // The first half of the result is returned as the tag without a wrap. The weight, on a
        // base of 1.1, serves to confirm that this is the reading the candidate stands for.
        const auto clock = date_time::clock(text, true);
        if (!clock || common::to_weight(clock->second + 1.1) != target) {
            fatal("recognized Tamil clock");
        }
        return clock->first;
    }
    case TELEPHONE_ID:
        // Asks for the fields along with the words, since the text goes straight into the tag.
        return wrap("telephone", matched(context_readings(text, true), 1.1, target, "recognized Tamil telephone context"));
    case SERIAL_ID:
        // Alternatives bring their own weights; the first that meets the target on a base of 1.11
        // is written as a name field, with no wrap.
        for (const identifiers::Alternative & a : identifiers::serial(text)) {
            if (common::to_weight(a.weight + 1.11) == target) {
                return name_field(a.text);
            }
        }
        fatal("recognized Tamil serial");
    case ORDINAL_ID: {
        const auto value = ordinal::value(text);
        if (!value) {
            fatal("recognized Tamil ordinal");
        }
        return wrap("ordinal", date_time::fld("integer", ordinal::number(*value, false)));
    }
    // Whitelist, name, electronic and roman candidates have no writer here; the empty result
    // leaves the candidate's text empty.
    default:
        return {};
    }
}

}  // namespace

// Positions count characters of chars, not bytes, and candidate.end lies one past the span. The
// candidate's text is the one field changed.
void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // A text that is already there is kept, so a repeated call does not build the tag again.
    if (!candidate.text.empty()) {
        return;
    }
    const PrefixSign * sign = prefix_sign(chars[start]);
    // Relies on the order of CandidateId: the range from CARDINAL_ID to MONEY_ID takes in
    // cardinal, decimal, fraction, measure and money. In other classes the sign stays part of the
    // text handed to the writer.
    const bool         wrapped = sign != nullptr && candidate.id >= CARDINAL_ID && candidate.id <= MONEY_ID;
    size_t             from = start;
    if (wrapped) {
        // Steps over the sign and one blank after it, so "+5" and "+ 5" both leave "5". The test
        // against the end comes first, which keeps the look ahead inside the span.
        from = start + 1 < candidate.end && chars[start + 1] == ' ' ? start + 2 : start + 1;
    }
    std::string text;
    common::append_chars(text, chars.substr(from, candidate.end - from));
    std::string tag = tag_of(text, candidate.id, candidate.weight, wrapped);
    // The words of the sign become a name token of their own in front of the number's tag.
    if (wrapped && !tag.empty()) {
        tag = name_field(sign->words) + std::string(common::TOKEN_BREAK) + tag;
    }
    candidate.text = std::move(tag);
}

}  // namespace talvex_textnorm::lang::ta
