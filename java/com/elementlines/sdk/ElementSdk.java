package com.elementlines.sdk;

import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentHashMap;

/**
 * Desktop stand-in for the publisher SDK's entry class. Every call is written to a thread-safe journal;
 * config getters answer from a settable map (else the caller's default); the factory can be told to
 * answer null or to throw, any method to throw on its next call; the listeners handed over are kept and
 * can be fired from new Java threads.
 *
 * <p>Ad requests are answered like a device, from a new thread after a delay, as the ad answer says:
 * {@code play} (shown, rewarded videos earned, closed), {@code noreward} (shown, not earned, closed),
 * {@code fail} (show failed) or {@code never} (no report). The answer and the delay come from the system
 * properties {@value #AD_ANSWER_PROPERTY} and {@value #AD_DELAY_PROPERTY} (default: play after 300 ms), or
 * from {@link #setAdAnswer}.
 */
public final class ElementSdk {
    private static final List<String> JOURNAL = new ArrayList<>();
    private static final Map<String, String> CONFIG = new ConcurrentHashMap<>();
    private static final Map<String, Object> LISTENERS = new ConcurrentHashMap<>();
    private static final Map<String, Boolean> THROW_NEXT = new ConcurrentHashMap<>();
    private static volatile boolean factoryNull;
    private static volatile boolean factoryThrows;
    private static volatile boolean ready;
    private static volatile String channel = "GooglePlay";
    private static volatile boolean autoInit = true;
    private static volatile boolean journalOn = true;
    public static final String AD_ANSWER_PROPERTY = "elementlines.sdk.ads";
    public static final String AD_DELAY_PROPERTY = "elementlines.sdk.adDelayMs";
    /** The show-failure code the stand-in reports (the SDK's "ad is not ready"). */
    public static final int AD_FAIL_CODE = 2;
    private static volatile String adAnswer = defaultAdAnswer();
    private static volatile long adDelayMs = defaultAdDelay();
    private static final ElementSdk INSTANCE = new ElementSdk();

    private ElementSdk() {}

    // ---- Factory ----

    public static ElementSdk getInstance() {
        record("getInstance");
        if (factoryThrows) throw new IllegalStateException("stand-in: the factory fails on request");
        return factoryNull ? null : INSTANCE;
    }

    // ---- Control (tests and the executable) ----

    public static void reset() {
        synchronized (JOURNAL) {
            JOURNAL.clear();
        }
        CONFIG.clear();
        LISTENERS.clear();
        THROW_NEXT.clear();
        factoryNull = false;
        factoryThrows = false;
        ready = false;
        channel = "GooglePlay";
        autoInit = true;
        journalOn = true;
        adAnswer = defaultAdAnswer();
        adDelayMs = defaultAdDelay();
    }

    private static String defaultAdAnswer() {
        String value = System.getProperty(AD_ANSWER_PROPERTY, "play").trim();
        return isAdAnswer(value) ? value : "play";
    }

    private static long defaultAdDelay() {
        try {
            return Math.max(0L, Long.parseLong(System.getProperty(AD_DELAY_PROPERTY, "300").trim()));
        } catch (NumberFormatException e) {
            return 300L;
        }
    }

    private static boolean isAdAnswer(String value) {
        return value.equals("play") || value.equals("noreward") || value.equals("fail") || value.equals("never");
    }

    /** How ad requests are answered from now on (see the class comment); false for an unknown answer. */
    public static boolean setAdAnswer(String answer, long delayMs) {
        if (answer == null || !isAdAnswer(answer)) return false;
        adAnswer = answer;
        adDelayMs = Math.max(0L, delayMs);
        return true;
    }

    public static String adAnswer() {
        return adAnswer;
    }

    // Answers one ad request through the listener kept under `slot`, on a new thread after the delay.
    private static void answerAd(String slot, String adPos) {
        final String answer = adAnswer;
        final long delay = adDelayMs;
        if (answer.equals("never")) return;
        Thread thread = new Thread(() -> {
            try {
                Thread.sleep(delay);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
            Object target = LISTENERS.get(slot);
            if (target instanceof RewardAdListener) {
                RewardAdListener l = (RewardAdListener) target;
                if (answer.equals("fail")) {
                    l.onShowFail(AD_FAIL_CODE, "stand-in: no ad to show");
                    return;
                }
                l.onShow();
                l.onReward(adPos, 0, answer.equals("play"));
                l.onClosed();
            } else if (target instanceof AdListener) {
                AdListener l = (AdListener) target;
                if (answer.equals("fail")) {
                    l.onShowFail(AD_FAIL_CODE, "stand-in: no ad to show");
                    return;
                }
                l.onShow();
                l.onClosed();
            }
        }, "sdk-ad");
        thread.setDaemon(true);
        thread.start();
    }

    /** Whether calls are written to the journal (benchmarks turn it off). */
    public static void setJournal(boolean value) {
        journalOn = value;
    }

    /** One new thread reports {@code count} pauses through the kept init listener; waits for it. */
    public static void pauseMany(int count) throws InterruptedException {
        SdkInitListener l = (SdkInitListener) LISTENERS.get("init");
        if (l == null) return;
        Thread t = new Thread(() -> {
            for (int i = 0; i < count; ++i) l.onPause();
        }, "sdk-report");
        t.start();
        t.join();
    }

    /** Whether init reports success by itself, from a new thread, as the SDK would (on by default). */
    public static void setAutoInit(boolean value) {
        autoInit = value;
    }

    public static String journalText() {
        synchronized (JOURNAL) {
            return String.join("\n", JOURNAL);
        }
    }

    public static int journalSize() {
        synchronized (JOURNAL) {
            return JOURNAL.size();
        }
    }

    public static void clearJournal() {
        synchronized (JOURNAL) {
            JOURNAL.clear();
        }
    }

    public static void setConfig(String key, String value) {
        CONFIG.put(key, value);
    }

    public static void setChannel(String value) {
        channel = value;
    }

    public static void setReady(boolean value) {
        ready = value;
    }

    public static void setFactoryNull(boolean value) {
        factoryNull = value;
    }

    public static void setFactoryThrows(boolean value) {
        factoryThrows = value;
    }

    public static void throwOnNext(String method) {
        THROW_NEXT.put(method, Boolean.TRUE);
    }

    public static boolean hasListener(String slot) {
        return LISTENERS.containsKey(slot);
    }

    /** Calls {@code method} of the listener kept under {@code slot} on a new thread and waits; null or the failure. */
    public static String fire(String slot, String method, Object[] args) {
        Object target = LISTENERS.get(slot);
        if (target == null) return "no listener " + slot;
        Method found = null;
        for (Class<?> iface : target.getClass().getInterfaces())
            for (Method m : iface.getMethods())
                if (m.getName().equals(method) && m.getParameterCount() == (args == null ? 0 : args.length)) found = m;
        if (found == null) return "no method " + method;
        final Method call = found;
        final String[] failure = new String[1];
        Thread thread = new Thread(() -> {
            try {
                call.invoke(target, args);
            } catch (ReflectiveOperationException | RuntimeException e) {
                Throwable cause = e.getCause() != null ? e.getCause() : e;
                failure[0] = cause.toString();
            }
        }, "sdk-report");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return failure[0];
    }

    public static String fire0(String slot, String method) {
        return fire(slot, method, new Object[0]);
    }

    public static String fireIntText(String slot, String method, int code, String msg) {
        return fire(slot, method, new Object[] {code, msg});
    }

    public static String fireBoolText(String slot, String method, boolean flag, String text) {
        return fire(slot, method, new Object[] {flag, text});
    }

    public static String fireBoolTextText(String slot, String method, boolean flag, String a, String b) {
        return fire(slot, method, new Object[] {flag, a, b});
    }

    public static String fireTextBool(String slot, String method, String text, boolean flag) {
        return fire(slot, method, new Object[] {text, flag});
    }

    public static String fireReward(String msg, int code, boolean isReward) {
        return fire("reward", "onReward", new Object[] {msg, code, isReward});
    }

    /** {@code threads} new threads each report {@code perThread} common calls (code: thread, msg: sequence). */
    public static void fireMany(CommonListener target, int threads, int perThread) throws InterruptedException {
        Thread[] all = new Thread[threads];
        for (int t = 0; t < threads; ++t) {
            final int id = t;
            all[t] = new Thread(() -> {
                for (int i = 0; i < perThread; ++i) target.onCall(id, Integer.toString(i));
            }, "sdk-report-" + t);
        }
        for (Thread t : all) t.start();
        for (Thread t : all) t.join();
    }

    // ---- Journal ----

    private static String text(Object value) {
        if (value == null) return "null";
        if (value instanceof Map) return new TreeMap<>((Map<?, ?>) value).toString();
        if (value instanceof java.lang.reflect.Proxy) return value.getClass().getInterfaces()[0].getSimpleName();
        return value.toString();
    }

    /** Writes a call of another stand-in class (the game's native tool) to the journal. */
    public static void journal(String method, Object... args) {
        record(method, args);
    }

    private static void record(String method, Object... args) {
        if (!journalOn) return;
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(", ");
            line.append(text(args[i]));
        }
        line.append(')');
        synchronized (JOURNAL) {
            JOURNAL.add(line.toString());
        }
    }

    private static void call(String method, Object... args) {
        record(method, args);
        if (THROW_NEXT.remove(method) != null)
            throw new IllegalStateException("stand-in: " + method + " fails on request");
    }

    private static void keep(String slot, Object listener) {
        if (listener == null) LISTENERS.remove(slot);
        else LISTENERS.put(slot, listener);
    }

    // ---- The SDK's operations ----

    public void levelEnd(String levelId, int stageResult) { call("levelEnd", levelId, stageResult); }
    public void setUserSourceCallback(UserSourceCampaignListener l) { call("setUserSourceCallback", l); keep("userSourceCampaign", l); }
    public void setUserSourceCallback(UserSourceListener l) { call("setUserSourceCallback", l); keep("userSource", l); }
    public void setRewardAdCallback(RewardAdListener l) { call("setRewardAdCallback", l); keep("reward", l); }
    public void showRewardAd(String adPos, int itemCount, HashMap<String, String> extraEvent) {
        call("showRewardAd", adPos, itemCount, extraEvent);
        answerAd("reward", adPos);
    }
    public void showRewardAd(String adPos, int itemCount) {
        call("showRewardAd", adPos, itemCount);
        answerAd("reward", adPos);
    }
    public void setVideoAdCallback(AdListener l) { call("setVideoAdCallback", l); keep("video", l); }
    public void removeNotification(String notiId) { call("removeNotification", notiId); }
    public void setPluginSDKVersion(String plugin, String sdkVersion) { call("setPluginSDKVersion", plugin, sdkVersion); }
    public void setFunctionSwitchCallback(String keys, FunctionSwitchListener l) { call("setFunctionSwitchCallback", keys, l); keep("functionSwitch", l); }
    public void shareTxt(String text) { call("shareTxt", text); }
    public void showBannerAd(int position) { call("showBannerAd", position); }
    public boolean isVideoAdReady() { call("isVideoAdReady"); return ready; }
    public void showInterstitialAd() {
        call("showInterstitialAd");
        answerAd("interstitial", "");
    }
    public void showInterstitialAd(String adPos, int ivType) {
        call("showInterstitialAd", adPos, ivType);
        answerAd("interstitial", adPos);
    }
    public void hideBannerAd() { call("hideBannerAd"); }
    public void onEvent(String eventName) { call("onEvent", eventName); }
    public void onEvent(String eventName, String key01, String value01) { call("onEvent", eventName, key01, value01); }
    public void onEvent(String eventName, String key01, String value01, String key02, String value02) { call("onEvent", eventName, key01, value01, key02, value02); }
    public void onEvent(String eventName, HashMap<String, String> keyValues) { call("onEvent", eventName, keyValues); }
    public int getConfigInt(String key, int def) {
        call("getConfigInt", key, def);
        String v = CONFIG.get(key);
        return v == null ? def : Integer.parseInt(v.trim());
    }
    public boolean getConfigBool(String key, boolean def) {
        call("getConfigBool", key, def);
        String v = CONFIG.get(key);
        return v == null ? def : (v.equals("1") || Boolean.parseBoolean(v));
    }
    public String getConfigString(String key, String def) {
        call("getConfigString", key, def);
        return CONFIG.getOrDefault(key, def);
    }
    public void removeAllNotifications() { call("removeAllNotifications"); }
    public void setLogEnable(boolean enable) { call("setLogEnable", enable); }
    public boolean isRewardAdReady() { call("isRewardAdReady"); return ready; }
    public void levelStart(String levelId) { call("levelStart", levelId); }
    public void toast(String content) { call("toast", content); }
    public void removeNativeAd() { call("removeNativeAd"); }
    public boolean isInterstitialAdReady() { call("isInterstitialAdReady"); return ready; }
    public void loadVideoAD() { call("loadVideoAD"); }
    public void openUserTermURL() { call("openUserTermURL"); }
    public void openMoreGame() { call("openMoreGame"); }
    public void openPrivacyURL() { call("openPrivacyURL"); }
    public void openWebUrl(String url) { call("openWebUrl", url); }
    public void openPolicyPop() { call("openPolicyPop"); }
    public void setShowSDKToast(boolean use) { call("setShowSDKToast", use); }
    public void loadRewardAD() { call("loadRewardAD"); }
    public void openUrlBrowser(String url) { call("openUrlBrowser", url); }
    public boolean isBannerAdReady() { call("isBannerAdReady"); return ready; }
    public void showVideoAd(String adPos, int itemCount) {
        call("showVideoAd", adPos, itemCount);
        answerAd("video", adPos);
    }
    public void setBannerAdCallback(AdListener l) { call("setBannerAdCallback", l); keep("banner", l); }
    public String getChannel() { call("getChannel"); return channel; }
    public void review() { call("review"); }
    public void init(SdkInitListener l) {
        call("init", l);
        keep("init", l);
        if (autoInit && l != null) new Thread(l::onInitSuccess, "sdk-init").start();
    }
    public void shake(long value) { call("shake", value); }
    public boolean isReadyNativeAd() { call("isReadyNativeAd"); return ready; }
    public void loadInterstitialAD() { call("loadInterstitialAD"); }
    public void setInterstitalAdCallback(AdListener l) { call("setInterstitalAdCallback", l); keep("interstitial", l); }
    public void logTrackingEvent(int eventType) { call("logTrackingEvent", eventType); }
    public void setSDKCommonCallback(CommonListener l) { call("setSDKCommonCallback", l); keep("common", l); }
    public void showNativeAd(String adPos, float x, float y, float width, float height) { call("showNativeAd", adPos, x, y, width, height); }
    public void registNotification(String notiId, String body, String fireDate, int badge, String title, String subTitle) {
        call("registNotification", notiId, body, fireDate, badge, title, subTitle);
    }
    public void cancelShake() { call("cancelShake"); }
    public void pushMsg() { call("pushMsg"); }
}
