/*
 * Keeps in memory what the app asks of the device, so that a test can read it back, and answers
 * the app from values the test sets.
 */
#include "platform/services/headless/HeadlessDeviceState.h"

namespace numerale {

void HeadlessDeviceState::offerFile(std::string_view name, std::string_view text) {
    offeredFiles_.push_back({std::string(name), std::string(text)});
}

void HeadlessDeviceState::chooseFile(std::string_view receiver, size_t mostBytes) {
    fileRequests_.push_back({std::string(receiver), mostBytes});
}

void HeadlessDeviceState::setSleepPolicy(SleepPolicy policy) { sleepPolicy_ = policy; }

bool HeadlessDeviceState::hasPermission(std::string_view permission) const {
    return granted_.find(permission) != granted_.end();
}

// Only records the request: granted_ is untouched, so hasPermission keeps its answer until the
// test calls grant or revoke.
void HeadlessDeviceState::requestPermission(std::string_view permission) {
    permissionRequests_.emplace_back(permission);
}

int32_t HeadlessDeviceState::today() const { return today_; }

void HeadlessDeviceState::setToday(int32_t day) { today_ = day; }

SleepPolicy HeadlessDeviceState::sleepPolicy() const { return sleepPolicy_; }

const std::vector<std::string>& HeadlessDeviceState::permissionRequests() const {
    return permissionRequests_;
}

void HeadlessDeviceState::grant(std::string_view permission) { granted_.emplace(permission); }

void HeadlessDeviceState::revoke(std::string_view permission) {
    const auto found = granted_.find(permission);
    // Erasing goes through the iterator that the string_view lookup gave; a permission that was
    // not granted is left alone.
    if (found != granted_.end()) granted_.erase(found);
}

}  // namespace numerale
