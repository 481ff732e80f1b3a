/*
 * Speaks a date from its day, month and year fields, taken by position in the list. verbalize
 * tries day and month, month and day, and a lone year, and hands the readings that fit to one
 * Best, whose text is the answer or stays unset when nothing fits. After the date parts the list
 * may hold only preserve_order fields set to true.
 */
#include "verbalizers.h"

#include "../graph_utils.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::es::verbalizers::date {

namespace {

constexpr std::array<std::string_view, 5> CONNECTORS = {"de", "del", "el", "del a\xC3\xB1o", "a\xC3\xB1o"};
constexpr int64_t CONNECTOR_COST = -1000;

using graph_utils::ends_with;

std::optional<std::string_view> usable(const tag::FieldList & fields, size_t k, std::string_view name) {
    if (k >= fields.size() || fields[k].key != name) {
        return std::nullopt;
    }
    return common::str_value(fields[k].value);
}

bool is_po(const tag::Field & f) {
    return f.key == "preserve_order" && f.value.kind == tag::Value::Kind::True;
}

// Also true when `first` is at or past the end, so a date with nothing after it passes.
bool only_po_from(const tag::FieldList & fields, size_t first) {
    for (size_t k = first; k < fields.size(); ++k) {
        if (!is_po(fields[k])) {
            return false;
        }
    }
    return true;
}

// The cheapest reading offered; the first of equal cost stays.
struct Best {
    std::optional<std::string> text;
    int64_t                    cost = 0;

    void offer(std::string t, int64_t c) {
        if (!text || c < cost) {
            text = std::move(t);
            cost = c;
        }
    }
};

// `head` followed by the year: split at a leading connector, or joined with "de".
void offer_year(Best & best, const std::string & head, std::string_view year) {
    for (std::string_view c : CONNECTORS) {
        // Something must remain after the connector and its blank, and the length test also keeps
        // year[c.size()] in range. With head "cinco de mayo" and year "del dos mil", "del" matches
        // and gives "cinco de mayo del dos mil" at -1000, which beats the "de del" joining offered
        // below at 0.
        if (year.size() > c.size() + 1 && year.substr(0, c.size()) == c && year[c.size()] == ' ') {
            best.offer(head + " " + std::string(c) + " " + std::string(year.substr(c.size() + 1)), CONNECTOR_COST);
        }
    }
    best.offer(head + " de " + std::string(year), 0);
}

}  // namespace

std::string day(std::string_view text) {
    if (!ends_with(text, "un") && !ends_with(text, "\xC3\xBAn")) {
        return std::string(text);
    }
    // The short "un" grows to "uno" and is then said as "primero"; a longer number such as
    // "treinta y un" keeps its full form.
    std::string full = graph_utils::strip_cardinal_apocope(text);
    return full == "uno" ? "primero" : full;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    Best best;
    const std::optional<std::string_view> d0 = usable(fields, 0, "day");
    const std::optional<std::string_view> m1 = usable(fields, 1, "month");
    if (d0 && m1) {
        const std::string head = day(*d0) + " de " + std::string(*m1);
        if (only_po_from(fields, 2)) {
            best.offer(head, 0);
        }
        const std::optional<std::string_view> y2 = usable(fields, 2, "year");
        if (y2 && only_po_from(fields, 3)) {
            offer_year(best, head, *y2);
        }
    }
    const std::optional<std::string_view> m0 = usable(fields, 0, "month");
    const std::optional<std::string_view> d1 = usable(fields, 1, "day");
    if (m0 && d1) {
        const std::string head = std::string(*m0) + " " + day(*d1);
        // Month first without a year counts only when a preserve_order field follows at once; day
        // first needs none.
        if (fields.size() > 2 && is_po(fields[2]) && only_po_from(fields, 3) && !best.text) {
            best.offer(head, 0);
        }
        const std::optional<std::string_view> y2 = usable(fields, 2, "year");
        if (y2 && fields.size() > 3 && is_po(fields[3]) && only_po_from(fields, 4)) {
            offer_year(best, head, *y2);
        }
    }
    const std::optional<std::string_view> y0 = usable(fields, 0, "year");
    if (y0 && only_po_from(fields, 1) && !best.text) {
        best.offer(std::string(*y0), 0);
    }
    return best.text;
}

}  // namespace talvex_textnorm::lang::es::verbalizers::date
