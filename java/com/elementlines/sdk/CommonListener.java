package com.elementlines.sdk;

/** The SDK's common report: a code and a message. */
public interface CommonListener {
    void onCall(int code, String msg);
}
