/*
 * Drives the message bus and compares who was called, and in what order. Handlers add their letter
 * to one string in the fixture, so a delivery reads as text such as "cba", and reading it empties
 * it for the next delivery. Two further tests bring in game time and an event whose completion has
 * to outlast a restart.
 */
#include "engine/content/Resources.h"
#include "foundation/Foundation.h"
#include "foundation/bus/GameEvent.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

constexpr KyxMessageType ping = KyxMessageType::OnItemServed;

class Bus : public GameTest {
protected:
    struct Handler final : Referent, IMessageHandle {
        Handler(Bus& test, char name) : test(test), name(name) { Subscribe(this, ping); }
        void Handle(const Message&) override {
            test.calls += name;
            // The action is emptied before it runs, so a ping sent from inside it can reach this
            // handler again without endless recursion.
            if (act) std::exchange(act, {})();
        }

        Bus& test;
        char name;
        Callback act;
    };

    Bus() { Start(); }

    std::string Deliver() {
        Send(ping);
        return std::exchange(calls, "");
    }

    std::string calls;
};

TEST_F(Bus, HandlersAreCalledOnceEachFromTheLatest) {
    Handler a(*this, 'a'), b(*this, 'b'), c(*this, 'c');
    // Subscribing a second time neither adds a call nor moves a to the front.
    Subscribe(&a, ping);
    EXPECT_EQ(Deliver(), "cba");
    b.act = [] { Send(ping); };
    // c and b are called, the ping nested in b runs through c, b and a, and then the outer
    // delivery goes on to a: "cb" + "cba" + "a".
    EXPECT_EQ(Deliver(), "cbcbaa");
}

TEST_F(Bus, AHandlerRemovedOrDestroyedDuringADeliveryIsNotCalled) {
    Handler a(*this, 'a'), b(*this, 'b');
    auto c = std::make_unique<Handler>(*this, 'c');
    Handler d(*this, 'd');
    std::optional<Handler> late;
    d.act = [&] {
        Unsubscribe(&a);
        c.reset();
        late.emplace(*this, 'e');
    };
    // a and c go before their turn comes, while e, subscribed during the delivery, has to wait for
    // the next one.
    EXPECT_EQ(Deliver(), "db");
    EXPECT_EQ(Deliver(), "edb");
}

TEST_F(Bus, ADelayedMessageWaitsForGameTime) {
    Handler a(*this, 'a');
    MessageManager::Instance().SendMessageWithDelay({ping}, 0.5f);
    SetTimeScale(0);
    Play("wait 2");
    EXPECT_EQ(calls, "");
    SetTimeScale(1);
    Play("wait 0.5");
    EXPECT_EQ(calls, "a");
}

TEST_F(Bus, AOneTimeEventFiresOnceInTheLifeOfASave) {
    // Static because a local class cannot use the function's automatic variables; the count
    // therefore spans both runs, and four pings must leave it at 1.
    static int fired = 0;
    struct Greeting : GameEvent {
        void Handle(const Message&) override {
            isCompleted = true;
            ++fired;
            UnRegister();
        }
    };
    beforeBoot = [] {
        Use<Registry>().Add<Greeting>();
        Use<Resources>().Overlay("scenes/Events.yaml", R"(
scene: Boot
children: [{name: Events, EventManager: {registerEvents: [.]}, Greeting: {id: 555, messageType: OnItemServed}}])");
    };
    for (int run = 0; run < 2; ++run) {
        Start({"--scene", "Events"});
        Send(ping);
        Send(ping);
        EXPECT_EQ(fired, 1);
    }
}

}  // namespace
}  // namespace lumen
