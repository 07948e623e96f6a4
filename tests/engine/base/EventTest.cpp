/*
 * Pins down what happens when listeners, senders and owners come and go while an event is being
 * raised, and when handles outlast what they point at. Most tests change the set of listeners from
 * inside a listener and then look at who was still called. The second half does the same for Ref
 * and Bind, which depend on the life that a Tracked object carries.
 */
#include "engine/base/Event.h"

#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

struct Listener : Tracked {
    explicit Listener(int& total) : total(total) {}
    void Add(int amount) { total += amount; }

    // The sum lives outside the listener, so it can still be read after the listener is gone.
    int& total;
};

TEST(Event, ListenersMayComeAndGoDuringARaise) {
    Event<> event;
    std::string heard;
    Subscription first;
    Subscription second;
    Subscription late;
    first = event.Subscribe([&] {
        first = {};
        second = {};
        late = event.Subscribe([&] { heard += 'L'; });
        heard += '1';
    });
    second = event.Subscribe([&] { heard += '2'; });
    const Subscription third = event.Subscribe([&] { heard += '3'; });

    // The first listener removes itself and the second, and adds a late one, which must wait for
    // the next raise. The first raise therefore gives "13", and the second adds "3" and "L".
    event.Raise();
    EXPECT_EQ(heard, "13");
    event.Raise();
    EXPECT_EQ(heard, "133L");
}

TEST(Event, AListenerMayDestroyTheSenderAndOutliveIt) {
    // A few listeners are held apart from many during a raise.
    for (const int bystanders : {0, 8}) {
        auto event = std::make_unique<Event<int>>();
        int total = 0;
        // The sender is destroyed in the middle of its own raise, yet the survivor further down
        // the list must still get the 5.
        const Subscription destroyer = event->Subscribe([&] { event.reset(); });
        std::vector<Subscription> others;
        for (int i = 0; i < bystanders; ++i) {
            others.push_back(event->Subscribe([] {}));
        }
        Subscription survivor = event->Subscribe([&](int amount) { total += amount; });

        event->Raise(5);

        EXPECT_EQ(total, 5) << bystanders;
        EXPECT_FALSE(survivor);
        // Letting go of a subscription whose event no longer exists must do no harm.
        survivor = {};
    }
}

TEST(Event, AnOwnerThatGoesDuringARaiseIsNotCalled) {
    Event<int> event;
    int total = 0;
    auto listener = std::make_unique<Listener>(total);
    // Connected first, so that on 2 the owner is gone before its turn comes. Only the 1 is added.
    event.Connect([&](int amount) {
        if (amount == 2) {
            listener.reset();
        }
    });
    event.Connect(*listener, &Listener::Add);

    event.Raise(1);
    event.Raise(2);

    EXPECT_EQ(total, 1);
}

TEST(Event, AListenerThatThrowsEndsOnlyItsOwnCall) {
    Testing::LogWatcher log;
    Event<std::string> event;
    std::string heard;
    // This listener takes its text by value and moves it away. The next one must still receive the
    // whole text, so each call needs its own copy.
    event.Connect([](std::string text) { throw std::runtime_error(std::move(text)); });
    event.Connect([&](const std::string& text) { heard = text; });

    event.Raise("a text too long to be stored in place");

    EXPECT_EQ(heard, "a text too long to be stored in place");
    EXPECT_EQ(log.Take("too long"), 1);
}

TEST(Ref, HandlesAndBoundCallbacksEndWithTheirOwnTarget) {
    int total = 0;
    auto listener = std::make_unique<Listener>(total);
    const Ref<Listener> handle = *listener;
    const std::function<void(int)> callback = Bind(listener.get(), &Listener::Add);
    // A copy has a life of its own: it doesn't end with the original, and a handle to it stays
    // valid.
    Listener copy = *listener;
    callback(1);
    handle->Add(10);

    listener.reset();
    // After its target is gone the bound callback does nothing, so the total stays at 1 + 10,
    // whereas using the empty handle throws.
    callback(100);

    EXPECT_EQ(total, 11);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), std::logic_error);
    EXPECT_TRUE(Ref<Listener>(copy));
}

/// Something whose life ends before it is freed, as a destroyed component's does.
struct Mortal : Tracked {
    void End() { EndLife(); }
};

TEST(Ref, AHandleTakenAfterTheLifeHasEndedIsEmptyWhetherOrNotOneWasTakenBefore) {
    Mortal pointedAt;
    const Ref<Mortal> before = pointedAt;
    // No handle is taken from this one before its end, so the end must be remembered even when
    // nobody was watching.
    Mortal neverPointedAt;

    pointedAt.End();
    neverPointedAt.End();

    EXPECT_FALSE(before);
    EXPECT_FALSE(Ref<Mortal>(pointedAt));
    EXPECT_FALSE(Ref<Mortal>(neverPointedAt));
    // The copy of an object whose life has ended starts alive.
    const Mortal copy = neverPointedAt;
    EXPECT_TRUE(Ref<const Mortal>(copy));
}

} // namespace
} // namespace Engine
