// Kind 4: money amounts with a currency before or after them, per-unit rates, cents and
// ranges.

#include "branches.h"
#include "quantities.h"
#include "strings.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::pl::branches {

namespace {

constexpr char32_t CENT = 0xA2;
constexpr std::string_view CENT_SIGN = "\xC2\xA2";

struct Rate {
    std::string_view suffix;
    std::string_view phrase;
};

constexpr std::array<Rate, 29> RATES = {{
    {"/h", " za godzinę"},
    {"/min", " za minutę"},
    {"/min.", " za minutę"},
    {"/godz.", " za godzinę"},
    {"/godz", " za godzinę"},
    {"/kg", " za kilogram"},
    {"/m", " za metr"},
    {"/s", " za sekundę"},
    {"/dzień", " za dzień"},
    {"/miesiąc", " za miesiąc"},
    {"/mies.", " za miesiąc"},
    {"/mc", " za miesiąc"},
    {"/m²", " za metr kwadratowy"},
    {"/m2", " za metr kwadratowy"},
    {"/l", " za litr"},
    {"/szt", " za sztukę"},
    {"/rok", " za rok"},
    {"/os.", " za osobę"},
    {"/osobę", " za osobę"},
    {"/szt.", " za sztukę"},
    {"/sztukę", " za sztukę"},
    {"/noc", " za noc"},
    {"/kWh", " za kilowatogodzinę"},
    {"/m³", " za metr sześcienny"},
    {"/km", " za kilometr"},
    {"/butelka", " za butelkę"},
    {"/butelkę", " za butelkę"},
    {"/kieliszek", " za kieliszek"},
    {"/osoba", " za osobę"},
}};

constexpr std::array<std::string_view, 9> SCALE_WORDS = {"k", "tys.", "tys", "M", "mln.", "mln", "B", "mld.", "mld"};

// A spaced en dash stands between the decimals of a range ("2,5 – 3,5 zł").
constexpr std::array<std::string_view, 4> RANGE_DASHES = {" \xE2\x80\x93 ", "-", "\xE2\x80\x93", "\xE2\x80\x94"};

constexpr std::array<std::string_view, 3> CENT_FORMS = {"cent", "centy", "centów"};

struct Rated {
    std::string_view amount;
    std::string_view phrase;
};

Rated rates(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return {text, ""};
    }
    for (const Rate & rate : RATES) {
        if (common::ends_with(text, rate.suffix)) {
            return {text.substr(0, text.size() - rate.suffix.size()), rate.phrase};
        }
    }
    return {text, ""};
}

// What follows `key` at the start of `text`, one space after it dropped.
std::optional<std::string_view> after_key(std::string_view text, std::string_view key) {
    if (!common::starts_with(text, key)) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(key.size());
    return common::starts_with(rest, " ") ? rest.substr(1) : rest;
}

// What precedes `key` at the end of `text`, one space before it dropped.
std::optional<std::string_view> before_key(std::string_view text, std::string_view key) {
    if (!common::ends_with(text, key)) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(0, text.size() - key.size());
    return common::ends_with(rest, " ") ? rest.substr(0, rest.size() - 1) : rest;
}

// The amount without its cent sign, when it is written with one.
std::optional<std::string_view> cents_of(std::string_view amount) {
    if (amount.size() <= CENT_SIGN.size() || !common::ends_with(amount, CENT_SIGN)) {
        return std::nullopt;
    }
    return amount.substr(0, amount.size() - CENT_SIGN.size());
}

std::string cent_words(const std::string & words, std::string_view number) {
    return words + " " + std::string(CENT_FORMS[static_cast<size_t>(quantities::count_form(number)) - 1]);
}

// The numbers of the before and the after variant of a currency row, in this order.
std::vector<std::string_view> variants(std::string_view amount, std::string_view key) {
    std::vector<std::string_view> out;
    out.reserve(2);  // one allocation for both forms
    if (const std::optional<std::string_view> number = after_key(amount, key)) {
        out.push_back(*number);
    }
    if (amount.size() > key.size()) {
        if (std::optional<std::string_view> number = before_key(amount, key)) {
            // "20,- zł": the dash after the comma says there are no grosze.
            if (common::ends_with(*number, ",-")) {
                number->remove_suffix(2);
            }
            out.push_back(*number);
        }
    }
    return out;
}

bool deferred(std::string_view amount, std::string_view phrase) {
    if (phrase.empty()) {
        if (const std::optional<std::string_view> number = cents_of(amount)) {
            if (quantities::integer(*number)) {
                return true;
            }
        }
    }
    const std::vector<quantities::Row> & rows = quantities::currencies();
    for (size_t r : quantities::currency_rows(amount)) {
        const std::string & key = rows[r][0];
        if (key.size() > amount.size()) {
            continue;
        }
        for (std::string_view number : variants(amount, key)) {
            if (quantities::integer(number)) {
                return true;
            }
        }
    }
    return false;
}

// `genitive`: after a preposition of the genitive a scaled decimal takes it.
Readings eager(std::string_view scanned, bool genitive) {
    Readings out;
    const numeric::Signed sign = numeric::sign_prefix(scanned);
    const std::string prefix(sign.word);
    const Rated rated = rates(sign.rest);
    const std::string_view amount = rated.amount;
    if (const std::optional<std::string_view> number = cents_of(amount)) {
        if (const std::optional<std::string> words = numeric::grouped(*number, false, false, true)) {
            out.push_back({prefix + cent_words(*words, *number), 0.0});
        }
    }
    std::vector<std::pair<std::string_view, std::string_view>> splits;
    // «30–35 zł/h» trzydzieści do trzydziestu pięciu złotych za godzinę: a range may have a rate.
    if (prefix.empty()) {
        for (std::string_view dash : RANGE_DASHES) {
            const size_t at = amount.find(dash);
            if (at != std::string_view::npos) {
                splits.emplace_back(amount.substr(0, at), amount.substr(at + dash.size()));
            }
        }
    }
    const std::vector<quantities::Row> & rows = quantities::currencies();
    // «2,5–3,5 zł» dwa przecinek pięć do trzech przecinek pięciu złotego: a side with one
    // decimal digit reads as a decimal, and a decimal last side takes the genitive singular.
    auto side = [](std::string_view number, bool genitive) -> std::optional<std::string> {
        if (std::optional<std::string> whole = numeric::grouped_before_unit(number, false, genitive)) {
            return whole;
        }
        const size_t comma = number.find(',');
        if (comma == std::string_view::npos || comma + 2 != number.size()) {
            return std::nullopt;
        }
        const std::optional<Reading> decimal = numeric::decimal_core(number, genitive);
        return decimal ? std::optional<std::string>(decimal->text) : std::nullopt;
    };
    auto range = [&](std::string_view left, std::string_view right, const quantities::Row & row) {
        // «2,50–3,50 zł» od dwóch złotych pięćdziesięciu groszy do trzech złotych pięćdziesięciu groszy:
        // sides with cents read as amounts.
        const auto cents = [](std::string_view number) {
            const size_t comma = number.find(',');
            return comma != std::string_view::npos && comma + 3 == number.size();
        };
        if (cents(left) && cents(right)) {
            const Readings l = quantities::amounts(left, row, true);
            const Readings r = l.empty() ? Readings{} : quantities::amounts(right, row, true);
            if (!r.empty()) {
                out.push_back({"od " + l[0].text + " do " + r[0].text + std::string(rated.phrase), 0.0});
            }
            return;
        }
        const std::optional<std::string> l = side(left, false);
        const std::optional<std::string> r = side(right, true);
        if (l && r) {
            const bool decimal = right.find(',') != std::string_view::npos && row.size() > 7;
            const std::string & noun = decimal ? row[7] : row[3];
            out.push_back({*l + " do " + *r + " " + noun + std::string(rated.phrase), 0.0});
        }
    };
    for (size_t index : quantities::currency_rows(amount)) {
        const quantities::Row & row = rows[index];
        const std::string & key = row[0];
        for (std::string_view number : variants(amount, key)) {
            for (const Reading & reading : quantities::amounts(number, row, genitive)) {
                out.push_back({prefix + reading.text + std::string(rated.phrase), reading.weight});
            }
        }
        for (const auto & [left, right] : splits) {
            if (const std::optional<std::string_view> r = before_key(right, key)) {
                range(left, *r, row);
            }
            const std::optional<std::string_view> l = after_key(left, key);
            if (!l) {
                continue;
            }
            if (const std::optional<std::string_view> r = after_key(right, key)) {
                range(*l, *r, row);
            }
            for (const quantities::Row & other : rows) {
                const std::optional<std::string_view> r = after_key(right, other[0]);
                if (!r) {
                    continue;
                }
                const std::optional<std::string> words = numeric::grouped(*r, false, true, true);
                if (!words) {
                    continue;
                }
                for (const Reading & reading : quantities::amounts(*l, row)) {
                    out.push_back({reading.text + " do " + *words + " " + other[3] + std::string(rated.phrase),
                                   reading.weight + 0.1});
                }
            }
        }
    }
    return out;
}

// Whether the letter run `run` (starting at `start` in `scanned`) can still become a
// currency key, a scale word or a rate unit word.
bool run_fits(std::string_view scanned, size_t start, std::string_view run) {
    if (start > 0 && scanned[start - 1] == '/') {
        return std::any_of(RATES.begin(), RATES.end(),
                           [&](const Rate & rate) { return common::starts_with(rate.suffix.substr(1), run); });
    }
    const std::vector<quantities::Row> & rows = quantities::currencies();
    for (size_t r : quantities::currencies_starting_with(first_char(run))) {
        const std::string & key = rows[r][0];
        if (common::starts_with(key, run) || common::starts_with(run, key)) {
            return true;
        }
    }
    for (std::string_view word : SCALE_WORDS) {
        if (common::starts_with(word, run)) {
            return true;
        }
        if (!common::starts_with(run, word)) {
            continue;
        }
        if (run.size() == word.size()) {
            return true;
        }
        const char32_t next = first_char(run.substr(word.size()));
        if (next == ' ' || next == '/' || quantities::currency_start(next)) {
            return true;
        }
    }
    return false;
}

constexpr size_t longest_rate() {
    size_t longest = 0;
    for (const Rate & rate : RATES) {
        longest = std::max(longest, rate.suffix.size());
    }
    return longest;
}

// No money reading holds more bytes besides its digits than a signed amount after its key
// with a rate, or a range of an amount after its key to a grouped number after another.
size_t max_non_digits() {
    static const size_t LIMIT = [] {
        const size_t key = quantities::longest_key(quantities::currencies());
        const size_t single = numeric::MAX_SIGN_BYTES + key + 1 + quantities::MAX_AMOUNT_NON_DIGITS + longest_rate();
        const size_t range =
            key + 1 + quantities::MAX_AMOUNT_NON_DIGITS + 3 + key + 1 + numeric::MAX_GROUPED_NON_DIGITS;
        return std::max(single, range);
    }();
    return LIMIT;
}

// A currency symbol: a character of some key that is neither a letter, a digit nor the dot
// of "Rs.". No number, scale word, rate, sign or dash holds one.
bool is_currency_symbol(char32_t c) {
    struct Symbols {
        std::array<bool, 128> ascii{};
        std::u32string        other;
    };
    static const Symbols SYMBOLS = [] {
        Symbols symbols;
        for (const quantities::Row & row : quantities::currencies()) {
            for (char32_t k : text::decode_utf8(row[0])) {
                if (is_alnum(k) || k == '.') {
                    continue;
                }
                if (k < 0x80) {
                    symbols.ascii[k] = true;
                } else if (symbols.other.find(k) == std::u32string::npos) {
                    symbols.other.push_back(k);
                }
            }
        }
        return symbols;
    }();
    return c < 0x80 ? SYMBOLS.ascii[c] : SYMBOLS.other.find(c) != std::u32string::npos;
}

bool is_dash(char32_t c) {
    return c == '-' || c == 0x2013 || c == 0x2014 || c == 0x2212;
}

// The most currency symbols one key holds.
size_t symbols_per_key() {
    static const size_t MOST = [] {
        size_t most = 0;
        for (const quantities::Row & row : quantities::currencies()) {
            const std::u32string key = text::decode_utf8(row[0]);
            most = std::max(most, static_cast<size_t>(std::count_if(key.begin(), key.end(), is_currency_symbol)));
        }
        return most;
    }();
    return MOST;
}

}  // namespace

void money(const Call & call) {
    std::string & scanned = call.buffer;
    std::optional<size_t> run;
    bool slashed = false;
    size_t non_digits = 0;
    const size_t limit = max_non_digits();
    // A reading holds at most two keys (a range from an amount in one currency to one in
    // another), so a span with more symbols than two keys hold has none, nor has any longer;
    // save for an amount whose number begins with '0' and ends in cents, read by its cents
    // whatever its whole holds. Its number follows a key of fewer symbols than that, so the
    // '0' is the first digit of the span.
    size_t symbols = 0;
    const size_t max_symbols = 2 * symbols_per_key();
    const bool genitive = word_before(call.chars, call.pos, GENITIVE_PREPOSITIONS) != std::u32string_view::npos;
    std::optional<bool> zero_led;
    std::optional<size_t> group;  // where the digits after a blank after a digit begin
    for (size_t i = call.pos; i < call.chars.size(); ++i) {
        const char32_t c = call.chars[i];
        if (c == ':') {
            return;
        }
        if (!zero_led && common::is_ascii_digit(c)) {
            zero_led = c == '0';
        }
        if (is_currency_symbol(c) && ++symbols > max_symbols && !zero_led.value_or(false)) {
            return;
        }
        // That number aside, a blank after a digit in a reading is followed by a group of
        // three digits (of a grouped number) or by a key or scale word; by a dash only in a
        // spaced en dash, as no other number or range ends in a blank.
        if (group && !zero_led.value_or(false)) {
            const size_t run = i - *group;
            const bool spaced_dash = c == 0x2013 && common::char_at(call.chars, i + 1) == ' ';
            if (common::is_ascii_digit(c) ? run >= 3
                                          : (run != 0 && run != 3) || (run == 0 && is_dash(c) && !spaced_dash)) {
                return;
            }
            if (!common::is_ascii_digit(c)) {
                group.reset();
            }
        }
        if (c == ' ' && i > call.pos && common::is_ascii_digit(call.chars[i - 1])) {
            group = i + 1;
        }
        const size_t offset = scanned.size();
        if (!call.take_counted(i, non_digits, limit)) {
            return;
        }
        if (!run && common::is_alphabetic(c)) {
            run = offset;
        }
        slashed = slashed || c == '/';
        if (run && !run_fits(scanned, *run, std::string_view(scanned).substr(*run))) {
            return;
        }
        const size_t e = i + 1;
        if (!call.boundary(e) || call.skipped(e)) {
            continue;
        }
        const std::string_view rest = numeric::sign_prefix(scanned).rest;
        if (rest.empty()) {
            continue;
        }
        // Every reading needs a key at either end of the amount (the text before a rate),
        // or a cent sign at its end.
        const Rated rated = slashed ? rates(rest) : Rated{rest, ""};
        const char32_t last = rated.amount.empty() ? 0 : last_char(rated.amount);
        const bool gate = quantities::currency_start(first_char(rest)) || last == CENT ||
                          (last != 0 && !quantities::currencies_ending_with(last).empty());
        if (!gate) {
            continue;
        }
        if (deferred(rated.amount, rated.phrase)) {
            call.propose_empty(e, call.base);
            continue;
        }
        call.propose(eager(scanned, genitive), e);
    }
}

void materialize_money(std::u32string_view chars, size_t start, lattice::Candidate & candidate) {
    if (!candidate.text.empty()) {
        return;
    }
    const std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
    const numeric::Signed sign = numeric::sign_prefix(span);
    const Rated rated = rates(sign.rest);
    const std::string prefix(sign.word);
    const std::optional<std::string_view> cents = cents_of(rated.amount);
    if (rated.phrase.empty() && cents && quantities::integer(*cents)) {
        if (const std::optional<std::string> words = numeric::grouped(*cents, false, false, true)) {
            candidate.text = name_tag(prefix + cent_words(*words, *cents));
        }
        return;
    }
    // After a preposition of the genitive a count other than one takes the genitive and the
    // currency its form of many: "do pięciu złotych".
    const bool genitive =
        sign.genitive || word_before(chars, start, GENITIVE_PREPOSITIONS) != std::u32string_view::npos;
    const std::vector<quantities::Row> & rows = quantities::currencies();
    for (size_t r : quantities::currency_rows(rated.amount)) {
        const quantities::Row & row = rows[r];
        for (std::string_view number : variants(rated.amount, row[0])) {
            if (!quantities::integer(number)) {
                continue;
            }
            if (genitive) {
                if (const std::optional<std::string> words = quantities::genitive_amount(number, row, false)) {
                    candidate.text = name_tag(prefix + *words + std::string(rated.phrase));
                    return;
                }
            }
            if (const std::optional<std::string> words = quantities::major_count(number, row)) {
                candidate.text = name_tag(prefix + *words + " " + row[static_cast<size_t>(quantities::count_form(number))] +
                                          std::string(rated.phrase));
            }
            return;
        }
    }
}

}  // namespace talvex_textnorm::lang::pl::branches
