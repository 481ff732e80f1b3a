#include "whitelist.h"

#include "../../../text.h"
#include "../../common.h"
#include "../signs.h"
#include "../tables.h"
#include "../write_tags.h"
#include "decimal.h"

#include <algorithm>

namespace talvex_textnorm::lang::el::taggers::whitelist {

const std::array<std::string_view, 6> TITLE_WORDS = {"Dr", "Dr.", "Δρ", "δρ", "Δρ.", "δρ."};
const std::array<std::string_view, 7> VERSION_WORDS = {"v", "v.", "iOS", "Android", "Windows", "έκδοση", "Έκδοση"};
// "Νο" and "νο" in Greek letters.
const std::array<std::string_view, 10> NUMBER_PREFIXES = {"No.", "No", "no.", "no", "Νο.", "Νο", "νο.", "νο", "#", "№"};
const std::array<LegalAct, 4> LEGAL_ACTS = {
    {{"Ν.", "νόμος", "νόμο", "νόμου"},
     {"ΦΕΚ", "ΦΕΚ", "ΦΕΚ", "ΦΕΚ"},
     {"ν.", "νόμος", "νόμο", "νόμου"},
     {"Π.Δ.", "προεδρικό διάταγμα", "προεδρικό διάταγμα", "προεδρικού διατάγματος"}}};
const std::array<Weekday, 9> WEEKDAYS = {{{"Δευ", "Δευτέρα"},
                                          {"Τρι", "Τρίτη"},
                                          {"Τετ", "Τετάρτη"},
                                          {"Πεμ", "Πέμπτη"},
                                          {"Πέμ", "Πέμπτη"},
                                          {"Παρ", "Παρασκευή"},
                                          {"Σαβ", "Σάββατο"},
                                          {"Σάβ", "Σάββατο"},
                                          {"Κυρ", "Κυριακή"}}};

namespace {

constexpr std::array<std::string_view, 9> POWERS = {"δευτέρα", "τρίτη", "τετάρτη", "πέμπτη", "έκτη",
                                                    "εβδόμη",  "ογδόη", "ενάτη",   "δεκάτη"};

number::Words weekday(std::string_view text) {
    for (const Weekday & day : WEEKDAYS) {
        if (day.written == text) {
            return std::string(day.spoken);
        }
    }
    return std::nullopt;
}

// A weekday in a span of two, written short, also with a point ("Δευτ.-Παρ."), or in full.
number::Words spanned_weekday(std::string_view text) {
    for (const Weekday & day : WEEKDAYS) {
        if (day.spoken == text) {
            return std::string(day.spoken);
        }
    }
    if (text.size() > 1 && text.back() == '.') {
        text.remove_suffix(1);
    }
    return text == "Δευτ" ? std::optional<std::string>("Δευτέρα") : weekday(text);
}

// A weekday written short or a span of two: "Δευ–Παρ" and "Δευτέρα–Παρασκευή" are Δευτέρα
// έως Παρασκευή.
number::Words weekdays(std::string_view text) {
    for (const std::string_view dash : {"-", "\u2013"}) {
        const size_t at = text.find(dash);
        if (at != std::string_view::npos) {
            const number::Words from = spanned_weekday(text.substr(0, at));
            const number::Words to = from ? spanned_weekday(text.substr(at + dash.size())) : std::nullopt;
            return to ? std::optional<std::string>(*from + " έως " + *to) : std::nullopt;
        }
    }
    // The point of a short weekday goes with it: "Δευ. 4/3" is Δευτέρα τέσσερις Μαρτίου. "Παρ."
    // may be a paragraph's and keeps its point.
    if (text.size() > 1 && text.back() == '.' && text != "Παρ.") {
        return spanned_weekday(text);
    }
    return weekday(text);
}

// A number without its leading zeros ("05" is 5); "0" stays.
std::string_view strip_zeros(std::string_view digits) {
    while (digits.size() > 1 && digits[0] == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

bool all_letters(std::string_view text) {
    for (char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return !text.empty();
}

std::string_view version_spoken(std::string_view word) {
    return word == "v" || word == "v." ? "έκδοση" : word;
}

// `fewest` to four full stops with a cardinal between each.
number::Words version_number(std::string_view text, size_t fewest) {
    const size_t dots = static_cast<size_t>(std::count(text.begin(), text.end(), '.'));
    if (dots < fewest || dots > 4) {
        return std::nullopt;
    }
    std::string out;
    for (size_t at = 0;;) {
        const size_t dot = text.find('.', at);
        const number::Words piece = number::cardinal(text.substr(at, dot == std::string_view::npos ? dot : dot - at));
        if (!piece) {
            return std::nullopt;
        }
        if (at > 0) {
            out.append(" τελεία ");
        }
        out.append(*piece);
        if (dot == std::string_view::npos) {
            return out;
        }
        at = dot + 1;
    }
}

// Latin letters and numbers in turn, one dash allowed after the letters (B12, F-16,
// COVID-19, H1N1): the letters stay as written, the numbers are read, five digits or more one
// by one as a booking's or a parcel's number (AB12345).
number::Words letters_and_numbers(std::string_view text) {
    const std::optional<std::vector<common::CodeRun>> runs = common::letter_digit_runs(text, false);
    if (!runs) {
        return std::nullopt;
    }
    std::string out;
    for (const common::CodeRun & run : *runs) {
        number::Words words = run.digits ? number::cardinal(run.text) : std::optional<std::string>(run.text);
        if (words && run.digits && run.text.size() >= 5 && !common::amount_or_standard_code(text)) {
            words = number::digits(run.text);
        }
        if (!words) {
            return std::nullopt;
        }
        out.append(out.empty() ? "" : " ").append(*words);
    }
    return out;
}

// The name of the Greek capital that starts `text`, or none.
std::optional<std::string_view> capital_name(std::string_view text) {
    static constexpr std::array<std::string_view, 24> NAMES = {
        "άλφα", "βήτα", "γάμμα",   "δέλτα", "έψιλον", "ζήτα",  "ήτα", "θήτα",   "γιώτα", "κάπα", "λάμδα", "μι",
        "νι",   "ξι",   "όμικρον", "πι",    "ρο",     "σίγμα", "ταυ", "ύψιλον", "φι",    "χι",   "ψι",    "ωμέγα",
    };
    // Α to Ω are CE 91 to CE A9 in UTF-8, with no letter at CE A2.
    if (text.size() < 2 || static_cast<unsigned char>(text[0]) != 0xCE) {
        return std::nullopt;
    }
    const unsigned char second = static_cast<unsigned char>(text[1]);
    if (second < 0x91 || second > 0xA9 || second == 0xA2) {
        return std::nullopt;
    }
    return NAMES[second - 0x91 - (second > 0xA2 ? 1 : 0)];
}

// A Greek capital and a number, the code of an exit, a seat or a motorway, or a number and
// a capital, of a flat or a class: "Β12" βήτα δώδεκα, "4Β" τέσσερα βήτα.
number::Words greek_letter_code(std::string_view text) {
    if (text.size() < 3 || text.size() > 5) {
        return std::nullopt;
    }
    if (const std::optional<std::string_view> name = capital_name(text)) {
        const number::Words digits = number::cardinal(text.substr(2));
        return digits ? number::Words(std::string(*name) + " " + *digits) : std::nullopt;
    }
    const std::optional<std::string_view> name = capital_name(text.substr(text.size() - 2));
    const number::Words digits = name ? number::cardinal(text.substr(0, text.size() - 2)) : std::nullopt;
    return digits ? number::Words(*digits + " " + std::string(*name)) : std::nullopt;
}

// A hashtag or a handle (#εκλογές2023, @nikos_p): the sign's word, then the words and
// letters as written, each number read and each underscore said.
number::Words tag_words(std::string_view text) {
    return common::tag_words(text, {"χάσταγκ", "παπάκι", "κάτω παύλα"}, number::cardinal);
}

number::Words power(std::string_view text, size_t caret) {
    const std::string_view base = text.substr(0, caret);
    std::string_view exponent = text.substr(caret + 1);
    if (base.empty()) {
        return std::nullopt;
    }
    if (all_letters(base)) {
        // A unit of area or volume alone: "ανά m²" ανά τετραγωνικό μέτρο.
        for (const auto & [unit, word] : {std::pair{"m", "μέτρο"}, {"cm", "εκατοστό"}, {"km", "χιλιόμετρο"}}) {
            if (base == unit && (exponent == "2" || exponent == "3")) {
                return std::string(exponent == "2" ? "τετραγωνικό " : "κυβικό ") + word;
            }
        }
        if (exponent == "2") {
            return std::string(base) + " στο τετράγωνο";
        }
        if (exponent == "3") {
            return std::string(base) + " στον κύβο";
        }
        return std::nullopt;
    }
    // A negative power: "10^-3" is δέκα στην μείον τρίτη.
    const bool negative = common::starts_with(exponent, "-");
    if (negative) {
        exponent.remove_prefix(1);
    }
    // Past the tenth the ordinal is the usual one: "10^23" is δέκα στην εικοστή τρίτη.
    const number::Words words = number::cardinal(base);
    const unsigned value = exponent.size() <= 3 && exponent[0] != '0' && common::all_ascii_digits(exponent)
                               ? static_cast<unsigned>(std::stoul(std::string(exponent)))
                               : 0;
    const number::Words ordinal =
        value >= 2 && value <= 10 ? number::Words(std::string(POWERS[value - 2])) : number::ordinal(value, "η");
    if (!words || value < 2 || !ordinal) {
        return std::nullopt;
    }
    return *words + (negative ? " στην μείον " : " στην ") + *ordinal;
}

number::Words whitelist_words(std::string_view text) {
    for (const Abbreviation & a : abbreviations()) {
        if (a.written == text) {
            return a.spoken;
        }
    }
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos) {
        const std::string_view first = text.substr(0, blank);
        const std::string_view rest = text.substr(blank + 1);
        if (all_letters(rest) && common::contains(TITLE_WORDS, first)) {
            return "γιατρός " + std::string(rest);
        }
        // After the word of a version one full stop is enough: "έκδοση 2.1"; "έκδοση 2.500
        // αντιτύπων" is a grouped number.
        if (common::contains(VERSION_WORDS, first) && !common::grouped_digits(rest, U'.')) {
            if (const number::Words words = version_number(rest, 1)) {
                return std::string(version_spoken(first)) + " " + *words;
            }
        }
    }
    // A time zone and its offset: "UTC+2" is "UTC συν δύο", "GMT +5:30" GMT συν πέντε και
    // τριάντα, "UTC +02:00" UTC συν δύο.
    for (const std::string_view zone : {std::string_view("UTC"), std::string_view("GMT")}) {
        if (!common::starts_with(text, zone) || text.size() < zone.size() + 2) {
            continue;
        }
        std::string_view offset = text.substr(zone.size());
        if (offset.size() > 2 && offset[0] == ' ') {
            offset.remove_prefix(1);
        }
        const bool plus = offset[0] == '+';
        if (plus) {
            offset.remove_prefix(1);
        }
        if (plus || strip_minus(offset)) {
            const size_t colon = offset.find(':');
            const std::string_view hours = offset.substr(0, colon);
            const std::string_view minutes = colon == std::string_view::npos ? "" : offset.substr(colon + 1);
            const bool clock = colon != std::string_view::npos && hours.size() <= 2 && minutes.size() == 2 &&
                               common::all_ascii_digits(minutes) && minutes[0] <= '5';
            const number::Words words =
                number::cardinal(clock && hours.size() == 2 && hours[0] == '0' ? hours.substr(1) : hours);
            if (words && (colon == std::string_view::npos || clock)) {
                const std::string rest =
                    clock && minutes != "00"
                        ? " και " + *number::cardinal(minutes[0] == '0' ? minutes.substr(1) : minutes)
                        : "";
                return std::string(zone) + (plus ? " συν " : " μείον ") + *words + rest;
            }
        }
    }
    // "v2.3.1": the letter written on the number stays a letter, as "έκδοση" often comes before it.
    if (text.size() > 1 && (text[0] == 'v' || text[0] == 'V') && common::is_ascii_digit(text[1])) {
        if (const number::Words words = version_number(text.substr(1), 2)) {
            return std::string(1, text[0]) + " " + *words;
        }
    }
    // A legal act's number and year (Ν. 4412/2016), joined by "του".
    for (const LegalAct & act : LEGAL_ACTS) {
        const std::string_view prefix = act.written;
        const std::string_view rest = text.substr(std::min(text.size(), prefix.size() + 1));
        const size_t slash = rest.find('/');
        if (common::starts_with(text, prefix) && text.size() > prefix.size() && text[prefix.size()] == ' ' &&
            slash != std::string_view::npos && rest.size() - slash - 1 == 4) {
            if (const number::Words words = number::cardinal_pair(rest, "/", " του ")) {
                return std::string(act.nominative) + " " + *words;
            }
        }
    }
    for (const std::string_view prefix : NUMBER_PREFIXES) {
        if (!common::starts_with(text, prefix)) {
            continue;
        }
        std::string_view number = text.substr(prefix.size());
        if (common::starts_with(number, " ")) {
            number.remove_prefix(1);
        }
        if (const number::Words words = number::cardinal(number)) {
            return "νούμερο " + *words;
        }
    }
    // A plus before or after a short number: "+50" is συν πενήντα, "18+" δεκαοκτώ συν.
    if (text.size() >= 2 && text.size() <= 5 && (text.front() == '+' || text.back() == '+')) {
        const std::string_view number = text.front() == '+' ? text.substr(1) : text.substr(0, text.size() - 1);
        const number::Words words = common::all_ascii_digits(number) ? number::cardinal(number) : std::nullopt;
        if (words) {
            return text.front() == '+' ? "συν " + *words : *words + " συν";
        }
    }
    // So after a grouped number: "10.000+" is δέκα χιλιάδες συν.
    if (text.size() >= 6 && text.back() == '+') {
        if (const number::Words words = decimal::grouped(text.substr(0, text.size() - 1))) {
            return *words + " συν";
        }
    }
    // Round the clock: "24/7" is είκοσι τέσσερα επτά.
    if (text == "24/7") {
        return std::string("είκοσι τέσσερα επτά");
    }
    // A dose by the times of day: "1-0-1" is ένα μηδέν ένα.
    if (text.size() == 5 && text[1] == '-' && text[3] == '-' && common::is_ascii_digit(text[0]) &&
        common::is_ascii_digit(text[2]) && common::is_ascii_digit(text[4])) {
        return *number::cardinal(text.substr(0, 1)) + " " + *number::cardinal(text.substr(2, 1)) + " " +
               *number::cardinal(text.substr(4));
    }
    if (number::Words days = weekdays(text)) {
        return days;
    }
    if (text == "&") {
        return std::string("και");
    }
    if (text == "©") {
        return std::string("πνευματικά δικαιώματα");
    }
    if (text == "§") {
        return std::string("παράγραφος");
    }
    if (text == "CO2") {
        return std::string("CO δύο");
    }
    for (const auto & [sign, spoken] : {std::pair<std::string_view, std::string_view>("© ", "πνευματικά δικαιώματα"),
                                        std::pair<std::string_view, std::string_view>("§ ", "παράγραφος")}) {
        if (common::starts_with(text, sign)) {
            const number::Words words = number::cardinal(text.substr(sign.size()));
            if (!words) {
                return std::nullopt;
            }
            return std::string(spoken) + " " + *words;
        }
    }
    // A season and an episode: "S01E05" is σεζόν ένα, επεισόδιο πέντε.
    if (const size_t e = text.find_first_of("Ee"); text.size() >= 4 && (text[0] == 'S' || text[0] == 's') &&
                                                   e != std::string_view::npos && e >= 2 && e <= 3 &&
                                                   text.size() - e >= 2 && text.size() - e <= 4) {
        const number::Words season = number::cardinal(strip_zeros(text.substr(1, e - 1)));
        const number::Words part = season ? number::cardinal(strip_zeros(text.substr(e + 1))) : std::nullopt;
        if (part) {
            return "σεζόν " + *season + ", επεισόδιο " + *part;
        }
    }
    // A pack before its size: "6x 1,5 l" is έξι επί ένα κόμμα πέντε λίτρα.
    if (text.size() >= 2 && text.size() <= 4 && text.back() == 'x' &&
        common::all_ascii_digits(text.substr(0, text.size() - 1))) {
        return *number::cardinal(text.substr(0, text.size() - 1)) + " επί";
    }
    // A motor oil's grade: "5W-30" is πέντε W τριάντα.
    if (const std::optional<common::OilGrade> grade = common::whole_oil_grade(text)) {
        return *number::cardinal(grade->cold) + " W " + *number::cardinal(grade->hot);
    }
    // A metric screw: "M8×40" is M οκτώ επί σαράντα, "M8x1,25" M οκτώ επί ένα κόμμα είκοσι πέντε.
    if (const std::optional<std::string> screw = common::metric_screw_words(text, ',', "επί", [](std::string_view n) {
            return n.find(',') == std::string_view::npos ? number::cardinal(n) : decimal::decimal(n);
        })) {
        return *screw;
    }
    // A tyre size: "205/55 R16" is διακόσια πέντε πενήντα πέντε R δεκαέξι.
    if (text.size() >= 9 && text[3] == '/') {
        const std::string_view width = text.substr(0, 3);
        const std::string_view ratio = text.substr(4, 2);
        std::string_view rest = text.substr(6);
        rest = common::starts_with(rest, " ") ? rest.substr(1) : rest;
        const std::string_view letters = common::starts_with(rest, "ZR") ? "ZR" : common::starts_with(rest, "R") ? "R" : "";
        const std::string_view rim = rest.substr(letters.size(), 2);
        // A load index and a speed letter may follow: "91V" ενενήντα ένα V, no volts.
        const std::string_view load = rest.size() > letters.size() + 3 && rest[letters.size() + 2] == ' '
                                          ? rest.substr(letters.size() + 3)
                                          : std::string_view();
        const bool load_index = load.size() >= 3 && load.size() <= 4 &&
                                common::all_ascii_digits(load.substr(0, load.size() - 1)) &&
                                std::string_view("HVWYTQRSLMNPUZ").find(load.back()) != std::string_view::npos;
        if (!letters.empty() && rim.size() == 2 && common::all_ascii_digits(width) && common::all_ascii_digits(ratio) &&
            common::all_ascii_digits(rim) && (rest.size() == letters.size() + 2 || load_index)) {
            return *number::cardinal(width) + " " + *number::cardinal(ratio) + " " + std::string(letters) + " " +
                   *number::cardinal(rim) +
                   (load_index ? " " + *number::cardinal(load.substr(0, load.size() - 1)) + " " + load.back() : "");
        }
    }
    // Fuel use: "5,5 l/100 km" is πέντε κόμμα πέντε λίτρα ανά εκατό χιλιόμετρα, "16,5 kWh/100 km" in
    // κιλοβατώρες.
    for (const std::string_view unit : {"l/100 km", "l/100km", "kWh/100 km", "kWh/100km"}) {
        if (common::ends_with(text, unit)) {
            std::string_view number = text.substr(0, text.size() - unit.size());
            number = common::ends_with(number, " ") ? number.substr(0, number.size() - 1) : number;
            const number::Words words =
                number.find(',') == std::string_view::npos ? number::cardinal(number) : decimal::decimal(number);
            if (words) {
                const bool energy = unit[0] == 'k';
                if (energy && number == "1") {
                    return std::string("μία κιλοβατώρα ανά εκατό χιλιόμετρα");
                }
                return *words +
                       (number == "1" ? " λίτρο"
                        : energy      ? " κιλοβατώρες"
                                      : " λίτρα") +
                       " ανά εκατό χιλιόμετρα";
            }
        }
    }
    // A pace: "5:20/km" and "5:20/χλμ" are πέντε λεπτά και είκοσι δευτερόλεπτα το χιλιόμετρο.
    const size_t per = text.rfind('/');
    if (const size_t colon = text.find(':');
        colon != std::string_view::npos && colon >= 1 && colon <= 2 && per == colon + 3 &&
        (text.substr(per) == "/km" || text.substr(per) == "/χλμ") && common::all_ascii_digits(text.substr(0, colon)) &&
        common::all_ascii_digits(text.substr(colon + 1, 2)) && text[colon + 1] < '6') {
        const std::string_view seconds = strip_zeros(text.substr(colon + 1, 2));
        const std::string_view minutes = strip_zeros(text.substr(0, colon));
        return *number::cardinal(minutes) + (minutes == "1" ? " λεπτό" : " λεπτά") +
               (seconds == "0" ? std::string()
                               : " και " + *number::cardinal(seconds) + (seconds == "1" ? " δευτερόλεπτο" : " δευτερόλεπτα")) +
               " το χιλιόμετρο";
    }
    // A rating in stars: "★★★★☆" is τέσσερα αστέρια στα πέντε.
    if (const std::optional<common::Stars> stars = common::stars(text)) {
        const std::string filled = *number::cardinal(std::to_string(stars->filled)) +
                                   (stars->filled == 1 ? " αστέρι" : " αστέρια");
        return stars->filled == stars->total ? filled
                                             : filled + " στα " + *number::cardinal(std::to_string(stars->total));
    }
    // A match of two sides: "5v5" is πέντε εναντίον πέντε.
    if (const size_t v = text.find('v'); v != std::string_view::npos && v > 0 && v <= 2 && text.size() - v <= 3) {
        const number::Words left = number::cardinal(text.substr(0, v));
        const number::Words right = left ? number::cardinal(text.substr(v + 1)) : std::nullopt;
        if (right) {
            return *left + " εναντίον " + *right;
        }
    }
    // A network, a screen, a picture's dimensions, a video's lines: "5G", "4K", "3D", "1080p".
    if (common::ends_with(text, "G") || common::ends_with(text, "K") || common::ends_with(text, "D") ||
        common::ends_with(text, "p")) {
        std::string_view number = text.substr(0, text.size() - 1);
        if (common::ends_with(number, " ")) {
            number.remove_suffix(1);
        }
        if (const number::Words words = number::cardinal(number)) {
            return *words + " " + std::string(1, text.back());
        }
    }
    if (std::count(text.begin(), text.end(), '-') == 2) {
        const size_t first = text.find('-');
        const size_t second = text.find('-', first + 1);
        const std::string_view head = text.substr(0, first);
        const std::string_view tail = text.substr(second + 1);
        const number::Words words = number::cardinal(text.substr(first + 1, second - first - 1));
        if (head.size() <= 3 && tail.size() <= 3 && all_letters(head) && all_letters(tail) && words) {
            return std::string(head) + " " + *words + " " + std::string(tail);
        }
    }
    const size_t caret = text.find('^');
    if (caret != std::string_view::npos) {
        return power(text, caret);
    }
    // A raised power reads as the same power written with a caret: "2³", "10⁻³".
    // An ion's charge is no power: "Cl⁻" is left to the formula below.
    if (const std::optional<std::string> raised = common::raised_power(text::decode_utf8(text))) {
        if (number::Words words = power(*raised, raised->find('^'))) {
            return words;
        }
    }
    // A chemical formula or an ion: "H₂SO₄" H δύο S O τέσσερα, "Fe³⁺" Fe τρία συν.
    if (number::Words words = common::whole_formula_words(
            text, [](const std::string & count) { return number::cardinal(count).value_or(count); },
            [](const std::string & symbol) { return symbol; }, "συν", "μείον")) {
        return words;
    }
    if (number::Words words = letters_and_numbers(text)) {
        return words;
    }
    if (number::Words words = greek_letter_code(text)) {
        return words;
    }
    if (number::Words words = tag_words(text)) {
        return words;
    }
    if (number::Words words = number::cardinal_pair(text, "+", " συν ")) {
        return words;
    }
    if (number::Words words = e_notation(text)) {
        return words;
    }
    // The minus sign between two numbers: "5 − 3" is πέντε μείον τρία, "−5 − 3" μείον πέντε μείον τρία.
    std::string_view unsigned_text = text;
    const std::string_view sign = strip_minus(unsigned_text) ? "μείον " : "";
    for (const std::string_view minus : {std::string_view(" \u2212 "), MINUS_SIGN}) {
        if (number::Words words = number::cardinal_pair(unsigned_text, minus, " μείον ")) {
            return std::string(sign) + *words;
        }
    }
    if (number::Words words = number::cardinal_pair(text, " = ", " ίσον ")) {
        return words;
    }
    return number::cardinal_pair(text, "=", " ίσον ");
}

}  // namespace

number::Words e_notation(std::string_view text) {
    return common::e_notation_words(
        text, ',', "επί",
        [](std::string_view mantissa) {
            return mantissa.find(',') == std::string_view::npos ? number::cardinal(mantissa)
                                                                : decimal::decimal_core(mantissa);
        },
        [](bool minus, std::string_view exponent) {
            return power("10^" + std::string(minus ? "-" : "") + std::string(exponent), 2);
        });
}

const std::vector<Abbreviation> & abbreviations() {
    static const std::vector<Abbreviation> ABBREVIATIONS = [] {
        std::vector<Abbreviation> list;
        for (const std::vector<std::string> & row : data_rows("el-abbreviations.tsv")) {
            list.push_back({row[0], row[1]});
        }
        return list;
    }();
    return ABBREVIATIONS;
}

number::Words whitelist(std::string_view text) {
    return in_phase(whitelist_words(text));
}

}  // namespace talvex_textnorm::lang::el::taggers::whitelist
