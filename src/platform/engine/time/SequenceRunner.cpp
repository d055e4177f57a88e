#include "platform/engine/time/SequenceRunner.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Component.h"

namespace numerale {

Sequence& Sequence::then(std::function<void()> action) {
    entries_.push_back({std::move(action), {}});
    return *this;
}

Sequence& Sequence::wait(float seconds) {
    return waitFor([seconds] { return seconds; });
}

Sequence& Sequence::waitFor(std::function<float()> seconds) {
    entries_.push_back({{}, std::move(seconds)});
    return *this;
}

void SequenceRunner::start(const Component& owner, Sequence sequence) {
    running_.push_back(
        std::make_unique<Running>(Running{&owner.engine(), owner.id(), std::move(sequence), 0, 0.0, false}));
    runUntilWait(*running_.back(), clock_);
}

void SequenceRunner::stopAll(const Component& owner) {
    for (const auto& running : running_) {
        if (running->ownerId == owner.id()) running->ended = true;
    }
}

int32_t SequenceRunner::running(const Component& owner) const {
    return static_cast<int32_t>(std::count_if(running_.begin(), running_.end(), [&](const auto& running) {
        return !running->ended && running->ownerId == owner.id();
    }));
}

int32_t SequenceRunner::running() const {
    return static_cast<int32_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& running) { return !running->ended; }));
}

void SequenceRunner::advance(double now) {
    // By index: a step may start sequences, which are appended.
    for (size_t i = 0; i < running_.size(); ++i) {
        Running& running = *running_[i];
        if (running.ended) continue;
        if (ownerGone(running)) {
            running.ended = true;
        } else if (now >= running.resumeAt) {
            runUntilWait(running, now);
        }
    }
    running_.erase(
        std::remove_if(running_.begin(), running_.end(), [](const auto& running) { return running->ended; }),
        running_.end());
}

void SequenceRunner::runUntilWait(Running& running, double now) {
    const std::vector<Sequence::Entry>& entries = running.sequence.entries_;
    while (!running.ended && running.next < entries.size()) {
        const Sequence::Entry& entry = entries[running.next++];
        if (!entry.action) {
            running.resumeAt = now + static_cast<double>(entry.waitSeconds());
            return;
        }
        entry.action();
    }
    running.ended = true;
}

bool SequenceRunner::ownerGone(const Running& running) {
    const Component* owner = componentById(*running.engine, running.ownerId);
    return owner == nullptr || !owner->object().activeInHierarchy();
}

}  // namespace numerale
