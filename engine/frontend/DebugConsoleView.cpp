/*
 * Shows the debug console's pages as UI controls and keeps them in step with DebugConsole, which
 * holds the options. A single engine system does the work: before the update it reads the toggle
 * keys and makes the canvas match the console's visibility, and at the end of the frame it does so
 * again and writes current values into the rows. Buttons act on options by page and option name,
 * so no pointer to an option is kept. The public functions reach the system through sInstance.
 */
#include "engine/frontend/DebugConsoleView.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kWidth = 1000;      // canvas units of the 1080 x 1920 reference
constexpr float kRowHeight = 110;
constexpr float kTop = 1740;        // the first row's top, from the canvas's bottom
constexpr Color kPanel{0.08f, 0.09f, 0.13f, 0.94f};
constexpr Color kControl{0.27f, 0.36f, 0.62f, 1};
constexpr Color kField{1, 1, 1, 1};

// Anchors and pivot all sit at the lower left, so x and y place the new rectangle's lower left
// corner from its parent's, and w and h are its plain size. The cast relies on CreateUI giving the
// object a RectTransform.
GameObject* Rect(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return go;
}

Text* Label(GameObject* parent, const std::string& text, int size, Color color, TextAnchor anchor) {
    GameObject* go = Rect("Text", parent, 0, 0, 0, 0);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    // Stretched anchors with a zero size delta make the text fill its parent, replacing the zero
    // rectangle given above.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Text* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(anchor);
    // A tap on a caption must land on the graphic behind it, not on the text.
    t->SetRaycastTarget(false);
    return t;
}

Button* MakeButton(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                   const std::string& caption, std::function<void()> onClick) {
    GameObject* go = Rect(name, parent, x, y, w, h);
    Image* image = go->AddComponent<Image>();
    image->SetColor(kControl);
    Button* button = go->AddComponent<Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddListener(std::move(onClick), go);
    Label(go, caption, 40, Color::white(), TextAnchor::MiddleCenter);
    return button;
}

class DebugConsoleViewSystem : public EngineSystem {
public:
    static inline DebugConsoleViewSystem* sInstance = nullptr;

    DebugConsoleViewSystem() { sInstance = this; }
    ~DebugConsoleViewSystem() override {
        // Leaves the pointer alone if a newer system has already taken it over.
        if (sInstance == this) sInstance = nullptr;
    }

    void OnPreUpdate() override {
        if (Input::GetKeyDown(KeyCode::F1) || Input::GetKeyDown(KeyCode::BackQuote)) {
            if (DebugConsole::IsVisible())
                DebugConsole::Hide();
            else
                DebugConsole::Show();
        }
        Follow();
    }
    void OnEndFrame() override {
        // Comes before Refresh because it may replace the rows: a console opened or a page added
        // during the frame then gets its captions in the same frame.
        Follow();
        Refresh();
    }
    void OnReset() override {
        mCanvas = Ref<GameObject>();
        mRows.clear();
    }

    GameObject* canvas() const { return mCanvas.get(); }
    // The first match wins; nothing is found while the console is hidden, since mRows is emptied
    // along with the canvas.
    GameObject* Row(std::string_view page, std::string_view option) const {
        for (const RowInfo& row : mRows)
            if (row.page == page && row.option == option) return row.object.get();
        return nullptr;
    }

private:
    // Holds names instead of a DebugOption pointer, so a row can outlive its option. The value
    // reference stays empty for integers and actions.
    struct RowInfo {
        std::string page, option;
        Ref<GameObject> object;
        Ref<Text> value;  // the switch's caption or the text line, refreshed every frame
    };

    // Builds the canvas when the console is shown and removes it when hidden.
    void Follow() {
        const bool visible = DebugConsole::IsVisible();
        if (visible && mCanvas && Signature() != mSignature) {  // a page came or went: build again
            Object::Destroy(mCanvas.get());
            mCanvas = Ref<GameObject>();
            mRows.clear();
        }
        // Also reached right after the branch above has cleared the canvas, so a rebuild is
        // complete within one call.
        if (visible && !mCanvas) Build();
        if (!visible && mCanvas) {
            Object::Destroy(mCanvas.get());
            mCanvas = Ref<GameObject>();
            mRows.clear();
        }
    }

    // Lists page and option names only, so a changed value does not rebuild the canvas. A page A
    // with options x and y gives A, 1F, x, 1F, y, 1E; the separators keep names from running
    // together.
    static std::string Signature() {
        std::string out;
        for (DebugPage* page : DebugConsole::Pages()) {
            out += page->name();
            for (const DebugOption& option : page->options()) out += "\x1f" + option.name();
            out += '\x1e';
        }
        return out;
    }

    void Build() {
        mSignature = Signature();
        GameObject* root = GameObject::CreateUI(std::string(DebugConsoleView::CanvasName));
        // Keeps the canvas across scene loads.
        DontDestroyOnLoad(root);
        root->AddComponent<Canvas>()->SetSortingOrder(DebugConsoleView::SortingOrder);
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
        scaler->SetMatchWidthOrHeight(0.5f);
        mCanvas = Ref<GameObject>(root);

        GameObject* panel = Rect("Panel", root, 40, 40, kWidth, 1840);
        panel->AddComponent<Image>()->SetColor(kPanel);  // blocks taps to the game below
        GameObject* title = Rect("Title", panel, 30, kTop, kWidth - 300, 90);
        Label(title, "Debug console", 52, Color::white(), TextAnchor::MiddleLeft);
        MakeButton(std::string(DebugConsoleView::CloseName), panel, kWidth - 230, kTop, 200, 90, "Close",
                   [] { DebugConsole::Hide(); });

        // The first header lands at 1700 - 110 = 1590 and its first option at 1480. Fifteen lines,
        // headers included, stay inside the panel, the last at 1590 - 14 * 110 = 50.
        float y = kTop - 40;
        for (DebugPage* page : DebugConsole::Pages()) {
            y -= kRowHeight;
            GameObject* header = Rect("Page " + page->name(), panel, 30, y, kWidth - 60, kRowHeight - 10);
            Label(header, page->name(), 46, Color{1.0f, 0.83f, 0.3f, 1}, TextAnchor::MiddleLeft);
            for (const DebugOption& option : page->options()) {
                y -= kRowHeight;
                AddRow(panel, page->name(), option, y);
            }
        }
    }

    void AddRow(GameObject* panel, const std::string& page, const DebugOption& option, float y) {
        GameObject* row = Rect(option.name(), panel, 30, y, kWidth - 60, kRowHeight - 10);
        // The name takes the left 480 of the row's 940 units. Controls start at 500: the field
        // ends at 500 + 230 = 730, and the button at 750 + 190 = 940, the row's right edge.
        GameObject* name = Rect("Name", row, 0, 0, 480, kRowHeight - 10);
        Label(name, option.name(), 40, Color::white(), TextAnchor::MiddleLeft);
        RowInfo info{page, option.name(), Ref<GameObject>(row), Ref<Text>()};
        // The button callbacks run long after this call, so they capture copies of the names and
        // not the option.
        const std::string optionName = option.name();
        switch (option.kind()) {
            case DebugOptionKind::Integer: {
                GameObject* fieldObject = Rect("Input", row, 500, 5, 230, kRowHeight - 20);
                Image* back = fieldObject->AddComponent<Image>();
                back->SetColor(kField);
                InputField* field = fieldObject->AddComponent<InputField>();
                field->SetTargetGraphic(back);
                Text* text = Label(fieldObject, "", 40, Color::black(), TextAnchor::MiddleCenter);
                field->SetTextComponent(text);
                // Only the starting value: Refresh does not touch integer rows, so what the user
                // types is not overwritten.
                field->SetTextWithoutNotify(std::to_string(option.IntValue()));
                Ref<InputField> fieldRef(field);
                MakeButton("Btn_Set", row, 750, 5, 190, kRowHeight - 20, "Set", [page, optionName, fieldRef] {
                    InputField* f = fieldRef.get();
                    if (!f) return;
                    const std::string& typed = f->text();
                    int value = 0;
                    auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
                    // The whole text must be a number that fits an int: 12a stops at the a,
                    // 99999999999 sets ec, and a leading space or plus sign is refused too. A
                    // leading minus is accepted.
                    if (typed.empty() || ec != std::errc() || end != typed.data() + typed.size()) {
                        Log::Format(LogLevel::Warning, "debug console: not a whole number: ", typed);
                        return;
                    }
                    DebugConsole::SetInt(page, optionName, value);
                });
                break;
            }
            case DebugOptionKind::Switch: {
                // The caption starts empty and is filled by Refresh, through the Text found below.
                Button* button = MakeButton("Btn_Switch", row, 750, 5, 190, kRowHeight - 20, "",
                                            [page, optionName] { DebugConsole::Toggle(page, optionName); });
                info.value = Ref<Text>(button->GetComponentInChildren<Text>());
                break;
            }
            case DebugOptionKind::Action:
                MakeButton("Btn_Run", row, 750, 5, 190, kRowHeight - 20, "Run",
                           [page, optionName] { DebugConsole::Invoke(page, optionName); });
                break;
            case DebugOptionKind::Text: {
                GameObject* line = Rect("Value", row, 500, 0, 440, kRowHeight - 10);
                info.value = Ref<Text>(Label(line, "", 36, Color{0.8f, 0.85f, 0.95f, 1}, TextAnchor::MiddleLeft));
                break;
            }
        }
        mRows.push_back(std::move(info));
    }

    void Refresh() {
        for (RowInfo& row : mRows) {
            Text* text = row.value.get();
            DebugOption* option = DebugConsole::FindOption(row.page, row.option);
            // Integer and action rows have no text, and an option may have been removed since the
            // rows were built; both are passed over.
            if (!text || !option) continue;
            if (option->kind() == DebugOptionKind::Switch) text->SetText(option->BoolValue() ? "On" : "Off");
            if (option->kind() == DebugOptionKind::Text) text->SetText(option->Text());
        }
    }

    Ref<GameObject> mCanvas;
    std::vector<RowInfo> mRows;
    std::string mSignature;
};

}  // namespace

void DebugConsoleView::Install() {
    if (DebugConsoleViewSystem::sInstance) return;
    Engine::AddSystem(std::make_shared<DebugConsoleViewSystem>());
}

GameObject* DebugConsoleView::Canvas() {
    return DebugConsoleViewSystem::sInstance ? DebugConsoleViewSystem::sInstance->canvas() : nullptr;
}

GameObject* DebugConsoleView::OptionRow(std::string_view page, std::string_view option) {
    return DebugConsoleViewSystem::sInstance ? DebugConsoleViewSystem::sInstance->Row(page, option) : nullptr;
}

}  // namespace engine
