#pragma once

// Short builders for tag fields in tests.

#include "tag.h"

#include <string_view>
#include <utility>

namespace textnorm_test {

inline talvex_textnorm::tag::Field str(std::string_view key, std::string_view s) {
    return {key, talvex_textnorm::tag::Value::string(s)};
}

inline talvex_textnorm::tag::Field dict(std::string_view key, talvex_textnorm::tag::FieldList fields) {
    return {key, talvex_textnorm::tag::Value::of_dict(std::move(fields))};
}

}  // namespace textnorm_test
