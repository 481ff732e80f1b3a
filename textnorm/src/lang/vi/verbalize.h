#pragma once

// The spoken Vietnamese of one tagged token's field list, or nothing for this ordering
// of its fields.

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::vi {

// Appends `text` with every no-break space written as a plain space.
void append_typed(std::string & out, std::string_view text);

namespace verbalizers {

std::optional<std::string> verbalize(const tag::FieldList & fields);

namespace date {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}
namespace time {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}
namespace money {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}
namespace cardinal {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}
namespace ordinal {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}
namespace whitelist {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}
namespace roman {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}
namespace fraction {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}
namespace decimal {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}
namespace measure {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}

}  // namespace verbalizers

}  // namespace talvex_textnorm::lang::vi
