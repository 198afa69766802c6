#pragma once
// A single- or multi-line text entry. A press focuses it; text then arrives through SubmitText and keys
// through SubmitKey (the event system forwards the input module's typed text and keys; tests may call
// them directly), and goes to the focused field only.
// Every change tells onValueChanged; losing focus (Return on a single line, Escape, a press elsewhere)
// tells onEndEdit. The text shows in its text component, the placeholder while it is empty.
#include <string>
#include <string_view>

#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_ENUM(InputFieldLineType, int, SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2)
ENGINE_ENUM(InputFieldContentType, int, Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3,
            Password = 4, Pin = 5)
ENGINE_ENUM(InputFieldKey, int, Backspace = 0, Return = 1, Escape = 2)

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(InputField, Selectable)
public:
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

    const std::string& text() const { return mText; }
    // Sets the text (cut to the character limit and to what the content type accepts).
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // Most characters kept (UTF-8 code points); 0: no limit.
    int characterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int limit);
    InputFieldLineType lineType() const { return mLineType; }
    void SetLineType(InputFieldLineType t) { mLineType = t; }
    InputFieldContentType contentType() const { return mContentType; }
    void SetContentType(InputFieldContentType t) { mContentType = t; }
    bool readOnly() const { return mReadOnly; }
    void SetReadOnly(bool v) { mReadOnly = v; }
    Text* textComponent() const { return mTextComponent.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return mPlaceholder.get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // Text typed on the keyboard (UTF-8), for the focused field; false when no field is focused.
    static bool SubmitText(std::string_view utf8);
    static bool SubmitKey(InputFieldKey key);
    static InputField* focused();
    static void ClearFocus();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Awake() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t cp, const std::string& before) const;
    std::string Filtered(std::string_view text) const;
    void Apply(std::string text, bool notify);
    void Insert(std::string_view utf8);
    void UpdateLabel();

    std::string mText;
    int mCharacterLimit = 0;
    InputFieldLineType mLineType = InputFieldLineType::SingleLine;
    InputFieldContentType mContentType = InputFieldContentType::Standard;
    bool mReadOnly = false;
    Ref<Text> mTextComponent;
    Ref<Graphic> mPlaceholder;
    std::string mOriginalText;  // the text when focus came, restored by Escape
};

}  // namespace engine
