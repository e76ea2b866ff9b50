#pragma once
// A game folder with the skill fixtures: the texts loaded into the main text manager, and the data
// files written plain or as containers.
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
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
        testsupport::WriteTableFromFixture("TextMgr\\TextMgr.txt", "skills/TextMgr.txt");
        g_clTextMgr.Init();
        g_clTextMgr.LoadFile("TextMgr\\TextMgr.txt", 1);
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
        platform::TakeRecordedErrors();
    }

    testsupport::TempGameFolder dir;
};

// "caption|text" of every report since the last call.
inline std::vector<std::string> TakeReports() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

}  // namespace skilltest
