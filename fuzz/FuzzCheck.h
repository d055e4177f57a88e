#pragma once

#include <cstdio>
#include <cstdlib>

namespace numerale {

// A property the fuzzed code must keep; an input that breaks it is a finding, which libFuzzer keeps as a
// crash to reproduce.
inline void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "Property broken: %s\n", property);
    std::abort();
}

}  // namespace numerale
