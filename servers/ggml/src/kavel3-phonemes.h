#pragma once

// The pronunciation lexicon: a read-only LMDB environment whose unnamed database holds
// a "meta" record (JSON: "version" 1 and a "languages" object naming one database per
// lexicon code, each with an optional segmentation "mode") and whose named databases
// map normalized headwords (1 to 500 bytes of UTF-8) to IPA (empty: ambiguous).
// Phonemization cuts a text into segments that cover it exactly and gives each
// word-like one its pronunciation from the lexicon or a guess from espeak-ng.

#include <lmdb.h>

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct kavel3_phoneme_segment {
    std::string text;                   // an exact slice of the input
    std::optional<std::string> ipa;     // the pronunciation, when there is one
    std::optional<std::string> status;  // "ok", "guessed", "ambiguous", "unknown", "skipped",
                                        // "unsupported"; absent between units
};

struct kavel3_phonemize_result {
    std::string language;                          // the lexicon code used, e.g. "eng"
    std::vector<kavel3_phoneme_segment> segments;  // in text order
};

struct kavel3_phoneme_lexicon {
    MDB_env * env = nullptr;
    std::vector<std::string> languages;        // database names, in meta order
    std::map<std::string, std::string> modes;  // code -> "words", "korean", "japanese" or ""
    std::map<std::string, MDB_dbi> dbis;       // code -> database handle
    std::mutex mutex;                          // guards `ties`
    std::map<std::string, bool> ties;          // cached answers of uses_ties

    // Opens the lexicon directory `path` read-only; empty with the reason in `error`
    // (which is left unchanged on success).
    static std::unique_ptr<kavel3_phoneme_lexicon> open(const std::string & path, std::string & error);
    ~kavel3_phoneme_lexicon();

    kavel3_phoneme_lexicon(const kavel3_phoneme_lexicon &) = delete;
    kavel3_phoneme_lexicon & operator=(const kavel3_phoneme_lexicon &) = delete;

    // The stored pronunciation of one UTF-8 word in the database of lexicon code `code`;
    // absent when the word is not found (or normalizes to an empty or overlong key),
    // when `code` has no database, or when no read transaction can be begun.
    std::optional<std::string> get(const std::string & code, const std::string & word) const;

    // Phonemizes UTF-8 `text` in `language` (a server code such as en_us or a lexicon
    // code such as eng), guessing unknown and ambiguous words with espeak-ng when
    // `guess` is set and a voice exists. Fills `result` and returns true, or returns
    // false with the reason in `error` and `result` untouched. Raises std::runtime_error
    // when an espeak-ng voice selectable at start-up can no longer be selected.
    bool phonemize(const std::string & text, const std::string & language, bool guess, kavel3_phonemize_result & result,
                   std::string & error);

    // The lexicon code of `language`; false with the reason in `error` when the lexicon
    // has no database for it.
    bool resolve_language(const std::string & language, std::string & code, std::string & error) const;

    // Server language codes, in table order, whose lexicon code has a database here;
    // guess_languages keeps only those espeak-ng also has a voice for.
    std::vector<std::string> server_languages() const;
    std::vector<std::string> guess_languages() const;

    // True when the database of `code` writes affricates with tie bars (cached per
    // code); false for a code without a database.
    bool uses_ties(const std::string & code);

  private:
    kavel3_phoneme_lexicon() = default;
};

// Lookup key of a headword: trimmed of Python white space, NFC, U+2019 as an
// apostrophe, full case folding ("Straße" -> "strasse").
std::u32string normalize_headword(std::u32string_view word);
std::string kavel3_normalize_headword(std::string_view word);

// A JSON value the way Python's repr shows the matching Python value: None, True,
// 'text' (quoted and escaped as Python does), and compact JSON for anything else.
std::string py_repr(const nlohmann::ordered_json & value);

// Marks every segment whose pronunciation uses a code point outside `inventory`
// (single-code-point symbols; longer ones are ignored) "unsupported" and drops its ipa.
void kavel3_phonemize_restrict(kavel3_phonemize_result & result, const std::vector<std::string> & inventory);

// {"language":...,"segments":[{"text":...,"ipa":...,"status":...}]}, compact, absent
// values null, non-ASCII as UTF-8; ill-formed UTF-8 is written as U+FFFD.
std::string kavel3_phonemize_json(const kavel3_phonemize_result & result);
