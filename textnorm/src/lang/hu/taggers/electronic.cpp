#include "electronic.h"

#include "../verbalizers/electronic.h"

#include "../../common.h"

#include "../../../text.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::hu::taggers::electronic {

namespace {

constexpr int64_t WEIGHT = 1110000;
// An address is read over at most this many characters, so that a long run of address
// characters broken by marks (each a word start) is not rescanned from every start.
constexpr size_t LONGEST_ADDRESS = 512;

struct UrlPrefix {
    std::u32string_view prefix;
    bool                allow_double_dot;
    bool                require_dot;
};

constexpr UrlPrefix URL_PREFIXES[] = {
    {U"http://www.", true, false}, {U"https://www.", true, false}, {U"http://", true, false},
    {U"https://", true, false},    {U"www.", false, true},
};

using Tlds = std::unordered_map<char32_t, std::vector<std::u32string>>;

const Tlds & tlds() {
    static const Tlds TLDS = [] {
        Tlds       t;
        const auto add = [&t](std::string_view tld) {
            const std::u32string chars = text::decode_utf8(tld);
            t[chars[0]].push_back(chars);
        };
        for (std::string_view tld : {"biz", "xyz", "tech", "online", "cloud", "store", "tv", "cc", "gg",
                                     "ch",  "at",  "ro",   "sk",     "pl",    "cz",    "nl", "se", "no",
                                     "dk",  "fi",  "ca",   "au",     "jp",    "cn",    "kr"}) {
            add(tld);
        }
        for (const std::string & ending : verbalizers::electronic::domain_endings()) {
            if (ending.size() > 1) {
                add(std::string_view(ending).substr(1));
            }
        }
        return t;
    }();
    return TLDS;
}

// The classes of the ASCII characters as bits, looked up by code point: a span grows one
// character at a time from every start. No character outside ASCII is in either class.
enum CharClass : uint8_t { ADDRESS = 1, HOST = 2 };

constexpr std::array<uint8_t, 128> ascii_classes() {
    std::array<uint8_t, 128> classes{};
    constexpr std::u32string_view ADDRESS_MARKS = U".-_!#$%&'*+/\\=?^`{|}~,:";
    for (char32_t c = 0; c < 128; ++c) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        classes[c] = static_cast<uint8_t>(
            (alnum || ADDRESS_MARKS.find(c) != std::u32string_view::npos ? ADDRESS : 0) |
            (alnum || c == '-' || c == '.' || c == '_' ? HOST : 0));
    }
    return classes;
}

constexpr std::array<uint8_t, 128> ASCII_CLASSES = ascii_classes();

bool is_address_char(char32_t c) {
    return c < 128 && (ASCII_CLASSES[c] & ADDRESS) != 0;
}

bool is_host_char(char32_t c) {
    return c < 128 && (ASCII_CLASSES[c] & HOST) != 0;
}

// Whether some top-level domain starts with the ASCII character: a bare domain is tested
// at every end of a span from every start, mostly on endings that start none.
const std::array<bool, 128> & ascii_tld_starts() {
    static const std::array<bool, 128> STARTS = [] {
        std::array<bool, 128> starts{};
        for (const auto & listed : tlds()) {
            if (listed.first < 128) {
                starts[listed.first] = true;
            }
        }
        return starts;
    }();
    return STARTS;
}

bool known_tld(std::u32string_view tld) {
    if (tld[0] < 128 && !ascii_tld_starts()[tld[0]]) {
        return false;
    }
    const auto listed = tlds().find(tld[0]);
    return listed != tlds().end() &&
           std::find(listed->second.begin(), listed->second.end(), tld) != listed->second.end();
}

// The span chars[start, start + L) grown one character at a time, with running counts so
// that every test of a domain inside it takes constant time.
class Span {
public:
    Span(std::u32string_view chars, size_t start) : s_(chars.substr(start)) { dots_[0] = 0; }

    // Takes the next character; false when it can belong to no address.
    bool grow() {
        const size_t   i = length_;
        const char32_t c = s_[i];
        if (c == '@') {
            if (at_ != NONE) {
                return false;
            }
            at_ = i;
        } else if (!is_address_char(c)) {
            return false;
        }
        dots_[i + 1] = dots_[i] + (c == '.' ? 1 : 0);
        pairs_[i + 1] = (i == 0 ? 0 : pairs_[i]) + (i > 0 && c == '.' && s_[i - 1] == '.' ? 1 : 0);
        if (c == '/' && slash_ == NONE) {
            slash_ = i;
        }
        if (c == '.' && slash_ == NONE) {
            last_host_dot_ = i;
        }
        if (!is_host_char(c) && first_non_host_ == NONE) {
            first_non_host_ = i;
        }
        ++length_;
        return true;
    }

    size_t length() const { return length_; }
    size_t at() const { return at_; }
    char32_t operator[](size_t i) const { return s_[i]; }

    // The domain test over s[a, length). Besides '.', a comma, colon, '!' or '?' at its end
    // closes the sentence around the address rather than belonging to it.
    bool domain(size_t a, bool allow_double_dot, bool require_dot) const {
        const size_t b = length_;
        if (b <= a || s_[a] == '.' || std::u32string_view(U".,:!?").find(s_[b - 1]) != std::u32string_view::npos ||
            (at_ != NONE && at_ >= a)) {
            return false;
        }
        const bool double_dot = pairs_[b] - pairs_[a + 1] > 0;
        return (allow_double_dot || !double_dot) && (!require_dot || dots_[b] - dots_[a] > 0);
    }

    bool bare_domain() const {
        if (!domain(0, false, true) || !(common::is_ascii_letter(s_[0]) || common::is_ascii_digit(s_[0]))) {
            return false;
        }
        const size_t host_end = slash_ == NONE ? length_ : slash_;
        if (last_host_dot_ == NONE || last_host_dot_ + 1 >= host_end ||
            (first_non_host_ != NONE && first_non_host_ < last_host_dot_)) {
            return false;
        }
        if (!known_tld(s_.substr(last_host_dot_ + 1, host_end - last_host_dot_ - 1))) {
            return false;
        }
        return slash_ == NONE || domain(slash_ + 1, true, false);
    }

private:
    static constexpr size_t NONE = static_cast<size_t>(-1);

    std::u32string_view                        s_;
    size_t                                     length_ = 0;
    size_t                                     at_ = NONE;
    size_t                                     slash_ = NONE;
    size_t                                     last_host_dot_ = NONE;
    size_t                                     first_non_host_ = NONE;
    std::array<uint32_t, LONGEST_ADDRESS + 1> dots_;   // dots in s[0, k)
    std::array<uint32_t, LONGEST_ADDRESS + 1> pairs_;  // positions in [1, k) after a dot that hold a dot
};

bool worth_reading(std::u32string_view chars, size_t start) {
    const size_t limit = std::min(chars.size(), start + LONGEST_ADDRESS);
    for (size_t p = start; p < limit; ++p) {
        if (chars[p] == '.' || chars[p] == '@') {
            return true;
        }
        if (!is_address_char(chars[p])) {
            break;
        }
    }
    return common::starts_with(chars, start, U"http://") || common::starts_with(chars, start, U"https://");
}

}  // namespace

void Electronic::run(std::u32string_view chars, size_t start, Sink & sink) const {
    if (start >= chars.size() || !worth_reading(chars, start)) {
        return;
    }
    std::array<bool, std::size(URL_PREFIXES)> prefixed{};
    for (size_t k = 0; k < prefixed.size(); ++k) {
        prefixed[k] = common::starts_with(chars, start, URL_PREFIXES[k].prefix);
    }
    const std::u32string_view rest = chars.substr(start);
    Span                      s(chars, start);
    while (s.length() < std::min(rest.size(), LONGEST_ADDRESS) && s.grow()) {
        const size_t L = s.length();
        const size_t end = start + L;
        const auto   push = [&](std::initializer_list<std::pair<std::string_view, std::u32string_view>> fields) {
            sink.push(end, WEIGHT, 0, [&] {
                std::string       text;
                common::TagWriter tag(text, "electronic");
                for (const auto & f : fields) {
                    std::string value;
                    common::append_chars(value, f.second);
                    tag.field(f.first, value);
                }
                tag.preserve_order();
                tag.close();
                return text;
            });
        };
        if (s[0] == '@' && s.domain(1, false, false)) {
            push({{"username", rest.substr(1, L - 1)}});
        }
        if (s.at() != static_cast<size_t>(-1) && s.at() >= 1 && s.domain(s.at() + 1, false, true)) {
            push({{"username", rest.substr(0, s.at())}, {"domain", rest.substr(s.at() + 1, L - s.at() - 1)}});
        }
        for (size_t k = 0; k < prefixed.size(); ++k) {
            const UrlPrefix & p = URL_PREFIXES[k];
            if (prefixed[k] && L > p.prefix.size() && s.domain(p.prefix.size(), p.allow_double_dot, p.require_dot)) {
                push({{"protocol", p.prefix}, {"domain", rest.substr(p.prefix.size(), L - p.prefix.size())}});
            }
        }
        if (s.bare_domain()) {
            push({{"domain", rest.substr(0, L)}});
        }
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::electronic
