// The Slovak reading lists the enumerator emits and the renderer picks by position: word
// forms, dates, clock times and measures, each with its cost, the same in both phases.

#include "lang/sk/mod.h"
#include "lang/sk/readings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace sk = talvex_textnorm::lang::sk;

using List = std::vector<std::pair<double, std::string>>;
using ListOf = std::vector<sk::Costed> (*)(std::string_view);

// Runs a list function twice over each text, building and then enumerating. The two lists must
// match entry for entry, because one phase emits the costs and the other finds its words by
// position.
void check(ListOf list_of, const std::vector<std::pair<std::string, List>> & rows) {
    for (const auto & [text, expected] : rows) {
        List built;
        for (const sk::Costed & r : list_of(text)) {
            built.emplace_back(r.cost, r.text);
        }
        EXPECT_EQ(built, expected) << text;
        std::vector<sk::Costed> enumerated;
        {
            // Building is off inside this block and back on for the next row.
            sk::Restore off;
            enumerated = list_of(text);
        }
        // The loop below indexes both lists. A failed ASSERT returns from this helper, so the rows
        // after it are not run.
        ASSERT_EQ(enumerated.size(), expected.size()) << text;
        for (size_t i = 0; i < enumerated.size(); ++i) {
            EXPECT_EQ(enumerated[i].cost, expected[i].first) << text;
            // Fixed words such as "doktor" are held back too while enumerating.
            EXPECT_EQ(enumerated[i].text, "") << text;
        }
    }
}

TEST(SkReadingLists, WordForms) {
    // Spelling is exact: "MUDr." is read and "Mudr." is not. "m²" has two readings at one cost,
    // and their order is part of the check. A letter and a number may be glued or hyphenated, as
    // in "A4" and "A-5", but "5-A", "A4-" and "A-1-B-2" give an empty list.
    check(sk::word_readings, {
                                 {"MUDr.", {{1.01, "doktor"}}},
                                 {"t. j.", {{1.01, "to jest"}}},
                                 {"atď.", {{1.01, "a tak ďalej"}}},
                                 {"Mudr.", {}},
                                 {"§ 5", {{1.01, "paragraf päť"}}},
                                 {"§5", {{1.01, "paragraf päť"}}},
                                 {"§ x", {}},
                                 {"A4", {{1.01, "A štyri"}}},
                                 {"A4b", {{1.01, "A štyri b"}}},
                                 {"A4-", {}},
                                 {"5G", {{1.01, "päť G"}}},
                                 {"G", {}},
                                 {"A-5", {{1.01, "A päť"}}},
                                 {"COVID-19-Delta", {{1.01, "COVID devätnásť Delta"}}},
                                 {"A-1-B-2", {}},
                                 {"5-A", {}},
                                 {"m²", {{1.01, "meter štvorcový"}, {1.01, "m na druhú"}}},
                                 {"3^2", {{1.01, "tri na druhú"}}},
                                 {"3^6", {{1.01, "tri na šesť"}}},
                                 {"^2", {}},
                             });
}

TEST(SkReadingLists, Dates) {
    // An empty list is as much a result as a reading: day 0 or 32, month 13 or a capital "Mája" is
    // no date. After "v" a bare number is a year only within limits, so 1990 passes and 5, 300 and
    // 3000 do not. A decade must end in zero: "1980-te" is read, "1985-te" is not. The costs
    // differ by shape, 1.08 for a named month with its year and 1.1 without.
    check(sk::date_readings,
          {
              {"1. máj", {{1.1, "prvého máj"}}},
              {"1. mája 2024", {{1.08, "prvého mája dvetisíc dvadsaťštyri"}}},
              {"1. mája 2024 roku", {{1.08, "prvého mája dvetisíc dvadsaťštyri"}}},
              {"0. mája", {}},
              {"32. mája", {}},
              {"123 mája", {}},
              {"1. Mája", {}},
              {"5.3.2024", {{1.09, "piateho marca dvetisíc dvadsaťštyri"}}},
              {"5/3/2024", {{1.09, "piateho marca dvetisíc dvadsaťštyri"}}},
              {"5.13.2024", {}},
              {"5.3.202", {}},
              {"5.3.202r.", {{1.09, "piateho marca dvesto dva"}}},
              {"5.3.202 r.", {}},
              {"v roku 1990", {{1.11, "v roku tisíc deväťsto deväťdesiat"}}},
              {"v 1990", {{1.11, "v roku tisíc deväťsto deväťdesiat"}}},
              {"v 1990 r.", {{1.11, "v roku tisíc deväťsto deväťdesiat"}}},
              {"v 5", {}},
              {"v 300", {}},
              {"v 3000", {}},
              {"1939–1945", {{1.11, "tisíc deväťsto tridsaťdeväť až tisíc deväťsto štyridsaťpäť"}}},
              {"939–1945", {}},
              {"500 BC", {{1.07, "päťsto pred naším letopočtom"}}},
              {"500 n. l.", {{1.07, "päťsto nášho letopočtu"}}},
              {"80-te", {{1.07, "osemdesiate roky"}}},
              {"80s", {{1.07, "osemdesiate roky"}}},
              {"1980-te", {{1.07, "desaťročie od roku tisíc deväťsto osemdesiat"}}},
              {"1985-te", {}},
          });
}

TEST(SkReadingLists, TimesAndMeasures) {
    // A colon marks a time by itself, while a point needs an hour mark: "8.15 hod." is read,
    // "8.15" is not. Hour 24 is read with zero minutes and refused with thirty. The long dash in
    // one range is refused where a hyphen is read.
    check(sk::time_readings, {
                                 {"8:00-16:00", {{1.1, "od ôsmej do šestnástej"}}},
                                 {"8:00 - 16:00", {{1.1, "od ôsmej do šestnástej"}}},
                                 {"8:00—16:00", {}},
                                 {"8:15", {{1.13, "osem hodín pätnásť minút"}}},
                                 {"8.15 hod.", {{1.13, "osem hodín pätnásť minút"}}},
                                 {"8:15 h", {{1.13, "osem hodín pätnásť minút"}}},
                                 {"8.15", {}},
                                 {"8.5 h", {}},
                                 {"24.00 hod.", {{1.13, "dvadsaťštyri hodín"}}},
                                 {"24.30 hod.", {}},
                             });
    // The word "okolo" changes the case, "okolo jedného metra", with a capital first letter too,
    // but "~" does not, "približne päť kilogramov". In a range the unit is said once, after the
    // second number.
    check(sk::measure_readings, {
                                    {"%", {{1.07, "percento"}}},
                                    {"okolo 1 m", {{1.07, "okolo jedného metra"}}},
                                    {"Okolo 1 m", {{1.07, "okolo jedného metra"}}},
                                    {"~5 kg", {{1.07, "približne päť kilogramov"}}},
                                    {"-5 °C", {{1.07, "mínus päť stupňov Celzia"}}},
                                    {"5-10 kg", {{1.07, "päť až desať kilogramov"}}},
                                    {"1,5 - 2 m", {{1.07, "jedna celá päť desatín až dva metre"}}},
                                    {"5 psov", {}},
                                });
}

}  // namespace
