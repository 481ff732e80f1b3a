/*
 * Reads web and e-mail addresses aloud in Russian, taking known server and domain names from
 * tables and spelling the rest character by character. A text with "@" goes to email and any other
 * to url, which checks the form and hands the body to url_body. The same functions price and
 * speak: with a null output they return a cost, and with a string they also append the words, so
 * span and materialize make the same choices.
 */
#include "electronic.h"

#include "../common.h"
#include "chars.h"
#include "number.h"
#include "whitelist.h"

namespace talvex_textnorm::lang::ru::electronic {

namespace {

constexpr int64_t BASE_WEIGHT = 1100000;

using Rows = std::vector<std::vector<std::string>>;

// Each table is a function-local static, built on the first call and kept until the program ends.
// The pointers and views that lookup, known and symbol return point into these rows and depend on
// them staying unchanged.
const Rows & symbols() {
    static const Rows ROWS = common::embedded_rows("ru-symbols.tsv");
    return ROWS;
}
const Rows & domains() {
    static const Rows ROWS = common::tab_rows("ru-domains.tsv");
    return ROWS;
}
const Rows & servers() {
    static const Rows ROWS = common::tab_rows("ru-servers.tsv");
    return ROWS;
}

// The reading of the first row keyed `key` (the key itself for a row of one column).
const std::string * lookup(const Rows & rows, std::string_view key) {
    for (const auto & row : rows) {
        if (!row.empty() && row[0] == key) {
            return row.size() > 1 ? &row[1] : &row[0];
        }
    }
    return nullptr;
}

// The keys are ASCII, so no byte of a multi-byte UTF-8 letter can match one, and url_body can look
// for separators byte by byte.
const std::pair<char, const char *> URL_SEPARATORS[] = {
    {'.', "точка"},  {'/', "слэш"},      {'-', "дефис"}, {'_', "нижнее подчеркивание"},
    {'?', "вопросительный знак"},        {'=', "равно"}, {'&', "амперсанд"},
    {'#', "решетка"}, {':', "двоеточие"}, {'%', "процент"}, {'~', "тильда"},
};

const char * separator_word(char c) {
    for (const auto & sep : URL_SEPARATORS) {
        if (sep.first == c) {
            return sep.second;
        }
    }
    return nullptr;
}

// The eighteen top-level domains of a bare domain (our own choice).
const std::vector<std::string_view> BARE_DOMAINS = {
    "ru", "su", "ua", "by", "kz", "de", "uk", "io", "tv", "com", "org", "net", "edu", "gov", "biz", "pro", "info", "рф",
};

bool is_ascii_alnum(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c)) || common::is_ascii_digit(static_cast<unsigned char>(c));
}

// A null output means that just the price is wanted. Otherwise a blank is put in front unless the
// string is empty or already ends in one, so callers need not care for spacing.
void piece(std::string * out, std::string_view words) {
    if (out == nullptr) {
        return;
    }
    if (!out->empty() && out->back() != ' ') {
        out->push_back(' ');
    }
    out->append(words);
}

// The character must be an ASCII digit, since it indexes the table directly.
std::string_view spell_char(char c) {
    static const char * DIGITS[] = {"ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};
    return DIGITS[c - '0'];
}

// Letters as one run of letter names, everything else unchanged.
std::string spell_into(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (common::is_ascii_letter(c)) {
            out.append(whitelist::letter_name(c));
        } else {
            out.append(text.substr(at, i - at));
        }
    }
    return out;
}

bool spellable(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (!is_cyrillic_letter(c) && c != ' ' && whitelist::letter_name(c).empty()) {
            return false;
        }
    }
    return true;
}

// A known reading of `key` in `rows` that is spellable.
const std::string * known(const Rows & rows, std::string_view key) {
    // Unlike lookup, this passes over a row whose reading is not spellable and goes on, so a later
    // row with the same key can still match.
    for (const auto & row : rows) {
        if (!row.empty() && row[0] == key) {
            const std::string & reading = row.size() > 1 ? row[1] : row[0];
            if (spellable(reading)) {
                return &reading;
            }
        }
    }
    return nullptr;
}

// One character of a local part or spelled head, followed by a blank.
void spell_email_char(std::string & out, char c) {
    if (common::is_ascii_letter(static_cast<unsigned char>(c))) {
        out.append(whitelist::letter_name(static_cast<unsigned char>(c)));
    } else if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
        out.append(spell_char(c));
    } else {
        out.append(spell_into(*symbol(static_cast<unsigned char>(c))));
    }
    out.push_back(' ');
}

// True for empty text, which spelled_tail needs for a tail that begins with its dot.
bool letters_only(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); });
}

// A spelled head: two or more letters and digits, or letters/digits, marks, letters/digits.
bool spelled_head(std::string_view head) {
    // For example, "ab1" and "my-site" pass; "a" is too short, "a-" has nothing after its mark,
    // and "a-b-c" has a second group of marks.
    size_t i = 0;
    while (i < head.size() && is_ascii_alnum(head[i])) {
        ++i;
    }
    if (i == head.size()) {
        return head.size() >= 2;
    }
    if (i == 0) {
        return false;
    }
    size_t j = i;
    while (j < head.size() && (head[j] == '-' || head[j] == '.')) {
        ++j;
    }
    if (j == head.size()) {
        return false;
    }
    for (size_t k = j; k < head.size(); ++k) {
        if (!is_ascii_alnum(head[k])) {
            return false;
        }
    }
    return true;
}

// The tail must hold exactly one dot, with letters after it: ".ru" and "cd.ru" pass, ".co.uk" does
// not.
bool spelled_tail(std::string_view tail) {
    const size_t dot = tail.find('.');
    if (dot == std::string_view::npos || dot + 1 == tail.size()) {
        return false;
    }
    return letters_only(tail.substr(0, dot)) && letters_only(tail.substr(dot + 1));
}

}  // namespace

std::optional<std::string_view> symbol(char32_t c) {
    for (const auto & row : symbols()) {
        // A key of several characters is skipped even if it begins with this one, so a longer sign
        // cannot answer for a single character.
        if (row.size() >= 2 && common::first_char(row[0]) == c && text::decode_utf8(row[0]).size() == 1) {
            return row[1];
        }
    }
    return std::nullopt;
}

// Each known segment takes 100000 off and each spelled one adds 10000; separators are free. So
// "ab.cd" costs 20000 with both segments unknown and -200000 with both known. On rejection the
// output may already hold some words, so callers price with a null output first or drop the
// string.
Priced url_body(std::string_view text, std::string * out) {
    Priced priced;
    bool output = false;
    size_t from = 0;
    // After a closing separator one more pass meets an empty segment and breaks, so "ab/" is
    // accepted.
    while (from <= text.size()) {
        size_t sep = from;
        while (sep < text.size() && separator_word(text[sep]) == nullptr) {
            ++sep;
        }
        const std::string_view segment = text.substr(from, sep - from);
        if (!segment.empty()) {
            // Servers are asked first, so a name found in both tables gets its server reading.
            const std::string * word = lookup(servers(), segment);
            if (word == nullptr) {
                word = lookup(domains(), segment);
            }
            if (word != nullptr) {
                priced.cost -= 100000;
                piece(out, *word);
            } else {
                priced.cost += 10000;
                for (size_t i = 0; i < segment.size();) {
                    const size_t at = i;
                    const char32_t c = text::next_char(segment, i);
                    if (common::is_ascii_letter(c)) {
                        piece(out, whitelist::letter_name(c));
                    } else if (common::is_ascii_digit(c)) {
                        piece(out, spell_char(static_cast<char>(c)));
                    } else if (is_cyrillic_letter(c)) {
                        piece(out, segment.substr(at, i - at));
                    } else {
                        return {};
                    }
                }
            }
            output = true;
        }
        if (sep == text.size()) {
            break;
        }
        // A separator before the first segment rejects the text, while "a//b" passes because
        // output is already set.
        if (!output) {
            return {};
        }
        piece(out, separator_word(text[sep]));
        from = sep + 1;
    }
    priced.accepted = output;
    return priced;
}

Priced url(std::string_view text, std::string * out) {
    // A full stop after an address ends the sentence, not the address.
    if (common::ends_with(text, ".")) {
        return {};
    }
    const char * scheme = nullptr;
    std::string_view rest;
    if (common::starts_with(text, "https://")) {
        scheme = "эйч ти ти пи эс двоеточие слэш слэш";
        rest = text.substr(8);
    } else if (common::starts_with(text, "http://")) {
        scheme = "эйч ти ти пи двоеточие слэш слэш";
        rest = text.substr(7);
    }
    static const char * WWW = "дабл ю дабл ю дабл ю точка";
    if (scheme != nullptr) {
        const Priced full = url_body(rest, nullptr);
        if (rest.size() >= 4 && common::starts_with(rest, "www.")) {
            const Priced shortened = url_body(rest.substr(4), nullptr);
            if (shortened.accepted && (!full.accepted || shortened.cost < full.cost)) {
                piece(out, scheme);
                piece(out, WWW);
                url_body(rest.substr(4), out);
                return shortened;
            }
        }
        if (!full.accepted) {
            return {};
        }
        piece(out, scheme);
        url_body(rest, out);
        return full;
    }
    if (common::starts_with(text, "www.")) {
        const Priced body = url_body(text.substr(4), nullptr);
        if (!body.accepted) {
            return {};
        }
        piece(out, WWW);
        url_body(text.substr(4), out);
        return body;
    }
    // npos is the largest size_t, so min gives the nearer mark, or npos when there is neither, and
    // substr then takes the whole text as host.
    const size_t host_end = std::min(text.find('/'), text.find('?'));
    const std::string_view host = text.substr(0, host_end);
    const size_t dot = host.find('.');
    if (dot == std::string_view::npos || dot == 0) {
        return {};
    }
    for (char c : host.substr(0, dot)) {
        if (!is_ascii_alnum(c) && c != '-') {
            return {};
        }
    }
    if (!common::contains(BARE_DOMAINS, host.substr(dot + 1))) {
        return {};
    }
    if (host_end != std::string_view::npos) {
        for (char c : text.substr(host_end)) {
            if (!is_ascii_alnum(c) && std::string_view("/.-_?=&#%~:").find(c) == std::string_view::npos) {
                return {};
            }
        }
    }
    Priced body = url_body(text, out);
    // A bare domain pays a surcharge: "ab.ru" with both segments unknown costs 20000 + 500000,
    // which span raises to 1620000. If url_body rejected the text, as it does for "-a.ru",
    // accepted stays false and the cost has no effect.
    body.cost += 500000;
    return body;
}

Priced email(std::string_view text, std::string * out) {
    const size_t at = text.find('@');
    if (at == 0 || at == std::string_view::npos || !common::is_ascii_letter(static_cast<unsigned char>(text[0]))) {
        return {};
    }
    const std::string_view local = text.substr(0, at), domain = text.substr(at + 1);
    int64_t cost = 0;
    bool after_symbol = false;
    for (size_t i = 0; i < local.size();) {
        const char32_t c = text::next_char(local, i);
        if (common::is_ascii_letter(c)) {
            cost += 1100000;
            after_symbol = false;
        } else if (common::is_ascii_digit(c)) {
            cost += 1090000;
            after_symbol = false;
        } else {
            const std::optional<std::string_view> word = symbol(c);
            if (!word || !spellable(*word)) {
                return {};
            }
            // A run of marks is charged once: if the hyphen has a spellable word, "a--b" costs
            // 1100000 + 1090000 + 0 + 1100000 = 3290000.
            cost += after_symbol ? 0 : 1090000;
            after_symbol = true;
        }
    }
    if (domain.size() < 2 || !common::is_ascii_letter(static_cast<unsigned char>(domain[0])) ||
        !is_ascii_alnum(text.back())) {
        return {};
    }
    // Past this loop the domain is plain ASCII and can be cut at any byte. A second "@" is
    // rejected here too.
    for (char c : domain) {
        if (!is_ascii_alnum(c) && c != '-' && c != '.') {
            return {};
        }
    }
    // The price starts from the cost of the local part, so it covers the whole address. A null
    // head or tail means that this part is spelled out.
    struct Split {
        size_t              k = 0;
        const std::string * head = nullptr;  // known readings
        const std::string * tail = nullptr;
        int64_t             price = 0;
    };
    std::optional<Split> best;
    // Every cut is tried, and the strict comparison keeps the shortest head on a tie. For
    // "abcd.ru" with no known part, the cut after "ab" wins, adding 2200000 to the local part; if
    // "abcd" is a known server, the cut before the dot adds 2190000 and replaces it.
    for (size_t k = 1; k < domain.size(); ++k) {
        const std::string_view head = domain.substr(0, k), tail = domain.substr(k);
        Split split{k, known(servers(), head), nullptr, cost};
        const bool head_ok = split.head != nullptr || spelled_head(head);
        if (common::starts_with(tail, ".")) {
            split.tail = known(domains(), tail.substr(1));
        }
        const bool tail_ok = split.tail != nullptr || spelled_tail(tail);
        if (!head_ok || !tail_ok) {
            continue;
        }
        split.price += (split.head != nullptr ? 1090000 : 1100000) + (split.tail != nullptr ? 1090000 : 1100000);
        if (!best || split.price < best->price) {
            best = split;
        }
    }
    if (!best) {
        return {};
    }
    if (out != nullptr) {
        // The words are gathered apart, with each spelled character of the local part and head
        // bringing its own trailing blank; a spelled tail puts the blank before each letter after
        // its dot instead.
        std::string words;
        for (char c : local) {
            spell_email_char(words, c);
        }
        words.append("собака ");
        const std::string_view head = domain.substr(0, best->k), tail = domain.substr(best->k);
        if (best->head != nullptr) {
            words.append(spell_into(*best->head)).push_back(' ');
        } else {
            for (char c : head) {
                spell_email_char(words, c);
            }
        }
        if (best->tail != nullptr) {
            words.append("точка ").append(spell_into(*best->tail));
        } else {
            const size_t dot = tail.find('.');
            // This stretch is empty when the cut fell right before the dot.
            for (char c : tail.substr(0, dot)) {
                spell_email_char(words, c);
            }
            words.append("точка");
            for (char c : tail.substr(dot + 1)) {
                words.push_back(' ');
                words.append(whitelist::letter_name(static_cast<unsigned char>(c)));
            }
        }
        piece(out, words);
    }
    return {true, best->price};
}

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const Priced priced = text.find('@') != std::string_view::npos ? email(text, nullptr) : url(text, nullptr);
    if (priced.accepted) {
        out.push_back({"", end, BASE_WEIGHT + priced.cost, 0});
    }
}

void materialize(std::string_view text, lattice::Candidate & candidate) {
    std::string words;
    const Priced priced = text.find('@') != std::string_view::npos ? email(text, &words) : url(text, &words);
    // After a rejection the string may be partly filled, so it is dropped and the candidate keeps
    // the text it had.
    if (!priced.accepted) {
        return;
    }
    std::string tag;
    common::TagWriter writer(tag, "electronic");
    // The whole reading goes into this one field, for web addresses as well.
    writer.field("username", words);
    writer.close();
    candidate.text = std::move(tag);
}

}  // namespace talvex_textnorm::lang::ru::electronic
