package com.elementlines.jni;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Invocation handler of the native proxies: every call goes to native code, keyed by a handle. */
public final class NativeInvocationHandler implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();

    private final long handle;

    private NativeInvocationHandler(long handle) {
        this.handle = handle;
    }

    /** A proxy of {@code iface} whose calls reach the native function behind {@code handle}. */
    public static Object newProxy(Class<?> iface, long handle) {
        Object proxy = Proxy.newProxyInstance(iface.getClassLoader(), new Class<?>[] {iface},
                new NativeInvocationHandler(handle));
        // The native side lets go of its function once Java no longer holds the proxy.
        CLEANER.register(proxy, () -> release(handle));
        return proxy;
    }

    @Override
    public native Object invoke(Object proxy, Method method, Object[] args) throws Throwable;

    private static native void release(long handle);
}
