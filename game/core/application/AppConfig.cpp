/*
 * Holds one constant configuration for the whole process and builds the store address from the
 * host and the application's identifier.
 */
#include "game/core/application/AppConfig.h"

#include <fmt/format.h>

#include "engine/system/device/Application.h"

namespace Zelto {

const AppConfig& AppConfig::Instance() {
    static const AppConfig instance;
    return instance;
}

std::string AppConfig::GetStoreUrl() const {
    return fmt::format("{}/store/apps/details?id={}", storeHost, Engine::Application::Identifier);
}

} // namespace Zelto
