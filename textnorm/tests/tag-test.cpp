// Tag text: the parser's results and failures, the serializer's exact output, round trips.

#include "tag.h"
#include "tag-fields.h"

#include <gtest/gtest.h>

#include <random>

namespace tag = talvex_textnorm::tag;
using tag::Field;
using tag::FieldList;
using tag::Value;
using textnorm_test::dict;
using textnorm_test::str;

namespace {

// The parser gives this kind for two quotes with nothing between them; serialize refuses it.
Field none(std::string_view key) {
    return {key, Value::none()};
}
Field yes(std::string_view key) {
    return {key, Value::true_value()};
}

// A readable form of tokens for failure messages.
std::string show(const FieldList & fields) {
    std::string out;
    for (const Field & f : fields) {
        out += std::string(f.key);
        switch (f.value.kind) {
            case Value::Kind::String: out += "=s(" + std::string(f.value.text) + ") "; break;
            case Value::Kind::None: out += "=none "; break;
            case Value::Kind::True: out += "=true "; break;
            case Value::Kind::Dict: out += "={" + show(f.value.dict) + "} "; break;
        }
    }
    return out;
}

// The word "error" keeps a refused text apart from an accepted one without tokens, which gives an
// empty string.
std::string show(const std::optional<std::vector<FieldList>> & tokens) {
    if (!tokens) {
        return "error";
    }
    std::string out;
    for (const FieldList & t : *tokens) {
        out += "[" + show(t) + "]";
    }
    return out;
}

}  // namespace

TEST(TagParse, EdgeCases) {
    struct Case {
        const char *                          name;
        std::string                           text;
        std::optional<std::vector<FieldList>> want;  // nullopt: parse error
    };
    using Tokens = std::vector<FieldList>;
    // At top level a character that cannot start a key, such as } or 1, ends the parse with the
    // tokens found so far, but a tab or line feed there is an error. A quote closes a value when a
    // blank follows: in name: "a"b" the second quote is content, and a closing quote as the last
    // character is refused. Inside a dict a repeated key overwrites the earlier value and keeps
    // its place, while at top level it makes a second token.
    const Case cases[] = {
        {"empty text", "", std::nullopt},
        {"blanks only", "   ", Tokens{}},
        {"leading line feed", "\ntokens { name: \"a\" }", std::nullopt},
        {"leading tab", "\tname: \"a\" ", std::nullopt},
        {"leading brace", "} name: \"a\" ", Tokens{}},
        {"leading digit", "1 name: \"a\" ", Tokens{}},
        {"one token", "tokens { name: \"a\" }", Tokens{{dict("tokens", {str("name", "a")})}}},
        {"parsing stops at a stray brace", "tokens { name: \"a\" } } tokens { name: \"b\" }",
         Tokens{{dict("tokens", {str("name", "a")})}}},
        {"closing quote last", "name: \"a\"", std::nullopt},
        {"quote inside content", "name: \"a\"b\" ", Tokens{{str("name", "a\"b")}}},
        {"two quotes are none", "name: \"\" ", Tokens{{none("name")}}},
        {"blanks around colon", "name :  \"x y\" ", Tokens{{str("name", "x y")}}},
        {"dict merges a repeated key in place",
         "cardinal { integer: \"1\" negative: \"-\" integer: \"2\" }",
         Tokens{{dict("cardinal", {str("integer", "2"), str("negative", "-")})}}},
        {"top level keeps repeated keys", "name: \"a\" name: \"b\" ", Tokens{{str("name", "a")}, {str("name", "b")}}},
        {"true closes a dict directly", "money { preserve_order: true}",
         Tokens{{dict("money", {yes("preserve_order")})}}},
        {"true needs no separator", "d { preserve_order:true x: \"1\" }",
         Tokens{{dict("d", {yes("preserve_order"), str("x", "1")})}}},
        {"preserve_order with a quoted value", "d { preserve_order: \"true\" }", std::nullopt},
        {"preserve_order with a dict", "preserve_order { a: \"b\" }", std::nullopt},
        {"preserve_order cut short", "preserve_order: tru", std::nullopt},
        {"preserve_order misspelt value", "preserve_order: trux", std::nullopt},
        {"preserve_order at the very end", "preserve_order: true", Tokens{{yes("preserve_order")}}},
        {"key with a digit", "d { ab1: \"x\" }", std::nullopt},
        {"key running to the end", "name", std::nullopt},
        {"key then blanks to the end", "name  ", std::nullopt},
        {"unclosed dict", "d { a: \"b\" ", std::nullopt},
        {"dict at the end", "d {", std::nullopt},
        {"colon at the end", "a:", std::nullopt},
        {"colon then blanks", "a:  ", std::nullopt},
        {"no quote after colon", "a: x ", std::nullopt},
        {"opening quote last", "a: \"", std::nullopt},
        {"other character after key", "a = \"x\" ", std::nullopt},
        {"non-ASCII ends the tokens", "a: \"x\" \xC3\xA9: \"y\" ", Tokens{{str("a", "x")}}},
        {"non-ASCII content", "a: \"\xC3\xA9\" ", Tokens{{str("a", "\xC3\xA9")}}},
        {"empty dict", "d { }", Tokens{{dict("d", {})}}},
        {"nested dicts", "a { b { c: \"1\" } d: \"2\" }", Tokens{{dict("a", {dict("b", {str("c", "1")}), str("d", "2")})}}},
        {"tab inside a dict", "d {\ta: \"1\" }", std::nullopt},
    };
    for (const Case & c : cases) {
        const auto got = tag::parse(c.text);
        // This check gives the readable message; the one below compares the fields themselves and
        // needs both sides present before it dereferences them.
        EXPECT_EQ(show(got), show(c.want)) << c.name;
        if (got && c.want) {
            EXPECT_EQ(*got, *c.want) << c.name;
        }
    }
}

TEST(TagParse, DeepNestingIsMalformedNotACrash) {
    // nested(2) gives a { a { b: "x" } } and a final blank, so `depth` counts the dicts around the
    // field b.
    auto nested = [](size_t depth) {
        std::string t;
        for (size_t i = 0; i < depth; ++i) {
            t += "a { ";
        }
        t += "b: \"x\" ";
        for (size_t i = 0; i < depth; ++i) {
            t += "} ";
        }
        return t;
    };
    const std::string deepest = nested(tag::MAX_DICT_DEPTH);  // outlives the views into it
    const auto ok = tag::parse(deepest);
    ASSERT_TRUE(ok);
    // The walk enters the first field's dict once for each level, so after MAX_DICT_DEPTH steps
    // `inner` is the list that holds b.
    const FieldList * inner = &(*ok)[0];
    for (size_t i = 0; i < tag::MAX_DICT_DEPTH; ++i) {
        inner = &(*inner)[0].value.dict;
    }
    EXPECT_EQ(*inner, (FieldList{str("b", "x")}));
    // One level more is refused like other malformed text. The third text goes far beyond the
    // limit, where a parser that recursed all the way down could exhaust the stack. The strings
    // here are temporaries, which works because the result is tested for presence and no view is
    // read.
    EXPECT_FALSE(tag::parse(nested(tag::MAX_DICT_DEPTH + 1)));
    EXPECT_FALSE(tag::parse(nested(200000)));
}

TEST(TagParse, ValuesAreViewsIntoTheText) {
    const std::string text = "tokens { name: \"a\" }";
    const auto tokens = tag::parse(text);
    ASSERT_TRUE(tokens);
    const std::string_view v = (*tokens)[0][0].value.dict[0].value.text;
    // The a stands at offset 16: tokens takes 0 to 5, name takes 9 to 12 and the opening quote is
    // at 15. Equal pointers show that the value was not copied, so the text has to outlive the
    // tokens.
    EXPECT_EQ(v.data(), text.data() + 16);
}

TEST(TagSerialize, WritesTheExactText) {
    std::string out;
    tag::serialize({dict("cardinal", {str("integer", "12")})}, out);
    // A string or true field ends with one blank, and a dict puts a blank in front of its key and
    // of its closing brace. That is why two blanks stand before the brace here and before the d
    // below.
    EXPECT_EQ(out, " cardinal { integer: \"12\"  } ");
    // The x shows that serialize appends to `out` and does not clear it.
    out = "x";
    tag::serialize({str("a", "b"), yes("preserve_order"), dict("d", {})}, out);
    EXPECT_EQ(out, "xa: \"b\" preserve_order: true  d {  } ");
}

// Values as the parser can give them: never a quote followed by a blank.
TEST(TagSerialize, RoundTripsTrickyValues) {
    // A lone quote is written as three quotes and a blank: the first opens, the second has no
    // blank behind it and is content, the third closes. A value holding a quote and then a blank
    // would be cut short there.
    const std::vector<std::string> values = {
        "plain", "two words", "a\"b", "\"", "\"\"x", "back\\slash", "\\\"", "{braces}", "}", "{",
        "name: \"x\"", "tokens { }", "\xC2\xA0nbsp\xC2\xA0", "\xE6\x97\xA5\xE6\x9C\xAC", "ends with \"\"", ":",
        "\t\n",
    };
    for (const std::string & v : values) {
        const std::vector<FieldList> tokens_list = {
            {str("name", v)},
            {dict("tokens", {dict("money", {str("integer_part", v), dict("empty", {}), yes("preserve_order"),
                                            str("currency", v)})})},
        };
        for (const FieldList & fields : tokens_list) {
            std::string text;
            tag::serialize(fields, text);
            const auto parsed = tag::parse(text);
            ASSERT_TRUE(parsed) << "value [" << v << "] wrote [" << text << "]";
            ASSERT_EQ(parsed->size(), 1u) << text;
            EXPECT_EQ((*parsed)[0], fields) << "value [" << v << "] wrote [" << text << "]";
        }
    }
}

TEST(TagSerializeDeathTest, NoneValueIsABrokenInvariant) {
    std::string out;
    // EXPECT_DEATH runs the statement in a child process and matches the message on its stderr, so
    // the abort does not end the test run.
    EXPECT_DEATH(tag::serialize({dict("d", {none("x")})}, out),
                 "talvex_textnorm: _permute raises on an empty value; checked by permute::has_none");
}

// Short texts over the syntax characters: the parser neither reads out of bounds (the
// sanitizer build checks) nor loops, and whatever it accepts serializes and parses back.
TEST(TagParse, SurvivesArbitraryText) {
    const std::string alphabet = "ab_{}: \"\ttrue\xC3\xA9\x80preserve_order";
    std::mt19937 rng(11);
    for (int round = 0; round < 50000; ++round) {
        std::string s(rng() % 16, ' ');
        for (char & ch : s) {
            ch = alphabet[rng() % alphabet.size()];
        }
        const auto tokens = tag::parse(s);
        if (!tokens) {
            continue;
        }
        for (const FieldList & t : *tokens) {
            bool has_none = false;
            // The lambda calls itself for nested dicts, which needs a declared type such as
            // std::function instead of auto.
            std::function<void(const FieldList &)> scan = [&](const FieldList & l) {
                for (const Field & f : l) {
                    has_none = has_none || f.value.kind == Value::Kind::None;
                    if (f.value.kind == Value::Kind::Dict) {
                        scan(f.value.dict);
                    }
                }
            };
            scan(t);
            // serialize would end the process on a none value, so a token that holds one at any
            // depth is left out.
            if (has_none) {
                continue;
            }
            std::string text;
            tag::serialize(t, text);
            const auto again = tag::parse(text);
            // `t` holds views into `s`, and `again` holds views into `text`, so both strings must
            // live until the comparison below.
            ASSERT_TRUE(again && again->size() == 1) << "[" << s << "] -> [" << text << "]";
            EXPECT_EQ((*again)[0], t) << "[" << s << "] -> [" << text << "]";
        }
    }
}
