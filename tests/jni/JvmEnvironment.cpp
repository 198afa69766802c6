/*
 * Ties the VM's start and stop to GoogleTest's global set-up and tear-down, and keeps the start's
 * error text for REQUIRE_JVM to print.
 */
#include "JvmEnvironment.h"

#include "engine/java/JavaRuntime.h"

namespace {
std::string gError;
// GoogleTest takes ownership of the environment, so nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);
}  // namespace

void JvmEnvironment::SetUp() {
    engine::java::JavaRuntimeOptions options;
    options.vmOptions = {"-Xcheck:jni", "-Xss2m"};
    engine::java::JavaRuntime::Start(options, &gError);
}

void JvmEnvironment::TearDown() { engine::java::JavaRuntime::Shutdown(); }
bool JvmEnvironment::Running() { return engine::java::JavaRuntime::IsRunning(); }
const std::string& JvmEnvironment::Error() { return gError; }
