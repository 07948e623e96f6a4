#include "framework/core/persistence/serialization/ISerializer.h"

namespace Talvek::Persistence {

Engine::Value ISerializer::ToValue(const StoredValue& data) {
    Engine::JsonWriter writer;
    WriteTo(writer, data);
    return Engine::ParseJson(std::move(writer).Take());
}

} // namespace Talvek::Persistence
