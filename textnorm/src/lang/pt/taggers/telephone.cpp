#include "telephone.h"

#include "cardinal.h"

#include "../../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::pt::taggers::telephone {

namespace {

constexpr int64_t ADDRESS_WEIGHT = 10000;
constexpr size_t MAX_NUMBER_WORDS = 10;

const text::Table & tel_prompt() {
    static const text::Table TEL_PROMPT = common::embedded_table("pt-telephone-prompts.tsv");
    return TEL_PROMPT;
}

const text::Table & ip_prompt() {
    static const text::Table IP_PROMPT = common::embedded_table("pt-telephone-ip-prompts.tsv");
    return IP_PROMPT;
}

bool is_separator(char32_t c) {
    return c == '-' || c == '.';
}

// A word that may belong to a telephone number.
bool is_number_like(std::u32string_view word) {
    return word == U"ramal" || word == U"extensão" || word == U"ext." ||
           std::any_of(word.begin(), word.end(),
                       [](char32_t c) { return graph_utils::is_ascii_digit(c) || c == '(' || c == ')' || c == '+'; });
}

struct Reading {
    size_t end = 0;
    int64_t weight = 0;
    std::string text;
};

bool literal(P & p, char32_t c) {
    if (p.pos < p.chars.size() && p.chars[p.pos] == c) {
        ++p.pos;
        return true;
    }
    return false;
}

// [an area code of `area` digits, blanks,] `first` digits, a separator and four digits; blanks
// may stand inside the area code's brackets («( 11 ) 3456-7890»), and for the separator when
// `spaced` («ligue 21 3456 7890»).
std::optional<Reading> groups(P p, size_t area, bool paren, size_t first, bool spaced) {
    // Without a prefix or area code before it, a span of years is none.
    if (area == 0 && first == 4 && p.pos == 0 && common::year_span_at(p.chars, p.pos)) {
        return std::nullopt;
    }
    std::string t;
    if (area > 0) {
        if (paren && !literal(p, '(')) {
            return std::nullopt;
        }
        p.pos = graph_utils::skip_blanks(p.chars, p.pos);
        if (!p.digits(area, t)) {
            return std::nullopt;
        }
        if (paren) {
            p.pos = graph_utils::skip_blanks(p.chars, p.pos);
            if (!literal(p, ')')) {
                return std::nullopt;
            }
        }
        p.pos = graph_utils::skip_blanks(p.chars, p.pos);
        t.push_back(' ');
    }
    if (!p.digits(first, t) || p.pos >= p.chars.size() ||
        !(is_separator(p.chars[p.pos]) || (spaced && p.chars[p.pos] == ' '))) {
        return std::nullopt;
    }
    ++p.pos;
    t.push_back(' ');
    if (!p.digits(4, t)) {
        return std::nullopt;
    }
    return Reading{p.pos, 0, t};
}

// Eight to eleven digits in a run to the end of the span, after a prompt or a country code:
// "celular 11987654321", digit by digit.
std::optional<Reading> run(P p) {
    size_t n = 0;
    while (p.pos + n < p.chars.size() && graph_utils::is_ascii_digit(p.chars[p.pos + n])) {
        ++n;
    }
    std::string t;
    if (n < 8 || n > 11 || p.pos + n != p.chars.size() || !p.digits(n, t)) {
        return std::nullopt;
    }
    return Reading{p.pos, 0, t};
}

// Three groups of three digits to the end of the span, after a prompt or a country code:
// "ligue para o 213 456 789", digit by digit.
std::optional<Reading> triples(P p) {
    std::string t;
    for (size_t g = 0; g < 3; ++g) {
        if (g > 0) {
            if (!literal(p, ' ')) {
                return std::nullopt;
            }
            t.push_back(' ');
        }
        if (!p.digits(3, t)) {
            return std::nullopt;
        }
    }
    return p.pos == p.chars.size() ? std::optional(Reading{p.pos, 0, t}) : std::nullopt;
}

// A free call number, "0800 123 4567", "0800-123-4567": digit by digit.
std::optional<Reading> free_call(P p) {
    std::string t;
    if (p.chars.substr(p.pos, 4) != U"0800" || !p.digits(4, t)) {
        return std::nullopt;
    }
    for (size_t count : {3, 4}) {
        if (p.pos >= p.chars.size() || (p.chars[p.pos] != ' ' && p.chars[p.pos] != '-')) {
            return std::nullopt;
        }
        ++p.pos;
        t.push_back(' ');
        if (!p.digits(count, t)) {
            return std::nullopt;
        }
    }
    return Reading{p.pos, 0, t};
}

// Four groups of one to three digits joined by '.'.
std::optional<Reading> address(P p) {
    std::string t;
    for (size_t g = 0; g < 4; ++g) {
        if (g > 0) {
            if (!literal(p, '.')) {
                return std::nullopt;
            }
            t.append(" ponto ");
        }
        size_t n = 0;
        while (n < 3 && p.pos + n < p.chars.size() && graph_utils::is_ascii_digit(p.chars[p.pos + n])) {
            ++n;
        }
        if (n == 0 || !p.digits(n, t)) {
            return std::nullopt;
        }
    }
    // A port after a colon, «192.168.0.1:8080»: dois pontos oito mil e oitenta.
    size_t port = p.pos + 1;
    while (port < p.chars.size() && port - p.pos <= 5 && graph_utils::is_ascii_digit(p.chars[port])) {
        ++port;
    }
    if (p.pos < p.chars.size() && p.chars[p.pos] == ':' && port > p.pos + 1 && port - p.pos <= 6 &&
        (port == p.chars.size() || !common::is_alphanumeric(p.chars[port]))) {
        if (const std::optional<cardinal::Words> w = cardinal::graph(p.chars.substr(p.pos + 1, port - p.pos - 1))) {
            t.append(" dois pontos ").append(w->words);
            p.pos = port;
        }
    }
    return Reading{p.pos, ADDRESS_WEIGHT, t};
}

// The readings from `pos`; after a prompt or a country code (`prompted`) the groups of a
// number may be parted by a blank alone.
void readings(std::u32string_view w, size_t pos, bool prompted, std::vector<Reading> & out) {
    const P p{w, graph_utils::skip_blanks(w, pos)};
    // A North American number has three digits in its area code and three before the dash:
    // «(555) 123-4567».
    const std::optional<Reading> found[] = {
        groups(p, 2, true, 5, prompted),
        groups(p, 2, true, 4, prompted),
        groups(p, 2, false, 5, prompted),
        groups(p, 2, false, 4, prompted),
        groups(p, 3, true, 3, false),
        groups(p, 0, false, 5, prompted),
        groups(p, 0, false, 4, prompted),
        groups(p, 0, false, 3, false),
        address(p),
        free_call(p),
    };
    for (const std::optional<Reading> & r : found) {
        if (r) {
            out.push_back(*r);
        }
    }
}

// The extension after a reading that ends at `end`: "" when the span ends there, nothing
// when what follows is no extension.
std::optional<std::string> extension(std::u32string_view w, size_t end) {
    if (end == w.size()) {
        return std::string();
    }
    static const std::pair<std::u32string_view, const char *> KEYWORDS[] = {
        {U"ramal", "ramal "}, {U"extensão", "extensão "}, {U"ext.", "extensão "}};
    size_t pos = graph_utils::skip_blanks(w, end);
    for (const auto & [keyword, spoken] : KEYWORDS) {
        if (w.compare(pos, keyword.size(), keyword) != 0) {
            continue;
        }
        P p{w, graph_utils::skip_blanks(w, pos + keyword.size())};
        size_t n = 0;
        while (n < 4 && p.pos + n < w.size() && graph_utils::is_ascii_digit(w[p.pos + n])) {
            ++n;
        }
        std::string text = spoken;
        if (n == 0 || p.pos + n != w.size() || !p.digits(n, text)) {
            return std::nullopt;
        }
        return text;
    }
    return std::nullopt;
}

// The start states of a span, in the order their readings are preferred.
std::vector<Start> start_states(std::u32string_view w) {
    std::vector<Start> found;
    plus_country(w, 0, std::string(), found);
    for (const text::PrefixMatch & m : ip_prompt().prefix_matches(w, 0)) {
        found.push_back({m.end, m.row->value});
    }
    for (const text::PrefixMatch & m : tel_prompt().prefix_matches(w, 0)) {
        if (m.end < w.size() && w[m.end] == ' ') {
            const std::string text = m.row->value + " ";
            found.push_back({m.end + 1, text});
            plus_country(w, m.end + 1, text, found);
        }
    }
    std::vector<Start> states = {{0, std::string()}};
    auto add = [&](Start s) {
        if (states.back().pos != s.pos || states.back().text != s.text) {
            states.push_back(std::move(s));
        }
    };
    for (const Start & s : found) {
        if (s.pos < w.size() && is_separator(w[s.pos])) {
            add({s.pos + 1, s.text});
        }
        add(s);
    }
    return states;
}

}  // namespace

bool P::digits(size_t count, std::string & out) {
    if (pos + count > chars.size() ||
        !std::all_of(chars.begin() + pos, chars.begin() + pos + count, graph_utils::is_ascii_digit)) {
        return false;
    }
    for (size_t k = 0; k < count; ++k) {
        if (k > 0) {
            out.push_back(' ');
        }
        out.append(cardinal::digit_words()[static_cast<size_t>(chars[pos + k] - '0')]);
    }
    pos += count;
    return true;
}

void plus_country(std::u32string_view chars, size_t index, const std::string & prefix, std::vector<Start> & states) {
    if (index >= chars.size() || chars[index] != '+') {
        return;
    }
    for (size_t n = 1; n <= 3; ++n) {
        P p{chars, index + 1};
        std::string text = prefix + "mais ";
        if (p.digits(n, text)) {
            states.push_back({p.pos, text});
        }
    }
}

bool Telephone::starts(char32_t c) const {
    return graph_utils::is_ascii_digit(c) || c == '(' || c == '+' || text::among(U"cefilmtCFLT", c);
}

size_t Telephone::word_limit(std::u32string_view chars, size_t start) const {
    size_t prompt_words = 0;
    if (graph_utils::is_ascii_letter(chars[start])) {
        size_t longest = 0;
        for (const text::Table * table : {&tel_prompt(), &ip_prompt()}) {
            for (const text::PrefixMatch & m : table->prefix_matches(chars, start)) {
                longest = std::max(longest, m.end - start);
            }
        }
        prompt_words =
            1 + static_cast<size_t>(std::count(chars.begin() + start, chars.begin() + start + longest, U' '));
    }
    size_t pos = start;
    for (size_t k = 0; k < prompt_words && pos < chars.size(); ++k) {
        pos = graph_utils::skip_blanks(chars, graph_utils::word_end(chars, pos));
    }
    return prompt_words + graph_utils::words_while(chars, pos, MAX_NUMBER_WORDS, is_number_like);
}

std::optional<graph_utils::Tagged> Telephone::tag(std::u32string_view w) const {
    const bool prompted =
        !tel_prompt().prefix_matches(w, 0).empty() || (!w.empty() && w[0] == '+') || w.substr(0, 5) == U"0800 ";
    if ((!prompted && std::none_of(w.begin(), w.end(), is_separator)) || w.find(U',') != std::u32string_view::npos) {
        return std::nullopt;
    }
    const std::vector<Start> states = start_states(w);
    std::optional<Reading> best;
    const Start * best_start = nullptr;
    std::string best_extension;
    for (const Start & s : states) {
        std::vector<Reading> found;
        readings(w, s.pos, !s.text.empty(), found);
        if (!s.text.empty()) {
            // A Portuguese fixed line's area code, three digits and four: «+351 21 123 4567».
            const P after{w, graph_utils::skip_blanks(w, s.pos)};
            for (std::optional<Reading> r : {run(P{w, s.pos}), triples(after), groups(after, 2, false, 3, true)}) {
                if (r) {
                    found.push_back(std::move(*r));
                }
            }
        }
        for (Reading & r : found) {
            const std::optional<std::string> ext = extension(w, r.end);
            if (ext && (!best || r.weight < best->weight)) {
                best = std::move(r);
                best_start = &s;
                best_extension = *ext;
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    graph_utils::Tagged out;
    common::TagWriter t(out.text, "telephone");
    if (best_start->pos != 0) {
        t.field("country_code", best_start->text);
    }
    t.field("number_part", best->text);
    if (!best_extension.empty()) {
        t.field("extension", best_extension);
    }
    t.close();
    out.adjust = best->weight;
    return out;
}

}  // namespace talvex_textnorm::lang::pt::taggers::telephone
