#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

namespace Platform {

/// What an SDK puts over the whole game, and the pieces that it is built from. It takes every touch and key.
class Overlay final : public Engine::Component {
public:
    struct ButtonLook {
        Engine::Color face;
        Engine::Color edge;
        Engine::Color text;
    };

    /// All of these lie above every popup.
    static constexpr int BannerOrder = 1000;
    static constexpr int AdOrder = 1010;
    static constexpr int ConsentOrder = 1020;

    static constexpr Engine::Color Ink = Engine::Color::Hex(0x2A2060);
    static constexpr Engine::Color Muted = Engine::Color::Hex(0x716B9A);
    static constexpr Engine::Color Track = Engine::Color::Hex(0xCFCAE6);
    static constexpr ButtonLook Primary{Engine::Color::Hex(0x2FBF71), Engine::Color::Hex(0x1F9455),
                                        Engine::Colors::White};
    static constexpr ButtonLook Quiet{Engine::Color::Hex(0xECE9FB), Track, Engine::Color::Hex(0x5B43E0)};
    /// A radius that makes any surface a pill or a disc.
    static constexpr float Round = 10000;

    /// Makes `root` a veil over the screen, which outlives scene changes.
    static Overlay& Cover(Engine::SceneObject& root, const std::string& name, int sortingOrder);
    /// A white card in the middle, as tall as the rows that the functions below add to it.
    static Engine::SceneObject& Sheet(Engine::SceneObject& parent, const std::string& name, float spacing = 28);

    static Engine::SceneObject& Row(Engine::SceneObject& sheet, const std::string& name, float height);
    static void Icon(Engine::SceneObject& sheet, std::string_view icon);
    static Engine::Label& Title(Engine::SceneObject& sheet, const std::string& text);
    static Engine::Label& Body(Engine::SceneObject& sheet, const std::string& text);
    static Engine::Button& Button(Engine::SceneObject& sheet, const std::string& name, const std::string& text,
                                  const ButtonLook& look);

    /// These two fill the object that they are given.
    static Engine::Image& Surface(Engine::SceneObject& object, Engine::Color color, float cornerRadius);
    static Engine::Label& Text(Engine::SceneObject& object, const std::string& text, Engine::Color color,
                               const Engine::TextStyle& style);

    Engine::Event<> OnBack;

private:
    void OnEnable() override;
    void OnDisable() override { beforeInput = {}; }
    void TakeKeys();

    Engine::Subscription beforeInput;
};

} // namespace Platform
