package com.elementlines.sdk;

/** Where the user came from. */
public interface UserSourceListener {
    void onResult(boolean isOrganic, String userSource);
}
