#pragma once

#include <QString>

class TStrIniFile;

// The text of an edit box or a memo together with the text it was last set
// to, and its key in the answer.
//
// The terminal sets the text through SetText, so FOldText follows it. The
// server reads the operator's text from the answer into FText alone: the two
// then differ exactly when the operator changed what the server sent.
class TInputText
{
public:
    const QString& Text() const { return FText; }
    // Sets the text and the text it is compared with.
    void SetText(const QString& aValue)
    {
        FText = aValue;
        FOldText = aValue;
    }
    const QString& OldText() const { return FOldText; }
    bool IsEmpty() const { return FText.isEmpty(); }
    // The text differs, exactly, from the one last set.
    bool BylaZmenaDat() const { return FText != FOldText; }

    // Answer key Data: the text, line breaks escaped by the INI text.
    void GenerujTermData(TStrIniFile& INI, const QString& aSection) const;
    // The server's reading: Data (default empty) into FText alone.
    void DekodujTermData(const TStrIniFile& INI, const QString& aSection);

private:
    QString FText;
    QString FOldText;
};
