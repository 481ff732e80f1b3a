#include "telephone.h"

#include "cardinal.h"

#include "../../common.h"

#include "../../../fatal.h"

#include <algorithm>
#include <functional>

namespace talvex_textnorm::lang::de::taggers::telephone {

namespace {

using cardinal::digit_end;
using cardinal::is_digit;

using Code = std::function<std::string()>;

void push(Sink & sink, size_t end, const Code & code, const std::function<std::string()> & number) {
    sink.push(end, 1100000, [&](std::string & out) {
        common::TagWriter tag(out, "telephone");
        tag.field("country_code", code());
        tag.field("number_part", number());
        tag.preserve_order();
        tag.close();
    });
}

// The subscriber number after the code that ends at p: one group of at least `least`
// digits (seven unless said), or two groups split by a hyphen or a space. The code is
// followed by a space, or by a hyphen where `hyphen`.
void subscriber(std::u32string_view chars, size_t p, const Code & code, Sink & sink, size_t least = 7,
                bool hyphen = false) {
    if (p >= chars.size() || (chars[p] != ' ' && !(hyphen && chars[p] == '-'))) {
        return;
    }
    const size_t q = p + 1;
    const size_t r = digit_end(chars, q);
    for (size_t e = p + 1 + least; e <= r; ++e) {
        push(sink, e, code, [&] { return singles(chars.substr(q, e - q)); });
    }
    if (r >= chars.size() || r == q || (chars[r] != '-' && chars[r] != ' ')) {
        return;
    }
    const size_t r2 = digit_end(chars, r + 1);
    for (size_t e = std::max(p + 8, r + 2); e <= r2; ++e) {
        push(sink, e, code, [&] { return singles(chars.substr(q, r - q)) + " " + singles(chars.substr(r + 1, e - r - 1)); });
    }
}

}  // namespace

std::string singles(std::u32string_view digits) {
    const cardinal::Words & w = cardinal::words();
    std::string out;
    for (char32_t d : digits) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        const size_t v = static_cast<size_t>(d - '0');
        out += v == 0 ? w.zero : v == 1 ? std::string("eins") : w.digit[v];
    }
    return out;
}

bool Telephone::may_start(char32_t c) const {
    return is_digit(c) || c == '+' || c == '(';
}

void Telephone::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    const char32_t c = chars[pos];
    const size_t u = c == '(' || c == '+' ? pos + 1 : pos;
    if (u >= chars.size() || !is_digit(chars[u])) {
        return;
    }
    const bool plus = c == '+';
    const size_t s = plus ? pos + 1 : pos;
    const std::string prefix = plus ? "plus " : "";
    if (chars[s] >= '1' && chars[s] <= '9' && s + 1 < chars.size() && is_digit(chars[s + 1])) {
        subscriber(chars, s + 2, [&] {
            std::string out = prefix;
            if (!cardinal::write_h3(chars.substr(s, 2), out)) {
                fatal("country code");
            }
            return out;
        }, sink);
    }
    if (chars[s] == '0') {
        subscriber(chars, s + 1, [&] { return prefix + cardinal::words().zero; }, sink);
    }
    if (plus) {
        return;
    }
    const size_t v = c == '(' ? pos + 1 : pos;
    if (chars[v] != '0') {
        return;
    }
    const size_t r = digit_end(chars, v);
    if (r < v + 2) {
        return;
    }
    // An area code and the subscriber number split by a slash: 0171/1234567, 030/123456, the
    // number in short groups or with an extension after a hyphen: 089/123 45 67, 089/12345-67.
    if (c != '(' && r >= v + 3 && r + 1 < chars.size() && chars[r] == '/') {
        // A subscriber number has at most twelve digits, so the run is not walked past them.
        std::u32string digits;
        size_t e = r + 1;
        for (size_t group = 0;; ++group) {
            const size_t from = e;
            while (e < chars.size() && digits.size() < 13 && is_digit(chars[e])) {
                digits.push_back(chars[e++]);
            }
            if (e - from < 2 || e + 1 >= chars.size()) {
                break;
            }
            const size_t next = digit_end(chars, e + 1);
            const bool spaced = (group > 0 || e - from <= 4) && chars[e] == ' ' && next >= e + 3 && next <= e + 5;
            if (!spaced && !(chars[e] == '-' && next > e + 1)) {
                break;
            }
            ++e;
        }
        if (digits.size() >= 4 && digits.size() <= 12 && (e >= chars.size() || !is_digit(chars[e]))) {
            push(
                sink, e, [&] { return singles(chars.substr(v, r - v)); }, [&] { return singles(digits); });
        }
    }
    if (c == '(') {
        if (r < chars.size() && chars[r] == ')') {
            subscriber(chars, r + 1, [&] { return singles(chars.substr(v, r - v)); }, sink);
        }
        return;
    }
    for (size_t e = v + 2; e <= r; ++e) {
        subscriber(chars, e, [&] { return singles(chars.substr(v, e - v)); }, sink);
    }
    // A whole area code of three digits or more takes a shorter subscriber number (030
    // 123456) and a hyphen (030-1234567).
    const size_t group_end = r < chars.size() ? digit_end(chars, r + 1) : r;
    const bool group_goes_on = group_end + 1 < chars.size() && (chars[group_end] == '-' || chars[group_end] == ' ') &&
                               is_digit(chars[group_end + 1]);
    const bool shorter = r < chars.size() && chars[r] == ' ' && group_end < r + 8 && !group_goes_on;
    if (r >= v + 3 && (shorter || (r < chars.size() && chars[r] == '-'))) {
        subscriber(
            chars, r, [&] { return singles(chars.substr(v, r - v)); }, sink, 5, true);
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::telephone
