/*
 * Builds a mono 16-bit WAV image in memory and optionally writes it to disk. The put_ helpers
 * append little-endian fields to one growing buffer, so the order of the calls is the file layout.
 */
#include "wav.h"

#include <cmath>
#include <cstdio>

namespace {

// The RIFF size field (2 x n + 36) must fit in 32 bits.
constexpr uint64_t MAX_SAMPLES = (UINT32_MAX - 36) / 2;

void put_u16(std::vector<uint8_t> & out, uint16_t v) {
    out.push_back((uint8_t)(v & 0xFF));
    out.push_back((uint8_t)(v >> 8));
}

void put_u32(std::vector<uint8_t> & out, uint32_t v) {
    for (int b = 0; b < 4; ++b) {
        out.push_back((uint8_t)(v >> (8 * b)));
    }
}

void put_tag(std::vector<uint8_t> & out, const char * tag) {
    out.insert(out.end(), tag, tag + 4);
}

int16_t to_pcm16(float x) {
    // NaN passes both range comparisons and has no defined integer conversion, so it becomes
    // silence here.
    if (std::isnan(x)) {
        return 0;
    }
    // Symmetric scale: -32768 is never produced.
    const float v = x > 1.0f ? 32767.0f : x < -1.0f ? -32767.0f : x * 32767.0f;
    // In the default rounding mode ties go to the even value: 0.5 scales to 16383.5 and becomes
    // 16384.
    return (int16_t)std::nearbyintf(v);
}

}  // namespace

std::vector<uint8_t> wav_pcm16_bytes(const std::vector<float> & samples, int32_t sample_rate) {
    std::vector<uint8_t> out;
    if (samples.size() > MAX_SAMPLES) {
        return out;
    }
    const uint32_t data_size = 2 * (uint32_t)samples.size();
    const uint32_t rate = (uint32_t)sample_rate;
    out.reserve(44 + (size_t)data_size);
    put_tag(out, "RIFF");
    // 36 is the 44-byte header less the tag and size field that this count leaves out.
    put_u32(out, data_size + 36);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // integer PCM
    put_u16(out, 1);  // one channel
    put_u32(out, rate);
    put_u32(out, rate * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_size);
    for (float x : samples) {
        put_u16(out, (uint16_t)to_pcm16(x));
    }
    return out;
}

bool wav_pcm16_write(const char * path, const std::vector<float> & samples, int32_t sample_rate) {
    // Checked before fopen, which would otherwise truncate an existing file for samples that
    // cannot be written.
    if (samples.size() > MAX_SAMPLES) {
        std::fprintf(stderr, "qeb: cannot write %s: %zu samples do not fit a WAV file\n", path, samples.size());
        return false;
    }
    FILE * f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "qeb: cannot write %s\n", path);
        return false;
    }
    const std::vector<uint8_t> image = wav_pcm16_bytes(samples, sample_rate);
    const size_t written = std::fwrite(image.data(), 1, image.size(), f);
    // Closing flushes buffered bytes and can fail after a full fwrite, so both results count. It
    // happens before the test so that a short write also releases the file.
    const bool closed = std::fclose(f) == 0;
    if (written != image.size() || !closed) {
        std::fprintf(stderr, "qeb: cannot write %s\n", path);
        return false;
    }
    std::fprintf(stderr, "qeb: wrote %s\n", path);
    return true;
}
