/*
 * Asks the factory for an object of each pooled type from 0 to 94 and fails if one comes back as
 * the plain base class.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "common/combat/cltMagicClasses.h"
#include "common/combat/cltMagicManager.h"

namespace {

TEST(MagicClassesTest, EveryPooledTypeHasItsClass) {
    for (SI32 type = 0; type < 95; ++type) {
        if (cltMagicManager::PoolOfType(type) < 0) continue;
        std::unique_ptr<cltMagic> object(MakeMagicObject(type, nullptr));
        const cltMagic& m = *object;
        EXPECT_NE(typeid(m), typeid(cltMagic)) << "type " << type;
    }
}

}  // namespace
