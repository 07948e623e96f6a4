#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/online/api/IApiRequest.h"

namespace Zelto {

namespace ApiData {

/// The answer-check service's reply.
struct CheckAnswerResult {
    bool isCorrect = false;

    static constexpr auto Fields() { return std::tuple{Engine::Field{"isCorrect", &CheckAnswerResult::isCorrect}}; }
};

} // namespace ApiData

/// The client of the game's web services, and the middleware that gives every request the game's headers.
class ApiManager : public Talvek::Api::IApiMiddleware {
public:
    using Request = std::shared_ptr<Talvek::Api::IApiRequest>;

    /// Sets the default request options, this middleware among them. Runs once, after the first scene is built.
    static void InitializeOnLoad();
    /// Why a request gave nothing to use; never empty, even when the response names no error.
    [[nodiscard]] static std::string DescribeFailure(const Talvek::Api::IApiResponse& response);

    /// These send their request and always call back, also for an address that is no URL.
    Request CheckAnswer(const std::string& userAnswer, const std::vector<std::string>& expectedAnswers, int precision,
                        int languageId, Talvek::Api::OnApiResponse callback) const;
    Request GetGameDto(const std::string& url, Talvek::Api::OnApiResponse callback) const;
    Request GetDailyDto(const std::string& url, Talvek::Api::OnApiResponse callback) const;

    void SetupRequest(Talvek::Api::IApiRequest& request) override;
    void CheckResponse(Talvek::Api::IApiRequest& request, Talvek::Api::IApiResponse& response) override;

protected:
    virtual void CheckAfterHttpSuccessResponse(Talvek::Api::IApiRequest& /*request*/,
                                               Talvek::Api::IApiResponse& /*response*/) {}

private:
    [[nodiscard]] static Request CreateRequest(const std::string& url, const std::string& method,
                                               Talvek::Api::OnApiResponse callback);
};

/// The client of the services that all of the maker's games share, such as the answer check.
class TalvekApiManager : public ApiManager {};

} // namespace Zelto
