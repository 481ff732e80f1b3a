#pragma once

// A small fixture codec decoder loaded into a server state through load_decoder,
// for tests that decode jobs.

#include "state.h"

#include "codec-fixture.h"

#include <string>

namespace ksv_test {

// The codec file of the options, written once per process for each seed and
// partial-bias choice.
std::string codec_path(const fixture::codec_options & options = {});

// Loads the fixture codec with `lanes` decode lanes into the state; fails the test
// when it does not load.
void load_codec(ksv::ServerState & state, int lanes = 1, const fixture::codec_options & options = {});

}  // namespace ksv_test
