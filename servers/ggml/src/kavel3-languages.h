#pragma once

// The languages the system speaks, how the other components name each one,
// and the espeak-ng voice behind each lexicon code. Built once on first use
// from an embedded document; read-only afterwards.

#include <string>
#include <utility>
#include <vector>

struct kavel3_server_language {
    std::string code;        // request code, used throughout the server side
    std::string normalizer;  // text normalizer's language code
    std::string lexicon;     // ISO 639-3 code of the pronunciation lexicon
};

// All rows, in display order.
const std::vector<kavel3_server_language> & kavel3_server_languages();

// The rows' codes, in the same order.
const std::vector<std::string> & kavel3_server_language_codes();

// (lexicon code, espeak-ng voice) pairs, in document order.
const std::vector<std::pair<std::string, std::string>> & kavel3_espeak_voices();
