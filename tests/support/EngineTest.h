#pragma once
// Test fixture: every test starts and ends with a fresh engine (no scenes, objects, routines or time).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};
