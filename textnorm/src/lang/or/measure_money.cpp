/*
 * Reads money amounts and measured quantities into lists of possible Odia wordings; an empty list
 * means that no reading was found. money_single takes off the sign and a per-unit ending, then
 * tries the currency rows and leaves the amount to money_amount; single_measure finds a unit by
 * the last character and leaves the rest to number. Both rest on the words from numbers and
 * graph_utils. The currency and unit tables are loaded on first use and stay unchanged. ranges
 * splits text and reads nothing.
 */
#include "measure_money.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "numbers.h"

#include <algorithm>

namespace talvex_textnorm::lang::odia::measure_money {

namespace {

using common::ends_with;
using common::starts_with;
using numbers::minus_leading_space;
using numbers::minus_trailing_space;

constexpr std::string_view MINUS = "ଋଣ ";

struct Suffix {
    std::string_view written;
    std::string_view spoken;
};

// Each entry has one slash, at its front, so no two entries can end the same text and the order
// here does not decide anything. `spoken` brings its own leading blank.
constexpr Suffix PER_SUFFIXES[] = {
    {"/h", " ପ୍ରତି ଘଣ୍ଟା"},      {"/hr", " ପ୍ରତି ଘଣ୍ଟା"},         {"/kg", " ପ୍ରତି କିଲୋଗ୍ରାମ୍"}, {"/m", " ପ୍ରତି ମିଟର"},
    {"/day", " ପ୍ରତି ଦିନ"},      {"/yr", " ପ୍ରତି ବର୍ଷ"},          {"/night", " ପ୍ରତି ରାତି"},  {"/ରାତି", " ପ୍ରତି ରାତି"},
    {"/month", " ପ୍ରତି ମାସ"},   {"/ମାସ", " ପ୍ରତି ମାସ"},         {"/year", " ପ୍ରତି ବର୍ଷ"},   {"/ବର୍ଷ", " ପ୍ରତି ବର୍ଷ"},
    {"/ଦିନ", " ପ୍ରତି ଦିନ"},       {"/km", " ପ୍ରତି କିଲୋମିଟର"},       {"/min", " ପ୍ରତି ମିନିଟ"},    {"/କିଲୋ", " ପ୍ରତି କିଲୋ"},
    {"/କେଜି", " ପ୍ରତି କିଲୋଗ୍ରାମ୍"}, {"/ଲିଟର", " ପ୍ରତି ଲିଟର"},         {"/ଘଣ୍ଟା", " ପ୍ରତି ଘଣ୍ଟା"},  {"/ମିନିଟ", " ପ୍ରତି ମିନିଟ"},
    {"/ମିନିଟ୍", " ପ୍ରତି ମିନିଟ"},     {"/ସପ୍ତାହ", " ପ୍ରତି ସପ୍ତାହ"},     {"/l", " ପ୍ରତି ଲିଟର"},      {"/L", " ପ୍ରତି ଲିଟର"},
    {"/litre", " ପ୍ରତି ଲିଟର"},   {"/kWh", " ପ୍ରତି କିଲୋୱାଟ୍-ଘଣ୍ଟା"}, {"/m²", " ପ୍ରତି ବର୍ଗ ମିଟର"}, {"/sq ft", " ପ୍ରତି ବର୍ଗଫୁଟ"},
    {"/unit", " ପ୍ରତି ୟୁନିଟ୍"},    {"/ବର୍ଗଫୁଟ", " ପ୍ରତି ବର୍ଗଫୁଟ"},
};

constexpr Suffix SCALE_SUFFIXES[] = {
    {"k", "ହଜାର"},    {"K", "ହଜାର"},    {"M", "ମିଲିଅନ୍"},      {"m", "ମିଲିଅନ୍"},      {"mn", "ମିଲିଅନ୍"},   {"B", "ବିଲିଅନ୍"},
    {"bn", "ବିଲିଅନ୍"},   {"କୋଟି", "କୋଟି"},   {"ଲକ୍ଷ", "ଲକ୍ଷ"},     {"ହଜାର", "ହଜାର"},   {"ମିଲିଅନ୍", "ମିଲିଅନ୍"}, {"ମିଲିୟନ", "ମିଲିଅନ୍"},
    {"ବିଲିଅନ୍", "ବିଲିଅନ୍"}, {"ବିଲିୟନ", "ବିଲିଅନ୍"}, {"ଟ୍ରିଲିଅନ୍", "ଟ୍ରିଲିଅନ୍"}, {"ଟ୍ରିଲିୟନ", "ଟ୍ରିଲିଅନ୍"}, {"T", "ଟ୍ରିଲିଅନ୍"},   {"lakh", "ଲକ୍ଷ"},
    {"lakhs", "ଲକ୍ଷ"}, {"crore", "କୋଟି"}, {"Cr", "କୋଟି"},      {"cr", "କୋଟି"},
};

struct Currency {
    std::string symbol;
    std::string major;
    std::string minor;
};

// Rows keep the order of the table, which is also the order of the readings in money_single; a row
// needs a symbol, a major and a minor name.
const std::vector<Currency> & currencies() {
    static const std::vector<Currency> ROWS = [] {
        std::vector<Currency> rows;
        for (std::vector<std::string> & row : common::tab_rows("or-currencies.tsv")) {
            if (row.size() >= 3) {
                rows.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
            }
        }
        return rows;
    }();
    return ROWS;
}

void add_unique(Readings & list, std::string reading) {
    if (std::find(list.begin(), list.end(), reading) == list.end()) {
        list.push_back(std::move(reading));
    }
}

// Order counts: the grouped whole number comes first, then the decimal, then the fraction forms,
// each kept only when its words are new.
Readings number_base(std::string_view text) {
    Readings list;
    if (std::optional<std::string> words = numbers::grouped_cardinal(text)) {
        list.push_back(std::move(*words));
    }
    if (std::optional<std::string> words = numbers::decimal(text)) {
        add_unique(list, std::move(*words));
    }
    for (std::string & form : numbers::fraction_forms(text)) {
        add_unique(list, std::move(form));
    }
    return list;
}

Readings money_amount(std::string_view amount, const Currency & c) {
    Readings list;
    if (std::optional<std::string> words = numbers::grouped_cardinal(amount)) {
        list.push_back(*words + " " + c.major);
    }
    // Every point or comma is tried as the mark before the minor amount, and it counts only with
    // exactly two digits behind it: in 1,180.50 the comma is followed by 180.50 and is passed
    // over, the point gives 1,180 and 50.
    for (size_t at = 0; at < amount.size(); ++at) {
        if (amount[at] != '.' && amount[at] != ',') {
            continue;
        }
        const auto d = graph_utils::digit_values(amount.substr(at + 1));
        const std::string_view whole = amount.substr(0, at);
        const std::optional<std::string> words = d && d->size() == 2 ? numbers::grouped_cardinal(whole) : std::nullopt;
        if (!words) {
            continue;
        }
        // No minor amount is said for zero: ₹1,180.00 is ଏକ ହଜାର ଏକ ଶହ ଅଶୀ ଟଙ୍କା.
        if ((*d)[0] == 0 && (*d)[1] == 0) {
            add_unique(list, *words + " " + c.major);
            continue;
        }
        const std::string minor = std::string(graph_utils::NUMBER_WORDS[(*d)[0] * 10 + (*d)[1]]);
        // 0.50 has two readings, the minor amount alone and the one with zero of the major unit.
        if (whole == "0" || whole == "୦") {
            list.push_back(minor + " " + c.minor);
        }
        list.push_back(*words + " " + c.major + " " + minor + " " + c.minor);
    }
    // A fraction of other than two digits is no minor amount: $5.5 is ପାଞ୍ଚ ଦଶମିକ ପାଞ୍ଚ ଡଲାର୍.
    const std::u32string chars = text::decode_utf8(amount);
    // Digits and separators alone, with at least one separator; this keeps 5.5k out of the plain
    // decimal reading.
    const bool separated = std::all_of(chars.begin(), chars.end(), [](char32_t ch) {
        return ch == '.' || ch == ',' || graph_utils::digit(ch).has_value();
    }) && amount.find_first_of(".,") != std::string_view::npos;
    if (list.empty() && separated) {
        if (std::optional<std::string> words = numbers::decimal(amount)) {
            list.push_back(*words + " " + c.major);
        }
    }
    for (const Suffix & s : SCALE_SUFFIXES) {
        if (!ends_with(amount, s.written)) {
            continue;
        }
        // 1.5 crore leaves 1.5, read as a decimal; the grouped form is tried when that gives
        // nothing.
        const std::string_view n = minus_trailing_space(amount.substr(0, amount.size() - s.written.size()));
        std::optional<std::string> words = numbers::decimal(n);
        if (!words) {
            words = numbers::grouped_cardinal(n);
        }
        if (words) {
            list.push_back(*words + " " + std::string(s.spoken) + " " + c.major);
        }
    }
    return list;
}

}  // namespace

const std::unordered_map<char32_t, std::vector<Unit>> & units() {
    static const std::unordered_map<char32_t, std::vector<Unit>> MAP = [] {
        std::vector<Unit> rows;
        for (std::vector<std::string> & row : common::tab_rows("or-units.tsv")) {
            if (row.size() >= 2) {
                rows.push_back({std::move(row[0]), std::move(row[1])});
            }
        }
        // Sorted before the split by last character, so each list runs from the longest key down;
        // length is counted in characters, as Odia letters take three bytes. Equal lengths keep
        // the table's order.
        std::stable_sort(rows.begin(), rows.end(), [](const Unit & a, const Unit & b) {
            return text::decode_utf8(a.key).size() > text::decode_utf8(b.key).size();
        });
        std::unordered_map<char32_t, std::vector<Unit>> map;
        for (Unit & u : rows) {
            map[common::last_char(u.key)].push_back(std::move(u));
        }
        return map;
    }();
    return MAP;
}

Readings money_single(std::string_view text) {
    // strip_minus also takes the sign off `text`, so what follows sees the amount without it, and
    // `sign` is put back in front of each reading.
    const std::string sign = common::strip_minus(text) ? std::string(MINUS) : std::string();
    Readings list;
    // This runs before a per-unit ending is removed, so 50c is read here but 50c/kWh is not.
    for (const std::string_view cent : {"¢", "c", "ct"}) {
        if (ends_with(text, cent)) {
            const std::string_view n = minus_trailing_space(text.substr(0, text.size() - cent.size()));
            if (const std::optional<std::string> words = numbers::grouped_cardinal(n)) {
                list.push_back(sign + *words + " ସେଣ୍ଟ");
            }
        }
    }
    std::string_view per;
    for (const Suffix & s : PER_SUFFIXES) {
        if (ends_with(text, s.written)) {
            text.remove_suffix(s.written.size());
            per = s.spoken;
            break;
        }
    }
    for (const Currency & c : currencies()) {
        // A symbol that neither opens nor closes the text reads nothing: skip the two tests.
        if (c.symbol.size() > text.size() ||
            (!c.symbol.empty() && text.front() != c.symbol.front() && text.back() != c.symbol.back())) {
            continue;
        }
        // ₹500/month arrives here as 500 with `per` set and becomes the amount, ଟଙ୍କା and ପ୍ରତି
        // ମାସ.
        const auto add = [&](std::string_view amount) {
            for (const std::string & r : money_amount(amount, c)) {
                list.push_back(sign + r + std::string(per));
            }
        };
        if (starts_with(text, c.symbol)) {
            add(minus_leading_space(text.substr(c.symbol.size())));
        }
        if (ends_with(text, c.symbol)) {
            add(minus_trailing_space(text.substr(0, text.size() - c.symbol.size())));
        }
    }
    return list;
}

Readings single_measure(std::string_view text) {
    Readings list;
    if (text.empty()) {
        return list;
    }
    // Only units that share the last character are compared, and more than one may match, each
    // adding its readings.
    const auto entry = units().find(common::last_char(text));
    if (entry == units().end()) {
        return list;
    }
    for (const Unit & u : entry->second) {
        if (!ends_with(text, u.key)) {
            continue;
        }
        // An s glued to a number is a decade's (1990s), seconds stand apart (30 s); a lone
        // digit with K glued to it names a screen resolution (4K), not kelvins.
        if ((u.key == "s" && !ends_with(text, " s")) || (u.key == "K" && text.size() == 2)) {
            continue;
        }
        // A temperature below zero is said with ମାଇନସ୍: -2°C ମାଇନସ୍ ଦୁଇ ଡିଗ୍ରୀ ସେଲସିୟସ୍.
        const bool temperature = starts_with(u.words, "ଡିଗ୍ରୀ ");
        for (std::string r : number(minus_trailing_space(text.substr(0, text.size() - u.key.size())))) {
            // `number` marks a negative with ଋଣ; that prefix is exchanged here.
            if (temperature && starts_with(r, MINUS)) {
                r = "ମାଇନସ୍ " + r.substr(MINUS.size());
            }
            list.push_back(r + " " + u.words);
        }
    }
    return list;
}

Readings number(std::string_view text) {
    // The text is read once as it stands and, when it has a sign, again without it and with ଋଣ in
    // front; add_unique drops a repeat.
    Readings list = number_base(text);
    if (common::strip_minus(text)) {
        for (const std::string & r : number_base(text)) {
            add_unique(list, std::string(MINUS) + r);
        }
    }
    return list;
}

std::vector<std::pair<std::string_view, std::string_view>> ranges(std::string_view text) {
    std::vector<std::pair<std::string_view, std::string_view>> splits;
    // Starts at 1 so that a leading dash stays a sign. 1-2-3 gives two splits, 1 with 2-3 and 1-2
    // with 3; the parts are views into `text`.
    for (size_t at = 1; at < text.size(); ++at) {
        if (!dash_byte(text[at])) {
            continue;
        }
        for (const std::string_view dash : {"-", "–", "—"}) {
            // The byte 0xE2 also begins other characters, so the whole dash is compared.
            if (text.compare(at, dash.size(), dash) == 0) {
                splits.emplace_back(minus_trailing_space(text.substr(0, at)),
                                    minus_leading_space(text.substr(at + dash.size())));
            }
        }
    }
    const size_t to = text.find(" to ");
    if (to != std::string_view::npos) {
        splits.emplace_back(minus_trailing_space(text.substr(0, to)), minus_leading_space(text.substr(to + 4)));
    }
    return splits;
}

}  // namespace talvex_textnorm::lang::odia::measure_money
