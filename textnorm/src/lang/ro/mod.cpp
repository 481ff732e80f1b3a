#include "mod.h"

#include "../../text.h"
#include "../common.h"
#include "../punctuation.h"
#include "cardinal.h"
#include "date.h"
#include "decimal.h"
#include "graph_utils.h"
#include "measure.h"
#include "money.h"
#include "outputs.h"
#include "telephone.h"
#include "time.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ro {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;
constexpr int64_t PHONE_WEIGHT = 1050000;
constexpr int64_t DIGITS_WEIGHT = 2170000;
constexpr int64_t CLOCK_WEIGHT = 1040000;
constexpr int64_t RATIO_WEIGHT = 2020000;
constexpr int64_t MONEY_WEIGHT = 1060000;
constexpr int64_t MEASURE_WEIGHT = 1070000;
constexpr int64_t GLUED_WEIGHT = 2220000;
constexpr int64_t HASHTAG_WEIGHT = 1100000;  // as low as the mark alone

constexpr int32_t CATEGORY_SPAN = 10000;
constexpr int32_t TIME_ID = TIME * CATEGORY_SPAN;
constexpr int32_t PHONE_ID = TELEPHONE * CATEGORY_SPAN;
constexpr int32_t MONEY_ID = MONEY * CATEGORY_SPAN;
constexpr int32_t MEASURE_ID = MEASURE * CATEGORY_SPAN;
constexpr int32_t CARDINAL_ID = CARDINAL * CATEGORY_SPAN;
constexpr int32_t GLUED_ID = CARDINAL_ID + 1;
constexpr int32_t VERBATIM_ID = VERBATIM * CATEGORY_SPAN;
constexpr int32_t VERSE_ID = VERBATIM_ID + CATEGORY_SPAN;
constexpr int32_t EPISODE_ID = VERSE_ID + 1;
constexpr int32_t SEAT_ID = EPISODE_ID + 1;
constexpr int32_t OFFSET_ID = SEAT_ID + 1;
constexpr int32_t DECADE_ID = OFFSET_ID + 1;
constexpr int32_t SIZES_ID = DECADE_ID + 1;
constexpr int32_t RATIO_ID = SIZES_ID + 1;
constexpr int32_t TIMES_ID = RATIO_ID + 1;
constexpr int32_t HOURS_ID = TIMES_ID + 1;
constexpr int32_t MINUTE_ID = HOURS_ID + 1;
constexpr int32_t PAGES_ID = MINUTE_ID + 1;
constexpr int32_t HASHTAG_ID = PAGES_ID + 1;
constexpr int32_t ANGLE_ID = HASHTAG_ID + 1;
constexpr int32_t POWER_ID = ANGLE_ID + 1;
constexpr int32_t TIMES_TEN_ID = POWER_ID + 1;
constexpr int32_t PER_ID = TIMES_TEN_ID + 1;
constexpr int32_t MILESTONE_ID = PER_ID + 1;
constexpr int32_t HEIGHT_ID = MILESTONE_ID + 1;
constexpr int32_t OPENING_ID = HEIGHT_ID + 1;
constexpr int32_t FLOOR_ID = OPENING_ID + 1;
constexpr int32_t CODE_ID = FLOOR_ID + 1;
constexpr int32_t PACE_ID = CODE_ID + 1;

constexpr std::array<std::string_view, 46> GATE_WORDS = {
    "anii",    "a",       "A",        "al",       "Al",       "il",        "Il",        "Capitolul", "capitolul",
    "Volumul", "volumul", "Partea",   "partea",   "Actul",    "actul",     "secolul",   "Secolul",   "clasa",
    "Clasa",   "Papa",    "Regele",   "Regina",   "Dr",       "Dna",       "Dl",        "Dra",       "Prof",
    "Nr",      "nr",      "etc",      "Episodul", "episodul", "secolului", "Secolului", "π",         "dna",
    "conform", "Conform", "potrivit", "Potrivit", "baza",     "temeiul",   "trimestrul", "Trimestrul", "semestrul",
    "Semestrul",
};
// Words after a number that keep a scan going: "20 grade Celsius", "5 metri pătrați".
constexpr std::array<std::string_view, 3> UNIT_LEADS = {"grade", "metri", "kilometri"};

bool has_space(std::string_view text) {
    return text.find_first_of("\t\n\r ") != std::string_view::npos ||
           text.find(common::NBSP) != std::string_view::npos;
}

bool passes_gate(std::u32string_view word) {
    if (word.find_first_not_of(U"IVX") == std::u32string_view::npos) {
        return true;
    }
    const std::string w = text::encode_utf8(word);
    return common::contains(GATE_WORDS, w) || common::contains(regnal_names(), w);
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, int32_t id) {
    out.push_back({std::string(), end, weight, id});
}

// Candidates of "H:MM" (and "H:M..."), or false when `b` is no such shape.
bool classify_clock(std::string_view b, size_t end, std::vector<lattice::Candidate> & out) {
    const size_t colon = b.find(':');
    if (colon != 1 && colon != 2) {
        return false;
    }
    const std::string_view h = b.substr(0, colon);
    const std::string_view m = b.substr(colon + 1);
    if (!common::all_ascii_digits(h) || !common::only_ascii_digits(m)) {
        return false;
    }
    int32_t n = 0;
    const unsigned hour = static_cast<unsigned>(std::stoul(std::string(h)));
    if (m.size() == 2 && (hour <= 23 || b == "24:00") && m[0] <= '5') {
        n = (b == "00:00") + static_cast<int32_t>(time::minute_phrase_count(m));
        for (int32_t j = 0; j < n; ++j) {
            push(out, end, CLOCK_WEIGHT, TIME_ID + j);
        }
    }
    if (graph_utils::parse_number(h) && graph_utils::parse_number(m)) {
        push(out, end, RATIO_WEIGHT, CARDINAL_ID + n);
        ++n;
    }
    push(out, end, VERBATIM_WEIGHT, VERBATIM_ID + n);
    return true;
}

// Words after which "H.MM" is a clock time: "la ora 10.30", "orele 18.45", "pe la 9.15".
constexpr std::array<std::u32string_view, 6> CLOCK_WORDS = {U"ora", U"Ora", U"orele", U"Orele", U"la", U"La"};

// Words after which a capital glued to a number is a letter, no unit: "locul 23A", "pista 27L",
// "sesiunea 3A".
constexpr std::array<std::u32string_view, 18> SEAT_WORDS = {
    U"locul",  U"Locul", U"rândul", U"Rândul", U"pista", U"Pista",    U"scaunul",  U"Scaunul", U"poarta",
    U"Poarta", U"sala",  U"Sala",   U"gate",   U"Gate",  U"sesiunea", U"Sesiunea", U"clasa",   U"Clasa"};

// Words after which a capital glued to a number, no V or W, is a bus's line: "autobuzul 12A".
constexpr std::array<std::u32string_view, 8> BUS_WORDS = {U"autobuzul", U"Autobuzul", U"autobuz", U"Autobuz",
                                                          U"tramvaiul", U"Tramvaiul", U"tramvai", U"Tramvai"};

// Words after which two numbers with a slash are two sizes, no fraction: "mărimea 38/40".
constexpr std::initializer_list<std::u32string_view> SIZE_WORDS = {U"mărimea", U"Mărimea", U"mărimile", U"Mărimile"};

// Words after which a number with a point is a version: "versiunea 2.1".
constexpr std::array<std::u32string_view, 4> VERSION_WORDS = {U"versiunea", U"Versiunea", U"versiune", U"Versiune"};

// Products whose short dotted numbers are versions: "Bluetooth 5.3", cinci punct trei.
constexpr std::array<std::u32string_view, 7> PRODUCT_WORDS = {U"USB-C",   U"Bluetooth", U"iOS", U"Android",
                                                              U"Windows", U"macOS",     U"PCIe"};

// Words after which a dotted number is a room's: "Sala 2.14", doi punct paisprezece.
constexpr std::array<std::u32string_view, 4> ROOM_WORDS = {U"sala", U"Sala", U"camera", U"Camera"};

// Whether two to six capitals stand as a word right before `start` and a blank: "TLS 1.3".
bool acronym_before(std::u32string_view chars, size_t start) {
    if (start < 3 || chars[start - 1] != ' ') {
        return false;
    }
    size_t p = start - 1;
    while (p > 0 && chars[p - 1] >= 'A' && chars[p - 1] <= 'Z' && start - p <= 7) {
        --p;
    }
    const size_t letters = start - 1 - p;
    // ("RON 2.50": a currency's code before an amount.)
    static constexpr std::u32string_view CURRENCIES[] = {U"RON", U"EUR", U"USD", U"GBP", U"CHF", U"LEI", U"MDL"};
    const std::u32string_view acronym = chars.substr(p, letters);
    return letters >= 2 && letters <= 6 && (p == 0 || !common::is_alphanumeric(chars[p - 1])) &&
           std::find(std::begin(CURRENCIES), std::end(CURRENCIES), acronym) == std::end(CURRENCIES);
}

// Whether each part after the first point of `t` has one or two digits: "1.3", not "1.500".
bool short_dotted_parts(std::string_view t) {
    size_t run = 0;
    bool dotted = false;
    for (const char c : t) {
        if (c == '.') {
            if (dotted && (run == 0 || run > 2)) {
                return false;
            }
            dotted = true;
            run = 0;
        } else {
            ++run;
        }
    }
    return dotted && run >= 1 && run <= 2;
}

// Words after which metres with two decimals are a height, "are 1,82 m", and the words before
// "de" that name it, "înalt de 1,82 m".
constexpr std::array<std::u32string_view, 4> HEIGHT_WORDS = {U"are", U"avea", U"măsoară", U"măsura"};
constexpr std::array<std::u32string_view, 7> TALL_WORDS = {U"înalt",    U"înaltă",    U"înalți", U"înalte",
                                                           U"înălțime", U"înălțimea", U"statură"};

// Words after which two numbers with a slash are a blood pressure: "tensiunea 120/80".
constexpr std::array<std::u32string_view, 6> PRESSURE_WORDS = {U"tensiune",  U"Tensiune", U"tensiunea",
                                                               U"Tensiunea", U"TA",       U"tensiunii"};

// Whether one space and one of `words` come right before `start`.
template <size_t N>
bool after_word(std::u32string_view chars, size_t start, const std::array<std::u32string_view, N> & words) {
    if (start < 2 || chars[start - 1] != ' ') {
        return false;
    }
    const size_t p = start - 1;
    for (const std::u32string_view w : words) {
        if (p >= w.size() && chars.substr(p - w.size(), w.size()) == w &&
            (p == w.size() || !common::is_alphanumeric(chars[p - w.size() - 1]))) {
            return true;
        }
    }
    return false;
}

// "H.MM", "HhMM" and "Hh" written "H:MM" for the clock readings; none for any other shape.
std::optional<std::string> dotted_clock(std::string_view b) {
    const size_t h = b.find('h');
    if ((h == 1 || h == 2) && b.size() == h + 1 && common::all_ascii_digits(b.substr(0, h))) {
        return std::string(b.substr(0, h)) + ":00";
    }
    const size_t dot = h != std::string_view::npos ? h : b.find('.');
    if ((dot != 1 && dot != 2) || b.size() != dot + 3 || !common::all_ascii_digits(b.substr(0, dot)) ||
        !common::all_ascii_digits(b.substr(dot + 1))) {
        return std::nullopt;
    }
    std::string clock(b);
    clock[dot] = ':';
    return clock;
}

// The time candidates of a dotted clock time, before the other readings of its text.
void classify_dotted_clock(std::string_view b, size_t end, std::vector<lattice::Candidate> & out) {
    const std::optional<std::string> clock = dotted_clock(b);
    if (!clock) {
        return;
    }
    const std::string_view minutes = std::string_view(*clock).substr(clock->size() - 2);
    if (std::stoul(clock->substr(0, clock->size() - 3)) > 23 || minutes[0] > '5') {
        return;
    }
    const int32_t n = (*clock == "00:00") + static_cast<int32_t>(time::minute_phrase_count(minutes));
    for (int32_t j = 0; j < n; ++j) {
        push(out, end, CLOCK_WEIGHT, TIME_ID + j);
    }
}

void classify(std::string_view b, size_t end, bool clock_word, bool seat_word, std::vector<lattice::Candidate> & out) {
    // Minutes after an "h" make a time without a clock word too: durează 2h30.
    const size_t h = b.find('h');
    if (clock_word || (h != std::string_view::npos && h + 1 < b.size())) {
        classify_dotted_clock(b, end, out);
    }
    if (common::only_ascii_digits(b)) {
        int32_t k = 0;
        if (b[0] == '0' && b.size() >= 7 && b.size() <= 15) {
            push(out, end, PHONE_WEIGHT, PHONE_ID);
            k = 1;
        }
        if (graph_utils::parse_number(b) || (b.size() >= 2 && b[0] == '0')) {
            push(out, end, DIGITS_WEIGHT, CARDINAL_ID + k);
            ++k;
        }
        push(out, end, VERBATIM_WEIGHT, VERBATIM_ID + k);
        return;
    }
    if (classify_clock(b, end, out)) {
        return;
    }
    if (const std::optional<unsigned> count = time::period_readings(b)) {
        for (unsigned j = 0; j < *count; ++j) {
            push(out, end, CLOCK_WEIGHT, TIME_ID + static_cast<int32_t>(j));
        }
        if (!has_space(b)) {
            push(out, end, VERBATIM_WEIGHT, VERBATIM_ID + static_cast<int32_t>(*count));
        }
        return;
    }
    // After a seat or a runway a capital glued to the number is its letter, no unit: locul 23A.
    if (seat_word && b.size() >= 2 && b.size() <= 4 && b[0] != '0' && b.back() >= 'A' && b.back() <= 'Z' &&
        common::all_ascii_digits(b.substr(0, b.size() - 1))) {
        push(out, end, MONEY_WEIGHT, SEAT_ID);
        return;
    }
    const size_t first = out.size();
    if (const std::optional<Simple> s = money::simple(b)) {
        push(out, end, MONEY_WEIGHT, MONEY_ID);
        if (s->symbol_glued) {
            push(out, end, GLUED_WEIGHT, GLUED_ID);
        }
        if (!s->spaced) {
            push(out, end, VERBATIM_WEIGHT, VERBATIM_ID + static_cast<int32_t>(out.size() - first));
        }
        return;
    }
    if (const std::optional<Simple> s = measure::simple(b)) {
        push(out, end, MEASURE_WEIGHT, MEASURE_ID);
        if (s->symbol_glued) {
            push(out, end, GLUED_WEIGHT, GLUED_ID);
        }
        if (!s->spaced && b.find(' ') == std::string_view::npos) {
            push(out, end, VERBATIM_WEIGHT, VERBATIM_ID + static_cast<int32_t>(out.size() - first));
        }
        return;
    }
    // After a clock word a dotted day and month ("la 10.05") is the time, not the date; one no
    // clock shows ("la 31.12") stays the date.
    const std::optional<std::string> dotted = clock_word ? dotted_clock(b) : std::nullopt;
    const bool clock =
        dotted && std::stoul(dotted->substr(0, dotted->size() - 3)) <= 23 && (*dotted)[dotted->size() - 2] <= '5';
    const std::vector<Record> records = outputs(b, false);
    for (size_t k = 0; k < records.size(); ++k) {
        if (clock && records[k].category == DATE) {
            continue;
        }
        push(out, end, static_cast<int64_t>(records[k].weight),
             static_cast<int32_t>(records[k].category) * CATEGORY_SPAN + static_cast<int32_t>(k));
    }
}

char first_unblank(std::string_view text) {
    const size_t at = text.find_first_not_of(' ');
    return at == std::string_view::npos ? '\0' : text[at];
}

// Whether the scan that began on a digit ends before the letter at this point: after a
// number and a word, only a few unit words lead on to a longer unit.
bool ends_before_word(std::string_view buffer) {
    while (!buffer.empty() && buffer.back() == ' ') {
        buffer.remove_suffix(1);
    }
    const size_t space = buffer.rfind(' ');
    const std::string_view piece = space == std::string_view::npos ? buffer : buffer.substr(space + 1);
    if (piece.empty() || common::contains(UNIT_LEADS, piece)) {
        return false;
    }
    for (const char32_t c : text::decode_utf8(piece)) {
        if (!common::is_alphabetic(c)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> time_reading(std::string_view t, size_t j) {
    if (time::period_readings(t)) {
        const std::optional<time::DayPart> part = time::day_part(t);
        std::string_view rest = t.substr(0, t.size() - part->suffix.size());
        if (common::ends_with(rest, " ")) {
            rest.remove_suffix(1);
        }
        const std::vector<std::string> clock = time::core(rest, false);
        const size_t w = part->words.size();
        if (j / w < clock.size()) {
            return clock[j / w] + " " + std::string(part->words[j % w]);
        }
        return std::nullopt;
    }
    const std::optional<std::string> dotted = dotted_clock(t);
    if (dotted || t.find_first_not_of("0123456789:") == std::string_view::npos) {
        const std::vector<std::string> readings = time::time(dotted ? *dotted : t);
        if (j < readings.size()) {
            return readings[j];
        }
    }
    return std::nullopt;
}

// The lower-case word that starts at `p`, or empty.
std::u32string_view word_at(std::u32string_view chars, size_t p) {
    size_t e = p;
    while (e < chars.size() && common::is_alphabetic(chars[e]) && !(chars[e] >= 'A' && chars[e] <= 'Z')) {
        ++e;
    }
    return e < chars.size() && common::is_alphanumeric(chars[e]) ? std::u32string_view() : chars.substr(p, e - p);
}

// Whether the hours written short that end at `end` are the length of a way, no clock time: "la
// 2h de mers", "la 2h distanță"; "la 9h de dimineață" is a clock time.
bool hours_away(std::u32string_view chars, size_t end) {
    static constexpr std::array<std::u32string_view, 4> DAY_PARTS = {U"dimineață", U"seară", U"seara", U"noapte"};
    if (end + 1 >= chars.size() || chars[end] != ' ') {
        return false;
    }
    const std::u32string_view after = word_at(chars, end + 1);
    const size_t part = end + 2 + after.size();
    return after == U"distanță" ||
           (after == U"de" && (part >= chars.size() || chars[part - 1] != ' ' ||
                               std::find(DAY_PARTS.begin(), DAY_PARTS.end(), word_at(chars, part)) == DAY_PARTS.end()));
}

// Whether `word` at `p`, after the number at `start`, is an operator with a number after it: 1
// ori 1, 2 plus 3; after "de" the times are counted (de două ori 3 mere).
bool operator_before_number(std::u32string_view chars, size_t start, size_t p, std::u32string_view word) {
    const size_t after = p + word.size();
    return (word == U"ori" || word == U"plus" || word == U"minus") && after + 1 < chars.size() &&
           chars[after] == ' ' && common::is_ascii_digit(chars[after + 1]) &&
           (word != U"ori" || start < 3 || chars.substr(start - 3, 3) != U"de ");
}

// Whether the number at `start` may count a noun: after a noun in -ul it is a label (trenul 2
// pleacă), and so after "nr." (nr. 1 mondial, numărul unu mondial).
bool counts_no_label(std::u32string_view chars, size_t start) {
    if (start >= 3 && chars[start - 1] == ' ' && chars[start - 2] == 'l' && chars[start - 3] == 'u') {
        return false;
    }
    return !(start >= 4 && (chars.substr(start - 4, 4) == U"nr. " || chars.substr(start - 4, 4) == U"Nr. ") &&
             (start == 4 || !common::is_alphanumeric(chars[start - 5])));
}

constexpr std::array<std::u32string_view, 17> FEMININE_IN_I = {
    U"mașini", U"pâini", U"cărți", U"flori", U"nopți", U"luni",  U"săptămâni", U"țări",    U"ori",
    U"femei",  U"idei",  U"mâini", U"felii", U"roșii", U"lămâi", U"bucăți",    U"repetări"};
// A neuter plural takes "unu" in a compound one: douăzeci și unu de locuri, douăzeci și una de case.
constexpr std::array<std::u32string_view, 29> NEUTER_IN_E = {
    U"grade",    U"minute",      U"procente",  U"grame",   U"kilograme", U"metre",    U"kilometre", U"milioane",
    U"miliarde", U"etaje",       U"exemplare", U"animale", U"articole",  U"capitole", U"produse",   U"secole",
    U"puncte",   U"apartamente", U"proiecte",  U"orașe",   U"sate",      U"județe",   U"bilete",    U"comprimate",
    U"hectare",  U"dosare",      U"vagoane",   U"avioane", U"pachete"};
// Plurals of people and things counted, past those above: 25 de copii, 30 de persoane.
constexpr std::array<std::u32string_view, 47> COUNTED_PLURALS = {
    U"copii",      U"oameni",    U"elevi",     U"studenți", U"băieți",    U"fete",     U"persoane",     U"jucători",
    U"spectatori", U"locuitori", U"pacienți",  U"angajați", U"turiști",   U"medici",   U"clienți",      U"utilizatori",
    U"membri",     U"profesori", U"candidați", U"soldați",  U"muncitori", U"pasageri", U"participanți", U"victime",
    U"case",       U"camere",    U"echipe",    U"familii",  U"pagini",    U"clase",    U"școli",        U"firme",
    U"companii",   U"stații",    U"linii",     U"etape",    U"runde",     U"pastile",  U"tablete",      U"doze",
    U"stele",      U"ouă",       U"câini",     U"pisici",   U"sticle",    U"cutii",    U"serii"};

// Whether the word after `end` and one blank is a plural that a count before it takes with
// "de" from twenty on: one of the lists above or a neuter plural in -uri (25 locuri).
bool counted_plural_after(std::u32string_view chars, size_t end) {
    if (common::char_at(chars, end) != ' ') {
        return false;
    }
    const std::u32string_view noun = word_at(chars, end + 1);
    const auto among = [&](const auto & list) { return std::find(list.begin(), list.end(), noun) != list.end(); };
    return (noun.size() > 4 && noun.substr(noun.size() - 3) == U"uri") || among(FEMININE_IN_I) || among(NEUTER_IN_E) ||
           among(COUNTED_PLURALS);
}

// Whether a count of `digits` takes "de" before its noun: from twenty on, unless its last two
// digits are 1 to 19 (o sută unu copii).
bool takes_de(std::string_view digits) {
    const std::optional<uint64_t> value = graph_utils::parse_number(digits);
    return value && (*value % 100 > 19 || (*value != 0 && *value % 100 == 0));
}

// The form a count takes before the noun after `end` ("de" between them from twenty on): o
// casă, un băiat, două case, două trenuri, doi băieți. A plural in -e or -uri is feminine or
// neuter, and so are a few plurals in -i and ouă; after a noun in -ul the number is a label
// (trenul 2 pleacă); verbs end no count.
std::optional<uint8_t> noun_form(std::u32string_view chars, size_t start, size_t end) {
    const auto ends = [](std::u32string_view w, std::u32string_view tail) {
        return w.size() > tail.size() && w.substr(w.size() - tail.size()) == tail;
    };
    if (!counts_no_label(chars, start)) {
        return std::nullopt;
    }
    if (end >= chars.size() || chars[end] != ' ') {
        return std::nullopt;
    }
    size_t at = end + 1;
    std::u32string_view noun = word_at(chars, at);
    // A count joined to the next one by "și" or "sau" takes the noun after both: între 2 și 3 ore.
    if (noun == U"și" || noun == U"sau") {
        const size_t next = at + noun.size() + 1;
        const size_t next_end = common::digit_run_end(chars, next);
        if (next < chars.size() && chars[next - 1] == ' ' && next_end > next && next_end < chars.size() &&
            chars[next_end] == ' ') {
            at = next_end + 1;
            noun = word_at(chars, at);
            // Two days of a month count no noun, and a one agrees with a noun in the singular only.
            if ((end == start + 1 && chars[start] == '1') || is_month(text::encode_utf8(noun))) {
                return std::nullopt;
            }
        }
    }
    if (noun == U"de" && at + 3 < chars.size() && chars[at + 2] == ' ') {
        noun = word_at(chars, at + 3);
    }
    static constexpr std::array<std::u32string_view, 16> NO_NOUNS = {
        U"este", U"merge", U"face",  U"vine", U"trece", U"pune", U"spune", U"ține",
        U"vede", U"cere",  U"crede", U"are",  U"care",  U"ale",  U"șase",  U"din"};
    if ((noun.size() < 3 && noun != U"ou" && noun != U"om") ||
        std::find(NO_NOUNS.begin(), NO_NOUNS.end(), noun) != NO_NOUNS.end() || ends(noun, U"ează") ||
        ends(noun, U"ește") || noun == U"împărțit" || noun == U"egal" ||
        operator_before_number(chars, start, at, noun)) {
        return std::nullopt;
    }
    if (end == start + 1 && chars[start] == '1') {
        static constexpr std::array<std::u32string_view, 6> FEMININE_IN_E = {U"carte", U"pâine", U"noapte",
                                                                            U"floare", U"lume", U"vale"};
        static constexpr std::array<std::u32string_view, 12> MASCULINE_IN_E = {
            U"soare", U"câine",  U"munte",  U"pește", U"frate",   U"nume",
            U"dinte", U"perete", U"iepure", U"șarpe", U"fluture", U"pepene"};
        const bool masculine = std::find(MASCULINE_IN_E.begin(), MASCULINE_IN_E.end(), noun) != MASCULINE_IN_E.end();
        // A noun of an action in -re is feminine (o înfrângere, o plecare), a sun no action.
        const bool action =
            (ends(noun, U"are") || ends(noun, U"ere") || ends(noun, U"ire") || ends(noun, U"âre")) && !masculine;
        // A noun in -ea is feminine too: o stea, o cafea.
        const bool feminine = ends(noun, U"ă") || ends(noun, U"ie") || ends(noun, U"ea") || noun == U"zi" || action ||
                              std::find(FEMININE_IN_E.begin(), FEMININE_IN_E.end(), noun) != FEMININE_IN_E.end();
        return ends(noun, U"e") && !feminine && !masculine
                   ? std::nullopt
                   : std::optional<uint8_t>(feminine ? graph_utils::FEMININE_NOUN : graph_utils::MASCULINE_NOUN);
    }
    if (ends(noun, U"uri") || noun == U"ouă" ||
        std::find(NEUTER_IN_E.begin(), NEUTER_IN_E.end(), noun) != NEUTER_IN_E.end()) {
        return graph_utils::NEUTER;
    }
    // A plural in -ii is feminine, of a singular in -ie (victorii, companii), but for copii and fii.
    const bool feminine = ends(noun, U"e") || (ends(noun, U"ii") && noun != U"copii" && noun != U"fii") ||
                          std::find(FEMININE_IN_I.begin(), FEMININE_IN_I.end(), noun) != FEMININE_IN_I.end();
    return feminine ? std::optional<uint8_t>(graph_utils::FEMININE) : std::nullopt;
}

// A range of counts before a feminine or neuter noun, its smaller end first: «3-4 săptămâni»
// trei până la patru săptămâni, «cu 2-3 ouă» cu două până la trei ouă. A score after "scor"
// stays, and one after "cu" counts no such noun (cu 1-2 acasă).
std::optional<std::string> counted_range(std::u32string_view chars, size_t start, size_t end, std::string_view t) {
    static constexpr std::array<std::u32string_view, 2> SCORE_WORDS = {U"scor", U"scorul"};
    const size_t left_end = std::min(t.find_first_not_of("0123456789"), t.size());
    const std::string_view left = t.substr(0, left_end);
    std::string_view right = t.substr(left_end);
    if (!common::starts_with(right, "-") && !common::starts_with(right, "\u2013")) {
        return std::nullopt;
    }
    right.remove_prefix(right[0] == '-' ? 1 : std::string_view("\u2013").size());
    const std::optional<uint64_t> low = common::all_ascii_digits(left) ? graph_utils::parse_number(left) : std::nullopt;
    const std::optional<uint64_t> high =
        low && common::all_ascii_digits(right) ? graph_utils::parse_number(right) : std::nullopt;
    if (!high || *low >= *high || after_word(chars, start, SCORE_WORDS)) {
        return std::nullopt;
    }
    // Days before a month are said as a date's: «1-15 martie» întâi până la cincisprezece martie;
    // "mai" before a word is the adverb (2-3 mai multe).
    const std::u32string_view month = common::char_at(chars, end) == ' ' ? word_at(chars, end + 1) : U"";
    const size_t after_month = end + 1 + month.size();
    const bool adverb =
        month == U"mai" && common::char_at(chars, after_month) == ' ' && !word_at(chars, after_month + 1).empty();
    if (!month.empty() && !adverb && is_month(text::encode_utf8(month))) {
        const std::optional<std::string> from = date::day(left);
        const std::optional<std::string> to = from ? date::day(right) : std::nullopt;
        return to ? std::optional<std::string>(*from + " până la " + *to) : std::nullopt;
    }
    const std::optional<uint8_t> form = noun_form(chars, start, end);
    const std::optional<std::string> l = form ? graph_utils::number(left, *form) : std::nullopt;
    const std::optional<std::string> r = l ? graph_utils::number(right, *form) : std::nullopt;
    return r ? std::optional<std::string>(*l + " până la " + *r) : std::nullopt;
}

// Whether "între" stands before `start`, alone or with the plural noun of what it counts: între
// 10-15 km, între anii 1990-2000.
bool after_between(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 2> BETWEEN = {U"între", U"Între"};
    static constexpr std::array<std::u32string_view, 3> COUNTED = {U"anii", U"orele", U"vârstele"};
    if (after_word(chars, start, BETWEEN)) {
        return true;
    }
    for (const std::u32string_view noun : COUNTED) {
        if (start > noun.size() + 1 && after_word(chars, start, std::array<std::u32string_view, 1>{noun}) &&
            after_word(chars, start - noun.size() - 1, BETWEEN)) {
            return true;
        }
    }
    return false;
}

// A range after "între" joins its ends by "și": între zece și cincisprezece kilometri, no
// "până la" or "la" between, also when "până la" is a token of its own.
// A range of clock times without its "de la", where "între" or "de la" stands before it.
void drop_from_words(std::string & tag_text) {
    const std::string from = "\"" + common::nbsp_for_blanks("de la ");
    if (tag_text.find(from) != std::string::npos) {
        tag_text.erase(tag_text.find(from) + 1, from.size() - 1);
    }
}

void join_range_by_si(std::string & tag_text) {
    drop_from_words(tag_text);
    const std::string si = common::nbsp_for_blanks(" și ");
    const std::array<std::pair<std::string, std::string>, 3> joins = {{
        {"\"până" + std::string(common::NBSP) + "la\"", "\"și\""},
        {common::nbsp_for_blanks(" până la "), si},
        {common::nbsp_for_blanks(" la "), si},
    }};
    for (const auto & [written, spoken] : joins) {
        const size_t at = tag_text.find(written);
        if (at != std::string::npos) {
            tag_text.replace(at, written.size(), spoken);
            return;
        }
    }
}

// A chapter and verses after a book of the Bible: "Ioan 3:16", "Ioan 3:16-18", read whole
// where they end.
std::optional<std::pair<size_t, std::string>> verse(std::u32string_view chars, size_t start) {
    const std::optional<common::ChapterVerse> found = common::chapter_verse(
        chars, start,
        {U"Geneza", U"Facerea", U"Exodul", U"Ieșirea", U"Psalmul", U"Psalmii", U"Proverbele", U"Isaia", U"Ieremia",
         U"Matei", U"Marcu", U"Luca", U"Ioan", U"Faptele", U"Romani", U"Corinteni", U"Galateni", U"Efeseni", U"Evrei",
         U"Iacov", U"Petru", U"Apocalipsa"},
        U'0');
    if (!found) {
        return std::nullopt;
    }
    const auto words = [](uint64_t n) { return *graph_utils::number(std::to_string(n), graph_utils::MASCULINE); };
    std::string reading = "capitolul " + words(found->chapter) + ", versetul " + words(found->verse);
    size_t end = found->end;
    // A range of verses after a dash: "3:16-18".
    const auto last =
        end < chars.size() && graph_utils::is_dash(chars[end]) ? common::number_at(chars, end + 1, 3) : std::nullopt;
    if (last && (last->second == chars.size() || !common::is_alphanumeric(chars[last->second]))) {
        reading = "capitolul " + words(found->chapter) + ", versetele de la " + words(found->verse) + " la " +
                  words(last->first);
        end = last->second;
    }
    return std::make_pair(end, reading);
}

// A season and an episode, "S01E05", read whole where they end: sezonul unu, episodul cinci.
std::optional<std::pair<size_t, std::string>> episode(std::u32string_view chars, size_t start) {
    if (chars[start] != 'S') {
        return std::nullopt;
    }
    const auto season = common::number_at(chars, start + 1, 2);
    const auto number = season && season->second < chars.size() && chars[season->second] == 'E'
                            ? common::number_at(chars, season->second + 1, 3)
                            : std::nullopt;
    if (!number || (number->second < chars.size() && common::is_alphanumeric(chars[number->second]))) {
        return std::nullopt;
    }
    const auto words = [](uint64_t n) { return *graph_utils::number(std::to_string(n), graph_utils::MASCULINE); };
    return std::make_pair(number->second, "sezonul " + words(season->first) + ", episodul " + words(number->first));
}

// Two sizes after a size word, "mărimea 38/40", or a blood pressure after its word,
// "tensiunea 120/80", read whole where they end: treizeci și opt patruzeci, o sută douăzeci pe
// optzeci.
std::optional<std::pair<size_t, std::string>> sizes(std::u32string_view chars, size_t start) {
    const bool pressure = after_word(chars, start, PRESSURE_WORDS);
    const size_t digits = pressure ? 3 : 2;
    const auto first = common::number_at(chars, start, digits);
    const auto second = first && first->second < chars.size() && chars[first->second] == '/'
                            ? common::number_at(chars, first->second + 1, digits)
                            : std::nullopt;
    if (!second || (second->second < chars.size() &&
                    (common::is_alphanumeric(chars[second->second]) || chars[second->second] == '/'))) {
        return std::nullopt;
    }
    // "mărimea 36/38 (40/42)": the bracketed pair is the next size.
    if (!pressure && !common::any_word_before(chars, start, SIZE_WORDS) &&
        !common::size_pair_after_words(chars, start, text::encode_utf8(chars.substr(start, second->second - start)),
                                       SIZE_WORDS)) {
        return std::nullopt;
    }
    const auto words = [](uint64_t n) { return *graph_utils::number(std::to_string(n), graph_utils::MASCULINE); };
    return std::make_pair(second->second, words(first->first) + (pressure ? " pe " : " ") + words(second->first));
}

// A ratio after or before the word that names it, "diluție 1:10", read whole where it ends:
// unu la zece, no clock time.
std::optional<std::pair<size_t, std::string>> ratio(std::u32string_view chars, size_t start) {
    const std::optional<common::ColonRatio> r = common::named_ratio(
        chars, start, {U"dilu", U"raport", U"propor", U"scar", U"amestec", U"rați", U"swr"}, {U"de", U"la", U"în"});
    const std::optional<std::string> left =
        r ? graph_utils::number(text::encode_utf8(r->left), graph_utils::MASCULINE) : std::nullopt;
    const std::optional<std::string> right =
        left ? graph_utils::number(text::encode_utf8(r->right), graph_utils::MASCULINE) : std::nullopt;
    return right ? std::optional(std::make_pair(r->end, *left + " la " + *right)) : std::nullopt;
}

// A count of times written with an "x", read whole where it ends: before a word or a mark,
// "3x mai rapid" de trei ori mai rapid, "1x pe zi" o dată pe zi; before a number up to ten,
// "x2" or "×2" ori doi (x86 is a name). A term of a sum ("3x + 2") keeps its letter.
std::optional<std::pair<size_t, std::string>> times(std::u32string_view chars, size_t start) {
    const bool sign_first = chars[start] == 'x' || chars[start] == U'×';
    const auto count = common::number_at(chars, sign_first ? start + 1 : start, 3);
    // A count with decimals before its sign: "1,5×" de unu virgulă cinci ori.
    const size_t decimals = count && !sign_first && common::char_at(chars, count->second) == ',' &&
                                    common::is_ascii_digit(common::char_at(chars, count->second + 1))
                                ? common::digit_run_end(chars, count->second + 1)
                                : 0;
    const size_t blank = decimals != 0 && common::char_at(chars, decimals) == ' ' ? decimals + 1 : decimals;
    const size_t sign = decimals != 0 ? blank : count ? count->second : start;
    const size_t end = !count ? start : sign_first ? count->second : sign + 1;
    if (!count || (count->first == 0 && decimals == 0) || (sign_first && count->first > 10) ||
        (!sign_first && common::char_at(chars, sign) != 'x' && common::char_at(chars, sign) != U'×')) {
        return std::nullopt;
    }
    static constexpr std::array<std::u32string_view, 5> OPERATORS = {U"plus", U"minus", U"ori", U"egal", U"împărțit"};
    const size_t next = end < chars.size() && chars[end] == ' ' ? end + 1 : end;
    const std::u32string_view word = word_at(chars, next);
    const bool before_word =
        next == chars.size() || text::among(U",.;!?)", chars[next]) ||
        (next > end && !word.empty() && std::find(OPERATORS.begin(), OPERATORS.end(), word) == OPERATORS.end());
    if (!before_word) {
        return std::nullopt;
    }
    const std::string digits = std::to_string(count->first);
    if (sign_first) {
        return std::make_pair(end, "ori " + *graph_utils::number(digits, graph_utils::MASCULINE));
    }
    // No "de" after a preposition: "la 1,5×" la unu virgulă cinci ori.
    static constexpr std::array<std::u32string_view, 4> DE = {U"de", U"De", U"la", U"cu"};
    if (decimals != 0) {
        const std::vector<std::string> number =
            decimal::readings(text::encode_utf8(chars.substr(start, decimals - start)));
        if (number.empty()) {
            return std::nullopt;
        }
        return std::make_pair(end, (after_word(chars, start, DE) ? "" : "de ") + number[0] + " ori");
    }
    const std::optional<std::string> words = money::counted(digits, "dată", "ori", graph_utils::FEMININE);
    return std::make_pair(end, (count->first == 1 || after_word(chars, start, DE) ? "" : "de ") + *words);
}

// Where hours and minutes before an "h" ("1:30 h", "1:30h") at `start` end, and where their "h"
// ends.
std::optional<std::pair<size_t, size_t>> hours_before_unit(std::u32string_view chars, size_t start) {
    const auto hours = common::number_at(chars, start, 2);
    const size_t minutes = hours && common::char_at(chars, hours->second) == ':' ? hours->second + 1 : start;
    const size_t minutes_end = common::digit_run_end(chars, minutes);
    const size_t unit = common::char_at(chars, minutes_end) == ' ' ? minutes_end + 1 : minutes_end;
    if (minutes == start || minutes_end != minutes + 2 || common::char_at(chars, unit) != 'h' ||
        common::is_alphanumeric(common::char_at(chars, unit + 1))) {
        return std::nullopt;
    }
    return std::make_pair(minutes_end, unit + 1);
}

// The first clock reading of "H:MM", or nothing.
std::optional<std::string> clock_words(std::u32string_view written) {
    const std::vector<std::string> clock = time::core(text::encode_utf8(written), false);
    return clock.empty() ? std::nullopt : std::optional(clock[0]);
}

// Hours and minutes before an "h" read whole where the "h" ends: a duration, «1:30 h» o oră și
// jumătate; after a clock word, or with hours of two digits, the clock time alone, «ora 14:30 h»
// ora paisprezece și jumătate, but for the length of a way, «la 1:30 h de mers».
// Two of them joined by a dash, or by "și" after a clock word, are two clock times: «9:00 h –
// 17:00 h» de la nouă la șaptesprezece, after "între" joined by "și".
std::optional<std::pair<size_t, std::string>> hours_unit(std::u32string_view chars, size_t start) {
    const std::optional<std::pair<size_t, size_t>> first = hours_before_unit(chars, start);
    if (!first) {
        return std::nullopt;
    }
    const std::u32string_view written = chars.substr(start, first->first - start);
    const bool clock_word = after_word(chars, start, CLOCK_WORDS) && !hours_away(chars, first->second);
    const size_t joint = common::char_at(chars, first->second) == ' ' ? first->second + 1 : first->second;
    const bool dash = graph_utils::is_dash(common::char_at(chars, joint));
    const bool and_word = clock_word && chars.substr(joint, 3) == U"și ";
    const size_t next = joint + (dash ? (common::char_at(chars, joint + 1) == ' ' ? 2 : 1) : 3);
    const std::optional<std::pair<size_t, size_t>> second =
        dash || and_word ? hours_before_unit(chars, next) : std::nullopt;
    const std::optional<std::string> from = second ? clock_words(written) : std::nullopt;
    const std::optional<std::string> to = from ? clock_words(chars.substr(next, second->first - next)) : std::nullopt;
    if (to) {
        const bool between = !dash || after_between(chars, start);
        const bool from_said = between || (start >= 6 && chars.substr(start - 6, 6) == U"de la ");
        return std::make_pair(second->second, (from_said ? "" : "de la ") + *from + (between ? " și " : " la ") + *to);
    }
    const bool clock_hours = clock_word || common::char_at(chars, start + 2) == ':';
    const std::optional<std::string> words =
        clock_hours ? clock_words(written) : time::duration(text::encode_utf8(written));
    return words ? std::optional(std::make_pair(first->second, *words)) : std::nullopt;
}

// Opening hours written as hours, or one of them with its minutes, after the word or the days
// they are for, «Program: 9-17», «luni-vineri, 8-16», «Program: 9-17:30», read whole where they
// end: de la nouă la șaptesprezece, no score.
std::optional<std::pair<size_t, std::string>> opening_hours(std::u32string_view chars, size_t start,
                                                            bool after_day = false) {
    static constexpr std::array<std::u32string_view, 13> OPENING_WORDS = {
        U"Program:",    U"program:",     U"Program",      U"Orar:",         U"orar:", U"Deschis", U"deschis",
        U"luni-vineri", U"luni-vineri,", U"luni-sâmbătă", U"luni-sâmbătă,", U"L-V",   U"L-V,"};
    // A day written by its capital before its hours, after the word of the hours or the hours
    // of other days, «Program S 9-13», «L-V 9-18, S 9-13»: sâmbătă de la nouă la treisprezece.
    const char32_t day = chars[start];
    size_t hours_end = start > 3 && chars[start - 1] == ' ' && chars[start - 2] == ',' ? start - 2 : 0;
    hours_end -= hours_end > 0 && chars[hours_end - 1] == ' ' ? 1 : 0;
    // (The other day's hours end in a digit and hold a dash: "9-18".)
    bool after_hours = false;
    const bool digit_before = hours_end > 0 && common::is_ascii_digit(chars[hours_end - 1]);
    for (size_t k = hours_end; digit_before && k > 0 && k + 12 > hours_end && !text::is_py_space(chars[k - 1]); --k) {
        after_hours = after_hours || graph_utils::is_dash(chars[k - 1]);
    }
    if ((day == 'S' || day == 'D') && common::char_at(chars, start + 1) == ' ' &&
        common::is_ascii_digit(common::char_at(chars, start + 2)) &&
        (after_hours || after_word(chars, start, OPENING_WORDS))) {
        const std::optional<std::pair<size_t, std::string>> hours = opening_hours(chars, start + 2, true);
        return hours ? std::optional(
                           std::make_pair(hours->first, (day == 'S' ? "sâmbătă " : "duminică ") + hours->second))
                     : std::nullopt;
    }
    if (!after_day && !after_word(chars, start, OPENING_WORDS)) {
        return std::nullopt;
    }
    // The minutes of the day of the hour at `at`, with ":MM" after it if any, and its end.
    const auto clock_at = [&](size_t at) -> std::optional<std::pair<uint64_t, size_t>> {
        const auto hours = common::number_at(chars, at, 2);
        if (!hours || hours->first > 24) {
            return std::nullopt;
        }
        const auto minutes = common::char_at(chars, hours->second) == ':'
                                 ? common::number_at(chars, hours->second + 1, 2)
                                 : std::nullopt;
        if (minutes && minutes->second == hours->second + 3 && minutes->first < 60) {
            return std::make_pair(hours->first * 60 + minutes->first, minutes->second);
        }
        return std::make_pair(hours->first * 60, hours->second);
    };
    const auto from = clock_at(start);
    const size_t dash = from ? from->second : start;
    const auto to = graph_utils::is_dash(common::char_at(chars, dash)) ? clock_at(dash + 1) : std::nullopt;
    if (!from || !to || from->first >= to->first || to->first > 24 * 60 ||
        (to->second < chars.size() && (common::is_alphanumeric(chars[to->second]) ||
                                       (text::among(U":,.", chars[to->second]) &&
                                        common::is_ascii_digit(common::char_at(chars, to->second + 1)))))) {
        return std::nullopt;
    }
    const auto hour = [](uint64_t minutes) {
        const std::string clock =
            std::to_string(minutes / 60) + (minutes % 60 < 10 ? ":0" : ":") + std::to_string(minutes % 60);
        return *clock_words(text::decode_utf8(clock));
    };
    return std::make_pair(to->second, "de la " + hour(from->first) + " la " + hour(to->first));
}

// A minute of a match with its mark after "minutul", read whole where the mark ends: «minutul
// 45'» minutul patruzeci și cinci.
// A currency's word after an amount, a slash and a word of what it is paid for: «7,45 lei/litru»
// lei pe litru.
std::optional<std::pair<size_t, std::string>> money_per_word(std::u32string_view chars, size_t start) {
    if (start < 2 || chars[start - 1] != ' ' || !common::is_ascii_digit(chars[start - 2])) {
        return std::nullopt;
    }
    const std::optional<common::WordPerUnit> per =
        common::word_per_unit(chars, start, {U"lei", U"leu", U"bani", U"euro", U"dolari"});
    const size_t slash = per ? start + per->word.size() : start;
    if (!per || common::small_word_after_slash(chars, slash) != per->end) {
        return std::nullopt;
    }
    return std::make_pair(per->end, text::encode_utf8(per->word) + " pe " + text::encode_utf8(per->unit.substr(1)));
}

// The end of a hashtag at `start` and its reading, empty when it has none.
std::optional<std::pair<size_t, std::string>> hashtag(std::u32string_view chars, size_t start) {
    if (chars[start] != '#' || start + 1 >= chars.size() || !common::is_alphabetic(chars[start + 1])) {
        return std::nullopt;
    }
    size_t end = start + 1;
    while (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '_')) {
        ++end;
    }
    return std::make_pair(end, tag_reading(text::encode_utf8(chars.substr(start, end - start))).value_or(""));
}

std::optional<std::pair<size_t, std::string>> match_minute(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 2> MINUTE = {U"minutul", U"Minutul"};
    const auto minute = after_word(chars, start, MINUTE) ? common::number_at(chars, start, 3) : std::nullopt;
    const size_t end = minute ? minute->second + 1 : start;
    if (!minute || !text::among(U"'\u2019\u2032", common::char_at(chars, minute->second)) ||
        !(end == chars.size() || text::is_lattice_space(chars[end]) || text::among(U",.;:!?)", chars[end]))) {
        return std::nullopt;
    }
    return std::make_pair(end, *graph_utils::number(std::to_string(minute->first), graph_utils::MASCULINE));
}

// A milestone, "km" before its number, «la km 45», «la km 12,5», «Km 0», read whole where the
// number ends: kilometrul patruzeci și cinci, kilometrul doisprezece virgulă cinci.
std::optional<std::pair<size_t, std::string>> milestone(std::u32string_view chars, size_t start) {
    if (!common::starts_with(chars, start, U"km ") && !common::starts_with(chars, start, U"Km ")) {
        return std::nullopt;
    }
    const auto number = common::number_at(chars, start + 3, 4);
    const auto tenths = number && common::char_at(chars, number->second) == ','
                            ? common::number_at(chars, number->second + 1, 3)
                            : std::nullopt;
    const size_t end = tenths ? tenths->second : number ? number->second : start;
    if (!number || (chars[start + 3] == '0' && number->second > start + 4) ||
        common::is_alphanumeric(common::char_at(chars, end)) ||
        (text::among(U",./", common::char_at(chars, end)) && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    std::string words = "kilometrul " + *graph_utils::number(std::to_string(number->first), graph_utils::MASCULINE);
    if (tenths) {
        const std::u32string_view digits = chars.substr(number->second + 1, tenths->second - number->second - 1);
        words += " virgulă " + decimal::fraction_words(text::encode_utf8(digits));
    }
    return std::make_pair(end, words);
}

// A height in metres with two decimals after a word that names it, «are 1,82 m», «înalt de
// 1,82 m», read whole where the unit ends: un metru optzeci și doi.
std::optional<std::pair<size_t, std::string>> height(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 1> DE = {U"de"};
    if (!after_word(chars, start, HEIGHT_WORDS) &&
        !(after_word(chars, start, DE) && after_word(chars, start - 3, TALL_WORDS))) {
        return std::nullopt;
    }
    const auto metres = common::number_at(chars, start, 1);
    const auto rest =
        metres && common::char_at(chars, start + 1) == ',' ? common::number_at(chars, start + 2, 2) : std::nullopt;
    const size_t end = start + 6;
    if (!rest || rest->second != start + 4 || metres->first == 0 || metres->first > 2 || rest->first < 10 ||
        chars.substr(start + 4, 2) != U" m" || common::is_alphanumeric(common::char_at(chars, end)) ||
        text::among(U"²³", common::char_at(chars, end))) {
        return std::nullopt;
    }
    return std::make_pair(end, std::string(metres->first == 1 ? "un metru " : "doi metri ") +
                                   *graph_utils::number(std::to_string(rest->first), graph_utils::MASCULINE));
}

// A flat's floor of the building's floors after its word, «etaj 2/4»: etaj doi din patru.
std::optional<std::pair<size_t, std::string>> floor_of(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {U"etaj", U"Etaj", U"etajul", U"Etajul", U"et.", U"Et."};
    const std::optional<common::SlashNumbers> floors = common::numbered_slash(chars, start, WORDS);
    const std::optional<std::string> first =
        floors ? graph_utils::number(floors->first, graph_utils::MASCULINE) : std::nullopt;
    const std::optional<std::string> second =
        first ? graph_utils::number(floors->second, graph_utils::MASCULINE) : std::nullopt;
    return second ? std::optional(std::make_pair(floors->end, *first + " din " + *second)) : std::nullopt;
}

// A personal or a tax code after its name, «CNP 1850101123456», «CIF 12345678»: digit by digit;
// a tax code may start with the country's letters, «CUI: RO12345678» R O unu doi….
std::optional<std::pair<size_t, std::string>> personal_code(std::u32string_view chars, size_t start) {
    // So a flight's number after its code, digit by digit: zborul RO 301, RO trei zero unu.
    if (const std::optional<common::DigitWords> flight = common::flight_number(
            chars, start, {U"zborul", U"Zborul", U"zbor", U"Zbor", U"zborului", U"cursa", U"Cursa"},
            graph_utils::DIGIT_WORDS)) {
        return std::make_pair(flight->end, flight->words);
    }
    // So a chemical's CAS number: CAS 7647-14-5 șapte șase patru șapte, unu patru, cinci.
    if (const std::optional<common::DigitWords> cas = common::cas_number(chars, start, graph_utils::DIGIT_WORDS)) {
        return std::make_pair(cas->end, cas->words);
    }
    // A session's or a room's code, «S3-02»: S trei zero doi, the hyphen unsaid.
    if (const std::optional<common::DashedCode> code = common::dashed_code_at(chars, start)) {
        if (const std::optional<std::string> words = common::dashed_code_words(
                *code, [](std::string_view digits) { return graph_utils::number(digits, graph_utils::MASCULINE); },
                "punct")) {
            return std::make_pair(code->end, *words);
        }
    }
    static constexpr std::array<std::u32string_view, 6> NAMES = {U"CNP", U"CNP:", U"CUI", U"CUI:", U"CIF", U"CIF:"};
    const bool country = chars.substr(start, 2) == U"RO";
    const size_t digits = country ? start + 2 : start;
    const size_t end = common::digit_run_end(chars, digits);
    // So a pet's chip or a phone's IMEI, fifteen digits.
    const bool chip = !country && common::chip_number_end(chars, start,
                                                          {U"microcip", U"Microcip", U"microcip:", U"Microcip:",
                                                           U"microchip", U"Microchip", U"microchip:", U"Microchip:"});
    if (!chip && (end < digits + 6 || end > digits + 13 || common::is_alphanumeric(common::char_at(chars, end)) ||
                  !after_word(chars, start, NAMES))) {
        return std::nullopt;
    }
    std::string words = country ? "R O" : "";
    for (size_t i = digits; i < end; ++i) {
        graph_utils::append_word(words, graph_utils::DIGIT_WORDS[chars[i] - '0']);
    }
    return std::make_pair(end, words);
}

// Where a comma before `end` starts, a blank on either side of it allowed; `end` for none.
size_t comma_before(std::u32string_view chars, size_t end) {
    const size_t comma = end > 0 && chars[end - 1] == ' ' ? end - 1 : end;
    if (comma == 0 || chars[comma - 1] != ',') {
        return end;
    }
    return comma >= 2 && chars[comma - 2] == ' ' ? comma - 2 : comma - 1;
}

// The pages of a book after its year between commas, «Polirom, 2010, 320 pp.», read whole where
// "pp" or its point ends: trei sute douăzeci de pagini; elsewhere "pp" counts percentage points.
std::optional<std::pair<size_t, std::string>> book_pages(std::u32string_view chars, size_t start) {
    const size_t year_end = comma_before(chars, start);
    const size_t year_start = year_end >= 5 && year_end < start ? year_end - 4 : start;
    const auto year =
        year_start < start && chars[year_start - 1] == ' ' ? common::number_at(chars, year_start, 4) : std::nullopt;
    const auto pages = year && year->second == year_end && year->first >= 1500 && year->first <= 2099 &&
                               comma_before(chars, year_start - 1) < year_start - 1
                           ? common::number_at(chars, start, 5)
                           : std::nullopt;
    if (!pages || chars.substr(pages->second, 3) != U" pp" ||
        common::is_alphanumeric(common::char_at(chars, pages->second + 3))) {
        return std::nullopt;
    }
    const size_t end = pages->second + (common::char_at(chars, pages->second + 3) == '.' ? 4 : 3);
    return std::make_pair(end,
                          *money::counted(std::to_string(pages->first), "pagină", "pagini", graph_utils::FEMININE));
}

// An offset from universal time, "UTC+2", "GMT−5", read whole where it ends and spelled as
// after a clock time: U T C plus doi.
std::optional<std::pair<size_t, std::string>> zone_offset(std::u32string_view chars, size_t start) {
    const std::optional<common::ZoneOffset> z = common::zone_offset_at(chars, start);
    if (!z) {
        return std::nullopt;
    }
    const std::string_view spelled = z->zone == U"UTC" ? "U T C" : "G M T";
    const std::string words =
        *graph_utils::number(std::to_string(common::number_at(z->hours, 0, 2)->first), graph_utils::MASCULINE);
    return std::make_pair(z->end, std::string(spelled) + (z->plus ? " plus " : " minus ") + words);
}

// An angle or a coordinate with its minutes, "12°34′56″", "44°25′N", read whole where it ends:
// douăsprezece grade treizeci și patru de minute cincizeci și șase de secunde, patruzeci și
// patru de grade douăzeci și cinci de minute nord.
std::optional<std::pair<size_t, std::string>> angle(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::string_view, 4> SIDES = {"nord", "sud", "est", "vest"};
    // The side alone after a degree sign, "45,94° N": nord.
    const size_t side = std::u32string_view(U"NSEV").find(chars[start]);
    const size_t mark = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    if (side != std::u32string_view::npos && mark > 0 && chars[mark - 1] == U'\u00B0' &&
        !common::is_alphanumeric(common::char_at(chars, start + 1))) {
        return std::make_pair(start + 1, std::string(SIDES[side]));
    }
    // A side may stand after a blank: "45°30′ N".
    std::optional<common::Coordinate> written =
        common::coordinate_at(chars, start, {{U" N", 'N'}, {U" S", 'S'}, {U" E", 'E'}, {U" V", 'W'}, {U" W", 'W'}});
    if (!written) {
        written = common::coordinate_at(chars, start, {{U"V", 'W'}});
    }
    if (!written) {
        return std::nullopt;
    }
    std::string words = *money::counted(written->degrees, "grad", "grade", graph_utils::NEUTER) + " " +
                        *money::counted(written->minutes, "minut", "minute", graph_utils::NEUTER);
    if (written->seconds) {
        words += " " + *money::counted(*written->seconds, "secundă", "secunde", graph_utils::FEMININE);
    }
    if (written->side) {
        words += " " + std::string(SIDES[*written->side]);
    }
    return std::make_pair(written->end, words);
}

// A number in e-notation, "1e-3", "6,02e23", read whole where it ends: unu ori zece la puterea
// minus trei, as "1 × 10⁻³" reads.
std::optional<std::pair<size_t, std::string>> e_notation(std::u32string_view chars, size_t start) {
    const size_t end = common::e_notation_end(chars, start);
    if (end == start) {
        return std::nullopt;
    }
    const std::optional<std::string> words = common::e_notation_words(
        text::encode_utf8(chars.substr(start, end - start)), ',', "ori",
        [](std::string_view mantissa) -> std::optional<std::string> {
            if (mantissa.find(',') == std::string_view::npos) {
                return graph_utils::number(mantissa, graph_utils::MASCULINE);
            }
            const std::vector<std::string> readings = decimal::readings(mantissa);
            return readings.empty() ? std::nullopt : std::optional(readings.front());
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> n = graph_utils::number(exponent, graph_utils::MASCULINE);
            return n ? std::optional("zece la puterea " + std::string(minus ? "minus " : "") + *n) : std::nullopt;
        });
    if (!words) {
        return std::nullopt;
    }
    // A unit after a blank in its plural: "1,5e-3 mol/l", ... moli pe litru.
    size_t unit_end = end + 1;
    while (
        unit_end < chars.size() && chars[unit_end] != ' ' &&
        (!text::among(U".,;:!?)", chars[unit_end]) || common::is_alphanumeric(common::char_at(chars, unit_end + 1)))) {
        ++unit_end;
    }
    const std::optional<size_t> unit =
        common::char_at(chars, end) == ' ' && unit_end > end + 1
            ? measure::unit_written(text::encode_utf8(chars.substr(end + 1, unit_end - end - 1)))
            : std::nullopt;
    return unit ? std::make_pair(unit_end, *words + " " + measure::unit(*unit).plural) : std::make_pair(end, *words);
}

// A times sign between a number and a power of ten in superscript, "6,02 × 10²³", read where it
// ends: ori.
std::optional<std::pair<size_t, std::string>> times_ten(std::u32string_view chars, size_t start) {
    const size_t before = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    const size_t ten = common::char_at(chars, start + 1) == ' ' ? start + 2 : start + 1;
    if (chars[start] != U'×' || before == 0 || !common::is_ascii_digit(chars[before - 1]) ||
        !common::starts_with(chars, ten, U"10") || !text::among(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻", common::char_at(chars, ten + 2))) {
        return std::nullopt;
    }
    return std::make_pair(start + 1, std::string("ori"));
}

// A pace, "5:30 min/km", read whole where it ends: cinci minute și treizeci de secunde pe
// kilometru.
std::optional<std::pair<size_t, std::string>> pace(std::u32string_view chars, size_t start) {
    const std::optional<common::RaceTime> p = common::pace_per_km(chars, start);
    if (!p) {
        return std::nullopt;
    }
    std::string words = p->minutes == "0" ? "" : *money::counted(p->minutes, "minut", "minute", graph_utils::NEUTER);
    if (p->seconds != "0") {
        words +=
            (words.empty() ? "" : " și ") + *money::counted(p->seconds, "secundă", "secunde", graph_utils::FEMININE);
    }
    return words.empty() ? std::nullopt : std::optional(std::make_pair(p->end, words + " pe kilometru"));
}

// A decade written short, "anii '60", read whole where it ends: șaizeci.
std::optional<std::pair<size_t, std::string>> decade(std::u32string_view chars, size_t start) {
    if ((chars[start] != '\'' && chars[start] != 0x2019) || start + 2 >= chars.size() || chars[start + 1] == '0') {
        return std::nullopt;
    }
    const auto tens = common::number_at(chars, start + 1, 2);
    if (!tens || tens->second != start + 3 ||
        (tens->second < chars.size() && common::is_alphanumeric(chars[tens->second]))) {
        return std::nullopt;
    }
    return std::make_pair(tens->second, *graph_utils::number(std::to_string(tens->first), graph_utils::MASCULINE));
}

std::optional<std::string> simple_reading(std::string_view t, int32_t id) {
    // The digits as a number and the glued symbol as written ("5€" as "cinci €").
    if (id == GLUED_ID) {
        std::optional<Simple> s = money::simple(t);
        if (!s) {
            s = measure::simple(t);
        }
        if (s) {
            const std::string_view form = t.substr(s->number.size());
            return graph_utils::number(s->number, graph_utils::MASCULINE).value_or("") + " " +
                   cardinal::normalize_alpha(form);
        }
    }
    if (id == MONEY_ID) {
        if (const std::optional<Simple> s = money::simple(t)) {
            const Noun & n = money::currency(s->index);
            return money::counted(s->number, n.singular, n.plural, n.form);
        }
    }
    if (id == MEASURE_ID) {
        if (const std::optional<Simple> s = measure::simple(t)) {
            const Noun & n = measure::unit(s->index);
            return money::counted(s->number, n.singular, n.plural, n.form);
        }
    }
    return std::nullopt;
}

std::optional<std::string> date_words(const tag::FieldList & date) {
    common::Fields fields(date);
    const std::optional<std::string_view> day = fields.take("day");
    const std::optional<std::string_view> month = day ? fields.take("month") : std::nullopt;
    const std::optional<std::string_view> year = month ? fields.take("year") : std::nullopt;
    if (!year || !fields.at_end()) {
        return std::nullopt;
    }
    return common::nbsp_as_space(std::string(*day) + " " + std::string(*month) + " " + std::string(*year));
}

}  // namespace

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start > 0 && common::is_alphanumeric(chars[start - 1])) {
        return;
    }
    if (const std::optional<std::pair<size_t, std::string>> v = verse(chars, start)) {
        push(out, v->first, CLOCK_WEIGHT - 1, VERSE_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> e = episode(chars, start)) {
        push(out, e->first, CLOCK_WEIGHT, EPISODE_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> p = pace(chars, start)) {
        push(out, p->first, CLOCK_WEIGHT - 1, PACE_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> z = zone_offset(chars, start)) {
        push(out, z->first, CLOCK_WEIGHT, OFFSET_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> d = decade(chars, start)) {
        push(out, d->first, CLOCK_WEIGHT, DECADE_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> a = angle(chars, start)) {
        push(out, a->first, CLOCK_WEIGHT - 1, ANGLE_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> e = e_notation(chars, start)) {
        push(out, e->first, CLOCK_WEIGHT - 1, POWER_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> t = times_ten(chars, start)) {
        push(out, t->first, CLOCK_WEIGHT - 1, TIMES_TEN_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> s = sizes(chars, start)) {
        push(out, s->first, CLOCK_WEIGHT, SIZES_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> r = ratio(chars, start)) {
        push(out, r->first, CLOCK_WEIGHT - 1, RATIO_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> t = times(chars, start)) {
        push(out, t->first, CLOCK_WEIGHT - 1, TIMES_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> h = hours_unit(chars, start)) {
        push(out, h->first, CLOCK_WEIGHT - 1, HOURS_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> m = match_minute(chars, start)) {
        push(out, m->first, CLOCK_WEIGHT - 1, MINUTE_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> p = book_pages(chars, start)) {
        push(out, p->first, CLOCK_WEIGHT - 1, PAGES_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> p = money_per_word(chars, start)) {
        push(out, p->first, CLOCK_WEIGHT - 1, PER_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> m = milestone(chars, start)) {
        push(out, m->first, CLOCK_WEIGHT - 1, MILESTONE_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> h = height(chars, start)) {
        push(out, h->first, CLOCK_WEIGHT - 1, HEIGHT_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> o = opening_hours(chars, start)) {
        push(out, o->first, CLOCK_WEIGHT - 1, OPENING_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> f = floor_of(chars, start)) {
        push(out, f->first, CLOCK_WEIGHT - 1, FLOOR_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> c = personal_code(chars, start)) {
        push(out, c->first, CLOCK_WEIGHT - 1, CODE_ID);
    }
    // A hashtag stays whole: #vacanta2024 hashtag vacanta două mii douăzeci și patru, as written
    // when it has no reading.
    if (const std::optional<std::pair<size_t, std::string>> tag = hashtag(chars, start)) {
        push(out, tag->first, HASHTAG_WEIGHT, tag->second.empty() ? VERBATIM_ID : HASHTAG_ID);
        return;
    }
    size_t word_end = start;
    while (word_end < chars.size() && common::is_alphabetic(chars[word_end])) {
        ++word_end;
    }
    const bool all_letters = word_end > start && (word_end == chars.size() || text::is_lattice_space(chars[word_end]));
    if (all_letters && !passes_gate(chars.substr(start, word_end - start))) {
        push(out, word_end, VERBATIM_WEIGHT, VERBATIM_ID);
        return;
    }
    const bool digit_start = common::is_ascii_digit(chars[start]);
    const bool clock_word = digit_start && after_word(chars, start, CLOCK_WORDS);
    // A seat, a bus's line or a tyre's load index ("R16 91V") takes a letter, no unit.
    const bool seat_word =
        digit_start && (after_word(chars, start, SEAT_WORDS) || common::bus_line_letter(chars, start, BUS_WORDS) ||
                        common::tyre_load_index_end(chars, start) != start);
    bool numeric = digit_start;
    bool colon = false;
    bool letter_after_colon = false;
    bool only_digits = digit_start;
    bool alphanumeric = false;
    size_t classifications = 0;
    size_t word_dashes = 0;
    // A span of digits, blanks and two dashes or more (or two slashes or more), with a
    // blank, has no reading when it is neither a date nor a telephone number: a number holds
    // no mark, so a cardinal holds at most one (a sign or an operator), and every other
    // reading needs a mark or letter not there. A date holds no third mark, and one or two
    // digits alone between the two; a telephone number holds no slash, and without "+" it
    // begins with "0" and has no three marks in a row.
    char32_t mark = 0;  // the dash or slash of the span; none while there is neither
    size_t marks = 0;
    size_t middle = 0;  // characters between the first two marks
    bool middle_blank = false;
    bool spaced_mark = false;
    bool blank = false;
    bool unmixed = true;  // nothing but digits, blanks and one kind of mark so far
    std::string buffer;
    for (size_t p = start; p < chars.size(); ++p) {
        const char32_t c = chars[p];
        if (c == '-' || c == '/') {
            unmixed = unmixed && (mark == 0 || mark == c);
            mark = c;
            ++marks;
        } else if (marks == 1) {
            ++middle;
            middle_blank = middle_blank || c == ' ';
        }
        blank = blank || c == ' ';
        spaced_mark = spaced_mark || (c == ' ' && buffer.size() >= 2 && buffer.back() == static_cast<char>(mark) &&
                                      buffer[buffer.size() - 2] == ' ');
        unmixed = unmixed && (common::is_ascii_digit(c) || c == ' ' || c == '-' || c == '/');
        if (c == '-' && (buffer.empty() || buffer.back() == ' ') && ++word_dashes > MAX_WORD_DASHES) {
            return;
        }
        if (p - start == MAX_SPAN || classifications == MAX_CLASSIFICATIONS) {
            if (only_digits && p - start == MAX_SPAN) {
                const size_t end = common::digit_run_end(chars, p);
                if (end == chars.size() || !common::is_alphanumeric(chars[end])) {
                    classify(text::encode_utf8(chars.substr(start, end - start)), end, clock_word, seat_word, out);
                }
            }
            return;
        }
        const bool letter = common::is_alphabetic(c);
        if (digit_start && letter && !buffer.empty() && buffer.back() == ' ' && ends_before_word(buffer)) {
            return;
        }
        if (numeric && colon && letter_after_colon && text::is_lattice_space(c)) {
            return;
        }
        if (numeric) {
            if (c == ':') {
                colon = true;
            } else if (colon) {
                letter_after_colon = letter_after_colon || letter;
            } else if (!common::is_ascii_digit(c) && c != ' ' && c != ',' && c != '.' && c != 0xA0) {
                numeric = false;
            }
        }
        only_digits = only_digits && common::is_ascii_digit(c);
        alphanumeric = alphanumeric || common::is_alphanumeric(c);
        text::append_utf8(buffer, c);
        const size_t next = p + 1;
        // A span of marks alone has no reading but its verbatim text, which its single
        // characters already give: longer ones are not classified, but for a rating in stars.
        const bool readable = alphanumeric || next == start + 1 || c == U'\u2605' || c == U'\u2606';
        if (readable && (next == chars.size() || !common::is_alphanumeric(chars[next]))) {
            const bool no_date = marks > 2 || middle_blank || middle == 0 || middle > 2;
            const bool no_telephone = mark == '/' || spaced_mark || first_unblank(buffer) != '0';
            // "2 ori 3" multiplies: no count of times.
            const bool times = digit_start && buffer.size() > 4 && common::ends_with(buffer, " ori") &&
                               operator_before_number(chars, start, next - 3, U"ori");
            if (!times && (!unmixed || !blank || marks < 2 || !no_date || !no_telephone)) {
                classify(buffer, next, clock_word && !(buffer.back() == 'h' && hours_away(chars, next)), seat_word,
                         out);
            }
            ++classifications;
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    const int32_t id = candidate.id;
    const int32_t category = id / CATEGORY_SPAN;
    const size_t j = static_cast<size_t>(id % CATEGORY_SPAN);
    const std::string t = text::encode_utf8(span);
    if (id == VERSE_ID || id == EPISODE_ID || id == OFFSET_ID || id == DECADE_ID || id == SIZES_ID || id == RATIO_ID ||
        id == TIMES_ID || id == HOURS_ID || id == MINUTE_ID || id == PAGES_ID || id == HASHTAG_ID || id == ANGLE_ID ||
        id == POWER_ID || id == TIMES_TEN_ID || id == PER_ID || id == MILESTONE_ID || id == HEIGHT_ID ||
        id == OPENING_ID || id == FLOOR_ID || id == CODE_ID || id == PACE_ID) {
        const auto whole = id == VERSE_ID       ? verse(chars, start)
                           : id == EPISODE_ID   ? episode(chars, start)
                           : id == OFFSET_ID    ? zone_offset(chars, start)
                           : id == SIZES_ID     ? sizes(chars, start)
                           : id == RATIO_ID     ? ratio(chars, start)
                           : id == TIMES_ID     ? times(chars, start)
                           : id == HOURS_ID     ? hours_unit(chars, start)
                           : id == MINUTE_ID    ? match_minute(chars, start)
                           : id == PAGES_ID     ? book_pages(chars, start)
                           : id == HASHTAG_ID   ? hashtag(chars, start)
                           : id == ANGLE_ID     ? angle(chars, start)
                           : id == POWER_ID     ? e_notation(chars, start)
                           : id == TIMES_TEN_ID ? times_ten(chars, start)
                           : id == PER_ID       ? money_per_word(chars, start)
                           : id == MILESTONE_ID ? milestone(chars, start)
                           : id == HEIGHT_ID    ? height(chars, start)
                           : id == OPENING_ID   ? opening_hours(chars, start)
                           : id == FLOOR_ID     ? floor_of(chars, start)
                           : id == CODE_ID      ? personal_code(chars, start)
                           : id == PACE_ID      ? pace(chars, start)
                                                : decade(chars, start);
        candidate.text = tag_name(whole->second);
        return;
    }
    if (id == SEAT_ID) {
        candidate.text = tag_name(*graph_utils::number(t.substr(0, t.size() - 1), graph_utils::MASCULINE) + " " +
                                  t.back());
        return;
    }
    if (category == VERBATIM) {
        candidate.text = "name: \"" + cardinal::normalize_alpha(t) + "\"";
        return;
    }
    const bool named_version =
        after_word(chars, start, ROOM_WORDS) || after_word(chars, start, PRODUCT_WORDS) || acronym_before(chars, start);
    if ((after_word(chars, start, VERSION_WORDS) || (named_version && short_dotted_parts(t))) &&
        t.find(',') == std::string::npos) {
        if (const std::optional<std::string> version = cardinal::version_words(t)) {
            candidate.text = tag_name(*version);
            return;
        }
    }
    std::optional<std::string> words;
    if (category == TIME) {
        words = time_reading(t, j);
    } else if (common::only_ascii_digits(t) && category == TELEPHONE) {
        words = telephone::telephone(t);
    } else if (common::only_ascii_digits(t) && category == CARDINAL) {
        const std::optional<uint8_t> form = noun_form(chars, start, candidate.end);
        if (form) {
            words = graph_utils::number(t, *form);
        }
        const std::vector<Weighted> readings = cardinal::cardinal(t);
        if (!words && !readings.empty()) {
            words = readings[0].text;
        }
        if (words && (form || counts_no_label(chars, start)) && counted_plural_after(chars, candidate.end) &&
            takes_de(t)) {
            words->append(" de");
        }
    } else if (category == CARDINAL) {
        words = counted_range(chars, start, candidate.end, t);
    }
    // "2h 15m": after a count of hours, "m" is minutes.
    if (!words && id == MEASURE_ID && common::ends_with(t, "m") && start >= 3 && chars[start - 1] == ' ' &&
        chars[start - 2] == 'h' && common::is_ascii_digit(chars[start - 3])) {
        words = simple_reading(t + "in", id);
    }
    if (!words) {
        words = simple_reading(t, id);
    }
    if (words) {
        candidate.text = tag_name(*words);
    } else {
        std::vector<Record> records = outputs(t, true);
        candidate.text = j < records.size() ? std::move(records[j].text) : std::string();
        // "etc." at the end of a sentence: its point is also the full stop.
        if (j < records.size() && records[j].category == ABBREVIATION && is_closing_abbreviation(t) &&
            common::sentence_ends(chars, candidate.end)) {
            candidate.text.append(common::TOKEN_BREAK).append("name: \".\"");
        }
    }
    if (span.find_first_of(graph_utils::DASHES) != std::u32string_view::npos && after_between(chars, start)) {
        join_range_by_si(candidate.text);
    } else if (span.find_first_of(graph_utils::DASHES) != std::u32string_view::npos && start >= 6 &&
               chars.substr(start - 6, 6) == U"de la ") {
        drop_from_words(candidate.text);
    }
}

bool Punctuation::is_mark(char32_t c) {
    if (c >= 0x21 && c <= 0x7E) {
        return c != '$' && !common::is_ascii_letter(c) && !common::is_ascii_digit(c);
    }
    static constexpr std::u32string_view MORE = U"«»“”„’‘–—…•";
    return MORE.find(c) != std::u32string_view::npos;
}

void Punctuation::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // A run of marks takes several candidates past MAX_MARK_RUN, so that their number stays
    // linear in the run's length.
    for (size_t e = pos + 1; e <= chars.size() && e - pos <= common::MAX_MARK_RUN && is_mark(chars[e - 1]); ++e) {
        push(out, e, PUNCT_WEIGHT, 0);
    }
}

void Punctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text = "name: \"";
    common::append_chars(candidate.text, chars.substr(start, candidate.end - start));
    candidate.text.push_back('"');
}

Ro::Ro()
    : formula_({"egal cu", "la pătrat", "la cub", common::spaced_letters}, 1010000),
      codes_({"zero", "unu", "doi", "trei", "patru", "cinci", "șase", "șapte", "opt", "nouă"}, 13, 13, 1010000),
      classifiers_{&union_, &formula_, &codes_} {}

// A decimal range after "între", given "până la" at its dash, joins its ends by "și"
// ("între 15,5 până la 20 °C" între cincisprezece virgulă cinci și douăzeci de grade).
namespace {

std::optional<std::u32string> decimal_range_after_between(std::u32string_view chars) {
    constexpr std::u32string_view TO = U" până la ";
    const auto number_end = [&](size_t p, bool & comma) {
        p = common::digit_run_end(chars, p);
        comma = common::char_at(chars, p) == ',' && common::is_ascii_digit(common::char_at(chars, p + 1));
        return comma ? common::digit_run_end(chars, p + 1) : p;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p < chars.size(); ++p) {
        if (!common::is_ascii_digit(chars[p]) || chars[p - 1] != U' ' ||
            !common::word_before_either_case(chars, p, U"între")) {
            continue;
        }
        bool left_comma = false, right_comma = false;
        const size_t to = number_end(p, left_comma);
        p = to;
        if (!common::starts_with(chars, to, TO) || !common::is_ascii_digit(common::char_at(chars, to + TO.size()))) {
            continue;
        }
        const size_t end = number_end(to + TO.size(), right_comma);
        if (!left_comma && !right_comma) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, to - copied)).append(U" și ");
        copied = to + TO.size();
        p = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

// A cartridge's calibre, ".308 Win." or "Calibre .22", as hunters say it ("308 Winchester").
std::optional<std::u32string> calibres_named(std::u32string_view chars) {
    return common::calibres_named(chars, common::CALIBRE_MAKERS, {U"calibrul", U"Calibrul", U"calibru", U"Calibru"});
}

// A printer's speed in ppm, "Imprimantă laser 25 ppm": pag./min where the text names a printer;
// elsewhere ppm stays parts per million.
std::optional<std::u32string> printer_speeds(std::u32string_view chars) {
    return common::printer_speeds_as(chars, {U"mprim"}, U"pag./min");
}

// The text with the small v of a version glued to its numbers written as its word: "v2.4.1" as
// "versiunea 2.4.1", after "versiunea" dropped (a capital stays a letter, V2.0.1); nothing when
// it holds none.
std::optional<std::u32string> version_words(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 0; p + 1 < chars.size(); ++p) {
        if (chars[p] != 'v' || !common::is_ascii_digit(chars[p + 1]) || !common::v_version(chars, p)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        const bool named = common::word_before_either_case(chars, p, U"versiunea");
        out->append(chars.substr(copied, p - copied)).append(named ? U"" : U"versiunea ");
        copied = p + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a spaced times sign after a unit and before a number written as an "x", which
// times_after_unit reads: "5 h × 25,50 lei" as "5 h x 25,50 lei"; nothing when none stands so.
std::optional<std::u32string> times_sign_as_x(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t p = chars.find(U'×'); p != std::u32string_view::npos; p = chars.find(U'×', p + 1)) {
        if (p < 2 || chars[p - 1] != ' ' || !common::is_alphabetic(chars[p - 2]) ||
            common::char_at(chars, p + 1) != ' ' || !common::is_ascii_digit(common::char_at(chars, p + 2))) {
            continue;
        }
        if (!out) {
            out = std::u32string(chars);
        }
        (*out)[p] = 'x';
    }
    return out;
}

// The text with a unit's symbol after a measure and "pe" written as its name: "5 l pe m²" as
// "5 l pe metru pătrat", "3 kg pe ha" as "3 kg pe hectar"; nothing when none stands so.
std::optional<std::u32string> units_after_per(std::u32string_view chars) {
    static constexpr std::pair<std::u32string_view, std::u32string_view> UNITS[] = {
        {U"m²", U"metru pătrat"}, {U"m2", U"metru pătrat"}, {U"mp", U"metru pătrat"}, {U"ha", U"hectar"},
        {U"km", U"kilometru"},    {U"kg", U"kilogram"},     {U"l", U"litru"},         {U"m", U"metru"}};
    constexpr std::u32string_view PE = U" pe ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(PE); at != std::u32string_view::npos; at = chars.find(PE, at + 1)) {
        size_t b = at;
        while (b > 0 && common::is_alphabetic(chars[b - 1])) {
            --b;
        }
        if (b == at || b < 2 || chars[b - 1] != ' ' || !common::is_ascii_digit(chars[b - 2])) {
            continue;
        }
        const size_t unit = at + PE.size();
        for (const auto & [symbol, name] : UNITS) {
            const size_t end = unit + symbol.size();
            if (chars.substr(unit, symbol.size()) == symbol && !common::is_alphanumeric(common::char_at(chars, end))) {
                if (!out) {
                    out.emplace();
                }
                out->append(chars.substr(copied, unit - copied)).append(name);
                copied = end;
                break;
            }
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

namespace {

constexpr common::MonthNames MONTHS = {U"ianuarie",   U"februarie", U"martie",    U"aprilie",
                                       U"mai",        U"iunie",     U"iulie",     U"august",
                                       U"septembrie", U"octombrie", U"noiembrie", U"decembrie"};

// The text with each count of players against players ("1v1", "5v5", as common::versus reads
// it) written with "la" between blanks, as a score reads: unu la unu. Nothing when the text holds none.
std::optional<std::u32string> players_against_players(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!common::is_ascii_digit(chars[i]) || (i > 0 && common::is_alphanumeric(chars[i - 1]))) {
            continue;
        }
        size_t end = common::digit_run_end(chars, i);
        const size_t v = end;
        end = common::char_at(chars, v) == 'v' ? common::digit_run_end(chars, v + 1) : v;
        if (end > v + 1 && !common::is_alphanumeric(common::char_at(chars, end)) &&
            common::versus(text::encode_utf8(chars.substr(i, end - i)))) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, v - copied)).append(U" la ");
            copied = v + 1;
        }
        i = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A number said alone, as a tyre's size is.
std::optional<std::string> number_said_alone(std::string_view digits) {
    return graph_utils::number(std::string(digits), graph_utils::MASCULINE);
}

constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"zero",  U"unu",  U"doi",   U"trei", U"patru",
                                                             U"cinci", U"șase", U"șapte", U"opt",  U"nouă"};

// The Romanian name of an ASCII capital, as a code spelled out says it: "L" as "le".
std::optional<std::string> letter_name(std::string_view letter) {
    static constexpr std::string_view NAMES[] = {"a",  "be", "ce", "de", "e",        "ef",  "ge",    "haș",  "i",
                                                 "je", "ca", "le", "me", "ne",       "o",   "pe",    "chiu", "re",
                                                 "se", "te", "u",  "ve", "dublu ve", "ics", "igrec", "zet"};
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
        return std::nullopt;
    }
    return std::string(NAMES[letter[0] - 'A']);
}

// A match's minute with added time drops its mark: "45+2'" reads as the two numbers it adds.
std::optional<std::u32string> added_time_marks_dropped(std::u32string_view chars) {
    return common::marked_minutes_as(
        chars, U"plus",
        [](std::u32string_view, const common::MarkedMinute & minute) -> std::optional<std::u32string_view> {
            return minute.added ? std::optional<std::u32string_view>(U"") : std::nullopt;
        });
}

// The text with the slash of each price in euros, dollars or pounds per item written as "pe"
// between blanks ("24 €/sticlă" as "24 € pe sticlă"): a digit, perhaps a blank, the sign, "/",
// then a word of three or more small letters. Nothing when the text holds none.
std::optional<std::u32string> prices_per_item_slashes_as(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        const size_t sign = slash - (slash > 0 ? 1 : 0);
        const size_t number_end = sign > 0 && chars[sign - 1] == ' ' ? sign - 1 : sign;
        size_t word_end = slash + 1;
        while (word_end < chars.size() && word_end - slash <= 3 && text::is_lowercase(chars[word_end])) {
            ++word_end;
        }
        if (slash == 0 || !text::among(U"€$£", chars[sign]) || number_end == 0 ||
            !common::is_ascii_digit(chars[number_end - 1]) || word_end - slash <= 3) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, slash - copied)).append(U" pe ");
        copied = slash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each shutter's time of one over a number that no fraction's word names and "s"
// ("1/250 s") written as "1 pe 250 de secundă": no letter, digit or mark of a number before the
// "1", two to five digits but 10, 100 or 1000, a blank or none, and an "s" with no letter or
// digit after it. Nothing when the text holds none.
std::optional<std::u32string> shutter_times(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U"1/"); slash != std::u32string_view::npos; slash = chars.find(U"1/", slash + 1)) {
        const size_t denominator = slash + 2;
        const size_t end = common::digit_run_end(chars, denominator);
        const size_t second = common::char_at(chars, end) == ' ' ? end + 1 : end;
        const std::u32string_view digits = chars.substr(denominator, end - denominator);
        const char32_t before = slash > 0 ? chars[slash - 1] : 0;
        if (common::is_alphanumeric(before) || text::among(U".,/-", before) || digits.size() < 2 || digits.size() > 5 ||
            digits == U"10" || digits == U"100" || digits == U"1000" || common::char_at(chars, second) != 's' ||
            common::is_alphanumeric(common::char_at(chars, second + 1))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, slash + 1 - copied)).append(U" pe ").append(digits).append(U" de secundă");
        copied = second + 1;
        slash = second;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the slashes of a court's file number after its word and "nr." written as "bară"
// between blanks ("Dosarul nr. 4567/3/2024" as "Dosarul nr. 4567 bară 3 bară 2024"): numbers of
// ASCII digits parted by single slashes, no letter or digit after the last. Nothing when the text
// holds none.
std::optional<std::u32string> file_number_slashes_as_bars(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"dosar nr.",   U"Dosar nr.",     U"dosarul nr.",
                                                    U"Dosarul nr.", U"dosarului nr.", U"Dosarului nr."};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        if (!common::is_ascii_digit(chars[start]) || (start > 0 && chars[start - 1] != ' ') ||
            !common::any_word_before(chars, start, WORDS)) {
            continue;
        }
        size_t end = common::digit_run_end(chars, start);
        std::vector<size_t> slashes;
        while (common::char_at(chars, end) == '/' && common::is_ascii_digit(common::char_at(chars, end + 1))) {
            slashes.push_back(end);
            end = common::digit_run_end(chars, end + 1);
        }
        if (slashes.empty() || common::is_alphanumeric(common::char_at(chars, end))) {
            start = end;
            continue;
        }
        for (const size_t slash : slashes) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, slash - copied)).append(U" bară ");
            copied = slash + 1;
        }
        start = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A time signature as musicians say it, "3/4" trei pătrimi, "6/8" șase optimi; none for one beat
// or more than twelve.
std::optional<std::u32string> note_parts_said(const common::TimeSignature & signature) {
    static constexpr std::array<std::u32string_view, 13> BEATS = {
        U"",      U"",    U"două", U"trei", U"patru",      U"cinci",       U"șase",
        U"șapte", U"opt", U"nouă", U"zece", U"unsprezece", U"douăsprezece"};
    const std::u32string_view part = signature.lower == U"2"   ? U"doimi"
                                     : signature.lower == U"4" ? U"pătrimi"
                                     : signature.lower == U"8" ? U"optimi"
                                                               : U"șaisprezecimi";
    const unsigned beats = std::stoul(text::encode_utf8(signature.upper));
    if (beats < 2 || beats >= BEATS.size()) {
        return std::nullopt;
    }
    return std::u32string(BEATS[beats]) + U" " + std::u32string(part);
}

}  // namespace

// "6,02×10²³" is read as with a spaced times sign, a result spaced between its teams as glued:
// "FCSB 2 - 1 CFR", a degree sign spaced from its scale as glued: "25° C"; a decimal range
// reads "la" at its dash: "3,9-6,1"; an inch mark written '"' as "″": "6,7\""; "3 kg x 2,49 lei"
// reads "ori" at its x or ×, a screw's size "pe": "M6x40"; a unit after "pe" its name: "5 l pe m²".
// An oil's grade reads its W as a letter: "5W-30"; a unit after a scale word its name.
// A lens's aperture reads its letter and number: "f/2.8"; a gap to a leader its minutes and
// seconds: "+1:05"; short weekdays in a range their names: "lun.-vin."; a letter glued to an
// equals sign and a number its words: "n=250", n egal cu 250; a comparison sign glued to a
// number reads as spaced: "<0,5 g", a tie-break glued to its set: "7-6(5)", a hex literal its
// digits: "0x80070005".
std::optional<std::u32string> Ro::pre_classify(std::u32string_view chars) const {
    return common::rewrite_in_turn(
        chars, std::nullopt,
        {// "Dec −05° 23′ 28″": an angle with blanks or a sign reads glued, its sign said.
         [](std::u32string_view c) {
             return common::signed_angles_as(
                 c, {U"minus", U"plus", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
         },
         // "50/60 Hz": two mains frequencies, no fraction.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"sau"); },
         // "ETA 14:35Z": a clock in UTC before its zulu.
         [](std::u32string_view c) { return common::zulu_times_as(c, U"zulu", /*hours_and_minutes_only=*/true); },
         // "7a+": a sport climbing grade's plus.
         [](std::u32string_view c) {
             return common::sport_climbing_grades_as(c, {U"plus", letter_name});
         },
         // "UIAA VI+": a climbing grade in Roman numerals, its sign said.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA", U"grad", U"gradul", U"Grad"}, {}, true, true, U"plus",
                                                 U"minus");
         },
         // "Cap 090°": a heading's degrees without their leading zero.
         [](std::u32string_view c) { return common::degree_zeros_dropped(c); },
         // "30°–35°": a range of degrees, one unit said.
         [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
         // "316L": a steel's grade, no litres.
         [](std::u32string_view c) { return common::steel_grades_as(c, U"le"); },
         // "RA 05h 35m 17s": a right ascension's hours, minutes and seconds.
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(c, {U"1 h", U"h", U"1 min", U"min", U"1 s", U"s"},
                                                        common::CLOCK_MARKS_NO_ZERO_MINUTES);
         },
         // A test statistic's symbol before its sign: "χ²(2) = 8,34" hi pătrat doi egal cu.
         [](std::u32string_view c) {
             return common::statistic_symbols_named(c, {{U"χ²", U"hi pătrat"}, {U"t", U"t"}, {U"F", U"F"}}, U"egal cu",
                                                    common::StatisticFreedoms::apart, false);
         },
         [](std::u32string_view c) { return common::tyre_sizes_said(c, U"bară", number_said_alone, letter_name); },
         // "2,39:1": a picture format, no clock time.
         [](std::u32string_view c) { return common::picture_formats_as(c, U"la 1", 1, U".,:/+-", true); },
         // "λ = 532 nm", "η = 0,85": a Greek letter as a symbol, by its name.
         [](std::u32string_view c) {
             return common::greek_symbols_named(c,
                                                {{U"α", U"alfa"},
                                                 {U"β", U"beta"},
                                                 {U"γ", U"gama"},
                                                 {U"δ", U"delta"},
                                                 {U"ε", U"epsilon"},
                                                 {U"η", U"eta"},
                                                 {U"θ", U"theta"},
                                                 {U"λ", U"lambda"},
                                                 {U"ρ", U"ro"},
                                                 {U"σ", U"sigma"},
                                                 {U"τ", U"tau"},
                                                 {U"φ", U"fi"},
                                                 {U"ω", U"omega"}},
                                                letter_name);
         },
         // "UN 1203": a dangerous good's number, digit by digit.
         [](std::u32string_view c) { return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"", 4); },
         // "măsura 3/4": trei pătrimi, as musicians say it.
         [](std::u32string_view c) {
             return common::time_signatures_said(c, {U"măsura", U"Măsura", U"măsură", U"Măsură", U"măsurii"}, {},
                                                 note_parts_said);
         },
         // "x32010": a guitar grip, string by string.
         [](std::u32string_view c) { return common::guitar_grips_apart(c, U"ics", DIGIT_NAMES, false); },
         // "raport 1:16,7": unu la șaisprezece virgulă șapte, no race time.
         [](std::u32string_view c) {
             return common::ratio_colons_as(c, {U"dilu", U"raport", U"propor", U"scar", U"amestec", U"rați", U"swr"},
                                            {U"de", U"la", U"în"}, U"la");
         },
         // "6,022 · 10²³": the middle dot before a power is a product.
         common::dots_as_times_before_powers,
         [](std::u32string_view c) { return common::isins_spelled(c, letter_name, DIGIT_NAMES); }, calibres_named,
         [](std::u32string_view c) {
             return common::measure_slashes_as(
                 c, {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min", U"µF", U"μF", U"nF", U"pF"},
                 {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min"}, U",.", U" , ");
         },
         // 37-622: a tyre's ETRTO size, no range.
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U" , "); },
         // 700×25C: a road tyre's rim and width, no unit in its letter.
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"Angrenaj", U"angrenaj", U"Pedalier", U"pedalier"}, U" ");
         },
         [](std::u32string_view c) {
             return common::grade_signs_as(c, {U"energetică", U"energetica", U"Clasa", U"clasa", U"clasă"}, U"plus",
                                           U"minus");
         },
         [](std::u32string_view c) {
             return common::thermal_transmittance_units_as(c, U"wați pe metru pătrat kelvin");
         },
         [](std::u32string_view c) { return common::grouped_shares_of_totals_as(c, U".", U"din"); },
         [](std::u32string_view c) {
             return common::slashed_references_after_labels_said(c, {U"Ref.", U"ref.", U"Referință", U"referință"}, {},
                                                                 U" ", U"bară");
         },
         [](std::u32string_view c) { return common::processor_models_apart(c, letter_name); },
         [](std::u32string_view c) { return common::concrete_classes_apart(c, U"ce", U"bară"); },
         [](std::u32string_view c) { return common::letter_ranges_as(c, letter_name, U"până la"); },
         [](std::u32string_view c) {
             return common::lettered_quarters_named(
                 c, U'T', {U"trimestrul unu", U"trimestrul doi", U"trimestrul trei", U"trimestrul patru"}, U"din");
         },
         [](std::u32string_view c) {
             return common::fraction_units_as(c, {{U"țoli", U"de țol"}, {U"țol", U"de țol"}}, U"");
         },
         [](std::u32string_view c) {
             return common::durations_after_words_in(c, {U"în"}, {U"h", U"ore", U"oră", U"min", U"minute"}, U"min",
                                                     U"s");
         },
         [](std::u32string_view c) {
             return common::minutes_seconds_before_word(c, {U"min", U"minute"}, U"min", U"s", U'0');
         },
         [](std::u32string_view c) { return common::filtration_rate_units_as(c, U"mililitri pe minut la"); },
         [](std::u32string_view c) {
             return common::inverse_units_as(c, {{U"mol", U"pe mol"}, {U"s", U"pe secundă"}, {U"K", U"pe kelvin"}});
         },
         [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"rezultă"); },
         [](std::u32string_view c) { return common::delta_signs_as(c, U"delta", U"egal cu"); },
         [](std::u32string_view c) { return common::month_point_years_named(c, MONTHS, U" "); },
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"crescut", U"scăzut", U"urcare", U"coborâre"});
         },
         [](std::u32string_view c) {
             return common::units_per_count_as(c, {{U"\u00B5l", U"pe microlitru"},
                                                   {U"\u00B5L", U"pe microlitru"},
                                                   {U"\u03BCl", U"pe microlitru"},
                                                   {U"\u03BCL", U"pe microlitru"}});
         },
         [](std::u32string_view c) {
             return common::standard_years_apart(c, {U"ISO", U"EN", U"IEC", U"ISO/IEC", U"SR"}, U" din ");
         },
         [](std::u32string_view c) { return common::court_case_numbers_as(c, letter_name, U"bară"); },
         [](std::u32string_view c) { return common::postcodes_before_places_as(c, 0, 6); },
         [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"pe litru"); },
         [](std::u32string_view c) {
             return common::codes_after_words_spelled(
                 c,
                 {U"rezervare", U"Rezervare", U"PNR", U"AWB", U"urmărire", U"expediere", U"Lot", U"lot", U"VIN",
                  U"șasiu"},
                 letter_name,
                 {U"zero", U"unu", U"doi", U"trei", U"patru", U"cinci", U"șase", U"șapte", U"opt", U"nouă"});
         },
         [](std::u32string_view c) {
             return common::durations_after_words(c, {U"durata", U"Durata", U"durată", U"Durată"}, {U"h", U"min", U"s"},
                                                  {U"h", U"ore"});
         },
         common::counted_capitals_apart, common::times_before_capital_words_dropped,
         [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
         [](std::u32string_view c) {
             return common::percent_marks_as(c, {{U"vol", U"volum"}, {U"Vol", U"volum"}});
         },
         [](std::u32string_view c) { return common::film_speed_ranges_as(c, U"la"); },
         [](std::u32string_view c) {
             return common::extension_marks_as(c, {U"int", U"Int"}, U"interior");
         },
         [](std::u32string_view c) {
             return common::marks_out_of_as(c, {U"vedere", U"vederea", U"acuitate", U"vizuală", U"visus"}, U"pe");
         },
         [](std::u32string_view c) { return common::bit_depths_as(c, U"bit", U" "); },
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" la ", U" la "); },
         common::frame_rate_letters_apart,
         [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
         [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"până la", U""); },
         prices_per_item_slashes_as, shutter_times, file_number_slashes_as_bars,
         [](std::u32string_view c) {
             return common::per_person_marks_after_prices_as(c, {U"€", U"$", U"£", U"euro", U"lei", U"EUR", U"RON"},
                                                             U"de persoană");
         },
         [](std::u32string_view c) { return common::times_signs_before_slashes_as(c, U"ori", U"ori"); },
         [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"pe", U"an"); },
         [](std::u32string_view c) { return common::update_numbers_apart(c); },
         [](std::u32string_view c) { return common::service_codes_said(c, U"steluță", U"diez"); },
         [](std::u32string_view c) {
             return common::numbers_paired_after_words_as(c, {U"foto", U"carte", U"imagine"}, U" din ");
         },
         [](std::u32string_view c) {
             return common::short_labels_before_numbers_named(c, {{U"Nr. inv.", U"număr de inventar"},
                                                                  {U"Tab.", U"tabelul"},
                                                                  {U"tab.", U"tabelul"},
                                                                  {U"Inv.", U"număr de inventar"},
                                                                  {U"Cat.", U"număr de catalog"},
                                                                  {U"Înălț.", U"înălțime"},
                                                                  {U"înălț.", U"înălțime"},
                                                                  {U"Lăț.", U"lățime"},
                                                                  {U"lăț.", U"lățime"}});
         },
         [](std::u32string_view c) {
             return common::amount_slashes_as(c, {U"lei", U"€"}, U" sau ");
         },
         [](std::u32string_view c) {
             return common::hyphened_references_after_labels_apart(c, {U"Ref.", U"ref.", U"Referință", U"referință"},
                                                                   U" , ");
         },
         [](std::u32string_view c) {
             return common::build_numbers_after_words_pointed(c, {U"Build", U"build", U"Patch", U"patch"}, U"punct", 1);
         },
         [](std::u32string_view c) {
             return common::code_digits_after_labels_apart(c, {U"Squawk", U"squawk", U"Transponder", U"transponder"});
         },
         // "T+00:02:30": a mission's time after its launch.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"minus", U"plus", {{U"h", U"min", U"s"}, {U"h", U"min", U"s"}});
         },
         [](std::u32string_view c) { return common::countdown_signs_as(c, U"minus", U"plus"); },
         [](std::u32string_view c) { return common::counts_per_hours_as(c, U"la"); },
         [](std::u32string_view c) {
             return common::counts_plus_before_nouns_as(c, {U"ani", U"luni", U"săptămâni", U"zile", U"ore"}, U"peste ",
                                                        U"");
         },
         [](std::u32string_view c) {
             return common::memory_storage_slashes_as(c, {U"GB", U"TB", U"MB"}, U"și");
         },
         added_time_marks_dropped,
         [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"echivalent"); },
         [](std::u32string_view c) {
             return common::code_groups_after_words_apart(c, {U"microcip", U"Microcip", U"microchip", U"Microchip", U"nr."}, U"");
         },
         [](std::u32string_view c) {
             return common::slashed_reference_codes_spelled(
                 c, {U"ref.", U"Ref.", U"referința", U"Referința", U"referință"}, letter_name, U", ", U"slash");
         },
         [](std::u32string_view c) {
             return common::lettered_part_numbers_spelled(
                 c,
                 {U"ref.", U"Ref.", U"referința", U"Referința", U"cod piesă", U"Cod piesă", U"piesa nr.", U"Piesa nr.",
                  U"LOT", U"Lot", U"lot", U"înmatriculare", U"Înmatriculare"},
                 letter_name, U", ");
         },
         [](std::u32string_view c) {
             return common::mixed_part_numbers_spelled(c, {U"nr.", U"Nr."}, letter_name, U", ");
         },
         // "PAO 12M", "Schnee 45/180 cm", "96 kHz/24 bits", "1 ml/10 kg", "episodul 5/10": months, two
         // depths, a rate and a depth, a dose for a weight, an episode of a season's.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"luni"); }, true, true);
         },
         [](std::u32string_view c) {
             return common::depth_pairs_as(c, {U"cm"}, U" și ", common::spaced_unit_depths());
         },
         [](std::u32string_view c) { return common::unit_slashes_before_counts_as(c, {U"kHz"}, U", "); },
         [](std::u32string_view c) {
             return common::unit_slashes_before_counts_as(c, {U"ml", U"mL", U"mg", U"g"}, U" la ");
         },
         [](std::u32string_view c) { return common::marks_out_of_as(c, {U"episodul"}, U"din"); },
         // "Loto 6/49": șase din patruzeci și nouă, no fraction.
         [](std::u32string_view c) { return common::marks_out_of_as(c, {U"loto"}, U"din"); },
         // "38/42 remontes": lifts open of all.
         [](std::u32string_view c) {
             return common::counts_of_totals_before_words_as(
                 c, {U"de instalații", U"instalații", U"de pârtii", U"pârtii", U"de lifturi", U"lifturi"}, U"din",
                 true);
         },
         // "sistem 5.1": cinci punct unu, a channel layout, no decimal.
         [](std::u32string_view c) {
             common::ChannelLayouts layouts;
             layouts.firsts = U"23456789";
             layouts.seconds = U"012";
             layouts.thirds = U"24";
             layouts.words_before = {U"sistem", U"Sistem", U"sistemul", U"Sistemul", U"sunet",
                                     U"Sunet",  U"audio",  U"surround", U"Dolby",    U"boxe"};
             layouts.marks_after = U".";
             layouts.point = U"punct";
             return common::channel_layouts_as(c, layouts);
         },
         [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
         [](std::u32string_view c) {
             return common::letter_size_pairs_apart(
                 c, {U"mărimea", U"Mărimea", U"mărime", U"Mărime", U"mărimi", U"Mărimi"}, common::SizeWordAt::before,
                 U", ");
         },
         // "♩ = 120": a metronome mark.
         [](std::u32string_view c) {
             return common::metronome_marks_as(c, {{U"♩", U"pătrime"}}, U"egal cu", {false, false});
         },
         // "BR 218 467-3": a locomotive's class, serial and check digit.
         [](std::u32string_view c) {
             return common::locomotive_numbers_as(c, {U"BR", U"locomotiva"}, {U" ", U"", U"", true},
                                                  common::locomotive_groups_apart(false));
         },
         common::waist_length_slashes_apart,
         [](std::u32string_view c) {
             return common::runtime_marks_as_minutes(
                 c, {U"durează", U"durata", U"Durata", U"durată", U"Durată", U"durata de", U"film de", U"durat"},
                 U"minute");
         },
         [](std::u32string_view c) { return common::order_code_signs_as(c, U"nr."); },
         [](std::u32string_view c) {
             return common::serial_number_digits_apart(
                 c, {U"polița nr.", U"poliță nr.", U"polița", U"poliță", U"card care se termină în",
                     U"cardul care se termină în", U"cardul terminat în"});
         },
         [](std::u32string_view c) { return common::rating_stars_named(c, U"stea", U"stele"); },
         [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U", "); },
         [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"diametru"); },
         players_against_players, [](std::u32string_view c) { return common::rate_at_signs_as(c, U"la"); },
         common::alternating_volts,
         [](std::u32string_view c) { return common::pace_blank_before_per_km_dropped(c, true); },
         [](std::u32string_view c) {
             return common::account_digits_apart(
                 c, {U"contul", U"Contul", U"cont", U"contul nr.", U"cont nr.", U"client", U"AWB", U"contract",
                     U"comanda nr.", U"Comanda nr.", U"comenzii nr.", U"factura nr.", U"Factura nr."});
         },
         common::masked_card_digits_apart, [](std::u32string_view c) { return common::sided_angle_points_as(c, U','); },
         [](std::u32string_view c) {
             return common::listed_clock_points_as_colons(c, {U"și", U"sau"});
         },
         [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"min", U"s", true); },
         [](std::u32string_view c) {
             return common::marks_out_of_as(c,
                                            {U"nota", U"Nota", U"notă", U"nota de", U"notă de", U"punctaj",
                                             U"punctaj de", U"punctajul", U"turul", U"Turul"},
                                            U"din");
         },
         common::decimal_thousands_whole, [](std::u32string_view c) { return common::dice_rolls_as(c, U"de"); },
         [](std::u32string_view c) {
             return common::currency_codes_after_amounts(c, {U"EUR", U"USD", U"GBP", U"CHF", U"RON", U"JPY"}, U',');
         },
         [](std::u32string_view c) { return common::split_points_as(c, U','); },
         [](std::u32string_view c) {
             return common::day_month_point_ranges_named(c, MONTHS, U" ", U"până la", {U"la", U"și"});
         },
         [](std::u32string_view c) {
             return common::closed_day_months_after_words_named(
                 c,
                 {U"luni", U"marți", U"miercuri", U"joi", U"vineri", U"sâmbătă", U"duminică", U"Luni", U"Marți",
                  U"Miercuri", U"Joi", U"Vineri", U"Sâmbătă", U"Duminică", U"până la", U"până pe"},
                 MONTHS, U" ");
         },
         [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'0'); },
         [](std::u32string_view c) { return common::date_ranges_joined(c, U"până la", {U"până la"}); },
         [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" din ", true); },
         [](std::u32string_view c) { return common::sign_between_measures(c, U"pe"); },
         [](std::u32string_view c) { return common::apertures(c, U',', U"la"); },
         // f(x) = 2x − 1: a function's value, "f de x".
         [](std::u32string_view c) { return common::function_values_as(c, U"de"); }, version_words, printer_speeds,
         // "94/100 puncte": nouăzeci și patru din o sută de puncte.
         [](std::u32string_view c) { return common::marks_out_of_before_words_as(c, {U"punct"}, U"din"); },
         // In 3,16: Ioan capitolul 3, versetul 16; 1 Cor 13,4-7: Întâi Corinteni.
         [](std::u32string_view c) {
             return common::verse_references_as(c,
                                                {{U"Fc", U"Facerea"},
                                                 {U"Ps", U"Psalmul"},
                                                 {U"Psalmul", U"Psalmul"},
                                                 {U"Is", U"Isaia"},
                                                 {U"Mt", U"Matei"},
                                                 {U"Matei", U"Matei"},
                                                 {U"Mc", U"Marcu"},
                                                 {U"Marcu", U"Marcu"},
                                                 {U"Lc", U"Luca"},
                                                 {U"Luca", U"Luca"},
                                                 {U"In", U"Ioan"},
                                                 {U"Ioan", U"Ioan"},
                                                 {U"FA", U"Faptele Apostolilor"},
                                                 {U"Rom", U"Romani"},
                                                 {U"1 Cor", U"Întâi Corinteni"},
                                                 {U"2 Cor", U"Doi Corinteni"},
                                                 {U"Gal", U"Galateni"},
                                                 {U"Ef", U"Efeseni"},
                                                 {U"Flp", U"Filipeni"},
                                                 {U"Evr", U"Evrei"},
                                                 {U"Iac", U"Iacov"},
                                                 {U"1 Pt", U"Întâi Petru"},
                                                 {U"1 In", U"Întâi Ioan"},
                                                 {U"Ap", U"Apocalipsa"}},
                                                {U"capitolul", U"versetul", U"versetele", U"de la", U"la",
                                                 U"și următoarele", U"Psalmul", U", ", U"până la"});
         },
         [](std::u32string_view c) { return common::race_gaps(c, U"plus", U"min", U"min", U"s", U"s"); },
         [](std::u32string_view c) {
             return common::clock_tenths_as_units(c, U',', {U"la", U"La", U"ora", U"Ora", U"orele", U"Orele"}, U"și");
         },
         [](std::u32string_view c) { return common::race_tenths_as_units(c, U','); }, common::glue_spaced_scores,
         common::glue_degree_scale, common::inch_marks, common::spaced_comparison_signs, common::tie_breaks_apart,
         common::colon_tie_breaks_apart,
         [](std::u32string_view c) {
             return common::hex_literal_words(
                 c, {U"zero", U"unu", U"doi", U"trei", U"patru", U"cinci", U"șase", U"șapte", U"opt", U"nouă"});
         },
         [](std::u32string_view c) { return common::decimal_range_after(c, U"între", U"și"); },
         [](std::u32string_view c) { return common::decimal_comma_ranges(c, U"la", U"între"); },
         [](std::u32string_view c) {
             return common::letter_equals_number(c, std::nullopt, U"egal cu",
                                                 [](std::string_view l) { return std::optional<std::string>(l); });
         },
         [](std::u32string_view c) { return common::spaced_times_before_powers(c); }, decimal_range_after_between,
         times_sign_as_x, units_after_per, [](std::u32string_view c) { return common::times_after_unit(c, U"ori"); },
         [](std::u32string_view c) { return common::screw_sizes(c, U"pe"); },
         [](std::u32string_view c) { return common::oil_grades(c, U"dublu v"); },
         [](std::u32string_view c) {
             return common::weekday_dash_ranges(c,
                                                {{U"lun.", U"luni"},
                                                 {U"Lun.", U"luni"},
                                                 {U"mar.", U"marți"},
                                                 {U"Mar.", U"marți"},
                                                 {U"mie.", U"miercuri"},
                                                 {U"Mie.", U"miercuri"},
                                                 {U"joi", U"joi"},
                                                 {U"Joi", U"joi"},
                                                 {U"vin.", U"vineri"},
                                                 {U"Vin.", U"vineri"},
                                                 {U"sâm.", U"sâmbătă"},
                                                 {U"Sâm.", U"sâmbătă"},
                                                 {U"dum.", U"duminică"},
                                                 {U"Dum.", U"duminică"}},
                                                U"-", U"");
         },
         [](std::u32string_view c) {
             return common::units_after_scale(c,
                                              {U"de milioane de ", U"milioane de ", U"de miliarde de ", U"miliarde de ",
                                               U"de mii de ", U"mii de ", U"milion de ", U"miliard de "},
                                              {{U"km²", U"kilometri pătrați"},
                                               {U"km", U"kilometri"},
                                               {U"kg", U"kilograme"},
                                               {U"t", U"tone"},
                                               {U"ha", U"hectare"},
                                               {U"m³", U"metri cubi"},
                                               {U"€", U"euro"},
                                               {U"$", U"dolari"},
                                               {U"£", U"lire"}});
         },
         // "(* 1823, † 1901)", "⚭ 1870": a family record's signs of birth, death and marriage.
         [](std::u32string_view c) { return common::life_signs_as(c, U"naștere", U"deces"); },
         [](std::u32string_view c) { return common::marriage_signs_as(c, U"căsătorie"); },
         // "5×1000 m @ 3:45": a repetition's pace, no clock time.
         [](std::u32string_view c) {
             return common::paces_after_at_as(c,
                                              common::worded_paces(U"la", U"minut", U"minute", U"secundă", U"secunde"));
         },
         // "10⁶ celule/ml": a count per millilitre.
         [](std::u32string_view c) {
             return common::counted_nouns_per_unit_as(
                 c, {{U"ml", U"pe mililitru"}, {U"mL", U"pe mililitru"}, {U"µl", U"pe microlitru"}});
         },
         // "DDR5-6000": the module's speed reads as a number.
         [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); }});
}

std::optional<std::string> Ro::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        return common::name_words(field.value);
    }
    if (field.key == "date" && field.value.kind == tag::Value::Kind::Dict) {
        return date_words(field.value.dict);
    }
    return std::nullopt;
}

const pipeline::Grammar & grammar() {
    static const Ro GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::ro
