#pragma once

#include "platform/IShareSheet.h"

namespace Platform::Desktop {

/// Shares as far as a desktop can: the picture goes to "shared" in the data folder, and the words to the clipboard.
class DesktopShareSheet : public IShareSheet {
public:
    void Open(const Share& share) override;
};

} // namespace Platform::Desktop
