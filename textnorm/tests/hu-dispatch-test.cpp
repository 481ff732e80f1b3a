// Hungarian verbalization of parsed tag texts: the fast paths, the class verbalizers
// through the field permutation, and tokens no verbalizer speaks.

#include "lang/hu/mod.h"

#include "tag.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The spoken text of the tokens of `tags` (each `tokens { ... }`), or "<none>".
std::string spoken(const std::string & tags) {
    const auto tokens = talvex_textnorm::tag::parse(tags);
    if (!tokens) {
        return "<unparsed>";
    }
    const auto text = talvex_textnorm::lang::hu::grammar().verbalize_split(*tokens);
    return text ? *text : "<none>";
}

// Without `preserve_order`, hours "öt" with minutes "húsz" are not spoken at all, while hours
// alone come out bare ("tizennégy", without "óra"). The date case lists day, month, year and
// expects year, month, day, so it passes only if the fields are reordered. A `negative` of "yes"
// blocks the whole cardinal instead of being ignored.
TEST(HuDispatch, SpeaksTokensByClass) {
    // The no-break space literal is split after \xA0 because "b" is a hex digit: written together,
    // the escape would run on as \xA0b and no longer be one byte. That case also expects a plain
    // space in the output.
    const std::pair<const char *, const char *> cases[] = {
        {"tokens { name: \"a\xC2\xA0"
         "b\" }",
         "a b"},
        {"tokens { name: \"a\" } tokens { name: \"b\" } tokens { name: \"c\" }", "a b c"},
        {"tokens { time { hours: \"öt\" minutes: \"húsz\" preserve_order: true } }", "öt óra húsz perc"},
        {"tokens { time { hours: \"öt\" minutes: \"nulla\" preserve_order: true } }", "öt óra perc"},
        {"tokens { time { hours: \"tizennégy\" preserve_order: true } }", "tizennégy óra"},
        {"tokens { time { hours: \"tizennégy\" } }", "tizennégy"},
        {"tokens { time { hours: \"öt\" minutes: \"húsz\" } }", "<none>"},
        {"tokens { time { hours: \"kettő\" minutes: \"harminc\" suffix: \"délután\" preserve_order: true } }",
         "két óra harminc délután"},
        {"tokens { time { hours: \"nyolc\" minutes: \"öt\" seconds: \"harminc\" suffix: \"másodperc\" zone: \"c e t\" "
         "preserve_order: true } }",
         "<none>"},
        {"tokens { cardinal { negative: \"true\" integer: \"öt\" } }", "mínusz öt"},
        {"tokens { cardinal { negative: \"yes\" integer: \"öt\" } }", "<none>"},
        {"tokens { decimal { negative: \"true\" integer_part: \"három\" fractional_part: \"öt tized\" quantity: "
         "\"millió\" preserve_order: true } }",
         "mínusz három egész öt tized millió"},
        {"tokens { decimal { integer_part: \"öt\" quantity: \"milliárd\" preserve_order: true } }", "öt milliárd"},
        {"tokens { date { day: \"tizenkettedike\" month: \"május\" year: \"kettőezer-huszonhárom\" } }",
         "kettőezer-huszonhárom május tizenkettedike"},
        {"tokens { date { year: \"kettőezer\" } }", "<none>"},
        {"tokens { measure { units: \"XY\" cardinal { integer: \"öt\" } preserve_order: true } }", "XY öt"},
        {"tokens { measure { cardinal { integer: \"öt\" } units: \"kilométer\xC2\xA0per\xC2\xA0óra\" "
         "preserve_order: true } }",
         "öt kilométer per óra"},
        {"tokens { fraction { negative: \"true\" integer_part: \"egy\" numerator: \"egy\" denominator: \"fél\" "
         "preserve_order: true } }",
         "mínusz másfél"},
        {"tokens { ordinal { integer: \"harmadik\" } }", "harmadik"},
        {"tokens { serial { value: \"x\" } }", "<none>"},
    };
    // A failed EXPECT_EQ does not end the loop, so one run reports every wrong case, identified by
    // its streamed tag text.
    for (const auto & c : cases) {
        EXPECT_EQ(spoken(c.first), c.second) << c.first;
    }
}

}  // namespace
