// The Vietnamese grammar object: its tidying of the finished text and its joining of
// parsed tokens.

#include "lang/vi/mod.h"

#include <gtest/gtest.h>

#include "lang/vi/verbalize.h"
#include "text.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Only a single space goes at each spot: "x , y ." becomes "x, y.", but "a  ." keeps one of its
// two spaces and "(  a" keeps one after the bracket. This is no general trim either, because the
// end space of "a " and a lone space survive, and empty text comes back empty.
TEST(ViGrammar, SpacesBeforeStopsAndAfterOpeningBracketsGo) {
    const std::pair<const char *, const char *> cases[] = {
        {"x , y .", "x, y."}, {"( a )", "(a)"}, {"a  .", "a ."}, {"(  a", "( a"},
        {"a ", "a "},         {"( ", "("},      {" ", " "},       {"", ""},
    };
    const talvex_textnorm::pipeline::Grammar & vi = talvex_textnorm::lang::vi::grammar();
    for (const auto & [text, tidied] : cases) {
        EXPECT_EQ(vi.post_process(text), tidied) << text;
    }
}

// The verbalizer is fed field lists built by hand, so no tagger or parser takes part. The order of
// the fields is part of the grammar, and a list that doesn't fit gives nullopt instead of a
// partial reading.
TEST(ViGrammar, MoneyTokensJoinTheirParts) {
    using talvex_textnorm::tag::Field;
    using talvex_textnorm::tag::FieldList;
    using talvex_textnorm::tag::Value;
    // Wraps the parts in one field named "money", the shape of a single parsed token; the list is
    // taken by value so that it can be moved into the dictionary.
    auto money = [](FieldList inner) { return FieldList{Field{"money", Value::of_dict(std::move(inner))}}; };
    namespace verbalizers = talvex_textnorm::lang::vi::verbalizers;
    EXPECT_EQ(verbalizers::verbalize(money({{"integer_part", Value::string("một trăm")},
                                            {"currency_maj", Value::string("đồng")}})),
              "một trăm đồng");
    EXPECT_EQ(verbalizers::verbalize(money({{"integer_part", Value::string("hai")},
                                            {"currency_maj", Value::string("đô la Mỹ")},
                                            {"fractional_part", Value::string("năm mươi")},
                                            {"currency_min", Value::string("xu")}})),
              "hai đô la Mỹ năm mươi xu");
    // The value "true" of negative is not spoken as such but turns into a leading "âm". The
    // quantity stands between number and currency, and the per-unit phrase closes the reading.
    EXPECT_EQ(verbalizers::verbalize(money({{"negative", Value::string("true")},
                                            {"integer_part", Value::string("năm")},
                                            {"quantity", Value::string("triệu")},
                                            {"currency_maj", Value::string("đồng")},
                                            {"morphosyntactic_features", Value::string("một người")}})),
              "âm năm triệu đồng một người");
    EXPECT_EQ(verbalizers::verbalize(money({{"integer_part", Value::string("năm")},
                                            {"currency_maj", Value::string("đồng")},
                                            {"morphosyntactic_features", Value::string("một ki lô gam")}})),
              "năm đồng một ki lô gam");
    // The same two parts as in a readable amount, but with the currency first: fields are not
    // sorted into place, so nothing is spoken.
    EXPECT_EQ(verbalizers::verbalize(money({{"currency_maj", Value::string("đồng")},
                                            {"integer_part", Value::string("năm")}})),
              std::nullopt);
    // The closing phrase is not free text: "một người" and "một ki lô gam" pass above, while "một
    // xe" makes the whole token fail.
    EXPECT_EQ(verbalizers::verbalize(money({{"integer_part", Value::string("năm")},
                                            {"currency_maj", Value::string("đồng")},
                                            {"morphosyntactic_features", Value::string("một xe")}})),
              std::nullopt);
}

// Every candidate the union proposes materializes to a tag text, the same one each time.
TEST(ViGrammar, EveryCandidateMaterializesAlike) {
    using namespace talvex_textnorm;
    // Decoded to code points, so position and candidate.end below count characters and not UTF-8
    // bytes.
    const std::u32string chars = text::decode_utf8(
        "Năm 2024, -5 người có 1.000.000 đồng, ,5 và 3,25 tỷ; 2tr5 hay 25k, 1.000,5 - 0,5 xin-chào ab 3/4 -½ 1 1/2 1.000½ 2 3/40 thứ 1 thứ 12 ~5 ~ 2tr5 m^2 km^3 s^-1 x^10 x^1.000 ngày 5/3/2020 ngày 12 tháng 10 năm 1999 tháng 05/2021 1990's '90s năm 44 tcn năm thứ 3 SCN 2020-05-12 12/05/2001 300 BC 10:30 10:30:45 10:30 p.m. 10h30p 10 giờ 30 phút 15 giây 30p15s 30 phút 15 giây 10h gmt thế kỷ XXI chương iv năm MMIX Louis XIV PGS.TS. v.v. KTS. & © 0912 345 678 0912345678 +84912345678 +1 0123456789 (028) 3823 4567 www.a.vn https://www.b-c.com/x/y.z an@b.vn 1.2.3 v1.2.3 A-5-b 192.168.1.256 "
        "12 km -5 km 50% 1.000,5 kg ½ l 1/4 kg 1 1/2 m 60 km/h 5mb/s 30 °C 1990s 5-10 1 – 2 10:00-11:30 2010–2020 "
        "1.000 - 2.000 5 km - 10 km 5%-10% -5 °C - 10 °C 2,5-3,5 tỷ 10h-12h năm 200 TCN - năm 100 TCN "
        "ngày 15/6/2020-ngày 20/6/2020 5tr-2tr5 '90s-'00s "
        "100.000đ - 200.000đ $5-$10 50.000 đ/kg - 70.000 đ/kg "
        "100.000đ 5 triệu đồng $1,5tr 2tr5 USD 0,50$ 50.000 đ/kg US$ 1.000,50 ~5$ −2 € 1-");
    const lang::vi::Union union_;
    // Starts at every character, also in the middle of words and numbers, where a candidate may
    // begin as well.
    for (size_t position = 0; position < chars.size(); ++position) {
        std::vector<lattice::Candidate> candidates;
        union_.candidates(chars, position, candidates);
        for (const lattice::Candidate & candidate : candidates) {
            // Both copies come from the untouched candidate, since materialize writes its text
            // into the one it is given; running it twice on one object would prove nothing about a
            // repeated run.
            lattice::Candidate first = candidate;
            lattice::Candidate second = candidate;
            // Gets the same characters and position as the candidates call, because the candidate
            // records its end but not its start.
            union_.materialize(chars, position, first);
            union_.materialize(chars, position, second);
            EXPECT_FALSE(first.text.empty()) << position << " " << candidate.end << " " << candidate.id;
            EXPECT_EQ(first.text, second.text) << position << " " << candidate.end;
        }
    }
}

}  // namespace
