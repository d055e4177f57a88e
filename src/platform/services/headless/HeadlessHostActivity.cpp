#include "platform/services/headless/HeadlessHostActivity.h"

namespace numerale {

void HeadlessHostActivity::post(std::string_view call) { posted_.emplace_back(call); }

const std::vector<std::string>& HeadlessHostActivity::posted() const { return posted_; }

void HeadlessHostActivity::clear() { posted_.clear(); }

}  // namespace numerale
