package com.elementlines.sdk;

/** Start-up and focus reports of the SDK. */
public interface SdkInitListener {
    void onInitSuccess();
    void onInitFail();
    void onPause();
    void pauseGame();
    void onResume();
    void resumeGame();
}
