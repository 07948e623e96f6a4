/*
 * Tests the rules by which letters move between the answer row and the pool, without any UI. Round
 * joins a board to the persistent record of its question: judging and hinting first write the
 * record and then apply it to the board, and reopening builds a new board from the same record.
 * Sketch turns both rows into a short text, so a test can compare the whole position at once. The
 * last test plays random games and checks after each step that the answer can still be spelled.
 */
#include "game/screens/answer/LetterBoard.h"

#include <gtest/gtest.h>

#include "framework/core/providers/RandomProvider.h"
#include "game/core/questions/Letters.h"

namespace Zelto {
namespace {

using enum LetterStatus;

/// "_" is an empty slot. After a letter, "!" is found, "?" misplaced and "x" wrong, and brackets are a lock.
std::string Sketch(const LetterInventory& row) {
    std::string text;
    for (int slot = 0; slot < row.Size(); ++slot) {
        const auto [letter, status] = row.GetItemInSlot(slot);
        const char* mark = status == Found ? "!" : status == Almost ? "?" : status == Wrong ? "x" : "";
        const std::string tile = (letter == 0 ? "_" : Engine::Text::ToUtf8({&letter, 1})) + mark;
        text += row.IsSlotLocked(slot) ? '[' + tile + ']' : tile;
    }
    return text;
}

/// A board with its record, played as the question screen would.
struct Round {
    Round(std::u16string answer, std::u16string pool) : answer(std::move(answer)), pool(std::move(pool)) {
        // The parameter of the same name has been moved from by now, so the member has to be named
        // through this.
        Letters::FitTo(this->answer, record);
    }

    [[nodiscard]] std::string Rows() const {
        return Sketch(board.answerInventory) + " / " + Sketch(board.allLetterInventory);
    }

    void Place(std::u16string_view letters) {
        for (const char16_t letter : letters) {
            // Takes the first unlocked tile with the letter, so of two equal tiles the left one
            // goes first. value() throws if the pool has none.
            board.Place(board.allLetterInventory.GetFirstIndexWithCharNotLocked(letter).value());
        }
    }

    void Judge() {
        // The row is compared before it changes. Apply then works from the record, so the order of
        // the two calls matters.
        Letters::Mark(answer, board.answerInventory.GetSlotAsCharArray(), record);
        board.Apply(record, AddLetterReason_System);
    }

    // Returns whether the row now counts as a new answer to submit.
    bool Reveal(std::size_t position) {
        record.LettersStatus[position] = Found;
        return board.Apply(record, AddLetterReason_Hint);
    }

    void Reopen() {
        // Loose letters in the row are lost, as on leaving the question. Found and wrong letters
        // come back from the record.
        board = LetterBoard(answer, pool);
        board.Apply(record, AddLetterReason_Hint);
    }

    /// Whether a player who leaves the letters marked as wrong alone can finish, and no tile was lost or made.
    [[nodiscard]] bool IsSound() const {
        std::u16string tiles;
        std::u16string usable;
        for (const LetterInventory* row : {&board.answerInventory, &board.allLetterInventory}) {
            for (int slot = 0; slot < row->Size(); ++slot) {
                if (const auto [letter, status] = row->GetItemInSlot(slot); letter != 0 && letter != u' ') {
                    tiles += letter;
                    // Appends no copy of a tile that is locked or marked wrong, so usable holds
                    // just what the player would still try.
                    usable.append(row->IsSlotLocked(slot) || status == Wrong ? 0 : 1, letter);
                }
            }
        }
        for (int position = 0; position < std::ssize(answer); ++position) {
            // A locked slot must already hold its right letter. The space of an answer has to be
            // locked as well, because spaces are not collected above.
            if (board.answerInventory.IsSlotLocked(position)) {
                if (board.answerInventory.GetItemInSlot(position).Value != answer[position]) {
                    return false;
                }
            } else if (const auto found = usable.find(answer[position]); found != std::u16string::npos) {
                // Uses the tile up, so an answer with two open "A"s needs two usable ones.
                usable.erase(found, 1);
            } else {
                return false;
            }
        }
        // The same letters in any order: each tile of the pool is still in one of the rows,
        // exactly once.
        return std::ranges::is_permutation(tiles, pool);
    }

    std::u16string answer;
    std::u16string pool;
    QuestionPersistentData record;
    // Has to stay below answer and pool. Members are initialised in the order of declaration, and
    // the board is built from both.
    LetterBoard board{answer, pool};
};

TEST(LetterBoardTest, AWrongAnswerKeepsTheFoundLettersAndSendsTheOthersBackMarked) {
    Round round(u"AC BE", u"ABCDEZ");
    round.Place(u"ABCD");
    EXPECT_FALSE(round.board.Place(4)) << "the row is full";

    round.Judge();
    // "AC BE" was answered with "AB CD": A is in place, B and C belong elsewhere, and D does not
    // occur.
    EXPECT_EQ(round.Rows(), "[A!]B?[ ]C?Dx / ____EZ");
    round.board.ReturnMarkedLetters();
    // The marked letters fill the first free places of the pool in row order, and the wrong D is
    // locked there.
    EXPECT_EQ(round.Rows(), "[A!]_[ ]__ / B?C?[Dx]_EZ");
    round.Reopen();
    // A rebuilt pool keeps its dealt order, so the gap is now where A was taken from.
    EXPECT_EQ(round.Rows(), "[A!]_[ ]__ / _B?C?[Dx]EZ");
}

TEST(LetterBoardTest, ACopyTooManyIsWrong) {
    Round round(u"CAT", u"AACT");
    round.Place(u"ATA");
    round.Judge();
    // The answer has one A. The first copy claims it and is misplaced, and the second is wrong.
    EXPECT_EQ(round.Rows(), "A?T?Ax / __C_");

    Round hinted(u"CAT", u"TTAC");
    hinted.record.LettersStatus[2] = Almost;
    hinted.Reopen();
    hinted.Place(u"T");
    hinted.Reveal(2);
    // The hint uses the second T for the last slot. That was the only T of the answer, so the
    // loose one turns from possible to wrong.
    EXPECT_EQ(hinted.Rows(), "Tx_[T!] / __AC");
}

TEST(LetterBoardTest, AHintMakesRoomForItsLetterAndTellsWhenTheRowIsANewAnswer) {
    Round round(u"CAT", u"CATZ");
    round.Place(u"TAZ");
    EXPECT_FALSE(round.Reveal(1)) << "the letter lay there already";
    EXPECT_TRUE(round.Reveal(2));
    // Z had to leave the last slot and went to the first gap in the pool, while T moved over from
    // the first slot. The row counts as new although it has a gap.
    EXPECT_EQ(round.Rows(), "_[A!][T!] / CZ__");

    round.Place(u"C");
    // C already lay in its place, as A did in the first hint, but this time the whole row becomes
    // locked, so the result has to be true.
    EXPECT_TRUE(round.Reveal(0)) << "no letter could be moved to submit the row again";
}

TEST(LetterBoardTest, TheRecordOfAnotherAnswerTakesNoNeededLetterAway) {
    Round round(u"DOG", u"DOGOZ");
    round.record.WrongLetters = {u'O', u'O', u'G', u'Z'};
    round.Reopen();
    // "DOG" needs one O and one G. Of the two recorded Os only the spare tile is locked, G stays
    // free despite the record, and Z is not needed at all.
    EXPECT_EQ(round.Rows(), "___ / D[Ox]GO[Zx]");
}

TEST(LetterBoardTest, TheAnswerCanBeSpelledAfterAnyMixOfWrongAnswersHintsAndReopenings) {
    for (int seed = 0; seed < 1500; ++seed) {
        Talvek::Utilities::RandomProvider random(seed);
        // Gives 0 up to count - 1, as needed for an index.
        const auto below = [&](auto count) { return random.GetRandomInt(0, static_cast<int>(count)); };
        // So few letters that most of them come several times.
        const auto word = [&](int length) {
            std::u16string letters(length, 0);
            std::ranges::generate(letters, [&] { return u"ABCD"[below(4)]; });
            return letters;
        };
        const std::u16string first = word(1 + below(5));
        const std::u16string second = word(1 + below(4));
        // The pool holds both words and up to 6 more letters, so the answer can be spelled at the
        // start.
        Round round(first + u' ' + second, word(below(7)) + second + first);
        // Reopen assigns to the same board object, so this reference stays valid throughout.
        LetterInventory& row = round.board.answerInventory;

        for (int step = 0; step < 120 && row.GetSlotAsCharArray() != round.answer; ++step) {
            // Of 30 choices, one reopens, one gives a hint, three take a letter back and the other
            // 25 place one, so rows do fill up.
            const int choice = below(30);
            bool isSubmitted = false;
            if (choice == 0) {
                round.Reopen();
            } else if (choice == 1) {
                const auto hidden = Letters::FindHintCandidates(round.answer, round.record, false);
                isSubmitted = round.Reveal(hidden[below(hidden.size())]);
            } else if (choice < 5) {
                if (const int slot = below(row.Size()); !row.IsSlotLocked(slot) && row.GetNumberInSlot(slot) > 0) {
                    round.board.TakeBack(slot);
                }
            } else if (const int slot = below(round.pool.size()); !round.board.allLetterInventory.IsSlotLocked(slot)) {
                isSubmitted = round.board.allLetterInventory.GetNumberInSlot(slot) > 0 && round.board.Place(slot);
            }
            // A hint can report a new answer while the row still has a gap. Only a full row is
            // judged.
            if (isSubmitted && !row.FindEmptySlot()) {
                round.Judge();
                round.board.ReturnMarkedLetters();
            }
            ASSERT_TRUE(round.IsSound()) << "seed " << seed << ", step " << step << ": "
                                         << Engine::Text::ToUtf8(round.answer) << " as " << round.Rows();
        }
    }
}

} // namespace
} // namespace Zelto
