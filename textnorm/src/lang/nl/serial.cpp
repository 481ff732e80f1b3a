#include "serial.h"

#include "../common.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::nl::serial {

namespace {

bool is_number_char(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

bool is_separator(char c) {
    return c == '-' || c == '/' || c == '_' || c == ':';
}

// Every partial reading joined with every reading of the next piece; past `bound` readings
// only the ones that can be chosen: each cheaper than every one before it. A dropped reading
// is never chosen: an earlier one costs no more, stays so after any join (a join keeps the
// order of the partial readings), and the first of the cheapest readings is taken. The costs
// are compared before a text is written, so a dropped reading's text is never built.
Readings join(const Readings & partial, const Readings & pieces, std::string_view separator, size_t bound) {
    const size_t joined = partial.size() * pieces.size();
    const bool pruned = joined > bound;
    Readings out;
    out.reserve(pruned ? std::min(joined, bound) : joined);
    for (const Reading & p : partial) {
        for (const Reading & q : pieces) {
            const double cost = q.cost + p.cost;
            if (pruned && !out.empty() && !(cost < out.back().cost)) {
                continue;
            }
            std::string text;
            if (p.text.empty()) {
                text = q.text;
            } else {
                text.reserve(p.text.size() + separator.size() + q.text.size());
                text.append(p.text).append(separator).append(q.text);
            }
            out.push_back({std::move(text), cost});
        }
    }
    return out;
}

std::vector<std::string_view> cut(std::string_view text, bool (*at)(char)) {
    std::vector<std::string_view> pieces;
    size_t from = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        if (at(text[k])) {
            pieces.push_back(text.substr(from, k - from));
            from = k + 1;
        }
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

Readings number_run(std::string_view run, size_t bound) {
    Readings partial = {{"", 0.0}};
    for (const std::string_view piece : cut(run, [](char c) { return c == '.'; })) {
        partial = join(partial, number(piece), " punt ", bound);
    }
    return partial;
}

Readings segment(std::string_view text, size_t bound) {
    if (text.empty()) {
        return {};
    }
    Readings partial = {{"", 0.0}};
    size_t runs = 0;
    // A run of five digits or more beside letters is read digit by digit: AB1234567.
    const bool lettered = std::any_of(text.begin(), text.end(), [](char c) { return common::is_ascii_letter(c); });
    for (size_t k = 0; k < text.size();) {
        const bool letters = common::is_ascii_letter(text[k]);
        if (!letters && !is_number_char(text[k])) {
            return {};
        }
        size_t e = k;
        while (e < text.size() && (letters ? common::is_ascii_letter(text[e]) : is_number_char(text[e]))) {
            ++e;
        }
        if (++runs > 3) {
            return {};
        }
        const std::string_view run = text.substr(k, e - k);
        const bool code = lettered && run.size() >= 5 && common::only_ascii_digits(run);
        partial = join(partial,
                       letters ? Readings{{std::string(run), 0.0}}
                       : code  ? Readings{{digit_words(run), 0.0}}
                               : number_run(run, bound),
                       " ", bound);
        k = e;
    }
    return partial;
}

}  // namespace

Readings number(std::string_view digits) {
    Readings out;
    if (digits.size() <= 12 && common::only_ascii_digits(digits) && (digits[0] != '0' || digits.size() == 1)) {
        out = cardinal::paths::number(digits);
    }
    if (common::only_ascii_digits(digits)) {
        out.push_back({digit_words(digits), 0.1});
    }
    return out;
}

Readings parse(std::string_view text, size_t bound) {
    Readings out;
    if (text.find_first_of("0123456789") != std::string_view::npos) {
        Readings partial = {{"", 0.0}};
        // A lettered code keeps its slash: JD-2025/14 is JD tweeduizend vijfentwintig schuine
        // streep veertien.
        const bool lettered = std::any_of(text.begin(), text.end(), [](char c) { return common::is_ascii_letter(c); });
        size_t from = 0;
        for (const std::string_view piece : cut(text, is_separator)) {
            const bool after_slash = lettered && from > 0 && text[from - 1] == '/';
            partial = join(partial, segment(piece, bound), after_slash ? " schuine streep " : " ", bound);
            from += piece.size() + 1;
        }
        out = std::move(partial);
    }
    if (text.empty() || !common::is_ascii_letter(text[0])) {
        return out;
    }
    const std::string letter(1, text[0]);
    const std::string_view rest = text.substr(1);
    if (rest == "^2" || rest == "\xC2\xB2") {
        out.push_back({letter + " kwadraat", 0.0});
    }
    if (rest == "^3" || rest == "\xC2\xB3") {
        out.push_back({letter + " tot de derde macht", 0.0});
    }
    if (!rest.empty() && rest[0] == '^') {
        for (const Reading & r : number(rest.substr(1))) {
            out.push_back({letter + " tot de macht " + r.text, r.cost});
        }
    }
    return out;
}

namespace simple_weights {

std::optional<double> raw_weight(std::string_view text) {
    if (text.size() > 3 || !common::only_ascii_digits(text) || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    return cardinal::weights::small(digits_value(text));
}

}  // namespace simple_weights
}  // namespace talvex_textnorm::lang::nl::serial
