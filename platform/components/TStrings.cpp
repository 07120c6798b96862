/*
 * Builds the operations of a string list, such as lookup, moving, name and value lines, and
 * conversion to and from text, on the primitives a subclass supplies: Get, GetCount, Insert,
 * Delete and Clear. Parsing clears the list and adds the strings one by one. Where BeginUpdate
 * opens a bracket, the catch block closes it before rethrowing, so FUpdateCount stays balanced.
 * Changes made before an exception are not undone.
 */
#include "TStrings.h"

#include "Exception.h"

namespace lx {

namespace {

bool IsBlank(QChar C)
{
    return C.unicode() >= 1 && C.unicode() <= ' ';
}

// An empty string needs no quotes, since two delimiters in a row read back with an empty string
// between them, as in a,,b. The zero character is quoted even when Strict is set.
bool NeedsQuotes(const QString &S, QChar Delimiter, QChar Quote, bool Strict)
{
    for (QChar c : S) {
        if (c == Delimiter || c == Quote || c.unicode() == 0)
            return true;
        if (!Strict && c.unicode() <= ' ')
            return true;
    }
    return false;
}

QString Quoted(const QString &S, QChar Quote)
{
    QString doubled = S;
    doubled.replace(Quote, QString(2, Quote));
    return Quote + doubled + Quote;
}

// Reads a quoted string starting at Text[Pos] (the opening quote); a doubled quote stands for
// one. Pos ends after the closing quote (or at the end of an unterminated string).
QString ReadQuoted(const QString &Text, qsizetype &Pos, QChar Quote)
{
    QString result;
    ++Pos;
    while (Pos < Text.size()) {
        const QChar c = Text.at(Pos++);
        if (c != Quote) {
            result += c;
        } else if (Pos < Text.size() && Text.at(Pos) == Quote) {
            // A quote followed by another is a literal one: "a""b" reads as a"b, and only a lone
            // quote ends the string.
            result += Quote;
            ++Pos;
        } else {
            break;
        }
    }
    return result;
}

} // namespace

void TStrings::IndexError(int Index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

int TStrings::Add(const QString &S)
{
    const int index = GetCount();
    Insert(index, S);
    return index;
}

int TStrings::AddObject(const QString &S, TObject *AObject)
{
    // Add may be overridden to choose another place, so the object goes to the index it returned,
    // not to the end.
    const int index = Add(S);
    PutObject(index, AObject);
    return index;
}

void TStrings::AddStrings(const TStrings *Strings)
{
    if (!Strings)
        return;
    BeginUpdate();
    try {
        for (int i = 0; i < Strings->Count(); ++i)
            AddObject(Strings->Get(i), Strings->GetObject(i));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::AddStrings(const QStringList &Strings)
{
    BeginUpdate();
    try {
        for (const QString &s : Strings)
            Add(s);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::InsertObject(int Index, const QString &S, TObject *AObject)
{
    Insert(Index, S);
    PutObject(Index, AObject);
}

void TStrings::Exchange(int Index1, int Index2)
{
    BeginUpdate();
    try {
        // Both strings are read before the first Put, so an index that Get rejects leaves the list
        // unchanged.
        const QString s1 = Get(Index1);
        TObject *o1 = GetObject(Index1);
        Put(Index1, Get(Index2));
        PutObject(Index1, GetObject(Index2));
        Put(Index2, s1);
        PutObject(Index2, o1);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    // Checked before Delete, or a bad NewIndex would lose the string. NewIndex counts positions
    // after the removal: moving index 0 to 2 in a, b, c, d gives b, c, a, d.
    if (NewIndex < 0 || NewIndex >= GetCount())
        IndexError(NewIndex);
    BeginUpdate();
    try {
        const QString s = Get(CurIndex);
        TObject *object = GetObject(CurIndex);
        Delete(CurIndex);
        InsertObject(NewIndex, s, object);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

int TStrings::IndexOf(const QString &S) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (CompareStrings(Get(i), S) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfName(const QString &Name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const QString line = Get(i);
        // The first separator ends the name, so a=b=c has the name a. Lines without a separator
        // never match.
        const qsizetype separator = line.indexOf(FNameValueSeparator);
        if (separator >= 0 && CompareStrings(line.left(separator), Name) == 0)
            return i;
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject *AObject) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetObject(i) == AObject)
            return i;
    return -1;
}

bool TStrings::Equals(const TStrings *Strings) const
{
    if (!Strings || Strings->GetCount() != GetCount())
        return false;
    // Strings must match exactly, case included, whatever CompareStrings says; objects and
    // delimiter settings are ignored.
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i) != Strings->Get(i))
            return false;
    return true;
}

QString TStrings::CommaText() const
{
    return GetDelimited(QLatin1Char(','), QLatin1Char('"'), false);
}

void TStrings::SetCommaText(const QString &Value)
{
    SetDelimited(Value, QLatin1Char(','), QLatin1Char('"'), false);
}

QString TStrings::DelimitedText() const
{
    return GetDelimited(FDelimiter, FQuoteChar, FStrictDelimiter);
}

void TStrings::SetDelimitedText(const QString &Value)
{
    SetDelimited(Value, FDelimiter, FQuoteChar, FStrictDelimiter);
}

QString TStrings::GetDelimited(QChar ADelimiter, QChar AQuote, bool Strict) const
{
    const int count = GetCount();
    // One empty string is written as a quote pair, because empty text would read back as no
    // strings at all.
    if (count == 1 && Get(0).isEmpty())
        return QString(2, AQuote);
    QString result;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            result += ADelimiter;
        const QString s = Get(i);
        result += NeedsQuotes(s, ADelimiter, AQuote, Strict) ? Quoted(s, AQuote) : s;
    }
    return result;
}

// Each pass reads one quoted or plain string and then at most one delimiter. Without Strict,
// blanks around a delimiter vanish and a blank alone also separates: "a b , c" gives a, b and c.
void TStrings::SetDelimited(const QString &Value, QChar ADelimiter, QChar AQuote, bool Strict)
{
    BeginUpdate();
    try {
        Clear();
        qsizetype pos = 0;
        const qsizetype size = Value.size();
        auto skipBlanks = [&] {
            while (!Strict && pos < size && IsBlank(Value.at(pos)))
                ++pos;
        };
        skipBlanks();
        while (pos < size) {
            if (Value.at(pos) == AQuote) {
                Add(ReadQuoted(Value, pos, AQuote));
            } else {
                const qsizetype start = pos;
                while (pos < size && Value.at(pos) != ADelimiter
                       && (Strict || Value.at(pos).unicode() > ' '))
                    ++pos;
                Add(Value.mid(start, pos - start));
            }
            skipBlanks();
            if (pos < size && Value.at(pos) == ADelimiter) {
                ++pos;
                // A delimiter that ends the text is followed by an empty string the loop would
                // never reach: "a," gives a and an empty string.
                if (pos == size)
                    Add(QString());
                skipBlanks();
            }
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

QString TStrings::Names(int Index) const
{
    const QString line = Get(Index);
    const qsizetype separator = line.indexOf(FNameValueSeparator);
    return separator >= 0 ? line.left(separator) : QString();
}

QString TStrings::Values(const QString &Name) const
{
    const int index = IndexOfName(Name);
    return index >= 0 ? ValueFromIndex(index) : QString();
}

void TStrings::SetValues(const QString &Name, const QString &Value)
{
    // Only the first line with the name is touched; later duplicates stay, and after a deletion
    // the next one becomes what Values finds.
    const int index = IndexOfName(Name);
    if (Value.isEmpty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    const QString line = Name + FNameValueSeparator + Value;
    if (index >= 0)
        Put(index, line);
    else
        Add(line);
}

QString TStrings::ValueFromIndex(int Index) const
{
    const QString line = Get(Index);
    const qsizetype separator = line.indexOf(FNameValueSeparator);
    return separator >= 0 ? line.mid(separator + 1) : QString();
}

void TStrings::SetValueFromIndex(int Index, const QString &Value)
{
    Put(Index, Names(Index) + FNameValueSeparator + Value);
}

QStringList TStrings::ToStringList() const
{
    QStringList result;
    result.reserve(GetCount());
    for (int i = 0; i < GetCount(); ++i)
        result << Get(i);
    return result;
}

void TStrings::BeginUpdate()
{
    // SetUpdateState runs while the count is still 0, so if it throws, no bracket is left open.
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never goes negative.
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        SetUpdateState(false);
}

void TStrings::Assign(const TPersistent *Source)
{
    auto source = dynamic_cast<const TStrings *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // Clear would empty the source itself.
    if (source == this)
        return;
    BeginUpdate();
    try {
        Clear();
        FDelimiter = source->FDelimiter;
        FQuoteChar = source->FQuoteChar;
        FNameValueSeparator = source->FNameValueSeparator;
        FStrictDelimiter = source->FStrictDelimiter;
        AddStrings(source);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

int TStrings::CompareStrings(const QString &S1, const QString &S2) const
{
    return S1.compare(S2, Qt::CaseInsensitive);
}

void TStrings::Put(int Index, const QString &S)
{
    BeginUpdate();
    try {
        // Delete takes the object away with the string, so it is fetched first and attached to the
        // new one.
        TObject *object = GetObject(Index);
        Delete(Index);
        InsertObject(Index, S, object);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// The base stores no objects: every index gives null, and PutObject drops what it is given. A
// subclass that keeps objects overrides both.
TObject *TStrings::GetObject(int) const
{
    return nullptr;
}

void TStrings::PutObject(int, TObject *) { }

QString TStrings::GetTextStr() const
{
    // No break follows the last line. An empty list and a list of one empty string both give empty
    // text.
    return ToStringList().join(LineBreak);
}

void TStrings::SetTextStr(const QString &Value)
{
    BeginUpdate();
    try {
        Clear();
        qsizetype start = 0;
        const qsizetype size = Value.size();
        for (qsizetype pos = 0; pos < size; ++pos) {
            const QChar c = Value.at(pos);
            if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                continue;
            Add(Value.mid(start, pos - start));
            // A "\r\n" pair is one break; without this step it would leave an empty line between.
            if (c == QLatin1Char('\r') && pos + 1 < size && Value.at(pos + 1) == QLatin1Char('\n'))
                ++pos;
            start = pos + 1;
        }
        // What follows the last break is a line even when empty, so text that ends in a break gets
        // a final empty line.
        if (size > 0)
            Add(Value.mid(start));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::SetUpdateState(bool) { }

} // namespace lx
