// The steering bundle loader and its refusals, the calibration, control resolution, the release,
// the per-frame deltas and the controls documents.

#include "kavel3-steer.h"

#include "backbone-fixture.h"
#include "steer-fixture.h"
#include "test-dir.h"

#include "kavel3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using fixture::gguf_writer;

namespace {

// The model is built on the first call and lives until the process ends, so all tests in the file
// share one backbone. It is handed out const, because a change made in one test would reach the
// tests after it.
const kavel3_model & backbone() {
    static fixture::loaded_backbone b;  // 5 layers of width 32, speaker embedding of 192
    return b.model;
}

// Writes the file into the shared test directory and returns its path. A failed write is a
// non-fatal expectation, so the path comes back even then and the loader's own refusal will follow
// it in the test output.
std::string write(const gguf_writer & w, const std::string & name) {
    const std::string path = fixture::test_dir() + "/" + name;
    std::string error;
    EXPECT_TRUE(w.write(path, &error)) << error;
    return path;
}

// Builds the full message for a file that breaks a rule of the format: quoted path, reason in
// brackets, then the advice to reconvert. Tests compare it as exact text, so a changed word in the
// loader's message has to be changed here too.
std::string wrapped(const std::string & path, const std::string & reason) {
    return "'" + path + "' is not a valid kavel3 steering GGUF (" + reason +
           "); reconvert with tools/convert_gguf steer";
}

// Result of one load. The path is kept beside the error because refusal messages quote it, and a
// test needs it to build the text it expects.
struct loaded_bundle {
    kavel3_steer_bundle bundle;
    std::string path;
    bool ok = false;
    std::string error;
};

// Builds the complete fixture bundle first and applies the mutation last, so a case can override,
// drop or reshape whatever it wants and leave the rest valid. The outcome is returned and not
// asserted, which lets the accepting and the refusing tests share this path. Give each case its
// own name, as the files land in one directory and a repeated name overwrites the earlier file.
loaded_bundle load(const std::function<void(gguf_writer &)> & mutate, const std::string & name,
                   const fixture::steer_options & o = {}) {
    const kavel3_model & model = backbone();  // before the file: a first use starts the test directory afresh
    gguf_writer w;
    fixture::add_steer_bundle(w, o);
    mutate(w);
    loaded_bundle r;
    r.path = write(w, name);
    testing::internal::CaptureStderr();  // ggml's own reader reports a file it cannot parse
    r.ok = kavel3_steer_load(r.bundle, r.path.c_str(), model, r.error);
    // Ends the capture begun above and drops the text. GoogleTest allows one stderr capture at a
    // time, so this function must not be called while a test holds a capture of its own.
    testing::internal::GetCapturedStderr();
    return r;
}

// Loads the unmodified bundle once and shares it. Tests that need a variation copy it first, as
// the reference is const. The expectation runs on each call, so a bundle that failed to load is
// reported in all tests that use it.
const kavel3_steer_bundle & fixture_bundle() {
    static const loaded_bundle b = load([](gguf_writer &) {}, "fixture-steer.gguf");
    EXPECT_TRUE(b.ok) << b.error;
    return b.bundle;
}

// Regenerates the values of direction n from its seed, 100 + n, without reading the bundle. The
// arguments have to agree with those the fixture uses, or the expected deltas would come from
// other vectors. Pass 32 as the length for a hidden direction and 192 for a speaker direction.
std::vector<float> direction_values(int n, size_t length) {
    return fixture::random_values(length, 100 + n, 0.5f);
}

}  // namespace

// ---------------------------------------------------------------- bundle file

TEST(SteerBundle, LoadsEveryPartOfTheFixtureBundle) {
    // A second writer holding the same fixture, never written to disk. It serves as the reference
    // for the tensor values and relies on the fixture giving equal values each time it is built.
    gguf_writer w;
    fixture::add_steer_bundle(w);
    const kavel3_steer_bundle & b = fixture_bundle();
    EXPECT_EQ(b.name, "test-bundle");
    EXPECT_EQ(b.hidden_size, 32u);
    EXPECT_EQ(b.speaker_dim, 192u);
    ASSERT_EQ(b.sets.size(), 3u);
    EXPECT_EQ(b.sets[0].name, "tone");
    EXPECT_TRUE(b.sets[0].hidden);
    EXPECT_EQ(b.sets[0].source, 2);
    ASSERT_TRUE(b.sets[0].calibration.has_value());
    EXPECT_DOUBLE_EQ(b.sets[0].calibration->strength("bob", "warm"), 0.5);
    EXPECT_EQ(b.sets[1].source, 5);
    EXPECT_FALSE(b.sets[1].calibration.has_value());
    // A raw set's source entry is never read, even a negative one.
    EXPECT_FALSE(b.sets[2].hidden);
    EXPECT_EQ(b.sets[2].source, -1);

    ASSERT_EQ(b.directions.size(), 4u);
    // Expected directions in file order, so that row n belongs to tensor steer.dir.n. Set and name
    // are the two halves of the id around its dot, while hidden and source are taken over from the
    // set: tone gives 2, pace gives 5 and the raw voice gives -1.
    const struct {
        const char * id;
        const char * set;
        const char * name;
        bool axis;
        bool hidden;
        int32_t source;
    } dirs[] = {{"tone.warm", "tone", "warm", false, true, 2},
                {"tone.bright", "tone", "bright", true, true, 2},
                {"pace.fast", "pace", "fast", false, true, 5},
                {"voice.deep", "voice", "deep", false, false, -1}};
    for (int n = 0; n < 4; ++n) {
        const kavel3_steer_direction & d = b.directions[n];
        EXPECT_EQ(d.id, dirs[n].id);
        EXPECT_EQ(d.set, dirs[n].set);
        EXPECT_EQ(d.name, dirs[n].name);
        EXPECT_EQ(d.axis, dirs[n].axis);
        EXPECT_EQ(d.hidden, dirs[n].hidden);
        EXPECT_EQ(d.source, dirs[n].source);
        // Compared without a tolerance: the values are stored as F32 and have to come back
        // unchanged.
        EXPECT_EQ(d.values, w.values("steer.dir." + std::to_string(n)));
        // The index leads from an id to its position in directions, which for a loaded file is
        // also the number in the tensor name.
        EXPECT_EQ(b.direction_index.at(dirs[n].id), (size_t)n);
    }
    // The sources of the hidden sets in ascending order; the raw set's -1 is left out. This order
    // also fixes the layout of a delta: source 2 fills the first block of 32 values and source 5
    // the second.
    EXPECT_EQ(b.sources, (std::vector<int32_t>{2, 5}));
    // Timing points sorted by dose; the texts kept as stored.
    EXPECT_EQ(b.timing.at("pace.fast"), (std::vector<std::pair<double, double>>{{-1, 1.5}, {0, 1.0}, {1, 0.8}}));
    // The documents are kept as the text that was stored, next to the parsed timing table.
    EXPECT_EQ(b.timing_json, fixture::k_steer_timing);
    EXPECT_EQ(b.ui_json, fixture::k_steer_ui);

    ASSERT_TRUE(b.rate_extension.has_value());
    EXPECT_EQ(b.rate_extension->direction, "pace.fast");
    EXPECT_EQ(b.rate_extension->row_edges, (std::vector<double>{0.5, 1.5}));
    EXPECT_EQ(b.rate_extension->below, (std::vector<double>{0.2}));
    EXPECT_EQ(b.rate_extension->above, (std::vector<double>{-0.2}));
    // "12abc" reads as 12; a language without doses is not kept.
    const std::map<std::string, std::map<int32_t, double>> languages = {{"en", {{1, 0.5}, {12, -0.5}}}};
    EXPECT_EQ(b.rate_extension->languages, languages);
    EXPECT_EQ(b.rate_extension->reference_sides, (std::vector<std::string>{"slower", "faster"}));

    ASSERT_TRUE(b.steer_release.has_value());
    EXPECT_EQ(b.steer_release->onset_seconds, 2.0);
    EXPECT_EQ(b.steer_release->ramp_seconds, 1.0);
    EXPECT_EQ(b.steer_release->hold, 0.5);
    EXPECT_EQ(b.steer_release->exempt, std::vector<std::string>{"tone.bright"});
}

// Inputs that lie just inside a rule and have to load. Many have a counterpart just outside it in
// the refusal test below, so a moved limit should show up in one of the two.
TEST(SteerBundle, AcceptsTheEdgesOfEveryRule) {
    const struct {
        const char * what;
        std::function<void(gguf_writer &)> mutate;
        std::function<void(const kavel3_steer_bundle &)> check;
    } cases[] = {
        {"raw sets only, no hidden size",
         [](gguf_writer & w) {
             w.set_arr_str("kavel3_steer.set.spaces", {"raw", "raw", "raw"});
             // A hidden size of 0 is accepted here because no set is hidden any more. With a
             // hidden set present the same value is refused.
             w.set_u32("kavel3_steer.hidden_size", 0);
             for (int n = 0; n < 3; ++n) {
                 // The first three directions had 32 values. As members of raw sets they need the
                 // speaker length of 192; steer.dir.3 has it already.
                 w.reshape_tensor("steer.dir." + std::to_string(n), {192});
             }
             // Both documents name hidden directions, pace.fast and tone.bright. With all sets raw
             // those references would be refused, so the documents have to go too.
             w.drop_key("kavel3_steer.rate_extension");
             w.drop_key("kavel3_steer.steer_release");
         },
         [](const kavel3_steer_bundle & b) { EXPECT_TRUE(b.sources.empty()); }},
        {"a [L, 1] tensor is one-dimensional",
         [](gguf_writer & w) {
             // The element count stays 32 and a trailing dimension of 1 does not count as a second
             // one. Compare the [16, 2] tensor below, which also holds 32 values and is refused.
             w.reshape_tensor("steer.dir.0", {32, 1});
         },
         [](const kavel3_steer_bundle & b) { EXPECT_EQ(b.directions[0].values.size(), 32u); }},
        {"the last point of the bank",
         [](gguf_writer & w) {
             // The bank of this backbone runs from 0 to 10, so tone takes its last point and pace
             // its first. The result {0, 10} shows that sources are sorted and do not keep the
             // order of the sets.
             w.set_arr_i32("kavel3_steer.set.sources", {10, 0, 0});
         },
         [](const kavel3_steer_bundle & b) {
             EXPECT_EQ(b.sources, (std::vector<int32_t>{0, 10}));
         }},
        {"empty documents",
         [](gguf_writer & w) {
             // Three ways of saying nothing: an empty object for timing, an empty array for the
             // rate extension and an empty text for the release. The last two have to leave their
             // optionals without a value.
             w.set_str("kavel3_steer.timing", "{}");
             w.set_str("kavel3_steer.rate_extension", "[]");
             w.set_str("kavel3_steer.steer_release", "");
         },
         [](const kavel3_steer_bundle & b) {
             EXPECT_TRUE(b.timing.empty());
             EXPECT_FALSE(b.rate_extension.has_value());
             EXPECT_FALSE(b.steer_release.has_value());
         }},
        {"rate extension {} and a one-point timing table",
         [](gguf_writer & w) {
             // An empty object also means no rate extension, although a non-empty one is refused
             // when a key such as languages is absent.
             w.set_str("kavel3_steer.rate_extension", "{}");
             w.set_str("kavel3_steer.timing", R"({"tone.warm": [[0, 1]]})");
         },
         [](const kavel3_steer_bundle & b) {
             EXPECT_FALSE(b.rate_extension.has_value());
             EXPECT_EQ(b.timing.at("tone.warm").size(), 1u);
         }},
        {"equal doses keep their file order",
         [](gguf_writer & w) { w.set_str("kavel3_steer.timing", R"({"tone.warm": [[1, 0.9], [0, 1.0], [1, 0.8]]})"); },
         [](const kavel3_steer_bundle & b) {
             EXPECT_EQ(b.timing.at("tone.warm"),
                       (std::vector<std::pair<double, double>>{{0, 1.0}, {1, 0.9}, {1, 0.8}}));
         }},
        {"hold 0 and no exempt list",
         [](gguf_writer & w) {
             // Zero is a valid onset, ramp and hold, and the exempt key may be left out, which
             // gives an empty list.
             w.set_str("kavel3_steer.steer_release", R"({"onset_seconds": 0, "ramp_seconds": 0, "hold": 0})");
         },
         [](const kavel3_steer_bundle & b) { EXPECT_TRUE(b.steer_release->exempt.empty()); }},
        {"hold 1",
         [](gguf_writer & w) {
             // The upper end of the hold range, which is inclusive.
             w.set_str("kavel3_steer.steer_release", R"({"onset_seconds": 1, "ramp_seconds": 2, "hold": 1})");
         },
         [](const kavel3_steer_bundle & b) { EXPECT_EQ(b.steer_release->hold, 1.0); }},
        {"reference sides and a repeated rate key",
         [](gguf_writer & w) {
             // The keys "2" and "02" both read as the rate 2, and the later entry wins, so the map
             // ends up with the single dose 3. The direction may be any hidden one, and the three
             // arrays may be empty.
             w.set_str("kavel3_steer.rate_extension",
                       R"({"direction": "tone.warm", "row_edges": [], "below": [], "above": [],
                           "languages": {"fr": {"2": 1, "02": 3}}, "reference_sides": ["a"]})");
         },
         [](const kavel3_steer_bundle & b) {
             EXPECT_EQ(b.rate_extension->reference_sides, std::vector<std::string>{"a"});
             EXPECT_EQ(b.rate_extension->languages.at("fr"), (std::map<int32_t, double>{{2, 3.0}}));
         }},
    };
    // The case number goes into the file name and keeps the files apart. A refused case ends the
    // whole loop, because the checks below read optionals that a failed load might not have
    // filled.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const loaded_bundle r = load(cases[i].mutate, "accept" + std::to_string(i) + ".gguf");
        ASSERT_TRUE(r.ok) << r.error;
        cases[i].check(r.bundle);
    }
}

// Compares the message as well as the refusal. Where a mutation could break more than one rule,
// the expected text also pins which check comes first, so reordering the loader's checks can fail
// cases here.
TEST(SteerBundle, RefusesEachBrokenFileWithItsMessage) {
    // The length matches the 192 values of steer.dir.3, so that shape and type pass and the finite
    // check is the one that refuses. A single NaN among good values has to be enough.
    const std::vector<float> nan_values = [] {
        std::vector<float> v(192, 0.25f);
        v[7] = std::numeric_limits<float>::quiet_NaN();
        return v;
    }();
    // One broken file and its expected refusal. Most reasons are wrapped with the path and the
    // advice to reconvert. A bare reason belongs to a file that is consistent in itself but does
    // not fit the loaded backbone.
    struct refusal {
        const char * what;
        std::function<void(gguf_writer &)> mutate;
        std::string reason;   // wrapped, unless bare
        bool bare = false;    // a check against the backbone: not wrapped
        bool prefix = false;  // the reason is followed by the JSON reader's own words
    };
    const std::string calib = "set 'tone': invalid calibration: ";
    const std::vector<refusal> cases = {
        {"architecture", [](gguf_writer & w) { w.set_str("general.architecture", "kavel3"); },
         "general.architecture is not kavel3_steer"},
        {"sources as uint32",
         [](gguf_writer & w) {
             // The right values in the wrong element type. The array has to be int32, and a
             // mistyped one is reported as missing.
             w.set_arr_u32("kavel3_steer.set.sources", {2, 5, 0});
         },
         "missing kavel3_steer.set.sources"},
        {"speaker_dim as int32", [](gguf_writer & w) { w.set_i32("kavel3_steer.speaker_dim", 192); },
         "missing or mistyped kavel3_steer.* metadata"},
        {"no ui", [](gguf_writer & w) { w.drop_key("kavel3_steer.ui"); },
         "missing or mistyped kavel3_steer.* metadata"},
        {"kinds not strings",
         [](gguf_writer & w) {
             // The count of four is kept, so it is the element type that is refused here and not
             // the array size.
             w.set_arr_i32("kavel3_steer.direction.kinds", {1, 2, 3, 4});
         },
         "missing or mistyped kavel3_steer.* metadata"},
        {"one space short",
         [](gguf_writer & w) {
             // Two spaces against three set names. The per-set arrays must agree in length, since
             // they are read side by side by set number.
             w.set_arr_str("kavel3_steer.set.spaces", {"raw", "raw"});
         },
         "inconsistent metadata array sizes"},
        {"an extra tensor", [](gguf_writer & w) { w.add_random("steer.dir.4", GGML_TYPE_F32, {32}, 9); },
         "inconsistent metadata array sizes"},
        {"set name with a dot",
         [](gguf_writer & w) {
             // The dot separates set and name in a direction id, so a set name that contains one
             // would make ids ambiguous.
             w.set_arr_str("kavel3_steer.set.names", {"a.b", "pace", "voice"});
         },
         "bad set name 'a.b'"},
        {"empty set name",
         [](gguf_writer & w) {
             w.set_arr_str("kavel3_steer.set.names", {"tone", "", "voice"});
         },
         "bad set name ''"},
        {"repeated set name",
         [](gguf_writer & w) {
             // The first and the third set share a name. The message quotes the repeated name and
             // does not give the set number.
             w.set_arr_str("kavel3_steer.set.names", {"tone", "pace", "tone"});
         },
         "bad set name 'tone'"},
        {"negative hidden source",
         [](gguf_writer & w) {
             // The entry of pace, a hidden set, is read and must not be negative. A raw set's
             // entry is exempt from this rule.
             w.set_arr_i32("kavel3_steer.set.sources", {2, -1, 0});
         },
         "set 'pace' has a negative source"},
        {"unknown space",
         [](gguf_writer & w) {
             // The spaces known to the loader are attnres_source and raw. The word hidden, used
             // for the flag in the code, is not a valid space in the file.
             w.set_arr_str("kavel3_steer.set.spaces", {"attnres_source", "hidden", "raw"});
         },
         "set 'pace' has unknown space 'hidden'"},
        {"calibration strength as text",
         [](gguf_writer & w) {
             // A strength has to be a JSON number; a number inside quotes is not converted. The
             // message names the set whose document failed, and the words after that prefix are
             // left open.
             w.set_arr_str("kavel3_steer.set.calibrations", {R"({"default": {"warm": "0"}})", "", ""});
         },
         calib, false, true},
        {"calibration strength as a boolean",
         [](gguf_writer & w) {
             // A JSON boolean is not taken as 0 or 1.
             w.set_arr_str("kavel3_steer.set.calibrations", {R"({"default": {"warm": true}})", "", ""});
         },
         calib, false, true},
        {"calibration syntax",
         [](gguf_writer & w) {
             w.set_arr_str("kavel3_steer.set.calibrations", {"{", "", ""});
         },
         calib, false, true},
        {"raw set without a dimension", [](gguf_writer & w) { w.set_u32("kavel3_steer.speaker_dim", 0); },
         "a set space has no dimension"},
        {"hidden set without a dimension", [](gguf_writer & w) { w.set_u32("kavel3_steer.hidden_size", 0); },
         "a set space has no dimension"},
        {"id ending in its dot",
         [](gguf_writer & w) {
             // The set part is known but nothing follows the dot, so the id itself is called bad.
             w.set_arr_str("kavel3_steer.direction.ids", {"tone.", "tone.bright", "pace.fast", "voice.deep"});
         },
         "bad direction id 'tone.'"},
        {"id without a set",
         [](gguf_writer & w) {
             // Here the part before the dot is empty. That is reported as an unknown set and not
             // as a bad id, so the set lookup decides this case.
             w.set_arr_str("kavel3_steer.direction.ids", {".warm", "tone.bright", "pace.fast", "voice.deep"});
         },
         "direction '.warm' names an unknown set"},
        {"unknown kind",
         [](gguf_writer & w) {
             // The kinds in use are named and axis. The message quotes the direction and not the
             // word that was rejected.
             w.set_arr_str("kavel3_steer.direction.kinds", {"named", "axis", "curve", "named"});
         },
         "direction 'pace.fast' has unknown kind"},
        {"F16 direction", [](gguf_writer & w) { w.retype_tensor("steer.dir.3", GGML_TYPE_F16); },
         "tensor steer.dir.3 is missing or is not F32 [192]"},
        {"speaker length on a hidden direction", [](gguf_writer & w) { w.reshape_tensor("steer.dir.1", {192}); },
         "tensor steer.dir.1 is missing or is not F32 [32]"},
        {"two-dimensional direction",
         [](gguf_writer & w) {
             // 16 x 2 makes the expected 32 elements, so a check of the element count alone would
             // let this tensor through.
             w.reshape_tensor("steer.dir.0", {16, 2});
         },
         "tensor steer.dir.0 is missing or is not F32 [32]"},
        {"misnamed tensor",
         [](gguf_writer & w) {
             // One tensor goes and another comes, which keeps the count at four and gets past the
             // size check. The lookup is by exact name, so 02 does not stand in for 2.
             w.drop_tensor("steer.dir.2");
             w.add_random("steer.dir.02", GGML_TYPE_F32, {32}, 9);
         },
         "tensor steer.dir.2 is missing or is not F32 [32]"},
        {"NaN value", [&](gguf_writer & w) { w.add_tensor("steer.dir.3", GGML_TYPE_F32, {192}, nan_values); },
         "tensor steer.dir.3 has non-finite values"},
        {"infinite value",
         [](gguf_writer & w) { w.add_tensor("steer.dir.0", GGML_TYPE_F32, {32}, std::vector<float>(32, INFINITY)); },
         "tensor steer.dir.0 has non-finite values"},
        {"duplicate ids",
         [](gguf_writer & w) {
             // Both ids are well formed and name a known set; it is the repetition that is
             // refused. Two equal ids could not both have an entry in the index.
             w.set_arr_str("kavel3_steer.direction.ids", {"tone.warm", "tone.warm", "pace.fast", "voice.deep"});
         },
         "duplicate direction ids"},
        {"timing array", [](gguf_writer & w) { w.set_str("kavel3_steer.timing", "[]"); },
         "bad timing/ui JSON: timing is not an object"},
        {"empty timing table", [](gguf_writer & w) { w.set_str("kavel3_steer.timing", R"({"pace.fast": []})"); },
         "bad timing/ui JSON: empty timing table"},
        {"pair of one", [](gguf_writer & w) { w.set_str("kavel3_steer.timing", R"({"pace.fast": [[1]]})"); },
         "bad timing/ui JSON: bad timing pair"},
        {"boolean in a pair",
         [](gguf_writer & w) { w.set_str("kavel3_steer.timing", R"({"pace.fast": [[true, 1]]})"); },
         "bad timing/ui JSON: bad timing pair"},
        {"timing syntax", [](gguf_writer & w) { w.set_str("kavel3_steer.timing", R"({"pace.fast": )"); },
         "bad timing/ui JSON: ", false, true},
        {"timing for an unknown direction",
         [](gguf_writer & w) { w.set_str("kavel3_steer.timing", R"({"pace.slow": [[0, 1]], "zz.z": []})"); },
         "timing for unknown direction 'pace.slow'"},
        {"ui array after a good timing", [](gguf_writer & w) { w.set_str("kavel3_steer.ui", "[]"); },
         "bad timing/ui JSON: ui is not an object"},
        {"rate extension on a raw direction",
         [](gguf_writer & w) {
             // voice.deep exists but belongs to a raw set. A rate extension needs a hidden
             // direction.
             w.set_str("kavel3_steer.rate_extension", R"({"direction": "voice.deep", "row_edges": [], "below": [],
                                                          "above": [], "languages": {}})");
         },
         "rate_extension direction 'voice.deep' is not a hidden direction of the bundle"},
        {"rate key without digits",
         [](gguf_writer & w) {
             // A key with leading digits is accepted, as "12abc" in the fixture shows. With no
             // digit at all there is nothing to convert, and the load fails instead of skipping
             // the entry.
             w.set_str("kavel3_steer.rate_extension", R"({"direction": "pace.fast", "row_edges": [], "below": [],
                                                          "above": [], "languages": {"en": {"abc": 1}}})");
         },
         "bad rate_extension JSON: stoi"},
        {"rate extension without languages",
         [](gguf_writer & w) {
             // The languages key is required as soon as the object is not empty, even though its
             // value may be an empty object.
             w.set_str("kavel3_steer.rate_extension",
                       R"({"direction": "pace.fast", "row_edges": [], "below": [], "above": []})");
         },
         "bad rate_extension JSON: ", false, true},
        {"hold above 1",
         [](gguf_writer & w) {
             w.set_str("kavel3_steer.steer_release", R"({"onset_seconds": 1, "ramp_seconds": 1, "hold": 1.5})");
         },
         "bad steer_release JSON: steer_hold must be in [0, 1]"},
        {"negative onset",
         [](gguf_writer & w) {
             w.set_str("kavel3_steer.steer_release", R"({"onset_seconds": -1, "ramp_seconds": 1, "hold": 0.5})");
         },
         "bad steer_release JSON: steer_onset_seconds must be finite and >= 0"},
        {"another key",
         [](gguf_writer & w) {
             // Unknown keys are refused and not ignored. A missing required key, in the next case,
             // gets the same message.
             w.set_str("kavel3_steer.steer_release",
                       R"({"onset_seconds": 1, "ramp_seconds": 1, "hold": 0.5, "curve": 2})");
         },
         "bad steer_release JSON: expected {onset_seconds, ramp_seconds, hold, exempt?}"},
        {"no ramp",
         [](gguf_writer & w) { w.set_str("kavel3_steer.steer_release", R"({"onset_seconds": 1, "hold": 0.5})"); },
         "bad steer_release JSON: expected {onset_seconds, ramp_seconds, hold, exempt?}"},
        {"exempt raw direction",
         [](gguf_writer & w) {
             // An exemption applies to the part of the steering that fades, which is made of
             // hidden directions. A speaker direction in the list is therefore an error.
             w.set_str("kavel3_steer.steer_release",
                       R"({"onset_seconds": 1, "ramp_seconds": 1, "hold": 0.5, "exempt": ["voice.deep"]})");
         },
         "steer_release exempts 'voice.deep', which is not a hidden direction of the bundle"},
        {"hidden size of another backbone",
         [](gguf_writer & w) {
             // The size and the three hidden tensors change together, so the file agrees with
             // itself and gets past the format checks. What is left is the comparison with the
             // backbone's 32. steer.dir.3 is raw and keeps its length.
             w.set_u32("kavel3_steer.hidden_size", 16);
             for (int n = 0; n < 3; ++n) {
                 w.reshape_tensor("steer.dir." + std::to_string(n), {16});
             }
         },
         "steering hidden directions have 16 values; the backbone hidden size is 32", true},
        {"speaker dimension without raw sets",
         [](gguf_writer & w) {
             // Turns voice into a hidden set, so no direction uses the speaker dimension any more.
             // The value 1 is still compared with the backbone's 192 and refused.
             w.set_arr_str("kavel3_steer.set.spaces", {"attnres_source", "attnres_source", "attnres_source"});
             // The third entry is now read, since voice is hidden here, and must be zero or more;
             // the fixture's own value is good enough only for a raw set.
             w.set_arr_i32("kavel3_steer.set.sources", {2, 5, 0});
             w.set_u32("kavel3_steer.speaker_dim", 1);
             w.reshape_tensor("steer.dir.3", {32});
         },
         "steering speaker directions have 1 values; the backbone speaker embedding has 192", true},
        {"source past the bank",
         [](gguf_writer & w) {
             // One past the last point of the bank. Source 10 loads in the accepting test above,
             // which fixes the limit from both sides.
             w.set_arr_i32("kavel3_steer.set.sources", {2, 11, 0});
         },
         "steering source 11 is outside the backbone's Full AttnRes bank (0..10)", true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const refusal & c = cases[i];
        SCOPED_TRACE(c.what);
        const loaded_bundle r = load(c.mutate, "refuse" + std::to_string(i) + ".gguf");
        EXPECT_FALSE(r.ok);
        // The path is known only after the load, which is why the cases hold the bare reason and
        // the full message is put together here.
        const std::string want = c.bare ? c.reason : wrapped(r.path, c.reason);
        // The JSON reader's wording is not pinned. The message has to begin with the head and end
        // with the tail, and it must be longer than the two together, which proves that some
        // explanation stands between them.
        if (c.prefix) {
            const std::string head = "'" + r.path + "' is not a valid kavel3 steering GGUF (" + c.reason;
            const std::string tail = "); reconvert with tools/convert_gguf steer";
            EXPECT_EQ(r.error.rfind(head, 0), 0u) << r.error;
            EXPECT_GT(r.error.size(), head.size() + tail.size()) << r.error;
            // The inner minimum keeps the start position at 0 when the message is shorter than the
            // tail. A plain unsigned subtraction would wrap, and substr would throw instead of
            // giving a readable failure.
            EXPECT_EQ(r.error.substr(r.error.size() - std::min(r.error.size(), tail.size())), tail);
        } else {
            EXPECT_EQ(r.error, want);
        }
    }
}

TEST(SteerBundle, RefusesUnreadableAndCutFiles) {
    // Has to come before the cut file is written: the first use of the backbone starts the test
    // directory afresh and would delete it. Calling it ahead of the capture also keeps its loading
    // out of the captured output.
    backbone();
    const std::string dir = fixture::test_dir();
    kavel3_steer_bundle b;
    std::string error;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(kavel3_steer_load(b, (dir + "/absent.gguf").c_str(), backbone(), error));
    EXPECT_EQ(error, wrapped(dir + "/absent.gguf", "cannot read the file"));
    // A file cut inside the last direction's data is refused before the data is read.
    gguf_writer w;
    fixture::add_steer_bundle(w);
    const std::string path = write(w, "cut.gguf");
    // Sixteen bytes are four F32 values, well inside the 768 bytes of the last direction. Header
    // and metadata stay intact, so the refusal has to come from comparing the tensor's extent with
    // the file size.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 16);
    EXPECT_FALSE(kavel3_steer_load(b, path.c_str(), backbone(), error));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(error, wrapped(path, "tensor 'steer.dir.3' runs past the end of the file"));
    // The same bundle object went through two failed loads and still holds no directions, so a
    // refusal does not leave a half-filled list behind.
    EXPECT_TRUE(b.directions.empty());
}

// ---------------------------------------------------------------- calibration

TEST(SteerCalibration, StrengthsDisabledControlsAndCanonicalText) {
    // A null canonical text means that it is not compared for that row. Strengths run parallel to
    // controls, so the two lists must have the same length.
    const struct {
        const char * doc;
        const char * canonical;
        const char * speaker;
        std::vector<std::string> controls;
        std::vector<double> strengths;
        std::vector<std::string> disabled;
    } cases[] = {
        {"{}", R"({"default":{},"by_speaker":{},"global_default":1.0})", "ann", {"warm"}, {1.0}, {}},
        {"[]", R"({"default":{},"by_speaker":{},"global_default":1.0})", "", {"warm"}, {1.0}, {}},
        {"5", R"({"default":{},"by_speaker":{},"global_default":1.0})", "", {"warm"}, {1.0}, {}},
        {R"({"default": {"warm": 0.5}, "by_speaker": {"ann": {"warm": 0}}})",
         R"({"default":{"warm":0.5},"by_speaker":{"ann":{"warm":0.0}},"global_default":1.0})",
         "ann",
         {"warm", "bright"},
         {0.0, 1.0},
         {"warm"}},
        {R"({"default": {"warm": 0.5}, "by_speaker": {"ann": {"warm": 0}}})", nullptr, "bob", {"warm"}, {0.5}, {}},
        {R"({"default": {"warm": 0.5}, "by_speaker": {"ann": {"warm": 0}}})", nullptr, "", {"warm"}, {0.5}, {}},
        {R"({"by_speaker": {"ann": {"warm-": 0}}})", nullptr, "ann", {"warm"}, {1.0}, {"warm-"}},
        {R"({"by_speaker": {"ann": {"warm-": 0}}})", nullptr, "bob", {"warm"}, {1.0}, {}},
        // A positive side switched off is reported once, whatever its negative entry says.
        {R"({"default": {"warm": 0, "warm-": 0}})", nullptr, "x", {"warm"}, {0.0}, {"warm"}},
        {R"({"global_default": 0, "default": {"warm": 1}})",
         R"({"default":{"warm":1.0},"by_speaker":{},"global_default":0.0})",
         "x",
         {"warm", "bright"},
         {1.0, 0.0},
         {"bright"}},
        // Speakers in document order, an empty one listed; array members are keyed by position.
        {R"({"by_speaker": {"zed": {"b": 2, "a": -1.5}, "amy": {}}, "default": [0.2, 0.7]})",
         R"({"default":{"0":0.2,"1":0.7},"by_speaker":{"zed":{"b":2.0,"a":-1.5},"amy":{}},"global_default":1.0})",
         "amy",
         {"0", "1"},
         {0.2, 0.7},
         {}},
        {"{\"default\": {\"w\\u00e4rm\": 0.25}}",
         "{\"default\":{\"w\xC3\xA4rm\":0.25},\"by_speaker\":{},\"global_default\":1.0}",
         "",
         {"w\xC3\xA4rm"},
         {0.25},
         {}},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.doc);
        kavel3_steer_calibration cal;
        std::string error;
        // Documents that are not objects, such as [] and 5, parse successfully and act like an
        // empty one. Failure is kept for broken syntax and for values that are not numbers.
        ASSERT_TRUE(kavel3_steer_calibration::parse(c.doc, cal, error)) << error;
        if (c.canonical) {
            // The canonical text has a fixed order of its three top keys, writes strengths as
            // floating-point numbers and fills in global_default. An input of 0 therefore comes
            // out as 0.0, and {} comes out with all three keys.
            EXPECT_EQ(cal.json, c.canonical);
        }
        for (size_t i = 0; i < c.controls.size(); ++i) {
            // The lookup goes from the speaker's own entry to default and then to global_default.
            // With default warm 0.5 and ann's warm 0, ann gets 0.0 and bob 0.5, while bright is
            // found nowhere and gets 1.0. An explicit 0 counts as an entry and does not fall
            // through.
            EXPECT_EQ(cal.strength(c.speaker, c.controls[i]), c.strengths[i]) << c.controls[i];
        }
        // A control is listed when its strength resolves to 0, and with a trailing minus when just
        // its negative side is 0. The negative side needs an entry of its own: with global_default
        // 0 and warm at 1, bright is listed but "warm-" is not.
        EXPECT_EQ(cal.disabled(c.speaker, c.controls), c.disabled);
    }
    // An empty speaker object adds no speaker entry.
    kavel3_steer_calibration cal;
    std::string error;
    ASSERT_TRUE(kavel3_steer_calibration::parse(R"({"by_speaker": {"amy": {}}})", cal, error));
    // The canonical text does list an empty speaker, as the amy row above shows, so the text and
    // this map can differ in their speakers.
    EXPECT_TRUE(cal.by_speaker.empty());
    for (const char * bad : {R"({"default": {"warm": "0"}})", R"({"global_default": false})", "{"}) {
        // The same object is reused after a success, so the return value and the error text are
        // what count here, not the contents of cal.
        EXPECT_FALSE(kavel3_steer_calibration::parse(bad, cal, error)) << bad;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The words after the prefix are left open.
        EXPECT_EQ(error.rfind("invalid calibration: ", 0), 0u) << error;
    }
}

// ---------------------------------------------------------------- resolution

namespace {

// Outcome of one resolution, with the steering held by value so that a test can look at it after
// the call.
struct resolved {
    bool ok = false;
    std::string error;
    kavel3_steering steering;
};

// Fills in the usual arguments: a text of 40 code points, no span rate (0), no speaker embedding
// and no release. The embedding is both input and output, and speaker controls rewrite the
// caller's vector. A null pointer means that the request has no embedding at all, which is a
// different error from an empty one.
resolved resolve(const std::map<std::string, double> & doses, const std::vector<kavel3_control_span> & spans = {},
                 int text_length = 40, double rate = 0.0, std::vector<float> * embedding = nullptr,
                 const kavel3_steer_release_frames * release = nullptr,
                 const kavel3_steer_bundle & bundle = fixture_bundle()) {
    resolved r;
    r.ok = kavel3_steer_resolve(bundle, doses, spans, text_length, rate, embedding, r.steering, r.error, release);
    return r;
}

// dose x direction n placed in the block of its source: (2, 5) -> blocks 0 and 1.
void add_direction(std::vector<float> & delta, int n, double dose) {
    // Works for the hidden directions 0 to 2, whose length is 32. Direction 3 has 192 values and
    // no place in a delta.
    const std::vector<float> v = direction_values(n, 32);
    const size_t block = n == 2 ? 1 : 0;
    // The vector is sized at the first use, two sources of 32 values. One that was never added to
    // stays empty, the same way the resolver shows that a part is absent.
    if (delta.empty()) {
        delta.assign(64, 0.0f);
    }
    for (size_t i = 0; i < 32; ++i) {
        // The tests that compare this result exactly use a single dose of 0.5, 2 or -2, whose
        // products do not round. The test that sums three directions allows a small tolerance
        // instead.
        delta[block * 32 + i] += (float)dose * v[i];
    }
}

}  // namespace

TEST(SteerResolve, RefusesBadControlsAndSpans) {
    std::vector<float> embedding(192, 0.1f);
    // An embedding that is given but has no values. It passes the check for presence and then
    // fails on its dimension, 192 against 0.
    std::vector<float> empty;
    // Expected refusals, among them the limits of a span: it is half open, needs at least one code
    // point and has to lie within 0..40. Overlaps are looked for after sorting by position, so the
    // message gives [0, 5) first even when that span came second.
    const struct {
        const char * what;
        std::map<std::string, double> doses;
        std::vector<kavel3_control_span> spans;
        std::vector<float> * embedding;
        double rate;
        std::string error;
    } cases[] = {
        {"first unknown name in byte order",
         {{"zz.b", 1}, {"aa.b", 1}},
         {},
         nullptr,
         0,
         "Unknown control 'aa.b'; see /v2/controls."},
        {"unknown name at dose 0 inside a span",
         {{"nope.x", 0}},
         {{0, 4, {{"nope.x", 0}}}},
         nullptr,
         0,
         "Unknown control 'nope.x'; see /v2/controls."},
        {"NaN dose", {{"tone.warm", NAN}}, {}, nullptr, 0, "Control 'tone.warm' must be finite."},
        {"infinite dose", {{"tone.warm", INFINITY}}, {}, nullptr, 0, "Control 'tone.warm' must be finite."},
        {"speaker controls without an embedding",
         {{"voice.deep", 1}, {"tone.warm", 1}},
         {},
         nullptr,
         0,
         "Controls voice.deep move the speaker embedding and need speaker_mode=embedding."},
        {"speaker control against an empty embedding",
         {{"voice.deep", 1}},
         {},
         &empty,
         0,
         "Control 'voice.deep' has dim 192, the speaker embedding has 0."},
        {"empty span",
         {},
         {{3, 3, {{"tone.warm", 1}}}},
         nullptr,
         0,
         "control span [3, 3) is outside the text (0..40)."},
        {"span past the text",
         {},
         {{30, 41, {{"tone.warm", 1}}}},
         nullptr,
         0,
         "control span [30, 41) is outside the text (0..40)."},
        {"negative span start",
         {},
         {{-1, 4, {{"tone.warm", 1}}}},
         nullptr,
         0,
         "control span [-1, 4) is outside the text (0..40)."},
        {"NaN inside a span", {}, {{0, 4, {{"tone.warm", NAN}}}}, nullptr, 0, "Control 'tone.warm' must be finite."},
        {"speaker control inside a span",
         {},
         {{0, 4, {{"voice.deep", 1}}}},
         &embedding,
         0,
         "Control 'voice.deep' moves the speaker embedding and cannot vary inside a request; only hidden-space "
         "controls take spans."},
        {"overlap given in reverse order",
         {},
         {{4, 9, {{"tone.warm", 1}}}, {0, 5, {{"pace.fast", 1}}}},
         nullptr,
         0,
         "control spans [0, 5) and [4, ...) overlap."},
        {"a span of zero doses still blocks",
         {},
         {{0, 5, {{"tone.warm", 0}}}, {4, 9, {{"pace.fast", 1}}}},
         nullptr,
         0,
         "control spans [0, 5) and [4, ...) overlap."},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.what);
        const resolved r = resolve(c.doses, c.spans, 40, c.rate, c.embedding);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
    // A timing factor of 0 leaves no positive rate, whatever the span rate.
    kavel3_steer_bundle flat = fixture_bundle();
    // A single point makes the factor 0 at any dose. The table is changed in a copy, as the shared
    // bundle must keep its own curve.
    flat.timing["pace.fast"] = {{0.0, 0.0}};
    for (double rate : {0.0, 2.0}) {
        const resolved r = resolve({{"pace.fast", 1}}, {{0, 4, {{"tone.warm", 1}}}}, 40, rate, nullptr, nullptr, flat);
        EXPECT_EQ(r.error, "control_span_rate must be positive.");
    }
    // Two speaker controls are listed in byte order.
    kavel3_steer_bundle two = fixture_bundle();
    two.directions.push_back(two.directions[3]);
    // The new entry is a copy of voice.deep under another id, so both are speaker directions of
    // the same length.
    two.directions.back().id = "voice.bass";
    // The index was copied with the old ids and has to be rebuilt after the edit. Without this
    // call voice.bass would not be found and would count as an unknown control.
    kavel3_steer_index(two);
    const resolved r = resolve({{"voice.deep", 1}, {"voice.bass", 2}}, {}, 40, 0, nullptr, nullptr, two);
    EXPECT_EQ(r.error, "Controls voice.bass, voice.deep move the speaker embedding and need speaker_mode=embedding.");
}

TEST(SteerResolve, HiddenDeltasFollowTheDosesAndTheRelease) {
    // Zero doses are no request; an unknown name at 0 is ignored.
    resolved r = resolve({{"tone.warm", 0}, {"nope.x", 0}});
    ASSERT_TRUE(r.ok) << r.error;
    // An empty base says that there is nothing to add, which is cheaper to test for than a vector
    // of zeros. Sources and hidden size are filled in all the same.
    EXPECT_TRUE(r.steering.base.empty());
    EXPECT_TRUE(r.steering.release.empty());
    EXPECT_EQ(r.steering.sources, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(r.steering.hidden_size, 32);

    std::vector<float> want;
    add_direction(want, 0, 0.5);
    add_direction(want, 1, -2.0);
    add_direction(want, 2, 1.25);
    r = resolve({{"tone.warm", 0.5}, {"tone.bright", -2.0}, {"pace.fast", 1.25}});
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.steering.base.size(), 64u);
    for (size_t i = 0; i < 64; ++i) {
        // The tolerance covers rounding: 1.25 times a value need not be exact, and the two
        // directions of block 0 may be added in another order.
        EXPECT_NEAR(r.steering.base[i], want[i], 1e-6f) << i;
    }

    // With a release the exempt tone.bright stays in the base, the rest fades.
    const kavel3_steer_release_frames frames = {30, 15, 0.4};
    r = resolve({{"tone.warm", 0.5}, {"tone.bright", -2.0}}, {}, 40, 0, nullptr, &frames);
    ASSERT_TRUE(r.ok) << r.error;
    std::vector<float> kept, released;
    add_direction(kept, 1, -2.0);
    add_direction(released, 0, 0.5);
    // Both vectors have the full 64 values, each with one direction in block 0 and zeros in block
    // 1.
    EXPECT_EQ(r.steering.base, kept);
    EXPECT_EQ(r.steering.release, released);
    EXPECT_EQ(r.steering.onset_frames, 30);
    EXPECT_EQ(r.steering.ramp_frames, 15);
    EXPECT_EQ(r.steering.hold, 0.4);
    // Everything exempt: no release part and the timing stays at its defaults.
    r = resolve({{"tone.bright", 1.0}}, {}, 40, 0, nullptr, &frames);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.steering.release.empty());
    // The frames that were passed in are dropped when nothing fades, so an empty release goes
    // together with onset 0, ramp 0 and hold 1.
    EXPECT_EQ(r.steering.onset_frames, 0);
    EXPECT_EQ(r.steering.ramp_frames, 0);
    EXPECT_EQ(r.steering.hold, 1.0);
}

TEST(SteerResolve, SpeakerControlsKeepTheEmbeddingNorm) {
    std::vector<float> e(192);
    for (size_t i = 0; i < e.size(); ++i) {
        e[i] = std::cos(0.2f * (float)i);
    }
    const std::vector<float> before = e;
    // The vector is changed in place, which is why a copy was taken before. tone.warm is in the
    // request to show that a hidden control leaves the embedding alone.
    ASSERT_TRUE(resolve({{"voice.deep", 1.5}, {"tone.warm", 1}}, {}, 40, 0, &e).ok);
    const std::vector<float> v = direction_values(3, 192);
    double n0 = 0, n1 = 0;
    std::vector<double> shifted(192);
    for (size_t i = 0; i < 192; ++i) {
        // Recomputes the shift in double, apart from the resolver: the embedding plus 1.5 times
        // the direction, which is then scaled back to the old length.
        shifted[i] = before[i] + 1.5 * v[i];
        n0 += (double)before[i] * before[i];
        n1 += shifted[i] * shifted[i];
    }
    for (size_t i = 0; i < 192; ++i) {
        // The factor sqrt(n0 / n1) gives the shifted vector the norm it had before, so a dose
        // turns the embedding without making it longer or shorter.
        EXPECT_NEAR(e[i], shifted[i] * std::sqrt(n0 / n1), 1e-5) << i;
    }
    // A shift that cancels the embedding leaves zeros.
    std::vector<float> cancel(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        // With dose 1 the sum is exactly zero, and so is its norm. Rescaling would divide by zero
        // and fill the embedding with NaN, so the expected result is plain zeros.
        cancel[i] = -v[i];
    }
    ASSERT_TRUE(resolve({{"voice.deep", 1.0}}, {}, 40, 0, &cancel).ok);
    EXPECT_EQ(cancel, std::vector<float>(192, 0.0f));
}

TEST(SteerResolve, SpansLandOnFramesThroughRateAndTiming) {
    // Positions add up along the text. In the span timing row the first ten code points last 10 x
    // 1.5 = 15 frames, so the second span starts at 15 and its own ten code points end it at 25. A
    // slower span therefore pushes back all that follows it.
    const struct {
        const char * what;
        std::map<std::string, double> doses;
        std::vector<kavel3_control_span> spans;
        int text_length;
        double rate;
        std::vector<std::pair<int32_t, int32_t>> frames;
    } cases[] = {
        {"no rate, no timing: one frame per code point", {}, {{10, 20, {{"tone.warm", 1}}}}, 40, 0, {{10, 20}}},
        {"a rate of 2.5", {}, {{2, 4, {{"tone.warm", 1}}}}, 10, 2.5, {{5, 10}}},
        // t = 2.5 rounds to 2 and t = 3.5 to 4 (ties to even).
        {"ties to even", {}, {{1, 7, {{"tone.warm", 1}}}}, 10, 2.5, {{2, 18}}},
        {"ties to even above", {}, {{7, 9, {{"tone.warm", 1}}}}, 10, 0.5, {{4, 4}}},
        // pace.fast at 0.5 stretches everything by 0.9; inside the span once more by its own 0.9.
        {"request-wide timing", {{"pace.fast", 0.5}}, {{10, 20, {{"tone.warm", 1}}}}, 40, 0, {{9, 18}}},
        {"span timing", {}, {{0, 10, {{"pace.fast", -1}}}, {10, 20, {{"tone.warm", 1}}}}, 40, 0, {{0, 15}, {15, 25}}},
        {"spans sorted by text position; touching is fine",
         {},
         {{5, 9, {{"tone.warm", 1}}}, {0, 5, {{"tone.bright", 1}}}},
         10,
         0,
         {{0, 5}, {5, 9}}},
        {"a span of zero doses makes no frames",
         {},
         {{0, 10, {{"pace.fast", 0}}}, {10, 12, {{"tone.warm", 1}}}},
         20,
         1,
         {{10, 12}}},
        // A rate large enough to pass int32 clamps instead of wrapping.
        {"clamped frames", {}, {{1, 2, {{"tone.warm", 1}}}}, 3, 1e12, {{2147483647, 2147483647}}},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.what);
        const resolved r = resolve(c.doses, c.spans, c.text_length, c.rate);
        ASSERT_TRUE(r.ok) << r.error;
        // A span whose doses are all zero is left out of the result, so the index of a resolved
        // span need not be its index in the request. Its text still takes up time, which is why
        // the next span there starts at frame 10.
        ASSERT_EQ(r.steering.spans.size(), c.frames.size());
        for (size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(r.steering.spans[i].start_frame, c.frames[i].first) << i;
            EXPECT_EQ(r.steering.spans[i].end_frame, c.frames[i].second) << i;
            // The fade length is the same three frames whatever the rate, the timing or the length
            // of the span.
            EXPECT_EQ(r.steering.spans[i].ramp_frames, 3);
        }
    }
    // A span carries its own doses' delta and its text range.
    const resolved r = resolve({}, {{3, 8, {{"pace.fast", 2.0}, {"tone.warm", 0}}}});
    ASSERT_EQ(r.steering.spans.size(), 1u);
    std::vector<float> want;
    add_direction(want, 2, 2.0);
    // The delta covers both sources: pace.fast fills the second block and the first stays zero.
    // tone.warm at dose 0 adds nothing to it.
    EXPECT_EQ(r.steering.spans[0].delta, want);
    EXPECT_EQ(r.steering.spans[0].text_start, 3);
    EXPECT_EQ(r.steering.spans[0].text_end, 8);
    // Doses given in a span stay there and do not become part of the request-wide base.
    EXPECT_TRUE(r.steering.base.empty());
}

// ---------------------------------------------------------------- release and timing

TEST(SteerRelease, RequestsAreCheckedAndConvertedToFrames) {
    const kavel3_steer_bundle & with = fixture_bundle();
    // A copy of the bundle with all its directions but no release defaults, to tell that state
    // apart from having no bundle at all.
    kavel3_steer_bundle without = with;
    without.steer_release.reset();
    // NaN stands for a value that the request did not give; the bundle's default takes its place
    // where there is one.
    const double nan = NAN;
    const struct {
        const char * what;
        const kavel3_steer_bundle * bundle;
        double hold, onset, ramp;
        bool ok;
        std::string error;
        // The expected onset, ramp and hold, or no value when nothing is to be released. At 15
        // frames a second the defaults of 2.0 and 1.0 seconds become 30 and 15 frames.
        std::optional<std::tuple<int32_t, int32_t, double>> frames;
    } cases[] = {
        {"nothing given, no bundle", nullptr, nan, nan, nan, true, "", std::nullopt},
        {"hold 1 without a bundle", nullptr, 1.0, 5, 5, true, "", std::nullopt},
        {"hold below 1 without a bundle", nullptr, 0.5, nan, nan, false,
         "steer_hold below 1 needs a steering bundle with steer_release.", std::nullopt},
        {"hold below 1 with a bundle without defaults", &without, 0.5, nan, nan, false,
         "steer_hold below 1 needs a steering bundle with steer_release; this server's bundle has none.", std::nullopt},
        {"negative seconds unseen without defaults", &without, 1.0, -3, nan, true, "", std::nullopt},
        {"the bundle's defaults", &with, nan, nan, nan, true, "", std::make_tuple(30, 15, 0.5)},
        {"negative onset with defaults", &with, 1.0, -3, nan, false,
         "steer_onset_seconds must be finite and >= 0, got -3.0.", std::nullopt},
        {"hold 1.5", &with, 1.5, nan, nan, false, "steer_hold must be in [0, 1], got 1.5.", std::nullopt},
        {"hold 2", &with, 2, nan, nan, false, "steer_hold must be in [0, 1], got 2.0.", std::nullopt},
        {"infinite ramp", &with, 0.5, 1, INFINITY, false, "steer_ramp_seconds must be finite and >= 0, got null.",
         std::nullopt},
        {"hold 1 releases nothing", &with, 1.0, nan, nan, true, "", std::nullopt},
        {"0.1 s is 1.5 frames: 2; 0.03 s is 0.45: 0", &with, 0.25, 0.1, 0.03, true, "", std::make_tuple(2, 0, 0.25)},
        {"seconds past int32 clamp", &with, 0.0, 1e300, 0, true, "", std::make_tuple(2147483647, 0, 0.0)},
    };
    for (const auto & c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a value on purpose, so a call that returns early without resetting the
        // result is caught by the comparison below.
        std::optional<kavel3_steer_release_frames> frames = kavel3_steer_release_frames{};
        std::string error;
        EXPECT_EQ(kavel3_steer_request_release(c.bundle, c.hold, c.onset, c.ramp, 15.0, frames, error), c.ok);
        // The messages print numbers in JSON style: 2 appears as 2.0, and infinity, which JSON
        // cannot express, as null.
        EXPECT_EQ(error, c.error);
        // This has to be fatal, because the lines below read the expected tuple whenever a result
        // is present.
        ASSERT_EQ(frames.has_value(), c.frames.has_value());
        if (frames) {
            EXPECT_EQ(frames->onset_frames, std::get<0>(*c.frames));
            EXPECT_EQ(frames->ramp_frames, std::get<1>(*c.frames));
            EXPECT_EQ(frames->hold, std::get<2>(*c.frames));
        }
    }
}

TEST(SteerRelease, DurationFactorInterpolatesTheTimingCurves) {
    kavel3_steer_bundle b;
    // The tables are set directly and must already be in ascending order of dose, as sorting is
    // done by the loader. No directions or index are needed for this calculation.
    b.timing["a.x"] = {{-1, 1.5}, {0, 1.0}, {1, 0.8}};
    b.timing["b.y"] = {{0.5, 1.2}};
    b.timing["c.z"] = {{0, 1.0}, {0, 2.0}, {1, 3.0}};
    // Between two points the factor is linear: a.x at 0.5 lies halfway from 1.0 to 0.8 and gives
    // 0.9. Outside the table the nearest end holds, so dose 2 gives 0.8 and -3 gives 1.5. Several
    // controls multiply, and a name without a table counts as 1.
    const struct {
        std::map<std::string, double> doses;
        double factor;
    } cases[] = {
        {{}, 1.0},
        {{{"a.x", 0.5}}, 0.9},
        {{{"a.x", 2}}, 0.8},
        {{{"a.x", -3}}, 1.5},
        {{{"a.x", -0.5}}, 1.25},
        {{{"a.x", 0.0}}, 1.0},  // a dose of 0 is no request
        {{{"b.y", -7}}, 1.2},
        {{{"b.y", 0.1}, {"a.x", 1}}, 1.2 * 0.8},
        {{{"c.z", 0.5}}, 2.5},  // equal doses: the later point is the left end of the next segment
        {{{"unknown.q", 1}}, 1.0},
    };
    for (const auto & c : cases) {
        EXPECT_NEAR(kavel3_steer_duration_factor(b, c.doses), c.factor, 1e-12);
    }
}

TEST(SteeringDelta, ReleaseWeightRampsToTheHold) {
    kavel3_steering s;
    s.onset_frames = 30;
    s.ramp_frames = 15;
    s.hold = 0.4;
    // After the onset the weight falls by (1 - 0.4) / 15 = 0.04 a frame: 0.96 at frame 31, 0.44 at
    // frame 44 and the hold of 0.4 from frame 45 on. The onset frame itself still has full weight.
    const struct {
        int frame;
        double weight;
    } cases[] = {{0, 1.0}, {30, 1.0}, {31, 0.96}, {44, 0.44}, {45, 0.4}, {1000, 0.4}};
    for (const auto & c : cases) {
        EXPECT_NEAR(s.release_weight(c.frame), c.weight, 1e-12) << c.frame;
    }
    // A zero ramp drops at the onset; clamped onset and ramp do not overflow.
    s.ramp_frames = 0;
    EXPECT_EQ(s.release_weight(29), 1.0);
    // Without a ramp the onset frame already has the hold, unlike above where frame 30 still gives
    // 1.0. The zero ramp must not be used as a divisor.
    EXPECT_EQ(s.release_weight(30), 0.4);
    // The largest values that the clamping of seconds can produce. Their sum does not fit in
    // int32, so an end of the ramp computed in that type would wrap and release the steering far
    // too early.
    s.onset_frames = std::numeric_limits<int32_t>::max();
    s.ramp_frames = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(s.release_weight(std::numeric_limits<int32_t>::max() - 1), 1.0);
    EXPECT_EQ(s.release_weight(std::numeric_limits<int32_t>::max()), 1.0);
    s.onset_frames = 30;
    s.ramp_frames = 15;
    // The release part of the delta follows the weight on top of the base.
    s.sources = {2};
    // One source of two values, so the whole delta has two. Base and release occupy different
    // positions, which lets the test tell their parts apart.
    s.hidden_size = 2;
    s.base = {1.0f, 0.0f};
    s.release = {0.0f, 10.0f};
    std::vector<float> out;
    ASSERT_TRUE(s.delta_at(31, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], 1.0f);
    // The release value 10 times the weight 0.96 of frame 31. The base next to it is not weighted.
    EXPECT_NEAR(out[1], 9.6f, 1e-5f);
    // Without a base the release alone.
    s.base.clear();
    // Frame 50 lies past the end of the ramp at 45, so the weight is the hold: 10 x 0.4 = 4.
    s.base_at(50, out);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 4.0f}));
}

TEST(SteeringDelta, SpansFadeInAndOutOverThreeFrames) {
    kavel3_steering s;
    s.sources = {0, 3};
    // Two sources of one value each, so every position of the delta is a block of its own.
    s.hidden_size = 1;
    kavel3_steering_span span;
    span.start_frame = 10;
    // The end frame still has full weight, and the fade starts on the frame after it. The ramp
    // length is left at the struct's default, which the weights below show to be 3.
    span.end_frame = 12;
    span.delta = {3.0f, -6.0f};
    s.spans = {span};
    // The weight is 1 minus the distance to the span divided by 3. Frame 8 is two frames ahead of
    // frame 10 and gets 1/3; frame 7 is three ahead and gets nothing. The fade-out mirrors this
    // after frame 12.
    const struct {
        int frame;
        float weight;
    } cases[] = {{8, 1.0f / 3}, {9, 2.0f / 3}, {10, 1.0f}, {12, 1.0f}, {13, 2.0f / 3}, {14, 1.0f / 3}};
    std::vector<float> out;
    for (const auto & c : cases) {
        ASSERT_TRUE(s.delta_at(c.frame, out)) << c.frame;
        ASSERT_EQ(out.size(), 2u);
        EXPECT_NEAR(out[0], 3.0f * c.weight, 1e-6f) << c.frame;
        EXPECT_NEAR(out[1], -6.0f * c.weight, 1e-6f) << c.frame;
    }
    // Outside the ramps nothing applies and the delta is empty.
    for (int frame : {0, 7, 15, 40}) {
        // The vector is filled before each call, so the test also proves that old contents are
        // cleared when nothing applies. A caller that reuses its buffer depends on that.
        out = {1.0f};
        EXPECT_FALSE(s.delta_at(frame, out)) << frame;
        EXPECT_TRUE(out.empty());
    }
    // With a base the delta always applies, the span on top near its frames.
    s.base = {1.0f, 1.0f};
    ASSERT_TRUE(s.delta_at(40, out));
    EXPECT_EQ(out, (std::vector<float>{1.0f, 1.0f}));
    ASSERT_TRUE(s.delta_at(11, out));
    // Frame 11 lies inside the span, so its delta is added in full: 1 + 3 = 4 and 1 - 6 = -5.
    EXPECT_EQ(out, (std::vector<float>{4.0f, -5.0f}));
    // No base, release or spans: nothing ever applies.
    kavel3_steering none;
    EXPECT_FALSE(none.delta_at(0, out));
    EXPECT_TRUE(out.empty());
}

// ---------------------------------------------------------------- documents

TEST(SteerDocuments, ControlsReleaseAndDisabledControls) {
    kavel3_steer_bundle b;
    // A name with a two-byte UTF-8 character. It has to appear in the controls document as those
    // bytes and not as an escape.
    b.name = "b\xC3\xA9";
    // Just the texts are set and the parsed timing table stays empty. The document must be built
    // from the text, which keeps the integers as 0 and 1, drops the spaces and leaves z ahead of
    // a.
    b.timing_json = R"({"tone.warm": [[0, 1]]})";
    b.ui_json = R"({"z": 1, "a": [true]})";
    kavel3_steer_calibration cal;
    std::string error;
    ASSERT_TRUE(kavel3_steer_calibration::parse(R"({"by_speaker": {"ann": {"warm": 0, "soft-": 0}}})", cal, error));
    b.sets = {{"tone", true, 7, cal}, {"voice", false, -1, std::nullopt}};
    // The values are chosen for round norms: sqrt(1 + 4 + 4) = 3, 0.5 and sqrt(9 + 16) = 5.
    b.directions = {{"tone.warm", "tone", "warm", false, true, 7, {1.0f, 2.0f, 2.0f}},
                    {"tone.soft", "tone", "soft", true, true, 7, {0.0f, 0.0f, 0.5f}},
                    {"voice.deep", "voice", "deep", false, false, -1, {3.0f, 4.0f}}};
    // A bundle filled by hand has no index until this call; the loader is not involved here.
    kavel3_steer_index(b);

    EXPECT_EQ(kavel3_steer_release_json(nullptr), "null");
    EXPECT_EQ(kavel3_steer_release_json(&b), "null");
    // The whole document is compared as text, so the order of keys and the number format count as
    // well. A hidden set carries its source index and calibration and allows two modes. A raw set
    // has neither and allows just the embedding mode, and its directions include their vector.
    EXPECT_EQ(
        kavel3_steer_controls_json(b, 192),
        "{\"bundle\":\"b\xC3\xA9\",\"embedding_dim\":192,"
        "\"sets\":{\"tone\":{\"space\":\"attnres_source\",\"modes\":[\"embedding\",\"reference\"],"
        "\"source_index\":7,\"calibration\":{\"default\":{},\"by_speaker\":{\"ann\":{\"warm\":0.0,\"soft-\":0.0}},"
        "\"global_default\":1.0}},"
        "\"voice\":{\"space\":\"raw\",\"modes\":[\"embedding\"]}},"
        "\"directions\":{\"tone.warm\":{\"set\":\"tone\",\"space\":\"attnres_source\",\"kind\":\"named\","
        "\"norm\":3.0},"
        "\"tone.soft\":{\"set\":\"tone\",\"space\":\"attnres_source\",\"kind\":\"axis\",\"norm\":0.5},"
        "\"voice.deep\":{\"set\":\"voice\",\"space\":\"raw\",\"kind\":\"named\",\"norm\":5.0,"
        "\"vector\":[3.0,4.0]}},"
        "\"timing\":{\"tone.warm\":[[0,1]]},\"ui\":{\"z\":1,\"a\":[true]},\"steer_release\":null}");

    // Onset 2, ramp 0.5, hold 0 and nothing exempt. The output has to show the hold of 0 and the
    // empty list and not leave them out.
    b.steer_release = kavel3_steer_release_defaults{2, 0.5, 0, {}};
    EXPECT_EQ(kavel3_steer_release_json(&b), R"({"onset_seconds":2.0,"ramp_seconds":0.5,"hold":0.0,"exempt":[]})");
    b.steer_release->exempt = {"tone.warm", "tone.soft"};
    // The second argument goes into the document as embedding_dim, and 0 is written like any other
    // value.
    const std::string controls = kavel3_steer_controls_json(b, 0);
    EXPECT_NE(controls.find(R"("embedding_dim":0,)"), std::string::npos);
    // The release is the last key, so the rest of the document from there on is its object
    // followed by the closing brace of the whole.
    EXPECT_EQ(
        controls.substr(controls.find("\"steer_release\"")),
        R"("steer_release":{"onset_seconds":2.0,"ramp_seconds":0.5,"hold":0.0,"exempt":["tone.warm","tone.soft"]}})");

    // Each name gets its set and a dot in front, and the minus for a negative side stays at the
    // end. The voice set has no calibration and adds nothing.
    EXPECT_EQ(kavel3_steer_disabled_controls(b, "ann"), (std::vector<std::string>{"tone.warm", "tone.soft-"}));
    // bob has no entry and the calibration gives no defaults, so his controls resolve to 1.0 and
    // none is switched off.
    EXPECT_TRUE(kavel3_steer_disabled_controls(b, "bob").empty());
    // The fixture bundle: ann switches off warm, and bright only on its negative side.
    EXPECT_EQ(kavel3_steer_disabled_controls(fixture_bundle(), "ann"),
              (std::vector<std::string>{"tone.warm", "tone.bright-"}));
}
