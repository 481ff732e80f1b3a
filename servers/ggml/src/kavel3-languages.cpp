/*
 * Parses the embedded languages.json on the first accessor call and keeps the result in one static
 * table that the accessors return const references into. Those references stay valid for the rest
 * of the run, and later calls do no parsing.
 */
#include "kavel3-languages.h"

#include "embedded-data.h"

#include <nlohmann/json.hpp>

namespace {

struct languages_table {
    std::vector<kavel3_server_language> rows;
    std::vector<std::string> codes;
    std::vector<std::pair<std::string, std::string>> espeak;
};

// The ordered JSON type keeps the espeak members in document order.
languages_table build_table() {
    const std::string_view text = kavel3_embedded("languages.json");
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.begin(), text.end());
    languages_table t;
    for (const auto & row : doc.at("server")) {
        t.rows.push_back({row.at("code").get<std::string>(), row.at("normalizer").get<std::string>(),
                          row.at("lexicon").get<std::string>()});
        // Filled in the same pass as rows, so codes[i] belongs to rows[i].
        t.codes.push_back(t.rows.back().code);
    }
    for (const auto & [lexicon, voice] : doc.at("espeak").items()) {
        t.espeak.emplace_back(lexicon, voice.get<std::string>());
    }
    return t;
}

// If build_table throws on a missing key or bad JSON, the static stays uninitialised and the next
// call tries again.
const languages_table & languages() {
    static const languages_table table = build_table();
    return table;
}

}  // namespace

const std::vector<kavel3_server_language> & kavel3_server_languages() {
    return languages().rows;
}

const std::vector<std::string> & kavel3_server_language_codes() {
    return languages().codes;
}

const std::vector<std::pair<std::string, std::string>> & kavel3_espeak_voices() {
    return languages().espeak;
}
