#include "serial.h"

#include "../common.h"
#include "cardinal.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::he::serial {

namespace {

constexpr int64_t VERSION_WEIGHT = 2790000;
constexpr int64_t PREFIXED_VERSION_WEIGHT = 2740000;
constexpr int64_t POWER_WEIGHT = 1850000;
constexpr int64_t HALVES_WEIGHT = 3460000;
constexpr int64_t PIECES_WEIGHT = 1860000;

constexpr std::array<std::string_view, 26> LETTER_NAMES = {
    "איי", "בי", "סי",  "די",  "אי", "אף", "ג'י", "אייץ'", "איי",  "ג'יי", "קיי", "אל", "אם",
    "אן",  "או", "פי",  "קיו", "אר", "אס", "טי",  "יו",    "וי",   "דבליו", "איקס", "וואי", "זד",
};

constexpr std::array<std::pair<char, std::string_view>, 7> POWERS = {{
    {'2', "בריבוע"}, {'3', "בשלישית"}, {'4', "ברביעית"}, {'5', "בחמישית"},
    {'k', "בחזקת קיי"}, {'n', "בחזקת אן"}, {'x', "בחזקת איקס"},
}};
constexpr std::string_view POWER_BASES = "abnxyzABNXYZ";

const std::vector<std::vector<std::string>> & version_prefixes() {
    static const std::vector<std::vector<std::string>> ROWS = common::tab_rows("he-version-prefixes.tsv");
    return ROWS;
}

std::optional<std::string> number(std::string_view text) {
    return cardinal::base_num(text, false);
}

// Letters beside a number that are spelled: capitals ("USB 3", "S24"), up to three small
// letters ("60 fps") or one or two letters; a word such as Windows or Pro is said as written.
bool spelled_code(std::string_view text) {
    const auto small = [](char c) { return c >= 'a' && c <= 'z'; };
    return text.size() <= 2 || std::none_of(text.begin(), text.end(), small) ||
           (text.size() <= 3 && std::all_of(text.begin(), text.end(), small));
}

// Three or more runs of one or two letters and of digits in turn (H1N1, H5N1): each letter
// run spelled, each digit run a number, five digits or more one by one (RR123456789IL).
std::optional<std::string> alternating_runs(std::string_view text) {
    std::string out;
    size_t runs = 0;
    for (size_t at = 0; at < text.size(); ++runs) {
        const bool digits = common::is_ascii_digit(text[at]);
        size_t end = at;
        while (end < text.size() && (digits ? common::is_ascii_digit(text[end]) : common::is_ascii_letter(text[end]))) {
            ++end;
        }
        const std::string_view run = text.substr(at, end - at);
        const std::optional<std::string> words = run.empty() || (!digits && run.size() > 2) ? std::nullopt
                                                 : digits && run.size() >= 5 ? cardinal::digit_by_digit(run)
                                                 : digits                    ? number(run)
                                                          : common::spelled_letters(run, LETTER_NAMES);
        if (!words) {
            return std::nullopt;
        }
        out += out.empty() ? "" : " ";
        out += *words;
        at = end;
    }
    return runs >= 3 ? std::optional<std::string>(out) : std::nullopt;
}

}  // namespace

std::optional<std::string> letters(std::string_view text) { return common::spelled_letters(text, LETTER_NAMES); }

// The number of a code glued to its letters: five digits or more are a booking's or a parcel's
// number, read one by one (AB12345).
std::optional<std::string> code_number(std::string_view digits, std::string_view code) {
    return digits.size() >= 5 && common::all_ascii_digits(digits) && code.find(' ') == std::string_view::npos &&
                   !common::amount_or_standard_code(code)
               ? std::optional<std::string>(cardinal::digit_by_digit(digits))
               : number(digits);
}

std::optional<std::string> version(std::string_view text, size_t fewest_parts) {
    const std::vector<std::string_view> parts = split(text, ".");
    return parts.size() >= fewest_parts ? read_pieces(parts, " נקודה ", number) : std::nullopt;
}

Readings readings(std::string_view text) {
    Readings out;
    // A season and an episode: "S01E05" is עונה אחת פרק חמש.
    const size_t e = text.find_first_of("Ee");
    if (text.size() >= 4 && (text[0] == 'S' || text[0] == 's') && e != std::string_view::npos && e >= 2 && e <= 3 &&
        text.size() - e >= 2 && text.size() - e <= 4 && common::only_ascii_digits(text.substr(1, e - 1)) &&
        common::only_ascii_digits(text.substr(e + 1))) {
        const auto plain = [](std::string_view digits) {
            while (digits.size() > 1 && digits[0] == '0') {
                digits.remove_prefix(1);
            }
            return *cardinal::base_num(digits, false);
        };
        out.push_back({"עונה " + plain(text.substr(1, e - 1)) + " פרק " + plain(text.substr(e + 1)), POWER_WEIGHT});
    }
    if (const std::optional<std::string> v = version(text)) {
        out.push_back({*v, VERSION_WEIGHT});
    }
    for (const std::vector<std::string> & row : version_prefixes()) {
        if (common::starts_with(text, row.at(0))) {
            // After its name or the word version two parts are a version too: "Python 3.12".
            if (const std::optional<std::string> v = version(drop_first_blank(text.substr(row[0].size())), 2)) {
                out.push_back({row.at(1) + " " + *v, PREFIXED_VERSION_WEIGHT});
            }
        }
    }
    // "x^2", and "x²" as the same power after a caret.
    const std::string caret = common::raised_power(text::decode_utf8(text)).value_or(std::string(text));
    if (caret.size() == 3 && caret[1] == '^' && POWER_BASES.find(caret[0]) != std::string_view::npos) {
        for (const auto & power : POWERS) {
            if (caret[2] == power.first) {
                out.push_back({*letters(caret.substr(0, 1)) + " " + std::string(power.second), POWER_WEIGHT});
            }
        }
    }
    // "mc²": a variable of two letters.
    if (caret.size() == 4 && caret[2] == '^' && common::power_variable(std::string_view(caret).substr(0, 2))) {
        for (const auto & power : POWERS) {
            if (caret[3] == power.first) {
                out.push_back({*letters(caret.substr(0, 2)) + " " + std::string(power.second), POWER_WEIGHT});
            }
        }
    }
    size_t o = 0;
    text::next_char(text, o);
    while (o < text.size()) {
        const std::string_view left = drop_last_blank(text.substr(0, o));
        const std::string_view right = drop_first_blank(text.substr(o));
        const std::optional<std::string> ln = code_number(left, text);
        const std::optional<std::string> rl = ln && spelled_code(right) ? letters(right) : std::nullopt;
        if (rl) {
            out.push_back({*ln + " " + *rl, HALVES_WEIGHT});
        }
        const std::optional<std::string> ll = spelled_code(left) ? letters(left) : std::nullopt;
        const std::optional<std::string> rn = ll ? code_number(right, text) : std::nullopt;
        if (rn) {
            out.push_back({*ll + " " + *rn, HALVES_WEIGHT});
        }
        text::next_char(text, o);
    }
    const std::vector<std::string_view> pieces = split_dashes(text);
    // Letters, a dash and a number: a short code is spelled (F-16), a word is said as
    // written (COVID-19).
    const auto is_letter = [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); };
    if (pieces.size() == 2 && !pieces[0].empty() && std::all_of(pieces[0].begin(), pieces[0].end(), is_letter)) {
        const std::optional<std::string> head =
            pieces[0].size() <= 3 ? letters(pieces[0]) : std::optional<std::string>(pieces[0]);
        if (const std::optional<std::string> n = head ? number(pieces[1]) : std::nullopt) {
            out.push_back({*head + " " + *n, HALVES_WEIGHT});
        }
    }
    if (const std::optional<std::string> runs = alternating_runs(text)) {
        out.push_back({*runs, HALVES_WEIGHT});
    }
    if (pieces.size() == 3) {
        const std::optional<std::string> a = letters(pieces[0]);
        const std::optional<std::string> b = a ? code_number(pieces[1], text) : std::nullopt;
        const std::optional<std::string> c = b ? letters(pieces[2]) : std::nullopt;
        if (c) {
            out.push_back({*a + " " + *b + " " + *c, PIECES_WEIGHT});
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::he::serial
