/*
 * Defines one navigation data object for each screen and popup in the catalogue, pairing a name
 * with the function that builds its contents. Each accessor keeps its object in a function-local
 * static, made on the first call and returned again by later ones, so callers share it. `All` goes
 * through the accessors and thereby creates the objects not yet made. A new entry needs an
 * accessor here, a declaration in the header and a place in `All`.
 */
#include "game/scenes/Catalogue.h"

#include "game/core/views/AppRatePopup.h"
#include "game/core/views/CguPopup.h"
#include "game/core/views/ConfirmPopup.h"
#include "game/core/views/ErrorPopup.h"
#include "game/scenes/home/Home.h"
#include "game/scenes/loading/Loading.h"
#include "game/scenes/notices/Notices.h"
#include "game/scenes/popups/Offers.h"
#include "game/scenes/popups/Settings.h"
#include "game/scenes/question/GameScene.h"
#include "game/scenes/quiz/QuizScene.h"
#include "game/scenes/reminders/GetHint.h"
#include "game/scenes/reward/QuizCompleted.h"
#include "game/scenes/reward/RewardPopups.h"
#include "game/scenes/shop/Shop.h"
#include "game/screens/popups/BuyQuizPopup.h"
#include "game/screens/popups/GeniusCongratsPopup.h"
#include "game/screens/popups/NoLifePopup.h"
#include "game/screens/popups/SettingsPopup.h"
#include "game/screens/rating/QuestionRatingPopup.h"
#include "game/screens/reward/QuizUnlockedPopup.h"
#include "game/screens/reward/RewardPopup.h"
#include "game/screens/shop/ShopPopup.h"

namespace Zelto {

using Talvek::Navigation::PopupData;
using Talvek::Navigation::ScreenData;

// Creation on first use avoids depending on the order in which globals of different source files
// are initialized. The language runs the initialization once, even if several threads arrive
// together.
ScreenData& Screens::Loading() {
    static ScreenData data("Loading", BuildLoadingScreen);
    return data;
}

ScreenData& Screens::Home() {
    static ScreenData data("Home", BuildHome);
    return data;
}

ScreenData& Screens::Quiz() {
    static ScreenData data("Quiz", BuildQuizScreen);
    return data;
}

ScreenData& Screens::Game() {
    static ScreenData data("Game", BuildGameScreen);
    return data;
}

// A separate entry from `Game` with its own builder, so a change to the data of one leaves the
// other alone.
ScreenData& Screens::DailyGame() {
    static ScreenData data("DailyGame", BuildDailyGameScreen);
    return data;
}

// `Popups::QuizCompleted` uses the same name string for a different object, so the name alone does
// not tell the screen from the popup.
ScreenData& Screens::QuizCompleted() {
    static ScreenData data("QuizCompleted", BuildQuizCompletedScreen);
    return data;
}

// The vector is made anew on each call, but its refs lead to the shared statics.
std::vector<Engine::Ref<ScreenData>> Screens::All() {
    return {Loading(), Home(), Quiz(), Game(), DailyGame(), QuizCompleted()};
}

// The template argument names the view class that goes with the builder, so the two must be
// changed together.
PopupData& Popups::Confirm() {
    static auto data = PopupData::For<ConfirmPopup>("Confirm", BuildConfirmPopup);
    return data;
}

PopupData& Popups::Error() {
    static auto data = PopupData::For<ErrorPopup>("Error", BuildErrorPopup);
    return data;
}

PopupData& Popups::Cgu() {
    static auto data = PopupData::For<CguPopup>("Cgu", BuildCguPopup);
    return data;
}

PopupData& Popups::AppRate() {
    static auto data = PopupData::For<AppRatePopup>("AppRate", BuildAppRatePopup);
    return data;
}

PopupData& Popups::Settings() {
    static auto data = PopupData::For<SettingsPopup>("Settings", BuildSettings);
    return data;
}

PopupData& Popups::Shop() {
    static auto data = PopupData::For<ShopPopup>("Shop", BuildShop);
    return data;
}

// Registered with `BasePopup` itself, where the other popups name a class of their own.
PopupData& Popups::GetHint() {
    static auto data = PopupData::For<BasePopup>("GetHint", BuildGetHint);
    return data;
}

PopupData& Popups::NoLife() {
    static auto data = PopupData::For<NoLifePopup>("NoLife", BuildNoLife);
    return data;
}

PopupData& Popups::BuyQuiz() {
    static auto data = PopupData::For<BuyQuizPopup>("BuyQuiz", BuildBuyQuiz);
    return data;
}

PopupData& Popups::QuizUnlocked() {
    static auto data = PopupData::For<QuizUnlockedPopup>("QuizUnlocked", BuildQuizUnlockedPopup);
    return data;
}

PopupData& Popups::QuizStepReward() {
    static auto data = PopupData::For<QuizStepRewardPopup>("QuizStepReward", BuildQuizStepRewardPopup);
    return data;
}

PopupData& Popups::QuizCompleted() {
    static auto data = PopupData::For<QuizCompletedPopup>("QuizCompleted", BuildQuizCompletedPopup);
    return data;
}

PopupData& Popups::GeniusCongrats() {
    static auto data = PopupData::For<GeniusCongratsPopup>("GeniusCongrats", BuildGeniusCongrats);
    return data;
}

PopupData& Popups::QuestionRating() {
    static auto data = PopupData::For<QuestionRatingPopup>("QuestionRating", BuildQuestionRatingPopup);
    return data;
}

// Has to be kept in step with the accessors by hand. A popup left out would still open through its
// accessor, but would be absent for code that walks this list.
std::vector<Engine::Ref<PopupData>> Popups::All() {
    return {Confirm(),        Error(),         Cgu(),     AppRate(),      Settings(),       Shop(),
            GetHint(),        NoLife(),        BuyQuiz(), QuizUnlocked(), QuizStepReward(), QuizCompleted(),
            GeniusCongrats(), QuestionRating()};
}

} // namespace Zelto
