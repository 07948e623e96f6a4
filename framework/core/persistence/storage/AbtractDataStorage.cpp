#include "framework/core/persistence/storage/AbtractDataStorage.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"

namespace Talvek::Persistence {
namespace {

template <class Work>
auto Finished(Work work) {
    std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
    task();
    return task.get_future();
}

} // namespace

std::future<void> AbtractDataStorage::WriteAsync(const std::string& key, const std::string& data) {
    return Finished([&] { Write(key, data); });
}

std::future<void> AbtractDataStorage::WriteAsync(const Values& values) {
    return Finished([&] { Write(values); });
}

void AbtractDataStorage::Write(const std::string& key, const std::string& data) {
    Put(key, data);
    Flush();
}

void AbtractDataStorage::Write(const Values& values) {
    for (const auto& [key, data] : values) {
        Put(key, data);
    }
    Flush();
}

std::future<std::optional<std::string>> AbtractDataStorage::ReadAsync(const std::string& key) const {
    return Finished([&] { return Read(key); });
}

void AbtractDataStorage::Delete(const std::string& key) {
    Remove(key);
    Flush();
}

void AbtractDataStorage::Delete(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        Remove(key);
    }
    Flush();
}

std::string AbtractDataStorage::CopyAside(const std::string& key) {
    std::string aside = key + ".damaged";
    for (int number = 2; HasKey(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", key, number);
    }
    Write(aside, Read(key).value_or(""));
    return aside;
}

std::string AbtractDataStorage::MoveAside(const std::string& key) {
    std::string aside = CopyAside(key);
    Delete(key);
    return aside;
}

std::filesystem::path AbtractDataStorage::GetFilePath(std::string_view key) {
    auto path = Engine::Files::Inside(Engine::Folders::Data(), key);
    if (!path) {
        throw std::invalid_argument(fmt::format("The key \"{}\" names no file inside the data folder.", key));
    }
    return *std::move(path);
}

} // namespace Talvek::Persistence
