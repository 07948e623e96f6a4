#pragma once

#include <string>

#include <fmt/format.h>

#include "framework/core/persistence/IPersistenceProvider.h"
#include "framework/core/persistence/PersistenceServices.h"

namespace Talvek::Api {

/// Gives the document in which the responses of a cache namespace are kept.
class ApiPersistenceManagerProvider final : public Persistence::CachingPersistenceProvider {
public:
    /// Within the data folder, where the documents of every namespace are.
    static constexpr const char* Folder = "talvekPersistence/api";

    ApiPersistenceManagerProvider()
        : CachingPersistenceProvider([](const std::string& id) {
              return Persistence::PersistenceServices::CreateFilePersistenceManager(fmt::format("{}/{}", Folder, id),
                                                                                    false);
          }) {}
};

} // namespace Talvek::Api
