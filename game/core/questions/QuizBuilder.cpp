/*
 * Walks a world's content in order and makes one quiz for each entry, pointing it at progress held
 * in either the world record or the global one. Merge fits those slots in place, so building the
 * quizzes also changes the records.
 */
#include "game/core/questions/QuizBuilder.h"

#include "game/core/content/Question.h"
#include "game/core/questions/Letters.h"

namespace Zelto {
namespace {

/// Fits a quiz's saved slots to its present content. A question completed anywhere is completed here too.
void Merge(QuestionSlots& slots, const QuizDto& content, const std::set<int>& completedQuestionIds) {
    // Slots match questions by position: added questions get null slots, and records past the new
    // end are dropped.
    slots.resize(content.Questions.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        QuestionPersistentDataPtr& slot = slots[i];
        const QuestionDto& question = content.Questions[i];
        // A completed slot stays as it is, so its letters are not fitted again even if the
        // question's text has changed.
        if (slot && slot->IsCompleted) {
            continue;
        }
        if (completedQuestionIds.contains(question.Id)) {
            if (!slot) {
                slot = std::make_shared<QuestionPersistentData>();
            }
            slot->IsCompleted = true;
        } else if (slot) {
            Letters::FitTo(Question::FromQuestionDto(question).Letters(), *slot);
        }
    }
}

} // namespace

std::vector<QuizPtr> BuildQuizzes(const WorldDto& content, const CountableResourcePtr& costResource,
                                  const std::shared_ptr<WorldPersistentData>& worldRecord,
                                  const std::shared_ptr<GlobalQuizPersistentData>& globalRecord) {
    std::vector<QuizPtr> quizzes;
    int level = 0;
    int lastClassicQuizId = -1;
    for (const QuizDto& dto : content.Quizzes) {
        Quiz quiz{.Id = dto.Id,
                  .Level = dto.IsClassic() ? ++level : -1,
                  .Index = static_cast<int>(quizzes.size()),
                  .BonusDependsQuizId = dto.IsBonus ? lastClassicQuizId : -1,
                  .Title = dto.Title,
                  .IsBonus = dto.IsBonus,
                  .IsPremium = dto.IsPremium,
                  .IsCeleb = worldRecord->Id == WorldIds::Celeb,
                  .IsGenius = worldRecord->Id == WorldIds::Genius,
                  .Cost = {costResource, dto.Cost},
                  .UnlockStarsCount = dto.UnlockStarsCount};
        if (dto.IsSavedGlobally()) {
            // The lookup creates the entry when the quiz has none yet, which is why its Id is
            // filled in here. The quiz keeps this address, so the entry must not be erased while
            // the quiz is in use.
            QuizPersistentData& saved = globalRecord->QuizPersistentDataById[dto.Id];
            saved.Id = dto.Id;
            // An aliasing pointer: it points at the entry but shares ownership of the whole
            // record.
            quiz.PersistentData = {globalRecord, &saved};
            quiz.QuestionPersistentDatas = {globalRecord, &saved.Questions};
        } else {
            quiz.QuestionPersistentDatas = {worldRecord, &worldRecord->QuestionPersistentsDataByQuizId[dto.Id]};
        }
        Merge(*quiz.QuestionPersistentDatas, dto, globalRecord->CompletedQuestionIds);
        quizzes.push_back(std::make_shared<Quiz>(std::move(quiz)));
        if (dto.IsClassic()) {
            // Updated after the quiz is built, so a bonus quiz that follows classic quiz 10
            // depends on 10, and one ahead of any classic quiz keeps -1.
            lastClassicQuizId = dto.Id;
        }
    }
    return quizzes;
}

} // namespace Zelto
