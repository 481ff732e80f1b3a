#include "measure.h"

#include "cardinal.h"
#include "mod.h"

#include "../../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::zh::taggers::measure {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> FURTHER_UNITS = {{
    {"ms", "毫秒"},  {"m²", "平方米"},      {"m2", "平方米"},    {"m³", "立方米"},    {"mbps", "兆比特每秒"},
    {"mg", "毫克"},  {"mhz", "兆赫兹"},     {"mi2", "平方英里"}, {"mi²", "平方英里"}, {"mi", "英里"},
    {"min", "分钟"}, {"ml", "毫升"},        {"mm2", "平方毫米"}, {"mm²", "平方毫米"}, {"mol", "摩尔"},
    {"mpa", "兆帕"}, {"mph", "英里每小时"}, {"mm", "毫米"},      {"mv", "毫伏"},      {"mw", "毫瓦"},
}};

}  // namespace

const text::Table & units_en() {
    static const text::Table t = common::embedded_table("zh-measure-units.tsv");
    return t;
}

const text::Table & all_units() {
    static const text::Table t = [] {
        std::vector<text::Row> rows = units_en().rows;
        for (const auto & unit : FURTHER_UNITS) {
            const std::string_view key = unit.first;
            const std::string_view value = unit.second;
            const bool present = std::any_of(rows.begin(), rows.end(),
                                             [&](const text::Row & r) { return r.key == key && r.value == value; });
            if (!present) {
                rows.push_back({std::string(key), std::string(value), 0});
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return t;
}

const std::vector<char32_t> & unit_first() {
    static const std::vector<char32_t> f = first_chars(all_units().rows);
    return f;
}

bool is_unit_first(char32_t c) {
    return std::binary_search(unit_first().begin(), unit_first().end(), c);
}

void write(Chars chars, const std::vector<Node> & nodes, int index, std::string & out) {
    const Node & node = nodes[static_cast<size_t>(index)];
    if (node.parent >= 0) {
        write(chars, nodes, node.parent, out);
        // Fields of one dict cannot repeat a key, so the next node is a token of its own.
        out.append(" }").append(common::TOKEN_BREAK).append("measure { ");
    }
    if (node.is_decimal) {
        out.append("decimal { ");
        node.dec.write(chars, out);
        out.append(" } ");
    } else {
        out.append("cardinal { ");
        if (node.negative) {
            field(out, "negative", "-");
            out.push_back(' ');
        }
        out.append("integer: \"");
        cardinal::just_cardinal(chars.substr(node.start, node.end - node.start), out);
        out.append("\" }  ");
    }
    field(out, "units", node.unit);
}

namespace {

// The readings of one pass at `q`: integers, or decimals with and without a magnitude word.
template <class Reading>
void readings(Chars chars, size_t q, bool decimals, Reading && reading) {
    const size_t n = chars.size();
    if (!decimals) {
        Node node;
        size_t s = q;
        if (s < n && (chars[s] == U'-' || chars[s] == U'负')) {
            node.negative = true;
            ++s;
        }
        const size_t e = digit_run_end(chars, s);
        if (is_integer_part(chars.substr(s, e - s))) {
            node.start = s;
            node.end = e;
            reading(node, e);
        }
        return;
    }
    decimal::Dec dec;
    size_t s = q;
    if (s < n && (chars[s] == U'负' || chars[s] == U'負')) {
        dec.sign = decimal::Dec::Sign::Fu;
        ++s;
    } else {
        while (s < n && chars[s] == U'-') {
            ++s;
        }
        if (s > q) {
            dec.sign = decimal::Dec::Sign::Minus;
            dec.minus_count = s - q;
        }
    }
    const size_t t = digit_run_end(chars, s);
    if (t >= n || chars[t] != U'.' || !is_integer_part(chars.substr(s, t - s))) {
        return;
    }
    dec.integer_start = s;
    dec.dot = t;
    const size_t f = digit_run_end(chars, t + 1);
    for (size_t e = t + 2; e <= f; ++e) {
        dec.fraction_end = e;
        auto read = [&](std::u32string_view quantity, size_t end) {
            Node node;
            node.is_decimal = true;
            node.dec = dec;
            node.dec.quantity = quantity;
            node.dec.end = end;
            reading(node, end);
        };
        magnitudes(chars, e, MAGNITUDES, read);
        read(std::u32string_view(), e);
    }
}

}  // namespace

void spans(Chars chars, size_t p, Sink & sink) {
    const size_t n = chars.size();
    size_t d = p;
    if (chars[d] == U'负' || chars[d] == U'負') {
        ++d;
    } else {
        while (d < n && chars[d] == U'-') {
            ++d;
        }
    }
    const size_t run = digit_run_end(chars, d);
    if (run == d || run >= n || (chars[run] != U'.' && !is_unit_first(chars[run]))) {
        return;
    }
    for (const bool decimals : {false, true}) {
        std::vector<Node> nodes;
        std::vector<std::pair<size_t, int>> stack = {{p, -1}};
        while (!stack.empty()) {
            const size_t q = stack.back().first;
            const int    parent = stack.back().second;
            stack.pop_back();
            readings(chars, q, decimals, [&](Node node, size_t x) {
                for (const text::PrefixMatch & m : all_units().prefix_matches(chars, x)) {
                    if (m.end == x) {
                        continue;
                    }
                    node.unit = m.row->value;
                    node.parent = parent;
                    nodes.push_back(node);
                    const int index = static_cast<int>(nodes.size() - 1);
                    sink.offer(m.end, 0, [&](std::string & t) {
                        t.append("measure { ");
                        write(chars, nodes, index, t);
                        t.append(" }");
                    });
                    stack.push_back({m.end, index});
                }
            });
        }
    }
}

}  // namespace talvex_textnorm::lang::zh::taggers::measure
