#pragma once

#include <string>

#include "framework/core/persistence/IPersistenceProvider.h"

namespace Zelto {

/// Keeps each store in a document file, in a folder that has the store's id in place of the format's "{0}".
class FilePersistenceManagerProvider : public Talvek::Persistence::CachingPersistenceProvider {
public:
    FilePersistenceManagerProvider(const std::string& pathFormat, bool saveOnExit);
};

/// Finds the stores that older versions kept as one preference each.
class ObsoletePreferencesManagerProvider : public Talvek::Persistence::CachingPersistenceProvider {
public:
    explicit ObsoletePreferencesManagerProvider(const std::string& pathFormat);
};

} // namespace Zelto
