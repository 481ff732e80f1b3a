#include "readings.h"

#include "../common.h"
#include "cardinal.h"
#include "measure.h"

#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::uk {

namespace {

constexpr std::string_view UNIT_SEPARATOR = "\x1F";
constexpr int32_t PREFIX_DISCOUNT = 200;

// Whether `text` holds a byte of `set`, in one pass over the text (find_first_of searches
// the set once per byte).
bool holds_any(std::string_view text, std::string_view set) {
    std::array<bool, 256> member{};
    for (const char c : set) {
        member[static_cast<unsigned char>(c)] = true;
    }
    return std::any_of(text.begin(), text.end(), [&](char c) { return member[static_cast<unsigned char>(c)]; });
}

bool has_whitespace(std::string_view text) {
    return holds_any(text, "\t\n\r ") || text.find(common::NBSP) != std::string_view::npos;
}

// Digits, hyphens and at least one blank, nothing else ("1 - 2", "050 123-45-67"). Only
// telephone numbers and cardinals read such a span: every other family needs a letter, a
// sign or another mark (a key, an ending, a slash, a colon, a stop or a comma), or, for
// the dates and year ranges, fields of digits with no blank between them.
bool spaced_hyphen_groups(std::string_view text) {
    bool blank = false;
    for (const char c : text) {
        if (c == ' ') {
            blank = true;
        } else if (c != '-' && (c < '0' || c > '9')) {
            return false;
        }
    }
    return blank;
}

// The words before a version number, which is read with "крапка": "версія 3.12".
constexpr std::array<std::string_view, 20> VERSION_WORDS = {
    "версія", "Версія", "версії", "Версії", "версію", "Версію", "версією",  "Версією",  "патч",     "Патч",
    "патча",  "Патча",  "патчі",  "Патчі",  "патчем", "Патчем", "прошивка", "Прошивка", "прошивки", "прошивку"};

// One part of a version's number: one to three digits as a number, a later part of four to six
// digits (a build's number, "10.0.19045") digit by digit.
std::optional<std::string> version_part(std::string_view part, bool first) {
    if (!common::only_ascii_digits(part) || part.size() > (first ? 3 : 6)) {
        return std::nullopt;
    }
    return part.size() <= 3 ? cardinal::number(part, false, false) : cardinal::digit_by_digit(part);
}

// A version word, a blank, perhaps "v", and numbers joined by points, at least two.
void version(std::string_view text, Readings & out) {
    for (const std::string_view word : VERSION_WORDS) {
        if (text.size() <= word.size() + 1 || !common::starts_with(text, word) || text[word.size()] != ' ') {
            continue;
        }
        std::string_view number = text.substr(word.size() + 1);
        if (number.size() > 1 && (number[0] == 'v' || number[0] == 'V') && common::is_ascii_digit(number[1])) {
            number.remove_prefix(1);
        }
        const std::vector<std::string_view> parts = common::split(number, '.');
        std::string words(word);
        for (size_t i = 0; i < parts.size(); ++i) {
            const std::optional<std::string> n = version_part(parts[i], i == 0);
            if (!n || parts.size() < 2) {
                return;
            }
            words += (i == 0 ? " " : " крапка ") + *n;
        }
        out.push_back({words, 100, CARDINAL});
        return;
    }
}

// The words before a range that is then read "п'ять-сім": "на 5–7 %", "у 2–3 рази"; after
// those of GENITIVE_RANGE_WORDS in the genitive: "до п'яти-семи днів".
constexpr std::array<std::string_view, 10> RANGE_WORDS = {"на", "На", "у", "У", "в", "В", "за", "За", "через", "Через"};
constexpr std::array<std::string_view, 8> GENITIVE_RANGE_WORDS = {"до",    "До",    "близько",  "Близько",
                                                                  "понад", "Понад", "протягом", "Протягом"};

// A range word, a blank, two numbers joined by a dash and an optional unit or word.
void range_after_word(std::string_view text, Readings & out) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return;
    }
    const std::string_view word = text.substr(0, blank);
    const bool genitive = common::contains(GENITIVE_RANGE_WORDS, word);
    if (!genitive && !common::contains(RANGE_WORDS, word)) {
        return;
    }
    std::string_view rest = text.substr(blank + 1), tail;
    const size_t tail_blank = rest.find(' ');
    if (tail_blank != std::string_view::npos) {
        tail = rest.substr(tail_blank + 1);
        rest = rest.substr(0, tail_blank);
    }
    const measure::Unit * unit = tail.empty() ? nullptr : measure::find_unit(tail);
    if (!tail.empty() && unit == nullptr) {
        return;
    }
    for (const std::string_view dash : {"-", "–"}) {
        const size_t at = rest.find(dash);
        if (at == std::string_view::npos || at == 0 || at > 3 || rest.size() - at - dash.size() > 3) {
            continue;
        }
        const std::string_view low = rest.substr(0, at), high = rest.substr(at + dash.size());
        const bool feminine = unit != nullptr && unit->feminine;
        const std::optional<std::string> a = cardinal::number(low, feminine, genitive);
        const std::optional<std::string> b = a ? cardinal::number(high, feminine, genitive) : std::nullopt;
        if (!b) {
            return;
        }
        std::string words = std::string(word) + " " + *a + "-" + *b;
        if (unit != nullptr) {
            const bool one = cardinal::count_form(high) == cardinal::ONE;
            words += " " + (genitive ? (one ? unit->fraction : unit->many) : cardinal::counted(*unit, high));
        }
        out.push_back({words, 100, CARDINAL});
        return;
    }
}

// A compound written with digits, "3-кімнатна" трикімнатна, "10-річчя" десятиріччя,
// "100-річчя" сторіччя: one or two digits or 100, a hyphen and five or more small Cyrillic
// letters; the number joins the word in its combining form.
void compound(std::string_view text, Readings & out) {
    const size_t hyphen = text.find('-');
    const bool hundred = common::starts_with(text, "100-");
    if (hyphen == std::string_view::npos || hyphen == 0 || (hyphen > 2 && !hundred) || text[0] == '0' ||
        !common::all_ascii_digits(text.substr(0, hyphen))) {
        return;
    }
    // "2-кімн." of a listing: двокімнатна.
    const bool rooms = text.substr(hyphen + 1) == "кімн." || text.substr(hyphen + 1) == "кімн";
    const std::string_view word = rooms ? std::string_view("кімнатна") : text.substr(hyphen + 1);
    size_t letters = 0;
    for (size_t i = 0; i < word.size(); ++letters) {
        const char32_t c = text::next_char(word, i);
        if ((c < U'а' || c > U'я') && !text::among(U"іїєґ'", c)) {
            return;
        }
    }
    if (letters < 5) {
        return;
    }
    static constexpr std::string_view UNITS[] = {"", "одно", "дво", "три", "чотири"};
    const std::string_view digits = text.substr(0, hyphen);
    const unsigned n = static_cast<unsigned>(std::stoul(std::string(digits)));
    const unsigned unit = n % 10;
    std::optional<std::string> prefix;
    if (hundred) {
        prefix = "сто";
    } else if (unit >= 1 && unit <= 4 && n / 10 != 1) {
        prefix = n < 10 ? std::optional<std::string>("") : cardinal::number(std::to_string(n / 10 * 10), false, true);
        if (prefix) {
            prefix->append(UNITS[unit]);
        }
    } else {
        prefix = cardinal::number(digits, false, true);
    }
    if (prefix) {
        // "25-річний": the words of the number run together, двадцятип'ятирічний.
        prefix->erase(std::remove(prefix->begin(), prefix->end(), ' '), prefix->end());
        out.push_back({*prefix + std::string(word), 100, CARDINAL});
    }
}

void cardinals(std::string_view text, Readings & out) {
    for (cardinal::Reading & r : cardinal::classify(text)) {
        out.push_back({std::move(r.words), r.cost + 110, CARDINAL});
    }
}

}  // namespace

Readings choices(std::string_view text, bool written) {
    Readings out;
    const bool digit = holds_any(text, "0123456789");
    if (digit && spaced_hyphen_groups(text)) {
        families::telephone(text, out, written);
        cardinals(text, out);
        return out;
    }
    families::abbreviations(text, out);
    families::latin_roman(text, out);
    version(text, out);
    range_after_word(text, out);
    if (holds_any(text, ".@") || common::starts_with(text, "http://") ||
        common::starts_with(text, "https://")) {
        families::electronic(text, out);
    }
    if (!digit) {
        if (text == "%" || text == "°" || text == "‰") {
            families::measure(text, out);
        }
        families::fraction(text, out);
        if (text.find("²") != std::string_view::npos || text.find("³") != std::string_view::npos) {
            cardinals(text, out);
        }
    } else {
        if (holds_any(text, " ()+-.")) {
            families::telephone(text, out, written);
        }
        // Digits and blanks alone are telephone groups or numbers; the families between
        // need a mark, a letter or a sign.
        if (text.find_first_not_of("0123456789 ") != std::string_view::npos) {
            families::date(text, out);
            families::clock(text, out);
            families::money(text, out);
            families::measure(text, out);
            families::fraction(text, out);
            families::decimal(text, out);
            families::ordinal(text, out);
            compound(text, out);
        }
        cardinals(text, out);
    }
    if (std::optional<std::string> words = cardinal::formula(text)) {
        out.push_back({std::move(*words), 100, CARDINAL});
    }
    // A double quote would end the tag value the text is written into.
    if (!text.empty() && !has_whitespace(text) && text.find('"') == std::string_view::npos) {
        out.push_back({std::string(text), 10000, VERBATIM});
    }
    return out;
}

Readings outputs(std::string_view text, bool written) {
    Readings out = choices(text, written);
    for (const auto & [sign, spoken] : cardinal::APPROXIMATIONS) {
        if (!common::starts_with(text, sign)) {
            continue;
        }
        std::string_view rest = text.substr(sign.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        for (const Reading & r : choices(rest, written)) {
            out.push_back({std::string(spoken) + std::string(UNIT_SEPARATOR) + r.words, r.cost - PREFIX_DISCOUNT,
                           r.cls + PREFIXED});
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::uk
