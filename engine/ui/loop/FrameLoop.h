#pragma once

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"

/// One frame of the whole engine, whoever paces it: the window, the driver or a test.
namespace Engine::FrameLoop {

/// Runs a frame that lasts `seconds`: web replies, touches, start hooks, updates, routines, late updates, layout,
/// `draw` if anything that shows has changed, the routines that wait for the frame's end, and the freeing of whatever
/// was destroyed.
void Step(float seconds, const Action& draw = {});

/// Runs a frame on a stepped clock: moves the wall clock on by as much, draws nothing, and then waits for every web
/// request, so that game time never runs ahead of one. A request that has had ten seconds of real time is no longer
/// waited for, so that one which is never answered cannot hold the game.
void StepSimulated(float seconds);

/// Raised each frame once its input is known and before the scene sees it, for what lies over the whole game.
inline Event<> OnBeforeInput;
inline const Lifetime::Enrolment freshEvents{[] { OnBeforeInput.Clear(); }};

/// Calls back at the start of a later frame, once that much real time has passed. This is how a service that lives
/// outside the scene answers; the callback must be bound to its owner.
void Defer(Action action, float realSeconds = 0);

/// Tells the scene; on losing the focus, lifts every finger and saves the preferences.
void SetFocus(bool hasFocus);

/// Loses the focus, tells the scene that the program ends and takes it down.
void Shutdown();

} // namespace Engine::FrameLoop
