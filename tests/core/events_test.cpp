/*
 * Checks event delivery, singletons and resource loading, mostly by the order of notes that
 * callbacks leave behind. Notes() returns what has gathered and clears it, so a later check sees
 * just what came after the previous one. Destruction and asynchronous loads take effect when a
 * frame runs, which is why Run(kFrame) stands between cause and check.
 */
#include "core/events/singleton.h"
#include "core/resources/resource_manager.h"
#include "engine/audio/audio_clip.h"
#include "tests/engine/stage.h"
#include "tests/support/log_capture.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

struct Listener : MonoBase {
  using MonoBase::Listen;
};

struct Lonely : Singleton<Lonely> {
  // This name ends up in the name of the node that Instance() creates.
  static constexpr char kClassName[] = "Lonely";
};

class Events : public Stage {
 protected:
  Listener& Make(std::string name) { return world.AddChild(std::move(name)).Add<Listener>(); }

  LogCapture log;
};

TEST_F(Events, ListenersHearInOrderOnceEachAlsoWhileHidden) {
  Listener& a = Make("A");
  Listener& b = Make("B");
  b.Listen(EventCode::TopHintMsg_UI, [&](const std::string& text) {
    notes.push_back(text);
    // Sends from inside a delivery. The inner event is delivered completely before the outer one
    // goes on, which gives "b nested a".
    OnSendEvent(EventCode::UpdatePiggyBank);
  });
  a.Listen(EventCode::TopHintMsg_UI, Note("a"));
  // A second registration of the same listener for the same event is refused and logged, so
  // "again" is not heard.
  a.Listen(EventCode::TopHintMsg_UI, Note("again"));
  a.Listen(EventCode::UpdatePiggyBank, Note("nested"));
  a.GetNode().SetActive(false);
  OnSendEvent(EventCode::TopHintMsg_UI, "b");
  // Nobody listens for this event; sending it must neither fail nor log.
  OnSendEvent(EventCode::UpdateMoney_UI, true);
  EXPECT_EQ(Notes(), "b nested a");
  EXPECT_THAT(log.lines, testing::ElementsAre("A'eventTopHintMsg_UIhas been registed"));

  a.GetNode().Destroy();
  Run(kFrame);
  OnSendEvent(EventCode::TopHintMsg_UI, "b");
  EXPECT_EQ(Notes(), "b");
  // There is no such registration for b, and removing it must do no more than log.
  EventManager::RemoveEvent(EventCode::UpdatePiggyBank.code, b);
  EXPECT_EQ(log.Count("No Such Event"), 1);
}

TEST_F(Events, ADeliverySkipsListenersThatWentMeanwhileAndThoseThatCame) {
  constexpr auto kEvent = EventCode::UpdatePiggyBank;
  Object first, removed, late, last;
  auto destroyed = std::make_unique<Object>();
  // While it runs, the first handler removes itself and a later listener, destroys another and
  // adds a new one. The delivery under way must therefore cope with a list that changes beneath
  // it.
  EventManager::RegisterEvent(kEvent, first, [&] {
    EventManager::RemoveEvent(kEvent.code, first);
    EventManager::RemoveEvent(kEvent.code, removed);
    destroyed.reset();
    EventManager::RegisterEvent(kEvent, late, Note("late"));
  });
  EventManager::RegisterEvent(kEvent, *destroyed, Note("destroyed"));
  EventManager::RegisterEvent(kEvent, removed, Note("removed"));
  EventManager::RegisterEvent(kEvent, last, Note("last"));
  OnSendEvent(kEvent);
  EXPECT_EQ(Notes(), "last");
  OnSendEvent(kEvent);
  // The newcomer joins from the second delivery on, after the listeners that were there before it.
  EXPECT_EQ(Notes(), "last late");
}

TEST_F(Events, ASingletonSurvivesSceneLoadsAndASecondOneGoes) {
  Lonely& first = Lonely::Instance();
  EXPECT_EQ(first.GetNode().name, "(singleton) Lonely");
  // A Ref turns false once its object is destroyed, so the check below can ask about the copy
  // after it has gone.
  const Ref<Lonely> second = TheScene().Persistent().AddChild("Copy").Add<Lonely>();
  Run(kFrame);
  EXPECT_FALSE(second);
  TheScene().Load(1, nullptr);
  EXPECT_EQ(Lonely::Existing(), &first);
}

TEST_F(Events, AMissingResourceIsLoggedAndAPendingLoadCanBeDropped) {
  using namespace ResourceManager;
  EXPECT_EQ(LoadSprite(LoadedResourceType::MHShopIcon, "abc"), nullptr);
  EXPECT_EQ(log.Count("Icons/MH/abc是无效路径"), 1);

  AddClip("Music/a", 1);
  const auto note = [&](const AudioClip* clip) { notes.push_back(clip ? clip->name : "none"); };
  // Both requests for "a" get their own answer, and the missing "b" is answered with null instead
  // of being left waiting.
  for (const char* name : {"a", "a", "b"})
    LoadFromResourceAsync<AudioClip>(LoadedResourceType::Music, name, note);
  EXPECT_EQ(Notes(), "");
  Run(kFrame);
  EXPECT_EQ(Notes(), "Music/a Music/a none");
  LoadFromResourceAsync<AudioClip>(LoadedResourceType::Music, "a", note);
  // The load was requested but no frame has run yet, so its callback must not be called at all.
  CancelPendingLoads();
  Run(kFrame);
  EXPECT_EQ(Notes(), "");
}

}  // namespace
}  // namespace orv
