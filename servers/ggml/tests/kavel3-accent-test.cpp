// The accent adapter loader (packing and refusals) and the adapters' effect on the backbone's
// graphs: a prefill and a decode step with an adapter selected must match the backbone whose
// weights hold that adapter's correction merged in with plain loops. Steering deltas of several
// slots in one decode step must each match that slot stepped alone.

#include "kavel3-accent.h"

#include "kavel3-batch.h"
#include "kavel3-run.h"
#include "kavel3.h"

#include "gguf.h"

#include "accent-fixture.h"
#include "backbone-fixture.h"
#include "reference-math.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

using fixture::backbone_options;
using fixture::gguf_writer;

namespace {

constexpr int K = 10;
constexpr int W = K + 1;

backbone_options f32_options() {
    backbone_options o;
    o.n_ctx = 128;
    o.matrix_type = GGML_TYPE_F32;
    return o;
}

// A backbone that stays loaded for the whole process; its file is removed once it is loaded.
struct kept_model {
    gguf_writer writer;
    kavel3_model model;
    kept_model(const backbone_options & o, const std::function<void(gguf_writer &)> & change,
               const std::string & name) {
        fixture::add_backbone(writer, o);
        change(writer);
        const std::string dir = std::string(KAVEL3_BINARY_DIR) + "/test-fixtures";
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/accent-" + name + "-" + std::to_string(getpid()) + ".gguf";
        std::string error;
        if (!writer.write(path, &error)) {
            throw std::runtime_error(error);
        }
        testing::internal::CaptureStderr();
        const bool ok = kavel3_model_load(model, path.c_str(), false);
        const std::string printed = testing::internal::GetCapturedStderr();
        std::filesystem::remove(path);  // the model is in memory now
        if (!ok) {
            throw std::runtime_error(printed);
        }
    }
    ~kept_model() {
        kavel3_model_free(model);
    }
};

kept_model & base() {
    static kept_model m(
        f32_options(), [](gguf_writer &) {}, "base");
    return m;
}

const gguf_writer & accent_file() {
    static const std::unique_ptr<gguf_writer> w = [] {
        auto out = std::make_unique<gguf_writer>();
        fixture::add_accents(*out, base().writer);
        return out;
    }();
    return *w;
}

std::string write(const gguf_writer & w, const std::string & name) {
    const std::string path = fixture::test_dir() + "/" + name;
    std::string error;
    EXPECT_TRUE(w.write(path, &error)) << error;
    return path;
}

struct load_result {
    bool ok;
    std::string error;
    std::string printed;
};

load_result load(kavel3_accents & acc, const std::string & path, const kavel3_model & model) {
    load_result r;
    testing::internal::CaptureStderr();
    r.ok = kavel3_accents_load(acc, path.c_str(), model, r.error);
    r.printed = testing::internal::GetCapturedStderr();
    return r;
}

std::vector<float> read(const ggml_tensor * t) {
    std::vector<float> out((size_t)ggml_nelements(t));
    ggml_backend_tensor_get(t, out.data(), 0, out.size() * sizeof(float));
    return out;
}

void expect_empty(const kavel3_accents & a) {
    EXPECT_TRUE(a.names.empty());
    EXPECT_TRUE(a.formats.empty());
    EXPECT_TRUE(a.ranks.empty());
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.linear_rank, 0);
    EXPECT_EQ(a.expert_rank, 0);
    EXPECT_EQ(a.edit_index, -1);
    EXPECT_TRUE(a.linear.empty());
    EXPECT_TRUE(a.experts.empty());
    EXPECT_TRUE(a.router_shifts.empty());
    EXPECT_EQ(a.ctx, nullptr);
    EXPECT_EQ(a.buffer, nullptr);
}

}  // namespace

// ---------------------------------------------------------------- loading

TEST(AccentAdapters, LoadsAndPacksEveryFactorSideBySide) {
    const kavel3_model & model = base().model;
    const gguf_writer & file = accent_file();
    const std::string path = write(file, "accents.gguf");
    kavel3_accents acc;
    const load_result r = load(acc, path, model);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.printed, "kavel3: accent adapters " + path +
                             ": 2 adapters, 3 linear modules (K=8), 3 expert stacks (R=8), 2 router shifts\n");
    EXPECT_EQ(acc.names, (std::vector<std::string>{"north", "south"}));
    EXPECT_EQ(acc.ranks, (std::vector<int32_t>{4, 8}));
    EXPECT_EQ(acc.count, 2);
    EXPECT_EQ(acc.edit_index, -1);
    EXPECT_EQ(kavel3_accent_index(acc, "south"), 1);
    EXPECT_EQ(kavel3_accent_index(acc, "South"), -1);
    EXPECT_EQ(kavel3_accent_names(acc), acc.names);

    // Every part lands in its slot's rank block; everything else is zero.
    for (const fixture::accent_part & p : fixture::accent_parts()) {
        SCOPED_TRACE(p.module + " of slot " + std::to_string(p.slot));
        const std::string pre = "acc." + std::to_string(p.slot) + "." + p.module;
        if (p.rank == 0) {
            int32_t layer = 0;
            std::string rest;
            ASSERT_TRUE(split_block(p.module, layer, rest));
            const auto & shifts = acc.router_shifts.at(layer);
            ASSERT_EQ(shifts.size(), 2u);
            EXPECT_EQ(shifts[p.slot], file.values(pre));
            EXPECT_TRUE(shifts[1 - p.slot].empty());
            continue;
        }
        const bool expert = p.module.find("_exps") != std::string::npos;
        const kavel3_accents::factors & f = expert ? acc.experts.at(p.module) : acc.linear.at(p.module);
        EXPECT_EQ(std::string(ggml_get_name(f.down)), "accent." + p.module + ".down");
        EXPECT_EQ(std::string(ggml_get_name(f.up)), "accent." + p.module + ".up");
        const std::vector<float> down = read(f.down), up = read(f.up);
        const std::vector<float> src_down = file.values(pre + ".lora_down"), src_up = file.values(pre + ".lora_up");
        const std::vector<int64_t> & wne = base().writer.shape(p.module + ".weight");
        const int64_t in = wne[0], out = wne[1], E = expert ? wne[2] : 1, width = 16, r = p.rank;
        ASSERT_EQ(f.down->ne[0], in);
        ASSERT_EQ(f.down->ne[1], width);
        ASSERT_EQ(f.up->ne[0], width);
        ASSERT_EQ(f.up->ne[1], out);
        ASSERT_EQ(f.down->ne[2], E);
        const bool other = std::any_of(fixture::accent_parts().begin(), fixture::accent_parts().end(),
                                       [&](const auto & q) { return q.module == p.module && q.slot != p.slot; });
        for (int64_t e = 0; e < E; ++e) {
            for (int64_t j = 0; j < 8; ++j) {
                const int64_t col = p.slot * 8 + j;
                for (int64_t i = 0; i < in; ++i) {
                    const float want = j < r ? src_down[(e * r + j) * in + i] : 0.0f;
                    ASSERT_EQ(down[(e * width + col) * in + i], want) << e << " " << j << " " << i;
                }
                for (int64_t o = 0; o < out; ++o) {
                    const float want = j < r ? src_up[(e * out + o) * r + j] : 0.0f;
                    ASSERT_EQ(up[(e * out + o) * width + col], want) << e << " " << j << " " << o;
                    if (!other) {
                        ASSERT_EQ(up[(e * out + o) * width + (1 - p.slot) * 8 + j], 0.0f);
                    }
                }
            }
        }
    }
    kavel3_accents_free(acc);
    expect_empty(acc);
    kavel3_accents_free(acc);
    expect_empty(acc);
}

TEST(AccentAdapters, ALowerRankAfterAHigherOnePacksIntoItsOwnBlock) {
    gguf_writer w;
    w.set_str("general.architecture", "kavel3_accents");
    w.set_arr_str("kavel3_accents.names", {"wide", "narrow"});
    w.set_arr_str("kavel3_accents.format", {"kavel-accent-lora/2", "kavel-accent-lora/2"});
    w.set_arr_u32("kavel3_accents.rank", {8, 4});
    const std::vector<int64_t> & ne = base().writer.shape("output.weight");
    const int64_t in = ne[0], out = ne[1], width = 16;
    w.add_random("acc.0.output.lora_down", GGML_TYPE_F32, {in, 8}, 1, 0.3f);
    w.add_random("acc.0.output.lora_up", GGML_TYPE_F32, {8, out}, 2, 0.3f);
    w.add_random("acc.1.output.lora_down", GGML_TYPE_F32, {in, 4}, 3, 0.3f);
    w.add_random("acc.1.output.lora_up", GGML_TYPE_F32, {4, out}, 4, 0.3f);
    kavel3_accents acc;
    const load_result r = load(acc, write(w, "ranks.gguf"), base().model);
    ASSERT_TRUE(r.ok) << r.error;
    // Slot 1 takes columns 8..15 (slot times the widest rank), its rank 4 the first four of them.
    const kavel3_accents::factors & f = acc.linear.at("output");
    const std::vector<float> down = read(f.down), up = read(f.up);
    const std::vector<float> src_down = w.values("acc.1.output.lora_down"), src_up = w.values("acc.1.output.lora_up");
    for (int64_t j = 0; j < 8; ++j) {
        for (int64_t i = 0; i < in; ++i) {
            ASSERT_EQ(down[(8 + j) * in + i], j < 4 ? src_down[j * in + i] : 0.0f) << j << " " << i;
        }
        for (int64_t o = 0; o < out; ++o) {
            ASSERT_EQ(up[o * width + 8 + j], j < 4 ? src_up[o * 4 + j] : 0.0f) << j << " " << o;
        }
    }
    kavel3_accents_free(acc);
}

TEST(AccentAdapters, AcceptsTheSpeechEditAdapterAndItsOutput) {
    backbone_options o;
    o.text = fixture::backbone_text::edit;
    fixture::loaded_backbone edit(o, "edit.gguf");
    const int64_t audio_vocab = edit.model.hparams.audio_vocab;  // 4099
    gguf_writer w;
    w.set_str("general.architecture", "kavel3_accents");
    w.set_arr_str("kavel3_accents.names", {"a", "fill"});
    w.set_arr_str("kavel3_accents.format", {"kavel-accent-lora/1", "kavel-accent-lora/3"});
    w.set_arr_i64("kavel3_accents.rank", {2, 2});
    // One row fewer in each codebook's block: row s goes to s + s / (audio_vocab - 1).
    const int64_t rows = 10 * (audio_vocab - 1);
    w.add_random("acc.1.output.lora_down", GGML_TYPE_F32, {32, 2}, 1);
    w.add_random("acc.1.output.lora_up", GGML_TYPE_F32, {2, rows}, 2);
    const std::vector<float> up = w.values("acc.1.output.lora_up");
    kavel3_accents acc;
    load_result r = load(acc, write(w, "edit-accents.gguf"), edit.model);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(acc.ranks, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(acc.edit_index, 1);
    EXPECT_EQ(kavel3_accent_index(acc, "fill"), 1);
    EXPECT_EQ(kavel3_accent_names(acc), std::vector<std::string>{"a"});
    const std::vector<float> packed = read(acc.linear.at("output").up);
    const int64_t width = 4;
    for (int64_t s = 0; s < rows; ++s) {
        const int64_t o = s + s / (audio_vocab - 1);
        ASSERT_EQ(packed[o * width + 2], up[s * 2]) << s;
        ASSERT_EQ(packed[o * width + 3], up[s * 2 + 1]) << s;
    }
    // The last row of each codebook's block gets no correction.
    for (int c = 0; c < 10; ++c) {
        const int64_t last = (c + 1) * audio_vocab - 1;
        for (int64_t j = 0; j < width; ++j) {
            EXPECT_EQ(packed[last * width + j], 0.0f);
        }
    }
    // Only one speech-edit adapter per file.
    w.set_arr_str("kavel3_accents.format", {"kavel-accent-lora/3", "kavel-accent-lora/3"});
    std::string path = write(w, "two-edit.gguf");
    r = load(acc, path, edit.model);
    EXPECT_EQ(r.error, path + ": more than one kavel-accent-lora/3 (speech-edit) adapter");
    expect_empty(acc);

    // Without the speech-edit vocabulary the shorter output is a mismatch.
    gguf_writer plain;
    plain.set_str("general.architecture", "kavel3_accents");
    plain.set_arr_str("kavel3_accents.names", {"fill"});
    plain.set_arr_str("kavel3_accents.format", {"kavel-accent-lora/2"});
    plain.set_arr_i64("kavel3_accents.rank", {2});
    plain.add_random("acc.0.output.lora_down", GGML_TYPE_F32, {32, 2}, 1);
    plain.add_random("acc.0.output.lora_up", GGML_TYPE_F32, {2, 10 * 4097}, 2);
    path = write(plain, "short-output.gguf");
    EXPECT_EQ(load(acc, path, base().model).error, path + ": fill: output factors do not match the model weight");
    expect_empty(acc);
}

TEST(AccentAdapters, AFileWithoutTensorsAllocatesNothing) {
    gguf_writer w;
    w.set_str("general.architecture", "kavel3_accents");
    w.set_arr_str("kavel3_accents.names", {"plain"});
    w.set_arr_str("kavel3_accents.format", {"kavel-accent-lora/2"});
    w.set_arr_i32("kavel3_accents.rank", {-3});
    const std::string path = write(w, "empty-accents.gguf");
    kavel3_accents acc;
    const load_result r = load(acc, path, base().model);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.printed, "kavel3: accent adapters " + path +
                             ": 1 adapters, 0 linear modules (K=0), 0 expert stacks (R=0), 0 router shifts\n");
    EXPECT_EQ(acc.ranks, std::vector<int32_t>{-3});
    EXPECT_EQ(acc.buffer, nullptr);
    kavel3_accents_free(acc);
}

TEST(AccentAdapters, SplitBlockParsesLayerNumbersWithoutOverflow) {
    const struct {
        const char * name;
        bool ok;
        int32_t layer;
        const char * rest;
    } cases[] = {
        {"blk.3.attn_q", true, 3, "attn_q"},
        {"blk.12.router_bias", true, 12, "router_bias"},
        {"blk.2147483647.x", true, 2147483647, "x"},
        {"blk.2147483648.x", false, 0, ""},
        {"blk.99999999999999999999.x", false, 0, ""},
        {"blk..x", false, 0, ""},
        {"blk.3", false, 0, ""},
        {"blk.3a.x", false, 0, ""},
        {"blk.-3.x", false, 0, ""},
        {"output", false, 0, ""},
    };
    for (const auto & c : cases) {
        int32_t layer = -1;
        std::string rest;
        EXPECT_EQ(split_block(c.name, layer, rest), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(layer, c.layer) << c.name;
            EXPECT_EQ(rest, c.rest) << c.name;
        }
    }
}

TEST(AccentAdapters, RefusesEachBrokenFileWithItsMessage) {
    struct refusal {
        const char * what;
        std::function<void(gguf_writer &)> mutate;
        std::string message;  // after "<path>: "
    };
    const std::vector<refusal> cases = {
        {"architecture", [](gguf_writer & w) { w.set_str("general.architecture", "kavel3_steer"); },
         "not a kavel3_accents GGUF"},
        {"no names", [](gguf_writer & w) { w.drop_key("kavel3_accents.names"); },
         "missing kavel3_accents.names / kavel3_accents.format"},
        {"formats not strings",
         [](gguf_writer & w) {
             w.set_arr_i32("kavel3_accents.format", {1, 2});
         },
         "missing kavel3_accents.names / kavel3_accents.format"},
        {"no ranks", [](gguf_writer & w) { w.drop_key("kavel3_accents.rank"); }, "missing kavel3_accents.rank"},
        {"rank not an array", [](gguf_writer & w) { w.set_u32("kavel3_accents.rank", 4); },
         "missing kavel3_accents.rank"},
        {"float ranks",
         [](gguf_writer & w) {
             w.set_arr_f32("kavel3_accents.rank", {4, 8});
         },
         "kavel3_accents.rank is not an integer array"},
        {"empty float ranks", [](gguf_writer & w) { w.set_arr_f32("kavel3_accents.rank", {}); },
         "names, format and rank must list the same adapters"},
        {"one rank short", [](gguf_writer & w) { w.set_arr_u32("kavel3_accents.rank", {4}); },
         "names, format and rank must list the same adapters"},
        {"no adapters",
         [](gguf_writer & w) {
             w.set_arr_str("kavel3_accents.names", {});
             w.set_arr_str("kavel3_accents.format", {});
             w.set_arr_u32("kavel3_accents.rank", {});
         },
         "names, format and rank must list the same adapters"},
        {"duplicate names",
         [](gguf_writer & w) {
             w.set_arr_str("kavel3_accents.names", {"north", "north"});
         },
         "duplicate adapter names"},
        {"unknown format",
         [](gguf_writer & w) {
             w.set_arr_str("kavel3_accents.format", {"kavel-accent-lora/2", "lora"});
         },
         "unsupported adapter format lora"},
        {"speech-edit adapter without the vocabulary",
         [](gguf_writer & w) {
             w.set_arr_str("kavel3_accents.format", {"kavel-accent-lora/3", "kavel-accent-lora/3"});
         },
         "adapter north is a speech-edit adapter; the backbone lacks its vocabulary (convert it with "
         "tools/convert_gguf lm --edit-adapter)"},
        {"tensor outside acc.",
         [](gguf_writer & w) {
             w.add_random("blk.3.attn_q.lora_down", GGML_TYPE_F32, {32, 4}, 1);
         },
         "unexpected tensor blk.3.attn_q.lora_down"},
        {"F16 factor", [](gguf_writer & w) { w.retype_tensor("acc.0.output.lora_up", GGML_TYPE_F16); },
         "acc.0.output.lora_up is not f32"},
        {"slot not digits", [](gguf_writer & w) { w.add_random("acc.x1.output.lora_up", GGML_TYPE_F32, {4}, 1); },
         "tensor acc.x1.output.lora_up has no adapter slot"},
        {"empty slot", [](gguf_writer & w) { w.add_random("acc..output.lora_up", GGML_TYPE_F32, {4}, 1); },
         "tensor acc..output.lora_up has no adapter slot"},
        {"slot past the count",
         [](gguf_writer & w) {
             w.add_random("acc.2.blk.0.attn_q.lora_down", GGML_TYPE_F32, {32, 4}, 1);
         },
         "tensor acc.2.blk.0.attn_q.lora_down names adapter slot 2 of 2"},
        {"slot past int32",
         [](gguf_writer & w) { w.add_random("acc.99999999999.output.lora_up", GGML_TYPE_F32, {4}, 1); },
         "tensor acc.99999999999.output.lora_up names adapter slot 99999999999 of 2"},
        {"router shift of a module",
         [](gguf_writer & w) { w.add_random("acc.0.blk.1.attn_q.router_bias", GGML_TYPE_F32, {4}, 1); },
         "bad router shift acc.0.blk.1.attn_q.router_bias"},
        {"router shift on an overflowing layer",
         [](gguf_writer & w) { w.add_random("acc.0.blk.4294967297.router_bias", GGML_TYPE_F32, {4}, 1); },
         "bad router shift acc.0.blk.4294967297.router_bias"},
        {"unknown ending", [](gguf_writer & w) { w.add_random("acc.0.output.lora_mid", GGML_TYPE_F32, {4}, 1); },
         "unexpected tensor acc.0.output.lora_mid"},
        {"unsupported module",
         [](gguf_writer & w) { w.add_random("acc.0.blk.1.gdn_conv.lora_up", GGML_TYPE_F32, {4}, 1); },
         "tensor acc.0.blk.1.gdn_conv.lora_up adapts an unsupported module"},
        {"module outside the blocks",
         [](gguf_writer & w) { w.add_random("acc.0.text_embd.lora_up", GGML_TYPE_F32, {4}, 1); },
         "tensor acc.0.text_embd.lora_up adapts an unsupported module"},
        {"layer number past int32",
         [](gguf_writer & w) { w.add_random("acc.0.blk.2147483648.attn_q.lora_up", GGML_TYPE_F32, {4}, 1); },
         "tensor acc.0.blk.2147483648.attn_q.lora_up adapts an unsupported module"},
        {"linear of a missing layer",
         [](gguf_writer & w) {
             w.add_random("acc.0.blk.9.attn_q.lora_down", GGML_TYPE_F32, {32, 4}, 1);
             w.add_random("acc.0.blk.9.attn_q.lora_up", GGML_TYPE_F32, {4, 32}, 1);
         },
         "adapter module blk.9.attn_q is not a linear of this model"},
        {"attention weight of a Gated DeltaNet layer",
         [](gguf_writer & w) {
             w.add_random("acc.1.blk.0.attn_q.lora_down", GGML_TYPE_F32, {32, 4}, 1);
         },
         "adapter module blk.0.attn_q is not a linear of this model"},
        {"down without up", [](gguf_writer & w) { w.drop_tensor("acc.0.blk.3.attn_q.lora_up"); },
         "north: blk.3.attn_q needs lora_down and lora_up"},
        {"down of the wrong width",
         [](gguf_writer & w) {
             w.reshape_tensor("acc.1.blk.0.gdn_in.lora_down", {31, 8});
         },
         "south: blk.0.gdn_in factors do not match the model weight"},
        {"ranks of the pair disagree",
         [](gguf_writer & w) {
             w.reshape_tensor("acc.0.output.lora_up", {3, 40980});
         },
         "north: output factors do not match the model weight"},
        {"three-dimensional linear factor",
         [](gguf_writer & w) {
             w.reshape_tensor("acc.0.blk.3.attn_q.lora_down", {32, 4, 2});
         },
         "north: blk.3.attn_q factors do not match the model weight"},
        {"expert stack of a dense layer",
         [](gguf_writer & w) {
             w.add_random("acc.0.blk.0.ffn_up_exps.lora_down", GGML_TYPE_F32, {24, 4, 4}, 1);
         },
         "adapter module blk.0.ffn_up_exps is not an expert stack of this model"},
        {"expert up without down", [](gguf_writer & w) { w.drop_tensor("acc.1.blk.1.ffn_gate_exps.lora_down"); },
         "south: blk.1.ffn_gate_exps needs lora_down and lora_up"},
        {"expert count differs",
         [](gguf_writer & w) {
             w.reshape_tensor("acc.0.blk.2.ffn_down_exps.lora_up", {4, 24, 3});
         },
         "north: blk.2.ffn_down_exps factors do not match the model expert stack"},
        {"expert factors in a format-1 adapter",
         [](gguf_writer & w) {
             w.set_arr_str("kavel3_accents.format", {"kavel-accent-lora/2", "kavel-accent-lora/1"});
         },
         "south: a kavel-accent-lora/1 adapter shifts expert weights"},
        {"router shift on the dense layer",
         [](gguf_writer & w) { w.add_random("acc.0.blk.0.router_bias", GGML_TYPE_F32, {4}, 1); },
         "router shift on layer 0, which has no MoE router"},
        {"router shift on a missing layer",
         [](gguf_writer & w) { w.add_random("acc.0.blk.7.router_bias", GGML_TYPE_F32, {4}, 1); },
         "router shift on layer 7, which has no MoE router"},
        {"router shift of the wrong size", [](gguf_writer & w) { w.reshape_tensor("acc.1.blk.2.router_bias", {5}); },
         "south: router shift size mismatch"},
    };
    const kavel3_model & model = base().model;
    for (size_t i = 0; i < cases.size(); ++i) {
        const refusal & c = cases[i];
        SCOPED_TRACE(c.what);
        gguf_writer w;
        fixture::add_accents(w, base().writer);
        c.mutate(w);
        const std::string path = write(w, "refuse" + std::to_string(i) + ".gguf");
        kavel3_accents acc;
        const load_result r = load(acc, path, model);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, path + ": " + c.message);
        expect_empty(acc);
    }
    // An unreadable file names no path prefix; a failed load leaves an earlier set empty.
    const std::string absent = fixture::test_dir() + "/absent.gguf";
    kavel3_accents acc;
    ASSERT_TRUE(load(acc, write(accent_file(), "good.gguf"), model).ok);
    const load_result r = load(acc, absent, model);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "cannot read accent adapters '" + absent + "'");
    expect_empty(acc);
    // A header that claims more data than the file holds is refused before the data is read.
    const std::string cut = write(accent_file(), "cut.gguf");
    gguf_init_params params = {true, nullptr};
    gguf_context * g = gguf_init_from_file(cut.c_str(), params);
    ASSERT_NE(g, nullptr);
    const int64_t n = gguf_get_n_tensors(g) - 1;
    const std::string last = gguf_get_tensor_name(g, n);
    const uint64_t end = gguf_get_data_offset(g) + gguf_get_tensor_offset(g, n) + gguf_get_tensor_size(g, n);
    gguf_free(g);
    std::filesystem::resize_file(cut, end - 4);
    const load_result claimed = load(acc, cut, model);
    EXPECT_FALSE(claimed.ok);
    EXPECT_EQ(claimed.error,
              "cannot read accent adapters '" + cut + "': tensor '" + last + "' runs past the end of the file");
}

// ---------------------------------------------------------------- effect on the graphs

namespace {

// The loaded fixture adapters, attached to the base backbone for the process.
const kavel3_accents & attached() {
    static kavel3_accents acc;
    static bool loaded = [] {
        const std::string path =
            std::string(KAVEL3_BINARY_DIR) + "/test-fixtures/accent-adapters-" + std::to_string(getpid()) + ".gguf";
        EXPECT_TRUE(accent_file().write(path));
        std::string error;
        testing::internal::CaptureStderr();
        const bool ok = kavel3_accents_load(acc, path.c_str(), base().model, error);
        testing::internal::GetCapturedStderr();
        std::filesystem::remove(path);
        EXPECT_TRUE(ok) << error;
        base().model.accents = &acc;
        return ok;
    }();
    (void)loaded;
    return acc;
}

// The base backbone with adapter slot merged in at strength.
kavel3_model & merged(int slot, float strength) {
    static std::map<std::pair<int, float>, std::unique_ptr<kept_model>> models;
    std::unique_ptr<kept_model> & m = models[{slot, strength}];
    if (!m) {
        m = std::make_unique<kept_model>(
            f32_options(), [&](gguf_writer & w) { fixture::merge_accent(w, accent_file(), slot, strength); },
            "merged-" + std::to_string(slot) + "-" + std::to_string(strength));
    }
    return m->model;
}

std::vector<float> random_rows(int n, uint32_t seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> code(0, 4095);
    std::uniform_int_distribution<int> text(4, 8000);
    std::vector<float> rows((size_t)n * W);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < K; ++c) {
            rows[(size_t)r * W + c] = (float)code(gen);
        }
        rows[(size_t)r * W + K] = (float)text(gen);
    }
    return rows;
}

size_t per_row(const kavel3_model & m) {
    return (size_t)K * m.hparams.audio_vocab;
}

// Full-graph logits of the last of n rows.
std::vector<float> last_logits(const kavel3_model & m, const std::vector<float> & rows, int n,
                               const kavel3_conditioning & cond) {
    std::vector<float> all;
    EXPECT_TRUE(kavel3_logits(m, rows.data(), n, cond, all));
    return std::vector<float>(all.end() - (std::ptrdiff_t)per_row(m), all.end());
}

kavel3_conditioning with_accent(int accent, float strength) {
    kavel3_conditioning c;
    c.accent = accent;
    c.accent_strength = strength;
    return c;
}

constexpr float k_tol = 1e-3f;

struct slot_case {
    int index;
    int accent;
    float strength;
    std::vector<float> rows;
};

}  // namespace

TEST(AccentGraphs, PrefillMatchesTheMergedWeights) {
    const kavel3_model & model = base().model;
    attached();
    const std::vector<float> rows = random_rows(12, 3);
    const kavel3_conditioning none;
    const std::vector<float> plain = last_logits(model, rows, 12, none);
    const struct {
        int accent;
        float strength;
    } cases[] = {{0, 1.5f}, {1, -0.7f}};
    for (const auto & c : cases) {
        SCOPED_TRACE(c.accent);
        const std::vector<float> got = last_logits(model, rows, 12, with_accent(c.accent, c.strength));
        const std::vector<float> want = last_logits(merged(c.accent, c.strength), rows, 12, none);
        EXPECT_LT(fixture::max_abs_diff(got.data(), want.data(), got.size()), k_tol);
        EXPECT_GT(fixture::max_abs_diff(got.data(), plain.data(), got.size()), 0.05f);
    }
    // Strength 0, or no adapter, is exactly the plain backbone.
    for (const kavel3_conditioning & c : {with_accent(0, 0.0f), with_accent(-1, 3.0f)}) {
        const std::vector<float> got = last_logits(model, rows, 12, c);
        EXPECT_EQ(got, plain);
    }
}

TEST(AccentGraphs, DecodeSlotsTakeTheirOwnAdapterAndSteering) {
    const kavel3_model & model = base().model;
    attached();
    const size_t n = per_row(model);
    const int n_embd = (int)model.hparams.n_embd;
    const std::vector<int> sources = {0, 4};
    // Slots 0 and 3 with different adapters, slot 1 without, slot 2 with an adapter at strength 0.
    std::vector<slot_case> cases = {
        {0, 0, 1.5f, random_rows(9, 11)},
        {1, -1, 0.0f, random_rows(7, 12)},
        {2, 1, 0.0f, random_rows(8, 13)},
        {3, 1, -0.7f, random_rows(10, 14)},
    };
    kavel3_batch_ctx ctx;
    ASSERT_TRUE(kavel3_batch_init(ctx, model, 4, 32, sources, {}));
    std::vector<kavel3_slot> slots(cases.size());
    std::vector<float> out(n);
    for (size_t k = 0; k < cases.size(); ++k) {
        const slot_case & c = cases[k];
        const int prompt = (int)c.rows.size() / W - 1;
        ASSERT_TRUE(kavel3_batch_slot_prefill(ctx, c.index, c.rows.data(), prompt, with_accent(c.accent, c.strength),
                                              out.data()));
        kavel3_slot & s = slots[k];
        s.index = c.index;
        s.active = true;
        s.n_cached = prompt;
        s.next_row.assign(c.rows.end() - W, c.rows.end());
        s.accent = c.accent;
        s.accent_strength = c.strength;
    }
    std::vector<kavel3_slot *> stepped;
    for (kavel3_slot & s : slots) {
        stepped.push_back(&s);
    }
    ASSERT_TRUE(kavel3_batch_step(ctx, stepped));
    // Without steering every slot's logits are its own prompt's through its own weights.
    for (size_t k = 0; k < cases.size(); ++k) {
        const slot_case & c = cases[k];
        SCOPED_TRACE(c.index);
        const int rows = (int)c.rows.size() / W;
        const kavel3_model & reference = c.accent >= 0 && c.strength != 0.0f ? merged(c.accent, c.strength) : model;
        const std::vector<float> want = last_logits(reference, c.rows, rows, {});
        EXPECT_LT(fixture::max_abs_diff(kavel3_batch_slot_logits(ctx, c.index), want.data(), n), k_tol);
    }

    // One more step with a different steering delta per slot (and none for slot 1): each slot's
    // logits equal that slot stepped alone, at batch position 0 of a context of its own.
    std::vector<std::vector<float>> batched(cases.size());
    for (size_t k = 0; k < cases.size(); ++k) {
        slots[k].next_row.assign(cases[k].rows.begin(), cases[k].rows.begin() + W);
        slots[k].steer_delta.clear();
        if (k != 1) {
            for (int i = 0; i < 2 * n_embd; ++i) {
                slots[k].steer_delta.push_back(std::sin(0.37f * (float)(i + 101 * k)) * (i < n_embd ? 2.0f : 1.0f));
            }
        }
    }
    ASSERT_TRUE(kavel3_batch_step(ctx, stepped));
    for (size_t k = 0; k < cases.size(); ++k) {
        const float * got = kavel3_batch_slot_logits(ctx, cases[k].index);
        batched[k].assign(got, got + n);
    }
    kavel3_batch_free(ctx);
    for (size_t k = 0; k < cases.size(); ++k) {
        const slot_case & c = cases[k];
        SCOPED_TRACE(c.index);
        std::vector<float> steered, unsteered;
        for (std::vector<float> * result : {&steered, &unsteered}) {
            kavel3_batch_ctx alone;
            ASSERT_TRUE(kavel3_batch_init(alone, model, 1, 32, sources, {}));
            const int prompt = (int)c.rows.size() / W - 1;
            ASSERT_TRUE(kavel3_batch_slot_prefill(alone, 0, c.rows.data(), prompt, with_accent(c.accent, c.strength),
                                                  out.data()));
            kavel3_slot s = slots[k];
            s.index = 0;
            s.n_cached = prompt;
            s.next_row.assign(c.rows.end() - W, c.rows.end());
            s.steer_delta.clear();
            ASSERT_TRUE(kavel3_batch_step(alone, {&s}));
            s.next_row.assign(c.rows.begin(), c.rows.begin() + W);
            if (result == &steered) {
                s.steer_delta = slots[k].steer_delta;
            }
            ASSERT_TRUE(kavel3_batch_step(alone, {&s}));
            result->assign(kavel3_batch_slot_logits(alone, 0), kavel3_batch_slot_logits(alone, 0) + n);
            kavel3_batch_free(alone);
        }
        // The same bits: the adapters' products sum each row alike at every width.
        EXPECT_EQ(0, std::memcmp(batched[k].data(), steered.data(), n * sizeof(float)));
        // The delta is real: without it that step differs.
        if (k != 1) {
            EXPECT_GT(fixture::max_abs_diff(batched[k].data(), unsteered.data(), n), 1e-3f);
        }
    }
}
