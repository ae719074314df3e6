/*
 * Recognises keyboard-wedge scans. PrefixKey checks the prefix key given by the settings.
 * TWedgeScanner runs a two-state machine over key presses: it is idle until the prefix comes, then
 * collects the typed text until Enter, when the text is decoded into a scan held for TakeScan.
 * Keys are compared only after Normalized keeps just Shift, Ctrl, Alt, Meta and keypad, so other
 * modifier bits never make the prefix miss.
 */
#include "devices/TWedgeScanner.h"

#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace {

// These are the modifiers that count in comparisons; any other modifier bit, such as a group
// switch, is dropped.
constexpr Qt::KeyboardModifiers KeyModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier;

// True for keys that only change or lock other keys; such a key alone cannot be a prefix.
bool IsModifierKey(Qt::Key aKey)
{
    switch (aKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// Keys the terminal already answers to: the menu's short-cuts and what edit
// boxes do with Ctrl (copy, paste, undo, select all, word moves).
bool KeyInUse(QKeyCombination aKey)
{
    static const QKeyCombination Used[] = {
        Qt::CTRL | Qt::Key_S,
        Qt::ALT | Qt::Key_F4,
        Qt::CTRL | Qt::Key_F11,
        QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus),
        QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus),
        QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Asterisk),
        Qt::CTRL | Qt::Key_A,
        Qt::CTRL | Qt::Key_C,
        Qt::CTRL | Qt::Key_V,
        Qt::CTRL | Qt::Key_X,
        Qt::CTRL | Qt::Key_Y,
        Qt::CTRL | Qt::Key_Z,
        Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
        Qt::CTRL | Qt::Key_Insert,
        Qt::CTRL | Qt::Key_Backspace,
        Qt::CTRL | Qt::Key_Delete,
        Qt::CTRL | Qt::Key_Left,
        Qt::CTRL | Qt::Key_Right,
        Qt::CTRL | Qt::Key_Up,
        Qt::CTRL | Qt::Key_Down,
        Qt::CTRL | Qt::Key_Home,
        Qt::CTRL | Qt::Key_End,
        Qt::CTRL | Qt::Key_Return,
        Qt::CTRL | Qt::Key_Enter,
        Qt::CTRL | Qt::Key_Tab,
        Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
    };
    // The list is short, so a linear search does. Matching needs the exact modifiers, so
    // Ctrl+Shift+S is not in use although Ctrl+S is.
    for (const QKeyCombination used : Used) {
        if (used == aKey) {
            return true;
        }
    }
    return false;
}

QKeyCombination Normalized(QKeyCombination aKey)
{
    return QKeyCombination(aKey.keyboardModifiers() & KeyModifiers, aKey.key());
}

} // namespace

std::optional<QKeyCombination> TWedgeScanner::PrefixKey(QStringView aText, QString* aWhyNot)
{
    // Fills aWhyNot only when the caller asks for it, so callers that need just the key pass
    // nothing.
    const auto refuse = [&](const QString& why) -> std::optional<QKeyCombination> {
        if (aWhyNot) {
            *aWhyNot = why;
        }
        return std::nullopt;
    };
    const QString text = aText.trimmed().toString();
    // Returns before refuse, so aWhyNot stays untouched for an empty or blank setting.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // "Ctrl+B, Ctrl+C" counts as two keys and is refused; a key name that Qt cannot read is
    // refused too.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
        return refuse(u"not one key"_s);
    }
    const QKeyCombination key = Normalized(sequence[0]);
    if (IsModifierKey(key.key())) {
        return refuse(u"a modifier alone"_s);
    }
    // Shift alone does not count here: Shift+F5 is refused, while Ctrl+Shift+F5 passes this test.
    if (!(key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return refuse(u"without Ctrl or Alt it is typing or a form's hot key"_s);
    }
    if (KeyInUse(key)) {
        return refuse(u"the terminal already uses it"_s);
    }
    return key;
}

TWedgeScanner::TWedgeScanner(QKeyCombination aPrefix, TTypBarCodePrefix aMode)
    : FPrefix(Normalized(aPrefix)), FMode(aMode)
{
}

TWedgeScanner::TStep TWedgeScanner::KeyPress(QKeyCombination aKey, QStringView aText)
{
    const QKeyCombination key = Normalized(aKey);
    // Idle: only the prefix starts a scan, and every other key passes to the program untouched.
    if (!FCollecting) {
        if (key != FPrefix) {
            return wsPass;
        }
        FCollecting = true;
        FText.clear();
        return wsSwallow;
    }
    const Qt::Key k = key.key();
    // Return and the keypad's Enter both end a scan. Collecting stops, so the next key passes
    // again, and the decoded result waits in FScan until TakeScan.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        FCollecting = false;
        FScan = ComPortText::ScannerMessage(FText, FMode);
        FText.clear();
        return wsScan;
    }
    if (key == FPrefix) {
        // A scan that lost its Enter: the next prefix begins a new one.
        FText.clear();
        return wsSwallow;
    }
    // Shift and the like type nothing of their own; Tab and other control
    // characters (the GS of GS1 codes) are part of the code.
    FText += aText;
    // Past 8192 characters the scan is dropped; this key is still swallowed, and the keys after it
    // pass to the program.
    if (FText.size() > MaxScanLength) {
        Abort();
    }
    return wsSwallow;
}

bool TWedgeScanner::Takes(QKeyCombination aKey) const
{
    // It is const, so a caller can ask before feeding the key to KeyPress without changing
    // anything.
    return FCollecting || Normalized(aKey) == FPrefix;
}

void TWedgeScanner::Abort()
{
    // Leaves FScan alone, so a finished scan that has not yet been taken survives an abort.
    FCollecting = false;
    FText.clear();
}

ComPortText::TScan TWedgeScanner::TakeScan()
{
    // Hands the scan over once: FScan is reset, so a second call gives a default TScan.
    return std::exchange(FScan, {});
}
