package com.elementlines.sdk;

/** Reports of a rewarded ad. */
public interface RewardAdListener {
    void onLoaded();
    void onLoadFail(int code, String msg);
    void onShow();
    void onShowFail(int code, String msg);
    void onClicked();
    void onSkip();
    void onClosed();
    void onReward(String msg, int code, boolean isReward);
}
