package com.elementlines.sdk;

/** One remote function switch: its key name and whether it is on. */
public interface FunctionSwitchListener {
    void onFunctionSwitchResult(String functionKey, boolean functionSwitch);
}
