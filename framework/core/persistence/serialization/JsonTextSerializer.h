#pragma once

#include "framework/core/persistence/serialization/ISerializer.h"

namespace Talvek::Persistence {

/// Stores values as compact JSON.
class JsonTextSerializer : public ISerializer {
public:
    [[nodiscard]] std::string_view Id() const override { return "jsonTextSerializer"; }

private:
    [[nodiscard]] std::string Encode(const std::function<void(Engine::JsonWriter&)>& write) const override;
    [[nodiscard]] Engine::Value Decode(std::string_view data) const override;
};

} // namespace Talvek::Persistence
