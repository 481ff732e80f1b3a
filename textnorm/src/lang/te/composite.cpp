#include "composite.h"

#include "../../tag.h"
#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"
#include "time.h"
#include "verbalize.h"

namespace talvex_textnorm::lang::te::composite {

namespace {

constexpr int64_t COMPOSITE_WEIGHT = 1030000;
constexpr int64_t LEADING_ZERO_COST = 500000;
// The weight of a time reading that a range side costs nothing above.
constexpr int64_t TIME_BASE = 1100000;

constexpr std::string_view RANGE_JOINER = " నుండి ";

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t cost, const std::string & words) {
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::field(tag, "name", common::nbsp_for_blanks(words));
                       return tag;
                   }),
                   end, COMPOSITE_WEIGHT + cost, COMPOSITE_ID});
}

// The two sides around the first `separator`, one blank taken off each.
std::optional<std::pair<std::string_view, std::string_view>> sides(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view left = text.substr(0, at);
    std::string_view right = text.substr(at + separator.size());
    if (!left.empty() && left.back() == ' ') {
        left.remove_suffix(1);
    }
    if (!right.empty() && right.front() == ' ') {
        right.remove_prefix(1);
    }
    return std::make_pair(left, right);
}

template <class Read>
void range(std::string_view text, std::string_view separator, size_t end, std::vector<lattice::Candidate> & out,
           Read && read) {
    const auto parts = sides(text, separator);
    if (!parts) {
        return;
    }
    const std::optional<Reading> left = read(parts->first);
    if (!left) {
        return;
    }
    const std::optional<Reading> right = read(parts->second);
    if (right) {
        push(out, end, left->second + right->second, left->first + std::string(RANGE_JOINER) + right->first);
    }
}

}  // namespace

std::optional<Reading> short_number(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() > 6 || !numbers::all_digits(chars)) {
        return std::nullopt;
    }
    if (chars.size() >= 2 && numbers::is_zero(chars[0])) {
        return Reading{*numbers::digitwise(text), LEADING_ZERO_COST};
    }
    std::string words;
    if (!numbers::cardinal_into(words, text)) {
        return std::nullopt;
    }
    return Reading{words, 0};
}

std::optional<Reading> spoken_clock(std::string_view text) {
    std::vector<std::u32string> parts(1);
    for (const char32_t c : text::decode_utf8(text)) {
        if (c == ':') {
            parts.emplace_back();
        } else if (numbers::is_digit(c)) {
            parts.back() += c;
        } else {
            return std::nullopt;
        }
    }
    if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || parts[0].size() > 2 || parts[1].size() != 2 ||
        (parts.size() == 3 && parts[2].size() != 2)) {
        return std::nullopt;
    }
    std::vector<lattice::Candidate> found;
    {
        const lazy::Restore restore(lazy::BUILD);
        lazy::BUILD = true;
        time::classify(text, 0, found);
    }
    if (found.empty()) {
        return std::nullopt;
    }
    const lattice::Candidate & best = *std::min_element(
        found.begin(), found.end(), [](const lattice::Candidate & a, const lattice::Candidate & b) {
            return a.weight < b.weight;
        });
    // The parsed values look into the wrapped text.
    const std::string wrapped = "tokens { " + best.text + " }";
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(wrapped);
    if (!tokens || tokens->empty() || tokens->front().size() != 1 ||
        tokens->front()[0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const std::optional<std::string> words = verbalize::verbalize(tokens->front()[0].value.dict);
    if (!words) {
        return std::nullopt;
    }
    return Reading{*words, best.weight - TIME_BASE};
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const auto & [sign, word] : {std::make_pair(std::string_view("©"), std::string_view("కాపీరైట్ ")),
                                      std::make_pair(std::string_view("§"), std::string_view("విభాగం "))}) {
        if (text.size() > sign.size() && common::starts_with(text, sign)) {
            if (const std::optional<Reading> r = short_number(text.substr(sign.size()))) {
                push(out, end, r->second, std::string(word) + r->first);
            }
        }
    }
    if (text.find(':') != std::string_view::npos) {
        for (const std::string_view separator : {std::string_view("-"), std::string_view("–"), std::string_view("—")}) {
            range(text, separator, end, out, spoken_clock);
        }
    }
    range(text, "–", end, out, short_number);
}

}  // namespace talvex_textnorm::lang::te::composite
