/*
 * Decides whether an answer is right, first by comparing on the device and then, for a typed
 * answer that matches nothing, by asking the web service. A local verdict reaches the callback
 * before CheckAnswer returns, the other when the reply arrives. A reply that gives no verdict
 * becomes an error, never a wrong answer.
 */
#include "game/core/rules/AnswerCheckerManager.h"

#include <algorithm>
#include <span>

#include "game/core/Services.h"
#include "game/core/web/ApiManager.h"

namespace Zelto {
namespace {

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// A verdict takes some twenty bytes, so a reply far larger is none, and is not read.
constexpr std::size_t MaxReplyBytes = 64 << 10;

AnswerVerdict ReadVerdict(const Talvek::Api::IApiResponse& response, const std::string& expectedAnswer) {
    if (response.GetData().size() > MaxReplyBytes) {
        Engine::Log::Warning("AnswerCheckerManager - The verdict takes {} bytes, more than the {} KB that it may",
                             response.GetData().size(), MaxReplyBytes >> 10);
    } else if (response.State() == Talvek::Api::ResponseState::Success) {
        if (const auto reply = response.TryGetData<ApiData::CheckAnswerResult>()) {
            return {.isCorrect = reply->isCorrect, .expectedAnswer = expectedAnswer};
        }
    }
    // Reached by an oversized reply, a failed request and a success whose data does not parse.
    return {.error = ApiManager::DescribeFailure(response), .expectedAnswer = expectedAnswer};
}

} // namespace

void AnswerCheckerManager::CheckAnswer(const AnswerCheck& check, Callback callback) {
    const std::string userAnswer = Engine::Text::ToUpper(WithoutSpaces(check.givenAnswer));
    const std::string& mainAnswer = check.expectedAnswers.at(0);
    // The letter slots spell the main answer and no other.
    const auto accepted = std::span(check.expectedAnswers).first(check.isCash ? check.expectedAnswers.size() : 1);
    // Spaces are dropped on both sides, so "new york" is compared as NEWYORK and matches an
    // expected "NEW YORK".
    const bool matches = std::ranges::find(accepted, userAnswer, WithoutSpaces) != accepted.end();
    if (matches || !check.isCash) {
        callback({.isCorrect = matches, .expectedAnswer = mainAnswer});
        return;
    }
    Services::TalvekApiManager().CheckAnswer(userAnswer, check.expectedAnswers, check.precision, check.languageId,
                                             [mainAnswer, callback = std::move(callback)](const auto& response) {
                                                 callback(ReadVerdict(response, mainAnswer));
                                             });
}

} // namespace Zelto
