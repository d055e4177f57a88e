#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/PreferenceStore.h"

namespace numerale {

// The page's store (numeraleHost.preferences in web/host.js), each key under the app's own prefix: a text
// set whole in local storage; a text updated in the browser's database, whose transactions no other tab's
// comes between, the page answering with the text stored at that moment (`change`) and later with how its
// transaction ended (`finish`). Storage that the browser refuses (a private window, a full quota) reads as
// absent and drops writes.
class WebPreferenceStore : public PreferenceStore {
  public:
    // What `change` answers, as the page reads it from the program's memory: whether there is a replacement,
    // whether the stored text is kept aside first, and where the replacement's bytes are and how many.
    using ChangeAnswer = std::array<uint32_t, 4>;

    std::optional<std::string> read(std::string_view key) const override;
    void write(std::string_view key, std::string_view value) override;
    void update(std::string_view key, Change change, Finished finished) override;

    // The page's call inside the transaction of update `id`: its answer to the text stored now, valid until
    // the next call.
    const ChangeAnswer& change(uint32_t id, const std::optional<std::string>& stored);
    // The page's word that update `id` ended; its `finished` runs at `runFinished`.
    void finish(uint32_t id, UpdateOutcome outcome);
    // Tells each update that ended since the last call how it ended, between frames, in the order they ended.
    void runFinished();

  private:
    struct Pending {
        Change change;
        Finished finished;
    };

    std::map<uint32_t, Pending> pending_;
    std::vector<std::pair<Finished, UpdateOutcome>> ended_;
    uint32_t lastId_ = 0;
    std::string replacement_;
    ChangeAnswer answer_{};
};

}  // namespace numerale
