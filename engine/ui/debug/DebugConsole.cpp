/*
 * Shows live values, action buttons and recent log lines in a panel that exists only while open.
 * Values and actions are registered at any time and kept in lists; the log hook gathers lines from
 * creation on, so that the panel has a past to show when it opens. F1 builds the panel from those
 * lists, each update then refreshes its labels, and closing destroys it. A value added while it is
 * open appears at the next update, an action only once the panel is built again.
 */
#include "engine/ui/debug/DebugConsole.h"

#include <deque>
#include <mutex>

#include "engine/base/Text.h"
#include "engine/system/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Engine {
namespace {

/// Above every screen and popup, and below what stands for the phone itself, such as a toast.
constexpr int SortingOrder = 9000;
constexpr float Margin = 24;
// Two columns of 504, the gap between them and a margin on either side, each 24, take 1080 across.
constexpr Vec2 ActionSize{504, 88};
constexpr Color PanelColor = Color::Hex(0x14161C, 0.96F);
constexpr Color ActionColor = Color::Hex(0x343A4A);
constexpr TextStyle ValueStyle{.size = 36, .alignment = Anchor::TopLeft};
constexpr TextStyle LogStyle{.size = 28, .weight = FontWeight::Medium, .alignment = Anchor::TopLeft};

Ref<DebugConsole> instance;

void AddSurface(SceneObject& object, Color color) {
    auto& surface = object.Add<Image>();
    surface.SetColor(color);
    // Scroll views and buttons react only through a graphic that takes touches, so the background
    // serves as the touch area too.
    surface.raycastTarget = true;
}

} // namespace

/// The end of the log as markup, newest first. Any thread may add to it.
class DebugConsole::RecentLines {
public:
    void Add(Log::Level level, std::string_view line) {
        const char* color = level == Log::Level::Info      ? "#C8CCD8"
                            : level == Log::Level::Warning ? "#FFD25A"
                                                           : "#FF7A7A";
        const std::scoped_lock lock(mutex);
        // Cut before it is escaped, so that the limit counts the characters of the line itself and
        // cannot split an escape.
        lines.push_front(fmt::format("<color={}>{}</color>", color, Label::Escape(Text::Left(line, MaxLength))));
        // New lines enter at the front, so shrinking drops the oldest from the back: the 51st line
        // pushes out the first.
        lines.resize(std::min(lines.size(), MaxCount));
    }

    [[nodiscard]] std::string Markup() const {
        // The lines are joined into a string of its own under the lock, so the caller can use the
        // result while other threads go on logging.
        const std::scoped_lock lock(mutex);
        return fmt::to_string(fmt::join(lines, "\n"));
    }

private:
    static constexpr std::size_t MaxCount = 50;
    static constexpr std::size_t MaxLength = 300;

    mutable std::mutex mutex;
    std::deque<std::string> lines;
};

Ref<DebugConsole> DebugConsole::Instance() {
    return instance;
}

void DebugConsole::Build(SceneObject& root) {
    root.SetName("Debug console");
    root.KeepAcrossScenes();
    root.Add<Canvas>(SortingOrder);
    root.Add<GraphicRaycaster>();
    root.Add<DebugConsole>();
}

// The callback runs on every update while the panel is open and not at all while it is closed, so
// it should be cheap. Rows keep the order of registration.
void DebugConsole::AddValue(std::string name, std::function<std::string()> read) {
    values.emplace_back(std::move(name), std::move(read));
}

void DebugConsole::AddAction(std::string name, Action action) {
    actions.emplace_back(std::move(name), std::move(action));
}

void DebugConsole::OnCreate() {
    instance = this;
    recentLines = std::make_shared<RecentLines>();
    // The hook holds its own share of the lines, so they live as long as it does, even past the
    // console. They must therefore exist before it is bound.
    logHook = Log::AddHook(std::bind_front(&RecentLines::Add, recentLines));
    FrameLoop::OnBeforeInput.Connect(*this, &DebugConsole::ReadKeys);
}

void DebugConsole::OnUpdate() {
    if (!panel) {
        return;
    }
    std::vector<std::string> rows;
    rows.reserve(values.size());
    for (const auto& [name, read] : values) {
        rows.push_back(fmt::format("{}: {}", name, read()));
    }
    // Values are plain text and are escaped here; the log lines below were escaped one by one when
    // added, and escaping them again would show their colour tags as text.
    valuesLabel->SetText(Label::Escape(fmt::to_string(fmt::join(rows, "\n"))));
    logLabel->SetText(recentLines->Markup());
}

void DebugConsole::ReadKeys() {
    if (panel && (Input::WasPressed(Key::F1) || Input::WasPressed(Key::Escape))) {
        // Escape is used up by closing the panel, lest it also close something in the scene.
        Input::Consume(Key::Escape);
        // The reference is cleared first, so the next update and the next F1 find the panel
        // closed.
        std::exchange(panel, nullptr)->Destroy();
    } else if (Input::WasPressed(Key::F1)) {
        panel = Object().AddChild("Debug panel", std::bind_front(&DebugConsole::BuildPanel, this));
    }
}

void DebugConsole::BuildPanel(SceneObject& root) {
    AddSurface(root, PanelColor);
    SceneObject& content = root.AddChild("Content");
    root.Add<ScrollView>().content = content;
    content.Transform().DockTop(0);
    content.Add<VerticalLayoutGroup>(StackStyle{.spacing = Margin, .padding = Insets::All(Margin), .fillAcross = true});
    // Grows the content from its initial height of 0 to fit its rows, and the scroll view takes
    // its range from that height.
    content.Add<ContentSizeFitter>(Axis::Vertical);

    valuesLabel = content.AddChild("Values").Add<Label>("", ValueStyle);
    SceneObject& grid = content.AddChild("Actions");
    grid.Add<GridLayoutGroup>(GridStyle{.cellSize = ActionSize, .spacing = {Margin, Margin}, .columns = 2});
    for (const auto& [name, action] : actions) {
        SceneObject& button = grid.AddChild(name);
        AddSurface(button, ActionColor);
        button.Add<Button>().OnClick.Connect(action);
        button.AddChild("Text").Add<Label>(Label::Escape(name), TextStyle{.size = ValueStyle.size});
    }
    logLabel = content.AddChild("Log").Add<Label>("", LogStyle);
}

} // namespace Engine
