// The Chinese verbalizers over token fields: the fast paths, the step lists of the number
// and money classes, the frame's demand that a step reads the whole token, and the
// joining of a run of tokens.

#include "lang/zh/mod.h"
#include "tag-fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using talvex_textnorm::tag::FieldList;
using textnorm_test::dict;
using textnorm_test::str;

std::string speak(const FieldList & fields) {
    const std::optional<std::string> words = talvex_textnorm::lang::zh::grammar().verbalize(fields);
    return words ? *words : "<none>";
}

// The fields are the content of one token, without the "tokens" wrapper that verbalize_split
// takes. Their order and repeats are part of the input: a fraction with its denominator first is
// spoken, the same two fields swapped are refused.
struct Case {
    FieldList fields;
    std::string spoken;
};

void check(const std::vector<Case> & cases) {
    for (size_t i = 0; i < cases.size(); ++i) {
        // A mismatch doesn't stop the loop, so one run reports each failing case. The index counts
        // from 0 within the list, so inserting a case renumbers those after it.
        EXPECT_EQ(speak(cases[i].fields), cases[i].spoken) << "case " << i;
    }
}

TEST(ChineseVerbalizers, SpeaksNamesAsWritten) {
    check({
        {{str("name", "你好")}, "你好"},
        {{str("name", "a\u00A0b")}, "a\u00A0b"},  // no repair on the fast path
        {{str("erhua", "儿")}, ""},
        {{str("erhua", "兒")}, "<none>"},
        {{str("name", "a\"b")}, "<none>"},  // cut at the quote, text left unread
    });
}

// The sign of a cardinal must be "-", which is spoken as 负; the spoken form 负 itself is refused
// here. One unknown field such as foo refuses the whole token. An ordinal range needs both ends: a
// leading 从 is kept and "-" becomes 到, but 从 with a single ordinal gives nothing.
TEST(ChineseVerbalizers, SpeaksCardinalsAndOrdinals) {
    check({
        {{dict("cardinal", {str("integer", "五")})}, "五"},
        {{dict("cardinal", {str("negative", "-"), str("integer", "五")})}, "负五"},
        {{dict("cardinal", {str("integer", "五"), str("quantity", "万")})}, "五万"},
        {{dict("cardinal", {str("negative", "负"), str("integer", "五")})}, "<none>"},
        {{dict("cardinal", {str("integer", "五"), str("foo", "x")})}, "<none>"},
        {{dict("ordinal", {str("integer", "第五")})}, "第五"},
        {{dict("ordinal", {str("range", "从"), str("integer", "第一"), str("range", "-"), str("integer", "第五")})},
         "从第一到第五"},
        {{dict("ordinal", {str("integer", "第一"), str("range", "~"), str("integer", "第五")})}, "第一到第五"},
        {{dict("ordinal", {str("integer", "第一"), str("range", "——"), str("integer", "第五")})}, "第一到第五"},
        {{dict("ordinal", {str("integer", "第一"), str("range", "到"), str("integer", "第五")})}, "第一到第五"},
        {{dict("ordinal", {str("integer", "第一"), str("range", "至"), str("integer", "第五")})}, "<none>"},
        {{dict("ordinal", {str("range", "从"), str("integer", "第一")})}, "<none>"},
    });
}

// Signs work the other way round from cardinals: 负 is accepted and passed through as often as it
// occurs, and "-" is refused. In a fraction, an integer_part before the denominator is a whole
// number and gains 又, while one after it stands as the numerator, so 百 then 五十 gives 百分之五十.
TEST(ChineseVerbalizers, SpeaksDecimalsAndFractions) {
    check({
        {{dict("decimal", {str("integer_part", "三"), str("fractional_part", "一四")})}, "三点一四"},
        {{dict("decimal", {str("negative", "负"), str("integer_part", "三"), str("fractional_part", "一四"),
                           str("quantity", "万")})},
         "负三点一四万"},
        {{dict("decimal", {str("negative", "负"), str("negative", "负"), str("integer_part", "三"),
                           str("fractional_part", "一四")})},
         "负负三点一四"},
        {{dict("decimal", {str("integer_part", "三")})}, "<none>"},
        {{dict("decimal", {str("negative", "-"), str("integer_part", "三"), str("fractional_part", "一四")})},
         "<none>"},
        {{dict("fraction", {str("denominator", "四"), str("numerator", "三")})}, "四分之三"},
        {{dict("fraction", {str("integer_part", "一"), str("denominator", "四"), str("numerator", "三")})},
         "一又四分之三"},
        {{dict("fraction", {str("negative", "负"), str("denominator", "百"), str("integer_part", "五十")})},
         "负百分之五十"},
        {{dict("fraction", {str("positive", "正"), str("denominator", "四"), str("numerator", "三")})}, "正四分之三"},
        {{dict("fraction", {str("numerator", "三"), str("denominator", "四")})}, "<none>"},
        {{dict("fraction", {str("numerator", "五")})}, "分之五"},  // what «分之5» is tagged as
        {{dict("fraction", {str("integer_part", "五")})}, "<none>"},
    });
}

// Money may carry two amounts, each with its own unit: 三, 块, 五, 毛 gives 三块五毛, but a second amount
// without a unit is refused. A measure speaks its nested number first, so units placed ahead of it
// fail. Units may be absent after a cardinal but not after a decimal. Unlike in a name, a no-break
// space in a currency or unit comes out as a plain space.
TEST(ChineseVerbalizers, SpeaksMoneyAndMeasures) {
    check({
        {{dict("money", {str("integer_part", "一百"), str("currency", "元")})}, "一百元"},
        {{dict("money", {str("integer_part", "三"), str("currency_maj", "块"), str("integer_part", "五"),
                         str("currency_min", "毛")})},
         "三块五毛"},
        {{dict("money", {str("integer_part", "三"), str("quantity", "万"), str("currency", "元")})}, "三万元"},
        {{dict("money", {str("integer_part", "三"), str("fractional_part", "五"), str("currency", "元")})}, "三点五元"},
        {{dict("money", {str("negative", "负"), str("integer_part", "三"), str("fractional_part", "五"),
                         str("currency", "元")})},
         "负三点五元"},
        {{dict("money", {str("integer_part", "三"), str("currency", "元"), str("integer_part", "五")})}, "<none>"},
        {{dict("money", {str("integer_part", "三"), str("currency", "美\u00A0元")})}, "三美 元"},
        {{dict("measure", {dict("cardinal", {str("integer", "五")}), str("units", "千克")})}, "五千克"},
        {{dict("measure", {dict("cardinal", {str("negative", "-"), str("integer", "五")}), str("units", "千克")})},
         "负五千克"},
        {{dict("measure", {dict("cardinal", {str("integer", "五")})})}, "五"},
        {{dict("measure",
               {dict("decimal", {str("integer_part", "三"), str("fractional_part", "五")}), str("units", "米")})},
         "三点五米"},
        {{dict("measure", {dict("fraction", {str("denominator", "四"), str("numerator", "三")}), str("units", "杯")})},
         "四分之三杯"},
        {{dict("measure", {dict("decimal", {str("integer_part", "三"), str("fractional_part", "五")})})}, "<none>"},
        {{dict("measure", {str("units", "米"), dict("cardinal", {str("integer", "五")})})}, "<none>"},
        {{dict("measure", {dict("cardinal", {str("integer", "五")}), str("units", "平方\u00A0米")})}, "五平方 米"},
    });
}

TEST(ChineseVerbalizers, JoinsARunOfTokensWithNothingBetween) {
    const auto & g = talvex_textnorm::lang::zh::grammar();
    // An empty run is a success with empty text, not a refusal.
    EXPECT_EQ(g.verbalize_split({}), std::optional<std::string>(""));
    const std::vector<FieldList> run = {
        {dict("tokens", {dict("cardinal", {str("integer", "五")})})},
        {dict("tokens", {str("name", "个")})},
    };
    EXPECT_EQ(g.verbalize_split(run), std::optional<std::string>("五个"));
    // The fields of a token are tried in other orders until one is spoken.
    const std::vector<FieldList> reordered = {
        {dict("tokens", {dict("fraction", {str("numerator", "三"), str("denominator", "四")})})},
    };
    // Plain verbalize refuses these same fields in this order, so the reordering belongs to
    // verbalize_split.
    EXPECT_EQ(g.verbalize_split(reordered), std::optional<std::string>("四分之三"));
    // A bare name without the "tokens" wrapper makes the whole call return nullopt.
    EXPECT_EQ(g.verbalize_split({{str("name", "x")}}), std::nullopt);
}

}  // namespace
