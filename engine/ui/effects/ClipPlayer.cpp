/*
 * Swaps the running animation for the named clip's, whose pose is copied so that `clips` may
 * change meanwhile.
 */
#include "engine/ui/effects/ClipPlayer.h"

namespace Engine {

void ClipPlayer::Play(const std::string& name) {
    if (const auto clip = clips.find(name); clip != clips.end()) {
        StopAllRoutines();
        StartRoutine(
            Tween(clip->second.timing, [this, pose = clip->second.pose](float progress) { pose(Object(), progress); }));
    }
}

} // namespace Engine
