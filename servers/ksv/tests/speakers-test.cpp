// Voice registry, speaker-embedding files and request speaker resolution, called
// without HTTP; arrays and digests come from numpy and hashlib.

#include "http.h"
#include "speakers.h"
#include "state.h"
#include "test-host.h"

#include "npy.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/time.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using ksv::json;
using testing::HasSubstr;

// Creates missing parent folders and replaces an existing file. The stream closes within the
// statement, so a set_mtime that follows is not overwritten by a late flush.
void write(const fs::path & path, const std::string & bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets access and modification time to a whole second, so the registry's times can be compared
// with == and a change of file does not depend on the clock.
void set_mtime(const fs::path & path, time_t seconds) {
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

std::string contents(const fs::path & path) {
    return fixture::read_file(path.string());
}

// Loads an expected array and drops its shape. A failed load is recorded, but the caller goes on
// with whatever was read.
std::vector<float> floats(const fs::path & path) {
    std::vector<float> values;
    std::vector<int64_t> shape;
    EXPECT_TRUE(npy::load_f32(path.string(), values, shape)) << path;
    return values;
}

// The HttpError detail a call raises, with its status; "" when it raises none.
template <typename F>
std::string refusal(F && call, int * status = nullptr) {
    // Only HttpError is caught, so an exception of another type reaches the test framework and
    // fails the test. status is left alone when nothing is thrown, which is why callers start it
    // at 0.
    try {
        call();
    } catch (const ksv::HttpError & e) {
        if (status) {
            *status = e.status;
        }
        return e.body.value("detail", std::string("<no detail>"));
    }
    return "";
}

// One file of the voices directory with the record the registry should make of it.
struct RegistryVoice {
    const char * file;  // relative to the voices directory
    const char * label;
    const char * source_type;
    const char * transcript;  // nullptr for none
    bool codes;
    bool embedding;
};

TEST(VoiceRegistry, ReadsTheVoicesDirectory) {
    const fs::path dir = fixture::test_dir();
    const fs::path voices = dir / "voices";
    // The labels show the naming rule: underscores and hyphens turn into spaces and the extension
    // goes, so "Alice_Smith-2.wav" gives "Alice Smith 2". "___.wav" would leave nothing and keeps
    // its file name. The extension matches in either case, and a file in a subfolder is labelled
    // by its own name only.
    const RegistryVoice expected[] = {
        {"Alice_Smith-2.wav", "Alice Smith 2", "audio", nullptr, false, false},
        {"___.wav", "___.wav", "audio", nullptr, false, false},
        {"Bob.WAV", "Bob", "audio", nullptr, false, false},
        {"carol.npz", "carol", "embedding", "Carol speaking", false, false},
        {"dave.npy", "dave", "embedding", nullptr, false, false},
        {"en/alice.mp3", "alice", "audio", "Hello there", true, true},
    };
    for (const RegistryVoice & voice : expected) {
        // None of these files holds real audio or arrays, so the listing has to work from names
        // and file times without opening them.
        write(voices / voice.file, "not decoded here");
        set_mtime(voices / voice.file, 1700000000);
    }
    // A text file of the same name supplies the transcript, and the blanks and line ends around it
    // are trimmed.
    write(voices / "carol.txt", "  Carol speaking \n");
    write(voices / "en/alice.txt", "\tHello there\n");
    write(voices / "en/alice.codes.npy", "x");
    write(voices / "en/alice.embedding.npy", "x");
    write(voices / "dave.embedding.npy", "x");  // an embedding voice takes no companions
    // Companion files without a voice of that name make no voice, and neither do the text and
    // other files below.
    write(voices / "lone.codes.npy", "x");
    write(voices / "lone.embedding.npy", "x");
    write(voices / "notes.txt", "x");
    write(voices / "model.bin", "x");
    write(voices / "README", "x");
    fs::create_directory_symlink(voices / "en", voices / "linked");  // not entered

    // Builds a Python script that derives the ids independently: "default_" and the first 16 hex
    // digits of the SHA-1 of the path relative to the voices directory, such as "en/alice.mp3". It
    // writes one id per line in the order of expected, and the loop below reads them back in that
    // order.
    std::string digests = "import hashlib, sys\nopen(sys.argv[1] + '/ids.txt', 'w').write(''.join(\n";
    for (const RegistryVoice & voice : expected) {
        digests += "    'default_' + hashlib.sha1(b'" + std::string(voice.file) + "').hexdigest()[:16] + '\\n' +\n";
    }
    digests += "    ''))\n";
    ASSERT_TRUE(fixture::run_python(dir.string(), digests));
    std::istringstream ids(contents(dir / "ids.txt"));

    ksv::ServerState state;
    state.voices_dir = voices.string();
    {
        // The function relies on its caller to hold voices_mutex, so each call in these tests is
        // made under the lock.
        std::lock_guard<std::mutex> lock(state.voices_mutex);
        ksv::refresh_default_speakers_locked(state);
    }
    // An exact count also covers what must not be listed. Had the symlink been followed, alice
    // would appear a second time as linked/alice.mp3.
    ASSERT_EQ(state.default_speakers.size(), std::size(expected));
    for (const RegistryVoice & voice : expected) {
        SCOPED_TRACE(voice.file);
        std::string id;
        std::getline(ids, id);
        ASSERT_EQ(state.default_speakers.count(id), 1u);
        const ksv::Speaker & got = state.default_speakers.at(id);
        // The registry stores resolved paths, so the expected one is resolved too. Otherwise the
        // test would fail where the temporary directory is itself reached through a symlink.
        const fs::path path = fs::canonical(voices / voice.file);
        EXPECT_EQ(got.label, voice.label);
        EXPECT_EQ(got.source_type, voice.source_type);
        EXPECT_EQ(got.original_name, path.filename().string());
        EXPECT_EQ(got.path, path.string());
        EXPECT_EQ(got.created_at, 1700000000.0);
        EXPECT_EQ(got.source_mtime, 1700000000.0);
        EXPECT_TRUE(got.is_default);
        EXPECT_EQ(got.transcript, voice.transcript ? std::optional<std::string>(voice.transcript) : std::nullopt);
        // A companion path is empty exactly when the voice has none. For dave this shows that the
        // embedding file lying next to it was ignored.
        EXPECT_EQ(got.codes_path.empty(), !voice.codes);
        EXPECT_EQ(got.embedding_path.empty(), !voice.embedding);
    }
    EXPECT_EQ(state.default_speakers.begin()->second.codes_mtime, 0.0);

    // Moving the whole directory keeps every id.
    fs::rename(voices, dir / "moved");
    // Ids come from the path relative to this directory, so a new location must not alter them.
    // Clients can then go on using ids they already hold.
    state.voices_dir = (dir / "moved").string();
    std::vector<std::string> before;
    {
        std::lock_guard<std::mutex> lock(state.voices_mutex);
        for (const auto & entry : state.default_speakers) {
            before.push_back(entry.first);
        }
        ksv::refresh_default_speakers_locked(state);
        std::vector<std::string> after;
        for (const auto & entry : state.default_speakers) {
            after.push_back(entry.first);
        }
        EXPECT_EQ(after, before);
    }
    // A directory that is missing, a file, or unset yields no default voices.
    for (const std::string & missing : {(dir / "none").string(), (dir / "ids.txt").string(), std::string()}) {
        // The first pass starts with six voices registered, so it also shows that a refresh drops
        // voices whose files are gone.
        state.voices_dir = missing;
        std::lock_guard<std::mutex> lock(state.voices_mutex);
        ksv::refresh_default_speakers_locked(state);
        EXPECT_TRUE(state.default_speakers.empty()) << missing;
    }
}

TEST(VoiceRegistry, CachesLastUntilTheVoiceFilesChange) {
    const fs::path voices = fs::path(fixture::test_dir()) / "voices";
    write(voices / "alice.wav", "x");
    write(voices / "alice.txt", "first");
    set_mtime(voices / "alice.wav", 1700000000);
    ksv::ServerState state;
    state.voices_dir = voices.string();
    // The lambda confines the lock to this read, so the mutex is free again before the calls
    // below, which are made without it.
    const std::string id = [&] {
        std::lock_guard<std::mutex> lock(state.voices_mutex);
        ksv::refresh_default_speakers_locked(state);
        return state.default_speakers.begin()->first;
    }();

    // lookup_voice hands out a copy. Work done on it, such as decoded audio, reaches the registry
    // only through remember.
    ksv::Speaker copy = ksv::lookup_voice(state, std::nullopt, id);
    copy.pcm = {0.25f, -0.5f};
    copy.embedding = {1.0f};
    EXPECT_TRUE(ksv::lookup_voice(state, std::nullopt, id).pcm.empty()) << "a copy is independent until remembered";
    ksv::remember(state, std::nullopt, copy);
    // This copy already carries the remembered pcm, which is then changed on purpose. The stored
    // pcm must win over the 9.0, while the codes, still empty in the registry, are taken over.
    ksv::Speaker other = ksv::lookup_voice(state, std::nullopt, id);
    other.pcm = {9.0f};
    other.reference_codes = {1, 2};
    ksv::remember(state, std::nullopt, other);  // fills only what is still empty

    // Only the transcript changes and the recording keeps its time, so the next lookup must read
    // the new text without losing what was computed from the audio.
    write(voices / "alice.txt", "second");
    ksv::Speaker kept = ksv::lookup_voice(state, std::nullopt, id);
    EXPECT_EQ(kept.pcm, std::vector<float>({0.25f, -0.5f}));
    EXPECT_EQ(kept.embedding, std::vector<float>({1.0f}));
    EXPECT_EQ(kept.reference_codes, std::vector<int32_t>({1, 2}));
    EXPECT_EQ(kept.transcript, "second");

    // A record computed from the file before it changed is not merged into the new one.
    set_mtime(voices / "alice.wav", 1700000100);
    // The recording is now 100 seconds newer, so the lookup builds a fresh record with all three
    // caches empty.
    ksv::Speaker rebuilt = ksv::lookup_voice(state, std::nullopt, id);
    EXPECT_TRUE(rebuilt.pcm.empty());
    EXPECT_TRUE(rebuilt.embedding.empty());
    EXPECT_TRUE(rebuilt.reference_codes.empty());
    // kept was filled from the recording as of 1700000000, while the registry now holds the one of
    // 1700000100. Merging it would attach old audio to the new file.
    ksv::remember(state, std::nullopt, kept);
    EXPECT_TRUE(ksv::lookup_voice(state, std::nullopt, id).pcm.empty());

    // Session voices: shadowed by a default voice of the same id, unknown elsewhere.
    ksv::Speaker session_voice;
    // Session voices are put straight into the map, first under the id of the default voice and
    // then under one of their own. Both carry the label "shadowed", so the label tells which
    // record a lookup found.
    session_voice.id = id;
    session_voice.label = "shadowed";
    state.session_speakers["s1"][id] = session_voice;
    session_voice.id = "spk_000000000001";
    state.session_speakers["s1"][session_voice.id] = session_voice;
    EXPECT_EQ(ksv::lookup_voice(state, std::string("s1"), id).label, "alice");
    EXPECT_EQ(ksv::lookup_voice(state, std::string("s1"), "spk_000000000001").label, "shadowed");
    // speaker_known answers with a bool where lookup_voice would throw.
    EXPECT_TRUE(ksv::speaker_known(state, std::string("s1"), "spk_000000000001"));
    EXPECT_FALSE(ksv::speaker_known(state, std::string("s2"), "spk_000000000001"));
    EXPECT_FALSE(ksv::speaker_known(state, std::nullopt, "spk_000000000001"));
    // The same id gets two different refusals: without a session the header is asked for, while
    // with the wrong session the id is simply unknown.
    EXPECT_EQ(refusal([&] { ksv::lookup_voice(state, std::nullopt, "spk_000000000001"); }),
              "Cached speaker operations require the X-TTS-Session-ID header.");
    EXPECT_EQ(refusal([&] { ksv::lookup_voice(state, std::string("s2"), "spk_000000000001"); }),
              "Unknown cached speaker id 'spk_000000000001'.");
}

// The array files are made once for the suite, and the tests only read them.
class EmbeddingFiles : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fixture::test_dir();
        // want_mean adds the rows one after another in float32 and divides at the end. The loader
        // is compared with it bit for bit, so its arithmetic must give the same result. The last
        // three archives are copies of emb.npz with a single 32-bit field of the zip directory
        // overwritten: a size far beyond the file, a directory offset 100 bytes past its end, and
        // an entry offset 10 bytes before its end, where no entry header fits.
        ASSERT_TRUE(fixture::run_python(dir_, R"(
import io, struct, sys, zipfile
import numpy as np
d = sys.argv[1] + '/'
rng = np.random.default_rng(3)
v = rng.standard_normal(192).astype(np.float32)
m = rng.standard_normal((3, 192)).astype(np.float32)
np.save(d + 'vec.npy', v)
np.save(d + 'row.npy', v.reshape(1, 192))
np.save(d + 'col.npy', v.reshape(192, 1))
np.save(d + 'rows.npy', m)
np.save(d + 'rows3d.npy', m.reshape(3, 1, 192))
np.save(d + 'fortran.npy', np.asfortranarray(m))
np.save(d + 'f64.npy', v.astype(np.float64) + 1e-9)
total = np.zeros(192, np.float32)
for r in m:
    total += r
np.save(d + 'want_vec.npy', v)
np.save(d + 'want_mean.npy', (total / np.float32(3)).astype(np.float32))
np.save(d + 'want_f64.npy', (v.astype(np.float64) + 1e-9).astype(np.float32))
np.savez(d + 'emb.npz', emb=v)
np.savez(d + 'other.npz', speaker=v)
np.savez(d + 'pair_emb.npz', a=m, emb=v, b=m)
np.savez(d + 'pair.npz', a=v, b=v)
np.savez_compressed(d + 'packed.npz', emb=v)
np.save(d + 'empty_rows.npy', np.zeros((0, 192), np.float32))
np.save(d + 'empty_cols.npy', np.zeros((192, 0), np.float32))
np.save(d + 'cube.npy', np.zeros((2, 3, 192), np.float32))
np.save(d + 'one.npy', np.zeros((1,), np.float32))
np.save(d + 'narrow.npy', np.zeros((191,), np.float32))
bad = v.copy(); bad[7] = np.nan
np.save(d + 'nan.npy', bad)
bad = v.copy(); bad[0] = np.inf
np.save(d + 'inf.npy', bad)
np.save(d + 'huge.npy', np.full(192, 1e300))
open(d + 'pk12.bin', 'wb').write(b'PK' + b'\0' * 10)
open(d + 'pk40.bin', 'wb').write(b'PK' + b'\0' * 38)
open(d + 'text.bin', 'wb').write(b'just some text, not an array')
z = bytearray(open(d + 'emb.npz', 'rb').read())
end = z.rfind(b'PK\x05\x06')
cd = struct.unpack_from('<I', z, end + 16)[0]
big = bytearray(z); struct.pack_into('<I', big, cd + 20, 0xFFFFFFF0)
open(d + 'oversized.npz', 'wb').write(big)
lost = bytearray(z); struct.pack_into('<I', lost, end + 16, len(z) + 100)
open(d + 'lost_directory.npz', 'wb').write(lost)
entry = bytearray(z); struct.pack_into('<I', entry, cd + 42, len(z) - 10)
open(d + 'lost_entry.npz', 'wb').write(entry)
)"));
    }

    static fs::path file(const std::string & name) {
        return fs::path(dir_) / name;
    }

    static std::string dir_;
};

std::string EmbeddingFiles::dir_;

TEST_F(EmbeddingFiles, ReadsVectorsRowsAndArchives) {
    // Axes of length one are dropped, so (1, 192) and (192, 1) are one vector and (3, 1, 192) is
    // three rows, which are averaged. Column-major storage must give the same mean as row-major.
    // In an archive the array named emb is taken even among others, and a single array is taken
    // under any name.
    const struct {
        const char * file;
        const char * expected;
    } cases[] = {
        {"vec.npy", "want_vec.npy"},      {"row.npy", "want_vec.npy"},     {"col.npy", "want_vec.npy"},
        {"rows.npy", "want_mean.npy"},    {"rows3d.npy", "want_mean.npy"}, {"fortran.npy", "want_mean.npy"},
        {"f64.npy", "want_f64.npy"},      {"emb.npz", "want_vec.npy"},     {"other.npz", "want_vec.npy"},
        {"pair_emb.npz", "want_vec.npy"},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.file);
        // Exact equality is intended, also for f64.npy, whose doubles must be narrowed to float
        // the way numpy does it.
        EXPECT_EQ(ksv::load_embedding_vector(contents(file(c.file)), 192, std::nullopt), floats(file(c.expected)));
    }
}

TEST_F(EmbeddingFiles, RefusesWhatIsNotOneEmbeddingOfTheWidth) {
    const std::string invalid = "Speaker embedding file must be a valid .npy or .npz file saved without pickle.";
    // Both pk files start like a zip archive but have no end record: one is 12 bytes, too short to
    // hold it, the other 40 bytes. (192, 0) counts as 192 rows of width 0 and is a mismatch,
    // whereas (0, 192) has no rows and is empty. one.npy loses its only axis and so reports the
    // shape (). The 1e300 in huge.npy is finite as a double but becomes infinite as a float.
    const struct {
        const char * file;
        std::string detail;
    } cases[] = {
        {"text.bin", invalid},
        {"pk12.bin", invalid + " (not a zip archive)"},
        {"pk40.bin", invalid + " (not a zip archive)"},
        {"packed.npz",
         invalid + " (compressed .npz archives (numpy.savez_compressed) are not supported; use numpy.savez or .npy)"},
        {"oversized.npz", invalid + " (truncated zip entry)"},
        {"lost_directory.npz", invalid + " (corrupt zip directory)"},
        {"lost_entry.npz", invalid + " (corrupt zip entry)"},
        {"pair.npz", "Embedding archive must contain an 'emb' array or exactly one array."},
        {"empty_rows.npy", "Speaker embedding file is empty."},
        {"empty_cols.npy", "Reference embedding dimension mismatch. Model expects 192, but loaded file has 0."},
        {"narrow.npy", "Reference embedding dimension mismatch. Model expects 192, but loaded file has 191."},
        {"cube.npy", "Unsupported embedding array shape (2, 3, 192). Expected (D,) or (N, D)."},
        {"one.npy", "Unsupported embedding array shape (). Expected (D,) or (N, D)."},
        {"nan.npy", "Speaker embedding file holds values that are not finite numbers."},
        {"inf.npy", "Speaker embedding file holds values that are not finite numbers."},
        {"huge.npy", "Speaker embedding file holds values that are not finite numbers."},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.file);
        // Starting from 0 makes a call that refuses nothing fail on the status as well as on the
        // text.
        int status = 0;
        EXPECT_EQ(refusal([&] { ksv::load_embedding_vector(contents(file(c.file)), 192, std::nullopt); }, &status),
                  c.detail);
        EXPECT_EQ(status, 400);
    }
    // A given file name takes the place of "Speaker embedding file" in the message. An empty name
    // counts as none.
    EXPECT_EQ(refusal([&] { ksv::load_embedding_vector("nope", 192, std::string("voice.npz")); }),
              "voice.npz must be a valid .npy or .npz file saved without pickle.");
    EXPECT_EQ(refusal([&] { ksv::load_embedding_vector("nope", 192, std::string()); }), invalid);
}

// A state with a backbone that takes 192-value embeddings, no encoders and no default voices.
class SpeakerResolution : public testing::Test {
  protected:
    // The two voices belong to session "s", the one resolve() passes along, so the tests can name
    // spk_a and spk_b directly.
    void SetUp() override {
        ksv_test::load_backbone(state_);
        state_.voices_dir.clear();
        add_session_voice("spk_a", {1.0f, 0.0f});
        add_session_voice("spk_b", {0.0f, 2.0f});
    }

    // The head is padded with zeros to the model's width of 192. spk_a thus has length 1 along the
    // first axis and spk_b length 2 along the second, which makes the blend easy to work out by
    // hand.
    void add_session_voice(const std::string & id, std::vector<float> head) {
        ksv::Speaker voice;
        voice.id = id;
        voice.label = id;
        voice.source_type = "embedding";
        head.resize(192, 0.0f);
        voice.embedding = head;
        state_.session_speakers["s"][id] = voice;
    }

    ksv::SpeakerPrompt resolve(const json & body, const std::string & mode) {
        return ksv::resolve_request_speaker(state_, body, std::string("s"), mode);
    }

    ksv::ServerState state_;
};

// Builds frames rows of 10 equal codes, 10 being the row width that speaker_reference_codes needs.
json code_rows(size_t frames, int value) {
    json rows = json::array();
    for (size_t f = 0; f < frames; ++f) {
        rows.push_back(json(std::vector<int>(10, value)));
    }
    return rows;
}

TEST_F(SpeakerResolution, RefusesConflictingOrInvalidFields) {
    // The 5000 comes first, in row 0, and the -1 only in row 1. The expected answer is still the
    // one about negative codes, so all values are checked for sign before the upper limit is
    // applied.
    json negative_and_large = code_rows(2, 1);
    negative_and_large[0][3] = 5000;
    negative_and_large[1][4] = -1;
    json outside = code_rows(2, 1);
    // One above the highest valid code, 4095.
    outside[1][9] = 4096;
    // "AAAA" is valid base64 for three bytes that are neither audio nor an array, so a conflict of
    // fields has to be reported ahead of any fault in the data. A row of 9 codes and an empty list
    // get the same answer. The data URL fails because it has no comma, and "AAA*" because of a
    // character outside the alphabet.
    const struct {
        const char * mode;
        json body;
        std::string detail;
    } cases[] = {
        {"reference",
         {{"speaker_embedding_base64", "AAAA"}},
         "This checkpoint conditions on raw reference audio and does not accept speaker embedding files or embedding "
         "blends."},
        {"reference",
         {{"speaker_blend_embedding_id_b", "spk_a"}},
         "This checkpoint conditions on raw reference audio and does not accept speaker embedding files or embedding "
         "blends."},
        {"reference",
         {{"speaker_reference_codes", code_rows(1, 1)}, {"speaker_embedding_id", "spk_a"}},
         "Provide either speaker_reference_codes or a reference clip (audio or a speaker id), not both."},
        {"reference",
         {{"speaker_reference_codes", json::array({std::vector<int>(9, 1)})}},
         "speaker_reference_codes must be a non-empty [frames, codebooks] list"},
        {"reference",
         {{"speaker_reference_codes", json::array()}},
         "speaker_reference_codes must be a non-empty [frames, codebooks] list"},
        {"reference",
         {{"speaker_reference_codes", negative_and_large}},
         "speaker_reference_codes must be non-negative"},
        {"reference", {{"speaker_reference_codes", outside}}, "speaker_reference_codes must be codec ids in [0, 4095]"},
        {"reference",
         {{"speaker_audio_base64", "AAAA"}, {"speaker_embedding_id", "spk_a"}},
         "Provide either a reference audio file or a cached speaker id, not both."},
        {"reference", {{"speaker_embedding_id", "spk_a"}}, "Cached speaker 'spk_a' has no reference audio."},
        {"reference",
         {{"speaker_audio_base64", "data:audio/wav;base64"}},
         "Invalid data URL for speaker_audio_base64."},
        {"reference", {{"speaker_audio_base64", "AAA*"}}, "speaker_audio_base64 must be valid base64-encoded data."},
        {"embedding",
         {{"speaker_reference_codes", code_rows(1, 1)}},
         "speaker_reference_codes need speaker_mode=reference."},
        {"embedding",
         {{"speaker_audio_base64", "AAAA"}, {"speaker_embedding_base64", "AAAA"}},
         "Provide either a reference audio file or a saved embedding file, not both."},
        {"embedding",
         {{"speaker_embedding_id", "spk_a"}, {"speaker_blend_embedding_id_a", "spk_b"}},
         "Provide speaker conditioning via upload, one cached speaker id, or two cached ids for blending."},
        {"embedding",
         {{"speaker_blend_embedding_id_b", "spk_b"}},
         "Provide both cached speaker ids to blend between two speakers."},
        {"embedding",
         {{"speaker_blend_embedding_id_a", "spk_a"},
          {"speaker_blend_embedding_id_b", "spk_b"},
          {"speaker_blend_t", 1.5}},
         "speaker_blend_t must be between 0.0 and 1.0."},
        {"embedding", {{"speaker_embedding_id", "spk_nobody"}}, "Unknown cached speaker id 'spk_nobody'."},
        {"embedding",
         {{"speaker_audio_base64", "AAAA"}},
         "could not decode the reference audio (any container ffmpeg reads, at most 60 seconds)"},
    };
    testing::internal::CaptureStderr();  // ffmpeg's report on the clip that is not audio
    for (const auto & c : cases) {
        SCOPED_TRACE(c.body.dump());
        int status = 0;
        EXPECT_EQ(refusal([&] { resolve(c.body, c.mode); }, &status), c.detail);
        EXPECT_EQ(status, 400);
    }
    testing::internal::GetCapturedStderr();
    // resolve() always sends session "s", so the case without a session calls the function
    // directly.
    EXPECT_EQ(refusal([&] {
                  ksv::resolve_request_speaker(state_, {{"speaker_embedding_id", "spk_a"}}, std::nullopt, "embedding");
              }),
              "Cached speaker operations require the X-TTS-Session-ID header.");
}

TEST_F(SpeakerResolution, ResolvesCodesIdsAndBlends) {
    // A request without speaker fields is no error in any mode. It gives an empty prompt,
    // including for a mode name the resolver does not know.
    for (const char * mode : {"reference", "embedding", "other"}) {
        const ksv::SpeakerPrompt none = resolve(json::object(), mode);
        EXPECT_TRUE(none.mode.empty() && none.reference_codes.empty() && none.embedding.empty()) << mode;
    }
    // Under an unknown mode even a valid id is ignored rather than refused.
    EXPECT_TRUE(resolve({{"speaker_embedding_id", "spk_a"}}, "other").mode.empty());

    json rows = code_rows(1000, 7);
    // Row 899 is the last one kept: 1000 frames are cut to the first 900, which gives 900 * 10 =
    // 9000 codes. This value lands at 899 * 10 = 8990, so the checks cover both the cut and the
    // row-by-row order.
    rows[899][0] = 4095;
    const ksv::SpeakerPrompt codes = resolve({{"speaker_reference_codes", rows}}, "reference");
    EXPECT_EQ(codes.mode, "reference");
    ASSERT_EQ(codes.reference_codes.size(), 9000u);
    EXPECT_EQ(codes.reference_codes[8990], 4095);
    EXPECT_EQ(codes.reference_codes[8999], 7);

    const ksv::SpeakerPrompt id = resolve({{"speaker_embedding_id", "spk_b"}}, "embedding");
    EXPECT_EQ(id.mode, "embedding");
    EXPECT_EQ(id.embedding, state_.session_speakers["s"]["spk_b"].embedding);

    const json pair = {{"speaker_blend_embedding_id_a", "spk_a"}, {"speaker_blend_embedding_id_b", "spk_b"}};
    json at0 = pair;
    // An integer is accepted for the blend position, and at 0 the result must be voice a without
    // any rounding error.
    at0["speaker_blend_t"] = 0;
    EXPECT_EQ(resolve(at0, "embedding").embedding, state_.session_speakers["s"]["spk_a"].embedding);
    // a and b are orthogonal: the halfway point of the arc is (cos 45, 2 sin 45) in plain doubles.
    const std::vector<float> half = resolve(pair, "embedding").embedding;
    ASSERT_EQ(half.size(), 192u);
    // The pair gives no speaker_blend_t, so this also fixes the default at 0.5. Both weights are
    // sin 45 / sin 90 = 0.7071, which yields 0.7071 from a and 1.4142 from b. A straight average
    // would give 0.5 and 1.0.
    EXPECT_NEAR(half[0], std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(half[1], 2.0 * std::sqrt(0.5), 1e-6);
    EXPECT_EQ(half[2], 0.0f);
    json self = pair;
    // A voice blended with itself has an angle of zero, where the arc formula would divide by sin
    // 0. The result must still be the voice and not NaN.
    self["speaker_blend_embedding_id_b"] = "spk_a";
    const std::vector<float> same = resolve(self, "embedding").embedding;
    EXPECT_NEAR(same[0], 1.0f, 1e-6);
}

TEST_F(SpeakerResolution, ShippedCompanionFilesServeWithoutEncoders) {
    const fs::path dir = fixture::test_dir();
    const fs::path voices = dir / "voices";
    // Neither file is real audio, so an answer for amy can only come from the files placed next to
    // the recording.
    write(voices / "amy.wav", "x");
    write(voices / "bob.wav", "x");
    // Code i in row order is i % 4096, so any change of order or type shows up in the loop below.
    // bob gets a codes file that is not an array at all.
    ASSERT_TRUE(fixture::run_python(dir.string(), R"(
import sys
import numpy as np
d = sys.argv[1] + '/voices/'
codes = (np.arange(1000 * 10) % 4096).astype(np.int32).reshape(1000, 10)
np.save(d + 'amy.codes.npy', codes)
np.save(d + 'amy.embedding.npy', np.linspace(-1, 1, 192).astype(np.float32))
np.save(sys.argv[1] + '/want.npy', np.linspace(-1, 1, 192).astype(np.float32))
open(d + 'bob.codes.npy', 'wb').write(b'damaged')
)"));
    state_.voices_dir = voices.string();
    std::string amy, bob;
    {
        std::lock_guard<std::mutex> lock(state_.voices_mutex);
        ksv::refresh_default_speakers_locked(state_);
        // The ids are hashes, so the two voices are told apart by their labels.
        for (const auto & entry : state_.default_speakers) {
            (entry.second.label == "amy" ? amy : bob) = entry.first;
        }
    }
    const ksv::SpeakerPrompt codes = resolve({{"speaker_embedding_id", amy}}, "reference");
    // Shipped codes are cut to 900 frames just like codes sent in a request.
    ASSERT_EQ(codes.reference_codes.size(), 9000u);
    for (size_t i = 0; i < codes.reference_codes.size(); ++i) {
        ASSERT_EQ(codes.reference_codes[i], int32_t(i % 4096));
    }
    // A default voice needs no session, hence nullopt.
    EXPECT_EQ(ksv::voice_embedding(state_, std::nullopt, amy), floats(dir / "want.npy"));
    // Both flags still being false shows that neither request fell back to computing from the
    // recording.
    EXPECT_FALSE(state_.reference_encoders_loaded);
    EXPECT_FALSE(state_.spk_encoder_loaded);

    testing::internal::CaptureStderr();
    const std::string detail = refusal([&] { resolve({{"speaker_embedding_id", bob}}, "reference"); });
    // A damaged codes file is not fatal in itself: it is reported on stderr with its resolved
    // path, and the recording is tried next.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("kavel3-server: cannot load shipped codes " +
                                                                  (fs::canonical(voices) / "bob.codes.npy").string()));
    // The client sees only the label of the voice, while the path of the damaged file stays in the
    // server's log.
    EXPECT_EQ(detail, "Failed to read default voice 'bob'.");  // its audio is not audio
}

}  // namespace
