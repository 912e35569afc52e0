#pragma once
// The sound events the current runtime's event layer was asked for, in order.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"

namespace testing_support {

class HeardSounds {
public:
    std::vector<std::string> Played() const {
        const auto& log = engine::Runtime::Current().Audio().RequestLog();
        return {log.begin(), log.end()};
    }
    long Count(const std::string& path) const {
        const auto& log = engine::Runtime::Current().Audio().RequestLog();
        return std::count(log.begin(), log.end(), path);
    }
    void Clear() { engine::Runtime::Current().Audio().ClearRequestLog(); }
};

}  // namespace testing_support
