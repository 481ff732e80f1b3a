// Portuguese electronic addresses: the tags of the electronic classifier, words it refuses,
// the segmentation of user names and domains, and the assembly of the spoken address.

#include "pt-candidates.h"
#include "tag-fields.h"

#include "lang/pt/mod.h"
#include "lang/pt/taggers/electronic.h"
#include "lang/pt/verbalizers/electronic.h"

#include <gtest/gtest.h>

namespace pt = talvex_textnorm::lang::pt;
namespace tag = talvex_textnorm::tag;
using pt_candidates::Cand;
using pt_candidates::candidates;
using textnorm_test::dict;
using textnorm_test::str;

namespace {

// Unlike the date weights, this one is expected back unchanged in every candidate.
constexpr int64_t W = 1110000;

std::string el_tag(const std::string & fields) {
    return "electronic { " + fields + " preserve_order: true }";
}

}  // namespace

TEST(PortugueseElectronic, Tags) {
    const std::pair<const char *, std::string> cases[] = {
        {"exemplo.com.br", el_tag("domain: \"exemplo.com.br\"")},
        {"www.exemplo.com", el_tag("protocol: \"www.\" domain: \"exemplo.com\"")},
        {"https://www.x", el_tag("protocol: \"https://\" domain: \"www.x\"")},
        {"https://exemplo.com/a", el_tag("protocol: \"https://\" domain: \"exemplo.com/a\"")},
        {"ana@exemplo.com.br", el_tag("username: \"ana\" domain: \"exemplo.com.br\"")},
        {"@usuario", el_tag("username: \"usuario\"")},
        {"@a.b", el_tag("username: \"a.b\"")},
    };
    for (const auto & [text, want] : cases) {
        const size_t length = talvex_textnorm::text::decode_utf8(text).size();
        // The whole list is compared, so each address must give exactly one candidate that covers
        // the full text; a shorter extra reading would fail.
        EXPECT_EQ(candidates(pt::taggers::electronic::Electronic(), W, text), (std::vector<Cand>{{length, W, want}}))
            << text;
    }
    // A number with a point, "98.5", is no domain.
    for (const char * none :
         {"exemplo", "exemplo.", ".exemplo.com", "a..b", "ação.com", "@", "@a..b", "a@b", "3.5", "98.5", "a.1"}) {
        // No shorter reading may be offered either: "exemplo.com" inside ".exemplo.com" does not
        // count, as the search starts at the point.
        EXPECT_EQ(candidates(pt::taggers::electronic::Electronic(), W, none), std::vector<Cand>{}) << none;
    }
}

TEST(PortugueseElectronic, SegmentationAndSpelling) {
    namespace el = pt::verbalizers::electronic;
    // The vector holds addresses only, so the tables must outlive the calls to segment.
    const std::vector<const talvex_textnorm::text::Table *> domains = {&el::domain(), &el::server(), &el::spoken()};
    const auto segmented = [&](const char * text) {
        std::string out;
        el::segment(text, domains, out);
        return out;
    };
    EXPECT_EQ(segmented("exemplo.com.br"), "e x e m p l o ponto com ponto br");
    // Digits are read one by one, not as the number 123.
    EXPECT_EQ(segmented("site123.com"), "s i t e um dois três ponto com");
    EXPECT_EQ(segmented("Ab-c.org"), "A b traço c ponto org");
    EXPECT_EQ(segmented(""), "");
    // Seventy letters are each spelled with a space after them, then the ending is read as words,
    // so length does not cut or refuse a long name.
    EXPECT_EQ(segmented((std::string(70, 'a') + ".com").c_str()), [] {
        std::string s;
        for (int k = 0; k < 70; ++k) {
            s += "a ";
        }
        return s + "ponto com";
    }());
    std::string spelled;
    el::protocol("https://", spelled);
    EXPECT_EQ(spelled, "h t t p s dois pontos barra barra");
}

TEST(PortugueseElectronic, SpokenAddress) {
    // The cast is not checked at run time and relies on the grammar being a Pt object.
    const pt::Pt & g = static_cast<const pt::Pt &>(pt::grammar());
    const tag::Field preserve{"preserve_order", tag::Value::true_value()};
    const auto el = [&](tag::FieldList fields) { return g.verbalize({dict("electronic", std::move(fields))}); };
    // A username alone is kept as one word, while next to a domain it is spelled letter by letter,
    // as "a n a" below.
    EXPECT_EQ(el({str("username", "usuario"), preserve}), "arroba usuario");
    EXPECT_EQ(el({str("username", "ana"), str("domain", "exemplo.com"), preserve}),
              "a n a arroba e x e m p l o ponto com");
    EXPECT_EQ(el({str("protocol", "www."), str("domain", "a.com"), preserve}), "w w w ponto a ponto com");
    EXPECT_EQ(el({str("protocol", "w w"), str("domain", "a.com")}), std::nullopt);
    // A protocol needs a domain after it; a username does not.
    EXPECT_EQ(el({str("protocol", "www."), preserve}), std::nullopt);
    EXPECT_EQ(el({str("domain", "a.com"), str("x", "y")}), std::nullopt);
    EXPECT_EQ(el({str("x", "y")}), std::nullopt);
}
