#include "money.h"

#include "cardinal.h"
#include "measure.h"
#include "mod.h"

#include "../../common.h"

#include <algorithm>
#include <array>
#include <vector>

namespace talvex_textnorm::lang::zh::taggers::money {

namespace {

const text::Table & currency_rows() {
    static const text::Table t = common::embedded_table("zh-currency.tsv");
    return t;
}

// The value kept for each symbol that the currency table lists more than once.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> CHOSEN = {{
    {"MNT", "蒙古图格里克"},
    {"¥", "圆"},
    {"₽", "卢布"},
    {"₪", "以色列谢克尔"},
    {"₱", "菲律宾披索"},
    {"L", "罗马尼亚列伊"},
    {"лв", "哈萨克斯坦腾格"},
    {"₨", "毛里求斯卢比"},
}};

const text::Table & currencies() {
    static const text::Table t = [] {
        std::vector<text::Row> rows;
        for (const text::Row & row : currency_rows().rows) {
            const auto chosen =
                std::find_if(CHOSEN.begin(), CHOSEN.end(), [&](const auto & c) { return c.first == row.key; });
            if (chosen == CHOSEN.end() || chosen->second == row.value) {
                rows.push_back(row);
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return t;
}

const std::vector<char32_t> & currency_first() {
    static const std::vector<char32_t> f = first_chars(currencies().rows);
    return f;
}

const text::Table & mandarin_names() {
    static const text::Table t = common::embedded_table("zh-currency-names.tsv");
    return t;
}

const std::vector<char32_t> & mandarin_first() {
    static const std::vector<char32_t> f = first_chars(mandarin_names().rows);
    return f;
}

bool among_sorted(const std::vector<char32_t> & list, char32_t c) {
    return std::binary_search(list.begin(), list.end(), c);
}

constexpr std::u32string_view FIXED_FOLLOWERS = U".万亿仟佰億元分十千块塊拾毛百萬角";

// Calls `name(value, end)` for every Chinese currency name at `at`, shortest first.
template <class Name>
void mandarin(Chars chars, size_t at, Name && name) {
    if (at >= chars.size() || !among_sorted(mandarin_first(), chars[at])) {
        return;
    }
    for (const text::PrefixMatch & m : mandarin_names().prefix_matches(chars, at)) {
        if (m.end > at) {
            name(std::string_view(m.row->value), m.end);
        }
    }
}

struct Unit {
    std::string_view key;
    std::string_view word;
    size_t count;
    size_t end;
};

// Every unit after an amount at `u`, in the order of the unit list.
template <class Found>
void units(Chars chars, size_t u, Found && found) {
    auto count_of = [&](std::u32string_view piece) {
        size_t k = 0;
        while (starts_with(chars, u + k * piece.size(), piece)) {
            ++k;
        }
        return k;
    };
    struct Simple {
        std::u32string_view text;
        std::string_view key;
        std::string_view word;
    };
    constexpr Simple YUAN[] = {{U"元", "currency", "元"}, {U"块", "currency", "块"}, {U"块钱", "currency", "块钱"}};
    constexpr Simple MINOR[] = {
        {U"角", "currency_maj", "角"}, {U"毛", "currency_maj", "毛"}, {U"分", "currency_min", "分"}};
    for (const Simple & s : YUAN) {
        if (starts_with(chars, u, s.text)) {
            found(Unit{s.key, s.word, 1, u + s.text.size()});
        }
    }
    for (size_t j = 1, k = count_of(U"塊"); j <= k; ++j) {
        found(Unit{"currency", "块", j, u + j});
    }
    for (size_t j = 1, k = count_of(U"塊錢"); j <= k; ++j) {
        found(Unit{"currency", "块钱", j, u + 2 * j});
    }
    for (const Simple & s : MINOR) {
        if (starts_with(chars, u, s.text)) {
            found(Unit{s.key, s.word, 1, u + s.text.size()});
        }
    }
}

enum class Kind : unsigned char { Currency, Amount, Decimal };

struct Node {
    Kind kind = Kind::Currency;
    std::string_view currency;      // Currency; Amount: the name after the unit, if any
    size_t start = 0;               // Amount: digits; Decimal: integer digits
    size_t digits_end = 0;          // Amount: after the digits; Decimal: the point
    size_t fraction_end = 0;        // Decimal
    std::u32string_view magnitude;  // Amount
    Unit unit{};                    // Amount
    size_t end = 0;
    int parent = -1;
    bool minor = false;
};

int add(std::vector<Node> & nodes, int parent, Node node, size_t end) {
    node.parent = parent;
    node.end = end;
    node.minor = (node.kind == Kind::Amount && node.unit.key == "currency_min") ||
                 (parent >= 0 && nodes[static_cast<size_t>(parent)].minor);
    nodes.push_back(node);
    return static_cast<int>(nodes.size() - 1);
}

// Appends the words of an integer part that may start with 0 or be longer than 12
// digits: the fewest pieces the number writer takes, the earlier pieces the longer.
void integer_words(Chars digits, std::string & out) {
    if (cardinal::just_cardinal(digits, out)) {
        return;
    }
    const size_t n = digits.size();
    std::vector<size_t> fewest(n + 1, n + 1);
    fewest[n] = 0;
    std::string scratch;
    auto writable = [&](size_t at, size_t len) {
        scratch.clear();
        return cardinal::just_cardinal(digits.substr(at, len), scratch);
    };
    for (size_t i = n; i-- > 0;) {
        for (size_t len = 1; len <= 12 && i + len <= n; ++len) {
            if (fewest[i + len] + 1 < fewest[i] && writable(i, len)) {
                fewest[i] = fewest[i + len] + 1;
            }
        }
    }
    for (size_t i = 0; i < n;) {
        size_t len = std::min<size_t>(12, n - i);
        while (fewest[i + len] + 1 != fewest[i] || !writable(i, len)) {
            --len;
        }
        cardinal::just_cardinal(digits.substr(i, len), out);
        i += len;
    }
}

// The end of the integer at `at`: grouped thousands ("1,872") or a digit run.
size_t integer_end(Chars chars, size_t at) {
    const size_t grouped = cardinal::grouped_end(chars, at);
    return grouped > at ? grouped : digit_run_end(chars, at);
}

// The digits of an integer that integer_end found, without thousands marks.
std::u32string plain_digits(Chars integer) {
    const std::optional<std::u32string> grouped = common::grouped_digits(integer, ',');
    return grouped ? *grouped : std::u32string(integer);
}

void write_integer(Chars chars, size_t start, size_t end, std::u32string_view magnitude, std::string & out) {
    out.append("integer_part: \"");
    const std::u32string digits = plain_digits(chars.substr(start, end - start));
    // 2 before a magnitude is 两 ("2万元" 两万元).
    if (digits == U"2" && !magnitude.empty() && magnitude[0] != U'十' && magnitude[0] != U'拾') {
        out.append("两");
    } else {
        cardinal::just_cardinal(digits, out);
    }
    append_chars(out, magnitude);
    out.push_back('"');
}

void write_node(Chars chars, const Node & node, std::string & out) {
    switch (node.kind) {
        case Kind::Currency:
            field(out, "currency", node.currency);
            break;
        case Kind::Amount:
            // 2 before 块 or 毛 is 两 ("2块钱" 两块钱).
            if (chars.substr(node.start, node.digits_end - node.start) == U"2" && node.magnitude.empty() &&
                (node.unit.word.substr(0, 3) == "块" || node.unit.word == "毛")) {
                out.append("integer_part: \"两\"");
            } else {
                write_integer(chars, node.start, node.digits_end, node.magnitude, out);
            }
            out.push_back(' ');
            out.append(node.unit.key).append(": \"");
            for (size_t i = 0; i < node.unit.count; ++i) {
                out.append(node.unit.word);
            }
            out.push_back('"');
            break;
        case Kind::Decimal: {
            const Chars fraction = chars.substr(node.digits_end + 1, node.fraction_end - node.digits_end - 1);
            out.append("integer_part: \"");
            integer_words(plain_digits(chars.substr(node.start, node.digits_end - node.start)), out);
            // Zeros at the end are not said ("¥128.00" 一百二十八元, "5.50 €" 五点五欧元).
            const size_t said = fraction.find_last_not_of(U'0');
            if (said != Chars::npos) {
                out.append("点");
                digit_names(fraction.substr(0, said + 1), out);
            }
            out.push_back('"');
            break;
        }
    }
}

// The fields of a node's chain, parent first, separated by single spaces.
void write_chain(Chars chars, const std::vector<Node> & nodes, int index, std::string & out) {
    const Node & node = nodes[static_cast<size_t>(index)];
    if (node.parent >= 0) {
        write_chain(chars, nodes, node.parent, out);
        out.push_back(' ');
    }
    write_node(chars, node, out);
}

// A chain of amounts as tokens of their own, each amount a `money` token and a currency
// name after it a word: fields of one dict cannot repeat a key.
void write_amounts(Chars chars, const std::vector<Node> & nodes, int index, std::string & out) {
    const Node & node = nodes[static_cast<size_t>(index)];
    if (node.parent >= 0) {
        write_amounts(chars, nodes, node.parent, out);
        out.append(common::TOKEN_BREAK);
    }
    out.append("money { ");
    write_node(chars, node, out);
    out.append(" }");
    if (!node.currency.empty()) {
        out.append(common::TOKEN_BREAK);
        field(out, "name", node.currency);
    }
}

// The decimal nodes from `s` on: each integer part, point and fraction, and from the end
// of each fraction the decimals that follow it.
std::vector<int> decimals(Chars chars, size_t s, std::vector<Node> & nodes) {
    std::vector<int> found;
    std::vector<std::pair<size_t, int>> work = {{s, -1}};
    for (size_t w = 0; w < work.size(); ++w) {
        const auto [c, parent] = work[w];
        const size_t k = integer_end(chars, c);
        if (k == c || k >= chars.size() || chars[k] != U'.') {
            continue;
        }
        const size_t l = digit_run_end(chars, k + 1);
        for (size_t m = k + 2; m <= l; ++m) {
            Node node;
            node.kind = Kind::Decimal;
            node.start = c;
            node.digits_end = k;
            node.fraction_end = m;
            const int index = add(nodes, parent, node, m);
            found.push_back(index);
            work.push_back({m, index});
        }
    }
    return found;
}

// Calls `number(magnitude, end)` for each magnitude word after `end`, then for none.
template <class Number>
void with_magnitudes(Chars chars, size_t end, Number && number) {
    magnitudes(chars, end, MAGNITUDES, number);
    number(std::u32string_view(), end);
}

// A price per night, day, person, piece or measure after an amount that ends at `end`
// ("¥580/晚", "580元/晚", "9.9元/斤", "2元/碗", "0.3元/公里", "0.62元/千瓦时", "9.9元/kg", "5万元/㎡"): the amount
// `money` writes and 每 with the word.
template <class Write>
void per_unit(Chars chars, size_t end, int64_t delta, Sink & sink, Write && money) {
    if (end + 1 >= chars.size() || chars[end] != U'/') {
        return;
    }
    const auto offer = [&](size_t to, const std::string & word) {
        sink.offer(to, delta, [&](std::string & t) {
            money(t);
            t.append(common::TOKEN_BREAK);
            field(t, "name", "每" + word);
        });
    };
    if (text::among(U"晚天日人位次月年斤件个瓶盒箱袋份张平碗杯升度吨", chars[end + 1])) {
        offer(end + 2, text::encode_utf8(chars.substr(end + 1, 1)));
    }
    for (const std::u32string_view word : {U"公里", U"公斤", U"小时", U"分钟", U"千瓦时", U"平方米", U"立方米"}) {
        if (starts_with(chars, end + 1, word)) {
            offer(end + 1 + word.size(), text::encode_utf8(word));
        }
    }
    for (const text::PrefixMatch & m : measure::all_units().prefix_matches(chars, end + 1)) {
        if (m.end > end + 1 && !common::is_ascii_letter(common::char_at(chars, m.end))) {
            offer(m.end, m.row->value);
        }
    }
}

void symbol_led(Chars chars, size_t p, Sink & sink) {
    // A symbol of letters written onto a word is none: "TOP10" holds no pula.
    if (!among_sorted(currency_first(), chars[p]) || (p > 0 && common::is_ascii_letter(chars[p - 1]) &&
                                                      common::is_ascii_letter(chars[p]))) {
        return;
    }
    std::vector<Node> nodes;
    std::vector<int> found;
    std::vector<std::pair<size_t, int>> work = {{p, -1}};
    for (size_t w = 0; w < work.size(); ++w) {
        const auto [at, parent] = work[w];
        for (const text::PrefixMatch & m : currencies().prefix_matches(chars, at)) {
            // A lone ASCII letter is a letter ("S2 E5", "P10"), no currency of its own.
            if (m.end == at || (m.end == at + 1 && common::is_ascii_letter(chars[at]))) {
                continue;
            }
            Node node;
            node.currency = m.row->value;
            // A code of three capitals takes a blank before its amount ("USD 99.90").
            const bool code = m.end == at + 3 && std::all_of(chars.begin() + at, chars.begin() + m.end,
                                                             [](char32_t c) { return c >= U'A' && c <= U'Z'; });
            const size_t end =
                code && common::char_at(chars, m.end) == U' ' && is_ascii_digit(common::char_at(chars, m.end + 1))
                    ? m.end + 1
                    : m.end;
            const int index = add(nodes, parent, node, end);
            found.push_back(index);
            work.push_back({end, index});
        }
    }
    for (const int index : found) {
        const size_t q = nodes[static_cast<size_t>(index)].end;
        if (nodes[static_cast<size_t>(index)].parent < 0) {
            auto amount = [&](size_t r) {
                // "S01E05" and "S2E5" hold no amount: a lone "0" ends none, and a letter
                // written onto the digits of a symbol of letters makes a code.
                if (r < chars.size() && (is_ascii_digit(chars[r]) || (common::is_ascii_letter(chars[p]) &&
                                                                      common::is_ascii_letter(chars[r])))) {
                    return;
                }
                with_magnitudes(chars, r, [&](std::u32string_view magnitude, size_t end) {
                    const auto money = [&](std::string & t) {
                        t.append("money { ");
                        write_chain(chars, nodes, index, t);
                        t.push_back(' ');
                        write_integer(chars, q, r, magnitude, t);
                        t.append(" }");
                    };
                    sink.offer(end, 0, money);
                    per_unit(chars, end, 0, sink, money);
                });
            };
            number_ends(chars, q, 12, amount);
            if (cardinal::grouped_end(chars, q) > q) {
                amount(cardinal::grouped_end(chars, q));
            }
        }
        for (const int dec : decimals(chars, q, nodes)) {
            with_magnitudes(chars, nodes[static_cast<size_t>(dec)].end, [&](std::u32string_view magnitude, size_t end) {
                const auto money = [&](std::string & t) {
                    t.append("money { ");
                    write_chain(chars, nodes, index, t);
                    t.push_back(' ');
                    write_chain(chars, nodes, dec, t);
                    if (!magnitude.empty()) {
                        t.push_back(' ');
                        field(t, "quantity", magnitude);
                    }
                    t.append(" }");
                };
                sink.offer(end, -1000000, money);
                per_unit(chars, end, -1000000, sink, money);
            });
        }
    }
}

void amount_led(Chars chars, size_t p, Sink & sink) {
    const size_t run = integer_end(chars, p);
    if (run >= chars.size()) {
        return;
    }
    const char32_t d = chars[run];
    if (!text::among(FIXED_FOLLOWERS, d)) {
        bool named = false;
        mandarin(chars, run, [&](std::string_view, size_t) { named = true; });
        if (!named) {
            return;
        }
    }
    std::vector<Node> nodes;
    if (d != U'.') {
        struct Entry {
            size_t at;
            int parent;
            int depth;
        };
        std::vector<Entry> work = {{p, -1, 0}};
        for (size_t w = 0; w < work.size(); ++w) {
            const Entry entry = work[w];
            const size_t digits_end = integer_end(chars, entry.at);
            if (entry.depth >= 3 || !is_integer_part(plain_digits(chars.substr(entry.at, digits_end - entry.at)))) {
                continue;
            }
            with_magnitudes(chars, digits_end, [&](std::u32string_view magnitude, size_t u) {
                units(chars, u, [&](const Unit & unit) {
                    Node node;
                    node.kind = Kind::Amount;
                    node.start = entry.at;
                    node.digits_end = digits_end;
                    node.magnitude = magnitude;
                    node.unit = unit;
                    auto offer = [&](std::string_view name, size_t end) {
                        node.currency = name;
                        const int index = add(nodes, entry.parent, node, end);
                        const int32_t id = sink.id + (nodes[static_cast<size_t>(index)].minor ? SIGN_ID : 0);
                        sink.offer(end, 0, id, [&](std::string & t) { write_amounts(chars, nodes, index, t); });
                        work.push_back({end, index, entry.depth + 1});
                    };
                    mandarin(chars, unit.end, offer);
                    offer(std::string_view(), unit.end);
                });
            });
        }
        if (is_integer_part(plain_digits(chars.substr(p, run - p)))) {
            with_magnitudes(chars, run, [&](std::u32string_view magnitude, size_t at) {
                mandarin(chars, at, [&](std::string_view name, size_t end) {
                    const auto money = [&](std::string & t) {
                        t.append("money { ");
                        write_integer(chars, p, run, magnitude, t);
                        t.push_back(' ');
                        field(t, "currency", name);
                        t.append(" }");
                    };
                    sink.offer(end, -3000000, money);
                    per_unit(chars, end, -3000000, sink, money);
                });
            });
        }
    }
    for (const int dec : decimals(chars, p, nodes)) {
        // One currency name: a name after it is a word of its own ("7.25元人民币").
        with_magnitudes(chars, nodes[static_cast<size_t>(dec)].end, [&](std::u32string_view magnitude, size_t at) {
            mandarin(chars, at, [&](std::string_view name, size_t end) {
                Node node;
                node.currency = name;
                const int index = add(nodes, -1, node, end);
                const auto money = [&](std::string & t) {
                    t.append("money { ");
                    write_chain(chars, nodes, dec, t);
                    if (!magnitude.empty()) {
                        t.push_back(' ');
                        field(t, "quantity", magnitude);
                    }
                    t.push_back(' ');
                    write_chain(chars, nodes, index, t);
                    t.append(" }");
                };
                sink.offer(end, -1000000, money);
                per_unit(chars, end, -1000000, sink, money);
            });
        });
    }
}

}  // namespace

bool digit_follower(char32_t c) {
    return text::among(FIXED_FOLLOWERS, c) || among_sorted(mandarin_first(), c);
}

void spans(Chars chars, size_t p, Sink & sink) {
    if (is_ascii_digit(chars[p])) {
        // No amount starts inside a number: "9.5分" holds no 5分.
        const bool after_point = p > 1 && chars[p - 1] == U'.' && is_ascii_digit(chars[p - 2]);
        if (p > 0 && (is_ascii_digit(chars[p - 1]) || after_point)) {
            return;
        }
        amount_led(chars, p, sink);
    } else {
        symbol_led(chars, p, sink);
        // A yuan sign before an amount that names its 元 is not said again ("¥45.8元" 四十五点八元).
        if (text::among(U"¥￥", chars[p]) && is_ascii_digit(common::char_at(chars, p + 1))) {
            amount_led(chars, p + 1, sink);
        }
    }
}

}  // namespace talvex_textnorm::lang::zh::taggers::money
