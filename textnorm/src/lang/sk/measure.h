#pragma once

// Slovak measures: a count and a unit abbreviation read with the unit noun in the form the
// count governs, over the embedded unit table.

#include "mod.h"
#include "money.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::sk::measure {

const std::vector<money::Noun> & units();
// Unit markers by their last byte, in table order.
const money::Buckets<money::ScaleMarker> & unit_suffixes();
// The accusative singular of a unit written `symbol` («na km²» na kilometer štvorcový, «za kWh» za
// kilowatthodinu); a neuter one and one of more than one word that is feminine have none here.
std::optional<std::string> unit_accusative(std::string_view symbol);

// A count, optional blanks and a unit marker; `approximate` after "okolo", which governs
// the genitive of the count.
Text core(std::string_view text, bool approximate);
// The count's words and the noun form that agrees with the count as written.
Text agree(std::string_view count, std::string_view singular, std::string_view plural,
           std::string_view genitive_plural, std::string_view gender);
Text agree(std::string_view count, const money::Noun & noun);

}  // namespace talvex_textnorm::lang::sk::measure
