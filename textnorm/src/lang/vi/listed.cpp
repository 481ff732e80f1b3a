#include "listed.h"

#include "../../text.h"
#include "../common.h"
#include "chars.h"
#include "numbers.h"
#include "roman.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::vi::taggers {

namespace whitelist {

namespace {

constexpr int64_t WEIGHT = 1010000;

struct Row {
    std::u32string_view written;
    std::string_view    spoken;
};

constexpr std::array<Row, 83> WHITELIST_LABELS = {{
    {U"&", "và"},
    {U"©", "bản quyền"},
    {U"®", "đã đăng ký"},
    {U"™", "nhãn hiệu"},
    {U"§", "mục"},
    {U"§§", "các mục"},
    {U"A+", "A cộng"},
    {U"B+", "B cộng"},
    {U"C+", "C cộng"},
    {U"D+", "D cộng"},
    {U"±", "cộng trừ"},
    {U"+", "cộng"},
    {U"−", "trừ"},
    {U"≈", "xấp xỉ"},
    {U"≥", "lớn hơn hoặc bằng"},
    {U"≤", "nhỏ hơn hoặc bằng"},
    {U"≠", "khác"},
    {U"=", "bằng"},
    {U"<", "nhỏ hơn"},
    {U">", "lớn hơn"},
    {U"×", "nhân"},
    {U"x", "nhân"},
    {U"√", "căn"},
    {U"∞", "vô cực"},
    {U"π", "pi"},
    {U"/", "chia"},
    {U"Ø", "phi"},
    {U"CO₂", "CO hai"},
    {U"H₂O", "H hai O"},
    {U"H₂", "H hai"},
    {U"O₂", "O hai"},
    {U"N₂", "N hai"},
    {U"SO₂", "SO hai"},
    {U"VO₂max", "V O hai max"},
    {U"VO2max", "V O hai max"},
    {U"NO₂", "NO hai"},
    {U"CH₄", "CH bốn"},
    {U"O₃", "O ba"},
    {U"NH₃", "NH ba"},
    {U"H₂SO₄", "H hai SO bốn"},
    {U"GMT+", "GMT cộng"},
    {U"UTC+", "UTC cộng"},
    {U"GMT−", "GMT trừ"},
    {U"UTC−", "UTC trừ"},
    {U"TS.", "tiến sĩ"},
    {U"PGS.", "phó giáo sư"},
    {U"GS.", "giáo sư"},
    {U"ThS.", "thạc sĩ"},
    {U"BS.", "bác sĩ"},
    {U"Lm.", "linh mục"},
    {U"DS.", "dược sĩ"},
    {U"KS.", "kỹ sư"},
    {U"CN.", "cử nhân"},
    {U"KTS.", "kiến trúc sư"},
    {U"PGS.TS.", "phó giáo sư tiến sĩ"},
    {U"GS.TS.", "giáo sư tiến sĩ"},
    {U"TP.", "thành phố"},
    {U"Tp.", "thành phố"},
    {U"ĐH.", "đại học"},
    {U"HCM", "Hồ Chí Minh"},
    {U"Q.", "quận"},
    {U"P.", "phường"},
    {U"Nxb.", "nhà xuất bản"},
    {U"NXB", "nhà xuất bản"},
    {U"NĐ-CP", "nghị định chính phủ"},
    {U"v.v.", "vân vân"},
    {U"v.v", "vân vân"},
    {U"Dr.", "tiến sĩ"},
    {U"Mr.", "ông"},
    {U"Mrs.", "bà"},
    {U"Ms.", "cô"},
    {U"Prof.", "giáo sư"},
    {U"No.", "số"},
    {U"Op.", "ô pút"},
    {U"№", "số"},
    {U"etc.", "vân vân"},
    // Roads and their kilometre posts, before a number only.
    {U"QL", "quốc lộ"},
    // The road's word written out before its code is said once ("Quốc lộ QL1A").
    {U"Quốc lộ QL", "Quốc lộ"},
    {U"quốc lộ QL", "quốc lộ"},
    {U"Km", "ki lô mét"},
    {U"km", "ki lô mét"},
    // A page before its number ("tr. 45–67").
    {U"tr.", "trang"},
    {U"Tr.", "trang"},
}};

// The rows read only before a number, glued or after one blank ("QL1A", "Km 25+300", "tr. 45").
constexpr std::u32string_view ROAD_ROWS[] = {U"QL", U"Quốc lộ QL", U"quốc lộ QL", U"Km", U"km", U"tr.", U"Tr."};

// The rows whose key begins with each character, in table order.
const std::unordered_map<char32_t, std::vector<const Row *>> & index() {
    static const std::unordered_map<char32_t, std::vector<const Row *>> INDEX = [] {
        std::unordered_map<char32_t, std::vector<const Row *>> map;
        for (const Row & row : WHITELIST_LABELS) {
            map[row.written[0]].push_back(&row);
        }
        return map;
    }();
    return INDEX;
}

// Whether `word` is a row's written form of its own ("HCM").
bool listed(std::u32string_view word) {
    if (word.empty()) {
        return false;
    }
    const auto found = index().find(word[0]);
    return found != index().end() && std::any_of(found->second.begin(), found->second.end(),
                                                 [&](const Row * row) { return row->written == word; });
}

// The most characters of a word written onto an abbreviation's point.
constexpr size_t WORD_CHARS = 32;

// The most characters of a ward's name before the comma of its district.
constexpr size_t WARD_NAME_CHARS = 32;

// Whether "P." at `position` names a ward: a word of its own that a district after one
// comma follows ("P. Bến Nghé, Q. 1", "P.5, Q.3").
bool ward_at(std::u32string_view chars, size_t position) {
    if (position > 0 && chars[position - 1] != U' ' && chars[position - 1] != U',') {
        return false;
    }
    const size_t from = position + 2;
    for (size_t k = from; k < chars.size() && k - from <= WARD_NAME_CHARS; ++k) {
        if (chars[k] == U',') {
            const size_t d = k + 1 < chars.size() && chars[k + 1] == U' ' ? k + 2 : k + 1;
            return k > from && (common::starts_with(chars, d, U"Q.") || common::starts_with(chars, d, U"Quận") ||
                                common::starts_with(chars, d, U"quận"));
        }
        if (chars[k] == U'.' || chars[k] == U'\n') {
            return false;
        }
    }
    return false;
}

// Whether the x at `position` stands between a number, a measure's unit or a counted word, and a
// number, each beside it or after one blank.
bool times_x_at(std::u32string_view chars, size_t position) {
    const size_t before = position > 0 && chars[position - 1] == U' ' ? position - 1 : position;
    const size_t after = common::char_at(chars, position + 1) == U' ' ? position + 2 : position + 1;
    if (before == 0 || !common::is_ascii_digit(common::char_at(chars, after))) {
        return false;
    }
    if (common::is_ascii_digit(chars[before - 1])) {
        return true;
    }
    // A unit of two letters after its number ("5ml x 3").
    if (before == position - 1 && before >= 3 && common::is_ascii_digit(chars[before - 3]) &&
        common::is_ascii_letter(chars[before - 2]) && common::is_ascii_letter(chars[before - 1])) {
        return true;
    }
    // A count of pieces between blanks ("2 kiện x 23kg").
    size_t word = before;
    while (word > 0 && before - word < WORD_CHARS && common::is_alphabetic(chars[word - 1])) {
        --word;
    }
    return before == position - 1 && word < before && word >= 2 && chars[word - 1] == U' ' &&
           common::is_ascii_digit(chars[word - 2]);
}

// Whether a national road's "QL" or a kilometre post's "Km" at `position`, `size` long, stand as a
// word of their own before a number, glued or after one blank ("QL1A", "Km 25"); "Km" after no
// number ("5 km 2" is a measure).
bool road_at(std::u32string_view chars, size_t position, size_t size) {
    const size_t before = position > 0 && chars[position - 1] == U' ' ? position - 1 : position;
    const size_t digit = position + size + (common::char_at(chars, position + size) == U' ' ? 1 : 0);
    const bool post = chars[position] == U'K' || chars[position] == U'k';
    return (position == 0 || !common::is_alphanumeric(chars[position - 1])) &&
           (!post || before == 0 || !common::is_ascii_digit(chars[before - 1])) &&
           common::is_ascii_digit(common::char_at(chars, digit));
}

template <typename With>
void matches(std::u32string_view chars, size_t position, With && with) {
    if (position >= chars.size()) {
        return;
    }
    const auto found = index().find(chars[position]);
    if (found == index().end()) {
        return;
    }
    for (const Row * row : found->second) {
        // A slash is a division between blanks in an equation only: "10 / 2 = 5".
        if (row->written == U"/" &&
            !(common::sign_in_equation(chars, position, U"/", U"bằng") && chars[position - 1] == U' ')) {
            continue;
        }
        if (row->written == U"P." && !ward_at(chars, position)) {
            continue;
        }
        // An x is a times sign between two numbers of a size only ("5x20m", "5ml x 3 lần").
        if (row->written == U"x" && !times_x_at(chars, position)) {
            continue;
        }
        if (!common::starts_with(chars, position, row->written)) {
            continue;
        }
        if (std::find(std::begin(ROAD_ROWS), std::end(ROAD_ROWS), row->written) != std::end(ROAD_ROWS) &&
            !road_at(chars, position, row->written.size())) {
            continue;
        }
        const size_t end = position + row->written.size();
        with(*row, end, end);
        // An abbreviation with its point written onto the name after it, read with that
        // name's first word ("Q.Gò Vấp" quận Gò Vấp, "TP.Huế").
        if (row->written.back() == U'.' && end < chars.size() && common::is_alphabetic(chars[end]) &&
            text::upper_mapping(chars[end]) == std::u32string(1, chars[end])) {
            size_t k = end;
            while (k < chars.size() && k - end < WORD_CHARS && common::is_alphabetic(chars[k])) {
                ++k;
            }
            if ((k == chars.size() || !common::is_alphabetic(chars[k])) && !listed(chars.substr(end, k - end))) {
                with(*row, k, end);
            }
        }
    }
}

}  // namespace

void Whitelist::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    matches(chars, position, [&out](const Row &, size_t end, size_t) {
        out.push_back({std::string(), end, WEIGHT, 0});
    });
}

void Whitelist::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    matches(chars, start, [&](const Row & row, size_t end, size_t word) {
        if (candidate.text.empty() && end == candidate.end) {
            std::string name = common::nbsp_for_blanks(row.spoken);
            if (word < end) {
                name += "\u00A0";
                common::append_chars(name, chars.substr(word, end - word));
            }
            candidate.text = "whitelist { ";
            common::field(candidate.text, "name", name);
            candidate.text += " }";
        }
    });
}

}  // namespace whitelist

namespace roman {

namespace {

constexpr int64_t WEIGHT = 101000000;
constexpr size_t  MAX_LETTERS = 15;

// Context words before a numeral. The regnal given names at the end are our own choice
// of monarchs' and popes' names.
constexpr std::array<std::string_view, 48> KEY_WORD_LABELS = {
    "thế kỉ",   "thế kỷ",    "thứ",       "chương",      "phần",     "mục",      "đoạn",       "năm",
    "khoản",    "phụ lục",   "khóa",      "số",          "điều",     "tiểu mục", "bài",        "khối",
    "tập",      "quyển",     "loại",      "cấp",         "vua",      "nữ hoàng", "giáo hoàng", "đại hội",
    "kỳ",       "kì",        "lần thứ",   "quý",         "Louis",    "Henry",    "Charles",    "George",
    "Edward",   "Elizabeth", "William",   "Pius",        "Benedict", "Gregory",  "Leo",        "Napoléon",
    "Napoleon", "Phêrô",     "John Paul", "Juan Carlos", "Phaolô",   "Gioan",    "Piô",        "Bênêđictô",
};

// Each keyword as written, with its first letter upper case, and all upper case, under
// its first character.
const std::unordered_map<char32_t, std::vector<std::u32string>> & keywords() {
    static const std::unordered_map<char32_t, std::vector<std::u32string>> KEYWORDS = [] {
        std::unordered_map<char32_t, std::vector<std::u32string>> map;
        for (std::string_view label : KEY_WORD_LABELS) {
            const std::u32string word = text::decode_utf8(label);
            std::u32string capital = text::upper_mapping(word[0]) + word.substr(1);
            std::u32string upper;
            for (char32_t c : word) {
                upper += text::upper_mapping(c);
            }
            for (const std::u32string & form : {word, capital, upper}) {
                map[form[0]].push_back(form);
            }
        }
        return map;
    }();
    return KEYWORDS;
}

// Lower case numerals that are also syllables ("số vi phạm", "xi măng", "di động").
bool is_syllable(std::string_view letters) {
    return letters == "vi" || letters == "xi" || letters == "mi" || letters == "li" || letters == "di";
}

bool is_numeral_letter(char32_t c) {
    switch (c) {
    case U'I': case U'V': case U'X': case U'L': case U'C': case U'D': case U'M':
    case U'i': case U'v': case U'x': case U'l': case U'c': case U'd': case U'm':
        return true;
    default:
        return false;
    }
}

// An upper case numeral of a whole word after a dash at `at`, the dash spaced or not: its end
// and its value.
std::optional<std::pair<size_t, int>> numeral_after_dash(std::u32string_view chars, size_t at) {
    size_t k = common::char_at(chars, at) == U' ' ? at + 1 : at;
    if (common::char_at(chars, k) != U'-' && common::char_at(chars, k) != U'\u2013') {
        return std::nullopt;
    }
    k += common::char_at(chars, k + 1) == U' ' ? 2 : 1;
    std::string letters;
    while (k < chars.size() && letters.size() < MAX_LETTERS && text::among(U"IVXLCDM", chars[k])) {
        letters.push_back(static_cast<char>(chars[k++]));
    }
    const std::optional<int> value = letters.empty() ? std::nullopt : vi::roman::parse_roman(letters);
    if (!value || (k < chars.size() && common::is_alphanumeric(chars[k]))) {
        return std::nullopt;
    }
    return std::make_pair(k, *value);
}

// Each accepted numeral after a keyword at `position`: `with(keyword, end, value, cost)`; a
// range's value is its two numbers over a dash.
template <typename With>
void matches(std::u32string_view chars, size_t position, With && with) {
    if (position >= chars.size()) {
        return;
    }
    const auto found = keywords().find(chars[position]);
    if (found == keywords().end()) {
        return;
    }
    for (const std::u32string & keyword : found->second) {
        const size_t s = position + keyword.size();
        if (!common::starts_with(chars, position, keyword) || s >= chars.size() || chars[s] != U' ') {
            continue;
        }
        std::string letters;
        for (size_t k = s + 1; k < chars.size() && k - s - 1 < MAX_LETTERS && is_numeral_letter(chars[k]); ++k) {
            letters.push_back(static_cast<char>(chars[k]));
            const std::optional<int> value = vi::roman::parse_roman(letters);
            // A numeral is a whole word: "thế kỷ công" keeps its word.
            if (!value || (k + 1 < chars.size() && common::is_alphabetic(chars[k + 1])) || is_syllable(letters)) {
                continue;
            }
            const std::string digits = std::to_string(*value);
            if (const graph_utils::Cost cost = graph_utils::cardinal_cost(digits.data(), digits.size())) {
                with(keyword, k + 1, digits, *cost);
                // A range of numerals over a dash, spaced or not ("thế kỷ XV-XVI"), the second the larger.
                if (const std::optional<std::pair<size_t, int>> to = numeral_after_dash(chars, k + 1);
                    to && to->second > *value) {
                    with(keyword, to->first, digits + "-" + std::to_string(to->second), *cost);
                }
            }
        }
    }
}

}  // namespace

void Roman::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    matches(chars, position, [&out](const std::u32string &, size_t end, const std::string &, int64_t cost) {
        out.push_back({std::string(), end, cost + WEIGHT, 0});
    });
}

void Roman::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    matches(chars, start,
            [&candidate](const std::u32string & keyword, size_t end, const std::string & digits, int64_t cost) {
                if (!candidate.text.empty() || end != candidate.end || cost + WEIGHT != candidate.weight) {
                    return;
                }
                std::string words;
                const size_t dash = digits.find('-');
                graph_utils::spell_cardinal_digits(digits.data(), std::min(dash, digits.size()), words);
                if (dash != std::string::npos) {
                    words += " đến ";
                    graph_utils::spell_cardinal_digits(digits.data() + dash + 1, digits.size() - dash - 1, words);
                }
                // After "thứ", 1 and 4 are nhất and tư, as after digits ("thứ IV" thứ tư).
                const auto ends_with = [&](std::u32string_view end) {
                    return keyword.size() >= end.size() &&
                           keyword.compare(keyword.size() - end.size(), end.size(), end) == 0;
                };
                if (ends_with(U"thứ") || ends_with(U"Thứ") || ends_with(U"THỨ")) {
                    words = digits == "1" ? "nhất" : digits == "4" ? "tư" : words;
                }
                candidate.text = "roman { ";
                common::field(candidate.text, "key_cardinal", text::encode_utf8(keyword));
                candidate.text += ' ';
                common::field(candidate.text, "integer", words);
                candidate.text += " }";
            });
}

}  // namespace roman

}  // namespace talvex_textnorm::lang::vi::taggers
