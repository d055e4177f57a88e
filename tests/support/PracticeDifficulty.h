#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "content/Categories.h"
#include "content/Practice.h"

namespace numerale {

// The difficulty that `practice` holds for the category `key`; the first row's when `key` names none, which
// fails the test.
inline Difficulty& difficultyIn(Practice& practice, std::string_view key) {
    const Category* category = Categories::find(key);
    EXPECT_NE(category, nullptr) << key << " is no category";
    return practice.difficulties[category == nullptr ? 0 : Categories::indexOf(*category)];
}

}  // namespace numerale
