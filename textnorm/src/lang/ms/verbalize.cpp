/*
 * Turns the tagged fields of one Malay token into spoken words. token checks the outer shape and
 * hands the inner dictionary to the function for its class; the four number classes go to
 * numerical, which measure also calls for the number before a unit. The class functions draw on
 * one Fields reader step by step, so the order of their calls is the field order they accept. A
 * missing required field, a bad value or a field left over gives nothing rather than partial
 * words.
 */
#include "verbalize.h"

#include "../../text.h"
#include "../common.h"
#include "lookup.h"
#include "number.h"
#include "other.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ms::verbalize {

namespace {

using common::Fields;

// The words a number's sign field may hold, said as written; "true" is said negatif.
constexpr std::array<std::string_view, 8> SIGN_WORDS = {
    "plus",
    "sekitar",
    "kira-kira",
    "lebih kurang",
    "kurang lebih",
    "lebih besar atau sama dengan",
    "kurang daripada atau sama dengan",
    "punca kuasa dua bagi",
};

// A denominator with its fixed forms. An empty per means that only the numerator "satu" has one.
struct FractionWord {
    std::string_view denominator;
    std::string_view of_one;   // numerator "satu"
    std::string_view per;      // any other numerator, after it
};

// The keys are spoken words, not figures, because the fields already hold words by the time they
// get here.
constexpr std::array<FractionWord, 7> FRACTION_WORDS = {{
    {"dua", "setengah", ""},
    {"tiga", "sepertiga", "pertiga"},
    {"empat", "seperempat", "perempat"},
    {"lapan", "seperlapan", "perlapan"},
    {"sepuluh", "sepersepuluh", ""},
    {"seratus", "seperseratus", ""},
    {"seribu", "seperseribu", ""},
}};

// A None value at any depth refuses the token. An empty dictionary passes, so the class functions
// must cope with one themselves.
bool non_empty(const tag::FieldList & fields) {
    for (const tag::Field & f : fields) {
        if (f.value.kind == tag::Value::Kind::None ||
            (f.value.kind == tag::Value::Kind::Dict && !non_empty(f.value.dict))) {
            return false;
        }
    }
    return true;
}

// An optional field that must be a clean string when present; false on a bad value.
bool optional(Fields & f, std::string_view name, std::optional<std::string_view> & value) {
    const Fields::Optional o = f.opt(name);
    value = o.value;
    return !o.error;
}

// The separator goes in only together with a value, so an absent field leaves no stray blank.
void add(std::string & out, std::optional<std::string_view> value, std::string_view separator) {
    if (value) {
        out.append(separator).append(*value);
    }
}

std::string fraction_words(std::string_view n, std::string_view d) {
    // A decimal on top is a rating, read per: "3.75/4" tiga perpuluhan tujuh lima per empat.
    if (n.find(" perpuluhan ") != std::string_view::npos) {
        return std::string(n) + " per " + std::string(d);
    }
    // With "tiga" below, "satu" gives sepertiga and "dua" gives dua pertiga. "tiga" over "dua"
    // finds a row whose per is empty, so the loop runs out and the last line gives tiga per dua.
    for (const FractionWord & w : FRACTION_WORDS) {
        if (w.denominator != d) {
            continue;
        }
        if (n == "satu") {
            return std::string(w.of_one);
        }
        if (!w.per.empty()) {
            return std::string(n) + " " + std::string(w.per);
        }
    }
    return std::string(n) + " per " + std::string(d);
}

// Accepts three shapes: an integer, the major currency and perhaps a fraction with its minor
// currency ("lima ringgit lima puluh sen"); an integer, perhaps a fraction and a quantity, then
// the major currency ("satu perpuluhan lima juta ringgit"); or a fraction with its minor currency
// alone ("lima puluh sen"). Whether currency_maj comes straight after the integer decides between
// the first two.
std::optional<std::string> money(Fields & f) {
    std::string out;
    std::optional<std::string_view> negative, integer, major, fraction, minor, quantity, features;
    if (!optional(f, "negative", negative) || !optional(f, "integer_part", integer)) {
        return std::nullopt;
    }
    // The sign is said just as the field holds it; the word list that numerical checks is not used
    // here.
    add(out, negative, "");
    if (negative) {
        out.push_back(' ');
    }
    if (integer) {
        out.append(*integer);
        if (!optional(f, "currency_maj", major)) {
            return std::nullopt;
        }
        if (major) {
            out.append(" ").append(*major);
            if (!optional(f, "fractional_part", fraction)) {
                return std::nullopt;
            }
            if (fraction) {
                // After the major currency a fraction counts minor units, so it is refused without
                // their name.
                minor = f.take("currency_min");
                if (!minor) {
                    return std::nullopt;
                }
                out.append(" ").append(*fraction).append(" ").append(*minor);
            }
        } else {
            if (!optional(f, "fractional_part", fraction)) {
                return std::nullopt;
            }
            add(out, fraction, " perpuluhan ");
            if (!optional(f, "quantity", quantity)) {
                return std::nullopt;
            }
            add(out, quantity, " ");
            // currency_maj was not found straight after the integer, so it is asked for again past
            // the fraction and the quantity, and now it is required.
            major = f.take("currency_maj");
            if (!major) {
                return std::nullopt;
            }
            out.append(" ").append(*major);
        }
    } else {
        fraction = f.take("fractional_part");
        minor = fraction ? f.take("currency_min") : std::nullopt;
        if (!minor) {
            return std::nullopt;
        }
        out.append(*fraction).append(" ").append(*minor);
    }
    if (!optional(f, "morphosyntactic_features", features)) {
        return std::nullopt;
    }
    add(out, features, " ");
    return out;
}

std::optional<std::string> time(Fields & f) {
    std::optional<std::string_view> prefix, minutes, seconds, zone;
    if (!optional(f, "prefix", prefix)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> hours = f.take("hours");
    if (!hours || !optional(f, "minutes", minutes)) {
        return std::nullopt;
    }
    // Only the hours are required. Hours "tiga" and minutes "lima belas" without a prefix give
    // pukul tiga lima belas minit.
    std::string out(prefix.value_or("pukul"));
    out.append(" ").append(*hours);
    if (minutes) {
        out.append(" ").append(*minutes).append(" minit");
    }
    if (!optional(f, "seconds", seconds)) {
        return std::nullopt;
    }
    if (seconds) {
        out.append(" ").append(*seconds).append(" saat");
    }
    if (!optional(f, "zone", zone)) {
        return std::nullopt;
    }
    add(out, zone, " ");
    f.preserve_order();
    return out;
}

std::optional<std::string> date(Fields & f) {
    std::optional<std::string_view> day, month, year;
    if (!optional(f, "day", day)) {
        return std::nullopt;
    }
    // A day needs a month and may have a year. Without a day the year is required and the month is
    // optional, so a lone year is read while a lone day or month gives nothing.
    if (day) {
        month = f.take("month");
        if (!month || !optional(f, "year", year)) {
            return std::nullopt;
        }
        std::string out = std::string(*day) + " " + std::string(*month);
        add(out, year, " ");
        return out;
    }
    if (!optional(f, "month", month)) {
        return std::nullopt;
    }
    year = f.take("year");
    if (!year) {
        return std::nullopt;
    }
    return month ? std::string(*month) + " " + std::string(*year) : std::string(*year);
}

std::optional<std::string> measure(Fields & f, const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    // The number has to be the first field, since its key picks the class; an ordinal before a
    // unit is refused.
    const std::string_view kind = fields[0].key;
    if (kind != "decimal" && kind != "cardinal" && kind != "fraction") {
        return std::nullopt;
    }
    const tag::FieldList * inner = f.dict(kind);
    std::optional<std::string> number = inner ? numerical(kind, *inner) : std::nullopt;
    // Each step runs only if the one before gave a value, so units is not taken after a number
    // that failed.
    const std::optional<std::string_view> units = number ? f.take("units") : std::nullopt;
    if (!units) {
        return std::nullopt;
    }
    f.preserve_order();
    return *number + " " + std::string(*units);
}

std::optional<std::string> telephone(Fields & f) {
    std::optional<std::string_view> code;
    if (!optional(f, "country_code", code)) {
        return std::nullopt;
    }
    std::string out(code.value_or(""));
    const std::optional<std::string_view> number = f.take("number_part");
    if (!number) {
        return std::nullopt;
    }
    // The blank depends on the words so far: a missing or empty country code leaves none in front
    // of the number.
    out.append(out.empty() ? "" : " ").append(*number);
    f.preserve_order();
    return out;
}

std::optional<std::string> electronic(Fields & f) {
    std::optional<std::string_view> protocol, username;
    // A protocol and a user name exclude each other: an address carries one of them or neither.
    if (!optional(f, "protocol", protocol) || !optional(f, "username", username) || (protocol && username)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> domain = f.take("domain");
    if (!domain) {
        return std::nullopt;
    }
    std::string out;
    if (protocol) {
        // The three parts are read differently: the protocol letter by letter, the user name with
        // its letter runs whole, and the domain with letter runs whole and its known endings as
        // words.
        out.append(read_electronic(*protocol, false, true)).append(" ");
    }
    if (username) {
        out.append(read_electronic(*username, false, false)).append(" et ");
    }
    out.append(read_electronic(*domain, true, false));
    f.preserve_order();
    return out;
}

}  // namespace

std::optional<std::string> numerical(std::string_view name, const tag::FieldList & fields) {
    Fields f(fields);
    std::string out;
    // An ordinal gets no sign: a leading negative field stays unread and makes the reading fail.
    if (name != "ordinal" && !fields.empty() && fields[0].key == "negative") {
        const std::optional<std::string_view> sign = f.take("negative");
        if (!sign || (*sign != "true" && std::find(SIGN_WORDS.begin(), SIGN_WORDS.end(), *sign) == SIGN_WORDS.end())) {
            return std::nullopt;
        }
        out.append(*sign == "true" ? "negatif" : *sign).append(" ");
    }
    std::optional<std::string_view> value;
    if (name == "cardinal") {
        value = f.take("integer");
        if (!value) {
            return std::nullopt;
        }
        out.append(*value);
    } else if (name == "ordinal") {
        value = f.take("integer");
        if (!value) {
            return std::nullopt;
        }
        // "satu" has its own ordinal, pertama; the others take the prefix without a blank, so
        // "dua" becomes kedua.
        out.append(*value == "satu" ? std::string("pertama") : "ke" + std::string(*value));
    } else if (name == "decimal") {
        value = f.take("integer_part");
        if (!value) {
            return std::nullopt;
        }
        out.append(*value);
        std::optional<std::string_view> fraction, point, quantity;
        if (!optional(f, "fractional_part", fraction)) {
            return std::nullopt;
        }
        if (fraction) {
            out.append(" perpuluhan ").append(*fraction);
        } else if (!optional(f, "point_part", point)) {
            return std::nullopt;
        }
        // point_part is asked for only when there is no fraction, so at most one of perpuluhan and
        // titik is said.
        add(out, point, " titik ");
        if (!optional(f, "quantity", quantity)) {
            return std::nullopt;
        }
        add(out, quantity, " ");
        f.preserve_order();
    } else if (name == "fraction") {
        std::optional<std::string_view> whole;
        if (!optional(f, "integer_part", whole)) {
            return std::nullopt;
        }
        add(out, whole, "");
        // A sign has already left a blank at the end, so none is added before the fraction:
        // negatif setengah. A whole part ends without one and gets it here: dua setengah.
        if (!out.empty() && out.back() != ' ') {
            out.push_back(' ');
        }
        const std::optional<std::string_view> n = f.take("numerator");
        const std::optional<std::string_view> d = n ? f.take("denominator") : std::nullopt;
        if (!d) {
            return std::nullopt;
        }
        out.append(fraction_words(*n, *d));
        f.preserve_order();
    } else {
        return std::nullopt;
    }
    // A field that the class did not ask for refuses the reading. This also holds for the number
    // inside a measure.
    if (!f.at_end()) {
        return std::nullopt;
    }
    return out;
}

std::string read_electronic(std::string_view text, bool domain, bool spell) {
    std::string out;
    bool letter_run = false;
    const auto word = [&out](std::string_view w) { out.append(out.empty() ? "" : " ").append(w); };
    for (size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (domain) {
            const Row * best = nullptr;
            for (const Row & row : other::domains()) {
                // The longest ending wins, and at equal length the earlier row stays. An ending
                // counts only at the end of the text or before a full stop, slash or colon, so
                // ".com" is not read inside ".company".
                if (!common::starts_with(rest, row.key) || (best != nullptr && row.key.size() <= best->key.size())) {
                    continue;
                }
                const char next = rest.size() > row.key.size() ? rest[row.key.size()] : '\0';
                if (rest.size() == row.key.size() || next == '.' || next == '/' || next == ':') {
                    best = &row;
                }
            }
            if (best != nullptr) {
                word(best->value);
                at += best->key.size();
                letter_run = false;
                continue;
            }
        }
        const size_t start = at;
        // next_char moves at past one whole character, so a multi-byte character is never cut. One
        // outside ASCII does not count as a letter below: it becomes a word of its own and ends
        // the letter run.
        const char32_t c = text::next_char(text, at);
        const std::string_view written = text.substr(start, at - start);
        std::string spoken;
        if (common::is_ascii_digit(c)) {
            spoken = std::string(number::digit_word(static_cast<char>(c)));
        } else if (std::optional<std::string_view> symbol = lookup(Table::SYMBOLS, written)) {
            spoken = std::string(*symbol);
        } else {
            spoken = std::string(written);
        }
        const bool letter = common::is_ascii_letter(c);
        // Letters after a letter are joined without a blank unless spell is set. "ali9" is ali and
        // then a digit word, because the digit starts a new word; spelled, it is four words.
        if (!spell && letter && letter_run) {
            out.append(spoken);
        } else {
            word(spoken);
        }
        letter_run = letter;
    }
    return out;
}

std::optional<std::string> token(const tag::FieldList & fields) {
    if (!non_empty(fields)) {
        return std::nullopt;
    }
    if (fields.size() == 1 && fields[0].key == "name") {
        return common::name_words(fields[0].value);
    }
    // An empty field list, which non_empty lets through, ends here too.
    if (fields.size() != 1 || fields[0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const std::string_view name = fields[0].key;
    const tag::FieldList & inner = fields[0].value.dict;
    // These four return at once. Their leftover check is in numerical, and their words do not pass
    // through nbsp_as_space as those of the classes below do.
    if (name == "cardinal" || name == "ordinal" || name == "decimal" || name == "fraction") {
        return numerical(name, inner);
    }
    Fields f(inner);
    std::optional<std::string> out;
    if (name == "measure") {
        out = measure(f, inner);
    } else if (name == "time") {
        out = time(f);
    } else if (name == "date") {
        out = date(f);
    } else if (name == "money") {
        out = money(f);
    } else if (name == "telephone") {
        out = telephone(f);
    } else if (name == "electronic") {
        out = electronic(f);
    }
    // A class name that matched no branch leaves out unset and is refused here as well.
    if (!out || !f.at_end()) {
        return std::nullopt;
    }
    return common::nbsp_as_space(*out);
}

}  // namespace talvex_textnorm::lang::ms::verbalize
