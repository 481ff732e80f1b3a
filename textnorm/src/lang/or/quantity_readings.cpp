#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "measure_money.h"
#include "mod.h"
#include "numbers.h"
#include "readings.h"

#include <algorithm>

namespace talvex_textnorm::lang::odia::readings {

namespace {

constexpr int32_t MONEY_ID = 4000;
constexpr int32_t MEASURE_ID = 5000;

using measure_money::Readings;

void range_pairs(const Readings & left, const Readings & right, Readings & list) {
    for (const std::string & a : left) {
        for (const std::string & b : right) {
            list.push_back(a + " ରୁ " + b);
        }
    }
}

// The byte offset of the first digit of `text`, or its size.
size_t first_digit(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (graph_utils::digit(text::next_char(text, i))) {
            return at;
        }
    }
    return text.size();
}

bool dimension_sign(std::string_view text, size_t at, size_t & length) {
    for (const std::string_view sign : {"x", "X", "×"}) {
        if (text.compare(at, sign.size(), sign) == 0) {
            length = sign.size();
            return true;
        }
    }
    return false;
}

}  // namespace

// The readings of `text` less a case ending, with the ending joined to their last word.
template <typename Read>
void with_ending(std::string_view text, Read read, Readings & list) {
    for (const std::string_view ending : CASE_ENDINGS) {
        if (common::ends_with(text, ending)) {
            for (std::string r : read(text.substr(0, text.size() - ending.size()))) {
                // A word that ends in the virama drops it before the ending: ଡଲାର୍ with ରେ is ଡଲାରରେ.
                if (common::ends_with(r, "\u0B4D")) {
                    r.resize(r.size() - std::string_view("\u0B4D").size());
                }
                list.push_back(r + std::string(ending));
            }
        }
    }
}

void money(const Span & s, Out & out) {
    // ₹500/-: the mark that closes a written amount is not said.
    if (common::ends_with(s.text, "/-")) {
        for (std::string & r : measure_money::money_single(std::string_view(s.text).substr(0, s.text.size() - 2))) {
            push(out, s.end, CALENDAR_WEIGHT, MONEY_ID, std::move(r));
        }
        return;
    }
    Readings list = measure_money::money_single(s.text);
    for (const auto & [left, right] : measure_money::ranges(s.text)) {
        range_pairs(measure_money::money_single(left), measure_money::money_single(right), list);
        // The symbol before the first amount only, ₹10,000-15,000: the currency is said once, last.
        const size_t digit = first_digit(left);
        if (digit > 0 && digit < left.size() && !common::starts_with(right, left.substr(0, digit))) {
            range_pairs(measure_money::number(left.substr(digit)),
                        measure_money::money_single(std::string(left.substr(0, digit)) + std::string(right)), list);
        }
    }
    // ₹500ରୁ is ପାଞ୍ଚ ଶହ ଟଙ୍କାରୁ.
    with_ending(s.text, measure_money::money_single, list);
    for (std::string & r : list) {
        push(out, s.end, CALENDAR_WEIGHT, MONEY_ID, std::move(r));
    }
}

void measures(const Span & s, Out & out) {
    const std::string_view text = s.text;
    // A byte test: find_first_of would search "xX" once per character.
    const bool dimension = std::any_of(text.begin(), text.end(), [](char c) { return c == 'x' || c == 'X'; }) ||
                           text.find("×") != std::string_view::npos;
    Readings list;
    // 10%ରୁ is ଦଶ ପ୍ରତିଶତରୁ.
    with_ending(text, measure_money::single_measure, list);
    if (!dimension && measure_money::units().count(common::last_char(text)) == 0) {
        for (std::string & r : list) {
            push(out, s.end, READING_WEIGHT, MEASURE_ID, std::move(r));
        }
        return;
    }
    for (const auto & [sign, words] : {std::pair<std::string_view, std::string_view>{"~", "ପ୍ରାୟ "},
                                       std::pair<std::string_view, std::string_view>{"±", "ପ୍ଲସ୍ ମାଇନସ୍ "}}) {
        if (common::starts_with(text, sign)) {
            for (const std::string & r : measure_money::single_measure(text.substr(sign.size()))) {
                list.push_back(std::string(words) + r);
            }
        }
    }
    for (std::string & r : measure_money::single_measure(text)) {
        list.push_back(std::move(r));
    }
    for (const auto & [left, right] : measure_money::ranges(text)) {
        const Readings after = measure_money::single_measure(right);
        range_pairs(measure_money::single_measure(left), after, list);
        range_pairs(measure_money::number(left), after, list);
    }
    for (size_t at = 0; at < text.size(); ++at) {
        size_t length = 0;
        if (!dimension_sign(text, at, length)) {
            continue;
        }
        const std::string_view left = numbers::minus_trailing_space(text.substr(0, at));
        const std::string_view right = numbers::minus_leading_space(text.substr(at + length));
        if (right.empty()) {
            continue;
        }
        const Readings b = measure_money::number(right);
        // The unit after the last side belongs to the whole: 30x40 cm.
        const Readings measured = measure_money::single_measure(right);
        for (const std::string & a : measure_money::number(left)) {
            for (const Readings * side : {&b, &measured}) {
                for (const std::string & r : *side) {
                    list.push_back(a + " ବାଇ " + r);
                }
            }
        }
    }
    for (std::string & r : list) {
        push(out, s.end, READING_WEIGHT, MEASURE_ID, std::move(r));
    }
}

}  // namespace talvex_textnorm::lang::odia::readings
