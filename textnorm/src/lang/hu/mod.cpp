#include "mod.h"

#include "taggers/cardinal.h"
#include "taggers/composite.h"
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
#include "verbalizers/cardinal.h"
#include "verbalizers/date.h"
#include "verbalizers/decimal.h"
#include "verbalizers/electronic.h"
#include "verbalizers/fraction.h"
#include "verbalizers/measure.h"
#include "verbalizers/money.h"
#include "verbalizers/ordinal.h"
#include "verbalizers/telephone.h"
#include "verbalizers/time.h"

#include "../common.h"
#include "../punctuation.h"

#include "../../fatal.h"
#include "../../permute.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace talvex_textnorm::lang::hu {

namespace {

constexpr std::array<std::u32string_view, 24> GREEK_NAMES = {
    U"alfa", U"béta",   U"gamma",  U"delta",    U"epszilon", U"dzéta", U"éta",     U"théta",
    U"ióta", U"kappa",  U"lambda", U"mű",       U"nű",       U"kszí",  U"omikron", U"pí",
    U"ró",   U"szigma", U"tau",    U"üpszilon", U"fí",       U"khí",   U"pszí",    U"ómega"};

// The names of the notes A to H and the words of a chord's numbers 2, 4, 5, 6, 7, 9, 11 and 13.
constexpr std::array<std::u32string_view, 8> NOTE_NAMES = {U"á", U"bé", U"cé", U"dé", U"é", U"ef", U"gé", U"há"};
constexpr std::array<std::u32string_view, 8> CHORD_NUMBER_WORDS = {U"kettő", U"négy",   U"öt",       U"hat",
                                                                   U"hét",   U"kilenc", U"tizenegy", U"tizenhárom"};
constexpr common::ChordList CHORD_LIST = {{U"akkord", U"Akkord"}, {U"és", U"vagy"}, U".;!?"};

// Chord symbols as players say them, «Am/G» á moll per gé, «Dm7♭5» dé moll hét szűkített kvinttel: each with a sharp, a
// flat, a kind or a bass («Cmaj7», «F♯m»), and after a word of chords («akkordok: C, G és Am») the plain ones too.
std::optional<std::u32string> chords_named(std::u32string_view chars) {
    return common::chord_symbols_said(
        chars, {{U"maj", U"moll", U"dim", U"aug", U"szusz", U"add"},
                U"",
                U"",
                U" per ",
                [](char32_t letter, char32_t sign) {
                    return common::german_note_said(letter, sign, NOTE_NAMES, U"isz", U"esz");
                },
                [](std::u32string_view digits) { return common::chord_number_word(digits, CHORD_NUMBER_WORDS); },
                U"ABCDEFGH",
                U"♯♭",
                U"szűkített kvinttel",
                false,
                U"/♯♭'′",
                &CHORD_LIST});
}

constexpr std::array<std::u32string_view, 10> FRET_WORDS = {U"nulla", U"egy", U"kettő", U"három", U"négy",
                                                            U"öt",    U"hat", U"hét",   U"nyolc", U"kilenc"};

constexpr int32_t PREFIXED = 1000000;
constexpr int64_t PREFIX_LOWERING = 1000000;

const common::Punctuation & punctuation() {
    static const common::Punctuation PUNCT = common::Punctuation::en(2100000);
    return PUNCT;
}

bool is_vulgar_fraction(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E) || c == 0x2189;
}

// The signs read as a word before the number after them.
struct Sign {
    char32_t         sign;
    std::string_view words;
};
constexpr Sign SIGNS[] = {
    {'~', "körülbelül"},
    {0xB1, "plusz-mínusz"},
    {0x2248, "körülbelül"},
    {'<', "kisebb, mint"},
    {'>', "nagyobb, mint"},
    {0x2264, "kisebb vagy egyenlő, mint"},
    {0x2265, "nagyobb vagy egyenlő, mint"},
    {0x2260, "nem egyenlő"},
    {'+', "plusz"},
    {0x2212, "mínusz"},
    {0xD7, "szorozva"},
};

const Sign * sign_at(std::u32string_view chars, size_t p) {
    // An en dash that subtracts in an equation is a minus: "10 – 3 = 7".
    const char32_t c = common::sign_in_equation(chars, p, U"\u2013", U"egyenlő", U",.") ? 0x2212 : chars[p];
    for (const Sign & s : SIGNS) {
        if (c == s.sign) {
            return &s;
        }
    }
    return nullptr;
}

bool is_serial_greek(char32_t c) {
    return std::u32string_view(U"αβγδθλμπσω").find(c) != std::u32string_view::npos;
}

// The words of a whole number of at most 18 digits.
std::optional<std::string> number_words(std::string_view digits) {
    taggers::cardinal::Value value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    return taggers::cardinal::spell_number(value, false);
}

class Union : public lattice::Classifier {
public:
    Union() {
        members_[WHITELIST] = std::make_unique<taggers::whitelist::WhiteList>();
        members_[COMPOSITE] = std::make_unique<taggers::composite::Composite>();
        members_[ROMAN] = std::make_unique<taggers::roman::Roman>();
        members_[TELEPHONE] = std::make_unique<taggers::telephone::Telephone>();
        members_[ELECTRONIC] = std::make_unique<taggers::electronic::Electronic>();
        members_[SERIAL] = std::make_unique<taggers::serial::Serial>();
        members_[CARDINAL] = std::make_unique<taggers::cardinal::Cardinal>();
        members_[ORDINAL] = std::make_unique<taggers::ordinal::Ordinal>();
        members_[DECIMAL] = std::make_unique<taggers::decimal::Decimal>();
        members_[TIME] = std::make_unique<taggers::time::Time>();
        members_[DATE] = std::make_unique<taggers::date::Date>();
        members_[FRACTION] = std::make_unique<taggers::fraction::Fraction>();
        members_[MEASURE] = std::make_unique<taggers::measure::Measure>();
        members_[MONEY] = std::make_unique<taggers::money::Money>();
        members_[WORD] = std::make_unique<taggers::word::Word>();
    }

    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override {
        if (start > 0 && !is_separator(chars[start - 1])) {
            return;
        }
        if (start == 0) {
            taggers::time::clear_readings();
            taggers::word::forget_run();
        }
        const size_t own = out.size();
        run_members(chars, start, out);
        const Sign * sign = start + 1 < chars.size() ? sign_at(chars, start) : nullptr;
        // A plus that starts a telephone number stays the number's.
        const bool plus_taken = sign != nullptr && sign->sign == '+' &&
                                std::any_of(out.begin() + own, out.end(), [](const lattice::Candidate & c) {
                                    return c.id / 1000 != WORD;
                                });
        if (sign != nullptr && !plus_taken) {
            const size_t inner = start + 1 + (chars[start + 1] == ' ' ? 1 : 0);
            if (inner < chars.size()) {
                const size_t first = out.size();
                run_members(chars, inner, out);
                for (size_t k = first; k < out.size(); ++k) {
                    out[k].weight -= PREFIX_LOWERING;
                    out[k].id += PREFIXED;
                }
            }
        }
    }

    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        if (candidate.id < PREFIXED) {
            if (std::optional<std::string> time = recorded_time(start, candidate, 0)) {
                candidate.text = std::move(*time);
                return;
            }
            candidate.text = rerun(chars, start, candidate.end, candidate.weight, candidate.id,
                                   "materialize: re-run pushes reading");
            return;
        }
        const size_t inner = start + 1 + (common::char_at(chars, start + 1) == ' ' ? 1 : 0);
        std::string  text;
        // A whole number after "≠" takes the instrumental: "nem egyenlő hárommal".
        if (chars[start] == 0x2260 && common::digit_run_end(chars, inner) == candidate.end &&
            candidate.end - inner <= 18) {
            common::field(text, "name",
                          "nem egyenlő " + taggers::cardinal::instrumental(*number_words(
                                               text::encode_utf8(chars.substr(inner, candidate.end - inner)))));
            candidate.text = std::move(text);
            return;
        }
        common::field(text, "name", sign_at(chars, start)->words);
        text.append(common::TOKEN_BREAK);
        std::optional<std::string> time = recorded_time(inner, candidate, PREFIXED);
        text.append(time ? *time
                         : rerun(chars, inner, candidate.end, candidate.weight + PREFIX_LOWERING,
                                 candidate.id - PREFIXED, "materialize: prefix re-run pushes reading"));
        candidate.text = std::move(text);
    }

private:
    // Runs the members allowed at `at` and keeps the readings that end before a separator,
    // with the member number in their ids.
    void run_members(std::u32string_view chars, size_t at, std::vector<lattice::Candidate> & out) const {
        const uint32_t mask = member_mask(chars, at);
        for (unsigned m = 0; m < MEMBER_COUNT; ++m) {
            if (!members_[m] || (mask & (1u << m)) == 0) {
                continue;
            }
            const size_t first = out.size();
            Sink         sink = Sink::search(out, at);
            members_[m]->run(chars, at, sink);
            size_t kept = first;
            for (size_t k = first; k < out.size(); ++k) {
                if (out[k].end >= chars.size() || is_separator(chars[out[k].end])) {
                    out[k].id += static_cast<int32_t>(m * 1000);
                    out[kept++] = std::move(out[k]);
                }
            }
            out.resize(kept);
        }
    }

    // Clock times chosen from the search are written from the readings it recorded.
    static std::optional<std::string> recorded_time(size_t at, const lattice::Candidate & candidate, int32_t prefix) {
        const int64_t weight = candidate.weight + (prefix != 0 ? PREFIX_LOWERING : 0);
        if (weight != 1090000 || candidate.id != prefix + static_cast<int32_t>(TIME) * 1000) {
            return std::nullopt;
        }
        return taggers::time::reading(at, candidate.end);
    }

    std::string rerun(std::u32string_view chars, size_t at, size_t end, int64_t weight, int32_t id,
                      std::string_view fault) const {
        const unsigned m = static_cast<unsigned>(id / 1000);
        if (id < 0 || m >= MEMBER_COUNT || !members_[m]) {
            fatal(fault);
        }
        Sink sink = Sink::rerun(at, end, weight, id % 1000);
        members_[m]->run(chars, at, sink);
        if (!sink.built()) {
            fatal(fault);
        }
        return std::move(sink.reading());
    }

    std::array<std::unique_ptr<Lazy>, MEMBER_COUNT> members_;
};

std::optional<std::string> verbalize_class(std::string_view name, const tag::FieldList & fields) {
    using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);
    struct Entry {
        std::string_view name;
        Verbalizer       verbalize;
    };
    static const Entry CLASSES[] = {
        {"cardinal", verbalizers::cardinal::verbalize},
        {"ordinal", verbalizers::ordinal::verbalize},
        {"decimal", verbalizers::decimal::verbalize},
        {"telephone", verbalizers::telephone::verbalize},
        {"electronic", verbalizers::electronic::verbalize},
        {"time", verbalizers::time::verbalize},
        {"date", verbalizers::date::verbalize},
        {"fraction", verbalizers::fraction::verbalize},
        {"measure", verbalizers::measure::verbalize},
        {"money", verbalizers::money::verbalize},
    };
    for (const Entry & e : CLASSES) {
        if (e.name == name) {
            return e.verbalize(fields);
        }
    }
    return std::nullopt;
}

// A plain, non-empty string value.
std::optional<std::string_view> text_of(const tag::Field & field, std::string_view key) {
    if (field.key != key || field.value.kind != tag::Value::Kind::String || field.value.text.empty()) {
        return std::nullopt;
    }
    return field.value.text;
}

bool is_order_mark(const tag::Field & field) {
    return field.key == "preserve_order" && field.value.kind == tag::Value::Kind::True;
}

// The spoken text of the commonest token shapes, written straight from the fields.
bool append_fast(std::string & out, const tag::FieldList & token) {
    if (token.size() != 1) {
        return false;
    }
    const tag::Field & f = token[0];
    if (f.key == "name" && f.value.kind == tag::Value::Kind::String) {
        append_spoken(out, f.value.text);
        return true;
    }
    if (f.value.kind != tag::Value::Kind::Dict) {
        return false;
    }
    const tag::FieldList & d = f.value.dict;
    if (f.key == "time" && d.size() == 3 && text_of(d[0], "hours") && text_of(d[1], "minutes") && is_order_mark(d[2])) {
        append_spoken(out, d[0].value.text);
        out.append(" óra");
        if (d[1].value.text != "nulla") {
            out.push_back(' ');
            append_spoken(out, d[1].value.text);
        }
        out.append(" perc");
        return true;
    }
    if (f.key == "money" && d.size() == 3 && text_of(d[0], "integer_part") && text_of(d[1], "currency_maj") &&
        is_order_mark(d[2])) {
        append_spoken(out, d[0].value.text);
        out.push_back(' ');
        append_spoken(out, d[1].value.text);
        return true;
    }
    if (f.key == "measure" && d.size() == 3 && d[0].key == "cardinal" && d[0].value.kind == tag::Value::Kind::Dict &&
        d[0].value.dict.size() == 1 && text_of(d[0].value.dict[0], "integer") && text_of(d[1], "units") &&
        is_order_mark(d[2])) {
        append_spoken(out, d[0].value.dict[0].value.text);
        out.push_back(' ');
        append_spoken(out, d[1].value.text);
        return true;
    }
    if (f.key == "cardinal" && d.size() == 1 && d[0].key == "integer" && d[0].value.kind == tag::Value::Kind::String) {
        append_spoken(out, d[0].value.text);
        return true;
    }
    return false;
}

// The words after which a two keeps its full form "kettő": "kettő és három", "kettő pont nulla",
// "kettő osztva hárommal", "kettő marad", a day's "-én" said apart, an article, "kettő az egy árán".
constexpr std::string_view NOT_NOUNS[] = {
    "és",     "vagy",    "meg",  "plusz", "mínusz", "per",   "pont",    "x",       "szorozva", "osztva",
    "kisebb", "nagyobb", "után", "előtt", "óta",    "körül", "között",  "egyenlő", "én",       "án",
    "is",     "sem",     "se",   "de",    "pedig",  "még",   "már",     "csak",    "nem",      "van",
    "volt",   "lesz",    "lett", "marad", "maradt", "kell",  "kellett", "a",       "az"};
// The starts of number words, after which a two is one of a score or a list: "kettő egyre", a
// house number before its floor "tizenkettő második emelet".
constexpr std::string_view NUMBER_STARTS[] = {"nulla",   "egy", "kett", "három",  "harm",  "négy",
                                              "negyven", "öt",  "hat",  "hetven", "nyolc", "kilenc",
                                              "tíz",     "tiz", "húsz", "husz",   "első",  "második"};
// Nouns with those starts: "két négyzetméter", "két harmad", "egy egész két tized".
constexpr std::string_view NUMBER_NOUNS[] = {"négyzet", "harmad",   "negyed", "ötöd",   "hatod", "nyolcad",
                                             "kilenced", "tized",   "huszad", "egység", "egyetem"};

// Whether `text` starts with a lower-case word that a number stands before as its noun; in a
// measure the unit "volt" is one, and so are the degrees Celsius, Fahrenheit and Plato.
bool noun_starts(std::string_view text, bool measure) {
    const std::string_view word = text.substr(0, text.find_first_of(" ,.;:!?)\""));
    // A unit named after a person keeps its capital: "két Celsius-fok".
    if (measure && (common::starts_with(word, "Celsius") || common::starts_with(word, "Fahrenheit") ||
                    common::starts_with(word, "Plato"))) {
        return true;
    }
    // So is an abbreviation of capitals: "két CD", "két TEU".
    if (word.size() >= 2 && word[0] >= 'A' && word[0] <= 'Z' && word[1] >= 'A' && word[1] <= 'Z') {
        return true;
    }
    size_t                 i = 0;
    const char32_t         first = word.empty() ? 0 : text::next_char(word, i);
    if (!(first >= 'a' && first <= 'z') && std::u32string_view(U"áéíóöúüőű").find(first) == std::u32string_view::npos) {
        return false;
    }
    const bool number = std::none_of(std::begin(NUMBER_NOUNS), std::end(NUMBER_NOUNS),
                                     [&](std::string_view start) { return common::starts_with(word, start); }) &&
                        std::any_of(std::begin(NUMBER_STARTS), std::end(NUMBER_STARTS),
                                    [&](std::string_view start) { return common::starts_with(word, start); });
    return !number && ((measure && word == "volt") ||
                       std::find(std::begin(NOT_NOUNS), std::end(NOT_NOUNS), word) == std::end(NOT_NOUNS));
}

// The names whose number is a model's or a speed's, no count of a noun after it.
constexpr std::string_view NUMBERED_NAMES[] = {"Mach",    "Gen",         "Apollo", "Android", "Bluetooth",
                                               "Windows", "PlayStation", "Xbox",   "iPhone"};

// Two before a noun is "két": "két ház", "tizenkét kilométer", "két egész öt tized"; `next` is
// the spoken text after `words`, which a `measure` holds with its units.
void attributive_two(std::string & words, std::string_view next, bool measure) {
    constexpr std::string_view TWO = "kettő";
    for (size_t at = words.find(TWO); at != std::string::npos; at = words.find(TWO, at + 1)) {
        const size_t end = at + TWO.size();
        const bool   before_noun = end == words.size()
                                       ? noun_starts(next, false)
                                       : words[end] == ' ' && noun_starts(std::string_view(words).substr(end + 1), measure);
        if (before_noun) {
            words.replace(at, TWO.size(), "két");
        }
    }
}

std::optional<std::string> root_words(std::string_view digits) {
    return "gyök " + *number_words(digits);
}

// A divisor takes the instrumental: "10 / 2" is tíz osztva kettővel.
std::optional<std::string> divided_words(std::string_view digits) {
    return "osztva " + taggers::cardinal::instrumental(*number_words(digits));
}

// A race time: "1:23,45" is egy perc huszonhárom egész negyvenöt század másodperc.
std::string race_words(const common::TimedRace & race) {
    const std::string seconds =
        race.fraction.find_first_not_of('0') == std::string::npos
            ? *number_words(race.seconds)
            : taggers::decimal::comma_decimal_words(text::decode_utf8(race.seconds + "," + race.fraction));
    return taggers::cardinal::twos_before_nouns((race.minutes == "0" ? "" : *number_words(race.minutes) + " perc ") +
                                                seconds + " másodperc");
}

// A race time of hours with a decimal of its seconds, none before a suffix: "1:02:03,4" is egy óra
// két perc három egész négy tized másodperc.
std::optional<common::HoursRace> hours_race_at(std::u32string_view chars, size_t pos) {
    std::optional<common::HoursRace> race = common::hours_race_time(chars, pos, U',');
    return race && race->hours != "0" && common::char_at(chars, race->rest.end) != '-' ? race : std::nullopt;
}

std::string hours_race_words(const common::HoursRace & race) {
    return taggers::cardinal::twos_before_nouns(
        *number_words(race.hours) + " óra " +
        (race.rest.minutes == "0" ? "" : *number_words(race.rest.minutes) + " perc ") +
        taggers::decimal::comma_decimal_words(text::decode_utf8(race.rest.seconds + "," + race.rest.fraction)) +
        " másodperc");
}

// A gap in a race: "+0:42" is plusz negyvenkét másodperc.
std::string gap_words(unsigned minutes, unsigned seconds) {
    return race_words({std::to_string(minutes), std::to_string(seconds), "", 0});
}

// A gap to the leader: its plus word, then its minutes and seconds.
std::string said_gap(const common::RaceDuration & gap) {
    return "plusz " + gap_words(static_cast<unsigned>(gap.minutes), static_cast<unsigned>(gap.seconds));
}

// The end of minutes and seconds with an adjective ending before a word of time at `pos`, as
// '29:45-ös idővel', or 0.
size_t timed_adjective_end(std::u32string_view chars, size_t pos) {
    const std::optional<common::TimedRace> race = common::minutes_seconds_race(chars, pos);
    if (!race || race->seconds == "0" || common::char_at(chars, race->end) != '-') {
        return 0;
    }
    const size_t end = race->end + 3;
    const bool adjective =
        std::u32string_view(U"aeoö").find(common::char_at(chars, race->end + 1)) != std::u32string_view::npos &&
        common::char_at(chars, race->end + 2) == 's';
    return adjective && common::char_at(chars, end) == ' ' && common::starts_with(chars, end + 1, U"idő") ? end : 0;
}

// Minutes and seconds of a gap before its word: '1:12 hátránnyal' is egy perc tizenkét
// másodperc hátránnyal.
std::optional<common::TimedRace> gap_before_word(std::u32string_view chars, size_t pos) {
    return common::race_gap(chars, pos, {U"hátránnyal", U"hátránya", U"hátrány", U"előnnyel", U"előnye", U"előny"}, {});
}

// Race times, none after a book of the Bible: 'Jn 3:16,18' is a chapter and two verses. A time
// taken with an adjective ending: '29:45-ös idővel' is huszonkilenc perc negyvenöt másodperces.
class RaceTimes : public common::RaceTimes {
  public:
    RaceTimes() : common::RaceTimes(race_words, 1010000, true) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        if (taggers::cardinal::after_bible_book(chars, pos)) {
            return;
        }
        common::RaceTimes::candidates(chars, pos, out);
        if (const size_t end = timed_adjective_end(chars, pos)) {
            out.push_back({std::string(), end, 1010000, 0});
        }
        if (const std::optional<common::TimedRace> gap = gap_before_word(chars, pos)) {
            out.push_back({std::string(), gap->end, 1010000, 0});
        }
        if (const std::optional<common::HoursRace> race = hours_race_at(chars, pos)) {
            out.push_back({std::string(), race->rest.end, 1010000, 0});
        }
    }

    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        const std::optional<common::HoursRace> race = hours_race_at(chars, start);
        if (race && race->rest.end == candidate.end) {
            candidate.text.clear();
            common::field(candidate.text, "name", common::nbsp_for_blanks(hours_race_words(*race)));
            return;
        }
        const std::optional<common::TimedRace> gap = gap_before_word(chars, start);
        if (gap && gap->end == candidate.end) {
            candidate.text.clear();
            common::field(candidate.text, "name", common::nbsp_for_blanks(race_words(*gap)));
            return;
        }
        if (candidate.end != timed_adjective_end(chars, start)) {
            common::RaceTimes::materialize(chars, start, candidate);
            return;
        }
        candidate.text.clear();
        common::field(candidate.text, "name",
                      common::nbsp_for_blanks(race_words(*common::minutes_seconds_race(chars, start)) + "es"));
    }
};

// A seat's row and letter after its word, no ending after it: 'ülés 27A' is ülés huszonhét A, no
// ampere.
class Seats : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        if (const size_t end = seat_at(chars, pos); end != pos) {
            out.push_back({std::string(), end, 1010000, 0});
        }
    }
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        const size_t end = seat_at(chars, start);
        candidate.text.clear();
        common::field(candidate.text, "name",
                      *number_words(text::encode_utf8(chars.substr(start, end - 1 - start))) + " " +
                          text::encode_utf8(chars.substr(end - 1, 1)));
    }

  private:
    static size_t seat_at(std::u32string_view chars, size_t pos) {
        static constexpr std::array<std::u32string_view, 4> SEAT_WORDS = {U"ülés", U"Ülés", U"ülőhely", U"Ülőhely"};
        const size_t end = common::seat_end(chars, pos);
        return end != pos && common::char_at(chars, end) != '-' && common::any_word_before(chars, pos, SEAT_WORDS)
                   ? end
                   : pos;
    }
};

// The ending written after a match minute's mark ("-ben" of "90'-ben") as "perc" takes it, and
// the ending's length with its hyphen; nothing when none stands at `pos`.
std::optional<std::pair<std::u32string_view, size_t>> minute_ending_at(std::u32string_view chars, size_t pos) {
    static constexpr std::pair<std::u32string_view, std::u32string_view> ENDINGS[] = {
        {U"-ben", U"ben"}, {U"-ban", U"ben"}, {U"-től", U"től"}, {U"-tól", U"től"}, {U"-ig", U"ig"},  {U"-re", U"re"},
        {U"-ra", U"re"},   {U"-ből", U"ből"}, {U"-ból", U"ből"}, {U"-nél", U"nél"}, {U"-nál", U"nél"}};
    for (const auto & [written, said] : ENDINGS) {
        if (common::starts_with(chars, pos, written) &&
            !common::is_alphanumeric(common::char_at(chars, pos + written.size()))) {
            return std::pair(said, written.size());
        }
    }
    return std::nullopt;
}

// A school class's letter glued after its year's point stands apart before "osztály": «a 7.b
// osztály» a hetedik b osztály, as «7. b» reads.
std::optional<std::u32string> school_class_letters_apart(std::u32string_view chars) {
    static constexpr std::u32string_view CLASS = U" osztály";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(CLASS); pos != std::u32string_view::npos; pos = chars.find(CLASS, pos + 1)) {
        const size_t point = pos >= 2 ? pos - 2 : 0;
        size_t digits = point;
        while (digits > 0 && point - digits < 2 && common::is_ascii_digit(chars[digits - 1])) {
            --digits;
        }
        const bool glued = pos >= 3 && chars[point] == '.' && chars[pos - 1] >= 'a' && chars[pos - 1] <= 'h' &&
                           digits < point && (digits == 0 || !common::is_alphanumeric(chars[digits - 1]));
        if (!glued) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, point + 1 - copied)).push_back(' ');
        copied = point + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A day and a month of one or two ASCII digits each closed by a point at `pos` ("24.12."), the
// last point perhaps the text's stop, which stands apart by then ("24.12 ."); their values, the
// end past the last point, or before the stop's blank, and whether the point is its own.
struct PointedPair {
    unsigned first, second;
    size_t end;
    bool closed;
};

std::optional<PointedPair> pointed_pair(std::u32string_view chars, size_t pos) {
    const auto number = [&](size_t at, unsigned & value) {
        size_t end = at;
        value = 0;
        while (end < chars.size() && end - at < 3 && common::is_ascii_digit(chars[end])) {
            value = value * 10 + (chars[end] - U'0');
            ++end;
        }
        return end > at && end - at <= 2 ? end : 0;
    };
    PointedPair pair{};
    const size_t middle = number(pos, pair.first);
    const size_t last = middle != 0 && common::char_at(chars, middle) == '.' ? number(middle + 1, pair.second) : 0;
    pair.closed = last != 0 && common::char_at(chars, last) == '.';
    pair.end = pair.closed ? last + 1 : last;
    return pair.closed || (last != 0 && chars.substr(last) == U" .") ? std::optional<PointedPair>(pair) : std::nullopt;
}

bool month_and_day(unsigned month, unsigned day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The text with each range of two dates closed by points written month first, as Hungarian
// reads it: «24.12.–06.01.» (a day first, for its day past twelve) and «12.24.–01.06.» as
// «12. 24–1. 6.», december huszonnegyedike – január hatodika, not as clock times. The dash is an
// en dash or a hyphen glued between them; no letter, digit or point before, no letter or digit
// after. Nothing when the text holds none.
std::optional<std::u32string> pointed_date_ranges_month_first(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : U' ';
        if (!common::is_ascii_digit(chars[i]) || common::is_alphanumeric(before) || before == '.') {
            continue;
        }
        const std::optional<PointedPair> from = pointed_pair(chars, i);
        const char32_t dash = from && from->closed ? common::char_at(chars, from->end) : 0;
        const std::optional<PointedPair> to =
            dash == U'\u2013' || dash == '-' ? pointed_pair(chars, from->end + 1) : std::nullopt;
        if (!to || common::is_alphanumeric(common::char_at(chars, to->end))) {
            continue;
        }
        const bool day_first = from->first > 12;
        const auto month = [&](const PointedPair & p) { return day_first ? p.second : p.first; };
        const auto day = [&](const PointedPair & p) { return day_first ? p.first : p.second; };
        if (!month_and_day(month(*from), day(*from)) || !month_and_day(month(*to), day(*to))) {
            continue;
        }
        const auto digits = [](unsigned n) { return text::decode_utf8(std::to_string(n)); };
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied));
        out->append(digits(month(*from)) + U". " + digits(day(*from)) + U"\u2013" + digits(month(*to)) + U". " +
                    digits(day(*to)) + (to->closed ? U"." : U""));
        copied = to->end;
        i = to->end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each minute of a match written with a mark near a match's word read as the
// minute: «a 90'-ben lőtt gól» a 90. percben, «Kovács 23'» Kovács 23. perc, «45+2'-ben» 45+2.
// percben. Nothing when the text holds none.
std::optional<std::u32string> match_minutes_as_perc(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const std::optional<common::MatchMinuteMark> found =
            common::match_minute_mark_at(chars, pos,
                                         {U"gól", U"lőt", U"talál", U"egyenlít", U"büntet", U"meccs", U"mérkőzés",
                                          U"félidő", U"kapu", U"lap", U"szabálytalan"});
        if (!found) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, found->digits_end - copied)).append(U". perc");
        copied = found->end;
        if (const auto ending = minute_ending_at(chars, found->end)) {
            out->append(ending->first);
            copied += ending->second;
        }
        pos = copied - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether a length's unit symbol (mm, cm, dm, m, km) with no letter after it or a word of a
// metre ("méteres", "centiméter") starts at `pos`.
bool length_unit_at(std::u32string_view chars, size_t pos) {
    for (const std::u32string_view unit : {U"mm", U"cm", U"dm", U"km", U"m"}) {
        if (chars.substr(pos, unit.size()) == unit &&
            !common::is_alphabetic(common::char_at(chars, pos + unit.size()))) {
            return true;
        }
    }
    for (const std::u32string_view word : {U"méter", U"centiméter", U"milliméter", U"kilométer"}) {
        if (common::starts_with(chars, pos, word)) {
            return true;
        }
    }
    return false;
}

// Whether a dose's unit symbol (mg, g, µg, ml, NE) with no letter after it starts at `pos`.
bool dose_unit_at(std::u32string_view chars, size_t pos) {
    for (const std::u32string_view unit : {U"mg", U"µg", U"μg", U"g", U"ml", U"NE"}) {
        if (chars.substr(pos, unit.size()) == unit &&
            !common::is_alphabetic(common::char_at(chars, pos + unit.size()))) {
            return true;
        }
    }
    return false;
}

// Whether an amplifier's power unit (W, kW) with no letter after it starts at `pos`.
bool power_unit_at(std::u32string_view chars, size_t pos) {
    for (const std::u32string_view unit : {U"W", U"kW"}) {
        if (chars.substr(pos, unit.size()) == unit &&
            !common::is_alphabetic(common::char_at(chars, pos + unit.size()))) {
            return true;
        }
    }
    return false;
}

// The times sign, already said as "szorozva", between whole numbers of a size, a relay, a dose or
// the channels of an amplifier before a length's, a dose's or a power's unit written as "x", so
// that it reads as the number's -szor form: «4 × 100 m-es váltó» négyszer száz méteres váltó, «30 ×
// 45 cm» harmincszor negyvenöt centiméter, «2 × 500 mg» kétszer ötszáz milligramm, «2 × 50 W»
// kétszer ötven watt. Numbers of one to four ASCII digits, the
// first after no letter, digit, point or comma; a product without such a unit ("2 × 3", "3 × 10⁸
// m/s") keeps its sign.
std::optional<std::u32string> sizes_and_doses_times_as_x(std::u32string_view chars) {
    constexpr std::u32string_view TIMES = U" szorozva ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!common::is_ascii_digit(chars[pos]) ||
            (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,", chars[pos - 1])))) {
            continue;
        }
        size_t end = common::digit_run_end(chars, pos);
        size_t signs = 0;
        bool short_numbers = end - pos <= 4;
        while (chars.substr(end, TIMES.size()) == TIMES &&
               common::is_ascii_digit(common::char_at(chars, end + TIMES.size()))) {
            const size_t next = common::digit_run_end(chars, end + TIMES.size());
            short_numbers = short_numbers && next - end - TIMES.size() <= 4;
            end = next;
            ++signs;
        }
        const bool sized =
            signs > 0 && short_numbers && common::char_at(chars, end) == ' ' &&
            (length_unit_at(chars, end + 1) || dose_unit_at(chars, end + 1) || power_unit_at(chars, end + 1));
        if (sized) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, pos - copied));
            for (size_t at = pos; at < end;) {
                if (chars.substr(at, TIMES.size()) == TIMES) {
                    out->append(U" x ");
                    at += TIMES.size();
                } else {
                    out->push_back(chars[at++]);
                }
            }
            copied = end;
        }
        pos = std::max(pos, end - 1);
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a section's number in brackets before "bekezdés" or "bek." written as an ordinal
// with its point, so that it reads as one: «5. cikk (2) bekezdés» ötödik cikk második bekezdés,
// «az (1) bekezdésben» az első bekezdésben. A range of two such numbers loses its brackets, an
// ordinal range before the word, «az (1)–(3) bekezdés» az első-harmadik bekezdés, a plain one
// elsewhere, «(1)–(3)» egytől háromig. One to three ASCII digits between the brackets, a dash
// between the two, then one blank and the word for an ordinal.
std::optional<std::u32string> bracketed_sections_as_ordinals(std::u32string_view chars) {
    const auto number_end = [&](size_t open) {
        const size_t close = common::digit_run_end(chars, open + 1);
        const bool bracketed = common::char_at(chars, open) == '(' && close > open + 1 && close - open <= 4 &&
                               common::char_at(chars, close) == ')';
        return bracketed ? close : std::u32string_view::npos;
    };
    const auto section_word_at = [&](size_t pos) {
        return common::starts_with(chars, pos, U" bekezdés") || common::starts_with(chars, pos, U" bek.");
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t open = chars.find(U'('); open != std::u32string_view::npos; open = chars.find(U'(', open + 1)) {
        const size_t close = number_end(open);
        if (close == std::u32string_view::npos || (open > 0 && is_dash(chars[open - 1]))) {
            continue;
        }
        const bool range =
            is_dash(common::char_at(chars, close + 1)) && number_end(close + 2) != std::u32string_view::npos;
        const size_t end = range ? number_end(close + 2) : close;
        if (!range && !section_word_at(close + 1)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, open - copied)).append(chars.substr(open + 1, close - open - 1));
        if (range) {
            out->push_back(chars[close + 1]);
            out->append(chars.substr(close + 3, end - close - 3));
        }
        if (section_word_at(end + 1)) {
            out->push_back(U'.');
        }
        copied = end + 1;
        open = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether a year-first date with its day's point ends at `end` ("2026. 10. 01.", "2026.10.1."): four
// ASCII digits, then two runs of one or two, each after a point and perhaps a blank, and a point;
// no letter or digit before it.
bool year_first_date_ends_at(std::u32string_view chars, size_t end) {
    size_t at = end;
    if (at == 0 || chars[at - 1] != '.') {
        return false;
    }
    --at;
    for (int part = 0; part < 2; ++part) {
        const size_t digits_end = at;
        while (at > 0 && digits_end - at < 3 && common::is_ascii_digit(chars[at - 1])) {
            --at;
        }
        if (at == digits_end || digits_end - at > 2) {
            return false;
        }
        at -= at > 0 && chars[at - 1] == ' ' ? 1 : 0;
        if (at == 0 || chars[at - 1] != '.') {
            return false;
        }
        --at;
    }
    const size_t year_end = at;
    while (at > 0 && year_end - at < 5 && common::is_ascii_digit(chars[at - 1])) {
        --at;
    }
    return year_end - at == 4 && (at == 0 || !common::is_alphanumeric(chars[at - 1]));
}

// Whether an ordinal of one to three ASCII digits ends at its point at `end`, with no letter,
// digit or point before it, and another glued after the dash at `dash` ("1.–3.").
bool ordinal_range_at(std::u32string_view chars, size_t end, size_t dash) {
    const size_t start = common::digit_run_start(chars, end, 4);
    const size_t after = common::digit_run_end(chars, dash + 1);
    const bool alone = start == 0 || !(common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.');
    return start < end && end - start <= 3 && alone && after > dash + 1 && common::char_at(chars, after) == '.';
}

// The text without the point before the dash of a range whose first side is a year-first date
// or an ordinal, so that the point is not read: «2026. 10. 01.–2026. 12. 31.» as «2026. 10.
// 01–2026. 12. 31.», «1.–3. hely» as «1–3. hely» első-harmadik hely.
std::optional<std::u32string> day_points_before_range_dashes_dropped(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        const size_t dash = chars[pos] == ' ' ? pos + 1 : pos;
        if (chars[pos - 1] != '.' || !is_dash(common::char_at(chars, dash)) ||
            !(year_first_date_ends_at(chars, pos) || (dash == pos && ordinal_range_at(chars, pos - 1, dash)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - 1 - copied));
        copied = pos;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether a street's word ("u. ", "utca ", "út ", "tér ", "krt. ") stands within the 40 characters
// before `pos`.
bool street_word_before(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view WORDS[] = {U"u. ", U"utca ", U"út ", U"tér ", U"krt. "};
    const size_t from = pos > 40 ? pos - 40 : 0;
    const std::u32string_view window = chars.substr(from, pos - from);
    return std::any_of(std::begin(WORDS), std::end(WORDS),
                       [&](std::u32string_view word) { return window.find(word) != std::u32string_view::npos; });
}

// A floor over a building's floors before "emelet": «3/5 emelet» ötből a harmadik emelet.
std::optional<std::u32string> floors_before_storey_word(std::u32string_view chars) {
    return common::floors_of_building_before_word(
        chars, {U"emelet"}, [](unsigned floor, unsigned floors, std::u32string_view) {
            return text::decode_utf8(std::to_string(floors) + "-ből a " + std::to_string(floor) + ". ");
        });
}

// The text with "sz." after an ordinal in digits written "század", a century and no number: «a 15. sz.
// második fele» a tizenötödik század második fele, where «2. sz.» stays an issue's number. One or two
// ASCII digits up to 21 after no letter or digit, a point, a blank, "sz.", a blank and a word of a
// part of the century.
std::optional<std::u32string> centuries_after_ordinals(std::u32string_view chars) {
    static constexpr std::u32string_view PARTS[] = {U"első",  U"második", U"eleje", U"elején",
                                                    U"közep", U"vég",     U"fordul"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U". sz. "); at != std::u32string_view::npos; at = chars.find(U". sz. ", at + 1)) {
        const size_t digits = common::digit_run_start(chars, at, 3);
        const size_t word = at + 6;
        const bool part_after = std::any_of(std::begin(PARTS), std::end(PARTS), [&](std::u32string_view part) {
            return chars.substr(word, part.size()) == part;
        });
        if (digits == at || at - digits > 2 || (digits > 0 && common::is_alphanumeric(chars[digits - 1])) ||
            std::stoi(std::string(chars.begin() + digits, chars.begin() + at)) > 21 || !part_after) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at + 2 - copied)).append(U"század");
        copied = word - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with "sz." of a birth written "született" at the head of a bracket, before a year («Kovács
// János (sz. 1845. március 12.)» született), where elsewhere it is a number's "szám": "(sz.", a
// blank and four ASCII digits.
std::optional<std::u32string> births_in_brackets_said(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"(sz. "); at != std::u32string_view::npos; at = chars.find(U"(sz. ", at + 1)) {
        if (common::digit_run_end(chars, at + 5) != at + 9) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at + 1 - copied)).append(U"született");
        copied = at + 4;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a court's file number written in its parts, so that it reads as a code:
// «Pfv.I.20.123/2024/5.» pé ef vé egy, 20123 per 2024 per 5. The register's capital and one to
// three small letters, a point, the council's Roman numeral of I, V and X and a point, the number
// of up to five digits, its thousands perhaps parted by a point, a slash and the year's four
// digits, perhaps a slash and a serial number, whose point is dropped; no letter or digit after it.
std::optional<std::u32string> court_file_numbers_apart(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 26> LETTERS = {
        U"á",  U"bé", U"cé", U"dé", U"é",  U"ef", U"gé", U"há", U"í",  U"jé",      U"ká",   U"el",       U"em",
        U"en", U"ó",  U"pé", U"kú", U"er", U"es", U"té", U"ú",  U"vé", U"duplavé", U"iksz", U"ipszilon", U"zé"};
    const auto small = [](char32_t c) { return c >= 'a' && c <= 'z'; };
    const auto digits_of = [&](size_t from, size_t least, size_t most) {
        const size_t end = common::digit_run_end(chars, from);
        return end - from >= least && end - from <= most ? end : std::u32string_view::npos;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at + 1 < chars.size(); ++at) {
        if (chars[at] < 'A' || chars[at] > 'Z' || (at > 0 && common::is_alphanumeric(chars[at - 1]))) {
            continue;
        }
        size_t pos = at + 1;
        while (pos < chars.size() && pos - at < 4 && small(chars[pos])) {
            ++pos;
        }
        const size_t roman = pos + 1;
        size_t council = roman;
        while (council < chars.size() && council - roman < 4 && text::among(U"IVX", chars[council])) {
            ++council;
        }
        if (pos == at + 1 || common::char_at(chars, pos) != '.' || council == roman ||
            common::char_at(chars, council) != '.') {
            continue;
        }
        const size_t number_end = digits_of(council + 1, 1, 5);
        const bool grouped = number_end - council <= 4 && common::char_at(chars, number_end) == '.' &&
                             digits_of(number_end + 1, 3, 3) != std::u32string_view::npos;
        const size_t year = grouped ? digits_of(number_end + 1, 3, 3) : number_end;
        if (year == std::u32string_view::npos || common::char_at(chars, year) != '/') {
            continue;
        }
        const size_t year_end = digits_of(year + 1, 4, 4);
        if (year_end == std::u32string_view::npos) {
            continue;
        }
        size_t end = year_end;
        if (common::char_at(chars, end) == '/') {
            const size_t serial_end = digits_of(end + 1, 1, 3);
            end = serial_end == std::u32string_view::npos ? end : serial_end;
        }
        if (common::is_alphanumeric(common::char_at(chars, end)) || common::char_at(chars, end) == '/') {
            continue;
        }
        std::u32string said;
        for (size_t letter = at; letter < pos; ++letter) {
            const char32_t lower = chars[letter] < 'a' ? chars[letter] - 'A' + 'a' : chars[letter];
            said.append(LETTERS[static_cast<size_t>(lower - 'a')]).push_back(' ');
        }
        int value = 0;
        for (size_t numeral = roman; numeral < council; ++numeral) {
            const int digit = chars[numeral] == 'I' ? 1 : chars[numeral] == 'V' ? 5 : 10;
            const bool smaller = numeral + 1 < council && chars[numeral + 1] != 'I' && chars[numeral] == 'I';
            value += smaller ? -digit : digit;
        }
        said.append(text::decode_utf8(std::to_string(value))).append(U", ");
        for (size_t digit = council + 1; digit < year; ++digit) {
            if (chars[digit] != '.') {
                said.push_back(chars[digit]);
            }
        }
        said.append(U" per ").append(chars.substr(year + 1, year_end - year - 1));
        if (end != year_end) {
            said.append(U" per ").append(chars.substr(year_end + 1, end - year_end - 1));
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied)).append(said);
        copied = end + (common::char_at(chars, end) == '.' && common::char_at(chars, end + 1) == ' ' ? 1 : 0);
        at = copied - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a floor in Roman numerals and a door after a house's number on a street written as
// the floor's ordinal and "emelet": «Piac u. 15. II/3.» Piac utca tizenöt második emelet három. One
// to four of I, V and X after a digit, perhaps a point (perhaps after a blank), and a blank, "/",
// one to three ASCII digits with no letter or digit after them.
std::optional<std::u32string> floor_doors_in_addresses(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        size_t roman = slash;
        while (roman > 0 && slash - roman < 5 && text::among(U"IVX", chars[roman - 1])) {
            --roman;
        }
        // The house's number's point may stand apart ("15 . II/3").
        size_t number = roman >= 2 && chars[roman - 1] == ' ' ? roman - 1 : 0;
        number -= number >= 1 && chars[number - 1] == '.' ? 1 : 0;
        number -= number >= 1 && chars[number - 1] == ' ' ? 1 : 0;
        const size_t door_end = common::digit_run_end(chars, slash + 1);
        if (roman == slash || slash - roman > 4 || number == 0 || !common::is_ascii_digit(chars[number - 1]) ||
            door_end == slash + 1 || door_end - slash > 4 ||
            common::is_alphanumeric(common::char_at(chars, door_end)) || !street_word_before(chars, roman)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, slash - copied)).append(U". emelet ");
        copied = slash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The noun of a league table's column, singular after any count: «12 GY 3 D 5 V» tizenkét győzelem,
// három döntetlen, öt vereség.
std::u32string league_column_noun(size_t column, std::u32string_view digits, unsigned) {
    static constexpr std::array<std::u32string_view, 3> NOUNS = {U"győzelem", U"döntetlen", U"vereség"};
    return std::u32string(digits) + U" " + std::u32string(NOUNS[column]);
}

// The times sign between blanks after a count and before a word of a ticket or an item written with
// a capital dropped, so that it reads as a count: «2 × VIP» két VIP. The count of one to three
// ASCII digits after no letter, digit, point or comma; the word of two letters or more. A product
// of numbers or of a one-letter variable ("2 × A") keeps its sign.
std::optional<std::u32string> counted_items_times_dropped(std::u32string_view chars) {
    constexpr std::u32string_view TIMES = U" × ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(TIMES); pos != std::u32string_view::npos; pos = chars.find(TIMES, pos + 1)) {
        const size_t count = common::digit_run_start(chars, pos, 3);
        const size_t word = pos + TIMES.size();
        const char32_t first = common::char_at(chars, word);
        const bool counted =
            count < pos &&
            (count == 0 || (!common::is_alphanumeric(chars[count - 1]) && !text::among(U".,", chars[count - 1])));
        if (!counted || !common::is_alphabetic(first) || text::is_lowercase(first) ||
            !common::is_alphabetic(common::char_at(chars, word + 1))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(U" ");
        copied = word;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The times sign of a metric screw written as "x", «M8×40» M nyolcszor negyven as «M8x40»: "M" after
// no letter or digit, one or two ASCII digits, "×" and a length of digits, no pitch's decimal.
std::optional<std::u32string> screw_times_signs_as_x(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t pos = chars.find(U'×'); pos != std::u32string_view::npos; pos = chars.find(U'×', pos + 1)) {
        size_t m = pos;
        while (m > 0 && pos - m < 2 && common::is_ascii_digit(chars[m - 1])) {
            --m;
        }
        const bool screw =
            m < pos && m > 0 && chars[m - 1] == 'M' && (m == 1 || !common::is_alphanumeric(chars[m - 2]));
        const size_t length = common::digit_run_end(chars, pos + 1);
        const bool pitch =
            common::char_at(chars, length) == ',' && common::is_ascii_digit(common::char_at(chars, length + 1));
        if (screw && length > pos + 1 && !pitch) {
            if (!out) {
                out.emplace(chars);
            }
            (*out)[pos] = 'x';
        }
    }
    return out;
}

// The text with a blank after the M of an earthquake's magnitude glued to its decimal ("M4,5-ös"
// M négy egész öt tizedes), or nothing when none stands there.
std::optional<std::u32string> magnitude_blanks(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos + 3 < chars.size(); ++pos) {
        if (chars[pos] == 'M' && (pos == 0 || !common::is_alphanumeric(chars[pos - 1])) &&
            common::is_ascii_digit(chars[pos + 1]) && chars[pos + 2] == ',' && common::is_ascii_digit(chars[pos + 3])) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, pos + 1 - copied)).push_back(' ');
            copied = pos + 1;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {"nulla", "egy", "kettő", "három", "négy",
                                                          "öt",    "hat", "hét",   "nyolc", "kilenc"};

// The names of the capitals A to Z as a code spells them.
constexpr std::array<std::string_view, 26> LETTER_NAMES = {
    "á",  "bé", "cé", "dé", "é",  "ef", "gé", "há", "í",  "jé",      "ká",   "el",       "em",
    "en", "ó",  "pé", "kú", "er", "es", "té", "ú",  "vé", "duplavé", "iksz", "ipszilon", "zé"};

class Hungarian : public pipeline::Grammar {
public:
  Hungarian()
      : math_signs_({number_words, root_words, divided_words, "pí", "", U"egyenlő"}, 1010000),
        race_gaps_(said_gap, 1010000 - PREFIX_LOWERING),
        formula_({"egyenlő", "a négyzeten", "a köbön"}, 1010000),
        ibans_(DIGIT_WORDS, number_words, U"HU", 26, 1010000) {
      classifiers_.push_back(&union_);
      classifiers_.push_back(&math_signs_);
      classifiers_.push_back(&race_times_);
      classifiers_.push_back(&race_gaps_);
      classifiers_.push_back(&formula_);
      classifiers_.push_back(&seats_);
      classifiers_.push_back(&ibans_);
  }

    std::string_view              code() const override { return "hu"; }
    lattice::Shape                shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier *   punct() const override { return &punctuation(); }
    std::string_view              token_join() const override { return " "; }

    // An en dash, a hyphen or a minus sign glued between the numbers of an equation is a minus
    // ("10–3=7", "10-3=7"); an aperture's number stands apart from its "f/" ("f/2.8" f két egész
    // nyolc tized); a sign glued to a statistic's letter and a slash glued between two energies
    // stand apart ("p<0,05", "1046 kJ/250 kcal").
    std::optional<std::u32string> pre_classify(std::u32string_view written) const override {
        const std::optional<std::u32string> magnitudes = magnitude_blanks(written);
        const std::u32string_view original = magnitudes ? std::u32string_view(*magnitudes) : written;
        std::optional<std::u32string> spaced = common::energy_pair_blanks(original);
        if (std::optional<std::u32string> signs =
                common::statistic_sign_blanks(spaced ? *spaced : original, U"egyenlő")) {
            spaced = std::move(signs);
        }
        // A test statistic's symbol before its sign: "χ²(2) = 8,34" khi-négyzet kettő egyenlő, "(SD = 1,2)".
        if (std::optional<std::u32string> statistics = common::statistic_symbols_named(
                spaced ? *spaced : original,
                {{U"χ²", U"khi-négyzet"}, {U"R²", U"R-négyzet"}, {U"t", U"t"}, {U"F", U"F"}}, U"egyenlő",
                common::StatisticFreedoms::apart, true)) {
            spaced = std::move(statistics);
        }
        if (!spaced && magnitudes) {
            spaced = magnitudes;
        }
        const std::u32string_view text = spaced ? std::u32string_view(*spaced) : original;

        const std::optional<std::u32string> apertures = common::apertures(text, U',', U"");
        const std::optional<std::u32string> minus = common::equation_minus_and_equals(
            apertures ? std::u32string_view(*apertures) : text, U"egyenlő", U"mínusz");
        // A grade over its scale, «3,7/4,0» három egész hét tized per négy egész nulla tized. A
        // match's minute, «a 90'-ben» a kilencvenedik percben. A record of wins, draws and losses,
        // «12-3-4» tizenkettő, három, négy.
        return common::rewrite_in_turn(
            written,
            minus       ? minus
            : apertures ? apertures
                        : spaced,
            {common::kda_scores_apart,
             // T+00:02:30: a launch's clock, its parts that are not zero with their units.
             [](std::u32string_view c) {
                 return common::countdown_clocks_as(c, U"mínusz", U"plusz",
                                                    {{U"óra", U"perc", U"másodperc"}, {U"óra", U"perc", U"másodperc"}});
             },
             // RA 05h 35m 17s: a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 static constexpr common::ClockSpanWords WORDS = {U"egy óra", U"óra",           U"egy perc",
                                                                  U"perc",    U"egy másodperc", U"másodperc"};
                 return common::hour_minute_second_marks_as(
                     c, WORDS, common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // Dec −05° 23′ 28″: a declination's sign and its angle whole.
             [](std::u32string_view c) {
                 return common::signed_angles_as(c, {U"mínusz", U"plusz", false, /*primes_only=*/true, U" .,;:!?)"});
             },
             // Nr. 123/1887: a file's number over its year, "per", no fraction.
             [](std::u32string_view c) {
                 return common::slashed_references_after_labels_said(c, {U"Nr.", U"sz."}, {}, U" ", U"per");
             },
             [](std::u32string_view c) { return common::picture_formats_as(c, U"az egyhez", 1, U".,:", true); },
             chords_named,
             [](std::u32string_view c) { return common::guitar_grips_apart(c, U"iksz", FRET_WORDS, true); },
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"negyedhang"}}, U"egyenlő", {true, false});
             },
             // "ΔT = 15 K", "λ = 532 nm": a formula's Greek letters by their names.
             [](std::u32string_view c) { return common::formula_deltas_named(c, U"delta"); },
             [](std::u32string_view c) { return common::lone_greek_letters_named(c, GREEK_NAMES); },
             common::dots_as_times_before_powers,
             // ".308 Win.": a cartridge's calibre, no decimal.
             [](std::u32string_view c) {
                 return common::calibres_named(c, common::CALIBRE_MAKERS, {U"kaliber", U"Kaliber"});
             },
             // PAO 12M: months after opening.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"hónap"); }, false, false);
             },
             // Hajtókar 50/34: a crankset's chainrings, no fraction.
             [](std::u32string_view c) {
                 return common::chainrings_after_words_as(
                     c, {U"hajtókar", U"hajtókar:", U"lánckerék", U"lánckerekek", U"lánctányér"}, U" ");
             },
             // 30°–35°: a range of angles, its sign once.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"."); },
             // "316L": a steel's grade, no litres.
             [](std::u32string_view c) { return common::steel_grades_as(c, U"el"); },
             // ±2 s/den: a watch's seconds a day.
             [](std::u32string_view c) { return common::unit_slashes_before_words_as(c, {U"nap"}, U"per"); },
             // 4,7 µF/25 V: a capacitor's capacity and its voltage.
             [](std::u32string_view c) {
                 return common::measure_slashes_as(c, {U"µF", U"μF", U"nF", U"pF", U"mF"}, {U"V"}, U",.", U", ");
             },
             // 50/60 Hz: two mains frequencies, no fraction.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"vagy"); },
             // Kurz 090°: a heading's degrees without their leading zero.
             common::degree_zeros_dropped,
             // 230 V/16 A, FI 40 A/30 mA: two electric ratings, each with its unit.
             [](std::u32string_view c) {
                 return common::measure_slashes_as(c, {U"V", U"kV", U"A", U"mA"}, {U"V", U"kV", U"A", U"mA"}, U",.",
                                                   U", ");
             },
             // 3 g/200 ml: so much in so much water.
             [](std::u32string_view c) {
                 return common::measure_slashes_as(c, {U"g", U"mg", U"kg"}, {U"ml", U"dl", U"l"}, U",.", U" per ");
             },
             // 37-622: a tyre's ETRTO size, no range.
             [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
             // 700×25C: a road tyre's rim and width, no unit in its letter.
             [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
             // UIAA VI−: a climbing grade and its sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"UIAA"}, {U"UIAA", U"(UIAA)"}, true, false, U"plusz",
                                                     U"mínusz");
             },
             // völgy/hegy: 45/180 cm: two depths, no fraction.
             [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U" és ", common::rising_depths()); },
             // 2 euró 2002 A: a coin's mint mark.
             [](std::u32string_view c) {
                 return common::mint_marks_named(c, {U"euró", U"Euro", U"euro", U"DM", U"Ft", U"€"}, false, 1800, 2099,
                                                 U"ADFGJ", [](std::string_view mark) -> std::optional<std::string> {
                                                     return std::string(LETTER_NAMES[mark[0] - 'A']);
                                                 });
             },
             // 25 oldal/perc: pages a minute.
             [](std::u32string_view c) {
                 return common::word_slashes_per_spans_as(c, {U"oldal", U"lap"}, {{U"perc", U"percenként"}});
             },
             // J06.9: a diagnosis's code, no decimal.
             [](std::u32string_view c) { return common::diagnosis_codes_said(c, LETTER_NAMES, DIGIT_WORDS, U"pont"); },
             // 94/100 pont: points out of a top, no fraction.
             [](std::u32string_view c) { return common::marks_out_of_before_words_as(c, {U"pont"}, U"per"); },
             // UTC−03:30: an offset of hours and minutes, no clock time.
             [](std::u32string_view c) {
                 return common::zone_offsets_said(c, {U" plusz ", U" mínusz ", U"", U" h ", U" min"}, 0);
             },
             // f(x) = 2x − 1: a function's value, "f x".
             [](std::u32string_view c) { return common::function_values_as(c, U""); },
             // 1–0–1: a dose in the morning, at noon and in the evening.
             [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); }, floor_doors_in_addresses,
             centuries_after_ordinals, births_in_brackets_said, court_file_numbers_apart,
             // "UN 1203": a dangerous good's number, digit by digit.
             [](std::u32string_view c) { return common::code_digits_after_labels_apart(c, {U"UN"}); },
             [](std::u32string_view c) {
                 return common::flight_numbers_said(c, {U"Járat", U"járat", U"Járatszám:", U"járatszám:"}, DIGIT_WORDS);
             },
             [](std::u32string_view c) {
                 return common::flight_numbers_before_words_said(c, {U"járat", U"számú járat"}, DIGIT_WORDS);
             },
             [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
             common::bit_depth_rate_slashes_apart, common::rate_bit_depth_slashes_apart,
             [](std::u32string_view c) { return common::yarn_weight_slashes_as(c, U"per"); },
             [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" per ", U" per "); },
             [](std::u32string_view c) { return common::launch_countdown_signs_said(c, U"mínusz", U"plusz"); },
             [](std::u32string_view c) {
                 return common::wind_direction_slashes_apart(c, {U"kt", U"kn", U"m/s", U"km/h"});
             },
             common::comma_grouped_point_decimals_as_comma_decimals,
             [](std::u32string_view c) {
                 return common::noun_slashes_before_hours_as(c, U"per", {U"h", U"óra", U"ó"});
             },
             [](std::u32string_view c) {
                 return common::league_columns_named(c, {U"GY", U"D", U"V"}, league_column_noun);
             },
             [](std::u32string_view c) { return common::counted_media_apart(c, {}); }, pointed_date_ranges_month_first,
             [](std::u32string_view c) {
                 return common::notes_named_in_h_system(c, U"isz", U"esz", {U" moll", U" dúr", U"-moll", U"-dúr"});
             },
             [](std::u32string_view c) { return common::three_digit_code_groups_apart(c, U", "); },
             // ml/perc/1,73 m²: a rate per a body's surface.
             [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"per", U','); },
             floors_before_storey_word,
             [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" per "); }, match_minutes_as_perc,
             [](std::u32string_view c) {
                 return common::runtime_minute_marks_as(c, {U"film", U"játékidő", U"hossz", U"időtartam", U"vetítés"},
                                                        U"perc");
             },
             [](std::u32string_view c) {
                 return common::inverse_units_as(
                     c, {{U"mol", U"per mol"}, {U"s", U"per másodperc"}, {U"K", U"per kelvin"}});
             },
             [](std::u32string_view c) { return common::concrete_classes_apart(c, U"", U"per"); },
             // A dal hossza 4:35: a track's minutes and seconds, no clock time.
             [](std::u32string_view c) {
                 return common::durations_after_words_in(c, {U"hossza", U"játékidő", U"játékideje", U"időtartam"},
                                                         {U"perc", U"óra", U"mp", U"s", U"h"}, U"perc", U"másodperc");
             },
             school_class_letters_apart, common::pace_blank_before_per_km_dropped, common::masked_digits_apart,
             [](std::u32string_view c) {
                 return common::serial_number_digits_apart(c, {U"gyári szám", U"sorozatszám"});
             },
             [](std::u32string_view c) {
                 return common::code_groups_after_words_apart(c, {U"chip", U"mikrochip", U"chipszám", U"chipszáma"},
                                                              U", ");
             },
             [](std::u32string_view c) { return common::lap_times_as_minutes_and_seconds(c, U"másodperc"); },
             common::alternating_volts,
             [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"átmérő"); },
             screw_times_signs_as_x, sizes_and_doses_times_as_x, bracketed_sections_as_ordinals,
             day_points_before_range_dashes_dropped, counted_items_times_dropped,
             [](std::u32string_view c) { return common::doi_marks_said(c, U"pont", U"per"); },
             [](std::u32string_view c) {
                 return common::number_triples_apart(c, {U"mérleg", U"győzel", U"döntetlen", U"vereség", U"NPK"},
                                                     U", ");
             },
             [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"egyenérték"); },
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"per liter"); },
             common::slashed_reference_hyphens_apart,
             [](std::u32string_view c) {
                 return common::memory_size_slashes_as(c, U"per", {U"GB", U"TB"});
             },
             // "*100#": a service code dialled, its signs said and its digits one by one.
             [](std::u32string_view c) {
                 return common::service_codes_said(
                     c, U"csillag", U"kettőskereszt",
                     {U"nulla", U"egy", U"kettő", U"három", U"négy", U"öt", U"hat", U"hét", U"nyolc", U"kilenc"});
             },
             [](std::u32string_view c) {
                 return common::used_of_totals_as(c, {U"MB", U"GB", U"TB"}, U"per");
             },
             [](std::u32string_view c) {
                 return common::size_pair_slashes_after_words_as(
                     c, {U"méret", U"Méret", U"méret:", U"Méret:", U"Gyermekméret", U"gyermekméret", U"Gr."}, U"per");
             },
             common::processor_model_hyphens_apart, common::resolution_frame_rates_apart,
             [](std::u32string_view c) {
                 return common::open_count_plus_signs_as(c, U"legalább",
                                                         {U"év", U"éves", U"évnyi", U"hónap", U"hónapos", U"hét",
                                                          U"hetes", U"nap", U"napos", U"óra", U"órás"},
                                                         {U"gyerekek", U"gyerekeknek", U"gyermekek", U"gyermekeknek"});
             }});
    }

    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        if (fields.size() != 1) {
            return std::nullopt;
        }
        const tag::Field & f = fields[0];
        std::optional<std::string> spoken;
        if (f.value.kind == tag::Value::Kind::String) {
            if (f.key != "name") {
                return std::nullopt;
            }
            spoken = std::string(f.value.text);
        } else if (f.value.kind == tag::Value::Kind::Dict) {
            spoken = verbalize_class(f.key, f.value.dict);
        }
        if (!spoken) {
            return std::nullopt;
        }
        std::string out;
        append_spoken(out, *spoken);
        return out;
    }

    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & items) const override {
        std::vector<std::string> spoken(items.size());
        std::vector<bool>        numeric(items.size());
        std::vector<bool>        measure(items.size());
        std::vector<bool> date(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const tag::FieldList & item = items[i];
            if (item.size() != 1 || item[0].key != "tokens" || item[0].value.kind != tag::Value::Kind::Dict) {
                return std::nullopt;
            }
            const tag::FieldList & token = item[0].value.dict;
            const std::string_view kind = token.empty() ? std::string_view() : std::string_view(token[0].key);
            numeric[i] = kind != "name" && kind != "telephone" && kind != "electronic";
            measure[i] = kind == "measure";
            date[i] = kind == "date";
            if (append_fast(spoken[i], token)) {
                continue;
            }
            std::optional<std::string> words =
                permute::first_ordering(token, [this](const tag::FieldList & fields) { return verbalize(fields); });
            if (!words) {
                return std::nullopt;
            }
            spoken[i] = std::move(*words);
        }
        std::string out;
        for (size_t i = 0; i < items.size(); ++i) {
            // «(XII. 3.)»: the point before the closing bracket is the day's own.
            if (i > 0 && common::starts_with(spoken[i], ".)") && date[i - 1]) {
                spoken[i].erase(0, 1);
            }
            // A model's or a speed's number after its name stays whole: "Mach kettő", "Gen kettő port".
            const bool after_name = i > 0 && std::find(std::begin(NUMBERED_NAMES), std::end(NUMBERED_NAMES),
                                                       spoken[i - 1]) != std::end(NUMBERED_NAMES);
            if (numeric[i] && !after_name) {
                // A number of one word before a word: a score's last number stays as it is.
                const bool word_next = i + 1 < items.size() && !numeric[i + 1] &&
                                       spoken[i].find(' ') == std::string::npos;
                attributive_two(spoken[i], word_next ? std::string_view(spoken[i + 1]) : std::string_view(), measure[i]);
            }
            out.append(i > 0 ? " " : "").append(spoken[i]);
        }
        return out;
    }

private:
    Union                 union_;
    common::MathSigns     math_signs_;
    RaceTimes race_times_;
    Seats seats_;
    common::RaceGaps race_gaps_;
    common::GluedFormula  formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

}  // namespace

bool is_separator(char32_t c) {
    return text::is_lattice_space(c) || punctuation().is_mark(c);
}

bool is_hungarian_letter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::u32string_view(U"ÁÉÍÓÖÚÜŐŰáéíóöúüőű").find(c) != std::u32string_view::npos;
}

uint32_t member_mask(std::u32string_view chars, size_t p) {
    if (p >= chars.size()) {
        return 0;
    }
    const char32_t c = chars[p];
    const char32_t b = is_minus(c) ? common::char_at(chars, p + 1) : c;
    const bool     letter = is_hungarian_letter(c);
    const bool     digit = common::is_ascii_digit(c);
    const bool     b_digit = common::is_ascii_digit(b);
    const bool     b_fraction = is_vulgar_fraction(b);
    uint32_t       mask = 0xFFFF8000u | (1u << WHITELIST) | (1u << DATE) | (1u << MONEY) | (1u << ELECTRONIC) |
                    (1u << WORD);
    const auto set = [&mask](Member m, bool on) { mask |= on ? 1u << m : 0u; };
    set(COMPOSITE, digit);
    set(ROMAN, letter);
    set(MEASURE, b_digit || letter || b_fraction);
    set(TIME, digit);
    set(FRACTION, b_digit || b_fraction);
    set(CARDINAL, b_digit);
    set(ORDINAL, digit || letter || c == '{');
    set(DECIMAL, b_digit);
    set(TELEPHONE, digit || std::u32string_view(U"(+Afth").find(c) != std::u32string_view::npos);
    set(SERIAL, digit || letter || is_serial_greek(c));
    return mask;
}

size_t range_dash_end(std::u32string_view chars, size_t end) {
    if (is_dash(common::char_at(chars, end))) {
        return end + 1;
    }
    const common::SpacedRangeRule rule{',', common::FallingRange::not_score, true, false, U",.", U"egyenlő", U""};
    return common::char_at(chars, end) == ' ' && common::spaced_range(chars, end + 1, rule) ? end + 3 : 0;
}

bool after_version_or_room_word(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view WORDS[] = {
        U"Android", U"Chrome", U"Firefox",  U"iOS",     U"Java",      U"Linux",    U"macOS",   U"Office",
        U"USB",     U"USB-C",  U"HDMI",     U"PCIe",    U"Bluetooth", U"PHP",      U"Python",  U"Ubuntu",
        U"Windows", U"verzió", U"Verzió",   U"terem",   U"Terem",     U"teremben", U"terembe", U"teremből",
        U"szoba",   U"Szoba",  U"szobában", U"szobába", U"iroda"};
    // 'terem H 1.05': a room's wing may stand between the word and its number.
    if (p >= 4 && chars[p - 1] == ' ' && chars[p - 2] >= 'A' && chars[p - 2] <= 'Z' && chars[p - 3] == ' ') {
        p -= 2;
    }
    if (p < 2 || chars[p - 1] != ' ') {
        return false;
    }
    size_t from = p - 1;
    // A hyphen joins a name's parts: 'USB-C'.
    while (from > 0 && p - from <= 10 && (common::is_alphabetic(chars[from - 1]) || chars[from - 1] == '-')) {
        --from;
    }
    const std::u32string_view word = chars.substr(from, p - 1 - from);
    return std::find(std::begin(WORDS), std::end(WORDS), word) != std::end(WORDS);
}

bool before_room_word(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view WORDS[] = {U"terem",       U"teremben", U"terembe",  U"teremből", U"teremhez",
                                                    U"tanteremben", U"szoba",    U"szobában", U"szobába",  U"irodában"};
    const size_t floor_end = common::digit_run_end(chars, p);
    if (floor_end == p || floor_end - p > 2 || common::char_at(chars, floor_end) != '.') {
        return false;
    }
    const size_t number_end = common::digit_run_end(chars, floor_end + 1);
    if (number_end == floor_end + 1 || number_end - floor_end > 4) {
        return false;
    }
    const std::u32string_view word = common::word_after(chars, number_end);
    return std::find(std::begin(WORDS), std::end(WORDS), word) != std::end(WORDS);
}

void push_name(Sink & sink, size_t end, int64_t weight, const std::function<std::string()> & words) {
    sink.push(end, weight, 0, [&] {
        std::string text;
        common::field(text, "name", words());
        return text;
    });
}

void append_spoken(std::string & out, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            out.push_back(' ');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
}

const pipeline::Grammar & grammar() {
    static const Hungarian GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::hu
