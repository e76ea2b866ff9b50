#include "NLib/NotBuilt.h"

#include <mutex>
#include <string_view>

namespace {

struct sReached {
    std::mutex lock;
    // transparent, so that a name reached again is found without building a string: stubs sit on hot paths
    std::set<std::string, std::less<>> names;
};

sReached& Reached() {
    static sReached reached;
    return reached;
}

}  // namespace

void NotBuilt(const char* name) {
    if (!name) return;
    sReached& r = Reached();
    std::lock_guard<std::mutex> guard(r.lock);
    const std::string_view key(name);
    if (r.names.find(key) == r.names.end()) r.names.emplace(key);
}

std::set<std::string> NotBuiltReached() {
    sReached& r = Reached();
    std::lock_guard<std::mutex> guard(r.lock);
    return {r.names.begin(), r.names.end()};
}

void ClearNotBuiltReached() {
    sReached& r = Reached();
    std::lock_guard<std::mutex> guard(r.lock);
    r.names.clear();
}
