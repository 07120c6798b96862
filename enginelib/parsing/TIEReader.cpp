#include "TIEReader.h"

#include <limits>

#include <cmath>

namespace lx {

TIEReader::TIEReader(const QString &Text, const QString &FileName)
    : FText(Text), FFileName(FileName)
{
}

bool TIEReader::IsDelimiter(QChar c)
{
    if (c.unicode() <= 32 || c.unicode() == 127)
        return true;
    switch (c.unicode()) {
    case '"': case '(': case ')': case '&': case '|': case '<': case '~': case ';':
        return true;
    default:
        return false;
    }
}

QChar TIEReader::Current() const
{
    return FPosition < FText.size() ? FText.at(FPosition) : QChar();
}

void TIEReader::Advance()
{
    if (FPosition >= FText.size())
        return;
    if (FText.at(FPosition) == QLatin1Char('\n')) {
        ++FLine;
        FLineStart = FPosition + 1;
    }
    ++FPosition;
}

void TIEReader::SkipBlanksAndComments()
{
    while (FPosition < FText.size()) {
        QChar c = Current();
        if (c == QLatin1Char(';')) {
            while (FPosition < FText.size() && Current() != QLatin1Char('\n'))
                Advance();
        } else if (c.unicode() <= 32 || c.unicode() == 127) {
            Advance();
        } else {
            return;
        }
    }
}

QString TIEReader::ReadWord()
{
    int start = FPosition;
    if (Current() == QLatin1Char('<'))
        Advance();
    while (FPosition < FText.size() && !IsDelimiter(Current()))
        Advance();
    return FText.mid(start, FPosition - start);
}

static bool IsDigits(const QString &s, int from, int to)
{
    if (from >= to)
        return false;
    for (int i = from; i < to; ++i)
        if (!s.at(i).isDigit() || s.at(i).unicode() > 127)
            return false;
    return true;
}

// Whether Word follows the number grammar: [sign] digits [. digits] [e [sign] digits], with
// at least one digit before or after the point.
static bool IsNumberWord(const QString &Word, bool &IsFloat)
{
    int n = Word.size();
    int i = 0;
    if (i < n && (Word[i] == QLatin1Char('+') || Word[i] == QLatin1Char('-')))
        ++i;
    int intStart = i;
    while (i < n && Word[i].isDigit() && Word[i].unicode() < 128)
        ++i;
    bool intDigits = i > intStart;
    IsFloat = false;
    bool fracDigits = false;
    if (i < n && Word[i] == QLatin1Char('.')) {
        IsFloat = true;
        ++i;
        int fracStart = i;
        while (i < n && Word[i].isDigit() && Word[i].unicode() < 128)
            ++i;
        fracDigits = i > fracStart;
    }
    if (!intDigits && !fracDigits)
        return false;
    if (i < n && (Word[i] == QLatin1Char('e') || Word[i] == QLatin1Char('E'))) {
        IsFloat = true;
        ++i;
        if (i < n && (Word[i] == QLatin1Char('+') || Word[i] == QLatin1Char('-')))
            ++i;
        if (!IsDigits(Word, i, n))
            return false;
        i = n;
    }
    return i == n;
}

TIEValue TIEReader::ParseAtom(const QString &Word, TIETokenKind *Kind, bool *Overflow)
{
    bool isFloat = false;
    if (IsNumberWord(Word, isFloat)) {
        if (!isFloat) {
            bool ok = false;
            qint64 value = Word.toLongLong(&ok);
            if (!ok) {
                value = Word.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                                          : std::numeric_limits<qint64>::max();
                if (Overflow)
                    *Overflow = true;
            }
            if (Kind)
                *Kind = tkInteger;
            return TIEValue::Integer(value);
        }
        if (Kind)
            *Kind = tkFloat;
        return TIEValue::Float(Word.toDouble());
    }
    if (Kind)
        *Kind = tkSymbol;
    return TIEValue::Symbol(Word);
}

void TIEReader::ReadString(TIEStreamToken &Token)
{
    Advance();
    QString text;
    while (FPosition < FText.size() && Current() != QLatin1Char('"')) {
        if (Current() == QLatin1Char('\\')) {
            Advance();
            if (FPosition >= FText.size())
                break;
        }
        text += Current();
        Advance();
    }
    bool closed = FPosition < FText.size();
    if (closed)
        Advance();
    Token.Kind = closed ? tkString : tkEndOfInput;
    Token.Value = TIEValue::String(text);
    Token.Text = TIEValue::QuoteString(text);
}

void TIEReader::ReadVariable(TIEStreamToken &Token, bool Multifield)
{
    // At the '?'.
    Advance();
    QString prefix = Multifield ? QStringLiteral("$?") : QStringLiteral("?");
    if (FPosition >= FText.size() || IsDelimiter(Current())) {
        Token.Kind = Multifield ? tkMultiWildcard : tkWildcard;
        Token.Text = prefix;
        Token.Value = TIEValue::Symbol(prefix);
        return;
    }
    QString name = ReadWord();
    if (name.size() >= 3 && name.startsWith(QLatin1Char('*')) && name.endsWith(QLatin1Char('*'))) {
        Token.Kind = Multifield ? tkMultiGlobal : tkGlobal;
        Token.Value = TIEValue::Symbol(name.mid(1, name.size() - 2));
    } else {
        Token.Kind = Multifield ? tkMultiVariable : tkVariable;
        Token.Value = TIEValue::Symbol(name);
    }
    Token.Text = prefix + name;
}

TIEStreamToken TIEReader::ReadToken()
{
    SkipBlanksAndComments();
    TIEStreamToken token;
    token.Line = FLine;
    token.Column = Column();
    token.Offset = FPosition;
    if (FPosition >= FText.size())
        return token;
    QChar c = Current();
    switch (c.unicode()) {
    case '(': token.Kind = tkLeftParen; token.Text = QStringLiteral("("); Advance(); return token;
    case ')': token.Kind = tkRightParen; token.Text = QStringLiteral(")"); Advance(); return token;
    case '&': token.Kind = tkAnd; token.Text = QStringLiteral("&"); Advance(); return token;
    case '|': token.Kind = tkOr; token.Text = QStringLiteral("|"); Advance(); return token;
    case '~': token.Kind = tkNot; token.Text = QStringLiteral("~"); Advance(); return token;
    case '"': ReadString(token); return token;
    case '?': ReadVariable(token, false); return token;
    case '$':
        if (FPosition + 1 < FText.size() && FText.at(FPosition + 1) == QLatin1Char('?')) {
            Advance();
            ReadVariable(token, true);
            return token;
        }
        break;
    default:
        break;
    }
    QString word = ReadWord();
    token.Value = ParseAtom(word, &token.Kind, &token.Overflow);
    token.Text = token.Kind == tkSymbol ? word : token.Value.ToString();
    return token;
}

TIEStreamToken TIEReader::Next()
{
    if (FHasPeek) {
        FHasPeek = false;
        return FPeek;
    }
    return ReadToken();
}

const TIEStreamToken &TIEReader::Peek()
{
    if (!FHasPeek) {
        FPeek = ReadToken();
        FHasPeek = true;
    }
    return FPeek;
}

bool TIEReader::AtEnd()
{
    return Peek().Kind == tkEndOfInput;
}

QString TIEReader::ReadLine()
{
    if (FHasPeek) {
        FPosition = FPeek.Offset;
        FHasPeek = false;
    }
    int start = FPosition;
    while (FPosition < FText.size() && Current() != QLatin1Char('\n'))
        Advance();
    QString line = FText.mid(start, FPosition - start);
    Advance();
    return line;
}

int TIEReader::NextFormEnd() const
{
    TIEReader scan(*this);
    int balance = 0;
    do {
        TIEStreamToken token = scan.Next();
        if (token.Kind == tkEndOfInput)
            return int(FText.size());
        if (token.Kind == tkLeftParen)
            ++balance;
        else if (token.Kind == tkRightParen)
            --balance;
    } while (balance > 0);
    return scan.FPosition;
}

void TIEReader::SkipTo(int Offset)
{
    if (FHasPeek) {
        if (FPeek.Offset >= Offset)
            return;   // the token looked at lies beyond Offset already
        FHasPeek = false;
    }
    while (FPosition < Offset && FPosition < FText.size())
        Advance();
}

} // namespace lx
