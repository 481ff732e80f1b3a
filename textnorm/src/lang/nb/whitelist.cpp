// Norwegian abbreviations and symbols with fixed spoken forms, and the numbered forms
// «nr. 5», «s. 23», «§ 12», «© 2024», «2 x», «17-åring», «1-0-1», «4,5/5», «man.–fre.» and
// «S01E05».

#include "basic.h"
#include "readings.h"

#include "../common.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace talvex_textnorm::lang::nb::basic {

namespace {

constexpr std::array<std::string_view, 6> NUMBER_PREFIXES = {"nr. ", "nr ", "Nr. ", "Nr ", "No. ", "no. "};
// Words shortened before a number: «op. 27», «art. 12».
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> NUMBERED_WORDS = {
    {{"op. ", "opus"}, {"Op. ", "opus"}, {"art. ", "artikkel"}, {"Art. ", "artikkel"}}};

struct Entries {
    text::Table table;
    std::unordered_map<std::string_view, std::string_view> map;
    size_t longest = 0;
};

const Entries & entries() {
    static const Entries ENTRIES = [] {
        Entries e;
        e.table = common::with_sentence_starts(common::embedded_table("nb-whitelist.tsv"));
        e.map.reserve(e.table.rows.size());
        for (const text::Row & row : e.table.rows) {
            e.map.emplace(row.key, row.value);
            e.longest = std::max(e.longest, row.key.size());
        }
        return e;
    }();
    return ENTRIES;
}

// «§ 12» and «©2024»: the sign's word and the number after it (one blank skipped).
void add_signed_number(Readings & out, std::string_view span, std::string_view sign, std::string_view word) {
    if (span.size() < 2 || !common::starts_with(span, sign)) {
        return;
    }
    if (std::optional<std::string> n = number::cardinal(less_leading_blank(span.substr(sign.size())), false)) {
        out.push_back({std::string(word) + " " + *n, 0.0});
    }
}

// Days of the week as opening hours shorten them, and their words.
constexpr std::array<std::string_view, 7> SHORT_WEEKDAYS = {"man", "tir", "ons", "tor", "fre", "lør", "søn"};
constexpr std::array<std::string_view, 7> TWO_LETTER_WEEKDAYS = {"ma", "ti", "on", "to", "fr", "lø", "sø"};
constexpr std::array<std::string_view, 7> WEEKDAYS = {"mandag", "tirsdag", "onsdag", "torsdag",
                                                      "fredag", "lørdag",  "søndag"};

// A tyre size: «205/55 R16» is «to hundre og fem femtifem R seksten», the R glued or after a
// blank, ZR as well.
std::optional<std::string> tyre_size(std::string_view span) {
    const std::optional<common::TyreSize> size = common::tyre_size(span);
    if (!size) {
        return std::nullopt;
    }
    return *number::cardinal(size->width, false) + " " + *number::cardinal(size->ratio, false) + " " +
           std::string(size->letters) + " " + *number::cardinal(size->rim, false);
}

// A quarter or a half of a year after a slash: «Q1/2026» is «Q en to tusen og tjueseks».
std::optional<std::string> quarter(std::string_view span) {
    const std::optional<common::Quarter> part = common::quarter(span);
    if (!part) {
        return std::nullopt;
    }
    return std::string(part->letter) + " " + *number::cardinal(part->part, false) + " " +
           *number::cardinal(part->year, false);
}

// A pace, minutes and seconds per kilometre: «5:20/km» and «5:20 min/km» are «fem tjue per
// kilometer», «5:05/km» «fem null fem per kilometer».
std::optional<std::string> pace(std::string_view span) {
    const std::optional<common::Pace> time = common::pace(span, {U"/km", U" min/km", U"min/km"});
    if (!time) {
        return std::nullopt;
    }
    return *number::cardinal(time->minutes, false) + (time->zero_tens ? " null " : " ") +
           *number::cardinal(time->seconds, false) + " per kilometer";
}

// A seat, a runway, a line of buses or trams, a class, a room or a street: the capital after its
// number is a letter, no unit: «sete 23A» is «sete tjuetre A», «buss 5A» «buss fem A», «rom 3A»
// «rom tre A», «Storgata 4A» «Storgata fire A».
std::optional<std::string> seat(std::string_view span) {
    static constexpr std::array<std::string_view, 22> WORDS = {
        "sete",  "Sete",  "plass", "Plass",  "bane",   "Bane", "rullebane", "Rullebane", "buss", "Buss", "linje",
        "Linje", "trikk", "Trikk", "klasse", "Klasse", "rom",  "Rom",       "sal",       "Sal",  "RWY",  "Rwy"};
    const size_t blank = span.find(' ');
    if (blank == std::string_view::npos ||
        !(common::contains(WORDS, span.substr(0, blank)) || is_street_word(span.substr(0, blank))) ||
        span.size() < blank + 3 || span.back() < 'A' || span.back() > 'Z') {
        return std::nullopt;
    }
    const std::string_view digits = span.substr(blank + 1, span.size() - blank - 2);
    if (digits.size() > 3 || !common::all_ascii_digits(digits) || digits[0] == '0') {
        return std::nullopt;
    }
    return std::string(span.substr(0, blank + 1)) + *number::cardinal(digits, false) + " " + span.back();
}

// A part out of its whole after «Del»: «Del 1/3» is «Del en av tre». A part beyond the whole is
// no such count.
std::optional<std::string> part_of_whole(std::string_view span) {
    static constexpr std::array<std::string_view, 2> WORDS = {"Del", "del"};
    const size_t blank = span.find(' ');
    const size_t slash = span.find('/');
    if (blank == std::string_view::npos || slash == std::string_view::npos || slash < blank ||
        !common::contains(WORDS, span.substr(0, blank))) {
        return std::nullopt;
    }
    const std::string_view part = span.substr(blank + 1, slash - blank - 1);
    const std::string_view whole = span.substr(slash + 1);
    const auto small = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 3 && digits[0] != '0' && common::all_ascii_digits(digits);
    };
    if (!small(part) || !small(whole) || std::stoi(std::string(part)) > std::stoi(std::string(whole))) {
        return std::nullopt;
    }
    return std::string(span.substr(0, blank + 1)) + *number::cardinal(part, false) + " av " +
           *number::cardinal(whole, false);
}

// An EAN code is read digit by digit: «EAN 7038010009457» is «EAN sju null tre ...».
std::optional<std::string> ean(std::string_view span) {
    const size_t blank = span.find(' ');
    const std::string_view word = span.substr(0, blank);
    const std::string_view code = blank == std::string_view::npos ? std::string_view() : span.substr(blank + 1);
    if ((word != "EAN" && word != "EAN:") || (code.size() != 8 && code.size() != 13)) {
        return std::nullopt;
    }
    const std::optional<std::string> spoken = digits(code);
    return spoken ? std::optional<std::string>(std::string(word) + " " + *spoken) : std::nullopt;
}

// An emergency number is read digit by digit too: «Ring 113» is «Ring en en tre».
std::optional<std::string> emergency_number(std::string_view span) {
    const std::optional<std::string> number =
        common::called_emergency_number(span, {"Ring", "ring"}, {"110", "112", "113"});
    const std::optional<std::string> spoken = number ? digits(*number) : std::nullopt;
    return spoken ? std::optional<std::string>(std::string(span.substr(0, span.find(' ') + 1)) + *spoken)
                  : std::nullopt;
}

// An inch mark before a compound's hyphen: «55"-TV» is «femtifem tommer TV».
std::vector<std::string> inch_compound(std::string_view span) {
    const size_t inch = span.find("\"-");
    const std::string_view word = inch == std::string_view::npos ? std::string_view() : span.substr(inch + 2);
    if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) {
            return common::is_ascii_letter(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
        })) {
        return {};
    }
    const std::string_view amount = span.substr(0, inch);
    std::vector<std::string> numbers = basic::decimal_number(amount);
    if (std::optional<std::string> whole = number::cardinal(amount, false)) {
        numbers.push_back(std::move(*whole));
    }
    for (std::string & n : numbers) {
        n += " tommer " + std::string(word);
    }
    return numbers;
}

// Degrees, minutes and seconds, each one to three digits before its mark, then the letter of a
// direction: «59°54′N» is «femtini grader femtifire minutter nord»; an angle with its minutes
// needs none (12°34′).
std::optional<std::string> coordinate(std::string_view span) {
    static const common::CoordinateWords WORDS = {
        {"grader", "minutter", "sekunder"},
        {{"N", "nord"}, {"S", "sør"}, {"Ø", "øst"}, {"O", "øst"}, {"E", "øst"}, {"V", "vest"}, {"W", "vest"}}};
    const auto spell = [](std::string_view digits) { return number::cardinal(digits, false); };
    if (std::optional<std::string> place = common::coordinate_words(span, WORDS, spell)) {
        return place;
    }
    return common::sideless_angle_words(span, WORDS.parts, spell);
}

// A time zone's offset in hours: «UTC+2» is «UTC pluss to», «UTC−5» «UTC minus fem».
std::optional<std::string> utc_offset(std::string_view span) {
    const std::string_view zone = span.substr(0, 3);
    std::string_view rest = span.substr(zone.size());
    std::string_view sign = "pluss";
    if (common::starts_with(rest, "+")) {
        rest.remove_prefix(1);
    } else if (!common::strip_minus(rest)) {
        return std::nullopt;
    } else {
        sign = "minus";
    }
    if ((zone != "UTC" && zone != "GMT") || rest.empty() || rest.size() > 2 || rest[0] == '0' ||
        !common::all_ascii_digits(rest)) {
        return std::nullopt;
    }
    return std::string(zone) + " " + std::string(sign) + " " + *number::cardinal(rest, false);
}

// A ratio after its word, though it looks like a clock time: «fortynning 1:10» is «fortynning en
// til ti».
std::optional<std::string> named_ratio(std::string_view span) {
    static constexpr std::array<std::string_view, 4> WORDS = {"fortynning", "Fortynning", "blanding", "Blanding"};
    const size_t blank = span.find(' ');
    const size_t colon = span.find(':');
    if (blank == std::string_view::npos || colon == std::string_view::npos || colon < blank ||
        !common::contains(WORDS, span.substr(0, blank))) {
        return std::nullopt;
    }
    const std::string_view left = span.substr(blank + 1, colon - blank - 1);
    const std::string_view right = span.substr(colon + 1);
    if (left.empty() || left.size() > 3 || right.empty() || right.size() > 4 || !common::all_ascii_digits(left) ||
        !common::all_ascii_digits(right)) {
        return std::nullopt;
    }
    const std::optional<std::string> first = number::cardinal(left, false);
    const std::optional<std::string> second = number::cardinal(right, false);
    if (!first || !second) {
        return std::nullopt;
    }
    return std::string(span.substr(0, blank + 1)) + *first + " til " + *second;
}

}  // namespace

std::optional<std::string> days_before_hours(std::string_view span) {
    // man alone is the pronoun too: siger man. 12 af dem.
    std::optional<size_t> day = common::weekday_of_short_name(span, SHORT_WEEKDAYS);
    day = day ? day : common::weekday_of_short_name(span, common::NORDIC_LONGER_WEEKDAYS);
    std::optional<std::string> words =
        day && *day != 0 ? std::optional<std::string>(WEEKDAYS[*day]) : weekday_range(span);
    // A capital first stays: «Tirs. 12. mars» is «Tirsdag tolvte mars».
    if (words && span[0] >= 'A' && span[0] <= 'Z') {
        (*words)[0] = static_cast<char>((*words)[0] - 'a' + 'A');
    }
    return words;
}

std::optional<std::string> weekday_range(std::string_view span) {
    std::optional<common::WeekdayRange> days = common::weekday_range(span, {"-", "\u2013"}, SHORT_WEEKDAYS, true);
    if (!days) {
        days = common::weekday_range(span, {"-", "\u2013"}, common::NORDIC_LONGER_WEEKDAYS, true);
    }
    if (!days) {
        days = common::weekday_range(span, {"-", "\u2013"}, TWO_LETTER_WEEKDAYS, true);
        // ti and to are numbers too: to-ti is no range of days (ma-fr is).
        const auto number = [](size_t day) {
            return TWO_LETTER_WEEKDAYS[day] == "ti" || TWO_LETTER_WEEKDAYS[day] == "to";
        };
        if (days && number(days->first) && number(days->last)) {
            return std::nullopt;
        }
    }
    if (!days) {
        return std::nullopt;
    }
    return std::string(WEEKDAYS[days->first]) + " til " + std::string(WEEKDAYS[days->last]);
}

Readings whitelist(std::string_view span) {
    Readings out;
    const Entries & e = entries();
    if (span.size() <= e.longest) {
        const auto found = e.map.find(span);
        if (found != e.map.end()) {
            out.push_back({std::string(found->second), 0.0});
        }
    }
    if (std::optional<std::string> offset = utc_offset(span)) {
        out.push_back({std::move(*offset), 0.0});
    }
    if (std::optional<std::string> place = seat(span)) {
        out.push_back({std::move(*place), 0.0});
    }
    if (std::optional<std::string> part = part_of_whole(span)) {
        out.push_back({std::move(*part), 0.0});
    }
    if (std::optional<std::string> ratio = named_ratio(span)) {
        out.push_back({std::move(*ratio), 0.0});
    }
    if (std::optional<std::string> code = ean(span)) {
        out.push_back({std::move(*code), 0.0});
    }
    if (std::optional<std::string> number = emergency_number(span)) {
        out.push_back({std::move(*number), 0.0});
    }
    // A value between bars: «|x|» is «absoluttverdien av x».
    if (const std::string_view inside = common::bar_value(span); !inside.empty()) {
        const std::optional<std::string> n = number::cardinal(inside, false);
        out.push_back({"absoluttverdien av " + (n ? *n : std::string(inside)), 0.0});
    }
    // A number and a power in raised digits: «10²³» is «ti opphøyd i tjuetre».
    if (const std::optional<std::string> power = common::raised_power(text::decode_utf8(span))) {
        const size_t caret = power->find('^');
        const bool minus = power->at(caret + 1) == '-';
        const std::string_view base_text = std::string_view(*power).substr(0, caret);
        std::optional<std::string> base = number::cardinal(base_text, false);
        // A variable takes a raised power too (x² is x opphøyd i to), a unit does not (m²).
        if (!base && base_text.size() == 1 && common::power_variable(base_text)) {
            base = std::string(base_text);
        }
        const std::optional<std::string> exponent =
            number::cardinal(std::string_view(*power).substr(caret + (minus ? 2 : 1)), false);
        if (base && exponent) {
            out.push_back({*base + " opphøyd i " + (minus ? "minus " : "") + *exponent, 0.0});
        }
    }
    if (std::optional<std::string> number = scientific(span)) {
        out.push_back({std::move(*number), 0.0});
    }
    // Particulate matter by its size in micrometres: «PM2,5» is «PM to komma fem», «PM2,5-nivået»
    // «PM to komma fem nivået».
    if (common::starts_with(span, "PM") && span.size() > 2 &&
        common::is_ascii_digit(static_cast<unsigned char>(span[2]))) {
        size_t end = 2;
        while (end < span.size() &&
               (common::is_ascii_digit(static_cast<unsigned char>(span[end])) || span[end] == ',')) {
            ++end;
        }
        std::string_view tail = span.substr(end);
        if (common::starts_with(tail, "-")) {
            tail.remove_prefix(1);
        }
        const bool word = std::all_of(tail.begin(), tail.end(), [](char c) {
            return common::is_ascii_letter(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
        });
        const std::string_view size = span.substr(2, end - 2);
        if (word && size.find(',') != std::string_view::npos) {
            for (const std::string & words : decimal_number(size)) {
                out.push_back({"PM " + words + (tail.empty() ? "" : " " + std::string(tail)), 0.0});
            }
        }
    }
    if (std::optional<std::string> place = coordinate(span)) {
        out.push_back({std::move(*place), 0.0});
    }
    // A grouped number and up: «10 000+» is «ti tusen pluss».
    const std::u32string decoded = text::decode_utf8(span);
    if (const auto found = common::grouped_plus(decoded, 0, U". \u00A0\u202F"); found && found->end == decoded.size()) {
        if (std::optional<std::string> n = number::cardinal(found->digits, false)) {
            out.push_back({*n + " pluss", 0.0});
        }
    }
    for (std::string & size : inch_compound(span)) {
        out.push_back({std::move(size), 0.0});
    }
    for (const auto & [prefix, word] : NUMBERED_WORDS) {
        if (!common::starts_with(span, prefix)) {
            continue;
        }
        if (std::optional<std::string> n = number::cardinal(span.substr(prefix.size()), false)) {
            out.push_back({std::string(word) + " " + *n, 0.0});
        }
    }
    for (const std::string_view prefix : NUMBER_PREFIXES) {
        if (!common::starts_with(span, prefix)) {
            continue;
        }
        const std::string_view rest = span.substr(prefix.size());
        if (std::optional<std::string> n = number::cardinal(rest, false)) {
            out.push_back({"nummer " + *n, 0.0});
        }
        for (const Reading & pair : readings::slash_pair(rest)) {
            out.push_back({"nummer " + pair.text, 0.0});
        }
        // A compound after the number: nr. 1-hit is nummer en hit.
        const size_t hyphen = rest.find('-');
        const std::string_view word = hyphen == std::string_view::npos ? std::string_view() : rest.substr(hyphen + 1);
        if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
                return common::is_ascii_letter(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
            })) {
            if (std::optional<std::string> n = number::cardinal(rest.substr(0, hyphen), false)) {
                out.push_back({"nummer " + *n + " " + std::string(word), 0.0});
            }
        }
    }
    // «s. 23» is «side tjuetre», «s. 12-15» «side tolv til femten»; «s.» alone may stand for
    // seconds (10 s.).
    if (common::starts_with(span, "s. ")) {
        const std::string_view pages = span.substr(3);
        const size_t hyphen = pages.find('-');
        const size_t dash = hyphen != std::string_view::npos ? hyphen : pages.find("\u2013");
        const size_t dash_size = hyphen != std::string_view::npos ? 1 : std::string_view("\u2013").size();
        if (std::optional<std::string> n = number::cardinal(pages, false)) {
            out.push_back({"side " + *n, 0.0});
        } else if (dash != std::string_view::npos) {
            const std::optional<std::string> first = number::cardinal(pages.substr(0, dash), false);
            const std::optional<std::string> last = number::cardinal(pages.substr(dash + dash_size), false);
            if (first && last) {
                out.push_back({"side " + *first + " til " + *last, 0.0});
            }
        }
    }
    // A range of days, the first with or without its full stop: «man.–fre.» is «mandag til
    // fredag»; the last full stop may end the sentence.
    if (std::optional<std::string> days = weekday_range(span)) {
        out.push_back({std::move(*days), 0.0});
    }
    // Players against players: «1v1» is «en mot en».
    if (const std::optional<std::pair<std::string_view, std::string_view>> sides = common::versus(span)) {
        out.push_back({*number::cardinal(sides->first, false) + " mot " + *number::cardinal(sides->second, false), 0.0});
    }
    // An age and up: «18+» is «atten pluss».
    if (span.size() >= 2 && span.size() <= 3 && span.back() == '+' && span[0] != '0' &&
        common::only_ascii_digits(span.substr(0, span.size() - 1))) {
        out.push_back({*number::cardinal(span.substr(0, span.size() - 1), false) + " pluss", 0.0});
    }
    // A season and an episode: «S01E05» is «sesong en episode fem».
    if (const std::optional<common::NumberPair> parts = common::season_episode(span)) {
        out.push_back({"sesong " + *number::cardinal(parts->first, false) + " episode " +
                           *number::cardinal(parts->second, false),
                       0.0});
    }
    // An engine oil's grade: «5W-30» is «fem W tretti».
    const std::u32string chars = text::decode_utf8(span);
    if (const std::optional<common::OilGrade> grade = common::oil_grade_at(chars, 0);
        grade && grade->end == chars.size()) {
        out.push_back({*number::cardinal(grade->cold, false) + " W " +
                           *number::cardinal(grade->hot, false),
                       0.0});
    }
    for (std::optional<std::string> words : {tyre_size(span), pace(span), quarter(span)}) {
        if (words) {
            out.push_back({std::move(*words), 0.0});
        }
    }
    add_signed_number(out, span, "§", "paragraf");
    add_signed_number(out, span, "©", "copyright");
    // A number joined to a word makes one compound: «17-åring» is «syttenåring», «3-roms» «treroms».
    const size_t dash = span.find('-');
    const auto lower = [](char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; };
    if (dash != std::string_view::npos && dash > 0 && dash <= 3 && span.size() >= dash + 4 &&
        common::only_ascii_digits(span.substr(0, dash)) &&
        std::all_of(span.begin() + static_cast<std::ptrdiff_t>(dash) + 1, span.end(), lower)) {
        if (std::optional<std::string> n = number::cardinal(span.substr(0, dash), true)) {
            out.push_back({*n + std::string(span.substr(dash + 1)), 0.0});
        }
    }
    // So does a range, read with «til»: «12–15-åringer» is «tolv til femtenåringer».
    if (const std::optional<common::RangeCompound> range = common::range_compound(span)) {
        const std::optional<std::string> from = number::cardinal(range->from, false);
        const std::optional<std::string> to = number::cardinal(range->to, true);
        if (from && to) {
            out.push_back({*from + " til " + *to + std::string(range->word), 0.0});
        }
    }
    // A decimal keeps its words apart from the word: «37,5-timers» is «trettisju komma fem timers».
    const size_t comma = span.find(',');
    if (dash != std::string_view::npos && comma != std::string_view::npos && comma > 0 && comma + 1 < dash &&
        dash <= 6 && span.size() >= dash + 4 && common::only_ascii_digits(span.substr(0, comma)) &&
        common::only_ascii_digits(span.substr(comma + 1, dash - comma - 1)) &&
        std::all_of(span.begin() + static_cast<std::ptrdiff_t>(dash) + 1, span.end(), lower)) {
        for (const std::string & d : decimal_number(span.substr(0, dash))) {
            out.push_back({d + " " + std::string(span.substr(dash + 1)), 0.0});
        }
    }
    // A rating, a decimal out of a whole number: «4,5/5» is «fire komma fem av fem»; a scale may
    // keep one decimal («3,7/4,0»).
    const size_t slash = span.find('/');
    const std::string_view scale_text = slash != std::string_view::npos ? span.substr(slash + 1) : std::string_view();
    const size_t scale_comma = scale_text.find(',');
    const bool decimal_scale = scale_comma != std::string_view::npos && scale_comma > 0 && scale_comma <= 3 &&
                               scale_comma + 2 == scale_text.size() &&
                               common::only_ascii_digits(scale_text.substr(0, scale_comma)) &&
                               common::is_ascii_digit(static_cast<unsigned char>(scale_text.back()));
    if (slash != std::string_view::npos && span.find(',') < slash &&
        ((slash + 4 >= span.size() && common::only_ascii_digits(scale_text)) || decimal_scale)) {
        const std::vector<std::string> score = decimal_number(span.substr(0, slash));
        const std::vector<std::string> decimal_words =
            decimal_scale ? decimal_number(scale_text) : std::vector<std::string>();
        const std::optional<std::string> scale =
            decimal_scale ? (decimal_words.empty() ? std::nullopt : std::optional<std::string>(decimal_words.front()))
                          : number::cardinal(scale_text, false);
        if (!score.empty() && scale) {
            out.push_back({score.front() + " av " + *scale, 0.0});
        }
    }
    // A dosage for morning, noon and night (and bedtime): «1-0-1» is «en null en».
    if ((span.size() == 5 || span.size() == 7) && span.find_first_not_of("0123456789-") == std::string_view::npos &&
        span[1] == '-' && span[3] == '-' && (span.size() == 5 || span[5] == '-') &&
        std::count(span.begin(), span.end(), '-') == static_cast<std::ptrdiff_t>(span.size() / 2)) {
        std::string doses;
        for (size_t i = 0; i < span.size(); i += 2) {
            doses += (doses.empty() ? "" : " ") + *number::cardinal(span.substr(i, 1), false);
        }
        out.push_back({std::move(doses), 0.0});
    }
    // A number of times: «2 x daglig» is «to ganger daglig», «1 x» «en gang».
    if (common::ends_with(span, " x")) {
        const std::string_view count = span.substr(0, span.size() - 2);
        if (std::optional<std::string> n = number::cardinal(count, false)) {
            out.push_back({count == "1" ? std::string("en gang") : *n + " ganger", 0.0});
        }
    }
    return out;
}

bool is_street_word(std::string_view word) {
    static constexpr std::array<std::string_view, 8> ENDINGS = {"gata",  "gate", "gaten", "veien",
                                                                "vegen", "vei",  "veg",   "torget"};
    return std::any_of(ENDINGS.begin(), ENDINGS.end(),
                       [word](std::string_view ending) { return common::ends_with(word, ending); });
}

}  // namespace talvex_textnorm::lang::nb::basic
