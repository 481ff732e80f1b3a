#pragma once

// Ukrainian telephone numbers group by group: the separator rule that cuts a number into
// groups and the reader that speaks each group as a cardinal.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::uk::telephone {

// The pieces between blanks, "(", ")" and "-", empty ones kept.
std::vector<std::string_view> split_groups(std::string_view text);
// Each group's masculine cardinal; none when a group has none.
std::optional<std::vector<std::string>> read_groups(const std::vector<std::string_view> & groups);

}  // namespace talvex_textnorm::lang::uk::telephone
