#pragma once

namespace Zelto {

/// What a letter slot asks before it lets a tap through.
class IKeyboardInteractionAllower {
public:
    virtual ~IKeyboardInteractionAllower() = default;

    /// A refusal may tell the player why.
    virtual bool CanInteractWithKeyboard() = 0;
};

} // namespace Zelto
