#pragma once

// 16-bit mono PCM WAV images. Samples are expected already scaled to -1..1;
// nothing here resamples, dithers or limits.

#include <cstdint>
#include <vector>

// The whole RIFF/WAVE image: a 44-byte header and the samples clipped to -1..1,
// scaled by 32767 and rounded to nearest. Empty when the sample count does not
// fit the format's 32-bit size fields.
std::vector<uint8_t> wav_pcm16_bytes(const std::vector<float> & samples, int32_t sample_rate);

// Writes the image to `path`; true when every byte was written and the file
// closed cleanly. Prints "qeb: wrote ..." or "qeb: cannot write ..." on stderr.
bool wav_pcm16_write(const char * path, const std::vector<float> & samples, int32_t sample_rate);
