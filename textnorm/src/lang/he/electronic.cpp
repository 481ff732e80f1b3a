/*
 * Reads addresses with a protocol, e-mail addresses, bare domain names and four numbers joined by
 * dots. Two parsers share the work: seq cuts a text at its marks, says the marks and reads the
 * pieces through chunk, while bare needs a suffix from the table and reads the labels before it
 * through domain_name. Both look a whole piece up in the word table before spelling it. readings
 * tries the shapes independently, so one text may get several readings, and Rules::reading later
 * finds the chosen one by its position, so their order must not vary between calls.
 */
#include "electronic.h"

#include "../common.h"
#include "cardinal.h"
#include "serial.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::he::electronic {

namespace {

// Piece weights add up in seq, so longer addresses cost more: one table word and one spelled piece
// after a protocol weigh 900000 + 1100000 + 1840000 = 3840000. BARE_WEIGHT and IPV4_WEIGHT are
// used alone, whatever the number of labels.
constexpr int64_t WORD_PIECE_WEIGHT = 900000;
constexpr int64_t SPELLED_PIECE_WEIGHT = 1100000;
constexpr int64_t BARE_WEIGHT = 1880000;
constexpr int64_t WEB_OFFSET = 1840000;
constexpr int64_t EMAIL_OFFSET = 1860000;
constexpr int64_t IPV4_WEIGHT = 1890000;

constexpr std::string_view DOT = " נקודה ";
constexpr std::string_view AT = " שטרודל ";
constexpr std::string_view X = "אקס";
constexpr std::string_view LETTER_X = "איקס";

constexpr std::array<std::pair<char, std::string_view>, 8> MARK_WORDS = {{
    {'&', "וגם"}, {'-', "מקף"}, {'.', "נקודה"}, {'/', "סלאש"},
    {':', "נקודתיים"}, {'=', "שווה"}, {'?', "סימן שאלה"}, {'_', "קו תחתון"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> PROTOCOLS = {{
    {"https://", "אייץ' טי טי פי אס נקודתיים סלאש סלאש"},
    {"http://", "אייץ' טי טי פי נקודתיים סלאש סלאש"},
    {"ftp://", "אף טי פי נקודתיים סלאש סלאש"},
}};

// A mark listed here or in USER_MARKS also needs an entry in MARK_WORDS; without one mark_word
// returns nothing and seq refuses any text that holds the mark.
constexpr std::string_view WEB_MARKS = "./:?=&-_";
constexpr std::string_view USER_MARKS = ".-_";

using Words = std::map<std::string, std::string, std::less<>>;

// Loaded on first use and kept until the program ends, so the views that fixed returns into it
// stay valid. emplace keeps the first row when a word is listed twice, and at() throws on a row
// with fewer than two columns.
const Words & domain_words() {
    static const Words WORDS = [] {
        Words words;
        for (const std::vector<std::string> & row : common::tab_rows("he-domain-words.tsv")) {
            words.emplace(row.at(0), row.at(1));
        }
        return words;
    }();
    return WORDS;
}

// Rows keep the order of the table, and bare returns at the first suffix that matches and whose
// labels can be read, so that order decides between suffixes that end alike.
const std::vector<std::vector<std::string>> & suffixes() {
    static const std::vector<std::vector<std::string>> ROWS = common::tab_rows("he-domain-suffixes.tsv");
    return ROWS;
}

std::optional<std::string_view> fixed(std::string_view word) {
    const Words & words = domain_words();
    const auto found = words.find(word);
    return found == words.end() ? std::nullopt : std::optional<std::string_view>(found->second);
}

std::optional<Reading> chunk(std::string_view piece) {
    if (const std::optional<std::string_view> w = fixed(piece)) {
        return Reading{std::string(*w), WORD_PIECE_WEIGHT};
    }
    // A piece is empty between two marks in a row or beside a mark at either end. Unless the table
    // holds it, it is refused and seq fails with it: "a..b" gets no words.
    if (piece.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : piece) {
        const bool digit = common::is_ascii_digit(static_cast<unsigned char>(c));
        if (!digit && !common::is_ascii_letter(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        out += out.empty() ? "" : " ";
        if (digit) {
            out += cardinal::digit_by_digit(std::string_view(&c, 1));
        } else if (c == 'x' || c == 'X') {
            out += X;
        } else {
            out += *serial::letters(std::string_view(&c, 1));
        }
    }
    return Reading{out, SPELLED_PIECE_WEIGHT};
}

std::optional<std::string_view> mark_word(char mark) {
    for (const auto & m : MARK_WORDS) {
        if (m.first == mark) {
            return m.second;
        }
    }
    return std::nullopt;
}

// The text read piece by piece, with the words of the marks of `marks` between them.
std::optional<Reading> seq(std::string_view text, std::string_view marks) {
    Reading out;
    size_t start = 0;
    // The loop runs one step past the last character so that the final piece goes through the same
    // code; text[i] is not read on that step, and the empty word stands in for a mark.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && marks.find(text[i]) == std::string_view::npos) {
            continue;
        }
        const std::optional<Reading> piece = chunk(text.substr(start, i - start));
        const std::optional<std::string_view> word = end ? std::optional<std::string_view>("") : mark_word(text[i]);
        if (!piece || !word) {
            return std::nullopt;
        }
        out.words += out.words.empty() ? "" : " ";
        out.words += piece->words;
        if (!end) {
            out.words += " ";
            out.words += *word;
        }
        out.weight += piece->weight;
        start = i + 1;
    }
    return out;
}

}  // namespace

std::optional<std::string> domain_name(std::string_view label) {
    if (const std::optional<std::string_view> w = fixed(label)) {
        return std::string(*w);
    }
    std::optional<std::string> spelled = serial::letters(label);
    if (!spelled) {
        return std::nullopt;
    }
    // The search resumes at the replaced spot. X does not contain LETTER_X, so a replacement is
    // never found again and the loop ends.
    for (size_t at = spelled->find(LETTER_X); at != std::string::npos; at = spelled->find(LETTER_X, at)) {
        spelled->replace(at, LETTER_X.size(), X);
    }
    return spelled;
}

std::optional<std::string> bare(std::string_view text) {
    for (const std::vector<std::string> & suffix : suffixes()) {
        if (!common::ends_with(text, suffix.at(0))) {
            continue;
        }
        // The labels before the suffix ("www.example.co.il") are read one by one.
        const std::string_view name = text.substr(0, text.size() - suffix[0].size());
        // Labels that cannot be read do not end the search: a later suffix may leave others.
        if (const std::optional<std::string> words = read_pieces(split(name, "."), DOT, domain_name)) {
            return *words + std::string(DOT) + suffix.at(1);
        }
    }
    return std::nullopt;
}

Readings readings(std::string_view text) {
    Readings out;
    if (const std::optional<std::string> w = bare(text)) {
        out.push_back({*w, BARE_WEIGHT});
    }
    for (const auto & protocol : PROTOCOLS) {
        if (common::starts_with(text, protocol.first)) {
            if (const std::optional<Reading> w = seq(text.substr(protocol.first.size()), WEB_MARKS)) {
                out.push_back({std::string(protocol.second) + " " + w->words, w->weight + WEB_OFFSET});
            }
        }
    }
    for (size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        const std::optional<Reading> user = seq(text.substr(0, at), USER_MARKS);
        if (!user) {
            // A later split would put this '@' inside the user part, where it is neither a user
            // mark nor a letter or digit, so trying further is pointless.
            break;
        }
        const std::string_view domain = text.substr(at + 1);
        if (const std::optional<std::string> d = bare(domain)) {
            out.push_back({user->words + std::string(AT) + *d, user->weight + EMAIL_OFFSET});
        }
        // A domain with a known suffix may get this label-by-label reading as well, at the same
        // weight as the one above, which comes first.
        if (const std::optional<std::string> d = read_pieces(split(domain, "."), DOT, domain_name)) {
            out.push_back({user->words + std::string(AT) + *d, user->weight + EMAIL_OFFSET});
        }
    }
    const std::vector<std::string_view> parts = split(text, ".");
    if (parts.size() == 4) {
        const auto number = [](std::string_view part) { return cardinal::base_num(part, false); };
        if (const std::optional<std::string> w = read_pieces(parts, DOT, number)) {
            out.push_back({*w, IPV4_WEIGHT});
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::he::electronic
