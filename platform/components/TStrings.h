#pragma once

#include "LxPlatformExport.h"

#include "TPersistent.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace lx {

// A list of strings, each with an attached object (not owned here).
//
// Text joins the lines with LineBreak ("\n") between them; SetText splits at "\r\n", "\n" and
// "\r", so that setting Text to what Text returned gives back the same lines (the empty text
// gives no lines). DelimitedText quotes a string that contains a space, a control character, the
// delimiter or the quote character (doubling the quote inside); reading it, unquoted spaces
// also separate strings unless StrictDelimiter is set. CommaText is DelimitedText with ","
// and '"' whatever the list's own settings. Names and values are "name=value" lines; names
// compare as CompareStrings does (without case here).
class LX_PLATFORM_EXPORT TStrings : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
public:
    static constexpr QChar LineBreak = QLatin1Char('\n');

    explicit TStrings(const TConstruction &Construction = {}) : TPersistent(Construction) { }

    int Count() const { return GetCount(); }
    // Index errors raise EListError.
    QString Strings(int Index) const { return Get(Index); }
    QString operator[](int Index) const { return Get(Index); }
    void SetStrings(int Index, const QString &S) { Put(Index, S); }
    TObject *Objects(int Index) const { return GetObject(Index); }
    void SetObjects(int Index, TObject *AObject) { PutObject(Index, AObject); }

    virtual int Add(const QString &S);
    virtual int AddObject(const QString &S, TObject *AObject);
    void AddStrings(const TStrings *Strings);
    void AddStrings(const QStringList &Strings);
    virtual void Insert(int Index, const QString &S) = 0;
    void InsertObject(int Index, const QString &S, TObject *AObject);
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int Index1, int Index2);
    virtual void Move(int CurIndex, int NewIndex);

    virtual int IndexOf(const QString &S) const;
    int IndexOfName(const QString &Name) const;
    int IndexOfObject(const TObject *AObject) const;
    bool Equals(const TStrings *Strings) const;

    QString Text() const { return GetTextStr(); }
    void SetText(const QString &Value) { SetTextStr(Value); }
    QString CommaText() const;
    void SetCommaText(const QString &Value);
    QString DelimitedText() const;
    void SetDelimitedText(const QString &Value);
    QChar Delimiter() const { return FDelimiter; }
    void SetDelimiter(QChar Value) { FDelimiter = Value; }
    QChar QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(QChar Value) { FQuoteChar = Value; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool Value) { FStrictDelimiter = Value; }
    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(QChar Value) { FNameValueSeparator = Value; }

    // The part before the separator, empty when the line has none.
    QString Names(int Index) const;
    // The value of the first line with that name, empty when there is none.
    QString Values(const QString &Name) const;
    // Sets the value of the line with that name, adding the line when there is none; an
    // empty value deletes the line.
    void SetValues(const QString &Name, const QString &Value);
    // The part after the separator, empty when the line has none.
    QString ValueFromIndex(int Index) const;
    void SetValueFromIndex(int Index, const QString &Value);

    QStringList ToStringList() const;

    // Brackets many changes: the change events fire once, at the outermost brackets.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // From another TStrings: the strings, objects and delimiter settings.
    void Assign(const TPersistent *Source) override;

    // < 0, 0, > 0 as S1 sorts before, with or after S2.
    virtual int CompareStrings(const QString &S1, const QString &S2) const;

protected:
    virtual QString Get(int Index) const = 0;
    virtual int GetCount() const = 0;
    virtual void Put(int Index, const QString &S);
    virtual TObject *GetObject(int Index) const;
    virtual void PutObject(int Index, TObject *AObject);
    virtual QString GetTextStr() const;
    virtual void SetTextStr(const QString &Value);
    virtual void SetUpdateState(bool Updating);
    [[noreturn]] static void IndexError(int Index);

private:
    QString GetDelimited(QChar ADelimiter, QChar AQuote, bool Strict) const;
    void SetDelimited(const QString &Value, QChar ADelimiter, QChar AQuote, bool Strict);

    QChar FDelimiter = QLatin1Char(',');
    QChar FQuoteChar = QLatin1Char('"');
    QChar FNameValueSeparator = QLatin1Char('=');
    bool FStrictDelimiter = false;
    int FUpdateCount = 0;
};

} // namespace lx
