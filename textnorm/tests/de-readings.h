#pragma once

// Readings of German token fields written as tag text, checked against tables of cases.

#include "lang/de/mod.h"
#include "tag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace de_readings {

// The reading of the token fields written in `text`.
inline std::optional<talvex_textnorm::lang::de::Reading> read(const std::string & text) {
    const std::string token = "tokens { " + text + " }";  // the parsed fields view into it
    const std::optional<std::vector<talvex_textnorm::tag::FieldList>> tokens = talvex_textnorm::tag::parse(token);
    EXPECT_TRUE(tokens && tokens->size() == 1) << text;
    if (!tokens || tokens->size() != 1) {
        return std::nullopt;
    }
    return talvex_textnorm::lang::de::verbalize_body((*tokens)[0][0].value.dict);
}

struct Case {
    std::string                tag;
    std::optional<std::string> text;  // nullopt: no reading
    int64_t                    cost;
};

inline void check(const std::vector<Case> & cases) {
    for (const Case & c : cases) {
        const std::optional<talvex_textnorm::lang::de::Reading> r = read(c.tag);
        ASSERT_EQ(r.has_value(), c.text.has_value()) << c.tag;
        if (r) {
            EXPECT_EQ(r->text, *c.text) << c.tag;
            EXPECT_EQ(r->cost, c.cost) << c.tag;
        }
    }
}

}  // namespace de_readings
