/*
 * Speech requests become jobs here: a body is planned, made into a ReqJob shared with the worker,
 * submitted, and answered from the blocks that collect in the job's pcm_queue. A /v1/audio/speech
 * body is first rewritten as a generate body, so both routes follow one path from there. The
 * waiting side reads the queue and the done and failed flags, and sets cancel, under the job's
 * mutex. A client that goes away only causes cancel to be set; the job still has to reach done by
 * itself.
 */
#include "generate.h"

#include "connection.h"
#include "http.h"
#include "job.h"
#include "plan.h"
#include "scheduler.h"
#include "schema.h"
#include "speakers.h"
#include "state.h"

#include "wav.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace ksv {

namespace {

using JobPtr = std::shared_ptr<ReqJob>;

// Any of these set beside `voice` is a conflict. speaker_embedding_id is among them because the
// voice is written into that field afterwards.
const char * const SPEAKER_INPUT_FIELDS[] = {
    "speaker_audio_base64",         "speaker_audio_name",           "speaker_reference_codes",
    "speaker_embedding_base64",     "speaker_embedding_name",       "speaker_embedding_id",
    "speaker_blend_embedding_id_a", "speaker_blend_embedding_id_b", "speaker_blend_t",
};

// The generate request a speech request stands for.
json speech_to_generate(ServerState & state, json body, const Session & session) {
    const std::string format = set(body, "response_format") ? body["response_format"].get<std::string>() : "pcm";
    if (set(body, "voice")) {
        for (const char * field : SPEAKER_INPUT_FIELDS) {
            if (set(body, field)) {
                fail(400, "voice cannot be combined with speaker_* fields");
            }
        }
        const std::string voice = body["voice"].get<std::string>();
        if (!speaker_known(state, session, voice)) {
            fail(400, "unknown voice '" + voice + "'");
        }
        body["speaker_embedding_id"] = voice;
    }
    body["text"] = body["input"];
    // Only pcm is streamed: "wav" gives stream=false, which generate demands for that format, and
    // a request without response_format gives pcm with stream=true.
    body["stream"] = format == "pcm";
    body["format"] = format;
    // These names belong to the speech request alone; their values must be copied out before this
    // loop removes them.
    for (const char * key : {"model", "input", "voice", "response_format"}) {
        body.erase(key);
    }
    return body;
}

// Waits under the job's lock until `ready`. A client that has gone meanwhile (its
// connection on `socket`, looked at every 10 ms: a step of a few milliseconds
// should not run on for a hundred) cancels the job, which the worker then ends soon.
template <typename Ready>
void wait_watching(ReqJob & job, std::unique_lock<std::mutex> & lock, int socket, Ready ready) {
    // wait_for releases the lock while it sleeps and returns false only when 10 ms pass with
    // `ready` still unmet. Setting cancel does not end the loop: it goes on until the job itself
    // satisfies `ready`. Once cancel is set, the socket is no longer looked at.
    while (!job.cv.wait_for(lock, std::chrono::milliseconds(10), ready)) {
        if (!job.cancel && client_gone(socket)) {
            job.cancel = true;
        }
    }
}

// Writes the job's blocks as chunks while it runs; false ends the stream without
// its closing chunk (a refused write or a failed job).
bool stream_blocks(const JobPtr & job, httplib::DataSink & sink, int socket) {
    while (true) {
        std::vector<float> block;
        {
            std::unique_lock<std::mutex> lock(job->mutex);
            wait_watching(*job, lock, socket, [&] { return !job->pcm_queue.empty() || job->done; });
            // Queued blocks go before the flags, so a job that is already done, or has failed,
            // still has its remaining audio sent before the stream ends.
            if (job->pcm_queue.empty()) {
                if (job->failed) {
                    return false;
                }
                break;
            }
            // The block is moved out under the lock and written after its release, so a slow
            // client does not keep the job's mutex held.
            block = std::move(job->pcm_queue.front());
            job->pcm_queue.pop_front();
        }
        // An empty block is skipped because a chunk of length zero marks the end of a chunked
        // body.
        if (!block.empty() && !sink.write(reinterpret_cast<const char *>(block.data()), block.size() * sizeof(float))) {
            const std::lock_guard<std::mutex> lock(job->mutex);
            job->cancel = true;
            return false;
        }
    }
    sink.done();
    return true;
}

// Waits for the job and joins its blocks; 500 when it failed, 503 when the
// scheduler stopped under it.
std::vector<float> wait_samples(ServerState & state, ReqJob & job, int socket) {
    std::vector<float> samples;
    bool failed = false;
    {
        std::unique_lock<std::mutex> lock(job.mutex);
        wait_watching(job, lock, socket, [&] { return job.done; });
        failed = job.failed;
        for (const std::vector<float> & block : job.pcm_queue) {
            samples.insert(samples.end(), block.begin(), block.end());
        }
    }
    // A failure during shutdown is told apart from a failed generation; a job that finished
    // without failing returns its samples even if the server is stopping.
    if (failed && state.stopping) {
        fail(503, "the generation service stopped before the audio was finished");
    }
    if (failed) {
        fail(500, "generation failed");
    }
    return samples;
}

void generate(ServerState & state, const json & body, const Session & session, const httplib::Request & req,
              httplib::Response & res) {
    const bool wav = set(body, "format") && body["format"] == "wav";
    // `stream` has to be given as false: a wav request that leaves it out is refused as well.
    if (wav && !(set(body, "stream") && !body["stream"].get<bool>())) {
        fail(400, "format=wav needs stream=false");
    }
    GeneratePlan plan = plan_generate(state, body, session, false);
    require_decodable_frames(state, body, plan);
    // Copied now because the plan is moved into the job on the next line.
    const std::string follow = plan.span_follow;
    const JobPtr job = make_job(state, std::move(plan));
    const Decoder & decoder = *job->req.decoder;
    const int32_t rate = decoder.model.sample_rate;
    submit_job(state, job);
    const int socket = request_socket(req);

    res.set_header("X-Audio-Sample-Rate", std::to_string(rate));
    res.set_header("X-Audio-Channels", "1");
    res.set_header("X-Audio-Format", wav ? "pcm16" : "float32");
    res.set_header("X-Seed", std::to_string(job->req.sampling.seed));
    res.set_header("X-Decoder", decoder.name);
    if (!follow.empty()) {
        res.set_header("X-Control-Span-Follow", follow);
    }
    if (job->req.stream) {
        // The handler returns before the first chunk is written, so both callbacks hold a JobPtr
        // to keep the job alive.
        res.set_chunked_content_provider(
            "audio/pcm", [job, socket](size_t, httplib::DataSink & sink) { return stream_blocks(job, sink, socket); },
            [job](bool) {
                // Runs when the response is over, complete or not. A job still running at that
                // point has no reader left and is cancelled.
                const std::lock_guard<std::mutex> lock(job->mutex);
                if (!job->done) {
                    job->cancel = true;
                }
            });
        return;
    }
    const std::vector<float> samples = wait_samples(state, *job, socket);
    if (wav) {
        const std::vector<uint8_t> bytes = wav_pcm16_bytes(samples, rate);
        res.set_content(reinterpret_cast<const char *>(bytes.data()), bytes.size(), "audio/wav");
    } else {
        res.set_content(reinterpret_cast<const char *>(samples.data()), samples.size() * sizeof(float), "audio/pcm");
    }
}

}  // namespace

void register_generate_routes(httplib::Server & server, ServerState & state) {
    server.Post("/v2/generate", guarded([&state](const httplib::Request & req, httplib::Response & res) {
                    const json body = schema::parse_body(req, "GenerateRequest");
                    generate(state, body, session_id(req), req, res);
                }));
    server.Post("/v1/audio/speech", guarded([&state](const httplib::Request & req, httplib::Response & res) {
                    // The session is needed before the rewrite, because the voice is looked up for
                    // it.
                    const Session session = session_id(req);
                    const json body = speech_to_generate(state, schema::parse_body(req, "SpeechRequest"), session);
                    generate(state, body, session, req, res);
                }));
}

}  // namespace ksv
