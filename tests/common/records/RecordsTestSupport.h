#pragma once
// Test doubles for the records: a map-backed item lookup and a code-page scope.
#include <map>

#include "common/records/cltItemLookup.h"
#include "platform/CodePage.h"

class FakeItemLookup : public cltItemLookup {
public:
    void Register(SI32 unique, SI32 scrollFunction = 0) { m_items[unique] = scrollFunction; }
    bool IsRegisteredItem(SI32 unique) const override { return m_items.count(unique) != 0; }
    SI32 GetScrollFunction(SI32 unique) const override {
        auto it = m_items.find(unique);
        return it == m_items.end() ? 0 : it->second;
    }

private:
    std::map<SI32, SI32> m_items;
};

// Sets the active code page for one test and restores it.
struct CodePageScope {
    explicit CodePageScope(platform::CodePage cp) : old(platform::GetCodePage()) { platform::SetCodePage(cp); }
    ~CodePageScope() { platform::SetCodePage(old); }
    platform::CodePage old;
};
