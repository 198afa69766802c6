/*
 * Runs the movie on two named timers that Init starts: one reveals the skip button, the other
 * calls Over, which a click on the button also reaches.
 */
#include "rewards/MMOMovie.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

ENGINE_REGISTER_TYPE(MMOMovie) {
    t.Field("mBtnSkip", &MMOMovie::mBtnSkip);
    t.Operation("ShowSkip", &MMOMovie::ShowSkip);
    t.Operation("Over", &MMOMovie::Over);
}

void MMOMovie::Awake() {
    if (!mBtnSkip) return;
    mBtnSkip->onClick.AddListener(engine::BindAlive(this, &MMOMovie::Over), this);
}

void MMOMovie::Init() {
    if (mBtnSkip) mBtnSkip->gameObject()->SetActive(false);
    // Dropping pending timers first keeps a repeated Init from leaving two of each running.
    CancelInvoke("ShowSkip");
    CancelInvoke("Over");
    Invoke("ShowSkip", SkipDelay);
    Invoke("Over", Duration);
}

void MMOMovie::ShowSkip() {
    if (mBtnSkip) mBtnSkip->gameObject()->SetActive(true);
}

void MMOMovie::Over() {
    if (mIsOver) return;
    // Set before the callback runs, so a callback that calls Over again returns at once.
    mIsOver = true;
    CancelInvoke();
    auto over = std::move(mDelOver);
    if (over) over();
    engine::Object::Destroy(gameObject());
}
