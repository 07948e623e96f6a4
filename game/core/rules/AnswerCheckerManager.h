#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zelto {

/// An answer to be checked.
struct AnswerCheck {
    /// In upper case; there is at least one.
    std::vector<std::string> expectedAnswers;
    std::string givenAnswer;
    /// Typed on the keyboard, and not spelled from the letter pool.
    bool isCash = false;
    int precision = 0;
    int languageId = 0;
};

struct AnswerVerdict {
    /// Not empty when the answer could not be checked.
    std::string error;
    bool isCorrect = false;
    std::string expectedAnswer;
};

class IAnswerChecker {
public:
    using Callback = std::function<void(const AnswerVerdict&)>;

    virtual ~IAnswerChecker() = default;

    /// Calls back once, at once or on a later frame.
    virtual void CheckAnswer(const AnswerCheck& check, Callback callback) = 0;
};

/// Compares an answer on the device, and asks the web service, which forgives slips, about a typed one that differs.
class AnswerCheckerManager : public IAnswerChecker {
public:
    void CheckAnswer(const AnswerCheck& check, Callback callback) override;
};

} // namespace Zelto
