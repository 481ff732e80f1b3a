/*
 * Reads a decimal as the words of its integer part, "virgül" and its fraction, which can be spoken
 * as a number, digit by digit, or both ways. bare does this for a plain decimal; readings wraps it
 * for a short "M", a quantity word or a case suffix, number_readings leaves out grouped thousands,
 * and span_readings adds ranges. Each of these has a counting twin that works out the size of the
 * list without building it. A change to when a reading is pushed therefore has to be made in the
 * twin as well.
 */
#include "decimal.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "graph_utils.h"

#include <optional>

namespace talvex_textnorm::lang::tr::decimal {

namespace {

// Pairs of the written form and the spoken one, as "mlr" and "milyar". Written forms must be
// unique and hold no blank: count looks up only the word after the last blank and adds its
// readings once, while readings goes through every row.
constexpr std::pair<std::string_view, std::string_view> QUANTITIES[] = {
    {"milyon", "milyon"},   {"milyonluk", "milyonluk"}, {"milyar", "milyar"}, {"milyarlık", "milyarlık"},
    {"trilyon", "trilyon"}, {"katrilyon", "katrilyon"}, {"bin", "bin"},       {"bilyon", "bilyon"},
    {"biljoner", "biljon"}, {"Mn", "milyon"}, {"mn", "milyon"}, {"mlr", "milyar"},
};

// Speaks each leading zero, then the rest as one number: for "05" it writes "sıfır " and passes
// "5" on. The fraction needs a digit other than zero, or the result would end in a blank with
// nothing left to append; bare sends all-zero fractions elsewhere.
std::string fraction_number(std::string_view fraction) {
    std::string out;
    size_t zeros = 0;
    while (zeros < fraction.size() && fraction[zeros] == '0') {
        out.append(zeros == 0 ? "" : " ").append("sıfır");
        ++zeros;
    }
    if (!out.empty()) {
        out.push_back(' ');
    }
    graph_utils::append_positive(out, fraction.substr(zeros));
    return out;
}

bool all_zeros(std::string_view text) {
    return text.find_first_not_of('0') == std::string_view::npos;
}

// Calls `emit(integer part, fraction)` for every separator with a valid integer part and a
// non-empty all-digit fraction.
template <class Emit>
void splits(std::string_view body, Emit && emit) {
    // Starting at 1 keeps the integer part from being empty. Since the fraction may hold digits
    // only, just the last separator can pass: "1.234,5" fails at the point, where "234,5" remains,
    // and splits at the comma into "1.234" and "5".
    for (size_t p = 1; p < body.size(); ++p) {
        if (body[p] != '.' && body[p] != ',') {
            continue;
        }
        const std::string_view fraction = body.substr(p + 1);
        if (fraction.empty() || !common::all_ascii_digits(fraction)) {
            continue;
        }
        const std::string_view integer = body.substr(0, p);
        if (graph_utils::is_positive(integer)) {
            emit(integer, fraction);
        }
    }
}

// The number and the case suffix of "3,5'e", or nothing without a valid suffix; a point
// before a suffix groups thousands ("3.500'de").
std::optional<std::pair<std::string_view, std::string_view>> suffixed(std::string_view text) {
    if (text.find('.') != std::string_view::npos) {
        return std::nullopt;
    }
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (cardinal::is_apostrophe(text::next_char(text, i))) {
            const std::string_view suffix = text.substr(i);
            if (!cardinal::suffix_ok(suffix)) {
                return std::nullopt;
            }
            // The number need not be a decimal: "4'e" gives "4" and "e", and bare then finds no
            // separator and returns nothing.
            return std::make_pair(text.substr(0, at), suffix);
        }
    }
    return std::nullopt;
}

}  // namespace

bool is_quantity_word(std::string_view word) {
    for (const auto & [written, spoken] : QUANTITIES) {
        if (word == written) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> bare(std::string_view text) {
    std::vector<std::string> out;
    std::string_view body;
    const std::string_view sign = graph_utils::minus_word(text, body);
    splits(body, [&](std::string_view integer, std::string_view fraction) {
        const std::string head = std::string(sign) + *graph_utils::cardinal(integer) + " virgül ";
        std::optional<std::string> a;
        // Up to three digits are also read as a number: "3,14" gives "üç virgül on dört" and then
        // "üç virgül bir dört". Longer fractions are read digit by digit only.
        if (fraction.size() <= 3) {
            a = all_zeros(fraction) ? *graph_utils::digit_sequence(fraction) : fraction_number(fraction);
            out.push_back(head + *a);
        }
        if (fraction.size() > 1) {
            const std::string b = *graph_utils::digit_sequence(fraction);
            // Both ways can give the same words, as "sıfır beş" for "3,05"; the second is then
            // dropped, and bare_count depends on that.
            if (!a || *a != b) {
                out.push_back(head + b);
            }
        }
    });
    return out;
}

size_t bare_count(std::string_view text) {
    std::string_view body;
    graph_utils::minus_word(text, body);
    // A decimal has to end in a digit, so other texts leave early without a search for separators.
    if (body.empty() || body.back() < '0' || body.back() > '9') {
        return 0;
    }
    size_t n = 0;
    splits(body, [&](std::string_view, std::string_view fraction) {
        // Two readings exist when number and digits sound different. "14" and "050" count two;
        // "05", "005" and "000" count one, as do single digits and fractions of four or more.
        const bool two =
            (fraction.size() == 2 && fraction[0] != '0') || (fraction.size() == 3 && fraction.substr(0, 2) != "00");
        n += two ? 2 : 1;
    });
    return n;
}

// The number of a count of millions written short on social media ("1,2M", "3M"), or nothing.
std::optional<std::string_view> short_millions(std::string_view text) {
    // The size test comes first because the next tests index the last two bytes. A digit must
    // stand directly before the "M", so "3 M" is not taken.
    if (text.size() < 2 || text.back() != 'M' || text[text.size() - 2] < '0' || text[text.size() - 2] > '9') {
        return std::nullopt;
    }
    return text.substr(0, text.size() - 1);
}

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    if (const std::optional<std::string_view> number = short_millions(text)) {
        if (std::optional<std::string> words = graph_utils::cardinal(*number)) {
            out.push_back(*words + " milyon");
        }
        for (const std::string & reading : bare(*number)) {
            out.push_back(reading + " milyon");
        }
    }
    for (const auto & [written, spoken] : QUANTITIES) {
        // The blank before the word is required because one quantity can end in another: "5
        // katrilyon" also ends in "trilyon", but the byte before that is an "a". The strict size
        // test keeps this index in range.
        if (text.size() <= written.size() || text.substr(text.size() - written.size()) != written ||
            text[text.size() - written.size() - 1] != ' ') {
            continue;
        }
        const std::string_view number = text.substr(0, text.size() - written.size() - 1);
        const std::string tail = " " + std::string(spoken);
        if (std::optional<std::string> words = graph_utils::cardinal(number)) {
            out.push_back(*words + tail);
        }
        for (const std::string & reading : bare(number)) {
            out.push_back(reading + tail);
        }
    }
    for (std::string & reading : bare(text)) {
        out.push_back(std::move(reading));
    }
    // "3,5'e" gets its reading only here, since bare refuses the fraction "5'e". The suffix joins
    // the last word: "üç virgül beşe".
    if (const auto split = suffixed(text)) {
        for (const std::string & reading : bare(split->first)) {
            out.push_back(cardinal::join_suffix(reading, split->second));
        }
    }
    return out;
}

size_t count(std::string_view text) {
    size_t n = bare_count(text);
    if (const std::optional<std::string_view> number = short_millions(text)) {
        // is_positive stands in for graph_utils::cardinal in readings. The two must accept the
        // same texts, or this count and the list differ in size.
        n += (graph_utils::is_positive(*number) ? 1 : 0) + bare_count(*number);
    }
    const size_t blank = text.rfind(' ');
    if (blank != std::string_view::npos && is_quantity_word(text.substr(blank + 1))) {
        const std::string_view number = text.substr(0, blank);
        n += (graph_utils::is_positive(number) ? 1 : 0) + bare_count(number);
    }
    if (const auto split = suffixed(text)) {
        n += bare_count(split->first);
    }
    return n;
}

std::vector<std::string> number_readings(std::string_view text) {
    // Without this test bare would split "1.200" at the point and read it as one and a fraction of
    // 200.
    return common::grouped_digits(text, '.') ? std::vector<std::string>() : readings(text);
}

size_t number_count(std::string_view text) {
    return common::grouped_digits(text, '.') ? 0 : count(text);
}

std::vector<std::string> span_readings(std::string_view text) {
    std::vector<std::string> out = number_readings(text);
    // A range of decimals: "1,2–3,4" is bir virgül iki ila üç virgül dört.
    graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
        // Each left reading is paired with each right one, so "1,25–3,4" gives two times one
        // readings; span_count multiplies for the same reason. The right side is built once per
        // dash, outside the loop.
        const std::vector<std::string> rights = bare(right);
        for (const std::string & l : bare(left)) {
            for (const std::string & r : rights) {
                out.push_back(l + " ila " + r);
            }
        }
    });
    return out;
}

size_t span_count(std::string_view text) {
    size_t n = number_count(text);
    graph_utils::for_each_dash(
        text, [&](std::string_view left, std::string_view right) { n += bare_count(left) * bare_count(right); });
    return n;
}

}  // namespace talvex_textnorm::lang::tr::decimal
