// Kind 12: serial codes of ASCII letters, digits and separators.

#include "serial.h"

#include "branches.h"
#include "number_names.h"
#include "numeric.h"

#include "../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::pl {

namespace {

// Finds codes such as "FV/2024/123" or "5G" in two passes. serials scans forward from a position
// and proposes weighted candidates, their text still empty, at the ends a code can have;
// materialize_serial later rebuilds the readings of one span and picks the one the candidate's id
// counts to. The id works only because both passes number alike: the special reading first, then
// the ways to cut the code, in the order of the two walk functions. A change to the cuts, their
// limit or their order in one pass has to be made in the other.
constexpr std::string_view SEPARATORS = "-./:_";
constexpr int64_t SPECIAL_WEIGHT = 1500000;
constexpr int64_t SERIAL_WEIGHT = 2000000;
// The longest code read; the scan ends there.
constexpr size_t MAX_CODE_BYTES = 64;

bool is_letter_byte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_digit_byte(char c) {
    return c >= '0' && c <= '9';
}

struct Special {
    std::string_view text;
    std::string_view reading;
};

constexpr std::array<Special, 7> SPECIALS = {{
    {"COVID-19", "COVID dziewiętnaście"},
    {"covid-19", "covid dziewiętnaście"},
    {"5G", "pięć G"},
    {"5g", "pięć g"},
    {"4K", "cztery K"},
    {"4k", "cztery k"},
    {"CO2", "C O dwa"},
}};

// The flight number of our own choice among the special words: LOT's code and three digits.
constexpr std::string_view FLIGHT = "LO281";

// A run of digits as a number, or digit by digit when it has a leading zero or 13 digits.
std::optional<std::string> digit_run(std::string_view run) {
    // A run that cardinal reads does not reach the digit-by-digit fallback; a run neither takes
    // gives nothing, and segment then refuses the whole text.
    if (std::optional<std::string> words = number_names::cardinal(run, false, false)) {
        return words;
    }
    if ((run.size() >= 2 && run[0] == '0') || run.size() >= 13) {
        return numeric::digits(run);
    }
    return std::nullopt;
}

bool letters_only(std::string_view text) {
    for (char c : text) {
        if (!is_letter_byte(c)) {
            return false;
        }
    }
    return !text.empty();
}

}  // namespace

namespace serial {

// The scan's test in place of segment, building no words. It has to accept exactly the texts
// segment reads: one more or fewer shifts the ids of the readings after it, and materialize_serial
// picks the wrong one.
bool segment_accepts(std::string_view text) {
    size_t i = 0;
    int runs = 0;
    bool letters = false;
    while (i < text.size()) {
        // Checked only while text remains, so "A1B" with three runs passes and "A1B2" fails at the
        // "2".
        if (runs == 3) {
            return false;
        }
        const char c = text[i];
        if (runs == 0 ? !(is_letter_byte(c) || is_digit_byte(c)) : (letters ? !is_digit_byte(c) : !is_letter_byte(c))) {
            return false;
        }
        letters = is_letter_byte(c);
        if (letters) {
            while (i < text.size() && is_letter_byte(text[i])) {
                ++i;
            }
        } else {
            // A dot belongs to the number only with a digit right after it: "1.2" is one run,
            // while "1." stops before its dot, which then fails as the start of the next run.
            while (i < text.size() &&
                   (is_digit_byte(text[i]) || (text[i] == '.' && i + 1 < text.size() && is_digit_byte(text[i + 1])))) {
                ++i;
            }
        }
        ++runs;
    }
    return runs > 0;
}

// Splits the text into runs of letters, digits and dots, then folds numbers joined by single dots
// into one item: "A2.5B" has five runs but three items, "A", "dwa kropka pięć" and "B".
std::optional<std::string> segment(std::string_view text) {
    std::vector<std::string_view> runs;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const size_t start = i;
        if (is_letter_byte(c)) {
            while (i < text.size() && is_letter_byte(text[i])) {
                ++i;
            }
        } else if (is_digit_byte(c)) {
            while (i < text.size() && is_digit_byte(text[i])) {
                ++i;
            }
        } else if (c == '.') {
            // Neighbouring dots make one run, so ".." does not equal the "." that joins two
            // numbers.
            while (i < text.size() && text[i] == '.') {
                ++i;
            }
        } else {
            return std::nullopt;
        }
        runs.push_back(text.substr(start, i - start));
    }
    std::vector<std::string> items;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string_view run = runs[r];
        if (is_letter_byte(run[0])) {
            items.emplace_back(run);
            continue;
        }
        // The loop below consumes the dots between two numbers, so a run of dots met here leads,
        // trails, is doubled or touches a letter.
        if (run[0] == '.') {
            return std::nullopt;
        }
        std::optional<std::string> item = digit_run(run);
        if (!item) {
            return std::nullopt;
        }
        while (r + 2 < runs.size() && runs[r + 1] == "." && is_digit_byte(runs[r + 2][0])) {
            const std::optional<std::string> next = digit_run(runs[r + 2]);
            if (!next) {
                return std::nullopt;
            }
            *item += " kropka " + *next;
            r += 2;
        }
        items.push_back(std::move(*item));
    }
    // The same limit as the three runs of segment_accepts, counted after the folding.
    if (items.empty() || items.size() > 3) {
        return std::nullopt;
    }
    std::string out;
    for (const std::string & item : items) {
        out += (out.empty() ? "" : " ") + item;
    }
    return out;
}

namespace recognize {

// Goes depth first: the text whole, then each cut from the left with the rest cut the same way.
// "1.2.3" gives 1.2.3 at 0, 1|2.3 at 0.1, 1|2|3 at 0.2 and 1.2|3 at 0.1. The recursion shares one
// `left`, so the limit holds for the whole code and not for each branch.
void walk(std::string_view text, double penalty, const std::function<void(double)> & sink, size_t & left) {
    if (left > 0 && segment_accepts(text)) {
        --left;
        sink(penalty);
    }
    for (size_t i = 0; left > 0 && i < text.size(); ++i) {
        // An empty piece is not accepted, so a code with a separator at its start, at its end or
        // next to another yields nothing. Only a cut at a dot costs extra, the dot being the one
        // separator a segment can also hold.
        if (SEPARATORS.find(text[i]) != std::string_view::npos && segment_accepts(text.substr(0, i))) {
            walk(text.substr(i + 1), penalty + (text[i] == '.' ? 0.1 : 0.0), sink, left);
        }
    }
}

}  // namespace recognize

namespace serial {

// Whether the slashes of the code whose rest from a slash on is `text`, after the parts `prefix`, are said.
bool said_slashes(std::string_view text, const std::vector<std::string> & prefix) {
    // The prefix test serves the later slashes: at "2024/123" within "FV/2024/123" one slash and
    // no letter remain, yet the slash is said because "FV" is already in `prefix`.
    return !prefix.empty() || std::count(text.begin(), text.end(), '/') >= 2 ||
           std::any_of(text.begin(), text.end(), [](char c) { return is_letter_byte(c); });
}

// Takes from `left` at the same points as recognize::walk, so both stop after the same way when a
// code has more than MAX_CUTS.
void walk(std::string_view text, std::vector<std::string> & prefix, std::vector<std::string> & out, size_t & left) {
    if (const std::optional<std::string> reading = left > 0 ? segment(text) : std::nullopt) {
        --left;
        std::string joined;
        for (const std::string & part : prefix) {
            joined += part + " ";
        }
        out.push_back(joined + *reading);
    }
    for (size_t i = 0; left > 0 && i < text.size(); ++i) {
        if (SEPARATORS.find(text[i]) == std::string_view::npos) {
            continue;
        }
        if (const std::optional<std::string> reading = segment(text.substr(0, i))) {
            // «FV/2024/123» FV łamane przez dwa tysiące dwadzieścia cztery łamane przez sto dwadzieścia trzy:
            // the slashes of a code with letters or of three parts are said ("6/49" stays two numbers).
            prefix.push_back(*reading + (text[i] == '/' && said_slashes(text, prefix) ? " łamane przez" : ""));
            walk(text.substr(i + 1), prefix, out, left);
            // All levels share one `prefix`; without this the next cut would begin with the part
            // of this one.
            prefix.pop_back();
        }
    }
}

}  // namespace serial

// "UTC+2", "GMT-5": a time zone, the sign of its offset read.
bool time_zone_sign(std::string_view code, char c) {
    // `code` is compared whole, so the scan lets a plus in only directly after a buffer of exactly
    // these three letters.
    return (c == '+' || c == '-') && (code == "UTC" || code == "GMT");
}

// Tries the forms in turn, and one whose numbers have no words falls through to the next. serials
// asks only whether there is a reading and materialize_serial asks again for its words, so the
// result must depend on `text` alone.
std::optional<std::string> special(std::string_view text) {
    if (text.size() > 4 && time_zone_sign(text.substr(0, 3), text[3])) {
        if (const std::optional<std::string> hours = number_names::cardinal(text.substr(4), false, false)) {
            return std::string(text.substr(0, 3)) + (text[3] == '+' ? " plus " : " minus ") + *hours;
        }
    }
    for (const Special & s : SPECIALS) {
        if (text == s.text) {
            return std::string(s.reading);
        }
    }
    if (text == FLIGHT) {
        return std::string(FLIGHT.substr(0, 2)) + " " + *numeric::digits(FLIGHT.substr(2));
    }
    // Players against players: "5v5" pięć na pięć.
    if (const auto sides = common::versus(text)) {
        const std::optional<std::string> left = number_names::cardinal(sides->first, false, false);
        const std::optional<std::string> right = number_names::cardinal(sides->second, false, false);
        if (left && right) {
            return *left + " na " + *right;
        }
    }
    // A season and an episode: "S01E05" sezon pierwszy, odcinek piąty.
    const size_t e = text.find_first_of("Ee", 1);
    // With `e` at most 3 the season has no more than two digits; the episode has no more than
    // three.
    if (text.size() >= 4 && (text[0] == 'S' || text[0] == 's') && e != std::string_view::npos && e <= 3 &&
        text.size() - e - 1 <= 3 && common::all_ascii_digits(text.substr(1, e - 1)) &&
        common::all_ascii_digits(text.substr(e + 1))) {
        const std::string_view season = text.substr(1, e - 1), episode = text.substr(e + 1);
        const std::optional<std::string> a = number_names::ordinal(season, false, false);
        const std::optional<std::string> b = a ? number_names::ordinal(episode, false, false) : std::nullopt;
        // A number that is empty or all zeros names no season or episode: "S00E05" has no reading
        // here.
        if (b && season.find_first_not_of('0') != std::string_view::npos &&
            episode.find_first_not_of('0') != std::string_view::npos) {
            return "sezon " + *a + ", odcinek " + *b;
        }
    }
    return std::nullopt;
}

}  // namespace serial

namespace branches {

void serials(const Call & call) {
    std::string & b = call.buffer;
    for (size_t i = call.pos; i < call.chars.size(); ++i) {
        const char32_t c = call.chars[i];
        // The range test comes first because the cast to char drops the high bits: U+0141 'Ł'
        // would become 0x41 and pass as 'A'.
        if (c >= 0x80 || !(is_letter_byte(static_cast<char>(c)) || is_digit_byte(static_cast<char>(c)) ||
                           SEPARATORS.find(static_cast<char>(c)) != std::string_view::npos ||
                           serial::time_zone_sign(b, static_cast<char>(c)))) {
            return;
        }
        if (b.size() == MAX_CODE_BYTES) {
            return;
        }
        call.take(i);
        const size_t e = i + 1;
        if (!call.boundary(e) || call.skipped(e)) {
            continue;
        }
        if (letters_only(b)) {
            call.propose_empty(e, SERIAL_WEIGHT);
            continue;
        }
        // Ids restart at 0 for each end: "GMT-5" has 0 for the special "GMT minus pięć" and 1 for
        // the cut "GMT pięć".
        int32_t counter = 0;
        if (serial::special(b)) {
            call.out.push_back({std::string(), e, SPECIAL_WEIGHT, counter++});
        }
        size_t left = serial::MAX_CUTS;
        serial::recognize::walk(
            b, 0.0,
            [&](double penalty) {
                call.out.push_back({std::string(), e, candidate_weight(SERIAL_WEIGHT, penalty), counter++});
            },
            left);
    }
}

void materialize_serial(std::u32string_view chars, size_t start, lattice::Candidate & candidate) {
    if (!candidate.text.empty()) {
        return;
    }
    std::string span;
    for (char32_t c : chars.substr(start, candidate.end - start)) {
        // The scan took only ASCII, so each character is one byte.
        span.push_back(static_cast<char>(c));
    }
    // A word of letters has one candidate, proposed without the counter, so it is settled before
    // the id is used as an index.
    if (letters_only(span)) {
        candidate.text = name_tag(span);
        return;
    }
    std::vector<std::string> readings;
    if (std::optional<std::string> reading = serial::special(span)) {
        readings.push_back(std::move(*reading));
    }
    std::vector<std::string> prefix;
    size_t left = serial::MAX_CUTS;
    serial::serial::walk(span, prefix, readings, left);
    // An id outside the rebuilt list leaves the text empty.
    if (candidate.id >= 0 && static_cast<size_t>(candidate.id) < readings.size()) {
        candidate.text = name_tag(readings[static_cast<size_t>(candidate.id)]);
    }
}

}  // namespace branches

}  // namespace talvex_textnorm::lang::pl
