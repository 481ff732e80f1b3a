#include "time.h"

#include "cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::fr::taggers::time {

namespace {

bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && cardinal::is_ascii_digit(chars[i]);
}

unsigned two_digits(std::u32string_view chars, size_t i) {
    return static_cast<unsigned>(chars[i] - '0') * 10 + static_cast<unsigned>(chars[i + 1] - '0');
}

// The feminine cardinal of hours and minutes: une heure, vingt et une heures.
std::string feminine(std::u32string_view digits) {
    std::string words;
    lazy::Text writer(words);
    cardinal::reading_into(digits, writer);
    if (words == "un" || (words.size() > 3 && words.compare(words.size() - 3, 3, " un") == 0)) {
        words.push_back('e');
    }
    return words;
}

}  // namespace

void Time::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!digit_at(chars, pos) || (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == ':'))) {
        return;
    }
    const size_t h_end = digit_at(chars, pos + 1) ? pos + 2 : pos + 1;
    const unsigned hours = h_end == pos + 2 ? two_digits(chars, pos) : static_cast<unsigned>(chars[pos] - '0');
    if (hours > 23 || h_end >= chars.size() || (chars[h_end] != 'h' && chars[h_end] != ':')) {
        return;
    }
    const bool colon = chars[h_end] == ':';
    const bool minutes = digit_at(chars, h_end + 1) && digit_at(chars, h_end + 2);
    const size_t end = minutes ? h_end + 3 : h_end + 1;
    // 8h and 14h30 end a word; 14:30 needs two digits on each side (Jean 3:16 is a verse)
    // and no seconds.
    if ((colon && (!minutes || h_end != pos + 2)) || (minutes && two_digits(chars, h_end + 1) > 59) ||
        (end < chars.size() && (common::is_alphanumeric(chars[end]) ||
                                (chars[end] == ':' && digit_at(chars, end + 1))))) {
        return;
    }
    const size_t h_start = h_end == pos + 2 && chars[pos] == '0' ? pos + 1 : pos;
    std::string reading = feminine(chars.substr(h_start, h_end - h_start));
    reading += hours > 1 ? " heures" : " heure";
    if (minutes && two_digits(chars, h_end + 1) != 0) {
        reading += " ";
        const size_t m_start = chars[h_end + 1] == '0' ? h_end + 2 : h_end + 1;
        reading += feminine(chars.substr(m_start, end - m_start));
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(reading));
    out.push_back({std::move(tag), end, 1010000, 0});
}

}  // namespace talvex_textnorm::lang::fr::taggers::time
