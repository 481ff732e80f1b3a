#include "mod.h"

#include "../common.h"
#include "lazy.h"
#include "taggers/cardinal.h"
#include "taggers/date.h"
#include "taggers/decimal.h"
#include "taggers/electronic.h"
#include "taggers/fraction.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/ordinal.h"
#include "taggers/roman.h"
#include "taggers/serial.h"
#include "taggers/telephone.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"
#include "verbalize.h"

#include <algorithm>

namespace talvex_textnorm::lang::ur {

const std::u32string_view MARKS = U"!#%&'()*+,-./:;<=>?@^_`{|}~\"\u060C\u061B\u061F\u06D4";

__thread size_t ADDRESS_END = NO_CONTEXT;
__thread size_t PHONE_CONTEXT_END = NO_CONTEXT;

namespace {

constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int64_t PREFIX_BONUS = 500000;

struct Prefix {
    std::u32string_view text;
    std::string_view    reading;
};
const Prefix SYMBOL_PREFIXES[] = {
    {U"§§", "دفعات"}, {U"§", "دفعہ"}, {U"~", "تقریباً"}, {U"≈", "تقریباً"}, {U"±", "جمع تفریق"},
    {U"≥", "کم از کم"}, {U"≤", "زیادہ سے زیادہ"}, {U"©", "کاپی رائٹ"},
};

// The first prefix that stands at `pos` within [pos, limit).
const Prefix * prefix_at(std::u32string_view chars, size_t pos, size_t limit) {
    for (const Prefix & p : SYMBOL_PREFIXES) {
        if (p.text.size() <= limit - pos && common::starts_with(chars, pos, p.text)) {
            return &p;
        }
    }
    return nullptr;
}

// Where the span after a prefix of `length` characters at `pos` begins.
size_t after_prefix(std::u32string_view chars, size_t pos, size_t length) {
    const size_t j = pos + length;
    return common::char_at(chars, j) == ' ' ? j + 1 : j;
}

// One backward walk over the text for the last context ends.
void scan_contexts(std::u32string_view chars) {
    ADDRESS_END = NO_CONTEXT;
    PHONE_CONTEXT_END = NO_CONTEXT;
    for (size_t f = chars.size(); f > 0 && (ADDRESS_END == NO_CONTEXT || PHONE_CONTEXT_END == NO_CONTEXT); --f) {
        if (ADDRESS_END == NO_CONTEXT &&
            (taggers::measure::context_ends_at(chars, f) || taggers::measure::ends_in_city(chars, f))) {
            ADDRESS_END = f;
        }
        if (PHONE_CONTEXT_END == NO_CONTEXT && taggers::telephone::context_ends_at(chars, f)) {
            PHONE_CONTEXT_END = f;
        }
    }
}

bool is_text_tagger(int32_t id) {
    return id == 0 || id == 8 || id == 10 || id == 11 || id == 12;
}

// The tag text of the candidate [start, end) of `id` and `weight`, built by its tagger.
std::optional<std::string> rerun(int32_t id, std::u32string_view chars, size_t start, size_t end, int64_t weight) {
    taggers::Sink sink = taggers::Sink::find(end, weight, is_text_tagger(id) ? id : 0);
    lazy::Restore build(true);
    run_tagger(id, chars, start, end, sink);
    if (!sink.found()) {
        return std::nullopt;
    }
    switch (id) {
    case 8:
        return "telephone { " + *sink.found() + " }";
    case 10:
        return "electronic { " + *sink.found() + " }";
    case 12:
        return "roman { " + *sink.found() + " }";
    default:
        return sink.found();
    }
}

// Below every tagger's reading of the same characters.
constexpr int64_t CONTEXT_WEIGHT = 800000;
// A reading that hangs on the characters around its span ("قرآن 2:255", "2h 15m").
constexpr int32_t CONTEXT_ID = taggers::word::ID + 1;

// A reading of the words `make` writes, in the build pass only.
template <class Make>
void push_words(std::vector<lattice::Candidate> & out, size_t end, Make && make) {
    std::string tag = lazy::tag([&] {
        std::string text;
        common::field(text, "name", common::nbsp_for_blanks(make()));
        return text;
    });
    out.push_back({std::move(tag), end, CONTEXT_WEIGHT, CONTEXT_ID});
}

// A number in words (in the build pass).
std::string cardinal_words(uint64_t n) {
    const std::optional<taggers::cardinal::Reading> r =
        taggers::cardinal::without_leading_zeros(text::decode_utf8(std::to_string(n)));
    return r ? r->words : std::string();
}

// The books of the scriptures whose chapter and verse are read.
const common::Scripture SCRIPTURES[] = {
    {{U"قرآن", U"القرآن", U"قران"}, "سورہ {} آیت {}"},
    {{U"زبور", U"امثال", U"یسعیاہ", U"متی", U"مرقس", U"لوقا", U"یوحنا", U"رومیوں", U"مکاشفہ"}, "باب {} آیت {}"},
    {{U"گیتا"}, "ادھیائے {} شلوک {}"},
};
// The weekdays written short, and their whole names.
constexpr common::Weekday DAYS[] = {
    {U"پیر", "پیر"},   {U"منگل", "منگل"}, {U"بدھ", "بدھ"},     {U"جمعرات", "جمعرات"},
    {U"جمعہ", "جمعہ"}, {U"ہفتہ", "ہفتہ"}, {U"اتوار", "اتوار"},
};
// The words of the readings around a number.
const common::AroundWords AROUND = {
    0x06F0,   U"\u060C\u061F\u06D4", SCRIPTURES, "{} منٹ", "{} منٹ",   "{}",       "{} پی",
    "پلس {}", "سیزن {} قسط {}",      DAYS,       U"",      "{} سے {}", "{} اسٹار", "{} میں سے {} اسٹار",
};

// A size in inches or a height in feet and inches, written with marks ("55\" ٹی وی",
// "5'11\""): the feet, the whole inches and their decimal digits, and where it ends. A
// quotation mark shortly before it may open a quote that the mark closes: then it is none.
struct Inches {
    uint64_t feet;
    uint64_t whole;
    std::u32string_view decimals;
    size_t end;
};
std::optional<Inches> inches(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    const auto number = [&](size_t & at, uint64_t & value) {
        const size_t from = at;
        for (value = 0; digit(at) >= 0 && at - from < 4; ++at) {
            value = value * 10 + static_cast<uint64_t>(digit(at));
        }
        return at > from && at - from < 4;
    };
    Inches size{0, 0, {}, start};
    if (!number(size.end, size.whole)) {
        return std::nullopt;
    }
    if (size.end < chars.size() && (chars[size.end] == '\'' || chars[size.end] == U'′')) {
        size.feet = size.whole;
        ++size.end;
        if (size.feet == 0 || size.feet > 8 || !number(size.end, size.whole) || size.whole > 11) {
            return std::nullopt;
        }
    } else if (size.end + 1 < chars.size() && chars[size.end] == '.' && digit(size.end + 1) >= 0) {
        const size_t from = ++size.end;
        while (digit(size.end) >= 0 && size.end - from < 3) {
            ++size.end;
        }
        size.decimals = chars.substr(from, size.end - from);
    }
    const size_t mark = size.end++;
    if (mark >= chars.size() || (chars[mark] != '"' && chars[mark] != U'″') ||
        (size.end < chars.size() && (common::is_alphanumeric(chars[size.end]) || chars[size.end] == '"'))) {
        return std::nullopt;
    }
    const size_t from = start < 40 ? 0 : start - 40;
    if (chars.substr(from, start - from).find_first_of(U"\"“”") != std::u32string_view::npos) {
        return std::nullopt;
    }
    return size;
}

// A fiscal year glued to its letters, "FY2024" or "FY2024-25": the year, the next year's last
// two digits if written, and where it ends.
struct FiscalYear {
    uint64_t year;
    std::optional<uint64_t> next;
    size_t end;
};
std::optional<FiscalYear> fiscal_year(std::u32string_view chars, size_t start) {
    const auto digits = [&](size_t at, size_t n) {
        uint64_t value = 0;
        for (size_t i = at; i < at + n; ++i) {
            const int d = i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1;
            if (d < 0) {
                return std::optional<uint64_t>();
            }
            value = value * 10 + static_cast<uint64_t>(d);
        }
        return std::optional<uint64_t>(value);
    };
    const std::optional<uint64_t> year = chars.substr(start, 2) == U"FY" ? digits(start + 2, 4) : std::nullopt;
    if (!year || *year < 1900 || *year > 2099) {
        return std::nullopt;
    }
    FiscalYear fiscal{*year, std::nullopt, start + 6};
    if (fiscal.end < chars.size() && (chars[fiscal.end] == '-' || chars[fiscal.end] == '/') &&
        (fiscal.next = digits(fiscal.end + 1, 2))) {
        fiscal.end += 3;
    }
    if (fiscal.end < chars.size() && common::is_alphanumeric(chars[fiscal.end])) {
        return std::nullopt;
    }
    return fiscal;
}

// The words of a section of a law, after which a number may take a letter.
constexpr std::u32string_view SECTION_WORDS[] = {U"دفعہ", U"آرٹیکل", U"شق"};
// A section's number and capital letter glued after a section word ("دفعہ 498A"): the
// number, the letter and where it ends; the letter is no unit.
struct Section {
    uint64_t number;
    char32_t letter;
    size_t end;
};
std::optional<Section> lettered_section(std::u32string_view chars, size_t start) {
    Section section{0, 0, start};
    for (; section.end < chars.size() && section.end - start < 5; ++section.end) {
        const int d = common::digit_value(chars[section.end], AROUND.zero);
        if (d < 0) {
            break;
        }
        section.number = section.number * 10 + static_cast<uint64_t>(d);
    }
    const size_t at = section.end++;
    if (at == start || at - start > 4 || start < 2 || chars[start - 1] != ' ' || at >= chars.size() ||
        chars[at] < 'A' || chars[at] > 'Z' ||
        (section.end < chars.size() && common::is_alphanumeric(chars[section.end]))) {
        return std::nullopt;
    }
    section.letter = chars[at];
    const std::u32string_view before = chars.substr(0, start - 1);
    for (const std::u32string_view word : SECTION_WORDS) {
        if (before.size() >= word.size() && before.substr(before.size() - word.size()) == word &&
            (before.size() == word.size() || !common::is_alphanumeric(before[before.size() - word.size() - 1]))) {
            return section;
        }
    }
    return std::nullopt;
}

// Minutes and seconds that no clock shows, 25:00 to 59:59 ("5K 25:30"), or a pace of
// minutes and seconds per kilometre ("5:20/km"): the minutes, the seconds, whether per
// kilometre, and where they end.
struct MinutesSeconds {
    uint64_t minutes;
    uint64_t seconds;
    bool per_km;
    size_t end;
};
std::optional<MinutesSeconds> minutes_seconds(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    const size_t colon = start + (digit(start + 1) >= 0 ? 2 : 1);
    if ((start > 0 && chars[start - 1] == ':') || digit(start) < 0 || colon >= chars.size() || chars[colon] != ':' ||
        digit(colon + 1) < 0 || digit(colon + 2) < 0) {
        return std::nullopt;
    }
    MinutesSeconds race{0, static_cast<uint64_t>(digit(colon + 1) * 10 + digit(colon + 2)), false, colon + 3};
    for (size_t i = start; i < colon; ++i) {
        race.minutes = race.minutes * 10 + static_cast<uint64_t>(digit(i));
    }
    race.per_km = chars.substr(race.end, 3) == U"/km";
    race.end += race.per_km ? 3 : 0;
    if (race.minutes > 59 || race.seconds > 59 || (!race.per_km && race.minutes < 25) ||
        (race.end < chars.size() && (common::is_alphanumeric(chars[race.end]) || chars[race.end] == ':'))) {
        return std::nullopt;
    }
    return race;
}

// A quarter or a half of a year before its year, "Q1/2026" or "H2/2025": the letter, the
// period's number, the year and where it ends.
struct PeriodYear {
    char32_t letter;
    uint64_t period;
    uint64_t year;
    size_t end;
};
std::optional<PeriodYear> period_year(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    PeriodYear period{start < chars.size() ? chars[start] : 0, 0, 0, start + 7};
    if ((period.letter != 'Q' && period.letter != 'H') || digit(start + 1) < 1 ||
        digit(start + 1) > (period.letter == 'Q' ? 4 : 2) || start + 2 >= chars.size() || chars[start + 2] != '/') {
        return std::nullopt;
    }
    period.period = static_cast<uint64_t>(digit(start + 1));
    for (size_t i = start + 3; i < period.end; ++i) {
        if (digit(i) < 0) {
            return std::nullopt;
        }
        period.year = period.year * 10 + static_cast<uint64_t>(digit(i));
    }
    if (period.year < 1900 || period.year > 2099 ||
        (period.end < chars.size() && common::is_alphanumeric(chars[period.end]))) {
        return std::nullopt;
    }
    return period;
}

// An amount of rupees in lakhs or crores with the scale word in Latin letters ("₹1.2 Cr",
// "Rs. 500 crore"): the whole part, the decimal digits, whether crores, and where it ends.
struct RupeeScale {
    uint64_t whole;
    std::u32string_view decimals;
    bool crore;
    size_t end;
};
std::optional<RupeeScale> rupee_scale(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    size_t at = start;
    for (const std::u32string_view sign : {U"₹", U"Rs. ", U"Rs.", U"Rs ", U"Rs"}) {
        if (chars.substr(start, sign.size()) == sign) {
            at += sign.size();
            break;
        }
    }
    RupeeScale amount{0, {}, false, at};
    for (; amount.end < chars.size() && amount.end - at < 10 && (digit(amount.end) >= 0 || chars[amount.end] == ',');
         ++amount.end) {
        amount.whole =
            digit(amount.end) >= 0 ? amount.whole * 10 + static_cast<uint64_t>(digit(amount.end)) : amount.whole;
    }
    if (at == start || amount.end == at || digit(at) < 0 || chars[amount.end - 1] == ',') {
        return std::nullopt;
    }
    if (amount.end + 1 < chars.size() && chars[amount.end] == '.' && digit(amount.end + 1) >= 0) {
        const size_t from = ++amount.end;
        while (digit(amount.end) >= 0 && amount.end - from < 2) {
            ++amount.end;
        }
        amount.decimals = chars.substr(from, amount.end - from);
    }
    amount.end += amount.end < chars.size() && chars[amount.end] == ' ';
    for (const std::u32string_view word : {U"crores", U"Crores", U"crore", U"Crore", U"Cr", U"cr", U"lakhs", U"Lakhs",
                                           U"lakh", U"Lakh", U"lacs", U"lac"}) {
        const size_t end = amount.end + word.size();
        if (chars.substr(amount.end, word.size()) == word &&
            (end == chars.size() || !common::is_alphanumeric(chars[end]))) {
            amount.crore = word[0] == 'c' || word[0] == 'C';
            amount.end = end;
            return amount;
        }
    }
    return std::nullopt;
}

// The words that tell a cricket score.
constexpr std::u32string_view CRICKET_WORDS[] = {U"اوور", U"اوورز", U"اووروں", U"رن",   U"رنز",
                                                 U"وکٹ",  U"وکٹیں", U"ov",     U"overs"};
// Whether a cricket word, or (where `team` counts) just before `pos` a team's capitals ("KKR"),
// stands within three words before `pos` (or, `forward`, after it).
bool cricket_near(std::u32string_view chars, size_t pos, bool forward, bool team) {
    const auto word_char = [](char32_t c) {
        return !text::is_lattice_space(c) && std::u32string_view(U"()[],;").find(c) == std::u32string_view::npos &&
               AROUND.stops.find(c) == std::u32string_view::npos;
    };
    for (int words = 0; words < 3; ++words) {
        while (forward ? pos < chars.size() && !word_char(chars[pos]) : pos > 0 && !word_char(chars[pos - 1])) {
            forward ? ++pos : --pos;
        }
        const size_t from = pos;
        while (forward ? pos < chars.size() && word_char(chars[pos]) && pos - from < 12
                       : pos > 0 && word_char(chars[pos - 1]) && from - pos < 12) {
            forward ? ++pos : --pos;
        }
        const std::u32string_view word = forward ? chars.substr(from, pos - from) : chars.substr(pos, from - pos);
        const bool capitals = team && words == 0 && word.size() >= 2 && word.size() <= 4 &&
                              std::all_of(word.begin(), word.end(), [](char32_t c) { return c >= 'A' && c <= 'Z'; });
        if (word.empty() || capitals ||
            std::find(std::begin(CRICKET_WORDS), std::end(CRICKET_WORDS), word) != std::end(CRICKET_WORDS)) {
            return !word.empty();
        }
    }
    return false;
}

// A cricket score at `start`, runs and up to ten wickets near a team or a cricket word; a team
// alone tells no score that may be a day and a month ("IPL 12/5").
// ("KKR 180/5", "245/7 (50 اوورز)").
struct CricketScore {
    uint64_t runs;
    uint64_t wickets;
    size_t end;
};
std::optional<CricketScore> cricket_score(std::u32string_view chars, size_t start) {
    const auto digit = [&](size_t i) { return i < chars.size() ? common::digit_value(chars[i], AROUND.zero) : -1; };
    CricketScore score{0, 0, start};
    while (digit(score.end) >= 0 && score.end - start < 4) {
        score.runs = score.runs * 10 + static_cast<uint64_t>(digit(score.end++));
    }
    if (score.end == start || score.end - start > 3 || score.end >= chars.size() || chars[score.end] != '/' ||
        digit(score.end + 1) < 0) {
        return std::nullopt;
    }
    const size_t runs_end = score.end++;
    while (digit(score.end) >= 0 && score.end - runs_end < 3) {
        score.wickets = score.wickets * 10 + static_cast<uint64_t>(digit(score.end++));
    }
    const size_t end = score.end;
    const bool more =
        end < chars.size() &&
        (common::is_alphanumeric(chars[end]) || chars[end] == '/' ||
         (std::u32string_view(U".,:").find(chars[end]) != std::u32string_view::npos && digit(end + 1) >= 0));
    if (score.wickets > 10 || more ||
        !(cricket_near(chars, start, false, score.runs > 31) || cricket_near(chars, end, true, false))) {
        return std::nullopt;
    }
    return score;
}

// The readings that hang on the characters around their span, proposed at `pos`.
void push_context(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::AroundReading> around = common::around_reading(chars, pos, AROUND)) {
        push_words(out, around->end, [&] {
            return common::around_text(*around, cardinal_words(around->numbers[0]), cardinal_words(around->numbers[1]));
        });
    }
    if (const std::optional<CricketScore> score = cricket_score(chars, pos)) {
        push_words(out, score->end, [&] {
            return cardinal_words(score->wickets) + (score->wickets == 1 ? " وکٹ پر " : " وکٹوں پر ") +
                   cardinal_words(score->runs);
        });
    }
    if (const std::optional<Inches> size = inches(chars, pos)) {
        push_words(out, size->end, [&] {
            std::string words = size->feet ? cardinal_words(size->feet) + " فٹ " : std::string();
            words += cardinal_words(size->whole);
            for (size_t i = 0; i < size->decimals.size(); ++i) {
                words += (i ? " " : " اعشاریہ ") +
                         cardinal_words(static_cast<uint64_t>(common::digit_value(size->decimals[i], AROUND.zero)));
            }
            return words + " انچ";
        });
    }
    if (const std::optional<FiscalYear> fiscal = fiscal_year(chars, pos)) {
        push_words(out, fiscal->end, [&] {
            const std::string words = "ایف وائی " + cardinal_words(fiscal->year);
            return fiscal->next ? words + " " + cardinal_words(*fiscal->next) : words;
        });
    }
    if (const std::optional<RupeeScale> amount = rupee_scale(chars, pos)) {
        push_words(out, amount->end, [&] {
            std::string words = cardinal_words(amount->whole);
            for (size_t i = 0; i < amount->decimals.size(); ++i) {
                words += (i ? " " : " اعشاریہ ") +
                         cardinal_words(static_cast<uint64_t>(common::digit_value(amount->decimals[i], AROUND.zero)));
            }
            return words + (amount->crore ? " کروڑ " : " لاکھ ") + "روپے";
        });
    }
    if (const std::optional<PeriodYear> period = period_year(chars, pos)) {
        push_words(out, period->end, [&] {
            return std::string(verbalize::letter_name(static_cast<char>(period->letter))) + " " +
                   cardinal_words(period->period) + " " + cardinal_words(period->year);
        });
    }
    if (const std::optional<Section> section = lettered_section(chars, pos)) {
        push_words(out, section->end, [&] {
            return cardinal_words(section->number) + " " +
                   std::string(verbalize::letter_name(static_cast<char>(section->letter)));
        });
    }
    if (const std::optional<MinutesSeconds> race = minutes_seconds(chars, pos)) {
        push_words(out, race->end, [&] {
            const std::string minutes = cardinal_words(race->minutes) + " منٹ";
            const std::string words =
                race->seconds ? minutes + " " + cardinal_words(race->seconds) + " سیکنڈ" : minutes;
            return race->per_km ? words + " فی کلومیٹر" : words;
        });
    }
}

}  // namespace

void run_tagger(int32_t id, std::u32string_view chars, size_t start, size_t end, taggers::Sink & sink) {
    const std::u32string_view head = chars.substr(0, end);
    std::string span;
    if (is_text_tagger(id)) {
        common::append_chars(span, chars.substr(start, end - start));
    }
    switch (id) {
    case 0:
        taggers::whitelist::classify(span, end, sink);
        break;
    case 1:
        taggers::cardinal::classify(head, start, sink);
        break;
    case 2:
        taggers::decimal::classify(head, start, sink);
        break;
    case 3:
        taggers::fraction::classify(head, start, sink);
        break;
    case 4:
        taggers::date::classify(head, start, sink);
        break;
    case 5:
        taggers::time::classify(head, start, sink);
        break;
    case 6:
        taggers::measure::classify_with_address(head, start, sink, true);
        break;
    case 7:
        taggers::money::classify(head, start, sink);
        break;
    case 9:
        taggers::ordinal::classify(head, start, sink);
        break;
    case 8:
        taggers::telephone::classify(span, end, sink);
        break;
    case 10:
        taggers::electronic::classify(span, end, sink);
        break;
    case 11:
        taggers::serial::classify(span, end, sink);
        break;
    case 12:
        taggers::roman::classify(span, end, sink);
        break;
    default:
        break;
    }
}

Union::Union() : marks_(text::encode_utf8(MARKS), {}, PUNCT_WEIGHT) {}

bool Union::boundary_at(std::u32string_view chars, size_t e) const {
    return e >= chars.size() || text::is_lattice_space(chars[e]) || marks_.is_mark(chars[e]);
}

void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size()) {
        return;
    }
    if (pos == 0) {
        scan_contexts(chars);
    } else {
        const char32_t p = chars[pos - 1];
        if (!text::is_lattice_space(p) && (!marks_.is_mark(p) || common::is_alphanumeric(p))) {
            return;
        }
    }
    lazy::Restore quiet(false);
    push_context(chars, pos, out);
    const Prefix * prefix = prefix_at(chars, pos, chars.size());
    generate_span(chars, pos, std::nullopt, out);
    if (prefix != nullptr) {
        const size_t k = after_prefix(chars, pos, prefix->text.size());
        if (k < chars.size()) {
            generate_span(chars, k, prefix->reading, out);
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const size_t end = candidate.end;
    if (candidate.id == CONTEXT_ID) {
        std::vector<lattice::Candidate> again;
        lazy::Restore build(true);
        push_context(chars, start, again);
        for (lattice::Candidate & c : again) {
            if (c.end == end) {
                candidate.text = std::move(c.text);
                return;
            }
        }
    }
    if (candidate.id != taggers::word::ID) {
        if (const Prefix * prefix = prefix_at(chars, start, end)) {
            const size_t j = after_prefix(chars, start, prefix->text.size());
            if (j < end) {
                if (std::optional<std::string> text = rerun(candidate.id, chars, j, end, candidate.weight + PREFIX_BONUS)) {
                    candidate.text.clear();
                    common::field(candidate.text, "name", common::nbsp_for_blanks(prefix->reading));
                    candidate.text += common::TOKEN_BREAK;
                    candidate.text += *text;
                    return;
                }
            }
        }
    } else {
        std::string words;
        common::append_chars(words, chars.substr(start, end - start));
        candidate.text.clear();
        common::field(candidate.text, "name", common::nbsp_for_blanks(words));
        return;
    }
    if (std::optional<std::string> text = rerun(candidate.id, chars, start, end, candidate.weight)) {
        candidate.text = std::move(*text);
    }
}

UrduPunctuation::UrduPunctuation() : marks_(text::encode_utf8(MARKS), {}, PUNCT_WEIGHT) {}

// The spans of the shared punctuation with these singletons, proposed without their text
// (materialize writes it for the chosen ones only): the runs of marks cut before their
// first singleton, a singleton at the start alone. A markup span is rare and keeps the
// shared path.
void UrduPunctuation::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    constexpr std::u32string_view SINGLETONS = U"%\u066A\u2030~&\u00A7";
    if (pos < chars.size() && chars[pos] == '<') {
        marks_.spans_with_singletons(chars, pos, SINGLETONS, out);
        return;
    }
    const size_t first = out.size();
    marks_.candidates(chars, pos, out);
    size_t kept = first;
    for (size_t k = first; k < out.size(); ++k) {
        const size_t last = out[k].end - 1;
        const bool singleton = SINGLETONS.find(chars[last]) != std::u32string_view::npos;
        if (singleton && last > pos) {
            break;
        }
        out[kept++] = std::move(out[k]);
        if (singleton) {
            break;
        }
    }
    out.resize(kept);
}

void UrduPunctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    marks_.materialize(chars, start, candidate);
}

Ur::Ur() : classifiers_{&union_} {}

std::optional<std::string> Ur::verbalize(const tag::FieldList & fields) const {
    return verbalize::verbalize(fields);
}

const pipeline::Grammar & grammar() {
    static const Ur GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::ur
