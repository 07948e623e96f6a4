/*
 * Makes sure that state kept for the whole process does not leak from one run into the next. A
 * table pairs a function that alters such state with one that tells whether it is as in a fresh
 * process. The test alters every entry, restarts, and then expects each to be fresh again. An
 * action queued for the main thread is checked separately, as it shows only when frames run.
 */
#include "framework/core/analytics/FakeTracker.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/core/images/ImageLoaderManager.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "framework/core/utilities/MainThreadUtil.h"
#include "framework/online/api/ApiRequest.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RemoteValues.h"

namespace Talvek {
namespace {

using RemoteConfig::RemoteConfigManager;

// One piece of process-wide state. Both functions look it up anew on each call and keep no
// reference to it, because a restart may replace the object.
struct Instance {
    const char* name;
    std::function<void()> change;
    std::function<bool()> isFresh;
};

/// What a run leaves in the process, and how a fresh process has it.
std::vector<Instance> Instances() {
    return {
        {"remote configuration",
         [] {
             RemoteConfigManager::Instance().AddSource(std::make_shared<Testing::RemoteValues>(), true);
             RemoteConfigManager::Instance().Initialize({}, 10);
         },
         [] {
             const auto& manager = RemoteConfigManager::Instance();
             return !manager.IsInitialized() && manager.GetSources().empty();
         }},
        {"web API defaults",
         [] {
             Api::ApiRequest::DefaultOptions.MaxRetries = 2;
             // The null entry only makes the list longer; no request is sent here that would call
             // it.
             Api::ApiRequest::DefaultOptions.Middlewares.push_back(nullptr);
             Api::ApiRequest::DefaultHeaders["key"] = "secret";
         },
         [] {
             const auto& options = Api::ApiRequest::DefaultOptions;
             return options.MaxRetries == 0 && options.Middlewares.empty() && Api::ApiRequest::DefaultHeaders.empty();
         }},
        {"analytics facade",
         [] { Utilities::TalvekTracker::Instance().AddTracker(std::make_shared<Utilities::FakeTracker>()); },
         [] { return Utilities::TalvekTracker::Instance().GetTrackers().empty(); }},
        {"image loader",
         [] {
             Persistence::ImageLoaderManager::Create(
                 Persistence::PersistenceServices::CreateTexture2DPersistenceManager("images", false), 3);
         },
         [] { return !Persistence::ImageLoaderManager::Instance(); }},
        {"memory store", [] { Persistence::PersistenceServices::RamPersistenceManager().Set("held", 1); },
         [] { return !Persistence::PersistenceServices::RamPersistenceManager().HasKey("held"); }},
    };
}

using SecondRunTest = Testing::EngineTest;

TEST_F(SecondRunTest, MeetsEachProcessWideInstanceAsAFirstRunDoes) {
    for (const Instance& instance : Instances()) {
        instance.change();
        // Proves that the change is noticed. Without this, a check that is always true would pass
        // after the restart as well.
        EXPECT_FALSE(instance.isFresh()) << instance.name;
    }
    bool ran = false;
    // No frame runs between this call and Restart(), so the action is still waiting when the run
    // ends.
    Utilities::MainThreadUtil::RunOnMainThread([&ran] { ran = true; });

    Restart();
    for (const Instance& instance : Instances()) {
        EXPECT_TRUE(instance.isFresh()) << instance.name;
    }
    // Gives a leftover action its chance to run. Without Create() and a frame, the flag could stay
    // false even if the queue had survived.
    Utilities::MainThreadUtil::Create();
    Frames();
    EXPECT_FALSE(ran) << "a queued action of the run before";
}

} // namespace
} // namespace Talvek
