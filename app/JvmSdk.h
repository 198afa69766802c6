#pragma once
// The executable's Java SDK option: with --sdk jvm it starts a Java VM (class path from --classpath, else
// the jar installed beside the assets of an installed game, else the jar the build makes) and runs the SDK bridge's Android back-end against the Java SDK stand-in;
// without it the no-device back-end runs. With the Java VM the frame loop is paced to the wall clock (the
// SDK answers in wall time from its own threads), so a headless run takes as long as its running time. At exit it prints which back-end ran and the stand-in's journal
// of calls, then shuts the VM down.
#include <cstdio>
#include <string>

class JvmSdk {
public:
    // Starts the VM (class path `classPath`, empty: the installed, else the built stand-in jar) and installs the Android
    // back-end when `wanted`; a VM that cannot start is reported and the no-device back-end runs.
    static void Start(bool wanted, const std::string& classPath);
    // Prints the back-end that ran and the stand-in's journal; shuts the VM down.
    static void Finish(std::FILE* out);
};
