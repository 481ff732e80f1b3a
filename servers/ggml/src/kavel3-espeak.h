#pragma once

// Pronunciation guessing with espeak-ng, loaded at run time from the library named by
// KAVEL3_ESPEAK_NG_LIBRARY (data from KAVEL3_ESPEAK_NG_DATA, or espeak-ng's default),
// and the rewriting of its IPA into the phone conventions of the lexicon.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// The process-wide binding; exists only when the library loaded and initialised.
struct espeak {
    int (*set_voice)(const char * name) = nullptr;
    const char * (*text_to_phonemes)(const void ** text, int text_mode, int phoneme_mode) = nullptr;
    std::mutex mutex;                           // serialises every use of the library
    std::string voice;                          // selected last; empty after a failed selection
    std::map<std::string, std::string> voices;  // lexicon code -> voice selectable at start-up

    // The binding, or null for the rest of the process; the first call initialises it
    // (printing one "espeak-ng" line when a configured library cannot be used).
    static espeak * get();

    // The harmonised guess for one UTF-8 word; `voices` must hold `code`. Absent when
    // espeak-ng gives nothing usable. Raises std::runtime_error when the voice can no
    // longer be selected.
    std::optional<std::string> guess(const std::string & word, const std::string & code, bool ties);
};

// True when the binding exists (initialising it on the first call).
bool kavel3_espeak_available();

// espeak-ng IPA rewritten for lexicon code `code`: language marks, stress, syllable and
// linking marks dropped, the language's replacements applied, tie bars inserted into
// bare affricates when `ties`. Absent when the result is empty or still holds
// brackets, a slash or digits.
std::optional<std::u32string> harmonize_espeak(std::u32string_view phones, const std::string & code, bool ties);
std::optional<std::string> kavel3_harmonize_espeak(const std::string & phones, const std::string & code, bool ties);

// True when s[i], s[i + 1] is an affricate written without a tie bar (t or d before a
// sibilant fricative, or p before f).
bool affricate_at(std::u32string_view s, size_t i);
