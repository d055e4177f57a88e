#pragma once

#include <string>

namespace numerale {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
};

}  // namespace numerale
