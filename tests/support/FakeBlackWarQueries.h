#pragma once
// The black-war manager's answers for tests: whether the war runs, and the rankings it was handed.
// It fills the slot while it lives.
#include <functional>
#include <string>
#include <vector>

#include "common/services/BlackWarQueries.h"
#include "tests/support/FakeService.h"

namespace testsupport {

class FakeBlackWarQueries : public FakeService<cltBlackWarQueries> {
public:
    bool bRunning = false;
    // "title first[0] second[1]" of each ranking handed over.
    std::vector<std::string> rankings;

    bool IsBlackWarRunning() override { return bRunning; }
    void SetRanking(const char* title, const char (&first)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT],
                    const char (&second)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT]) override {
        rankings.push_back(std::string(title) + " " + first[0] + " " + second[1]);
    }
};

}  // namespace testsupport
