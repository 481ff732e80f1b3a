/*
 * Loads espeak-ng at run time, asks it for a word's IPA and rewrites that into the lexicon's
 * symbols. espeak::get keeps one binding for the process; guess holds its mutex while it selects a
 * voice and collects the clauses, and harmonizes after releasing it. harmonize_espeak works in a
 * fixed order, each step relying on the one before: marks and composition, dropped symbols,
 * language replacements, ties, then a check for leftovers. uses_ties is separate: it reads lexicon
 * records to learn whether affricates there carry tie bars, and caches the answer per code.
 */
#include "kavel3-espeak.h"

#include "kavel3-languages.h"
#include "kavel3-phonemes.h"
#include "kavel3-text.h"
#include "unicode.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

// espeak_Initialize(output, buffer length, data folder, options): the sample rate, or
// 0 or less on failure. Output 2 is synchronous, without an audio device.
typedef int (*espeak_initialize_fn)(int output, int buflength, const char * path, int options);

const int AUDIO_OUTPUT_SYNCHRONOUS = 2;
const int TEXT_MODE_UTF8 = 1;
const int PHONEME_MODE_IPA = 2;  // IPA, no separators, no ties

// Bounds the time uses_ties spends scanning under its lock; a larger lexicon is judged by its
// first records in key order.
const int TIE_SCAN_RECORDS = 20000;

const char32_t TIE_BAR = U'\u0361';

// One replacement. Later pairs see the output of earlier ones, so a longer pattern must precede
// its parts: in the English table "oːɹ" comes before "ː", which deletes every length mark still
// left.
struct symbol_pair {
    const char32_t * from;
    const char32_t * to;
};

// Rewrites of espeak-ng's phones into the lexicon's conventions, applied in order.
// ː is U+02D0, U+0329 marks a syllabic consonant, U+032F a non-syllabic vowel.
const symbol_pair ENG_SYMBOLS[] = {
    {U"ɜː", U"ɝ"},       {U"ɜ", U"ɝ"}, {U"oːɹ", U"ɔɹ"}, {U"ː", U""},         {U"ɐ", U"ə"},
    {U"ᵻ", U"ɪ"},        {U"ɾ", U"t"}, {U"ʔ", U"t"},    {U"n\u0329", U"ən"}, {U"l\u0329", U"əl"},
    {U"m\u0329", U"əm"}, {U"ɒ", U"ɑ"}, {U"x", U"k"},
};
// Length marks survive here, unlike in the English table, and only a long ɑ is rewritten; a short
// one passes through.
const symbol_pair DEU_SYMBOLS[] = {
    {U"ɾ", U"ʁ"},         {U"r", U"ʁ"},         {U"ɜ", U"ɐ"},         {U"ɑː", U"aː"},
    {U"aʊ", U"aʊ\u032F"}, {U"aɪ", U"aɪ\u032F"}, {U"ɔø", U"ɔɪ\u032F"},
};
// Affricates first, so that tʃː becomes ttʃ rather than tʃʃ; then every geminate
// consonant of bdfklmnprstvzʃʎɲɡ.
const symbol_pair ITA_SYMBOLS[] = {
    {U"tʃː", U"ttʃ"}, {U"dʒː", U"ddʒ"}, {U"tsː", U"tts"}, {U"dzː", U"ddz"}, {U"bː", U"bb"}, {U"dː", U"dd"},
    {U"fː", U"ff"},   {U"kː", U"kk"},   {U"lː", U"ll"},   {U"mː", U"mm"},   {U"nː", U"nn"}, {U"pː", U"pp"},
    {U"rː", U"rr"},   {U"sː", U"ss"},   {U"tː", U"tt"},   {U"vː", U"vv"},   {U"zː", U"zz"}, {U"ʃː", U"ʃʃ"},
    {U"ʎː", U"ʎʎ"},   {U"ɲː", U"ɲɲ"},   {U"ɡː", U"ɡɡ"},   {U"ɪ", U"i"},     {U"ʊ", U"u"},   {U"ɾ", U"r"},
};
// ʂ and ʐ are both in FRIC, so a tʃ that has become tʂ can still receive its tie bar afterwards.
const symbol_pair RUS_SYMBOLS[] = {
    {U"ɭ", U"l"}, {U"ʃ", U"ʂ"}, {U"ʒ", U"ʐ"}, {U"y", U"ɨ"}, {U"ɑ", U"a"}, {U"ʌ", U"ə"},
};

// The count travels with the pointer because the table's size is lost once it decays to one.
struct symbol_row {
    const char * code;
    const symbol_pair * pairs;
    size_t count;
};

const symbol_row ESPEAK_SYMBOLS[] = {
    {"eng", ENG_SYMBOLS, std::size(ENG_SYMBOLS)},
    {"deu", DEU_SYMBOLS, std::size(DEU_SYMBOLS)},
    {"ita", ITA_SYMBOLS, std::size(ITA_SYMBOLS)},
    {"rus", RUS_SYMBOLS, std::size(RUS_SYMBOLS)},
};

// Spaces, stress marks, syllable dots, linking ties, apostrophes, hyphens, underscores.
const char32_t DROP[] = {U' ', U'\u02C8', U'\u02CC', U'.', U'\u203F', U'\'', U'-', U'_'};
// Fricatives that close a tie-less affricate after t or d.
const char32_t FRIC[] = {U's', U'\u0283', U'z', U'\u0292', U'\u0255', U'\u0291', U'\u0282', U'\u0290'};

template <size_t N>
bool in_set(const char32_t (&set)[N], char32_t c) {
    return std::find(set, set + N, c) != set + N;
}

// Null is an ordinary result: such a code gets the language-independent steps and no replacements.
const symbol_row * symbols_of(const std::string & code) {
    for (const symbol_row & row : ESPEAK_SYMBOLS) {
        if (code == row.code) {
            return &row;
        }
    }
    return nullptr;
}

// Every non-overlapping occurrence of `from`, left to right, replaced by `to`.
std::u32string replace_all(const std::u32string & s, std::u32string_view from, std::u32string_view to) {
    // The search resumes behind each hit in the source, so inserted text is not matched again by
    // the same pair. `from` must not be empty: the position would then never advance and the loop
    // would not end.
    std::u32string out;
    out.reserve(s.size());
    size_t at = 0;
    for (size_t hit; (hit = s.find(from, at)) != std::u32string::npos; at = hit + from.size()) {
        out.append(s, at, hit - at);
        out.append(to);
    }
    out.append(s, at, std::u32string::npos);
    return out;
}

// espeak-ng marks a switch of language inside its output as "(en)" or "(fr-fr)".
std::u32string drop_language_marks(std::u32string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == U'(') {
            size_t j = i + 1;
            while (j < s.size() && ((s[j] >= U'a' && s[j] <= U'z') || s[j] == U'-')) {
                ++j;
            }
            // At least one letter or hyphen and a closing parenthesis are required, so "(en)" goes
            // but "()" or "(EN)" stays; the leftover parenthesis later makes harmonize_espeak
            // return nothing.
            if (j > i + 1 && j < s.size() && s[j] == U')') {
                i = j + 1;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

// espeak_Initialize ends the whole process when it cannot read its phoneme data, so a
// given data folder is checked first. espeak-ng reads <data>/espeak-ng-data when that
// is a folder, else <data> itself.
bool has_phoneme_data(const char * data) {
    std::filesystem::path dir(data);
    std::error_code ec;
    if (std::filesystem::is_directory(dir / "espeak-ng-data", ec)) {
        dir /= "espeak-ng-data";
    }
    // The error_code overloads turn a file system error into "not there" instead of an exception.
    for (const char * name : {"phontab", "phonindex", "phondata", "intonations"}) {
        if (!std::filesystem::is_regular_file(dir / name, ec)) {
            return false;
        }
    }
    return true;
}

// Returns null at the first step that fails. An unset library variable is the one silent case, as
// it means that guessing was not asked for.
std::unique_ptr<espeak> load_binding() {
    const char * library = getenv("KAVEL3_ESPEAK_NG_LIBRARY");
    if (!library || !*library) {
        return nullptr;
    }
    const char * data = getenv("KAVEL3_ESPEAK_NG_DATA");
    if (data && !*data) {
        data = nullptr;
    }
    // Never closed: espeak-ng keeps global state for the life of the process.
    void * handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        fprintf(stderr, "espeak-ng: cannot load %s; pronunciation guessing is off\n", library);
        return nullptr;
    }
    auto initialize = reinterpret_cast<espeak_initialize_fn>(dlsym(handle, "espeak_Initialize"));
    auto binding = std::make_unique<espeak>();
    binding->set_voice = reinterpret_cast<decltype(binding->set_voice)>(dlsym(handle, "espeak_SetVoiceByName"));
    binding->text_to_phonemes =
        reinterpret_cast<decltype(binding->text_to_phonemes)>(dlsym(handle, "espeak_TextToPhonemes"));
    // All three entry points are checked before the first is called.
    if (!initialize || !binding->set_voice || !binding->text_to_phonemes) {
        fprintf(stderr, "espeak-ng: %s lacks the espeak API; pronunciation guessing is off\n", library);
        return nullptr;
    }
    // The folder check has to stay left of initialize, so that short-circuiting keeps the library
    // from starting on a bad folder. With data null the check is skipped and the library looks in
    // its own default place.
    if ((data && !has_phoneme_data(data)) || initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, data, 0) <= 0) {
        fprintf(stderr, "espeak-ng failed to initialize from %s; pronunciation guessing is off\n",
                data ? data : "(default)");
        return nullptr;
    }
    // Tries each voice once and records those that can be selected; guess refuses the other codes.
    // `voice` follows the library's state through the loop, so it ends empty when the last
    // selection failed and the next guess selects afresh.
    for (const auto & [code, voice] : kavel3_espeak_voices()) {
        if (binding->set_voice(voice.c_str()) == 0) {
            binding->voice = voice;
            binding->voices[code] = voice;
        } else {
            binding->voice.clear();
        }
    }
    return binding;
}

}  // namespace

espeak * espeak::get() {
    // Built once under the runtime's once-guard, released at process exit.
    static const std::unique_ptr<espeak> binding = load_binding();
    return binding.get();
}

bool kavel3_espeak_available() {
    return espeak::get() != nullptr;
}

std::optional<std::string> espeak::guess(const std::string & word, const std::string & code, bool ties) {
    std::string phones;
    {
        // One lock covers both the selection and the loop below. The selected voice is state of
        // the library, so a thread switching it in between would give this word another language's
        // phones.
        std::lock_guard<std::mutex> lock(mutex);
        auto it = voices.find(code);
        if (it == voices.end()) {
            return std::nullopt;
        }
        const std::string & wanted = it->second;
        if (wanted != voice) {
            if (set_voice(wanted.c_str()) != 0) {
                // Cleared before throwing, so the next call selects again rather than trusting a
                // stale name.
                voice.clear();
                throw std::runtime_error("espeak-ng voice " + wanted + " vanished");
            }
            voice = wanted;
        }
        // One clause per call; the library advances the pointer and nulls it at the end.
        const void * p = word.c_str();
        // Stops on a null pointer or at the terminating zero. An empty word thus makes no call,
        // and its empty phones come back as an absent guess.
        while (p && *static_cast<const char *>(p)) {
            if (const char * clause = text_to_phonemes(&p, TEXT_MODE_UTF8, PHONEME_MODE_IPA)) {
                phones += clause;
            }
        }
    }
    return kavel3_harmonize_espeak(phones, code, ties);
}

// A tied affricate does not match, since the tie bar and not the fricative follows the t, d or p.
// uses_ties depends on this to count bare ones apart.
bool affricate_at(std::u32string_view s, size_t i) {
    if (i + 1 >= s.size()) {
        return false;
    }
    if (s[i] == U't' || s[i] == U'd') {
        return in_set(FRIC, s[i + 1]);
    }
    return s[i] == U'p' && s[i + 1] == U'f';
}

std::optional<std::u32string> harmonize_espeak(std::u32string_view phones, const std::string & code, bool ties) {
    // Marks are removed before the loop below turns g into ɡ, after which "(en-gb)" would no
    // longer consist of plain letters.
    const std::u32string composed = nfc(drop_language_marks(phones));

    std::u32string s;
    s.reserve(composed.size());
    for (char32_t c : composed) {
        if (in_set(DROP, c)) {
            continue;
        }
        // ASCII colon and g become their IPA forms here because the replacement tables are written
        // with those.
        s += c == U':' ? U'\u02D0' : c == U'g' ? U'\u0261' : c;
    }

    if (const symbol_row * row = symbols_of(code)) {
        for (size_t k = 0; k < row->count; ++k) {
            const std::u32string_view from = row->pairs[k].from;
            if (!from.empty()) {
                s = replace_all(s, from, row->pairs[k].to);
            }
        }
    }

    if (ties) {
        std::u32string tied;
        tied.reserve(s.size() + s.size() / 2);
        // Runs after the replacements, whose patterns are spelled without ties. In "ttʃ" the first
        // t is followed by t and stays alone; the second takes the bar, giving "tt͡ʃ", and ++i
        // steps over the ʃ already copied.
        for (size_t i = 0; i < s.size(); ++i) {
            tied += s[i];
            if (affricate_at(s, i)) {
                tied += TIE_BAR;
                tied += s[++i];
            }
        }
        s = std::move(tied);
    }

    const bool unusable = std::any_of(s.begin(), s.end(), [](char32_t c) {
        return c == U'(' || c == U')' || c == U'/' || c == U'[' || c == U']' || (c >= U'0' && c <= U'9');
    });
    if (s.empty() || unusable) {
        return std::nullopt;
    }
    return s;
}

std::optional<std::string> kavel3_harmonize_espeak(const std::string & phones, const std::string & code, bool ties) {
    std::optional<std::u32string> out = harmonize_espeak(utf8_to_u32(phones), code, ties);
    if (!out) {
        return std::nullopt;
    }
    return utf8_from_u32(*out);
}

bool kavel3_phoneme_lexicon::uses_ties(const std::string & code) {
    // Held through the whole scan, so concurrent callers wait for the cached answer instead of
    // scanning too.
    std::lock_guard<std::mutex> lock(mutex);
    if (auto cached = ties.find(code); cached != ties.end()) {
        return cached->second;
    }
    auto it = dbis.find(code);
    if (it == dbis.end()) {
        // An unknown code is answered without being cached.
        return false;
    }
    bool answer = false;
    MDB_txn * txn = nullptr;
    if (mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn) == MDB_SUCCESS) {
        MDB_cursor * cursor = nullptr;
        if (mdb_cursor_open(txn, it->second, &cursor) == MDB_SUCCESS) {
            long tie_count = 0;
            long bare_count = 0;
            MDB_val key{0, nullptr};
            MDB_val value{0, nullptr};
            MDB_cursor_op op = MDB_FIRST;
            for (int n = 0; n < TIE_SCAN_RECORDS && mdb_cursor_get(cursor, &key, &value, op) == MDB_SUCCESS; ++n) {
                op = MDB_NEXT;
                // Decoded into a copy, as LMDB's value memory is valid only while the transaction
                // lasts.
                const std::u32string v =
                    utf8_to_u32(std::string_view(static_cast<const char *>(value.mv_data), value.mv_size));
                tie_count += std::count(v.begin(), v.end(), TIE_BAR);
                for (size_t i = 0; i < v.size(); ++i) {
                    if (affricate_at(v, i)) {
                        ++bare_count;
                        ++i;
                    }
                }
            }
            mdb_cursor_close(cursor);
            // With 40 bare and 900 tied affricates the answer is true. The comparison is strict,
            // so a lexicon with neither gives false.
            answer = bare_count < tie_count;
        }
        // Ending a read-only transaction by abort loses nothing, as there is nothing to commit.
        mdb_txn_abort(txn);
    }
    ties[code] = answer;
    return answer;
}
