// The token field cursor of the verbalizers and the single-field helpers.

#include "lang/common.h"

#include <gtest/gtest.h>

namespace tag = talvex_textnorm::tag;
namespace common = talvex_textnorm::lang::common;
using tag::Value;

// Pins down how the verbalizers' cursor walks a token's field list and how single fields are
// written and read. The cursor looks only at the field under its position: a matching key with an
// acceptable value moves it on by one, and a mismatch leaves it in place, so the order of calls
// has to follow the order of the fields. The helpers are checked through the parser as well, which
// ties the written text to the value kinds the cursor accepts or rejects.
TEST(FieldCursor, ReadsOnlyTheFieldAtThePosition) {
    const tag::FieldList nested = {{"integer", Value::string("5")}};
    const tag::FieldList fields = {
        {"integer", Value::string("12")},
        {"currency", Value::none()},
        {"quoted", Value::string("a\"b")},
        {"sub", Value::of_dict(nested)},
        {"preserve_order", Value::string("true")},
        {"preserve_order", Value::true_value()},
    };
    common::Fields f(fields);
    EXPECT_FALSE(f.take("currency"));  // another key
    EXPECT_EQ(f.position(), 0u);
    EXPECT_FALSE(f.dict("integer"));  // a string, not a dict
    EXPECT_EQ(f.take("integer"), std::optional<std::string_view>("12"));
    EXPECT_EQ(f.position(), 1u);

    // An absent optional field is no error: the key here is "currency", so opt reports neither
    // value nor error and stays at 1. The same key with an unusable value, as below, does set
    // error.
    const common::Fields::Optional absent = f.opt("fractional_part");
    EXPECT_FALSE(absent.error);
    EXPECT_FALSE(absent.value);
    EXPECT_EQ(f.position(), 1u);
    EXPECT_FALSE(f.take("currency"));  // none is no acceptable string
    const common::Fields::Optional empty = f.opt("currency");
    EXPECT_TRUE(empty.error);
    EXPECT_EQ(f.position(), 1u);

    const tag::FieldList rest(fields.begin() + 2, fields.end());
    common::Fields h(rest);
    EXPECT_FALSE(h.take("quoted"));  // holds a double quote
    EXPECT_FALSE(h.opt("quoted").value);
    EXPECT_TRUE(h.opt("quoted").error);
    EXPECT_EQ(h.position(), 0u);

    const tag::FieldList tail(fields.begin() + 3, fields.end());
    common::Fields d(tail);
    const tag::FieldList * sub = d.dict("sub");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(common::Fields(*sub).take("integer"), std::optional<std::string_view>("5"));
    // The key matches but the value is the string "true", not the true value, so the position
    // stays at 1 and opt can still read that field as text.
    EXPECT_FALSE(d.preserve_order());  // a string value
    EXPECT_EQ(d.position(), 1u);
    EXPECT_EQ(d.opt("preserve_order").value, std::optional<std::string_view>("true"));
    EXPECT_TRUE(d.preserve_order());
    EXPECT_TRUE(d.at_end());
}

TEST(FieldCursor, PastTheEndAndOptionalPresent) {
    const tag::FieldList fields = {{"a", Value::string("x")}, {"preserve_order", Value::true_value()}};
    common::Fields f(fields);
    const common::Fields::Optional a = f.opt("a");
    EXPECT_FALSE(a.error);
    EXPECT_EQ(a.value, std::optional<std::string_view>("x"));
    EXPECT_TRUE(f.preserve_order());
    EXPECT_TRUE(f.at_end());
    EXPECT_FALSE(f.take("a"));
    EXPECT_FALSE(f.dict("a"));
    EXPECT_FALSE(f.preserve_order());
    // Past the end, opt treats the field as absent, not as an error, and the position stays at the
    // list size, 2.
    const common::Fields::Optional past = f.opt("a");
    EXPECT_FALSE(past.error);
    EXPECT_FALSE(past.value);
    EXPECT_EQ(f.position(), 2u);
}

TEST(FieldHelpers, WriteAndReadSingleValues) {
    std::string out = "money { ";
    common::field(out, "currency", "");
    EXPECT_EQ(out, "money { currency: \"\"");
    out += " }";
    const auto tokens = tag::parse(out);
    ASSERT_TRUE(tokens);
    // An empty quoted string parses to none, so a field written with "" does not come back as a
    // string.
    EXPECT_EQ((*tokens)[0][0].value.dict[0].value.kind, Value::Kind::None);

    std::string one;
    common::field(one, "integer", "12");
    EXPECT_EQ(one, "integer: \"12\"");
    EXPECT_EQ(common::str_value(Value::string("ok")), std::optional<std::string_view>("ok"));
    EXPECT_FALSE(common::str_value(Value::string("a\"b")));
    EXPECT_FALSE(common::str_value(Value::none()));
    EXPECT_FALSE(common::str_value(Value::true_value()));
    EXPECT_FALSE(common::str_value(Value::of_dict({})));
}
