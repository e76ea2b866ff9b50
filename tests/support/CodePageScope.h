#pragma once
// Makes a code page active for a test and restores the previous one.
#include "platform/CodePage.h"

namespace testsupport {

struct CodePageScope {
    explicit CodePageScope(platform::CodePage cp) : old(platform::GetCodePage()) { platform::SetCodePage(cp); }
    ~CodePageScope() { platform::SetCodePage(old); }
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;
    platform::CodePage old;
};

}  // namespace testsupport
