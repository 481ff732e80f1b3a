#pragma once
// Standard error collected while a test runs, readable meanwhile, and the decode
// profiling lines in it.

#include <unistd.h>

#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ksv_test {

// Standard error of the process collected while it lives, readable meanwhile.
class StderrLog {
  public:
    StderrLog() {
        saved_ = ::dup(2);
        int fds[2];
        if (::pipe(fds) != 0) {
            throw std::runtime_error("no pipe");
        }
        ::dup2(fds[1], 2);
        ::close(fds[1]);
        reader_ = std::thread([this, in = fds[0]] {
            char buf[4096];
            ssize_t n = 0;
            while ((n = ::read(in, buf, sizeof(buf))) > 0) {
                const std::lock_guard<std::mutex> lock(mutex_);
                text_.append(buf, size_t(n));
            }
            ::close(in);
        });
    }
    ~StderrLog() {
        ::dup2(saved_, 2);  // closes the pipe's last writer: the reader ends
        ::close(saved_);
        reader_.join();
    }
    std::string text() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return text_;
    }

  private:
    int saved_ = -1;
    std::mutex mutex_;
    std::string text_;
    std::thread reader_;
};

// The frame counts of the profiling lines in text.
inline std::vector<int> profiled_frames(const std::string & text) {
    const std::regex line("decode\\[prof\\]: (\\d+) frames");
    std::vector<int> frames;
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
        frames.push_back(std::stoi((*it)[1]));
    }
    return frames;
}

}  // namespace ksv_test
