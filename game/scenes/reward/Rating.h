#pragma once

#include "game/scenes/kit/Kit.h"
#include "game/screens/rating/SmileyRatingComponent.h"
#include "game/screens/rating/Thumb.h"

/// The two ways to rate a question. Each is a column that ends in a "Continue" button, which the caller wires.
namespace Zelto::Rating {

using Engine::SceneObject;

struct SmileyParts {
    SmileyRatingComponent& rating;
    Engine::Button& continueButton;
};
/// "Smiley 1" to "Smiley 5".
SmileyParts Smileys(SceneObject& parent, std::string placement);

struct ThumbParts {
    SceneObject& panel;
    Thumb& down;
    Thumb& up;
    Engine::Button& continueButton;
};
ThumbParts Thumbs(SceneObject& parent);

} // namespace Zelto::Rating
