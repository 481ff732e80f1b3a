/*
 * Recognizes digits followed by an ordinal suffix and offers the end after the suffix as a
 * candidate whose tag carries the cardinal name of the digits. ordinal_spans measures the digit
 * run, checks that suffix and digits agree and passes the result to a callback, which candidates
 * turns into lattice entries. In lazy mode candidates leaves the text empty, and materialize
 * builds it later from the recorded end of the digits. The record is found again by start, end and
 * weight, so both methods must use the same values.
 */
#include "ordinal.h"

#include "../../common.h"
#include "../lazy.h"
#include "../tables.h"
#include "cardinal.h"

namespace talvex_textnorm::lang::en::taggers::ordinal {

namespace {

constexpr int64_t WEIGHT = 1100000;

struct Suffix {
    std::u32string_view chars;
    int                 digit;  // 0: every digit but 1, 2 and 3
};

constexpr Suffix SUFFIXES[] = {
    {U"st", 1}, {U"ST", 1}, {U"\u02E2\u1D57", 1}, {U"nd", 2}, {U"ND", 2}, {U"\u207F\u1D48", 2},
    {U"rd", 3}, {U"RD", 3}, {U"\u02B3\u1D48", 3}, {U"th", 0}, {U"TH", 0}, {U"\u1D57\u02B0", 0},
};

// The first character of each entry in SUFFIXES, for a quick refusal; a new suffix with another
// first character must be added here too, or it is never tried.
constexpr std::u32string_view SUFFIX_STARTS = U"NRSTnrst\u02B3\u02E2\u1D57\u207F";

// The last two digits decide: "21" takes "st", while "11" and "112" take "th" because a 1 stands
// before the last digit. A comma in that place ("1,1") fails for every suffix.
bool accepted(const Suffix & suffix, std::u32string_view run) {
    const int c = static_cast<int>(run.back()) - '0';
    const bool small = c >= 1 && c <= 3;
    if (run.size() == 1) {
        return suffix.digit != 0 ? c == suffix.digit : !small;
    }
    const char32_t p = run[run.size() - 2];
    if (suffix.digit != 0) {
        return is_ascii_digit(p) && p != U'1' && c == suffix.digit;
    }
    return p == U'1' || (is_ascii_digit(p) && !small);
}

std::string tag(std::string_view name) {
    std::string text = "ordinal { ";
    common::field(text, "integer", name);
    text.append(" }");
    return text;
}

}  // namespace

void ordinal_spans(std::u32string_view chars, size_t start,
                   const std::function<void(size_t run_end, size_t end, std::string name)> & step) {
    // A longer run has no cardinal reading.
    const size_t run = digit_comma_run(chars, start, MAX_CARDINAL_RUN);
    if (run == start || run - start > MAX_CARDINAL_RUN || run >= chars.size() || !is_ascii_digit(chars[run - 1]) ||
        SUFFIX_STARTS.find(chars[run]) == std::u32string_view::npos) {
        return;
    }
    const std::u32string_view digits = chars.substr(start, run - start);
    for (const Suffix & suffix : SUFFIXES) {
        if (chars.substr(run, suffix.chars.size()) != suffix.chars || !accepted(suffix, digits)) {
            continue;
        }
        if (auto reading = cardinal::graph_with_and_best(slice(chars, start, run))) {
            step(run, run + suffix.chars.size(), std::move(reading->first));
        }
    }
}

void Ordinal::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (!is_ascii_digit(chars[start])) {
        return;
    }
    const bool build = !lazy::LAZY;
    ordinal_spans(chars, start, [&](size_t run_end, size_t end, std::string name) {
        if (!lazy::keep_end(chars, end)) {
            return;
        }
        lazy::record(lazy::ORDINAL, start, end, WEIGHT, 0, OrdR{static_cast<uint32_t>(run_end)});
        out.push_back({build ? tag(name) : std::string(), end, WEIGHT, 0});
    });
}

void Ordinal::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::ORDINAL, start, candidate.end, candidate.weight);
    if (entry && std::holds_alternative<OrdR>(entry->payload)) {
        // Names come back empty while LAZY is set, so the guard must stand before the cardinal is
        // read again.
        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
        const auto reading = cardinal::graph_with_and_best(slice(chars, start, std::get<OrdR>(entry->payload).run_end));
        candidate.text = tag(reading ? reading->first : std::string());
        return;
    }
    lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::ordinal
