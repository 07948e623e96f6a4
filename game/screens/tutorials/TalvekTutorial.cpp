/*
 * Routes a tutorial's sounds to the engine's audio and its events, with their parameters, to the
 * shared analytics tracker.
 */
#include "game/screens/tutorials/TalvekTutorial.h"

#include "engine/system/media/Audio.h"
#include "framework/core/analytics/TalvekTracker.h"

namespace Talvek::Tutorial {

void TalvekTutorial::PlaySound(const std::string& soundName) {
    Engine::Audio::Play(soundName);
}

void TalvekTutorial::TrackEvent(const std::string& eventName, const Engine::ValueMap& parameters) {
    Utilities::TalvekTracker::Instance().TrackEvent(eventName, parameters);
}

} // namespace Talvek::Tutorial
