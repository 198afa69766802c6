#pragma once
// The Java VM of the JNI test program: started once, with -Xcheck:jni and the built jar, before the first
// test and destroyed after the last (so listing the tests starts none). Tests skip when it is missing.
#include <gtest/gtest.h>

#include <string>

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
    static bool Running();
    static const std::string& Error();
};

#define REQUIRE_JVM() \
    if (!JvmEnvironment::Running()) GTEST_FAIL() << "no Java VM: " << JvmEnvironment::Error()
