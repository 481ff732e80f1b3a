// The Hungarian telephone and electronic verbalizers on parsed tag texts (the field shapes
// each accepts, the domain reading that spells the fewest characters), and the weights the
// union gives the readings of the taggers of codes, numbers in context and addresses.

#include "lang/hu/mod.h"

#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
    // The blank at the end of "telefon " survives beside the joining space, giving two spaces,
    // while the one before an extension does not double. Empty parts, a country code without a
    // number and an unknown field are refused.
    expect_spoken({
        {"telephone { number_part: \"nulla hat egy kétszázharmincnégy ötvenhat hetvennyolc\" }",
         "nulla hat egy kétszázharmincnégy ötvenhat hetvennyolc"},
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
    // Known names such as "index" and "gmail" are spoken as words, while others are spelled letter
    // by letter with their case kept. A user name needs no domain and then follows "kukac", but a
    // protocol alone is refused. The one-digit field_order is accepted without being spoken; "12"
    // is not.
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

// One expected candidate; the id is the tagger number times 1000 plus the tagger's own id.
struct Reading {
    const char * text;
    int32_t      id;
    size_t       end;  // in characters
    int64_t      weight;
};

// Whether the union proposes, at the start of the text, a candidate with this id, end and weight.
bool proposed(const Reading & r) {
    const std::u32string                          chars = talvex_textnorm::text::decode_utf8(r.text);
    std::vector<talvex_textnorm::lattice::Candidate> out;
    // Candidates are compared without being materialized, so these cases cover id, end and weight
    // but not the tag text.
    talvex_textnorm::lang::hu::grammar().classifiers().at(0)->candidates(chars, 0, out);
    // All three values must match in the same candidate; others at the same start are ignored.
    return std::any_of(out.begin(), out.end(), [&r](const talvex_textnorm::lattice::Candidate & c) {
        return c.id == r.id && c.end == r.end && c.weight == r.weight;
    });
}

TEST(HuPhoneAddress, ReadingWeights) {
    // One text may have several readings: "v1.2" is offered whole at 1070000 and as the prefix
    // "v1" at 1120000. The country code also matters, with 1050000 for "+36" and 1100000 for
    // "+999".
    const Reading present[] = {
        {"+36 1 234 5678", 11000, 14, 1050000}, {"+999 1 234 5678", 11000, 15, 1100000},
        {"06 1 234 5678", 11000, 13, 1100000},  {"x^2", 13000, 3, 1070000},
        {"v1.2", 13000, 4, 1070000},            {"v1.2", 13000, 2, 1120000},
        {"1.2.3", 13000, 5, 1120000},           {"AB123", 13000, 5, 1120000},
        {"XX. század", 2000, 10, 1060000},      {"pl.", 0, 3, 1010000},
        {"1990s", 1000, 5, 1050000},            {"a@b.hu", 12000, 6, 1110000},
    };
    for (const Reading & r : present) {
        EXPECT_TRUE(proposed(r)) << r.text << " " << r.end;
    }
    // A case here rules out one exact combination. "+999 1 234 5678" is still read as a telephone
    // number, but not at the weight that "+36" gets.
    const Reading absent[] = {
        {"+999 1 234 5678", 11000, 15, 1050000},
        {"1.2", 13000, 3, 1120000},
        {"1.1000.1", 13000, 8, 1120000},
    };
    for (const Reading & r : absent) {
        EXPECT_FALSE(proposed(r)) << r.text;
    }
    // The counterpart of "1.1000.1" above: same length, id and weight, but a middle part of 0001
    // is accepted where 1000 is not.
    EXPECT_TRUE(proposed({"1.0001.1", 13000, 8, 1120000}));
}

}  // namespace
