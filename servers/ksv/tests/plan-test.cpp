// Request planning and the server generation settings, called without HTTP on a
// small fixture backbone (three conditions, 192-value speaker embeddings).

#include "gen-settings.h"
#include "http.h"
#include "plan.h"
#include "state.h"
#include "test-host.h"

#include "backbone-fixture.h"
#include "kavel3-generation.h"
#include "kavel3-text.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

namespace {

using ksv::json;
using testing::HasSubstr;

// Each marker is three UTF-8 bytes but one code point, which matters wherever token ranges are
// counted in code points.
const char START[] = "\xEE\x80\x82";
const char PAUSE[] = "\xEE\x80\x84";

// The detail of the HttpError a call raises, "" when it raises none.
template <typename F>
std::string refusal(F && call) {
    // The status is checked here, so callers compare only the message. Exceptions of other types
    // pass through and fail the test.
    try {
        call();
    } catch (const ksv::HttpError & e) {
        EXPECT_EQ(e.status, 400);
        return e.body.value("detail", std::string("<no detail>"));
    }
    return "";
}

// A state over the plain fixture backbone, budget as a server with --max 2000 would
// have on its 256-row context.
struct PlanState {
    // The budget is set by hand, without configure_frame_budget. Tests that expect 256 minus the
    // prompt rows depend on this number.
    ksv::ServerState state;
    PlanState() {
        ksv_test::load_backbone(state);
        state.frame_budget = 256;
    }
};

// A state over the phoneme backbone (start and pause tokens).
void load_phoneme_backbone(ksv::ServerState & state) {
    // The backbone file is written once per process and its path kept, while each call loads it
    // afresh into the caller's state.
    static std::once_flag written;
    static std::string path;
    std::call_once(written, [] {
        path = fixture::test_dir() + "/phoneme-backbone.gguf";
        fixture::backbone_options o;
        o.text = fixture::backbone_text::phonemes;
        fixture::write_backbone(path, o);
    });
    // Takes what the loader writes to stderr out of the test output.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(kavel3_model_load(state.model, path.c_str(), false));
    testing::internal::GetCapturedStderr();
    state.frame_budget = 256;
}

// Fields in extra replace the default text or are added beside it. A call with {} passes a JSON
// null, not an empty object, and update() would throw on that, hence the is_object() check.
json req(json extra) {
    json body = {{"text", "Hello there."}};
    if (extra.is_object()) {
        body.update(extra);
    }
    return body;
}

// These are the values of a plan that no request has touched. A scale of 1 with an empty twin and
// no twin kind is also what plan_generate leaves when guidance does not apply.
TEST(GenReq, DefaultsComeFromTheGenerationDefaults) {
    const ksv::GeneratePlan plan;
    const kavel3_generation_defaults & g = kavel3_generation();
    EXPECT_EQ(plan.cfg_scale, 1.0f);
    EXPECT_TRUE(plan.twin_steered);
    EXPECT_EQ(plan.accent_index, -1);
    EXPECT_EQ(plan.headroom_db, -1.0);
    EXPECT_TRUE(plan.stream);
    EXPECT_EQ(plan.end_code, -1);
    EXPECT_EQ(plan.silence_prefill_frames, 3);
    EXPECT_EQ(plan.stream_codebooks, 1);
    EXPECT_TRUE(plan.stream_codebooks_first_only);
    EXPECT_EQ(plan.sampling.temperature, 0.75f);
    EXPECT_EQ(plan.sampling.topk, 80);
    // Taken from the shared generation defaults, so the plan has to follow them if that window
    // changes.
    EXPECT_EQ(plan.sampling.repetition_window, g.repetition_window);
    EXPECT_EQ(plan.twin.rows, 0);
    EXPECT_TRUE(plan.twin_kind.empty());
    EXPECT_TRUE(plan.span_follow.empty());
}

// Each case adds fields to an otherwise valid request and names the start of the expected message.
// The cases share one state that has no accents, decoders, steering bundle or alignment heads, and
// several messages depend on that.
TEST(Planning, RefusalsCarryTheirFixedMessages) {
    PlanState s;
    // The speaker CFG pair shows the order of checks: without reference codes the missing speaker
    // prompt is reported, with them the clash with controls CFG. The last three numbers would look
    // valid if cut to 32 bits: 4294967376 is 2^32 + 80 and would become a topk of 80, and the
    // other two would become 0.
    const std::vector<std::pair<json, std::string>> cases = {
        {{{"speaker_mode", "voice"}},
         "speaker_mode='voice' is not available for this checkpoint (supported: ['reference', 'embedding'])"},
        {{{"condition_buckets", {1, 2}}},
         "condition_buckets: expected 3 entries in the order ['loudness', 'fmax', 'speaking_rate']"},
        {{{"condition_buckets", {{"pitch", 1}, {"loudness", 1}}}},
         "condition_buckets: unknown condition name(s) ['pitch']; expected ['loudness', 'fmax', 'speaking_rate']"},
        {{{"language", " Klingon "}}, "Unsupported language code: ' Klingon '. Supported: "},
        {{{"max_tokens", 0}}, "max_tokens must be positive."},
        {{{"silence_prefill_frames", 31}}, "silence_prefill_frames must be 0..30"},
        {{{"stream_codebooks", 11}}, "stream_codebooks must be 1..10"},
        {{{"stream_codebooks_scope", "some"}}, "stream_codebooks_scope must be first or all"},
        {{{"accent", "scots"}}, "Unknown accent 'scots'; loaded accents: none (load accent adapters)."},
        {{{"decoder", "hifi"}}, "Unknown decoder 'hifi'; this server serves: ."},
        {{{"steer_hold", 0.5}},
         "This server has no steering bundle (place steer.gguf next to the backbone or pass --steer); steer_hold "
         "below 1 needs its steer_release."},
        {{{"controls", {{"tone.warm", 1.0}}}},
         "This server has no steering bundle (place steer.gguf next to the backbone or pass --steer); `controls` "
         "are unavailable."},
        {{{"speaker_cfg_scale", 2.0}, {"controls_cfg_scale", 2.0}},
         "Speaker CFG needs a speaker prompt: speaker_mode=reference with reference audio or codes, or "
         "speaker_mode=embedding with a clip or an embedding"},
        {{{"speaker_cfg_scale", 2.0},
          {"controls_cfg_scale", 2.0},
          {"speaker_reference_codes", {json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}}},
         "Speaker and controls CFG cannot be combined"},
        {{{"text", "Hi \xEE\x80\x80"}}, ""},  // filled in below: the marker checker's own message
        {{{"start_immediately", true}}, "start_immediately needs a checkpoint with a start token"},
        {{{"laci", true}, {"language", "de"}},
         "LACI is not enabled on this server (start it with --laci-heads LANG=PATH)"},
        {{{"short_text", "on"}}, "short_text must be 'auto' or 'off'"},
        {{{"topk", 4294967376u}}, "topk must be an integer within 32 bits"},
        {{{"repetition_window", -4294967296}}, "repetition_window must be an integer within 32 bits"},
        {{{"repetition_codebooks", 4294967296u}}, "repetition_codebooks must be an integer within 32 bits"},
    };
    for (const auto & c : cases) {
        const json & extra = c.first;
        const std::string & message = c.second;
        const std::string got = refusal([&] { ksv::plan_generate(s.state, req(extra), std::nullopt, false); });
        if (message.empty()) {
            // The expected text is computed here from the same input, so the test does not copy
            // the checker's wording.
            EXPECT_EQ(got, kavel3_check_text_markers(s.state.model.tokenizer, extra["text"], false)) << extra;
            // refusal() returns "" when nothing is thrown, so without this line a checker and a
            // planner that both accept the marker would count as a match.
            EXPECT_FALSE(got.empty());
        } else {
            // Only the start is compared, which leaves the list of supported languages at the end
            // of that message open.
            EXPECT_THAT(got, testing::StartsWith(message)) << extra;
        }
    }
}

TEST(Planning, ATextLongerThanTheContextCanHoldIsRefusedByItsBytes) {
    PlanState s;
    const size_t most = ksv::max_text_bytes(s.state);
    // Every text token is at least one byte and takes a prompt row: the bound is above the budget.
    EXPECT_GT(most, size_t(s.state.frame_budget));
    // The bound is inclusive: one byte more is refused by length, while exactly this many bytes
    // get past that check.
    const std::string over(most + 1, 'a');
    EXPECT_EQ(refusal([&] { ksv::plan_generate(s.state, req({{"text", over}}), std::nullopt, false); }),
              "text is too long for the model's context: " + std::to_string(most + 1) + " bytes, at most " +
                  std::to_string(most));
    // Below the bound the text reaches the prompt, whose own check refuses it.
    const std::string under(most, 'a');
    EXPECT_THAT(refusal([&] { ksv::plan_generate(s.state, req({{"text", under}}), std::nullopt, false); }),
                HasSubstr("256-position context"));
}

TEST(Planning, ConditionBucketsFromBucketsAndValues) {
    PlanState s;
    // A condition with n buckets numbers them 0 to n - 1, and n itself means unknown.
    const std::vector<int32_t> & counts = s.state.model.hparams.condition_buckets;
    const std::vector<float> & loudness_edges = s.state.model.hparams.condition_edges[0];
    // Bucket of a value: the number of edges not above it, counted here by hand.
    const double value = (double(loudness_edges[0]) + double(loudness_edges[1])) / 2;
    // The value lies midway between the first two loudness edges, so one edge is not above it and
    // its bucket is 1. The cases show that a missing condition is unknown, that an explicit bucket
    // 2 wins over the value, that a null bucket falls back to the value, and that a list is read
    // in the fixed condition order.
    const std::vector<std::pair<json, std::vector<int32_t>>> cases = {
        {json::object(), {counts[0], counts[1], counts[2]}},
        {{{"condition_buckets", {{"loudness", 2}}}, {"condition_values", {{"loudness", value}}}},
         {2, counts[1], counts[2]}},
        {{{"condition_buckets", {{"loudness", nullptr}}}, {"condition_values", {{"loudness", value}}}},
         {1, counts[1], counts[2]}},
        {{{"condition_buckets", {0, counts[1], 1}}}, {0, counts[1], 1}},
    };
    for (const auto & [extra, buckets] : cases) {
        EXPECT_EQ(ksv::resolve_condition_buckets(s.state, req(extra)), buckets) << extra;
    }
    const std::string over = refusal([&] {
        // counts[1] is still accepted as unknown, so counts[1] + 1 is the first number refused.
        ksv::resolve_condition_buckets(s.state, req({{"condition_buckets", {{"fmax", counts[1] + 1}}}}));
    });
    EXPECT_EQ(over, "condition_buckets[fmax] must be in [0, " + std::to_string(counts[1] - 1) + "] or " +
                        std::to_string(counts[1]) + " (= unknown)");
}

TEST(Planning, LanguageIsTrimmedLowerCasedAndUnderscored) {
    // Spaces are trimmed, letters lowered and the hyphen turned into an underscore, so "  EN-us "
    // becomes en_us.
    EXPECT_EQ(ksv::resolve_language(json{{"language", "  EN-us "}}), "en_us");
    EXPECT_EQ(ksv::resolve_language(json::object()), "en_us");
    // An explicit null counts as an absent field and gives the default language.
    EXPECT_EQ(ksv::resolve_language(json{{"language", nullptr}}), "en_us");
}

TEST(Planning, FieldsReachThePlan) {
    PlanState s;
    // Set below the 500 frames the request asks for, so the server's limit has to take effect.
    s.state.max_frames = 100;
    std::vector<json> rows;
    for (int r = 0; r < 40; ++r) {
        // The first code of each row is its row number, so a context cut from the wrong end or
        // shifted by a row would not compare equal.
        rows.push_back(json::array({r, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
    const json body = req({{"max_tokens", 500},
                           {"seed", 4294967295u},
                           {"temperature", 0},
                           {"repetition_codebooks", -1},
                           {"speaker_reference_codes", rows},
                           {"decode_context", true},
                           {"decode_context_frames", 0},
                           {"stream", false},
                           {"controls_cfg_scale", 2.0}});
    // A temperature of 0 turns on greedy sampling, a repetition_codebooks of -1 becomes all 10,
    // and the largest 32-bit seed is kept as sent.
    const ksv::GeneratePlan plan = ksv::plan_generate(s.state, body, std::nullopt, false);
    EXPECT_EQ(plan.raw_text, "Hello there.");
    EXPECT_EQ(plan.language, "en_us");
    EXPECT_EQ(plan.speaker_mode, "reference");
    EXPECT_EQ(plan.sampling.seed, 4294967295u);
    EXPECT_TRUE(plan.sampling.greedy);
    EXPECT_EQ(plan.sampling.repetition_codebooks, 10);
    EXPECT_FALSE(plan.stream);
    EXPECT_FALSE(plan.prefix_decode);
    EXPECT_EQ(plan.stream_codebooks, 10);  // no decoder that decodes partial frames
    // 30 context rows of the reference's last rows.
    const size_t kept = plan.reference_codes.size() / 10;
    // Guards the subtraction below: end() - 300 is a valid iterator only if at least 30 rows of 10
    // codes were kept.
    ASSERT_GE(kept, 30u);
    EXPECT_EQ(plan.decode_context_codes,
              std::vector<int32_t>(plan.reference_codes.end() - 300, plan.reference_codes.end()));
    // controls guidance without steering is ignored
    EXPECT_EQ(plan.cfg_scale, 1.0f);
    // The reference codes build no twin by themselves, as the request sets no speaker_cfg_scale.
    EXPECT_TRUE(plan.twin_kind.empty());
    EXPECT_EQ(plan.twin.rows, 0);
    // clipped to --max, then to what the budget leaves
    EXPECT_EQ(plan.max_frames, std::min(100, 256 - plan.prompt.rows));
    // The reference codes take up rows of the prompt, which lowers what the budget leaves for
    // frames.
    EXPECT_GT(plan.prompt.speaker_rows, 0);
}

TEST(Planning, DrawnSeedsStayBelowTwoToTheThirtyOne) {
    PlanState s;
    // A drawn seed is random, so several plans are made. The limit holds for drawn seeds only: a
    // request may name one up to 4294967295.
    for (int i = 0; i < 20; ++i) {
        EXPECT_LE(ksv::plan_generate(s.state, req({}), std::nullopt, false).sampling.seed, 2147483647u);
    }
}

TEST(Planning, SpeakerGuidanceBuildsATwinWithoutTheSpeakerRows) {
    PlanState s;
    // Embedding mode with neither a clip nor an embedding, so there is no speaker prompt for the
    // guidance to leave out.
    const json bare = req({{"speaker_cfg_scale", 3.0}, {"speaker_mode", "embedding"}});
    const json codes =
        req({{"speaker_cfg_scale", 3.0}, {"speaker_reference_codes", {json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}}});
    const ksv::GeneratePlan plan = ksv::plan_generate(s.state, codes, std::nullopt, false);
    EXPECT_EQ(plan.twin_kind, "speaker");
    EXPECT_EQ(plan.cfg_scale, 3.0f);
    // The twin is the same prompt less its speaker rows, and so the shorter of the two.
    EXPECT_EQ(plan.twin.rows, plan.prompt.rows - plan.prompt.speaker_rows);
    // The frames are limited by the longer main prompt, so a twin of fewer rows fits as well.
    EXPECT_EQ(plan.max_frames, std::min(2000, 256 - plan.prompt.rows));
    // The request that was just planned is refused once there is a single slot, since the twin
    // needs one of its own.
    s.state.max_slots = 1;
    EXPECT_EQ(refusal([&] { ksv::plan_generate(s.state, codes, std::nullopt, false); }),
              "speaker CFG needs --batch >= 2 (the CFG twin takes a second slot)");
    // There is still one slot here, so the missing speaker prompt is reported ahead of the slot
    // shortage.
    EXPECT_THAT(refusal([&] { ksv::plan_generate(s.state, bare, std::nullopt, false); }),
                HasSubstr("Speaker CFG needs a speaker prompt"));
}

TEST(Planning, StartMarkerAndSilencePrefill) {
    ksv::ServerState state;
    load_phoneme_backbone(state);
    struct Case {
        json extra;
        bool marker;
        int prefill;
    };
    // The default prefill of 3 frames drops to 0 when the text starts with the start marker,
    // whether the request typed it or start_immediately added it. A number in the request wins in
    // both situations, as the 2 and the 0 show.
    const std::vector<Case> cases = {
        {json::object(), false, 3},
        {{{"start_immediately", true}}, true, 0},
        {{{"text", std::string(START) + "Hello there."}}, true, 0},
        {{{"text", std::string(START) + "Hello there."}, {"silence_prefill_frames", 2}}, true, 2},
        {{{"silence_prefill_frames", 0}}, false, 0},
    };
    for (const Case & c : cases) {
        const ksv::GeneratePlan plan = ksv::plan_generate(state, req(c.extra), std::nullopt, false);
        // rfind with position 0 looks only at the beginning of the string, which makes it a
        // starts-with test.
        EXPECT_EQ(plan.text.rfind(START, 0) == 0, c.marker) << c.extra;
        EXPECT_EQ(plan.silence_prefill_frames, c.prefill) << c.extra;
        // The plan's number and the frames actually built into the prompt have to agree.
        EXPECT_EQ(plan.prompt.prefill_frames, c.prefill) << c.extra;
    }
    // Only the switch is changed: with it off, a request that names no number gets no prefill.
    state.silence_prefill_default = false;
    EXPECT_EQ(ksv::plan_generate(state, req({}), std::nullopt, false).silence_prefill_frames, 0);
}

TEST(Planning, ShortTextGetsThePauseAndFillerUnderLaci) {
    ksv::ServerState state;
    load_phoneme_backbone(state);
    // Empty heads are enough, because planning needs an entry for the language and hands on a
    // pointer to it.
    state.laci_heads["en_us"] = kavel3_laci::LaciHeads{};
    const std::string filler = " Seven birds flew over the quiet river.";
    const ksv::GeneratePlan plan = ksv::plan_generate(state, req({{"text", "Hi there"}}), std::nullopt, false);
    EXPECT_EQ(plan.text, "Hi there" + std::string(PAUSE) + filler);
    ASSERT_TRUE(plan.short_text_token.has_value());
    // The plan points into the state's map and holds no copy, so the state has to outlive the plan
    // and keep this entry.
    EXPECT_EQ(plan.laci_heads, &state.laci_heads["en_us"]);
    // the qualifying token starts after the text and its pause marker
    const std::vector<kavel3_follow::TokenRange> ranges =
        ksv::text_token_ranges(state.model.tokenizer, utf8_to_u32(plan.text));
    // "Hi there" covers code points 0 to 7 and the pause marker is 8, so a token of the filler
    // starts at 9 or later.
    EXPECT_GT(ranges[size_t(*plan.short_text_token)].first, 8);

    // Short-text handling is left out when the request turns it off and when the text has three
    // words. The text then stays as sent and no heads are attached.
    for (const json & extra : {json{{"text", "Hi there"}, {"short_text", "off"}}, json{{"text", "Hi there friends"}}}) {
        const ksv::GeneratePlan alone = ksv::plan_generate(state, req(extra), std::nullopt, false);
        EXPECT_EQ(alone.text, extra["text"]) << extra;
        EXPECT_FALSE(alone.short_text_token.has_value());
        EXPECT_EQ(alone.laci_heads, nullptr);
    }
    // The same short text is left alone when the last argument is true.
    const ksv::GeneratePlan take = ksv::plan_generate(state, req({{"text", "Hi there"}}), std::nullopt, true);
    EXPECT_EQ(take.text, "Hi there");
    // With heads for another language the message lists the configured ones. A state with no heads
    // at all gives the "not enabled" message of the refusal table instead.
    EXPECT_THAT(refusal([&] {
                    ksv::plan_generate(state, req({{"laci", true}, {"language", "de"}}), std::nullopt, false);
                }),
                testing::StartsWith("No LACI alignment heads for language 'de' (configured: en_us)"));
}

TEST(Planning, TextNormalizationCanBeTurnedOff) {
    PlanState s;
    const ksv::GeneratePlan off = ksv::plan_generate(
        s.state, req({{"text", "I have 3 cats."}, {"text_normalization", false}}), std::nullopt, false);
    EXPECT_EQ(off.text, "I have 3 cats.");
    // Even the double space and the newline come back untouched when normalization is off.
    EXPECT_EQ(ksv::normalize_text(s.state, "I have 3  cats.\n", "en_us", false), "I have 3  cats.\n");
}

TEST(Planning, ControlSpansFollowTheReadingWithHeads) {
    PlanState s;
    // The bundle has to be loaded before planning, as a request with controls is refused without
    // one.
    ksv_test::load_steer_bundle(s.state);
    // One span over code points 0 to 5, end excluded, which is the word "Hello".
    const json spans = {{{"start", 0}, {"end", 5}, {"controls", {{"tone.warm", 1.0}}}}};
    const json body = req({{"control_spans", spans}, {"control_span_follow", "reading"}, {"control_span_lead", 2.0}});

    ksv::GeneratePlan rate = ksv::plan_generate(s.state, body, std::nullopt, false);
    // The request asks for "reading", and without heads the plan falls back to "rate" and carries
    // no span tokens.
    EXPECT_EQ(rate.span_follow, "rate");  // no heads for the language
    EXPECT_EQ(rate.follow_heads, nullptr);
    EXPECT_TRUE(rate.span_tokens.empty());
    ASSERT_EQ(rate.steering.spans.size(), 1u);
    // Span bounds that would wrap to small numbers are refused, not read as 0 and 5.
    for (const char * key : {"start", "end"}) {
        // A fresh copy for each key, so the other bound stays valid and the message can only be
        // about this one.
        json wrapped = spans;
        // The shift binds tighter than the bitwise or, so this gives 4294967296 for start and
        // 4294967301 for end, whose low 32 bits are 0 and 5.
        wrapped[0][key] = int64_t(1) << 32 | (key[0] == 's' ? 0 : 5);
        EXPECT_EQ(refusal([&] { ksv::plan_generate(s.state, req({{"control_spans", wrapped}}), std::nullopt, false); }),
                  std::string("control_spans ") + key + " must be an integer within 32 bits");
    }

    // The same body is planned again, and the added heads are all that turns the result from
    // "rate" to "reading".
    s.state.laci_heads["en_us"] = kavel3_laci::LaciHeads{};
    const ksv::GeneratePlan reading = ksv::plan_generate(s.state, body, std::nullopt, false);
    EXPECT_EQ(reading.span_follow, "reading");
    EXPECT_EQ(reading.follow_heads, &s.state.laci_heads["en_us"]);
    EXPECT_EQ(reading.control_span_lead, 2.0);
    EXPECT_EQ(reading.control_span_lag, 0.0);
    EXPECT_FALSE(reading.short_text_token.has_value());  // control spans rule short-text handling out
    ASSERT_EQ(reading.span_tokens.size(), 1u);
    // "Hello" is the first tokens after the begin token, and nothing of " there." belongs to it
    const auto ranges = ksv::text_token_ranges(s.state.model.tokenizer, utf8_to_u32(reading.text));
    // The pair is half open: end is the first token after the span.
    const auto [first, end] = reading.span_tokens[0];
    EXPECT_EQ(first, 1);
    // A span with at least one token makes end - 1 below a valid token of the word.
    ASSERT_GT(end, first);
    EXPECT_EQ(ranges[size_t(end - 1)].second, 5);
    // The token after the span may start no earlier than code point 5, or part of the word would
    // be left out of it.
    EXPECT_GE(ranges[size_t(end)].first, 5);
}

TEST(TokenRanges, TokensMapToTheCodePointsOfTheirBytes) {
    PlanState s;
    // Seven code points but eight UTF-8 bytes, because the second letter takes two. Ranges counted
    // in bytes would end at 8.
    const std::u32string text = U"h\u00e9llo w";
    const std::vector<kavel3_follow::TokenRange> ranges = ksv::text_token_ranges(s.state.model.tokenizer, text);
    ASSERT_GE(ranges.size(), 3u);
    // The begin and end tokens stand for no text, so their ranges are empty and sit at the two
    // ends.
    EXPECT_EQ(ranges.front(), kavel3_follow::TokenRange(0, 0));
    EXPECT_EQ(ranges.back(), kavel3_follow::TokenRange(7, 7));
    // the text tokens tile the text; a token holding a byte of the two-byte letter covers the letter
    int32_t covered = 0;
    // Skips the begin and end tokens, whose empty ranges would fail the b < e check.
    for (size_t i = 1; i + 1 < ranges.size(); ++i) {
        const auto [b, e] = ranges[i];
        EXPECT_LT(b, e);
        // A token may start before the covered end but not after it. This rules out gaps while
        // allowing two tokens to share the accented letter when each holds one of its bytes.
        EXPECT_LE(b, covered);
        EXPECT_GE(e, covered);
        // Selects the tokens that reach into the accented letter, code point 1. Each has to run to
        // at least 2, so that the letter is covered whole.
        if (b <= 1 && e > 1) {
            EXPECT_LE(b, 1);
            EXPECT_GE(e, 2);
        }
        covered = std::max(covered, e);
    }
    EXPECT_EQ(covered, 7);
}

TEST(GenerationSettings, FrameBudgetByTable) {
    struct Case {
        int max_frames;
        uint32_t context;
        bool ok;
        int budget;
    };
    // The budget is the smaller of the context and the frame limit plus 4096: 2000 + 4096 = 6096
    // fits in 8192, 100 + 4096 = 4196 fits in 100000, and a context of 2017 is used whole. With a
    // limit of 2000, 2017 is the smallest context accepted, as 2016 is refused.
    for (const Case & c : std::vector<Case>{{2000, 8192, true, 6096},
                                            {2000, 2016, false, 0},
                                            {2000, 2017, true, 2017},
                                            {0, 8192, false, 0},
                                            {100, 100000, true, 4196}}) {
        ksv::ServerState state;
        state.max_frames = c.max_frames;
        // Only the context size is filled in, so these cases need no backbone file.
        state.model.hparams.n_ctx = c.context;
        std::string message;
        EXPECT_EQ(ksv::configure_frame_budget(state, message), c.ok) << c.context;
        if (c.ok) {
            EXPECT_EQ(state.frame_budget, c.budget) << c.context;
        } else {
            EXPECT_EQ(message, "--max must be positive and leave prompt headroom in model context");
        }
    }
}

TEST(GenerationSettings, FittingTheFrameBudget) {
    ksv::ServerState state;
    state.frame_budget = 300;
    // A prompt of 299 rows leaves 1 of 300, whatever the request asked for.
    EXPECT_EQ(ksv::fit_frame_budget(state, 299, 2000), 1);
    // There is room for 200 frames here, so the requested 50 stands.
    EXPECT_EQ(ksv::fit_frame_budget(state, 100, 50), 50);
    // A prompt that fills the budget is refused, not answered with zero frames.
    EXPECT_EQ(refusal([&] { ksv::fit_frame_budget(state, 300, 10); }), "TTS input len 300 exceeds 300");
}

TEST(GenerationSettings, SilencePrefillFromTheEnvironment) {
    struct Case {
        std::optional<std::string> frames;
        std::optional<std::string> on;
        bool ok;
        int prefill;
        bool default_on;
    };
    // The first two columns are the frames variable and the on/off variable. A negative number
    // becomes 0, and a count of 0 turns the default off even when the other variable says "yes".
    // Text that is not a whole number, such as "7a", leaves 3 in place, but a number above 30 is
    // an error, even one too large for an integer. The switch ignores case and surrounding spaces.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, true, 3, true}, {"-5", std::nullopt, true, 0, false},
        {"7", std::nullopt, true, 7, true},          {"7a", std::nullopt, true, 3, true},
        {"abc", std::nullopt, true, 3, true},        {"", std::nullopt, true, 3, true},
        {"31", std::nullopt, false, 0, false},       {"99999999999999999999", std::nullopt, false, 0, false},
        {std::nullopt, "  OFF ", true, 3, false},    {"0", "yes", true, 0, false},
        {std::nullopt, "yes", true, 3, true},
    };
    for (const Case & c : cases) {
        // Both variables have to be set before configure_silence_prefill reads them. The objects
        // are created anew for each case, so no case depends on the values of the one before.
        ksv_test::ScopedEnv frames("KAVEL3_SILENCE_PREFILL_FRAMES", c.frames);
        ksv_test::ScopedEnv on("KAVEL3_SILENCE_PREFILL_DEFAULT", c.on);
        ksv::ServerState state;
        std::string message;
        EXPECT_EQ(ksv::configure_silence_prefill(state, message), c.ok) << c.frames.value_or("<unset>");
        if (c.ok) {
            EXPECT_EQ(state.silence_prefill_frames, c.prefill) << c.frames.value_or("<unset>");
            EXPECT_EQ(state.silence_prefill_default, c.default_on) << c.on.value_or("<unset>");
        } else {
            EXPECT_EQ(message, "KAVEL3_SILENCE_PREFILL_FRAMES must be 0..30");
        }
    }
}

TEST(GenerationSettings, NoAccentAdaptersWithoutAPath) {
    ksv::ServerState state;
    std::string message;
    // Having no adapter path is a normal setup: loading succeeds and the list of accents stays
    // empty.
    EXPECT_TRUE(ksv::load_accent_adapters(state, message));
    EXPECT_TRUE(ksv::server_accents(state).empty());
}

}  // namespace
