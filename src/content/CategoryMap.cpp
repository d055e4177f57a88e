#include "content/CategoryMap.h"

namespace numerale {

void CategoryMap::clear() {
    places_.clear();
    freedPlaces_.clear();
}

void CategoryMap::clearScores() {
    for (const auto& entry : places_) {
        if (entry) entry->record = Categorie(0, 0);
    }
}

bool CategoryMap::add(std::string_view key, Categorie record) {
    if (contains(key)) return false;
    auto entry = std::make_unique<Entry>(Entry{std::string(key), record});
    if (freedPlaces_.empty()) {
        places_.push_back(std::move(entry));
    } else {
        places_[freedPlaces_.back()] = std::move(entry);
        freedPlaces_.pop_back();
    }
    return true;
}

bool CategoryMap::remove(std::string_view key) {
    const int32_t place = placeOf(key);
    if (place < 0) return false;
    places_[static_cast<size_t>(place)].reset();
    freedPlaces_.push_back(static_cast<size_t>(place));
    return true;
}

bool CategoryMap::contains(std::string_view key) const { return placeOf(key) >= 0; }

int32_t CategoryMap::count() const { return static_cast<int32_t>(places_.size() - freedPlaces_.size()); }

Categorie* CategoryMap::find(std::string_view key) {
    const int32_t place = placeOf(key);
    return place < 0 ? nullptr : &places_[static_cast<size_t>(place)]->record;
}

const Categorie* CategoryMap::find(std::string_view key) const {
    return const_cast<CategoryMap*>(this)->find(key);
}

std::vector<std::string> CategoryMap::keys() const {
    std::vector<std::string> result;
    result.reserve(places_.size());
    for (const auto& entry : places_) {
        if (entry) result.push_back(entry->key);
    }
    return result;
}

bool CategoryMap::countPresented(std::string_view key) {
    Categorie* score = find(key);
    if (score == nullptr) return false;
    ++score->maxim;
    return true;
}

bool CategoryMap::countAnsweredRight(std::string_view key) {
    Categorie* score = find(key);
    if (score == nullptr || score->curent >= score->maxim) return false;
    ++score->curent;
    return true;
}

int32_t CategoryMap::placeOf(std::string_view key) const {
    for (size_t place = 0; place < places_.size(); ++place) {
        if (places_[place] && places_[place]->key == key) return static_cast<int32_t>(place);
    }
    return -1;
}

}  // namespace numerale
