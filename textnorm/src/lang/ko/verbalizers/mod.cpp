/*
 * Picks the reader for a token's class, and reads names and electronic addresses itself.
 * verbalize_into notes the length of the output, lets dispatch append, then either cuts the output
 * back or normalizes just the new part. An address is put together roughly, with digits spelled
 * and marks named, and squeeze tidies its blanks at the end. The remaining functions are steps
 * that the class readers call back into.
 */
#include "mod.h"

#include "classes.h"

#include "../number.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::ko::verbalizers {

namespace {

using Kind = tag::Value::Kind;

constexpr std::string_view ROOT = "\u221A";
constexpr char32_t DAT = U'\uB2F7';  // 닷

// Domain endings and file endings with their readings.
const text::Table & tld() {
    static const text::Table table = [] {
        std::vector<text::Row> rows = common::embedded_table("ko-tld.tsv").rows;
        for (text::Row & row : common::embedded_table("ko-file-endings.tsv").rows) {
            rows.push_back(std::move(row));
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return table;
}

// The size counts bytes, which here equals characters because anything but an ASCII digit is
// refused.
bool is_sixteen_digits(std::string_view s) {
    return s.size() == 16 && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The marks of an address with the words they are read as ("/" 슬래시).
const text::Table & symbols() {
    static const text::Table table = common::embedded_table("ko-electronic-symbols.tsv");
    return table;
}

// Digits are spelled before endings are sought, so the table is matched against text with no ASCII
// digits left in it. At each place the longest ending wins, and characters that start no ending
// are copied.
void append_host(std::string_view domain, std::string & w) {
    std::string rewritten;
    push_digit_rewritten(domain, rewritten);
    const std::u32string d = text::decode_utf8(rewritten);
    const size_t s = w.size();
    auto put = [&](char32_t c) {
        // The space sets 닷 apart from the name before it, as in "example 닷컴". Nothing is added
        // when 닷 opens the host, whatever `w` already held.
        if (c == DAT && w.size() > s) {
            w.push_back(' ');
        }
        text::append_utf8(w, c);
    };
    for (size_t i = 0; i < d.size();) {
        const std::vector<text::PrefixMatch> matches = tld().prefix_matches(d, i);
        if (matches.empty()) {
            put(d[i++]);
            continue;
        }
        // The last match is taken as the longest. If several rows end there, the first of them
        // gives the reading; `row` is always found, as the last match itself qualifies.
        const size_t end = matches.back().end;
        const text::Row * row = nullptr;
        for (const text::PrefixMatch & m : matches) {
            if (m.end == end) {
                row = m.row;
                break;
            }
        }
        for (const char32_t c : text::decode_utf8(row->value)) {
            put(c);
        }
        i = end;
    }
}

// A host and the path after it, each mark of the path read by its name ("example.com/path/to"
// example 닷컴 슬래시 path 슬래시 to); a mark that ends the sentence after the path stays one.
void append_domain(std::string_view domain, std::string & w) {
    // Without a slash this is the full length, so the host is everything and the path steps below
    // do nothing.
    const size_t slash = std::min(domain.find('/'), domain.size());
    append_host(domain.substr(0, slash), w);
    size_t end = domain.size();
    // The bound keeps the slash itself. In "example.com/path." the slash is at 11 and the length
    // is 17, so `end` stops at 16 and the last point is put back unread.
    while (end > slash + 1 && std::string_view(".,!?").find(domain[end - 1]) != std::string_view::npos) {
        --end;
    }
    for (size_t i = slash; i < end;) {
        const size_t from = i;
        text::next_char(domain, i);
        const std::string_view c = domain.substr(from, i - from);
        // A named mark gets a blank on both sides. Neighbouring marks therefore leave double
        // blanks, which squeeze merges in electronic.
        if (const text::RowRange names = symbols().exact(c); !names.empty()) {
            w.append(" ").append((*names.begin()).value).append(" ");
        } else {
            push_digit_rewritten(c, w);
        }
    }
    w.append(domain.substr(end));
}

bool electronic(const tag::FieldList & fields, std::string & out) {
    common::Fields cursor(fields);
    const common::Fields::Optional protocol = cursor.opt("protocol");
    const common::Fields::Optional username = cursor.opt("username");
    const std::optional<std::string_view> domain = cursor.take("domain");
    if (protocol.error || username.error || !domain || !cursor.at_end()) {
        return false;
    }
    std::string w;
    // 신용카드 is four syllables of three bytes, hence the 12. A card number is read digit by digit
    // with a blank before each group of four. A username, or a domain that is not sixteen digits,
    // leads to the address reading instead.
    if (protocol.value && !username.value && protocol.value->substr(0, 12) == "신용카드" &&
        is_sixteen_digits(*domain)) {
        w.append(*protocol.value);
        for (size_t i = 0; i < 16; ++i) {
            if (i % 4 == 0) {
                w.push_back(' ');
            }
            w += number::SINO_DIGITS[static_cast<size_t>((*domain)[i] - '0')];
        }
    } else {
        if (protocol.value) {
            w.append(*protocol.value).push_back(' ');
        }
        if (username.value) {
            push_digit_rewritten(*username.value, w);
            w += " 골뱅이 ";
        }
        append_domain(*domain, w);
    }
    out += squeeze(w);
    return true;
}

bool dispatch(const tag::Field & field, std::string & out) {
    if (field.key == "name" && field.value.kind == Kind::String) {
        const std::string_view s = field.value.text;
        // A name is a single word, or exactly one space; a longer text with a space in it is
        // refused.
        if (s.find(' ') != std::string_view::npos && s != " ") {
            return false;
        }
        out.append(s);
        return true;
    }
    if (field.value.kind != Kind::Dict) {
        return false;
    }
    using Reader = bool (*)(const tag::FieldList &, std::string &);
    static const std::pair<std::string_view, Reader> READERS[] = {{"date", date},           {"time", time},
                                                                  {"money", money},         {"ordinal", ordinal},
                                                                  {"decimal", decimal},     {"measure", measure},
                                                                  {"cardinal", cardinal},   {"fraction", fraction},
                                                                  {"telephone", telephone}, {"electronic", electronic}};
    // An unknown class matches no row and fails. A name whose value is a dict ends up here too,
    // and has no reader.
    for (const auto & [name, reader] : READERS) {
        if (field.key == name) {
            return reader(field.value.dict, out);
        }
    }
    return false;
}

}  // namespace

bool verbalize_into(const tag::FieldList & fields, std::string & out) {
    const size_t length = out.size();
    if (fields.size() != 1 || !dispatch(fields[0], out)) {
        out.resize(length);
        return false;
    }
    // Only the new part is converted, so text that was in `out` before the call keeps its no-break
    // spaces. Working on a copy lets the length change.
    const std::string appended = common::nbsp_as_space(std::string_view(out).substr(length));
    out.resize(length);
    out += appended;
    return true;
}

// "√이" gives "루트 이" and a value without the sign is copied as it is. Nothing is appended on
// failure.
bool root_value(std::string_view text, std::string & out) {
    if (text.substr(0, ROOT.size()) == ROOT) {
        out += "루트 ";
        out.append(text.substr(ROOT.size()));
        return true;
    }
    if (text.find(ROOT) != std::string_view::npos) {
        return false;
    }
    out.append(text);
    return true;
}

std::string rewrite_pairs(std::string_view text, const Pairs & pairs) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        // Moves on by a whole character, so a pair is compared only at character boundaries.
        // Replaced text is not looked at again: with 이이 → 이가, "이이이" becomes "이가이".
        for (const auto & [from, to] : pairs) {
            if (text.substr(i, from.size()) == from) {
                out.append(to);
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            size_t next = i;
            text::next_char(text, next);
            out.append(text.substr(i, next - i));
            i = next;
        }
    }
    return out;
}

std::string squeeze(std::string_view text) {
    std::string out;
    bool in_space = false;
    for (size_t i = 0; i < text.size();) {
        const size_t from = i;
        const char32_t c = text::next_char(text, i);
        if (text::is_lattice_space(c)) {
            if (!in_space) {
                out.push_back(' ');
            }
            in_space = true;
        } else {
            out.append(text.substr(from, i - from));
            in_space = false;
        }
    }
    return out;
}

// Works byte by byte, which suits UTF-8: the bytes of a longer character all lie above the ASCII
// digits and pass through unchanged.
void push_digit_rewritten(std::string_view text, std::string & out) {
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            out += number::SINO_DIGITS[static_cast<size_t>(c - '0')];
        } else {
            out.push_back(c);
        }
    }
}

std::optional<std::string> measure_number(common::Fields & cursor) {
    using Reader = bool (*)(const tag::FieldList &, std::string &);
    const std::pair<std::string_view, Reader> readers[] = {
        {"decimal", decimal}, {"cardinal", cardinal}, {"fraction", fraction}};
    for (const auto & [name, reader] : readers) {
        if (const tag::FieldList * nested = cursor.dict(name)) {
            std::string words;
            // Once a nested field is found its reader decides; the other two classes are not tried
            // after a failure.
            if (!reader(*nested, words)) {
                return std::nullopt;
            }
            std::string spaced;
            for (size_t i = 0; i < words.size();) {
                const size_t found = words.find("마이너스", i);
                if (found == std::string::npos) {
                    spaced.append(words, i, std::string::npos);
                    break;
                }
                // 마이너스 is twelve bytes long. "마이너스 오" is copied up to byte 12, gets the extra
                // space and goes on with " 오", so two spaces stand between the words.
                spaced.append(words, i, found + 12 - i).push_back(' ');
                i = found + 12;
            }
            return spaced;
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::ko::verbalizers
