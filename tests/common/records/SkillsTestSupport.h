#pragma once
// A game folder with the skill fixtures: the data files written plain or as containers, and the texts
// loaded into the main text manager once the main object exists (its create step clears them).
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace skilltest {

enum SkillFiles : unsigned {
    kLimitInfo = 1,
    kMaster = 2,
    kLevelUpExp = 4,
    kAllFiles = 7,
};

struct SkillFolder {
    explicit SkillFolder(unsigned files = kAllFiles,
                         testsupport::FileForm form = testsupport::FileForm::Plain) {
        platform::SetErrorEcho(false);
        testsupport::WriteTableFromFixture("TextMgr\\SkillTexts.txt", "skills/TextMgr.txt");
        if (files & kLimitInfo)
            testsupport::WriteTableFromFixture("Data\\SkillLimitInfo.txt", "skills/SkillLimitInfo.txt", form);
        if (files & kMaster)
            testsupport::WriteTableFromFixture("Data\\WeaponSkillMaster.txt", "skills/WeaponSkillMaster.txt", form);
        if (files & kLevelUpExp)
            testsupport::WriteGameFile("SkillLevelUpExp.dat", testsupport::ReadFixture("skills/SkillLevelUpExp.dat"),
                                       form);
        platform::TakeRecordedErrors();
    }
    ~SkillFolder() {
        g_clTextMgr.Init();
        platform::SetCodePage(codePage);
        platform::TakeRecordedErrors();
    }

    void LoadTexts() const {
        g_clTextMgr.Init();
        g_clTextMgr.LoadFile("TextMgr\\SkillTexts.txt", 1);
        platform::TakeRecordedErrors();
    }

    testsupport::TempGameFolder dir;
    platform::CodePage codePage = platform::GetCodePage();  // the main object's create step sets it
};

// "caption|text" of every report since the last call.
inline std::vector<std::string> TakeReports() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

}  // namespace skilltest
