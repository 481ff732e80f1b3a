// The Hungarian telephone and electronic verbalizers on parsed tag texts: the field
// shapes each accepts, and the domain reading that spells the fewest characters.

#include "lang/hu/mod.h"

#include "tag.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The spoken text of one token `tag` (without its `tokens { }`), or "<none>".
std::string spoken(const std::string & tag) {
    const std::string text = "tokens { " + tag + " }";  // the parsed values point into it
    const auto        tokens = talvex_textnorm::tag::parse(text);
    if (!tokens) {
        return "<unparsed>";
    }
    const auto words = talvex_textnorm::lang::hu::grammar().verbalize_split(*tokens);
    return words ? *words : "<none>";
}

void expect_spoken(std::initializer_list<std::pair<const char *, const char *>> cases) {
    for (const auto & c : cases) {
        EXPECT_EQ(spoken(c.first), c.second) << c.first;
    }
}

TEST(HuPhoneAddress, TelephoneFieldShapes) {
    expect_spoken({
        {"telephone { number_part: \"nulla hat egy kétszázharmincnégy ötezer-hatszázhetvennyolc\" }",
         "nulla hat egy kétszázharmincnégy ötezer-hatszázhetvennyolc"},
        {"telephone { country_code: \"plusz harminchat\" number_part: \"egy kétszázharmincnégy\" }",
         "plusz harminchat egy kétszázharmincnégy"},
        {"telephone { country_code: \"telefon \" number_part: \"száztizenkettő\" }", "telefon  száztizenkettő"},
        {"telephone { number_part: \"egy kettő \" extension: \"tizenkettő\" }", "egy kettő tizenkettő"},
        {"telephone { number_part: \"egy\" extension: \"\" }", "<none>"},
        {"telephone { number_part: \"\" }", "<none>"},
        {"telephone { country_code: \"plusz harminchat\" }", "<none>"},
        {"telephone { number_part: \"egy\" zone: \"x\" }", "<none>"},
    });
}

TEST(HuPhoneAddress, ElectronicFieldShapes) {
    expect_spoken({
        {"electronic { domain: \".hu\" preserve_order: true }", "pont hu"},
        {"electronic { domain: \"a.hu\" }", "a pont hu"},
        {"electronic { domain: \"index.hu\" }", "index pont hu"},
        {"electronic { domain: \"ab12.HU\" }", "a b egy kettő pont H U"},
        {"electronic { username: \"a.b_c\" domain: \"x.hu\" preserve_order: true }",
         "a pont b aláhúzásjel c kukac x pont hu"},
        {"electronic { username: \"nev\" preserve_order: true }", "kukac n e v"},
        {"electronic { username: \"n v\" }", "<none>"},
        {"electronic { protocol: \"https://\" domain: \"gmail.com\" }",
         "h t t p s kettőspont perjel perjel gmail pont com"},
        {"electronic { protocol: \"www.\" }", "<none>"},
        {"electronic { domain: \"a.hu\" field_order: \"1\" }", "a pont hu"},
        {"electronic { domain: \"a.hu\" field_order: \"12\" }", "<none>"},
        {"electronic { domain: \"\" }", "<none>"},
    });
}

}  // namespace
