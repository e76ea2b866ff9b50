// The client's item explanation over item records taken from bytes (as they arrive in messages): one
// registered item of every type number 1..40, the record's unique mapped onto them, every other byte
// as given. The output always ends within its 512 bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManagerClient.h"
#include "platform/ErrorSink.h"

namespace {

struct Setup {
    Setup() {
        platform::SetErrorEcho(false);
        main = std::make_unique<cltCommonLogic>();
        main->siProgramMode = PROGRAMMODE_MAPEDIT;  // reports are logged, never boxed
        manager = std::make_unique<cltItemManagerClient>(nullptr, PROGRAMMODE_MAPEDIT);
        manager->InitItemTypes();
        for (SI32 type = 1; type <= 40; ++type) {
            cltItem item;
            item.InitUseDay(1000 + type, 0);
            cltItemMakeInfo make = {};
            cltItemConditionInfo condition = {};
            condition.siLevel = type;
            manager->AddItemInfo(0, 0, "fuzz", type, 10, &make, &condition, nullptr, "", "", 1, 0, &item, 0, 0,
                                 nullptr, false, 0);
        }
    }
    std::unique_ptr<cltCommonLogic> main;
    std::unique_ptr<cltItemManagerClient> manager;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    if (size < sizeof(cltItem) + 1) return 0;
    cltItem item;
    std::memcpy(&item, data, sizeof item);
    item.siUnique = static_cast<SI16>(1000 + (static_cast<UI16>(item.siUnique) % 41));
    const UI8 flags = data[sizeof item];

    char output[EXPLAIN_OUTPUT_SIZE + 16];
    std::memset(output, 'x', sizeof output);
    const SI32 built = setup.manager->GetExplain(&item, output, 0, flags & 1, flags & 2, flags >> 4, flags & 4);
    if (built == 1 && std::memchr(output, 0, EXPLAIN_OUTPUT_SIZE) == nullptr) __builtin_trap();
    for (size_t i = EXPLAIN_OUTPUT_SIZE; i < sizeof output; ++i)
        if (output[i] != 'x') __builtin_trap();
    platform::TakeRecordedErrors();
    return 0;
}
