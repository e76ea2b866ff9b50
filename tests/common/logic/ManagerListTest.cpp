#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/cltManagerSet.h"
#include "common/items/cltDiseaseManager.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltSkillManager.h"
#include "tests/support/GameFolder.h"

namespace {

std::vector<std::string> g_freed;

// Managers that note when they are freed.
struct SkillProbe : cltSkillManager {
    explicit SkillProbe(std::string n) : name(std::move(n)) {}
    ~SkillProbe() { g_freed.push_back(name); }
    std::string name;
};
struct HorseProbe : cltHorseManager {
    explicit HorseProbe(std::string n) : name(std::move(n)) {}
    ~HorseProbe() { g_freed.push_back(name); }
    std::string name;
};
struct DiseaseProbe : cltDiseaseManager {
    explicit DiseaseProbe(std::string n) : name(std::move(n)) {}
    ~DiseaseProbe() { g_freed.push_back(name); }
    std::string name;
};

class Main : public cltCommonLogic {};

}  // namespace

TEST(ManagerList, ManagersAreFreedInReverseOrderOfInstallationAndTheirMembersCleared) {
    g_freed.clear();
    {
        Main main;
        main.SetFreeOrder();  // no fixed order: what the base's order does not name
        main.Install(&cltManagerSet::pclSkillManager, new SkillProbe("skills"));
        main.Install(&cltManagerSet::pclHorseManager, new HorseProbe("horses"));
        auto* diseases = main.Install(&cltManagerSet::pclDiseaseManager, new DiseaseProbe("diseases"));
        EXPECT_EQ(main.Managers().pclDiseaseManager, diseases);
        main.FreeManagers();
        EXPECT_EQ(g_freed, (std::vector<std::string>{"diseases", "horses", "skills"}));
        EXPECT_EQ(main.Managers().pclSkillManager, nullptr);
        EXPECT_EQ(main.Managers().pclHorseManager, nullptr);
        EXPECT_EQ(main.Managers().pclDiseaseManager, nullptr);
    }
    // nothing is freed twice by the destructor
    EXPECT_EQ(g_freed.size(), 3u);
}

TEST(ManagerList, AnExplicitFreeOrderGoesFirstAndTheRestInReverse) {
    g_freed.clear();
    {
        Main main;
        main.Install(&cltManagerSet::pclSkillManager, new SkillProbe("skills"));
        main.Install(&cltManagerSet::pclHorseManager, new HorseProbe("horses"));
        main.Install(&cltManagerSet::pclDiseaseManager, new DiseaseProbe("diseases"));
        main.Install(&cltManagerSet::pclLog, new cltLog());
        main.SetFreeOrder(&cltManagerSet::pclSkillManager, &cltManagerSet::pclDiseaseManager);
    }
    EXPECT_EQ(g_freed, (std::vector<std::string>{"skills", "diseases", "horses"}));
}

TEST(ManagerList, InstallingOverAManagerFreesTheOldOne) {
    g_freed.clear();
    Main main;
    main.Install(&cltManagerSet::pclSkillManager, new SkillProbe("first"));
    main.Install(&cltManagerSet::pclSkillManager, new SkillProbe("second"));
    EXPECT_EQ(g_freed, (std::vector<std::string>{"first"}));
    main.FreeManagers();
    EXPECT_EQ(g_freed, (std::vector<std::string>{"first", "second"}));
}
