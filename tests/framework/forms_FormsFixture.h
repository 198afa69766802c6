#pragma once
// Shared set-up of the form tests: an asset root of test forms and a test form path table in front of
// the game's assets (whose root canvas, transition and tip forms are used as shipped), and a form that
// records its lifecycle calls.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/BaseUIForm.h"
#include "framework/UIManager.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

// A form that writes "<name>:<call>" to Calls for each lifecycle call, and keeps the text of the
// argument its SetData saw.
class RecordingForm : public BaseUIForm {
    ENGINE_TYPE(RecordingForm, BaseUIForm)
public:
    void Binding() override { Record("Binding"); }
    void ListenerAdd() override { Record("ListenerAdd"); }
    void ListenerRemove() override { Record("ListenerRemove"); }
    void SetData() override;
    void Display() override;
    void Redisplay() override;
    void Freeze() override;
    void Hiding() override;

    std::string shownData;
    static inline std::vector<std::string> Calls;

private:
    void Record(const char* call) { Calls.push_back(UIName() + ":" + call); }
};

// Another form type, for checks that a form is of an expected type.
class OtherForm : public BaseUIForm {
    ENGINE_TYPE(OtherForm, BaseUIForm)
public:
    void Binding() override {}
    void ListenerAdd() override {}
    void ListenerRemove() override {}
    void SetData() override {}
};

class FormsTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `text` as resources/<relative> under the test asset root.
    void WriteResource(const std::string& relative, const std::string& text);
    // A scene camera tagged as the main camera, at `depth`.
    engine::Camera* MakeMainCamera(float depth);
    // The manager, initialised.
    UIManager* InitManager();
    // The recording form of that name (shown with an optional argument).
    RecordingForm* Show(const std::string& name, std::any data = {});
    // Calls recorded since the last TakeCalls.
    std::vector<std::string> TakeCalls();

    TempFolder mTemp{"framework_forms"};
    std::filesystem::path dir = mTemp.Path();
};
