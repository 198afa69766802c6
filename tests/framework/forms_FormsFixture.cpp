/*
 * Builds the asset folder the form tests run against and implements the form that logs its
 * lifecycle calls. SetUp writes one JSON template per test form and a path table that maps form
 * names to them, then puts that folder ahead of the game's assets. Tests call InitManager first
 * and Show after it, and TakeCalls hands over the log gathered so far. That log is static and
 * shared by all recording forms, so SetUp empties it before each test.
 */
#include "tests/framework/forms_FormsFixture.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;

// Registration lets the templates name these types as text, as in "type": "RecordingForm".
ENGINE_REGISTER_TYPE(RecordingForm) {}
ENGINE_REGISTER_TYPE(OtherForm) {}

// The pointer form of any_cast gives null for an empty or differently typed argument instead of
// throwing. In that case the text is cleared, so a show without an argument can't leave the text
// of an earlier show behind.
void RecordingForm::SetData() {
    Record("SetData");
    if (const auto* text = std::any_cast<std::string>(&ParamData))
        shownData = *text;
    else
        shownData.clear();
}
// Each override records before it calls the base, so its entry stands ahead of anything the base
// call records in turn.
void RecordingForm::Display() {
    Record("Display");
    BaseUIForm::Display();
}
void RecordingForm::Redisplay() {
    Record("Redisplay");
    BaseUIForm::Redisplay();
}
void RecordingForm::Freeze() {
    Record("Freeze");
    BaseUIForm::Freeze();
}
void RecordingForm::Hiding() {
    Record("Hiding");
    BaseUIForm::Hiding();
}

namespace {

// A full-screen form template with a RecordingForm whose UIType fields are `uiType` (JSON members).
std::string FormTemplate(const std::string& name, const std::string& uiType) {
    // The members are pasted between the braces of _CurrentUIType: "IsClearStack": true gives
    // {"IsClearStack": true}, and an empty text gives {}, which leaves the type at its defaults.
    return R"({"name": ")" + name +
           R"(", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
              "sizeDelta": [0, 0]},
              "components": [{"type": "RecordingForm", "_CurrentUIType": {)" +
           uiType + "}}]}";
}

}  // namespace

void FormsTest::SetUp() {
    EngineTest::SetUp();
    RecordingForm::Calls.clear();
    struct Form {
        const char* name;
        const char* uiType;
    };
    const Form forms[] = {
        {"Normal1", ""},
        {"Normal2", ""},
        {"Stack1", R"("UIForms_ShowMode": "ReversChange")"},
        {"Stack2", R"("UIForms_ShowMode": "ReversChange")"},
        {"Exclusive", R"("UIForms_ShowMode": "HideOther")"},
        {"Pop1", R"("UIForms_Type": "PopUp")"},
        {"Pop2", R"("UIForms_Type": "PopUp")"},
        {"Fixed1", R"("UIForms_Type": "Fixed")"},
        {"ClearStack", R"("IsClearStack": true)"},
    };
    // The list is left open here. The loop adds one entry per form, each starting with a comma,
    // and the brackets are closed after it. These first entries are the special cases: shipped
    // forms, a template without a form, a path with no file, an empty path, and second names for
    // Normal1 and Fixed1.
    std::string table = R"({"ConfigInfo": [
        {"Key": "UITransition", "Value": "ui/forms/UITransition"},
        {"Key": "UITip", "Value": "ui/forms/UITip"},
        {"Key": "NoForm", "Value": "test/forms/NoForm"},
        {"Key": "Missing", "Value": "test/forms/Nope"},
        {"Key": "EmptyPath", "Value": ""},
        {"Key": "Normal1Again", "Value": "test/forms/Normal1"},
        {"Key": "UITopInfo", "Value": "test/forms/Fixed1"})";
    for (const Form& f : forms) {
        WriteResource(std::string("test/forms/") + f.name + ".json", FormTemplate(f.name, f.uiType));
        table += std::string(R"(, {"Key": ")") + f.name + R"(", "Value": "test/forms/)" + f.name + R"("})";
    }
    table += "]}";
    WriteResource("ConfigInfos/UIFormConfigInfo.json", table);
    WriteResource("test/forms/NoForm.json", R"({"name": "NoForm", "children": [{"name": "Child"}]})");
    engine::Engine::SetAssetRoots({dir.string(), GAME_ASSET_DIR});
}

// The roots go back to the game's own folders, so later tests don't search this test's folder.
void FormsTest::TearDown() {
    EngineTest::TearDown();
    engine::Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
}

void FormsTest::WriteResource(const std::string& relative, const std::string& text) {
    fs::path path = dir / "resources" / relative;
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it. Writing to the same path again replaces the old text.
    std::ofstream(path) << text;
}

engine::Camera* FormsTest::MakeMainCamera(float depth) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    return camera;
}

UIManager* FormsTest::InitManager() {
    UIManager* manager = UIManager::GetInstance();
    // An ASSERT macro can't be used in a function that returns a value, so a failed Init is
    // reported and the manager is returned all the same.
    EXPECT_TRUE(manager->Init());
    return manager;
}

RecordingForm* FormsTest::Show(const std::string& name, std::any data) {
    // The result is null when nothing was shown and also when the form is of another type, such as
    // the shipped tip.
    return dynamic_cast<RecordingForm*>(UIManager::GetInstance()->ShowUIForms(name, std::move(data)));
}

std::vector<std::string> FormsTest::TakeCalls() {
    std::vector<std::string> calls;
    calls.swap(RecordingForm::Calls);
    return calls;
}
