/*
 * Produces spoken readings for technical tokens such as addresses, versions, product codes and
 * chemical formulas. electronic offers the whole token to one reader after another; each either
 * consumes all of it or returns nothing, and the successes are collected in call order. The
 * broader code readers, mixed_code and dashed_capital_code, run only when that list is still
 * empty. Most readers split the token into pieces and pass letters to code_letters and digits to
 * the numbers or graph_utils helpers. A single piece that cannot be read fails the whole reading,
 * so no partial words come out.
 */
#include "electronic.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "numbers.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::odia::electronic {

namespace {

using common::starts_with;

// These separators carry their own blanks on both sides, so callers append them directly between
// two pieces.
constexpr std::string_view DOT = " ଡଟ୍ ";
constexpr std::string_view AT = " ଆଟ୍ ";
constexpr std::string_view AFTER_SCHEME = " କୋଲନ୍ ସ୍ଲାସ୍ ସ୍ଲାସ୍ ";
constexpr std::string_view COLON = " କୋଲନ୍ ";
constexpr std::string_view SLASH = " ସ୍ଲାସ୍ ";

// Compared with the whole token, so x^2 matches but 2x^2 does not. Each power is listed with a
// caret and with the superscript character.
constexpr std::pair<std::string_view, std::string_view> POWERS[] = {
    {"x^2", "ଏକ୍ସ ସ୍କୋୟାର"}, {"x\u00B2", "ଏକ୍ସ ସ୍କୋୟାର"}, {"y^3", "ୱାଇ କ୍ୟୁବ୍"},
    {"y\u00B3", "ୱାଇ କ୍ୟୁବ୍"}, {"x^3", "ଏକ୍ସ କ୍ୟୁବ୍"},  {"y^2", "ୱାଇ ସ୍କୋୟାର"},
};

// The only punctuation web_path can read; a character outside this table, such as # or +, makes
// the whole address unreadable.
constexpr std::pair<char, std::string_view> PATH_WORDS[] = {
    {'%', " ପ୍ରତିଶତ "}, {'&', " ଏବଂ "},   {'-', " ଡ୍ୟାସ୍ "},    {'.', " ଡଟ୍ "},
    {'/', " ସ୍ଲାସ୍ "},   {':', " କୋଲନ୍ "}, {'=', " ସମାନ "},      {'?', " ପ୍ରଶ୍ନ ଚିହ୍ନ "},
    {'@', " ଆଟ୍ "},    {'_', " ଅଣ୍ଡରସ୍କୋର "}, {'~', " ଟିଲ୍ଡେ "},
};

// Only domain consults this list, and the comparison is with the exact lower-case label. The host
// of an e-mail address is not limited by it.
constexpr std::string_view TOP_LEVEL[] = {"ai", "io", "in", "dev", "com", "org", "net", "edu", "gov"};

// In alphabetical order from A to Z; the 26 places must stay aligned with the letters.
constexpr std::array<std::string_view, 26> LETTER_NAMES = {
    "ଏ",  "ବି", "ସି", "ଡି",  "ଇ",  "ଏଫ୍", "ଜି", "ଏଚ୍", "ଆଇ", "ଜେ",   "କେ",  "ଏଲ୍",  "ଏମ୍",
    "ଏନ୍", "ଓ", "ପି", "କ୍ୟୁ", "ଆର୍", "ଏସ୍", "ଟି", "ୟୁ",  "ଭି",  "ଡବ୍ଲ୍ୟୁ", "ଏକ୍ସ", "ୱାଇ", "ଜେଡ୍",
};

// The letters of a code by their names when they are spelled (B12 ବି ବାର, ABC123), a longer
// word as written (iPhone15).
std::string code_letters(std::string_view letters) {
    if (!common::spelled_latin_run(letters)) {
        return std::string(letters);
    }
    return common::spelled_letters(letters, LETTER_NAMES).value_or(std::string(letters));
}

bool is_letter(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c));
}

// A host of two labels of letters or more, as written with the dots between them.
std::optional<std::string> host(std::string_view text) {
    const std::vector<std::string_view> labels = common::split(text, '.');
    if (labels.size() < 2) {
        return std::nullopt;
    }
    std::string words;
    for (const std::string_view label : labels) {
        if (label.empty() || !common::only_ascii_letters(label)) {
            return std::nullopt;
        }
        // An empty result marks the first label. That works because empty labels are rejected
        // above, so the words are never empty after one label; example.com becomes the two labels
        // with the dot word between them.
        words += words.empty() ? std::string() : std::string(DOT);
        words += label;
    }
    return words;
}

// Takes the path without its leading slash. Letters are copied one by one and so stay together as
// written words, while each digit becomes a word of its own with blanks around it.
std::optional<std::string> web_path(std::string_view path) {
    std::string words;
    for (const char32_t c : text::decode_utf8(path)) {
        if (common::is_ascii_letter(c)) {
            words.push_back(static_cast<char>(c));
        } else if (const std::optional<unsigned> d = graph_utils::digit(c)) {
            words += " " + std::string(graph_utils::NUMBER_WORDS[*d]) + " ";
        } else {
            const auto * word = std::find_if(std::begin(PATH_WORDS), std::end(PATH_WORDS),
                                             [c](const auto & entry) { return char32_t(entry.first) == c; });
            if (word == std::end(PATH_WORDS)) {
                return std::nullopt;
            }
            words += word->second;
        }
    }
    return words;
}

std::optional<std::string> web_address(std::string_view text) {
    std::string_view scheme;
    if (starts_with(text, "http://")) {
        scheme = "http";
    } else if (starts_with(text, "https://")) {
        scheme = "https";
    } else {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(scheme.size() + 3);
    // A missing slash is clamped to the end of the text, so the host part is then everything and
    // the path test below is false. The colon is handled the same way and is sought only in the
    // host part, so a colon in the path is not taken for a port.
    const size_t slash = std::min(rest.find('/'), rest.size());
    const std::string_view host_part = rest.substr(0, slash);
    const size_t colon = std::min(host_part.find(':'), host_part.size());
    const std::string_view host = host_part.substr(0, colon);
    const std::optional<std::string> host_words =
        common::only_ascii_letters(host) ? std::optional<std::string>(host) : domain(host);
    if (!host_words) {
        return std::nullopt;
    }
    std::string words = std::string(scheme) + std::string(AFTER_SCHEME) + *host_words;
    if (colon < host_part.size()) {
        const std::optional<std::string> port = numbers::digits(host_part.substr(colon + 1));
        if (!port) {
            return std::nullopt;
        }
        words += std::string(COLON) + *port;
    }
    if (slash < rest.size()) {
        const std::optional<std::string> path = rest.size() > slash + 1 ? web_path(rest.substr(slash + 1)) : std::nullopt;
        if (!path) {
            return std::nullopt;
        }
        words += std::string(SLASH) + *path;
    }
    return words;
}

std::optional<std::string> email(std::string_view text) {
    // Splitting at the first at sign is enough: a second one would land in the host, where only
    // letters and dots pass.
    const size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    // After the at sign any top-level domain names a host (info@example.de).
    const std::optional<std::string> domain_words = host(text.substr(at + 1));
    if (!domain_words) {
        return std::nullopt;
    }
    std::string words;
    for (const std::string_view piece : common::split(text.substr(0, at), '.')) {
        const std::optional<std::string> piece_words = email_part(piece);
        if (!piece_words) {
            return std::nullopt;
        }
        words += words.empty() ? std::string() : std::string(DOT);
        words += *piece_words;
    }
    return words + std::string(AT) + *domain_words;
}

std::optional<std::string> version(std::string_view text) {
    if (text.empty() || (text[0] != 'v' && text[0] != 'V')) {
        return std::nullopt;
    }
    const std::vector<std::string_view> pieces = common::split(text.substr(1), '.');
    // v2.5 and v1.2.3 fit, while v2 has a single piece and is left to letter_digit_code.
    if (pieces.size() < 2 || pieces.size() > 3) {
        return std::nullopt;
    }
    std::string words(1, text[0]);
    for (size_t k = 0; k < pieces.size(); ++k) {
        const std::optional<std::string> piece = numbers::grouped_cardinal(pieces[k]);
        if (!piece) {
            return std::nullopt;
        }
        // The letter keeps its case and is followed by a plain blank; the dot word stands only
        // between the numbers.
        words += (k == 0 ? std::string(" ") : std::string(DOT)) + *piece;
    }
    return words;
}

std::optional<std::string> dotted_number(std::string_view text) {
    const std::vector<std::string_view> pieces = common::split(text, '.');
    // Two pieces, as in 2.5, look like a decimal and give no reading here.
    if (pieces.size() < 3) {
        return std::nullopt;
    }
    std::string words;
    for (const std::string_view piece : pieces) {
        const std::optional<std::string> piece_words = numbers::grouped_cardinal(piece);
        if (!piece_words) {
            return std::nullopt;
        }
        words += words.empty() ? std::string() : std::string(DOT);
        words += *piece_words;
    }
    return words;
}

std::optional<std::string> hyphenated_code(std::string_view text) {
    const std::vector<std::string_view> pieces = common::split(text, '-');
    // A name and its number: COVID-19, Chandrayaan-3.
    if (pieces.size() == 2 && !pieces[0].empty() && common::only_ascii_letters(pieces[0]) && pieces[1].size() <= 3) {
        const std::optional<std::string> number = graph_utils::cardinal(pieces[1]);
        return number ? std::optional<std::string>(code_letters(pieces[0]) + " " + *number) : std::nullopt;
    }
    // The remaining shape is letters, digits, letters, as in AB-12-CD; its digits go to
    // numbers::digits instead of being read as one cardinal.
    if (pieces.size() != 3 || !common::only_ascii_letters(pieces[0]) || !common::only_ascii_letters(pieces[2])) {
        return std::nullopt;
    }
    const std::optional<std::string> digits = numbers::digits(pieces[1]);
    if (!digits) {
        return std::nullopt;
    }
    return code_letters(pieces[0]) + " " + *digits + " " + code_letters(pieces[2]);
}

// Letters, digits and optionally letters again; or digits, then letters.
std::optional<std::string> letter_digit_code(std::string_view text) {
    const size_t digits_at = std::min(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                                      text.size());
    const std::string_view head = text.substr(0, digits_at);
    // Decoding first lets the loop count characters, so an Odia digit of three bytes counts once
    // like an ASCII one.
    const std::u32string tail = text::decode_utf8(text.substr(digits_at));
    size_t digit_count = 0;
    while (digit_count < tail.size() && graph_utils::digit(tail[digit_count])) {
        ++digit_count;
    }
    const std::optional<std::string> digits = numbers::digits(text::encode_utf8(tail.substr(0, digit_count)));
    const std::string rest = text::encode_utf8(tail.substr(digit_count));
    // Whatever follows the digits must be letters only, so A1B2 fails here with B2 left over.
    if (!digits || (!rest.empty() && !common::only_ascii_letters(rest))) {
        return std::nullopt;
    }
    // A short name and two digits, G20 or T20, says the number whole.
    const std::optional<std::string> whole = head.size() <= 3 && digit_count == 2 && rest.empty()
                                                 ? graph_utils::cardinal(text.substr(digits_at))
                                                 : std::nullopt;
    if (!head.empty()) {
        return code_letters(head) + " " + (whole ? *whole : *digits) + (rest.empty() ? "" : " " + code_letters(rest));
    }
    // With neither head nor trailing letters the token is a bare number, which is no code.
    if (rest.empty()) {
        return std::nullopt;
    }
    // A house number or a class with one letter, 221B or 5B, says its number whole.
    if (rest.size() == 1 && digit_count <= 3) {
        // The trailing letter is ASCII and so one byte long; cutting one byte leaves exactly the
        // digits. If they cannot be read as a number, the digit-by-digit reading below is used.
        if (const std::optional<std::string> whole = numbers::grouped_cardinal(text.substr(0, text.size() - 1))) {
            return *whole + " " + code_letters(rest);
        }
    }
    return *digits + " " + code_letters(rest);
}

// A code of pieces of capitals, digits or both joined by hyphens, a letter and a digit among them,
// that hyphenated_code does not read (XJ-2000, INV-2024-0153, KA-01-AB-1234): each piece read as a
// code is, a run of digits one by one.
std::optional<std::string> dashed_capital_code(std::string_view text) {
    const std::vector<std::string_view> pieces = common::split(text, '-');
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](char c) { return common::is_ascii_digit(c); };
    bool letters = false;
    bool digits = false;
    std::string words;
    for (const std::string_view piece : pieces) {
        const bool all_capitals = std::all_of(piece.begin(), piece.end(), capital);
        const bool all_digits = std::all_of(piece.begin(), piece.end(), digit);
        // A processor's series leads its model in a small i: i7-13700K.
        const bool series = words.empty() && piece.size() == 2 && piece[0] == 'i' && digit(piece[1]);
        const bool mixed =
            series || std::all_of(piece.begin(), piece.end(), [&](char c) { return capital(c) || digit(c); });
        // all_of is true for an empty piece, so emptiness is tested first; otherwise a doubled or
        // trailing hyphen would count as capitals.
        const std::optional<std::string> piece_words = piece.empty() || !mixed ? std::nullopt
                                                       : all_capitals          ? code_letters(piece)
                                                       : all_digits            ? numbers::digits(piece)
                                                                               : letter_digit_code(piece);
        if (!piece_words) {
            return std::nullopt;
        }
        // A mixed piece sets both flags. 2024-0153 never sets letters and AB-CD never sets digits,
        // so the final test turns both away, along with a token that has no hyphen.
        letters = letters || !all_digits;
        digits = digits || !all_capitals;
        words += (words.empty() ? "" : " ") + *piece_words;
    }
    return pieces.size() >= 2 && letters && digits ? std::optional<std::string>(words) : std::nullopt;
}

// A code of 6 to 24 capitals and digits that letter_digit_code does not read, four runs or more,
// or digits, capitals and digits (a parcel's 1Z999AA10123456784, AB12CD3456, a booking's K7XQ2M;
// a short A1B2 stays): each run of capitals by its letters' names, each run of digits digit by digit.
std::optional<std::string> mixed_code(std::string_view text) {
    constexpr size_t SHORTEST = 6;
    constexpr size_t LONGEST = 24;
    if (text.size() < SHORTEST || text.size() > LONGEST) {
        return std::nullopt;
    }
    std::vector<std::string_view> runs;
    for (size_t from = 0; from < text.size();) {
        const bool digits = common::is_ascii_digit(text[from]);
        size_t to = from;
        while (to < text.size() && (digits ? common::is_ascii_digit(text[to]) : (text[to] >= 'A' && text[to] <= 'Z'))) {
            ++to;
        }
        // A character that is neither a digit nor a capital leaves the run empty. Returning here
        // rejects it and also keeps the loop from standing still.
        if (to == from) {
            return std::nullopt;
        }
        runs.push_back(text.substr(from, to - from));
        from = to;
    }
    // Three runs starting with a capital, AB12CD, are the shape letter_digit_code reads, so only
    // 12AB34 passes with three. K7XQ2M splits into K, 7, XQ, 2 and M, which is five.
    if (runs.size() < 3 || (runs.size() == 3 && !common::is_ascii_digit(text[0]))) {
        return std::nullopt;
    }
    std::string words;
    for (const std::string_view run : runs) {
        const std::optional<std::string> digits =
            common::is_ascii_digit(run[0]) ? numbers::digits(run) : std::optional<std::string>(code_letters(run));
        if (!digits) {
            return std::nullopt;
        }
        words += (words.empty() ? "" : " ") + *digits;
    }
    return words;
}

// Whether `letters` is a run of the common elements' symbols, SO or NaCl.
bool elements(std::string_view letters) {
    static constexpr std::string_view SYMBOLS[] = {
        "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
        "K",  "Ca", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Br", "Ag", "Sn", "I",  "Ba", "Au", "Hg", "Pb",
    };
    for (size_t at = 0; at < letters.size();) {
        // A lower-case letter after the current one makes a two-letter symbol, so case decides: CO
        // is carbon and oxygen, Co is cobalt. An empty run returns true, and element_counts
        // rejects that case itself.
        const size_t size = at + 1 < letters.size() && letters[at + 1] >= 'a' && letters[at + 1] <= 'z' ? 2 : 1;
        if (std::find(std::begin(SYMBOLS), std::end(SYMBOLS), letters.substr(at, size)) == std::end(SYMBOLS)) {
            return false;
        }
        at += size;
    }
    return true;
}

// A formula of two elements or more with their counts, H2SO4 or C6H12O6: each run of letters
// by its letters' names, each count as a number, ଏଚ୍ ଦୁଇ ଏସ୍ ଓ ଚାରି.
std::optional<std::string> element_counts(std::string_view text) {
    // H2SO4 passes as two groups, H with 2 and SO with 4. Each turn of the loop reads one run of
    // letters and the digits after it.
    std::string words;
    size_t counts = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = at;
        while (end < text.size() && common::is_ascii_letter(text[end])) {
            ++end;
        }
        const size_t letters_end = end;
        while (end < text.size() && common::is_ascii_digit(text[end])) {
            ++end;
        }
        const std::optional<std::string> count =
            end > letters_end ? graph_utils::cardinal(text.substr(letters_end, end - letters_end)) : std::nullopt;
        // Every group needs at least one letter, which also guarantees progress. Only the last
        // group may lack a count, as OH does in C2H5OH, and a count has at most two digits.
        if (letters_end == at || !(count || end == text.size()) || end - letters_end > 2 ||
            !elements(text.substr(at, letters_end - at))) {
            return std::nullopt;
        }
        words += (words.empty() ? "" : " ") + code_letters(text.substr(at, letters_end - at));
        if (count) {
            words += " " + *count;
            ++counts;
        }
        at = end;
    }
    // One count is not enough: H2O already has the letters, digits, letters shape of
    // letter_digit_code.
    return counts >= 2 ? std::optional<std::string>(words) : std::nullopt;
}

// A formula with subscript digits reads them as its other digits: CO₂ as CO2.
std::optional<std::string> formula(std::string_view text) {
    const std::optional<std::string> plain = common::subscript_formula(text);
    if (!plain) {
        return std::nullopt;
    }
    // The simpler shape is tried first. CO₂ becomes CO2 and is read there; H₂SO₄ leaves SO4 after
    // its first digit, fails there and goes on to element_counts.
    const std::optional<std::string> code = letter_digit_code(*plain);
    return code ? code : element_counts(*plain);
}

// One to four capitals and a decimal: PM2.5 is ପି ଏମ୍ ଦୁଇ ଦଶମିକ ପାଞ୍ଚ, a quake's M4.5 ଏମ୍ ଚାରି
// ଦଶମିକ ପାଞ୍ଚ; a lone V leads a version. A whole part with a leading zero is a code's, ICD J06.9:
// ଜେ ଶୂନ୍ୟ ଛଅ ପଏଣ୍ଟ ନଅ.
std::optional<std::string> lettered_decimal(std::string_view text) {
    const size_t digit = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The order of these tests matters. When the text is all capitals the position is npos, which
    // exceeds 4 and ends the condition before text[digit] is evaluated.
    if (digit == 0 || (digit == 1 && text[0] == 'V') || digit > 4 || !common::is_ascii_digit(text[digit]) ||
        text.find('.') == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(digit);
    const size_t dot = digits.find('.');
    // J06.9 has the digits 06.9 with the dot at 2, so the whole part is read digit by digit. M0.5
    // has its dot at 1 and stays an ordinary decimal. The dot is certain to be found, since the
    // text has one and the capitals before the digits cannot hold it.
    const std::optional<std::string> whole =
        digits[0] == '0' && dot > 1 ? numbers::digits(digits.substr(0, dot)) : std::nullopt;
    const std::optional<std::string> part = whole ? numbers::digits(digits.substr(dot + 1)) : std::nullopt;
    const std::optional<std::string> number = part ? *whole + " ପଏଣ୍ଟ " + *part : numbers::decimal(digits);
    return number ? std::optional<std::string>(code_letters(text.substr(0, digit)) + " " + *number) : std::nullopt;
}

// A name and a code after a dash, PSLV-C56: the name, then the code.
std::optional<std::string> named_code(std::string_view text) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos || dash == 0 || !common::only_ascii_letters(text.substr(0, dash))) {
        return std::nullopt;
    }
    const std::string_view code = text.substr(dash + 1);
    const std::optional<std::string> words =
        !code.empty() && common::is_ascii_letter(code[0]) ? letter_digit_code(code) : std::nullopt;
    return words ? std::optional<std::string>(code_letters(text.substr(0, dash)) + " " + *words) : std::nullopt;
}

}  // namespace

std::optional<std::string> domain(std::string_view text) {
    const size_t dot = text.rfind('.');
    return dot != std::string_view::npos && common::contains(TOP_LEVEL, text.substr(dot + 1)) ? host(text)
                                                                                              : std::nullopt;
}

// A piece that does not start with an ASCII letter is handed whole to numbers::digits. One that
// does may mix letters, digits and underscores, and any other character, such as a hyphen, fails
// it. social_tag uses the same rules for the name after its sign.
std::optional<std::string> email_part(std::string_view piece) {
    if (piece.empty() || !is_letter(piece[0])) {
        return numbers::digits(piece);
    }
    std::string words;
    for (const char32_t c : text::decode_utf8(piece)) {
        if (common::is_ascii_letter(c)) {
            words.push_back(static_cast<char>(c));
        } else if (const std::optional<unsigned> d = graph_utils::digit(c)) {
            words += " " + std::string(graph_utils::NUMBER_WORDS[*d]);
        } else if (c == '_') {
            words += " ଅଣ୍ଡରସ୍କୋର ";
        } else {
            return std::nullopt;
        }
    }
    return words;
}

namespace {

// A hashtag or a handle: #India, @user_01.
std::optional<std::string> social_tag(std::string_view text) {
    // The length is tested first so that text[1] exists. Requiring a letter there keeps #1 and @5
    // out.
    if (text.size() < 2 || (text[0] != '#' && text[0] != '@') || !is_letter(text[1])) {
        return std::nullopt;
    }
    const std::optional<std::string> name = email_part(text.substr(1));
    return name ? std::optional<std::string>(std::string(text[0] == '#' ? "ହ୍ୟାସ୍ " : "ଆଟ୍ ") + *name) : std::nullopt;
}

}  // namespace

std::vector<std::string> electronic(std::string_view text) {
    std::vector<std::string> readings;
    // Moves a successful reading into the list and ignores an empty one, so the order of the calls
    // below is the order of preference.
    const auto add = [&readings](std::optional<std::string> reading) {
        if (reading) {
            readings.push_back(std::move(*reading));
        }
    };
    for (const auto & power : POWERS) {
        if (text == power.first) {
            readings.emplace_back(power.second);
        }
    }
    add(domain(text));
    add(web_address(text));
    add(email(text));
    add(version(text));
    add(dotted_number(text));
    add(hyphenated_code(text));
    add(letter_digit_code(text));
    add(element_counts(text));
    add(formula(text));
    add(lettered_decimal(text));
    add(named_code(text));
    add(social_tag(text));
    // A formula's counts read as numbers (C6H12O6); a code reads as its runs only otherwise.
    if (readings.empty()) {
        add(mixed_code(text));
        add(dashed_capital_code(text));
    }
    return readings;
}

// Unlike code_letters, this does not ask whether the run is one to spell and does not fall back to
// the written text; a failure reaches the caller as an empty optional.
std::optional<std::string> letter_names(std::string_view text) {
    return common::spelled_letters(text, LETTER_NAMES);
}

}  // namespace talvex_textnorm::lang::odia::electronic
