package com.elementlines.sdk;

/** Reports of an interstitial, banner or video ad. */
public interface AdListener {
    void onLoaded();
    void onLoadFail(int code, String msg);
    void onShow();
    void onShowFail(int code, String msg);
    void onClicked();
    void onSkip();
    void onClosed();
}
