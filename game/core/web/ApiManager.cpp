/*
 * Builds and sends the game's web requests and, as a middleware, adds the common headers to them.
 * A public call prepares its request with `CreateRequest`, passes it to `Send` and returns the
 * handle, while the outcome goes to the callback. `InitializeOnLoad` puts an instance into the
 * default request options, so it has to run before the requests that rely on those headers and
 * limits.
 */
#include "game/core/web/ApiManager.h"

#include "engine/system/device/Application.h"
#include "framework/core/extensions/DateExtension.h"
#include "framework/online/api/ApiRequest.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/Services.h"

namespace Zelto {

using namespace Talvek::Api;

namespace {

constexpr const char* PlatformName = "Linux";
// Also replaces a configured time-out of zero or less.
constexpr int DefaultCheckAnswerTimeoutSeconds = 5;

// Language and precision are repeated in each entry, since the payload has no common place for
// them.
struct CorrectAnswer {
    std::string answer;
    int languageId = 0;
    int precision = 0;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"answer", &CorrectAnswer::answer},
                          Engine::Field{"languageId", &CorrectAnswer::languageId},
                          Engine::Field{"precision", &CorrectAnswer::precision}};
    }
};

struct CheckAnswerDto {
    std::string userAnswer;
    std::vector<CorrectAnswer> correctAnswers;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"userAnswer", &CheckAnswerDto::userAnswer},
                          Engine::Field{"correctAnswers", &CheckAnswerDto::correctAnswers}};
    }
};

ApiManager::Request Send(ApiManager::Request request) {
    if (request->Uri().empty()) {
        // Such a request would never go out, and its caller would wait for ever.
        ApiResponse refusal;
        // The message and the state are settled before `OnComplete` is raised, so that listeners
        // see a finished response. `refusal` is a local object, and a listener must not keep a
        // reference to it.
        refusal.SetErrorMessage("Invalid URL");
        refusal.CheckState();
        request->OnComplete.Raise(refusal);
    } else {
        request->Send();
    }
    return request;
}

} // namespace

void ApiManager::InitializeOnLoad() {
    ApiRequestOptions& options = ApiRequest::DefaultOptions;
    // Each run appends one more middleware, so a second run would have the headers added twice.
    options.Middlewares.push_back(std::make_shared<ApiManager>());
    options.MaxRetries = 2;
    options.RequestTimeout = 10;
    options.VerboseLogging = false;
}

// With no message and a status of 200, the text is "Unreadable reply (status 200)".
std::string ApiManager::DescribeFailure(const IApiResponse& response) {
    const std::string& message = response.ErrorMessage();
    return message.empty() ? fmt::format("Unreadable reply (status {})", response.StatusCode()) : message;
}

ApiManager::Request ApiManager::CheckAnswer(const std::string& userAnswer,
                                            const std::vector<std::string>& expectedAnswers, int precision,
                                            int languageId, OnApiResponse callback) const {
    CheckAnswerDto payload{.userAnswer = userAnswer};
    for (const std::string& answer : expectedAnswers) {
        // The braces follow the order of the struct, language before precision, while this method
        // takes precision first. Both are ints, so a swap would compile unnoticed.
        payload.correctAnswers.push_back({answer, languageId, precision});
    }
    const auto& remote = Talvek::RemoteConfig::RemoteConfigManager::Instance();
    const std::string url = remote.GetValue("check_answer_url", Services::ServerUrl() + "/znq/checkAnswer");
    const Request request = CreateRequest(url, ApiRequest::MethodPost, std::move(callback));
    request->AddParameter("payload", Engine::ToJson(payload));
    // Without any time-out, a silent server would leave the question waiting for its verdict for ever.
    const int timeout = remote.GetValue("check_answer_timeout", DefaultCheckAnswerTimeoutSeconds);
    // Set between building and sending. A configured 8 is kept, while 0 and -3 both become 5.
    request->Options().RequestTimeout = timeout > 0 ? timeout : DefaultCheckAnswerTimeoutSeconds;
    return Send(request);
}

ApiManager::Request ApiManager::GetGameDto(const std::string& url, OnApiResponse callback) const {
    return Send(CreateRequest(url, ApiRequest::MethodGet, std::move(callback)));
}

ApiManager::Request ApiManager::GetDailyDto(const std::string& url, OnApiResponse callback) const {
    // Takes the same GET path as `GetGameDto`, with the same refusal of an empty address.
    return GetGameDto(url, std::move(callback));
}

ApiManager::Request ApiManager::CreateRequest(const std::string& url, const std::string& method,
                                              OnApiResponse callback) {
    return ApiRequest::Builder(url).UseMethod(method).WithCallback(std::move(callback)).Build();
}

void ApiManager::SetupRequest(IApiRequest& request) {
    const double now = Talvek::Utilities::Misc::ClassExtention::DateExtension::ToUnixTimestamp(Engine::DateTime::Now());
    request.AddHeader("Deviceplatform", PlatformName);
    request.AddHeader("Clientversion", std::string(Engine::Application::Version()));
    // The format rounds to a whole number, so 12.6 goes out as "13".
    request.AddHeader("Localts", fmt::format("{:.0f}", now));
}

// The hook for derived classes runs on success alone. A failed authentication is only logged here,
// and other states pass without a trace.
void ApiManager::CheckResponse(IApiRequest& request, IApiResponse& response) {
    if (response.State() == ResponseState::AuthFailed) {
        Engine::Log::Warning("ApiManager - CheckResponse : ResponseState.AuthFailed");
    } else if (response.State() == ResponseState::Success) {
        CheckAfterHttpSuccessResponse(request, response);
    }
}

} // namespace Zelto
