/*
 * Reads a telephone span by peeling off optional parts from the left and right, then splitting
 * what is left into digit groups; a reading comes out for each combination that fits. Control
 * passes from walk through visit_country, visit_areas, visit_extensions and visit_body to
 * body_walk, with a Choice carrying the remaining text, the cost and the words so far. visit and
 * readings run the same walk, one without building words, so the nth candidate in the sink stands
 * for the nth reading. No branch may therefore emit more, less or in another order depending on
 * `build`.
 */
#include "telephone.h"

#include "../common.h"
#include "graph_utils.h"

#include <optional>

namespace talvex_textnorm::lang::tr::telephone {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// No key is the start of another, so at most one row matches a text. The words keep a trailing
// blank because the digits are appended to them directly.
constexpr Pair LEADS[] = {{"tel. ", "telefon "}, {"tel.: ", "telefon "},    {"tel: ", "telefon "},
                          {"tfn. ", "telefon "}, {"telefon: ", "telefon "}, {"telefon ", "telefon "},
                          {"GSM: ", "g s m "},   {"gsm: ", "g s m "}};

constexpr Pair EXTENSIONS[] = {{" ankn. ", "anknytning"}, {" ankn ", "anknytning"}, {" dahili: ", "dahili"},
                               {" dahili ", "dahili"},    {" ext. ", "dahili"},     {" ext ", "dahili"}};

// Several of these can match at the same place: " - " is also met by " " and " -". Those shorter
// matches leave a blank or a dash where body_walk wants a digit, so they end without a reading and
// no body is emitted twice.
constexpr std::string_view SEPARATORS[] = {" ", "-", "  ", " -", "- ", "--", "   ", " --", " - "};

constexpr size_t MAX_GROUPS = 6;

// NUMBER is one cardinal, ZERO_NUMBER is "sıfır" and the cardinal of the rest, PAIRS is two groups
// of two, and DIGITS is digit by digit.
enum ChunkForm { NUMBER, ZERO_NUMBER, PAIRS, DIGITS };

// Calls `emit(form, cost)` for each reading of a group, in order. Four digits not led by a
// zero read as two pairs, never as thousands: "4567" kırk beş altmış yedi.
template <class Emit>
void chunk_forms(std::string_view group, Emit && emit) {
    // body_walk hands over checked digits, but visit_areas passes whatever stood between the
    // brackets, so empty, long and non-digit text has to be refused here.
    if (group.empty() || group.size() > 4 || !common::all_ascii_digits(group)) {
        return;
    }
    if (group.size() == 4 && group[0] != '0') {
        emit(PAIRS, 0);
    } else if (graph_utils::is_positive(group)) {
        emit(NUMBER, 0);
    }
    if (group.size() >= 2 && group[0] == '0' && graph_utils::is_positive(group.substr(1))) {
        emit(ZERO_NUMBER, 0);
    }
    // A single digit has no such form, as it would repeat its cardinal. "212" gets two readings:
    // iki yüz on iki at cost 0 and iki bir iki at DIGITS_COST.
    if (group.size() >= 2) {
        emit(DIGITS, DIGITS_COST);
    }
}

// The results are dereferenced unchecked, so `form` must be one that chunk_forms emitted for this
// same group.
std::string chunk_text(std::string_view group, ChunkForm form) {
    switch (form) {
        case NUMBER:
            return *graph_utils::cardinal(group);
        case ZERO_NUMBER:
            return "sıfır " + *graph_utils::cardinal(group.substr(1));
        case PAIRS:
            // A second pair with a leading zero keeps that zero: "4507" is kırk beş sıfır yedi.
            // The first pair cannot have one, since chunk_forms gives PAIRS only to groups that do
            // not start with '0'.
            return chunk_text(group.substr(0, 2), NUMBER) + " " +
                   chunk_text(group.substr(2), group[2] == '0' ? DIGITS : NUMBER);
        default:
            return *graph_utils::digit_sequence(group);
    }
}

// The groups of a body from byte `at`; `text` (null when only counting) holds the words so
// far. Calls `emit(cost, text)` for every closed reading.
template <class Emit>
void body_walk(std::string_view body, size_t at, size_t groups, int64_t cost, std::string * text, Emit && emit) {
    // Lengths 1 to 4 are all tried, but a group counts only when a separator or the end follows
    // it. In "555 12 34" the tries "5" and "55" lead nowhere; the three full groups have two forms
    // each, which makes 2 x 2 x 2 = 8 readings.
    for (size_t j = 1; j <= 4 && at + j <= body.size(); ++j) {
        if (!common::all_ascii_digits(body.substr(at, j))) {
            break;
        }
        const std::string_view group = body.substr(at, j);
        const size_t after = at + j;
        const size_t taken = groups + 1;
        chunk_forms(group, [&](ChunkForm form, int64_t group_cost) {
            // One buffer serves all branches of the recursion. Each form cuts it back to this mark
            // when it is done, so a receiver of `emit` must copy the words and not keep the
            // pointer.
            const size_t mark = text != nullptr ? text->size() : 0;
            if (text != nullptr) {
                if (groups > 0) {
                    text->push_back(' ');
                }
                text->append(chunk_text(group, form));
            }
            const int64_t total = cost + group_cost;
            if (after == body.size()) {
                // A lone group is no telephone body; walk reads short numbers after a lead word
                // itself.
                if (taken >= 2) {
                    emit(total, text);
                }
            } else {
                for (const std::string_view separator : SEPARATORS) {
                    if (!common::starts_with(body.substr(after), separator)) {
                        continue;
                    }
                    const size_t next = after + separator.size();
                    if (next == body.size()) {
                        if (taken >= 2) {
                            emit(total, text);
                        }
                    } else if (taken < MAX_GROUPS) {
                        body_walk(body, next, taken, total, text, emit);
                    }
                }
            }
            if (text != nullptr) {
                text->resize(mark);
            }
        });
    }
}

// The choices of a span around its body: lead word, country code, area code, extension.
// `prefix` is null when only counting. Calls `emit(cost, text)` per reading.
struct Choice {
    std::string_view rest;
    // Set once something marks the text as a telephone number: a lead word, a country or area
    // code, or the national shape.
    bool taken = false;
    int64_t cost = 0;
    // Ends in a blank when not empty; stays empty when only counting.
    std::string prefix;
};

template <class Emit>
void visit_body(std::string_view body_text, const Choice & c, std::string_view suffix, bool build, Emit && emit) {
    // A fresh copy for each body, which body_walk extends and cuts back. The suffix goes onto a
    // copy of the words, so it does not leak into the next reading.
    std::string words = c.prefix;
    body_walk(body_text, 0, 0, c.cost, build ? &words : nullptr, [&](int64_t cost, std::string * text) {
        emit(cost, text != nullptr ? *text + std::string(suffix) : std::string());
    });
}

template <class Emit>
void visit_extensions(const Choice & c, bool build, Emit && emit) {
    // Bare groups such as "555 12 34" yield nothing here, while an extension below is licence
    // enough by itself.
    if (c.taken) {
        visit_body(c.rest, c, "", build, emit);
    }
    for (const auto & [marker, word] : EXTENSIONS) {
        const size_t at = c.rest.find(marker);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view extension = c.rest.substr(at + marker.size());
        if (extension.empty() || extension.size() > 4 || !graph_utils::is_positive(extension)) {
            continue;
        }
        const std::string suffix =
            build ? " " + std::string(word) + " " + *graph_utils::cardinal(extension) : std::string();
        visit_body(c.rest.substr(0, at), c, suffix, build, emit);
    }
}

template <class Emit>
void visit_areas(const Choice & c, bool build, Emit && emit) {
    // The reading without an area code comes first. For text that starts with "(" it emits
    // nothing, because body_walk finds no digit there.
    visit_extensions(c, build, emit);
    if (!common::starts_with(c.rest, "(")) {
        return;
    }
    const size_t close = c.rest.find(')');
    if (close == std::string_view::npos) {
        return;
    }
    const std::string_view area = c.rest.substr(1, close - 1);
    chunk_forms(area, [&](ChunkForm form, int64_t cost) {
        Choice next{graph_utils::drop_leading(c.rest.substr(close + 1)), true, c.cost + cost, c.prefix};
        if (build) {
            next.prefix += chunk_text(area, form) + " ";
        }
        visit_extensions(next, build, emit);
    });
}

template <class Emit>
void visit_country(const Choice & c, bool build, Emit && emit) {
    visit_areas(c, build, emit);
    if (!common::starts_with(c.rest, "+")) {
        return;
    }
    // The code's length is not marked, so 1, 2 and 3 digits are tried and each split that passes
    // the test is followed up on its own.
    for (size_t i = 1; i <= 3 && 1 + i <= c.rest.size(); ++i) {
        const std::string_view code = c.rest.substr(1, i);
        const std::string_view rest = graph_utils::drop_leading(c.rest.substr(1 + i));
        // No number goes on with the trunk zero after its country code: "+90 212" is artı doksan.
        if (!graph_utils::is_positive(code) || common::starts_with(rest, "0")) {
            continue;
        }
        Choice next{rest, true, c.cost, c.prefix};
        if (build) {
            next.prefix += "artı " + *graph_utils::cardinal(code) + " ";
        }
        visit_areas(next, build, emit);
    }
}

template <class Emit>
void walk(std::string_view text, bool build, Emit && emit) {
    for (const auto & [key, word] : LEADS) {
        // The min keeps substr from throwing when the text is shorter than the key.
        const std::string_view digits = text.substr(std::min(key.size(), text.size()));
        // "tel: 112" is telefon bir bir iki. It needs this case of its own because a body has at
        // least two groups.
        if (common::starts_with(text, key) && digits.size() == 3 && common::all_ascii_digits(digits)) {
            emit(0, build ? std::string(word) + *graph_utils::digit_sequence(digits) : std::string());
        }
    }
    // A national number is one without a lead word too.
    visit_country(Choice{text, national(text), 0, {}}, build, emit);
    for (const auto & [key, word] : LEADS) {
        if (common::starts_with(text, key)) {
            visit_country(Choice{text.substr(key.size()), true, 0, build ? std::string(word) : std::string()}, build,
                          emit);
        }
    }
}

}  // namespace

void visit(std::string_view text, Sink & sink) {
    walk(text, false, [&](int64_t cost, const std::string &) { sink.add(WEIGHT + cost); });
}

std::vector<Reading> readings(std::string_view text) {
    std::vector<Reading> out;
    walk(text, true, [&](int64_t cost, std::string words) { out.push_back({std::move(words), cost}); });
    return out;
}

bool national(std::string_view text) {
    // The trunk zero may stand apart: "0 532 123 45 67".
    for (const std::string_view shape : {std::string_view("0ddd ddd dd dd"), std::string_view("0 ddd ddd dd dd")}) {
        // The length is compared first, so the loop below cannot index past the end of `text`.
        bool fits = text.size() == shape.size();
        for (size_t i = 0; fits && i < shape.size(); ++i) {
            fits = shape[i] == 'd' ? common::is_ascii_digit(text[i]) : text[i] == shape[i];
        }
        if (fits) {
            return true;
        }
    }
    return false;
}

std::vector<Reading> chunk(std::string_view group) {
    std::vector<Reading> out;
    chunk_forms(group, [&](ChunkForm form, int64_t cost) { out.push_back({chunk_text(group, form), cost}); });
    return out;
}

// Starts at the body itself, without the licence that visit_extensions asks for.
std::vector<Reading> body(std::string_view text) {
    std::vector<Reading> out;
    std::string words;
    body_walk(text, 0, 0, 0, &words, [&](int64_t cost, std::string * t) { out.push_back({*t, cost}); });
    return out;
}

}  // namespace talvex_textnorm::lang::tr::telephone
