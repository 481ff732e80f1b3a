#include "ending.h"

#include "measure.h"

#include "../../common.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace talvex_textnorm::lang::de::taggers::ending {

namespace {

struct Row {
    std::u32string word;
    std::string    day;
    std::string    ordinal;
};

std::vector<Row> build_rows() {
    std::vector<Row> rows;
    for (const std::vector<std::string> & fields : common::tab_rows("de_ordinal_endings.tsv")) {
        if (fields.size() >= 2) {
            rows.push_back({std::u32string(fields[0].begin(), fields[0].end()), fields[1],
                            fields.size() >= 3 ? fields[2] : std::string()});
        }
    }
    return rows;
}

// The prepositions before der that measure::case_after does not know. After any preposition
// der is dative or genitive: in der 2. Halbzeit, während der 3. Runde.
constexpr std::u32string_view OTHER_PREPOSITIONS[] = {U"an",       U"auf",     U"hinter", U"neben",
                                                      U"zwischen", U"während", U"wegen",  U"trotz"};

// The longest word of the table or of OTHER_PREPOSITIONS.
constexpr size_t LONGEST = 8;

struct Word {
    std::u32string text;  // with a lowercase first letter
    size_t start;
};

// The word before `pos` (one space between), or none.
std::optional<Word> word_before(std::u32string_view chars, size_t pos) {
    if (pos < 2 || chars[pos - 1] != ' ') {
        return std::nullopt;
    }
    size_t start = pos - 1;
    while (start > 0 && common::is_alphabetic(chars[start - 1]) && pos - 1 - start <= LONGEST) {
        --start;
    }
    const size_t length = pos - 1 - start;
    if (length == 0 || length > LONGEST ||
        (start > 0 &&
         (common::is_alphabetic(chars[start - 1]) || (chars[start - 1] >= '0' && chars[start - 1] <= '9')))) {
        return std::nullopt;
    }
    std::u32string word(chars.substr(start, length));
    if (word[0] >= 'A' && word[0] <= 'Z') {
        word[0] = word[0] - 'A' + 'a';
    }
    return Word{word, start};
}

bool after_preposition(std::u32string_view chars, size_t pos) {
    if (measure::case_after(chars, pos) != measure::Case::Nominative) {
        return true;
    }
    const std::optional<Word> word = word_before(chars, pos);
    return word && std::find(std::begin(OTHER_PREPOSITIONS), std::end(OTHER_PREPOSITIONS), word->text) !=
                       std::end(OTHER_PREPOSITIONS);
}

// The word before the ordinal that stands before the joining word at `start` ("im 18. und"), or
// none.
std::optional<Word> word_before_joined(std::u32string_view chars, size_t start) {
    if (start < 4 || chars[start - 1] != ' ' || chars[start - 2] != '.' || !common::is_ascii_digit(chars[start - 3])) {
        return std::nullopt;
    }
    size_t digits = start - 3;
    while (digits > 0 && start - digits < 6 && common::is_ascii_digit(chars[digits - 1])) {
        --digits;
    }
    return word_before(chars, digits);
}

// The ending after `word`, or none when the table does not hold it.
std::optional<std::string_view> ending_after(std::u32string_view chars, const Word & word, Of of) {
    static const std::vector<Row> ROWS = build_rows();
    for (const Row & row : ROWS) {
        if (row.word == word.text) {
            if (word.text == U"der" && after_preposition(chars, word.start)) {
                return "ten";
            }
            return of == Of::Day ? row.day : row.ordinal;
        }
    }
    return std::nullopt;
}

// The word before the weekday and its comma, if any, before `pos`, with or without a full stop
// after the weekday (am Freitag, 14. Juni; am Fr., 14.06.; am Do 9.1.), or none.
std::optional<Word> word_before_weekday(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view WEEKDAYS[] = {U"montag",  U"dienstag",  U"mittwoch", U"donnerstag", U"freitag",
                                                       U"samstag", U"sonnabend", U"sonntag",  U"mo",         U"di",
                                                       U"mi",      U"do",        U"fr",       U"sa",         U"so"};
    constexpr size_t LONGEST_DAY = 10;
    if (pos < 3 || chars[pos - 1] != ' ') {
        return std::nullopt;
    }
    const size_t after_day = chars[pos - 2] == ',' ? pos - 2 : pos - 1;
    const size_t end = chars[after_day - 1] == '.' ? after_day - 1 : after_day;
    size_t start = end;
    while (start > 0 && end - start <= LONGEST_DAY && common::is_alphabetic(chars[start - 1])) {
        --start;
    }
    if (start == end || end - start > LONGEST_DAY) {
        return std::nullopt;
    }
    std::u32string day(chars.substr(start, end - start));
    if (day[0] >= 'A' && day[0] <= 'Z') {
        day[0] = day[0] - 'A' + 'a';
    }
    return std::find(std::begin(WEEKDAYS), std::end(WEEKDAYS), day) != std::end(WEEKDAYS) ? word_before(chars, start)
                                                                                          : std::nullopt;
}

}  // namespace

std::string_view before(std::u32string_view chars, size_t pos, Of of) {
    std::optional<Word> word = word_before(chars, pos);
    // An ordinal after spätestens or frühestens takes the ending of the word before it: bis
    // spätestens 30. Juni.
    for (const std::u32string_view adverb :
         {std::u32string_view(U" spätestens "), std::u32string_view(U" frühestens ")}) {
        if (!word && pos > adverb.size() && chars.substr(pos - adverb.size(), adverb.size()) == adverb) {
            word = word_before(chars, pos - adverb.size() + 1);
        }
    }
    // A day after am and a weekday takes the ending after am: am Freitag, 14. Juni; am Do 9.1.
    if (of == Of::Day) {
        if (std::optional<Word> am = word_before_weekday(chars, pos); am && am->text == U"am") {
            word = std::move(am);
        }
    }
    if (!word) {
        return {};
    }
    // The second of two joined ordinals takes the first one's ending: im 18. und 19. Jahrhundert,
    // in der 90. plus 3. Minute.
    if (word->text == U"und" || word->text == U"oder" || word->text == U"bis" || word->text == U"plus") {
        const std::optional<Word> first = word_before_joined(chars, word->start);
        if (const std::optional<std::string_view> ending = first ? ending_after(chars, *first, of) : std::nullopt) {
            return *ending;
        }
    }
    return ending_after(chars, *word, of).value_or(std::string_view());
}

}  // namespace talvex_textnorm::lang::de::taggers::ending
