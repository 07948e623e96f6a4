#pragma once

namespace Zelto {

/// Can switch off the interstitials between questions.
class IAdDisabler {
public:
    virtual ~IAdDisabler() = default;

    [[nodiscard]] virtual bool DisableAds() const = 0;
};

} // namespace Zelto
