#include "mod.h"

#include "../common.h"
#include "number.h"
#include "write_tags.h"

namespace talvex_textnorm::lang::el {

namespace {

std::optional<std::string> date_words(const tag::FieldList & date) {
    common::Fields fields(date);
    const std::optional<std::string_view> day = fields.take("day");
    const std::optional<std::string_view> month = fields.take("month");
    const std::optional<std::string_view> year = fields.take("year");
    if (!day || !month || !year || !fields.at_end() || day->empty() || month->empty() || year->empty()) {
        return std::nullopt;
    }
    return common::nbsp_as_space(std::string(*day) + " " + std::string(*month) + " " + std::string(*year));
}

// The cardinal of `digits` in words whichever the phase.
number::Words cardinal_words(std::string_view digits) {
    const WritingTags writing;
    return number::cardinal(digits);
}

// The words of `digits` after `sign`: "√2" is ρίζα δύο, "/ 2" διά δύο.
std::optional<std::string> after_sign(std::string_view sign, std::string_view digits) {
    const number::Words words = cardinal_words(digits);
    return words ? std::optional(std::string(sign) + " " + *words) : std::nullopt;
}

std::optional<std::string> root_words(std::string_view digits) {
    return after_sign("ρίζα", digits);
}

std::optional<std::string> divided_words(std::string_view digits) {
    return after_sign("διά", digits);
}

// A race time: 1:23,45 is ένα λεπτό είκοσι τρία δευτερόλεπτα και σαράντα πέντε εκατοστά, 1:23
// ένα λεπτό και είκοσι τρία δευτερόλεπτα.
std::string race_words(const common::TimedRace & race) {
    const auto counted = [](const std::string & digits, std::string_view one, std::string_view many) {
        return *cardinal_words(digits) + " " + std::string(digits == "1" ? one : many);
    };
    const std::string minutes = race.minutes == "0" ? "" : counted(race.minutes, "λεπτό", "λεπτά");
    const std::string seconds = counted(race.seconds, "δευτερόλεπτο", "δευτερόλεπτα");
    const size_t first = race.fraction.find_first_not_of('0');
    if (race.fraction.empty()) {
        return minutes.empty() ? seconds : race.seconds == "0" ? minutes : minutes + " και " + seconds;
    }
    std::string out = minutes.empty() ? seconds : minutes + " " + seconds;
    if (first == std::string::npos) {
        return out;
    }
    static constexpr std::pair<std::string_view, std::string_view> PARTS[] = {
        {"δέκατο", "δέκατα"}, {"εκατοστό", "εκατοστά"}, {"χιλιοστό", "χιλιοστά"}};
    const auto & [one, many] = PARTS[race.fraction.size() - 1];
    return out + " και " + counted(race.fraction.substr(first), one, many);
}

// A lap time that LapTimes reads at `start`: with a point and one to three digits of its
// fraction, or with a comma and three; no ".000", a map's scale ("1:50.000").
std::optional<common::TimedRace> lap_time(std::u32string_view chars, size_t start) {
    std::optional<common::TimedRace> race = common::fractional_race_time(chars, start, U'.');
    if (!race) {
        race = common::fractional_race_time(chars, start, U',');
        race = race && race->fraction.size() == 3 ? race : std::nullopt;
    }
    return race && race->fraction != "000" ? race : std::nullopt;
}

// A race time of hours with a fraction of its seconds: 1:02:03,4 is μία ώρα δύο λεπτά τρία
// δευτερόλεπτα και τέσσερα δέκατα.
std::string hours_race_words(const common::HoursRace & race) {
    if (race.hours == "0") {
        return race_words(race.rest);
    }
    const WritingTags writing;
    const std::string hours =
        race.hours == "1" ? "μία ώρα" : number::agree(*cardinal_words(race.hours), false) + " ώρες";
    return hours + " " + race_words(race.rest);
}

// The text with the "vol" of an alcohol's share after "%" and a blank in words ("13,5% vol."
// 13,5% κατ' όγκο), its point kept only where it ends the sentence; nothing when there is none.
std::optional<std::u32string> alcohol_by_volume(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = chars.find(U"% vol"); i != std::u32string_view::npos; i = chars.find(U"% vol", i + 1)) {
        const size_t word = i + 2;
        size_t end = word + 3;
        if (common::is_alphanumeric(common::char_at(chars, end))) {
            continue;
        }
        if (common::char_at(chars, end) == '.' && !common::sentence_ends(chars, end + 1)) {
            ++end;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, word - copied)).append(U"κατ' όγκο");
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a point of the compass after a distance written out ("40 χλμ. ΒΑ της Κω" as "40
// χλμ. βορειοανατολικά της Κω"): ΒΑ, ΒΔ, ΝΑ or ΝΔ after χλμ., χλμ, km or χιλιόμετρα and a blank,
// no letter after it; nothing when it holds none.
std::optional<std::u32string> compass_points_after_distance(std::u32string_view chars) {
    static constexpr std::pair<std::u32string_view, std::u32string_view> POINTS[] = {
        {U"ΒΑ", U"βορειοανατολικά"}, {U"ΒΔ", U"βορειοδυτικά"}, {U"ΝΑ", U"νοτιοανατολικά"}, {U"ΝΔ", U"νοτιοδυτικά"}};
    static constexpr std::u32string_view UNITS[] = {U"χλμ.", U"χλμ", U"km", U"χιλιόμετρα"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i + 2 <= chars.size(); ++i) {
        const bool after_unit = chars[i - 1] == ' ' && std::any_of(std::begin(UNITS), std::end(UNITS), [&](auto u) {
                                    return i > u.size() && chars.substr(i - 1 - u.size(), u.size()) == u;
                                });
        if (!after_unit || common::is_alphabetic(common::char_at(chars, i + 2))) {
            continue;
        }
        for (const auto & [written, word] : POINTS) {
            if (chars.substr(i, 2) == written) {
                if (!out) {
                    out.emplace();
                }
                out->append(chars.substr(copied, i - copied)).append(word);
                copied = i + 2;
                break;
            }
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the blanks that group the thousands of a ratio's second number dropped ("κλίμακα
// 1:50 000" as "1:50000", ένα προς πενήντα χιλιάδες): one to three ASCII digits after no digit or
// colon, a colon, one to three digits, then groups of a blank and "000", no digit after.
std::optional<std::u32string> ratio_thousands_joined(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t colon = chars.find(U':'); colon != std::u32string_view::npos; colon = chars.find(U':', colon + 1)) {
        const size_t left = common::digit_run_start(chars, colon, 4);
        const size_t right = common::digit_run_end(chars, colon + 1);
        if (left == colon || colon - left > 3 || (left > 0 && chars[left - 1] == ':') || right == colon + 1 ||
            right - colon > 4) {
            continue;
        }
        size_t end = right;
        while (common::starts_with(chars, end, U" 000") && !common::is_ascii_digit(common::char_at(chars, end + 4))) {
            end += 4;
        }
        if (end == right) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, right - copied));
        for (size_t k = right; k < end; k += 4) {
            out->append(U"000");
        }
        copied = end;
        colon = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a range of days and months closed by points written with its months' names
// ("24.12.–06.01." είκοσι τέσσερις Δεκεμβρίου έως έξι Ιανουαρίου).
std::optional<std::u32string> day_month_ranges(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 12> MONTHS = {
        U"Ιανουαρίου", U"Φεβρουαρίου", U"Μαρτίου",     U"Απριλίου",  U"Μαΐου",     U"Ιουνίου",
        U"Ιουλίου",    U"Αυγούστου",   U"Σεπτεμβρίου", U"Οκτωβρίου", U"Νοεμβρίου", U"Δεκεμβρίου"};
    return common::pointed_day_month_ranges_as(chars, [](const common::PointedDayMonthRange & r) {
        const auto day = [](int d, int m) {
            return text::decode_utf8(std::to_string(d)) + U" " + std::u32string(MONTHS[m - 1]);
        };
        return day(r.from_day, r.from_month) + U" έως " + day(r.to_day, r.to_month);
    });
}

// The text with a clock time written with a point after one written with a colon in a list
// written with a colon too ("19:30 και 20.15" είκοσι και δεκαπέντε): a showtime, no decimal.
std::optional<std::u32string> showtimes(std::u32string_view chars) {
    return common::dotted_clocks_after_colon_clock(chars, {U", ", U" και ", U" / "});
}

}  // namespace

// An aperture's number stands apart from its "f/" ("f/2.8" f δύο κόμμα οκτώ), a statistic's sign
// from its letter and number ("n=250"); an alcohol's share by volume is said so, a hex literal
// digit by digit ("0x1F" μηδέν ιξ ένα εφ), and the first of two dates takes the year of the second
// ("01.01.–31.03.2024"); a range of signed temperatures is said with έως ("−3…+5°"), a "K" after a
// number as kelvin ("300 K"), a comma parts a formula's count from a number ("CO₂ 125 g/km"), and
// a plus before a decimal is said ("+2,3"), and so is a point of the compass after a distance.
namespace {

// The text with a day and a month closed by a point after a word of dates ("έως 1.6.", "Πέμπτη
// 9.1.") written with the month's name ("έως 1 Ιουνίου"), no decimal: one or two ASCII digits of a
// day of 1 to 31, a point, one or two of a month of 1 to 12, a point and a blank, a mark or the
// text's end.
std::optional<std::u32string> pointed_day_months_after_words(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"έως",    U"μέχρι",     U"από",     U"ως",
                                                    U"στις",   U"Δευτέρα",   U"Τρίτη",   U"Τετάρτη",
                                                    U"Πέμπτη", U"Παρασκευή", U"Σάββατο", U"Κυριακή"};
    static constexpr std::u32string_view MONTHS[] = {U"Ιανουαρίου",  U"Φεβρουαρίου", U"Μαρτίου",   U"Απριλίου",
                                                     U"Μαΐου",       U"Ιουνίου",     U"Ιουλίου",   U"Αυγούστου",
                                                     U"Σεπτεμβρίου", U"Οκτωβρίου",   U"Νοεμβρίου", U"Δεκεμβρίου"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i < chars.size(); ++i) {
        if (!common::is_ascii_digit(chars[i]) || chars[i - 1] != ' ' || !common::any_word_before(chars, i, WORDS)) {
            continue;
        }
        const size_t day_end = common::digit_run_end(chars, i);
        const size_t month_end = common::digit_run_end(chars, day_end + 1);
        // The closing point may stand apart by now, as a sentence's ("9.1 .").
        const size_t point = common::starts_with(chars, month_end, U" .") ? month_end + 1 : month_end;
        const char32_t after = common::char_at(chars, point + 1);
        if (day_end - i > 2 || common::char_at(chars, day_end) != '.' || month_end == day_end + 1 ||
            month_end - day_end > 3 || common::char_at(chars, point) != '.' ||
            !(point + 1 == chars.size() || text::among(U" ,;:)", after))) {
            continue;
        }
        const int day = std::stoi(text::encode_utf8(chars.substr(i, day_end - i)));
        const int month = std::stoi(text::encode_utf8(chars.substr(day_end + 1, month_end - day_end - 1)));
        if (day < 1 || day > 31 || month < 1 || month > 12) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied))
            .append(text::decode_utf8(std::to_string(day)))
            .append(U" ")
            .append(MONTHS[month - 1]);
        // A point set apart closes no sentence but at the text's end or before a capital.
        const char32_t next = common::char_at(chars, point + 2);
        const bool sentence_end =
            point + 1 == chars.size() || (next >= U'Α' && next <= U'Ω') || (next >= 'A' && next <= 'Z');
        copied = point != month_end && sentence_end ? month_end : point + 1;
        i = point;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

std::optional<std::u32string> Greek::pre_classify(std::u32string_view original) const {
    return common::rewrite_in_turn(
        original, std::nullopt,
        {// UN 1203: a dangerous good's number digit by digit (ένα δύο μηδέν τρία).
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(
                 c, {U"UN"},
                 {U"μηδέν", U"ένα", U"δύο", U"τρία", U"τέσσερα", U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"},
                 U"τελεία", 4);
         },
         // "RA 05h 35m 17s": a star's right ascension.
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(
                 c, {U"1 ώρα", U"ώρες", U"1 λεπτό", U"λεπτά", U"1 δευτερόλεπτο", U"δευτερόλεπτα"},
                 common::CLOCK_MARKS_NO_ZERO_MINUTES);
         },
         // "T+00:02:30": a mission's time after its launch.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(
                 c, U"μείον", U"συν", {{U"ώρα", U"λεπτό", U"δευτερόλεπτο"}, {U"ώρες", U"λεπτά", U"δευτερόλεπτα"}});
         },
         // "Dec −05° 23′ 28″": a star's declination, its sign said.
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"μείον", U"συν"});
         },
         // "090°": a heading's degrees, no digits apart.
         common::degree_zeros_dropped,
         // "20 °P": a wort's degrees of Plato.
         [](std::u32string_view c) { return common::plato_degrees_as(c, U"βαθμοί Plato"); },
         // "UIAA VI+": a climbing grade by its number and sign.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"συν", U"μείον");
         },
         // "−4/+6 s": a watch's rate a day, from its slowest to its fastest.
         [](std::u32string_view c) {
             return common::signed_slash_pairs_as(c, {U"έως", U"μείον", U"συν"});
         },
         // χ²(2) = 8,34, t(58) = 2,1: a test statistic by its name, its degrees of freedom apart.
         [](std::u32string_view c) {
             return common::statistic_symbols_named(
                 c, {{U"χ²", U"χι τετράγωνο"}, {U"R²", U"R τετράγωνο"}, {U"t", U"t"}, {U"F", U"F"}}, U"ίσον",
                 common::StatisticFreedoms::apart, false);
         },
         // Υπολειπόμενος χρόνος 1:25 ώρ.: a span of an hour and minutes (μία ώρα και είκοσι πέντε λεπτά), no clock.
         [](std::u32string_view c) {
             return common::hour_spans_before_units_as(c, {U"ώρ", U"ώρες", U"ώρα", U"h"},
                                                       {U" ώρες", U" και ", U" λεπτά", U"μία ώρα", U"ένα λεπτό"},
                                                       U".,:/", false, false);
         },
         // Αναλογία εικόνας 2,39:1, SWR 1:1,5: a ratio after its word, a picture's format (δύο κόμμα τριάντα εννέα προς
         // ένα).
         [](std::u32string_view c) {
             return common::ratio_colons_beside_words_as(c, {U"Αναλογία", U"αναλογία", U"Λόγος", U"λόγος", U"SWR"}, 10,
                                                         U" προς ");
         },
         // HF 72/min: beats or breaths per minute (εβδομήντα δύο ανά λεπτό).
         [](std::u32string_view c) { return common::counts_per_minute_as(c, U"ανά λεπτό", U'0', false); },
         // Dolby Atmos 7.1.4: a sound system's channels (επτά κόμμα ένα κόμμα τέσσερα), no date.
         [](std::u32string_view c) {
             common::ChannelLayouts layouts;
             layouts.firsts = U"23579";
             layouts.seconds = U"0124";
             layouts.words_before = {U"Atmos", U"Dolby", U"ήχος", U"ήχο", U"ηχοσύστημα"};
             layouts.words_after = {U"κανάλια", U"καναλιών", U"surround", U"Surround"};
             layouts.digits = {U"μηδέν", U"ένα", U"δύο",  U"τρία", U"τέσσερα",
                               U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"};
             layouts.point = U"κόμμα";
             return common::channel_layouts_as(c, layouts);
         },
         // a : b = 2 : 3: a ratio's colon (δύο προς τρία), no clock.
         [](std::u32string_view c) { return common::spaced_colons_as(c, U" προς ", {}, U"ίσον"); },
         // ".308 Win.": a cartridge's calibre, no decimal.
         [](std::u32string_view c) {
             return common::calibres_named(c, common::CALIBRE_MAKERS, {U"διαμέτρημα", U"Διαμέτρημα"});
         },
         // 2 ευρώ 2002 A: a coin's mint mark by its letter's name (έι), no ampere.
         [](std::u32string_view c) {
             return common::mint_marks_named(c, {U"ευρώ", U"Ευρώ", U"Euro", U"DM", U"δραχμές", U"δραχμή"}, false, 1800,
                                             2099, U"ADEFGJ", [](std::string_view mark) -> std::optional<std::string> {
                                                 static constexpr std::string_view NAMES[] = {"έι", "ντι", "ι",
                                                                                              "εφ", "τζι", "τζέι"};
                                                 return std::string(NAMES[std::string_view("ADEFGJ").find(mark)]);
                                             });
         },
         // PAO 12M: months after opening (δώδεκα μήνες), no million.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO"}, [](unsigned count) { return std::u32string_view(count == 1 ? U"μήνας" : U"μήνες"); },
                 true, false);
         },
         // ∠ABC: an angle by its name (γωνία ABC).
         [](std::u32string_view c) { return common::angle_signs_as(c, U"γωνία", U"ίσον"); },
         // "♩ = 120": a metronome mark.
         [](std::u32string_view c) {
             return common::metronome_marks_as(c, {{U"♩", U"τέταρτο"}}, U"ίσον", {false, false});
         },
         // "BR 218 467-3": a locomotive's class, serial and check digit.
         [](std::u32string_view c) {
             return common::locomotive_numbers_as(c, {U"BR", U"μηχανή"}, {U" ", U"", U"", true},
                                                  common::locomotive_groups_apart(false));
         },
         // 94/100 βαθμούς: a mark out of its top (ενενήντα τέσσερα στα εκατό).
         [](std::u32string_view c) {
             return common::marks_out_of_before_words_as(c, {U"βαθμ", U"μονάδ"}, U"στα");
         },
         // f(x) = 2x − 1: a function's value, "f του x".
         [](std::u32string_view c) { return common::function_values_as(c, U"του"); },
         // 700×25C: a road tyre's rim and width, no unit in its letter.
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         [](std::u32string_view c) { return common::ip_ports_apart(c, U"άνω κάτω τελεία"); },
         [](std::u32string_view c) {
             return common::build_numbers_after_words_pointed(c, {U"Build", U"build"}, U"τελεία", 1);
         },
         [](std::u32string_view c) {
             // A quarter over its year ("Q3/2026" τρίτο τρίμηνο του 2026), in the genitive after an
             // article's ("του τρίτου τριμήνου").
             static constexpr std::u32string_view ORDINALS[] = {U"πρώτο", U"δεύτερο", U"τρίτο", U"τέταρτο"};
             return common::quarters_over_years_said(
                 c, [](std::u32string_view year, int quarter, std::u32string_view before) {
                     const std::u32string_view article = before.substr(before.size() < 4 ? 0 : before.size() - 4);
                     const bool genitive = article == U"του " || article == U"Του ";
                     std::u32string words(ORDINALS[quarter - 1]);
                     return genitive ? words.append(U"υ τριμήνου του ").append(year)
                                     : words.append(U" τρίμηνο του ").append(year);
                 });
         },
         [](std::u32string_view c) {
             return common::inverse_units_as(
                 c, {{U"mol", U"ανά μολ"}, {U"s", U"ανά δευτερόλεπτο"}, {U"K", U"ανά κέλβιν"}});
         },
         [](std::u32string_view c) { return common::molar_signs_as(c, U"mol/l"); },
         [](std::u32string_view c) {
             // A tracking or card number in groups of four, digit by digit ("1234 5678 9012").
             return common::digit_groups_said(
                 c, {U"μηδέν", U"ένα", U"δύο", U"τρία", U"τέσσερα", U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"});
         },
         [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"αριθμός πλαισίου", U"Αριθμός πλαισίου", U"αριθμός αποστολής", U"Αριθμός αποστολής", U"VIN"},
                 {U"μηδέν", U"ένα", U"δύο", U"τρία", U"τέσσερα", U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"}, 20,
                 true);
         },
         [](std::u32string_view c) {
             return common::booking_codes_after_words_spelled(
                 c, {U"κράτησης", U"Κράτησης", U"PNR"},
                 {U"μηδέν", U"ένα", U"δύο", U"τρία", U"τέσσερα", U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"}, U" ");
         },
         [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
         // "*100#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"αστερίσκος", U"δίεση",
                 {U"μηδέν", U"ένα", U"δύο", U"τρία", U"τέσσερα", U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"});
         },
         [](std::u32string_view c) {
             // A transponder's squawk code, digit by digit ("Squawk 7700").
             return common::batch_codes_after_words_said(
                 c, {U"Squawk", U"squawk"},
                 {U"μηδέν", U"ένα", U"δύο", U"τρία", U"τέσσερα", U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"}, 4);
         },
         [](std::u32string_view c) { return common::dose_times_as(c, U"φορές", U'0'); },
         [](std::u32string_view c) { return common::countdown_signs_as(c, U"μείον", U"συν"); },
         pointed_day_months_after_words, [](std::u32string_view c) { return common::plus_after_words_as(c, U"συν"); },
         [](std::u32string_view c) {
             return common::processor_models_said(
                 c, {U"μηδέν", U"ένα", U"δύο", U"τρία", U"τέσσερα", U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"});
         },
         [](std::u32string_view c) { return common::equated_kelvins_as(c, U" ίσον ", U"κέλβιν"); },
         [](std::u32string_view c) { return common::seconds_after_powers_of_ten_as(c, U"δευτερόλεπτα"); },
         [](std::u32string_view c) { return common::memory_size_pairs_as(c, U", "); },
         [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"έως", U""); },
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U", ", U", "); },
         common::slashes_between_measures_spaced,
         [](std::u32string_view c) { return common::bit_depths_as(c, U"μπιτ", U", "); },
         [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
         [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
         [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); },
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"ή"); },
         [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"ανά λίτρο"); },
         [](std::u32string_view c) {
             return common::powers_of_ten_per_units_as(c, {{U"/μL", U"ανά μικρόλιτρο"}, {U"/µL", U"ανά μικρόλιτρο"}});
         },
         [](std::u32string_view c) {
             return common::or_more_counts_as(c, {U"χρόνια", U"έτη", U"λεπτά"}, U"", U" και πλέον");
         },
         [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"κάθετος"); },
         [](std::u32string_view c) {
             return common::carbon_dioxide_equivalents_as(c, U"ισοδύναμου ", U"",
                                                          {{U"km", U" ανά χιλιόμετρο"}, {U"kWh", U" ανά κιλοβατώρα"}});
         },
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"δέλτα"); },
         [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"μείον"); },
         ratio_thousands_joined, [](std::u32string_view c) { return common::marked_heights_as(c, U" ft ", U"\""); },
         day_month_ranges, [](std::u32string_view c) { return common::labelled_number_rows_listed(c, U", "); },
         common::zero_led_dash_ranges_trimmed,
         [](std::u32string_view c) { return common::decimal_star_ratings_as(c, ',', U" αστέρια", false); },
         [](std::u32string_view c) {
             return common::named_hex_literal_words(
                 c, {U"μηδέν", U"ένα", U"δύο", U"τρία", U"τέσσερα", U"πέντε", U"έξι", U"επτά", U"οκτώ", U"εννέα"},
                 U"ιξ", {U"έι", U"μπι", U"σι", U"ντι", U"ι", U"εφ"});
         },
         [](std::u32string_view c) { return common::apertures(c, U',', U""); },
         [](std::u32string_view c) { return common::statistic_sign_blanks(c, U"ίσον"); }, alcohol_by_volume,
         common::dashed_number_row, showtimes, common::alternating_volts, common::year_for_open_dates,
         [](std::u32string_view c) { return common::signed_degree_ranges_as(c, U"έως"); },
         [](std::u32string_view c) {
             return common::kelvins_written(c, U"κέλβιν", U"κέλβιν", {U'0', true, true});
         },
         common::masked_digits_apart,
         [](std::u32string_view c) { return common::formula_number_apart(c, U",", false); },
         [](std::u32string_view c) { return common::plus_before_decimals_as(c, U',', U"συν"); },
         compass_points_after_distance});
}

void LapTimes::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (const std::optional<common::TimedRace> race = lap_time(chars, pos)) {
        out.push_back({std::string(), race->end, 1010000, 0});
    }
}

void LapTimes::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text.clear();
    common::field(candidate.text, "name", common::nbsp_for_blanks(race_words(*lap_time(chars, start))));
}

Greek::Greek()
    : math_signs_({cardinal_words, root_words, divided_words, "πι", "διάφορο από", U"ίσον"}, 1010000),
      race_times_(race_words, 1010000, true, nullptr, std::vector<std::u32string_view>{}, U',',
                  {U"χρόνο", U"έτρεξε σε", U"έτρεξαν σε", U"κολύμπησε σε", U"κολύμπησαν σε", U"τερμάτισε σε",
                   U"τερμάτισαν σε", U"διάρκεια", U"Διάρκεια", U"διάρκεια:", U"Διάρκεια:", U"km", U"χλμ", U"χλμ."}),
      hours_races_(hours_race_words, 1010000, U','),
      point_hours_races_(hours_race_words, 1010000, U'.'),
      formula_({"ίσον", "στο τετράγωνο", "στον κύβο"}, 1010000),
      ibans_({"μηδέν", "ένα", "δύο", "τρία", "τέσσερα", "πέντε", "έξι", "επτά", "οκτώ", "εννέα"}, cardinal_words, U"GR",
             25, 1010000),
      classifiers_{&union_,     &math_signs_, &race_times_, &hours_races_, &point_hours_races_,
                   &lap_times_, &formula_,    &ibans_} {}

std::optional<std::string> Greek::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    if (fields[0].key == "name") {
        std::optional<std::string> words = common::name_words(fields[0].value);
        if (!words || words->empty()) {
            return std::nullopt;
        }
        return words;
    }
    if (fields[0].key == "date" && fields[0].value.kind == tag::Value::Kind::Dict) {
        return date_words(fields[0].value.dict);
    }
    return std::nullopt;
}

const pipeline::Grammar & grammar() {
    static const Greek GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::el
