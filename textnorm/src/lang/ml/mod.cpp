#include "mod.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "amount.h"
#include "composite.h"
#include "datetime.h"
#include "lexical.h"
#include "number.h"
#include "numeric.h"
#include "verbalize.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <tuple>
#include <vector>

namespace talvex_textnorm::lang::ml {

namespace {

constexpr int64_t MARK_WEIGHT = 1100000;
constexpr int64_t NUMBER_WEIGHT = 1100000;
constexpr int64_t ZERO_LED_WEIGHT = 1600000;
constexpr int64_t PHONE_WEIGHT = 1100000;
constexpr int64_t PIN_WEIGHT = 1000000;
constexpr int64_t RATIO_WEIGHT = 1130000;
constexpr int64_t CLOCK_FIRST = 500000;
constexpr int64_t WHOLE_HOUR_WEIGHT = 1220000;
constexpr int64_t CLOCK_WEIGHT = 1320000;
// Below any decimal reading of the same digits.
constexpr int64_t DAY_PART_TIME_WEIGHT = 900000;
constexpr int64_t SECONDS_CLOCK_WEIGHT = 1020000;
constexpr int64_t SPEED_WEIGHT = 1070000;
constexpr int64_t UNIT_WEIGHT = 1080000;
constexpr int64_t WORD_WEIGHT = 100000000;
constexpr int64_t ANY_WORD_WEIGHT = 200000000;

constexpr int32_t PHONE_ID = -1;
constexpr int32_t NUMBER_ID = 0;
constexpr int32_t RATIO_ID = 1;
constexpr int32_t CLOCK_ID = 6;
constexpr int32_t ROMAN_ID = 11;
constexpr int32_t UNIT_ID = 7;
constexpr int32_t WORD_ID = 13;
constexpr int32_t ANY_WORD_ID = 14;

// Marks that stand alone in the punctuation.
constexpr std::u32string_view LONE_MARKS = U"~§¶%&‰";
// The word that closes a range.
constexpr std::string_view RANGE_END = "വരെ";
// Symbols of units and currencies: no letters of a name token.
constexpr std::u32string_view UNIT_SYMBOLS = U"$£¥°€₹℃℉";

// A sign before a number and its word; a comparison's word follows the number in the
// locative (പത്തിൽ കുറവ്). A plus sign is said only before a quantity or a short count standing
// alone, never as a telephone number's.
struct Prefix {
    std::string_view sign;
    std::string_view word;
    std::string_view ending = {};  // when set, the word follows the number, which takes this ending
    bool quantity_only = false;
};
constexpr Prefix PREFIXES[] = {
    {"~", "ഏകദേശം"},        {"≈", "ഏകദേശം"},  {"±", "പ്ലസ് ഓർ മൈനസ്"}, {"≥", "കുറഞ്ഞത്"},
    {"≤", "പരമാവധി"},       {"<", "കുറവ്", "ൽ"}, {">", "കൂടുതൽ", "ൽ"},  {"+", "പ്ലസ്", {}, true},
    {"√", "വർഗ്ഗമൂലം", "ന്റെ"},
};

const std::vector<std::string> & numeric_tail_keys() {
    static const std::vector<std::string> KEYS = [] {
        std::vector<std::string> keys{"സമം"};
        for (const text::Table * t : {&amount::units(), &numeric::quantities(), &datetime::month_names(), &datetime::eras()}) {
            for (const text::Row & row : t->rows) {
                keys.push_back(row.key);
            }
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        return keys;
    }();
    return KEYS;
}

// Whether `tail` or a prefix of it is a word a number may run on into.
bool numeric_tail(std::string_view tail) {
    const std::vector<std::string> & keys = numeric_tail_keys();
    for (size_t i = 0; i < tail.size();) {
        text::next_char(tail, i);
        if (std::binary_search(keys.begin(), keys.end(), tail.substr(0, i))) {
            return true;
        }
    }
    return false;
}

// Whether a Malayalam word may run on over a space into the next word.
bool letter_space(std::string_view buffer) {
    std::string_view month = buffer;
    if (common::ends_with(month, ",")) {
        month.remove_suffix(1);
    }
    if (common::ends_with(month, ".")) {
        month.remove_suffix(1);
    }
    if (datetime::lookup(datetime::month_names(), month) || lexical::roman_key(buffer) || buffer == "ലോക" ||
        buffer == "രൂ." || buffer == "രൂ") {
        return true;
    }
    for (const text::Row & row : lexical::whitelist().rows) {
        if (common::starts_with(row.key, buffer) && row.key.find(' ') != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct Fallback {
    bool    word;  // id 13 applies
    int64_t weight;
};

// The name fallbacks of a token without an accepted space.
Fallback fallback(std::u32string_view token, const Union & u) {
    bool letter = false;
    bool blocked = false;
    int64_t runs = 0;
    bool in_run = false;
    bool run_malayalam = true;
    for (const char32_t c : token) {
        if (u.is_mark(c) || text::is_lattice_space(c)) {
            runs += in_run && run_malayalam;
            in_run = false;
            continue;
        }
        if (is_digit(c) || UNIT_SYMBOLS.find(c) != std::u32string_view::npos) {
            blocked = true;
            continue;
        }
        letter = true;
        if (!in_run) {
            in_run = true;
            run_malayalam = true;
        }
        run_malayalam = run_malayalam && is_malayalam_letter(c);
    }
    runs += in_run && run_malayalam;
    return {letter && !blocked, WORD_WEIGHT - 100 * runs};
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, int32_t id, std::string text = {}) {
    out.push_back({std::move(text), end, weight, id});
}

// Case (a): a token of digits only.
void digits_token(size_t n, int d0, size_t end, std::vector<lattice::Candidate> & out) {
    if (d0 == 0 && n >= 2) {
        push(out, end, ZERO_LED_WEIGHT, NUMBER_ID);
        if (n >= 8 && n <= 13) {
            push(out, end, PHONE_WEIGHT, PHONE_ID);
        }
    } else if (n <= 18) {
        push(out, end, NUMBER_WEIGHT, NUMBER_ID);
        if (d0 >= 6 && n == 10) {
            push(out, end, PHONE_WEIGHT, PHONE_ID);
        }
    }
}

// The words for a postal code, whose six digits are said one by one ("പിൻ കോഡ്: 695032"),
// and for a bar code, a booking's PNR and an air waybill, said the same way ("EAN
// 8901234567890").
constexpr std::u32string_view PIN_WORDS[] = {U"പിൻ കോഡ്", U"പിൻകോഡ്", U"പിൻ"};
constexpr std::u32string_view BAR_CODE_WORDS[] = {U"EAN", U"GTIN", U"UPC", U"PNR", U"AWB"};

// Whether chars[0, start) ends with one of `words`, a colon and blanks allowed after it.
template <size_t N>
bool after_word(std::u32string_view chars, size_t start, const std::u32string_view (&words)[N]) {
    size_t e = start;
    while (e > 0 && chars[e - 1] == ' ') {
        --e;
    }
    if (e > 0 && (chars[e - 1] == ':' || chars[e - 1] == '-')) {
        --e;
    }
    while (e > 0 && chars[e - 1] == ' ') {
        --e;
    }
    for (const std::u32string_view w : words) {
        if (e >= w.size() && chars.substr(e - w.size(), w.size()) == w &&
            (e == w.size() ||
             !(is_malayalam_letter(chars[e - w.size() - 1]) || common::is_ascii_letter(chars[e - w.size() - 1])))) {
            return true;
        }
    }
    return false;
}

struct Group {
    size_t   count = 0;
    uint64_t value = 0;
    bool     zero_led = false;
};

// Case (b): digits and colons; false when the token is not of that shape.
bool colon_token(std::u32string_view token, size_t end, std::vector<lattice::Candidate> & out) {
    std::vector<Group> groups(1);
    for (const char32_t c : token) {
        if (c == ':') {
            if (groups.back().count == 0 || groups.size() == 3) {
                return true;
            }
            groups.emplace_back();
            continue;
        }
        const int v = digit_value(c);
        if (v < 0) {
            return false;
        }
        Group & g = groups.back();
        g.zero_led = g.zero_led || (g.count == 0 && v == 0);
        ++g.count;
        g.value = std::min<uint64_t>(g.value * 10 + static_cast<uint64_t>(v), UINT32_MAX);
    }
    if (groups.size() < 2 || groups.back().count == 0) {
        return true;
    }
    const bool clock = groups[0].count <= 2 && groups[0].value < 24 && groups[1].count == 2 && groups[1].value < 60;
    // 24:00 ends a day, a full hour.
    const bool day_end = groups.size() == 2 && groups[0].count == 2 && groups[0].value == 24 && groups[1].count == 2 &&
                         groups[1].value == 0;
    if (groups.size() == 2 && groups[0].count < 7 && groups[1].count < 7) {
        int64_t k = 0;
        for (const Group & g : groups) {
            k += g.count >= 2 && g.zero_led;
        }
        // A text that can be a clock time is read as one before a score.
        push(out, end, RATIO_WEIGHT + number::DIGITWISE_PENALTY * k + (clock || day_end ? CLOCK_FIRST : 0), RATIO_ID);
    }
    if (day_end) {
        push(out, end, WHOLE_HOUR_WEIGHT, CLOCK_ID);
    }
    if (clock) {
        if (groups.size() == 2) {
            if (groups[1].value == 0) {
                push(out, end, WHOLE_HOUR_WEIGHT, CLOCK_ID);
            }
            push(out, end, CLOCK_WEIGHT, CLOCK_ID);
        } else if (groups[2].count <= 2 && groups[2].value < 60) {
            push(out, end, SECONDS_CLOCK_WEIGHT, CLOCK_ID);
        }
    }
    return true;
}

void add_readings(const Readings & readings, size_t end, std::vector<lattice::Candidate> & out) {
    for (const Reading & r : readings) {
        push(out, end, r.weight, r.id, r.text);
    }
}

// Case endings written directly after digits (1998ൽ, 100ലധികം, 10:30ന്, 11:40ഓടെ): an
// ending in chillu l, one opening with tt or with the plural and a case (1000ത്തിലധികം,
// 1990കളിൽ), or one of these; other letters after digits open units and scale words.
constexpr std::u32string_view GLUED_ENDINGS[] = {U"ന്", U"നും", U"നകം", U"ന്റെ", U"ലെ", U"ലും", U"ലധികം", U"ലേറെ", U"ലേക്ക്", U"ഓടെ"};
constexpr std::u32string_view TT = U"ത്ത";
// The plural before a case ending; the plural alone (കൾ) reads as a decade.
constexpr std::u32string_view PLURAL_CASE = U"കള";
constexpr std::u32string_view AGE_ENDINGS[] = {U"കാരൻ", U"കാരന", U"കാരി"};

// Whether `suffix` makes the number an age, a person of so many years (25-കാരൻ, 30കാരി);
// കാരണം after a number stays a word of its own.
bool age_ending(std::u32string_view suffix) {
    return std::any_of(std::begin(AGE_ENDINGS), std::end(AGE_ENDINGS),
                       [&](std::u32string_view e) { return suffix.substr(0, e.size()) == e; });
}

bool glued_ending(std::u32string_view suffix) {
    return suffix[0] == 0x0D7D || suffix.substr(0, TT.size()) == TT ||
           suffix.substr(0, PLURAL_CASE.size()) == PLURAL_CASE || age_ending(suffix) ||
           std::find(std::begin(GLUED_ENDINGS), std::end(GLUED_ENDINGS), suffix) != std::end(GLUED_ENDINGS);
}

// Whether the ending at `cut` is ആയി after a temperature's scale, perhaps with a hyphen between
// (30°Cആയി, 30°C-ആയി).
bool temperature_ending(std::u32string_view token, size_t cut) {
    const size_t scale = cut - (cut > 0 && token[cut - 1] == '-');
    return token.substr(cut) == U"ആയി" && scale >= 2 &&
           (token.substr(scale - 2, 2) == U"°C" || token.substr(scale - 2, 2) == U"°F");
}

// Before -ന്, -നും or -നകം a point parts hours and minutes as a colon does (10.30-ന്): the
// head written with a colon, or nothing.
std::optional<std::string> dotted_clock(std::u32string_view head, std::u32string_view suffix) {
    if (suffix != U"ന്" && suffix != U"നും" && suffix != U"നകം") {
        return std::nullopt;
    }
    const size_t dot = head.find('.');
    if (dot == std::u32string_view::npos || dot == 0 || dot > 2 || head.size() != dot + 3 ||
        !std::all_of(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(dot), is_digit) ||
        !is_digit(head[dot + 1]) || !is_digit(head[dot + 2])) {
        return std::nullopt;
    }
    std::u32string clock(head);
    clock[dot] = ':';
    return text::encode_utf8(clock);
}

// A rising range with an ending glued to its second number (1914-1918ൽ, 1914–1918ലെ): both
// numbers joined by the dash, the ending a token of its own joined to the second.
void range_suffixed(std::u32string_view token, size_t end, std::vector<lattice::Candidate> & out) {
    size_t dash = 0;
    while (dash < token.size() && is_digit(token[dash])) {
        ++dash;
    }
    size_t cut = dash + 1;
    while (cut < token.size() && is_digit(token[cut])) {
        ++cut;
    }
    if (dash == 0 || cut >= token.size() || cut == dash + 1 || (token[dash] != '-' && token[dash] != 0x2013) ||
        !glued_ending(token.substr(cut)) ||
        !std::all_of(token.begin() + static_cast<std::ptrdiff_t>(cut), token.end(), is_malayalam_letter) ||
        common::is_score(token.substr(0, dash), token.substr(dash + 1, cut - dash - 1))) {
        return;
    }
    const std::optional<Words> first = number::final_cardinal(text::encode_utf8(token.substr(0, dash)));
    const std::optional<Words> second =
        first ? number::final_cardinal(text::encode_utf8(token.substr(dash + 1, cut - dash - 1))) : std::nullopt;
    if (!second) {
        return;
    }
    push(out, end, NUMBER_WEIGHT + first->penalty + second->penalty, NUMBER_ID,
         lexical::name_tag(first->words + "-" + second->words) + std::string(common::TOKEN_BREAK) +
             lexical::name_tag(std::string(common::ENDING_MARK) + text::encode_utf8(token.substr(cut))));
}

// A number, date or time with a case ending after a hyphen (15-ന്, 2019-ൽ) or directly
// after its digits (1998ൽ): the readings of the part before the ending, and the ending as
// a token of its own that the verbalizer joins to the last word.
void suffixed(std::u32string_view token, size_t end, std::vector<lattice::Candidate> & out) {
    if (token.empty() || !is_digit(token[0])) {
        return;
    }
    // The head ends at the last hyphen, or at the end of the leading run of digits; the run
    // goes on over the hyphen or the en dash of a score (3-1ന്, 21–15ന്).
    const size_t hyphen = token.find_last_of(U"-\u2013");
    size_t second_end = hyphen == std::u32string_view::npos ? hyphen : hyphen + 1;
    while (second_end < token.size() && is_digit(token[second_end])) {
        ++second_end;
    }
    const bool joined = hyphen != std::u32string_view::npos &&
                        common::is_score(token.substr(0, hyphen), token.substr(hyphen + 1, second_end - hyphen - 1));
    // A date written with hyphens takes its ending right after the year (15-08-2024ന്, 12-3-45ന്).
    const bool dated = hyphen != std::u32string_view::npos && token.find('-') < hyphen &&
                       (second_end == hyphen + 5 || second_end == hyphen + 3) && second_end < token.size();
    size_t head_end = dated ? second_end : hyphen;
    size_t cut = dated ? second_end : hyphen + 1;
    if (!dated && (hyphen == std::u32string_view::npos || joined)) {
        cut = 0;
        while (cut < token.size() &&
               (is_digit(token[cut]) || token[cut] == ':' || token[cut] == ',' || token[cut] == '/' ||
                token[cut] == '.' || token[cut] == '%' || (joined && (token[cut] == '-' || token[cut] == U'\u2013')))) {
            ++cut;
        }
        // A temperature takes its ending after the scale (30°Cൽ).
        if (cut > 0 && (token.substr(cut, 2) == U"°C" || token.substr(cut, 2) == U"°F")) {
            cut += 2;
        }
        if (cut == token.size() || !(glued_ending(token.substr(cut)) || temperature_ending(token, cut))) {
            return;
        }
        head_end = cut;
    }
    if (head_end == 0 || cut == token.size() ||
        !(ending_start(token[cut]) || token.substr(cut, PLURAL_CASE.size()) == PLURAL_CASE ||
          age_ending(token.substr(cut)) || temperature_ending(token, cut)) ||
        token.substr(0, head_end).find(' ') != std::u32string_view::npos) {
        return;
    }
    const std::u32string_view suffix = token.substr(cut);
    if (!std::all_of(suffix.begin(), suffix.end(), is_malayalam_letter)) {
        return;
    }
    const std::string head = text::encode_utf8(token.substr(0, head_end));
    Readings readings;
    if (const std::optional<std::string> clock = dotted_clock(token.substr(0, head_end), suffix)) {
        Readings all_readings;
        all(*clock, false, all_readings);
        for (Reading & r : all_readings) {
            if (common::starts_with(r.text, "time {")) {
                readings.push_back(std::move(r));
            }
        }
    }
    if (readings.empty()) {
        if (std::all_of(token.begin(), token.begin() + static_cast<std::ptrdiff_t>(head_end), is_digit)) {
            numeric::classify(head, readings);
        } else {
            all(head, false, readings);
        }
    }
    const std::string ending = std::string(common::TOKEN_BREAK) +
                               lexical::name_tag(std::string(common::ENDING_MARK) + text::encode_utf8(suffix));
    for (const Reading & r : readings) {
        push(out, end, r.weight, r.id, r.text + ending);
    }
}

// Case (c): any other token; a leading number may carry a unit.
// A power of ten and its unit, 10⁸ km: പത്ത് ഘാതം എട്ട് കിലോമീറ്റർ; `digits` is the count of the
// base's digits in `body`.
void power_unit(std::u32string_view body, size_t digits, size_t end, std::vector<lattice::Candidate> & out) {
    size_t power = digits;
    while (power < body.size() && std::u32string_view(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻").find(body[power]) != std::u32string_view::npos) {
        ++power;
    }
    if (digits == 0 || power == digits || power == body.size()) {
        return;
    }
    const std::optional<std::string> caret = common::caret_power(body.substr(0, power));
    std::u32string_view rest = body.substr(power);
    if (rest[0] == ' ') {
        rest.remove_prefix(1);
    }
    if (!caret) {
        return;
    }
    const size_t at = caret->rfind('^');
    const bool minus = (*caret)[at + 1] == '-';
    const std::optional<std::string> base = number::cardinal(std::string_view(*caret).substr(0, at));
    const std::optional<std::string> exponent =
        base ? number::cardinal(std::string_view(*caret).substr(at + 1 + (minus ? 1 : 0))) : std::nullopt;
    const std::string unit = text::encode_utf8(rest);
    for (const text::Row & row : amount::units().exact(unit)) {
        if (exponent && row.key == unit) {
            std::string tag = "measure { ";
            common::TagWriter number(tag, "cardinal");
            number.field("integer", *base + " ഘാതം " + (minus ? "മൈനസ് " : "") + *exponent);
            number.close();
            tag += ' ';
            common::field(tag, "units", row.value);
            push(out, end, row.weight + UNIT_WEIGHT, UNIT_ID, tag + " preserve_order: true }");
            return;
        }
    }
}

// Whether a blank and a month's name follow `end`: after a year and a spaced dash the number
// before it is the day of a second date, no end of a range (1873 – 16 ജനുവരി 1924).
bool day_before_month(std::u32string_view chars, size_t end) {
    size_t stop = end + 1;
    while (stop < chars.size() && stop - end <= 12 && chars[stop] >= 0x0D00 && chars[stop] <= 0x0D7F) {
        ++stop;
    }
    if (common::char_at(chars, end) != ' ' || stop == end + 1) {
        return false;
    }
    const std::string word = text::encode_utf8(chars.substr(end + 1, stop - end - 1));
    for (const text::Row & row : datetime::month_names().exact(word)) {
        return row.key == word;
    }
    return false;
}

void other_token(std::u32string_view token, const std::string & buffer, size_t end, std::vector<lattice::Candidate> & out) {
    std::u32string_view body = token;
    const bool sign = !body.empty() && (body[0] == '-' || body[0] == U'−');
    if (sign) {
        body.remove_prefix(1);
    }
    size_t cnt = 0;
    while (cnt < body.size() && is_digit(body[cnt])) {
        ++cnt;
    }
    if (!sign) {
        power_unit(body, cnt, end, out);
    }
    bool unit_matched = false;
    if (cnt > 0 && cnt < body.size() && (cnt < 19 || digit_value(body[0]) == 0)) {
        const int d = digit_value(body[0]);
        std::u32string_view rest_chars = body.substr(cnt);
        if (rest_chars[0] == ' ') {
            rest_chars.remove_prefix(1);
        }
        const std::string rest = text::encode_utf8(rest_chars);
        const int64_t penalty = d == 0 && cnt >= 2 ? number::DIGITWISE_PENALTY : 0;
        const bool decade = rest == "s" && !sign && cnt == 4 && (d == 1 || d == 2) && digit_value(body[cnt - 1]) == 0;
        // A lone digit with K glued to it names a screen resolution (4K), not kelvins.
        const bool resolution = rest == "K" && !sign && body.size() == 2;
        static const std::array<bool, 256> UNIT_LEADS = lexical::key_leads(amount::units());
        const bool unit_lead = rest.empty() || UNIT_LEADS[static_cast<unsigned char>(rest[0])];
        const text::RowRange rows = unit_lead ? amount::units().exact(rest) : text::RowRange(nullptr, nullptr, nullptr);
        for (const text::Row & row : rows) {
            if (row.key != rest) {
                break;
            }
            unit_matched = true;
            if (decade || resolution) {
                continue;
            }
            push(out, end, row.weight + UNIT_WEIGHT + penalty, UNIT_ID);
            if (rest == "km/h") {
                push(out, end, SPEED_WEIGHT + penalty, CLOCK_ID);
            }
        }
    }
    Readings readings;
    all(buffer, unit_matched, readings);
    add_readings(readings, end, out);
    suffixed(token, end, out);
    range_suffixed(token, end, out);
}

// Case (e): readings after the approximate and plus-minus signs.
void prefixed(std::u32string_view chars, std::u32string_view token, const std::string & buffer, size_t end,
              const Union & u, std::vector<lattice::Candidate> & out) {
    for (const Prefix & p : PREFIXES) {
        if (!common::starts_with(buffer, p.sign)) {
            continue;
        }
        std::string_view rest = std::string_view(buffer).substr(p.sign.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        if (rest.empty()) {
            continue;
        }
        Readings readings;
        all(rest, false, readings);
        const bool after = !p.ending.empty();
        if (after || p.quantity_only) {
            const std::string tail =
                after ? std::string(common::TOKEN_BREAK) +
                            lexical::name_tag(std::string(common::ENDING_MARK) + std::string(p.ending)) +
                            std::string(common::TOKEN_BREAK) + lexical::name_tag(p.word)
                      : std::string();
            const std::string head =
                after ? std::string() : lexical::name_tag(p.word) + std::string(common::TOKEN_BREAK);
            for (const Reading & r : readings) {
                const size_t rest_start = end - text::decode_utf8(rest).size();
                if (!p.quantity_only || !common::starts_with(r.text, "cardinal") ||
                    common::short_count(chars, rest_start, end) ||
                    common::comma_grouped_count(chars, rest_start, end)) {
                    push(out, end, r.weight, r.id, head + r.text + tail);
                }
            }
            continue;
        }
        if (rest.find_first_of(" \t\n\r\"") == std::string_view::npos && rest.find("\u00A0") == std::string_view::npos) {
            const std::u32string_view rest_chars = token.substr(token.size() - text::decode_utf8(rest).size());
            const Fallback f = fallback(rest_chars, u);
            if (f.word) {
                readings.push_back({lexical::name_tag(rest), f.weight, WORD_ID});
            }
            readings.push_back({lexical::name_tag(rest), ANY_WORD_WEIGHT, ANY_WORD_ID});
        }
        const std::string head = lexical::name_tag(p.word) + std::string(common::TOKEN_BREAK);
        for (const Reading & r : readings) {
            push(out, end, r.weight, r.id, head + r.text);
        }
    }
}

void clock_field(std::string & out, std::string_view name, std::string_view digits, const text::Table & table) {
    const std::optional<std::string> words = datetime::digit_lookup(table, digits);
    if (!words) {
        fatal("internal error: entered unreachable code: unexpected lazy Malayalam candidate");
    }
    common::field(out, name, *words);
}

std::string clock_tag(std::string_view text, int64_t weight) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    for (;;) {
        const size_t colon = text.find(':', at);
        parts.push_back(text.substr(at, colon == std::string_view::npos ? colon : colon - at));
        if (colon == std::string_view::npos) {
            break;
        }
        at = colon + 1;
    }
    std::string fields;
    clock_field(fields, "hours", parts[0], datetime::hours());
    if (weight != WHOLE_HOUR_WEIGHT) {
        fields += ' ';
        clock_field(fields, "minutes", parts[1], datetime::minutes());
        if (parts.size() > 2) {
            fields += ' ';
            clock_field(fields, "seconds", parts[2], datetime::seconds());
        }
    }
    return "time { " + fields + " }";
}

Words must(std::optional<Words> w) {
    if (!w) {
        fatal("internal error: entered unreachable code: unexpected lazy Malayalam candidate");
    }
    return std::move(*w);
}

std::string measure_tag(std::string_view text, const lattice::Candidate & candidate) {
    std::string_view body = text;
    const bool negative = common::strip_minus(body);
    size_t run = 0;
    for (size_t i = 0; i < body.size() && is_digit(text::next_char(body, i));) {
        run = i;
    }
    const Words w = must(number::attributive(body.substr(0, run)));
    std::string_view rest = body.substr(run);
    if (common::starts_with(rest, " ")) {
        rest.remove_prefix(1);
    }
    std::string tag = "measure { ";
    std::string units = "കിലോമീറ്റർ";
    if (candidate.id == CLOCK_ID) {
        common::field(tag, "morphosyntactic_features", "മണിക്കൂറിൽ");
        tag += ' ';
    } else {
        bool found = false;
        for (const text::Row & row : amount::units().exact(rest)) {
            if (row.key == rest && row.weight + UNIT_WEIGHT + w.penalty == candidate.weight) {
                units = row.value;
                found = true;
                break;
            }
        }
        if (!found) {
            fatal("internal error: entered unreachable code: unexpected lazy Malayalam candidate");
        }
    }
    common::TagWriter number(tag, "cardinal");
    if (negative) {
        number.field("negative", "true");
    }
    number.field("integer", w.words);
    number.close();
    tag += ' ';
    common::field(tag, "units", units);
    return tag + " preserve_order: true }";
}

// A token of ASCII digits, blanks and one kind of mark that no reading takes: a second
// amount after "$" past a blank ("$1 $1": an amount has one currency sign), two words that
// open with a dash or a dash standing alone ("-1 -1", "1 - 2 - 3": a range joins two
// numbers by one dash and only the first carries a sign), or two words that hold a solidus
// ("1/2 1/2": a fraction or a date is one word). Such a token has a blank, so no word
// reading, and no letter, so no unit or keyed word; it opens with no approximate sign.
bool unreadable(const common::NumberWords & numbers) {
    return (numbers.dollars_only() && numbers.later_amounts() > 0) ||
           (numbers.dashes_only() && numbers.blank() && numbers.word_dashes() >= 2) ||
           (numbers.only_mark(U'/') && numbers.marked_words() >= 2);
}

}  // namespace

// "രാവിലെ 10.30": after a word for a part of the day a point parts the hours and minutes of
// a time on the twelve-hour clock; its end and its reading, made at once since the digits
// alone do not show the word before.
std::optional<std::pair<size_t, Reading>> after_day_part(std::u32string_view chars, size_t start) {
    const std::optional<std::pair<size_t, std::string>> found =
        common::day_part_clock_text(chars, start,
                                    {U"രാവിലെ", U"ഉച്ചയ്ക്ക്", U"ഉച്ചക്ക്", U"വൈകിട്ട്", U"വൈകുന്നേരം", U"രാത്രി", U"പുലർച്ചെ"});
    if (!found) {
        return std::nullopt;
    }
    const auto & [end, clock] = *found;
    Readings readings;
    datetime::time(clock, readings);
    if (readings.empty()) {
        return std::nullopt;
    }
    return std::make_pair(end, readings.front());
}

// Hours and minutes written short, 2h 15m: the m after the hours is minutes, no metres.
// Where they end and their tag.
std::optional<std::pair<size_t, std::string>> hours_minutes(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::hours_minutes(chars, start);
    const std::optional<Words> hours = shape ? number::attributive(shape->first) : std::nullopt;
    const std::optional<Words> minutes = hours ? number::attributive(shape->second) : std::nullopt;
    if (!minutes) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, lexical::name_tag(hours->words + " മണിക്കൂർ " + minutes->words + " മിനിറ്റ്"));
}

// A count with a decimal in millions or billions, 1.2M: ഒന്ന് ദശാംശം രണ്ട് മില്യൺ. Where it
// ends and its tag.
std::optional<std::pair<size_t, std::string>> decimal_millions(std::u32string_view chars, size_t start) {
    const std::optional<common::DecimalMillions> shape = common::decimal_millions(chars, start);
    const std::optional<std::string> whole = shape ? number::cardinal(shape->whole) : std::nullopt;
    const std::optional<std::string> digits = whole ? number::digitwise(shape->fraction) : std::nullopt;
    if (!digits) {
        return std::nullopt;
    }
    return std::make_pair(shape->end,
                          lexical::name_tag(*whole + " ദശാംശം " + *digits + (shape->billions ? " ബില്യൺ" : " മില്യൺ")));
}

// A height in feet and inches, 5'11": അഞ്ച് അടി പതിനൊന്ന് ഇഞ്ച്.
std::optional<std::pair<size_t, std::string>> feet_inches(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::feet_inches(chars, start);
    const std::optional<std::string> f = shape ? number::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> i = f ? number::cardinal(shape->second) : std::nullopt;
    if (!i) {
        return std::nullopt;
    }
    // One before a noun is ഒരു.
    const std::string inch = shape->second == "1" ? "ഒരു" : *i;
    return std::make_pair(shape->end,
                          lexical::name_tag(*f + " അടി" + (shape->second == "0" ? "" : " " + inch + " ഇഞ്ച്")));
}

// A race time past the hours of a day, 25:30, or a pace before /km, 5:20/km: minutes and
// seconds, ഇരുപത്തിയഞ്ച് മിനിറ്റ് മുപ്പത് സെക്കൻഡ്, no clock time.
std::optional<std::pair<size_t, std::string>> race_time(std::u32string_view chars, size_t start) {
    std::optional<common::RaceTime> shape = common::race_or_pace(chars, start, U"കി.മീ");
    // An ending glued to a race time joins its last word: 52:14ൽ ... സെക്കൻഡിൽ.
    static constexpr std::array<std::array<std::u32string_view, 3>, 4> ENDINGS{{
        {U"ൽ", U"മിനിറ്റിൽ", U"സെക്കൻഡിൽ"},
        {U"-ൽ", U"മിനിറ്റിൽ", U"സെക്കൻഡിൽ"},
        {U"ന്", U"മിനിറ്റിന്", U"സെക്കൻഡിന്"},
        {U"-ന്", U"മിനിറ്റിന്", U"സെക്കൻഡിന്"},
    }};
    const std::array<std::u32string_view, 3> * ending = nullptr;
    if (!shape) {
        // Two digits at most, a colon and two digits: the rest race_time checks.
        const size_t colon = start + (common::is_ascii_digit(common::char_at(chars, start + 1)) ? 2 : 1);
        const size_t glued = common::char_at(chars, colon) == ':' ? colon + 3 : start;
        const auto malayalam = [](char32_t c) { return c >= 0x0D00 && c <= 0x0D7F; };
        for (const auto & e : ENDINGS) {
            if (common::starts_with(chars, glued, e[0]) && !malayalam(common::char_at(chars, glued + e[0].size()))) {
                ending = &e;
            }
        }
        shape = ending ? common::race_time(chars.substr(0, glued), start) : std::nullopt;
        if (shape) {
            shape->end += (*ending)[0].size();
        }
    }
    const std::optional<std::string> m = shape ? number::cardinal(shape->minutes) : std::nullopt;
    const std::optional<std::string> s = m ? number::cardinal(shape->seconds) : std::nullopt;
    if (!s) {
        return std::nullopt;
    }
    std::string words = shape->pace ? "ഒരു കിലോമീറ്ററിന് " : "";
    const bool seconds = shape->seconds != "0";
    words += *m + " " + (ending && !seconds ? text::encode_utf8((*ending)[1]) : "മിനിറ്റ്");
    if (seconds) {
        words += " " + *s + " " + (ending ? text::encode_utf8((*ending)[2]) : "സെക്കൻഡ്");
    }
    return std::make_pair(shape->end, lexical::name_tag(words));
}

// A cricket score, runs for wickets, before റൺസ് or after the overs (20 ഓവറിൽ 180/5):
// നൂറ്റി എൺപതിന് അഞ്ച്, no fraction.
std::optional<std::pair<size_t, std::string>> cricket_score(std::u32string_view chars, size_t start) {
    std::optional<common::NumberPair> shape = common::cricket_score(chars, start, {{U"റൺ"}, U"ഓവ"});
    // Or after the score's word (സ്കോർ 245/6).
    if (!shape) {
        shape = common::cricket_score(chars, start, {{}, U"സ്കോർ"});
    }
    const std::optional<std::string> r = shape ? number::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> w = r ? number::cardinal(shape->second) : std::nullopt;
    if (!w) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, lexical::name_tag(verbalize::with_ending(*r, "ന്") + " " + *w));
}

// A postal code after a place name and a dash or after പിൻകോഡ്, തിരുവനന്തപുരം - 695 001, or
// after a blank in an address: digit by digit, ആറ് ഒൻപത് അഞ്ച് പൂജ്യം പൂജ്യം ഒന്ന്.
std::optional<std::pair<size_t, std::string>> pin_code(std::u32string_view chars, size_t start) {
    const auto pin =
        common::pin_code(chars, start, {U"പിൻകോഡ്", U"പിൻ കോഡ്", U"പിന്‍കോഡ്", U"പിൻ", U"PIN"},
                         {U"വിലാസം", U"മേൽവിലാസം"});
    const std::optional<std::string> words = pin ? number::digitwise(pin->second) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(pin->first, lexical::name_tag(*words));
}

// A roll, a registration, an application, a policy, an account, a consumer, a reference or an invoice number, five
// digits or more after its word: its digits one by one.
std::optional<std::pair<size_t, std::string>> id_number(std::u32string_view chars, size_t start) {
    const auto n = common::id_digits_after_sign(
        chars, start,
        {U"റോൾ നമ്പർ",    U"റോൾ നം.",      U"രജിസ്റ്റർ നമ്പർ",  U"രജിസ്ട്രേഷൻ നമ്പർ", U"രജിസ്ട്രേഷൻ നം.", U"അപേക്ഷ നമ്പർ",
         U"പോളിസി നമ്പർ", U"പോളിസി നമ്പർ:", U"പോളിസി നം.",    U"അക്കൗണ്ട് നമ്പർ",    U"അക്കൗണ്ട് നമ്പർ:",  U"അക്കൗണ്ട് നം.",
         U"ഉപഭോക്തൃ നമ്പർ", U"ഉപഭോക്തൃ നമ്പർ:", U"കൺസ്യൂമർ നമ്പർ",   U"കൺസ്യൂമർ നമ്പർ:",   U"റഫറൻസ് നമ്പർ",    U"റഫറൻസ് നം.",
         U"ഇൻവോയ്സ് നമ്പർ", U"ബിൽ നമ്പർ",     U"ട്രാക്കിംഗ് നമ്പർ", U"ഇടപാട് നമ്പർ"},
        {U""}, 0x0D66);
    if (!n) {
        return std::nullopt;
    }
    return std::make_pair(
        n->end, lexical::name_tag(*number::digitwise(text::encode_utf8(chars.substr(start, n->end - start)))));
}

// A train's number after its word, ട്രെയിൻ നമ്പർ 12727: its digits one by one.
std::optional<std::pair<size_t, std::string>> train_number(std::u32string_view chars, size_t start) {
    const size_t end = common::train_number_end(
        chars, start, {U"ട്രെയിൻ", U"ട്രെയിൻ നമ്പർ", U"ട്രെയിൻ നം.", U"തീവണ്ടി", U"തീവണ്ടി നമ്പർ", U"എക്സ്പ്രസ്"}, 0x0D66);
    if (end == start) {
        return std::nullopt;
    }
    return std::make_pair(end,
                          lexical::name_tag(*number::digitwise(text::encode_utf8(chars.substr(start, end - start)))));
}

// The consonant of a chillu (ൾ ള), or none.
char32_t chillu_letter(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> CHILLUS[] = {{U'ൺ', U'ണ'}, {U'ൻ', U'ന'}, {U'ർ', U'ര'},
                                                                {U'ൽ', U'ല'}, {U'ൾ', U'ള'}, {U'ൿ', U'ക'}};
    for (const auto & [chillu, consonant] : CHILLUS) {
        if (c == chillu) {
            return consonant;
        }
    }
    return 0;
}

// Nouns one is counted before that end in no -ം, each also taken with a case ending after it.
constexpr std::u32string_view COUNTED_NOUNS[] = {U"കുട്ടി", U"ആൾ",  U"വ്യക്തി", U"വീട്", U"കപ്പ്", U"ഗ്ലാസ്", U"പെട്ടി",
                                                 U"കുപ്പി", U"മുട്ട", U"കാർ",   U"ബസ്",  U"പേജ്", U"സീറ്റ്"};

// Whether one before a word is ഒരു: a listed noun, alone or with an ending (1 കുട്ടിക്ക്), or a
// word in -ം (പുസ്തകം) that is no particle (1 മാത്രം ഒന്ന് മാത്രം), no sign of a sum (1 സമം), no
// verb in -ും or -ാം (ആകും, ചെയ്യാം).
bool one_before_noun(std::u32string_view word) {
    static constexpr std::u32string_view NO_NOUNS[] = {U"മാത്രം", U"വീതം", U"സമം", U"ഗുണം", U"ഹരണം"};
    if (std::find(std::begin(NO_NOUNS), std::end(NO_NOUNS), word) != std::end(NO_NOUNS)) {
        return false;
    }
    if (word.size() > 2 && word.back() == U'ം') {
        const char32_t vowel = word[word.size() - 2];
        return vowel != U'ു' && vowel != U'ാ';
    }
    return std::any_of(std::begin(COUNTED_NOUNS), std::end(COUNTED_NOUNS), [word](std::u32string_view noun) {
        const std::u32string_view stem = chillu_letter(noun.back()) ? noun.substr(0, noun.size() - 1) : noun;
        return word == noun || (word.size() > noun.size() && word.substr(0, stem.size()) == stem &&
                                (stem.size() == noun.size() || chillu_letter(noun.back()) == word[stem.size()]));
    });
}

// One before a unit's word with a case ending is ഒരു, as before the word alone: 1 ലിറ്ററിന്
// ഒരു ലിറ്ററിന്. The ending may change the word's last character; a word of two is taken only
// with its last chillu as its letter (ആൾ in ആളിന്), as ആണ് begins as ആൾ does.
std::optional<std::pair<size_t, std::string>> one_before_unit(std::u32string_view chars, size_t start) {
    if (chars[start] != '1' || common::char_at(chars, start + 1) != ' ' ||
        (start > 0 && (is_digit(chars[start - 1]) || chars[start - 1] == '.' || chars[start - 1] == ','))) {
        return std::nullopt;
    }
    size_t stop = start + 2;
    while (stop < chars.size() && is_malayalam_letter(chars[stop])) {
        ++stop;
    }
    const std::u32string_view word = chars.substr(start + 2, stop - start - 2);
    for (const text::Row & row : amount::units().rows) {
        const std::u32string key = text::decode_utf8(row.key);
        const std::u32string_view stem = std::u32string_view(key).substr(0, key.size() - 1);
        if (!is_malayalam_letter(key[0]) || word.size() <= key.size() || word.substr(0, stem.size()) != stem) {
            continue;
        }
        if (key.size() > 2 || chillu_letter(key.back()) == word[stem.size()]) {
            return std::make_pair(start + 1, lexical::name_tag("ഒരു"));
        }
    }
    return one_before_noun(word) ? std::make_optional(std::make_pair(start + 1, lexical::name_tag("ഒരു")))
                                 : std::nullopt;
}

// A fiscal or school year before its word is one year's name: 2023-24 സാമ്പത്തിക വർഷത്തിൽ is
// രണ്ടായിരത്തി ഇരുപത്തിമൂന്ന്-ഇരുപത്തിനാല് സാമ്പത്തിക വർഷത്തിൽ.
std::optional<std::pair<size_t, std::string>> year_before_fiscal_word(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> years =
        common::fiscal_year_before(chars, start, {U"സാമ്പത്തിക വർഷ", U"അധ്യയന വർഷ"}, 0x0D66);
    const std::optional<std::string> first = years ? number::cardinal(years->first) : std::nullopt;
    const std::optional<std::string> second = first ? number::cardinal(years->second) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    return std::make_pair(years->end, lexical::name_tag(*first + "-" + *second));
}

// A score after സ്കോർ or ഫലം, before എന്ന or in the dative of a win or a loss (10-0ന്
// ജയിച്ചു): the first number with ഏ, പത്തേ പൂജ്യത്തിന്, no range.
std::optional<std::pair<size_t, std::string>> score_in_context(std::u32string_view chars, size_t start) {
    std::optional<common::ColonScore> score = common::hyphen_score(chars, start, {U"എന്ന"});
    size_t end = score ? score->end : 0;
    bool dative = false;
    if (!score &&
        (start == 0 || (!common::is_alphanumeric(chars[start - 1]) && !text::among(U"-.,:/", chars[start - 1])))) {
        const auto first = common::number_at(chars, start, 3);
        const auto second = first && common::char_at(chars, first->second) == '-'
                                ? common::number_at(chars, first->second + 1, 3)
                                : std::nullopt;
        if (second && second->first <= first->first) {
            score = common::ColonScore{first->first, second->first, second->second};
            end = second->second;
            constexpr std::u32string_view DATIVE = U"ന്";
            const size_t at = common::char_at(chars, end) == ' ' ? end + 1 : end;
            const char32_t next = common::char_at(chars, at + DATIVE.size());
            dative = chars.substr(at, DATIVE.size()) == DATIVE && !is_malayalam_letter(next);
            end = dative ? at + DATIVE.size() : end;
            const char32_t after = common::char_at(chars, end);
            if (!dative &&
                (common::is_alphanumeric(after) || is_malayalam_letter(after) ||
                 !common::any_word_before(
                     chars, start, std::initializer_list<std::u32string_view>{U"സ്കോർ", U"സ്കോർ:", U"ഫലം", U"ഫലം:"}))) {
                return std::nullopt;
            }
        }
    }
    if (!score) {
        return std::nullopt;
    }
    std::string l = number::cardinal_number(score->first);
    const std::string r = number::cardinal_number(score->second);
    constexpr std::string_view VIRAMA = "\u0D4D";
    // Above twelve the second is no hour, and the pair is said plainly (21-19), as elsewhere.
    if (common::ends_with(l, VIRAMA) && score->second <= 12) {
        l = l.substr(0, l.size() - VIRAMA.size()) + "\u0D47";
    }
    return std::make_pair(end, lexical::name_tag(l + " " + (dative ? verbalize::with_ending(r, "ന്") : r)));
}

// A count in thousands written short before a word that counts, 10K ഫോളോവേഴ്സ്: പതിനായിരം,
// no kelvins.
std::optional<std::pair<size_t, std::string>> thousands_count(std::u32string_view chars, size_t start) {
    const std::optional<common::ThousandsCount> count =
        common::thousands_count(chars, start,
                                {U"ലൈക്ക", U"ഫോളോവ", U"വ്യൂ", U"കാഴ്ച", U"സബ്സ്ക്രൈബ", U"ആരാധക", U"കമന്റ", U"ഷെയർ", U"ഡൗൺലോഡ",
                                 U"ഉപയോക്ത", U"ചുവട", U"അംഗ", U"വോട്ട", U"പേർ"});
    const std::optional<std::string> words = count ? number::cardinal(count->digits) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(count->end, lexical::name_tag(*words));
}

// A count with an x glued to it before a Malayalam word, 5x വേഗത: അഞ്ച് മടങ്ങ്, so many times;
// a formula's term (2x + 1, its signs said as words) keeps its x.
std::optional<std::pair<size_t, std::string>> times_count(std::u32string_view chars, size_t start) {
    const std::optional<size_t> x =
        common::times_count_end(chars, start, 0x0D05, 0x0D39, {U"കൂട്ടുക", U"കുറയ്ക്കുക", U"സമം", U"-"});
    const std::optional<std::string> words =
        x ? number::cardinal(text::encode_utf8(chars.substr(start, *x - start))) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(*x + 1, lexical::name_tag(*words + " മടങ്ങ്"));
}

// A season and an episode written short, S01E05: സീസൺ ഒന്ന് എപ്പിസോഡ് അഞ്ച്. Where they end
// and their tag.
std::optional<std::pair<size_t, std::string>> season_episode(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::season_episode(chars, start);
    const std::optional<std::string> season = shape ? number::cardinal(shape->first) : std::nullopt;
    const std::optional<std::string> episode = season ? number::cardinal(shape->second) : std::nullopt;
    if (!episode) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, lexical::name_tag("സീസൺ " + *season + " എപ്പിസോഡ് " + *episode));
}

// A tyre's load index and speed letter after its size, 205/55 R16 91V: തൊണ്ണൂറ്റിയൊന്ന് വി, no
// volts. Where they end and their tag.
std::optional<std::pair<size_t, std::string>> tyre_load_index(std::u32string_view chars, size_t start) {
    const size_t end = common::tyre_load_index_end(chars, start);
    const std::optional<std::string> index =
        end == start ? std::nullopt : number::cardinal(text::encode_utf8(chars.substr(start, end - 1 - start)));
    const std::optional<std::string> letter =
        index ? composite::letter_names(text::encode_utf8(chars.substr(end - 1, 1))) : std::nullopt;
    if (!letter) {
        return std::nullopt;
    }
    return std::make_pair(end, lexical::name_tag(*index + " " + *letter));
}

// A fiscal year or a quarter of a year, FY2024-25 or Q1/2026: the letters by their names, then
// the year as a year, no digits one by one (ക്യു ഒന്ന് രണ്ടായിരത്തി ഇരുപത്തിയാറ്); two years are one
// year's name, as before its word; an ending glued to it joins its last number (FY2024-25ൽ).
// Where it ends and its tag.
std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t start) {
    size_t cut = start;
    while (cut < chars.size() && cut - start < 10 && !is_malayalam_letter(chars[cut]) && chars[cut] != ' ') {
        ++cut;
    }
    size_t end = cut;
    while (end < chars.size() && is_malayalam_letter(chars[end])) {
        ++end;
    }
    const bool ending = cut > start && end > cut && glued_ending(chars.substr(cut, end - cut));
    std::optional<std::pair<size_t, std::string>> found =
        common::fiscal_words(ending ? chars.substr(0, cut) : chars, start, number::cardinal, "-", "");
    const size_t blank = found ? found->second.find(' ') : 0;
    const std::optional<std::string> letters =
        found ? composite::letter_names(found->second.substr(0, blank)) : std::nullopt;
    if (!letters || (ending && found->first != cut)) {
        return std::nullopt;
    }
    found->second = lexical::name_tag(*letters + found->second.substr(blank));
    if (ending) {
        found->first = end;
        found->second +=
            std::string(common::TOKEN_BREAK) +
            lexical::name_tag(std::string(common::ENDING_MARK) + text::encode_utf8(chars.substr(cut, end - cut)));
    }
    return found;
}

Union::Union() : marks_(common::DEFAULT_MARKS, {}, MARK_WEIGHT) {}

void Union::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position >= chars.size() || text::is_lattice_space(chars[position]) ||
        (position > 0 && !text::is_lattice_space(chars[position - 1]) && !is_mark(chars[position - 1]))) {
        return;
    }
    const char32_t c0 = chars[position];
    if (c0 == 'I' || c0 == 'V' || c0 == 'X') {
        if (std::optional<std::pair<size_t, std::string>> r = composite::regnal(chars, position)) {
            out.push_back({std::move(r->second), r->first, NUMBER_WEIGHT, ROMAN_ID});
        }
    }
    if (std::optional<std::pair<size_t, std::string>> e = season_episode(chars, position)) {
        out.push_back({std::move(e->second), e->first, DAY_PART_TIME_WEIGHT, WORD_ID});
    }
    if (std::optional<std::pair<size_t, std::string>> t = tyre_load_index(chars, position)) {
        out.push_back({std::move(t->second), t->first, DAY_PART_TIME_WEIGHT, WORD_ID});
    }
    if (std::optional<std::pair<size_t, std::string>> f = fiscal_year(chars, position)) {
        out.push_back({std::move(f->second), f->first, DAY_PART_TIME_WEIGHT, WORD_ID});
    }
    // A minus sign between numbers, 5 − 3: അഞ്ച് കുറയ്ക്കുക മൂന്ന്.
    if (common::minus_between_numbers(chars, position, 0x0D66)) {
        out.push_back({lexical::name_tag("കുറയ്ക്കുക"), position + 1, DAY_PART_TIME_WEIGHT, WORD_ID});
    }
    const bool digit_led = is_digit(c0);
    if (digit_led) {
        if (std::optional<std::pair<size_t, Reading>> t = after_day_part(chars, position)) {
            out.push_back({std::move(t->second.text), t->first, DAY_PART_TIME_WEIGHT, t->second.id});
        }
        if (std::optional<std::pair<size_t, std::string>> d = hours_minutes(chars, position)) {
            out.push_back({std::move(d->second), d->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> m = decimal_millions(chars, position)) {
            out.push_back({std::move(m->second), m->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> k = thousands_count(chars, position)) {
            out.push_back({std::move(k->second), k->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> x = times_count(chars, position)) {
            out.push_back({std::move(x->second), x->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> c = cricket_score(chars, position)) {
            out.push_back({std::move(c->second), c->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> p = pin_code(chars, position)) {
            out.push_back({std::move(p->second), p->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> t = train_number(chars, position)) {
            out.push_back({std::move(t->second), t->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> d = id_number(chars, position)) {
            out.push_back({std::move(d->second), d->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> o = one_before_unit(chars, position)) {
            out.push_back({std::move(o->second), o->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> y = year_before_fiscal_word(chars, position)) {
            out.push_back({std::move(y->second), y->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> s = score_in_context(chars, position)) {
            out.push_back({std::move(s->second), s->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> r = race_time(chars, position)) {
            out.push_back({std::move(r->second), r->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> h = feet_inches(chars, position)) {
            out.push_back({std::move(h->second), h->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> l = composite::numbered_letter(chars, position)) {
            out.push_back({std::move(l->second), l->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
        if (std::optional<std::pair<size_t, std::string>> n = composite::numbered_slash(chars, position)) {
            out.push_back({std::move(n->second), n->first, DAY_PART_TIME_WEIGHT, WORD_ID});
        }
    }
    std::string buffer;
    size_t first_space = std::string::npos;  // in buffer bytes
    bool tail_checked = false;
    size_t ends = 0;
    size_t spaces = 0;
    int d0 = digit_value(c0);
    bool all_digits = true;
    common::NumberWords numbers;
    size_t paren = 0;             // in buffer bytes, of an opening bracket after a letter or a digit
    bool numbered_paren = false;  // only digits come before it
    for (size_t i = position; i < chars.size() && i - position < MAX_TOKEN; ++i) {
        const char32_t c = chars[i];
        if ((c == '(' || c == '[') && paren == 0 && i > position && !is_mark(chars[i - 1])) {
            paren = buffer.size();
            numbered_paren = all_digits;
        }
        if (c == '\t' || c == '\n' || c == '\r' || c == 0xA0) {
            return;
        }
        if (c == ' ' && ++spaces > MAX_TOKEN_SPACES) {
            return;
        }
        if (c == ' ' && first_space == std::string::npos) {
            if (is_malayalam_letter(c0) && !letter_space(buffer)) {
                return;
            }
            first_space = buffer.size();
        } else if (c == ' ' && digit_led && !tail_checked) {
            // The first word after the space has ended.
            tail_checked = true;
            const std::string_view tail = std::string_view(buffer).substr(first_space + 1);
            if (!tail.empty() && is_malayalam_letter(common::first_char(tail)) &&
                (std::string_view(buffer).substr(0, first_space).find(':') != std::string_view::npos ||
                 !numeric_tail(tail))) {
                return;
            }
        }
        text::append_utf8(buffer, c);
        numbers.add(c);
        all_digits = all_digits && is_digit(c);
        const size_t end = i + 1;
        if (end < chars.size() && !text::is_lattice_space(chars[end]) && !is_mark(chars[end])) {
            continue;
        }
        if (digit_led && first_space != std::string::npos && !tail_checked && first_space + 1 < buffer.size()) {
            const std::string_view tail = std::string_view(buffer).substr(first_space + 1);
            if (is_malayalam_letter(common::first_char(tail)) &&
                (std::string_view(buffer).substr(0, first_space).find(':') != std::string_view::npos ||
                 !numeric_tail(tail))) {
                return;
            }
        }
        if (++ends > MAX_TOKEN_ENDS) {
            return;
        }
        if (unreadable(numbers)) {
            continue;
        }
        const std::u32string_view token = chars.substr(position, end - position);
        const size_t n = token.size();
        // "gcd(12, 18)", "f(2)", a footnote's mark "പഠനം[12]": the letters and the bracket as
        // written, then the number; a section's number before its clause's, "3(2)", is read too.
        if (paren != 0 && first_space == std::string::npos) {
            const std::string_view head = std::string_view(buffer).substr(0, paren);
            // A set's score before its tiebreak's points, 7–6(5): ഏഴേ ആറ്(അഞ്ച്).
            std::optional<std::pair<std::string_view, std::string_view>> score =
                numbered_paren ? std::nullopt : common::en_dash_score(head);
            // A set lost in a tiebreak, 6–7(3), is a score too.
            if (!numbered_paren && !score && (head == "6–7" || head == "6-7")) {
                score.emplace("6", "7");
            }
            const std::optional<std::string> won = score ? number::cardinal(score->first) : std::nullopt;
            const std::optional<std::string> lost = won ? number::cardinal(score->second) : std::nullopt;
            constexpr std::string_view VIRAMA = "\u0D4D";
            const std::optional<std::string> lead =
                numbered_paren ? number::cardinal(head)
                : lost && common::ends_with(*won, VIRAMA)
                    ? std::optional<std::string>(won->substr(0, won->size() - VIRAMA.size()) + "\u0D47 " + *lost)
                    : std::optional<std::string>(head);
            if (const std::optional<std::string> words = number::cardinal(std::string_view(buffer).substr(paren + 1));
                words && lead) {
                push(out, end, NUMBER_WEIGHT, WORD_ID, lexical::name_tag(*lead + buffer[paren] + *words));
            }
        }
        if (all_digits) {
            digits_token(n, d0, end, out);
            if ((n == 6 && after_word(chars, position, PIN_WORDS)) ||
                (n >= 8 && n <= 14 && after_word(chars, position, BAR_CODE_WORDS))) {
                push(out, end, PIN_WEIGHT, PHONE_ID);
            }
            // A toll-free number in one run (18004251234).
            if (n == 11 && (token.substr(0, 4) == U"1800" || token.substr(0, 4) == U"1860")) {
                push(out, end, PHONE_WEIGHT, PHONE_ID);
            }
        } else if (!(digit_led && colon_token(token, end, out)) &&
                   !(n > 5 && std::all_of(token.begin(), token.begin() + 4, is_digit) &&
                     token.substr(4, 2) == U" \u2013" && day_before_month(chars, end))) {
            other_token(token, buffer, end, out);
        }
        // A double quote cannot stand inside a name value.
        if (first_space == std::string::npos && token.find('"') == std::u32string_view::npos) {
            const Fallback f = fallback(token, *this);
            if (f.word) {
                push(out, end, f.weight, WORD_ID);
            }
            push(out, end, ANY_WORD_WEIGHT, ANY_WORD_ID);
        }
        prefixed(chars, token, buffer, end, *this, out);
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::string text = text::encode_utf8(chars.substr(start, candidate.end - start));
    switch (candidate.id) {
    case WORD_ID:
    case ANY_WORD_ID:
        candidate.text = lexical::name_tag(text);
        return;
    case PHONE_ID: {
        const std::optional<std::string> words = number::digitwise(text);
        if (!words) {
            break;
        }
        candidate.text = "telephone { number_part: \"" + *words + " \" }";
        return;
    }
    case NUMBER_ID: {
        const Words w = must(number::final_cardinal(text));
        candidate.text = "cardinal { integer: \"" + w.words + "\" }";
        return;
    }
    case RATIO_ID: {
        const size_t colon = text.find(':');
        Words num = must(number::final_cardinal(std::string_view(text).substr(0, colon)));
        const Words den = must(number::final_cardinal(std::string_view(text).substr(colon + 1)));
        if (common::ends_with(num.words, "\u0D4D")) {
            num.words.resize(num.words.size() - 3);
            num.words += "\u0D47";
        }
        candidate.text = lexical::name_tag(num.words + " " + den.words);
        return;
    }
    case CLOCK_ID:
        candidate.text = text.find(':') != std::string::npos ? clock_tag(text, candidate.weight)
                                                            : measure_tag(text, candidate);
        return;
    case UNIT_ID:
        candidate.text = measure_tag(text, candidate);
        return;
    default:
        break;
    }
    fatal("internal error: entered unreachable code: unexpected lazy Malayalam candidate");
}

MlPunctuation::MlPunctuation() : marks_(common::DEFAULT_MARKS, {}, MARK_WEIGHT) {}

// The candidates come out ordered by end: the run's ends rise one by one, and a bracketed
// span that ends past the run ends after all of them (one that ends inside it is taken).
void MlPunctuation::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position >= chars.size()) {
        return;
    }
    // A plus sign after a number that ends there is said: 18+, 50+ പേർ.
    if (chars[position] == '+' && position > 0 && is_digit(chars[position - 1]) &&
        (position + 1 == chars.size() || !common::is_alphanumeric(chars[position + 1]))) {
        out.push_back({lexical::name_tag("പ്ലസ്"), position + 1, MARK_WEIGHT, 0});
        return;
    }
    bool lone = false;
    for (size_t i = position; i < chars.size() && marks_.is_mark(chars[i]) && i - position < common::MAX_MARK_RUN;) {
        lone = lone || LONE_MARKS.find(chars[i]) != std::u32string_view::npos;
        ++i;
        if (i - position > 1 && lone) {
            break;
        }
        push(out, i, MARK_WEIGHT, 0);
    }
    if (chars[position] == '<') {
        size_t k = position + 1;
        while (k < chars.size() && !text::is_lattice_space(chars[k]) && chars[k] != '<' && chars[k] != '>') {
            ++k;
        }
        if (k < chars.size() && chars[k] == '>' && k > position + 1) {
            const std::u32string_view span = chars.substr(position, k + 1 - position);
            const bool has_lone = span.find_first_of(LONE_MARKS) != std::u32string_view::npos;
            const bool taken = std::any_of(out.begin(), out.end(), [&](const lattice::Candidate & c) { return c.end == k + 1; });
            if (!has_lone && !taken) {
                push(out, k + 1, MARK_WEIGHT, 0);
            }
        }
    }
}

void MlPunctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    marks_.materialize(chars, start, candidate);
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;

// The dative of a letter's name, or none for a number's words: ബിക്ക്, എയ്ക്ക്, യുവിന്,
// എമ്മിന്, എല്ലിന്, എക്സിന്.
std::optional<std::string> letter_dative(std::string_view name) {
    // A final vowel sign stays before its ending, a final m, l, n, r or virama gives way to it.
    static constexpr std::tuple<std::string_view, bool, std::string_view> FINALS[] = {
        {"ി", true, "ക്ക്"},    {"ു", true, "വിന്"},   {"ം", false, "മ്മിന്"}, {"ൽ", false, "ല്ലിന്"},
        {"ൻ", false, "ന്നിന്"}, {"ർ", false, "റിന്"}, {"്", false, "ിന്"}};
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (composite::letter_names(std::string(1, letter)) != name) {
            continue;
        }
        for (const auto & [last, kept, ending] : FINALS) {
            if (common::ends_with(name, last)) {
                return std::string(name.substr(0, name.size() - (kept ? 0 : last.size()))) + std::string(ending);
            }
        }
        return std::string(name) + "യ്ക്ക്";
    }
    return std::nullopt;
}

// "5 ≠ 3": അഞ്ച് മൂന്നിന് തുല്യമല്ല, the second side in the dative ("a ≠ b" എ ബിക്ക് തുല്യമല്ല).
std::string not_equal_words(std::string_view first, std::string_view second) {
    return std::string(first) + " " + letter_dative(second).value_or(verbalize::with_ending(second, "ന്")) + " തുല്യമല്ല";
}

// The letters of a formula's term by their names ("mc" എം സി).
std::string formula_letters(std::string_view term) {
    return composite::letter_names(term).value_or(std::string(term));
}

// A unit's short form with points and a case ending glued to it after a number as the unit's
// word with the ending (10 കി.മീ.യിൽ as 10 കിലോമീറ്ററിൽ, 50 കി.മീ.യോളം as 50 കിലോമീറ്ററോളം).
std::optional<std::u32string> dotted_unit_endings(std::u32string_view chars) {
    return common::dotted_unit_endings(
        chars, {{U"കി.മീ.", U"കിലോമീറ്ററ"}, {U"സെ.മീ.", U"സെന്റീമീറ്ററ"}, {U"മി.മീ.", U"മില്ലീമീറ്ററ"}},
        {{U"യിൽ", U"ിൽ"}, {U"യോളം", U"ോളം"}}, U'\u0D66');
}

// The text with each clock time before a blank and the hour's word മണി (മണിക്ക്, മണിമുതൽ; not
// മണിക്കൂർ, hours) written so the word is said once: a whole hour's ":00" or ".00" dropped
// (2:00 മണിക്ക് as 2 മണിക്ക്) and a point before other minutes a colon (2.30 മണിക്ക് as 2:30
// മണിക്ക്). The hours are one or two digits up to 24 after no letter, digit or mark of a number,
// the minutes two digits below 60. Nothing when the text holds none.
std::optional<std::u32string> clock_before_hour_word(std::u32string_view chars) {
    constexpr std::u32string_view HOUR = U" മണി";
    constexpr std::u32string_view HOURS = U"ക്കൂ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = 1; mark + 3 < chars.size(); ++mark) {
        if (chars[mark] != ':' && chars[mark] != '.') {
            continue;
        }
        const size_t start = common::digit_run_start(chars, mark, 3);
        const bool apart =
            start == 0 || !(common::is_alphanumeric(chars[start - 1]) || text::among(U":.,", chars[start - 1]));
        const size_t minutes_end = mark + 3;
        if (start == mark || mark - start > 2 || !apart || common::digit_run_end(chars, mark + 1) != minutes_end ||
            !common::starts_with(chars, minutes_end, HOUR) ||
            common::starts_with(chars, minutes_end + HOUR.size(), HOURS)) {
            continue;
        }
        const int hours = std::stoi(text::encode_utf8(chars.substr(start, mark - start)));
        const int minutes = (chars[mark + 1] - '0') * 10 + (chars[mark + 2] - '0');
        if (hours > 24 || minutes > 59) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, mark - copied));
        if (minutes != 0) {
            out->push_back(':');
            out->append(chars.substr(mark + 1, 2));
        }
        copied = minutes_end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A race time with its fraction of a second, 1:23,45: ഒരു മിനിറ്റ് ഇരുപത്തിമൂന്ന് ദശാംശം നാല് അഞ്ച്
// സെക്കൻഡ്.
std::string race_words(const common::TimedRace & race) {
    const std::string minutes = race.minutes == "0"   ? ""
                                : race.minutes == "1" ? "ഒരു മിനിറ്റ് "
                                                      : *number::cardinal(race.minutes) + " മിനിറ്റ് ";
    return minutes + *number::cardinal(race.seconds) + " ദശാംശം " + *number::digitwise(race.fraction) + " സെക്കൻഡ്";
}

// A race time of hours with its fraction of a second, 1:02:03.4: ഒരു മണിക്കൂർ രണ്ട് മിനിറ്റ് മൂന്ന്
// ദശാംശം നാല് സെക്കൻഡ്.
std::string hours_race_words(const common::HoursRace & race) {
    return (race.hours == "1" ? std::string("ഒരു") : *number::cardinal(race.hours)) + " മണിക്കൂർ " + race_words(race.rest);
}

// The text with the scale of a range of temperatures said once, after its second number
// ("0°C–40°C" as "0–40°C", "12 °C–18 °C" as "12–18 °C"): digits and the scale, perhaps after a
// blank, after no letter, digit or minus, a hyphen or an en dash, perhaps a minus, digits and the
// same scale, perhaps after a blank. Nothing when it holds none.
std::optional<std::u32string> temperature_scale_once(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t degree = 1; degree + 3 < chars.size(); ++degree) {
        const std::u32string_view scale = chars.substr(degree, 2);
        const size_t number_end = degree - (chars[degree - 1] == ' ' ? 1 : 0);
        if (chars[degree] != U'°' || number_end == 0 || !common::is_ascii_digit(chars[number_end - 1]) ||
            (scale != U"°C" && scale != U"°F") || (chars[degree + 2] != '-' && chars[degree + 2] != U'–')) {
            continue;
        }
        size_t end =
            degree + 3 + (common::char_at(chars, degree + 3) == '-' || common::char_at(chars, degree + 3) == U'−');
        const size_t digits = end;
        while (end < chars.size() && (common::is_ascii_digit(chars[end]) || (end > digits && chars[end] == '.'))) {
            ++end;
        }
        size_t start = number_end;
        while (start > 0 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == '.')) {
            --start;
        }
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        const size_t second_scale = end + (common::char_at(chars, end) == ' ' ? 1 : 0);
        if (end == digits || chars.substr(second_scale, 2) != scale || before == '-' || before == U'−' ||
            common::is_alphanumeric(before)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, number_end - copied));
        copied = degree + 2;
        degree = second_scale + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether the groups of a number, their digit counts in order, group it in thousands (1,500) or in
// the Indian way (1,50,000).
bool grouped_in_order(const std::vector<size_t> & groups) {
    const bool thousands =
        groups.front() <= 3 && std::all_of(groups.begin() + 1, groups.end(), [](size_t g) { return g == 3; });
    const bool indian = groups.front() <= 2 && groups.back() == 3 &&
                        std::all_of(groups.begin() + 1, groups.end() - 1, [](size_t g) { return g == 2; });
    return thousands || indian;
}

// The text with a blank after each comma between the digits of a number that the commas do not
// group (8,95 m, 1,2,3 as 8, 95 m, 1, 2, 3), so that its numbers read one after the other as a
// list's, no text left unread; a grouped number (1,50,000) and a race time's seconds (1:23,45)
// stay.
std::optional<std::u32string> ungrouped_commas_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        if (!common::is_ascii_digit(chars[p]) ||
            (p > 0 && (common::is_alphanumeric(chars[p - 1]) || text::among(U".,:", chars[p - 1])))) {
            continue;
        }
        std::vector<size_t> groups;
        size_t end = p;
        while (true) {
            const size_t group_end = common::digit_run_end(chars, end);
            groups.push_back(group_end - end);
            end = group_end;
            if (common::char_at(chars, end) != ',' || !common::is_ascii_digit(common::char_at(chars, end + 1))) {
                break;
            }
            ++end;
        }
        const bool decimal =
            common::char_at(chars, end) == '.' && common::is_ascii_digit(common::char_at(chars, end + 1));
        if (groups.size() > 1 && !decimal && !common::is_alphanumeric(common::char_at(chars, end)) &&
            !grouped_in_order(groups)) {
            if (!out) {
                out.emplace();
            }
            for (size_t k = p; k < end; ++k) {
                if (chars[k] == ',') {
                    out->append(chars.substr(copied, k + 1 - copied)).push_back(' ');
                    copied = k + 1;
                }
            }
        }
        p = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The months as a date reads them.
constexpr std::array<std::u32string_view, 12> ML_MONTHS = {
    U"ജനുവരി", U"ഫെബ്രുവരി", U"മാർച്ച്",    U"ഏപ്രിൽ",  U"മേയ്",   U"ജൂൺ",
    U"ജൂലൈ",   U"ഓഗസ്റ്റ്",   U"സെപ്റ്റംബർ", U"ഒക്ടോബർ", U"നവംബർ", U"ഡിസംബർ",
};

constexpr std::array<std::string_view, 10> IBAN_DIGITS = {"പൂജ്യം", "ഒന്ന്", "രണ്ട്", "മൂന്ന്", "നാല്",
                                                          "അഞ്ച്",  "ആറ്",  "ഏഴ്",  "എട്ട്", "ഒൻപത്"};

// The name of an IBAN's capital.
std::string_view iban_letter(char32_t capital) {
    static const std::array<std::string, 26> NAMES = [] {
        std::array<std::string, 26> names;
        for (char c = 'A'; c <= 'Z'; ++c) {
            names[c - 'A'] = composite::letter_names(std::string(1, c)).value_or(std::string(1, c));
        }
        return names;
    }();
    return NAMES[capital - 'A'];
}

}  // namespace

void IbansBeforeMarks::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const size_t first = out.size();
    common::Ibans::candidates(chars, pos, out);
    for (size_t k = first; k < out.size(); ++k) {
        const size_t end = out[k].end;
        if (common::char_at(chars, end) == ' ' && text::among(U".,;:!?", common::char_at(chars, end + 1))) {
            out[k].end = end + 1;
        }
    }
}

Ml::Ml()
    : not_equal_(number::cardinal, not_equal_words, NOT_EQUAL_WEIGHT, composite::letter_names),
      equals_(U'=', "സമം", NOT_EQUAL_WEIGHT, {}, true),
      formula_({"സമം", "വർഗം", "ഘനം", formula_letters, true}, NOT_EQUAL_WEIGHT),
      race_comma_(race_words, NOT_EQUAL_WEIGHT),
      race_point_(race_words, NOT_EQUAL_WEIGHT, false, nullptr, std::u32string_view(), U'.'),
      race_hours_(hours_race_words, NOT_EQUAL_WEIGHT, U'.'),
      race_thousandths_(race_words, NOT_EQUAL_WEIGHT),
      ibans_(IBAN_DIGITS, number::cardinal, U"", 0, NOT_EQUAL_WEIGHT, iban_letter),
      classifiers_{&union_,      &not_equal_,  &equals_,           &formula_, &race_comma_,
                   &race_point_, &race_hours_, &race_thousandths_, &ibans_} {}

// "10 – 3 = 7" and "10-3=7" are read with the word for minus, "5×10³" as with a spaced times sign;
// a postal code in an address stands apart from its place, വിലാസം: കൊച്ചി-682011; a part of the
// day is said once, വൈകിട്ട് 5 PM as വൈകിട്ട് 5:00; ₹5 crore is read as ₹5 കോടി and 500/- as ₹500;
// a size of three numbers is read with ബൈ (120 x 60 x 75 സെ.മീ.); a dash between two months is a
// pause (ഫെബ്രുവരി–മാർച്ചിൽ); a spaced times sign between two measures is ബൈ (2.4 m × 1.2 m).
namespace {

// The Greek letters alpha to omega by their names, for a formula's symbols.
constexpr std::array<std::u32string_view, 24> GREEK_NAMES = {
    U"ആൽഫ",   U"ബീറ്റ", U"ഗാമ",  U"ഡെൽറ്റ",   U"എപ്സിലോൺ", U"സീറ്റ", U"ഈറ്റ",     U"തീറ്റ",
    U"അയോട്ട", U"കാപ്പ", U"ലാംഡ", U"മ്യൂ",      U"ന്യൂ",      U"ക്സൈ",  U"ഒമിക്രോൺ", U"പൈ",
    U"റോ",    U"സിഗ്മ", U"ടൗ",   U"അപ്സിലോൺ", U"ഫൈ",      U"കൈ",   U"സൈ",      U"ഒമേഗ"};

// The digits' names, for a code read digit by digit.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"പൂജ്യം", U"ഒന്ന്", U"രണ്ട്", U"മൂന്ന്", U"നാല്",
                                                             U"അഞ്ച്",  U"ആറ്",  U"ഏഴ്",  U"എട്ട്", U"ഒൻപത്"};

// The text with each chord's symbol said as musicians say it ("Am/G", "F♯m").
std::optional<std::u32string> ml_chord_symbols(std::u32string_view chars) {
    static const common::ChordWords said = {{U"എ", U"ബി", U"സി", U"ഡി", U"ഇ", U"എഫ്", U"ജി"},
                                            U"ഷാർപ്പ്",
                                            U"ഫ്ലാറ്റ്",
                                            U"മേജർ",
                                            U"മൈനർ",
                                            U"സെവൻത്",
                                            U"ഡിമിനിഷ്ഡ്",
                                            U"ഓഗ്മെന്റഡ്",
                                            U"സസ്",
                                            U"ടൂ",
                                            U"ഫോർ",
                                            U"ഫൈവ്",
                                            U"ഓവർ"};
    return common::chord_symbols_named(chars, {U"കോർഡ", U"chord", U"Chord"}, said);
}

}  // namespace

// Hours, minutes and seconds after one and after more, for a clock's parts said with their units.
constexpr common::ClockUnitWords CLOCK_UNITS{{U"മണിക്കൂർ", U"മിനിറ്റ്", U"സെക്കൻഡ്"}, {U"മണിക്കൂർ", U"മിനിറ്റ്", U"സെക്കൻഡ്"}};
constexpr common::ClockSpanWords CLOCK_SPAN{U"1 മണിക്കൂർ", U"മണിക്കൂർ", U"1 മിനിറ്റ്", U"മിനിറ്റ്", U"1 സെക്കൻഡ്", U"സെക്കൻഡ്"};

std::optional<std::u32string> Ml::pre_classify(std::u32string_view original) const {
    const std::optional<std::u32string> glued = common::endings_after_day_marks_glued(original, {U"ന്", U"ൽ", U"ഓടെ"});
    const std::u32string_view chars = glued ? std::u32string_view(*glued) : original;
    std::optional<std::u32string> out = common::day_part_for_marker(
        chars, {U"രാവിലെ", U"ഉച്ചയ്ക്ക്", U"ഉച്ചക്ക്", U"വൈകിട്ട്", U"വൈകുന്നേരം", U"രാത്രി", U"പുലർച്ചെ"},
        [](unsigned hour, bool before_noon) { return datetime::day_period(!before_noon, hour); });
    out = common::lakhs_per_annum(chars, std::move(out), U"പ്രതിവർഷം", U"ലക്ഷം");
    std::optional<std::u32string> rewritten = common::rewrite_in_turn(
        chars, std::move(out),
        {
            // "59+10 dB", "RST 599": a signal this much over S9 and a signal report.
            [](std::u32string_view c) {
                return common::signal_reports_as(c, {U"RST", U"RS"}, U"പ്ലസ്");
            },
            [](std::u32string_view c) { return ml_chord_symbols(c); },
            [](std::u32string_view c) {
                return common::metronome_marks_as(c, {{U"♩", U"ക്വാർട്ടർ നോട്ട്"}, {U"♪", U"എയ്ത് നോട്ട്"}}, U"സമം",
                                                  {false, false});
            },
            [](std::u32string_view c) {
                return common::locomotive_numbers_as(c, {U"BR", U"എഞ്ചിൻ", U"ലോക്കോ"}, {U" ,", U"", U"", true},
                                                     common::locomotive_groups_apart(false));
            },
            [](std::u32string_view c) {
                return common::short_labels_before_numbers_named(c, {{U"Op.", U"ഓപസ്"}});
            },
            [](std::u32string_view c) { return common::lone_greek_letters_named(c, GREEK_NAMES); },
            [](std::u32string_view c) {
                return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"പോയിന്റ്", 4);
            },
            [](std::u32string_view c) { return common::decimal_and_named_ratios_as(c, {}, U"അനുപാതം"); },
            [](std::u32string_view c) {
                return common::time_signatures_said(c, {U"താളം", U"താള", U"ടൈം", U"time"},
                                                    {U" താളം", U" താള", U" ടൈം", U" time"},
                                                    common::time_signature_as(U" ബൈ "));
            },
            [](std::u32string_view c) {
                return common::letter_size_pairs_apart(c, {U"സൈസ്", U"Size", U"size"}, common::SizeWordAt::either_side,
                                                       U", ");
            },
            [](std::u32string_view c) {
                static const text::Table NO_UNITS = text::Table::from_pairs({});
                return common::units_after_powers(c, std::nullopt, NO_UNITS, U"കൂളോം");
            },
            [](std::u32string_view c) {
                return common::calibres_named(c, {{U" Win.", U" വിഞ്ചസ്റ്റർ"}, {U" Win", U" വിഞ്ചസ്റ്റർ"}}, {},
                                              common::MakerPointKept::at_text_end);
            },
            [](std::u32string_view c) {
                return common::statistic_symbols_named(c, {}, U"സമം", common::StatisticFreedoms::bracketed, true);
            },
            [](std::u32string_view c) {
                return common::hour_spans_before_units_as(c, {U"മണിക്കൂർ", U"h"}, {U" മണിക്കൂർ", U" ", U" മിനിറ്റ്"}, U".,:/",
                                                          false, false);
            },
            // "1920 × 1080" is a screen, "80 kg × 5" a lift done five times, "USB-C 3.2" a version.
            [](std::u32string_view c) { return common::spaced_screen_sizes_by(c, U"ബൈ"); },
            [](std::u32string_view c) { return common::lifted_weights_times_as(c, U"തവണ"); },
            // "RTX 4070 Ti": a graphics card's model in two pairs.
            [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
            // "1234 5678 9012": an Aadhaar number, digit by digit.
            [](std::u32string_view c) {
                return common::digit_groups_said(
                    c, {U"പൂജ്യം", U"ഒന്ന്", U"രണ്ട്", U"മൂന്ന്", U"നാല്", U"അഞ്ച്", U"ആറ്", U"ഏഴ്", U"എട്ട്", U"ഒൻപത്"}, true);
            },
            // "0044 20 7946 0958": an international number dialled with 00, digit by digit.
            [](std::u32string_view c) {
                return common::dialled_international_numbers_said(
                    c, {U"പൂജ്യം", U"ഒന്ന്", U"രണ്ട്", U"മൂന്ന്", U"നാല്", U"അഞ്ച്", U"ആറ്", U"ഏഴ്", U"എട്ട്", U"ഒൻപത്"}, U" ", U"", U"",
                    false, false);
            },
            [](std::u32string_view c) { return common::port_versions_pointed(c, U"പോയിന്റ്"); },
            // A build, a transponder's squawk and a dialled service code ("*121#") are codes.
            [](std::u32string_view c) {
                return common::build_numbers_after_words_pointed(
                    c, {U"Build", U"build", U"ബ്ലൂടൂത്ത്", U"Bluetooth", U"ബിൽഡ്", U"Patch", U"patch", U"പാച്ച്"}, U"പോയിന്റ്");
            },
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(c, {U"squawk", U"സ്ക്വാക്ക്"});
            },
            [](std::u32string_view c) { return common::service_codes_said(c, U"സ്റ്റാർ", U"ഹാഷ്"); },
            // "8/256 GB": a phone's memory and its storage, no fraction.
            common::memory_size_pairs_apart,
            [](std::u32string_view c) {
                return common::point_day_month_ranges_as(c, ML_MONTHS, U" മുതൽ ", ML_MONTHS, U" വരെ");
            },
            [](std::u32string_view c) {
                return common::short_pointed_day_months_near_words_named(
                    c, {U"ഞായറാഴ്ച", U"തിങ്കളാഴ്ച", U"ചൊവ്വാഴ്ച", U"ബുധനാഴ്ച", U"വ്യാഴാഴ്ച", U"വെള്ളിയാഴ്ച", U"ശനിയാഴ്ച", U"RSVP"},
                    {U"നകം", U"മുതൽ", U"വരെ"}, ML_MONTHS);
            },
            [](std::u32string_view c) { return common::lone_pointed_day_months_named(c, ML_MONTHS); },
            [](std::u32string_view c) {
                return common::rupee_ranges_before_scales(c, {U"ലക്ഷം", U"കോടി"}, U" മുതൽ ");
            },
            [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"സ്ലാഷ്"); },
            [](std::u32string_view c) { return common::percentage_points_as(c, U"ശതമാന പോയിന്റ്", U'\u0D66'); },
            [](std::u32string_view c) {
                return common::or_more_counts_as(c, {U"വർഷ", U"മാസ", U"ആഴ്ച", U"ദിവസ", U"മണിക്കൂ"}, U"", U"ലധികം");
            },
            [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"തുല്യം"); },
            [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"പ്രതി ലിറ്റർ"); },
            [](std::u32string_view c) { return common::rate_at_signs_as(c, U"അറ്റ്"); },
            common::date_spans_with_years,
            [](std::u32string_view c) { return common::screw_sizes(c, U"ബൈ"); },
            common::inch_marks,
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"Ø"); },
            common::slashes_between_codes_spaced,
            temperature_scale_once,
            common::signed_ranges_spaced,
            [](std::u32string_view c) {
                return common::added_minutes_before_words_as(c, U"കൂട്ടുക", U"പ്ലസ്", {U"-ാം", U"ാം"}, {U"മിനിറ്റ"});
            },
            [](std::u32string_view c) { return common::added_minutes_said(c, U"കൂട്ടുക", U"പ്ലസ്"); },
            [](std::u32string_view c) {
                return common::minute_marks_before_ordinal_endings_dropped(c, {U"-ാം", U"ാം"});
            },
            [](std::u32string_view c) {
                return common::ordinal_match_minutes(c, U"-ാം", U"മിനിറ്റിൽ", {U"മിനിറ്റ"},
                                                     {U"ഗോൾ", U"ഗോള", U"പെനാൽറ്റി", U"കാർഡ", U"മത്സര"});
            },
            [](std::u32string_view c) {
                return common::runtime_minute_marks_as(
                    c, {U"സിനിമ", U"ചിത്ര", U"ദൈർഘ്യ", U"റൺടൈം", U"ഫിലിം", U"film", U"runtime"}, U"min");
            },
            [](std::u32string_view c) {
                return common::part_numbers_spelled(c, {U"പാർട്ട് നമ്പർ", U"പാർട്ട് നം.", U"Part No.", U"part no."},
                                                    composite::letter_names, U", ");
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"min", U"മിനിറ്റ്"}, U"min", U"s", U'0');
            },
            common::decimal_thousands_whole,
            common::zone_offset_minus_as_hyphen,
            [](std::u32string_view c) { return common::bit_depths_apart(c, U"-"); },
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(
                    c, {U"പോളിസി നം.", U"പോളിസി നമ്പർ", U"policy no.", U"Policy No."});
            },
            [](std::u32string_view c) { return common::rating_stars_named(c, U"സ്റ്റാർ", U"സ്റ്റാർ"); },
            [](std::u32string_view c) { return common::order_code_signs_as(c, U"നമ്പർ"); },
            [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U", "); },
            [](std::u32string_view c) { return common::per_annum_after_percent(c, U"പ്രതിവർഷം"); },
            [](std::u32string_view c) { return common::counts_per_square_km(c, U"ചതുരശ്ര കിലോമീറ്ററിന്"); },
            [](std::u32string_view c) {
                return common::number_word_said_once(c, {U"നമ്പർ", U"നം.", U"സംഖ്യ"});
            },
            common::thousands_points_as_commas,
            [](std::u32string_view c) { return common::grouped_thousands_before_k_as(c, U"കെ"); },
            [](std::u32string_view c) { return common::counted_unit_amounts_each_as(c, U"ഗുണം", U"", U"ഓരോന്നും"); },
            [](std::u32string_view c) { return common::sign_between_measures(c, U"ബൈ"); },
            [](std::u32string_view c) { return common::angle_signs_as(c, U"കോൺ", U"സമം"); },
            clock_before_hour_word,
            dotted_unit_endings,
            common::alternating_volts,
            common::fraction_dashes_spaced,
            [](std::u32string_view c) {
                return common::clause_letters_apart(
                    c, [](char l) { return composite::letter_names(std::string(1, l)).value_or(""); });
            },
            // "1 കൊരിന്ത്യർ 13:4": a book's number, an ordinal ("ഒന്നാം").
            [](std::u32string_view c) {
                return common::book_numbers_as(c,
                                               {{U"കൊരിന്ത്യർ", U"തെസ്സലൊനീക്യർ", U"തിമൊഥെയൊസ്", U"പത്രൊസ്", U"യോഹന്നാൻ",
                                                 U"ശമൂവേൽ", U"രാജാക്കന്മാർ", U"ദിനവൃത്താന്തം"}},
                                               {{U"ഒന്നാം", U"രണ്ടാം", U"മൂന്നാം"}});
            },
            // "Puls 72/min": a count per minute.
            [](std::u32string_view c) { return common::counts_per_minute_as(c, U"മിനിറ്റിൽ", U'0', true); },
            // "f(x)": a function's value, its letters by name ("എഫ് എക്സ്").
            [](std::u32string_view c) {
                return common::function_values_as(
                    c, U"", true, [](char l) { return composite::letter_names(std::string(1, l)).value_or(""); });
            },
            common::spaced_x_as_times,
            [](std::u32string_view c) { return common::ip_ports_apart(c, U"കോളൻ"); },
            common::unit_slash_number_apart,
            [](std::u32string_view c) { return common::three_sizes(c, U" ബൈ ", U"സമം"); },
            [](std::u32string_view c) {
                return common::rupee_forms(c, U'\u0D66', {U"ലക്ഷം", U"ലക്ഷം", U"കോടി", U"കോടി"}, {U"രൂ.", U"രൂ"});
            },
            [](std::u32string_view c) {
                return common::sign_for_word_after_decimals(c, U"₹", {U"രൂപ", U"രൂ.", U"Rs.", U"Rs"}, U'\u0D66');
            },
            [](std::u32string_view c) {
                return common::address_pin_hyphens_apart(c, {U"വിലാസം", U"മേൽവിലാസം"});
            },
            [](std::u32string_view c) { return common::equation_minus_and_spaced_powers(c, U"സമം", U"കുറയ്ക്കുക"); },
            [](std::u32string_view c) {
                return common::endings_glued(c, {U"ൽ", U"ന്", U"ന്റെ", U"ലെ", U"ലേക്ക്", U"ഓടെ"});
            },
            common::version_release_apart,
            [](std::u32string_view c) { return common::volume_after_percent(c, U"വോളിയം"); },
            common::masked_digits_apart,
            common::round_the_clock_as_slash,
            common::euro_decimal_commas_as_points,
            [](std::u32string_view c) {
                return common::native_pace_per_km(c, {U"മിനിറ്റ്", U"മിനി.", U"മിനി"}, {U"കി.മീ", U"കിമീ"});
            },
            [](std::u32string_view c) {
                return common::code_digits_after_labels_apart(c, {U"ഒടിപി", U"ഐറ്റം നമ്പർ", U"PNR നമ്പർ", U"അക്കൗണ്ട് നമ്പർ",
                                                                  U"ആർട്ടിക്കിൾ നം.", U"ആർട്ടിക്കിൾ നമ്പർ", U"സീരിയൽ നമ്പർ"});
            },
            [](std::u32string_view c) {
                return common::grouped_code_digits_after_words_apart(c, {U"മൈക്രോചിപ്പ്", U"microchip", U"Microchip"});
            },
            common::zero_decimal_scales_trimmed,
            common::counted_capitals_apart,
            common::times_before_capital_words_dropped,
            [](std::u32string_view c) {
                return common::coordinate_sides_joined(c, {U"N", U"S", U"E", U"W"});
            },
            [](std::u32string_view c) { return common::per_person_marks_as(c, U"ഒരാൾക്ക്"); },
            [](std::u32string_view c) { return common::dose_times_as(c, U"തവണ", U'\u0D66'); },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"ദിവസം", U"ദിവസേന", U"ദിവസവും", U"ദിനംപ്രതി", U"ദിവസത്തിൽ"},
                                                          {U"ഭക്ഷണ", U"കഴിക്ക"}, U"മടങ്ങ്", U"തവണ");
            },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"ഗുളിക", U"ഗുളികകൾ", U"ടാബ്‌ലെറ്റ്"},
                                                          {U"ദിവസം", U"ദിവസേന", U"ദിവസവും", U"ദിനംപ്രതി"}, U"മടങ്ങ്",
                                                          U"തവണ");
            },
            [](std::u32string_view c) { return common::unit_slashes_before_words_as(c, {U"ദിവസം"}, U"പ്രതി"); },
            [](std::u32string_view c) {
                return common::durations_after_words(c, {U"ദൈർഘ്യം", U"മാരത്തൺ"}, {U"മണിക്കൂർ", U"മിനിറ്റ്", U"സെക്കൻഡ്"},
                                                     {U"മുതൽ", U"വരെ", U"മിനിറ്റ"});
            },
            common::spaced_number_plates_joined,
            [](std::u32string_view c) {
                return common::chemical_formulas_said(c, number::cardinal, U"പ്ലസ്", U"മൈനസ്", U"", true);
            },
            [](std::u32string_view c) {
                return common::inverse_units_as(
                    c, {{U"mol", U"പ്രതി മോൾ"}, {U"s", U"പ്രതി സെക്കൻഡ്"}, {U"K", U"പ്രതി കെൽവിൻ"}});
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"സൈസ്", U"Size", U"size"}, U" ", false,
                                                         common::SizePairs::Bracketed);
            },
            [](std::u32string_view c) {
                return common::numbers_paired_after_words_as(c, {U"സൈസ്", U"Size", U"size"}, U" ");
            },
            [](std::u32string_view c) {
                return common::grade_signs_as(c, {U"ഗ്രേഡ്", U"ക്ലാസ്", U"Grade", U"grade", U"class", U"Class"}, U"പ്ലസ്",
                                              U"മൈനസ്");
            },
            [](std::u32string_view c) {
                return common::flight_numbers_apart(c, {U"ഫ്ലൈറ്റ്", U"വിമാനം", U"Flight", U"flight"});
            },
            [](std::u32string_view c) {
                return common::dashed_flight_numbers_apart(c, {U"ഫ്ലൈറ്റ്", U"വിമാനം", U"Flight", U"flight"});
            },
            [](std::u32string_view c) { return common::prices_per_words_as(c, {U"യൂണിറ്റ്"}, U"പ്രതി", U""); },
            [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"മുതൽ", U"വരെ"); },
            [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"മുതൽ"); },
            [](std::u32string_view c) { return common::currency_amount_hyphens_dropped(c, U"₹$€£"); },
            [](std::u32string_view c) {
                return common::type_points_after_words_as(c, {U"ഫോണ്ട്", U"സൈസ്", U"വലിപ്പം", U"font", U"Font", U"size"},
                                                          U"പോയിന്റ്");
            },
            [](std::u32string_view c) {
                return common::opened_months_as(
                    c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"മാസം"); }, false, true);
            },
            [](std::u32string_view c) { return common::counts_in_one_as(c, U"in", U" ഇൻ ", U""); },
            [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"പ്രതി", U""); },
            [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U", "); },
            [](std::u32string_view c) {
                static constexpr std::array<std::u32string_view, 10> DIGITS = {
                    U"പൂജ്യം", U"ഒന്ന്", U"രണ്ട്", U"മൂന്ന്", U"നാല്", U"അഞ്ച്", U"ആറ്", U"ഏഴ്", U"എട്ട്", U"ഒൻപത്"};
                common::ChannelLayouts layouts;
                layouts.marks_before = U".,";
                layouts.words_before = {U"Atmos"};
                layouts.words_after = {U"ഹോം",      U"സറൗണ്ട്",    U"ചാനൽ",    U"സൗണ്ട്",   U"സ്പീക്കർ",
                                       U"surround", U"Surround", U"channel", U"Channel"};
                layouts.gaps = U" -";
                layouts.digits = DIGITS;
                layouts.point = U"പോയിന്റ്";
                return common::channel_layouts_as(c, layouts);
            },
            [](std::u32string_view c) { return common::mass_per_counted_volume_as(c, U"പ്രതി"); },
            common::slashes_between_measures_spaced,
            [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); },
            [](std::u32string_view c) { return common::equals_after_currency_codes_as(c, U"സമം"); },
            [](std::u32string_view c) { return common::hours_after_word_slashes_as(c, U"ഓരോ", U"മണിക്കൂറിലും"); },
            [](std::u32string_view c) { return common::launch_countdown_signs_as(c, U"മൈനസ്", U"പ്ലസ്"); },
            // T+00:02:30: a launch's clock, its parts that are not zero said with their units.
            [](std::u32string_view c) { return common::countdown_clocks_as(c, U"മൈനസ്", U"പ്ലസ്", CLOCK_UNITS); },
            [](std::u32string_view c) { return common::hour_minute_second_marks_as(c, CLOCK_SPAN); },
            [](std::u32string_view c) {
                return common::signed_angles_as(c, {U"മൈനസ്", U"പ്ലസ്", /*zeros_kept=*/true, /*primes_only=*/true});
            },
            [](std::u32string_view c) {
                return common::life_marks_as(c, {U"ജനനം", U"മരണം", U"വിവാഹം"});
            },
            [](std::u32string_view c) { return common::paces_after_at_as(c, common::unit_paces(CLOCK_UNITS)); },
            [](std::u32string_view c) { return common::plato_degrees_as(c, U"ഡിഗ്രി പ്ലേറ്റോ"); },
            // "↑ 850 m ↓ 850 m": a climb and a descent.
            [](std::u32string_view c) {
                return common::value_arrows_as(c, {U"കൂടുതൽ", U"കുറവ്", U"കയറ്റം", U"ഇറക്കം"});
            },
            [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"അല്ലെങ്കിൽ"); },
            // "316L": a steel's grade, no litres.
            [](std::u32string_view c) { return common::steel_grades_as(c, U"എൽ"); },
            // "30°–35°": a range of degrees, one unit said.
            [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"", U".,+-\u2212", 3); },
            [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
            // "70% ethanol (v/v)": a solution's share by volume or by weight.
            [](std::u32string_view c) {
                return common::solution_shares_as(
                    c, {{U"v/v", U"വോളിയം പെർ വോളിയം"}, {U"w/v", U"വെയ്റ്റ് പെർ വോളിയം"}, {U"w/w", U"വെയ്റ്റ് പെർ വെയ്റ്റ്"}});
            },
            // "10⁶ കോശങ്ങൾ/ml": a count per millilitre.
            [](std::u32string_view c) {
                return common::counted_nouns_per_unit_as(c, {{U"ml", U"പ്രതി മില്ലിലിറ്റർ"},
                                                             {U"mL", U"പ്രതി മില്ലിലിറ്റർ"},
                                                             {U"µl", U"പ്രതി മൈക്രോലിറ്റർ"},
                                                             {U"µL", U"പ്രതി മൈക്രോലിറ്റർ"}});
            },
            [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); },
            [](std::u32string_view c) { return common::ground_floors_as(c, U"ജി", U"പ്ലസ്"); },
            [](std::u32string_view c) {
                return common::win_draw_loss_letters_as(c, {U"ഒരു ജയം", U"ഒരു സമനില", U"ഒരു തോൽവി"},
                                                        {U"ജയം", U"സമനില", U"തോൽവി"});
            },

            [](std::u32string_view c) { return common::delta_and_pi_said(c, U"ഡെൽറ്റ", U"പൈ"); },
            [](std::u32string_view c) { return common::apertures(c, U'.', U""); },
            [](std::u32string_view c) {
                return common::race_gaps(c, U"പ്ലസ്", U"മിനിറ്റ്", U"മിനിറ്റ്", U"സെക്കൻഡ്", U"സെക്കൻഡ്");
            },
            [](std::u32string_view c) {
                return common::short_day_ranges_before_hours(c,
                                                             {{U"തിങ്കൾ", U"തിങ്കളാഴ്ച"},
                                                              {U"ചൊവ്വ", U"ചൊവ്വാഴ്ച"},
                                                              {U"ബുധൻ", U"ബുധനാഴ്ച"},
                                                              {U"വ്യാഴം", U"വ്യാഴാഴ്ച"},
                                                              {U"വെള്ളി", U"വെള്ളിയാഴ്ച"},
                                                              {U"ശനി", U"ശനിയാഴ്ച"},
                                                              {U"ഞായർ", U"ഞായറാഴ്ച"}},
                                                             U" മുതൽ ", U" വരെ");
            },
            [](std::u32string_view c) {
                return common::weekday_dash_ranges(c,
                                                   {{U"തിങ്കളാഴ്ച", U"തിങ്കളാഴ്ച"},
                                                    {U"ചൊവ്വാഴ്ച", U"ചൊവ്വാഴ്ച"},
                                                    {U"ബുധനാഴ്ച", U"ബുധനാഴ്ച"},
                                                    {U"വ്യാഴാഴ്ച", U"വ്യാഴാഴ്ച"},
                                                    {U"വെള്ളിയാഴ്ച", U"വെള്ളിയാഴ്ച"},
                                                    {U"ശനിയാഴ്ച", U"ശനിയാഴ്ച"},
                                                    {U"ഞായറാഴ്ച", U"ഞായറാഴ്ച"}},
                                                   U" മുതൽ ", U" വരെ");
            },
            // A month with an ending loses its last mark (മാർച്ചിൽ, ജൂണിൽ), so its stem is listed too.
            [](std::u32string_view c) {
                return common::dash_between_names_apart(
                    c, {U"ജനുവരി",    U"ഫെബ്രുവരി", U"മാർച്ച്",  U"മാർച്ച", U"ഏപ്രിൽ", U"ഏപ്രില",  U"മേയ്",
                        U"മേയ",      U"ജൂൺ",      U"ജൂണ",     U"ജൂലൈ",   U"ഓഗസ്റ്റ്", U"ഓഗസ്റ്റ",  U"സെപ്റ്റംബർ",
                        U"സെപ്റ്റംബറ", U"ഒക്ടോബർ",  U"ഒക്ടോബറ", U"നവംബർ", U"നവംബറ", U"ഡിസംബർ", U"ഡിസംബറ"});
            },
            [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"കുറയ്ക്കുക"); },
            [](std::u32string_view c) {
                return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"പ്ലസ്", U"മൈനസ്");
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"ചെയിൻറിംഗ്", U"ക്രാങ്ക്"}, U" ");
            },
            // 37-622: a tyre's ETRTO size, no range.
            [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
            // 700×25C: a road tyre's rim and width, no unit in its letter.
            [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
            [](std::u32string_view c) {
                return common::gold_karats_as(c, {U"സ്വർണ", U"ഗോൾഡ്", U"gold", U"Gold"}, U"കാരറ്റ്");
            },
            ungrouped_commas_apart,
        });
    return rewritten ? rewritten : glued;
}

std::optional<std::string> Ml::verbalize(const tag::FieldList & fields) const {
    return verbalize::one(fields);
}

std::optional<std::string> Ml::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (const tag::FieldList & token : tokens) {
        if (const std::optional<std::string_view> ending = common::apart_ending(token); ending && !out.empty()) {
            out = verbalize::with_ending(out, *ending);
            continue;
        }
        const std::optional<std::string> words = Grammar::verbalize_split({token});
        if (!words) {
            return std::nullopt;
        }
        // A range already ends in വരെ; the word written after it (10-12 വരെ, 2024-2028 വരെ.) is
        // not said twice, the marks after it kept.
        if (common::starts_with(*words, RANGE_END) && common::ends_with(out, " " + std::string(RANGE_END))) {
            const std::string_view marks = std::string_view(*words).substr(RANGE_END.size());
            if (std::all_of(marks.begin(), marks.end(),
                            [](char c) { return std::ispunct(static_cast<unsigned char>(c)); })) {
                out += marks;
                continue;
            }
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += *words;
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Ml GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::ml
