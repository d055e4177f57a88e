#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ids.h"

namespace numerale {

class Component;
class Engine;

// A timed sequence of steps: actions separated by waits.
class Sequence {
  public:
    Sequence& then(std::function<void()> action);
    Sequence& wait(float seconds);
    // A wait whose length is asked for when the sequence reaches it (a clip picked by the step before).
    Sequence& waitFor(std::function<float()> seconds);

  private:
    friend class SequenceRunner;
    // An action, or a wait when `action` is empty.
    struct Entry {
        std::function<void()> action;
        std::function<float()> waitSeconds;
    };
    std::vector<Entry> entries_;
};

// Runs the sequences of components. Starting one runs its steps up to the first wait within the call; a step
// after a wait runs on the first frame at or after the moment the wait has passed. Stopping a component's
// sequences ends every one of them that is waiting, and one whose owner is destroyed or hidden ends too.
class SequenceRunner {
  public:
    // `clock` is the engine's time, which a sequence started now runs from.
    explicit SequenceRunner(const double& clock) : clock_(clock) {}

    void start(const Component& owner, Sequence sequence);
    void stopAll(const Component& owner);
    int32_t running(const Component& owner) const;
    // Of every owner: what a long session can watch for sequences that never end.
    int32_t running() const;
    void advance(double now);

  private:
    struct Running {
        const Engine* engine;
        ComponentId ownerId;
        Sequence sequence;
        size_t next;
        double resumeAt;
        bool ended;
    };

    void runUntilWait(Running& running, double now);
    static bool ownerGone(const Running& running);

    const double& clock_;
    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace numerale
