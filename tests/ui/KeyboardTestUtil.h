#pragma once

#include "ui/TTouchKeyboard.h"

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// Finding and tapping keys of a touch keyboard by what they type or do.
namespace KeyboardTest {

// The face of the character key typing aText now, or of the first key doing
// aAction; an empty face when there is none.
inline TTouchKeyboard::TKeyFace Face(const TTouchKeyboard& aKeys, const QString& aText)
{
    for (const TTouchKeyboard::TKeyFace& face : aKeys.Keys()) {
        if (face.Text == aText) {
            return face;
        }
    }
    return {};
}

inline TTouchKeyboard::TKeyFace Face(const TTouchKeyboard& aKeys, TTouchKeyAction aAction)
{
    for (const TTouchKeyboard::TKeyFace& face : aKeys.Keys()) {
        if (face.Action == aAction) {
            return face;
        }
    }
    return {};
}

// A finger's tap: press and lift in the middle of the key.
template <typename TKey>
void Tap(TTouchKeyboard& aKeys, const TKey& aKey)
{
    const QRect rect = Face(aKeys, aKey).Rect;
    ASSERT_FALSE(rect.isEmpty()) << "no such key";
    QTest::mouseClick(&aKeys, Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Taps the keys typing each character of aText (a key of its own for
// each, with Shift where the character is a shifted one).
inline void TypeText(TTouchKeyboard& aKeys, const QString& aText)
{
    for (const QChar c : aText) {
        const QString s(c);
        if (Face(aKeys, s).Rect.isEmpty()) {
            Tap(aKeys, tkShift);
        }
        Tap(aKeys, s);
    }
}

} // namespace KeyboardTest
