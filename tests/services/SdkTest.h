/*
 * Gives the tests of consent and ads a fresh set of desktop SDKs and a consent manager built over
 * them. The constructor launches once, and a test may call Launch again to act out a restart on
 * the same data. The static helpers then look at and tap the views that the SDKs put into the
 * scene.
 */
#pragma once

#include <cstdlib>

#include "framework/core/analytics/FakeTracker.h"
#include "platform/desktop/Desktop.h"
#include "services/consent/AndroidGaidService.h"
#include "services/consent/IabConsentManager.h"
#include "services/consent/MaxIabConsentService.h"
#include "services/consent/MaxIdfaService.h"
#include "tests/support/Fixtures.h"

namespace Testing {

/// The desktop's SDKs, under a consent manager that is put together as the game does it.
class SdkTest : public EngineTest {
public:
    // Records event names and drops their parameters. One-time events go to a list of their own
    // and can be made to fail by setting isDiskFull, in which case nothing is recorded.
    struct EventNames : Talvek::Utilities::FakeTracker {
        void TrackEvent(const std::string& name, const Engine::ValueMap& /*parameters*/) override {
            sent.push_back(name);
        }
        void TrackEventOnce(const std::string& name, const Engine::ValueMap& /*parameters*/) override {
            if (isDiskFull) {
                throw std::runtime_error("The disk is full.");
            }
            once.push_back(name);
        }

        std::vector<std::string> sent;
        std::vector<std::string> once;
        bool isDiskFull = false;
    };

    SdkTest() { Launch(); }

    /// New SDKs and a new manager over the same data folder.
    void Launch(Talvek::Consent::CmpPreHookDel preHook = {}) {
        using namespace Talvek::Consent;
        // Installing comes first, so that the services below are made over the new SDKs.
        Platform::Desktop::Install({});
        consent = IabConsentManager::IabConsentManagerBuilder()
                      .UseIabConsentService(std::make_shared<MaxIabConsentService>())
                      .UseGaidService(std::make_shared<AndroidGaidService>("XXXXX", false))
                      .UseIdfaService(std::make_shared<MaxIdfaService>())
                      .UseCmpPreHook(std::move(preHook))
                      .UseTracker(tracker)
                      .Build();
    }

    static void LiveInFrance() { setenv("LC_ALL", "fr_FR.UTF-8", 1); }

    // A missing object and a hidden one both count as not shown.
    static bool Shows(std::string_view name) {
        const auto* object = Engine::Scene::Current().Root().Find(name);
        return object && object->IsActiveInHierarchy();
    }

    static void TapOn(std::initializer_list<std::string_view> names) {
        for (const auto name : names) {
            // A frame passes before each name, because a tap may open the view that holds the next
            // one. A failed assertion ends only this helper, not the calling test.
            Frames();
            ASSERT_TRUE(Shows(name)) << name;
            Tap(*Engine::Scene::Current().Root().Find(name));
        }
    }

    EventNames tracker;
    std::shared_ptr<Talvek::Consent::IIabConsentManager> consent;
};

} // namespace Testing
