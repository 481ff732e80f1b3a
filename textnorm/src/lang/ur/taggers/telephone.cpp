/*
 * Finds the number readings of one text and pushes them to a sink: mobiles, numbers with an
 * extension, landlines, card, barcode, postal and train numbers, and other numbers after "+". run
 * counts the digits, cuts the text into context prefix, number body and context suffix by the word
 * tables, and tests the body of each cut. Several pushes may agree in end, weight and id; a sink
 * in find mode keeps the words of the first, so the order of splits and loops is part of the
 * result.
 */
#include "telephone.h"

#include "../../../embedded.h"
#include "../../common.h"
#include "cardinal.h"
#include "word_ends.h"


namespace talvex_textnorm::lang::ur::taggers::telephone {

namespace {

constexpr int32_t ID = 8;

// The prefix keeps its closing blank, while the blank between body and suffix belongs to neither,
// because spoken_digits already ends with one. Prefix, digits and suffix can so be joined as they
// are.
struct Split {
    std::string_view prefix;
    std::string_view body;
    std::string_view suffix;
};

// Empty lines are left out: first_char is taken of each line kept, and the train check in run
// relies on the empty word not being in word_set.
ContextData context_data(const char * name) {
    ContextData data;
    common::for_each_line(talvex_textnorm_data(name), [&](std::string_view line) {
        if (!line.empty()) {
            data.by_first[common::first_char(line)].push_back(line);
            data.word_set.insert(line);
        }
    });
    return data;
}

bool is_space_byte(std::string_view text, size_t i) {
    const char c = text[i];
    return c == '\t' || c == '\n' || c == '\r' || c == ' ' ||
           (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0');
}

// Call it only where is_space_byte is true. There a \xC2 byte is the start of the two-byte
// no-break space; elsewhere it may begin another character.
size_t space_length(std::string_view text, size_t i) {
    return text[i] == '\xC2' ? 2 : 1;
}

size_t skip_spaces(std::string_view text, size_t i) {
    while (i < text.size() && is_space_byte(text, i)) {
        i += space_length(text, i);
    }
    return i;
}

// An empty word does not count, so two blanks in a row stop a context from growing. A word with an
// ASCII digit does not count either, which keeps the plain words of a context from swallowing part
// of the number.
bool plain_word(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if (common::is_ascii_digit(word[i]) || is_space_byte(word, i)) {
            return false;
        }
    }
    return true;
}

bool is_separator(char c) {
    return c == ' ' || c == '-' || c == '.';
}

// Anything but ASCII digits is dropped, so separators are not spoken. Each digit word is followed
// by a blank, and callers put a suffix straight after it.
std::string spoken_digits(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (common::is_ascii_digit(c)) {
            out += cardinal::digit_word(c - '0');
            out += ' ';
        }
    }
    return out;
}

// The suffix splits of `rest` after `prefix`: a tail of up to five plain words and the
// context word that ends the text.
void suffix_splits(std::string_view prefix, std::string_view rest, std::vector<Split> & out) {
    // Each blank is tried as the end of the number. For "1234 a b W" with the context word W the
    // bodies are "1234", "1234 a" and "1234 a b", and the tails "a b W", "b W" and "W". The caller
    // has already checked the last word, so only the words before it are tested here.
    for (size_t s = rest.find(' '); s != std::string_view::npos; s = rest.find(' ', s + 1)) {
        const std::string_view tail = rest.substr(s + 1);
        const size_t last = tail.rfind(' ');
        bool ok = true;
        size_t pieces = 0;
        if (last != std::string_view::npos) {
            std::string_view before = tail.substr(0, last);
            while (ok) {
                const size_t space = before.find(' ');
                ok = plain_word(before.substr(0, space));
                ++pieces;
                if (space == std::string_view::npos) {
                    break;
                }
                before.remove_prefix(space + 1);
            }
        }
        if (ok && pieces <= 5) {
            out.push_back({prefix, rest.substr(0, s), tail});
        }
    }
}

// Every context split of `text` under `data`, in the order they are tried.
std::vector<Split> contexts(std::string_view text, const ContextData & data) {
    // The whole text without context is the first split, so its reading is pushed before those
    // with a prefix or suffix.
    std::vector<Split> out = {{{}, text, {}}};
    const size_t last_space = text.rfind(' ');
    // Context words are split off at a space: a text without one is its own body only.
    if (last_space == std::string_view::npos) {
        return out;
    }
    const std::string_view last_piece = text.substr(last_space + 1);
    // The last piece holds no blank, so a table entry of several words can match only at the start
    // of the text.
    const bool ends_with_word = data.word_set.count(last_piece) > 0;
    const auto with_suffixes = [&](std::string_view prefix, std::string_view rest) {
        out.push_back({prefix, rest, {}});
        if (ends_with_word) {
            suffix_splits(prefix, rest, out);
        }
    };
    if (ends_with_word) {
        suffix_splits({}, text, out);
    }
    if (text.empty()) {
        return out;
    }
    const auto starters = data.by_first.find(common::first_char(text));
    if (starters == data.by_first.end()) {
        return out;
    }
    // For "W a 0300" with the starter W the first prefix is "W ". The plain word a is then taken
    // in, giving "W a ", and the loop stops at 0300, which no blank follows. Each prefix is tried
    // with the rest as body, and then with the suffixes cut off as well.
    for (std::string_view starter : starters->second) {
        if (text.size() <= starter.size() || !common::starts_with(text, starter) || text[starter.size()] != ' ') {
            continue;
        }
        size_t prefix_length = starter.size() + 1;
        with_suffixes(text.substr(0, prefix_length), text.substr(prefix_length));
        for (int extension = 0; extension < 5; ++extension) {
            const std::string_view rest = text.substr(prefix_length);
            const size_t space = rest.find(' ');
            if (space == std::string_view::npos || !plain_word(rest.substr(0, space))) {
                break;
            }
            prefix_length += space + 1;
            with_suffixes(text.substr(0, prefix_length), text.substr(prefix_length));
        }
    }
    return out;
}

// The mobile code and subscriber of "3", two digits, an optional separator and at least
// seven digits to the end.
bool mobile(std::string_view national, std::string_view & code, std::string_view & subscriber) {
    // Ten characters are the least, three of code and seven of subscriber, so national[3] exists.
    // 300-1234567 gives 300 and 1234567. A longer subscriber is accepted, a second separator is
    // not.
    if (national.size() < 10 || national[0] != '3' || !common::is_ascii_digit(national[1]) ||
        !common::is_ascii_digit(national[2])) {
        return false;
    }
    size_t at = 3;
    if (is_separator(national[at])) {
        ++at;
    }
    const std::string_view rest = national.substr(at);
    if (rest.size() < 7 || !common::only_ascii_digits(rest)) {
        return false;
    }
    code = national.substr(0, 3);
    subscriber = rest;
    return true;
}

// The country code of `length` digits after "+" and the national part after it.
bool country_code(std::string_view body, size_t length, std::string_view & code, std::string_view & national) {
    // The character after the code is not tested, so the code's length stays open and callers try
    // one to three digits. Only blanks are skipped after it; a dash stays at the head of national,
    // where mobile refuses it.
    if (body.size() < 1 + length || body[0] != '+' || !common::only_ascii_digits(body.substr(1, length))) {
        return false;
    }
    code = body.substr(1, length);
    national = body.substr(skip_spaces(body, 1 + length));
    return true;
}

// Lives for one classify call. end_ is the position reported with each candidate and plays no part
// in parsing text_.
class Reader {
public:
    Reader(std::string_view text, size_t end, Sink & sink) : text_(text), end_(end), sink_(sink) {}

    // with_zero speaks the trunk zero that the caller has cut off. The words are put together
    // inside the callback, so a collecting sink builds no strings.
    void emit(int64_t weight, std::string_view prefix, std::string_view first, std::string_view second,
              std::string_view suffix, bool with_zero) {
        push(weight, [&] {
            std::string number = std::string(prefix) + (with_zero ? "صفر " : "") + spoken_digits(first) +
                                 spoken_digits(second) + std::string(suffix);
            std::string out;
            common::field(out, "number_part", number);
            return out;
        });
    }

    template <class Build>
    void push(int64_t weight, Build && build) {
        sink_.push(end_, weight, ID, build);
    }

    // A trunk zero is cut off for matching and spoken again as صفر, but only without a country
    // code; after one, a national part starting with 0 fails in mobile. The outer suffix is spoken
    // after the number and the inner one after the extension.
    void mobile_with_extension(std::string_view outer_prefix, std::string_view outer_suffix,
                               std::string_view extension, std::string_view inner_suffix,
                               std::optional<std::string_view> code, std::string_view national) {
        const bool zero = !code && !national.empty() && national[0] == '0';
        if (zero) {
            national.remove_prefix(1);
        }
        std::string_view mobile_code;
        std::string_view subscriber;
        if (!mobile(national, mobile_code, subscriber)) {
            return;
        }
        push(1800000, [&] {
            std::string out;
            if (code) {
                common::field(out, "country_code", std::string(outer_prefix) + "پلس " + spoken_digits(*code));
                out += ' ';
                common::field(out, "number_part",
                              spoken_digits(mobile_code) + spoken_digits(subscriber) + std::string(outer_suffix));
            } else {
                common::field(out, "number_part",
                              std::string(outer_prefix) + (zero ? "صفر " : "") + spoken_digits(mobile_code) +
                                  spoken_digits(subscriber) + std::string(outer_suffix));
            }
            out += ' ';
            common::field(out, "extension", spoken_digits(extension) + std::string(inner_suffix));
            return out;
        });
    }

    void run() {
        size_t n = 0;
        for (char c : text_) {
            n += common::is_ascii_digit(c) ? 1 : 0;
        }
        // The test for an empty text has to come before marked_twice, which reads the first byte.
        if (text_.empty() || n < 4 || marked_twice()) {
            return;
        }
        if (n >= 10) {
            for (const Split & split : contexts(text_, MOBILE())) {
                std::string_view body = split.body;
                // mobile wants the 3 first, so one leading zero is cut off. split.body still has
                // it and decides whether it is spoken.
                if (!body.empty() && body[0] == '0') {
                    body.remove_prefix(1);
                }
                std::string_view code;
                std::string_view subscriber;
                // The trunk zero is said only where it is written ("3001234567" starts with تین).
                if (!split.body.empty() && mobile(body, code, subscriber)) {
                    emit(1800000, split.prefix, code, subscriber, split.suffix, split.body[0] == '0');
                }
                // A toll-free number is read digit by digit as a mobile number is ("1800-180-1551").
                if (common::is_toll_free(split.body)) {
                    emit(1800000, split.prefix, split.body, {}, split.suffix, false);
                }
            }
        }
        // Eleven digits are the least for both: the ten of a mobile and at least one of a country
        // code or an extension.
        if (n >= 11) {
            international_mobiles();
            extensions();
        }
        // Nine digits of area and subscriber pass only with a written trunk zero, which makes ten
        // here too. The area code's length is not known, so 2 to 7 digits are tried.
        if (n >= 10) {
            for (const Split & split : contexts(text_, LANDLINE())) {
                for (size_t k = 2; k <= 7; ++k) {
                    landline(split, k);
                }
            }
        }
        // A text without context also needs just four digits, so a bare 2024 gets a digit-by-digit
        // candidate of weight 2000000.
        for (const Split & split : contexts(text_, CREDIT())) {
            // A card's number may stand in groups of four ("1234 5678 9012 3456").
            const std::u32string body = text::decode_utf8(split.body);
            // Before the context word only a card's length is one ("2024 کو کمرہ نمبر" is a year).
            const size_t least = split.prefix.empty() && !split.suffix.empty() ? 12 : 4;
            if ((split.body.size() >= least && common::only_ascii_digits(split.body)) ||
                (!body.empty() && common::four_digit_groups_end(body, 0, '0') == body.size())) {
                emit(2000000, split.prefix, split.body, {}, split.suffix, false);
            }
        }
        // The split without context is among these, so thirteen bare digits get this reading too.
        for (const Split & split : contexts(text_, BARCODE())) {
            if (split.body.size() == 13 && common::only_ascii_digits(split.body)) {
                emit(2100000, split.prefix, split.body, {}, split.suffix, false);
            }
        }
        // A postal code has five digits, an Indian PIN six.
        if (n >= 5) {
            for (const Split & split : contexts(text_, PIN())) {
                if (split.body.size() >= 5 && common::only_ascii_digits(split.body)) {
                    emit(2100000, split.prefix, split.body, {}, split.suffix, false);
                }
            }
        }
        // The prefix must itself be a table entry, with no plain words added. For an empty prefix
        // size() - 1 wraps to npos and the lookup is for the empty word, which context_data does
        // not store, so five bare digits get no train reading.
        for (const Split & split : contexts(text_, TRAIN())) {
            if (split.suffix.empty() && split.body.size() == 5 && common::only_ascii_digits(split.body) &&
                TRAIN().word_set.count(split.prefix.substr(0, split.prefix.size() - 1)) > 0) {
                emit(2100000, split.prefix, split.body, {}, split.suffix, false);
            }
        }
        bare_international();
    }

private:
    // Whether no number reads for the marks alone. Without a space no context word splits
    // off, so every reading not after "+" is the whole text: a mobile holds one separator,
    // a landline one dash or dot besides its parentheses and blanks, and a card number, a
    // PIN and an extension (which follows a blank) none.
    bool marked_twice() const {
        if (text_[0] == '+' || text_.find(' ') != std::string_view::npos) {
            return false;
        }
        // Bytes from 0x80 up are not counted, so Urdu letters and the no-break space are no marks.
        // 12/05/2024 has two marks.
        size_t marks = 0;
        for (const char c : text_) {
            const bool other = static_cast<unsigned char>(c) < 0x80 && !common::is_ascii_digit(c) && c != '(' &&
                               c != ')' && c != '\t' && c != '\n' && c != '\r';
            marks += other ? 1 : 0;
        }
        return marks >= 2;
    }

    void international_mobiles() {
        for (const Split & split : contexts(text_, MOBILE())) {
            // For +923001234567 a one-digit code leaves 23001234567 and a three-digit code
            // 001234567, both refused by mobile. Two digits leave 3001234567, which fits.
            for (size_t length = 1; length <= 3; ++length) {
                std::string_view code;
                std::string_view national;
                std::string_view mobile_code;
                std::string_view subscriber;
                if (!country_code(split.body, length, code, national) || !mobile(national, mobile_code, subscriber)) {
                    continue;
                }
                push(1800000, [&] {
                    std::string out;
                    common::field(out, "country_code", std::string(split.prefix) + "پلس " + spoken_digits(code));
                    out += ' ';
                    common::field(out, "number_part",
                                  spoken_digits(mobile_code) + spoken_digits(subscriber) + std::string(split.suffix));
                    return out;
                });
            }
        }
    }

    void extensions() {
        // p stops at the starts of digit runs after the first character, as the number must stand
        // before the extension. In "03001234567 12" the run at index 12 gives the head 03001234567
        // and the tail 12.
        for (size_t p = 1; p < text_.size(); ++p) {
            if (!common::is_ascii_digit(text_[p]) || common::is_ascii_digit(text_[p - 1])) {
                continue;
            }
            // The extension is one to three digits, alone or before a suffix.
            size_t run = p;
            while (run < text_.size() && common::is_ascii_digit(text_[run])) {
                ++run;
            }
            if (run - p > 3 || (run < text_.size() && text_[run] != ' ')) {
                continue;
            }
            std::string_view head = text_.substr(0, p);
            // Blanks between number and extension belong to neither. \xA0 is the second byte of
            // the no-break space, so two bytes go at once.
            while (!head.empty() && (head.back() == ' ' || head.back() == '\t' || head.back() == '\n' ||
                                     head.back() == '\r' || common::ends_with(head, common::NBSP))) {
                head.remove_suffix(head.back() == '\xA0' ? 2 : 1);
            }
            const std::string_view tail = text_.substr(p);
            const std::vector<Split> inner_splits = contexts(tail, MOBILE());
            for (const Split & outer : contexts(head, MOBILE())) {
                for (const Split & inner : inner_splits) {
                    // The extension has to open the tail, so inner splits with a prefix are passed
                    // over. outer.body is checked for being empty because its first character is
                    // read next.
                    if (!inner.prefix.empty() || inner.body.empty() || inner.body.size() > 3 ||
                        !common::only_ascii_digits(inner.body) || outer.body.empty()) {
                        continue;
                    }
                    if (outer.body[0] != '+') {
                        mobile_with_extension(outer.prefix, outer.suffix, inner.body, inner.suffix, std::nullopt,
                                              outer.body);
                        continue;
                    }
                    for (size_t length = 1; length <= 3; ++length) {
                        std::string_view code;
                        std::string_view national;
                        if (country_code(outer.body, length, code, national)) {
                            mobile_with_extension(outer.prefix, outer.suffix, inner.body, inner.suffix, code,
                                                  national);
                        }
                    }
                }
            }
        }
    }

    // Tries an area code of exactly k digits. Several k may fit the same body; those pushes agree
    // in weight and in the digits spoken, since area and subscriber are read out one after the
    // other.
    void landline(const Split & split, size_t k) {
        std::string_view body = split.body;
        size_t at = 0;
        bool zero = false;
        if (at < body.size() && body[at] == '0') {
            ++at;
            zero = true;
        }
        std::string_view area;
        // A trunk zero with a mark or a bracket after the area code ("051-1234567",
        // "(051) 2345678") is a landline however many digits and whichever first one follow.
        bool marked = false;
        if (at + k <= body.size() && common::only_ascii_digits(body.substr(at, k))) {
            // Digits without a trunk zero after نمبر are an account's, no landline
            // (اکاؤنٹ نمبر 1234567890).
            if (at == 0 && common::ends_with(text::trim_lattice_space(split.prefix), "نمبر")) {
                return;
            }
            area = body.substr(at, k);
            at += k;
            // at equals 1 + k only when a zero was taken above. In 051-1234567 with k = 2 it stops
            // at the dash, so the number is marked.
            marked = at == 1 + k && at < body.size() && !common::is_ascii_digit(body[at]);
        } else {
            // "(051) 2345678" comes here because it does not open with digits. The bracketed 051
            // loses its zero and leaves 51, which fits k = 2. A zero written before the bracket is
            // spoken but does not set marked.
            size_t p = skip_spaces(body, at);
            if (p >= body.size() || body[p] != '(') {
                return;
            }
            const size_t close = body.find(')', p + 1);
            if (close == std::string_view::npos) {
                return;
            }
            std::string_view inside = text::trim_lattice_space(body.substr(p + 1, close - p - 1));
            if (!inside.empty() && inside[0] == '0') {
                inside.remove_prefix(1);
                marked = true;
                zero = true;
            }
            if (inside.size() != k || !common::only_ascii_digits(inside)) {
                return;
            }
            area = inside;
            at = close + 1;
        }
        if (at < body.size() && (body[at] == '-' || body[at] == '.')) {
            ++at;
        }
        at = skip_spaces(body, at);
        const std::string_view subscriber = body.substr(at);
        // Area and subscriber together have 10 or 11 digits, or as few as 9 when marked: 51 and
        // 1234567 make 2 + 7. As k is at most 7, the length test also ensures that subscriber[0]
        // exists. Unmarked, a subscriber starting with 0 or 1 is refused.
        if (subscriber.size() + k < (marked ? 9 : 10) || subscriber.size() + k > 11 ||
            !common::only_ascii_digits(subscriber) || (subscriber[0] < '2' && !marked)) {
            return;
        }
        emit(1900000, split.prefix, area, subscriber, split.suffix, zero);
    }

    void bare_international() {
        if (text_.empty() || text_[0] != '+') {
            return;
        }
        // For +1234567 a one-digit code leaves 234567, just the six digits required; longer codes
        // leave too few.
        for (size_t length = 1; length <= 3; ++length) {
            if (text_.size() < 1 + length || !common::only_ascii_digits(text_.substr(1, length))) {
                continue;
            }
            size_t at = 1 + length;
            if (at < text_.size() && (text_[at] == ' ' || text_[at] == '-')) {
                ++at;
            }
            const std::string_view national = text_.substr(at);
            size_t digits = 0;
            bool ok = !national.empty() && common::is_ascii_digit(national.front()) &&
                      common::is_ascii_digit(national.back());
            // The first character is known to be a digit, so national[i - 1] exists when a
            // separator is met. Asking for a digit there refuses two separators in a row.
            for (size_t i = 0; ok && i < national.size(); ++i) {
                if (common::is_ascii_digit(national[i])) {
                    ++digits;
                } else {
                    ok = is_separator(national[i]) && common::is_ascii_digit(national[i - 1]);
                }
            }
            if (!ok || digits < 6 || digits > 12) {
                continue;
            }
            const std::string_view code = text_.substr(1, length);
            push(2100000, [&] {
                std::string country = "پلس " + spoken_digits(code);
                // No suffix follows here, so the blank after the last digit word is taken off.
                // Both strings hold at least one digit.
                country.pop_back();
                std::string number = spoken_digits(national);
                number.pop_back();
                std::string out;
                common::field(out, "country_code", country);
                out += ' ';
                common::field(out, "number_part", number);
                return out;
            });
        }
    }

    std::string_view text_;
    size_t           end_;
    Sink &           sink_;
};

// Joins the words of all six tables once, for the callers of context_ends_at.
const WordEnds & context_ends() {
    static const WordEnds ENDS = [] {
        WordEnds ends;
        for (const ContextData * data : {&MOBILE(), &LANDLINE(), &CREDIT(), &PIN(), &BARCODE(), &TRAIN()}) {
            for (const auto & entry : data->by_first) {
                for (std::string_view word : entry.second) {
                    ends.add(text::decode_utf8(word));
                }
            }
        }
        return ends;
    }();
    return ENDS;
}

}  // namespace

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. The other tables work alike.
const ContextData & MOBILE() {
    static const ContextData DATA = context_data("ur-phone-mobile.txt");
    return DATA;
}

const ContextData & LANDLINE() {
    static const ContextData DATA = context_data("ur-phone-landline.txt");
    return DATA;
}

const ContextData & CREDIT() {
    static const ContextData DATA = context_data("ur-phone-credit.txt");
    return DATA;
}

const ContextData & PIN() {
    static const ContextData DATA = context_data("ur-phone-pin.txt");
    return DATA;
}

const ContextData & BARCODE() {
    static const ContextData DATA = context_data("ur-phone-barcode.txt");
    return DATA;
}

const ContextData & TRAIN() {
    static const ContextData DATA = context_data("ur-phone-train.txt");
    return DATA;
}

bool context_ends_at(std::u32string_view chars, size_t index) {
    return context_ends().ends_at(chars, index);
}

// May push several candidates or none; all of them carry the same end and ID.
void classify(std::string_view text, size_t end, Sink & sink) {
    Reader(text, end, sink).run();
}

}  // namespace talvex_textnorm::lang::ur::taggers::telephone
