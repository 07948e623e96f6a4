#pragma once

#include "game/core/views/ClassicPopup.h"
#include "game/scenes/kit/Frames.h"

namespace Zelto::Kit {

struct ClassicLook {
    /// Left out when empty.
    std::string icon;
    /// Translation keys. Leave one empty where the game sets that text.
    std::string title;
    std::string content;
};

struct ClassicParts {
    SceneObject& sheet;
    /// A column between the text and the buttons.
    SceneObject& extras;
};

/// Builds and wires the common layout of a `ClassicPopup`. Of its buttons, "Close" and "Ok" start out shown, and "Yes"
/// and "No" hidden; the popup's `Setup...Button` methods change that, also from a template.
ClassicParts ClassicFrame(SceneObject& root, ClassicPopup& popup, const ClassicLook& look);

} // namespace Zelto::Kit
