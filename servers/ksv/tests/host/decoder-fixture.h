#pragma once

// A small fixture codec decoder loaded into a server state through load_decoder,
// and the lane threads that serve it, for tests that decode jobs.

#include "state.h"

#include "codec-fixture.h"

#include <string>

namespace ksv_test {

// The codec file of the options' seed and partial-bias choice, written once into
// the build tree and shared by every test.
std::string codec_path(const fixture::codec_options & options = {});

// Loads the fixture codec with `lanes` decode lanes into the state; fails the test
// when it does not load.
void load_codec(ksv::ServerState & state, int lanes = 1, const fixture::codec_options & options = {});

// Runs the lane threads of every decoder of a state for one scope; on leaving, sets
// the state's stop flag, wakes the lanes and joins them after they drained their queues.
class LaneThreads {
  public:
    explicit LaneThreads(ksv::ServerState & state);
    ~LaneThreads();
    LaneThreads(const LaneThreads &) = delete;
    LaneThreads & operator=(const LaneThreads &) = delete;

  private:
    ksv::ServerState & state_;
};

}  // namespace ksv_test
