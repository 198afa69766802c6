#pragma once
// The executable's Java SDK option: with --sdk jvm it starts a Java VM (class path from --classpath, else
// the jar the build makes) and runs the SDK bridge's Android back-end against the Java SDK stand-in;
// without it the no-device back-end runs. At exit it prints which back-end ran and the stand-in's journal
// of calls, then shuts the VM down.
#include <cstdio>

class JvmSdk {
public:
    // Takes the option at argv[i] when it is one of these (advancing i past its value): 1 taken, 0 not
    // ours, -1 taken but malformed (printed).
    static int ParseOption(int argc, char** argv, int& i);
    static void PrintUsage();
    // Starts the VM and installs the Android back-end when asked; a VM that cannot start is reported and
    // the no-device back-end runs.
    static void Start();
    // Prints the back-end that ran and the stand-in's journal; shuts the VM down.
    static void Finish(std::FILE* out);
};
