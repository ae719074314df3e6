#pragma once

#include "form/TFormTypes.h"
#include "form/TGetMsgNo.h"
#include "form/TReadResult.h"
#include "form/TScannerDataType.h"
#include "form/TTerminalInfo.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

class TStrIniFile;
class TTFObject;
class TTFVisualObj;
class TTFVariable;
class TTFHotKey;
class TTFLabel;
class TTFSysLabel;
class TTFCheckBox;
class TTFImage;
class TTFButton;
class TTFEdit;
class TTFMemo;
class TTFComboBox;
class TTFDrawBox;
class TTFKeyboard;
class TTFProgressBar;
class TTFSpeedProgressBar;
class TTFChart;
class TTFBrowser;

// A terminal form: the form's attributes, its ordered list of form objects and
// the operator's answer.
//
// The form owns its objects. An object is created with new and appends itself
// to the form in its constructor; from then on only the form frees it
// (DeleteObj, ClearObjects, reading a script, destruction). List order is the
// focus order, the order in which the screen builds controls, and the order of
// the answer's object sections.
//
// One model serves three parties (TRezimPrace): the client reads scripts and
// writes term data; the server writes scripts for a terminal (scaled to its
// screen, in reverse order, see GenerujScriptINI) and reads term data; the
// designer writes and reads complete scripts with the design-only keys.
class TTermForm
{
public:
    // Free slot for the owner's data, freed with the form.
    struct TUsrData
    {
        virtual ~TUsrData() = default;
    };

    static constexpr int kDefaultBarva = 14078934; // D6D3D6, light grey
    // The server's wait-message form: the client shows it only after a pause.
    static constexpr int kWaitMessageFormID = 1000001;

    explicit TTermForm(TRezimPrace aRezimPrace, int aID = 0, const QString& aSysName = QString(),
                       const QString& aPopisStavu = QString());
    ~TTermForm();
    TTermForm(const TTermForm&) = delete;
    TTermForm& operator=(const TTermForm&) = delete;

    // The client's model: empty, rpClient; aDpi is the screen's vertical
    // resolution as the system reported it at start (0 counts as 96).
    static std::unique_ptr<TTermForm> CreateCli(int aDpi = 96);
    // A server form for a terminal: design size, client size and resolution
    // start as the terminal's.
    static std::unique_ptr<TTermForm> CreateSrv(const TTerminalInfo& aTerminal, int aID, const QString& aSysName,
                                                const QString& aPopisStavu);
    // A designer form; aDsgReference is "module.file".
    static std::unique_ptr<TTermForm> CreateDsg(const QString& aDsgReference, int aDsgIDForm, int aID,
                                                const QString& aSysName, const QString& aPopisStavu);

    // --- Mode, designer file, terminal ----------------------------------------
    TRezimPrace RezimPrace() const { return FRezimPrace; }
    bool IsDesigner() const { return FRezimPrace == rpDesigner; }
    bool IsServer() const { return FRezimPrace == rpServer; }

    const QString& ModulName() const { return FModulName; }
    const QString& DsgSoubor() const { return FDsgSoubor; }
    int DsgIDForm() const { return FDsgIDForm; }
    // Splits "module.file" at the first "."; without a dot all is the module.
    void SetDsgReference(const QString& aReference);
    void SetDsgIDForm(int aValue) { FDsgIDForm = aValue; }

    // The terminal the server writes for (server mode); null without one.
    const TTerminalInfo* Terminal() const { return FTerminal ? &*FTerminal : nullptr; }
    // Lays the form out for another terminal: its screen becomes the client size.
    void SetTerminal(const TTerminalInfo& aTerminal);
    void ClearTerminal();
    int Client_Width() const { return FClient_Width; }
    int Client_Height() const { return FClient_Height; }

    // Vertical resolution for the unit conversions: the client's screen, or on
    // the server the terminal's.
    int Dpi() const;
    void SetDpi(int aDpi) { FDpi = aDpi; }

    // --- Layout ------------------------------------------------------------------
    // Set by every change of the form's or an object's size, position, font
    // height, word wrap, alignment or layout; cleared only by the owner.
    bool BylaZmenaUsporadani() const { return FBylaZmenaUsporadani; }
    void SetBylaZmenaUsporadani(bool aValue) { FBylaZmenaUsporadani = aValue; }
    // Stores a layout value (size, position, font height, word wrap,
    // alignment) and sets BylaZmenaUsporadani when it changes.
    template <class T>
    void SetLayoutValue(T& aField, const T& aValue)
    {
        if (aField != aValue) {
            aField = aValue;
            FBylaZmenaUsporadani = true;
        }
    }
    // Design size (script keys Sirka, Vyska).
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetWidth(int aValue);
    void SetHeight(int aValue);

    // --- Attributes ---------------------------------------------------------------
    int ID = 0;
    QString SysName;
    bool Scanner = false;  // accepts the barcode scanner
    bool UserChip = false; // accepts the user chip reader
    bool ComData = false;  // accepts the data device
    bool GPS = false;
    int AutoRefreshInterval = 0; // seconds, 0 = none
    int AktivniObjID = 0;        // the object with the focus, 0 = none
    int Barva = kDefaultBarva;
    bool EscToExit = false;
    TZvukForm Zvuk = zfNone;
    QString PopisStavu;
    int PopisStavu_MsgNo = 0;
    std::unique_ptr<TUsrData> UsrData;
    int Tag = 0;

    // --- The operator's answer (term data) ---------------------------------------
    // The object that ended the form (a button, a list, a combo box, a hot
    // key), or one of the actions that no object ends.
    enum TExitObjID
    {
        eoNovyRozmer = 0,   // the client's own answer after a change of the form size
        eoEsc = -1,         // Esc on a form that allows it
        eoScanner = -2,     // a barcode from the scanner or its emulator
        eoKamera = -3,      // a picture confirmed on the camera panel
        eoUserChip = -4,    // a chip held to the reader
        eoAutoRefresh = -5, // the form's automatic refresh
        eoComData = -6,     // a message of the data device
    };
    int ExitObjID = eoNovyRozmer;
    int ExitCode = 0;
    QString ExitParam;
    TScannerDataType ScannerDataType = sdtNic;
    QString ScannerData;
    QString DataGPS;

    // --- The object list -----------------------------------------------------------
    int Count() const { return static_cast<int>(FObjects.size()); }
    // The object at a list position; null outside 0 ... Count() - 1.
    TTFObject* getObj(int aIndex) const;
    int IndexOf(const TTFObject* aObj) const;
    // Removes and frees one object; nothing for an object of another form.
    void DeleteObj(TTFObject* aObj);
    void ClearObjects();
    // Moves the object at aFrom to position aTo; nothing outside the list.
    void MoveObj(int aFrom, int aTo);
    // Reverses the list in place: the server writes its objects last first.
    void OtocitPoradiObjektu();

    // --- Lookups: the first match in list order, skipping aMimoObj; null for none.
    TTFObject* getObjID(int aID, const TTFObject* aMimoObj = nullptr) const;
    // System names compare ignoring the case of A-Z only.
    TTFObject* getObjSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;

    // Typed lookups: the general lookup's first match if it is a T (or derived
    // from T). A later object of the right class is never returned.
    template <class T>
    T* getTypedID(int aID, const TTFObject* aMimoObj = nullptr) const
    {
        return dynamic_cast<T*>(getObjID(aID, aMimoObj));
    }
    template <class T>
    T* getTypedSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const
    {
        return dynamic_cast<T*>(getObjSysName(aName, aMimoObj));
    }

    TTFVisualObj* getVisualObjID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFVisualObj* getVisualObjSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFVariable* getVariableID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFVariable* getVariableSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFHotKey* getHotKeyID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFHotKey* getHotKeySysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    // Finds system labels too: a system label is a label.
    TTFLabel* getLabelID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFLabel* getLabelSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFSysLabel* getSysLabelID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFSysLabel* getSysLabelSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFCheckBox* getCheckBoxID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFCheckBox* getCheckBoxSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFImage* getImageID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFImage* getImageSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFButton* getButtonID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFButton* getButtonSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFEdit* getEditID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFEdit* getEditSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFMemo* getMemoID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFMemo* getMemoSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFComboBox* getComboBoxID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFComboBox* getComboBoxSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFDrawBox* getDrawBoxID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFDrawBox* getDrawBoxSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFKeyboard* getKeyboardID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFKeyboard* getKeyboardSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFProgressBar* getProgressBarID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFProgressBar* getProgressBarSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFSpeedProgressBar* getSpeedProgressBarID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFSpeedProgressBar* getSpeedProgressBarSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFChart* getChartID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFChart* getChartSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;
    TTFBrowser* getBrowserID(int aID, const TTFObject* aMimoObj = nullptr) const;
    TTFBrowser* getBrowserSysName(QStringView aName, const TTFObject* aMimoObj = nullptr) const;

    // The first visual object whose ID is AktivniObjID.
    TTFVisualObj* getAktivniObj() const;
    // The topmost object (searching from the last) whose rectangle holds the point.
    TTFObject* GetObjOnXY(int x, int y) const;
    // The larger of the design size and the objects' bottom (right) edge.
    int GetMaxHeight(bool JenVisualObj, bool aBezFakeItem) const;
    int GetMaxWidth(bool JenVisualObj, bool aBezFakeItem) const;
    // The highest ID below the standard buttons' range; 0 for none.
    int GetMaxID() const;

    // Moves AktivniObjID OKolik focusable, visible, enabled objects forward,
    // never wrapping; 0 makes sure the focus is on such an object.
    void SetNextFocus(int OKolik);

    // --- Units ------------------------------------------------------------------------
    // a x b / c rounded to nearest (halves away from zero), kept within the
    // 32-bit range; -1 for c = 0.
    static int MulDiv(qint64 a, qint64 b, qint64 c);
    // Points to pixels at Dpi(), rounded to nearest.
    int FontSizeToHeight(int aSize) const;
    int MmToPixel(double aMM) const;
    double PixelToMM(int aPixels) const;
    // Server: the terminal's screen over the design size; 1 outside server
    // mode, without a terminal, without a design size or for a zero quotient.
    double GetMeritkoZobrazeniX() const;
    double GetMeritkoZobrazeniY() const;
    double GetMeritkoZobrazeniMinXY() const;
    int GetZoomFontSizeToHeight(int aSize) const;
    int GetZoomMmToPixel(double aMM) const;

    // --- Writing helpers for object classes ------------------------------------------
    // truncate(value x scale) of the writer: scale 1 unless the server writes
    // for a terminal.
    int ScaleX(int aValue) const;
    int ScaleY(int aValue) const;
    // The factor of font heights written for an object type: 1 except on the
    // server writing for a terminal (vertical scale, the smaller scale for
    // designer forms; x 0.9 or x 0.8 for Android terminals).
    double GetFontFactor(TTypFormObj aTyp) const;
    // truncate(value x factor) with a tolerance for the rounding of the factor,
    // kept within the 32-bit range.
    static int TruncScaled(double aValue);

    // --- Script ------------------------------------------------------------------------
    // Reads a form script: the DefForm section (unless JenAddNewObjecty), then
    // sections Objekt1, Objekt2, ... up to the first missing number. With
    // JenAddNewObjecty the objects are added to the present ones and their IDs
    // and system names made unique. An undecodable picture ends the reading:
    // the objects read so far stay, the failing one included.
    TReadResult NactiScriptINI(const TStrIniFile& INI, const QString& PrefixDsg, bool JenAddNewObjecty);
    // Writes DefForm and the object sections. The designer writes every object
    // in list order; the server the visible objects and usable hot keys last
    // first, then the plain labels last first, so that the client's reversal
    // gives labels first and otherwise the server's order. A non-empty
    // aSeznamSysNameObj (comma-separated) limits the server to those objects.
    void GenerujScriptINI(TStrIniFile& INI, const QString& PrefixDsg, const QString& aSeznamSysNameObj);
    // A complete message payload: Hlavicka (InstanceName, IDTerm, TypDat,
    // PacketID) followed by the script. aTypDat is the message type's name
    // ("DefForm", "RefreshForm").
    QString GenerujScript(const QString& aTypDat, int PacketID, const QString& aSeznamSysNameObj, int IDTerm);

    // The decoded pictures of one script reading may take at most this much
    // memory together; each object reading a picture reserves its share.
    static constexpr qint64 kMaxScriptPictureBytes = 128 * 1024 * 1024;
    bool ReservePictureMemory(qint64 aBytes);

    // --- Translation (server) ------------------------------------------------------------
    // Translates the status text (in the default language) and every object's
    // texts into Jazyk by their message numbers; each text falls back to the
    // one it has.
    void PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo);
    // The server's translation: with it, a script read in server mode is
    // translated into the terminal's language as the reading ends.
    void SetGetMsgNo(TGetMsgNo aGetMsgNo) { FGetMsgNo = std::move(aGetMsgNo); }

    // --- Term data ---------------------------------------------------------------------
    // The answer: DataForm, then one section per object that takes part.
    QString GenerujTermData();
    // The server's reader: false, with nothing changed, when the text answers
    // another form.
    bool DekodujTermData(const QString& StrTermData);
    // The server, after reading an answer: the first object that handles it
    // itself (a browser's sort or page request); true when one did.
    bool InternalOnDataForm();

private:
    friend class TTFObject;
    void AddObj(TTFObject* aObj); // from TTFObject's constructor
    bool IsSentToTerminal(const TTFObject* aObj, bool aLabels) const;
    void MakeUnique(TTFObject* aObj);
    double DesignScale(int aScreen, int aDesign) const;
    int MaxExtent(bool aVertical, bool JenVisualObj, bool aBezFakeItem) const;

    TRezimPrace FRezimPrace;
    std::optional<TTerminalInfo> FTerminal;
    QString FModulName;
    QString FDsgSoubor;
    int FDsgIDForm = 0;
    int FClient_Width = 0;
    int FClient_Height = 0;
    int FDpi = 96;
    bool FBylaZmenaUsporadani = false;
    int FWidth = 0;
    int FHeight = 0;
    qint64 FPictureMemory = 0; // reserved by the pictures of the current reading
    std::vector<std::unique_ptr<TTFObject>> FObjects;
    TGetMsgNo FGetMsgNo;
};
