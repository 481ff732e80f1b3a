/*
 * Turns a span of text that holds a number into candidate readings in Odia: cardinals, ranges,
 * scores, ordinals, decimals, telephone numbers and fractions. The readers share no state; they
 * take the span, append to the same output list and append nothing when the shape does not fit, so
 * one span can collect several rival readings told apart by weight and id. digit_run and
 * signed_number append candidates without words, marked by an id, while the others build the full
 * words and hand them to push. digit_run also calls telephone, which relies on mobile_shaped to
 * accept a number that has neither a plus nor a closed area code.
 */
#include "../../text.h"
#include "../common.h"
#include "datetime.h"
#include "graph_utils.h"
#include "measure_money.h"
#include "mod.h"
#include "numbers.h"
#include "readings.h"

#include <algorithm>

namespace talvex_textnorm::lang::odia::readings {

namespace {

using common::ends_with;
using common::starts_with;

// These two ids mark a second candidate for a number whose last three digits are exactly 100. It
// has the same weight as the NUMBER_ID candidate beside it, so the id is what separates the two.
constexpr int32_t MINUS_ONE_HUNDRED_ID = 10999;
constexpr int32_t ONE_HUNDRED_ID = 11001;
// The three adjustments are added to CARDINAL_WEIGHT in cardinals(), so one span can carry
// readings at different weights: 3ଟି gets the joined counting word at -100000 and, as a number
// with a word glued on, a second reading at +500000.
constexpr int64_t DIGITWISE_ADJUSTMENT = -50000;
constexpr int64_t AFFIX_ADJUSTMENT = -100000;
constexpr int64_t GLUED_WORD_ADJUSTMENT = 500000;

// The spoken part is attached to the number's words as it stands, so a blank inside it decides the
// spacing: ଟି joins the number, " ଜଣ" stands apart.
struct Affix {
    std::string_view written;
    std::string_view spoken;
};

constexpr Affix COUNTING[] = {{"ଟି", "ଟି"}, {"ଟା", "ଟା"}, {"ଜଣ", " ଜଣ"}, {"ଖଣ୍ଡ", " ଖଣ୍ଡ"}};
// The blank that ends each spoken form separates it from the number. Hyphen and minus sign are
// different characters with the same reading, so code that treats a minus specially must test
// both.
constexpr Affix SIGNS[] = {{"-", "ଋଣ "}, {"−", "ଋଣ "}, {"~", "ପ୍ରାୟ "}, {"±", "ପ୍ଲସ୍ ମାଇନସ୍ "}};

// Indexed by the number itself, hence the empty slot for 0.
constexpr std::string_view ORDINAL_WORDS[] = {"",       "ପ୍ରଥମ", "ଦ୍ୱିତୀୟ", "ତୃତୀୟ", "ଚତୁର୍ଥ", "ପଞ୍ଚମ",
                                              "ଷଷ୍ଠ", "ସପ୍ତମ", "ଅଷ୍ଟମ",  "ନବମ",  "ଦଶମ"};

// Both bounds are inclusive and must stay within 1 to 10, because the matched value indexes
// ORDINAL_WORDS.
struct ExactOrdinal {
    std::string_view suffix;
    unsigned low;
    unsigned high;
    bool also_first;  // "ମ" follows 1 and 5 to 10
};

constexpr ExactOrdinal EXACT_ORDINALS[] = {
    {"ମ", 5, 10, true}, {"ୟ", 2, 3, false}, {"ର୍ଥ", 4, 4, false}, {"ଷ୍ଠ", 6, 6, false},
    {"st", 1, 1, false}, {"nd", 2, 2, false}, {"rd", 3, 3, false}, {"th", 4, 10, false},
};

// The Sanskrit ordinals from 11 to 22, written as digits and their last letter (21ଶ ଶତାବ୍ଦୀ).
constexpr std::string_view SHA_ORDINALS[] = {"ଏକାଦଶ", "ଦ୍ୱାଦଶ", "ତ୍ରୟୋଦଶ", "ଚତୁର୍ଦ୍ଦଶ", "ପଞ୍ଚଦଶ", "ଷୋଡ଼ଶ",
                                             "ସପ୍ତଦଶ", "ଅଷ୍ଟାଦଶ", "ଊନବିଂଶ",   "ବିଂଶ",     "ଏକବିଂଶ", "ଦ୍ୱାବିଂଶ"};
constexpr std::string_view SHA = "ଶ";

// Suffixes that may follow any number the cardinal reader takes. Whatever the suffix, the reading
// ends in ORDINAL_MARK, so 25th and 25ତମ come out alike.
constexpr std::string_view GENERIC_ORDINALS[] = {"ତମ", "th", "st", "nd", "rd"};
constexpr std::string_view ORDINAL_MARK = "ତମ";

std::optional<std::string> cardinal_of(std::string_view text) {
    return numbers::grouped_cardinal(text);
}

// One side of a range: a whole number or a decimal (2.5-3); two digits after the point may
// be a clock time's minutes (10.30-11.30) and read as no decimal.
std::optional<std::string> range_side(std::string_view text) {
    // Without a point the side must be a whole number. With one, the count of digits after it
    // decides: 2.5 has one and is a decimal, 10.30 has two and gives nothing, which also drops the
    // range around it.
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return cardinal_of(text);
    }
    const auto fraction = graph_utils::digit_values(text.substr(point + 1));
    return fraction && fraction->size() != 2 ? numbers::decimal(text) : std::nullopt;
}

// A number with an Odia word glued on after it, as a class's section (7ବି): the number and, after a
// blank, the word. Nothing unless an Odia letter opens the word and only Odia signs follow, nor for
// the mark of an ordinal, which an ordinal reads or leaves (5ଶ).
std::optional<std::string> number_and_glued_word(std::string_view text) {
    // These marks open with Odia letters and would pass the letter test below, so 5ଶ would come
    // out as a number and a stray word. The mark blocks the reading only when digits alone stand
    // before it.
    for (const std::string_view mark : {"ଶ", "ମ", "ୟ", "ର୍ଥ", "ଷ୍ଠ", "ତମ"}) {
        if (ends_with(text, mark) && text.size() > mark.size() &&
            graph_utils::digit_values(text.substr(0, text.size() - mark.size()))) {
            return std::nullopt;
        }
    }
    // Decoded first, because the split and the range tests work on whole characters, not on UTF-8
    // bytes.
    const std::u32string chars = text::decode_utf8(text);
    size_t split = 0;
    while (split < chars.size() && graph_utils::digit(chars[split])) {
        ++split;
    }
    // A hyphen may join them: 4-ଷ୍ଟାର.
    const size_t word = split < chars.size() && chars[split] == '-' ? split + 1 : split;
    // The first character must be a letter; a vowel sign or a digit cannot open the word. The
    // characters after it may be anything in the Odia block except the digits U+0B66 to U+0B6F.
    const auto odia_letter = [](char32_t c) { return (c >= 0x0B05 && c <= 0x0B39) || (c >= 0x0B5C && c <= 0x0B61); };
    const auto odia_sign = [](char32_t c) { return c >= 0x0B01 && c <= 0x0B7F && (c < 0x0B66 || c > 0x0B6F); };
    // The test for the end comes before chars[word] is read, so "4-" is refused without reading
    // past the last character.
    if (split == 0 || word == chars.size() || !odia_letter(chars[word]) ||
        !std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(word), chars.end(), odia_sign)) {
        return std::nullopt;
    }
    // A joining hyphen is in neither part and gives way to the blank: 4-ଷ୍ଟାର becomes the cardinal
    // of 4, a blank and ଷ୍ଟାର.
    const std::optional<std::string> number = cardinal_of(text::encode_utf8(chars.substr(0, split)));
    return number ? std::optional<std::string>(*number + " " + text::encode_utf8(chars.substr(word))) : std::nullopt;
}

// The exact ordinal word of a digit and its suffix.
std::optional<std::string> exact_ordinal(std::string_view text) {
    if (ends_with(text, SHA)) {
        const auto d = graph_utils::digit_values(text.substr(0, text.size() - SHA.size()));
        // Anything but two digits sets v to 0, which the range test then refuses. For 21ଶ, v is 21
        // and the word is SHA_ORDINALS[10], ଏକବିଂଶ.
        const unsigned v = d && d->size() == 2 ? (*d)[0] * 10 + (*d)[1] : 0;
        return v >= 11 && v <= 22 ? std::optional<std::string>(SHA_ORDINALS[v - 11]) : std::nullopt;
    }
    for (const ExactOrdinal & o : EXACT_ORDINALS) {
        if (!ends_with(text, o.suffix)) {
            continue;
        }
        const auto d = graph_utils::digit_values(text.substr(0, text.size() - o.suffix.size()));
        if (!d || d->empty() || d->size() > 2) {
            continue;
        }
        const unsigned v = d->size() == 1 ? (*d)[0] : (*d)[0] * 10 + (*d)[1];
        // Of the two-digit values only 10 qualifies, so 08th gets no exact word although its value
        // is 8. This also keeps v within ORDINAL_WORDS.
        const bool shape = d->size() == 1 || v == 10;
        // For 1ମ the range 5 to 10 fails and also_first admits it as ପ୍ରଥମ; for 2ମ both tests fail
        // and the search goes on.
        if (shape && ((v >= o.low && v <= o.high) || (o.also_first && v == 1))) {
            return std::string(ORDINAL_WORDS[v]);
        }
    }
    return std::nullopt;
}

// A mobile number without its zero: ten digits from 6 to 9 on, in one run or in two groups
// of five ("98765 43210", "98765-43210"). A round amount ("7000000000") is none, nor are two
// groups that end in hundreds ("65000-75000", a range).
bool mobile(std::string_view text) {
    std::vector<unsigned> digits;
    bool grouped = false;
    for (const char32_t c : text::decode_utf8(text)) {
        if (const std::optional<unsigned> d = graph_utils::digit(c)) {
            // One separator is accepted, and only after exactly five digits, so 987-6543210 fails
            // here.
            digits.push_back(*d);
        } else if ((c == ' ' || c == '-') && digits.size() == 5 && !grouped) {
            grouped = true;
        } else {
            return false;
        }
    }
    const auto zeros = [&digits](size_t from, size_t to) {
        return std::all_of(digits.begin() + from, digits.begin() + to, [](unsigned d) { return d == 0; });
    };
    // The length test must come first, since the zero tests index up to the tenth digit. In
    // 65000-75000 the fourth and fifth digits are both zero, so it is left to be read as a range;
    // 7000000000 fails because its last five digits are zero.
    return digits.size() == 10 && digits[0] >= 6 && !zeros(5, 10) && (!grouped || !(zeros(3, 5) || zeros(8, 10)));
}

// A national number with its trunk zero, in groups: "0674-2345678", "0674 2345678"; ten or
// eleven digits, every group of two at least.
bool landline(std::string_view text) {
    size_t digits = 0;
    size_t group = 0;
    size_t groups = 1;
    bool first = true;
    for (const char32_t c : text::decode_utf8(text)) {
        if (const std::optional<unsigned> d = graph_utils::digit(c)) {
            if (first && *d != 0) {
                return false;
            }
            first = false;
            ++digits;
            // Counts the digits since the last separator. A separator after fewer than two digits
            // ends the match, and the final test covers the last group, which no separator closes.
            ++group;
        } else if ((c == ' ' || c == '-') && group >= 2) {
            group = 0;
            ++groups;
        } else {
            return false;
        }
    }
    // "0674-2345678" has groups of 4 and 7, eleven digits in all, and passes. An unbroken run has
    // one group and fails.
    return groups >= 2 && groups <= 3 && group >= 2 && digits >= 10 && digits <= 11;
}

// Whether two small numbers at a dash are a score: the second smaller or the same ("2-1",
// "3-0", "2-2"), which no range has.
bool score(std::string_view left, std::string_view right) {
    // Sides of more than two digits are no score, so 100-50 stays a range although its second
    // number is smaller.
    const auto a = graph_utils::digit_values(left);
    const auto b = graph_utils::digit_values(right);
    if (!a || !b || a->empty() || b->empty() || a->size() > 2 || b->size() > 2) {
        return false;
    }
    const auto value = [](const std::vector<unsigned> & d) { return d.size() == 1 ? d[0] : d[0] * 10 + d[1]; };
    return value(*b) <= value(*a);
}

}  // namespace

// The shapes that telephone() accepts without a plus or a closed area code.
bool mobile_shaped(std::string_view text) {
    return mobile(text) || landline(text) || common::is_toll_free(text);
}

// Apart from a telephone reading, the candidates carry no words, just the end, a weight and an id.
void digit_run(const Span & s, Out & out) {
    // Ten digits are merely a reason to try: telephone() still checks the shape and adds nothing
    // for 1234567890, which does not start with 6 to 9.
    if (s.digits == 10 || common::is_toll_free(s.text)) {
        telephone(s, out);
    }
    // A run read digit by digit gets no cardinal candidate: 007 takes this branch, while a single
    // 0 goes on to the cardinal.
    if ((s.zero_first && s.digits >= 2) || (s.postal && s.digits == 6) || (s.train && s.digits == 5) ||
        (s.bar_code && s.digits >= 8 && s.digits <= 14) || (s.account && s.digits >= 9) || (s.roll && s.digits >= 4)) {
        out.push_back({{}, s.end, DIGITWISE_WEIGHT, NUMBER_ID});
    } else if (s.digits <= graph_utils::MAX_DIGITS) {
        // True for 100, 2100 and 45100, but not for 1200. The variant goes in ahead of the plain
        // number.
        if (s.value % 1000 == 100) {
            out.push_back({{}, s.end, CARDINAL_WEIGHT, ONE_HUNDRED_ID});
        }
        out.push_back({{}, s.end, CARDINAL_WEIGHT, NUMBER_ID});
    }
    // Added whatever came before, so a run too long for a cardinal still has a candidate.
    out.push_back({{}, s.end, RAW_WEIGHT, RAW_ID});
}

// Takes a sign followed by nothing but digits. True means the candidates were added; on false the
// output is untouched and the caller can try other readings.
bool signed_number(const Span & s, Out & out) {
    std::string_view rest = s.text;
    // Zero doubles as "no sign found", which makes the digit lookup below be skipped.
    int32_t other = 0;
    for (const Affix & sign : SIGNS) {
        if (starts_with(rest, sign.written)) {
            rest.remove_prefix(sign.written.size());
            other = sign.written == "-" || sign.written == "−" ? MINUS_ONE_HUNDRED_ID : ONE_HUNDRED_ID;
            break;
        }
    }
    const auto d = other != 0 ? graph_utils::digit_values(rest) : std::nullopt;
    // A leading zero is refused (-05), but a lone zero is kept (-0). The length limit is checked
    // before the value is summed up.
    if (!d || d->empty() || d->size() > graph_utils::MAX_DIGITS || ((*d)[0] == 0 && d->size() > 1)) {
        return false;
    }
    uint64_t value = 0;
    for (const unsigned v : *d) {
        value = value * 10 + v;
    }
    if (value % 1000 == 100) {
        out.push_back({{}, s.end, SIGNED_WEIGHT, other});
    }
    out.push_back({{}, s.end, SIGNED_WEIGHT, NUMBER_ID});
    out.push_back({{}, s.end, RAW_WEIGHT, RAW_ID});
    return true;
}

// The patterns are tried independently, not as alternatives, so each one that fits adds a reading.
// They gather in a list with their adjustments and are pushed together at the end.
void cardinals(const Span & s, Out & out) {
    const std::string_view text = s.text;
    std::vector<std::pair<std::string, int64_t>> list;
    // A failed lookup is dropped here, so callers can pass an optional result without testing it.
    const auto add = [&](std::string_view before, const std::optional<std::string> & words, std::string_view after,
                         int64_t adjustment) {
        if (words) {
            list.emplace_back(std::string(before) + *words + std::string(after), adjustment);
        }
    };
    if (s.zero_first && text.size() > 1) {
        add("", numbers::digits(text), "", DIGITWISE_ADJUSTMENT);
    }
    add("", cardinal_of(text), "", 0);
    for (const Affix & c : COUNTING) {
        if (ends_with(text, c.written)) {
            add("", cardinal_of(text.substr(0, text.size() - c.written.size())), c.spoken, AFFIX_ADJUSTMENT);
        }
        // A case ending goes on after the counting word: 7ଟାରେ is ସାତଟାରେ.
        for (const std::string_view ending : CASE_ENDINGS) {
            // Lengths are in bytes, three for each Odia character. In 7ଟାରେ both parts take 6
            // bytes, the tail is 12 of 13, and "7" is left. Requiring more than the tail leaves
            // something for the number and keeps the subtraction from wrapping around.
            const size_t tail = c.written.size() + ending.size();
            if (text.size() > tail && ends_with(text, ending) &&
                text.substr(text.size() - tail, c.written.size()) == c.written) {
                add("", cardinal_of(text.substr(0, text.size() - tail)), std::string(c.spoken) + std::string(ending),
                    AFFIX_ADJUSTMENT);
            }
        }
    }
    for (const std::string_view ending : CASE_ENDINGS) {
        if (!ends_with(text, ending)) {
            continue;
        }
        // Four digits from 1100 to 1999 before an ending are a year: 1936ରେ is ଉନିଶ ଶହ ଛତିଶରେ.
        // A hyphen may stand before the ending: 2024-ରେ.
        std::string_view number = text.substr(0, text.size() - ending.size());
        if (number.size() > 1 && number.back() == '-') {
            number.remove_suffix(1);
        }
        std::optional<std::pair<std::string, int64_t>> year = datetime::year(number);
        // A year whose second value is zero is not used here; the plain cardinal takes its place,
        // as it does when the number is no year at all.
        add("", year && year->second != 0 ? std::optional<std::string>(std::move(year->first)) : cardinal_of(number),
            ending, AFFIX_ADJUSTMENT);
    }
    for (const Affix & sign : SIGNS) {
        if (!starts_with(text, sign.written)) {
            continue;
        }
        const std::string_view rest = text.substr(sign.written.size());
        add(sign.spoken, cardinal_of(rest), "", AFFIX_ADJUSTMENT);
        // Approximation signs also combine with a counting word: ~50ଜଣ gives "ପ୍ରାୟ ", the
        // cardinal of 50 and " ଜଣ". A minus gets no such reading.
        if (sign.written == "~" || sign.written == "±") {
            for (const Affix & c : COUNTING) {
                if (ends_with(rest, c.written)) {
                    add(sign.spoken, cardinal_of(rest.substr(0, rest.size() - c.written.size())), c.spoken,
                        AFFIX_ADJUSTMENT);
                }
            }
        }
    }
    // The left side of a range is a number (digits, commas, a point and blanks): no dash
    // after another character can begin one.
    const size_t number_end = numbers::number_chars_end(text);
    // Starting at 1 leaves a dash in first place to the signs above.
    for (size_t at = 1; at < text.size() && at <= number_end; ++at) {
        if (!measure_money::dash_byte(text[at])) {
            continue;
        }
        for (const std::string_view dash : {"-", "–", "—"}) {
            if (text.compare(at, dash.size(), dash) != 0) {
                continue;
            }
            std::string_view first = text.substr(0, at);
            std::string_view second = text.substr(at + dash.size());
            // A dash between blanks joins the same range: 10 – 20.
            if (ends_with(first, " ") && starts_with(second, " ")) {
                first = numbers::minus_trailing_space(first);
                second = numbers::minus_leading_space(second);
            }
            const std::optional<std::string> left = range_side(first);
            // A case ending or a counting word goes on after the second number: ଭାରତ 3-1ରେ
            // ଜିତିଲା, 2-3ଟି ଅଣ୍ଡା.
            std::string_view ending;
            // Once an ending is found the others are skipped, so at most one is cut off. It must
            // go before the right side is read and compared, since both steps need the bare
            // number.
            for (const std::string_view e : CASE_ENDINGS) {
                if (ending.empty() && second.size() > e.size() && ends_with(second, e)) {
                    ending = e;
                    second.remove_suffix(e.size());
                }
            }
            for (const Affix & c : COUNTING) {
                if (ending.empty() && second.size() > c.written.size() && ends_with(second, c.written)) {
                    // The spoken form is kept, not the written one, so 2-3ଜଣ gets its blank before
                    // ଜଣ.
                    ending = c.spoken;
                    second.remove_suffix(c.written.size());
                }
            }
            const std::optional<std::string> right = left ? range_side(second) : std::nullopt;
            if (right) {
                // 3-1 is a score and keeps a hyphen between the words; 10-20 is a range and gets
                // ରୁ. In 3-1ରେ the ending is already off, so 1 is compared with 3.
                const bool scored = score(first, second);
                list.emplace_back(*left + (scored ? "-" : " ରୁ ") + *right + std::string(ending), 0);
            }
        }
    }
    // Three numbers or more joined by dashes, a dose's 1-0-1, are read one by one.
    const std::vector<std::string_view> pieces = common::split(text, '-');
    // One piece that fails empties the words and drops the whole reading. Pieces are limited to
    // three characters, counted after decoding, so 12-05-2024 is refused for its last piece.
    if (pieces.size() >= 3) {
        std::string words;
        for (const std::string_view piece : pieces) {
            const std::optional<std::string> number =
                text::decode_utf8(piece).size() <= 3 ? cardinal_of(piece) : std::nullopt;
            if (!number) {
                words.clear();
                break;
            }
            words += (words.empty() ? "" : "-") + *number;
        }
        add("", words.empty() ? std::nullopt : std::optional<std::string>(words), "", 0);
    }
    add("", number_and_glued_word(text), "", GLUED_WORD_ADJUSTMENT);
    // push may append two candidates for one entry, when its words hold the lone hundred.
    for (auto & [words, adjustment] : list) {
        push(out, s.end, CARDINAL_WEIGHT + adjustment, NUMBER_ID, std::move(words));
    }
}

void ordinals(const Span & s, Out & out) {
    const std::string_view text = s.text;
    // A quick test of the suffix before any parsing. ତମ needs no entry of its own because it ends
    // in ମ.
    const bool shaped = ((ends_with(text, "ମ") || ends_with(text, "ୟ")) && text.size() > 2) ||
                        ((ends_with(text, "ର୍ଥ") || ends_with(text, "ଷ୍ଠ")) && text.size() > 8) ||
                        ends_with(text, "th") || ends_with(text, "st") || ends_with(text, "nd") || ends_with(text, "rd") ||
                        ends_with(text, SHA);
    if (!shaped) {
        return;
    }
    std::vector<std::string> list;
    // The exact word goes first in the list. Without one, the number before the suffix is read as
    // a cardinal with ତମ.
    if (std::optional<std::string> exact = exact_ordinal(text)) {
        list.push_back(std::move(*exact));
    } else {
        std::string_view number;
        if (text.size() > 5 && ends_with(text, ORDINAL_MARK)) {
            number = text.substr(0, text.size() - ORDINAL_MARK.size());
        } else if (ends_with(text, "th") || ends_with(text, "st") || ends_with(text, "nd") || ends_with(text, "rd")) {
            number = text.substr(0, text.size() - 2);
        }
        if (const std::optional<std::string> words = graph_utils::cardinal(number)) {
            list.push_back(*words + std::string(ORDINAL_MARK));
        }
    }
    // Runs after an exact match too, so 4th yields ଚତୁର୍ଥ and then the cardinal of 4 with ତମ. When
    // the branch above already built that reading, as for 25th, the search in the list keeps it
    // from being added twice.
    for (const std::string_view suffix : GENERIC_ORDINALS) {
        if (!ends_with(text, suffix)) {
            continue;
        }
        if (const std::optional<std::string> words = graph_utils::cardinal(text.substr(0, text.size() - suffix.size()))) {
            std::string reading = *words + std::string(ORDINAL_MARK);
            if (std::find(list.begin(), list.end(), reading) == list.end()) {
                list.push_back(std::move(reading));
            }
        }
    }
    for (std::string & reading : list) {
        push(out, s.end, READING_WEIGHT, ORDINAL_ID, std::move(reading));
    }
}

// A whole number with B glued to it is a house or a class (221B, 5B), not billions: only
// 1.5B with a point is.
void decimals(const Span & s, Out & out) {
    const std::string_view text = s.text;
    const char last = text.empty() ? 0 : text.back();
    // A scale word or letter admits a number without a separator, such as 5K. B is not among the
    // letters, so 1.5B gets in through its separator.
    const bool scaled =
        (text.size() > 11 && (ends_with(text, "କୋଟି") || ends_with(text, "ଲକ୍ଷ") || ends_with(text, "ହଜାର"))) ||
        (text.size() > 20 && (ends_with(text, "ମିଲିଅନ୍") || ends_with(text, "ବିଲିଅନ୍"))) ||
        (text.size() >= 18 && (ends_with(text, "ମିଲିୟନ") || ends_with(text, "ବିଲିୟନ"))) ||
        (text.size() >= 20 && (ends_with(text, "ଟ୍ରିଲିୟନ") || ends_with(text, "ଟ୍ରିଲିଅନ୍"))) || last == 'K' || last == 'M' ||
        last == 'k';
    if (!s.separator && !scaled) {
        return;
    }
    if (std::optional<std::string> words = numbers::decimal(text)) {
        push(out, s.end, READING_WEIGHT, DECIMAL_ID, std::move(*words));
    }
    // A case ending glued to a decimal joins its last word: 2.5ରେ is ଦୁଇ ଦଶମିକ ପାଞ୍ଚରେ.
    for (const std::string_view ending : CASE_ENDINGS) {
        // The separator is required here because a whole number with a case ending is read by
        // cardinals().
        if (s.separator && text.size() > ending.size() && ends_with(text, ending)) {
            if (std::optional<std::string> words = numbers::decimal(text.substr(0, text.size() - ending.size()))) {
                push(out, s.end, READING_WEIGHT, DECIMAL_ID, *words + std::string(ending));
            }
        }
    }
}

// Reads the number digit by digit, after checking that the whole text is shaped like a telephone
// number.
void telephone(const Span & s, Out & out) {
    const std::string_view text = s.text;
    const bool plus = starts_with(text, "+");
    std::vector<unsigned> area;  // the digits inside the parentheses
    std::vector<unsigned> digits;
    bool closed = false;
    for (const char32_t c : text::decode_utf8(text.substr(plus ? 1 : 0))) {
        if (const std::optional<unsigned> d = graph_utils::digit(c)) {
            digits.push_back(*d);
        } else if (c == ')' && !plus && !closed) {
            closed = true;
            area.swap(digits);
        } else if (c != ' ' && c != '(' && c != ')' && c != '-' && c != '.') {
            return;
        }
    }
    // Digits of the area code are not counted here. Without a plus, the text must be mobile-shaped
    // or have an area code of two to five digits, so a bare run of eight digits gives nothing.
    const bool number_ok = digits.size() >= 7 && digits.size() <= 16;
    if (!number_ok || (!plus && !mobile_shaped(text) && (!closed || area.size() < 2 || area.size() > 5))) {
        return;
    }
    std::string words = plus ? "ପ୍ଲସ୍" : "";
    // The area code is read before the rest; it is empty, and adds nothing, when no parenthesis
    // closed one.
    for (const std::vector<unsigned> * run : {&area, &digits}) {
        for (const unsigned d : *run) {
            if (!words.empty()) {
                words.push_back(' ');
            }
            words += graph_utils::NUMBER_WORDS[d];
        }
    }
    push(out, s.end, READING_WEIGHT, TELEPHONE_ID, std::move(words));
}

// All forms get the same weight and id, so their order in the list is the order fraction_forms
// gives them.
void fractions(const Span & s, Out & out) {
    for (std::string & reading : numbers::fraction_forms(s.text)) {
        push(out, s.end, READING_WEIGHT, FRACTION_ID, std::move(reading));
    }
}

}  // namespace talvex_textnorm::lang::odia::readings
