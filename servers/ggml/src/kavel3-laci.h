#pragma once

// LACI, the reading monitor of one generation: the detector groups the text
// tokens into bins and raises skips, hallucinations and truncations; the pace
// monitor holds a take to its duration target; the attention centre steers the
// probe windows of a retried stretch; the speaking-rate scale proposes a retry
// bucket; the session drives them per decode step, decides which rows are safe
// to send, retries or ends attempts and writes the take's record. Rows are
// counted in the session's row space: the prompt's last P rows first, so the
// first generated row is row P. Bad arguments throw std::invalid_argument,
// broken invariants std::logic_error.

#include "kavel3-laci-heads.h"
#include "kavel3-short-text.h"
#include "kavel3-span-follow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kavel3_laci {

// An attention head (attention-layer index and query head) and the inclusive
// range of text positions, counted from the first row of the probe's text span,
// that the head may attend to during a decode step.
struct HeadWindow {
    int32_t layer = 0;
    int32_t head = 0;
    int32_t first = 0;
    int32_t last = 0;
};

struct Config {
    int bin_tokens = 8;         // text tokens per bin
    double reach_share = 0.5;   // share of its expected rows that reaches a bin
    double skip_share = 0.15;   // a bin passed over with fewer expected rows was skipped
    double stall_factor = 3.0;  // stall limit: bin_tokens x stall_factor x pace rows
    int stall_min_frames = 45;  // lower bound of the stall limit
    int stop_margin = 15;       // rows after the text was read before the stop row
    int rollback_margin = 8;    // a rollback restarts this many rows before the trouble
    int retry_limit = 8;        // retries per session
    int pace_window = 16;       // bins behind the frontier in the pace estimate
    int pace_min_bins = 2;      // fewer measured bins use the starting pace
    double stop_boost = 3.0;    // stop boost for the sampler once the text is read
    int stop_boost_delay = 6;   // rows after the finish row before the boost applies
};

struct Failure {
    std::string kind;  // skip, hallucination, truncation, pace_fast, pace_slow, short_run_on
    int detect_row = 0;
    int onset_row = 0;
    int rollback_row = 0;
    int bin = 0;
    int frontier = 0;
    bool has_ratio = false;
    double ratio = 0.0;  // measured over target length in [0.5, 2.0]; 0 without a ratio
};

class Detector {
  public:
    Detector(int text_len, double default_pace, const Config & config, int min_row);

    void reset();
    int tokens(int bin) const;
    std::pair<double, double> share(int bin) const;  // (expected rows, pace)
    double pace_tok() const;
    std::optional<Failure> observe(int row, int pos);
    std::optional<Failure> step(int row, int pos);
    std::optional<Failure> on_eos(int row) const;
    std::optional<int> stop_row() const;
    int commit_row(int row) const;
    int rollback(int row) const;
    int last_pos_before(int row) const;
    void truncate(int row);

    int text_len() const {
        return text_len_;
    }
    int n_bins() const {
        return n_bins_;
    }
    int frontier_bin() const {
        return frontier_bin_;
    }
    std::optional<int> frontier_row() const {
        return frontier_row_;
    }
    std::optional<int> finish_row() const {
        return finish_row_;
    }
    std::optional<int> end_row() const {
        return end_row_;
    }
    bool finished() const {
        return finish_row_.has_value();
    }
    const std::vector<int> & bin_frames() const {
        return bin_frames_;
    }

  private:
    int text_len_ = 1;
    int n_bins_ = 1;
    double default_pace_ = 0.0;
    Config config_;
    int min_row_ = 0;
    std::vector<int> rows_;
    std::vector<int> positions_;
    std::vector<int> cuts_;
    std::vector<int> bin_frames_;
    std::vector<std::optional<int>> bin_first_;
    int frontier_bin_ = 0;
    std::optional<int> frontier_row_;
    std::optional<int> finish_row_;
    std::optional<int> end_row_;
};

class PaceMonitor {
  public:
    PaceMonitor(double target_frames, int start_row, int min_row, const Config & config);

    std::optional<Failure> observe(int row, int pos, int text_len, bool detector_finished, int frontier_bin);
    void truncate(int row);
    std::pair<double, double> stall_frames(int text_len) const;  // (limit, pace)
    Failure pace_failure(const std::string & kind, int row, int frontier_bin, double ratio) const;

    std::set<std::string> ignored_kinds;  // pace kinds the session has logged as ignored

    bool finished() const {
        return finished_;
    }
    std::optional<double> peak() const {
        return peak_;
    }
    std::optional<int> peak_row() const {
        return peak_row_;
    }
    double tolerance() const {
        return tolerance_;
    }

  private:
    double median_of_last_five(size_t n) const;

    double target_frames_ = 0.0;
    int start_row_ = 0;
    int min_row_ = 0;
    double tolerance_ = 0.0;
    Config config_;
    std::vector<int> rows_;
    std::vector<int> positions_;
    int finish_row_ = 0;
    bool finished_ = false;
    std::optional<double> peak_;
    std::optional<int> peak_row_;
};

// A reading centre that never moves back and advances at most one text row per step.
class AciCenter {
  public:
    AciCenter(int origin, int n);
    std::pair<int, double> update(double x);  // (centre, best cost)
    int centre() const {
        return centre_;
    }
    int origin() const {
        return origin_;
    }

  private:
    int n_ = 1;
    int origin_ = 0;
    int centre_ = 0;
    std::vector<double> cost_;
};

// The checkpoint's speaking-rate condition: buckets base..base+n over n ascending edges.
struct RateBuckets {
    int condition = 0;
    std::vector<double> edges;
    int bucket_limit = 0;
    int base = 0;

    // With one edge every bucket's rate is that edge; no edges throws std::invalid_argument.
    double rate(int bucket) const;
    std::optional<int> retry_bucket(int current, double ratio) const;
};

struct SessionParams {
    std::vector<std::pair<int, int>> heads;
    std::vector<HeadRadius> radii;
    double frames_per_token = 0.0;
    Config config;
    std::vector<std::vector<int>> prefix_rows;  // the prompt's last P rows
    std::optional<uint64_t> seed;
    int max_frames = 0;
    int n_codebooks = 0;
    bool hold = false;  // release every row only when the take is final
    double target_frames = 0.0;
    bool adjust_rate = false;
    bool paced = false;
    std::optional<RateBuckets> rate_buckets;
    std::optional<std::vector<int>> condition_buckets;
    std::optional<int> rate_bucket;
    std::optional<std::vector<std::vector<float>>> rate_deltas;  // one per speaking-rate bucket
    kavel3_follow::SpanFollower * follower = nullptr;            // owned by the job
    std::optional<int> short_filler_start;
    std::shared_ptr<const kavel3_short::Registry> short_rules;  // null: the built-in registry
    int prefix_count = 0;                                       // set by the session
};

// Shared per step between the generation service and the session.
struct ProbeControl {
    int text_len = 0;
    std::optional<std::vector<HeadWindow>> windows;  // none: the heads attend freely
    bool stop = false;
};

struct RowRange {
    int begin = 0;
    int end = 0;
};

struct FailureRecord {
    std::string kind;
    int detect_row = 0;
    int onset_row = 0;
    int rollback_row = 0;
    bool clamped = false;
    int bin = 0;
    int frontier = 0;
    std::optional<int64_t> retry_seed;
    bool ignored = false;
    std::optional<int> retry_bucket;
};

// How to continue after a retry; a default one (retry false) means the take is final.
struct Continuation {
    int row = 0;
    int frame = 0;
    std::optional<int64_t> seed;
    int budget = 0;
    std::optional<std::vector<int>> condition_buckets;
    bool uses_rate_deltas = false;
    std::optional<std::vector<float>> rate_delta;
    bool retry = false;
};

struct Record {
    int attempts = 0;
    bool capped = false;
    std::string end;
    int text_len = 0;
    int n_bins = 0;
    int final_rows = 0;
    std::optional<int> final_eos_row;
    int generated_total = 0;
    std::optional<double> pace_tok;
    std::vector<std::pair<int, int>> heads;
    std::vector<FailureRecord> failures;
    int pace_retries = 0;
    std::optional<int> rate_bucket;

    // One compact JSON object, keys in ascending byte order.
    std::string to_json() const;
};

class LaciSession {
  public:
    explicit LaciSession(SessionParams params);

    // One decode step: row counted from base(), pos the text row the probe heads read,
    // probe their real-valued reading estimate.
    void on_step(ProbeControl & control, int row, int pos, double probe);
    // The sampled row of this step; eos the end-of-audio row counted from base().
    void append(const std::vector<int> & row, std::optional<int> eos);
    RowRange drain(bool final);
    int commit_row() const;
    std::vector<HeadWindow> window(int centre) const;
    std::optional<std::vector<HeadWindow>> probe_mask() const;
    double stop_boost() const;
    std::optional<int> rate_bucket() const;
    bool rate_adjustable() const;
    bool pace_open() const;
    std::optional<int> pace_retry_bucket(const Failure & failure) const;
    void ignore(const Failure & failure);

    Continuation finish_attempt();
    std::optional<Failure> short_run_on();
    std::pair<std::string, int> short_end() const;
    std::optional<int> eos_frame() const;
    Record record() const;

    int base() const {
        return base_;
    }
    int prefix_count() const {
        return params_.prefix_count;
    }
    int attempts() const {
        return attempts_;
    }
    int sent() const {
        return sent_;
    }
    bool is_final() const {
        return result_.has_value();
    }
    bool overrun() const {
        return overrun_;
    }
    const std::vector<std::vector<int>> & rows() const {
        return rows_;
    }
    const std::vector<FailureRecord> & failures() const {
        return failures_;
    }
    const std::optional<Detector> & detector() const {
        return detector_;
    }
    const std::optional<PaceMonitor> & pace() const {
        return pace_;
    }
    const std::optional<kavel3_short::ShortCut> & cut() const {
        return cut_;
    }
    const std::optional<std::vector<int>> & condition_buckets() const {
        return condition_buckets_;
    }
    std::optional<std::string> end() const;
    std::optional<int> final_eos_row() const;

  private:
    struct WindowRetry {
        Failure failure;
        AciCenter centre;
    };
    struct Result {
        std::string end;
        std::optional<int> final_eos_row;
    };

    void pace_step(ProbeControl & control, int r, int pos);
    int safe_bound() const;
    int current_bucket() const;
    void log_ignored(const Failure & failure);

    SessionParams params_;
    std::vector<std::vector<int>> rows_;
    int base_ = 0;
    int sent_ = 0;
    std::optional<Detector> detector_;
    int text_len_ = 0;
    int attempts_ = 0;
    std::vector<FailureRecord> failures_;
    std::optional<WindowRetry> window_retry_;
    std::optional<Failure> pending_;
    bool overrun_ = false;
    std::optional<int> eos_row_;
    int generated_total_ = 0;
    std::optional<Result> result_;
    std::set<std::tuple<std::string, int, int>> ignored_keys_;
    std::optional<std::vector<int>> condition_buckets_;
    std::optional<int> rate_bucket_;
    std::optional<PaceMonitor> pace_;
    int pace_retries_ = 0;
    std::optional<kavel3_short::ShortCut> cut_;
    int short_retries_ = 0;
};

}  // namespace kavel3_laci
