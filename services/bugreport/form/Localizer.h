#pragma once

#include <string>
#include <utility>

#include "engine/ui/text/Label.h"

namespace Talvek::BugReport {

/// Shows one of the report's texts in the label of its object.
class Localizer : public Engine::Component {
public:
    explicit Localizer(std::string key) : Key(std::move(key)) {}

    std::string Key;

private:
    void OnCreate() override { targetText = Object().Get<Engine::Label>(); }
    void OnEnable() override;

    Engine::Ref<Engine::Label> targetText;
};

} // namespace Talvek::BugReport
