#pragma once

#include "framework/core/utilities/ComponentSingleton.h"
#include "services/ads/INoInternetDisplayer.h"

namespace Zelto {

class ErrorPopup;

/// Tells the player that an ad waits for the network: a popup, then a loading indicator, by turns until it is back.
class NoInternetPopupDisplayer : public Talvek::Utilities::ComponentSingleton<NoInternetPopupDisplayer>,
                                 public Talvek::SimpleAds::INoInternetDisplayer {
public:
    NoInternetPopupDisplayer() { isPersistant = true; }

    void Display() override;
    void Hide() override;

    /// Its root carries a `Loader`.
    Engine::Template loaderTemplate;
    float delaySecToReDisplayErrorPopup = 6;

private:
    void HandleNoInternet();
    void HandlePopupClosed();
    void HandleInternetReached();

    bool haveInternet = true;
    Engine::Ref<Engine::SceneObject> loader;
    Engine::Ref<ErrorPopup> errorPopup;
};

} // namespace Zelto
