#pragma once

// The one process-wide record of the server library: the backbone, the cloning
// encoders, the text normalizer, the configuration the host fills before any
// route or thread runs, the voice tables and the background threads. Used in
// place by reference; torn down in reverse order of its members.

#include "decoders.h"
#include "job.h"
#include "projects.h"
#include "pyhost.h"
#include "speakers.h"
#include "textnorm.h"

#include "kavel3-accent.h"
#include "kavel3-generation.h"
#include "kavel3-laci-heads.h"
#include "kavel3-phonemes.h"
#include "kavel3-steer.h"
#include "kavel3.h"
#include "qeb-encoder.h"
#include "spk-encoder.h"
#include "ssl-encoder.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ksv {

// Chunking of prefix stream decoding.
struct PrefixStreamSettings {
    int32_t max_chunk = 15;
    int32_t first_chunk = 1;
    int32_t holdback = 0;
};

struct ServerState {
    ~ServerState();

    kavel3_model model;
    std::string model_path;
    std::vector<std::unique_ptr<Decoder>> decoders;  // the first is the default

    qeb_encoder_model qeb_encoder;
    ssl_model ssl_teacher;
    std::string qeb_encoder_path;
    std::string ssl_teacher_path;
    bool reference_encoders_loaded = false;
    spk_model spk_encoder;  // carries its own mutex
    std::string spk_encoder_path;
    bool spk_encoder_loaded = false;
    int32_t encoder_idle_seconds = 60;  // below 1: no reaper
    int64_t encoder_last_use = 0;       // steady clock, nanoseconds

    bool steer_loaded = false;
    kavel3_steer_bundle steer;

    int32_t silence_prefill_frames = kavel3_generation().silence_prefill_default;
    bool silence_prefill_default = true;
    std::string controls_json;  // GET /v2/controls answers it verbatim
    int32_t max_frames = kavel3_generation().max_frames;  // per request (--max)
    int32_t frame_budget = 0;  // prompt rows plus generated frames; set by configure_frame_budget
    int32_t max_slots = 8;
    int32_t lanes_per_decoder = 4;
    bool gpu = false;
    std::string stream_decode_default = "prefix";
    PrefixStreamSettings prefix_stream;
    int32_t probe_text_limit = 0;  // longest text span, in prompt rows, the alignment probe reads; 0: no probe
    std::string voices_dir = "default_voices";  // empty: no default voices

    // Bounds on uploaded voices, so that clients cannot grow the server without limit.
    int32_t max_session_voices = 32;          // per session
    int32_t max_session_audio_seconds = 600;  // per session, over its audio voices
    int32_t max_total_session_voices = 4096;  // over all sessions
    int32_t max_total_session_audio_seconds = 1800;  // over all sessions' audio voices

    TextNormalizer normalizer;

    std::string lexicon_dir;
    std::string accents_path;
    std::shared_ptr<kavel3_accents> accents;                   // the backbone points at the same adapters
    std::shared_ptr<kavel3_phoneme_lexicon> lexicon;           // null: no phonemizing
    std::map<std::string, kavel3_laci::LaciHeads> laci_heads;  // by language code
    std::unique_ptr<ProjectStore> projects;                    // null: projects disabled

    // The Python host: the interpreter, the installation root that holds
    // "kavel3/workers/pyhost.py", the plugins named in its start request and the
    // longest wait for one of its answers while it makes no engine call.
    std::string python;
    std::string root_dir;
    std::vector<std::string> plugins;
    int32_t pyhost_timeout_ms = 600000;
    int64_t pyhost_max_line_bytes = int64_t(64) << 20;  // a longer line from the host ends it
    std::string pyhost_work_dir;  // the host's files; empty: a private temporary folder
    std::unique_ptr<PyHost> pyhost;  // null: no Python host
    bool edit_enabled = false;       // speech editing configured; offered with a host and reference audio

    std::atomic<bool> stopping{false};  // set once on stop: the reaper and the decode lanes end when they see it

    std::mutex voices_mutex;
    std::mutex encoders_mutex;
    std::map<std::string, std::map<std::string, Speaker>> session_speakers;
    std::map<std::string, Speaker> default_speakers;

    std::thread reaper;
    std::mutex reaper_mutex;
    std::condition_variable reaper_cv;

    // The generation scheduler: the job queue (oldest first) and the backbone worker.
    // mutex guards jobs, worker_ready and worker_failed; cv wakes the worker and the
    // callers of start_scheduler. stop_scheduler sets stopping.
    std::atomic<bool> profile_decode{false};  // a "decode[prof]: " line per finished job (may change while jobs run)
    int32_t max_queued_jobs = 256;  // submit_job answers 503 beyond this
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::shared_ptr<ReqJob>> jobs;
    std::thread worker;
    bool worker_ready = false;
    bool worker_failed = false;
};

}  // namespace ksv
