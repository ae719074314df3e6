#pragma once

#include "form/TFormTypes.h"
#include "form/TGetMsgNo.h"
#include "form/TReadResult.h"

#include <QString>

#include <memory>

class TStrIniFile;
class TTermForm;
class TTxtParam;

// Base of every form object: identity, position and size, and the virtual
// operations through which the form reads and writes scripts and term data.
//
// Create objects with new: the constructor appends the object to its form,
// which owns and frees it. ID 0 asks for GetMaxID() + 1.
//
// A class adds to the script by overriding NactiScript and GenerujScript,
// calling the base version first, and to the answer by overriding
// GenerujTermData (return true when it wrote its keys) and DekodujTermData.
class TTFObject
{
public:
    TTFObject(TTermForm* F, int aID, TTypFormObj aTyp, const QString& aSysName);
    virtual ~TTFObject();
    TTFObject(const TTFObject&) = delete;
    TTFObject& operator=(const TTFObject&) = delete;

    TTermForm* Form() const { return FForm; }

    // Position and size in the form's pixels; a change sets the form's
    // BylaZmenaUsporadani.
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int aValue);
    void SetTop(int aValue);
    void SetWidth(int aValue);
    void SetHeight(int aValue);
    void SetBounds(int aLeft, int aTop, int aWidth, int aHeight);

    int ID = 0;
    TTypFormObj Typ;
    QString SysName;
    bool Enabled = true;
    int Tag = 0;
    // Font parameters of the classes that show text; null for the others.
    std::unique_ptr<TTxtParam> TextX;

    // Slot 0: writes the object's value into section aSection of the answer;
    // true when the object takes part. Base: false.
    virtual bool GenerujTermData(TStrIniFile& INI, const QString& aSection);
    // Slot 1: the server reads the object's value from the answer. Base: nothing.
    virtual void DekodujTermData(const TStrIniFile& INI, const QString& aSection);
    // Slot 4: the server translates the object's texts into the language by
    // their message numbers; each text falls back to the one it has. Base:
    // nothing.
    virtual void PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo);
    // Slot 7: the server lets the object handle an answer it has read (a
    // browser's header click or page button); true when it did. Base: false.
    virtual bool InternalOnDataForm();
    // Slot 9: writes the object's section PrefixDsg + "Objekt" + ObjNo.
    virtual void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo);
    // Slot 10: reads it; every key defaults to the current value. An error
    // (an undecodable picture) ends the reading of the whole script.
    virtual TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo);

    static QString SectionName(const QString& PrefixDsg, int ObjNo);

protected:
    // Design-only keys are written by the designer alone.
    bool WritesDesignKeys() const;
    // The text of a message number in the language, in the form's module;
    // aText itself without a number.
    QString Preloz(const QString& Jazyk, const TGetMsgNo& aGetMsgNo, int aMsgNo, const QString& aText) const;

private:
    TTermForm* FForm;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
};
