#pragma once

namespace Talvek::SimpleAds {

/// Shows the game's no-internet notice while an ad waits for the network.
class INoInternetDisplayer {
public:
    virtual ~INoInternetDisplayer() = default;

    virtual void Display() = 0;
    virtual void Hide() = 0;
};

} // namespace Talvek::SimpleAds
