#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace numerale {

// Checks over whole ranges of values (twenty million cardinals): the web build runs without threads;
// natively the work is spread over every core.
inline int32_t workerCount() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;
#else
    return static_cast<int32_t>(std::max(1U, std::thread::hardware_concurrency()));
#endif
}

constexpr std::size_t kMostReported = 5;

// The values of [first, last] for which `holds(n, scratch)` is false, at most a few per worker, lowest first.
// Worker 0 runs on the calling thread.
template <typename Holds>
std::vector<int32_t> valuesThatFail(int32_t first, int32_t last, const Holds& holds) {
    const int32_t workers = workerCount();
    const int32_t share = (last - first) / workers + 1;
    std::vector<std::vector<int32_t>> failures(static_cast<std::size_t>(workers));
    const auto work = [&](int32_t worker) {
        std::vector<int32_t>& found = failures[static_cast<std::size_t>(worker)];
        std::string scratch;
        const int32_t begin = first + worker * share;
        const int32_t end = std::min(last, begin + share - 1);
        for (int32_t n = begin; n <= end && found.size() < kMostReported; ++n) {
            if (!holds(n, scratch)) found.push_back(n);
        }
    };
    std::vector<std::thread> threads;
    for (int32_t worker = 1; worker < workers; ++worker) threads.emplace_back(work, worker);
    work(0);
    for (std::thread& thread : threads) thread.join();
    std::vector<int32_t> all;
    for (const std::vector<int32_t>& found : failures) all.insert(all.end(), found.begin(), found.end());
    return all;
}

}  // namespace numerale
