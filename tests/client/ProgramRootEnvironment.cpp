// The client tests see the client as the program builds it: the program root's registrations are
// made once, before any test.
#include <gtest/gtest.h>

#include "programs/vardun/ClientRoot.h"

namespace {

class ProgramRootEnvironment : public testing::Environment {
public:
    void SetUp() override { RegisterClientProgram(); }
};

const testing::Environment* const kRoot = testing::AddGlobalTestEnvironment(new ProgramRootEnvironment);

}  // namespace
