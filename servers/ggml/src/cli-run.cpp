/*
 * Runs the command line from raw arguments to an exit status. Two sub-modes take over before
 * normal option parsing; otherwise the options are parsed and checked, the backbone is loaded, an
 * optional expert mask is installed and the run state is prepared. One mode then works on that
 * shared model and state, and with no mode chosen a summary of the backbone is printed. Once the
 * model has loaded, success and failure both pass through the same release steps at the end.
 */
#include "cli-run.h"

#include "cli-batch.h"
#include "cli-companions.h"
#include "cli-modes.h"
#include "cli-options.h"
#include "cli-prepare.h"
#include "kavel3.h"
#include "prune-stats.h"

#include <cstdio>
#include <cstring>

namespace {

// Installs the expert mask chosen from the statistics file by the one pruning rule given.
bool apply_prune_mask(kavel3_model & model, const cli_options & o) {
    // A negative value means the rule was not given, so zero counts as given. With all three
    // negative there is nothing to select by, and the run stops before the statistics file is
    // opened.
    if (o.prune_keep < 0 && o.prune_drop_below_hits < 0 && o.prune_mass_eps < 0) {
        std::fputs("error: --prune-mask needs --keep N, --mass-eps E, or --drop-below-hits H\n", stderr);
        return false;
    }
    // Statistics are keyed by layer number. The loader also gets the model's expert count, so the
    // model must be loaded before this runs.
    std::map<int, prune_stats::layer> stats;
    if (!prune_stats::load(o.prune_mask, stats, model.hparams.n_expert)) {
        return false;
    }
    prune_policy::policy policy;
    policy.keep = o.prune_keep;
    policy.drop_below_hits = o.prune_drop_below_hits;
    policy.mass_eps = o.prune_mass_eps;
    return kavel3_set_expert_mask(model, prune_policy::select(stats, policy));
}

// Accepts null, so the summary can list tensors that a given backbone does not have without
// testing each one first.
void print_tensor(const char * label, const ggml_tensor * t) {
    if (!t) {
        std::printf("  %-22s <null>\n", label);
        return;
    }
    std::printf("  %-22s ne=[%5lld,%5lld,%4lld,%2lld] %s\n", label, (long long)t->ne[0], (long long)t->ne[1],
                (long long)t->ne[2], (long long)t->ne[3], ggml_type_name(t->type));
}

// Reads the model only. MoE figures come from the first MoE layer and stand for the others, so
// layers that differ from it do not show up here.
void print_backbone_summary(const kavel3_model & model) {
    const kavel3_hparams & hp = model.hparams;
    const kavel3_layer * moe = nullptr;
    int n_moe = 0;
    for (const kavel3_layer & l : model.layers) {
        if (l.is_moe) {
            // Keeps the first MoE layer found while the counter goes on over the rest.
            moe = moe ? moe : &l;
            ++n_moe;
        }
    }
    // The latent width is the output side of the down projection, ne[1]; 0 is printed when there
    // is no MoE layer or it has no such projection.
    const long long moe_latent = moe && moe->ffn_latent_down ? (long long)moe->ffn_latent_down->ne[1] : 0;
    std::printf("\n=== %s backbone ===\n", "pellun2 GDN FullAttnRes rawclone");
    std::printf(
        "layers=%u  embd=%u  head_dim=%u  heads=%u/%u  ff=%u  experts=%u  ctx=%u  moe_latent=%lld  "
        "residual=full_attnres\n",
        hp.n_layer, hp.n_embd, hp.head_dim, hp.n_head, hp.n_head_kv, hp.n_ff, hp.n_expert, hp.n_ctx, moe_latent);
    std::printf("rope_base=%.1f  rms_eps=%.2e  qk_eps=%.2e  softcap=%.1f\n", hp.rope_base, hp.rms_eps, hp.qk_eps,
                hp.softcap);
    std::printf("codebooks=%u  cb_size=%u  audio_vocab=%u  eoa=%u  pad=%u  text_vocab=%u\n", hp.n_codebooks,
                hp.codebook_size, hp.audio_vocab, hp.eoa_id, hp.audio_pad_id, hp.text_vocab);
    std::printf("dense=%d  moe=%d (top%d)\n", int(model.layers.size()) - n_moe, n_moe, moe ? moe->n_expert_used : 0);
    std::printf("spot-check tensors:\n");
    print_tensor("audio_embd[0]", model.audio_embd.empty() ? nullptr : model.audio_embd[0]);
    print_tensor("text_embd", model.text_embd);
    print_tensor("output", model.output);
    print_tensor("output_norm", model.output_norm);
    print_tensor("attnres_q", model.attnres_q);
    // A default-constructed layer stands in when the model has no layers, so that layers[0] is not
    // read from an empty vector.
    const kavel3_layer none;
    const kavel3_layer & blk0 = model.layers.empty() ? none : model.layers[0];
    print_tensor("blk0.attn_q", blk0.attn_q);
    print_tensor("blk0.attn_k", blk0.attn_k);
    print_tensor("blk0.attn_temp", blk0.attn_temp);
    print_tensor("blk0.gdn_in", blk0.gdn_in);
    print_tensor("blk0.gdn_conv", blk0.gdn_conv);
    print_tensor("blk0.gdn_norm", blk0.gdn_norm);
    print_tensor("blk0.gater", blk0.attn_gate);
    print_tensor("blk0.ffn_gate", blk0.ffn_gate);
    if (moe) {
        print_tensor("moe.gate_exps", moe->ffn_gate_exps);
        print_tensor("moe.down_exps", moe->ffn_down_exps);
        print_tensor("moe.latent_down", moe->ffn_latent_down);
        print_tensor("moe.router", moe->router);
    }
}

// The order of the tests is the precedence: when several mode flags are set, the first one here
// wins, for example batch_test over generate. The summary is the fallback and always reports
// success.
int run_mode(kavel3_model & model, const cli_options & o, cli_run_state & state) {
    if (o.batch_test) {
        return cli_run_batch_test(model, o.text, o.slots, o.max_frames, cli_sampling(o), o.gpu, state.prompt_options);
    }
    if (o.decode_bench) {
        return cli_run_decode_bench(model, o.text, o.slots, o.max_frames, state.prompt_options);
    }
    if (o.validate) {
        return cli_mode_validate(model, o, state);
    }
    if (o.generate) {
        return cli_mode_generate(model, o, state);
    }
    if (o.build_prompt) {
        return cli_mode_build_prompt(model, o, state);
    }
    if (o.speak) {
        return cli_mode_speak(model, o, state);
    }
    print_backbone_summary(model);
    return 0;
}

}  // namespace

int cli_main(int argc, char ** argv) {
    if (argc < 2) {
        cli_usage(argc > 0 ? argv[0] : "kavel3-cli");
        return 1;
    }
    // With nothing after --phonemize the count is 2, so the call goes on to the normal option
    // parser instead.
    if (argc >= 3 && std::strcmp(argv[1], "--phonemize") == 0) {
        return cli_phonemize_main(argc, argv);
    }
    // The scan starts at the second argument, so --request in first place is not matched here. It
    // runs before cli_parse_args, which therefore does not see such a command line.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--request") == 0) {
            return cli_request_prompt_main(argc, argv);
        }
    }
    cli_options opts;
    if (!cli_parse_args(argc, argv, opts)) {
        cli_usage(argv[0]);
        return 1;
    }
    if (!cli_check_options(opts)) {
        return 1;
    }
    kavel3_model model;
    if (!kavel3_model_load(model, opts.model_path.c_str(), opts.gpu)) {
        std::fprintf(stderr, "failed to load model %s\n", opts.model_path.c_str());
        if (!mp_file_exists(opts.model_path)) {
            mp_print_missing_hint("backbone-f16.gguf (or another quant)", opts.model_path);
        }
        return 1;
    }
    // Stays 1 unless run_mode is reached, so a failed mask or preparation gives a failing exit
    // status.
    int status = 1;
    cli_run_state state;
    // The order matters: an empty prune_mask skips masking, a given one is applied before
    // preparation, and a failure in either keeps the mode from running.
    if ((opts.prune_mask.empty() || apply_prune_mask(model, opts)) && cli_prepare_run(model, opts, state)) {
        status = run_mode(model, opts, state);
    }
    // Reached after a failed mask or preparation too, so it must cope with a state that was filled
    // partly or not at all. It takes the model and therefore has to come before the model is
    // freed.
    cli_release_run(model, state);
    kavel3_model_free(model);
    return status;
}
