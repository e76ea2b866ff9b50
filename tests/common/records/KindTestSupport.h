#pragma once
// Helpers of the kind tests: reports as "caption|text" lines.
#include <string>
#include <vector>

#include "platform/ErrorSink.h"

namespace kindtest {

inline std::vector<std::string> TakeReports() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

}  // namespace kindtest
