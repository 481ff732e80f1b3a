#include "mod.h"

#include "taggers/cardinal.h"
#include "taggers/date.h"
#include "taggers/decimal.h"
#include "taggers/electronic.h"
#include "taggers/fraction.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/ordinal.h"
#include "taggers/punctuation.h"
#include "taggers/telephone.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"
#include "verbalizers/mod.h"

#include "../../fatal.h"
#include "../../permute.h"
#include "../../text.h"
#include "../common.h"
#include "number.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace talvex_textnorm::lang::ko {

const std::array<Branch, BRANCH_COUNT> BRANCHES = {{
    {BranchKind::Callback, taggers::cardinal::tag, nullptr, "", 1100000, 1 << CARDINAL, 2},
    {BranchKind::Callback, taggers::date::tag, nullptr, "date", 1100000, 1 << DATE, 0},
    {BranchKind::Callback, taggers::time::tag, nullptr, "time", 1100000, 1 << TIME, 0},
    {BranchKind::List, nullptr, taggers::fraction::tag, "fraction", 1000000, 1 << FRACTION, 1},
    {BranchKind::List, nullptr, taggers::ordinal::tag, "ordinal", 1100000, 1 << ORDINAL, 0},
    {BranchKind::List, nullptr, taggers::decimal::tag, "decimal", 1050000, 1 << DECIMAL, 1},
    {BranchKind::Word, nullptr, nullptr, "", 100000000, 1 << WORD, 0},
    {BranchKind::Callback, taggers::money::tag, nullptr, "money", 1100000, 1 << MONEY, 3},
    {BranchKind::List, nullptr, taggers::measure::tag, "measure", 1100000, 1 << MEASURE, 1},
    {BranchKind::Callback, taggers::punctuation::tag, nullptr, "", 1000000, 1 << PUNCTUATION, 0},
    {BranchKind::List, nullptr, taggers::whitelist::tag, "", 1100000, 1 << WHITELIST, 0},
    {BranchKind::List, nullptr, taggers::telephone::tag, "telephone", 1100000, 1 << TELEPHONE, 0},
    {BranchKind::List, nullptr, taggers::electronic::tag, "electronic", 1110000, 1 << ELECTRONIC, 0},
}};

namespace {

// The text with a blank between a decimal and the "EV" glued to it ("+0.7EV" as "+0.7 EV").
std::optional<std::u32string> exposure_values_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"EV"); at != std::u32string_view::npos; at = chars.find(U"EV", at + 2)) {
        if (at > 0 && common::is_ascii_digit(chars[at - 1]) &&
            !common::is_ascii_letter(common::char_at(chars, at + 2))) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, at - copied)).push_back(' ');
            copied = at;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

constexpr int64_t PENALTY = 1000000000;

// A particle written onto a token takes the form its spoken last syllable wants ("$1.5bn을"
// 십오억 달러를, "3km이" 삼 킬로미터가): `out` from `at` holds the particle alone.
void agree_particle(std::string & out, size_t at) {
    static constexpr std::string_view FORMS[][2] = {
        {"을", "를"}, {"이", "가"}, {"은", "는"}, {"과", "와"}, {"으로", "로"},
    };
    if (at == 0) {
        return;
    }
    size_t b = at - 1;
    while (b > 0 && (static_cast<unsigned char>(out[b]) & 0xC0) == 0x80) {
        --b;
    }
    const std::u32string last = text::decode_utf8(std::string_view(out).substr(b, at - b));
    if (last.size() != 1 || last[0] < 0xAC00 || last[0] > 0xD7A3) {
        return;
    }
    const unsigned final_consonant = (last[0] - 0xAC00) % 28;
    const std::string_view particle = std::string_view(out).substr(at);
    for (const auto & pair : FORMS) {
        if (particle != pair[0] && particle != pair[1]) {
            continue;
        }
        const bool closed = pair[0] == "으로" ? final_consonant != 0 && final_consonant != 8 : final_consonant != 0;
        out.replace(at, std::string::npos, pair[closed ? 0 : 1]);
        return;
    }
}

// The length past which a word running to the end of the text leaves out the ends that
// cannot be chosen (shorter ones report every end, at little cost).
constexpr size_t LONG_WORD_CHARS = 32;

int32_t saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

using Producer = FnRef<void(std::string &)>;

// The most syllables of a run of particles written onto a token.
constexpr size_t PARTICLE_SYLLABLES = 8;

// Runs one branch at start; `visit` gets (end, weight, id, producer of the full tag text)
// for every span past start, in the tagger's order.
template <class Visit>
void each(const Branch & branch, Chars chars, size_t start, size_t member, Visit && visit) {
    const int64_t weight = static_cast<int64_t>(branch.weight);
    switch (branch.kind) {
        case BranchKind::Callback:
            if (branch.callback == nullptr) {
                return;
            }
            branch.callback(chars, start, [&](size_t end, int64_t w, bool penalized, TagWriter writer) {
                if (end <= start) {
                    return;
                }
                visit(end, weight + w, identifier(chars, start, end, member, penalized), [&](std::string & out) {
                    if (!branch.name.empty()) {
                        out.append(branch.name).append(" { ");
                    }
                    writer(out);
                    if (!branch.name.empty()) {
                        out.append(" }");
                    }
                });
            });
            return;
        case BranchKind::List:
            if (branch.list == nullptr) {
                return;
            }
            for (const TaggedSpan & span : branch.list(chars, start)) {
                if (span.end <= start) {
                    continue;
                }
                visit(span.end, weight + span.weight, identifier(chars, start, span.end, member, false),
                      [&](std::string & out) {
                          if (branch.name.empty()) {
                              out.append(span.text);
                          } else {
                              out.append(branch.name).append(" { ").append(span.text).append(" }");
                          }
                      });
            }
            return;
        case BranchKind::Word: {
            size_t stop = start;
            // A run of stars is a word of its own, as a rating reads it ("★★★★☆,"); so is a
            // vulgar fraction ("½마리").
            const bool stars = chars[start] == U'★';
            const auto vulgar = [](char32_t c) { return text::among(U"½¼¾⅓⅔", c); };
            // A tilde between a word and a number is a range's, not the word's ("4,500만~5,500만");
            // so is one that opens a range after a number or a counter, a word of its own before
            // marks ("1,299원~,"), and so are the arrow of a route ("서울→부산"), a tilde between
            // words ("서울~부산") and the slash of a pair of currencies ("원/달러").
            const bool open_range = taggers::punctuation::open_range_at(chars, start);
            const auto range_tilde = [&](size_t k) {
                return k > start &&
                       (open_range || taggers::punctuation::open_range_at(chars, k) ||
                        (chars[k] == '~' && is_hangul_syllable(chars[k - 1]) && is_ascii_digit(char_at(chars, k + 1))));
            };
            while (stop < chars.size() && !text::is_lattice_space(chars[stop]) && !is_ascii_digit(chars[stop]) &&
                   (!stars || chars[stop] == U'★' || chars[stop] == U'☆') && !range_tilde(stop) &&
                   !common::route_arrow(chars, stop, is_hangul_syllable) &&
                   !taggers::punctuation::word_tilde_at(chars, stop) &&
                   !taggers::punctuation::currency_pair_slash_at(chars, stop) &&
                   !(stop > start && (vulgar(chars[stop]) || vulgar(chars[start])))) {
                ++stop;
            }
            bool dotted = false;
            for (size_t i = start; i + 1 < stop; ++i) {
                const char32_t n = chars[i + 1];
                dotted = dotted || (chars[i] == '.' && is_ascii_alnum(n));
            }
            // A word that runs to the end of the text is cheaper than one that ends before it
            // together with anything after that end: every candidate costs more than nothing
            // but the web addresses at "f", "h" or "w", and the word also ends before each of
            // those. So such a run, when long, is reported only at those ends and its own.
            const bool to_text_end = stop == chars.size() && stop - start > LONG_WORD_CHARS;
            size_t marks_end = start;
            while (marks_end < stop && marks_only(chars, marks_end, marks_end + 1)) {
                ++marks_end;
            }
            // A whitelist word before marks ends the word there ("A+++,", "x³,").
            size_t tail = stop;
            while (tail > marks_end && marks_only(chars, tail - 1, tail)) {
                --tail;
            }
            size_t last = stop;
            // A term squared, alone or of a formula glued around its equals sign, ends the word
            // before a particle or a mark ("x²이다", "E=mc²는", "E=mc²,").
            const bool formula = common::is_ascii_letter(chars[start]) && char_at(chars, start + 1) == '=';
            const size_t from = formula ? start + 2 : start;
            const size_t term = common::squared_term_end(chars, from);
            const char32_t after = char_at(chars, term + 1);
            if (term > from && term + 1 < stop &&
                ((after >= 0xAC00 && after <= 0xD7A3) || marks_only(chars, term + 1, term + 2))) {
                last = term + 1;
            }
            if (tail < stop && tail > start) {
                for (const TaggedSpan & span : taggers::whitelist::tag(chars, start)) {
                    if (span.end >= tail && span.end < last) {
                        last = span.end;
                    }
                }
            }
            // A few syllables of particles alone, written onto the token before them ("3으로",
            // "5km를", "12,900원입니다").
            size_t syllables_end = start;
            while (syllables_end < stop && syllables_end - start <= PARTICLE_SYLLABLES &&
                   is_hangul_syllable(chars[syllables_end])) {
                ++syllables_end;
            }
            // So is 억, 조, 천 or 백 written onto digits, with what follows it ("12억 원" 십이억 원).
            const bool magnitude =
                start > 0 && is_ascii_digit(chars[start - 1]) && text::among(U"억조천백", chars[start]);
            const bool particles =
                magnitude || (syllables_end > start && syllables_end - start <= PARTICLE_SYLLABLES &&
                              written_onto(chars, start) && taggers::cardinal::particles_end(chars, start));
            for (size_t e = start + 1; e <= last; ++e) {
                const char32_t c = char_at(chars, e);
                if (e < stop && !dotted && c >= 0xAC00 && c <= 0xD7A3 && !taggers::word::hangul_start(c)) {
                    continue;
                }
                if (e < stop && to_text_end && c != 'f' && c != 'h' && c != 'w') {
                    continue;
                }
                // Marks alone cost a little less than a word, so that they part from the
                // unit or counter before them ("3개," is 세개, and "5kg." 오 킬로그램.).
                const int64_t cost = e <= marks_end ? weight - 1 : weight;
                visit(e, cost, identifier(chars, start, e, member, false), [&](std::string & out) {
                    out += "name: \"";
                    out += particles ? WRITTEN_ONTO : "";
                    out += text::encode_utf8(chars.substr(start, e - start));
                    out += '"';
                });
            }
            return;
        }
    }
}

}  // namespace

bool marks_only(Chars chars, size_t start, size_t end) {
    for (size_t i = start; i < end; ++i) {
        const char32_t c = chars[i];
        if (!text::among(U",.!?;:…。、\"')]”’」』", c)) {
            return false;
        }
    }
    return true;
}

bool written_onto(Chars chars, size_t start) {
    return start > 0 && !text::is_lattice_space(chars[start - 1]) && !marks_only(chars, start - 1, start);
}

int32_t identifier(Chars chars, size_t start, size_t end, size_t member, bool penalized) {
    int32_t id = saturate(int64_t{static_cast<int32_t>(end)} * 10000);
    const uint8_t id_class = BRANCHES.at(member).id_class;
    const char32_t c = chars[start];
    if (id_class == 1 || id_class == 2) {
        if (c == '+' || is_minus_sign(c)) {
            id = saturate(int64_t{id} + PENALTY);
        }
        if (id_class == 2 && penalized && start > 0 && c == '2' && is_ascii_digit(chars[start - 1]) &&
            is_ascii_digit(char_at(chars, start + 1))) {
            id = saturate(int64_t{id} + PENALTY);
        }
    } else if (id_class == 3) {
        id = static_cast<int32_t>(static_cast<uint32_t>(id) - static_cast<uint32_t>(start) * 20000u);
        if (penalized) {
            id = saturate(int64_t{id} + PENALTY);
        }
    }
    return saturate(int64_t{id} + static_cast<int64_t>(member) * 1000);
}

namespace {

constexpr size_t NO_SLOT = static_cast<size_t>(-1);

// The index in `out` of each end's candidate, by end: kept for the thread and emptied again
// after each start, so that no map is built at every start.
thread_local std::vector<size_t> SLOT_AT_END;

}  // namespace

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    // One candidate per end, looked up by end, so that a branch reporting every end of a long
    // run merges in constant time per end.
    std::vector<size_t> & at_end = SLOT_AT_END;
    const size_t first = out.size();
    const uint16_t mask = mask_at(chars, start);
    for (size_t member = 0; member < BRANCH_COUNT; ++member) {
        if ((mask & (1u << member)) == 0) {
            continue;
        }
        each(BRANCHES[member], chars, start, member, [&](size_t end, int64_t weight, int32_t id, Producer) {
            if (end >= at_end.size()) {
                at_end.resize(std::max(end + 1, chars.size() + 1), NO_SLOT);
            }
            if (at_end[end] == NO_SLOT) {
                at_end[end] = out.size();
                out.push_back({std::string(), end, weight, id});
                return;
            }
            lattice::Candidate & c = out[at_end[end]];
            if (weight < c.weight || (weight == c.weight && id < c.id)) {
                c.weight = weight;
                c.id = id;
            }
        });
    }
    for (size_t k = first; k < out.size(); ++k) {
        at_end[out[k].end] = NO_SLOT;
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const uint16_t mask = mask_at(chars, start);
    std::string text;
    bool found = false;
    for (size_t member = 0; member < BRANCH_COUNT && !found; ++member) {
        if ((mask & (1u << member)) == 0) {
            continue;
        }
        if (identifier(chars, start, candidate.end, member, false) != candidate.id &&
            identifier(chars, start, candidate.end, member, true) != candidate.id) {
            continue;
        }
        each(BRANCHES[member], chars, start, member, [&](size_t end, int64_t weight, int32_t id, Producer produce) {
            if (!found && end == candidate.end && weight == candidate.weight && id == candidate.id) {
                produce(text);
                found = true;
            }
        });
    }
    if (!found) {
        fatal("materialize: the candidate was pushed at this start");
    }
    candidate.text = std::move(text);
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;

std::optional<std::string> number_words(std::string_view digits) {
    if (digits == "0") {
        return std::string(number::SINO_DIGITS[0]);
    }
    if (digits.size() > 17 || digits[0] == '0') {
        return std::nullopt;
    }
    std::string out;
    number::component(digits, out);
    return out;
}

// A side of "a ≠ b" that is a letter stays as written.
std::optional<std::string> letter_words(std::string_view letter) {
    return std::string(letter);
}

// Whether a side ends in a consonant as it is said: a syllable with a final, or a letter
// whose name has one (l 엘, m 엠, n 엔, r 알).
bool said_closed(std::string_view side) {
    return closed_syllable(side) ||
           (side.size() == 1 && std::string_view("lmnrLMNR").find(side[0]) != std::string_view::npos);
}

// "5 ≠ 3": 오는 삼과 같지 않다; "a ≠ b": a는 b와 같지 않다.
std::string not_equal_words(std::string_view first, std::string_view second) {
    return std::string(first) + (said_closed(first) ? "은 " : "는 ") + std::string(second) +
           (said_closed(second) ? "과" : "와") + " 같지 않다";
}

// Where a price that ends before `slash` starts ("1,589원", "0.59 €", "0.59 유로"): a number of
// digits, commas and points, a blank perhaps, and a currency's word or sign; `slash` where none
// ends there.
size_t price_start_before(std::u32string_view chars, size_t slash, size_t copied) {
    static constexpr std::u32string_view WORDS_AFTER[] = {U"원", U"€", U"$", U"유로", U"달러", U"엔"};
    const auto number_start = [&](size_t end) {
        size_t start = end;
        while (start > copied && (is_ascii_digit(chars[start - 1]) || text::among(U",.만천억", chars[start - 1]))) {
            --start;
        }
        return start < end && is_ascii_digit(chars[start]) ? start : end;
    };
    for (const std::u32string_view word : WORDS_AFTER) {
        if (slash < word.size() || chars.substr(slash - word.size(), word.size()) != word) {
            continue;
        }
        size_t end = slash - word.size();
        end -= end > copied && chars[end - 1] == ' ' ? 1 : 0;
        const size_t start = number_start(end);
        return start < end ? start : slash;
    }
    return slash;
}

// The text with a price per unit said with the unit first ("1,589원/L" as "리터당 1,589원", "0.59
// €/kWh" as "킬로와트시당 0.59 €"); nothing when it holds none.
std::optional<std::u32string> per_unit_prices(std::u32string_view chars) {
    static constexpr std::pair<std::u32string_view, std::u32string_view> UNITS[] = {
        {U"kWh", U"킬로와트시"}, {U"kg", U"킬로그램"}, {U"km", U"킬로미터"}, {U"m²", U"제곱미터"}, {U"㎡", U"제곱미터"},
        {U"㎏", U"킬로그램"},    {U"L", U"리터"},      {U"l", U"리터"},      {U"ℓ", U"리터"},      {U"g", U"그램"},
        {U"m", U"미터"},         {U"h", U"시간"},      {U"시간", U"시간"},   {U"개", U"개"},       {U"명", U"명"},
        {U"박", U"박"},          {U"일", U"일"},       {U"월", U"월"},       {U"회", U"회"},       {U"인", U"인"}};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U'/'); at != std::u32string_view::npos; at = chars.find(U'/', at + 1)) {
        const size_t start = price_start_before(chars, at, copied);
        if (start == at || (start > 0 && common::is_alphanumeric(chars[start - 1]))) {
            continue;
        }
        for (const auto & [written, spoken] : UNITS) {
            const size_t end = at + 1 + written.size();
            if (chars.substr(at + 1, written.size()) != written ||
                (end < chars.size() && (common::is_ascii_letter(chars[end]) || is_ascii_digit(chars[end])))) {
                continue;
            }
            // A word of Hangul after the slash ends there, a particle aside ("원/개에").
            if (is_hangul_syllable(written[0]) && end < chars.size() && is_hangul_syllable(chars[end]) &&
                !text::among(U"에이로은는을의", chars[end])) {
                continue;
            }
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, start - copied))
                .append(spoken)
                .append(U"당 ")
                .append(chars.substr(start, at - start));
            copied = end;
            break;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The end of an hour of the day of one or two digits at `pos` (0 to 24), or `pos`.
size_t hour_end(std::u32string_view chars, size_t pos) {
    const size_t end = common::digit_run_end(chars, pos);
    if (end == pos || end - pos > 2 || std::stoi(text::encode_utf8(chars.substr(pos, end - pos))) > 24) {
        return pos;
    }
    return end;
}

// A range of hours with 시 after its second hour only as hours at both ends ("9~18시" 아홉시부터
// 열여덟시까지): two hours joined by "–" or "~", after no letter, digit or mark
// of a number, 시 after the second but not 시간, a span of hours ("3~5시간").
std::optional<std::u32string> hour_ranges(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        if (!common::is_ascii_digit(chars[i]) || common::is_ascii_digit(before) || common::is_ascii_letter(before) ||
            text::among(U".,:/-–~", before)) {
            continue;
        }
        const size_t first = hour_end(chars, i);
        const size_t second = first + 1;
        const size_t last =
            first > i && text::among(U"–~", common::char_at(chars, first)) ? hour_end(chars, second) : second;
        if (last == second || common::char_at(chars, last) != U'시' || common::char_at(chars, last + 1) == U'간') {
            i = first > i ? first - 1 : i;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, first - copied)).append(U"시");
        copied = first;
        i = last;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A floor over the building's floors as one of them ("4/9층" 구 층 중 사 층).
std::optional<std::u32string> floors_of_building(std::u32string_view chars) {
    return common::floor_of_floors(chars, U"층", U"층 중 ");
}

std::optional<std::u32string> signed_degree_ranges(std::u32string_view chars) {
    return common::signed_degree_ranges_as(chars, U"에서");
}

// A match's minute with its mark before a word or a particle as minutes ("90' 결승골" 구십분 결승골,
// "90'에"); added time is read already.
std::optional<std::u32string> match_minutes(std::u32string_view chars) {
    const auto hangul = [](char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; };
    return common::marked_minutes_as(
        chars, U"",
        [&](std::u32string_view c, const common::MarkedMinute & minute) -> std::optional<std::u32string_view> {
            const size_t after = minute.mark + 1;
            const size_t word = after + (common::char_at(c, after) == ' ' ? 1 : 0);
            const bool spoken_apart = !minute.added || word > after;
            return spoken_apart && hangul(common::char_at(c, word)) ? std::optional<std::u32string_view>(U"분")
                                                                    : std::nullopt;
        });
}

// The text with a clock time written with a point after one written with a colon in a list
// written with a colon too ("19:30, 20.15" 스무시 십오분): a showtime, no decimal.
std::optional<std::u32string> showtimes(std::u32string_view chars) {
    return common::dotted_clocks_after_colon_clock(chars, {U", ", U" / "});
}

std::optional<std::u32string> kelvins(std::u32string_view chars) {
    return common::kelvins_written(chars, U"켈빈", U"켈빈", {U'0', true, true});
}

// A formula's count stands apart from a number after it ("CO₂ 125 g/km", its subscript made a digit).
std::optional<std::u32string> formula_number_apart(std::u32string_view chars) {
    return common::formula_number_apart(chars, U",", true);
}

// An international telephone number digit by digit ("+82 2 123 4567" 국가번호 팔이 이 일이삼 사오육칠).
std::optional<std::u32string> international_numbers(std::u32string_view chars) {
    return common::international_numbers_said(
        chars, U"국가번호 ", {U"영", U"일", U"이", U"삼", U"사", U"오", U"육", U"칠", U"팔", U"구"}, U" ");
}

// One dialled with 00 the same ("0044 20 7946 0958" 영영사사 이영 칠구사육 영구오팔).
std::optional<std::u32string> zero_led_international_numbers(std::u32string_view chars) {
    return common::dialled_international_numbers_said(
        chars, {U"영", U"일", U"이", U"삼", U"사", U"오", U"육", U"칠", U"팔", U"구"}, U"", U" ", U"+.,", true, true);
}

// A count of likes, views or followers written short after its word in full ("조회수 3.4M" 삼백사십만).
std::optional<std::u32string> short_counts(std::u32string_view chars) {
    return common::short_counts_in_full(
        chars, {U"좋아요", U"조회수", U"조회", U"팔로워", U"구독자", U"댓글", U"공유", U"리트윗"});
}

// A fertiliser's grade or a player's kills, deaths and assists as a list ("NPK 10-10-10" 십, 십, 십).
std::optional<std::u32string> listed_number_rows(std::u32string_view chars) {
    return common::labelled_number_rows_listed(chars, U", ");
}

// A rating with a decimal and its star after it read as one before it ("4.7★" 별 사점칠), no count of stars.
std::optional<std::u32string> star_ratings(std::u32string_view chars) {
    return common::decimal_star_ratings_as(chars, '.', U"★", true);
}

// A film's running time with a minute's mark as minutes ("러닝타임 135'" 백삼십오분).
std::optional<std::u32string> runtimes(std::u32string_view chars) {
    return common::runtime_marks_in_clause_as(
        chars, {U"러닝타임", U"런타임", U"상영시간", U"상영 시간", U"재생시간", U"재생 시간", U"영화"}, U"분");
}

// A Greek letter of a formula by its name ("ΔH" 델타 H, "λ = 500 nm" 람다).
std::optional<std::u32string> greek_deltas(std::u32string_view chars) {
    return common::formula_deltas_named(chars, U"델타");
}

std::optional<std::u32string> greek_letters(std::u32string_view chars) {
    return common::lone_greek_letters_named(
        chars, {U"알파",   U"베타",   U"감마", U"델타",   U"엡실론", U"제타", U"에타",     U"세타",
                U"이오타", U"카파",   U"람다", U"뮤",     U"뉴",     U"크시", U"오미크론", U"파이",
                U"로",     U"시그마", U"타우", U"입실론", U"파이",   U"카이", U"프시",     U"오메가"},
        true);
}

// A minus sign after a term of a formula ("3x − 4" 삼 x 빼기 사).
std::optional<std::u32string> minus_after_terms(std::u32string_view chars) {
    return common::minus_signs_between_terms_as(chars, U"빼기");
}

// A height in feet and inches ("5'11\"" 오 피트 십일 인치), no minutes and seconds.
std::optional<std::u32string> heights(std::u32string_view chars) {
    return common::marked_heights_as(chars, U"피트 ", U"인치");
}

// Carbon dioxide's equivalent and the formula per a unit ("CO₂e/km" CO₂ 환산량 퍼 킬로미터).
std::optional<std::u32string> carbon_equivalents(std::u32string_view chars) {
    return common::carbon_dioxide_equivalents_as(chars, U"", U" 환산량",
                                                 {{U"km", U" 퍼 킬로미터"}, {U"kWh", U" 퍼 킬로와트시"}});
}

// An ion's charge by its words ("Fe³⁺" Fe 삼 플러스, "Cl⁻" Cl 마이너스).
std::optional<std::u32string> ion_charges(std::u32string_view chars) {
    return common::ion_charges_said(chars, [](int charge, bool positive, std::u32string_view) {
        const std::u32string count = charge != 0 ? U" " + text::decode_utf8(number::SINO_DIGITS[charge]) : U"";
        return count + (positive ? U" 플러스" : U" 마이너스");
    });
}

// A unit to the power minus one as per the unit ("J mol⁻¹ K⁻¹" J 퍼 몰 퍼 켈빈).
std::optional<std::u32string> inverse_units(std::u32string_view chars) {
    return common::inverse_units_as(chars, {{U"mol", U"퍼 몰"}, {U"s", U"퍼 초"}, {U"K", U"퍼 켈빈"}}, true);
}

// A molar concentration's "M" as its unit ("0.1 M NaCl"), no million.
std::optional<std::u32string> molar_signs(std::u32string_view chars) {
    return common::molar_signs_as(chars, U"mol/L");
}

// A reference code's slash said, no fraction ("JD-2025/14" JD-이천이십오 슬래시 십사).
std::optional<std::u32string> reference_codes(std::u32string_view chars) {
    return common::reference_code_slashes_as(chars, U"슬래시");
}

// A time left in hours and minutes after its word and a blank ("남은 시간 1:25" 한 시간 이십오 분), no clock.
std::optional<std::u32string> times_left(std::u32string_view chars) {
    return common::times_left_after_words_as(chars, {U"남은 시간", U"잔여 시간", U"남은시간"}, U"시간 ", U"분", true,
                                             false);
}

// A span of two days of months written with points and no year ("4.1.~5.31." 사월 일일부터 오월
// 삼십일일까지), no decimals: a month of 1 to 12, a point, a day of 1 to 31 and a point each, a
// tilde between, perhaps set apart by blanks (the last point may be gone, as a sentence's); no
// letter, digit or point before, no digit after.
std::optional<std::u32string> month_day_point_spans(std::u32string_view chars) {
    // The end of a month and day at `at`, past the day's point (needed when `pointed`), and the date in
    // words; 0 when none.
    const auto date_at = [&](size_t at, bool pointed, std::u32string & words) -> size_t {
        const size_t month_end = common::digit_run_end(chars, at);
        const size_t day_end = common::digit_run_end(chars, month_end + 1);
        if (month_end == at || month_end > at + 2 || common::char_at(chars, month_end) != '.' ||
            day_end == month_end + 1 || day_end > month_end + 3 ||
            (pointed && common::char_at(chars, day_end) != '.')) {
            return 0;
        }
        const int month = std::stoi(text::encode_utf8(chars.substr(at, month_end - at)));
        const int day = std::stoi(text::encode_utf8(chars.substr(month_end + 1, day_end - month_end - 1)));
        if (month < 1 || month > 12 || day < 1 || day > 31) {
            return 0;
        }
        words = text::decode_utf8(std::to_string(month) + "월 " + std::to_string(day) + "일");
        return common::char_at(chars, day_end) == '.' ? day_end + 1 : day_end;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t tilde = chars.find(U'~'); tilde != std::u32string_view::npos; tilde = chars.find(U'~', tilde + 1)) {
        const size_t first_end = tilde > 0 && chars[tilde - 1] == ' ' ? tilde - 1 : tilde;
        if (first_end < 4) {
            continue;
        }
        const size_t start = common::digit_run_start(chars, common::digit_run_start(chars, first_end - 1, 2) - 1, 2);
        const size_t second = common::char_at(chars, tilde + 1) == ' ' ? tilde + 2 : tilde + 1;
        std::u32string from;
        std::u32string to;
        if (start < copied || (start > 0 && (common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.')) ||
            date_at(start, true, from) != first_end) {
            continue;
        }
        const size_t end = date_at(second, false, to);
        if (end == 0 || common::is_alphanumeric(common::char_at(chars, end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied)).append(from).append(U"부터 ").append(to).append(U"까지");
        copied = end;
        tilde = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The names of the Latin capitals, A to Z.
constexpr std::array<std::u32string_view, 26> LETTERS = {
    U"에이", U"비", U"씨", U"디", U"이", U"에프", U"지", U"에이치", U"아이", U"제이",   U"케이", U"엘",   U"엠",
    U"엔",   U"오", U"피", U"큐", U"알", U"에스", U"티", U"유",     U"브이", U"더블유", U"엑스", U"와이", U"제트"};

// The teeth of chainrings or of a cassette before "T" ("50/34T" 오십 삼십사 T, "11-32T" 십일에서 삼십이 T), no fraction
// nor hyphen: two digits after no digit, point or comma, "/" or "-", two digits, "T" and no ASCII letter after.
std::optional<std::u32string> teeth_counts(std::u32string_view chars) {
    return common::teeth_counts_before_t_as(chars, U" ", U"에서 ");
}

// A car's plate, its four last digits one by one ("12가 3456" 십이가 삼사오육): two or three
// digits, a plate's syllable, a blank and four digits, no letter or digit about them.
std::optional<std::u32string> plates(std::u32string_view chars) {
    static constexpr std::u32string_view SYLLABLES =
        U"가나다라마거너더러머버서어저고노도로모보소오조구누두루무부수우주바사아자배하허호";
    static constexpr std::u32string_view DIGITS[] = {U"영", U"일", U"이", U"삼", U"사",
                                                     U"오", U"육", U"칠", U"팔", U"구"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 2; at + 5 <= chars.size(); ++at) {
        if (chars[at] != ' ' || SYLLABLES.find(chars[at - 1]) == std::u32string_view::npos) {
            continue;
        }
        const size_t lead = common::digit_run_start(chars, at - 1, 4);
        const size_t end = common::digit_run_end(chars, at + 1);
        if (at - 1 - lead < 2 || at - 1 - lead > 3 || (lead > 0 && common::is_alphanumeric(chars[lead - 1])) ||
            end != at + 5 || common::is_alphanumeric(common::char_at(chars, end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at + 1 - copied));
        for (size_t k = at + 1; k < end; ++k) {
            out->append(DIGITS[chars[k] - '0']);
        }
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

class Ko : public pipeline::Grammar {
  public:
    // A price per unit is said before its amount, a range of signed temperatures with 에서 ("−3~+5°"),
    // a floor over the building's floors as one of them ("4/9층" 구 층 중 사 층); a "K" after a
    // number is kelvin ("300 K").
    std::optional<std::u32string> pre_classify(std::u32string_view text) const override {
        return common::rewrite_in_turn(
            text, per_unit_prices(text),
            {reference_codes, times_left, teeth_counts, month_day_point_spans,
             // UN 1203: a dangerous good's number digit by digit (일 이 영 삼).
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(
                     c, {U"UN"}, {U"영", U"일", U"이", U"삼", U"사", U"오", U"육", U"칠", U"팔", U"구"}, U"점", 4);
             },
             // "Nr. 123/1887": a file's number over a slash, no fraction.
             [](std::u32string_view c) {
                 return common::numbered_slashes_as(c, {U"No.", U"no.", U"Nr."}, U"슬래시");
             },
             // "RA 05h 35m 17s": a star's right ascension; the hours take native numbers ("5 h" 다섯 시간).
             [](std::u32string_view c) {
                 return common::hour_minute_second_marks_as(c, {U"1 h", U"h", U"1 분", U"분", U"1 초", U"초"},
                                                            common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // "T+00:02:30": a mission's time after its launch.
             [](std::u32string_view c) {
                 return common::countdown_clocks_as(c, U"마이너스", U"플러스",
                                                    {{U"h", U"분", U"초"}, {U"h", U"분", U"초"}});
             },
             // "Dec −05° 23′ 28″": a star's declination, its sign said.
             [](std::u32string_view c) {
                 return common::signed_angles_as(c, {U"마이너스", U"플러스"});
             },
             // "090°": a heading's degrees, no digits apart.
             common::degree_zeros_dropped,
             // "30°–35°": a range of degrees, one unit said.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
             // "316L": a steel's grade, no litres.
             [](std::u32string_view c) { return common::steel_grades_as(c, U"엘"); },
             // "20 °P": a wort's degrees of Plato.
             [](std::u32string_view c) { return common::plato_degrees_as(c, U"도 플라토"); },
             // "UIAA VI+": a climbing grade by its number and sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"플러스", U"마이너스");
             },
             // "−4/+6 s": a watch's rate a day, from its slowest to its fastest.
             [](std::u32string_view c) {
                 return common::signed_slash_pairs_as(c, {U"에서", U"마이너스", U"플러스"});
             },
             // ".308 Win.": a cartridge's calibre, no decimal.
             [](std::u32string_view c) {
                 return common::calibres_named(c,
                                               {{U" Win.", U" 윈체스터"},
                                                {U" Win", U" 윈체스터"},
                                                {U" Rem.", U" 레밍턴"},
                                                {U" Rem", U" 레밍턴"},
                                                {U" Mag.", U" 매그넘"},
                                                {U" Mag", U" 매그넘"}},
                                               {});
             },
             // 2유로 2002 A: a coin's mint mark by its name (에이), no ampere.
             [](std::u32string_view c) {
                 return common::mint_marks_named(c, {U"유로", U"Euro", U"DM", U"마르크"}, true, 1800, 2099, U"ADEFGJ",
                                                 [](std::string_view mark) -> std::optional<std::string> {
                                                     return text::encode_utf8(LETTERS[mark[0] - 'A']);
                                                 });
             },
             // 37-622: a tyre's ETRTO size, no range.
             [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
             // "BR 218 467-3": a locomotive's class, serial and check digit.
             [](std::u32string_view c) {
                 return common::locomotive_numbers_as(c, {U"BR", U"기관차"}, {U" ,", U"", U"", true},
                                                      common::locomotive_groups_apart(false));
             },
             // PAO 12M: months after opening (십이 개월), no million.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO", U"개봉 후"}, [](unsigned) { return std::u32string_view(U"개월"); }, true, false);
             },
             // IP44: a protection's digits one by one (IP 사 사).
             [](std::u32string_view c) {
                 return common::protection_ratings_said(
                     c, {U"공", U"일", U"이", U"삼", U"사", U"오", U"육", U"칠", U"팔", U"구"}, U" ");
             },
             // S01E03: a season and its episode (시즌 일 에피소드 삼).
             [](std::u32string_view c) { return common::season_episodes_as(c, U"시즌", U"에피소드"); },
             // J06.9: a diagnosis's code, its letter by name and its digits one by one (제이 영 육 점 구).
             [](std::u32string_view c) {
                 static constexpr std::array<std::u32string_view, 10> DIGITS = {U"영", U"일", U"이", U"삼", U"사",
                                                                                U"오", U"육", U"칠", U"팔", U"구"};
                 return common::diagnosis_codes_said(c, DIGITS, U"점", U" ", &LETTERS);
             },
             // 비율 1:16, 1:87 축척, SWR 1:1.5: a ratio beside its word (일 대 십육), no clock.
             [](std::u32string_view c) {
                 return common::ratio_colons_beside_words_as(c, {U"비율", U"축척", U"배율", U"희석", U"스케일", U"SWR"},
                                                             2, U" 대 ");
             },
             // a : b = 2 : 3: a ratio's colon (이 대 삼), no clock.
             [](std::u32string_view c) { return common::spaced_colons_as(c, U" 대 ", {}, U"이퀄"); },
             // ∠ABC: an angle by its name (각 ABC).
             [](std::u32string_view c) { return common::angle_signs_as(c, U"각"); },
             // f/2.8: a lens's aperture, its slash unsaid (f 이점팔); +0.7EV: an exposure's step apart
             // from its decimal (영점칠 EV), no web address.
             [](std::u32string_view c) { return common::apertures(c, U'.', U""); }, exposure_values_apart,
             // f(x) = 2x − 1: a function's value (f x).
             [](std::u32string_view c) { return common::function_values_as(c, U""); },
             // UTC+05:30: an offset in hours and minutes (플러스 다섯 시간 삼십 분), no clock.
             [](std::u32string_view c) {
                 return common::zone_offsets_said(c, {U" 플러스 ", U" 마이너스 ", U"", U"시간 ", U"분"},
                                                  common::ZONE_MINUTES_BELOW_60 | common::ZONE_AFTER_NON_ASCII);
             },
             // HP 1,250/2,000: so much of a total (이천 중 천이백오십).
             [](std::u32string_view c) {
                 return common::shares_after_labels_total_first(c, {U"HP", U"MP", U"XP"}, U" 중 ");
             },
             [](std::u32string_view c) {
                 // A quarter over its year, in brackets too ("(Q3/2026)" 이천이십육년 삼 분기).
                 return common::quarters_over_years_said(
                     c, [](std::u32string_view year, int quarter, std::u32string_view) {
                         return std::u32string(year) + U"년 " + char32_t(U'0' + quarter) + U"분기";
                     });
             },
             ion_charges, inverse_units, molar_signs, plates,
             [](std::u32string_view c) {
                 // A mark out of a top after a score's word ("점수 650/750" 칠백오십 점 만점에 육백오십 점).
                 return common::marks_out_of_after_words_said(
                     c, {U"점수", U"성적", U"득점", U"총점", U"평점"}, {U"는", U"은", U"가", U"이"}, U"점",
                     [](std::u32string_view mark, std::u32string_view top) {
                         return std::u32string(top) + U"점 만점에 " + std::u32string(mark) + U"점";
                     });
             },
             [](std::u32string_view c) { return common::countdown_signs_as(c, U"마이너스", U"플러스"); },
             [](std::u32string_view c) { return common::zero_led_month_days_named(c, U"월 ", U"일"); },
             [](std::u32string_view c) { return common::energy_per_area_years_named(c, U" 퍼 제곱미터 연간"); },
             [](std::u32string_view c) {
                 return common::screen_inch_marks_as(c, U" 인치", {U"화면", U"디스플레이", U"모니터"});
             },
             [](std::u32string_view c) { return common::equated_kelvins_as(c, U" = ", U"켈빈"); },
             [](std::u32string_view c) { return common::memory_size_pairs_as(c, U" "); },
             [](std::u32string_view c) {
                 return common::numbers_paired_after_words_as(c, {U"시력", U"Visus"}, U" ");
             },
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(c, {U"사이즈", U"사이즈:"}, U" ", true);
             },
             [](std::u32string_view c) {
                 return common::depth_pairs_as(c, {U"cm"}, U", ", common::short_depths_after_words(),
                                               {U"적설량", U"적설"}, 12);
             },
             [](std::u32string_view c) {
                 return common::build_numbers_after_words_pointed(c, {U"빌드", U"Build", U"build"}, U"점", 1);
             },
             [](std::u32string_view c) {
                 return common::booking_codes_after_words_spelled(
                     c, {U"예약번호", U"예약 번호", U"예약코드", U"예약 코드", U"주문번호", U"확인번호"},
                     {U"영", U"일", U"이", U"삼", U"사", U"오", U"육", U"칠", U"팔", U"구"}, U" ");
             },
             [](std::u32string_view c) { return common::versus_counts_as(c, U" 대 "); },
             [](std::u32string_view c) {
                 return common::graphics_card_numbers_as(
                     c, U"", {U"공", U"일", U"이", U"삼", U"사", U"오", U"육", U"칠", U"팔", U"구"});
             },
             [](std::u32string_view c) {
                 return common::service_codes_said(
                     c, U"별표", U"샵", {U"영", U"일", U"이", U"삼", U"사", U"오", U"육", U"칠", U"팔", U"구"});
             },
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"에서", U"까지"); },
             [](std::u32string_view c) { return common::bit_depths_as(c, U"비트", U", "); },
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" 대 ", U","); },
             [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); },
             common::slashes_between_glued_measures_spaced, carbon_equivalents, greek_deltas, greek_letters,
             minus_after_terms, common::month_years_year_first, heights, listed_number_rows, star_ratings, hour_ranges,
             common::euro_decimal_commas_as_points, common::alternating_volts, showtimes, signed_degree_ranges,
             floors_of_building, runtimes, match_minutes, kelvins, formula_number_apart, international_numbers,
             zero_led_international_numbers, short_counts});
    }
    Ko()
        : not_equal_(number_words, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
          formula_({"이퀄", "제곱", "세제곱", nullptr, false, true}, NOT_EQUAL_WEIGHT),
          classifiers_{&union_, &not_equal_, &formula_} {}

    std::string_view code() const override {
        return "ko";
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(7);
    }
    const pipeline::Classifiers & classifiers() const override {
        return classifiers_;
    }
    const lattice::Classifier * punct() const override {
        return nullptr;
    }

    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        std::string out;
        if (!verbalizers::verbalize_into(fields, out)) {
            return std::nullopt;
        }
        return out;
    }

    // Each part must be one `tokens` dict, spoken through the first ordering of its fields
    // that the verbalizers accept; the parts are joined with one space.
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & parts) const override {
        std::string out;
        for (size_t i = 0; i < parts.size(); ++i) {
            const tag::FieldList & part = parts[i];
            if (part.size() != 1 || part[0].key != "tokens" || part[0].value.kind != tag::Value::Kind::Dict) {
                return std::nullopt;
            }
            if (i > 0) {
                out.push_back(' ');
            }
            const size_t from = out.size();
            const bool spoken = permute::first_accepted(part[0].value.dict, [&](const tag::FieldList & fields) {
                return verbalizers::verbalize_into(fields, out);
            });
            if (!spoken) {
                return std::nullopt;
            }
            if (out.compare(from, WRITTEN_ONTO.size(), WRITTEN_ONTO) == 0) {
                out.erase(from, WRITTEN_ONTO.size());
                if (i > 0) {
                    out.erase(from - 1, 1);
                    agree_particle(out, from - 1);
                }
            }
        }
        return out;
    }

  private:
    Union union_;
    common::NotEqual not_equal_;
    common::GluedFormula formula_;
    pipeline::Classifiers classifiers_;
};

}  // namespace

const pipeline::Grammar & grammar() {
    static const Ko ko;
    return ko;
}

}  // namespace talvex_textnorm::lang::ko
