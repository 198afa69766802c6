// The base form's services: button binding with the click sound first, a form closing itself by its own
// name, the pointer listener and the message centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "framework/AudioManager.h"
#include "framework/EventTriggerListener.h"
#include "framework/MessageCenter.h"
#include "framework/SoundName.h"
#include "framework/UIManager.h"
#include "tests/framework/forms_FormsFixture.h"

using engine::GameObject;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

class BaseUIFormTest : public FormsTest {
protected:
    // The message table is reached through static calls, so registrations made by one test would
    // still be there for the next. They are dropped before the base tear-down, while the objects
    // they point at have not yet been torn down by it.
    void TearDown() override {
        MessageCenter::ClearAllMsgListener();
        FormsTest::TearDown();
    }
};

// Message handlers that count what they got.
struct Counter : engine::Behaviour {
    int count = 0;
    std::string lastKey;
    void OnMessage(const KeyValuesUpdate& kv) {
        ++count;
        lastKey = kv.Key();
    }
};

}  // namespace

TEST_F(BaseUIFormTest, ABoundButtonPlaysTheClickSoundBeforeItsHandlerEvenWhenTheHandlerClosesTheForm) {
    engine::RecordingAudioBackend::Scope audio;
    GameObject* sounds = GameObject::Create("Sounds");
    AudioManager::uiSource = sounds->AddComponent<engine::AudioSource>();
    AudioManager::clipTable[std::string(SoundName::BtnClickSound)] =
        engine::AudioClip::Create(std::string(SoundName::BtnClickSound), 22050, 1, 22050);

    UIManager* manager = InitManager();
    RecordingForm* form = Show("Normal1");
    ASSERT_NE(form, nullptr);
    auto* button = GameObject::CreateUI("Button", form->gameObject())->AddComponent<engine::Button>();
    // No count can be -1, so a handler that never ran can't pass for one that ran before the
    // sound.
    int oneShotsBeforeHandler = -1;
    // The handler reads the number of one-shots first and then closes the form that owns the
    // pressed button. That covers both the order (sound, then handler) and a press whose form is
    // hidden while the press is still being handled.
    form->BindBtn(button, [&] {
        oneShotsBeforeHandler = audio->Count(Kind::PlayOneShot);
        form->CloseUIForm();
    });
    button->Press();
    EXPECT_EQ(oneShotsBeforeHandler, 1);
    EXPECT_EQ(AudioManager::uiSource->clip()->name(), SoundName::BtnClickSound);
    EXPECT_EQ(manager->ShowCurrentUIFormCount(), 0);
}

TEST_F(BaseUIFormTest, AFormClosesExactlyTheNameItWasLoadedUnder) {
    UIManager* manager = InitManager();
    RecordingForm* first = Show("Normal1");
    // Normal1Again is a second key for the path of Normal1, so one template gives two separate
    // forms. A close that went by template or by object name could hit the wrong one.
    RecordingForm* again = Show("Normal1Again");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(first, again);
    again->CloseUIForm();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(again->gameObject()->activeSelf());
    // Two forms were shown and one was closed, so 2 - 1 = 1 is left.
    EXPECT_EQ(manager->ShowCurrentUIFormCount(), 1);
}

TEST_F(BaseUIFormTest, TheButtonObjectEventReplacesTheClickOfTheNamedDescendant) {
    InitManager();
    RecordingForm* form = Show("Normal1");
    GameObject* panel = GameObject::CreateUI("Panel", form->gameObject());
    // BtnOk sits two levels below the form, so the lookup has to search all descendants and not
    // just the direct children.
    GameObject* target = GameObject::CreateUI("BtnOk", panel);
    std::vector<std::string> clicks;
    form->RigisterButtonObjectEvent("BtnOk",
                                    [&](GameObject* go) { clicks.push_back("first " + go->name()); });
    form->RigisterButtonObjectEvent("BtnOk",
                                    [&](GameObject* go) { clicks.push_back("second " + go->name()); });
    // A name that no descendant has must be passed over without a crash and without touching the
    // BtnOk handler.
    form->RigisterButtonObjectEvent("NoSuchButton", [&](GameObject*) { clicks.push_back("never"); });

    // The target already has a listener from the two registrations. Get must hand back that one,
    // since a second component would carry no click handler.
    EventTriggerListener* listener = EventTriggerListener::Get(target);
    EXPECT_EQ(target->GetComponents<EventTriggerListener>().size(), 1u);
    engine::PointerEventData data;
    listener->OnPointerClick(data);
    listener->OnPointerDown(data);  // no callback set: nothing
    // One click gives one entry, so the second registration replaced the first and was not added
    // beside it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"second BtnOk"}));
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
}

TEST_F(BaseUIFormTest, MessagesReachEachRegistrationInOrderUntilItIsRemoved) {
    InitManager();
    RecordingForm* form = Show("Normal1");
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    form->SendMessage("Score", "nobody", 1);  // no entry yet: nothing

    // The same object and method are registered twice under one key, once through the form and
    // once directly. Both land in the same table and duplicates are kept, so the next send raises
    // count from 0 to 2.
    form->ReceiveMessage("Score", counter, &Counter::OnMessage);
    MessageCenter::AddMsgListener("Score", counter, &Counter::OnMessage);
    form->SendMessage("Score", "gold", 5);
    EXPECT_EQ(counter->count, 2);
    EXPECT_EQ(counter->lastKey, "gold");

    // One removal takes away one of the two equal registrations, so the next send adds 1 and count
    // goes from 2 to 3.
    MessageCenter::RemoveMsgListener("Score", counter, &Counter::OnMessage);
    form->SendMessage("Score", "silver", 3);
    EXPECT_EQ(counter->count, 3);
    // This takes away the last registration. Removing under a key that was never registered must
    // do nothing.
    MessageCenter::RemoveMsgListener("Score", counter, &Counter::OnMessage);
    MessageCenter::RemoveMsgListener("Unknown", counter, &Counter::OnMessage);
    form->SendMessage("Score", "bronze", 1);
    EXPECT_EQ(counter->count, 3);
    EXPECT_EQ(MessageCenter::ListenerCount("Score"), 0u);

    // Clearing a table that holds no listeners, and sending after that, must both be harmless.
    MessageCenter::ClearAllMsgListener();
    form->SendMessage("Score", "none", 0);
    EXPECT_EQ(counter->count, 3);
}
