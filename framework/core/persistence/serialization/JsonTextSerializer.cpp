#include "framework/core/persistence/serialization/JsonTextSerializer.h"

namespace Talvek::Persistence {

std::string JsonTextSerializer::Encode(const std::function<void(Engine::JsonWriter&)>& write) const {
    Engine::JsonWriter writer;
    write(writer);
    return std::move(writer).Take();
}

Engine::Value JsonTextSerializer::Decode(std::string_view data) const {
    return Engine::ParseJson(data);
}

} // namespace Talvek::Persistence
