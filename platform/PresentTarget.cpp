#include "platform/PresentTarget.h"

namespace platform {

bool NullPresentTarget::Open(int width, int height, bool) {
    m_open = width > 0 && height > 0;
    return m_open;
}

bool NullPresentTarget::Present(const PresentCopy*, int) { return false; }

}  // namespace platform
