// Field permutation and the default split verbalization built on it.

#include "permute.h"
#include "pipeline.h"
#include "tag-fields.h"

#include <gtest/gtest.h>

namespace tag = talvex_textnorm::tag;
namespace permute = talvex_textnorm::permute;
namespace pipeline = talvex_textnorm::pipeline;
namespace lattice = talvex_textnorm::lattice;
using tag::Field;
using tag::FieldList;
using tag::Value;
using textnorm_test::dict;
using textnorm_test::str;

namespace {

// An ordering as the keys it places, nested dicts in parentheses: "a (x y) b".
std::string keys(const FieldList & fields) {
    // Recursion puts a nested dict's own order into the string, so two orderings that differ only
    // inside a dict compare as different. Scalar values are left out, which is why the tests give
    // the fields of one list different keys.
    std::string out;
    for (const Field & f : fields) {
        if (!out.empty()) {
            out += ' ';
        }
        out += f.key;
        if (f.value.kind == Value::Kind::Dict) {
            out += " (" + keys(f.value.dict) + ")";
        }
    }
    return out;
}

// Every ordering the search offers, in order, to a callback that accepts none.
std::vector<std::string> all_orderings(const FieldList & fields) {
    std::vector<std::string> seen;
    // Refusing each ordering makes the search run to its end, and an exhausted search has to
    // report that nothing was accepted.
    EXPECT_FALSE(permute::first_accepted(fields, [&](const FieldList & o) {
        seen.push_back(keys(o));
        return false;
    }));
    return seen;
}

}  // namespace

TEST(Permute, OffersOrderingsWrittenFirstThenLexicographic) {
    using Seq = std::vector<std::string>;
    // An empty list still has one ordering, the empty one, so the callback runs once and records
    // "".
    EXPECT_EQ(all_orderings({}), Seq{""});
    EXPECT_EQ(all_orderings({str("a", "1")}), Seq{"a"});
    EXPECT_EQ(all_orderings({str("a", "1"), str("b", "2"), str("c", "3")}),
              (Seq{"a b c", "a c b", "b a c", "b c a", "c a b", "c b a"}));
    // Two places for the dict times two orders inside it give four. The inner order changes before
    // the outer one does.
    EXPECT_EQ(all_orderings({str("a", "1"), dict("d", {str("x", "1"), str("y", "2")})}),
              (Seq{"a d (x y)", "a d (y x)", "d (x y) a", "d (y x) a"}));
    // The marker stays in the list as an ordinary field, yet one ordering comes out where four
    // free fields would give 24.
    EXPECT_EQ(all_orderings({{"preserve_order", Value::true_value()}, str("a", "1"), str("b", "2"), str("c", "3")}),
              (Seq{"preserve_order a b c"}));
    // preserve_order fixes only its own list: the dict inside is still reordered.
    EXPECT_EQ(all_orderings({{"preserve_order", Value::true_value()}, dict("d", {str("x", "1"), str("y", "2")})}),
              (Seq{"preserve_order d (x y)", "preserve_order d (y x)"}));
    // The dict placed first varies slowest.
    EXPECT_EQ(all_orderings({dict("p", {str("a", "1"), str("b", "2")}), dict("q", {str("c", "1"), str("d", "2")})}),
              (Seq{"p (a b) q (c d)", "p (a b) q (d c)", "p (b a) q (c d)", "p (b a) q (d c)",
                   "q (c d) p (a b)", "q (c d) p (b a)", "q (d c) p (a b)", "q (d c) p (b a)"}));
}

TEST(Permute, StopsAtTheFirstResult) {
    std::vector<std::string> seen;
    const FieldList fields = {str("a", "1"), str("b", "2"), str("c", "3")};
    const auto r = permute::first_ordering(fields, [&](const FieldList & o) -> std::optional<std::string> {
        seen.push_back(keys(o));
        if (keys(o) == "b c a") {
            // Joining the values in the offered order gives "2" + "3" + "1", so the result shows
            // that the callback saw reordered fields and that its return value is passed on.
            return std::string(o[0].value.text) + std::string(o[1].value.text) + std::string(o[2].value.text);
        }
        return std::nullopt;
    });
    EXPECT_EQ(r, std::optional<std::string>("231"));
    // Four of the six orderings are seen. "c a b" and "c b a" come after the accepted one and must
    // not be offered.
    EXPECT_EQ(seen, (std::vector<std::string>{"a b c", "a c b", "b a c", "b c a"}));

    seen.clear();
    EXPECT_EQ(permute::first_ordering(fields, [&](const FieldList & o) -> std::optional<std::string> {
        seen.push_back(keys(o));
        return "written";
    }), std::optional<std::string>("written"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a b c"}));
}

TEST(Permute, SplitOrderingsVaryTheLastTokenFastest) {
    const std::vector<FieldList> tokens = {{str("a", "1"), str("b", "2")}, {str("c", "1"), str("d", "2")}};
    std::vector<std::string> seen;
    EXPECT_FALSE(permute::split_orderings(tokens, [&](const std::vector<FieldList> & chosen) {
        seen.push_back(keys(chosen[0]) + " | " + keys(chosen[1]));
        // The lambda's return type is deduced from this one statement, so a typed empty optional
        // is needed; a bare std::nullopt would deduce std::nullopt_t.
        return std::optional<std::string>();
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"a b | c d", "a b | d c", "b a | c d", "b a | d c"}));
    const auto r = permute::split_orderings(tokens, [&](const std::vector<FieldList> & chosen) {
        return keys(chosen[0]) == "b a" ? std::optional<std::string>(keys(chosen[1])) : std::nullopt;
    });
    // The first token refuses "a b" with both orders of the second. Once it turns to "b a", the
    // second token starts again from its written order, "c d".
    EXPECT_EQ(r, std::optional<std::string>("c d"));
}

TEST(Permute, HasNoneAndEstimate) {
    EXPECT_TRUE(permute::has_none({"x", Value::none()}));
    // The none value sits two dicts down, so the check has to descend through each level.
    EXPECT_TRUE(permute::has_none(dict("a", {str("s", "1"), dict("b", {{"c", Value::none()}})})));
    EXPECT_FALSE(permute::has_none(str("s", "1")));
    EXPECT_FALSE(permute::has_none({"preserve_order", Value::true_value()}));
    // A dict without fields is not itself a none value.
    EXPECT_FALSE(permute::has_none(dict("a", {str("s", "1"), dict("b", {})})));

    EXPECT_EQ(permute::estimate({}), 1u);
    // 3! orders of the outer list times 2! inside the dict give 12.
    EXPECT_EQ(permute::estimate({str("a", "1"), str("b", "2"), dict("d", {str("x", "1"), str("y", "2")})}), 12u);
    FieldList wide;
    for (int i = 0; i < 7; ++i) {
        wide.push_back(str("k", "v"));
    }
    // 7! = 5040 although the seven fields are identical: equal fields are counted as distinct.
    EXPECT_EQ(permute::estimate(wide), 5040u);
    // 35! exceeds 2^128 and saturates; so does a product of large dicts.
    FieldList huge(35, str("k", "v"));
    const unsigned __int128 max = ~static_cast<unsigned __int128>(0);
    EXPECT_TRUE(permute::estimate(huge) == max);
    FieldList big(20, str("k", "v"));  // 20! ~ 2.4e18
    // Each 20! fits easily, but 3! * (20!)^3 is about 8.6e55, past the 128-bit maximum of about
    // 3.4e38, so the product itself must saturate.
    EXPECT_TRUE(permute::estimate({dict("a", big), dict("b", big), dict("c", big)}) == max);
    unsigned __int128 f20 = 1;
    for (int k = 2; k <= 20; ++k) {
        f20 *= static_cast<unsigned>(k);
    }
    // 2 * (20!)^2 is about 1.2e37, which still fits, so the exact value is expected here and not
    // the cap.
    EXPECT_TRUE(permute::estimate({dict("a", big), dict("b", big)}) == 2 * f20 * f20);
}

namespace {

// Reads a `digit` dict with `value` before `unit` only; a `name` field as it is.
class StrictGrammar : public pipeline::Grammar {
public:
    std::string_view code() const override { return "xx"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return nullptr; }
    std::optional<std::string> verbalize(const FieldList & fields) const override {
        if (fields.size() != 1) {
            return std::nullopt;
        }
        const Field & f = fields[0];
        if (f.key == "name" && f.value.kind == Value::Kind::String) {
            // "-" gives an empty string, which is a successful reading, unlike the nullopt of a
            // refusal.
            return std::string(f.value.text == "-" ? "" : f.value.text);
        }
        // The size is tested before the two elements are indexed. `unit` before `value` is
        // refused, so such a token can be read only after reordering.
        if (f.key == "digit" && f.value.kind == Value::Kind::Dict && f.value.dict.size() == 2 &&
            f.value.dict[0].key == "value" && f.value.dict[1].key == "unit") {
            return std::string(f.value.dict[0].value.text) + " " + std::string(f.value.dict[1].value.text);
        }
        return std::nullopt;
    }

private:
    pipeline::Classifiers classifiers_;
};

FieldList token(FieldList fields) {
    return {dict("tokens", std::move(fields))};
}

}  // namespace

TEST(DefaultSplitVerbalization, VerbalizesEachTokensDict) {
    const StrictGrammar g;
    EXPECT_EQ(g.verbalize_split({}), std::optional<std::string>(""));
    EXPECT_EQ(g.verbalize_split({{str("name", "a")}}), std::nullopt);  // not inside `tokens`
    // Written with `unit` first, which the grammar refuses; the swapped ordering gives "5 km".
    EXPECT_EQ(g.verbalize_split({token({dict("digit", {str("unit", "km"), str("value", "5")})})}),
              std::optional<std::string>("5 km"));
    // One unreadable token fails the whole call, with no partial "a c".
    EXPECT_EQ(g.verbalize_split({token({str("name", "a")}), token({str("other", "b")}), token({str("name", "c")})}),
              std::nullopt);
    // The empty middle reading still gets a separator on both sides, hence two spaces.
    EXPECT_EQ(g.verbalize_split({token({str("name", "a")}), token({str("name", "-")}), token({str("name", "c")})}),
              std::optional<std::string>("a  c"));
    EXPECT_EQ(g.verbalize_split({FieldList{str("name", "a"), str("name", "b")}}), std::nullopt);
    // StrictGrammar overrides none of the three methods called from here on, so these are the base
    // class defaults.
    EXPECT_EQ(g.token_join(), " ");
    EXPECT_EQ(g.post_process("same"), "same");
    EXPECT_FALSE(g.pre_classify(U"abc"));
}
