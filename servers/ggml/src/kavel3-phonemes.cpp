/*
 * Turns text into segments with a pronunciation and a status, by looking words up in an LMDB
 * environment with one named database per language. Opening it reads the meta record and fills the
 * handle and mode maps that the other methods rely on. phonemize resolves the language, lets the
 * mode choose between word and CJK splitting, and fills the gaps between the resulting spans, so
 * that the segments joined in order cover the whole text. Lookups share one key normalisation.
 * Restricting to a symbol inventory and writing JSON are separate steps on a finished result.
 */
#include "kavel3-phonemes.h"

#include "kavel3-espeak.h"
#include "kavel3-languages.h"
#include "kavel3-text.h"
#include "unicode.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// Stays under LMDB's default key limit of 511 bytes; lookup reports a longer word as absent
// without asking the database.
const size_t MAX_KEY_BYTES = 500;
const size_t CJK_MAX_WORD = 8;  // longest dictionary prefix tried in the CJK modes

// Hiragana particles after which a Han run is still looked up in the "japanese" mode.
const char32_t JA_PARTICLES[] = {U'は', U'が', U'を', U'に', U'で', U'と', U'の', U'も', U'へ'};

// Must differ from the UNICODE_CJK_* values, because char_class returns both kinds through one
// int.
enum { CLASS_OTHER_LETTER = 5 };

// 0 for a non-letter, the CJK class of a letter, or CLASS_OTHER_LETTER.
int char_class(char32_t c) {
    if (!unicode_is_letter(c)) {
        return 0;
    }
    const int cls = unicode_cjk_class(c);
    return cls != UNICODE_CJK_NONE ? cls : CLASS_OTHER_LETTER;
}

bool is_ja_particle(char32_t c) {
    return std::find(std::begin(JA_PARTICLES), std::end(JA_PARTICLES), c) != std::end(JA_PARTICLES);
}

std::string mdb_error(const std::string & path, int rc) {
    return path + ": " + mdb_strerror(rc);
}

// The pronunciation of `word` in one database, inside an open read transaction.
std::optional<std::string> lookup(MDB_txn * txn, MDB_dbi dbi, std::u32string_view word) {
    std::string key = utf8_from_u32(normalize_headword(word));
    if (key.empty() || key.size() > MAX_KEY_BYTES) {
        return std::nullopt;
    }
    MDB_val k{key.size(), key.data()};
    MDB_val v{0, nullptr};
    // Any read error counts as a missing word, not only MDB_NOTFOUND.
    if (mdb_get(txn, dbi, &k, &v) != MDB_SUCCESS) {
        return std::nullopt;
    }
    // LMDB returns a pointer into its memory map that is valid only during the transaction, so the
    // bytes are copied out here.
    return std::string(static_cast<const char *>(v.mv_data), v.mv_size);
}

// One unit before the segments are assembled; [start, end) in code points.
struct span {
    size_t start;
    size_t end;
    std::optional<std::string> ipa;
    // One of ok, ambiguous, guessed, unknown or skipped; only ok and guessed come with an ipa.
    std::string status;
};

// A found value as a pronunciation: the status it earns and the value decoded and
// re-encoded, so that ill-formed bytes in the database reach the result as U+FFFD
// like everywhere else.
void set_found(span & s, const std::string & value) {
    if (value.empty()) {
        // The word has an entry but no pronunciation in it, so ipa stays unset.
        s.status = "ambiguous";
    } else {
        s.status = "ok";
        s.ipa = utf8_from_u32(utf8_to_u32(value));
    }
}

// Settings for the espeak fallback in word_spans. When on is true, espeak::get() must be non-null,
// since word_spans dereferences it without a check; phonemize sets on only after testing that.
struct guesser {
    bool on = false;
    bool ties = false;
    std::string code;
};

// Splits text into words that begin with a letter and run on over letters, marks and inner
// apostrophes. Everything else is left out of the spans and becomes a gap later. For example "rock
// 'n' roll" gives rock, n and roll, while "don't" is the single span [0, 5).
std::vector<span> word_spans(MDB_txn * txn, MDB_dbi dbi, const std::u32string & text, const guesser & g) {
    std::vector<span> spans;
    size_t i = 0;
    while (i < text.size()) {
        if (char_class(text[i]) == 0) {
            ++i;
            continue;
        }
        const size_t start = i++;
        while (i < text.size()) {
            const char32_t c = text[i];
            if (unicode_is_letter(c) || unicode_is_mark(c)) {
                ++i;
            } else if ((c == U'\'' || c == U'\u2019') && i + 1 < text.size() && unicode_is_letter(text[i + 1])) {
                // Steps over the apostrophe and the letter just tested behind it. An apostrophe
                // with no letter after it ends the word.
                i += 2;
            } else {
                break;
            }
        }
        const std::u32string_view word(text.data() + start, i - start);
        span s{start, i, std::nullopt, ""};
        std::optional<std::string> value = lookup(txn, dbi, word);
        // A database pronunciation wins over a guess; espeak is asked only when the entry is
        // missing or empty.
        if (value && !value->empty()) {
            set_found(s, *value);
        } else {
            std::optional<std::string> guess;
            if (g.on) {
                guess = espeak::get()->guess(utf8_from_u32(word), g.code, g.ties);
            }
            if (guess) {
                s.status = "guessed";
                s.ipa = std::move(guess);
            } else {
                // With no guess either, an empty entry is still told apart from a word that has no
                // entry.
                s.status = value ? "ambiguous" : "unknown";
            }
        }
        spans.push_back(std::move(s));
    }
    return spans;
}

// Greedy longest-prefix segmentation of one CJK run [start, end).
void segment_run(MDB_txn * txn, MDB_dbi dbi, const std::u32string & text, size_t start, size_t end,
                 std::vector<span> & spans) {
    size_t p = start;
    const size_t NO_SKIP = SIZE_MAX;
    // Start of the pending stretch of unmatched characters, which is collected into one span
    // instead of one per character.
    size_t skip = NO_SKIP;
    while (p < end) {
        bool matched = false;
        // Tries the longest piece first and stops at two characters, so a single character is
        // never looked up. In a run of five where only characters 1 and 2 form a word, the result
        // is skipped [0, 1), found [1, 3), skipped [3, 5).
        for (size_t n = std::min(CJK_MAX_WORD, end - p); n >= 2 && !matched; --n) {
            std::optional<std::string> value = lookup(txn, dbi, std::u32string_view(text.data() + p, n));
            if (!value) {
                continue;
            }
            // The pending stretch goes in before the match, because phonemize needs the spans in
            // text order without overlap.
            if (skip != NO_SKIP) {
                spans.push_back({skip, p, std::nullopt, "skipped"});
                skip = NO_SKIP;
            }
            span s{p, p + n, std::nullopt, ""};
            set_found(s, *value);
            spans.push_back(std::move(s));
            p += n;
            matched = true;
        }
        if (!matched) {
            if (skip == NO_SKIP) {
                skip = p;
            }
            ++p;
        }
    }
    if (skip != NO_SKIP) {
        spans.push_back({skip, end, std::nullopt, "skipped"});
    }
}

// Cuts text into maximal runs of one character class and handles those the mode covers: Hangul for
// korean, Han and katakana for japanese, Han alone for any other mode. Han next to katakana makes
// two runs, so no dictionary word is matched across that border. Characters of other classes, such
// as hiragana, end up in the gaps.
std::vector<span> cjk_spans(MDB_txn * txn, MDB_dbi dbi, const std::u32string & text, const std::string & mode) {
    const bool korean = mode == "korean";
    const bool japanese = mode == "japanese";
    auto is_unit = [&](int cls) {
        if (korean) {
            return cls == UNICODE_CJK_HANGUL;
        }
        return cls == UNICODE_CJK_HAN || (japanese && cls == UNICODE_CJK_KATAKANA);
    };

    std::vector<span> spans;
    size_t i = 0;
    while (i < text.size()) {
        const int cls = char_class(text[i]);
        if (!is_unit(cls)) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && char_class(text[i]) == cls) {
            ++i;
        }
        if (korean) {
            // A Hangul run is looked up whole, never segmented; it keeps this status if there is
            // no entry.
            span s{start, i, std::nullopt, "unknown"};
            std::optional<std::string> value = lookup(txn, dbi, std::u32string_view(text.data() + start, i - start));
            if (value) {
                set_found(s, *value);
            }
            spans.push_back(std::move(s));
        } else if (japanese && cls == UNICODE_CJK_HAN && i < text.size() &&
                   char_class(text[i]) == UNICODE_CJK_HIRAGANA && !is_ja_particle(text[i])) {
            // A Han stem before inflecting hiragana: the stem alone is no dictionary word.
            spans.push_back({start, i, std::nullopt, "skipped"});
        } else {
            // Han before a particle also gets here: in 学校で the で is in JA_PARTICLES, so 学校 is
            // looked up, whereas in 新しい the し is not and 新 is skipped.
            segment_run(txn, dbi, text, start, i, spans);
        }
    }
    return spans;
}

// Adds the text between two spans with neither ipa nor status, which is how callers tell it from a
// word. Adjacent spans give from == to and add nothing.
void append_gap(std::vector<kavel3_phoneme_segment> & segments, const std::u32string & text, size_t from, size_t to) {
    if (from < to) {
        segments.push_back(
            {utf8_from_u32(std::u32string_view(text.data() + from, to - from)), std::nullopt, std::nullopt});
    }
}

}  // namespace

// Builds the form used as database key: trimmed, composed to NFC, typographic apostrophe made
// straight, then case-folded. " Don’t " becomes "don't". Stored keys match only if they have this
// same form, so a change here calls for rebuilt databases.
std::u32string normalize_headword(std::u32string_view word) {
    size_t b = 0;
    size_t e = word.size();
    while (b < e && unicode_is_py_space(word[b])) {
        ++b;
    }
    while (e > b && unicode_is_py_space(word[e - 1])) {
        --e;
    }
    std::u32string composed = nfc(word.substr(b, e - b));
    std::replace(composed.begin(), composed.end(), U'\u2019', U'\'');
    return unicode_case_fold(composed);
}

std::string kavel3_normalize_headword(std::string_view word) {
    return utf8_from_u32(normalize_headword(utf8_to_u32(word)));
}

// Formats a value for error messages the way Python's repr does for null, booleans and strings;
// numbers, arrays and objects are written as JSON.
std::string py_repr(const nlohmann::ordered_json & value) {
    if (value.is_null()) {
        return "None";
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    if (!value.is_string()) {
        return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    const std::string & s = value.get_ref<const std::string &>();
    const bool apos = s.find('\'') != std::string::npos;
    const bool dquot = s.find('"') != std::string::npos;
    // Double quotes are used only if the string has an apostrophe and no double quote: it's
    // becomes "it's". With both kinds present, single quotes are used and the apostrophes escaped.
    const char quote = apos && !dquot ? '"' : '\'';
    std::string out(1, quote);
    // The unsigned type matters: as negative chars, UTF-8 bytes from 0x80 up would pass the c <
    // 0x20 test and be escaped instead of copied.
    for (unsigned char c : s) {
        if (c == '\\' || c == (unsigned char)quote) {
            out += '\\';
            out += (char)c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            snprintf(buf, sizeof(buf), "\\x%02x", c);
            out += buf;
        } else {
            out += (char)c;
        }
    }
    out += quote;
    return out;
}

// Returns null with error set on failure. The half-built object then closes its environment
// through the destructor, so each path has to end its transaction before returning.
std::unique_ptr<kavel3_phoneme_lexicon> kavel3_phoneme_lexicon::open(const std::string & path, std::string & error) {
    std::unique_ptr<kavel3_phoneme_lexicon> lex(new kavel3_phoneme_lexicon());

    int rc = mdb_env_create(&lex->env);
    if (rc != MDB_SUCCESS) {
        lex->env = nullptr;
        error = mdb_error(path, rc);
        return nullptr;
    }
    // Must come before mdb_env_open. It caps the named databases, so a lexicon with more than 64
    // languages fails to open.
    rc = mdb_env_set_maxdbs(lex->env, 64);
    if (rc == MDB_SUCCESS) {
        // Without MDB_NOSUBDIR, path names a directory. MDB_NOLOCK turns off LMDB's own locking,
        // so no writer may change the database while it is open here.
        rc = mdb_env_open(lex->env, path.c_str(), MDB_RDONLY | MDB_NOLOCK | MDB_NORDAHEAD, 0644);
    }
    if (rc != MDB_SUCCESS) {
        error = mdb_error(path, rc);
        return nullptr;
    }

    MDB_txn * txn = nullptr;
    rc = mdb_txn_begin(lex->env, nullptr, MDB_RDONLY, &txn);
    if (rc != MDB_SUCCESS) {
        error = mdb_error(path, rc);
        return nullptr;
    }
    auto fail = [&](std::string message) {
        mdb_txn_abort(txn);
        error = std::move(message);
        return nullptr;
    };

    MDB_dbi main_dbi = 0;
    // A null name opens the unnamed main database, which holds the meta record.
    rc = mdb_dbi_open(txn, nullptr, 0, &main_dbi);
    if (rc != MDB_SUCCESS) {
        return fail(mdb_error(path, rc));
    }
    std::string key = "meta";
    MDB_val k{key.size(), key.data()};
    MDB_val v{0, nullptr};
    if (mdb_get(txn, main_dbi, &k, &v) != MDB_SUCCESS) {
        return fail(path + " is not a phoneme lexicon (no meta record)");
    }

    nlohmann::ordered_json meta;
    try {
        const char * text = static_cast<const char *>(v.mv_data);
        meta = nlohmann::ordered_json::parse(text, text + v.mv_size);
    } catch (const nlohmann::ordered_json::exception & e) {
        return fail(path + ": bad meta record: " + e.what());
    }

    // Anything without a version becomes null, so the message below ends in None; the string "1"
    // is refused too and shown as '1'.
    const nlohmann::ordered_json version =
        meta.is_object() && meta.contains("version") ? meta["version"] : nlohmann::ordered_json();
    if (!version.is_number() || version.get<double>() != 1.0) {
        return fail("Unsupported phoneme lexicon version " + py_repr(version));
    }

    if (!meta.is_object() || !meta.contains("languages") || !meta["languages"].is_object()) {
        return fail(path + ": meta has no languages");
    }
    for (const auto & item : meta["languages"].items()) {
        const std::string & name = item.key();
        MDB_dbi dbi = 0;
        // Without MDB_CREATE a language listed in meta but lacking its database is an error, so a
        // listed language always has a handle.
        rc = mdb_dbi_open(txn, name.c_str(), 0, &dbi);
        if (rc != MDB_SUCCESS) {
            return fail(path + ": " + name + ": " + mdb_strerror(rc));
        }
        lex->languages.push_back(name);
        lex->dbis[name] = dbi;
        const auto & info = item.value();
        // A missing mode is stored as an empty string, which phonemize sends to cjk_spans, where
        // only Han runs are looked up.
        lex->modes[name] = info.is_object() && info.contains("mode") && info["mode"].is_string()
                               ? info["mode"].get<std::string>()
                               : "";
    }

    // Committing keeps the database handles open for later transactions; an abort would close
    // them. The commit frees the transaction even when it fails, so the fail helper must not be
    // used here.
    rc = mdb_txn_commit(txn);
    if (rc != MDB_SUCCESS) {
        error = mdb_error(path, rc);
        return nullptr;
    }
    return lex;
}

kavel3_phoneme_lexicon::~kavel3_phoneme_lexicon() {
    if (env) {
        mdb_env_close(env);
    }
}

// Takes a lexicon code, not a request code. An empty string means the word has an entry without a
// pronunciation; nullopt covers a missing word, an unknown code and a failed transaction alike.
std::optional<std::string> kavel3_phoneme_lexicon::get(const std::string & code, const std::string & word) const {
    auto it = dbis.find(code);
    if (it == dbis.end()) {
        return std::nullopt;
    }
    MDB_txn * txn = nullptr;
    if (mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn) != MDB_SUCCESS) {
        return std::nullopt;
    }
    std::optional<std::string> value = lookup(txn, it->second, utf8_to_u32(word));
    mdb_txn_abort(txn);
    return value;
}

// Accepts a request code from the language table or, if no row matches, a lexicon code as it
// stands. On failure code is left untouched.
bool kavel3_phoneme_lexicon::resolve_language(const std::string & language, std::string & code,
                                              std::string & error) const {
    std::string resolved = language;
    for (const kavel3_server_language & row : kavel3_server_languages()) {
        if (row.code == language) {
            resolved = row.lexicon;
            break;
        }
    }
    if (!dbis.count(resolved)) {
        error = "No pronunciation lexicon for language " + py_repr(nlohmann::ordered_json(language));
        return false;
    }
    code = resolved;
    return true;
}

std::vector<std::string> kavel3_phoneme_lexicon::server_languages() const {
    std::vector<std::string> codes;
    for (const kavel3_server_language & row : kavel3_server_languages()) {
        if (dbis.count(row.lexicon)) {
            codes.push_back(row.code);
        }
    }
    return codes;
}

// Lists languages that have both a database and an espeak voice; empty when espeak is unavailable.
std::vector<std::string> kavel3_phoneme_lexicon::guess_languages() const {
    std::vector<std::string> codes;
    const espeak * binding = espeak::get();
    if (!binding) {
        return codes;
    }
    for (const kavel3_server_language & row : kavel3_server_languages()) {
        if (dbis.count(row.lexicon) && binding->voices.count(row.lexicon)) {
            codes.push_back(row.code);
        }
    }
    return codes;
}

// Writes result only on success; on a false return it is unchanged and error is set. The guess
// flag matters only in the "words" mode, since cjk_spans takes no guesser.
bool kavel3_phoneme_lexicon::phonemize(const std::string & text, const std::string & language, bool guess,
                                       kavel3_phonemize_result & result, std::string & error) {
    std::string code;
    if (!resolve_language(language, code, error)) {
        return false;
    }
    const std::string & mode = modes.at(code);
    const MDB_dbi dbi = dbis.at(code);

    guesser g;
    g.code = code;
    if (guess) {
        const espeak * binding = espeak::get();
        // A missing binding or voice just turns guessing off; the call still succeeds with
        // dictionary results.
        g.on = binding && binding->voices.count(code);
    }
    if (g.on && mode == "words") {
        g.ties = uses_ties(code);
    }

    const std::u32string u32 = utf8_to_u32(text);

    MDB_txn * txn = nullptr;
    int rc = mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn);
    if (rc != MDB_SUCCESS) {
        error = std::string("lexicon read failed: ") + mdb_strerror(rc);
        return false;
    }

    kavel3_phonemize_result out;
    out.language = code;
    try {
        const std::vector<span> spans = mode == "words" ? word_spans(txn, dbi, u32, g) : cjk_spans(txn, dbi, u32, mode);
        size_t at = 0;
        for (const span & s : spans) {
            // For "hi, you" the spans [0, 2) and [4, 7) give the segments "hi", ", " and "you".
            append_gap(out.segments, u32, at, s.start);
            out.segments.push_back(
                {utf8_from_u32(std::u32string_view(u32.data() + s.start, s.end - s.start)), s.ipa, s.status});
            at = s.end;
        }
        append_gap(out.segments, u32, at, u32.size());
    } catch (...) {
        // An exception, such as a failed allocation, would otherwise leave the read transaction
        // open.
        mdb_txn_abort(txn);
        throw;
    }
    mdb_txn_abort(txn);
    result = std::move(out);
    return true;
}

// Drops each pronunciation containing a code point outside the inventory and marks it unsupported.
// Only entries of one code point count: with "a", "t" and "tʃ" listed, "at" stays but "tʃ" is
// dropped, because ʃ is not listed alone.
void kavel3_phonemize_restrict(kavel3_phonemize_result & result, const std::vector<std::string> & inventory) {
    std::set<char32_t> allowed;
    for (const std::string & symbol : inventory) {
        const std::u32string cps = utf8_to_u32(symbol);
        if (cps.size() == 1) {
            allowed.insert(cps[0]);
        }
    }
    for (kavel3_phoneme_segment & seg : result.segments) {
        if (!seg.ipa || seg.ipa->empty()) {
            continue;
        }
        const std::u32string cps = utf8_to_u32(*seg.ipa);
        if (std::any_of(cps.begin(), cps.end(), [&](char32_t c) { return !allowed.count(c); })) {
            seg.ipa.reset();
            seg.status = "unsupported";
        }
    }
}

// Keys appear in the order they are set, and an absent ipa or status is written as null, so each
// segment has the same three keys.
std::string kavel3_phonemize_json(const kavel3_phonemize_result & result) {
    nlohmann::ordered_json segments = nlohmann::ordered_json::array();
    for (const kavel3_phoneme_segment & seg : result.segments) {
        nlohmann::ordered_json s;
        s["text"] = seg.text;
        s["ipa"] = seg.ipa ? nlohmann::ordered_json(*seg.ipa) : nlohmann::ordered_json();
        s["status"] = seg.status ? nlohmann::ordered_json(*seg.status) : nlohmann::ordered_json();
        segments.push_back(std::move(s));
    }
    nlohmann::ordered_json doc;
    doc["language"] = result.language;
    doc["segments"] = std::move(segments);
    // Replacing rather than refusing ill-formed UTF-8 keeps the writer from throwing.
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
