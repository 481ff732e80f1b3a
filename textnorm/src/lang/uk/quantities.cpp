// Amounts of money (class 6) and measures, percent and degrees (class 7).

#include "../common.h"
#include "cardinal.h"
#include "decimal.h"
#include "keyed_table.h"
#include "measure.h"
#include "money.h"
#include "readings.h"

#include <array>

namespace talvex_textnorm::lang::uk::families {

namespace {

constexpr std::array<std::string_view, 4> RANGE_SEPARATORS = {"-", "–", "—", "…"};

struct RangeKey {
    std::string_view key;
    std::string_view noun;
    bool             feminine;
};

constexpr std::array<RangeKey, 7> MONEY_RANGE_KEYS = {{
    {"$", "доларів", false},
    {"USD", "доларів", false},
    {"€", "євро", false},
    {"EUR", "євро", false},
    {"₴", "гривень", true},
    {"грн.", "гривень", true},
    {"грн", "гривень", true},
}};

// The units a price is given per after a slash, and their words: "25 грн/кг" двадцять
// п'ять гривень за кілограм.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> PER_UNIT = {{
    {"/h", "на годину"},
    {"/хв", "за хвилину"},
    {"/хв.", "за хвилину"},
    {"/min", "за хвилину"},
    {"/год", "на годину"},
    {"/kg", "за кілограм"},
    {"/кг", "за кілограм"},
    {"/шт.", "за штуку"},
    {"/шт", "за штуку"},
    {"/л", "за літр"},
    {"/м²", "за квадратний метр"},
    {"/м³", "за кубічний метр"},
    {"/Гкал", "за гігакалорію"},
    {"/міс.", "на місяць"},
    {"/міс", "на місяць"},
    {"/місяць", "на місяць"},
    {"/ніч", "за ніч"},
    {"/кВт·год", "за кіловат-годину"},
    {"/kWh", "за кіловат-годину"},
    {"/км", "за кілометр"},
    {"/km", "за кілометр"},
    {"/пляшка", "за пляшку"},
    {"/келих", "за келих"},
    {"/порція", "за порцію"},
    {"/банка", "за банку"},
    {"/упаковка", "за упаковку"},
    {"/уп.", "за упаковку"},
    {"/особа", "за особу"},
    {"/ос.", "за особу"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> SHORTHAND_KEYS = {{
    {"$", "доларів"},
    {"USD", "доларів"},
    {"€", "євро"},
    {"EUR", "євро"},
}};

constexpr std::array<std::string_view, 10> DECIMAL_KEYS = {"$",   "USD", "€",   "EUR", "£",
                                                           "GBP", "₴",   "UAH", "грн", "грн."};

constexpr std::array<RangeKey, 7> MEASURE_RANGE_KEYS = {{
    {"%", "відсотків", false},
    {"т", "тонн", true},
    {"т.", "тонн", true},
    {"t", "тонн", true},
    {"кг", "кілограмів", false},
    {"кг.", "кілограмів", false},
    {"kg", "кілограмів", false},
}};

std::string_view trim_blanks(std::string_view text) {
    while (common::starts_with(text, " ")) {
        text.remove_prefix(1);
    }
    while (common::ends_with(text, " ")) {
        text.remove_suffix(1);
    }
    return text;
}

// "від A до B" of two numbers joined by one dash (blanks around it trimmed when `trim`).
std::optional<std::string> number_range(std::string_view text, bool feminine, bool trim) {
    for (const std::string_view dash : RANGE_SEPARATORS) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        std::string_view a = text.substr(0, at);
        std::string_view b = text.substr(at + dash.size());
        if (trim) {
            a = trim_blanks(a);
            b = trim_blanks(b);
        }
        const std::optional<std::string> x = cardinal::graph(a, feminine, true);
        const std::optional<std::string> y = x ? cardinal::graph(b, feminine, true) : std::nullopt;
        return y ? std::optional<std::string>("від " + *x + " до " + *y) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> money_range(std::string_view text) {
    for (const RangeKey & k : MONEY_RANGE_KEYS) {
        std::string_view rest;
        if (common::starts_with(text, k.key)) {
            rest = text.substr(k.key.size());
        } else if (common::ends_with(text, k.key)) {
            rest = text.substr(0, text.size() - k.key.size());
        } else {
            continue;
        }
        if (const std::optional<std::string> r = number_range(trim_blanks(rest), k.feminine, true)) {
            return *r + " " + std::string(k.noun);
        }
    }
    return std::nullopt;
}

// The amount that a key of `currency` leaves at the start or the end of `text`.
std::optional<std::string_view> beside_key(std::string_view text, const money::Currency & currency) {
    for (const std::string & key : currency.keys) {
        if (common::starts_with(text, key)) {
            return drop_leading_blank(text.substr(key.size()));
        }
        if (common::ends_with(text, key)) {
            return drop_trailing_blank(text.substr(0, text.size() - key.size()));
        }
    }
    return std::nullopt;
}

// "$5k" counts thousands, which are feminine: *двадцять одна тисяча доларів*.
std::optional<std::string> shorthand(std::string_view text) {
    for (const auto & [key, noun] : SHORTHAND_KEYS) {
        if (!common::starts_with(text, key) || text.size() <= key.size()) {
            continue;
        }
        const std::string_view body = text.substr(key.size(), text.size() - key.size() - 1);
        const char last = text.back();
        if (last == 'k' || last == 'K') {
            const std::optional<std::string> n = cardinal::number(body, true, false);
            if (!n) {
                return std::nullopt;
            }
            static constexpr std::array<std::string_view, 3> THOUSAND = {"тисяча", "тисячі", "тисяч"};
            return *n + " " + std::string(THOUSAND[cardinal::count_form(body)]) + " " + std::string(noun);
        }
        if (last == 'M' || last == 'm') {
            const size_t mark = body.find_first_of(".,");
            if (mark == std::string_view::npos || mark == 0 || mark + 2 != body.size() || body.back() == '0' ||
                !common::all_ascii_digits(body.substr(0, mark)) || !common::all_ascii_digits(body.substr(mark + 1))) {
                return std::nullopt;
            }
            const std::optional<std::string> d = decimal::core(body);
            return d ? std::optional<std::string>(*d + " мільйона " + std::string(noun)) : std::nullopt;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> hryvnias_kopecks(std::string_view text) {
    const money::Currency & hryvnia = money::currencies()[0];
    const money::Currency & kopeck = money::currencies()[1];
    for (const std::string & key : hryvnia.keys) {
        const size_t at = text.find(key);
        if (at == std::string_view::npos || at + key.size() == text.size()) {
            continue;
        }
        const std::string_view major = drop_trailing_blank(text.substr(0, at));
        std::string_view rest = drop_leading_blank(text.substr(at + key.size()));
        if (common::ends_with(rest, "коп.")) {
            rest.remove_suffix(std::string_view("коп.").size());
        } else if (common::ends_with(rest, "коп")) {
            rest.remove_suffix(std::string_view("коп").size());
        } else {
            continue;
        }
        const std::string_view minor = drop_trailing_blank(rest);
        if (!common::only_ascii_digits(major) || !common::only_ascii_digits(minor)) {
            continue;
        }
        const std::optional<std::string> a = money::amount(major, hryvnia);
        const std::optional<std::string> b = a ? money::amount(minor, kopeck) : std::nullopt;
        if (b) {
            return *a + " " + *b;
        }
    }
    return std::nullopt;
}

// The genitive singular of a currency's or minor unit's noun where it differs from the form
// after two: *долара*, *цента*.
std::optional<std::string_view> genitive_one(const money::Currency & currency) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> GENITIVES = {{
        {"гривня", "гривні"},
        {"копійка", "копійки"},
        {"долар", "долара"},
        {"цент", "цента"},
        {"євро", "євро"},
        {"фунт", "фунта"},
        {"пенс", "пенса"},
        {"турецька ліра", "турецької ліри"},
        {"рубль", "рубля"},
        {"швейцарський франк", "швейцарського франка"},
    }};
    for (const auto & [one, genitive] : GENITIVES) {
        if (currency.one == one) {
            return genitive;
        }
    }
    return std::nullopt;
}

// Any other decimal amount is a decimal of the genitive singular noun: *сорок одна ціла
// п'ять десятих гривні*, in the genitive *сорока однієї цілої п'яти десятих гривні*.
std::optional<std::string> decimal_amount(std::string_view n, const money::Currency & currency, bool genitive = false) {
    const std::optional<std::string_view> noun = genitive_one(currency);
    const std::optional<std::string> words = noun ? decimal::core(n, genitive) : std::nullopt;
    return words ? std::optional<std::string>(*words + " " + std::string(*noun)) : std::nullopt;
}

// money::amount() in the genitive, as after "до": "21 грн" *двадцяти однієї гривні*, "1 $"
// *одного долара*; none for one of a currency whose genitive singular is unknown.
std::optional<std::string> amount_genitive(std::string_view digits, const money::Currency & currency) {
    const std::optional<std::string> joined = cardinal::ungrouped(digits);
    if (!joined) {
        return std::nullopt;
    }
    std::optional<std::string_view> noun = currency.many;
    if (cardinal::count_form(*joined) == cardinal::ONE && currency.one != currency.many) {
        noun = genitive_one(currency);
        if (!noun && currency.feminine) {
            noun = currency.few;
        }
    }
    const std::optional<std::string> words = noun ? cardinal::number(*joined, currency.feminine, true) : std::nullopt;
    return words ? std::optional<std::string>(*words + " " + std::string(*noun)) : std::nullopt;
}

// Whole units and two decimal digits of minor units; 06 to 09 cents read like any other
// minor amount (*п'ять доларів шість центів*), no whole units only the minor ones (*0,09 €*
// дев'ять центів), and no minor units only the whole ones (*2,00 грн* дві гривні). In the
// genitive both: *двох гривень п'ятдесяти копійок*. The last point or comma parts them, so
// that points may group thousands: "1.234,56".
std::optional<std::string> with_minor(std::string_view n, const money::Currency & currency, bool genitive = false) {
    const size_t mark = n.find_last_of(".,");
    if (mark == std::string_view::npos || n.size() - mark - 1 != 2) {
        return std::nullopt;
    }
    std::string_view minor = n.substr(mark + 1);
    if (minor[0] == '0') {
        minor.remove_prefix(1);
    }
    const auto amount = genitive ? amount_genitive : money::amount;
    const std::optional<std::string> a = amount(n.substr(0, mark), currency);
    if (minor == "0") {
        return a;
    }
    const std::optional<std::string> b = a ? amount(minor, money::minor_unit(currency)) : std::nullopt;
    if (b && n.substr(0, mark) == "0") {
        return b;
    }
    return b ? std::optional<std::string>(*a + " " + *b) : std::nullopt;
}

struct Words {
    std::string words;
    int32_t     penalty;
};

// A number with a scale abbreviation and a currency key before or after it: the
// currency takes the genitive plural after the scale word (*двадцять мільйонів гривень*),
// and a decimal the scale word's genitive singular (*одна ціла п'ять десятих мільярда
// доларів*).
std::optional<std::string> scaled_amount(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> SCALES = {{
        {"тис.", "тисячі"},
        {"тис", "тисячі"},
        {"млн.", "мільйона"},
        {"млн", "мільйона"},
        {"млрд.", "мільярда"},
        {"млрд", "мільярда"},
        {"трлн.", "трильйона"},
        {"трлн", "трильйона"},
    }};
    if (!money::may_have_key_at_an_end(text)) {
        return std::nullopt;
    }
    for (const money::Currency & currency : money::currencies()) {
        const std::optional<std::string_view> n = beside_key(text, currency);
        if (!n) {
            continue;
        }
        if (const std::optional<std::string> w = cardinal::scaled(*n)) {
            return *w + " " + currency.many;
        }
        for (const auto & [scale, word] : SCALES) {
            if (n->size() > scale.size() && common::ends_with(*n, scale)) {
                const std::optional<std::string> d =
                    decimal::core(drop_trailing_blank(n->substr(0, n->size() - scale.size())));
                if (d) {
                    return *d + " " + std::string(word) + " " + currency.many;
                }
            }
        }
    }
    return std::nullopt;
}


std::optional<Words> plain_amount(std::string_view text) {
    if (!money::may_have_key_at_an_end(text)) {
        return std::nullopt;
    }
    for (const money::Currency & currency : money::currencies()) {
        for (const std::string & key : currency.keys) {
            std::string_view n;
            if (common::starts_with(text, key)) {
                n = drop_leading_blank(text.substr(key.size()));
            } else if (common::ends_with(text, key)) {
                n = drop_trailing_blank(text.substr(0, text.size() - key.size()));
            } else {
                continue;
            }
            if (std::optional<std::string> a = money::amount(n, currency)) {
                return Words{std::move(*a), static_cast<int32_t>(currency.cost)};
            }
            if (common::contains(DECIMAL_KEYS, key)) {
                if (std::optional<std::string> a = with_minor(n, currency)) {
                    return Words{std::move(*a), 10};
                }
            }
            if (std::optional<std::string> a = decimal_amount(n, currency)) {
                return Words{std::move(*a), 11};
            }
        }
    }
    return std::nullopt;
}

std::optional<Words> money_words(std::string_view text) {
    if (std::optional<std::string> r = money_range(text)) {
        return Words{std::move(*r), 7};
    }
    for (const auto & [suffix, words] : PER_UNIT) {
        if (text.size() > suffix.size() && common::ends_with(text, suffix)) {
            if (std::optional<Words> amount = money_words(text.substr(0, text.size() - suffix.size()))) {
                return Words{amount->words + " " + std::string(words), 6};
            }
        }
    }
    if (std::optional<std::string> r = shorthand(text)) {
        return Words{std::move(*r), 5};
    }
    if (std::optional<std::string> r = scaled_amount(text)) {
        return Words{std::move(*r), 5};
    }
    if (common::ends_with(text, "¢")) {
        const std::string_view digits = text.substr(0, text.size() - std::string_view("¢").size());
        if (common::only_ascii_digits(digits)) {
            if (std::optional<std::string> r = money::amount(digits, money::cent())) {
                return Words{std::move(*r), 12};
            }
        }
    }
    std::string_view rest = text;
    std::string minus = common::strip_minus(rest) ? "мінус " : "";
    // A credit on a statement: «+2 000 грн» плюс дві тисячі гривень.
    if (minus.empty() && common::starts_with(rest, "+")) {
        rest.remove_prefix(1);
        minus = "плюс ";
    }
    if (std::optional<std::string> r = hryvnias_kopecks(rest)) {
        return Words{minus + *r, 10};
    }
    if (std::optional<Words> r = plain_amount(rest)) {
        r->words = minus + r->words;
        return r;
    }
    return std::nullopt;
}

// After "близько" the number and its noun are genitive: *близько двадцяти однієї тонни*.
std::optional<Words> about(std::string_view text) {
    std::string_view rest;
    std::string_view spoken = "близько ";
    for (const std::string_view word : {"около ", "близько ", "Близько "}) {
        if (common::starts_with(text, word)) {
            rest = text.substr(word.size());
            spoken = word == "Близько " ? word : spoken;
        }
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    struct Noun {
        std::string_view key;
        bool             feminine;
        std::string_view one, other;
    };
    static constexpr std::array<Noun, 6> NOUNS = {{
        {"т.", true, "тонни", "тонн"},
        {"т", true, "тонни", "тонн"},
        {"t", true, "тонни", "тонн"},
        {"руб.", false, "рубля", "рублів"},
        {"руб", false, "рубля", "рублів"},
        {"₽", false, "рубля", "рублів"},
    }};
    for (const Noun & noun : NOUNS) {
        if (!common::ends_with(rest, noun.key)) {
            continue;
        }
        const std::string_view n = drop_trailing_blank(rest.substr(0, rest.size() - noun.key.size()));
        const std::optional<std::string> digits = cardinal::ungrouped(n);
        const std::optional<std::string> words = digits ? cardinal::number(*digits, noun.feminine, true) : std::nullopt;
        if (!words) {
            return std::nullopt;
        }
        const bool one = cardinal::count_form(*digits) == cardinal::ONE;
        return Words{std::string(spoken) + *words + " " + std::string(one ? noun.one : noun.other), 6};
    }
    return std::nullopt;
}

std::optional<Words> fixed_tonne_range(std::string_view text) {
    std::string_view rest = text;
    for (const std::string_view word : {"від ", "от "}) {
        if (common::starts_with(rest, word)) {
            rest.remove_prefix(word.size());
            break;
        }
    }
    for (const std::string_view range : {"10 до 21", "10-21"}) {
        if (!common::starts_with(rest, range)) {
            continue;
        }
        const std::string_view key = drop_leading_blank(rest.substr(range.size()));
        if (key == "т" || key == "т." || key == "t") {
            return Words{"від десяти до двадцяти однієї тонни", 6};
        }
    }
    return std::nullopt;
}

// The spoken sign of a measure, which is dropped from `n`: "+25 °C" is read with its
// plus like a minus.
std::string signed_words(std::string_view & n) {
    if (common::strip_minus(n)) {
        return "мінус ";
    }
    if (common::starts_with(n, "+")) {
        n.remove_prefix(1);
        return "плюс ";
    }
    return "";
}

std::optional<std::string> plain_measure(std::string_view n, const measure::Unit & unit) {
    const std::string sign = signed_words(n);
    // Grouped thousands count like plain digits: *одна тисяча п'ятсот кілометрів*.
    const std::optional<std::string> digits = cardinal::ungrouped(n);
    const std::optional<std::string> q = digits ? measure::quantity(*digits, unit) : std::nullopt;
    return q ? std::optional<std::string>(sign + *q) : std::nullopt;
}

// "від 5 до 10 кг": both numbers and the unit are genitive, the unit by the second
// number (*від п'яти до двадцяти одного кілограма*); without "від" in the span the
// word before it (від, з) asks for the same.
std::optional<std::string> range_with_do(std::string_view n, const measure::Unit & unit) {
    std::string_view from;
    for (const std::string_view word : {"від ", "от "}) {
        if (common::starts_with(n, word)) {
            n.remove_prefix(word.size());
            from = "від ";
        }
    }
    constexpr std::string_view DO = " до ";
    const size_t at = n.find(DO);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view a = n.substr(0, at);
    std::string_view b = n.substr(at + DO.size());
    // A decimal's dash comes with blanks: «1,5 – 2 м».
    if (n.find(',') != std::string_view::npos) {
        a = trim_blanks(a);
        b = trim_blanks(b);
    }
    const std::string a_sign = signed_words(a);
    const std::string b_sign = signed_words(b);
    std::optional<std::string> x = cardinal::graph(a, unit.feminine, true);
    // A side may be a decimal, the unit then in the genitive singular after a decimal second:
    // «1,5–2 м» від однієї цілої п'яти десятих до двох метрів.
    if (!x && a.find(',') != std::string_view::npos) {
        x = decimal::core(a, true);
    }
    if (x && b.find(',') != std::string_view::npos) {
        if (const std::optional<std::string> y = decimal::core(b, true)) {
            return std::string(from) + a_sign + *x + " до " + b_sign + *y + " " + unit.fraction;
        }
    }
    const std::optional<std::string> digits = x ? cardinal::ungrouped(b) : std::nullopt;
    const std::optional<std::string> y = digits ? cardinal::number(*digits, unit.feminine, true) : std::nullopt;
    if (!y) {
        return std::nullopt;
    }
    const bool one = cardinal::count_form(*digits) == cardinal::ONE;
    return std::string(from) + a_sign + *x + " до " + b_sign + *y + " " + (one ? unit.fraction : unit.many);
}

std::optional<Words> unit_words(std::string_view text, std::string_view n, std::string_view key,
                                const measure::Unit & unit) {
    for (const auto & [sign, word] : cardinal::APPROXIMATIONS) {
        if (common::starts_with(text, sign)) {
            const std::optional<std::string> q = plain_measure(drop_leading_blank(n.substr(sign.size())), unit);
            return q ? std::optional<Words>(Words{std::string(word) + " " + *q, 7}) : std::nullopt;
        }
    }
    if (std::optional<std::string> r = range_with_do(n, unit)) {
        return Words{std::move(*r), 6};
    }
    for (const RangeKey & k : MEASURE_RANGE_KEYS) {
        if (k.key == key) {
            if (const std::optional<std::string> r = number_range(n, k.feminine, false)) {
                return Words{*r + " " + std::string(k.noun), 6};
            }
        }
    }
    // "15-20 °C" as "від 15 до 20 °C"; a dash at the start is a minus.
    constexpr std::string_view FROM = "від ";
    const bool from = common::starts_with(n, FROM);
    for (const std::string_view dash : RANGE_SEPARATORS) {
        const size_t at = n.find(dash, from ? FROM.size() + 1 : 1);
        if (at != std::string_view::npos) {
            const std::string spelled = std::string(from ? "" : FROM) + std::string(n.substr(0, at)) + " до " +
                                        std::string(n.substr(at + dash.size()));
            if (std::optional<std::string> r = range_with_do(spelled, unit)) {
                return Words{std::move(*r), 6};
            }
        }
    }
    if (key == "кг" || key == "кг." || key == "kg") {
        std::string_view half = n;
        const std::string minus = common::strip_minus(half) ? "мінус " : "";
        if (half == "1/2") {
            return Words{minus + "одна друга кілограма", 5};
        }
    }
    if (const size_t at = common::pressure_slash(n)) {
        const std::optional<std::string> upper = cardinal::number(n.substr(0, at), false, false);
        const std::optional<std::string> q = upper ? plain_measure(n.substr(at + 1), unit) : std::nullopt;
        if (q) {
            return Words{*upper + " на " + *q, 10};
        }
    }
    if (std::optional<std::string> q = plain_measure(n, unit)) {
        return Words{std::move(*q), 10};
    }
    // A count per unit after a power of ten: «10⁹/л» *десять в степені дев'ять на літр*.
    if (n.size() > 1 && n.back() == '/' && !unit.feminine && common::is_ascii_digit(n[0])) {
        if (const std::optional<std::string> power = cardinal::superscript_power(n.substr(0, n.size() - 1))) {
            return Words{*power + " на " + unit.one, 10};
        }
    }
    // A power of ten governs the unit in the genitive plural, a negative one in the genitive
    // singular: «10⁸ м/с» *десять в степені вісім метрів на секунду*.
    if (const std::optional<std::string> power =
            !n.empty() && common::is_ascii_digit(n[0]) ? cardinal::superscript_power(n) : std::nullopt) {
        const bool minus = common::superscript_power(text::decode_utf8(n))->minus;
        return Words{*power + " " + (minus ? unit.fraction : unit.many), 10};
    }
    // A whole number with a scale before the unit, which is then in the genitive plural:
    // «120 тис. км» сто двадцять тисяч кілометрів.
    if (const std::optional<std::string> count = cardinal::scaled(n)) {
        return Words{*count + " " + unit.many, 10};
    }
    return std::nullopt;
}

std::optional<Words> measure_words(std::string_view text) {
    if (std::optional<Words> w = about(text)) {
        return w;
    }
    if (std::optional<Words> w = fixed_tonne_range(text)) {
        return w;
    }
    if (text == "°" || text == "%" || text == "‰") {
        return Words{text == "°" ? "градус" : (text == "%" ? "відсоток" : "проміле"), 20};
    }
    if (!measure::may_end_with_key(text)) {
        return std::nullopt;
    }
    for (const measure::Unit & unit : measure::units()) {
        for (const std::string & key : unit.keys) {
            // A glued "s" is the plural of a decade ("2010s"), no seconds; a glued "K" is a
            // screen's or a thousand ("4K", "300K"), no kelvins.
            if (text.size() <= key.size() || !common::ends_with(text, key) ||
                (key == "s" && !common::ends_with(text, " s")) || (key == "K" && !common::ends_with(text, " K"))) {
                continue;
            }
            const std::string_view n = drop_trailing_blank(text.substr(0, text.size() - key.size()));
            if (std::optional<Words> w = unit_words(text, n, key, unit)) {
                return w;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void money(std::string_view text, Readings & out) {
    if (const std::optional<Words> w = money_words(text)) {
        out.push_back({w->words, 105 + w->penalty, MONEY});
    }
}

namespace {

// An angle or a coordinate: degrees, minutes, optional seconds and the side of the world
// ("30°15′", "50°27′N", "48°51′24″N"), perhaps signed ("−16°43′").
std::optional<std::string> coordinate(std::string_view text) {
    static constexpr std::string_view SIDES[] = {"північної широти", "південної широти", "східної довготи",
                                                 "західної довготи"};
    const std::string_view sign = common::strip_sign_word(text, "мінус", "плюс");
    const std::optional<common::CoordinateParts> written = common::coordinate_parts(text);
    if (!written || !written->parts[1] || (!sign.empty() && written->side)) {
        return std::nullopt;
    }
    const auto & [degrees, minutes, seconds] = written->parts;
    std::string words(sign);
    for (const auto & [digits, key] : {std::pair{degrees, "°"}, std::pair{minutes, "хв"}, std::pair{seconds, "сек"}}) {
        const std::optional<std::string> q =
            digits ? measure::quantity(*digits, *measure::find_unit(key)) : std::nullopt;
        if (q) {
            words += (words.empty() ? "" : " ") + *q;
        }
    }
    return written->side ? words + " " + std::string(SIDES[*written->side]) : words;
}

}  // namespace

std::optional<std::string> money_genitive(std::string_view text) {
    const size_t blank = text.rfind(' ');
    const std::string_view key = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    const money::Currency * currency = money::find_currency(key);
    if (currency == nullptr) {
        return std::nullopt;
    }
    const std::string_view n = text.substr(0, blank);
    if (const std::optional<std::string> scaled = scaled_genitive(n)) {
        return *scaled + " " + currency->many;
    }
    if (const std::optional<std::string> words = amount_genitive(n, *currency)) {
        return words;
    }
    if (common::contains(DECIMAL_KEYS, key)) {
        if (std::optional<std::string> words = with_minor(n, *currency, true)) {
            return words;
        }
    }
    return decimal_amount(n, *currency, true);
}

void measure(std::string_view text, Readings & out) {
    if (const std::optional<std::string> words = coordinate(text)) {
        out.push_back({*words, 100, MEASURE});
    }
    if (const std::optional<Words> w = measure_words(text)) {
        out.push_back({w->words, 106 + w->penalty, MEASURE});
    }
}

}  // namespace talvex_textnorm::lang::uk::families
