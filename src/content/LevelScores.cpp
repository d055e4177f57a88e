/*
 * Keeps the scores in separately allocated entries, found by a linear scan for the key. A removal
 * leaves its place empty and pushes the index on a stack, from which the next new key takes its
 * place. Empty places and stacked indices must match one to one, or the count and the refilling go
 * wrong.
 */
#include "content/LevelScores.h"

namespace numerale {

void LevelScores::clear() {
    // Both go together: an index left in freedPlaces_ would make the next add write past the end
    // of places_.
    places_.clear();
    freedPlaces_.clear();
}

void LevelScores::clearScores() {
    for (const auto& entry : places_) {
        if (entry) entry->record = CategoryScore(0, 0);
    }
}

bool LevelScores::add(std::string_view key, CategoryScore record) {
    if (contains(key)) return false;
    // The entry has its own allocation, so pointers given out by find survive when places_ grows.
    auto entry = std::make_unique<Entry>(Entry{std::string(key), record});
    if (freedPlaces_.empty()) {
        places_.push_back(std::move(entry));
    } else {
        // With places 0 and then 1 freed, the next key takes 1 and the one after it 0.
        places_[freedPlaces_.back()] = std::move(entry);
        freedPlaces_.pop_back();
    }
    return true;
}

bool LevelScores::remove(std::string_view key) {
    const int32_t place = placeOf(key);
    if (place < 0) return false;
    places_[static_cast<size_t>(place)].reset();
    freedPlaces_.push_back(static_cast<size_t>(place));
    return true;
}

bool LevelScores::contains(std::string_view key) const { return placeOf(key) >= 0; }

int32_t LevelScores::count() const { return static_cast<int32_t>(places_.size() - freedPlaces_.size()); }

CategoryScore* LevelScores::find(std::string_view key) {
    const int32_t place = placeOf(key);
    return place < 0 ? nullptr : &places_[static_cast<size_t>(place)]->record;
}

const CategoryScore* LevelScores::find(std::string_view key) const {
    return const_cast<LevelScores*>(this)->find(key);
}

std::vector<std::string> LevelScores::keys() const {
    std::vector<std::string> result;
    result.reserve(places_.size());
    for (const auto& entry : places_) {
        if (entry) result.push_back(entry->key);
    }
    return result;
}

bool LevelScores::countPresented(std::string_view key) {
    CategoryScore* score = find(key);
    if (score == nullptr) return false;
    ++score->presented;
    return true;
}

bool LevelScores::countAnsweredRight(std::string_view key) {
    CategoryScore* score = find(key);
    // At 0/0 or 1/1 a right answer is refused, so countPresented has to come first for each item.
    if (score == nullptr || score->rightFirstTry >= score->presented) return false;
    ++score->rightFirstTry;
    return true;
}

int32_t LevelScores::placeOf(std::string_view key) const {
    for (size_t place = 0; place < places_.size(); ++place) {
        // Freed places hold null, so the pointer is tested before its key is read.
        if (places_[place] && places_[place]->key == key) return static_cast<int32_t>(place);
    }
    return -1;
}

}  // namespace numerale
