/*
 * Awake leaves the timer stopped and its text hidden until SetTimer supplies a start and an end
 * value. Update then lowers remainingTime each frame, and StopTimer serves both an early stop and
 * the normal end.
 */
#include "lines/Countdown.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "common/EventUtil.h"
#include "common/GameConst.h"
#include "common/GameEnums.h"

using namespace engine;

ENGINE_REGISTER_TYPE(Countdown) {
    t.Field("remainingTime", &Countdown::remainingTime);
    t.Field("timerText", &Countdown::timerText);
    t.Operation("StopTimer", &Countdown::StopTimer);
}

void Countdown::Awake() {
    if (!timerText) timerText = GetComponent<Text>();
    StopTimer();
}

void Countdown::SetTimer(float value, float end) {
    // Undoes the hiding that StopTimer does when the text is on another object; a text on this
    // object is enabled again in Update.
    if (Text* text = timerText.get()) text->gameObject()->SetActive(true);
    remainingTime = value;
    endTime = end;
    isRunning = true;
}

void Countdown::StopTimer() {
    isRunning = false;
    if (Text* text = timerText.get()) {
        text->SetText(std::string(GameConst::DefaultText));
        // The text may sit on this object: hiding it would stop this step, so only its graphic goes.
        if (text->gameObject() != gameObject())
            text->gameObject()->SetActive(false);
        else
            text->SetEnabled(false);
    }
}

void Countdown::Update() {
    if (!isRunning) return;
    remainingTime -= Time::deltaTime();
    if (endTime >= remainingTime) {
        Log::Format(LogLevel::Info, EndText, remainingTime);
        // Stopping comes before the event, so a listener that calls SetTimer while handling it
        // does not have its new countdown cancelled here.
        StopTimer();
        EventUtil::SendMessage(GameEventID::TimerEnd);
        return;
    }
    if (Text* text = timerText.get()) {
        text->SetEnabled(true);
        // Rounding up shows 2.1 seconds as 3, and with an end value of 0 the display does not
        // reach 0 while time is left.
        text->SetText(std::to_string(static_cast<int>(std::ceil(remainingTime))));
    }
}
