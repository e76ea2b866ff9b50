#pragma once
// The base of a test's fake service: it fills the interface's slot while it lives, so that every
// reader of MainService<I>() reaches it; what a fake leaves unset answers as the null object does.
// The records ask the layers above through the forwarder, so a fake installs it too.
#include "NLib/Services.h"
#include "common/services/RecordServicesForwarder.h"

namespace testsupport {

template <class I>
class FakeService : public I {
public:
    ~FakeService() override { ClearService<I>(this); }
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

protected:
    FakeService() {
        SetService<I>(this);
        InstallRecordServicesForwarder();
    }
};

}  // namespace testsupport
