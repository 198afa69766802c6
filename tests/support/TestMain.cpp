// Entry point of every test program: quiet information logs, run GoogleTest.
#include <gtest/gtest.h>

#include <clocale>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
