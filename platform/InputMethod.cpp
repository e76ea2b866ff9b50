/*
 * Translates UTF-8 text events into window messages in the code page and holds the process-wide
 * input context and keyboard device pointer. The translator only appends to the caller's vector;
 * the context changes when ApplyTextEventMsg is given a message, so messages have to be applied in
 * order, each as it is handled. Editing and Input share one flag, m_composing, which decides
 * whether a start or end message is due and how committed text is delivered.
 */
#include "platform/InputMethod.h"

#include "platform/CodePage.h"

namespace platform {
namespace {

// The bytes of the UTF-8 sequence that starts at s[i] (a broken one counts one byte).
size_t Utf8Length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xE3 >> 4 is 0xE, so three bytes. A stray
    // continuation byte falls through to 1.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) n = s.size() - i;
    // A missing continuation byte ends the sequence early: E3 41 returns 1, so the 41 is read next
    // as a character of its own. The result is at least 1, which keeps ForEachCharacter advancing.
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return k;
    return n;
}

// Each character of a UTF-8 text in the code page (a character the code page lacks is '?').
template <class Visit>
void ForEachCharacter(std::string_view utf8, Visit visit) {
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = Utf8Length(utf8, i);
        std::string ansi = Utf8ToAnsi(utf8.substr(i, n));
        // one character of the code page, or the question mark of one it lacks
        const bool one = ansi.size() == 1 || (ansi.size() == 2 && IsLeadByte(static_cast<unsigned char>(ansi[0])));
        if (!one) ansi.assign(1, '?');
        // NUL characters are dropped and never reach the visitor.
        if (ansi != std::string(1, '\0')) visit(ansi);
        i += n;
    }
}

// Empty strings matter here: setsContext is on, so applying the message also clears what an
// earlier one left in the context.
TextEventMsg ImeMsg(uint32_t code, intptr_t lParam, std::string composition, std::string attributes,
                    std::string result) {
    TextEventMsg m;
    m.msg = UiMsg{code, 0, lParam};
    m.setsContext = true;
    m.composition = std::move(composition);
    m.attributes = std::move(attributes);
    m.result = std::move(result);
    return m;
}

class NullKeyboard final : public KeyboardDevice {
public:
    bool IsKeyHeld(int) const override { return false; }
    void StartTextInput(const TextInputRect&) override {}
    void SetTextInputRect(const TextInputRect&) override {}
};

NullKeyboard g_nullKeyboard;
KeyboardDevice* g_keyboard = nullptr;

}  // namespace

InputContext& GetInputContext() {
    static InputContext context;
    return context;
}

void ResetInputContext() { GetInputContext() = InputContext(); }

void ApplyTextEventMsg(const TextEventMsg& m) {
    // A WM_CHAR message leaves the context as it was.
    if (!m.setsContext) return;
    InputContext& c = GetInputContext();
    c.composition = m.composition;
    c.attributes = m.attributes;
    c.result = m.result;
}

void TextEventTranslator::Editing(std::string_view utf8, int start, int length, std::vector<TextEventMsg>& out) {
    std::string text, attributes;
    int index = 0;
    ForEachCharacter(utf8, [&](const std::string& ch) {
        // start and length count characters, while attributes count bytes: start 1, length 1 over
        // a single-byte then a double-byte character gives 0, 1, 1.
        const bool target = length > 0 && index >= start && index < start + length;
        text += ch;
        attributes.append(ch.size(), static_cast<char>(target ? ATTR_TARGET_CONVERTED : ATTR_INPUT));
        ++index;
    });
    if (text.empty()) {
        // An empty edit outside a composition gives no message, so an end is never sent without a
        // start.
        if (!m_composing) return;
        m_composing = false;
        out.push_back(ImeMsg(WM_IME_ENDCOMPOSITION, 0, "", "", ""));
        return;
    }
    if (!m_composing) {
        m_composing = true;
        out.push_back(ImeMsg(WM_IME_STARTCOMPOSITION, 0, text, attributes, ""));
    }
    out.push_back(ImeMsg(WM_IME_COMPOSITION, GCS_COMPSTR | GCS_COMPATTR, text, attributes, ""));
}

void TextEventTranslator::Input(std::string_view utf8, std::vector<TextEventMsg>& out) {
    if (m_composing) {
        m_composing = false;
        std::string result;
        ForEachCharacter(utf8, [&](const std::string& ch) { result += ch; });
        if (!result.empty()) out.push_back(ImeMsg(WM_IME_COMPOSITION, GCS_RESULTSTR, "", "", result));
        out.push_back(ImeMsg(WM_IME_ENDCOMPOSITION, 0, "", "", ""));
        return;
    }
    std::string run;  // double-byte characters in a row
    auto flush = [&] {
        if (run.empty()) return;
        out.push_back(ImeMsg(WM_IME_COMPOSITION, GCS_RESULTSTR, "", "", run));
        run.clear();
    };
    ForEachCharacter(utf8, [&](const std::string& ch) {
        if (ch.size() == 1) {
            // The pending run goes out first to keep the typed order: two double-byte characters
            // and then 'a' give one four-byte result, then WM_CHAR.
            flush();
            TextEventMsg m;
            m.msg = UiMsg{WM_CHAR, static_cast<unsigned char>(ch[0]), KeyLParam(0, false, false)};
            out.push_back(std::move(m));
        } else {
            run += ch;
        }
    });
    flush();
}

void SetKeyboardDevice(KeyboardDevice* device) { g_keyboard = device; }

KeyboardDevice& GetKeyboardDevice() { return g_keyboard ? *g_keyboard : g_nullKeyboard; }

// Null gives false even when no device is installed.
bool IsKeyboardDevice(const KeyboardDevice* device) { return device && device == g_keyboard; }

}  // namespace platform
