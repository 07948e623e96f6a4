#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/text/Label.h"

namespace Engine {

/// A developer's panel over the whole game, toggled by F1: registered values and actions, and the end of the log.
class DebugConsole : public Component {
public:
    /// Empty where the program has built none.
    [[nodiscard]] static Ref<DebugConsole> Instance();
    static void Build(SceneObject& root);

    /// The console keeps both callbacks for as long as it lives.
    void AddValue(std::string name, std::function<std::string()> read);
    void AddAction(std::string name, Action action);

private:
    class RecentLines;

    void OnCreate() override;
    void OnUpdate() override;
    void ReadKeys();
    void BuildPanel(SceneObject& root);

    std::vector<std::pair<std::string, std::function<std::string()>>> values;
    std::vector<std::pair<std::string, Action>> actions;
    std::shared_ptr<RecentLines> recentLines;
    Log::HookHandle logHook;
    Ref<SceneObject> panel;
    Ref<Label> valuesLabel;
    Ref<Label> logLabel;
};

} // namespace Engine
