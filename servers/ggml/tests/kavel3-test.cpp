/*
 * Checks the backbone loader and the expert mask by building small GGUF files, loading them and
 * comparing the resulting record, and the "kavel3: " lines on standard error, with what the writer
 * put in. A test fills a gguf_writer, may mutate it, writes it to the test directory and loads it
 * through one helper that captures standard error around the call. Since the writer keeps names,
 * shapes and values, it doubles as the reference for the loaded tensors. Refused loads and freed
 * models are held to the same empty state. The mask tests run on a freshly loaded model with 32
 * experts and release it afterwards.
 */
#include "kavel3.h"

#include "backbone-fixture.h"
#include "program-runner.h"
#include "test-dir.h"

#include "ggml-cpu.h"
#include "gguf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using fixture::backbone_options;
using fixture::backbone_text;
using fixture::gguf_writer;

namespace {

// The '@' is a placeholder: the refusal test replaces it with the path of the file it has just
// written.
constexpr const char * k_incompatible = "kavel3: incompatible backbone '@'; reconvert with tools/convert_gguf.py lm";

// The outcome of one load. Tests compare the filtered lines exactly and print the full text only
// when a check fails.
struct load_result {
    bool ok;
    std::vector<std::string> lines;  // the "kavel3: " lines of standard error, in order
    std::string stderr_text;
};

// Keeps the lines that start with the prefix and drops the rest, such as log output of ggml, so
// that exact comparisons depend on the loader's own messages alone. Searching backwards from
// position 0 can match only at the start of the line, so a prefix further along does not count.
std::vector<std::string> kavel3_lines(const std::string & text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("kavel3: ", 0) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

load_result load(kavel3_model & model, const std::string & path, bool gpu = false) {
    // GoogleTest allows one capture of standard error at a time, so the capture has to end right
    // after the call and before any other helper starts one. The model belongs to the caller, who
    // frees it after a successful load.
    testing::internal::CaptureStderr();
    const bool ok = kavel3_model_load(model, path.c_str(), gpu);
    const std::string err = testing::internal::GetCapturedStderr();
    return {ok, kavel3_lines(err), err};
}

// Uses EXPECT because ASSERT cannot return from a function with a result. After a failed write the
// path is still returned, and the failure is already recorded with the writer's error text.
std::string write(const gguf_writer & w, const std::string & name) {
    const std::string path = fixture::test_dir() + "/" + name;
    std::string error;
    EXPECT_TRUE(w.write(path, &error)) << error;
    return path;
}

// Writes under a fixed name, for tests that need a valid file but not the writer that made it.
// Tests that compare tensor contents keep their own writer instead.
std::string write_fixture(const backbone_options & o = {}) {
    gguf_writer w;
    fixture::add_backbone(w, o);
    return write(w, "backbone.gguf");
}

// Copies the bytes out through the backend interface rather than through the data pointer, then
// decodes them to floats. It suits tensors stored in ggml's plain layout; a repacking buffer
// orders its blocks differently.
std::vector<float> read_back(const ggml_tensor * t) {
    std::vector<uint8_t> bytes(ggml_nbytes(t));
    ggml_backend_tensor_get(t, bytes.data(), 0, bytes.size());
    std::vector<float> out(ggml_nelements(t));
    // F32 is copied as it is because its type traits carry no to_float; F16 and the quantized
    // types are decoded by theirs. One call covers the whole tensor since rows follow each other
    // without gaps.
    if (t->type == GGML_TYPE_F32) {
        memcpy(out.data(), bytes.data(), bytes.size());
    } else {
        ggml_get_type_traits(t->type)->to_float(bytes.data(), out.data(), ggml_nelements(t));
    }
    return out;
}

// Every tensor pointer of a layer with the name it must have, null or not.
std::vector<std::pair<std::string, const ggml_tensor *>> layer_fields(const kavel3_layer & l) {
    // The caller prepends "blk.<layer>." to each name and compares null against the file's tensor
    // list, so a dense layer must leave its expert pointers null and an attention layer its gdn
    // pointers. A pointer added to the layer type has to be added here too, or the count of
    // collected fields falls short of the tensor count.
    return {
        {"attn_norm.weight", l.attn_norm},
        {"ffn_norm.weight", l.ffn_norm},
        {"attn_q.weight", l.attn_q},
        {"attn_k.weight", l.attn_k},
        {"attn_v.weight", l.attn_v},
        {"attn_output.weight", l.attn_output},
        {"attn_temp", l.attn_temp},
        {"attn_gate.weight", l.attn_gate},
        {"gdn_in.weight", l.gdn_in},
        {"gdn_conv.weight", l.gdn_conv},
        {"gdn_norm.weight", l.gdn_norm},
        {"gdn_A_log", l.gdn_A_log},
        {"gdn_dt_bias", l.gdn_dt_bias},
        {"ffn_up.weight", l.ffn_up},
        {"ffn_gate.weight", l.ffn_gate},
        {"ffn_down.weight", l.ffn_down},
        {"ffn_gate_exps.weight", l.ffn_gate_exps},
        {"ffn_up_exps.weight", l.ffn_up_exps},
        {"ffn_down_exps.weight", l.ffn_down_exps},
        {"ffn_latent_down.weight", l.ffn_latent_down},
        {"ffn_latent_up.weight", l.ffn_latent_up},
        {"router.weight", l.router},
        {"router_norm.weight", l.router_norm},
        {"router_bias", l.router_bias},
    };
}

// The state of a default-constructed model, which freeing and failed loads must restore. The two
// floats are defaults, not zeros: the written files carry 500000 and 30, so a reset that forgot
// the hyperparameters would show up here.
void expect_empty(const kavel3_model & m) {
    EXPECT_EQ(m.hparams.n_layer, 0u);
    EXPECT_EQ(m.hparams.rope_base, 10000.0f);
    EXPECT_EQ(m.hparams.softcap, 15.0f);
    EXPECT_TRUE(m.hparams.condition_names.empty());
    EXPECT_EQ(m.span_end_id, -1);
    EXPECT_EQ(m.text_extra_tokens, 0);
    EXPECT_TRUE(m.layers.empty());
    EXPECT_TRUE(m.audio_embd.empty());
    EXPECT_TRUE(m.tensors.empty());
    EXPECT_TRUE(m.buffers.empty());
    EXPECT_EQ(m.ctx, nullptr);
    EXPECT_EQ(m.backend, nullptr);
    EXPECT_EQ(m.output, nullptr);
    EXPECT_EQ(m.mask_ctx, nullptr);
    EXPECT_FALSE(m.on_gpu);
    EXPECT_TRUE(m.tokenizer.vocab.empty());
    EXPECT_TRUE(m.tokenizer.spec_json.empty());
}

TEST(BackboneLoader, LoadsEveryFieldOfEachTextVariant) {
    // The same structure is loaded with three text variants; they differ in the text table, the
    // tokenizer specification and, for edit, one more audio row.
    for (backbone_text text : {backbone_text::plain, backbone_text::phonemes, backbone_text::edit}) {
        SCOPED_TRACE(static_cast<int>(text));
        backbone_options o;
        o.text = text;
        gguf_writer w;
        fixture::add_backbone(w, o);
        const std::string path = write(w, "backbone.gguf");

        kavel3_model m;
        const load_result r = load(m, path);
        ASSERT_TRUE(r.ok) << r.stderr_text;
        // One line means that all tensors went to a single buffer type. Each further type would
        // add a line of its own, which the quantized test below relies on.
        ASSERT_EQ(r.lines.size(), 1u) << r.stderr_text;
        // 10 audio + text + output norm + output + attnres + speaker weight and bias + 3 conditions,
        // then per layer two norms, six mixer tensors, and three dense or eight expert tensors.
        const size_t n_tensors = 19 + 5 * 8 + 3 + 4 * 8;
        const std::string & line = r.lines[0];
        EXPECT_EQ(line.rfind("kavel3: backend = CPU | ", 0), 0u) << line;
        size_t count = 0;
        // Starts out of range, so a line that cannot be parsed also fails the size check instead
        // of passing on a leftover zero.
        double gib = -1;
        char unit[8] = {};
        const size_t at = line.find("; loaded ");
        ASSERT_NE(at, std::string::npos) << line;
        // The result 3 demands that count, size and unit were all read. The width 7 leaves room
        // for the terminating zero in the 8-byte buffer.
        EXPECT_EQ(sscanf(line.c_str() + at, "; loaded %zu tensors, %lf %7s", &count, &gib, unit), 3) << line;
        EXPECT_EQ(count, n_tensors);
        EXPECT_NEAR(gib, 0.01, 0.005);  // about 6 MB of weights
        EXPECT_STREQ(unit, "GiB");

        const kavel3_hparams & hp = m.hparams;
        EXPECT_EQ(hp.n_layer, 5u);
        EXPECT_EQ(hp.n_embd, 32u);
        EXPECT_EQ(hp.head_dim, 8u);
        EXPECT_EQ(hp.n_head, 4u);
        EXPECT_EQ(hp.n_head_kv, 2u);
        EXPECT_EQ(hp.n_ff, 64u);
        EXPECT_EQ(hp.n_expert, 4u);
        EXPECT_EQ(hp.n_ctx, 256u);
        EXPECT_EQ(hp.rope_base, 500000.0f);
        EXPECT_EQ(hp.rms_eps, 1e-6f);
        EXPECT_EQ(hp.qk_eps, 1e-5f);
        EXPECT_EQ(hp.softcap, 30.0f);
        EXPECT_EQ(hp.n_codebooks, 10u);
        EXPECT_EQ(hp.codebook_size, 4096u);
        // Codes 0 to 4095 are followed by the end id 4096 and the pad id 4097, which makes 4098
        // rows. The edit variant puts its span end at id 4098 and so needs 4099.
        EXPECT_EQ(hp.audio_vocab, text == backbone_text::edit ? 4099u : 4098u);
        EXPECT_EQ(hp.eoa_id, 4096u);
        EXPECT_EQ(hp.audio_pad_id, 4097u);
        EXPECT_EQ(hp.text_vocab, 8196u);
        EXPECT_EQ(hp.gdn_n_head, 2u);
        EXPECT_EQ(hp.gdn_head_dim, 128u);
        EXPECT_EQ(hp.gdn_conv_kernel, 4u);
        // One entry per layer; the zero marks layer 0 as the dense one.
        EXPECT_EQ(hp.n_expert_used, (std::vector<int32_t>{0, 2, 2, 2, 2}));
        EXPECT_EQ(hp.speaker_dim, 192u);
        EXPECT_EQ(hp.n_conditions, 3u);
        EXPECT_EQ(hp.condition_buckets, fixture::k_backbone_condition_buckets);
        EXPECT_EQ(hp.condition_names, fixture::k_backbone_condition_names);
        EXPECT_EQ(hp.condition_units, fixture::k_backbone_condition_units);
        EXPECT_EQ(hp.condition_edges, fixture::k_backbone_condition_edges);
        EXPECT_EQ(hp.silence_frame, fixture::k_backbone_silence_frame);
        EXPECT_EQ(m.span_end_id, text == backbone_text::edit ? 4098 : -1);
        EXPECT_EQ(m.text_extra_tokens, fixture::backbone_text_extra_tokens(text));
        EXPECT_FALSE(m.on_gpu);
        EXPECT_NE(m.backend, nullptr);
        EXPECT_EQ(m.accents, nullptr);

        // Tokenizer: 256 bytes + 13 merges, the specification as stored.
        EXPECT_EQ(m.tokenizer.vocab.size(), 269u);
        EXPECT_EQ(m.tokenizer.merges.size(), 13u);
        EXPECT_EQ(m.tokenizer.spec_json, fixture::backbone_text_spec(text));
        EXPECT_EQ(m.tokenizer.has_phonemes, text != backbone_text::plain);
        // The special rows run from 8199 to 8199 + 13 - 1 = 8211, and the four pause ids are the
        // last of them.
        if (text == backbone_text::edit) {
            EXPECT_EQ(m.tokenizer.phonemes.open_id, 8199);
            EXPECT_EQ(m.tokenizer.special_first_id, 8199);
            EXPECT_EQ(m.tokenizer.special_rows, 13);
            EXPECT_EQ(m.tokenizer.pause_ids, (std::vector<int32_t>{8208, 8209, 8210, 8211}));
        }

        // Fields point at the tensors of their names, and the data is the file's.
        std::vector<std::pair<std::string, const ggml_tensor *>> fields = {
            {"text_embd.weight", m.text_embd},
            {"output_norm.weight", m.output_norm},
            {"output.weight", m.output},
            {"attnres_q.weight", m.attnres_q},
            {"speaker_proj.weight", m.speaker_proj},
            {"speaker_proj.bias", m.speaker_proj_b},
        };
        ASSERT_EQ(m.audio_embd.size(), 10u);
        for (int c = 0; c < 10; ++c) {
            fields.push_back({"audio_embd." + std::to_string(c) + ".weight", m.audio_embd[c]});
        }
        ASSERT_EQ(m.cond_embd.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            fields.push_back({"cond_embd." + std::to_string(i) + ".weight", m.cond_embd[i]});
        }
        ASSERT_EQ(m.layers.size(), 5u);
        for (int il = 0; il < 5; ++il) {
            const kavel3_layer & l = m.layers[il];
            // Of the five layers, layer 3 is the attention layer and layer 0 the dense one. The
            // two properties are independent, so layers 1, 2 and 4 combine gdn with experts and
            // layer 3 combines attention with experts.
            const bool gdn = il != 3;
            const bool moe = il != 0;
            EXPECT_EQ(l.is_gdn, gdn) << il;
            EXPECT_EQ(l.is_moe, moe) << il;
            EXPECT_EQ(l.n_expert_used, moe ? 2 : 0);
            // Loading must not create a mask; one exists only after kavel3_set_expert_mask.
            EXPECT_EQ(l.router_mask, nullptr);
            for (const auto & f : layer_fields(l)) {
                const std::string name = "blk." + std::to_string(il) + "." + f.first;
                // Checks both directions: a tensor in the file must have its pointer set, and a
                // pointer without a tensor must be null.
                EXPECT_EQ(f.second != nullptr, w.has_tensor(name)) << name;
                if (f.second) {
                    fields.push_back({name, f.second});
                }
            }
        }
        // Together with the map size this shows that the listed pointers account for every loaded
        // tensor. A tensor that reached the map but no field would leave the two counts unequal.
        EXPECT_EQ(fields.size(), n_tensors);
        EXPECT_EQ(m.tensors.size(), n_tensors);
        for (const auto & f : fields) {
            // Must stop the test on null, since the next checks dereference the pointer.
            ASSERT_NE(f.second, nullptr) << f.first;
            EXPECT_STREQ(f.second->name, f.first.c_str());
            // The map and the field must hold the same object, not two tensors of the same name.
            EXPECT_EQ(m.tensors.at(f.first), f.second);
            const std::vector<int64_t> & shape = w.shape(f.first);
            for (int d = 0; d < GGML_MAX_DIMS; ++d) {
                // ggml fills unused dimensions with 1, while the writer's shape lists only those
                // it was given: a bias of shape {32} must read 32, 1, 1, 1.
                EXPECT_EQ(f.second->ne[d], d < static_cast<int>(shape.size()) ? shape[d] : 1) << f.first;
            }
            // Exact equality is intended. The stored types decode to the same floats on both
            // sides, so any difference means that data was misplaced or altered.
            EXPECT_EQ(read_back(f.second), w.values(f.first)) << f.first;
        }
        kavel3_model_free(m);
    }
}

TEST(BackboneLoader, FreeResetsTheRecordAndIsHarmlessTwice) {
    const std::string path = write_fixture();
    kavel3_model m;
    // Checking the untouched record first shows that the expected values are the constructor's
    // own, so the later calls really test a return to that state.
    expect_empty(m);
    kavel3_model_free(m);  // never loaded
    ASSERT_TRUE(load(m, path).ok);
    kavel3_model_free(m);
    expect_empty(m);
    kavel3_model_free(m);
    expect_empty(m);
}

TEST(BackboneLoader, ReloadReleasesTheOldModelAndAFailedLoadLeavesItEmpty) {
    const std::string path = write_fixture();
    kavel3_model m;
    ASSERT_TRUE(load(m, path).ok);
    ASSERT_TRUE(load(m, path).ok);  // a leak of the first load shows under the sanitizer build
    // 19 tensors outside the layers, 5 * 8 shared by all layers, 3 dense and 4 * 8 expert tensors
    // make 94. A second load that added to the first instead of replacing it would count more.
    EXPECT_EQ(m.tensors.size(), 94u);

    gguf_writer bad;
    fixture::add_backbone(bad);
    bad.set_str("general.architecture", "llama");
    const std::string bad_path = write(bad, "bad.gguf");
    // The model still holds a successful load at this point, so the refusal must release the old
    // contents as well as discard the new ones. The next load fails earlier, at opening the path,
    // and starts from a model that is already empty.
    EXPECT_FALSE(load(m, bad_path).ok);
    expect_empty(m);
    EXPECT_FALSE(load(m, bad_path + ".absent").ok);
    expect_empty(m);
}

TEST(BackboneLoader, TakesBucketCountForEveryConditionWithoutBucketCounts) {
    gguf_writer w;
    fixture::add_backbone(w);
    // Without the per-condition array the loader falls back to the single bucket_count and uses it
    // for each condition. The array has to go, as the fallback is what this test is after.
    w.drop_key("kavel3.condition.bucket_counts");
    w.set_u32("kavel3.condition.bucket_count", 4);
    for (int i = 0; i < 3; ++i) {
        // Edges and tables must follow the new count: four buckets are separated by three edges,
        // and each table has 4 + 1 = 5 rows. Leaving either unchanged would make the load fail for
        // another reason.
        w.set_arr_f32("kavel3.condition.edges." + fixture::k_backbone_condition_names[i], {1.0f, 2.0f, 3.0f});
        w.reshape_tensor("cond_embd." + std::to_string(i) + ".weight", {32, 5});
    }
    kavel3_model m;
    const load_result r = load(m, write(w, "uniform.gguf"));
    ASSERT_TRUE(r.ok) << r.stderr_text;
    EXPECT_EQ(m.hparams.condition_buckets, (std::vector<int32_t>{4, 4, 4}));
    EXPECT_EQ(m.cond_embd[2]->ne[1], 5);
    kavel3_model_free(m);
}

// One mutation of a valid file and every "kavel3: " line it must print ('@' is the path).
struct refusal {
    // Names the case in the trace of a failed check.
    const char * what;
    // Runs on a complete, valid writer just before it is written, so that each case differs from a
    // loadable file only by what it changes.
    std::function<void(gguf_writer &)> mutate;
    // The complete output in order; an additional line fails the case just as an absent one does.
    std::vector<std::string> lines;
    // Comes last and has a default, so that only cases needing another text variant have to name
    // it.
    backbone_text text = backbone_text::plain;
};

// Replaces the first occurrence only. A pattern that is not found is reported, because the case
// would then no longer test the change it is named after.
std::string in_json(const std::string & doc, const std::string & from, const std::string & to) {
    const size_t at = doc.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return doc.substr(0, at) + to + doc.substr(at + from.size());
}

TEST(BackboneLoader, RefusesEachBrokenFileWithItsMessages) {
    const std::string inc = k_incompatible;
    const std::string no_spec =
        "kavel3: incompatible backbone '@' (no kavel3.text_tokenizer_spec); reconvert with "
        "tools/convert_gguf.py lm";
    // What remains unused once ffn_up_exps.weight of layer 2 is rejected: the loader then does not
    // ask for the layer's other expert tensors, and they surface as unmapped. The order is
    // bytewise by name, where '.' sorts before '_', so router.weight precedes router_bias. In the
    // same order ffn_up_exps.weight belongs between the fourth and fifth entry, which is where one
    // case below inserts it.
    const std::string expert_tail[] = {
        "kavel3: unmapped tensor 'blk.2.ffn_down_exps.weight'",
        "kavel3: unmapped tensor 'blk.2.ffn_gate_exps.weight'",
        "kavel3: unmapped tensor 'blk.2.ffn_latent_down.weight'",
        "kavel3: unmapped tensor 'blk.2.ffn_latent_up.weight'",
        "kavel3: unmapped tensor 'blk.2.router.weight'",
        "kavel3: unmapped tensor 'blk.2.router_bias'",
        "kavel3: unmapped tensor 'blk.2.router_norm.weight'",
    };
    // Removes all eight expert tensors of the layer, so nothing is left to be unmapped and the
    // single line about ffn_up_exps.weight remains.
    auto drop_experts = [](gguf_writer & w) {
        for (const char * n :
             {"ffn_up_exps.weight", "ffn_gate_exps.weight", "ffn_down_exps.weight", "ffn_latent_down.weight",
              "ffn_latent_up.weight", "router.weight", "router_norm.weight", "router_bias"}) {
            w.drop_tensor(std::string("blk.2.") + n);
        }
    };

    // The cases follow the stages of loading. Errors in keys are collected and closed by the
    // incompatible line, compatibility failures print that line alone, and the tokenizer, expert
    // count and tensor stages print their own messages without it. A change that moves a check to
    // another stage therefore alters the expected lines.
    const std::vector<refusal> cases = {
        // Keys: missing or mistyped, in the order they are read.
        {"missing widths",
         [](gguf_writer & w) {
             // Dropped in the reverse of the expected order, to show that messages follow the
             // order in which the loader reads the keys and that reading goes on after the first
             // error.
             w.drop_key("kavel3.feed_forward_length");
             w.drop_key("kavel3.embedding_length");
         },
         {"kavel3: missing or invalid uint32 'kavel3.embedding_length'",
          "kavel3: missing or invalid uint32 'kavel3.feed_forward_length'", inc}},
        {"mistyped uint32",
         [](gguf_writer & w) { w.set_i32("kavel3.block_count", 5); },
         {"kavel3: missing or invalid uint32 'kavel3.block_count'", inc}},
        {"mistyped float32",
         [](gguf_writer & w) { w.set_f64("kavel3.logit_softcap", 15.0); },
         {"kavel3: missing or invalid float32 'kavel3.logit_softcap'", inc}},
        {"missing tokenizer offset",
         [](gguf_writer & w) { w.drop_key("kavel3.tokenizer.offset"); },
         {"kavel3: missing or invalid uint32 'kavel3.tokenizer.offset'", inc}},
        {"short bucket counts",
         [](gguf_writer & w) {
             // Two counts for three conditions.
             w.set_arr_i32("kavel3.condition.bucket_counts", {4, 3});
         },
         {"kavel3: invalid array 'kavel3.condition.bucket_counts'", inc}},
        {"uint32 bucket counts",
         [](gguf_writer & w) {
             // The element type is checked too: an array of the right length is refused because it
             // holds uint32 instead of int32.
             w.set_arr_u32("kavel3.condition.bucket_counts", {4, 3, 5});
         },
         {"kavel3: invalid array 'kavel3.condition.bucket_counts'", inc}},
        {"no bucket count at all",
         [](gguf_writer & w) { w.drop_key("kavel3.condition.bucket_counts"); },
         {"kavel3: missing or invalid uint32 'kavel3.condition.bucket_count'", inc}},
        {"missing names",
         [](gguf_writer & w) { w.drop_key("kavel3.condition.names"); },
         {"kavel3: missing or invalid array 'kavel3.condition.names'", inc}},
        {"units not strings",
         [](gguf_writer & w) {
             // The length is right and only the element type is wrong, which is reported in the
             // same words as an absent array.
             w.set_arr_i32("kavel3.condition.units", {1, 2, 3});
         },
         {"kavel3: missing or invalid array 'kavel3.condition.units'", inc}},
        {"names reordered",
         [](gguf_writer & w) {
             // Names are compared by position, so the right three in another order are refused.
             w.set_arr_str("kavel3.condition.names", {"fmax", "loudness", "speaking_rate"});
         },
         {"kavel3: unexpected condition names", inc}},
        {"fourth name",
         [](gguf_writer & w) {
             // The first three names are correct; the additional one alone causes the refusal.
             w.set_arr_str("kavel3.condition.names", {"loudness", "fmax", "speaking_rate", "pitch"});
         },
         {"kavel3: unexpected condition names", inc}},
        {"units count",
         [](gguf_writer & w) {
             // A valid string array of the wrong length gets past the array check and fails in the
             // later comparison with the condition count.
             w.set_arr_str("kavel3.condition.units", {"LUFS", "Hz"});
         },
         {"kavel3: invalid speaker/condition dimensions", inc}},
        {"one bucket",
         [](gguf_writer & w) {
             // At least two buckets are needed, since a single one would have no edge. The file
             // still holds edges for fmax, yet no line about them is expected: the dimension error
             // comes first and ends this part.
             w.set_arr_i32("kavel3.condition.bucket_counts", {4, 1, 5});
         },
         {"kavel3: invalid speaker/condition dimensions", inc}},
        {"no speaker width",
         [](gguf_writer & w) { w.set_u32("kavel3.speaker.embedding_length", 0); },
         {"kavel3: invalid speaker/condition dimensions", inc}},
        {"condition count",
         [](gguf_writer & w) { w.set_u32("kavel3.condition.count", 2); },
         {"kavel3: invalid array 'kavel3.condition.bucket_counts'", inc}},
        {"absent edges",
         [](gguf_writer & w) { w.drop_key("kavel3.condition.edges.fmax"); },
         {"kavel3: missing or invalid array 'kavel3.condition.edges.fmax'",
          "kavel3: invalid condition edges for 'fmax'", inc}},
        {"edges not increasing",
         [](gguf_writer & w) {
             // Equal neighbours are refused, so the order has to be strictly increasing.
             w.set_arr_f32("kavel3.condition.edges.loudness", {-30.0f, -30.0f, -16.0f});
         },
         {"kavel3: invalid condition edges for 'loudness'", inc}},
        {"edges not finite",
         [](gguf_writer & w) {
             // Infinity passes the test for increasing values, which is why finiteness needs a
             // check of its own.
             w.set_arr_f32("kavel3.condition.edges.fmax", {8000.0f, INFINITY});
         },
         {"kavel3: invalid condition edges for 'fmax'", inc}},
        {"edges count",
         [](gguf_writer & w) {
             // Finite and increasing, but fewer than the bucket count of this condition asks for.
             w.set_arr_f32("kavel3.condition.edges.speaking_rate", {1.0f, 2.0f});
         },
         {"kavel3: invalid condition edges for 'speaking_rate'", inc}},
        {"absent silence frame",
         [](gguf_writer & w) { w.drop_key("kavel3.silence_frame"); },
         {"kavel3: missing or invalid array 'kavel3.silence_frame'", "kavel3: invalid silence_frame", inc}},
        {"silence code out of range",
         [](gguf_writer & w) {
             // Valid codes are 0 to 4095. The value 4096 is the end id: a row of the audio table,
             // but not a code that a silence frame may contain.
             w.set_arr_i32("kavel3.silence_frame", {0, 1, 2, 3, 4, 5, 6, 7, 8, 4096});
         },
         {"kavel3: invalid silence_frame", inc}},
        {"span end mistyped",
         [](gguf_writer & w) { w.set_i32("kavel3.span_end_id", 4098); },
         {"kavel3: invalid span_end_id", inc}},
        // Compatibility.
        {"architecture", [](gguf_writer & w) { w.set_str("general.architecture", "llama"); }, {inc}},
        {"layer pattern", [](gguf_writer & w) { w.set_str("kavel3.attention.pattern", "gdn2_global1"); }, {inc}},
        {"residual type", [](gguf_writer & w) { w.set_str("kavel3.residual.type", "residual"); }, {inc}},
        {"balancing", [](gguf_writer & w) { w.drop_key("kavel3.moe.balancing"); }, {inc}},
        {"no specification", [](gguf_writer & w) { w.drop_key("kavel3.text_tokenizer_spec"); }, {no_spec}},
        {"no tokenizer document", [](gguf_writer & w) { w.drop_key("kavel3.tokenizer.json"); }, {inc}},
        {"tokenizer bos", [](gguf_writer & w) { w.set_u32("kavel3.tokenizer.bos", 1); }, {inc}},
        {"span end without its audio row", [](gguf_writer & w) { w.set_u32("kavel3.span_end_id", 4098); }, {inc}},
        {"audio row without span end", [](gguf_writer & w) { w.set_u32("kavel3.audio_vocab", 4099); }, {inc}},
        {"span end value",
         [](gguf_writer & w) {
             // With 4099 rows the last valid id is 4098, so this id lies one past the table even
             // though the row count is the one that goes with a span end.
             w.set_u32("kavel3.span_end_id", 4099);
             w.set_u32("kavel3.audio_vocab", 4099);
         },
         {inc}},
        {"text rows",
         [](gguf_writer & w) {
             // Just as many rows as the text vocabulary of 8196, which is not enough; the case
             // with special rows below counts its extra rows from 8197.
             w.reshape_tensor("text_embd.weight", {32, 8196});
         },
         {inc}},
        {"no text table", [](gguf_writer & w) { w.drop_tensor("text_embd.weight"); }, {inc}},
        {"gdn head width", [](gguf_writer & w) { w.set_u32("kavel3.gdn.head_dim", 64); }, {inc}},
        {"heads not a multiple", [](gguf_writer & w) { w.set_u32("kavel3.attention.head_count_kv", 3); }, {inc}},
        {"odd head width", [](gguf_writer & w) { w.set_u32("kavel3.head_dim", 7); }, {inc}},
        {"context too long", [](gguf_writer & w) { w.set_u32("kavel3.context_length", 32769); }, {inc}},
        {"too many layers", [](gguf_writer & w) { w.set_u32("kavel3.block_count", 129); }, {inc}},
        {"epsilon zero", [](gguf_writer & w) { w.set_f32("kavel3.attention.qk_norm_epsilon", 0.0f); }, {inc}},
        {"softcap not finite", [](gguf_writer & w) { w.set_f32("kavel3.logit_softcap", NAN); }, {inc}},
        // Tokenizer and specification.
        {"tokenizer not BPE",
         [](gguf_writer & w) {
             // The document stays otherwise unchanged, so the refusal comes from the model type
             // and not from a parse error.
             w.set_str("kavel3.tokenizer.json",
                       in_json(fixture::backbone_tokenizer_json(), "\"type\":\"BPE\"", "\"type\":\"WordPiece\""));
         },
         {"kavel3: tokenizer: model.type is not BPE"}},
        {"convention mismatch",
         [](gguf_writer & w) {
             // Changes the first 8192 in the specification only, so that its numbers no longer
             // agree with each other or with the rest of the file.
             w.set_str("kavel3.text_tokenizer_spec",
                       in_json(fixture::backbone_text_spec(backbone_text::plain), "8192", "8000"));
         },
         {"kavel3: SuperBPE ID convention mismatch"}},
        {"special rows not last",
         [](gguf_writer & w) {
             // The row count passes as 14 extra rows after the first 8197, but the special rows
             // that the phoneme specification describes do not end on that last row.
             w.reshape_tensor("text_embd.weight", {32, 8197 + 14});
         },
         {"kavel3: Phoneme / start / pause tokens do not match text_extra_tokens (they must be the last extra rows)"},
         backbone_text::phonemes},
        // Experts per layer.
        {"expert counts missing",
         [](gguf_writer & w) { w.drop_key("kavel3.expert_used_count_per_layer"); },
         {"kavel3: invalid expert_used_count_per_layer"}},
        {"expert counts short",
         [](gguf_writer & w) {
             // Four entries for five layers.
             w.set_arr_i32("kavel3.expert_used_count_per_layer", {0, 2, 2, 2});
         },
         {"kavel3: invalid expert_used_count_per_layer"}},
        {"dense layer 0",
         [](gguf_writer & w) {
             // One expert would be within the file's limit of four; the entry is refused because
             // layer 0 has to be dense.
             w.set_arr_i32("kavel3.expert_used_count_per_layer", {1, 2, 2, 2, 2});
         },
         {"kavel3: invalid expert count in layer 0"}},
        {"three experts",
         [](gguf_writer & w) {
             // Three is below the file's limit of four and is refused all the same. The check
             // stops at the first bad layer, so the zero in layer 4 draws no line.
             w.set_arr_i32("kavel3.expert_used_count_per_layer", {0, 2, 3, 2, 0});
         },
         {"kavel3: invalid expert count in layer 2"}},
        {"more than the bound",
         [](gguf_writer & w) { w.set_u32("kavel3.expert_count", 1); },
         {"kavel3: invalid expert count in layer 1"}},
        // Tensors: a bad one is reported where it is requested and again as unused.
        {"missing tensor",
         [](gguf_writer & w) { w.drop_tensor("blk.1.gdn_A_log"); },
         {"kavel3: missing/invalid tensor 'blk.1.gdn_A_log'"}},
        {"misshapen tensor",
         [](gguf_writer & w) {
             // Four heads of width 8 need 32 rows, not 40. The input width is left correct, so
             // only the second dimension is wrong.
             w.reshape_tensor("blk.3.attn_q.weight", {32, 40});
         },
         {"kavel3: missing/invalid tensor 'blk.3.attn_q.weight'", "kavel3: unmapped tensor 'blk.3.attn_q.weight'"}},
        {"extra dimension",
         [](gguf_writer & w) {
             // The first two dimensions agree with a bias of 32 values, since an absent dimension
             // counts as 1. Only a comparison that includes the third one notices the difference.
             w.reshape_tensor("speaker_proj.bias", {32, 1, 2});
         },
         {"kavel3: missing/invalid tensor 'speaker_proj.bias'", "kavel3: unmapped tensor 'speaker_proj.bias'"}},
        {"norm not F32",
         [](gguf_writer & w) { w.retype_tensor("output_norm.weight", GGML_TYPE_F16); },
         {"kavel3: missing/invalid tensor 'output_norm.weight'", "kavel3: unmapped tensor 'output_norm.weight'"}},
        {"condition table quantized",
         [](gguf_writer & w) { w.retype_tensor("cond_embd.1.weight", GGML_TYPE_Q8_0); },
         {"kavel3: missing/invalid tensor 'cond_embd.1.weight'", "kavel3: unmapped tensor 'cond_embd.1.weight'"}},
        {"integer matrix",
         [](gguf_writer & w) {
             // The shape is the right one for this matrix, so the refusal rests on the integer
             // type alone.
             w.add_i32("blk.0.ffn_up.weight", {32, 64}, std::vector<int32_t>(32 * 64, 1));
         },
         {"kavel3: missing/invalid tensor 'blk.0.ffn_up.weight'", "kavel3: unmapped tensor 'blk.0.ffn_up.weight'"}},
        {"dense tensor in an expert layer",
         [](gguf_writer & w) {
             // A well-formed tensor under a known name is still refused here, because layer 2 uses
             // experts and the loader never requests its dense matrices.
             w.add_random("blk.2.ffn_up.weight", GGML_TYPE_F16, {32, 64}, 3);
         },
         {"kavel3: unmapped tensor 'blk.2.ffn_up.weight'"}},
        {"unknown tensor",
         [](gguf_writer & w) { w.add_random("extra.weight", GGML_TYPE_F32, {4}, 3); },
         {"kavel3: unmapped tensor 'extra.weight'"}},
        {"missing expert stack",
         [](gguf_writer & w) { w.drop_tensor("blk.2.ffn_up_exps.weight"); },
         {"kavel3: missing/invalid tensor 'blk.2.ffn_up_exps.weight'", expert_tail[0], expert_tail[1], expert_tail[2],
          expert_tail[3], expert_tail[4], expert_tail[5], expert_tail[6]}},
        {"no expert tensors in a layer", drop_experts, {"kavel3: missing/invalid tensor 'blk.2.ffn_up_exps.weight'"}},
        {"expert stack above the bound",
         [](gguf_writer & w) {
             // Five experts against an expert_count of 4. The tensor is present but rejected, so
             // unlike the case where it is dropped it appears among the unmapped ones as well.
             w.reshape_tensor("blk.2.ffn_up_exps.weight", {24, 16, 5});
         },
         {"kavel3: missing/invalid tensor 'blk.2.ffn_up_exps.weight'", expert_tail[0], expert_tail[1], expert_tail[2],
          expert_tail[3], "kavel3: unmapped tensor 'blk.2.ffn_up_exps.weight'", expert_tail[4], expert_tail[5],
          expert_tail[6]}},
        {"misshapen expert stack",
         [](gguf_writer & w) {
             // Three experts where the other tensors of the layer have four. A fault in this
             // tensor, unlike one in ffn_up_exps.weight, does not keep the loader from requesting
             // the rest of the group, so only its own two lines appear.
             w.reshape_tensor("blk.4.ffn_down_exps.weight", {16, 24, 3});
         },
         {"kavel3: missing/invalid tensor 'blk.4.ffn_down_exps.weight'",
          "kavel3: unmapped tensor 'blk.4.ffn_down_exps.weight'"}},
        {"tensor that claims 64 GiB past the end of the file",
         [](gguf_writer & w) { w.claim_shape("blk.4.router_bias", {int64_t(1) << 34}); },
         {"kavel3: cannot read tensor 'blk.4.router_bias'"}},
        {"every bad tensor in one run",
         [](gguf_writer & w) {
             // Two faults in distant parts of the model: the loader has to go on after the first
             // and report both before it gives up.
             w.drop_tensor("audio_embd.3.weight");
             w.drop_tensor("blk.4.router_bias");
         },
         {"kavel3: missing/invalid tensor 'audio_embd.3.weight'",
          "kavel3: missing/invalid tensor 'blk.4.router_bias'"}},
    };

    for (size_t i = 0; i < cases.size(); ++i) {
        const refusal & c = cases[i];
        SCOPED_TRACE(c.what);
        backbone_options o;
        o.text = c.text;
        gguf_writer w;
        fixture::add_backbone(w, o);
        c.mutate(w);
        // A separate file name for each case, so a failed one can be told apart by its index.
        const std::string path = write(w, "case" + std::to_string(i) + ".gguf");
        std::vector<std::string> expected;
        // Copied by value, because the placeholder is replaced in the copy while the table stays
        // constant.
        for (std::string line : c.lines) {
            const size_t at = line.find('@');
            if (at != std::string::npos) {
                line.replace(at, 1, path);
            }
            expected.push_back(line);
        }
        kavel3_model m;
        const load_result r = load(m, path);
        EXPECT_FALSE(r.ok);
        // Compares the whole list, which covers the texts, their number and their order.
        EXPECT_EQ(r.lines, expected) << r.stderr_text;
        expect_empty(m);
    }
}

TEST(BackboneLoader, RefusesUnreadableFiles) {
    const std::string dir = fixture::test_dir();
    kavel3_model m;
    load_result r = load(m, dir + "/absent.gguf");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.lines, std::vector<std::string>{"kavel3: cannot open '" + dir + "/absent.gguf'"});

    // Cut into the data of the last tensor in the file.
    const std::string path = write_fixture();
    // Reads only the metadata: with no_alloc set and no context requested, no tensor data is
    // loaded.
    gguf_init_params params = {true, nullptr};
    gguf_context * g = gguf_init_from_file(path.c_str(), params);
    ASSERT_NE(g, nullptr);
    const int64_t last = gguf_get_n_tensors(g) - 1;
    // The cut below is computed for the last tensor, and the expected message names this one. If
    // the order of tensors in the written file changes, the test should stop here rather than fail
    // on a puzzling message.
    ASSERT_STREQ(gguf_get_tensor_name(g, last), "blk.4.router_bias");
    // Tensor offsets are relative to the data section, so its start is added. Counting back 4
    // bytes from the end of the tensor, instead of from the end of the file, ensures that data is
    // lost and not just padding.
    const uint64_t cut = gguf_get_data_offset(g) + gguf_get_tensor_offset(g, last) + gguf_get_tensor_size(g, last) - 4;
    gguf_free(g);
    std::filesystem::resize_file(path, cut);
    // The header is still complete, so the file opens and its shapes pass; only reading the data
    // can fail.
    r = load(m, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.lines, std::vector<std::string>{"kavel3: cannot read tensor 'blk.4.router_bias'"}) << r.stderr_text;
    expect_empty(m);
}

// A 16 GiB claim that an allocation would still grant without a limit: loaded in a child whose
// address space is capped 1 GiB above the test's, it must be refused for what it claims.
TEST(BackboneLoader, RefusesAnOversizeClaimBeforeAnyAllocation) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    // Asked separately because GCC defines a macro while Clang answers through __has_feature. The
    // condition is nested since a preprocessor without __has_feature could not parse a call to it
    // in a combined one.
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#endif
#endif
    gguf_writer w;
    fixture::add_backbone(w);
    // 2^32 elements of 4 bytes are 16 GiB. The file itself stays small; only its header claims the
    // size.
    w.claim_shape("blk.4.router_bias", {int64_t(1) << 32});
    const std::string path = write(w, "claims-16gib.gguf");
    const std::string log = path + ".log";
    // Empties the stdio buffers before the fork, as text still pending would be copied into the
    // child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first number in statm is the size of the address space in pages. It is measured in
        // the child because the test program's own mappings already count towards the limit.
        long pages = 0;
        FILE * statm = std::fopen("/proc/self/statm", "r");
        const bool measured = statm && std::fscanf(statm, "%ld", &pages) == 1;
        // At 50000 pages of 4096 bytes, for example, the cap is 204800000 + 1073741824 bytes,
        // about 1.3 GB. That is enough for an ordinary load but far below the 16 GiB claimed, so
        // trying to allocate first would fail in a different way.
        const rlimit cap = {rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30), RLIM_INFINITY};
        // Standard error goes to a file because the parent's capture helper cannot follow the
        // child. If any step of the preparation fails, the child exits with 3, which the parent
        // tells apart from both outcomes of the load.
        if (!measured || setrlimit(RLIMIT_AS, &cap) != 0 || !std::freopen(log.c_str(), "w", stderr)) {
            _exit(3);
        }
        kavel3_model m;
        const bool loaded = kavel3_model_load(m, path.c_str(), false);
        // Needed because _exit does not flush stdio buffers.
        std::fflush(stderr);
        // Exit code 0 stands for the expected refusal and 2 for an accepted file. _exit also skips
        // GoogleTest's and the parent's exit handlers, which must not run a second time in the
        // child.
        _exit(loaded ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Read before the checks on the status, so that the child's output accompanies each of their
    // failures.
    const std::string err = fixture::read_file(log);
    // False when a signal ended the child, for instance an abort after an exception that nobody
    // caught.
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    // The message must be the one for unreadable data. A line about a failed allocation would show
    // that the claimed size had been requested before it was compared with the file.
    EXPECT_EQ(kavel3_lines(err), std::vector<std::string>{"kavel3: cannot read tensor 'blk.4.router_bias'"}) << err;
}

// Sets or unsets an environment variable for the scope, restoring it afterwards.
struct scoped_env {
    std::string name;
    // Kept apart from the old value because a variable set to an empty string is not the same as
    // an unset one.
    bool had;
    std::string old;
    // Members are initialized in the order of their declaration, so had is ready when old is
    // computed. The old value is copied into a string before setenv runs, as the pointer from
    // getenv need not survive a change. A null value means that the variable is to be unset for
    // the scope.
    scoped_env(const char * n, const char * value) : name(n), had(getenv(n) != nullptr), old(had ? getenv(n) : "") {
        if (value) {
            setenv(n, value, 1);
        } else {
            unsetenv(n);
        }
    }
    // Also undoes what the loader itself set in the meantime, so one block's environment does not
    // reach the next.
    ~scoped_env() {
        if (had) {
            setenv(name.c_str(), old.c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
};

TEST(BackboneLoader, FallsBackToTheCpuAndSetsOnlyUnsetVariables) {
    const std::string path = write_fixture();
    {
        scoped_env tf32("NVIDIA_TF32_OVERRIDE", nullptr);
        scoped_env ncb("GGML_METAL_NCB", nullptr);
        kavel3_model m;
        ASSERT_TRUE(load(m, path, false).ok);
        // Set by the loader even when no GPU is requested, but only because the variable was
        // unset.
        EXPECT_STREQ(getenv("NVIDIA_TF32_OVERRIDE"), "0");
        // This variable is left alone for a CPU load; the block below shows it set to 4 once a GPU
        // is requested.
        EXPECT_EQ(getenv("GGML_METAL_NCB"), nullptr);
        kavel3_model_free(m);
    }
    {
        scoped_env tf32("NVIDIA_TF32_OVERRIDE", "1");
        scoped_env ncb("GGML_METAL_NCB", nullptr);
        kavel3_model m;
        // Requests a GPU and expects the load to succeed on the CPU, without an error, when none
        // is used.
        const load_result r = load(m, path, true);
        ASSERT_TRUE(r.ok) << r.stderr_text;
        EXPECT_FALSE(m.on_gpu);
        EXPECT_EQ(ggml_backend_dev_type(ggml_backend_get_device(m.backend)), GGML_BACKEND_DEVICE_TYPE_CPU);
        // A value that was already present wins over the loader's default.
        EXPECT_STREQ(getenv("NVIDIA_TF32_OVERRIDE"), "1");
        EXPECT_STREQ(getenv("GGML_METAL_NCB"), "4");
        kavel3_model_free(m);
    }
}

TEST(BackboneLoader, ConvertsTheF16OutputOfAQuantizedFileOnly) {
    struct conversion {
        uint32_t file_type;
        uint32_t n_embd;
        ggml_type expected;
    };
    const conversion cases[] = {
        {7, 32, GGML_TYPE_Q8_0},  // quantized file, width a multiple of 32
        {7, 40, GGML_TYPE_F16},   // width not a multiple of the Q8_0 block
        {1, 32, GGML_TYPE_F16},   // an F16 file keeps it
    };
    for (const conversion & c : cases) {
        SCOPED_TRACE(std::to_string(c.file_type) + "/" + std::to_string(c.n_embd));
        backbone_options o;
        o.n_embd = c.n_embd;
        gguf_writer w;
        fixture::add_backbone(w, o);
        // Changes only the label; the tensors in the file remain as written. The loader therefore
        // decides by this key, together with the width, whether to convert the output matrix.
        w.set_u32("general.file_type", c.file_type);
        kavel3_model m;
        const load_result r = load(m, write(w, "out.gguf"));
        ASSERT_TRUE(r.ok) << r.stderr_text;
        ASSERT_EQ(m.output->type, c.expected);
        EXPECT_EQ(m.output->ne[0], c.n_embd);
        // One matrix serves all codebooks: 10 * 4098 rows.
        EXPECT_EQ(m.output->ne[1], 40980);
        if (c.expected == GGML_TYPE_Q8_0) {
            // The strides must belong to the new type. A Q8_0 block holds 32 values in 34 bytes,
            // so a row of 32 takes 34 bytes and the matrix 34 * 40980 = 1393320. Strides left over
            // from F16 would be 2 and 64 bytes and would address the wrong data.
            EXPECT_EQ(m.output->nb[0], ggml_type_size(GGML_TYPE_Q8_0));
            EXPECT_EQ(m.output->nb[1], ggml_row_size(GGML_TYPE_Q8_0, c.n_embd));
            EXPECT_EQ(m.output->nb[2], m.output->nb[1] * 40980);
            EXPECT_EQ(m.output->nb[3], m.output->nb[2]);
            // In another buffer type the CPU may have rearranged the blocks, and the bytes could
            // not be compared with plain Q8_0. The contents are then not checked.
            if (ggml_backend_buffer_get_type(m.output->buffer) == m.buft) {
                // The file's F16 values quantized row by row.
                const std::vector<float> f16 = w.values("output.weight");
                std::vector<float> expected(f16.size());
                std::vector<uint8_t> q(ggml_nbytes(m.output));
                // Repeats the conversion with ggml's own routine, without an importance matrix.
                // Both sides are decoded before the comparison, so it shows the values that a
                // computation would see.
                ggml_quantize_chunk(GGML_TYPE_Q8_0, f16.data(), q.data(), 0, 40980, c.n_embd, nullptr);
                ggml_get_type_traits(GGML_TYPE_Q8_0)->to_float(q.data(), expected.data(), expected.size());
                EXPECT_EQ(read_back(m.output), expected);
            }
        } else {
            EXPECT_EQ(read_back(m.output), w.values("output.weight"));
        }
        kavel3_model_free(m);
    }
}

TEST(BackboneLoader, KeepsEmbeddingTablesInTheDefaultBufferOfAQuantizedModel) {
    backbone_options o;
    o.matrix_type = GGML_TYPE_Q4_0;
    // Q4_0 packs 32 values to a block, so the expert sizes of 16 and 24 used by the default file
    // would not fill whole blocks.
    o.expert_ff = 32;
    o.latent = 32;
    gguf_writer w;
    fixture::add_backbone(w, o);
    kavel3_model m;
    const load_result r = load(m, write(w, "q4.gguf"));
    ASSERT_TRUE(r.ok) << r.stderr_text;
    EXPECT_EQ(m.tensors.size(), 94u);
    // The buffers the model owns. Every tensor has to lie in one of them, as one placed elsewhere
    // would not be released with the model.
    std::set<ggml_backend_buffer_t> buffers(m.buffers.begin(), m.buffers.end());
    for (const auto & entry : m.tensors) {
        const std::string & name = entry.first;
        // Tables are read row by row through lookups, not multiplied, so they must stay out of the
        // layouts that serve only multiplication.
        const bool table =
            name.rfind("audio_embd.", 0) == 0 || name.rfind("cond_embd.", 0) == 0 || name == "text_embd.weight";
        EXPECT_TRUE(buffers.count(entry.second->buffer)) << name;
        // Nothing is demanded of the remaining quantized matrices, because which buffer they get
        // depends on the processor.
        if (table || !ggml_is_quantized(entry.second->type)) {
            EXPECT_EQ(ggml_backend_buffer_get_type(entry.second->buffer), m.buft) << name;
        }
    }
    EXPECT_EQ(m.text_embd->type, GGML_TYPE_Q4_0);
    // Only with AVX2 does the test insist that repacking happens; elsewhere the matrices may stay
    // in the default buffer.
    if (ggml_cpu_has_avx2()) {
        // The CPU's repacked Q4_0 layout takes the matrices it multiplies: a plain
        // weight and an expert stack.
        for (const ggml_tensor * t : {m.layers[3].attn_q, m.layers[1].ffn_up_exps}) {
            EXPECT_NE(ggml_backend_buffer_get_type(t->buffer), m.buft) << t->name;
        }
    }
    // Reading back works here because the table is in the default buffer with its plain layout.
    EXPECT_EQ(read_back(m.audio_embd[4]), w.values("audio_embd.4.weight"));
    // Each further buffer type is reported with its tensor count.
    EXPECT_EQ(r.lines.size(), m.buffers.size()) << r.stderr_text;
    kavel3_model_free(m);
}

// Four gigabytes and most of a minute to write: run on demand with
// --gtest_also_run_disabled_tests (the sanitizer build checks that nothing leaks).
TEST(BackboneLoader, DISABLED_LoadsAndFreesTheBenchmarkSizeModel) {
    const std::string path = fixture::test_dir() + "/bench.gguf";
    fixture::write_backbone(path, backbone_options::bench());
    kavel3_model m;
    const load_result r = load(m, path);
    // Removed before the first assertion, so that a failed load does not leave the large file
    // behind. The remaining checks need only the loaded model.
    std::filesystem::remove(path);
    ASSERT_TRUE(r.ok) << r.stderr_text;
    EXPECT_EQ(m.hparams.n_layer, 24u);
    EXPECT_EQ(m.hparams.n_embd, 1024u);
    EXPECT_EQ(m.hparams.n_ctx, 4096u);
    int attention = 0;
    for (const kavel3_layer & l : m.layers) {
        attention += !l.is_gdn;
    }
    // One layer in four uses attention: 24 / 4 = 6.
    EXPECT_EQ(attention, 6);
    EXPECT_EQ(m.layers[0].ffn_up->ne[1], 4096);
    const ggml_tensor * up = m.layers[5].ffn_up_exps;
    // The third dimension is the number of experts, here 32 stacked matrices of 1024 by 768.
    EXPECT_EQ(std::vector<int64_t>(up->ne, up->ne + 3), (std::vector<int64_t>{1024, 768, 32}));
    EXPECT_EQ(up->type, GGML_TYPE_F16);
    EXPECT_EQ(m.output->type, GGML_TYPE_F16);
    kavel3_model_free(m);
    expect_empty(m);
}

// ---- expert mask ----

using keep_map = std::map<int32_t, std::vector<int32_t>>;

// Loads a model of five layers in which layers 1 to 4 have 32 experts each and use two per token.
// A failed assertion in SetUp skips the test body but not TearDown, which is harmless because an
// empty model can be freed.
struct ExpertMask : testing::Test {
    kavel3_model m;
    void SetUp() override {
        backbone_options o;
        o.n_expert = 32;
        ASSERT_TRUE(load(m, write_fixture(o)).ok);
    }
    void TearDown() override {
        kavel3_model_free(m);
    }
    // The call's result and its "kavel3: " lines.
    std::pair<bool, std::vector<std::string>> mask(const keep_map & keep) {
        testing::internal::CaptureStderr();
        const bool ok = kavel3_set_expert_mask(m, keep);
        return {ok, kavel3_lines(testing::internal::GetCapturedStderr())};
    }
    // One entry per layer, the dense one included, so a model without masks compares equal to five
    // null pointers.
    std::vector<const ggml_tensor *> masks() const {
        std::vector<const ggml_tensor *> out;
        for (const kavel3_layer & l : m.layers) {
            out.push_back(l.router_mask);
        }
        return out;
    }
};

TEST_F(ExpertMask, MasksNothingForAnEmptyMapOrKeysWithoutExperts) {
    // Layer 0 is dense, and 5, -1 and 99 name no layer of this model. Such keys are ignored rather
    // than refused, without a message and without allocating anything.
    for (const keep_map & keep : {keep_map{}, keep_map{{0, {1}}}, keep_map{{5, {1}}, {-1, {0}}, {99, {2}}}}) {
        const auto r = mask(keep);
        EXPECT_TRUE(r.first);
        EXPECT_TRUE(r.second.empty());
        EXPECT_EQ(masks(), std::vector<const ggml_tensor *>(5, nullptr));
        EXPECT_EQ(m.mask_ctx, nullptr);
        EXPECT_EQ(m.mask_buffer, nullptr);
    }
}

TEST_F(ExpertMask, KeepsListedExpertsAndDropsTheRest) {
    // Of the list {0, 5, 5, 40}, the repeated 5 counts once and 40 is outside 0 to 31. Two experts
    // are kept, just as many as the layer uses, and 32 - 2 = 30 are dropped.
    const auto r = mask({{2, {0, 5, 5, 40}}});
    ASSERT_TRUE(r.first);
    EXPECT_EQ(r.second, std::vector<std::string>{"kavel3: expert mask on 1 MoE layers, 30 experts dropped"});
    const ggml_tensor * t = m.layers[2].router_mask;
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->name, "router_mask.2");
    EXPECT_EQ(t->type, GGML_TYPE_F32);
    EXPECT_EQ(ggml_nelements(t), 32);
    const std::vector<float> values = read_back(t);
    for (int e = 0; e < 32; ++e) {
        if (e == 0 || e == 5) {
            EXPECT_EQ(values[e], 0.0f) << e;
        } else {
            // isinf accepts either sign, so the sign is tested as well: positive infinity would
            // favour a dropped expert instead of excluding it.
            EXPECT_TRUE(std::isinf(values[e]) && values[e] < 0) << e;
        }
    }
    // A layer that the map does not mention gets no mask at all, rather than one that keeps
    // everything.
    EXPECT_EQ(m.layers[1].router_mask, nullptr);
}

TEST_F(ExpertMask, SumsDroppedExpertsAndReplacesAnEarlierMask) {
    // Layer 0 has no experts and is not counted. Layer 1 drops 32 - 3 = 29 and layer 3 drops 32 -
    // 4 = 28, together 57 on two layers.
    auto r = mask({{0, {1}}, {1, {0, 1, 2}}, {3, {31, 30, 29, 28}}});
    ASSERT_TRUE(r.first);
    EXPECT_EQ(r.second, std::vector<std::string>{"kavel3: expert mask on 2 MoE layers, 57 experts dropped"});
    EXPECT_NE(m.layers[1].router_mask, nullptr);
    EXPECT_NE(m.layers[3].router_mask, nullptr);

    // A new map replaces the old one instead of being merged with it, so layers 1 and 3 lose their
    // masks.
    r = mask({{4, {7, 8}}});
    ASSERT_TRUE(r.first);
    EXPECT_EQ(r.second, std::vector<std::string>{"kavel3: expert mask on 1 MoE layers, 30 experts dropped"});
    EXPECT_EQ(m.layers[1].router_mask, nullptr);
    EXPECT_EQ(m.layers[3].router_mask, nullptr);
    ASSERT_NE(m.layers[4].router_mask, nullptr);
    EXPECT_STREQ(m.layers[4].router_mask->name, "router_mask.4");
    EXPECT_EQ(read_back(m.layers[4].router_mask)[8], 0.0f);

    // An empty map is the way to remove a mask: it succeeds and releases the mask's context.
    r = mask({});
    EXPECT_TRUE(r.first);
    EXPECT_EQ(masks(), std::vector<const ggml_tensor *>(5, nullptr));
    EXPECT_EQ(m.mask_ctx, nullptr);
}

TEST_F(ExpertMask, RefusesToKeepFewerExpertsThanALayerUses) {
    // Puts a valid mask in place first, so that the refusal below can be seen to clear it.
    ASSERT_TRUE(mask({{1, {0, 1}}}).first);
    // Layer 2 uses two experts per token; one kept expert (40 is out of range) leaves routing undefined.
    const auto r = mask({{1, {0, 1, 2}}, {2, {3, 3, 40}}});
    EXPECT_FALSE(r.first);
    EXPECT_EQ(r.second,
              std::vector<std::string>{"kavel3: expert mask keeps 1 experts in layer 2, which uses 2 per token"});
    // The entry for layer 1 was acceptable, but it is not applied either, and the earlier mask is
    // gone as well. After a refusal the model runs unmasked, not with part of a mask.
    EXPECT_EQ(masks(), std::vector<const ggml_tensor *>(5, nullptr));
    EXPECT_EQ(m.mask_ctx, nullptr);
    EXPECT_EQ(m.mask_buffer, nullptr);
}

}  // namespace
