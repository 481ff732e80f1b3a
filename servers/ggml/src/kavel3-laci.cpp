/*
 * Judges from the text position of each generated row whether the reading skips, stalls, stops
 * early or misses its target duration, and decides where a new attempt restarts. LaciSession
 * stores the rows under absolute indices, prefix included, and feeds each step to a Detector over
 * text bins and, if paced, to a PaceMonitor. A failure stops the attempt; finish_attempt then
 * either cuts every tracker back to one common row and returns a Continuation, or fixes the
 * Result. AciCenter steers the head windows of a retry and RateBuckets picks its speaking rate.
 * record needs the final result.
 */
#include "kavel3-laci.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kavel3_laci {

namespace {

// Middle value, or the mean of the two middle values; never called on an empty list.
template <typename T>
double median(std::vector<T> values) {
    // The list is a copy, so sorting leaves the caller's order alone. {4, 1, 3, 2} gives (2 + 3) /
    // 2 = 2.5.
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? (double) values[n / 2] : ((double) values[n / 2 - 1] + (double) values[n / 2]) / 2.0;
}

// A failure without a pace ratio.
Failure failure(const std::string & kind, int detect_row, int onset_row, int rollback_row, int bin, int frontier) {
    // The false is has_ratio: the session then treats the failure as a reading error and does not
    // look at the 0.0 as a ratio.
    return Failure{kind, detect_row, onset_row, rollback_row, bin, frontier, false, 0.0};
}

std::string rows_must_increase(int row, int last) {
    return "rows must increase: got " + std::to_string(row) + " after " + std::to_string(last);
}

}  // namespace

// ---- Detector

Detector::Detector(int text_len, double default_pace, const Config & config, int min_row)
    : text_len_(text_len), default_pace_(default_pace), config_(config), min_row_(min_row) {
    if (text_len < 1) {
        throw std::invalid_argument("text_len must be >= 1, got " + std::to_string(text_len));
    }
    if (config.bin_tokens < 1) {
        throw std::invalid_argument("bin_tokens must be >= 1, got " + std::to_string(config.bin_tokens));
    }
    // Rounded up so that a short tail gets its own bin: 25 tokens at 10 per bin give 3 bins. The
    // checks above guarantee a nonzero divisor and at least one bin.
    n_bins_ = (text_len + config.bin_tokens - 1) / config.bin_tokens;
    reset();
}

// Clears only what step derives. The history in rows_, positions_ and cuts_ stays, and truncate
// handles it itself.
void Detector::reset() {
    bin_frames_.assign(n_bins_, 0);
    bin_first_.assign(n_bins_, std::nullopt);
    frontier_bin_ = 0;
    frontier_row_.reset();
    finish_row_.reset();
    end_row_.reset();
}

int Detector::tokens(int bin) const {
    if (bin < 0 || bin >= n_bins_) {
        throw std::invalid_argument("bin " + std::to_string(bin) + " outside 0.." + std::to_string(n_bins_ - 1));
    }
    // The last bin may be partial: with 25 tokens at 10 per bin, bin 2 has min(10, 25 - 20) = 5. A
    // valid bin has at least one token, so pace_tok can divide by the result.
    return std::min(config_.bin_tokens, text_len_ - bin * config_.bin_tokens);
}

// Returns the frames expected for the bin at the current pace, and that pace in frames per token.
std::pair<double, double> Detector::share(int bin) const {
    const double pace = pace_tok();
    return {tokens(bin) * pace, pace};
}

// Median frames per token over at most pace_window bins before the frontier. The frontier bin
// itself is left out because it may still be filling. Two bins of 10 tokens with 40 and 60 frames
// give rates 4.0 and 6.0, so a pace of 5.0.
double Detector::pace_tok() const {
    std::vector<double> rates;
    for (int b = std::max(0, frontier_bin_ - config_.pace_window); b < frontier_bin_; ++b) {
        rates.push_back((double) bin_frames_[b] / tokens(b));
    }
    // The empty test still matters when pace_min_bins is 0, because median cannot take an empty
    // list.
    if ((int) rates.size() < config_.pace_min_bins || rates.empty()) {
        return default_pace_;
    }
    return median(rates);
}

// Rejects bad input before anything changes, then records the row ahead of judging it, since
// truncate rebuilds the state from this history. Rows must rise strictly for the binary searches
// over rows_ to work.
std::optional<Failure> Detector::observe(int row, int pos) {
    if (pos < 0 || pos >= text_len_) {
        throw std::invalid_argument("pos " + std::to_string(pos) + " outside text span [0, " +
                                    std::to_string(text_len_) + ")");
    }
    if (!rows_.empty() && row <= rows_.back()) {
        throw std::invalid_argument(rows_must_increase(row, rows_.back()));
    }
    rows_.push_back(row);
    positions_.push_back(pos);
    return step(row, pos);
}

// Judges one row and updates the derived state, without touching the history; truncate relies on
// that when it replays rows through here.
std::optional<Failure> Detector::step(int row, int pos) {
    const int b = pos / config_.bin_tokens;
    bin_frames_[b] += 1;
    if (!bin_first_[b]) {
        bin_first_[b] = row;
    }
    // The first row starts the stall clock, and the stall test below dereferences frontier_row_
    // without a check.
    if (!frontier_row_) {
        frontier_row_ = row;
    }
    // The frontier moves only forward, and only once bin b has gathered enough frames, so a brief
    // glance ahead does not move it. With 10 tokens, pace 4 and a reach_share of 0.25, the bin
    // needs 10 frames.
    if (b > frontier_bin_ && bin_frames_[b] >= (double) tokens(b) * pace_tok() * config_.reach_share) {
        // Bins jumped over must have had their own share of frames. A skip returns before the
        // frontier moves.
        for (int i = frontier_bin_ + 1; i < b; ++i) {
            if (bin_frames_[i] < (double) tokens(i) * pace_tok() * config_.skip_share) {
                // The onset is the earliest first row among all bins after the skipped one. Bin b
                // is among them and has its first row by now, so a value is found.
                std::optional<int> onset;
                for (int j = i + 1; j < n_bins_; ++j) {
                    if (bin_first_[j] && (!onset || *bin_first_[j] < *onset)) {
                        onset = bin_first_[j];
                    }
                }
                const int t = onset.value_or(0);
                return failure("skip", row, t, rollback(t), i, b);
            }
        }
        frontier_bin_ = b;
        frontier_row_ = row;
    }
    // A finished reading is no longer tested for stalls, so rows that linger on the last tokens
    // raise nothing.
    if (finished()) {
        if (!end_row_ && pos >= text_len_ - 1) {
            end_row_ = row;
        }
        return std::nullopt;
    }
    // The clock runs from the row of the last frontier advance, so wandering inside or behind the
    // frontier bin counts as stalling too. With 10 tokens per bin, a stall_factor of 3 and pace 4
    // the limit is 120 rows, unless stall_min_frames is higher.
    const double limit =
        std::max((double) config_.stall_min_frames, config_.bin_tokens * (config_.stall_factor * pace_tok()));
    if (row - *frontier_row_ > limit) {
        return failure("hallucination", row, *frontier_row_, rollback(*frontier_row_), frontier_bin_ + 1,
                       frontier_bin_);
    }
    // Reaching the last token is remembered: later rows go on to the finish test even if their
    // position falls back.
    if (!end_row_) {
        if (pos < text_len_ - 1) {
            return std::nullopt;
        }
        end_row_ = row;
    }
    // The last token alone does not finish the reading; the last bin must also hold its full
    // expected frames. With a single bin the frontier condition always holds.
    const int last = n_bins_ - 1;
    if (frontier_bin_ >= n_bins_ - 2 && bin_frames_[last] >= (double) tokens(last) * pace_tok()) {
        finish_row_ = row;
    }
    return std::nullopt;
}

// Accepts an end of sequence once the frontier is in one of the last two bins, so a text of one or
// two bins never counts as truncated. It changes no state.
std::optional<Failure> Detector::on_eos(int row) const {
    if (frontier_bin_ >= n_bins_ - 2) {
        return std::nullopt;
    }
    return failure("truncation", row, row, rollback(row), frontier_bin_ + 1, frontier_bin_);
}

std::optional<int> Detector::stop_row() const {
    if (!finish_row_) {
        return std::nullopt;
    }
    return *finish_row_ + config_.stop_margin;
}

// Gives the earliest row that a later skip or stall could roll back to; rows before it are settled
// as far as this detector is concerned. INT_MAX means that a finished reading sets no bound, and
// safe_bound takes the minimum with its own.
int Detector::commit_row(int row) const {
    if (finished()) {
        return INT_MAX;
    }
    if (frontier_row_) {
        row = std::min(row, *frontier_row_);
    }
    // The nearest bin that can still be reported as skipped is frontier + 1, and its onset is
    // sought in the bins after it, hence the start at frontier + 2.
    for (int b = frontier_bin_ + 2; b < n_bins_; ++b) {
        if (bin_first_[b]) {
            row = std::min(row, *bin_first_[b]);
        }
    }
    return rollback(row);
}

int Detector::rollback(int row) const {
    // With a margin of 10 and min_row_ 50, row 100 goes back to 90 and row 55 to 50.
    return std::max(row - config_.rollback_margin, min_row_);
}

int Detector::last_pos_before(int row) const {
    // k counts the recorded rows strictly below row: for rows 10, 11, 14 and row 14 it is 2, so
    // the position seen at row 11 is returned. Without an earlier row the answer is 0.
    const size_t k = (size_t) (std::lower_bound(rows_.begin(), rows_.end(), row) - rows_.begin());
    return k == 0 ? 0 : positions_[k - 1];
}

// Forgets row and everything after it. Frontier, bin counts and pace depend on the order of
// arrival, so they are rebuilt by replaying the kept rows instead of being undone.
void Detector::truncate(int row) {
    const size_t k = (size_t) (std::lower_bound(rows_.begin(), rows_.end(), row) - rows_.begin());
    const std::vector<int> kept_rows(rows_.begin(), rows_.begin() + (ptrdiff_t) k);
    const std::vector<int> kept_positions(positions_.begin(), positions_.begin() + (ptrdiff_t) k);
    std::vector<int> kept_cuts;
    for (int c : cuts_) {
        if (c < row) {
            kept_cuts.push_back(c);
        }
    }
    rows_.clear();
    positions_.clear();
    reset();
    // The stall clock restarts at every earlier rollback row.
    size_t next_cut = 0;
    for (size_t i = 0; i < k; ++i) {
        const int r = kept_rows[i];
        for (; next_cut < kept_cuts.size() && kept_cuts[next_cut] < r; ++next_cut) {
            if (frontier_row_) {
                frontier_row_ = std::max(*frontier_row_, kept_cuts[next_cut]);
            }
        }
        rows_.push_back(r);
        positions_.push_back(kept_positions[i]);
        // The kept rows are expected to pass again; a failure here means that the replay judged
        // them differently, which is treated as a programming error.
        if (step(r, kept_positions[i])) {
            throw std::logic_error("LACI detector: replay raised a failure");
        }
    }
    // The next attempt gets the full stall limit: with the frontier reached at row 100 and a cut
    // at 130, the clock now runs from 130.
    if (frontier_row_) {
        frontier_row_ = std::max(*frontier_row_, row);
    }
    // The cut is remembered so that a later truncate can repeat this clock restart during its
    // replay.
    cuts_ = std::move(kept_cuts);
    cuts_.push_back(row);
}

// ---- Pace monitor

PaceMonitor::PaceMonitor(double target_frames, int start_row, int min_row, const Config & config)
    : target_frames_(target_frames), start_row_(start_row), min_row_(min_row), config_(config) {
    // The negated comparison also rejects NaN, for which target_frames <= 0.0 would be false.
    if (!(target_frames > 0.0)) {
        throw std::invalid_argument("target_frames must be > 0, got " + nlohmann::json(target_frames).dump());
    }
    // A target of 200 frames tolerates 0.1 * 200 + 3 = 23 frames either way.
    tolerance_ = 0.1 * target_frames + 3.0;
}

// Works on the first n positions, so that truncate can recompute past medians; n must be at least
// 1. One stray position barely matters: 3, 4, 40, 5, 6 give 5.
double PaceMonitor::median_of_last_five(size_t n) const {
    const size_t from = n > 5 ? n - 5 : 0;
    return median(std::vector<int>(positions_.begin() + (ptrdiff_t) from, positions_.begin() + (ptrdiff_t) n));
}

// Returns the stall limit and the pace implied by the target: 200 frames for 50 tokens make 4
// frames per token. The limit never drops below 15 frames, and an empty text counts as one token.
std::pair<double, double> PaceMonitor::stall_frames(int text_len) const {
    const double pace = target_frames_ / std::max(text_len, 1);
    return {std::max(15.0, config_.bin_tokens * config_.stall_factor * pace), pace};
}

// Onset and rollback are both min_row_, because a changed speaking rate has to apply from the
// start. The ratio is held within 0.5 to 2.0, which bounds the rate change of one retry.
Failure PaceMonitor::pace_failure(const std::string & kind, int row, int frontier_bin, double ratio) const {
    return Failure{kind, row, min_row_, min_row_, frontier_bin, frontier_bin, true, std::clamp(ratio, 0.5, 2.0)};
}

std::optional<Failure> PaceMonitor::observe(int row, int pos, int text_len, bool detector_finished, int frontier_bin) {
    if (!rows_.empty() && row <= rows_.back()) {
        throw std::invalid_argument(rows_must_increase(row, rows_.back()));
    }
    // Rows are recorded even after the finish, so that truncate can recompute the peak from a
    // complete history.
    rows_.push_back(row);
    positions_.push_back(pos);
    if (finished_) {
        return std::nullopt;
    }
    const double m = median_of_last_five(positions_.size());
    // Only a strictly higher median moves the peak, so peak_row_ is the row that first reached it
    // and serves as the stall clock.
    if (!peak_ || m > *peak_) {
        peak_ = m;
        peak_row_ = row;
    }
    const int frames = row - start_row_;
    const double h = frames / target_frames_;
    // A median within two tokens of text_len is enough: 48 for 50 tokens. The finish is latched
    // before the speed test, so pace_fast is raised at most once until truncate reopens the
    // monitor. With target 200 and tolerance 23, it needs fewer than 177 frames.
    if (m >= text_len - 2 || detector_finished) {
        finish_row_ = row;
        finished_ = true;
        if (target_frames_ - tolerance_ > frames) {
            return pace_failure("pace_fast", row, frontier_bin, h);
        }
        return std::nullopt;
    }
    if (row - *peak_row_ > stall_frames(text_len).first) {
        const int rollback_row = std::max(*peak_row_ - config_.rollback_margin, min_row_);
        return failure("hallucination", row, *peak_row_, rollback_row, frontier_bin + 1, frontier_bin);
    }
    // Nothing is latched here, so pace_slow comes back on each further row that is still over the
    // limit; the session filters the repeats.
    if (frames > target_frames_ + tolerance_) {
        const int first = positions_.front();
        int span = text_len - 2 - first;
        if (span <= 0) {
            span = 1;
        }
        // Projects the total duration from the part read so far. With target 200, text_len 50,
        // first position 0, median 24 and 224 frames, h is 1.12 and read is 24 / 48 = 0.5, so
        // projected is 2.24, which pace_failure clamps to 2.0. Without progress 2.0 is assumed.
        const double read = (m - first) / span;
        const double projected = read > 0.0 ? h / read : 2.0;
        return pace_failure("pace_slow", row, frontier_bin, std::max(h, projected));
    }
    return std::nullopt;
}

void PaceMonitor::truncate(int row) {
    const size_t k = (size_t) (std::lower_bound(rows_.begin(), rows_.end(), row) - rows_.begin());
    rows_.resize(k);
    positions_.resize(k);
    // A finish at or after the cut belongs to discarded rows, so monitoring reopens.
    if (finished_ && finish_row_ >= row) {
        finished_ = false;
    }
    peak_.reset();
    peak_row_.reset();
    // The old peak may come from a discarded row, so it is found again from the medians of all
    // kept prefixes.
    for (size_t n = 1; n <= k; ++n) {
        const double m = median_of_last_five(n);
        if (!peak_ || m > *peak_) {
            peak_ = m;
            peak_row_ = rows_[n - 1];
        }
    }
    if (peak_row_) {
        // Restarts the stall clock at the cut, as the detector does.
        peak_row_ = std::max(*peak_row_, row);
    }
}

// ---- Attention centre

AciCenter::AciCenter(int origin, int n) : n_(n) {
    if (n < 1) {
        throw std::invalid_argument("attention centre needs at least one text row, got " + std::to_string(n));
    }
    origin_ = std::clamp(origin, 0, n - 1);
    centre_ = origin_;
    // cost_[k] is the lowest summed squared distance of a path that now stands on text row origin_
    // + k. At the start only the origin is reachable.
    cost_ = {0.0};
}

std::pair<int, double> AciCenter::update(double x) {
    if (origin_ + (int) cost_.size() < n_) {
        // One more row becomes reachable per step, up to the last text row. Infinity means no path
        // has stood there yet, so the minimum below has to come from the row before.
        cost_.push_back(std::numeric_limits<double>::infinity());
    }
    // Each path stays on its row or advances by exactly one row per step.
    for (size_t k = cost_.size() - 1; k >= 1; --k) {
        const double d = x - (origin_ + (double) k);
        // k runs downwards so that cost_[k - 1] is still the previous step's value; upwards, a
        // path could climb several rows in one step. From origin 0 with x = 1 the first update
        // gives cost_[1] = min(0, infinity) + 0 = 0.
        cost_[k] = std::min(cost_[k - 1], cost_[k]) + d * d;
    }
    cost_[0] += (x - origin_) * (x - origin_);
    const size_t best = (size_t) (std::min_element(cost_.begin(), cost_.end()) - cost_.begin());
    // The centre never moves back and advances by at most one row per update, even when the
    // cheapest path is further ahead. The returned cost belongs to that cheapest path, not
    // necessarily to the centre.
    centre_ = std::min(std::max(centre_, origin_ + (int) best), centre_ + 1);
    return {centre_, cost_[best]};
}

// ---- Speaking-rate scale

double RateBuckets::rate(int bucket) const {
    // n edges make n + 1 buckets, numbered from base. An inner bucket is represented by its
    // midpoint, an outer one by going half the neighbouring width past its edge: edges 2, 4, 8
    // give 1, 3, 6 and 10.
    const int n = (int) edges.size();
    if (n == 0) {
        throw std::invalid_argument("speaking-rate scale without edges has no bucket rate");
    }
    if (n == 1) {
        return edges[0];  // no bucket width to extrapolate by
    }
    const int k = bucket - base;
    if (k < 1) {
        return edges[0] - (edges[1] - edges[0]) / 2.0;
    }
    if (k < n) {
        return (edges[k - 1] + edges[k]) / 2.0;
    }
    return edges[n - 1] + (edges[n - 1] - edges[n - 2]) / 2.0;
}

// Scales the current bucket's rate by ratio and looks up the bucket of the result. With edges 2,
// 4, 8, base 0 and current 1, the rate is 3: ratio 1.5 aims at 4.5 and gives bucket 2, while ratio
// 0.9 aims at 2.7, still bucket 1, and is pushed down to 0.
std::optional<int> RateBuckets::retry_bucket(int current, double ratio) const {
    const int n = (int) edges.size();
    int h = base;
    if (n > 0) {
        const double target = rate(current) * ratio;
        h = base + (int) std::count_if(edges.begin(), edges.end(), [&](double e) { return e <= target; });
    }
    // A retry always moves at least one bucket.
    const int next = ratio > 1.0 ? std::max(current + 1, h) : std::min(current - 1, h);
    // Past either end of base to base + n there is no bucket to retry with.
    if (next < base || next > base + n) {
        return std::nullopt;
    }
    return next;
}

// ---- Session

LaciSession::LaciSession(SessionParams params) : params_(std::move(params)) {
    // rows_ starts with the prefix, so row indices in the session are absolute and a frame is its
    // row minus P. base_ is the absolute row where the current attempt starts; the rows given to
    // on_step and append count from it.
    rows_ = params_.prefix_rows;
    const int P = (int) rows_.size();
    params_.prefix_count = P;
    base_ = P;
    condition_buckets_ = params_.condition_buckets;
    rate_bucket_ = params_.rate_bucket;
    if (params_.paced) {
        pace_.emplace(params_.target_frames, P, P, params_.config);
        if (params_.adjust_rate && (!params_.rate_buckets || !params_.condition_buckets)) {
            throw std::invalid_argument(
                "a duration target with adjust_rate needs the checkpoint's speaking-rate condition");
        }
    }
    if (params_.rate_buckets && condition_buckets_) {
        const int c = params_.rate_buckets->condition;
        if (c < 0 || c >= (int) condition_buckets_->size()) {
            throw std::invalid_argument("rate_buckets: condition " + std::to_string(c) + " outside the " +
                                        std::to_string(condition_buckets_->size()) + " condition buckets");
        }
        // Without an explicit bucket, the value already set for the rate condition is the starting
        // point for retries.
        if (!rate_bucket_) {
            rate_bucket_ = (*condition_buckets_)[c];
        }
    }
    if (params_.rate_deltas) {
        // One delta per bucket, so 3 edges need 4 deltas. Without a rate scale only an empty list
        // passes.
        const size_t buckets = params_.rate_buckets ? params_.rate_buckets->edges.size() + 1 : 0;
        if (params_.rate_deltas->size() != buckets) {
            throw std::invalid_argument("rate_deltas: " + std::to_string(params_.rate_deltas->size()) + " for " +
                                        std::to_string(buckets) + " buckets");
        }
    }
    // The presence of cut_ changes the session's mode: rows are held back until the result is
    // fixed or a final drain, and the detector's truncation test is not used.
    if (params_.short_filler_start) {
        if (params_.short_rules) {
            cut_.emplace(*params_.short_filler_start, params_.n_codebooks, params_.short_rules);
        } else {
            cut_.emplace(*params_.short_filler_start, params_.n_codebooks);
        }
    }
}

// Processes one probe reading and sets control.stop when the attempt should end. The detector's
// failure comes first and returns at once, so neither the cut nor the pace monitor sees that row.
void LaciSession::on_step(ProbeControl & control, int row, int pos, double probe) {
    const int P = params_.prefix_count;
    const int r = row + base_;
    if (params_.follower) {
        params_.follower->observe(r - P, pos);
    }
    // Built on the first step because the text length only arrives with control.
    if (!detector_) {
        text_len_ = control.text_len;
        detector_.emplace(text_len_, params_.frames_per_token, params_.config, P);
    }
    if (window_retry_) {
        control.windows = window(window_retry_->centre.update(probe).first);
        // The frontier is the one before this row is observed. Once it lies beyond the frontier of
        // the failure, the windows are lifted.
        if (window_retry_->failure.frontier < detector_->frontier_bin()) {
            window_retry_.reset();  // the failed stretch has been passed
            control.windows.reset();
        }
    }
    if (const std::optional<Failure> f = detector_->observe(r, pos)) {
        // While retries remain the failure ends the attempt; afterwards it is only logged and
        // generation goes on.
        if (attempts_ < params_.config.retry_limit) {
            pending_ = f;
            control.stop = true;
            return;
        }
        ignore(*f);
    }
    if (cut_) {
        cut_->observe_reading(r - P, pos);
        if (cut_->decision()) {
            control.stop = true;
            return;
        }
    }
    const std::optional<int> stop = detector_->stop_row();
    // Rows may run n_codebooks + 1 past the stop row before the attempt is cut off as overrun.
    if (stop && r > *stop + params_.n_codebooks + 1) {
        overrun_ = true;
        control.stop = true;
    }
    if (pace_) {
        pace_step(control, r, pos);
    }
}

void LaciSession::pace_step(ProbeControl & control, int r, int pos) {
    // The monitor observes the row before the stop check, so its history includes this row even
    // when the attempt is already ending; its verdict is then dropped.
    const std::optional<Failure> f =
        pace_->observe(r, pos, control.text_len, detector_->finished(), detector_->frontier_bin());
    if (!f || control.stop) {
        return;
    }
    if (f->has_ratio) {
        // A pace failure is worth a retry only if there is another bucket to move to.
        if (pace_retry_bucket(*f)) {
            pending_ = f;
            control.stop = true;
        } else if (pace_->ignored_kinds.insert(f->kind).second) {
            log_ignored(*f);  // each pace kind once
        }
        return;
    }
    if (attempts_ < params_.config.retry_limit) {
        pending_ = f;
        control.stop = true;
    } else {
        ignore(*f);
    }
}

void LaciSession::log_ignored(const Failure & f) {
    failures_.push_back({f.kind, f.detect_row, f.onset_row, f.rollback_row, false, f.bin, f.frontier, std::nullopt,
                         true, std::nullopt});
}

void LaciSession::ignore(const Failure & f) {
    // A lasting stall comes back on each row with the same kind, onset and bin, so this key logs
    // it once.
    if (ignored_keys_.emplace(f.kind, f.onset_row, f.bin).second) {
        log_ignored(f);
    }
}

void LaciSession::append(const std::vector<int> & row, std::optional<int> eos) {
    rows_.push_back(row);
    // Also counts rows that a later retry discards, and is never reduced.
    generated_total_ += 1;
    if (eos) {
        eos_row_ = *eos + base_;
    }
    if (cut_) {
        cut_->observe_row(row);
    }
}

// Finds the row below which no retry will reach, so that earlier rows can be sent. Without retries
// left that is everything; while a pace retry is possible, nothing beyond the prefix.
int LaciSession::safe_bound() const {
    const int n = (int) rows_.size();
    const int P = params_.prefix_count;
    const Config & c = params_.config;
    int bound = P;
    if (attempts_ >= c.retry_limit) {
        bound = n;
    } else if (pace_ && params_.adjust_rate && !pace_->finished() && pace_retries_ <= 1) {
        bound = P;  // a pace retry restarts at P
    } else if (detector_) {
        // Leaves room for the rollback of a truncation: with P = 0, 100 rows, 9 codebooks and a
        // margin of 10, complete is 92 and the bound 82, lowered further by the detector's own
        // commit row.
        const int complete = eos_row_ ? *eos_row_ : n - params_.n_codebooks + 1;
        bound = std::max(complete - c.rollback_margin, P);
        bound = std::min(bound, detector_->commit_row(n));
    }
    // The newest row is held back, and the bound never falls into the prefix.
    return std::max(std::min(bound, n - 1), P);
}

int LaciSession::commit_row() const {
    if (result_) {
        return (int) rows_.size();
    }
    if (params_.hold || cut_) {
        return params_.prefix_count;
    }
    return safe_bound();
}

// Hands out the next unsent rows as absolute indices and marks them as sent, which also keeps
// finish_attempt from restarting before them. If the bound lies behind what was sent, the range is
// empty: P = 50, sent_ = 20 and hi = 65 give {70, 70}.
RowRange LaciSession::drain(bool final) {
    const int n = (int) rows_.size();
    const int P = params_.prefix_count;
    int hi = n;
    if (!final && !result_) {
        hi = params_.hold || cut_ ? std::min(n, P) : std::min(n, safe_bound());
    }
    const int begin = P + sent_;
    const int end = std::max(begin, hi);
    sent_ = end - P;
    return {begin, end};
}

std::vector<HeadWindow> LaciSession::window(int centre) const {
    std::vector<HeadWindow> out;
    for (const HeadRadius & r : params_.radii) {
        // Both ends are radius - 1 rows from the centre: centre 10 and radius 3 give 8 to 12. The
        // ends are not clipped to the text here.
        out.push_back({r.layer, r.head, centre - r.radius + 1, centre + r.radius - 1});
    }
    return out;
}

std::optional<std::vector<HeadWindow>> LaciSession::probe_mask() const {
    if (!window_retry_) {
        return std::nullopt;
    }
    return window(window_retry_->centre.centre());
}

double LaciSession::stop_boost() const {
    // The 64-bit sum keeps a large stop_boost_delay from overflowing.
    if (detector_ && detector_->finished() &&
        (int64_t) rows_.size() >= (int64_t) *detector_->finish_row() + params_.config.stop_boost_delay) {
        return params_.config.stop_boost;
    }
    return 0.0;
}

std::optional<int> LaciSession::rate_bucket() const {
    if (params_.rate_buckets && condition_buckets_) {
        return rate_bucket_;
    }
    return std::nullopt;
}

int LaciSession::current_bucket() const {
    return rate_bucket().value_or(0);
}

bool LaciSession::rate_adjustable() const {
    return params_.paced && params_.adjust_rate;
}

bool LaciSession::pace_open() const {
    // The same conditions under which safe_bound holds everything at the prefix; the two must stay
    // in step. At most two pace retries are made.
    return pace_ && params_.adjust_rate && !pace_->finished() && pace_retries_ <= 1 &&
           attempts_ < params_.config.retry_limit;
}

std::optional<int> LaciSession::pace_retry_bucket(const Failure & failure) const {
    if (!params_.adjust_rate || pace_retries_ > 1 || attempts_ >= params_.config.retry_limit || !params_.rate_buckets) {
        return std::nullopt;
    }
    return params_.rate_buckets->retry_bucket(current_bucket(), failure.ratio);
}

// Turns the cut's run_on decision into a failure that restarts at the prefix. When no retry is
// left it is logged, and finish_attempt goes on to fix the result.
std::optional<Failure> LaciSession::short_run_on() {
    if (!cut_ || cut_->decision() != std::optional<std::string>("run_on")) {
        return std::nullopt;
    }
    const int P = params_.prefix_count;
    const int frontier = detector_ ? detector_->frontier_bin() : 0;
    const int detect_row = (int) rows_.size() - 1;
    const Failure f = failure("short_run_on", detect_row, P + cut_->decision_frame(), P, frontier, frontier);
    if (short_retries_ < cut_->rules().max_retries && attempts_ < params_.config.retry_limit) {
        return f;
    }
    ignore(f);
    return std::nullopt;
}

std::pair<std::string, int> LaciSession::short_end() const {
    if (!cut_) {
        throw std::logic_error("LaciSession::short_end without a short-text cut");
    }
    const int P = params_.prefix_count;
    if (cut_->decision() == std::optional<std::string>("cut")) {
        return {"short_text", P + cut_->decision_frame()};
    }
    // Without a regular cut the end is forced at the reached frame, but not beyond the complete
    // frames or the end of sequence. With P = 0, 60 rows and 9 codebooks, a reached frame of 55
    // becomes 52; an end at 50 lowers it to 50.
    int d = std::min(cut_->reached_frame(), (int) rows_.size() - P - params_.n_codebooks + 1);
    if (eos_row_) {
        d = std::min(d, *eos_row_ - P);
    }
    return {"short_text_forced", P + std::max(d, 0)};
}

// Closes an attempt. A failure pending from on_step goes first, then a truncation, then a
// short-text run-on; what remains is either a retry or the final result.
Continuation LaciSession::finish_attempt() {
    const int P = params_.prefix_count;
    const Config & c = params_.config;
    std::optional<Failure> f = pending_;
    if (!f && eos_row_ && detector_ && !cut_) {
        if (const std::optional<Failure> t = detector_->on_eos(*eos_row_)) {
            if (attempts_ < c.retry_limit) {
                f = t;
            } else {
                ignore(*t);
            }
        }
    }
    if (!f && cut_) {
        f = short_run_on();
    }
    if (f) {
        // A retry never restarts behind rows already sent.
        const int r = std::max(f->rollback_row, P + sent_);
        // No frame budget would be left behind r, so the failure is logged and the result is fixed
        // below.
        if (r - P >= params_.max_frames) {
            ignore(*f);
        } else {
            std::optional<int> bucket;
            if (f->has_ratio) {
                if (params_.adjust_rate && pace_retries_ < 2 && attempts_ < c.retry_limit && params_.rate_buckets) {
                    bucket = params_.rate_buckets->retry_bucket(current_bucket(), f->ratio);
                }
            } else if (f->kind == "truncation" && params_.paced && params_.adjust_rate && params_.rate_buckets) {
                const int current = current_bucket();
                if (params_.rate_buckets->base < current) {
                    bucket = current - 1;  // one bucket slower
                }
            }
            attempts_ += 1;
            std::optional<int64_t> seed;
            if (params_.seed) {
                // attempts_ is already raised, so each retry gets its own reproducible seed: 7
                // becomes 1007, then 2007.
                seed = (int64_t) attempts_ * 1000 + (int64_t) *params_.seed;
            }
            failures_.push_back({f->kind, f->detect_row, f->onset_row, r, r != f->rollback_row, f->bin, f->frontier,
                                 seed, false, bucket});

            // Rows and trackers must all be cut at the same point, or the strict row order would
            // fail on the next step. The follower and the cut count frames, hence r - P.
            rows_.resize(std::min(rows_.size(), (size_t) r));
            if (detector_) {
                detector_->truncate(r);
            }
            if (params_.follower) {
                params_.follower->truncate(r - P);
            }
            if (cut_) {
                cut_->truncate(r - P);
            }
            if (pace_) {
                pace_->truncate(r);
            }
            if (bucket) {
                rate_bucket_ = bucket;
                if (condition_buckets_ && params_.rate_buckets) {
                    // A bucket outside 0 to bucket_limit - 1 is written as bucket_limit, while
                    // rate_bucket_ keeps the real number for later retries.
                    const int limit = params_.rate_buckets->bucket_limit;
                    (*condition_buckets_)[params_.rate_buckets->condition] =
                        *bucket >= 0 && *bucket < limit ? *bucket : limit;
                }
            }
            if (f->has_ratio) {
                pace_retries_ += 1;
                window_retry_.reset();
            } else if (f->kind == "short_run_on") {
                short_retries_ += 1;
                window_retry_.reset();
            } else {
                // Only reading failures get head windows. The centre starts at the last position
                // read before r, and the row count is kept at 1 or more because AciCenter rejects
                // less.
                window_retry_ =
                    WindowRetry{*f, AciCenter(detector_ ? detector_->last_pos_before(r) : 0, std::max(text_len_, 1))};
            }
            pending_.reset();
            overrun_ = false;
            eos_row_.reset();
            base_ = r;

            Continuation next;
            next.row = r;
            next.frame = r - P;
            next.seed = seed;
            // Kept frames count against the limit: with max_frames 500 and 120 frames kept, 380
            // remain. The test above leaves at least 1.
            next.budget = params_.max_frames - (r - P);
            next.condition_buckets = condition_buckets_;
            next.uses_rate_deltas = params_.rate_deltas.has_value();
            if (params_.rate_deltas && rate_bucket_) {
                // Deltas are indexed from the first bucket, so base is subtracted; an index
                // outside the list leaves rate_delta untouched.
                const int index = *rate_bucket_ - (params_.rate_buckets ? params_.rate_buckets->base : 0);
                if (index >= 0 && index < (int) params_.rate_deltas->size()) {
                    next.rate_delta = (*params_.rate_deltas)[index];
                }
            }
            next.retry = true;
            return next;
        }
    }
    // The order sets the precedence: a short text that was reached wins over an overrun, and an
    // overrun over an end of sequence. An overrun implies a finished detector, so stop_row has a
    // value.
    if (cut_ && cut_->reached()) {
        const auto [end, row] = short_end();
        result_ = Result{end, row};
    } else if (overrun_) {
        result_ = Result{"text_done", detector_->stop_row()};
    } else if (eos_row_) {
        result_ = Result{"eos", eos_row_};
    } else {
        result_ = Result{"max_tokens", std::nullopt};
    }
    return Continuation{};
}

std::optional<int> LaciSession::eos_frame() const {
    if (!result_ || !result_->final_eos_row) {
        return std::nullopt;
    }
    return *result_->final_eos_row - params_.prefix_count;
}

std::optional<std::string> LaciSession::end() const {
    if (!result_) {
        return std::nullopt;
    }
    return result_->end;
}

std::optional<int> LaciSession::final_eos_row() const {
    return result_ ? result_->final_eos_row : std::nullopt;
}

Record LaciSession::record() const {
    if (!result_) {
        throw std::logic_error("LaciSession::record before the result is final");
    }
    Record rec;
    rec.attempts = attempts_;
    // Tells that the retry limit was reached, even if the last attempt went well.
    rec.capped = attempts_ >= params_.config.retry_limit;
    rec.end = result_->end;
    rec.text_len = detector_ ? text_len_ : 0;
    rec.n_bins = detector_ ? detector_->n_bins() : 0;
    rec.final_eos_row = result_->final_eos_row;
    // Counts frames up to the final end, or all rows without one; generated_total also includes
    // discarded attempts.
    rec.final_rows = result_->final_eos_row.value_or((int) rows_.size()) - params_.prefix_count;
    rec.generated_total = generated_total_;
    if (detector_) {
        rec.pace_tok = detector_->pace_tok();
    }
    rec.heads = params_.heads;
    rec.failures = failures_;
    rec.pace_retries = pace_retries_;
    rec.rate_bucket = rate_bucket();
    return rec;
}

// ---- Record

namespace {

template <typename T>
nlohmann::json or_null(const std::optional<T> & value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

std::string Record::to_json() const {
    // An explicit array makes a run without failures print as [] and not as null.
    nlohmann::json list = nlohmann::json::array();
    for (const FailureRecord & f : failures) {
        list.push_back({{"bin", f.bin},
                        {"clamped", f.clamped},
                        {"detect_row", f.detect_row},
                        {"frontier", f.frontier},
                        {"ignored", f.ignored},
                        {"kind", f.kind},
                        {"onset_row", f.onset_row},
                        {"retry_bucket", or_null(f.retry_bucket)},
                        {"retry_seed", or_null(f.retry_seed)},
                        {"rollback_row", f.rollback_row}});
    }
    nlohmann::json head_list = nlohmann::json::array();
    for (const auto & [layer, head] : heads) {
        // Two integers become an inner array, so the heads read as [[3, 1], [5, 0]].
        head_list.push_back({layer, head});
    }
    const nlohmann::json doc = {{"attempts", attempts},
                                {"capped", capped},
                                {"end", end},
                                {"failures", list},
                                {"final_eos_row", or_null(final_eos_row)},
                                {"final_rows", final_rows},
                                {"generated_total", generated_total},
                                {"heads", head_list},
                                {"n_bins", n_bins},
                                {"pace_retries", pace_retries},
                                {"pace_tok", or_null(pace_tok)},
                                {"rate_bucket", or_null(rate_bucket)},
                                {"text_len", text_len}};
    // nlohmann objects keep their keys sorted by bytes; ill-formed UTF-8 becomes U+FFFD.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kavel3_laci
