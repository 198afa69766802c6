/*
 * Turns typed text and keys into the content of the one focused field, tells listeners and keeps
 * label and placeholder in step. Typing and the text setters pass through Filtered, which asks
 * Accepts about each code point, and then Apply, which stores the result and raises onValueChanged
 * if asked. Focus is a single static reference shared by the fields: ActivateInputField moves it
 * and remembers the text Escape brings back, DeactivateInputField drops it and raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

ENGINE_REGISTER_TYPE(InputField) {
    t.Property<std::string>(
        "text", [](const InputField& f) { return f.text(); },
        [](InputField& f, std::string v) { f.SetTextWithoutNotify(std::move(v)); });
    t.Field("characterLimit", &InputField::mCharacterLimit);
    t.Field("lineType", &InputField::mLineType);
    t.Field("contentType", &InputField::mContentType);
    t.Field("readOnly", &InputField::mReadOnly);
    t.Field("textComponent", &InputField::mTextComponent);
    t.Field("placeholder", &InputField::mPlaceholder);
    t.Field("onValueChanged", &InputField::onValueChanged);
    t.Field("onEndEdit", &InputField::onEndEdit);
    t.Operation("ActivateInputField", &InputField::ActivateInputField);
    t.Operation("DeactivateInputField", &InputField::DeactivateInputField);
}

namespace {

Ref<InputField>& Focus() {
    static Ref<InputField> focus;
    return focus;
}

bool IsDigit(char32_t cp) { return cp >= U'0' && cp <= U'9'; }

}  // namespace

bool InputField::Accepts(char32_t cp, const std::string& before) const {
    // The line type alone decides about a newline, before the content type is looked at, so even a
    // number field takes one in MultiLineNewline.
    if (cp == U'\n') return mLineType == InputFieldLineType::MultiLineNewline;
    if (cp < 0x20 || cp == 0x7F) return cp == U'\t' && mContentType == InputFieldContentType::Standard;
    switch (mContentType) {
        case InputFieldContentType::IntegerNumber:
            // `before` holds only what was accepted so far, so a minus passes as the first kept
            // character: "a-2" gives "-2", while "1-2" gives "12".
            return IsDigit(cp) || (cp == U'-' && before.empty());
        case InputFieldContentType::DecimalNumber:
            return IsDigit(cp) || (cp == U'-' && before.empty()) ||
                   (cp == U'.' && before.find('.') == std::string::npos);
        case InputFieldContentType::Alphanumeric:
            return IsDigit(cp) || (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z');
        case InputFieldContentType::Pin:
            return IsDigit(cp);
        case InputFieldContentType::Standard:
        case InputFieldContentType::Password:
            return true;
    }
    return true;
}

std::string InputField::Filtered(std::string_view text) const {
    std::string out;
    size_t count = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = Utf8::Decode(text, pos);
        // The limit counts accepted code points, not bytes or rejected input: with Pin and a limit
        // of 3, "1a2b34" yields "123".
        if (mCharacterLimit > 0 && count >= static_cast<size_t>(mCharacterLimit)) break;
        if (!Accepts(cp, out)) continue;
        Utf8::Append(out, cp);
        ++count;
    }
    return out;
}

void InputField::Apply(std::string text, bool notify) {
    // An unchanged text raises no event, even with `notify` set, but the label and placeholder are
    // still refreshed.
    if (text == mText) {
        UpdateLabel();
        return;
    }
    mText = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(mText);
}

void InputField::SetText(std::string text) { Apply(Filtered(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(Filtered(text), false); }

void InputField::SetCharacterLimit(int limit) {
    mCharacterLimit = limit > 0 ? limit : 0;
    Apply(Filtered(mText), true);
}

void InputField::SetTextComponent(Text* t) {
    mTextComponent = Ref<Text>(t);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    mPlaceholder = Ref<Graphic>(g);
    UpdateLabel();
}

void InputField::Insert(std::string_view utf8) {
    if (mReadOnly) return;
    // New text goes at the end, and the joined string is filtered as a whole so that rules looking
    // back still hold: in a DecimalNumber field, "." typed after "1.5" is dropped.
    Apply(Filtered(mText + std::string(utf8)), true);
}

void InputField::UpdateLabel() {
    if (Text* label = mTextComponent.get()) {
        if (mContentType == InputFieldContentType::Password || mContentType == InputFieldContentType::Pin)
            label->SetText(std::string(Utf8::Length(mText), '*'));
        else
            label->SetText(mText);
    }
    if (Graphic* p = mPlaceholder.get()) p->SetEnabled(mText.empty());
}

bool InputField::isFocused() const { return Focus().get() == this; }

void InputField::ActivateInputField() {
    // Selection and click can both lead here; returning early when already focused keeps
    // mOriginalText from being overwritten in the middle of an edit.
    if (!IsInteractable() || isFocused()) return;
    if (InputField* previous = Focus().get()) previous->DeactivateInputField();
    Focus() = Ref<InputField>(this);
    mOriginalText = mText;
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Focus is released before the event, so a listener sees the field unfocused and can focus
    // another one without this call undoing it.
    Focus().Reset();
    onEndEdit.Invoke(mText);
}

bool InputField::SubmitText(std::string_view utf8) {
    InputField* field = focused();
    if (!field) return false;
    field->Insert(utf8);
    return true;
}

bool InputField::SubmitKey(InputFieldKey key) {
    InputField* field = focused();
    if (!field) return false;
    switch (key) {
        case InputFieldKey::Backspace: {
            if (field->mReadOnly || field->mText.empty()) break;
            std::string text = field->mText;
            // Steps back over UTF-8 continuation bytes (10xxxxxx) to remove a whole code point:
            // for "é", bytes C3 A9, `end` moves from A9 to C3 and both go.
            size_t end = text.size() - 1;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
            text.erase(end);
            field->Apply(std::move(text), true);
            break;
        }
        case InputFieldKey::Return:
            if (field->mLineType == InputFieldLineType::MultiLineNewline)
                field->Insert("\n");
            else
                field->DeactivateInputField();
            break;
        case InputFieldKey::Escape:
            // The text is restored while the field still has focus, so onEndEdit comes after
            // onValueChanged and carries the restored text.
            field->Apply(field->mOriginalText, true);
            field->DeactivateInputField();
            break;
    }
    return true;
}

InputField* InputField::focused() {
    InputField* f = Focus().get();
    if (f && !f->isActiveAndEnabled()) {
        Focus().Reset();
        return nullptr;
    }
    return f;
}

void InputField::ClearFocus() { Focus().Reset(); }

void InputField::OnPointerDown(PointerEventData& eventData) { Selectable::OnPointerDown(eventData); }

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::Awake() {
    Selectable::Awake();
    // Fields registered above, such as the limit and content type, can be written after the text
    // without refiltering it, so it is filtered again here. Assigning mText directly raises no
    // event.
    mText = Filtered(mText);
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
