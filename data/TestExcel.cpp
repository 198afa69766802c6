/*
 * Loads the tables file once at Start and keeps whether that load succeeded.
 */
#include "data/TestExcel.h"

ENGINE_REGISTER_TYPE(TestExcel) {}

std::string TestExcel::TestFilePath() {
    std::string path(StreamingAssetsPath);
    path += '/';
    path += TestFileName;
    return path;
}

void TestExcel::Start() { mIsLoaded = ConfigManager::LoadConfig(TestFilePath()); }
