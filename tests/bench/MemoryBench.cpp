#include <sys/resource.h>

#include "engine/scene/Time.h"
#include "engine/system/drawing/Resample.h"
#include "engine/system/media/Audio.h"
#include "engine/system/storage/Files.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/loop/FrameLoop.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/scenes/Catalogue.h"
#include "game/screens/quiz/QuestionButton.h"
#include "game/screens/quiz/QuizScreen.h"
#include "tests/bench/Measure.h"
#include "tests/bench/Stage.h"
#include "tests/bench/WholeGame.h"
#include "tools/driver/Player.h"
#include "tools/driver/Sight.h"

namespace Testing {
namespace {

using namespace Engine;
using Talvek::Navigation::NavigationManager;

struct Peaks {
    double after50 = 0;
    double after200 = 0;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

Peaks PlayInWindow() {
    // Enough to draw every picture and text, at rest and on the move, in a fraction of the time.
    constexpr int FramesToADrawing = 8;
    WholeGame game;
    game.Launch();
    Stage stage;
    Audio::Open();
    FrameLoop::OnBeforeInput.Connect([&] {
        if (Time::Frame() % FramesToADrawing == 0) {
            stage.Draw();
        }
    });
    Tools::Play(*game.driver, 50);
    const double after50 = PeakMegabytes();
    Tools::Play(*game.driver, 150);
    return {after50, PeakMegabytes()};
}

Comparison PeakAgainstBareWindow() {
    constexpr double Allowance = 100;
    const double bare = InOwnProcess([] {
        BareWindow().Frame();
        return PeakMegabytes();
    });
    return {PlayInWindow().after200, bare + Allowance};
}

Comparison LatePeakAgainstEarlyOne() {
    const auto [after50, after200] = PlayInWindow();
    return {after200, after50};
}

/// A picture of the size that the content host serves, which no other quiz shares.
std::string DistinctPicture(int number) {
    constexpr int Side = 640;
    std::vector<std::uint8_t> pixels(std::size_t{Side} * Side * 4);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            std::uint8_t* pixel = &pixels[(std::size_t{Side} * y + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(x + number);
            pixel[1] = static_cast<std::uint8_t>(y * 3 + number * 7);
            pixel[2] = static_cast<std::uint8_t>((x ^ y) + number * 13);
            pixel[3] = 255;
        }
    }
    return Texture(Side, Side, std::move(pixels)).EncodePng();
}

/// That many one-question quizzes, each with a picture of its own on the game's server.
void SetPictureQuizzes(WholeGame& game, int quizCount) {
    std::vector<Zelto::QuizDto> quizzes;
    quizzes.reserve(quizCount);
    for (int id = 0; id < quizCount; ++id) {
        const std::string picture = fmt::format("quiz-{}.png", id);
        Files::Write(game.options.pack / "ZNQ/contents" / picture, DistinctPicture(id), Files::Durability::Cached);
        Zelto::QuestionDto question = MakeQuestion(id * 100, {"Red fox"});
        question.ImageFileName = picture;
        quizzes.push_back({.Id = id, .Title = fmt::format("Topic {}", id), .UnlockStarsCount = id});
        quizzes.back().Questions.push_back(std::move(question));
    }
    game.SetContent(std::move(quizzes));
}

/// Scrolls the home list to its end and back, half a cell at a time, letting each picture in sight arrive.
double ScrollingPeakMegabytes(int quizCount) {
    constexpr float Step = 160;
    constexpr float PictureLimit = 10;
    WholeGame game;
    SetPictureQuizzes(game, quizCount);
    game.Start();
    auto& view = *Tools::Sight().Find("[Screen] Home")->GetInChildren<ScrollView>();
    Stage stage;
    const auto rest = [&] {
        game.driver->Frame();
        if (!game.driver->RunUntil([&] { return !game.driver->Shows("Placeholder"); }, PictureLimit)) {
            throw std::runtime_error("A preview did not arrive");
        }
        stage.Draw();
    };
    view.SetOffset({0, 0});
    rest();
    for (float offset = Step; offset < view.MaxOffset().y + Step; offset += Step) {
        view.SetOffset({0, offset});
        rest();
    }
    for (float offset = view.MaxOffset().y - Step; offset > -Step; offset -= Step) {
        view.SetOffset({0, offset});
        rest();
    }
    return PeakMegabytes();
}

Comparison LongListAgainstShortOne() {
    return {InOwnProcess([] { return ScrollingPeakMegabytes(500); }),
            InOwnProcess([] { return ScrollingPeakMegabytes(10); })};
}

/// A photo of that size, with a grain that compresses about as a camera's does.
std::string Photo(int width, int height) {
    std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
    std::uint32_t grain = 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            grain = grain * 1'103'515'245 + 12'345;
            const auto noise = static_cast<int>(grain >> 28);
            std::uint8_t* pixel = &pixels[(std::size_t{4} * width * y) + std::size_t{4} * x];
            pixel[0] = static_cast<std::uint8_t>(x * 255 / width + noise);
            pixel[1] = static_cast<std::uint8_t>(y * 255 / height + noise);
            pixel[2] = static_cast<std::uint8_t>(((x ^ y) >> 4) + noise);
            pixel[3] = 255;
        }
    }
    return Texture(width, height, std::move(pixels)).EncodeJpeg(85);
}

/// Opens a quiz whose every question has a picture of these bytes at an address of its own, and waits until each
/// cell of its grid shows its picture.
double PhotoQuizPeakMegabytes(const std::string& photo) {
    constexpr int Questions = 12;
    WholeGame game;
    Zelto::QuizDto quiz{.Id = 0, .Title = "Photos"};
    for (int id = 0; id < Questions; ++id) {
        const std::string picture = fmt::format("photo-{}.jpg", id);
        Files::Write(game.options.pack / "ZNQ/contents" / picture, photo, Files::Durability::Cached);
        quiz.Questions.push_back(MakeQuestion(id, {"Red fox"}));
        quiz.Questions.back().ImageFileName = picture;
    }
    game.SetContent({std::move(quiz)});
    game.Start();
    Stage stage;
    NavigationManager::Instance()->ShowScreen(
        Zelto::Screens::Quiz(), Zelto::QuizScreen::ParametersFor(Zelto::GameManager::QuestionManager().GetQuiz(0)));
    const auto shown = [] {
        const auto cells = Scene::Current().Root().GetAllInChildren<Zelto::QuestionButton>();
        return std::ssize(cells) == Questions && std::ranges::all_of(cells, [](const Zelto::QuestionButton* cell) {
                   const Sprite& sprite = cell->preview->Source()->Sprite();
                   return sprite && sprite.texture->Name().starts_with('[');
               });
    };
    if (!game.driver->RunUntil(shown)) {
        throw std::runtime_error("The quiz's pictures did not arrive");
    }
    stage.Draw();
    return PeakMegabytes();
}

// Against pictures of the size that the game keeps. Both come in as many bytes, so that they download alike, and in
// more than the pixels of what is kept, so that neither keeps its bytes: the row measures the reading.
Comparison PhotosAgainstPicturesOfTheKeptSize() {
    const auto [width, height] = SizeWithin(8000, 6000, Texture::LargestShownSide);
    std::string photo = Photo(8000, 6000);
    std::string kept = Photo(width, height);
    const std::size_t bytes = std::max(photo.size(), (std::size_t{4} * width * height) + (std::size_t{1} << 20));
    photo.resize(bytes, '\0');
    kept.resize(bytes, '\0');
    return {InOwnProcess([&] { return PhotoQuizPeakMegabytes(photo); }),
            InOwnProcess([&] { return PhotoQuizPeakMegabytes(kept); })};
}

} // namespace

std::vector<Target> MemoryTargets() {
    return {{"memory/peak", 1, PeakAgainstBareWindow, "MB"},
            {"memory/level", 1.05, LatePeakAgainstEarlyOne, "MB"},
            {"memory/long-list", 1.1, LongListAgainstShortOne, "MB"},
            {"memory/photos", 1.1, PhotosAgainstPicturesOfTheKeptSize, "MB"}};
}

} // namespace Testing
