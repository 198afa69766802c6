package com.game.elementlines;

import com.elementlines.sdk.ElementSdk;

/**
 * Desktop stand-in for the game's Android native tool: sharing a text and vibrating. Each call is written
 * to the SDK stand-in's journal; {@link #setFailNext} makes the next share throw, as a device without a
 * share sheet would.
 */
public final class NativeTool {
    private static final NativeTool INSTANCE = new NativeTool();
    private static volatile boolean failNext;

    private NativeTool() {}

    public static NativeTool getInstance() {
        ElementSdk.journal("NativeTool.getInstance");
        return INSTANCE;
    }

    public static void setFailNext(boolean value) {
        failNext = value;
    }

    public void share(String text) {
        ElementSdk.journal("NativeTool.share", text);
        if (failNext) {
            failNext = false;
            throw new IllegalStateException("stand-in: share fails on request");
        }
    }

    public void vibrate(long milliseconds) {
        ElementSdk.journal("NativeTool.vibrate", milliseconds);
    }
}
