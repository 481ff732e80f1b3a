/*
 * Reads spans that mix digits with letters, symbols or Telugu endings, such as codes, dotted
 * versions, powers, coordinates and numbers with a case ending glued on, and adds each reading as
 * a lattice candidate. Both entry points go through read_span, which drops hopeless spans early,
 * tries the special readings in a fixed order and stops at the first that accepts; the general
 * code reading comes last. Several readings ask is_excluded first, so that money, measures, dates
 * and ordinals stay with other grammars. Clock times, dates and temperatures with an ending are
 * read by their own grammars and then altered. A span that grows from a fixed start can carry a
 * CodeScan, which saves cutting it into segments again.
 */
#include "serial.h"

#include "../../text.h"
#include "../common.h"
#include "date.h"
#include "lazy.h"
#include "measure.h"
#include "numbers.h"
#include "time.h"

#include <algorithm>
#include <unordered_map>

namespace talvex_textnorm::lang::te::serial {

namespace {

// read_span stops at the first reading that accepts, so these weights do not choose between two
// readings of one span; they count against candidates from elsewhere in the lattice.
constexpr int64_t VERSION_WEIGHT = 1060000;
constexpr int64_t NUMERIC_POWER_WEIGHT = 2110000;
constexpr int64_t SQUARE_WEIGHT = 1100000;
constexpr int64_t CODE_WEIGHT = 1110000;

// A symbol listed here is both a valid segment on its own and a permitted last character of a span
// in read_span.
constexpr std::array<std::pair<char32_t, std::string_view>, 4> SYMBOL_WORDS = {{
    {'#', "హ్యాష్"}, {'%', "శాతం"}, {'&', "అండ్"}, {'@', "ఎట్"},
}};

constexpr std::array<std::string_view, 10> ERA_SUFFIXES = {
    "క్రీ.శ.", "క్రీ.శ", "క్రీశ", "క్రీ.పూ.", "క్రీ.పూ", "క్రీపూ", "CE", "BCE", "AD", "BC",
};

bool is_letter(char32_t c) {
    return common::is_ascii_letter(c) || telugu_char(c);
}

bool valid_code_num(std::u32string_view chars) {
    if (!numbers::all_digits(chars)) {
        return false;
    }
    // A single digit may be zero, and four or more digits may begin with zero, but two or three
    // may not: "0" and "0071" pass, "07" and "007" do not.
    return chars.size() == 1 || chars.size() >= 4 || !numbers::is_zero(chars[0]);
}

// After a dash or a slash a number led by zero may follow once Latin letters came before it:
// A-03, S3-07 (`loose`); glued to them it may not, AB07.
bool valid_segment(std::u32string_view chars, bool loose) {
    if (valid_code_num(chars) || (loose && numbers::all_digits(chars) && !chars.empty())) {
        return true;
    }
    if (!chars.empty() && std::all_of(chars.begin(), chars.end(), common::is_ascii_letter)) {
        return true;
    }
    // A single Telugu letter is refused, so "5-అ" is no code.
    if (chars.size() >= 2 && std::all_of(chars.begin(), chars.end(), telugu_char)) {
        return true;
    }
    return chars.size() == 1 && std::any_of(SYMBOL_WORDS.begin(), SYMBOL_WORDS.end(),
                                            [&chars](const auto & s) { return s.first == chars[0]; });
}

// The segment must already have passed valid_segment. A lone character reaching the last branch is
// looked up in SYMBOL_WORDS, and one that is not listed would add no words.
void append_segment_words(std::string & out, std::u32string_view segment, char32_t separator, bool digit_by_digit) {
    std::string text;
    common::append_chars(text, segment);
    if (numbers::all_digits(segment)) {
        // A number led by zero, as after letters, is read digit by digit.
        const std::optional<std::string> number = digit_by_digit ? std::nullopt : numbers::code_num(text);
        out += number ? *number : *numbers::digitwise(text);
    } else if (std::all_of(segment.begin(), segment.end(), common::is_ascii_letter)) {
        out += common::spelled_latin_run(segment) ? *spell_latin_letters(text) : text;
    } else if (segment.size() >= 2) {
        out += text;
    } else {
        for (const auto & [symbol, word] : SYMBOL_WORDS) {
            if (symbol == segment[0]) {
                out += word;
            }
        }
    }
    // The separator is written as it stands: a dash or slash from the text, or the blank that
    // `code` puts where letters meet digits. Zero marks the last segment.
    if (separator != 0) {
        text::append_utf8(out, separator);
    }
}

// The result of cardinal_into is not passed on, so a caller has to check the digits before it
// relies on these words.
std::string cardinal_words(std::string_view digits_text) {
    std::string words;
    numbers::cardinal_into(words, digits_text);
    return words;
}

// The words are asked for inside lazy::tag and before push returns, so a callable may refer to its
// caller's locals. Blanks in the words become no-break spaces within the one name field.
template <class Words>
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, const Words & words) {
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::field(tag, "name", common::nbsp_for_blanks(words()));
                       return tag;
                   }),
                   end, weight, SERIAL_ID});
}

bool version(std::string_view text, std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out) {
    const bool prefix = !text.empty() && (text[0] == 'v' || text[0] == 'V');
    std::string_view body = prefix ? text.substr(1) : text;
    // A release's word after a hyphen stays a word: v1.2.0-beta is వి ఒకటి డాట్ రెండు డాట్ సున్నా beta.
    const size_t hyphen = body.rfind('-');
    // In "v1.2.0-beta" the body "1.2.0-beta" has its hyphen at 5, so the release is "beta" and the
    // body shrinks to "1.2.0". A digit must stand before the hyphen, and hyphen > 0 guards that
    // look back.
    const std::string_view release = hyphen == std::string_view::npos ? std::string_view() : body.substr(hyphen + 1);
    const bool released = !release.empty() && release.size() <= 8 && common::only_ascii_letters(release) &&
                          hyphen > 0 && common::is_ascii_digit(body[hyphen - 1]);
    if (released) {
        body = body.substr(0, hyphen);
    }
    const size_t dots = static_cast<size_t>(std::count(body.begin(), body.end(), '.'));
    // After a v one full stop is enough (v1.2); without it two are needed, so a plain 1.2 is left
    // to be a decimal.
    if (dots < (prefix ? 1u : 2u)) {
        return false;
    }
    // The bound includes body.size() so that the empty part after a closing full stop is seen and
    // refused: "1.2." gives "1", "2" and "".
    for (size_t from = 0; from <= body.size();) {
        const size_t dot = std::min(body.find('.', from), body.size());
        const std::string_view p = body.substr(from, dot - from);
        from = dot + 1;
        size_t length = 0;
        char32_t first = 0;
        // The length is counted in characters, not bytes, because a Telugu digit takes three bytes
        // in UTF-8. A part may have up to 18 digits and may begin with zero only if it is "0"
        // itself.
        for (size_t i = 0; i < p.size(); ++length) {
            const char32_t c = text::next_char(p, i);
            first = length == 0 ? c : first;
            if (!numbers::is_digit(c)) {
                return false;
            }
        }
        if (length == 0 || length > 18 || (length > 1 && numbers::is_zero(first))) {
            return false;
        }
    }
    if (is_excluded(text, chars)) {
        return false;
    }
    push(out, end, VERSION_WEIGHT, [&] {
        const std::vector<std::string_view> pieces = common::split(body, '.');
        std::string words = prefix ? "వి " : "";
        for (size_t i = 0; i < pieces.size(); ++i) {
            words += (i > 0 ? " డాట్ " : "") + cardinal_words(pieces[i]);
        }
        return released ? words + " " + std::string(release) : words;
    });
    return true;
}

// One to four capitals and a decimal, spelled and read as a decimal: PM2.5, a quake's M4.5;
// a lone V leads a version. A whole part with a leading zero is a code's, ICD J06.9: జె సున్నా
// ఆరు పాయింట్ తొమ్మిది.
bool lettered_decimal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const size_t digit = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const size_t dot = text.find('.');
    // Text of capitals only gives npos for digit, which digit > 4 refuses before any subtraction.
    // A full stop is no capital, so dot cannot lie before digit and dot - digit cannot wrap. For
    // PM2.5 digit is 2 and dot is 3, which leaves "2" as the whole part.
    if (digit == 0 || (digit == 1 && text[0] == 'V') || digit > 4 || dot == std::string_view::npos || dot == digit ||
        dot + 1 == text.size() || dot - digit > 3 || !common::all_ascii_digits(text.substr(digit, dot - digit)) ||
        !common::all_ascii_digits(text.substr(dot + 1))) {
        return false;
    }
    const std::string_view whole = text.substr(digit, dot - digit);
    // A single zero is still an ordinary whole part: M0.5 is read as a decimal, J06.9 as a code.
    const bool code = whole.size() > 1 && whole[0] == '0';
    push(out, end, VERSION_WEIGHT, [&] {
        return *spell_latin_letters(text.substr(0, digit)) + " " +
               (code ? *numbers::digitwise(whole) + " పాయింట్ " : cardinal_words(whole) + " దశాంశం ") +
               *numbers::digitwise(text.substr(dot + 1));
    });
    return true;
}

bool power(std::string_view text, std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out) {
    const size_t caret = text.find('^');
    if (caret == std::string_view::npos) {
        return false;
    }
    const std::string_view base = text.substr(0, caret);
    std::string_view exponent = text.substr(caret + 1);
    const bool negative = common::starts_with(exponent, "-");
    if (negative) {
        exponent.remove_prefix(1);
    }
    const std::u32string base_chars = text::decode_utf8(base);
    const std::u32string exp_chars = text::decode_utf8(exponent);
    const bool base_numeric = valid_code_num(base_chars);
    const bool base_alpha = !base_chars.empty() && std::all_of(base_chars.begin(), base_chars.end(), common::is_ascii_letter);
    const bool exp_numeric = valid_code_num(exp_chars);
    // An exponent in letters has to be a single letter, while a base may have several.
    const bool exp_alpha = !exp_numeric && exp_chars.size() == 1 && common::is_ascii_letter(exp_chars[0]);
    if (!(base_numeric || base_alpha) || !(exp_numeric || exp_alpha) || is_excluded(text, chars)) {
        return false;
    }
    // Only a base in letters has the short words: m^2 is "ఎం వర్గం", while 10^2 is read with "టు
    // ది పవర్" and x^-2 with "ఋణ" and "ఘాతం".
    const bool square_or_cube = base_alpha && !negative && (exponent == "2" || exponent == "3");
    const int64_t weight = base_numeric ? NUMERIC_POWER_WEIGHT : square_or_cube ? SQUARE_WEIGHT : CODE_WEIGHT;
    push(out, end, weight, [&] {
        const std::string base_words = base_numeric ? *numbers::code_num(base) : *spell_latin_letters(base);
        if (square_or_cube) {
            return base_words + (exponent == "2" ? " వర్గం" : " ఘనం");
        }
        const std::string exp_words = exp_numeric ? *numbers::code_num(exponent) : *spell_latin_letters(exponent);
        const std::string minus = negative ? "ఋణ " : "";
        if (base_alpha) {
            return base_words + " యొక్క " + minus + exp_words + " ఘాతం";
        }
        return base_words + " టు ది పవర్ " + minus + exp_words;
    });
    return true;
}

// A number with a Telugu ending glued to it ("2024లో", "15న", "200కు", "2024-లో"): the number's words
// with the ending joined on, a closing "వందలు" taking its bound form ("రెండు వందలకు").
bool number_ending(std::string_view text, std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out) {
    size_t split = static_cast<size_t>(std::find_if_not(chars.begin(), chars.end(), numbers::is_digit) - chars.begin());
    // A decimal ("2.5కి"): its digits after the point read one by one, the ending on the last.
    size_t point = 0;
    // For "2.5కి" split is first 1; the full stop there becomes point and split moves on to 3,
    // where the ending starts. The whole part is then the one character before point.
    if (split > 0 && split + 1 < chars.size() && chars[split] == '.' && numbers::is_digit(chars[split + 1])) {
        point = split;
        split = static_cast<size_t>(std::find_if_not(chars.begin() + static_cast<std::ptrdiff_t>(point + 1), chars.end(),
                                                     numbers::is_digit) - chars.begin());
    }
    const size_t whole = point == 0 ? split : point;
    // The ending may stand after a hyphen ("2024-లో").
    const size_t ending = split > 0 && split + 1 < chars.size() && chars[split] == '-' ? split + 1 : split;
    // The first character must be a Telugu vowel letter or consonant (U+0C05 to U+0C39), since a
    // vowel sign cannot begin an ending. Testing for the end of the span first keeps chars[ending]
    // in range.
    if (split == 0 || ending == chars.size() || chars[ending] < 0x0C05 || chars[ending] > 0x0C39 ||
        !std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(ending), chars.end(), telugu_char)) {
        return false;
    }
    // A day written with a leading zero ("05న") is read as the day.
    const size_t from = whole == 2 && point == 0 && numbers::is_zero(chars[0]) ? 1 : 0;
    std::string digits;
    common::append_chars(digits, chars.substr(from, whole - from));
    std::string words;
    // is_excluded keeps out ordinals such as "5వ" and decades such as "1990లలో", which also look
    // like digits with an ending.
    if (!numbers::cardinal_into(words, digits) || is_excluded(text, chars)) {
        return false;
    }
    if (point != 0) {
        std::string fraction;
        common::append_chars(fraction, chars.substr(point + 1, split - point - 1));
        const std::optional<std::string> spoken = numbers::digitwise(fraction);
        if (!spoken) {
            return false;
        }
        words += " దశాంశం " + *spoken;
    }
    // After a hyphen a word that is no case ending stands apart: "4-స్టార్" is నాలుగు స్టార్.
    static constexpr std::string_view CASE_ENDINGS[] = {"లో", "లోని",   "లోనే",   "కి",    "కు", "కే", "తో",
                                                        "న", "నుండి", "నుంచి", "వరకు", "దాకా", "ల", "లు",
                                                        "వ", "వది",   "ది",    "గా",    "ను", "ని", "నాటికి"};
    std::string tail;
    common::append_chars(tail, chars.substr(ending));
    // ending differs from split only when a hyphen was skipped, so a tail glued straight to the
    // digits is joined whatever it is. For "2024-లో" split is 4 and ending is 5, and "లో" is in
    // the list, so it is joined too.
    const bool apart = ending != split && !common::contains(CASE_ENDINGS, tail);
    push(out, end, CODE_WEIGHT, [&] {
        std::string bound = apart ? words + " " : numbers::bound_form(words);
        common::append_chars(bound, chars.substr(ending));
        return bound;
    });
    return true;
}

// A percentage with a Telugu ending glued to it ("50%కి", "7.5%తో"): the number, then
// "శాతం" with the ending joined on ("యాభై శాతానికి").
bool percent_ending(std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out) {
    const size_t sign = chars.find(U'%');
    // Something must follow the sign, so a bare "50%" is not taken here.
    if (sign == std::u32string_view::npos || sign == 0 || sign + 1 >= chars.size() || chars[sign + 1] < 0x0C05 ||
        chars[sign + 1] > 0x0C39 || !std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(sign + 1), chars.end(), telugu_char)) {
        return false;
    }
    const std::u32string_view number = chars.substr(0, sign);
    const size_t dot = number.find(U'.');
    const std::u32string_view whole = number.substr(0, dot);
    const std::u32string_view fraction = dot == std::u32string_view::npos ? std::u32string_view() : number.substr(dot + 1);
    // A point needs digits after it and the whole part may not have a leading zero: "7.%కి" and
    // "07%కి" are refused.
    if (!numbers::all_digits(whole) || (dot != std::u32string_view::npos && (fraction.empty() || !numbers::all_digits(fraction))) ||
        (whole.size() > 1 && numbers::is_zero(whole[0]))) {
        return false;
    }
    std::string digits;
    common::append_chars(digits, whole);
    std::string words;
    if (!numbers::cardinal_into(words, digits)) {
        return false;
    }
    // The decimals are read before push, because once a candidate has been added this reading can
    // no longer be refused.
    std::optional<std::string> decimals;
    if (dot != std::u32string_view::npos) {
        std::string f;
        common::append_chars(f, fraction);
        decimals = numbers::digitwise(f);
        if (!decimals) {
            return false;
        }
    }
    push(out, end, CODE_WEIGHT, [&] {
        std::string ending;
        common::append_chars(ending, chars.substr(sign + 1));
        // The attributive form is used only for a whole number; after a decimal the digits keep
        // their plain words.
        std::string spoken = decimals ? words + " దశాంశం " + *decimals : numbers::to_attributive(words);
        // These endings change the end of "శాతం" itself, so the whole word is replaced; other
        // endings are simply appended, as in "శాతంతో" for "50%తో".
        if (ending == "కి" || ending == "కు") {
            return spoken + " శాతానికి";
        }
        if (ending == "ని" || ending == "ను") {
            return spoken + " శాతాన్ని";
        }
        return spoken + " శాతం" + ending;
    });
    return true;
}

// A score with a Telugu ending glued to it ("3-1తో"): both numbers, the ending joined to the
// second ("మూడు-ఒకటితో"). One or two digits on each side of the dash.
bool score_ending(std::u32string_view head, std::u32string_view ending, size_t end, std::vector<lattice::Candidate> & out) {
    // Positions count characters, so an en dash takes one place like a hyphen. Since dash lies
    // inside head, the length after it cannot wrap. The words are joined by a plain hyphen
    // whichever dash was written.
    const size_t dash = head.find_first_of(U"-–");
    if (dash == std::u32string_view::npos || dash == 0 || dash > 2 || head.size() - dash - 1 == 0 || head.size() - dash - 1 > 2 ||
        !numbers::all_digits(head.substr(0, dash)) || !numbers::all_digits(head.substr(dash + 1))) {
        return false;
    }
    push(out, end, CODE_WEIGHT, [&] {
        std::string words = numbers::spell_cardinal(std::stoull(text::encode_utf8(head.substr(0, dash)))) + "-" +
                            numbers::spell_cardinal(std::stoull(text::encode_utf8(head.substr(dash + 1))));
        common::append_chars(words, ending);
        return words;
    });
    return true;
}

// A clock time, a date or a year range with a Telugu ending glued to it ("10:30కి",
// "2024-25లో"): the reading, then the ending as a word of its own, as when a blank stands
// between them; after a year said last the ending joins it ("ఇరవై ఐదులో").
bool clock_or_date_ending(std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out) {
    // Walks back over the Telugu letters at the end. telugu_char leaves out Telugu digits, so the
    // walk also stops at a number written in them.
    size_t split = chars.size();
    while (split > 0 && telugu_char(chars[split - 1])) {
        --split;
    }
    // A mark is required in the head, so "2024లో" falls through to number_ending.
    if (split == 0 || split == chars.size() || chars[split] < 0x0C05 || chars[split] > 0x0C39 ||
        !numbers::is_digit(chars[split - 1]) || chars.substr(0, split).find_first_of(U":-–.") == std::u32string_view::npos) {
        return false;
    }
    std::string head;
    common::append_chars(head, chars.substr(0, split));
    // "10.30కి": at a time, the full stop parts the hours from the minutes.
    const size_t dot = chars.substr(0, split).find(U'.');
    const std::u32string_view ending = chars.substr(split);
    // In "10.30కి" dot is 2 and split is 5, so two characters follow the full stop and it becomes
    // a colon. "10.5కి" and "10.30లో" keep theirs and go on to number_ending as decimals.
    if (dot != std::u32string_view::npos && dot + 3 == split && (ending == U"కి" || ending == U"కు")) {
        head[head.find('.')] = ':';
    }
    // Kept between calls for its storage, so it must be cleared before each use; it still holds
    // the moved-from candidates of the call before.
    thread_local std::vector<lattice::Candidate> times;
    times.clear();
    // A head with a full stop and no colon goes to neither grammar, leaves the list empty and is
    // then refused by score_ending unless it has the form of a score.
    if (head.find(':') != std::string::npos) {
        time::classify(head, end, times);
    } else if (head.find('.') == std::string::npos) {
        date::classify(head, end, times);
    }
    // A score has the same form as some dates, so it is tried only when the date grammar finds
    // nothing.
    if (times.empty() && head.find(':') == std::string::npos) {
        return score_ending(chars.substr(0, split), ending, end, out);
    }
    for (lattice::Candidate & t : times) {
        t.text = lazy::tag([&] {
            std::string written;
            common::append_chars(written, ending);
            const size_t close = t.text.rfind('"');
            // Finds the two quotes around the last value of the tag. Only if that value belongs to
            // a year field is the ending put inside the quotes, after the bound form of the year.
            const size_t open = close != std::string::npos && close > 0 ? t.text.rfind('"', close - 1) : std::string::npos;
            if (head.find(':') == std::string::npos && open != std::string::npos &&
                common::ends_with(std::string_view(t.text).substr(0, open), "year: ")) {
                const std::string year = numbers::bound_form(t.text.substr(open + 1, close - open - 1));
                return t.text.substr(0, open + 1) + year + written + t.text.substr(close);
            }
            // Otherwise the text closes its own token and opens another for the ending, so one
            // candidate carries two tokens.
            std::string tag = t.text + " } tokens { ";
            common::field(tag, "name", written);
            return tag;
        });
        // Only the text and the id change; the weight remains the one that the time or date
        // grammar gave.
        t.id = SERIAL_ID;
        out.push_back(std::move(t));
    }
    // Moving the candidates out does not change the size of the list, so this still tells whether
    // there were any.
    return !times.empty();
}

// A temperature with a Telugu ending glued to it ("45°Cకు"): the measure, the ending joined to
// its unit after a zero-width non-joiner ("నలభై ఐదు డిగ్రీల
// సెల్సియస్‌కు").
bool degree_ending(std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out) {
    size_t split = chars.size();
    while (split > 0 && telugu_char(chars[split - 1])) {
        --split;
    }
    // In "45°Cకు" split is 4, with C at 3 and the degree sign at 2. Requiring split to be at least
    // 3 leaves room for a number before them and keeps the look back in range.
    if (split < 3 || split == chars.size() || chars[split] < 0x0C05 || chars[split] > 0x0C39 ||
        (chars[split - 1] != 'C' && chars[split - 1] != 'F') || chars[split - 2] != U'°') {
        return false;
    }
    std::string head;
    common::append_chars(head, chars.substr(0, split));
    thread_local std::vector<lattice::Candidate> measures;
    measures.clear();
    measure::classify(head, end, measures);
    for (lattice::Candidate & m : measures) {
        m.text = lazy::tag([&] {
            constexpr std::string_view UNITS = "units: \"";
            // The ending goes just before the closing quote of the units value. A tag without such
            // a field keeps its text unchanged.
            const size_t at = m.text.find(UNITS);
            const size_t close = at == std::string::npos ? at : m.text.find('"', at + UNITS.size());
            std::string written = "\u200C";
            common::append_chars(written, chars.substr(split));
            return close == std::string::npos ? m.text : m.text.insert(close, written);
        });
        m.id = SERIAL_ID;
        out.push_back(std::move(m));
    }
    return !measures.empty();
}

void code(std::string_view text, std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out) {
    // Each segment with the separator after it (0 for the last); kept between calls so that
    // a span read at each of its ends allocates once.
    thread_local std::vector<std::pair<std::u32string_view, char32_t>> segments;
    segments.clear();
    const std::u32string_view all(chars);
    size_t from = 0;
    char32_t previous = 0;
    // "AB-12C" is cut into "AB" with '-', "12" with ' ' and "C" with 0. Clearing previous at a
    // dash or slash prevents a second cut right after it.
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == '-' || c == '/') {
            segments.emplace_back(all.substr(from, i - from), c);
            from = i + 1;
            previous = 0;
            continue;
        }
        // Only a change between letter and digit cuts. Latin beside Telugu, or a symbol beside a
        // digit, stays in one segment, which valid_segment then refuses.
        if (previous != 0 && ((is_letter(previous) && numbers::is_digit(c)) || (numbers::is_digit(previous) && is_letter(c)))) {
            segments.emplace_back(all.substr(from, i - from), ' ');
            from = i;
        }
        previous = c;
    }
    segments.emplace_back(all.substr(from), 0);
    bool after_letters = false;
    char32_t before = 0;
    // The test carries state from one segment to the next, so they must be visited from left to
    // right. In "S3-07" the S sets after_letters and the dash is in before when "07" is tested, so
    // it passes; in "12-03" no letters came first and "03" fails.
    const auto valid = [&after_letters, &before](const auto & s) {
        const bool ok = valid_segment(s.first, after_letters && (before == '-' || before == '/'));
        after_letters = after_letters || std::all_of(s.first.begin(), s.first.end(), common::is_ascii_letter);
        before = s.second;
        return ok;
    };
    // At least two segments are needed, so a lone word or number is no code.
    if (segments.size() < 2 || !std::all_of(segments.begin(), segments.end(), valid) || is_excluded(text, chars)) {
        return;
    }
    push(out, end, CODE_WEIGHT, [&] {
        std::string words;
        // A video's lines read as a number (1080p).
        if (segments.size() == 2 && segments[1].first == U"p" && numbers::all_digits(segments[0].first)) {
            std::string digits;
            common::append_chars(digits, segments[0].first);
            return cardinal_words(digits) + " " + *spell_latin_letters("p");
        }
        const bool long_code = common::long_capital_digit_code(text);
        for (const auto & [segment, separator] : segments) {
            append_segment_words(words, segment, separator, long_code);
        }
        return words;
    });
}

// `code` without its words, the cut carried on from `scan`: every character is read once
// over all the ends of a span, and only the open segment is checked again at each.
void code_checked(std::string_view text, std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out,
                  CodeScan & scan) {
    // Begins where the last call stopped. If read_span returned early at some ends, the loop
    // catches up here on the characters added since.
    for (; scan.at < chars.size() && scan.valid; ++scan.at) {
        const char32_t c = chars[scan.at];
        const bool     joiner = c == '-' || c == '/';
        const bool     kind_change = !joiner && scan.previous != 0 &&
                                 ((is_letter(scan.previous) && numbers::is_digit(c)) || (numbers::is_digit(scan.previous) && is_letter(c)));
        if (joiner || kind_change) {
            const std::u32string_view segment = chars.substr(scan.from, scan.at - scan.from);
            // A segment is settled only once something cuts it off; the open one may still grow,
            // as "A1" does to "A12", so it is tested below without being recorded in the scan.
            scan.valid = valid_segment(segment, scan.after_letters && scan.after_joiner);
            scan.after_letters =
                scan.after_letters || std::all_of(segment.begin(), segment.end(), common::is_ascii_letter);
            scan.after_joiner = joiner;
            ++scan.cut;
            scan.from = joiner ? scan.at + 1 : scan.at;
        }
        scan.previous = joiner ? 0 : c;
    }
    // A segment cut as no code's stays in every longer span.
    if (!scan.valid || scan.cut == 0 ||
        !valid_segment(chars.substr(scan.from), scan.after_letters && scan.after_joiner) || is_excluded(text, chars)) {
        return;
    }
    // The text is left empty because this path is taken only when lazy::BUILD is false.
    out.push_back({std::string(), end, CODE_WEIGHT, SERIAL_ID});
}

// `text` is `key` and digits, or digits and `key`, with at most one blank between.
bool key_and_digits(std::string_view text, std::string_view key) {
    const auto digits_beside = [](std::string_view rest, bool leading) {
        if (!rest.empty() && (leading ? rest.front() : rest.back()) == ' ') {
            leading ? rest.remove_prefix(1) : rest.remove_suffix(1);
        }
        return numbers::all_digits(rest);
    };
    return (text.size() > key.size() && common::starts_with(text, key) && digits_beside(text.substr(key.size()), true)) ||
           (text.size() > key.size() && common::ends_with(text, key) &&
            digits_beside(text.substr(0, text.size() - key.size()), false));
}

// Matches a number or a range directly before the unit, with at most one blank between, as in "5
// kg" or "5-10kg". What measure::screen_resolution accepts is let through, so that it can still be
// read as a code.
bool unit_after_digits(std::string_view text, std::string_view key) {
    if (text.size() <= key.size() || !common::ends_with(text, key) || measure::screen_resolution(text)) {
        return false;
    }
    std::string_view head = text.substr(0, text.size() - key.size());
    if (head.back() == ' ') {
        head.remove_suffix(1);
    }
    if (numbers::all_digits(head)) {
        return true;
    }
    // The dashes are strings because the en dash takes three bytes in UTF-8, and the second number
    // starts after all of them.
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = head.find(dash);
        if (at != std::string_view::npos && numbers::all_digits(head.substr(0, at)) && numbers::all_digits(head.substr(at + dash.size()))) {
            return true;
        }
    }
    return false;
}

// Keys by their first or last character, with a flag for each ASCII character no key has
// there, which most spans end with.
struct KeyIndex {
    std::unordered_map<char32_t, std::vector<std::string>> keys;
    std::array<bool, 0x80> ascii_absent;

    KeyIndex() { ascii_absent.fill(true); }
    void add(char32_t c, const std::string & key) {
        keys[c].push_back(key);
        if (c < 0x80) {
            ascii_absent[c] = false;
        }
    }
};

// A currency may stand before or after its number and is indexed at both ends; a unit is only
// looked for after it.
struct Exclusions {
    KeyIndex currency_by_first;
    KeyIndex currency_by_last;
    KeyIndex unit_by_last;
};

// The currency and unit keys by the character they begin or end with, so that a span is
// compared only with the keys that can match it.
const Exclusions & exclusions() {
    // The tables are read once, on the first call. Column 0 of each row is the key, so no row may
    // be empty.
    static const Exclusions INDEX = [] {
        Exclusions x;
        for (const std::vector<std::string> & row : common::tab_rows("te-currencies.tsv")) {
            x.currency_by_first.add(common::first_char(row[0]), row[0]);
            x.currency_by_last.add(common::last_char(row[0]), row[0]);
        }
        for (const char * file : {"te-units.tsv", "te-rate-units.tsv"}) {
            for (const std::vector<std::string> & row : common::tab_rows(file)) {
                x.unit_by_last.add(common::last_char(row[0]), row[0]);
            }
        }
        return x;
    }();
    return INDEX;
}

const std::vector<std::string> & keys_at(const KeyIndex & index, char32_t c) {
    static const std::vector<std::string> NONE;
    // The range test comes first because the flags cover only the 128 ASCII characters. The flag
    // then spares a hash lookup for most spans.
    if (c < 0x80 && index.ascii_absent[c]) {
        return NONE;
    }
    const auto it = index.keys.find(c);
    return it == index.keys.end() ? NONE : it->second;
}

}  // namespace

// One name for each letter, in the order A to Z.
const std::array<std::string_view, 26> LETTER_NAMES = {
    "ఎ",  "బి",   "సి",   "డి",    "ఇ",   "ఎఫ్", "జి", "హెచ్", "ఐ",  "జె", "కె",       "ఎల్",    "ఎం",
    "ఎన్", "ఓ",   "పి",   "క్యూ",  "ఆర్", "ఎస్", "టి", "యు",   "వి", "డబ్ల్యూ", "ఎక్స్", "వై", "జెడ్",
};

bool telugu_char(char32_t c) {
    if (c < 0x0C00 || c > 0x0C7F) {
        return false;
    }
    const auto in = [c](char32_t lo, char32_t hi) { return c >= lo && c <= hi; };
    // Telugu digits (U+0C66 to U+0C6F) are left out on purpose of the endings: numbers must not
    // count as letters when a span is cut or an ending is split off.
    return in(0x0C00, 0x0C0C) || in(0x0C0E, 0x0C10) || in(0x0C12, 0x0C28) || in(0x0C2A, 0x0C39) ||
           in(0x0C3C, 0x0C44) || in(0x0C46, 0x0C48) || in(0x0C4A, 0x0C4D) || in(0x0C55, 0x0C56) ||
           in(0x0C58, 0x0C5A) || c == 0x0C5D || in(0x0C60, 0x0C63);
}

std::optional<std::string> spell_latin_letters(std::string_view text) {
    return common::spelled_letters(text, LETTER_NAMES);
}

bool is_excluded(std::string_view text, std::u32string_view chars) {
    // An empty span also returns here, since all_of holds for no characters, so front() and back()
    // further down have a character to return.
    if (std::all_of(chars.begin(), chars.end(), [](char32_t c) { return common::is_ascii_letter(c) || c == '-' || c == '/'; })) {
        return true;
    }
    const size_t x = static_cast<size_t>(std::find_if(chars.begin(), chars.end(), [](char32_t c) { return c == 'x' || c == 'X'; }) -
                                         chars.begin());
    // Two numbers around an x, such as 1920x1080, are a size and not a code.
    if (x != chars.size() && x > 0 && x + 1 < chars.size() && numbers::all_digits(std::u32string_view(chars).substr(0, x)) &&
        numbers::all_digits(std::u32string_view(chars).substr(x + 1))) {
        return true;
    }
    if (chars.size() > 1 && chars.back() == U'వ' && numbers::all_digits(std::u32string_view(chars).substr(0, chars.size() - 1))) {
        return true;
    }
    for (const std::string_view era : ERA_SUFFIXES) {
        if (common::ends_with(text, era)) {
            std::string_view head = text.substr(0, text.size() - era.size());
            while (!head.empty() && (head.back() == ' ' || head.back() == '\t')) {
                head.remove_suffix(1);
            }
            if (numbers::all_digits(head)) {
                return true;
            }
        }
    }
    for (const std::string_view decade : {std::string_view("s"), std::string_view("ల"), std::string_view("లలో")}) {
        // A four-digit stem takes at most 16 bytes.
        if (common::ends_with(text, decade) && text.size() - decade.size() <= 16) {
            const std::u32string stem = text::decode_utf8(text.substr(0, text.size() - decade.size()));
            // The stem must look like the start of a decade from 1000 to 2990: "1990s" is
            // excluded, "1995s" is not.
            if (stem.size() == 4 && numbers::all_digits(stem) && (*numbers::digit_val(stem[0]) == 1 || *numbers::digit_val(stem[0]) == 2) &&
                numbers::is_zero(stem[3])) {
                return true;
            }
        }
    }
    const Exclusions & keys = exclusions();
    // The first character selects keys that may lead the number, the last those that may follow
    // it; key_and_digits then tests both arrangements for each key.
    for (const KeyIndex * index : {&keys.currency_by_first, &keys.currency_by_last}) {
        const char32_t c = index == &keys.currency_by_first ? chars.front() : chars.back();
        for (const std::string & key : keys_at(*index, c)) {
            if (key_and_digits(text, key)) {
                return true;
            }
        }
    }
    const size_t dots = static_cast<size_t>(std::count(text.begin(), text.end(), '.'));
    // The parts between full stops of a span with two or three.
    std::array<std::string_view, 4> pieces;
    size_t piece_count = 0;
    if (dots == 2 || dots == 3) {
        // Two full stops give three pieces and three give four, which is all the array holds. With
        // any other count piece_count stays 0 and the date and address tests below are skipped.
        for (size_t from = 0; piece_count <= dots; ++piece_count) {
            const size_t dot = std::min(text.find('.', from), text.size());
            pieces[piece_count] = text.substr(from, dot - from);
            from = dot + 1;
        }
    }
    const std::string_view * parts = pieces.data();
    const auto length = [](std::string_view part) {
        // Counts the bytes that begin a UTF-8 character, so a Telugu digit counts once and dates
        // in either script have the same lengths.
        return static_cast<size_t>(std::count_if(part.begin(), part.end(), [](char b) {
            return (static_cast<unsigned char>(b) & 0xC0) != 0x80;
        }));
    };
    // Only the year-last order matches: 12.05.2024 is excluded, 2024.05.12 is not.
    if (piece_count == 3 && length(parts[0]) <= 2 && length(parts[1]) <= 2 && length(parts[2]) == 4 &&
        numbers::all_digits(parts[0]) && numbers::all_digits(parts[1]) && numbers::all_digits(parts[2])) {
        return true;
    }
    if (piece_count == 4 && std::all_of(parts, parts + 4, [](std::string_view p) {
            return !p.empty() && p.size() <= 3 && common::all_ascii_digits(p);
        })) {
        return true;
    }
    const std::vector<std::string> & units = keys_at(keys.unit_by_last, chars.back());
    return std::any_of(units.begin(), units.end(), [&text](const std::string & key) { return unit_after_digits(text, key); });
}

namespace {

// An angle in degrees, minutes and seconds and a coordinate's direction: 12°34′56″, 13°04′N.
std::optional<std::string> coordinate(std::string_view text) {
    struct Mark {
        std::string_view one;
        std::string_view other;
    };
    static constexpr Mark MARKS[] = {{"డిగ్రీ", "డిగ్రీలు"}, {"నిమిషం", "నిమిషాలు"}, {"సెకను", "సెకన్లు"}};
    // The order is north, south, east, west, and d->side is used as an index into it.
    static constexpr std::string_view SIDES[] = {"ఉత్తరం", "దక్షిణం", "తూర్పు", "పడమర"};
    // In decimal degrees, 17.38°N: పదిహేడు దశాంశం మూడు ఎనిమిది డిగ్రీలు ఉత్తరం.
    if (const std::optional<common::DecimalDegrees> d = common::decimal_degrees(text)) {
        // If the fraction cannot be read digit by digit, the text is still offered to the angle
        // reading below.
        if (const std::optional<std::string> part = numbers::digitwise(d->fraction)) {
            return cardinal_words(d->whole) + " దశాంశం " + *part + " డిగ్రీలు " + std::string(SIDES[d->side]);
        }
    }
    return common::angle_words(text, {SIDES[0], SIDES[1], SIDES[2], SIDES[3]},
                               [](size_t mark, const std::string & value) {
                                   return numbers::to_attributive(cardinal_words(value)) + " " +
                                          std::string(value == "1" ? MARKS[mark].one : MARKS[mark].other);
                               });
}

// A number in scientific notation: 1.5e-3 is 1.5 times ten to the power minus three; the
// whole part is one to three ASCII digits without a leading zero, the exponent ASCII digits.
std::optional<std::string> e_notation(std::string_view text) {
    const std::optional<common::ENotation> parts = common::e_notation(text, 0x0C66);
    // Text that common::e_notation_code claims is left to the code reading, as are whole parts
    // over three digits.
    if (!parts || common::e_notation_code(text, *parts) || parts->whole.size() > 3 ||
        (parts->whole.size() > 1 && parts->whole[0] == '0') || !common::all_ascii_digits(parts->whole) ||
        !common::all_ascii_digits(parts->exponent)) {
        return std::nullopt;
    }
    // 1.5e-3 becomes "ఒకటి దశాంశం ఐదు గుణకారం పది టు ది పవర్ ఋణ మూడు".
    std::string words = cardinal_words(parts->whole);
    if (!parts->fraction.empty()) {
        words += " దశాంశం " + *numbers::digitwise(parts->fraction);
    }
    return words + " గుణకారం పది టు ది పవర్ " + (parts->minus ? "ఋణ " : "") + cardinal_words(parts->exponent);
}

void read_span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, CodeScan * scan) {
    if (text.empty()) {
        return;
    }
    if (const std::optional<std::string> caret = common::caret_power(text::decode_utf8(text))) {
        // The rewritten text has other character positions, so the scan of the span is not handed
        // on.
        read_span(*caret, end, out, nullptr);
        return;
    }
    // Every reading ends with a digit part, an exponent, a code segment or an angle's minutes
    // or seconds, none of which ends with another character.
    const char32_t last = common::last_char(text);
    // This looks at one character only and comes before the span is decoded, which spares most of
    // the work on spans that cannot match.
    if (!is_letter(last) && !numbers::is_digit(last) && last != U'′' && last != U'″' &&
        std::none_of(SYMBOL_WORDS.begin(), SYMBOL_WORDS.end(), [last](const auto & s) { return s.first == last; })) {
        return;
    }
    // Kept between calls so that a span read at each of its ends allocates once.
    thread_local std::u32string chars;
    common::decode_into(chars, text);
    // From here on the span has at least two characters and no blank, so the readings below need
    // not look for either.
    if (chars.size() < 2 || std::any_of(chars.begin(), chars.end(), [](char32_t c) {
            return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == 0xA0;
        })) {
        return;
    }
    // A time zone and its offset (UTC+5:30), a coordinate (13°04′N).
    if (const std::optional<std::string> zone = time::zone_offset(text)) {
        push(out, end, CODE_WEIGHT, [&] { return *zone; });
        return;
    }
    if (const std::optional<std::string> place = coordinate(text)) {
        push(out, end, CODE_WEIGHT, [&] { return *place; });
        return;
    }
    if (const std::optional<std::string> scientific = e_notation(text)) {
        push(out, end, CODE_WEIGHT, [&] { return *scientific; });
        return;
    }
    // The order matters, because the first reading to accept ends the chain. clock_or_date_ending
    // must come before number_ending, which would take "10.30కి" as a decimal.
    if (percent_ending(chars, end, out) || degree_ending(chars, end, out) || lettered_decimal(text, end, out) ||
        version(text, chars, end, out) || power(text, chars, end, out) || clock_or_date_ending(chars, end, out) ||
        number_ending(text, chars, end, out)) {
        return;
    }
    // The shortcut leaves out the words, so when lazy::BUILD is set the full reading is used even
    // if a scan was given.
    if (scan != nullptr && !lazy::BUILD) {
        code_checked(text, chars, end, out, *scan);
    } else {
        code(text, chars, end, out);
    }
}

}  // namespace

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    read_span(text, end, out, nullptr);
}

// Call it with one scan for spans that share a start and grow in length; a new start needs a fresh
// scan, since the old one remembers its position and any refused segment.
void classify_growing(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, CodeScan & scan) {
    read_span(text, end, out, &scan);
}

}  // namespace talvex_textnorm::lang::te::serial
