#include "mod.h"

#include "datetime.h"
#include "graph_utils.h"
#include "measure.h"
#include "money.h"
#include "numbers.h"
#include "ordinal.h"
#include "technical.h"
#include "whitelist.h"
#include "alternatives.h"

#include "../common.h"

#include "../../fatal.h"
#include "../../text.h"

#include <algorithm>
#include <array>


namespace talvex_textnorm::lang::cs {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

// The longest word the plain-word path takes, in UTF-8 bytes.
constexpr size_t MAX_PLAIN_WORD = 128;

// This thread's counted readings and whether someone is using them.
thread_local std::vector<CountedReading> READINGS;
thread_local bool                        READINGS_HELD = false;

// Exclusive use of READINGS for one operation.
class ReadingsAccess {
  public:
    ReadingsAccess() {
        if (READINGS_HELD) {
            fatal("cs: counted readings entered twice");
        }
        READINGS_HELD = true;
    }
    ~ReadingsAccess() { READINGS_HELD = false; }
    ReadingsAccess(const ReadingsAccess &) = delete;
    ReadingsAccess & operator=(const ReadingsAccess &) = delete;
};

bool word_letter(char32_t c) {
    return common::is_ascii_letter(c) || (c >= 0xAA && common::is_alphabetic(c));
}

// Masculine nouns after which one is "jeden": «1 den» jeden den.
constexpr std::array<std::u32string_view, 17> MASCULINE_NOUNS = {
    U"den",   U"týden",  U"měsíc", U"rok",      U"kus",     U"bod",    U"gól",   U"zápas",   U"člověk",
    U"pokoj", U"milion", U"hrnek", U"stroužek", U"balíček", U"plátek", U"sáček", U"kelímek",
};

// Neuter nouns after which one is "jedno": «1 vejce» jedno vejce.
constexpr std::array<std::u32string_view, 6> NEUTER_NOUNS = {U"vejce", U"jablko", U"balení", U"dítě", U"auto", U"kolo"};

// Feminine nouns in the accusative after which one is "jednu": «1 tabletu» jednu tabletu.
constexpr std::array<std::u32string_view, 9> FEMININE_ACCUSATIVES = {
    U"tabletu", U"tobolku", U"kapsli", U"lžíci", U"lžičku", U"dávku", U"minutu", U"hodinu", U"osobu",
};

// The counted words of a money or measure record, as materialize writes them.
std::string counted_words(const CountedReading & r) {
    std::string words;
    const std::string * noun = nullptr;
    const bool feminine = r.is_measure ? r.unit->feminine : r.currency->gender == 'f';
    const std::string & one = r.is_measure ? r.unit->one : r.currency->one;
    const std::string & few = r.is_measure ? r.unit->few : r.currency->few;
    const std::string & many = r.is_measure ? r.unit->many : r.currency->many;
    if (!r.declined_amount.empty() && r.instrumental) {
        // "kilogramy", "tunami", and of a soft noun "tisíci".
        const std::string stem = few.substr(0, few.size() - 1);
        return name(r.declined_amount + " " + (feminine ? stem + "ami" : few.back() == 'e' ? stem + "i" : few));
    }
    if (!r.declined_amount.empty()) {
        return name(r.declined_amount + " " + many);
    }
    switch (r.amount) {
        case 1:
            words = feminine ? "jedna" : (!r.is_measure && r.currency->gender == 'n') ? "jedno" : "jeden";
            noun = &one;
            break;
        case 2:
            words = (r.is_measure ? !feminine : r.currency->gender == 'm') ? "dva" : "dvě";
            noun = &few;
            break;
        case 3:
        case 4:
            words = r.amount == 3 ? "tři" : "čtyři";
            noun = &few;
            break;
        default: {
            std::optional<std::string> n = graph_utils::positive_value(r.amount);
            if (!n) {
                fatal(r.is_measure ? "recognized Czech measure" : "recognized Czech amount");
            }
            words = r.is_measure ? measure::agreed(std::move(*n), feminine) : std::move(*n);
            noun = &many;
        }
    }
    return name(words + " " + *noun);
}

// A rating in stars, "★★★★☆": čtyři hvězdičky z pěti.
std::string star_rating(const common::Stars & stars) {
    static constexpr std::string_view COUNTS[] = {"",    "jedna", "dvě", "tři",   "čtyři", "pět",
                                                  "šest", "sedm",  "osm", "devět", "deset"};
    static constexpr std::string_view OF[] = {"",     "",      "dvou", "tří",    "čtyř",  "pěti",
                                              "šesti", "sedmi", "osmi", "devíti", "deseti"};
    const size_t n = stars.filled;
    std::string words = std::string(COUNTS[n]) + (n == 1 ? " hvězdička" : n <= 4 ? " hvězdičky" : " hvězdiček");
    return stars.total == n ? words : words + " z " + std::string(OF[stars.total]);
}

constexpr std::array<std::string_view, 10> DIGITS = {"nula", "jedna", "dva",  "tři", "čtyři",
                                                     "pět",  "šest",  "sedm", "osm", "devět"};

// The digits of a code, read one by one: «KB5034441» ká bé pět nula tři ...
constexpr std::array<std::u32string_view, 10> CODE_DIGITS = {U"nula", U"jedna", U"dva",  U"tři", U"čtyři",
                                                             U"pět",  U"šest",  U"sedm", U"osm", U"devět"};

// A race time with its fraction: «1:23,45» jedna minuta a dvacet tři celých čtyřicet pět sekundy,
// in the accusative «jednu minutu».
std::string race_time(const common::TimedRace & race, bool accusative) {
    static constexpr std::array<std::string_view, 5> FEW = {"", "jedna minuta", "dvě minuty", "tři minuty",
                                                            "čtyři minuty"};
    const uint64_t minutes = std::stoull(race.minutes);
    std::string seconds = numbers::decimal(race.seconds + "," + race.fraction)->words + " sekundy";
    if (accusative && race.seconds == "1") {
        seconds.replace(0, std::string_view("jedna celá").size(), "jednu celou");
    }
    if (minutes == 0) {
        return seconds;
    }
    const std::string_view one = accusative ? "jednu minutu" : FEW[1];
    return (minutes == 1   ? std::string(one)
            : minutes <= 4 ? std::string(FEW[minutes])
                           : graph_utils::under_thousand(minutes, false) + " minut") +
           " a " + seconds;
}

// A count of minutes or seconds with its noun: «1» jedna minuta, «3» tři minuty, «5» pět minut;
// the noun agrees with the last word, «42» čtyřicet dvě sekundy.
std::string counted_time(unsigned n, std::string_view one, std::string_view few, std::string_view many) {
    if (n == 1) {
        return "jedna " + std::string(one);
    }
    const bool plural_few = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
    return graph_utils::under_thousand(n, true) + " " + std::string(plural_few ? few : many);
}

// Minutes and seconds: «1:05» jedna minuta pět sekund, «0:42» čtyřicet dvě sekundy.
std::string minutes_seconds(unsigned minutes, unsigned seconds) {
    if (minutes == 0) {
        return counted_time(seconds, "sekunda", "sekundy", "sekund");
    }
    std::string words = counted_time(minutes, "minuta", "minuty", "minut");
    if (seconds != 0) {
        words += " " + counted_time(seconds, "sekunda", "sekundy", "sekund");
    }
    return words;
}

// A gap to the leader: its plus word, then its minutes and seconds.
std::string said_gap(const common::RaceDuration & gap) {
    return "plus " + minutes_seconds(static_cast<unsigned>(gap.minutes), static_cast<unsigned>(gap.seconds));
}

// A pace: «5:30/km» pět minut třicet sekund na kilometr.
std::string pace_words(unsigned minutes, unsigned seconds) {
    std::string words = counted_time(minutes, "minuta", "minuty", "minut");
    if (seconds != 0) {
        words += " " + counted_time(seconds, "sekunda", "sekundy", "sekund");
    }
    return words + " na kilometr";
}

std::string race_words(const common::TimedRace & race) {
    return race_time(race, false);
}

// After "za", "pod" or "na": «za 1:23,45» za jednu minutu a dvacet tři celých čtyřicet pět sekundy.
std::string race_in_accusative(const common::TimedRace & race) {
    return race_time(race, true);
}

// "Po" alone is the preposition: «Po 18:00» after six.
constexpr common::ShortWeekday SHORT_WEEKDAYS[7] = {
    {{U"Po", U"po"}, {}, "pondělí", "pondělí"},    {{U"Út", U"út"}, {U"Út"}, "úterý", "úterý"},
    {{U"St", U"st"}, {U"St"}, "středa", "středy"}, {{U"Čt", U"čt"}, {U"Čt"}, "čtvrtek", "čtvrtka"},
    {{U"Pá", U"pá"}, {U"Pá"}, "pátek", "pátku"},   {{U"So", U"so"}, {U"So"}, "sobota", "soboty"},
    {{U"Ne", U"ne"}, {U"Ne"}, "neděle", "neděle"},
};

// A floor over a building's floors before a storey's word: «ve 3/5 patře» ve tři z pěti patře.
std::optional<std::u32string> floors_before_storey_word(std::u32string_view chars) {
    return common::floors_of_building_before_word(
        chars, {U"patr", U"podlaží", U"NP"}, [](unsigned floor, unsigned floors, std::u32string_view) {
            return text::decode_utf8(std::to_string(floor) + " z " + std::to_string(floors) + " ");
        });
}

// A shutter speed, «1/250 s».
std::optional<std::u32string> shutter_speeds(std::u32string_view chars) {
    return common::shutter_fractions_as(chars,
                                        {{U"2", U"půl"},
                                         {U"4", U"jedna čtvrtina"},
                                         {U"8", U"jedna osmina"},
                                         {U"10", U"jedna desetina"},
                                         {U"15", U"jedna patnáctina"},
                                         {U"20", U"jedna dvacetina"},
                                         {U"25", U"jedna pětadvacetina"},
                                         {U"30", U"jedna třicetina"},
                                         {U"50", U"jedna padesátina"},
                                         {U"60", U"jedna šedesátina"},
                                         {U"100", U"jedna setina"},
                                         {U"125", U"jedna stodvacetpětina"},
                                         {U"250", U"jedna dvěstěpadesátina"},
                                         {U"500", U"jedna pětisetina"},
                                         {U"1000", U"jedna tisícina"},
                                         {U"2000", U"jedna dvoutisícina"},
                                         {U"4000", U"jedna čtyřtisícina"},
                                         {U"8000", U"jedna osmitisícina"}},
                                        U"sekundy", {U"a", U"i", U"při", U"nebo", U"až"});
}

// The Greek letters alpha to omega by name; π stays for the reader of a formula, which says it.
constexpr std::array<std::u32string_view, 24> GREEK_NAMES = {
    U"alfa", U"beta",  U"gama",   U"delta",   U"epsilon", U"zéta", U"éta",     U"théta",
    U"ióta", U"kappa", U"lambda", U"mí",      U"ný",      U"ksí",  U"omikron", U"π",
    U"ró",   U"sigma", U"tau",    U"ypsilon", U"fí",      U"chí",  U"psí",     U"omega"};

// The names of the notes A to H and the words of a chord's numbers 2, 4, 5, 6, 7, 9, 11 and 13.
constexpr std::array<std::u32string_view, 8> NOTE_NAMES = {U"á", U"bé", U"cé", U"dé", U"é", U"ef", U"gé", U"há"};
constexpr std::array<std::u32string_view, 8> CHORD_NUMBER_WORDS = {U"dva",  U"čtyři", U"pět",      U"šest",
                                                                   U"sedm", U"devět", U"jedenáct", U"třináct"};
constexpr common::ChordList CHORD_LIST = {{U"akord", U"Akord"}, {U"a", U"nebo"}, U".;:!?"};

// Chord symbols as players say them, «Am/G» á moll s basem gé, «Dm7♭5» dé moll sedm s malou kvintou: each with a sharp,
// a flat, a kind or a bass («Cmaj7», «F♯m»), and after a word of chords («akordy C, G a Am») the plain ones too.
std::optional<std::u32string> chords_named(std::u32string_view chars) {
    return common::chord_symbols_said(
        chars, {{U"maj", U"moll", U"dim", U"aug", U"sus", U"add"},
                U"",
                U"",
                U" s basem ",
                [](char32_t letter, char32_t sign) {
                    return common::german_note_said(letter, sign, NOTE_NAMES, U"is", U"es");
                },
                [](std::u32string_view digits) { return common::chord_number_word(digits, CHORD_NUMBER_WORDS); },
                U"ABCDEFGH",
                U"♯♭",
                U"s malou kvintou",
                false,
                U"/♯♭'′",
                &CHORD_LIST});
}

// A railway vehicle's number, «754 001-5» sedm set padesát čtyři nula nula jedna pomlčka pět: its
// series of three digits as a count, its serial digit by digit and its check digit after a dash.
std::optional<std::u32string> vehicle_number_said(std::u32string_view series, std::u32string_view serial,
                                                  std::u32string_view check) {
    std::u32string said(series);
    for (const char32_t digit : serial) {
        said.append(U" ").append(CODE_DIGITS[digit - '0']);
    }
    return said.append(U" pomlčka ").append(CODE_DIGITS[check[0] - '0']);
}

// A time signature before a bar's noun, «ve 3/4 taktu» ve tříčtvrťovém taktu: its adjective agreeing
// with the noun, in the locative after «v» or «ve».
std::optional<std::u32string> bar_adjective(const common::TimeSignature & signature) {
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 8> UPPERS = {{
        {U"2", U"dvou"},
        {U"3", U"tří"},
        {U"4", U"čtyř"},
        {U"5", U"pěti"},
        {U"6", U"šesti"},
        {U"7", U"sedmi"},
        {U"9", U"devíti"},
        {U"12", U"dvanácti"},
    }};
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 3> LOWERS = {{
        {U"2", U"půlov"},
        {U"4", U"čtvrťov"},
        {U"8", U"osminov"},
    }};
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 6> ENDINGS = {{
        {U"taktech", U"ých"},
        {U"taktem", U"ým"},
        {U"taktů", U"ých"},
        {U"taktu", U"ého"},
        {U"takty", U"é"},
        {U"takt", U"ý"},
    }};
    const auto word_of = [](const auto & table, std::u32string_view key) {
        const auto found = std::find_if(table.begin(), table.end(), [&](const auto & e) { return e.first == key; });
        return found == table.end() ? std::u32string_view() : found->second;
    };
    const std::u32string_view upper = word_of(UPPERS, signature.upper);
    const std::u32string_view lower = word_of(LOWERS, signature.lower);
    const auto noun = std::find_if(ENDINGS.begin(), ENDINGS.end(), [&](const auto & e) {
        return common::starts_with(signature.after, 1, e.first) &&
               !common::is_alphabetic(common::char_at(signature.after, 1 + e.first.size()));
    });
    if (upper.empty() || lower.empty() || common::char_at(signature.after, 0) != ' ' || noun == ENDINGS.end()) {
        return std::nullopt;
    }
    const size_t start = signature.before.size();
    const bool locative = noun->first == U"taktu" && (common::word_before_either_case(signature.before, start, U"v") ||
                                                      common::word_before_either_case(signature.before, start, U"ve"));
    return std::u32string(upper) + std::u32string(lower) + std::u32string(locative ? U"ém" : noun->second);
}

// The noun of a league table's column for its count: «12 V 3 R 5 P» dvanáct výher, tři remízy, pět proher.
std::u32string league_column_noun(size_t column, std::u32string_view digits, unsigned n) {
    static constexpr std::array<std::array<std::u32string_view, 3>, 3> NOUNS = {{
        {U"výhra", U"výhry", U"výher"},
        {U"remíza", U"remízy", U"remíz"},
        {U"prohra", U"prohry", U"proher"},
    }};
    const size_t form = n == 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? 1 : 2;
    return std::u32string(digits) + U" " + std::u32string(NOUNS[column][form]);
}

}  // namespace

const common::Punctuation & punct() {
    static const common::Punctuation marks = common::Punctuation::en(PUNCT_WEIGHT);
    return marks;
}

bool division_at(std::u32string_view chars, size_t pos) {
    return common::division_slash(chars, pos, U"rovná se");
}

bool boundary(char32_t c) {
    if (c < 0x80) {
        // Looked up once per character of every span: a table of the ASCII boundaries.
        static const std::array<bool, 0x80> ASCII = [] {
            std::array<bool, 0x80> table{};
            for (char b : std::string_view("\t\n\r !\"'(),-.:;<>?[\\]`{}")) {
                table[static_cast<unsigned char>(b)] = true;
            }
            return table;
        }();
        return ASCII[c];
    }
    return c == 0xA0 || punct().is_mark(c);
}

std::string name(std::string_view words) {
    size_t spaces = 0;
    for (char c : words) {
        spaces += c == ' ';
    }
    std::string out;
    out.reserve(words.size() + spaces + 8);
    out += "name: \"";
    for (char c : words) {
        if (c == ' ') {
            out += common::NBSP;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string date_tag(std::string_view year, std::string_view month, std::string_view day) {
    std::string out;
    common::TagWriter date(out, "date");
    date.field("year", common::nbsp_for_blanks(year));
    date.field("month", common::nbsp_for_blanks(month));
    date.field("day", common::nbsp_for_blanks(day));
    date.close();
    return out;
}

void offer(std::vector<lattice::Candidate> & out, size_t end, std::string_view words, double weight, int32_t id) {
    if (words.find("jeden milion") != std::string_view::npos ||
        words.find("jedna miliarda") != std::string_view::npos) {
        for (const Reading & path : alternatives::scale_paths(words)) {
            out.push_back(lattice::Candidate{name(path.words), end, common::to_weight(path.cost + weight), id});
        }
        return;
    }
    out.push_back(lattice::Candidate{name(words), end, common::to_weight(weight), id});
}

bool accusative_before(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 8> WORDS = {U"pro", U"Pro", U"na",   U"Na",
                                                                 U"za",  U"Za",  U"přes", U"Přes"};
    // «trvá to 1 min.» trvá to jednu minutu, «stojí 1 Kč» stojí jednu korunu, «má 1 mAh» má jednu
    // miliampérhodinu.
    return common::any_word_before(chars, start, WORDS) ||
           common::verb_before(
               chars, start,
               {U"trvá", U"trvalo", U"trval", U"trvala", U"potrvá", U"trvat", U"stojí", U"stálo", U"stál", U"stála",
                U"stát", U"zabere", U"zabralo", U"zabral", U"zabrala", U"zabrat", U"váží", U"vážilo", U"vážil",
                U"vážila", U"vážit", U"má", U"mělo", U"měl", U"měla", U"mít",
                // «Přidejte 1 ČL soli» přidejte jednu čajovou lžičku.
                U"přidejte", U"přidej", U"přidat", U"přidáme", U"vložte", U"dejte", U"dát", U"nalijte", U"přilijte",
                U"nasypte", U"vmíchejte", U"použijte", U"vezměte", U"odměřte"},
               {U"to", U"asi", U"jen", U"jenom", U"zhruba", U"přibližně", U"téměř", U"skoro"}, {U"kolik"});
}

std::string accusative_one(std::string_view one) {
    std::string words = "jednu";
    bool governed = false;
    for (std::string_view word : common::split(one, ' ')) {
        std::string form(word);
        // What follows a preposition keeps its case: «1 kWh/rok» jednu kilowatthodinu za rok.
        governed = governed || word == "za" || word == "na";
        if (!governed && common::ends_with(form, "á")) {
            form.replace(form.size() - 2, 2, "ou");
        } else if (!governed && !form.empty() && (form.back() == 'a' || form.back() == 'e')) {
            form.back() = form.back() == 'a' ? 'u' : 'i';
        }
        words += " " + form;
    }
    return words;
}

void record_reading(const CountedReading & reading) {
    ReadingsAccess access;
    READINGS.push_back(reading);
}

const std::vector<CountedReading> & counted_readings() {
    return READINGS;
}

void clear_counted_readings() {
    ReadingsAccess access;
    READINGS.clear();
}

void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // «5 − 3» pět mínus tři.
    if (common::minus_sign_between(chars, pos)) {
        offer(out, pos + 1, "mínus", 1.01, WORDS_ID);
        return;
    }
    // «10 / 2 = 5» deset děleno dvěma rovná se pět.
    if (division_at(chars, pos)) {
        offer(out, pos + 1, "děleno", 1.01, WORDS_ID);
        return;
    }
    if (pos > 0 && !boundary(chars[pos - 1])) {
        return;
    }
    if (pos == 0) {
        clear_counted_readings();
    }
    char   word[MAX_PLAIN_WORD];
    size_t bytes = 0;
    size_t end = pos;
    bool   plain = true;
    for (; end < chars.size() && !text::is_lattice_space(chars[end]); ++end) {
        const char32_t c = chars[end];
        std::string utf8;
        text::append_utf8(utf8, c);
        if (!word_letter(c) || boundary(c) || bytes + utf8.size() > MAX_PLAIN_WORD) {
            plain = false;
            break;
        }
        utf8.copy(word + bytes, utf8.size());
        bytes += utf8.size();
    }
    if (plain && end > pos) {
        const std::string_view w(word, bytes);
        if (!whitelist::expansion(w) && !whitelist::may_cross_space(w) && !ordinal::may_cross_space(w) &&
            !technical::may_cross_space(w) && !money::may_cross_space(w) && w != "MIX" && w != "XL" && w != "CD") {
            out.push_back(lattice::Candidate{"", end, VERBATIM_WEIGHT, VERBATIM_ID});
            return;
        }
    }
    // A lone star is a sign beside a number ("4,9 ★"), not a rating.
    if (const std::optional<common::Stars> stars = common::stars(chars, pos); stars && stars->total > 1) {
        offer(out, stars->end, star_rating(*stars), 1.01, WORDS_ID);
        return;
    }
    collect(chars, pos, out, true);
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    if (candidate.end < start || candidate.end > chars.size()) {
        fatal("cs: candidate outside the text");
    }
    if (candidate.id == MONEY_ID || candidate.id == MEASURE_ID) {
        const bool is_measure = candidate.id == MEASURE_ID;
        const std::vector<CountedReading> & readings = counted_readings();
        for (auto r = readings.rbegin(); r != readings.rend(); ++r) {
            if (r->start == start && r->end == candidate.end && r->is_measure == is_measure) {
                const bool feminine = is_measure ? r->unit->feminine : r->currency->gender == 'f';
                candidate.text =
                    r->amount == 1 && feminine && r->declined_amount.empty() && accusative_before(chars, start)
                        ? name(accusative_one(is_measure ? r->unit->one : r->currency->one))
                        : counted_words(*r);
                return;
            }
        }
    }
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    if (candidate.weight == VERBATIM_WEIGHT) {
        candidate.text = "name: \"";
        common::append_chars(candidate.text, span);
        candidate.text += '"';
        return;
    }
    const std::string text = text::encode_utf8(span);
    const bool clock = candidate.id == CLOCK_ID;
    const std::u32string_view noun = common::word_after(chars, candidate.end);
    if (!clock && text == "1" &&
        (std::find(FEMININE_ACCUSATIVES.begin(), FEMININE_ACCUSATIVES.end(), noun) != FEMININE_ACCUSATIVES.end() ||
         (noun == U"noc" && common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"na", U"za"})))) {
        candidate.text = name("jednu");
        return;
    }
    if (!clock && text == "1" && std::find(MASCULINE_NOUNS.begin(), MASCULINE_NOUNS.end(), noun) != MASCULINE_NOUNS.end()) {
        candidate.text = name("jeden");
        return;
    }
    if (!clock && text == "1" && std::find(NEUTER_NOUNS.begin(), NEUTER_NOUNS.end(), noun) != NEUTER_NOUNS.end()) {
        candidate.text = name("jedno");
        return;
    }
    const std::optional<std::string> words = clock ? datetime::time(text) : graph_utils::positive(text);
    if (!words) {
        fatal(clock ? "recognized Czech clock" : "recognized Czech cardinal");
    }
    candidate.text =
        name(!clock && measure::dve_noun_after(chars, candidate.end) ? measure::agreed(*words, true) : *words);
}

Czech::Czech()
    : math_signs_({nullptr, root_words, nullptr, "", "", U""}, 1010000),
      race_times_(race_words, 1010000, false, race_in_accusative, {U"za", U"pod", U"na"}),
      paces_(pace_words, 1010000),
      race_gaps_(said_gap, 1010000),
      equals_(U'=', "rovná se", 1010000),
      phones_(DIGITS, 1010000),
      formula_({"rovná se", "na druhou", "na třetí"}, 1010000),
      ibans_(DIGITS, graph_utils::positive, U"CZ", 24, 1010000),
      classifiers_{&union_, &math_signs_, &race_times_, &paces_, &race_gaps_, &equals_, &phones_, &formula_, &ibans_} {}

// "hod." after "po" and an ordinal is the locative «po 18. hod.» po 18. hodině; its point stays
// only where it ends the sentence.
std::optional<std::u32string> hour_after_po(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U". hod."); pos != std::u32string_view::npos; pos = chars.find(U". hod.", pos + 1)) {
        size_t digits = pos;
        while (digits > 0 && pos - digits < 3 && common::is_ascii_digit(chars[digits - 1])) {
            --digits;
        }
        const size_t end = pos + 6;
        if (digits == pos || (digits > 0 && common::is_ascii_digit(chars[digits - 1])) ||
            !common::word_before_either_case(chars, digits, U"po") || word_letter(common::char_at(chars, end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos + 2 - copied)).append(U"hodině");
        copied = common::sentence_ends(chars, end) ? end - 1 : end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether "z" is said "ze" before the number: before a hundred, «ze sta».
bool voiced_before(char32_t preposition, std::u32string_view digits) {
    return digits == U"100" && text::among(U"zZ", preposition);
}

std::optional<std::u32string> Czech::pre_classify(std::u32string_view original) const {
    std::optional<std::u32string> spaced = common::energy_pair_blanks(original);
    if (std::optional<std::u32string> signs = common::statistic_sign_blanks(spaced ? *spaced : original, U"rovná se")) {
        spaced = std::move(signs);
    }
    // A test statistic's symbol before its sign: "χ²(2) = 8,34" chí kvadrát dva rovná se, "(SD = 1,2)".
    if (std::optional<std::u32string> statistics = common::statistic_symbols_named(
            spaced ? *spaced : original, {{U"χ²", U"chí kvadrát"}, {U"R²", U"R kvadrát"}, {U"t", U"t"}, {U"F", U"F"}},
            U"rovná se", common::StatisticFreedoms::apart, true)) {
        spaced = std::move(statistics);
    }
    const std::u32string_view text = spaced ? std::u32string_view(*spaced) : original;

    const std::optional<std::u32string> apertures = common::apertures(text, U',', U"");
    std::optional<std::u32string> classes =
        common::school_classes(apertures ? std::u32string_view(*apertures) : text,
                               {U"třída", U"třídy", U"třídě", U"třídu", U"třídou"}, {"á", "bé", "cé", "dé", "é", "ef"});
    classes = classes ? classes : apertures;
    const std::u32string_view apart = classes ? std::u32string_view(*classes) : text;
    std::optional<std::u32string> inches = common::inch_marks(apart);
    inches = inches ? inches : classes;
    const std::u32string_view chars = inches ? std::u32string_view(*inches) : apart;
    std::optional<std::u32string> lists = common::short_weekday_lists_named(chars, SHORT_WEEKDAYS);
    if (std::optional<std::u32string> commas =
            common::short_weekday_comma_lists_named(lists ? std::u32string_view(*lists) : chars, SHORT_WEEKDAYS)) {
        lists = std::move(commas);
    }
    std::optional<std::u32string> days = common::short_weekdays(chars, std::move(lists), SHORT_WEEKDAYS, "od", "do");
    days = days ? days : inches;
    std::optional<std::u32string> minus =
        common::equation_minus_and_equals(days ? std::u32string_view(*days) : chars, U"rovná se", U"mínus");
    minus = minus ? minus : days;
    std::optional<std::u32string> hour = hour_after_po(minus ? std::u32string_view(*minus) : chars);
    // A grade over its scale, «3,7/4,0» tři celé sedm lomeno čtyři celé nula. A shutter speed, «1/250 s»
    // jedna dvěstěpadesátina sekundy. A vulnerability, «CVE-2023-4863» CVE dva tisíce dvacet tři čtyři
    // tisíce osm set šedesát tři. A number grouped past eighteen digits reads digit by digit, its fraction too. A range
    // of dates, «01.01.–31.03.2024» prvního ledna až třicátého prvního března ...
    return common::rewrite_in_turn(
        original,
        hour    ? std::move(hour)
        : minus ? std::move(minus)
                : std::move(spaced),
        {common::kda_scores_apart,
         // T+00:02:30: a launch's clock, its parts that are not zero with their units.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"mínus", U"plus", {{U"h", U"min", U"sec"}, {U"h", U"min", U"sec"}});
         },
         // "ETA 14:35Z": a clock time in universal time.
         [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC", /*hours_and_minutes_only=*/true); },
         // RA 05h 35m 17s: a right ascension's hours, minutes and seconds.
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(
                 c, {U"1 h", U"h", U"1 min", U"min", U"1 sec", U"sec"},
                 common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_NO_ZERO_MINUTES);
         },
         // Dec −05° 23′ 28″: a declination's sign and its angle whole.
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"mínus", U"plus", false, /*primes_only=*/true, U" .,;:!?)"});
         },
         // "ΔT = 15 K", "λ = 532 nm": a formula's Greek letters by their names.
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"delta"); },
         [](std::u32string_view c) { return common::lone_greek_letters_named(c, GREEK_NAMES); },
         common::dots_as_times_before_powers,
         [](std::u32string_view c) { return common::picture_formats_as(c, U"ku jedné", 1, U".,:", true); },
         [](std::u32string_view c) { return common::time_signatures_said(c, {}, {U" takt"}, bar_adjective); },
         chords_named, [](std::u32string_view c) { return common::guitar_grips_apart(c, U"iks", CODE_DIGITS, true); },
         [](std::u32string_view c) {
             // the series and the serial parted by a blank or a point
             return common::locomotive_numbers_as(c, {}, {U" .", U".,", U".,", true}, vehicle_number_said);
         },
         [](std::u32string_view c) {
             return common::metronome_marks_as(c, {{U"♩", U"čtvrťová nota"}}, U"rovná se", {true, false});
         },
         // "Dolby Atmos 7.1.4": a sound system's channels, no date.
         [](std::u32string_view c) {
             common::ChannelLayouts layouts;
             layouts.firsts = U"23579";
             layouts.seconds = U"012";
             layouts.thirds = U"246";
             layouts.words_before = {U"Atmos",    U"zvuk",   U"Zvuk",    U"systém",      U"Systém",
                                     U"soustava", U"formát", U"formátu", U"reproduktory"};
             layouts.letter_after = true;
             layouts.digits = {U"nula", U"jedna", U"dva", U"tři", U"čtyři", U"pět", U"šest", U"sedm", U"osm", U"devět"};
             layouts.point = U"tečka";
             return common::channel_layouts_as(c, layouts);
         },
         // "Zbývající čas 1:25 h": an hour and 25 minutes left, no clock.
         [](std::u32string_view c) {
             return common::times_left_after_words_as(
                 c, {U"zbývající čas", U"Zbývající čas", U"zbývá", U"Zbývá", U"zbývající čas:", U"Zbývající čas:"},
                 U" h ", U" min", true, true);
         },
         // ".308 Win.": a cartridge's calibre, no decimal.
         [](std::u32string_view c) {
             return common::calibres_named(c, common::CALIBRE_MAKERS, {U"ráže", U"Ráže"});
         },
         // PAO 12M: months after opening.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO", U"PAO:"},
                 [](unsigned n) {
                     return std::u32string_view(n == 1 ? U"měsíc" : n <= 4 ? U"měsíce" : U"měsíců");
                 },
                 false, false);
         },
         // Kliky 50/34: a crankset's chainrings, no fraction.
         [](std::u32string_view c) {
             return common::chainrings_after_words_as(
                 c, {U"kliky", U"kliky:", U"převodník", U"převodníky", U"převodníky:"}, U" ");
         },
         // PSV 1:1,5: a standing wave ratio, no clock.
         [](std::u32string_view c) {
             return common::ratio_colons_beside_words_as(c, {U"PSV", U"ČSV", U"SWR"}, 1, U" ku ");
         },
         // 30°–35°: a range of angles, its sign once.
         [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"."); },
         // ±2 s/den: a watch's seconds a day.
         [](std::u32string_view c) { return common::unit_slashes_before_words_as(c, {U"den"}, U"za"); },
         // 4,7 µF/25 V: a capacitor's capacity and its voltage.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"µF", U"μF", U"nF", U"pF", U"mF"}, {U"V"}, U",.", U", ");
         },
         // 50/60 Hz: two mains frequencies, no fraction.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"nebo"); },
         // 230 V/16 A, FI 40 A/30 mA: two electric ratings, each with its unit.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"V", U"kV", U"A", U"mA"}, {U"V", U"kV", U"A", U"mA"}, U",.", U", ");
         },
         // Čaj 3 g/200 ml: so much in so much water.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"g", U"mg", U"kg"}, {U"ml", U"dl", U"l"}, U",.", U" na ");
         },
         // 37-622: a tyre's ETRTO size, no range.
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
         // 700×25C: a road tyre's rim and width, no unit in its letter.
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         // UIAA VI−: a climbing grade and its sign.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {U"dle UIAA", U"podle UIAA", U"UIAA", U"(UIAA)"}, true,
                                                 false, U"plus", U"mínus");
         },
         // Tal/hory: 45/180 cm: two depths, no fraction.
         [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U" a ", common::rising_depths()); },
         // 2 Euro 2002 A: a coin's mint mark.
         [](std::u32string_view c) {
             return common::mint_marks_named(c, {U"Euro", U"euro", U"eur", U"DM", U"Kč", U"Kčs", U"€"}, false, 1800,
                                             2099, U"ADFGJ", [](std::string_view mark) -> std::optional<std::string> {
                                                 return std::string(LETTER_NAMES[mark[0] - 'A']);
                                             });
         },
         // Diagnóza J06.9: a diagnosis's code, no decimal.
         [](std::u32string_view c) { return common::diagnosis_codes_said(c, LETTER_NAMES, DIGITS, U"tečka"); },
         // Kolo 45/57: a lap out of the race's laps.
         [](std::u32string_view c) {
             return common::marks_out_of_as(c, {U"kolo", U"okruh"}, U"z");
         },
         // UTC−03:30: an offset of hours and minutes, no clock time.
         [](std::u32string_view c) {
             return common::zone_offsets_said(c, {U" plus ", U" mínus ", U"", U" h ", U" min"}, 0);
         },
         // f(x) = 2x − 1: a function's value, "f od x".
         [](std::u32string_view c) { return common::function_values_as(c, U"od"); },
         // Mt 5,3–12: verses of a chapter, no decimal range.
         [](std::u32string_view c) {
             return common::verse_ranges_as(c, {{U"J", U"Jan", U"Mt", U"Mk", U"L", U"Lk", U"Ž", U"Gn", U"Kor", U"Řím"}},
                                            {U"až", U','});
         },
         // 1 Kor 13,4: the first letter to the Corinthians.
         [](std::u32string_view c) {
             return common::short_labels_before_numbers_named(
                 c, {{U"1 Kor", U"první list Korintským"}, {U"2 Kor", U"druhý list Korintským"}});
         },
         [](std::u32string_view c) {
             return common::bank_codes_after_words_spelled(c, {U"BIC", U"BIC:", U"SWIFT", U"SWIFT:"}, DIGITS,
                                                           LETTER_NAMES);
         },
         [](std::u32string_view c) {
             return common::named_hex_literal_words(c, CODE_DIGITS, U"iks", {U"á", U"bé", U"cé", U"dé", U"é", U"ef"});
         },
         [](std::u32string_view c) { return common::update_numbers_apart(c, U"ká bé", CODE_DIGITS); },
         // "*100#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"hvězdička", U"mřížka",
                 {U"nula", U"jedna", U"dva", U"tři", U"čtyři", U"pět", U"šest", U"sedm", U"osm", U"devět"});
         },
         [](std::u32string_view c) {
             return common::code_digits_after_labels_apart(c, {U"Squawk", U"squawk", U"UN"});
         },
         // Skladba trvá 4:35: a track's minutes and seconds, no clock time.
         [](std::u32string_view c) {
             return common::durations_after_words_in(c, {U"trvá", U"délka", U"délku", U"stopáž"},
                                                     {U"min", U"s", U"h", U"hod"}, U"min", U"sec");
         },
         // 1–0–1: a dose in the morning, at noon and in the evening.
         [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
         [](std::u32string_view c) { return common::marks_out_of_before_words_as(c, {U"bod"}, U"z"); },
         // 38/42 vleků: lifts open out of a resort's lifts.
         [](std::u32string_view c) {
             return common::marks_out_of_before_words_as(c, {U"vlek", U"lanov", U"sjezdov", U"trat"}, U"z");
         },
         // «94 z 100 bodů» ze sta bodů.
         [](std::u32string_view c) { return common::prepositions_before_numbers_voiced(c, U'e', voiced_before); },
         [](std::u32string_view c) {
             return common::flight_numbers_said(c, {U"let", U"Let", U"letu", U"Letu", U"let:", U"Let:"}, DIGITS);
         },
         [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
         common::bit_depth_rate_slashes_apart, common::rate_bit_depth_slashes_apart,
         [](std::u32string_view c) { return common::yarn_weight_slashes_as(c, U"na"); },
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" na ", U" na "); },
         [](std::u32string_view c) { return common::launch_countdown_signs_said(c, U"mínus", U"plus"); },
         [](std::u32string_view c) {
             return common::wind_direction_slashes_apart(c, {U"kt", U"kn", U"m/s", U"km/h"});
         },
         common::comma_grouped_point_decimals_as_comma_decimals,
         [](std::u32string_view c) {
             return common::batch_codes_after_words_spelled(
                 c, {U"LOT",           U"LOT:",          U"Lot",  U"Lot:",  U"šarže",   U"šarže:",
                     U"Šarže",         U"Šarže:",        U"kód",  U"kód:",  U"Kód",     U"Kód:",
                     U"rezervace",     U"rezervace:",    U"pasu", U"pasu:", U"zásilky", U"zásilky:",
                     U"Zásilka číslo", U"zásilka číslo", U"ISIN", U"ISIN:"},
                 &LETTER_NAMES, &DIGITS);
         },
         common::postal_item_codes_apart,
         [](std::u32string_view c) {
             return common::letter_led_codes_after_words_spelled(c, {U"kód", U"Kód"}, LETTER_NAMES, DIGITS);
         },
         [](std::u32string_view c) {
             return common::month_year_slashes_after_words_pointed(
                 c, {U"EXP", U"EXP:", U"Exp.", U"exp.", U"EXP.", U"Exp:", U"exp:", U"registrace", U"registrace:"});
         },
         [](std::u32string_view c) {
             return common::abbreviations_before_words_as(
                 c,
                 {{U"min.", U"minimální"}, {U"Min.", U"Minimální"}, {U"max.", U"maximální"}, {U"Max.", U"Maximální"}});
         },
         // «40 hod./týden»: hours a week.
         [](std::u32string_view c) {
             return common::word_slashes_per_spans_as(c, {U"h", U"hod", U"hod.", U"hodin", U"brutto", U"netto"},
                                                      {{U"týden", U"týdně"},
                                                       {U"týd.", U"týdně"},
                                                       {U"den", U"denně"},
                                                       {U"měsíc", U"měsíčně"},
                                                       {U"měs.", U"měsíčně"},
                                                       {U"rok", U"ročně"}});
         },
         [](std::u32string_view c) {
             return common::noun_slashes_before_hours_as(c, U"za", {U"h", U"hod", U"hod.", U"hodin"});
         },
         [](std::u32string_view c) {
             return common::league_columns_named(c, {U"V", U"R", U"P"}, league_column_noun);
         },
         [](std::u32string_view c) {
             return common::notes_named_in_h_system(c, U"is", U"es", {U" moll", U" dur", U"-moll", U"-dur"});
         },
         // ml/min/1,73 m²: a rate per a body's surface.
         [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"na", U','); },
         [](std::u32string_view c) {
             return common::floors_of_building_as(c, {U"patro", U"Patro", U"patro:", U"Patro:", U"podlaží"}, U" z ");
         },
         floors_before_storey_word,
         [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" lomeno "); }, shutter_speeds,
         [](std::u32string_view c) {
             return common::serial_number_digits_apart(
                 c, {U"sériové číslo", U"výrobní číslo", U"číslo pasu", U"číslo zákazníka", U"zákaznické číslo"});
         },
         [](std::u32string_view c) {
             return common::code_groups_after_words_apart(c, {U"čip", U"mikročip", U"čipu", U"mikročipu"}, U", ");
         },
         [](std::u32string_view c) { return common::lap_times_as_minutes_and_seconds(c, U"sekundy"); },
         common::alternating_volts,
         [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"průměr"); },
         [](std::u32string_view c) { return common::doi_marks_said(c, U"tečka", U"lomeno"); },
         [](std::u32string_view c) { return common::horsepower_in_brackets_named(c, U"jeden kůň", U"koně", U"koní"); },
         common::pace_blank_before_per_km_dropped, common::masked_digits_apart,
         [](std::u32string_view c) {
             return common::densities_spelled(c, {{U"obyv./km²", U"obyvatel na kilometr čtvereční"},
                                                  {U"ob./km²", U"obyvatel na kilometr čtvereční"}});
         },
         [](std::u32string_view c) {
             return common::unit_symbols_after_words_named(c, {U"na", U"Na", U"za", U"Za"}, measure::unit_accusative);
         },
         [](std::u32string_view c) {
             return common::number_triples_apart(c, {U"bilanc", U"výhr", U"remíz", U"proher", U"skór", U"NPK"}, U", ");
         },
         [](std::u32string_view c) { return common::kelvins_written(c, U"kelvin", U"kelvin"); },
         [](std::u32string_view c) { return common::added_minute_ordinals_as(c, U"plus"); },
         [](std::u32string_view c) { return common::quarters_named(c, U"čtvrtletí", U"pololetí"); },
         [](std::u32string_view c) { return common::concrete_classes_apart(c, U"", U"lomeno"); },
         [](std::u32string_view c) { return common::added_minutes_said(c, U"plus", U"plus"); },
         [](std::u32string_view c) {
             return common::match_minute_marks_near(
                 c,
                 {U"gól", U"brank", U"skór", U"vyrovn", U"penalt", U"vstřel", U"zápas", U"poločas", U"kart", U"faul"},
                 {U"v", U"ve", U"V", U"Ve"}, U". minutě", U". minuta");
         },
         [](std::u32string_view c) {
             return common::runtime_minute_marks_as(c, {U"film", U"stopáž", U"délk", U"trvá", U"snímek"}, U"min");
         },
         [](std::u32string_view c) { return common::vulnerability_ids_as(c, numbers::cardinal); },
         [](std::u32string_view c) { return common::long_grouped_numbers_as_digits(c, 18, DIGITS, "čárka"); },
         [](std::u32string_view c) { return common::numeric_date_ranges_as(c, U"až", false); },
         [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"až"); },
         [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"mínus"); },
         [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"ekvivalentu"); },
         [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"na litr"); },
         [](std::u32string_view c) {
             return common::memory_size_slashes_as(c, U"lomeno", {U"GB", U"TB"});
         },
         [](std::u32string_view c) {
             return common::used_of_totals_as(c, {U"MB", U"GB", U"TB"}, U"z");
         },
         common::processor_model_hyphens_apart, common::resolution_frame_rates_apart,
         [](std::u32string_view c) {
             return common::open_count_plus_signs_as(
                 c, U"alespoň",
                 {U"rok", U"roky", U"let", U"roků", U"lety", U"měsíc", U"měsíce", U"měsíců", U"týden", U"týdny",
                  U"týdnů", U"dny", U"dní", U"dnů", U"hodin", U"hodiny"},
                 {U"děti", U"dětí", U"dětem", U"dítě"});
         }});
}

const lattice::Classifier * Czech::punct() const {
    return &cs::punct();
}

std::optional<std::string> Czech::verbalize(const tag::FieldList & fields) const {
    return common::name_or_date_words(fields);
}

const pipeline::Grammar & grammar() {
    static const Czech czech;
    return czech;
}

}  // namespace talvex_textnorm::lang::cs
