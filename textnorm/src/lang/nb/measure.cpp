#include "measure.h"

#include "basic.h"

#include "../common.h"

#include "../../fatal.h"
#include "../../text.h"

#include <unordered_map>

namespace talvex_textnorm::lang::nb::measure {

namespace {

// Symbol units from row 0 to this row (exclusive) read their number as neuter.
constexpr size_t NEUTER_ROWS = 7;

struct SymbolUnit {
    std::string symbol;
    std::string name;
};

struct CountedUnit {
    std::string symbol;
    std::string singular;
    std::string plural;
};

struct Units {
    std::vector<SymbolUnit> symbols;
    std::vector<CountedUnit> counted;
    // By the last character of a symbol: the symbol rows, then the counted rows.
    std::unordered_map<char32_t, std::pair<std::vector<size_t>, std::vector<size_t>>> index;
};

char32_t last_char(std::string_view text) {
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return text::next_char(text, at);
}

const Units & units() {
    static const Units INDEX = [] {
        Units u;
        for (const std::vector<std::string> & row : common::tab_rows("nb-symbol-units.tsv")) {
            if (row.size() != 2) {
                fatal("nb: misshapen unit row");
            }
            u.index[last_char(row[0])].first.push_back(u.symbols.size());
            u.symbols.push_back({row[0], row[1]});
        }
        for (const std::vector<std::string> & row : common::tab_rows("nb-counted-units.tsv")) {
            if (row.size() != 3) {
                fatal("nb: misshapen counted unit row");
            }
            u.index[last_char(row[0])].second.push_back(u.counted.size());
            u.counted.push_back({row[0], row[1], row[2]});
        }
        return u;
    }();
    return INDEX;
}

const std::pair<std::vector<size_t>, std::vector<size_t>> * rows_ending(std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    const Units & u = units();
    const auto found = u.index.find(last_char(text));
    return found == u.index.end() ? nullptr : &found->second;
}

bool is_stk(std::string_view symbol) {
    return common::starts_with(symbol, "stk");
}

// The counted units of neuter gender: ett stykk, ett minutt, ett sekund, ett millisekund, ett
// studiepoeng.
bool is_neuter(const CountedUnit & unit) {
    return unit.singular == "stykk" || unit.singular == "minutt" || common::ends_with(unit.singular, "sekund") ||
           unit.singular == "studiepoeng";
}

// The number before a symbol that ends the text, less one trailing blank.
std::string_view number_before(std::string_view text, std::string_view symbol) {
    return less_trailing_blank(text.substr(0, text.size() - symbol.size()));
}

void add_half(Readings & out, std::string_view text, std::string_view half) {
    if (!common::ends_with(text, half)) {
        return;
    }
    if (std::optional<std::string> w = number::cardinal(number_before(text, half), true)) {
        out.push_back({*w + " og ett halvt", 0.0});
    }
}

// Whether `text` is a part of one with no whole number: «½», «3/4».
bool below_one(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return !text.empty() && !common::is_ascii_digit(static_cast<unsigned char>(text[0])) &&
               !basic::fraction(text).empty();
    }
    const std::optional<uint64_t> top = number::parse_cardinal(text.substr(0, slash));
    const std::optional<uint64_t> bottom = number::parse_cardinal(text.substr(slash + 1));
    return top && bottom && *top < *bottom;
}

// Whether `text` is one and a part of one («1½», «1 1/2»), whose unit takes its singular too.
bool one_and_part(std::string_view text) {
    if (text.size() < 2 || text[0] != '1') {
        return false;
    }
    const std::string_view part = text.substr(text[1] == ' ' ? 2 : 1);
    return !part.empty() && below_one(part);
}

// A shutter's part of a second, «1/250»: «to hundre og femtiendedel», a round hundred or thousand
// on its cardinal, «1/8000» «åtte tusendel».
std::optional<std::string> second_part(std::string_view text) {
    const std::string_view bottom = common::starts_with(text, "1/") ? text.substr(2) : "";
    if (bottom.size() < 2 || bottom.size() > 4 || bottom[0] == '0' || !common::all_ascii_digits(bottom)) {
        return std::nullopt;
    }
    const bool round = common::ends_with(bottom, "00");
    std::optional<std::string> words = round ? number::cardinal(bottom, false) : number::ordinal(bottom);
    if (!words) {
        return std::nullopt;
    }
    return "en " + *words + "del";
}

}  // namespace

Readings halves(std::string_view text) {
    Readings out;
    if (text.size() < 2) {
        return out;
    }
    if (text == "½" || text == "1/2") {
        out.push_back({"ett halvt", 0.0});
    } else if (text == "-½" || text == "-1/2") {
        out.push_back({"minus ett halvt", 0.0});
    }
    if (text.size() >= 3) {
        add_half(out, text, "1/2");
    }
    add_half(out, text, "½");
    return out;
}

Readings numbers(std::string_view text, bool neuter) {
    Readings out;
    for (std::string & d : basic::decimal_number(text)) {
        out.push_back({std::move(d), 0.0});
    }
    if (std::optional<std::string> c = number::cardinal(text, neuter)) {
        out.push_back({std::move(*c), 0.0});
    }
    if (std::optional<std::string> e = basic::scientific(text)) {
        out.push_back({std::move(*e), 0.0});
    }
    // «-5 °C»: a whole number with a sign.
    const size_t sign = sign_length(text);
    if (sign > 0) {
        if (std::optional<std::string> c = number::cardinal(text.substr(sign), neuter)) {
            out.push_back({"minus " + *c, 0.0});
        }
    }
    if (!neuter) {
        for (Reading & f : basic::fraction(text)) {
            out.push_back(std::move(f));
        }
        return out;
    }
    for (Reading & h : halves(text)) {
        out.push_back(std::move(h));
    }
    return out;
}

Readings single(std::string_view text) {
    Readings out;
    const auto * rows = rows_ending(text);
    if (rows == nullptr) {
        return out;
    }
    const Units & u = units();
    for (const size_t r : rows->first) {
        const SymbolUnit & unit = u.symbols[r];
        if (!common::ends_with(text, unit.symbol)) {
            continue;
        }
        // A blood pressure: 120/80 mmHg is «hundre og tjue over åtti millimeter kvikksølv».
        const std::string_view amount = number_before(text, unit.symbol);
        const size_t slash = amount.find('/');
        if (unit.symbol == "mmHg" && slash != std::string_view::npos) {
            const std::optional<std::string> upper = number::cardinal(amount.substr(0, slash), false);
            const std::optional<std::string> lower = number::cardinal(amount.substr(slash + 1), false);
            if (upper && lower) {
                out.push_back({*upper + " over " + *lower + " " + unit.name, 0.0});
            }
            continue;
        }
        for (const Reading & n : numbers(amount, r < NEUTER_ROWS)) {
            out.push_back({n.text + " " + unit.name, n.weight});
        }
    }
    for (const size_t r : rows->second) {
        const CountedUnit & unit = u.counted[r];
        if (!common::ends_with(text, unit.symbol)) {
            continue;
        }
        const std::string_view number = number_before(text, unit.symbol);
        if (std::optional<std::string> part = unit.symbol == "s" ? second_part(number) : std::nullopt) {
            out.push_back({*part + " " + unit.singular, 0.0});
            continue;
        }
        if (number == "1") {
            out.push_back({std::string(is_neuter(unit) ? "ett " : "en ") + unit.singular, 0.0});
            continue;
        }
        const bool fraction_before_stk = is_stk(unit.symbol) && !basic::fraction(number).empty();
        if (fraction_before_stk) {
            continue;
        }
        // A part of one unit takes its singular: «½ ts» is en halv teskje, «1½ ss» en og en halv
        // spiseskje.
        const std::string & noun = below_one(number) || one_and_part(number) ? unit.singular : unit.plural;
        for (const Reading & n : numbers(number, false)) {
            out.push_back({n.text + " " + noun, n.weight});
        }
    }
    return out;
}

size_t unit_count(std::string_view unit) {
    const auto * rows = rows_ending(unit);
    if (rows == nullptr) {
        return 0;
    }
    const Units & u = units();
    size_t count = 0;
    for (const size_t r : rows->first) {
        count += u.symbols[r].symbol == unit ? 1 : 0;
    }
    for (const size_t r : rows->second) {
        count += u.counted[r].symbol == unit ? 1 : 0;
    }
    return count;
}

std::optional<std::string> amount_and_unit(std::string_view amount, std::string_view unit) {
    const auto * rows = rows_ending(unit);
    if (rows == nullptr) {
        return std::nullopt;
    }
    const Units & u = units();
    for (const size_t r : rows->first) {
        if (u.symbols[r].symbol != unit) {
            continue;
        }
        const std::optional<std::string> n = number::cardinal(amount, r < NEUTER_ROWS);
        return n ? std::optional<std::string>(*n + " " + u.symbols[r].name) : std::nullopt;
    }
    for (const size_t r : rows->second) {
        const CountedUnit & c = u.counted[r];
        if (c.symbol != unit) {
            continue;
        }
        if (amount == "1") {
            return std::string(is_neuter(c) ? "ett " : "en ") + c.singular;
        }
        const std::optional<std::string> n = number::cardinal(amount, false);
        return n ? std::optional<std::string>(*n + " " + c.plural) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::nb::measure
