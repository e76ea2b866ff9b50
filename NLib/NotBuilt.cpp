#include "NLib/NotBuilt.h"

#include <mutex>

namespace {

struct sReached {
    std::mutex lock;
    std::set<std::string> names;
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
    r.names.emplace(name);
}

std::set<std::string> NotBuiltReached() {
    sReached& r = Reached();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.names;
}

void ClearNotBuiltReached() {
    sReached& r = Reached();
    std::lock_guard<std::mutex> guard(r.lock);
    r.names.clear();
}
