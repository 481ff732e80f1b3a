#include "measure.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "numeric.h"

namespace talvex_textnorm::lang::gu::measure {

namespace {

constexpr size_t POSTAL_DIGITS = 6;
constexpr size_t MAX_OPERAND_CHARS = 7;
constexpr size_t MAX_UNIT_DIGITS = 8;
constexpr int64_t DIMENSION_WEIGHT = 1200000;
constexpr int64_t RANGE_WEIGHT = 1050000;
constexpr int64_t UNIT_BONUS = 50000;
constexpr int64_t SHORT_YEAR_BONUS = 100000;
constexpr int64_t PONA_WEIGHT = 600000;
constexpr int64_t IRREGULAR_QUARTER_WEIGHT = 900000;

struct Fraction {
    std::string_view suffix;
    std::string_view word;
    int64_t          weight;
};

constexpr Fraction FRACTIONS[] = {
    {".5", "સાડા", 1000000}, {".૫", "સાડા", 1000000}, {".25", "સવા", 1000000},
    {".૨૫", "સવા", 1000000}, {".75", "પોણા", 600000},  {".૭૫", "પોણા", 600000},
};

using Readings = std::vector<numbers::Reading>;

// The negative field of a leading sign, and the number after it.
std::pair<std::string_view, std::string_view> sign_prefix(std::string_view text) {
    if (common::starts_with(text, "-")) {
        return {"negative: \"true\" ", text.substr(1)};
    }
    if (common::starts_with(text, "\u2212")) {
        return {"negative: \"true\" ", text.substr(3)};
    }
    const auto spaced = [](std::string_view rest) { return common::starts_with(rest, " ") ? rest.substr(1) : rest; };
    if (common::starts_with(text, "~")) {
        return {"negative: \"આશરે\" ", spaced(text.substr(1))};
    }
    if (common::starts_with(text, "±")) {
        return {"negative: \"વત્તા કે ઓછા\" ", spaced(text.substr(2))};
    }
    return {"", text};
}

size_t char_count(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        text::next_char(text, i);
    }
    return n;
}

size_t digit_count(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        n += is_digit(text::next_char(text, i)) ? 1 : 0;
    }
    return n;
}

std::string_view trim_blanks_end(std::string_view s) {
    while (!s.empty()) {
        const char32_t c = common::last_char(s);
        if (!is_blank(c)) {
            break;
        }
        s.remove_suffix(c == 0xA0 ? 2 : 1);
    }
    return s;
}

std::string wrapped(std::string_view inner, std::string_view unit) {
    if (!lazy::BUILD) {
        return {};
    }
    return "measure { " + std::string(inner) + " units: \"" + std::string(unit) + "\" }";
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, std::string tag) {
    out.push_back({std::move(tag), end, weight, MEASURE});
}

std::string cardinal_text(std::string_view sign, std::string_view integer) {
    if (!lazy::BUILD) {
        return {};
    }
    return "cardinal { " + std::string(sign) + "integer: \"" + std::string(integer) + "\" }";
}

// Whether `text` less a final "s" is a decade ("80", "1990").
bool decade(std::string_view text) {
    if (!common::ends_with(text, "s")) {
        return false;
    }
    const std::string_view stem = text.substr(0, text.size() - 1);
    const size_t n = char_count(stem);
    if (stem.empty() || digit_count(stem) != n || digit_value(common::last_char(stem)) != 0) {
        return false;
    }
    const char32_t first = common::first_char(stem);
    return (n == 2 && digit_value(first) != 0) || (n == 4 && (first == '1' || first == '2' || first == U'૧' || first == U'૨'));
}

void dimensions(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (size_t p = 0; p < text.size(); ++p) {
        if (text[p] != '*' && text[p] != 'x' && text[p] != 'X') {
            continue;
        }
        const auto [lneg, left] = sign_prefix(text.substr(0, p));
        const auto [rneg, right] = sign_prefix(text.substr(p + 1));
        if (char_count(left) > MAX_OPERAND_CHARS || char_count(right) > MAX_OPERAND_CHARS) {
            continue;
        }
        const Readings lefts = numbers::graph(left);
        for (const numbers::Reading & l : lefts) {
            for (const numbers::Reading & r : numbers::graph(right)) {
                std::string tag;
                if (lazy::BUILD) {
                    tag = "measure { cardinal { " + std::string(lneg) + "integer: \"" + l.words +
                          "\" } units: \"બાય\" } } tokens { cardinal { " + std::string(rneg) + "integer: \"" +
                          r.words + "\" }";
                }
                push(out, end, l.weight + DIMENSION_WEIGHT + r.weight, std::move(tag));
            }
        }
    }
}

Readings range_value(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return numbers::graph(text);
    }
    const std::optional<std::string> f = numbers::digitwise(text.substr(dot + 1));
    if (!f) {
        return {};
    }
    Readings out = numbers::graph(text.substr(0, dot));
    for (numbers::Reading & r : out) {
        r.words = lazy::BUILD ? r.words + " દશાંશ " + *f : std::string();
    }
    return out;
}

void unit_readings(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const UnitIndex::Unit & unit : units().ending_with(common::last_char(text))) {
        const std::string_view key = unit.first;
        if (key.size() >= text.size() || !common::ends_with(text, key)) {
            continue;
        }
        const std::string_view n = trim_blanks_end(text.substr(0, text.size() - key.size()));
        if (n.empty()) {
            continue;
        }
        for (const std::string_view sep : {std::string_view("-"), std::string_view("\u2013"), std::string_view("\u2014")}) {
            const size_t at = n.find(sep);
            if (at == std::string_view::npos) {
                continue;
            }
            std::string_view a = n.substr(0, at);
            std::string_view b = n.substr(at + sep.size());
            if (!a.empty() && !b.empty() && common::ends_with(a, " ") && common::starts_with(b, " ")) {
                a.remove_suffix(1);
                b.remove_prefix(1);
            }
            if (digit_count(a) > MAX_OPERAND_CHARS || digit_count(b) > MAX_OPERAND_CHARS) {
                continue;
            }
            for (const numbers::Reading & ra : range_value(a)) {
                for (const numbers::Reading & rb : range_value(b)) {
                    push(out, end, ra.weight + RANGE_WEIGHT + rb.weight,
                         wrapped(lazy::BUILD ? "cardinal { integer: \"" + ra.words + " થી " + rb.words + "\" }"
                                             : std::string(),
                                 unit.second));
                }
            }
        }
        std::vector<lattice::Candidate> numbers_of;
        numeric::classify(n, end, numbers_of);
        const bool comma = n.find(',') != std::string_view::npos;
        const size_t digits = digit_count(n);
        for (const lattice::Candidate & k : numbers_of) {
            if ((k.id != LISTED && k.id != DECIMAL) || comma) {
                continue;
            }
            if (k.id == DECIMAL && (n.find('.') == std::string_view::npos || !is_digit(common::last_char(n)))) {
                continue;
            }
            if (k.id == LISTED && k.weight > 1100000) {
                continue;
            }
            if (key == "yr") {
                if (k.id == LISTED && char_count(n) <= 3) {
                    push(out, end, k.weight - SHORT_YEAR_BONUS, wrapped(k.text, "વર્ષ"));
                }
                push(out, end, k.weight - UNIT_BONUS, wrapped(k.text, unit.second));
            } else if (digits < MAX_UNIT_DIGITS) {
                push(out, end, k.weight - UNIT_BONUS, wrapped(k.text, unit.second));
            }
        }
    }
}

void quarter_readings(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const UnitIndex::Unit & unit : quarters().ending_with(common::last_char(text))) {
        if (unit.first.size() > text.size() || !common::ends_with(text, unit.first)) {
            continue;
        }
        const auto [neg, r] = sign_prefix(trim_blanks_end(text.substr(0, text.size() - unit.first.size())));
        for (const Fraction & f : FRACTIONS) {
            if (!common::ends_with(r, f.suffix)) {
                continue;
            }
            const std::string_view whole = r.substr(0, r.size() - f.suffix.size());
            if (f.word == "પોણા") {
                if (const std::optional<std::string_view> next = numeric::table(numeric::paune_text(), whole)) {
                    push(out, end, PONA_WEIGHT,
                         wrapped(cardinal_text(neg, std::string(f.word) + " " + std::string(*next)), unit.second));
                }
                continue;
            }
            if (char_count(whole) <= MAX_OPERAND_CHARS) {
                for (const numbers::Reading & reading : numbers::graph(whole)) {
                    push(out, end, reading.weight + f.weight,
                         wrapped(cardinal_text(neg, lazy::BUILD ? std::string(f.word) + " " + reading.words : std::string()),
                                 unit.second));
                }
            }
            if (f.word == "સાડા" && (whole == "1" || whole == "૧")) {
                push(out, end, IRREGULAR_QUARTER_WEIGHT, wrapped(cardinal_text(neg, "દોઢ"), unit.second));
            } else if (f.word == "સાડા" && (whole == "2" || whole == "૨")) {
                push(out, end, IRREGULAR_QUARTER_WEIGHT, wrapped(cardinal_text(neg, "અઢી"), unit.second));
            }
        }
    }
}

const std::vector<UnitIndex::Unit> NO_UNITS;

std::string_view units_text() {
    static const std::string_view TEXT = data("gu-units.tsv");
    return TEXT;
}
std::string_view quarter_units_text() {
    static const std::string_view TEXT = data("gu-quarter-units.tsv");
    return TEXT;
}
std::string_view quarter_words_text() {
    static const std::string_view TEXT = data("gu-quarter-words.txt");
    return TEXT;
}

// The end of the postal code after `name` at the start of `text`, if it stands there.
std::optional<size_t> place_end(std::string_view text, std::string_view name) {
    if (text.size() <= name.size() || !common::starts_with(text, name)) {
        return std::nullopt;
    }
    size_t at = name.size();
    if (text[at] == ',') {
        if (++at == text.size()) {
            return std::nullopt;
        }
    }
    size_t next = at;
    while (at < text.size() && is_blank(text::next_char(text, next))) {
        at = next;
    }
    for (size_t k = 0; k < POSTAL_DIGITS; ++k) {
        if (at == text.size() || !is_digit(text::next_char(text, at))) {
            return std::nullopt;
        }
    }
    return at;
}

}  // namespace

void UnitIndex::add(std::string_view unit, std::string_view words) {
    if (unit.empty()) {
        return;
    }
    const char32_t c = common::last_char(unit);
    if (c < 0x80) {
        ascii_[c].emplace_back(unit, words);
    } else if (c >= 0x0A80 && c <= 0x0AFF) {
        gujarati_[c - 0x0A80].emplace_back(unit, words);
    } else {
        others_[c].emplace_back(unit, words);
    }
}

const std::vector<UnitIndex::Unit> & UnitIndex::ending_with(char32_t c) const {
    if (c < 0x80) {
        return ascii_[c];
    }
    if (c >= 0x0A80 && c <= 0x0AFF) {
        return gujarati_[c - 0x0A80];
    }
    const auto it = others_.find(c);
    return it == others_.end() ? NO_UNITS : it->second;
}

const UnitIndex & units() {
    static const UnitIndex UNITS = [] {
        UnitIndex index;
        for (const Row & row : rows(units_text())) {
            index.add(row.key, row.value);
        }
        return index;
    }();
    return UNITS;
}

const UnitIndex & quarters() {
    static const UnitIndex QUARTERS = [] {
        UnitIndex index;
        for (const Row & row : rows(quarter_units_text())) {
            index.add(row.key, row.value);
        }
        for (const std::string_view word : lines(quarter_words_text())) {
            index.add(word, word);
        }
        return index;
    }();
    return QUARTERS;
}

bool number_char(char32_t c) {
    static const Alphabet ALPHABET = [] {
        Alphabet a;
        for (const std::string_view t : {units_text(), quarter_units_text(), numeric::scale_text()}) {
            for (const Row & row : rows(t)) {
                a.add_all(row.key);
            }
        }
        for (const std::string_view word : lines(quarter_words_text())) {
            a.add_all(word);
        }
        return a;
    }();
    return ALPHABET.has(c);
}

std::string_view cities_text() {
    static const std::string_view TEXT = data("gu-cities.txt");
    return TEXT;
}
std::string_view states_text() {
    static const std::string_view TEXT = data("gu-states.txt");
    return TEXT;
}

std::optional<size_t> city_prefix_end(std::string_view text) {
    static const std::unordered_map<char32_t, std::vector<std::string_view>> NAMES = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> map;
        for (const std::string_view t : {cities_text(), states_text()}) {
            for (const std::string_view line : lines(t)) {
                const std::string_view name = line.substr(0, line.find('\t'));
                if (!name.empty()) {
                    map[common::first_char(name)].push_back(name);
                }
            }
        }
        return map;
    }();
    if (text.empty()) {
        return std::nullopt;
    }
    const auto it = NAMES.find(common::first_char(text));
    if (it == NAMES.end()) {
        return std::nullopt;
    }
    std::optional<size_t> best;
    for (const std::string_view name : it->second) {
        const std::optional<size_t> e = place_end(text, name);
        if (e && (!best || *e > *best)) {
            best = e;
        }
    }
    return best;
}

void address(std::string_view, size_t, std::vector<lattice::Candidate> &, bool, bool) {}

void classify_hinted(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, bool city_in,
                     bool keyword_in, bool has_x) {
    address(text, end, out, city_in, keyword_in);
    if (text.empty()) {
        return;
    }
    const char32_t first = common::first_char(text);
    if (!is_digit(first) && first != '-' && first != '~' && first != U'±' && first != 0x2212) {
        return;
    }
    const char32_t last = common::last_char(text);
    if (!has_x && units().ending_with(last).empty() && quarters().ending_with(last).empty()) {
        return;
    }
    if (decade(text)) {
        return;
    }
    if (has_x) {
        dimensions(text, end, out);
    }
    unit_readings(text, end, out);
    quarter_readings(text, end, out);
}

}  // namespace talvex_textnorm::lang::gu::measure
