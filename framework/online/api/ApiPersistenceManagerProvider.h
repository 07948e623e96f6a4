#pragma once

#include <string>

#include "framework/core/persistence/IPersistenceProvider.h"
#include "framework/core/persistence/PersistenceServices.h"

namespace Talvek::Api {

/// Gives the document in which the responses of a cache namespace are kept.
class ApiPersistenceManagerProvider final : public Persistence::CachingPersistenceProvider {
public:
    ApiPersistenceManagerProvider()
        : CachingPersistenceProvider([](const std::string& id) {
              return Persistence::PersistenceServices::CreateFilePersistenceManager("talvekPersistence/api/" + id,
                                                                                    false);
          }) {}
};

} // namespace Talvek::Api
