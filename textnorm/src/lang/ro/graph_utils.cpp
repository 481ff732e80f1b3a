/*
 * Parses written whole numbers and turns them into Romanian words, with small text helpers shared
 * by the other Romanian readers. number is the usual way in: parse_number checks the grouping and
 * yields a value, or nothing for text that is no number, and number_value then speaks it.
 * number_value goes through the scales from the largest down and leaves each group of three digits
 * to write_triplet. The agreement form of the caller affects only the last group, since the counts
 * before scale words have a form of their own.
 */
#include "graph_utils.h"

#include "../common.h"

namespace talvex_textnorm::lang::ro {

std::string tag_name(std::string_view words) {
    std::string out = "name: \"";
    out.append(common::nbsp_for_blanks(words));
    out.push_back('"');
    return out;
}

namespace graph_utils {

const std::array<std::string_view, 10> DIGIT_WORDS = {"zero", "unu",   "doi", "trei", "patru",
                                                      "cinci", "șase", "șapte", "opt", "nouă"};
const std::array<std::string_view, 10> TENS_WORDS = {"",          "",          "douăzeci",  "treizeci",
                                                     "patruzeci", "cincizeci", "șaizeci",   "șaptezeci",
                                                     "optzeci",   "nouăzeci"};

namespace {

// Indexed by the number minus 10. The feminine and neuter word for 12 is chosen in write_triplet.
constexpr std::array<std::string_view, 10> TEENS = {
    "zece",          "unsprezece",    "doisprezece",    "treisprezece",  "paisprezece",
    "cincisprezece", "șaisprezece",   "șaptesprezece",  "optsprezece",   "nouăsprezece",
};

struct Scale {
    uint64_t value;
    std::string_view one;  // with its article
    std::string_view plural;
};

// Must run from the largest down, each value 1000 times the next, because number_value says the
// groups in this order and takes three digits for each.
constexpr std::array<Scale, 5> SCALES = {{
    {1000000000000000, "un biliard", "biliarde"},
    {1000000000000, "un bilion", "bilioane"},
    {1000000000, "un miliard", "miliarde"},
    {1000000, "un milion", "milioane"},
    {1000, "o mie", "mii"},
}};

// Six groups of three: the five scales and the units. Any 18-digit value also fits in uint64_t.
constexpr size_t MAX_DIGITS = 18;
// Past this many digits a number reads only when grouped; bare, it is a code.
constexpr size_t MAX_BARE_DIGITS = 12;

std::string_view unit_word(unsigned unit, uint8_t form) {
    if (unit == 1) {
        // Indexed by Form, in the order of the enum; a form outside it falls back to "unu".
        static constexpr std::array<std::string_view, 6> ONE = {"unu", "un", "una", "o", "unu", "un"};
        return form < ONE.size() ? ONE[form] : "unu";
    }
    if (unit == 2) {
        return form < FEMININE ? "doi" : "două";
    }
    return DIGIT_WORDS[unit];
}

void separate(std::string & out) {
    if (!out.empty()) {
        out.push_back(' ');
    }
}

}  // namespace

bool is_dash(char32_t c) {
    return DASHES.find(c) != std::u32string_view::npos;
}

size_t number_chars_end(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (!common::is_ascii_digit(c) && c != ' ' && c != ',' && c != '.' && c != 0xA0) {
            return at;
        }
    }
    return text.size();
}

std::string_view drop_space_end(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}

std::string_view drop_space_start(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

bool take_minus(std::string_view & text) {
    // Only the hyphen and U+2212 count as a minus; the other dashes leave text as it was.
    for (const std::string_view sign : {std::string_view("-"), std::string_view("\u2212")}) {
        if (common::starts_with(text, sign)) {
            text.remove_prefix(sign.size());
            return true;
        }
    }
    return false;
}

void append_word(std::string & out, std::string_view word) {
    separate(out);
    out.append(word);
}

std::optional<uint64_t> parse_number(std::string_view text) {
    uint64_t value = 0;
    size_t digits = 0;
    size_t group = 0;
    bool separated = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Checked before the multiplication, so value can't overflow however long the text is.
            if (++digits > MAX_DIGITS) {
                return std::nullopt;
            }
            value = value * 10 + static_cast<uint64_t>(c - '0');
            ++group;
            ++i;
            continue;
        }
        size_t width = 0;
        if (c == ' ' || c == ',' || c == '.') {
            width = 1;
        } else if (text.compare(i, common::NBSP.size(), common::NBSP) == 0) {
            width = common::NBSP.size();
        } else {
            return std::nullopt;
        }
        // The first group has one to three digits and each later one exactly three, so "12.345" is
        // 12345. "1.5" passes here but fails after the loop, because its last group has one digit.
        const bool fits = separated ? group == 3 : group >= 1 && group <= 3;
        if (!fits) {
            return std::nullopt;
        }
        separated = true;
        group = 0;
        i += width;
    }
    // The test for no digits comes first and keeps text[0] from being read on an empty text. Zero
    // is accepted only as the single character "0".
    if (digits == 0 || (separated && group != 3) || (text[0] == '0' && text != "0") ||
        (!separated && digits > MAX_BARE_DIGITS)) {
        return std::nullopt;
    }
    return value;
}

void write_triplet(unsigned value, uint8_t form, std::string & out) {
    const unsigned hundreds = value / 100;
    const unsigned rest = value % 100;
    if (hundreds > 0) {
        separate(out);
        if (hundreds == 1) {
            out.append("o sută");
        } else {
            // The word for hundred is feminine, so 200 is "două sute" whatever the form.
            out.append(hundreds == 2 ? "două" : DIGIT_WORDS[hundreds]).append(" sute");
        }
    }
    if (rest == 0) {
        return;
    }
    separate(out);
    if (rest < 10) {
        out.append(unit_word(rest, form));
    } else if (rest < 20) {
        // The forms from FEMININE up, neuter included, share "douăsprezece", just as they share
        // "două".
        out.append(rest == 12 && form >= FEMININE ? "douăsprezece" : TEENS[rest - 10]);
    } else {
        out.append(TENS_WORDS[rest / 10]);
        if (rest % 10 > 0) {
            out.append(" și ").append(unit_word(rest % 10, form));
        }
    }
}

std::string number_value(uint64_t value, uint8_t form) {
    // Zero needs its own case, since every group below would be empty and the result would have no
    // words.
    if (value == 0) {
        return "zero";
    }
    std::string out;
    for (const Scale & scale : SCALES) {
        // Isolates the three digits of this scale: 1 002 345 gives 1 for the millions and 2 for
        // the thousands, hence "un milion două mii trei sute patruzeci și cinci".
        const unsigned count = static_cast<unsigned>((value / scale.value) % 1000);
        if (count == 0) {
            continue;
        }
        if (count == 1) {
            separate(out);
            out.append(scale.one);
            continue;
        }
        write_triplet(count, FEMININE, out);
        // Romanian puts "de" after a count whose last two digits are 00 or from 20 up:
        // "nouăsprezece mii", but "douăzeci de mii" and "o sută de mii".
        if (count % 100 == 0 || count % 100 >= 20) {
            out.append(" de");
        }
        out.push_back(' ');
        out.append(scale.plural);
    }
    // Adds nothing, not even a blank, when the last three digits are zero, so 1000 is just "o
    // mie".
    write_triplet(static_cast<unsigned>(value % 1000), form, out);
    return out;
}

std::optional<std::string> number(std::string_view text, uint8_t form) {
    const std::optional<uint64_t> value = parse_number(text);
    if (!value) {
        return std::nullopt;
    }
    return number_value(*value, form);
}

}  // namespace graph_utils

}  // namespace talvex_textnorm::lang::ro
