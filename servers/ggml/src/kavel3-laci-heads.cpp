/*
 * Turns the heads document into a LaciHeads value. load reads the whole file into one string and
 * hands it to parse, which does the checking and conversion and needs no file itself. A required
 * key that is missing or has the wrong type raises the JSON library's own exception.
 */
#include "kavel3-laci-heads.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kavel3_laci {

LaciHeads LaciHeads::load(const std::string & path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path + ": cannot read the LACI heads file");
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, path);
}

LaciHeads LaciHeads::parse(const std::string & text, const std::string & path) {
    const nlohmann::json doc = nlohmann::json::parse(text);
    if (!doc.is_object() || !doc.contains("heads")) {
        throw std::runtime_error(path + ": no alignment heads");
    }
    const nlohmann::json & list = doc["heads"];
    // JSON null, false and an empty array all mean that there are no heads.
    if (list.is_null() || list == false || (list.is_array() && list.empty())) {
        throw std::runtime_error(path + ": no alignment heads");
    }
    LaciHeads out;
    for (const nlohmann::json & entry : list) {
        const int layer = entry.at("layer").get<int>();
        const int head = entry.at("head").get<int>();
        out.heads.emplace_back(layer, head);
        const int radius = entry.at("radius").get<int>();
        bool seen = false;
        // A repeated pair updates its radius in place: (3, 1, 4), (5, 0, 2), (3, 1, 6) give three
        // heads but radii (3, 1, 6), (5, 0, 2).
        for (HeadRadius & r : out.radii) {
            if (r.layer == layer && r.head == head) {
                r.radius = radius;
                seen = true;
                break;
            }
        }
        if (!seen) {
            out.radii.push_back({layer, head, radius});
        }
    }
    out.frames_per_token = doc.at("frames_per_token").get<double>();
    return out;
}

}  // namespace kavel3_laci
