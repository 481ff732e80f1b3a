/*
 * Finds the number readings of a piece of Russian text and speaks the cheapest one in words. The
 * span pass runs the recognizer and keeps a weight and an id; the materializing pass runs it again
 * on the same text and renders the winner into a tag. Both passes must therefore see identical
 * text and get the same winner. Recognition collects competing readings in one best slot where the
 * lower weight wins, and rendering parses the text again, counting on the checks recognition has
 * made. Number parsing is layered: grouped digits, then digits with a quantity word, then short
 * numbers for ranges and lists.
 */
#include "cardinal.h"

#include "../common.h"
#include "chars.h"
#include "number.h"
#include "whitelist.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ru::cardinal {

// Matched byte for byte and followed by a blank, so a capitalized form is found only where it is
// listed beside the small one. The number after such a word is spoken in the genitive, and
// range_lead uses the same list to put both ends of a range in the genitive.
const std::vector<std::string_view> PREFIX_WORDS = {
    "около",
    "Около",
    "более",
    "Более",
    "менее",
    "Менее",
    "больше",
    "Больше",
    "меньше",
    "Меньше",
    "свыше",
    "Свыше",
    "порядка",
    "Порядка",
    "до",
    "До",
    "от",
    "От",
    "из",
    "Из",
    "возрасте",
    "против",
    "Против",
    "выше",
    "Выше",
    "ниже",
    "Ниже",
    "старше",
    "Старше",
    "младше",
    "Младше",
    "моложе",
    "Моложе",
    "достиг",
    "достигла",
    "достигло",
    "достигли",
    "достигнет",
    "достигает",
    "достигают",
    // "не позднее 30 дней" тридцати.
    "позднее",
    "позже",
};

// Decoded once, on the first call, and kept for the life of the program; the order is that of
// PREFIX_WORDS.
const std::vector<std::u32string> & prefix_word_chars() {
    static const std::vector<std::u32string> words = [] {
        std::vector<std::u32string> decoded;
        for (std::string_view word : PREFIX_WORDS) {
            decoded.push_back(text::decode_utf8(word));
        }
        return decoded;
    }();
    return words;
}

// Gives the length of the leading word with its blank in code points, not bytes, or 0 where no
// such word leads a digit. For a Latin name the two lengths agree, so "iOS 17.2" gives 4. It looks
// only at the first digit; whether a version follows is for version_number to decide.
size_t version_lead(std::string_view text) {
    for (std::string_view word : VERSION_WORDS) {
        // The text must be longer than the word and its blank, or the digit test would read past
        // the end.
        if (text.size() > word.size() + 1 && common::starts_with(text, word) && text[word.size()] == ' ' &&
            common::is_ascii_digit(static_cast<unsigned char>(text[word.size() + 1]))) {
            return text::decode_utf8(word).size() + 1;
        }
    }
    // A product's Latin name: "Python 3.12", "iOS 17.2", "USB-C 3.2".
    size_t letters = 0;
    // The count may reach 13, which is how a name longer than twelve fails the bound below instead
    // of being cut to its first twelve letters. A hyphen counts only between two letters, so
    // "USB-C" counts 5 and a leading or trailing hyphen stops the scan.
    while (letters < text.size() && letters <= 12 &&
           (common::is_ascii_letter(static_cast<unsigned char>(text[letters])) ||
            (text[letters] == '-' && letters > 0 && letters + 1 < text.size() &&
             common::is_ascii_letter(static_cast<unsigned char>(text[letters + 1]))))) {
        ++letters;
    }
    // A currency's code leads an amount, no version: "USD 12.50".
    const bool named = letters >= 2 && letters <= 12 && letters + 1 < text.size() && text[letters] == ' ' &&
                       common::is_ascii_digit(static_cast<unsigned char>(text[letters + 1])) &&
                       units::find(units::major_currencies(), text.substr(0, letters)) == nullptr;
    return named ? letters + 1 : 0;
}

// Numbers of one to three digits joined by points, at least two: "3.12", "2.3.1".
bool version_number(std::string_view text) {
    // `run` counts the digits since the last point. A fourth digit falls into the refusing branch,
    // so "1.2345" is no version; a point with no digit before it is refused at once, and a
    // trailing point leaves `run` at zero for the final test.
    size_t run = 0, points = 0;
    for (char c : text) {
        if (c == '.') {
            if (run == 0) {
                return false;
            }
            ++points;
            run = 0;
        } else if (common::is_ascii_digit(static_cast<unsigned char>(c)) && run < 3) {
            ++run;
        } else {
            return false;
        }
    }
    return points > 0 && run > 0;
}

bool is_sign_word(char32_t c) {
    return text::among(U"~≈<>≥≤≠√", c);
}

// Splits at the first x, Latin or Cyrillic in either case, and wants one to five digits without a
// leading zero on both sides. "3x4x5" leaves "4x5" on the right, which is not all digits, and so
// is no size. The length bound also keeps the conversions from overflowing.
std::optional<Size> dimensions(std::string_view text) {
    for (std::string_view x : {"x", "х", "X", "Х"}) {
        const size_t at = text.find(x);
        const std::string_view a = at == std::string_view::npos ? text : text.substr(0, at);
        const std::string_view b = at == std::string_view::npos ? text : text.substr(at + x.size());
        if (at != std::string_view::npos && !a.empty() && !b.empty() && a.size() <= 5 && b.size() <= 5 &&
            common::all_ascii_digits(a) && common::all_ascii_digits(b) && a[0] != '0' && b[0] != '0') {
            return Size{std::stoull(std::string(a)), std::stoull(std::string(b))};
        }
    }
    return std::nullopt;
}

// The size of a metric screw, "M6x40" or "М8х60": the diameter of one or two digits after the
// Latin or Cyrillic M, then the length.
std::optional<Size> screw_size(std::string_view text) {
    std::string_view rest;
    if (common::starts_with(text, "M")) {
        rest = text.substr(1);
    } else if (common::starts_with(text, "М")) {
        rest = text.substr(std::string_view("М").size());
    } else {
        return std::nullopt;
    }
    const size_t times = rest.find("×");
    // The multiplication sign is rewritten as a Latin x because dimensions knows only the letters.
    // The result holds numbers, not views, so this temporary string may go away afterwards.
    const std::string glued =
        times == std::string_view::npos
            ? std::string(rest)
            : std::string(rest.substr(0, times)) + "x" + std::string(rest.substr(times + std::string_view("×").size()));
    const std::optional<Size> size = dimensions(glued);
    // dimensions refuses leading zeros, so a value under 100 means a diameter of one or two
    // digits: "M6x40" passes, "M100x5" does not.
    return size && size->first < 100 ? size : std::nullopt;
}

// The endings of the words for a fraction's denominator: "десятая", "стотысячная".
constexpr std::array<std::string_view, 5> FRACTION_ENDINGS = {"десятая", "сотая", "тысячная", "миллионная",
                                                              "миллиардная"};

// Puts a spoken feminine number into the accusative word by word: "одна целая" gives «одну целую»,
// "одна столовая ложка" gives «одну столовую ложку». Words outside the handled cases are copied as
// they are, joined again by single blanks.
std::string accusative(std::string words) {
    std::string out;
    bool noun_next = false;  // after "одна" and its adjectives: "одна столовая ложка"
    for (std::string_view word : common::split(words, ' ')) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        if (word == "одна") {
            out.append("одну");
            noun_next = true;
            continue;
        }
        if (word.size() > 4 && common::ends_with(word, "ая")) {
            // Cyrillic letters take two bytes in UTF-8, so the two-letter ending is four bytes
            // long. The size test above leaves at least something before the ending.
            out.append(word.substr(0, word.size() - 4)).append("ую");  // "целая" целую
            // A fraction word is followed by the genitive: "одна десятая процента".
            noun_next = noun_next && word != "целая" &&
                        std::none_of(FRACTION_ENDINGS.begin(), FRACTION_ENDINGS.end(),
                                     [&](std::string_view e) { return common::ends_with(word, e); });
            continue;
        }
        // A noun changes only straight after "одна" or its adjectives; without that state "два"
        // would lose its ending too. Here one letter, two bytes, is replaced: "ложка" gives
        // «ложку».
        if (noun_next && (common::ends_with(word, "а") || common::ends_with(word, "я"))) {
            out.append(word.substr(0, word.size() - 2)).append(common::ends_with(word, "а") ? "у" : "ю");
        } else {
            // A thousand spoken without "одна" before it has not set the flag, so it needs its own
            // case. After "одна" the branch above has already handled it.
            out.append(word == "тысяча" ? "тысячу" : word);
        }
        noun_next = false;
    }
    return out;
}

namespace {

// Selects the branch of render. LedRange is a range after a governing word, which speaks its own
// joint, while Range is spoken with "от" and "до". Serial is divided further by Reading::serial.
enum class Kind { Plain, Prefixed, Power, Range, LedRange, List, GenitivePlural, Compound, Serial };

// One way to read the text, with what render needs to speak it. The views borrow from the
// recognized text or from word tables, so a Reading must not outlive that text. Fields that a kind
// does not use keep their defaults.
struct Reading {
    Kind                kind = Kind::Plain;
    std::string_view    prefix;
    std::string_view joint;  // between the numbers of a range after a word
    // Spoken differently by kind: a Prefixed reading puts "минус" into its words, while for a
    // Plain one render leaves the sign out and materialize writes it as a field of its own.
    bool                negative = false;
    bool positive = false;  // a plus after a governing word ("до +4")
    bool plus_after = false;  // a count of two digits or more and more ("80+", "10 000+")
    Graph               graph;
    const units::Noun * quantity = nullptr;
    bool                nominative = false;  // a prefixed number spoken in the nominative
    std::string_view    base, exponent;
    uint64_t            low = 0, high = 0;
    // The branch of serial_words: 0 letters and a two-digit number, 1 letters mixed with digits, 2
    // digits joined by points, 3 digits joined by hyphens or slashes, 4 a size, 5 a resolution, 6
    // a version after its name, 7 a time zone, 8 a screw, 9 an oil grade, 10 small numbers joined
    // by dashes, 11 a memory module.
    int                 serial = 0;
    // The lower weight wins in offer; span hands the winning weight and id on with the candidate.
    int64_t             weight = 0;
    int32_t             id = 0;
};

// In the genitive only a number ending in one, but not in eleven, takes the singular: 21 leaves 1
// and gives Genitive («до двадцати одной тысячи»), while 11 and 111 give Many («до одиннадцати
// тысяч»).
units::Form genitive_form(uint64_t v) {
    const uint64_t hundred = v % 100;
    return v % 10 == 1 && !(hundred >= 11 && hundred <= 14) ? units::Form::Genitive : units::Form::Many;
}

// Drops `sign` and one blank after it.
bool drop_sign(std::string_view & text, std::string_view sign) {
    // The caller's view is shortened only when the sign is there, and stays shortened even if no
    // number follows, so a caller that tries several signs must start again from the whole text.
    if (!common::starts_with(text, sign)) {
        return false;
    }
    text.remove_prefix(sign.size());
    if (common::starts_with(text, " ")) {
        text.remove_prefix(1);
    }
    return true;
}

// Splits at the first dash and needs a short number on both sides, so "5-7-9" fails on its right
// end "7-9". The low end is written before the high one is tested: after a false result the
// reading may be half filled and must not be used.
bool range_at(std::string_view text, std::string_view dash, Reading & reading) {
    const size_t at = text.find(dash);
    if (at == std::string_view::npos) {
        return false;
    }
    // Either end may be zero: «0-3 лет» от нуля до трех лет.
    const auto end = [](std::string_view number, uint64_t & value) {
        // short_number refuses a leading zero, so a bare zero is let through here, with its value
        // already set.
        value = 0;
        return number == "0" || short_number(number, value);
    };
    return end(text.substr(0, at), reading.low) && end(text.substr(at + dash.size()), reading.high);
}

// At least two commas, that is three numbers, make a list; "3,5" with its single comma does not.
// An empty piece, as in "1,,2", is refused by short_number. render converts the pieces without
// checking them again and relies on this test.
bool is_list(std::string_view text) {
    if (std::count(text.begin(), text.end(), ',') < 2) {
        return false;
    }
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        const std::string_view piece = text.substr(from, comma == std::string_view::npos ? text.npos : comma - from);
        uint64_t value = 0;
        if (piece != "0" && !short_number(piece, value)) {
            return false;
        }
        if (comma == std::string_view::npos) {
            return true;
        }
        from = comma + 1;
    }
}

bool is_letter(char32_t c) {
    return is_cyrillic_letter(c) || common::is_ascii_letter(c);
}

// The serial kind of a text of letters, digits and separators, with its weight; false when
// it is no serial.
bool serial_scan(std::string_view text, Reading & reading) {
    // Walks the text once, one segment between separators at a time. `segment` counts the
    // characters of the current one, so a leading, doubled or trailing separator shows as an empty
    // segment and refuses the text. The reading is written only on success.
    bool letters = false, digits = false, dotted = false, segment_after_dot = false, segment_letter = false;
    size_t separators = 0, dots = 0, segment = 0;
    int64_t extra = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (c == '-' || c == '.' || c == '/') {
            if (segment == 0) {
                return false;
            }
            // A segment opened by a point that holds a letter makes the reading dearer: in "v1.2b"
            // the segment "2b" raises 11050000 to 11100000. In "1.2.3-beta" the letters come after
            // a hyphen, so nothing is added.
            if (segment_after_dot && segment_letter) {
                extra += 50000;
            }
            ++separators;
            dots += c == '.';
            dotted = c == '.';
            segment_after_dot = dotted;
            segment = 0;
            segment_letter = false;
            continue;
        }
        if (common::is_ascii_digit(c)) {
            digits = true;
        } else if (is_letter(c)) {
            letters = true;
            segment_letter = true;
        } else {
            return false;
        }
        ++segment;
    }
    if (segment == 0) {
        return false;
    }
    // The last segment has no separator after it, so its surcharge is settled here.
    if (segment_after_dot && segment_letter) {
        extra += 50000;
    }
    if (letters && digits) {
        reading.serial = 1;
        reading.weight = 11050000 + extra;
    } else if (!letters && digits && separators >= 2 && dots == separators) {
        // Digits alone need at least two separators, and these must be points throughout or hold
        // no point: "1.2.3" is kind 2, "12/34/56" is kind 3, while "12-34" and "1.2-3" are no
        // serials.
        reading.serial = 2;
        reading.weight = 11050000;
    } else if (!letters && digits && separators >= 2 && dots == 0) {
        reading.serial = 3;
        reading.weight = 11050000;
    } else {
        return false;
    }
    return true;
}

// A time zone: UTC or GMT, a sign and an offset of one or two digits ("UTC+3", "GMT-5").
// Where the hours of "UTC+3", "GMT-5" or "UTC−5" (a minus sign) begin.
size_t zone_hours_at(std::string_view text) {
    // The minus sign takes three bytes in UTF-8, so the hours after it begin at byte 6, and after
    // a one-byte sign at byte 4. The text must hold at least three bytes, as substr throws when
    // its start lies past the end.
    return text.substr(3, 3) == "\u2212" ? 6 : 4;
}

// The minutes of an offset after its colon ("UTC+5:30", "UTC+03:00"), or empty.
std::string_view zone_minutes(std::string_view text) {
    const size_t colon = text.find(':');
    const std::string_view minutes = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    // The first digit is held to 5, so the minutes run from 00 to 59. An empty result stands for
    // both missing and malformed minutes.
    return minutes.size() == 2 && common::all_ascii_digits(minutes) && minutes[0] <= '5' ? minutes : "";
}

bool time_zone(std::string_view text) {
    // A text of three bytes or fewer does not reach zone_hours_at; with 4 in its place the length
    // test below refuses it.
    const size_t at = text.size() > 3 ? zone_hours_at(text) : 4;
    // Only well-formed minutes are cut off. In "UTC+5:75" the colon stays, the text is then longer
    // than two digits of hours allow, and the zone is refused.
    if (!zone_minutes(text).empty()) {
        text = text.substr(0, text.find(':'));
    }
    if (text.size() < at + 1 || text.size() > at + 2 ||
        (!common::starts_with(text, "UTC") && !common::starts_with(text, "GMT")) ||
        (at == 4 && text[3] != '+' && text[3] != '-')) {
        return false;
    }
    const std::string_view hours = text.substr(at);
    return common::all_ascii_digits(hours) && std::stoi(std::string(hours)) <= 14;
}

// A video resolution: three or four digits and "p" or "i" ("1080p", "720p").
bool resolution(std::string_view text) {
    // For an empty text the length wraps around and substr cuts it back to an empty view. The
    // length test in the return must stay first, since back() and digits[0] need characters to
    // read.
    const std::string_view digits = text.substr(0, text.size() - 1);
    return (text.size() == 4 || text.size() == 5) && (text.back() == 'p' || text.back() == 'i') && digits[0] != '0' &&
           common::all_ascii_digits(digits);
}

// One or more letters, a hyphen and a number from 10 to 99. It is kept apart from the general
// serial because the digits are said as one number: «Ту-95» ends in «девяносто пять», where the
// general walk would say «девять пять».
bool letters_then_two_digits(std::string_view text) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos || dash == 0) {
        return false;
    }
    const std::string_view head = text.substr(0, dash), tail = text.substr(dash + 1);
    for (size_t i = 0; i < head.size();) {
        if (!is_letter(text::next_char(head, i))) {
            return false;
        }
    }
    return tail.size() == 2 && tail[0] >= '1' && tail[0] <= '9' && common::is_ascii_digit(static_cast<unsigned char>(tail[1]));
}

// The comparison is strict, so of two readings with equal weight the one offered first stays. The
// order of the offers in recognize therefore matters.
void offer(std::optional<Reading> & best, Reading reading) {
    if (!best || reading.weight < best->weight) {
        best = reading;
    }
}

// A number after a sign or a governing word: `prefix`, then the number of `rest`, in the
// nominative when `nominative` and else, with any quantity word, in the genitive ("более
// ста тысяч"); a leading minus or plus is read when `may_be_negative`.
void offer_prefixed(std::optional<Reading> & best, std::string_view prefix, std::string_view rest, bool nominative,
                    bool may_be_negative) {
    Reading r;
    r.kind = Kind::Prefixed;
    r.prefix = prefix;
    r.nominative = nominative;
    r.negative = may_be_negative && common::starts_with(rest, "-");
    r.positive = may_be_negative && common::starts_with(rest, "+");
    if (r.negative || r.positive) {
        rest.remove_prefix(1);
    }
    // The genitive is passed down so that a quantity word gets the form that goes with a governed
    // number. A text that is no number offers nothing.
    const std::optional<Counted> number = counted_number(rest, !nominative);
    if (!number) {
        return;
    }
    r.graph = number->graph;
    r.quantity = number->quantity;
    // The grouping cost is carried over: "до 10 000" weighs 10000 + 800000 = 810000, "до 10"
    // weighs 800000.
    r.weight = r.graph.weight + 800000;
    offer(best, r);
}

// "3-комн." of a listing: трехкомнатная.
constexpr std::string_view ROOMS_SHORT = "комн.";

// The word of a compound written with digits, "3-комнатная" трехкомнатная, "10-летие"
// десятилетие: five or more small Cyrillic letters that end as an adjective does, or as the
// cases of "-летие" do ("к 80-летию").
bool compound_word(std::string_view word) {
    // The abbreviation ends in a point, which the letter test below would refuse, so it is
    // compared first.
    if (word == ROOMS_SHORT) {
        return true;
    }
    static constexpr std::string_view ENDINGS[] = {"ый", "ий",  "ой",  "ая",  "яя",  "ое",    "ее",    "ые",
                                                   "ие", "ого", "его", "ому", "ему", "ым",    "им",    "ых",
                                                   "их", "ую",  "юю",  "ом",  "ем",  "летия", "летию", "летии"};
    size_t letters = 0;
    for (size_t i = 0; i < word.size();) {
        const char32_t c = text::next_char(word, i);
        if (!is_cyrillic_letter(c) || (c >= U'А' && c <= U'Я')) {
            return false;
        }
        ++letters;
    }
    // The minimum length keeps a bare ordinal ending from passing as a word: "5-ый" has two
    // letters after the hyphen and is refused, "10-летие" has five and passes.
    return letters >= 5 && std::any_of(std::begin(ENDINGS), std::end(ENDINGS),
                                       [&](std::string_view e) { return common::ends_with(word, e); });
}

// Offers the readings that fit the whole text and returns the cheapest, or nullopt. The result
// must depend on the text alone, because materialize calls this again to find the reading whose
// weight span has already handed out.
std::optional<Reading> recognize(std::string_view text) {
    std::optional<Reading> best;
    {
        std::string_view rest = text;
        Reading r;
        r.negative = common::starts_with(rest, "-");
        if (r.negative) {
            rest.remove_prefix(1);
        }
        if (const std::optional<Counted> counted = counted_number(rest)) {
            r.graph = counted->graph;
            r.quantity = counted->quantity;
            // A plain "100" weighs 950000, "10 000" weighs 960000 with the cost of blank grouping,
            // and "10.000" weighs 1060000 with that of points.
            r.weight = r.graph.weight + 950000;
            offer(best, r);
        }
    }
    // The kind stays Plain, so "80+" is spoken as the number and then «плюс». A single digit
    // before the plus is left to other readings.
    if (const std::optional<std::string> count = common::count_before_plus(text); count && count->size() >= 2) {
        Reading r;
        r.plus_after = true;
        r.graph.value = std::stoull(*count);
        r.weight = 950000;
        offer(best, r);
    }
    std::string_view rest = text;
    for (const SignWord & sign : SIGN_WORDS) {
        if (drop_sign(rest, sign.sign)) {
            offer_prefixed(best, sign.word, rest, sign.nominative, false);
            // Stop at the first sign that matches: `rest` has already lost it, and going on would
            // look for a second sign in what is left.
            break;
        }
    }
    // The sign loop may have shortened `rest`, so it is set back before the next sign is tried.
    rest = text;
    if (drop_sign(rest, "+")) {
        offer_prefixed(best, "плюс", rest, true, false);
    }
    rest = text;
    if (drop_sign(rest, "±")) {
        offer_prefixed(best, "плюс-минус", rest, true, true);
    }
    // A text that opens with a digit or a sign skips the word list. The blank after the word must
    // match as well, so «до» is not found at the head of a longer word.
    if (!text.empty() && is_cyrillic_letter(common::first_char(text))) {
        for (std::string_view word : PREFIX_WORDS) {
            if (text.size() > word.size() && common::starts_with(text, word) && text[word.size()] == ' ') {
                offer_prefixed(best, word, text.substr(word.size() + 1), false, true);
            }
        }
    }
    if (version_lead(text) > 0) {
        // The lead alone is not enough: "Python 3" has one, but without a point in the number it
        // is not read as a version here.
        if (version_number(text.substr(text.find(' ') + 1))) {
            Reading r;
            r.kind = Kind::Serial;
            r.serial = 6;
            r.weight = 1050000;
            offer(best, r);
        }
    }
    // range_lead also accepts a range with a unit after it, but range_at wants the rest to end
    // with the second number. So "на 5–7" gives a reading here and "на 5–7 %" does not, although
    // both have a lead.
    if (const RangeLead lead = range_lead(text); lead.code_points > 0) {
        const std::string_view rest = text.substr(lead.word.size() + 1);
        for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
            Reading r;
            if (range_at(rest, dash, r)) {
                r.kind = Kind::LedRange;
                r.prefix = lead.word;
                r.joint = lead.joint;
                r.nominative = !lead.genitive;
                r.weight = 1040000;
                offer(best, r);
            }
        }
    }
    // The scanner offers "с" only before a number and "до": "с десяти до девятнадцати".
    for (std::string_view word : {"с", "С"}) {
        if (text.size() > word.size() + 1 && common::starts_with(text, word) && text[word.size()] == ' ' &&
            common::is_ascii_digit(static_cast<unsigned char>(text[word.size() + 1]))) {
            offer_prefixed(best, word, text.substr(word.size() + 1), false, false);
        }
    }
    rest = text;
    if (drop_sign(rest, "№")) {
        offer_prefixed(best, "номер", rest, true, false);
    }
    for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        // Fresh for each dash, since a failed range_at may leave a low end behind.
        Reading r;
        if (range_at(text, dash, r)) {
            r.kind = Kind::Range;
            r.weight = 1050000;
            r.id = 1;
            offer(best, r);
        }
        // Thousands or millions after the second count: «50–70 тыс.» от пятидесяти до семидесяти тысяч.
        const size_t at = text.find(dash);
        // Without a dash the right side is empty, `scaled` stays unset and the test below stops
        // before it cuts the text at `at`.
        const std::string_view right = at == std::string_view::npos ? "" : text.substr(at + dash.size());
        const std::optional<Counted> scaled =
            right.find(' ') != std::string_view::npos ? counted_number(right) : std::nullopt;
        // Both counts must be under a thousand and the quantity word belongs to both. In «50–70
        // тыс.» the right side gives 70 and the noun, the left side gives 50, and the words come
        // out as «от пятидесяти до семидесяти тысяч».
        if (scaled && scaled->quantity != nullptr && scaled->graph.value < 1000 &&
            short_number(text.substr(0, at), r.low) && r.low < 1000) {
            r.kind = Kind::Range;
            r.high = scaled->graph.value;
            r.quantity = scaled->quantity;
            r.weight = 1050000;
            r.id = 1;
            offer(best, r);
        }
    }
    // The readings below are for texts without a blank. Those that may hold one, such as grouped
    // thousands and led ranges, have been offered by now.
    if (text.find(' ') != std::string_view::npos || text.find(common::NBSP) != std::string_view::npos) {
        return best;
    }
    const size_t caret = text.find('^');
    if (caret != std::string_view::npos) {
        const std::string_view base = text.substr(0, caret), exponent = text.substr(caret + 1);
        std::string_view digits = exponent;
        if (common::starts_with(digits, "-")) {
            digits.remove_prefix(1);
        }
        // One to three digits without a leading zero, with or without a minus; a bare zero is let
        // in by its own test, and "-0" is refused. The bound keeps the later conversion in range.
        const bool exponent_ok = exponent == "0" || (!digits.empty() && digits.size() <= 3 && digits[0] != '0' &&
                                                     common::all_ascii_digits(digits));
        if (exponent_ok) {
            if (const std::optional<Variable> variable = math_variable(base)) {
                Reading r;
                r.kind = Kind::Power;
                r.base = base;
                r.exponent = exponent;
                // A variable from the table adds nothing, so "x^2" weighs 850000; a letter read by
                // its plain name adds 100000 and weighs 950000.
                r.weight = variable->weight + 850000;
                offer(best, r);
            }
        }
    }
    if (is_list(text)) {
        Reading r;
        r.kind = Kind::List;
        r.weight = 1050000;
        r.id = 1;
        offer(best, r);
    }
    const size_t hyphen = text.find('-');
    // A missing hyphen gives npos, which fails the upper bound before substr is called. The digit
    // before the hyphen must not be zero, so "5-х" is taken and "20-х" is not.
    if (hyphen >= 1 && hyphen <= 3 && text.substr(hyphen) == "-х" && text[hyphen - 1] != '0' &&
        common::all_ascii_digits(text.substr(0, hyphen))) {
        Reading r;
        r.kind = Kind::GenitivePlural;
        r.graph.value = std::stoull(std::string(text.substr(0, hyphen)));
        r.weight = 1050000;
        r.id = 2;
        offer(best, r);
    }
    // One to three digits without a leading zero, so the value fits the unsigned argument that
    // render passes to fused_prefix.
    if (hyphen >= 1 && hyphen <= 3 && text[0] != '0' && common::all_ascii_digits(text.substr(0, hyphen)) &&
        compound_word(text.substr(hyphen + 1))) {
        Reading r;
        r.kind = Kind::Compound;
        r.graph.value = std::stoull(std::string(text.substr(0, hyphen)));
        r.weight = 1050000;
        r.id = 2;
        offer(best, r);
    }
    Reading serial;
    serial.kind = Kind::Serial;
    serial.id = 10;
    // At most one serial is offered, and the order decides which. serial_scan comes last because
    // it is the broadest: it would accept "M6x40" and "1080p" as well, and kind 1 would say their
    // numbers another way.
    if (screw_size(text)) {
        serial.serial = 8;
        serial.weight = 1100000;
        offer(best, serial);
    } else if (dimensions(text)) {
        serial.serial = 4;
        serial.weight = 1100000;
        offer(best, serial);
    } else if (time_zone(text)) {
        serial.serial = 7;
        serial.weight = 1050000;
        offer(best, serial);
    } else if (resolution(text)) {
        serial.serial = 5;
        serial.weight = 11000000;
        offer(best, serial);
    } else if (common::whole_oil_grade(text)) {
        serial.serial = 9;
        serial.weight = 11000000;
        offer(best, serial);
    } else if (common::memory_module_code(text)) {
        serial.serial = 11;
        serial.weight = 11000000;
        offer(best, serial);
    } else if (letters_then_two_digits(text)) {
        serial.serial = 0;
        serial.weight = 11000000;
        offer(best, serial);
    } else if (common::dashed_small_numbers(text)) {
        serial.serial = 10;
        serial.weight = 11050000;
        offer(best, serial);
    } else if (serial_scan(text, serial)) {
        // serial_scan sets the kind and the weight itself, unlike the branches above.
        offer(best, serial);
    }
    return best;
}

std::string power_phrase(std::string_view exponent) {
    if (exponent == "0") {
        return "в нулевой степени";
    }
    if (exponent == "2") {
        return "в квадрате";
    }
    if (exponent == "3") {
        return "в кубе";
    }
    // Exponents without a phrase of their own use an ordinal. "-2" lands here too, since the
    // comparison with "2" sees the minus, and the sign is spoken before the ordinal.
    std::string out = "в ";
    if (common::starts_with(exponent, "-")) {
        out.append("минус ");
        exponent.remove_prefix(1);
    }
    return out + number::ordinal(std::stoull(std::string(exponent)), 5) + " степени";
}

// `kind` must be the one recognize found for this very text: the branches take the parsed size,
// grade or code out of its optional without a test, and convert digits whose length was checked
// there.
std::string serial_words(std::string_view text, int kind) {
    std::string out;
    if (kind == 0) {
        const size_t dash = text.find('-');
        append_serial_segment(out, text.substr(0, dash), false);
        append_serial_segment(out, text.substr(dash + 1), true);
        return out;
    }
    if (kind == 7) {
        append_serial_segment(out, text.substr(0, 3), false);
        const std::string_view minutes = zone_minutes(text);
        // Without a colon the length is a huge number, which substr cuts to the end of the text,
        // so the hours are then the whole rest.
        const std::string_view hours = text.substr(zone_hours_at(text), text.find(':') - zone_hours_at(text));
        // Anything but a plus is spoken as minus, which covers both the hyphen and the three-byte
        // minus sign. "UTC+5:30" ends in «плюс пять тридцать»; in "UTC+03:00" the zero minutes are
        // left out and "03" converts to 3.
        return out + (text[3] == '+' ? " плюс " : " минус ") + number::cardinal(std::stoull(std::string(hours))) +
               (minutes.empty() || minutes == "00" ? "" : " " + number::cardinal(std::stoull(std::string(minutes))));
    }
    if (kind == 6) {
        // The version word as written, a Latin name by its letters unless it is a capitalized
        // word with a vowel, which is said as a word: "Android 8.0", "Python 3.12".
        const size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        const bool said = word.size() >= 3 && word[0] >= 'A' && word[0] <= 'Z' &&
                          std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
                          word.find_first_of("aeiouy") != std::string_view::npos;
        if (common::is_ascii_letter(static_cast<unsigned char>(word[0])) && !said) {
            // "USB-C 3.2" ю эс би си: the hyphen is not said.
            for (size_t from = 0; from < word.size();) {
                // min turns a missing hyphen into the end of the word; `from` then moves one past
                // the end and the loop stops.
                const size_t dash = std::min(word.find('-', from), word.size());
                append_serial_segment(out, word.substr(from, dash - from), false);
                from = dash + 1;
            }
        } else {
            out = std::string(word);
        }
        // The number is read as kind 2, with whole numbers between the points: "3.12" gives «три
        // точка двенадцать».
        return out + " " + serial_words(text.substr(blank + 1), 2);
    }
    if (kind == 5) {
        return number::cardinal(std::stoull(std::string(text.substr(0, text.size() - 1)))) + " " +
               std::string(whitelist::letter_name(static_cast<unsigned char>(text.back())));
    }
    if (kind == 9) {
        // «5W-30» пять дабл ю тридцать.
        const common::OilGrade grade = *common::whole_oil_grade(text);
        return number::cardinal(std::stoull(grade.cold)) + " дабл ю " + number::cardinal(std::stoull(grade.hot));
    }
    if (kind == 8) {
        const std::optional<Size> size = screw_size(text);
        return "эм " + number::cardinal(size->first) + " на " + accusative(number::cardinal(size->second));
    }
    if (kind == 10) {
        // A comma parts two-digit numbers, so that «20-5-3» is not heard as twenty-five.
        const size_t groups = static_cast<size_t>(std::count(text.begin(), text.end(), '-')) + 1;
        // With one digit in each group the text is exactly 2 * groups - 1 long: "5-3-1" has 5
        // bytes for 3 groups and gets blanks. "20-5-3" has 6, so some group is longer and commas
        // are used.
        const std::string_view between = text.size() > 2 * groups - 1 ? ", " : " ";
        for (size_t from = 0; from <= text.size();) {
            const size_t dash = std::min(text.find('-', from), text.size());
            out.append(out.empty() ? "" : between)
                .append(number::cardinal(std::stoull(std::string(text.substr(from, dash - from)))));
            from = dash + 1;
        }
        return out;
    }
    if (kind == 11) {
        // «DDR5-5600» ди ди ар пять пять тысяч шестьсот: the speed is one number.
        const common::MemoryModuleCode code = *common::memory_module_code(text);
        append_serial_segment(out, code.type, false);
        append_serial_segment(out, code.generation, true);
        append_serial_segment(out, code.suffix, false);
        // The speed does not go through append_serial_segment, which says a number of more than
        // three digits one digit at a time.
        return out + " " + number::cardinal(std::stoull(std::string(code.speed)));
    }
    if (kind == 4) {
        const std::optional<Size> size = dimensions(text);
        // "на" asks for the accusative, so only the second number is changed: a side of 1000
        // becomes «тысячу».
        return number::cardinal(size->first) + " на " + accusative(number::cardinal(size->second));
    }
    // Kinds 1, 2 and 3 share this walk. A point is said as «точка» before the segment it opens, a
    // slash as «дробь», and a hyphen is silent.
    size_t from = 0;
    bool after_dot = false;
    while (from <= text.size()) {
        const size_t sep = text.find_first_of("-./", from);
        const std::string_view segment = text.substr(from, sep == std::string_view::npos ? text.npos : sep - from);
        if (after_dot) {
            out.append(out.empty() ? "точка" : " точка");
        }
        // After a point, or throughout kind 2, a segment is one number; elsewhere its digits may
        // be said singly. "34" is «тридцать четыре» in the first case and «три четыре» as a
        // segment of kind 3.
        append_serial_segment(out, segment, kind == 2 || after_dot);
        if (sep == std::string_view::npos) {
            break;
        }
        // «А40-12345/2023» ... дробь ...
        if (text[sep] == '/') {
            out.append(" дробь");
        }
        after_dot = text[sep] == '.';
        from = sep + 1;
    }
    return out;
}

// Turns a reading into words. `text` must be the text the reading came from, since several kinds
// parse it again.
std::string render(std::string_view text, const Reading & r) {
    std::string words;
    switch (r.kind) {
    case Kind::Plain:
    case Kind::Prefixed: {
        const bool genitive = r.kind == Kind::Prefixed && !r.nominative;
        std::string number = number::cardinal(r.graph.value, false, genitive);
        if (r.quantity != nullptr) {
            // The form was settled with the number, in the genitive for a governed one, so the
            // noun and the number words agree in case.
            number = units::agree(number, r.graph.form, *r.quantity);
        }
        if (r.kind == Kind::Plain) {
            words = r.plus_after ? number + " плюс" : number;
            break;
        }
        words = std::string(r.prefix) + (r.negative ? " минус" : r.positive ? " плюс" : "") + " " + number;
        break;
    }
    case Kind::Power:
        // recognize offers this kind only after math_variable has accepted the base, so the result
        // is there. "x^2" gives «икс в квадрате».
        words = math_variable(r.base)->spoken + " " + power_phrase(r.exponent);
        break;
    case Kind::Range: {
        const bool feminine = r.quantity != nullptr && r.quantity->gender == units::Gender::Feminine;
        // No range falls from a thousand or more: «4829-1736» is a code, its two numbers as they stand.
        if (r.quantity == nullptr && r.low >= 1000 && r.low >= r.high) {
            // Only numbers without a quantity word and with a first number of four digits or more
            // come here. "9-5" falls as well, but is still spoken with "от" and "до".
            words = number::cardinal(r.low) + " " + number::cardinal(r.high);
            break;
        }
        words = "от " + number::cardinal(r.low, feminine, true) + " до " + number::cardinal(r.high, feminine, true);
        if (r.quantity != nullptr) {
            // The noun is said once, after the second number, and agrees with that one: in «20–21
            // тыс.» the 21 asks for the singular «тысячи», whatever the low end is.
            words = units::agree(words, genitive_form(r.high), *r.quantity);
        }
        break;
    }
    case Kind::LedRange:
        // The joint brings its own blanks: " до " after "с" gives «с девяти до семнадцати», and
        // "-" after "на" gives «на пять-семь». Both numbers stand in the same case.
        words = std::string(r.prefix) + " " + number::cardinal(r.low, false, !r.nominative) + std::string(r.joint) +
                number::cardinal(r.high, false, !r.nominative);
        break;
    case Kind::List: {
        size_t from = 0;
        for (;;) {
            const size_t comma = text.find(',', from);
            const std::string piece(text.substr(from, comma == std::string_view::npos ? text.npos : comma - from));
            if (!words.empty()) {
                words.append(", ");
            }
            words.append(number::cardinal(std::stoull(piece)));
            if (comma == std::string_view::npos) {
                break;
            }
            from = comma + 1;
        }
        break;
    }
    case Kind::GenitivePlural:
        words = number::cardinal(r.graph.value, false, true);
        break;
    case Kind::Compound: {
        const std::string_view word = text.substr(text.find('-') + 1);
        // One takes «одно» rather than fused_prefix, so "1-комнатная" gives «однокомнатная». The
        // abbreviation is spelled out here: "3-комн." gives «трехкомнатная».
        words = (r.graph.value == 1 ? "одно" : number::fused_prefix(static_cast<unsigned>(r.graph.value))) +
                std::string(word == ROOMS_SHORT ? "комнатная" : word);
        break;
    }
    case Kind::Serial:
        words = serial_words(text, r.serial);
        break;
    }
    return words;
}

// The word that a blank opens `tail` with, up to a blank or a mark; empty without the blank.
std::string_view word_after_blank(std::string_view tail) {
    // With no closing mark the length comes from npos, and substr cuts it to the end of the tail.
    return common::starts_with(tail, " ") ? tail.substr(1, tail.find_first_of(" .,;:!?)", 1) - 1) : std::string_view();
}

}  // namespace

// The tail must still begin with its blank. A mark ends the word, so " ч." and " ч" both count,
// while a longer word that merely begins so does not.
bool hour_word_follows(std::string_view tail) {
    const std::string_view word = word_after_blank(tail);
    return word == "ч" || word == "час" || word == "часа" || word == "часов";
}

bool months_word_follows(std::string_view tail) {
    return word_after_blank(tail) == "мес";
}

bool years_word_follows(std::string_view tail) {
    return word_after_blank(tail) == "лет";
}

// Finds a word that leads a range at the start of the text, which may go on after the range. The
// length returned counts code points and includes the blank; a default result with length 0 means
// there is no lead.
RangeLead range_lead(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank == 0) {
        return {};
    }
    const std::string_view word = text.substr(0, blank), rest = text.substr(blank + 1);
    const bool from = word == "с" || word == "С";
    // "с" and the words of PREFIX_WORDS put the range in the genitive; those of RANGE_WORDS alone
    // leave it in the nominative.
    const bool genitive = from || common::contains(PREFIX_WORDS, word);
    if (!genitive && !common::contains(RANGE_WORDS, word)) {
        return {};
    }
    // The range may go on with a unit: "на 5–7 %".
    Reading r;
    for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = rest.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        // Takes in the digits after the dash so that a unit is left outside. In "5–7 %" the dash
        // is at byte 1 and three bytes long, so `end` starts at 4 and stops at 5, leaving " %" as
        // the tail.
        size_t end = at + dash.size();
        while (end < rest.size() && common::is_ascii_digit(static_cast<unsigned char>(rest[end]))) {
            ++end;
        }
        // Four digits may be years, which read otherwise.
        // After "с" only a span of hours: "с 9–17 ч", "с 10–14" before a mark or at the end.
        const std::string_view tail = rest.substr(end);
        const std::string_view mark = tail.substr(common::starts_with(tail, " ") ? 1 : 0);
        // A mark with a digit behind it does not end the range: in "с 10-14:30" the colon belongs
        // to a time.
        const bool mark_follows = !mark.empty() &&
                                  std::string_view(".,;:!?)").find(mark[0]) != std::string_view::npos &&
                                  (mark.size() == 1 || !common::is_ascii_digit(static_cast<unsigned char>(mark[1])));
        if (range_at(rest.substr(0, end), dash, r) && r.high < 1000 &&
            (!from || tail.empty() || mark_follows || hour_word_follows(tail) || years_word_follows(tail))) {
            // "с 9–17 ч" returns length 2, the genitive and " до "; other words join their numbers
            // with a hyphen.
            return {text::decode_utf8(word).size() + 1, word, genitive, from ? " до " : "-"};
        }
    }
    return {};
}

// Parses plain or grouped digits into a value, a weight for the way they are written, and the noun
// form the value asks for. Nullopt means the text is not wholly such a number.
std::optional<Graph> number_graph(std::string_view text, bool genitive) {
    if (text.empty() || !common::is_ascii_digit(static_cast<unsigned char>(text[0]))) {
        return std::nullopt;
    }
    Graph graph;
    if (common::all_ascii_digits(text)) {
        // More than twelve digits in a row are not read as a number unless they are all zeros; the
        // value then stays 0 and nothing is converted.
        if (text.size() > 12) {
            if (text.find_first_not_of('0') != std::string_view::npos) {
                return std::nullopt;
            }
        } else {
            graph.value = std::stoull(std::string(text));
        }
    } else {
        // One separator is chosen for the whole number. If another kind is mixed in, it remains
        // inside a piece and fails the digit test.
        std::string_view separator = text.find('.') != std::string_view::npos           ? "."
                                     : text.find(common::NBSP) != std::string_view::npos ? common::NBSP
                                     : text.find(' ') != std::string_view::npos          ? " "
                                                                                         : "";
        if (separator.empty()) {
            return std::nullopt;
        }
        // Points cost more than blanks, so a grouping by points loses more easily to another
        // reading of the same text.
        graph.weight = separator == "." ? 110000 : 10000;
        size_t from = 0, pieces = 0, digits = 0;
        for (;;) {
            const size_t at = text.find(separator, from);
            const std::string_view piece = text.substr(from, at == std::string_view::npos ? text.npos : at - from);
            // The first group has one to three digits and no leading zero, the later ones exactly
            // three: "1.234.567" passes, while "12.5" and "0.123" do not.
            const bool ok = pieces == 0 ? !piece.empty() && piece.size() <= 3 && piece[0] != '0' : piece.size() == 3;
            if (!ok || !common::all_ascii_digits(piece)) {
                return std::nullopt;
            }
            digits += piece.size();
            // Tested before the multiplication, so that a thousand times the value plus a group of
            // up to 999 still fits in 64 bits.
            if (graph.value > (UINT64_MAX - 999) / 1000) {
                return std::nullopt;
            }
            graph.value = graph.value * 1000 + std::stoull(std::string(piece));
            ++pieces;
            if (at == std::string_view::npos) {
                break;
            }
            from = at + separator.size();
        }
        if (pieces < 2 || (graph.value != 0 && digits > 18)) {
            return std::nullopt;
        }
    }
    if (genitive) {
        graph.form = genitive_form(graph.value);
    } else {
        // The cast relies on the numbers that plural_class returns being those of the units::Form
        // enumerators; reordering either one would give wrong noun forms.
        graph.form = static_cast<units::Form>(number::plural_class(graph.value));
    }
    return graph;
}

// Tries the text as a bare number first, then with a quantity word at its end. What stands before
// the word must itself be a whole number; if it is not, the next matching word is tried. A null
// noun means no quantity word.
std::optional<Counted> counted_number(std::string_view text, bool genitive) {
    if (const std::optional<Graph> graph = number_graph(text, genitive)) {
        return Counted{*graph, nullptr};
    }
    for (const units::Noun * noun : units::quantity_suffixes().matching(text)) {
        std::string_view before;
        if (units::ends_with_key(text, noun->key, before)) {
            if (const std::optional<Graph> graph = number_graph(before, genitive)) {
                return Counted{*graph, noun};
            }
        }
    }
    return std::nullopt;
}

// Accepts exactly one letter. The letters of the table cost nothing; other Latin letters get their
// letter name and Cyrillic ones are kept as written, both at 100000, so that another reading can
// win more easily.
std::optional<Variable> math_variable(std::string_view text) {
    static const std::pair<char, const char *> VARIABLES[] = {
        {'x', "икс"}, {'y', "игрек"}, {'z', "зет"}, {'a', "а"},  {'b', "бэ"}, {'c', "цэ"},
        {'d', "дэ"},  {'k', "ка"},    {'m', "эм"},  {'n', "эн"}, {'p', "пэ"}, {'q', "ку"},
        {'r', "эр"},  {'s', "эс"},    {'t', "тэ"},  {'u', "у"},  {'v', "вэ"},
    };
    if (text.size() == 1) {
        for (const auto & variable : VARIABLES) {
            // Setting this bit turns a capital ASCII letter into the small one, so "X" and "x"
            // share an entry.
            if ((text[0] | 0x20) == variable.first && common::is_ascii_letter(static_cast<unsigned char>(text[0]))) {
                return Variable{variable.second, 0};
            }
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    size_t i = 0;
    const char32_t c = text::next_char(text, i);
    // Something is left after the first character, so this is no single letter.
    if (i != text.size()) {
        return std::nullopt;
    }
    if (is_cyrillic_letter(c)) {
        return Variable{std::string(text), 100000};
    }
    if (common::is_ascii_letter(c)) {
        return Variable{std::string(whitelist::letter_name(c)), 100000};
    }
    return std::nullopt;
}

// Accepts one to four plain digits, or thousands grouped by a blank, and no leading zero, so
// callers that allow a zero must test for it themselves. `value` is written only on success. Eight
// bytes hold "999 999" even with a no-break space, which takes two.
bool short_number(std::string_view text, uint64_t & value) {
    // "45 000": thousands grouped by a blank.
    const bool grouped = text.size() <= 8 && (text.find(' ') != std::string_view::npos ||
                                              text.find(common::NBSP) != std::string_view::npos);
    if (text.empty() || (text.size() > 4 && !grouped) || text[0] < '1' || text[0] > '9' ||
        (!grouped && !common::all_ascii_digits(text))) {
        return false;
    }
    // Only the value is used here, so the genitive asked for has no effect on the result.
    const std::optional<Graph> graph = number_graph(text, true);
    if (graph) {
        value = graph->value;
    }
    return graph.has_value();
}

// Adds at most one candidate. Its text stays empty until materialize fills it, so no words are
// built for candidates that lose.
void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (const std::optional<Reading> reading = recognize(text)) {
        out.push_back({"", end, reading->weight, reading->id});
    }
}

// `text` must be the same piece that span was given. Without a reading the candidate is left as it
// was.
void materialize(std::string_view text, lattice::Candidate & candidate) {
    const std::optional<Reading> reading = recognize(text);
    if (!reading) {
        return;
    }
    std::string tag;
    common::TagWriter writer(tag, "cardinal");
    // Only a plain number gets the field; a prefixed one already has "минус" in its words, and the
    // sign would be said twice.
    if (reading->kind == Kind::Plain && reading->negative) {
        writer.field("negative", "true");
    }
    writer.field("integer", render(text, *reading));
    // The writer works on `tag`, so it must be closed before the string is moved out.
    writer.close();
    candidate.text = std::move(tag);
}

// Appends one segment of a serial, putting a blank before each piece unless `out` is still empty.
// The tests run from the special shapes to the general one, and mixed shapes call it again for
// their letters and their digits. An empty segment adds nothing.
void append_serial_segment(std::string & out, std::string_view segment, bool as_number) {
    auto piece = [&out](std::string_view words) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(words);
    };
    // A leading zero or a fourth digit keeps the segment from being one number, and its digits are
    // then said singly: "007" gives «ноль ноль семь».
    if (as_number && !segment.empty() && segment.size() <= 3 && common::all_ascii_digits(segment) &&
        (segment[0] != '0' || segment == "0")) {
        piece(number::cardinal(std::stoull(std::string(segment))));
        return;
    }
    // A release's stage is said as a word: "1.2.3-beta" ... три бета.
    if (segment == "beta" || segment == "alpha") {
        piece(segment == "beta" ? "бета" : "альфа");
        return;
    }
    // Latin letters, or one Cyrillic capital, and one to three digits after them read the digits as
    // one number: "B12" би двенадцать, "A320" эй триста двадцать, «А40» а сорок.
    const size_t digits = segment.find_first_of("0123456789");
    // A Cyrillic letter takes two bytes, so a first digit at byte 2 after a letter from А to Я
    // means exactly one capital stands before it.
    const bool capital = digits == 2 && common::first_char(segment) >= U'А' && common::first_char(segment) <= U'Я';
    if (digits != std::string_view::npos && digits > 0 && segment.size() - digits <= 3 && segment[digits] != '0' &&
        common::all_ascii_digits(segment.substr(digits)) &&
        (capital || std::all_of(segment.begin(), segment.begin() + static_cast<std::ptrdiff_t>(digits),
                                [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); }))) {
        // A lone E before its number is a European road or a food additive: "E95" е девяносто пять.
        if (segment.substr(0, digits) == "E") {
            piece("е");
        } else {
            append_serial_segment(out, segment.substr(0, digits), false);
        }
        // In "B12" the first digit is at 1, so "B" has been said by its letter name and "12" is
        // passed on as a number, «двенадцать».
        append_serial_segment(out, segment.substr(digits), true);
        return;
    }
    // One or two digits and a Latin letter after them, as a seat: "14C" четырнадцать си.
    if (segment.size() >= 2 && segment.size() <= 3 && segment[0] != '0' &&
        common::all_ascii_digits(segment.substr(0, segment.size() - 1)) &&
        common::is_ascii_letter(static_cast<unsigned char>(segment.back()))) {
        // One or two digits without a leading zero remain here, so they are said as one number
        // before the letter.
        append_serial_segment(out, segment.substr(0, segment.size() - 1), true);
        append_serial_segment(out, segment.substr(segment.size() - 1), false);
        return;
    }
    // What is left is said character by character: digits singly, Latin letters by name, and
    // others copied whole with their bytes, so Cyrillic letters come out separated by blanks.
    for (size_t i = 0; i < segment.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(segment, i);
        if (common::is_ascii_digit(c)) {
            piece(number::cardinal(c - '0'));
        } else if (common::is_ascii_letter(c)) {
            piece(whitelist::letter_name(c));
        } else {
            piece(segment.substr(at, i - at));
        }
    }
}

}  // namespace talvex_textnorm::lang::ru::cardinal
