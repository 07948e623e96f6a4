/*
 * Declares shop offers that pay soft currency for a follow and then stop being displayed. Each
 * network supplies an id, from which the saved flag is derived; the flag decides both whether a
 * tap pays and whether the offer shows. A shared event tells listeners that an offer has been used
 * up.
 */
#pragma once

#include <string>

#include "engine/base/Lifetime.h"
#include "framework/online/localization/LocalizeText.h"
#include "game/screens/shop/BaseShopItem.h"

namespace Zelto {

/// Pays once for following the game on a social network.
class BaseSocialNetwork : public BaseShopItem {
public:
    // Also the stem of the saved key and of the "_url" setting: a changed id would forget earlier
    // follows and let them pay again.
    [[nodiscard]] virtual std::string SocialNetworkId() const = 0;

    void Setup(int reward);
    /// Pays whether or not there is a page to open.
    void OnClickCTA() override;
    [[nodiscard]] bool CanBeDisplay(const std::string& /*iapId*/) const override { return !IsFollowed(); }

    // Static, so one subscription hears the follows of every network.
    static inline Engine::Event<> OnFollow;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] { OnFollow.Clear(); }};

    Engine::Ref<Talvek::Localization::LocalizeText> rewardLocalizeText;

private:
    // For "instagram" this is "instagram_has_been_displayed". Despite its wording, it is set by
    // the tap that pays, not by showing the offer.
    [[nodiscard]] std::string FollowKey() const { return SocialNetworkId() + "_has_been_displayed"; }
    [[nodiscard]] bool IsFollowed() const;

    int softReward = 0;
};

class FollowInstagram final : public BaseSocialNetwork {
public:
    [[nodiscard]] std::string ItemTemplateId() const override { return "FollowInstagram"; }
    [[nodiscard]] std::string SocialNetworkId() const override { return "instagram"; }
};

class FollowTwitter final : public BaseSocialNetwork {
public:
    [[nodiscard]] std::string ItemTemplateId() const override { return "FollowTwitter"; }
    [[nodiscard]] std::string SocialNetworkId() const override { return "twitter"; }
};

} // namespace Zelto
